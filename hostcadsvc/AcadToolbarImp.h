// The implementations behind the toolbar facades.
#pragma once

#include "hostcadsvc/ToolbarPosition.h"
#include "classlib/CString.h"

class CStringArray;

class AAcadToolbarImp
{
public:
    AAcadToolbarImp() = default;
    virtual ~AAcadToolbarImp() = default;

    virtual void AddButton(CString name, CString macro, CString help, CString smallImage, CString largeImage,
                           CString elementId) = 0;
    // Goes before the last tool of the toolbar.
    virtual void AddSeparator() = 0;
    virtual SToolbarPosition GetPosition() const = 0;
    virtual void SetPosition(const SToolbarPosition& position) = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

class AAcadToolbarsImp
{
public:
    AAcadToolbarsImp() = default;
    virtual ~AAcadToolbarsImp() = default;

    virtual bool Valid() const = 0;
    // New toolbar objects, owned by the caller, or null.
    virtual AAcadToolbarImp* CreateToolbar(const CString& name) = 0;
    virtual void RemoveToolbar(const CString& name) = 0;
    virtual bool ExistToolbar(const CString& name) const = 0;
    virtual AAcadToolbarImp* GetToolbar(const CString& name) = 0;
    virtual void EnumToolbars(CStringArray& names) const = 0;
    virtual void DumpToolbar(const CString& name) const = 0;
};

// The implementation that a toolbar collection made without one gets, owned by the caller.
AAcadToolbarsImp* NewToolbarsImp();
