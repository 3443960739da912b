// The host's automation object model: the application object, its menu bar, its collection of
// loaded menu groups with their pop-up menus and toolbars, as in-process reference-counted objects. The host
// program and the tests share one model; a test sets it up and can make any call of it fail.
#pragma once

#include "os/Com.h"

#include <string>
#include <vector>

extern const IID IID_IAcadApplication;

enum AcToolbarDockStatus
{
    acToolbarDockTop = 0,
    acToolbarDockBottom = 1,
    acToolbarDockLeft = 2,
    acToolbarDockRight = 3,
    acToolbarFloating = 4,
};

class IAcadToolbar : public IDispatch
{
public:
    virtual HRESULT get_Name(BSTR* name) = 0;
    virtual HRESULT get_DockStatus(AcToolbarDockStatus* status) = 0;
    virtual HRESULT get_Left(LONG* left) = 0;
    virtual HRESULT get_Top(LONG* top) = 0;
    virtual HRESULT get_FloatingRows(LONG* rows) = 0;
    virtual HRESULT get_Visible(VARIANT_BOOL* visible) = 0;
    // Floats the toolbar with its top left corner at the point and that many rows.
    virtual HRESULT Float(LONG top, LONG left, LONG rows) = 0;
    // Docks the toolbar on a side (top, bottom, left or right); floating is refused.
    virtual HRESULT Dock(AcToolbarDockStatus side) = 0;
};

class IAcadToolbars : public IDispatch
{
public:
    virtual HRESULT get_Count(LONG* count) = 0;
    // The toolbar at an index, given as a 4-byte integer.
    virtual HRESULT Item(VARIANT index, IAcadToolbar** toolbar) = 0;
};

enum AcMenuItemType
{
    acMenuItem = 0,
    acMenuSeparator = 1,
    acMenuSubMenu = 2,
};

enum AcMenuFileType
{
    acMenuFileCompiled = 0,
    acMenuFileSource = 1,
};

class IAcadPopupMenu;
class IAcadMenuGroup;

class IAcadPopupMenuItem : public IDispatch
{
public:
    virtual HRESULT put_TagString(BSTR tag) = 0;
    virtual HRESULT get_TagString(BSTR* tag) = 0;
    virtual HRESULT put_HelpString(BSTR help) = 0;
    virtual HRESULT get_HelpString(BSTR* help) = 0;
    virtual HRESULT put_EndSubMenuLevel(LONG level) = 0;
    virtual HRESULT get_EndSubMenuLevel(LONG* level) = 0;
    // The entry's position in its pop-up.
    virtual HRESULT get_Index(LONG* index) = 0;
    virtual HRESULT get_Parent(IAcadPopupMenu** menu) = 0;
    virtual HRESULT get_Label(BSTR* label) = 0;
    // The label without its mnemonic marker "&".
    virtual HRESULT get_Caption(BSTR* caption) = 0;
    virtual HRESULT get_Macro(BSTR* macro) = 0;
    virtual HRESULT get_Type(AcMenuItemType* type) = 0;
    virtual HRESULT get_Check(VARIANT_BOOL* check) = 0;
    virtual HRESULT get_Enable(VARIANT_BOOL* enable) = 0;
    // The pop-up of a sub-menu entry; refused for other entries.
    virtual HRESULT get_SubMenu(IAcadPopupMenu** menu) = 0;
};

class IAcadPopupMenu : public IDispatch
{
public:
    virtual HRESULT get_Name(BSTR* name) = 0;
    virtual HRESULT get_NameNoMnemonic(BSTR* name) = 0;
    virtual HRESULT get_TagString(BSTR* tag) = 0;
    virtual HRESULT get_Count(LONG* count) = 0;
    // Positions are 4-byte integers from 0; an append is at the count.
    virtual HRESULT Item(VARIANT index, IAcadPopupMenuItem** item) = 0;
    virtual HRESULT AddMenuItem(VARIANT index, BSTR label, BSTR macro, IAcadPopupMenuItem** item) = 0;
    virtual HRESULT AddSeparator(VARIANT index, IAcadPopupMenuItem** item) = 0;
    virtual HRESULT AddSubMenu(VARIANT index, BSTR label, IAcadPopupMenu** menu) = 0;
    // Puts the pop-up on the menu bar at that position (past the end: at the end); refused
    // when it is there already.
    virtual HRESULT InsertInMenuBar(VARIANT index) = 0;
};

class IAcadPopupMenus : public IDispatch
{
public:
    // A new pop-up of that name in the group; the group's pop-up when it has one of that name.
    virtual HRESULT Add(BSTR name, IAcadPopupMenu** menu) = 0;
    // By position (4-byte integer) or by name (string).
    virtual HRESULT Item(VARIANT index, IAcadPopupMenu** menu) = 0;
    // Takes the group's pop-up of that name (string) off the menu bar.
    virtual HRESULT RemoveMenuFromMenuBar(VARIANT index) = 0;
    virtual HRESULT get_Parent(IAcadMenuGroup** group) = 0;
};

class IAcadMenuBar : public IDispatch
{
public:
    virtual HRESULT get_Count(LONG* count) = 0;
    // The pop-up at a position, given as a 4-byte integer.
    virtual HRESULT Item(VARIANT index, IAcadPopupMenu** menu) = 0;
};

