#include "host/AcadAutomation.h"
#include "os/PathName.h"
#include "os/CodePage.h"
#include "os/Files.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

const IID IID_IAcadApplication = {
    0x2959C1CC, 0x8577, 0x4EDB, {0xAD, 0xDC, 0x6E, 0xBB, 0xAB, 0x14, 0x79, 0x26}};

namespace
{
struct SFault
{
    HRESULT hr;
    bool throws;
};

std::map<std::wstring, SFault> gFaults;
std::vector<host::automation::SLoad> gLoads;

// S_OK, or the fault set for the call.
HRESULT Fault(const wchar_t* call)
{
    auto it = gFaults.find(call);
    if (it == gFaults.end()) return S_OK;
    if (it->second.throws) _com_issue_error(it->second.hr);
    return it->second.hr;
}

class CObjectBase;
std::set<CObjectBase*> gLive;

class CObjectBase
{
public:
    CObjectBase() { gLive.insert(this); }
    virtual ~CObjectBase() { gLive.erase(this); }

    long Outside() const { return (long)m_refs - (m_held ? 1 : 0); }
    // The model lets go of its own reference.
    void Drop()
    {
        m_held = false;
        Unref();
    }

protected:
    ULONG Ref() { return ++m_refs; }
    ULONG Unref()
    {
        ULONG r = --m_refs;
        if (r == 0) delete this;
        return r;
    }

private:
    ULONG m_refs = 1; // the model's own
    bool m_held = true;
};

// A model object answering for the interface Base and for IUnknown and IDispatch.
template <class Base> class CObject : public Base, public CObjectBase
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (!(iid == IID_IUnknown || iid == IID_IDispatch)) return E_NOINTERFACE;
        *object = static_cast<IDispatch*>(this);
        Ref();
        return S_OK;
    }
    ULONG AddRef() override { return Ref(); }
    ULONG Release() override { return Unref(); }
};

template <class T> HRESULT Deliver(T* object, T** out)
{
    object->AddRef();
    *out = object;
    return S_OK;
}

// Reads one property through a fault check.
template <class T, class V> HRESULT Property(const wchar_t* call, T* out, V value)
{
    if (!out) return E_POINTER;
    if (HRESULT hr = Fault(call)) return hr;
    *out = (T)value;
    return S_OK;
}

// Hands out one object property through a fault check; E_FAIL when there is none.
template <class T> HRESULT ObjectProperty(const wchar_t* call, T** out, T* object)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (HRESULT hr = Fault(call)) return hr;
    if (!object) return E_FAIL;
    return Deliver(object, out);
}

// Reads one text property through a fault check.
HRESULT Text(const wchar_t* call, BSTR* out, const std::wstring& value)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (HRESULT hr = Fault(call)) return hr;
    *out = SysAllocString(value.c_str());
    return S_OK;
}

// Hands out the element of the list at the index, a 4-byte integer, through a fault check;
// E_INVALIDARG for another index.
template <class T, class E>
HRESULT ItemAt(const wchar_t* call, const VARIANT& index, const std::vector<E*>& items, T** out)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (HRESULT hr = Fault(call)) return hr;
    if (index.vt != VT_I4 || index.lVal < 0 || index.lVal >= (LONG)items.size()) return E_INVALIDARG;
    return Deliver<T>(items[index.lVal], out);
}

class CToolbar : public CObject<IAcadToolbar>
{
public:
    explicit CToolbar(const host::automation::SToolbar& state) : m_state(state) {}

