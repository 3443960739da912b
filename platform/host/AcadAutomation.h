// The host's automation object model: the application object, its collection of loaded menu
// groups and their toolbars, as in-process reference-counted objects. The host program and the tests share
// one model; a test sets it up and can make any call of it fail.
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

class IAcadMenuGroup : public IDispatch
{
public:
    virtual HRESULT get_Name(BSTR* name) = 0;
    virtual HRESULT get_Toolbars(IAcadToolbars** toolbars) = 0;
};

class IAcadMenuGroups : public IDispatch
{
public:
    virtual HRESULT get_Count(LONG* count) = 0;
    // The group at an index, given as a 4-byte integer.
    virtual HRESULT Item(VARIANT index, IAcadMenuGroup** group) = 0;
    // Loads a menu file as a new group named as the file without folder and extension; a
    // file that does not exist is refused.
    virtual HRESULT Load(BSTR fileName, VARIANT baseMenu, IAcadMenuGroup** group) = 0;
};

class IAcadApplication : public IDispatch
{
public:
    virtual HRESULT get_MenuGroups(IAcadMenuGroups** groups) = 0;
};

// The application's dispatch interface, with a reference added when addRef is set; null
// when the host offers none.
IDispatch* AcadGetIDispatch(BOOL addRef);

namespace host::automation
{
// The host as it starts: the one menu group "ACAD", no faults, no loads recorded.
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
// "IAcadApplication::QueryInterface"; a fault of
// "AcadGetIDispatch" makes that function answer null.
void SetFault(const wchar_t* call, HRESULT hr, bool throws = false);
void ClearFaults();

// References to the model's objects held outside the model; 0 when every client released
// what it obtained.
long OutstandingReferences();
} // namespace host::automation
