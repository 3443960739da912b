#include "hostcadsvc/AcadCmndRegistry.h"
#include "hostcadsvc/AcadOleHelper.h"
#include "coresvc/Translator.h"
#include "host/EdCommandStack.h"

#include <algorithm>

namespace
{
const wchar_t* const kCommandGroup = L"TVS7_COMMANDS";

// The identifier counter of all commands of the process.
int32_t gnSledeciIdKomande = 1;

void Sortiraj(OCArray<SSortInfo>& niz)
{
    std::sort(niz.begin(), niz.end(),
              [](const SSortInfo& a, const SSortInfo& b) { return a.m_nKey < b.m_nKey; });
}
} // namespace

CAcadCmndRegistry* CAcadCmndRegistry::Instance()
{
    static CAcadCmndRegistry registry;
    return &registry;
}

void CAcadCmndRegistry::Add(const CAcadCmndInfo* cmnd, const CAcadMenuInfo* menu,
                            const CAcadToolbarInfo* toolbar)
{
    CAcadInfo info;
    info.m_bHasCommand = cmnd != nullptr;
    info.m_bHasMenu = menu != nullptr;
    info.m_bHasToolbar = toolbar != nullptr;
    if (cmnd)
    {
        info.m_strName = cmnd->m_strName;
        info.m_strDescription = cmnd->m_strDescription;
        info.m_pfnHandler = cmnd->m_pfnHandler;
        info.m_bTransparent = cmnd->m_bTransparent;
        info.m_strId.Format(L"ID_S7Cmd_%03d", gnSledeciIdKomande++);
    }
    if (menu)
    {
        info.m_strMenu = menu->m_strMenu;
        info.m_strItem = menu->m_strItem;
        info.m_nMenuOrder = menu->m_nOrder;
        info.m_bShowCommandName = menu->m_bShowCommandName;
    }
    if (toolbar) info.m_toolbar = *toolbar;
    m_entries.Add(info);
}

void CAcadCmndRegistry::Register()
{
    if (m_bRegistered) return;

    OCArray<SSortInfo> poMenijima, poTulbarima;
    for (int i = 0; i < m_entries.GetSize(); ++i)
    {
        poMenijima.Add({i, m_entries[i].m_nMenuOrder});
        poTulbarima.Add({i, m_entries[i].m_toolbar.m_nOrder});
    }
    Sortiraj(poMenijima);
    Sortiraj(poTulbarima);

    if (AcEdCommandStack* stack = acedRegCmds)
        for (const CAcadInfo& info : m_entries)
        {
            if (!info.m_bHasCommand) continue;
            CString globalName = L"TVS7_" + info.m_strName;
            stack->addCommand(kCommandGroup, globalName, gPyLang.Do(info.m_strName),
                              info.m_bTransparent ? ACRX_CMD_TRANSPARENT : ACRX_CMD_MODAL, info.m_pfnHandler,
                              nullptr, -1, nullptr, nullptr);
            m_bCommandsAdded = true;
        }

    if (IsProductMenuGroupLoaded())
        m_bProductMenuPresent = true;
    else
        NapraviMenijeITulbare(poMenijima, poTulbarima);

    m_bRegistered = true;
    NapisiSkriptMenija(poMenijima, poTulbarima);
}

void CAcadCmndRegistry::InvokeSubroutine() {}

void CAcadCmndRegistry::Unregister()
{
    if (!m_bRegistered) return;
    if (m_bCommandsAdded)
    {
        if (AcEdCommandStack* stack = acedRegCmds) stack->removeGroup(kCommandGroup);
        m_bCommandsAdded = false;
    }
    m_bRegistered = false;
}

void CAcadCmndRegistry::SignalShutdown()
{
    m_bShutdown = true;
}

// The product menu and toolbars are built through the menu and toolbar facade, which does not
// exist yet: nothing is built.
void CAcadCmndRegistry::NapraviMenijeITulbare(const OCArray<SSortInfo>&, const OCArray<SSortInfo>&) {}

// The menu script file is written with the menus: nothing is written yet.
void CAcadCmndRegistry::NapisiSkriptMenija(const OCArray<SSortInfo>&, const OCArray<SSortInfo>&) {}