    HRESULT get_Name(BSTR* name) override { return Text(L"IAcadToolbar::get_Name", name, m_state.name); }
    HRESULT get_DockStatus(AcToolbarDockStatus* status) override
    {
        return Property(L"IAcadToolbar::get_DockStatus", status, m_state.dockStatus);
    }
    HRESULT get_Left(LONG* left) override { return Property(L"IAcadToolbar::get_Left", left, m_state.left); }
    HRESULT get_Top(LONG* top) override { return Property(L"IAcadToolbar::get_Top", top, m_state.top); }
    HRESULT get_FloatingRows(LONG* rows) override
    {
        return Property(L"IAcadToolbar::get_FloatingRows", rows, m_state.floatingRows);
    }
    HRESULT get_Visible(VARIANT_BOOL* visible) override
    {
        return Property(L"IAcadToolbar::get_Visible", visible,
                        m_state.visible ? VARIANT_TRUE : VARIANT_FALSE);
    }
    HRESULT Float(LONG top, LONG left, LONG rows) override
    {
        if (HRESULT hr = Fault(L"IAcadToolbar::Float")) return hr;
        if (rows < 1) return E_INVALIDARG;
        m_state.dockStatus = acToolbarFloating;
        m_state.top = top;
        m_state.left = left;
        m_state.floatingRows = rows;
        return S_OK;
    }
    HRESULT Dock(AcToolbarDockStatus side) override
    {
        if (HRESULT hr = Fault(L"IAcadToolbar::Dock")) return hr;
        if (side < acToolbarDockTop || side > acToolbarDockRight) return E_INVALIDARG;
        m_state.dockStatus = side;
        return S_OK;
    }

    const host::automation::SToolbar& State() const { return m_state; }

private:
    host::automation::SToolbar m_state;
};

class CToolbars : public CObject<IAcadToolbars>
{
public:
    ~CToolbars() override { Clear(); }

    HRESULT get_Count(LONG* count) override
    {
        return Property(L"IAcadToolbars::get_Count", count, m_toolbars.size());
    }
    HRESULT Item(VARIANT index, IAcadToolbar** toolbar) override
    {
        return ItemAt<IAcadToolbar>(L"IAcadToolbars::Item", index, m_toolbars, toolbar);
    }

    void Set(const std::vector<host::automation::SToolbar>& toolbars)
    {
        Clear();
        for (const host::automation::SToolbar& t : toolbars)
            m_toolbars.push_back(new CToolbar(t));
    }
    std::vector<host::automation::SToolbar> States() const
    {
        std::vector<host::automation::SToolbar> states;
        for (CToolbar* t : m_toolbars)
            states.push_back(t->State());
        return states;
    }

private:
    void Clear()
    {
        for (CToolbar* t : m_toolbars)
            t->Drop();
        m_toolbars.clear();
    }

    std::vector<CToolbar*> m_toolbars;
};

// A position given as a 4-byte integer within 0..limit; -1 otherwise.
LONG Position(const VARIANT& index, size_t limit)
{
    if (index.vt != VT_I4 || index.lVal < 0 || index.lVal > (LONG)limit) return -1;
    return index.lVal;
}

class CPopupMenu;
class CMenuGroup;
void MenuBarInsert(CPopupMenu* menu, LONG position, HRESULT& hr);
void MenuBarRemove(CPopupMenu* menu);

class CPopupMenuItem : public CObject<IAcadPopupMenuItem>
{
public:
    CPopupMenuItem(CPopupMenu* parent, host::automation::SEntry entry);
    ~CPopupMenuItem() override;

    HRESULT put_TagString(BSTR tag) override
    {
        return Put(L"IAcadPopupMenuItem::put_TagString", m_entry.tag, tag);
    }
    HRESULT get_TagString(BSTR* tag) override
    {
        return Text(L"IAcadPopupMenuItem::get_TagString", tag, m_entry.tag);
    }
    HRESULT put_HelpString(BSTR help) override
    {
        return Put(L"IAcadPopupMenuItem::put_HelpString", m_entry.help, help);
    }
    HRESULT get_HelpString(BSTR* help) override
    {
        return Text(L"IAcadPopupMenuItem::get_HelpString", help, m_entry.help);
    }
    HRESULT put_EndSubMenuLevel(LONG level) override
    {
        if (HRESULT hr = Fault(L"IAcadPopupMenuItem::put_EndSubMenuLevel")) return hr;
        m_entry.endSubMenuLevel = level;
        return S_OK;
    }
    HRESULT get_EndSubMenuLevel(LONG* level) override
    {
        return Property(L"IAcadPopupMenuItem::get_EndSubMenuLevel", level, m_entry.endSubMenuLevel);
    }
    HRESULT get_Index(LONG* index) override;
    HRESULT get_Parent(IAcadPopupMenu** menu) override;
    HRESULT get_Label(BSTR* label) override
    {
        return Text(L"IAcadPopupMenuItem::get_Label", label, m_entry.label);
    }
    HRESULT get_Caption(BSTR* caption) override
    {
        std::wstring text = m_entry.label;
        text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());
        return Text(L"IAcadPopupMenuItem::get_Caption", caption, text);
    }
    HRESULT get_Macro(BSTR* macro) override
    {
        return Text(L"IAcadPopupMenuItem::get_Macro", macro, m_entry.macro);
    }
    HRESULT get_Type(AcMenuItemType* type) override
    {
        return Property(L"IAcadPopupMenuItem::get_Type", type, m_entry.type);
    }
    HRESULT get_Check(VARIANT_BOOL* check) override
    {
        return Property(L"IAcadPopupMenuItem::get_Check", check,
                        m_entry.checked ? VARIANT_TRUE : VARIANT_FALSE);
    }
    HRESULT get_Enable(VARIANT_BOOL* enable) override
    {
        return Property(L"IAcadPopupMenuItem::get_Enable", enable,
                        m_entry.enabled ? VARIANT_TRUE : VARIANT_FALSE);
    }
    HRESULT get_SubMenu(IAcadPopupMenu** menu) override;

    host::automation::SEntry& Entry() { return m_entry; }
    void Orphan() { m_parent = nullptr; }

