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
#include "hostcadsvc/OznakaSBrojem.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "os/Locale.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace
{
const wchar_t* const kCommandGroup = L"TVS7_COMMANDS";

// The identifier counter of all commands of the process.
int32_t gnSledeciIdKomande = 1;

const wchar_t* const kProductMenu = L"Stavrix";
const wchar_t* const kMenuScript = L"ZvxCUIScript.txt";

// The parts joined into one text, sized once.
CString Spoji(std::initializer_list<std::wstring_view> delovi)
{
    size_t n = 0;
    for (std::wstring_view deo : delovi)
        n += deo.size();
    CString text;
    wchar_t* p = text.GetBuffer((int)n);
    for (std::wstring_view deo : delovi)
        p = std::copy(deo.begin(), deo.end(), p);
    text.ReleaseBuffer((int)n);
    return text;
}

// "ID_S7Cmd_%03d".
CString IdKomande(int32_t broj)
{
    return OznakaSBrojem(L"ID_S7Cmd_", broj);
}

// A field of the menu script: the text up to its first null.
std::wstring_view Polje(const CString& text)
{
    return text.GetString();
}

void Sortiraj(OCArray<SSortInfo>& niz)
{
    std::sort(niz.begin(), niz.end(),
              [](const SSortInfo& a, const SSortInfo& b) { return a.m_nKey < b.m_nKey; });
}
} // namespace

// The texts of one registration: the menus, the toolbars and the menu script ask for the same
// texts again and again, so each distinct text goes through the translator once and each
// entry's names are made once. The keys are the entries' own texts, which stay put meanwhile.
class CAcadCmndRegistry::CImena
{
public:
    explicit CImena(const OCArray<CAcadInfo>& entries) : m_entries(entries), m_imena(entries.GetSize())
    {
        // Room for the few distinct texts of each entry from the start.
        m_prevodi.reserve(4 * (size_t)entries.GetSize());
    }

    const CString& Tr(const CString& text)
    {
        auto [it, novi] = m_prevodi.try_emplace(text.Str());
        if (novi) it->second = gPyLang.Do(text);
        return it->second;
    }
    // "TVS7_" and the command name.
    const CString& Globalno(int i)
    {
        CString& ime = m_imena[i].globalno;
        if (ime.IsEmpty()) ime = Spoji({L"TVS7_", m_entries[i].m_strName.Str()});
        return ime;
    }
    const CString& Makro(int i)
    {
        CString& makro = m_imena[i].makro;
        if (makro.IsEmpty())
            makro = Spoji({m_entries[i].m_bTransparent ? L"'" : L"^C^C", Globalno(i).Str(), L" "});
        return makro;
    }
    // The translated sub-menu; empty for the product menu itself.
    const CString& Podmeni(int i)
    {
        static const CString prazan;
        const CString& meni = m_entries[i].m_strMenu;
        return meni.IsEmpty() ? prazan : Prevod(m_imena[i].podmeni, meni);
    }
    // One key for each translated toolbar name, shared by its entries.
    const CString& KljucTulbara(int i)
    {
        const CString*& kljuc = m_imena[i].kljuc;
        if (!kljuc)
        {
            const CString& naziv = Tr(m_entries[i].m_toolbar.m_strToolbar);
            auto [it, novi] = m_kljucevi.try_emplace(&naziv);
            if (novi) it->second = Spoji({naziv.Str(), L" (Stavrix)"});
            kljuc = &it->second;
        }
        return *kljuc;
    }
    // The translated command name, item, description and button of an entry.
    const CString& Ime(int i) { return Prevod(m_imena[i].ime, m_entries[i].m_strName); }
    const CString& Stavka(int i) { return Prevod(m_imena[i].stavka, m_entries[i].m_strItem); }
    const CString& Opis(int i) { return Prevod(m_imena[i].opis, m_entries[i].m_strDescription); }
    const CString& Dugme(int i) { return Prevod(m_imena[i].dugme, m_entries[i].m_toolbar.m_strButton); }

private:
    struct SImena
    {
        CString globalno, makro;
        const CString *kljuc = nullptr, *ime = nullptr, *stavka = nullptr, *opis = nullptr, *dugme = nullptr,
                      *podmeni = nullptr;
    };
    const CString& Prevod(const CString*& prevod, const CString& text)
    {
        if (!prevod) prevod = &Tr(text);
        return *prevod;
    }
    const OCArray<CAcadInfo>& m_entries;
    std::vector<SImena> m_imena;
    std::unordered_map<std::wstring_view, CString> m_prevodi;
    std::unordered_map<const CString*, CString> m_kljucevi;
};

