// The toolbar implementation that builds the product toolbars in the menu-customisation
// document. Toolbar objects only point into the document.
#pragma once

#include "hostcadsvc/AcadToolbarImp.h"
#include "coresvc/OCArray.h"

class CTool_Bar;

class CAcadToolbarImp2006 : public AAcadToolbarImp
{
public:
    explicit CAcadToolbarImp2006(CTool_Bar* toolbar) : m_pToolbar(toolbar) {}

    void AddButton(CString name, CString macro, CString help, CString smallImage, CString largeImage,
                   CString elementId) override;
    void AddSeparator() override;
    SToolbarPosition GetPosition() const override;
    void SetPosition(const SToolbarPosition& position) override;
    bool IsVisible() const override { return true; }
    void SetVisible(bool) override {}

private:
    CTool_Bar* m_pToolbar;
};

class CAcadToolbarsImp2006 : public AAcadToolbarsImp
{
public:
    CAcadToolbarsImp2006();

    bool Valid() const override { return m_bValid; }
    AAcadToolbarImp* CreateToolbar(const CString& name) override;
    void RemoveToolbar(const CString& name) override;
    bool ExistToolbar(const CString& name) const override;
    AAcadToolbarImp* GetToolbar(const CString& name) override;
    void EnumToolbars(CStringArray& names) const override;
    void DumpToolbar(const CString& name) const override;

private:
    // The place of the first toolbar of exactly that name, or -1.
    int Find(const CString& name) const;

    OCArray<CTool_Bar*>& m_toolbars;
    bool m_bValid = true;
};