private:
    static HRESULT Put(const wchar_t* call, std::wstring& field, BSTR value)
    {
        if (HRESULT hr = Fault(call)) return hr;
        field = value ? value : L"";
        return S_OK;
    }

    CPopupMenu* m_parent;
    host::automation::SEntry m_entry;
    CPopupMenu* m_subMenu = nullptr;

    friend class CPopupMenu;
};

class CPopupMenu : public CObject<IAcadPopupMenu>
{
public:
    explicit CPopupMenu(std::wstring name) : m_name(std::move(name)) {}
    ~CPopupMenu() override
    {
        MenuBarRemove(this);
        Clear();
    }

    HRESULT get_Name(BSTR* name) override { return Text(L"IAcadPopupMenu::get_Name", name, m_name); }
    HRESULT get_NameNoMnemonic(BSTR* name) override
    {
        std::wstring text = m_name;
        text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());
        return Text(L"IAcadPopupMenu::get_NameNoMnemonic", name, text);
    }
    HRESULT get_TagString(BSTR* tag) override { return Text(L"IAcadPopupMenu::get_TagString", tag, m_tag); }
    HRESULT get_Count(LONG* count) override
    {
        return Property(L"IAcadPopupMenu::get_Count", count, m_items.size());
    }
    HRESULT Item(VARIANT index, IAcadPopupMenuItem** item) override
    {
        return ItemAt<IAcadPopupMenuItem>(L"IAcadPopupMenu::Item", index, m_items, item);
    }
    HRESULT AddMenuItem(VARIANT index, BSTR label, BSTR macro, IAcadPopupMenuItem** item) override
    {
        host::automation::SEntry entry;
        entry.label = label ? label : L"";
        entry.macro = macro ? macro : L"";
        return Insert(L"IAcadPopupMenu::AddMenuItem", index, entry, item);
    }
    HRESULT AddSeparator(VARIANT index, IAcadPopupMenuItem** item) override
    {
        host::automation::SEntry entry;
        entry.type = acMenuSeparator;
        return Insert(L"IAcadPopupMenu::AddSeparator", index, entry, item);
    }
    HRESULT AddSubMenu(VARIANT index, BSTR label, IAcadPopupMenu** menu) override;
    HRESULT InsertInMenuBar(VARIANT index) override
    {
        if (HRESULT hr = Fault(L"IAcadPopupMenu::InsertInMenuBar")) return hr;
        if (index.vt != VT_I4 || index.lVal < 0) return E_INVALIDARG;
        HRESULT hr = S_OK;
        MenuBarInsert(this, index.lVal, hr);
        return hr;
    }

    const std::wstring& Name() const { return m_name; }
    LONG IndexOf(const CPopupMenuItem* item) const
    {
        auto it = std::find(m_items.begin(), m_items.end(), item);
        return it == m_items.end() ? -1 : (LONG)(it - m_items.begin());
    }
    std::vector<host::automation::SEntry> Entries() const
    {
        std::vector<host::automation::SEntry> entries;
        for (CPopupMenuItem* i : m_items)
            entries.push_back(i->Entry());
        return entries;
    }
    CPopupMenuItem* At(size_t i) { return i < m_items.size() ? m_items[i] : nullptr; }

