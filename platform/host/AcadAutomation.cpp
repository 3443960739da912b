#include "host/AcadAutomation.h"
#include "os/Files.h"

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

class CToolbar : public CObject<IAcadToolbar>
{
public:
    explicit CToolbar(const host::automation::SToolbar& state) : m_state(state) {}

    HRESULT get_Name(BSTR* name) override
    {
        if (!name) return E_POINTER;
        *name = nullptr;
        if (HRESULT hr = Fault(L"IAcadToolbar::get_Name")) return hr;
        *name = SysAllocString(m_state.name.c_str());
        return S_OK;
    }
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
        if (!toolbar) return E_POINTER;
        *toolbar = nullptr;
        if (HRESULT hr = Fault(L"IAcadToolbars::Item")) return hr;
        if (index.vt != VT_I4 || index.lVal < 0 || index.lVal >= (LONG)m_toolbars.size()) return E_INVALIDARG;
        return Deliver<IAcadToolbar>(m_toolbars[index.lVal], toolbar);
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

class CMenuGroup : public CObject<IAcadMenuGroup>
{
public:
    explicit CMenuGroup(std::wstring name) : m_name(std::move(name)) {}
    ~CMenuGroup() override { m_toolbars->Drop(); }

    HRESULT get_Name(BSTR* name) override
    {
        if (!name) return E_POINTER;
        *name = nullptr;
        if (HRESULT hr = Fault(L"IAcadMenuGroup::get_Name")) return hr;
        *name = SysAllocString(m_name.c_str());
        return S_OK;
    }
    HRESULT get_Toolbars(IAcadToolbars** toolbars) override
    {
        if (!toolbars) return E_POINTER;
        *toolbars = nullptr;
        if (HRESULT hr = Fault(L"IAcadMenuGroup::get_Toolbars")) return hr;
        return Deliver<IAcadToolbars>(m_toolbars, toolbars);
    }

    const std::wstring& Name() const { return m_name; }
    CToolbars& Toolbars() { return *m_toolbars; }

private:
    std::wstring m_name;
    CToolbars* m_toolbars = new CToolbars;
};

class CMenuGroups : public CObject<IAcadMenuGroups>
{
public:
    ~CMenuGroups() override { Clear(); }

    HRESULT get_Count(LONG* count) override
    {
        if (!count) return E_POINTER;
        if (HRESULT hr = Fault(L"IAcadMenuGroups::get_Count")) return hr;
        *count = (LONG)m_groups.size();
        return S_OK;
    }

    HRESULT Item(VARIANT index, IAcadMenuGroup** group) override
    {
        if (!group) return E_POINTER;
        *group = nullptr;
        if (HRESULT hr = Fault(L"IAcadMenuGroups::Item")) return hr;
        if (index.vt != VT_I4 || index.lVal < 0 || index.lVal >= (LONG)m_groups.size()) return E_INVALIDARG;
        return Deliver<IAcadMenuGroup>(m_groups[index.lVal], group);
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
        Add(name);
        return Deliver<IAcadMenuGroup>(m_groups.back(), group);
    }

    void Add(const std::wstring& name) { m_groups.push_back(new CMenuGroup(name)); }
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
    CApplication() { m_groups->Add(L"ACAD"); }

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
        if (!groups) return E_POINTER;
        *groups = nullptr;
        if (HRESULT hr = Fault(L"IAcadApplication::get_MenuGroups")) return hr;
        return Deliver<IAcadMenuGroups>(m_groups, groups);
    }

    CMenuGroups& Groups() { return *m_groups; }

private:
    CMenuGroups* m_groups = new CMenuGroups;
};

// The host's one application object; it lives as long as the process.
CApplication& Application()
{
    static CApplication* app = new CApplication;
    return *app;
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