CAcadCmndRegistry* CAcadCmndRegistry::Instance()
{
    static CAcadCmndRegistry registry;
    return &registry;
}

CAcadInfo& CAcadCmndRegistry::NovaStavka()
{
    const int n = m_entries.GetSize();
    m_entries.SetSize(n + 1);
    return m_entries[n];
}

void CAcadCmndRegistry::AddKomandu(const wchar_t* meni, const SKomanda& k)
{
    CAcadInfo& info = NovaStavka();
    if (k.rukovalac)
    {
        info.m_bHasCommand = true;
        info.m_strName = k.naziv;
        info.m_strDescription = k.opis;
        info.m_pfnHandler = k.rukovalac;
        info.m_strId = IdKomande(gnSledeciIdKomande++);
    }
    if (k.redMenija)
    {
        info.m_bHasMenu = true;
        info.m_strMenu = meni;
        info.m_strItem = k.stavka;
        info.m_nMenuOrder = k.redMenija;
    }
    if (k.redTulbara)
    {
        info.m_bHasToolbar = true;
        CAcadToolbarInfo& dugme = info.m_toolbar;
        dugme.m_strToolbar = meni;
        dugme.m_strButton = k.stavka;
        dugme.m_strSmallImage = k.slika;
        dugme.m_strLargeImage = k.slika;
        dugme.m_nOrder = k.redTulbara;
        dugme.m_strExtra = k.dodatak;
    }
}

void CAcadCmndRegistry::Add(const CAcadCmndInfo* cmnd, const CAcadMenuInfo* menu,
                            const CAcadToolbarInfo* toolbar)
{
    CAcadInfo& info = NovaStavka();
    info.m_bHasCommand = cmnd != nullptr;
    info.m_bHasMenu = menu != nullptr;
    info.m_bHasToolbar = toolbar != nullptr;
    if (cmnd)
    {
        info.m_strName = cmnd->m_strName;
        info.m_strDescription = cmnd->m_strDescription;
        info.m_pfnHandler = cmnd->m_pfnHandler;
        info.m_bTransparent = cmnd->m_bTransparent;
        info.m_strId = IdKomande(gnSledeciIdKomande++);
    }
    if (menu)
    {
        info.m_strMenu = menu->m_strMenu;
        info.m_strItem = menu->m_strItem;
        info.m_nMenuOrder = menu->m_nOrder;
        info.m_bShowCommandName = menu->m_bShowCommandName;
    }
    if (toolbar) info.m_toolbar = *toolbar;
}