private:
    HRESULT Insert(const wchar_t* call, VARIANT index, const host::automation::SEntry& entry,
                   IAcadPopupMenuItem** item)
    {
        if (!item) return E_POINTER;
        *item = nullptr;
        if (HRESULT hr = Fault(call)) return hr;
        LONG i = Position(index, m_items.size());
        if (i < 0) return E_INVALIDARG;
        m_items.insert(m_items.begin() + i, new CPopupMenuItem(this, entry));
        return Deliver<IAcadPopupMenuItem>(m_items[i], item);
    }
    void Clear()
    {
        for (CPopupMenuItem* i : m_items)
        {
            i->Orphan();
            i->Drop();
        }
        m_items.clear();
    }

    std::wstring m_name;
    std::wstring m_tag;
    std::vector<CPopupMenuItem*> m_items;

    friend class CPopupMenuItem;
};

CPopupMenuItem::CPopupMenuItem(CPopupMenu* parent, host::automation::SEntry entry)
    : m_parent(parent), m_entry(std::move(entry))
{
}

CPopupMenuItem::~CPopupMenuItem()
{
    if (m_subMenu) m_subMenu->Drop();
}

HRESULT CPopupMenuItem::get_Index(LONG* index)
{
    return Property(L"IAcadPopupMenuItem::get_Index", index, m_parent ? m_parent->IndexOf(this) : -1);
}

HRESULT CPopupMenuItem::get_Parent(IAcadPopupMenu** menu)
{
    return ObjectProperty<IAcadPopupMenu>(L"IAcadPopupMenuItem::get_Parent", menu, m_parent);
}

HRESULT CPopupMenuItem::get_SubMenu(IAcadPopupMenu** menu)
{
    return ObjectProperty<IAcadPopupMenu>(L"IAcadPopupMenuItem::get_SubMenu", menu, m_subMenu);
}

HRESULT CPopupMenu::AddSubMenu(VARIANT index, BSTR label, IAcadPopupMenu** menu)
{
    if (!menu) return E_POINTER;
    *menu = nullptr;
    if (HRESULT hr = Fault(L"IAcadPopupMenu::AddSubMenu")) return hr;
    LONG i = Position(index, m_items.size());
    if (i < 0) return E_INVALIDARG;
    host::automation::SEntry entry;
    entry.type = acMenuSubMenu;
    entry.label = label ? label : L"";
    CPopupMenuItem* item = new CPopupMenuItem(this, entry);
    item->m_subMenu = new CPopupMenu(entry.label);
    m_items.insert(m_items.begin() + i, item);
    return Deliver<IAcadPopupMenu>(item->m_subMenu, menu);
}

class CPopupMenus : public CObject<IAcadPopupMenus>
{
public:
    explicit CPopupMenus(CMenuGroup* group) : m_group(group) {}
    ~CPopupMenus() override { Clear(); }

    HRESULT Add(BSTR name, IAcadPopupMenu** menu) override
    {
        if (!menu) return E_POINTER;
        *menu = nullptr;
        if (HRESULT hr = Fault(L"IAcadPopupMenus::Add")) return hr;
        std::wstring text = name ? name : L"";
        CPopupMenu* found = Find(text);
        if (!found)
        {
            found = new CPopupMenu(text);
            m_menus.push_back(found);
        }
        return Deliver<IAcadPopupMenu>(found, menu);
    }
    HRESULT Item(VARIANT index, IAcadPopupMenu** menu) override
    {
        if (!menu) return E_POINTER;
        *menu = nullptr;
        if (HRESULT hr = Fault(L"IAcadPopupMenus::Item")) return hr;
        CPopupMenu* found = nullptr;
        if (index.vt == VT_BSTR)
            found = Find(index.bstrVal ? index.bstrVal : L"");
        else if (index.vt == VT_I4 && index.lVal >= 0 && index.lVal < (LONG)m_menus.size())
            found = m_menus[index.lVal];
        if (!found) return E_INVALIDARG;
        return Deliver<IAcadPopupMenu>(found, menu);
    }
    HRESULT RemoveMenuFromMenuBar(VARIANT index) override
    {
        if (HRESULT hr = Fault(L"IAcadPopupMenus::RemoveMenuFromMenuBar")) return hr;
        CPopupMenu* found = index.vt == VT_BSTR ? Find(index.bstrVal ? index.bstrVal : L"") : nullptr;
        if (!found) return E_INVALIDARG;
        MenuBarRemove(found);
        return S_OK;
    }
    HRESULT get_Parent(IAcadMenuGroup** group) override;

