// The host's command stack: commands in named groups, each with a global and a local name.
#pragma once

#include "host/AcDb.h"
#include "host/RxObject.h"

#include <string>
#include <unordered_set>
#include <vector>

#define ACRX_CMD_MODAL 0x00000000
#define ACRX_CMD_TRANSPARENT 0x00000001
#define ACRX_COMMAND_DOCK L"ACAD_REGISTERED_COMMANDS"

typedef void (*AcRxFunctionPtr)();

class AcEdUIContext;

class AcEdCommand
{
public:
    std::wstring group, globalName, localName;
    int flags = 0;
    AcRxFunctionPtr function = nullptr;
    int functionCode = -1;
};

class AcEdCommandStack : public AcRxObject
{
public:
    static AcEdCommandStack* cast(AcRxObject* object) { return dynamic_cast<AcEdCommandStack*>(object); }

    // Refuses an empty or duplicate name within the group.
    Acad::ErrorStatus addCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName,
                                 int flags, AcRxFunctionPtr function, AcEdUIContext* context = nullptr,
                                 int functionCode = -1, HINSTANCE resource = nullptr,
                                 AcEdCommand** command = nullptr);
    Acad::ErrorStatus removeGroup(const wchar_t* group);
    Acad::ErrorStatus removeCmd(const wchar_t* group, const wchar_t* globalName);
    // A global name is looked up with or without its leading "_"; names ignore case.
    AcEdCommand* lookupGlobalCmd(const wchar_t* name) const;
    AcEdCommand* lookupLocalCmd(const wchar_t* name) const;
    // The command the user means by a typed name: "_NAME" is global, else local then global.
    AcEdCommand* lookupTyped(const wchar_t* name) const;
    const std::vector<AcEdCommand*>& commands() const { return m_commands; }

    ~AcEdCommandStack() override;

private:
    void forget(const AcEdCommand* command);

    // The global or the local name of a command within its group; names match with their case
    // folded.
    struct SName
    {
        const AcEdCommand* command;
        bool local;
    };
    struct SNameHash
    {
        size_t operator()(const SName& name) const;
    };
    struct SNameEqual
    {
        bool operator()(const SName& a, const SName& b) const;
    };

    std::vector<AcEdCommand*> m_commands;
    // The global and the local name of each command.
    std::unordered_set<SName, SNameHash, SNameEqual> m_names;
};

// The host's system registry of named objects.
class AcRxDictionary
{
public:
    AcRxObject* at(const wchar_t* key) const;
};

AcRxDictionary* acrxSysRegistry();
#define acedRegCmds (AcEdCommandStack::cast(acrxSysRegistry()->at(ACRX_COMMAND_DOCK)))

namespace host
{
// Runs the command of the registered-command stack that the user means by a typed name;
// false when there is none.
bool RunTypedCommand(const wchar_t* name);
} // namespace host