void CAcadCmndRegistry::Register()
{
    if (m_bRegistered) return;

    OCArray<SSortInfo> poMenijima, poTulbarima;
    poMenijima.SetSize(m_entries.GetSize());
    poTulbarima.SetSize(m_entries.GetSize());
    for (int i = 0; i < m_entries.GetSize(); ++i)
    {
        poMenijima[i] = {i, m_entries[i].m_nMenuOrder};
        poTulbarima[i] = {i, m_entries[i].m_toolbar.m_nOrder};
    }
    Sortiraj(poMenijima);
    Sortiraj(poTulbarima);

    // The language may change before the next registration: the texts live for this one.
    CImena imena(m_entries);
    if (AcEdCommandStack* stack = acedRegCmds)
        for (int i = 0; i < m_entries.GetSize(); ++i)
        {
            const CAcadInfo& info = m_entries[i];
            if (!info.m_bHasCommand) continue;
            stack->addCommand(kCommandGroup, imena.Globalno(i), imena.Ime(i),
                              info.m_bTransparent ? ACRX_CMD_TRANSPARENT : ACRX_CMD_MODAL, info.m_pfnHandler,
                              nullptr, -1, nullptr, nullptr);
            m_bCommandsAdded = true;
        }

    if (IsProductMenuGroupLoaded())
        m_bProductMenuPresent = true;
    else
        NapraviMenijeITulbare(imena, poMenijima, poTulbarima);

    m_bRegistered = true;
    NapisiSkriptMenija(imena, poMenijima, poTulbarima);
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

void CAcadCmndRegistry::NapraviMenijeITulbare(CImena& imena, const OCArray<SSortInfo>& poMenijima,
                                              const OCArray<SSortInfo>& poTulbarima)
{
    if (!gPyLang.IsLCIDOfCurrentLanguage(GetThreadLocale())) SetThreadLocale(gPyLang.GetCurrentLCID());

    CAcadMenuBar menuBar;
    const bool bMeniValidan = menuBar.Valid();
    CAcadToolbars toolbars;
    const bool bTulbariValidni = toolbars.Valid();

    if (bMeniValidan)
    {
        // The product menu and each sub-menu are opened once; a sub-menu by the translated text
        // of its name, which is the same text for each entry of that name.
        std::unique_ptr<CAcadMenu> product;
        std::vector<std::pair<const CString*, std::unique_ptr<CAcadMenu>>> podmeniji;
        for (const SSortInfo& sort : poMenijima)
        {
            const int i = sort.m_nIndex;
            const CAcadInfo& info = m_entries[i];
            if (!info.m_bHasMenu) continue;
            if (!product)
                product.reset(m_bProductMenuPresent ? menuBar.GetMenu(kProductMenu)
                                                    : menuBar.CreateMenu(kProductMenu, -1));
            m_bProductMenuPresent = true;
            if (!product) continue;

            CAcadMenu* sub = nullptr;
            const CString& subName = imena.Podmeni(i);
            if (!subName.IsEmpty())
            {
                auto it = std::find_if(podmeniji.begin(), podmeniji.end(),
                                       [&](const auto& p) { return p.first == &subName; });
                if (it == podmeniji.end())
                    it = podmeniji.emplace(podmeniji.end(), &subName,
                                           product->ExistsItem(subName) ? product->GetSubMenu(subName)
                                                                        : product->AddSubMenu(subName));
                sub = it->second.get();
                if (!sub) continue;
            }
            CAcadMenu& target = sub ? *sub : *product;
            if (info.m_bHasCommand)
            {
                const CString& item = imena.Stavka(i);
                const CString label =
                    info.m_bShowCommandName ? Spoji({item.Str(), L"\t(", imena.Ime(i).Str(), L")"}) : item;
                target.AddMenuItem(label, imena.Makro(i), imena.Opis(i), info.m_strId);
            }
            else
                target.AddSeparator();
        }
    }

    if (!bTulbariValidni) return;

    OCArray<int32_t> noviTulbari;
    CMap<CString, LPCWSTR, void*, void*> separatori(10);
    // Each toolbar that was found or made is opened once; entries of a toolbar share its key.
    std::vector<std::pair<const CString*, std::unique_ptr<CAcadToolbar>>> otvoreni;
    for (int n = 0; n < poTulbarima.GetSize(); ++n)
    {
        const int i = poTulbarima[n].m_nIndex;
        const CAcadInfo& info = m_entries[i];
        if (!info.m_bHasToolbar) continue;
        const CString& key = imena.KljucTulbara(i);
        auto it =
            std::find_if(otvoreni.begin(), otvoreni.end(), [&](const auto& p) { return p.first == &key; });
        if (it == otvoreni.end())
        {
            std::unique_ptr<CAcadToolbar> novi;
            if (toolbars.ExistToolbar(key))
                novi.reset(toolbars.GetToolbar(key));
            else
            {
                novi.reset(toolbars.CreateToolbar(key));
                noviTulbari.Add(i);
            }
            if (!novi) continue;
            it = otvoreni.emplace(otvoreni.end(), &key, std::move(novi));
        }
        CAcadToolbar* toolbar = it->second.get();
        if (info.m_bHasCommand)
        {
            toolbar->AddButton(imena.Dugme(i), imena.Makro(i),
                               Spoji({imena.Opis(i).Str(), L" (", imena.Ime(i).Str(), L")"}),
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
        std::unique_ptr<CAcadToolbar> toolbar(cascade.GetToolbar(imena.KljucTulbara(i)));
        if (!toolbar) continue;
        toolbar->SetPosition(position);
        position.ptPosition.x += 32;
        position.ptPosition.y += 32;
    }
}

// One line per menu and toolbar record, in UTF-16LE with CR LF, in the product's local folder.
void CAcadCmndRegistry::NapisiSkriptMenija(CImena& imena, const OCArray<SSortInfo>& poMenijima,
                                           const OCArray<SSortInfo>& poTulbarima)
{
    CString folder = GetLocalPath();
    // Without a local folder the file would land in whatever folder the host runs in.
    if (folder.IsEmpty()) return;
    if (folder.Right(1) != L"/" && folder.Right(1) != L"\\") folder += L"/";
    CString path = folder + kMenuScript;
    acutPrintf(L"\n[%s]\n", (const wchar_t*)path);

    // The lines are written straight into their UTF-16LE bytes.
    std::string bytes;
    bytes.reserve(128 * (poMenijima.GetSize() + poTulbarima.GetSize()));
    // The fields of a line, each followed by '|', the last by CR LF: room for two units a
    // character first, cut to the units written at the end.
    auto polja = [&bytes](std::initializer_list<std::wstring_view> polja)
    {
        size_t najvise = 0;
        for (std::wstring_view polje : polja)
            najvise += 4 * (polje.size() + 1);
        const size_t pocetak = bytes.size();
        bytes.resize(pocetak + najvise + 4);
        char* o = bytes.data() + pocetak;
        auto jedinica = [&o](uint32_t u)
        {
            *o++ = (char)(u & 0xFF);
            *o++ = (char)(u >> 8);
        };
        for (std::wstring_view polje : polja)
        {
            for (wchar_t wc : polje)
                os::Utf16Units((uint32_t)wc, jedinica);
            jedinica(L'|');
        }
        o -= 2;
        jedinica(L'\r');
        jedinica(L'\n');
        bytes.resize((size_t)(o - bytes.data()));
    };
    for (const SSortInfo& sort : poMenijima)
    {
        const int i = sort.m_nIndex;
        const CAcadInfo& info = m_entries[i];
        if (!info.m_bHasMenu) continue;
        polja({L"menu", Polje(imena.Podmeni(i)), Polje(imena.Stavka(i)), Polje(imena.Ime(i)),
               Polje(imena.Globalno(i)), Polje(info.m_strId),
               info.m_bHasToolbar ? Polje(info.m_toolbar.m_strSmallImage) : std::wstring_view()});
    }
    for (const SSortInfo& sort : poTulbarima)
    {
        const int i = sort.m_nIndex;
        const CAcadInfo& info = m_entries[i];
        if (!info.m_bHasToolbar) continue;
        const CString& extra = info.m_toolbar.m_strExtra;
        polja({L"tool", Polje(imena.KljucTulbara(i)), Polje(info.m_strId), Polje(imena.Stavka(i)),
               Polje(imena.Opis(i)), extra.IsEmpty() ? std::wstring_view() : Polje(imena.Tr(extra))});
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