    void Set(const std::vector<std::wstring>& names)
    {
        Clear();
        for (const std::wstring& name : names)
            m_menus.push_back(new CPopupMenu(name));
    }
    void Clear()
    {
        for (CPopupMenu* m : m_menus)
        {
            MenuBarRemove(m);
            m->Drop();
        }
        m_menus.clear();
    }
    CPopupMenu* Find(const std::wstring& name) const
    {
        for (CPopupMenu* m : m_menus)
            if (m->Name() == name) return m;
        return nullptr;
    }
    const std::vector<CPopupMenu*>& Menus() const { return m_menus; }
    void Orphan() { m_group = nullptr; }

private:
    CMenuGroup* m_group;
    std::vector<CPopupMenu*> m_menus;
};

class CMenuBar : public CObject<IAcadMenuBar>
{
public:
    ~CMenuBar() override { Set({}); }

    HRESULT get_Count(LONG* count) override
    {
        return Property(L"IAcadMenuBar::get_Count", count, m_bar.size());
    }
    HRESULT Item(VARIANT index, IAcadPopupMenu** menu) override
    {
        return ItemAt<IAcadPopupMenu>(L"IAcadMenuBar::Item", index, m_bar, menu);
    }

    HRESULT Insert(CPopupMenu* menu, LONG position)
    {
        if (std::find(m_bar.begin(), m_bar.end(), menu) != m_bar.end()) return E_FAIL;
        m_bar.insert(m_bar.begin() + std::min<size_t>(position, m_bar.size()), menu);
        return S_OK;
    }
    void Remove(CPopupMenu* menu) { m_bar.erase(std::remove(m_bar.begin(), m_bar.end(), menu), m_bar.end()); }
    // The host's own pop-ups of these names, in place of all the bar shows.
    void Set(const std::vector<std::wstring>& names)
    {
        m_bar.clear();
        for (CPopupMenu* m : m_own)
            m->Drop();
        m_own.clear();
        for (const std::wstring& name : names)
        {
            m_own.push_back(new CPopupMenu(name));
            m_bar.push_back(m_own.back());
        }
    }
    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> names;
        for (CPopupMenu* m : m_bar)
            names.push_back(m->Name());
        return names;
    }

private:
    std::vector<CPopupMenu*> m_bar; // not owned
    std::vector<CPopupMenu*> m_own;
};

CMenuBar*& TheMenuBar()
{
    static CMenuBar* bar = nullptr;
    return bar;
}

void MenuBarInsert(CPopupMenu* menu, LONG position, HRESULT& hr)
{
    hr = TheMenuBar() ? TheMenuBar()->Insert(menu, position) : E_FAIL;
}

void MenuBarRemove(CPopupMenu* menu)
{
    if (TheMenuBar()) TheMenuBar()->Remove(menu);
}

class CMenuGroup : public CObject<IAcadMenuGroup>
{
public:
    CMenuGroup(std::wstring name, std::wstring file = L"") : m_name(std::move(name)), m_file(std::move(file))
    {
    }
    ~CMenuGroup() override
    {
        m_toolbars->Drop();
        m_menus->Orphan();
        m_menus->Clear();
        m_menus->Drop();
    }

