#include "host/EdCommandStack.h"
#include "os/Registry.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <cwctype>

namespace
{
// Case-blind; ASCII folds in place, the rest of a name from its first other character through
// wcscasecmp.
bool Same(const std::wstring& name, const wchar_t* b)
{
    if (!b) return false;
    for (const wchar_t* a = name.c_str();; ++a, ++b)
    {
        wchar_t x = *a, y = *b;
        if (x >= 0x80 || y >= 0x80) return wcscasecmp(a, b) == 0;
        if (x >= L'A' && x <= L'Z') x += L'a' - L'A';
        if (y >= L'A' && y <= L'Z') y += L'a' - L'A';
        if (x != y) return false;
        if (!x) return true;
    }
}
// A character of a name as the names of a group are told apart: ASCII letters fold in place,
// the rest through towlower.
wchar_t Folded(wchar_t c)
{
    return c >= 0x80                ? (wchar_t)towlower((wint_t)c)
           : c >= L'A' && c <= L'Z' ? (wchar_t)(c + (L'a' - L'A'))
                                    : c;
}

bool SameFolded(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && Folded(a[i]) != Folded(b[i])) return false;
    return true;
}

const std::wstring& NameOf(const AcEdCommand& command, bool local)
{
    return local ? command.localName : command.globalName;
}
} // namespace

AcEdCommandStack::~AcEdCommandStack()
{
    for (AcEdCommand* c : m_commands)
        delete c;
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const wchar_t* group, const wchar_t* globalName,
                                               const wchar_t* localName, int flags, AcRxFunctionPtr function,
                                               AcEdUIContext*, int functionCode, HINSTANCE,
                                               AcEdCommand** command)
{
    if (!group || !globalName || !localName || !*globalName || !*localName || !function)
        return Acad::eInvalidInput;
    auto* c = new AcEdCommand{group, globalName, localName, flags, function, functionCode};
    // Each name looked up once: the global one is taken back when the local one is taken.
    auto taken = m_names.insert({c, false});
    if (!taken.second || !m_names.insert({c, true}).second)
    {
        if (taken.second) m_names.erase(taken.first);
        delete c;
        return Acad::eDuplicateKey;
    }
    m_commands.push_back(c);
    if (command) *command = c;
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const wchar_t* group)
{
    size_t before = m_commands.size();
    // The names of the whole stack go at once when the group holds every command.
    const bool all = std::all_of(m_commands.begin(), m_commands.end(),
                                 [&](const AcEdCommand* c) { return Same(c->group, group); });
    std::erase_if(m_commands,
                  [&](AcEdCommand* c)
                  {
                      if (!all && !Same(c->group, group)) return false;
                      if (!all) forget(c);
                      delete c;
                      return true;
                  });
    if (all) m_names.clear();
    return m_commands.size() < before ? Acad::eOk : Acad::eKeyNotFound;
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const wchar_t* group, const wchar_t* globalName)
{
    for (size_t i = 0; i < m_commands.size(); ++i)
        if (Same(m_commands[i]->group, group) && Same(m_commands[i]->globalName, globalName))
        {
            forget(m_commands[i]);
            delete m_commands[i];
            m_commands.erase(m_commands.begin() + i);
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

void AcEdCommandStack::forget(const AcEdCommand* command)
{
    m_names.erase({command, false});
    m_names.erase({command, true});
}

size_t AcEdCommandStack::SNameHash::operator()(const SName& name) const
{
    // FNV-1a over the kind and the name, their case folded; the group, mostly the same for all
    // names, is only compared.
    uint64_t h = 14695981039346656037ull;
    auto add = [&h](wchar_t c) { h = (h ^ (uint32_t)c) * 1099511628211ull; };
    add(name.local ? L'L' : L'G');
    for (wchar_t c : NameOf(*name.command, name.local))
        add(Folded(c));
    return (size_t)h;
}

bool AcEdCommandStack::SNameEqual::operator()(const SName& a, const SName& b) const
{
    return a.local == b.local && SameFolded(NameOf(*a.command, a.local), NameOf(*b.command, b.local)) &&
           SameFolded(a.command->group, b.command->group);
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const wchar_t* name) const
{
    if (name && *name == L'_') ++name;
    // The most recently added command wins, as the host's stack is searched from its top.
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
        if (Same((*it)->globalName, name)) return *it;
    return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupLocalCmd(const wchar_t* name) const
{
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
        if (Same((*it)->localName, name)) return *it;
    return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupTyped(const wchar_t* name) const
{
    if (!name) return nullptr;
    if (*name == L'_') return lookupGlobalCmd(name);
    AcEdCommand* c = lookupLocalCmd(name);
    return c ? c : lookupGlobalCmd(name);
}

AcRxObject* AcRxDictionary::at(const wchar_t* key) const
{
    static AcEdCommandStack stack;
    return key && std::wcscmp(key, ACRX_COMMAND_DOCK) == 0 ? &stack : nullptr;
}

AcRxDictionary* acrxSysRegistry()
{
    static AcRxDictionary registry;
    return &registry;
}

namespace host
{
bool RunTypedCommand(const wchar_t* name)
{
    AcEdCommandStack* stack = acedRegCmds;
    // A leading apostrophe runs a transparent command.
    const bool transparent = name && *name == L'\'';
    AcEdCommand* c = stack ? stack->lookupTyped(transparent ? name + 1 : name) : nullptr;
    if (!c || !c->function || (transparent && !(c->flags & ACRX_CMD_TRANSPARENT))) return false;
    // The settings the command writes go to the registry stores once, as it ends.
    os::CRegistryBatch settings;
    c->function();
    return true;
}
} // namespace host
