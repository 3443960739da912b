// The menu implementation that builds the product's one pop-up menu in the
// menu-customisation document. Bars and menus only point into the document's tree; once its
// root is removed, through any bar, they hold nothing and change nothing.
#pragma once

#include "hostcadsvc/AcadMenuImp.h"

class CMenuNodeSubmenu;

class CAcadMenuBarImp2006 : public AAcadMenuBarImp
{
public:
    // Makes the document's root menu "Stavrix" when it has none.
    CAcadMenuBarImp2006();

    bool Valid() const override { return Root() != nullptr; }
    bool MenuExists(const CString& name) const override;
    int CountMenus() const override { return 1; }
    CString GetMenuName(int position) const override;
    AAcadMenuImp* CreateMenu(const CString& name, int position) override;
    void RemoveMenu(const CString& name) override;
    AAcadMenuImp* GetMenu(const CString& name) override;
    bool Save() override;
    void ReloadMenu(const CString& name) override;
    void Dump(const CString& name) const override;

private:
    // The root, or null when the bar has none or it was removed.
    CMenuNodeSubmenu* Root() const;

    bool m_bValid = false;
    CMenuNodeSubmenu* m_pRoot = nullptr;
    unsigned m_nRootsDeleted; // as the document counted them when the root was taken
};

class CAcadMenuImp2006 : public AAcadMenuImp
{
public:
    explicit CAcadMenuImp2006(CMenuNodeSubmenu* node);

    void AddMenuItem(CString name, CString command, CString help, CString tag) override;
    void AddSeparator() override;
    AAcadMenuImp* AddSubMenu(const CString& name) override;
    bool ExistsItem(const CString& name) const override;
    bool IsItemEnabled(const CString&) const override { return true; }
    bool IsItemChecked(const CString&) const override { return false; }
    AAcadMenuImp* GetSubMenu(const CString& name) override;

private:
    // The node, or null when its tree was removed.
    CMenuNodeSubmenu* Node() const;

    CMenuNodeSubmenu* m_pNode;
    unsigned m_nRootsDeleted;
};