    HRESULT get_Name(BSTR* name) override { return Text(L"IAcadMenuGroup::get_Name", name, m_name); }
    HRESULT get_Toolbars(IAcadToolbars** toolbars) override
    {
        return ObjectProperty<IAcadToolbars>(L"IAcadMenuGroup::get_Toolbars", toolbars, m_toolbars);
    }
    HRESULT get_Menus(IAcadPopupMenus** menus) override
    {
        return ObjectProperty<IAcadPopupMenus>(L"IAcadMenuGroup::get_Menus", menus, m_menus);
    }
    HRESULT Save(AcMenuFileType type) override
    {
        if (HRESULT hr = Fault(L"IAcadMenuGroup::Save")) return hr;
        if (type != acMenuFileSource || m_file.empty()) return E_FAIL;
        std::wstring file = m_file;
        size_t slash = file.find_last_of(L"\\/");
        size_t dot = file.rfind(L'.');
        if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash)) file.erase(dot);
        std::ofstream out(os::WideToPath(file + L".mns"), std::ios::binary | std::ios::trunc);
        for (CPopupMenu* m : m_menus->Menus())
            out << "**" << os::WideToUtf8(m->Name()) << "\n";
        return out.flush() ? S_OK : E_FAIL;
    }
    HRESULT Unload() override;

    const std::wstring& Name() const { return m_name; }
    CToolbars& Toolbars() { return *m_toolbars; }
    CPopupMenus& Menus() { return *m_menus; }

private:
    std::wstring m_name;
    std::wstring m_file;
    CToolbars* m_toolbars = new CToolbars;
    CPopupMenus* m_menus = new CPopupMenus(this);
};

HRESULT CPopupMenus::get_Parent(IAcadMenuGroup** group)
{
    return ObjectProperty<IAcadMenuGroup>(L"IAcadPopupMenus::get_Parent", group, m_group);
}

class CMenuGroups : public CObject<IAcadMenuGroups>
{
public:
    ~CMenuGroups() override { Clear(); }

    HRESULT get_Count(LONG* count) override
    {
        return Property(L"IAcadMenuGroups::get_Count", count, m_groups.size());
    }

    HRESULT Item(VARIANT index, IAcadMenuGroup** group) override
    {
        return ItemAt<IAcadMenuGroup>(L"IAcadMenuGroups::Item", index, m_groups, group);
    }

    HRESULT Load(BSTR fileName, VARIANT baseMenu, IAcadMenuGroup** group) override
    {
        if (!group) return E_POINTER;
        *group = nullptr;
        gLoads.push_back({fileName ? fileName : L"", baseMenu.vt, baseMenu.vt == VT_I4 ? baseMenu.lVal : 0});
        if (HRESULT hr = Fault(L"IAcadMenuGroups::Load")) return hr;
        if (!fileName || GetFileAttributesW(fileName) == INVALID_FILE_ATTRIBUTES) return E_FAIL;
        std::wstring name(fileName);
        name.erase(0, name.find_last_of(L"\\/") + 1);
        name = name.substr(0, name.rfind(L'.'));
        m_groups.push_back(new CMenuGroup(name, fileName));
        std::ifstream in(os::WideToPath(fileName), std::ios::binary);
        std::vector<std::wstring> menus;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("**", 0) == 0) menus.push_back(os::Utf8ToWide(line.substr(2)));
        m_groups.back()->Menus().Set(menus);
        return Deliver<IAcadMenuGroup>(m_groups.back(), group);
    }

    void Add(const std::wstring& name) { m_groups.push_back(new CMenuGroup(name)); }
    bool Remove(CMenuGroup* group)
    {
        auto it = std::find(m_groups.begin(), m_groups.end(), group);
        if (it == m_groups.end()) return false;
        m_groups.erase(it);
        group->Menus().Clear();
        group->Drop();
        return true;
    }
    void Clear()
    {
        for (CMenuGroup* g : m_groups)
            g->Drop();
        m_groups.clear();
    }
    CMenuGroup* Find(const std::wstring& name) const
    {
        for (CMenuGroup* g : m_groups)
            if (g->Name() == name) return g;
        return nullptr;
    }
    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> names;
        for (CMenuGroup* g : m_groups)
            names.push_back(g->Name());
        return names;
    }

private:
    std::vector<CMenuGroup*> m_groups;
};