class IAcadMenuGroup : public IDispatch
{
public:
    virtual HRESULT get_Name(BSTR* name) = 0;
    virtual HRESULT get_Toolbars(IAcadToolbars** toolbars) = 0;
    virtual HRESULT get_Menus(IAcadPopupMenus** menus) = 0;
    // Writes the group's menu file as source: its file with the extension ".mns", one line
    // "**<name>" per pop-up. Only a group loaded from a file has one.
    virtual HRESULT Save(AcMenuFileType type) = 0;
    // Takes the group and its pop-ups off the host.
    virtual HRESULT Unload() = 0;
};

class IAcadMenuGroups : public IDispatch
{
public:
    virtual HRESULT get_Count(LONG* count) = 0;
    // The group at an index, given as a 4-byte integer.
    virtual HRESULT Item(VARIANT index, IAcadMenuGroup** group) = 0;
    // Loads a menu file as a new group named as the file without folder and extension, with a
    // pop-up for every line "**<name>" of the file; a file that does not exist is refused.
    virtual HRESULT Load(BSTR fileName, VARIANT baseMenu, IAcadMenuGroup** group) = 0;
};

class IAcadApplication : public IDispatch
{
public:
    virtual HRESULT get_MenuGroups(IAcadMenuGroups** groups) = 0;
    virtual HRESULT get_MenuBar(IAcadMenuBar** menuBar) = 0;
    virtual HRESULT put_Visible(VARIANT_BOOL visible) = 0;
};

// The application's dispatch interface, with a reference added when addRef is set; null
// when the host offers none.
IDispatch* AcadGetIDispatch(BOOL addRef);

namespace host::automation
{
// The host as it starts: the one menu group "ACAD", an empty menu bar, not visible, no faults,
// no loads recorded.
void Reset();
// Replaces the loaded menu groups by groups of these names, in this order.
void SetMenuGroups(const std::vector<std::wstring>& names);
std::vector<std::wstring> MenuGroupNames();

// A toolbar of a group as the host shows it.
struct SToolbar
{
    std::wstring name;
    int dockStatus = acToolbarDockTop;
    LONG left = 0;
    LONG top = 0;
    LONG floatingRows = 1;
    bool visible = true;
};
// Replaces the toolbars of the first loaded group of that name (case counts); false when
// no group has it.
bool SetToolbars(const std::wstring& group, const std::vector<SToolbar>& toolbars);
// The toolbars of the first loaded group of that name; empty when no group has it.
std::vector<SToolbar> Toolbars(const std::wstring& group);

// Gives the group (first of that name) pop-ups of these names; false when no group has it.
bool SetPopupMenus(const std::wstring& group, const std::vector<std::wstring>& names);
// Puts pop-ups of the host's own, of these names, on the menu bar in place of all it shows.
void SetMenuBar(const std::vector<std::wstring>& names);
// The names of the pop-ups on the menu bar, in order.
std::vector<std::wstring> MenuBarNames();
bool Visible();

// One entry of a pop-up as the host holds it.
struct SEntry
{
    int type = acMenuItem;
    std::wstring label, macro, tag, help;
    LONG endSubMenuLevel = 0;
    bool enabled = true;
    bool checked = false;
};
// The entries of a group's pop-up (first of that name); empty when there is none.
std::vector<SEntry> PopupEntries(const std::wstring& group, const std::wstring& popup);
// Sets the flags of a pop-up's entry; false when there is no such entry.
bool SetEntryFlags(const std::wstring& group, const std::wstring& popup, int position, bool enabled,
                   bool checked);

// One Load call: the file and the base-menu flag as it was passed.
struct SLoad
{
    std::wstring file;
    VARTYPE type;
    LONG value;
};
const std::vector<SLoad>& Loads();

// From now on the named call answers hr, or raises the COM error with hr when throws is set.
// Calls are named by interface and method: "IAcadApplication::get_MenuGroups",
// "IAcadMenuGroups::get_Count", "IAcadMenuGroups::Item", "IAcadMenuGroups::Load",
// "IAcadMenuGroup::get_Name", "IAcadMenuGroup::get_Toolbars", "IAcadToolbars::get_Count",
// "IAcadToolbars::Item", "IAcadToolbar::get_Name" (and likewise get_DockStatus, get_Left,
// get_Top, get_FloatingRows, get_Visible, Float, Dock),
// "IAcadApplication::get_MenuBar", "IAcadApplication::put_Visible", "IAcadMenuGroup::get_Menus"
// (and Save, Unload), "IAcadMenuBar::get_Count" (and Item), "IAcadPopupMenus::Add" (and Item,
// RemoveMenuFromMenuBar, get_Parent), "IAcadPopupMenu::<method>", "IAcadPopupMenuItem::<method>",
// "IAcadApplication::QueryInterface"; a fault of
// "AcadGetIDispatch" makes that function answer null.
void SetFault(const wchar_t* call, HRESULT hr, bool throws = false);
void ClearFaults();

// References to the model's objects held outside the model; 0 when every client released
// what it obtained.
long OutstandingReferences();
} // namespace host::automation
