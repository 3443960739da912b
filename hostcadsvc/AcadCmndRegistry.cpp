#include "hostcadsvc/AcadCmndRegistry.h"
#include "hostcadsvc/AcadMenu.h"
#include "hostcadsvc/AcadMenuBar.h"
#include "hostcadsvc/AcadOleHelper.h"
#include "hostcadsvc/AcadToolbar.h"
#include "hostcadsvc/AcadToolbars.h"
#include "coresvc/Path.h"
#include "coresvc/Translator.h"
#include "classlib/CMap.h"
#include "host/Arx.h"
#include "host/EdCommandStack.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "os/Locale.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>

namespace
{
const wchar_t* const kCommandGroup = L"TVS7_COMMANDS";

// The identifier counter of all commands of the process.
int32_t gnSledeciIdKomande = 1;

const wchar_t* const kProductMenu = L"Stavrix";
const wchar_t* const kMenuScript = L"ZvxCUIScript.txt";

// The translations made during one registration: the menus, the toolbars and the menu script
// ask for the same texts again and again.
std::unordered_map<std::wstring, CString> gPrevodi;

CString Tr(const CString& text)
{
    auto [it, novi] = gPrevodi.try_emplace((const wchar_t*)text);
    if (novi) it->second = gPyLang.Do(text);
    return it->second;
}

CString GlobalnoIme(const CAcadInfo& info)
{
    return L"TVS7_" + info.m_strName;
}

CString Makro(const CAcadInfo& info)
{
    return CString(info.m_bTransparent ? L"'" : L"^C^C") + GlobalnoIme(info) + L" ";
}

CString ImePodmenija(const CAcadInfo& info)
{
    return info.m_strMenu.IsEmpty() ? CString() : Tr(info.m_strMenu);
}

CString KljucTulbara(const CAcadInfo& info)
{
    return Tr(info.m_toolbar.m_strToolbar) + L" (Stavrix)";
}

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

void CAcadCmndRegistry::AddKomandu(const wchar_t* meni, const SKomanda& k)
{
    CAcadCmndInfo komanda;
    komanda.m_strName = k.naziv;
    komanda.m_strDescription = k.opis;
    komanda.m_pfnHandler = k.rukovalac;
    komanda.m_bTransparent = 0;

    CAcadMenuInfo stavka;
    stavka.m_strMenu = meni;
    stavka.m_strItem = k.stavka;
    stavka.m_nOrder = k.redMenija;
    stavka.m_bShowCommandName = 1;

    CAcadToolbarInfo dugme;
    dugme.m_strToolbar = meni;
    dugme.m_strButton = k.stavka;
    dugme.m_strSmallImage = k.slika;
    dugme.m_strLargeImage = k.slika;
    dugme.m_nOrder = k.redTulbara;
    dugme.m_strExtra = k.dodatak;

    Add(k.rukovalac ? &komanda : nullptr, k.redMenija ? &stavka : nullptr, k.redTulbara ? &dugme : nullptr);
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
            stack->addCommand(kCommandGroup, globalName, Tr(info.m_strName),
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
    // The language may change before the next registration.
    gPrevodi.clear();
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

void CAcadCmndRegistry::NapraviMenijeITulbare(const OCArray<SSortInfo>& poMenijima,
                                              const OCArray<SSortInfo>& poTulbarima)
{
    if (!gPyLang.IsLCIDOfCurrentLanguage(GetThreadLocale())) SetThreadLocale(gPyLang.GetCurrentLCID());

    CAcadMenuBar menuBar;
    const bool bMeniValidan = menuBar.Valid();
    CAcadToolbars toolbars;
    const bool bTulbariValidni = toolbars.Valid();

    if (bMeniValidan)
        for (const SSortInfo& sort : poMenijima)
        {
            const CAcadInfo& info = m_entries[sort.m_nIndex];
            if (!info.m_bHasMenu) continue;
            std::unique_ptr<CAcadMenu> product(m_bProductMenuPresent ? menuBar.GetMenu(kProductMenu)
                                                                     : menuBar.CreateMenu(kProductMenu, -1));
            m_bProductMenuPresent = true;
            if (!product) continue;

            std::unique_ptr<CAcadMenu> sub;
            CString subName = ImePodmenija(info);
            if (!subName.IsEmpty())
            {
                sub.reset(product->ExistsItem(subName) ? product->GetSubMenu(subName)
                                                       : product->AddSubMenu(subName));
                if (!sub) continue;
            }
            CAcadMenu& target = sub ? *sub : *product;
            if (info.m_bHasCommand)
            {
                CString label = Tr(info.m_strItem);
                if (info.m_bShowCommandName) label += L"\t(" + Tr(info.m_strName) + L")";
                target.AddMenuItem(label, Makro(info), Tr(info.m_strDescription), info.m_strId);
            }
            else
                target.AddSeparator();
        }

    if (!bTulbariValidni) return;

    OCArray<int32_t> noviTulbari;
    CMap<CString, LPCWSTR, void*, void*> separatori(10);
    for (int i = 0; i < poTulbarima.GetSize(); ++i)
    {
        const CAcadInfo& info = m_entries[poTulbarima[i].m_nIndex];
        if (!info.m_bHasToolbar) continue;
        CString key = KljucTulbara(info);
        std::unique_ptr<CAcadToolbar> toolbar;
        if (toolbars.ExistToolbar(key))
            toolbar.reset(toolbars.GetToolbar(key));
        else
        {
            toolbar.reset(toolbars.CreateToolbar(key));
            noviTulbari.Add(i);
        }
        if (!toolbar) continue;
        if (info.m_bHasCommand)
        {
            toolbar->AddButton(Tr(info.m_toolbar.m_strButton), Makro(info),
                               Tr(info.m_strDescription) + L" (" + Tr(info.m_strName) + L")",
                               info.m_toolbar.m_strSmallImage, info.m_toolbar.m_strLargeImage, info.m_strId);
            void* nista;
            if (separatori.Lookup(key, nista))
            {
                toolbar->AddSeparator();
                separatori.RemoveKey(key);
            }
        }
        else
            separatori[key] = nullptr;
    }

    // New toolbars float in a cascade.
    CAcadToolbars cascade;
    if (!cascade.Valid()) return;
    SToolbarPosition position;
    position.nDockStatus = 4;
    position.ptPosition = CPoint(60, 60);
    position.nFloatingRows = 1;
    for (int32_t i : noviTulbari)
    {
        std::unique_ptr<CAcadToolbar> toolbar(
            cascade.GetToolbar(KljucTulbara(m_entries[poTulbarima[i].m_nIndex])));
        if (!toolbar) continue;
        toolbar->SetPosition(position);
        position.ptPosition.x += 32;
        position.ptPosition.y += 32;
    }
}

// One line per menu and toolbar record, in UTF-16LE with CR LF, in the product's local folder.
void CAcadCmndRegistry::NapisiSkriptMenija(const OCArray<SSortInfo>& poMenijima,
                                           const OCArray<SSortInfo>& poTulbarima)
{
    CString folder = GetLocalPath();
    // Without a local folder the file would land in whatever folder the host runs in.
    if (folder.IsEmpty()) return;
    if (folder.Right(1) != L"/" && folder.Right(1) != L"\\") folder += L"/";
    CString path = folder + kMenuScript;
    acutPrintf(L"\n[%s]\n", (const wchar_t*)path);

    std::wstring text;
    text.reserve(64 * (poMenijima.GetSize() + poTulbarima.GetSize()));
    // The fields of a line, each followed by '|', the last by CR LF.
    auto polja = [&text](std::initializer_list<const wchar_t*> polja)
    {
        for (const wchar_t* polje : polja)
            text.append(polje).push_back(L'|');
        text.back() = L'\r';
        text.push_back(L'\n');
    };
    for (const SSortInfo& sort : poMenijima)
    {
        const CAcadInfo& info = m_entries[sort.m_nIndex];
        if (!info.m_bHasMenu) continue;
        polja({L"menu", ImePodmenija(info), Tr(info.m_strItem), Tr(info.m_strName), GlobalnoIme(info),
               info.m_strId, info.m_bHasToolbar ? (const wchar_t*)info.m_toolbar.m_strSmallImage : L""});
    }
    for (const SSortInfo& sort : poTulbarima)
    {
        const CAcadInfo& info = m_entries[sort.m_nIndex];
        if (!info.m_bHasToolbar) continue;
        const CString& extra = info.m_toolbar.m_strExtra;
        polja({L"tool", KljucTulbara(info), info.m_strId, Tr(info.m_strItem), Tr(info.m_strDescription),
               extra.IsEmpty() ? CString() : Tr(extra)});
    }

    const std::u16string units = os::WideToUtf16(text);
    std::string bytes(2 * units.size(), '\0');
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(bytes.data(), units.data(), bytes.size());
    else
        for (size_t i = 0; i < units.size(); ++i)
        {
            bytes[2 * i] = (char)(units[i] & 0xFF);
            bytes[2 * i + 1] = (char)(units[i] >> 8);
        }
    // A script that holds these lines already is left as it is.
    std::ifstream old(os::NativePath(path), std::ios::binary | std::ios::ate);
    if (old && old.tellg() == (std::streamoff)bytes.size())
    {
        std::string held(bytes.size(), '\0');
        if (old.seekg(0).read(held.data(), (std::streamsize)held.size()) && held == bytes) return;
    }
    old.close();
    os::CTempFile file;
    if (!file.Create(path)) return;
    if (fwrite(bytes.data(), 1, bytes.size(), file.Stream()) != bytes.size()) return;
    file.Commit();
}
