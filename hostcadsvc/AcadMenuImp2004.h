// The menu implementation over the running host's pop-up menus, reached through its
// automation objects: the host's menu bar and the pop-up menus of the product's menu group.
#pragma once

#include "hostcadsvc/AcadMenuImp.h"
#include "host/AcadAutomation.h"

#include <string>
#include <unordered_map>

class CAcadMenuBarImp2004 : public AAcadMenuBarImp
{
public:
    // Connects to the running host.
    CAcadMenuBarImp2004();
    ~CAcadMenuBarImp2004() override;
    CAcadMenuBarImp2004(const CAcadMenuBarImp2004&) = delete;
    CAcadMenuBarImp2004& operator=(const CAcadMenuBarImp2004&) = delete;

    bool Valid() const override { return m_bValid; }
    bool MenuExists(const CString& name) const override;
    int CountMenus() const override;
    CString GetMenuName(int position) const override;
    AAcadMenuImp* CreateMenu(const CString& name, int position) override;
    void RemoveMenu(const CString& name) override;
    AAcadMenuImp* GetMenu(const CString& name) override;
    // False when the host or a file step failed.
    bool Save() override;
    // Unloads the product's group, loads it anew from its menu file and puts the named pop-up at
    // the end of the menu bar.
    void ReloadMenu(const CString& name) override;
    void Dump(const CString& name) const override;

private:
    void Connect();
    static void DumpPopup(IAcadPopupMenu* pMenu, int level);

    bool m_bValid = false;
    IAcadMenuBar* m_pMenuBar = nullptr;
    IAcadPopupMenus* m_pPopUpMenus = nullptr;
};

class CAcadMenuImp2004 : public AAcadMenuImp
{
public:
    // Reads the names and commands of the pop-up's entries.
    explicit CAcadMenuImp2004(IAcadPopupMenu* pPopUpMenu);
    // Knows none of the pop-up's entries; puts the pop-up on the menu bar at that position when
    // deleted.
    CAcadMenuImp2004(IAcadPopupMenu* pPopUpMenu, int insertionPosition);
    ~CAcadMenuImp2004() override;
    CAcadMenuImp2004(const CAcadMenuImp2004&) = delete;
    CAcadMenuImp2004& operator=(const CAcadMenuImp2004&) = delete;

    void AddMenuItem(CString name, CString command, CString help, CString tag) override;
    void AddSeparator() override;
    AAcadMenuImp* AddSubMenu(const CString& name) override;
    bool ExistsItem(const CString& name) const override;
    bool IsItemEnabled(const CString& name) const override;
    bool IsItemChecked(const CString& name) const override;
    AAcadMenuImp* GetSubMenu(const CString& name) override;

private:
    static void FixEndSubMenuLevel(IAcadPopupMenuItem* pItem);
    // The entry recorded under the name, with one reference; null when the host gives none.
    IAcadPopupMenuItem* Entry(const CString& name) const;

    IAcadPopupMenu* m_pPopUpMenu;
    int m_nItems = 0;
    int m_nInsertionPosition = -1;
    std::unordered_map<std::wstring, std::wstring> m_commands;
    std::unordered_map<std::wstring, int> m_positions;
};