class CApplication : public CObject<IAcadApplication>
{
public:
    CApplication()
    {
        m_groups->Add(L"ACAD");
        TheMenuBar() = m_menuBar;
    }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!(iid == IID_IAcadApplication)) return CObject::QueryInterface(iid, object);
        if (!object) return E_POINTER;
        *object = nullptr;
        if (HRESULT hr = Fault(L"IAcadApplication::QueryInterface")) return hr;
        *object = static_cast<IAcadApplication*>(this);
        AddRef();
        return S_OK;
    }

    HRESULT get_MenuGroups(IAcadMenuGroups** groups) override
    {
        return ObjectProperty<IAcadMenuGroups>(L"IAcadApplication::get_MenuGroups", groups, m_groups);
    }

    HRESULT get_MenuBar(IAcadMenuBar** menuBar) override
    {
        return ObjectProperty<IAcadMenuBar>(L"IAcadApplication::get_MenuBar", menuBar, m_menuBar);
    }
    HRESULT put_Visible(VARIANT_BOOL visible) override
    {
        if (HRESULT hr = Fault(L"IAcadApplication::put_Visible")) return hr;
        m_visible = visible != VARIANT_FALSE;
        return S_OK;
    }

    CMenuGroups& Groups() { return *m_groups; }
    CMenuBar& MenuBar() { return *m_menuBar; }
    bool& Visible() { return m_visible; }

private:
    CMenuBar* m_menuBar = new CMenuBar;
    CMenuGroups* m_groups = new CMenuGroups;
    bool m_visible = false;
};

// The host's one application object; it lives as long as the process.
CApplication& Application()
{
    static CApplication* app = new CApplication;
    return *app;
}
HRESULT CMenuGroup::Unload()
{
    if (HRESULT hr = Fault(L"IAcadMenuGroup::Unload")) return hr;
    return Application().Groups().Remove(this) ? S_OK : E_FAIL;
}
} // namespace

IDispatch* AcadGetIDispatch(BOOL addRef)
{
    if (gFaults.count(L"AcadGetIDispatch")) return nullptr;
    CApplication& app = Application();
    if (addRef) app.AddRef();
    return &app;
}

namespace host::automation
{
void Reset()
{
    SetMenuGroups({L"ACAD"});
    Application().MenuBar().Set({});
    Application().Visible() = false;
    ClearFaults();
    gLoads.clear();
}

void SetMenuGroups(const std::vector<std::wstring>& names)
{
    CMenuGroups& groups = Application().Groups();
    groups.Clear();
    for (const std::wstring& name : names)
        groups.Add(name);
}

std::vector<std::wstring> MenuGroupNames()
{
    return Application().Groups().Names();
}

bool SetToolbars(const std::wstring& group, const std::vector<SToolbar>& toolbars)
{
    CMenuGroup* g = Application().Groups().Find(group);
    if (!g) return false;
    g->Toolbars().Set(toolbars);
    return true;
}

std::vector<SToolbar> Toolbars(const std::wstring& group)
{
    CMenuGroup* g = Application().Groups().Find(group);
    return g ? g->Toolbars().States() : std::vector<SToolbar>();
}

bool SetPopupMenus(const std::wstring& group, const std::vector<std::wstring>& names)
{
    CMenuGroup* g = Application().Groups().Find(group);
    if (!g) return false;
    g->Menus().Set(names);
    return true;
}

void SetMenuBar(const std::vector<std::wstring>& names)
{
    Application().MenuBar().Set(names);
}

std::vector<std::wstring> MenuBarNames()
{
    return Application().MenuBar().Names();
}

bool Visible()
{
    return Application().Visible();
}

static CPopupMenu* FindPopup(const std::wstring& group, const std::wstring& popup)
{
    CMenuGroup* g = Application().Groups().Find(group);
    return g ? g->Menus().Find(popup) : nullptr;
}

std::vector<SEntry> PopupEntries(const std::wstring& group, const std::wstring& popup)
{
    CPopupMenu* m = FindPopup(group, popup);
    return m ? m->Entries() : std::vector<SEntry>();
}

bool SetEntryFlags(const std::wstring& group, const std::wstring& popup, int position, bool enabled,
                   bool checked)
{
    CPopupMenu* m = FindPopup(group, popup);
    CPopupMenuItem* item = m ? m->At(position) : nullptr;
    if (!item) return false;
    item->Entry().enabled = enabled;
    item->Entry().checked = checked;
    return true;
}

const std::vector<SLoad>& Loads()
{
    return gLoads;
}

void SetFault(const wchar_t* call, HRESULT hr, bool throws)
{
    gFaults[call] = {hr, throws};
}

void ClearFaults()
{
    gFaults.clear();
}

long OutstandingReferences()
{
    Application();
    long n = 0;
    for (CObjectBase* o : gLive)
        n += o->Outside();
    return n;
}
} // namespace host::automation
