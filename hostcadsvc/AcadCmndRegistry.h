// The host command registry: every module hands it the records of its commands, menu items
// and toolbar buttons; registration adds the commands to the host under one command group.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "coresvc/OCArray.h"
#include "tvdll/TvDllInterface.h"
#include "classlib/CString.h"

typedef void (*TCmndHandler)();

// A command as a module describes it.
class CAcadCmndInfo
{
public:
    CString m_strName;        // known to the modules; source text of the local command name
    CString m_strDescription; // help text in the source language
    TCmndHandler m_pfnHandler = nullptr;
    BYTE m_bTransparent = 0; // non-zero: may run inside another command
    CString m_strId;         // left empty by callers
};

// A menu item (or, without a command, a separator) of the product menu.
class CAcadMenuInfo
{
public:
    CString m_strMenu; // sub-menu of the product menu; empty: the product menu itself
    CString m_strItem;
    int32_t m_nOrder = 0; // position among the menu records of all modules
    BYTE m_bShowCommandName = 0;
};

// A toolbar button (or, without a command, a separator before the next button).
class CAcadToolbarInfo
{
public:
    CString m_strToolbar;
    CString m_strButton; // tooltip text
    CString m_strSmallImage;
    CString m_strLargeImage;
    int32_t m_nOrder = 0; // position among the toolbar records of all modules
    CString m_strExtra;   // further text for the menu script
};

// The registry's own copy of the records of one Add.
class CAcadInfo
{
public:
    CString m_strName;
    CString m_strDescription;
    TCmndHandler m_pfnHandler = nullptr;
    BYTE m_bTransparent = 0;
    CString m_strId; // "ID_S7Cmd_%03d", set with a command record
    CString m_strMenu;
    CString m_strItem;
    int32_t m_nMenuOrder = 0;
    BYTE m_bShowCommandName = 1;
    CAcadToolbarInfo m_toolbar;
    bool m_bHasCommand = false;
    bool m_bHasMenu = false;
    bool m_bHasToolbar = false;
};

// An entry index with its sort key.
struct SSortInfo
{
    int32_t m_nIndex;
    int32_t m_nKey;
};

class HOSTCADSVC_API CAcadCmndRegistry : public ACommandRegistry
{
public:
    static CAcadCmndRegistry* Instance();

    // Copies the records that are given (any may be null).
    void Add(const CAcadCmndInfo* cmnd, const CAcadMenuInfo* menu, const CAcadToolbarInfo* toolbar);

    // One row of a module's command table: the command (none without a handler) with its item in
    // the sub-menu and its button in the toolbar of one name; a row without a menu or toolbar
    // order (0) adds no record there. The menu shows the command name; nothing is transparent.
    struct SKomanda
    {
        const wchar_t* naziv;
        const wchar_t* opis;
        const wchar_t* stavka;
        const wchar_t* slika;
        TCmndHandler rukovalac;
        int32_t redMenija;
        int32_t redTulbara;
        const wchar_t* dodatak = L"";
    };
    void AddKomandu(const wchar_t* meni, const SKomanda& k);

    void Register() override;
    void InvokeSubroutine() override;
    void Unregister() override;
    void SignalShutdown() override;

    // The entries in the order of the Add calls.
    const OCArray<CAcadInfo>& GetEntries() const { return m_entries; }

private:
    CAcadCmndRegistry() = default;
    CAcadCmndRegistry(const CAcadCmndRegistry&) = delete;
    CAcadCmndRegistry& operator=(const CAcadCmndRegistry&) = delete;
    ~CAcadCmndRegistry() = default;

    // The translated texts and names of one registration.
    class CImena;

    // A new entry at the end, with the defaults.
    CAcadInfo& NovaStavka();
    void NapraviMenijeITulbare(CImena& imena, const OCArray<SSortInfo>& poMenijima,
                               const OCArray<SSortInfo>& poTulbarima);
    void NapisiSkriptMenija(CImena& imena, const OCArray<SSortInfo>& poMenijima,
                            const OCArray<SSortInfo>& poTulbarima);

    OCArray<CAcadInfo> m_entries;
    bool m_bCommandsAdded = false;
    bool m_bProductMenuPresent = false;
    bool m_bRegistered = false;
    bool m_bShutdown = false;
};
