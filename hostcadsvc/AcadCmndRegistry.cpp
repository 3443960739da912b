#include "hostcadsvc/AcadCmndRegistry.h"
#include "hostcadsvc/AcadMenu.h"
#include "hostcadsvc/AcadMenuBar.h"
#include "hostcadsvc/AcadOleHelper.h"
#include "hostcadsvc/AcadToolbar.h"
#include "hostcadsvc/AcadToolbars.h"
#include "coresvc/Path.h"
#include "coresvc/Translator.h"
#include "host/Arx.h"
#include "host/EdCommandStack.h"
#include "hostcadsvc/OznakaSBrojem.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "os/Locale.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
const wchar_t* const kCommandGroup = L"TVS7_COMMANDS";

// The identifier counter of all commands of the process.
int32_t gnSledeciIdKomande = 1;

const wchar_t* const kProductMenu = L"Stavrix";
const wchar_t* const kMenuScript = L"ZvxCUIScript.txt";

size_t Duzina(std::initializer_list<std::wstring_view> delovi)
{
    size_t n = 0;
    for (std::wstring_view deo : delovi)
        n += deo.size();
    return n;
}

// Writes the parts one after the other from o; the end of what it wrote.
wchar_t* Upisi(std::initializer_list<std::wstring_view> delovi, wchar_t* o)
{
    for (std::wstring_view deo : delovi)
        o = std::copy(deo.begin(), deo.end(), o);
    return o;
}

// The parts joined into one text, sized once.
CString Spoji(std::initializer_list<std::wstring_view> delovi)
{
    std::wstring text(Duzina(delovi), L'\0');
    Upisi(delovi, text.data());
    return CString(std::move(text));
}

CString Tekst(std::wstring_view text)
{
    return CString(text.data(), (int)text.size());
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

// The UTF-16LE bytes of a line of the menu script: its fields, each followed by '|', the last by
// CR LF instead. The room of the longest line so far is kept for the next.
class CRedSkripte
{
public:
    std::string_view Napravi(std::initializer_list<std::wstring_view> polja)
    {
        // Two units a character at most.
        size_t najvise = 4;
        for (std::wstring_view polje : polja)
            najvise += 4 * polje.size() + 2;
        if (m_mesto.size() < najvise) m_mesto.resize(najvise);
        char* o = m_mesto.data();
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
        return {m_mesto.data(), (size_t)(o - m_mesto.data())};
    }

private:
    std::string m_mesto;
};

// The bytes of a file compared in order with the bytes given, read a block at a time; a file
// that cannot be opened holds none of them.
class CPoredjenje
{
public:
    explicit CPoredjenje(const CString& path) : m_file(std::fopen(os::NativePath(path).c_str(), "rb"))
    {
        // Read straight into the block.
        if (m_file) std::setvbuf(m_file, nullptr, _IONBF, 0);
    }
    ~CPoredjenje()
    {
        if (m_file) std::fclose(m_file);
    }
    CPoredjenje(const CPoredjenje&) = delete;
    CPoredjenje& operator=(const CPoredjenje&) = delete;

    // Whether the file's next bytes are these, after all the earlier ones were the same.
    bool Sledi(std::string_view bajtovi)
    {
        while (m_bIsto && !bajtovi.empty())
        {
            if (m_poz == m_n && !Citaj())
                m_bIsto = false;
            else
            {
                const size_t n = std::min(bajtovi.size(), m_n - m_poz);
                m_bIsto = std::memcmp(bajtovi.data(), m_blok.data() + m_poz, n) == 0;
                m_poz += n;
                bajtovi.remove_prefix(n);
            }
        }
        return m_bIsto;
    }
    // The file is there and held the bytes given, nothing after them.
    bool Isto() { return m_file && m_bIsto && m_poz == m_n && !Citaj(); }

private:
    bool Citaj()
    {
        m_poz = 0;
        m_n = m_file ? std::fread(m_blok.data(), 1, m_blok.size(), m_file) : 0;
        return m_n > 0;
    }

    std::FILE* m_file;
    std::array<char, 16384> m_blok;
    size_t m_poz = 0, m_n = 0;
    bool m_bIsto = true;
};
} // namespace

// The texts of one registration: the menus, the toolbars and the menu script ask for the same
// texts again and again, so each distinct text goes through the translator once and each
// entry's names are made once. The keys are the entries' own texts, which stay put meanwhile;
// the texts made live in one store that goes with the registration.
class CAcadCmndRegistry::CImena
{
public:
    // The store starts with about the room the texts of the entries take, so that it is had at once.
    explicit CImena(const OCArray<CAcadInfo>& entries)
        : m_entries(entries), m_memorija(std::max<size_t>(1024, 512 * (size_t)entries.GetSize())),
          m_imena((size_t)entries.GetSize(), &m_memorija), m_prevodi(&m_memorija), m_kljucevi(&m_memorija)
    {
        // Room for the few distinct texts of each entry from the start.
        m_prevodi.reserve(4 * (size_t)entries.GetSize());
    }

    // Each view ends before a null, which the store keeps after it.
    std::wstring_view Tr(const CString& text) { return *Prevod(text); }
    // "TVS7_" and the command name up to its first null.
    std::wstring_view Globalno(int i)
    {
        std::wstring_view& ime = m_imena[i].globalno;
        if (!ime.data()) ime = Sacuvaj({L"TVS7_", m_entries[i].m_strName.GetString()});
        return ime;
    }
    // The translated sub-menu; empty for the product menu itself.
    std::wstring_view Podmeni(int i)
    {
        const CString& meni = m_entries[i].m_strMenu;
        return meni.IsEmpty() ? std::wstring_view() : Prevod(m_imena[i].podmeni, meni);
    }
    // One key for each translated toolbar name, shared by its entries.
    std::wstring_view KljucTulbara(int i)
    {
        const std::wstring_view*& kljuc = m_imena[i].kljuc;
        if (!kljuc)
        {
            const std::wstring_view naziv = *Prevod(m_entries[i].m_toolbar.m_strToolbar);
            auto [it, novi] = m_kljucevi.try_emplace(naziv.data());
            if (novi) it->second = Sacuvaj({naziv, L" (Stavrix)"});
            kljuc = &it->second;
        }
        return *kljuc;
    }
    // The translated command name, item, description and button of an entry.
    std::wstring_view Ime(int i) { return Prevod(m_imena[i].ime, m_entries[i].m_strName); }
    std::wstring_view Stavka(int i) { return Prevod(m_imena[i].stavka, m_entries[i].m_strItem); }
    std::wstring_view Opis(int i) { return Prevod(m_imena[i].opis, m_entries[i].m_strDescription); }
    std::wstring_view Dugme(int i) { return Prevod(m_imena[i].dugme, m_entries[i].m_toolbar.m_strButton); }

private:
    struct SImena
    {
        std::wstring_view globalno;
        const std::wstring_view *kljuc = nullptr, *ime = nullptr, *stavka = nullptr, *opis = nullptr,
                                *dugme = nullptr, *podmeni = nullptr;
    };
    // The translation of a text, the same object for each text of the same characters.
    const std::wstring_view* Prevod(const CString& text)
    {
        auto [it, novi] = m_prevodi.try_emplace(text.Str());
        if (novi) it->second = Sacuvaj({gPyLang.Do(text)});
        return &it->second;
    }
    std::wstring_view Prevod(const std::wstring_view*& prevod, const CString& text)
    {
        if (!prevod) prevod = Prevod(text);
        return *prevod;
    }
    // The parts joined, with a null after them, in the store.
    std::wstring_view Sacuvaj(std::initializer_list<std::wstring_view> delovi)
    {
        const size_t n = Duzina(delovi);
        auto* text = static_cast<wchar_t*>(m_memorija.allocate((n + 1) * sizeof(wchar_t), alignof(wchar_t)));
        *Upisi(delovi, text) = 0;
        return {text, n};
    }

    const OCArray<CAcadInfo>& m_entries;
    std::pmr::monotonic_buffer_resource m_memorija;
    std::pmr::vector<SImena> m_imena;
    std::pmr::unordered_map<std::wstring_view, std::wstring_view> m_prevodi;
    // By the translated toolbar name's text in the store.
    std::pmr::unordered_map<const wchar_t*, std::wstring_view> m_kljucevi;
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
            stack->addCommand(kCommandGroup, imena.Globalno(i).data(), imena.Ime(i).data(),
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
    // The macro of an entry's command.
    auto makro = [](const CAcadInfo& info) {
        return Spoji({info.m_bTransparent ? L"'" : L"^C^C", L"TVS7_", info.m_strName.Str(), L" "});
    };

    if (bMeniValidan)
    {
        // The product menu and each sub-menu are opened once; a sub-menu by the translated text
        // of its name, which is the same text for each entry of that name.
        std::unique_ptr<CAcadMenu> product;
        std::vector<std::pair<const wchar_t*, std::unique_ptr<CAcadMenu>>> podmeniji;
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
            const std::wstring_view subName = imena.Podmeni(i);
            if (!subName.empty())
            {
                auto it = std::find_if(podmeniji.begin(), podmeniji.end(),
                                       [&](const auto& p) { return p.first == subName.data(); });
                if (it == podmeniji.end())
                {
                    const CString naziv = Tekst(subName);
                    it = podmeniji.emplace(podmeniji.end(), subName.data(),
                                           product->ExistsItem(naziv) ? product->GetSubMenu(naziv)
                                                                      : product->AddSubMenu(naziv));
                }
                sub = it->second.get();
                if (!sub) continue;
            }
            CAcadMenu& target = sub ? *sub : *product;
            if (info.m_bHasCommand)
            {
                const std::wstring_view item = imena.Stavka(i);
                target.AddMenuItem(info.m_bShowCommandName ? Spoji({item, L"\t(", imena.Ime(i), L")"})
                                                           : Tekst(item),
                                   makro(info), Tekst(imena.Opis(i)), info.m_strId);
            }
            else
                target.AddSeparator();
        }
    }

    if (!bTulbariValidni) return;

    OCArray<int32_t> noviTulbari;
    // The toolbars, by the text of their key, whose next button gets a separator before it.
    std::vector<std::wstring_view> separatori;
    // Each toolbar that was found or made is opened once; entries of a toolbar share its key.
    std::vector<std::pair<const wchar_t*, std::unique_ptr<CAcadToolbar>>> otvoreni;
    for (int n = 0; n < poTulbarima.GetSize(); ++n)
    {
        const int i = poTulbarima[n].m_nIndex;
        const CAcadInfo& info = m_entries[i];
        if (!info.m_bHasToolbar) continue;
        const std::wstring_view key = imena.KljucTulbara(i);
        auto it = std::find_if(otvoreni.begin(), otvoreni.end(),
                               [&](const auto& p) { return p.first == key.data(); });
        if (it == otvoreni.end())
        {
            const CString naziv = Tekst(key);
            std::unique_ptr<CAcadToolbar> novi;
            if (toolbars.ExistToolbar(naziv))
                novi.reset(toolbars.GetToolbar(naziv));
            else
            {
                novi.reset(toolbars.CreateToolbar(naziv));
                noviTulbari.Add(i);
            }
            if (!novi) continue;
            it = otvoreni.emplace(otvoreni.end(), key.data(), std::move(novi));
        }
        CAcadToolbar* toolbar = it->second.get();
        auto separator = std::find(separatori.begin(), separatori.end(), key);
        if (info.m_bHasCommand)
        {
            toolbar->AddButton(Tekst(imena.Dugme(i)), makro(info),
                               Spoji({imena.Opis(i), L" (", imena.Ime(i), L")"}),
                               info.m_toolbar.m_strSmallImage, info.m_toolbar.m_strLargeImage, info.m_strId);
            if (separator != separatori.end())
            {
                toolbar->AddSeparator();
                separatori.erase(separator);
            }
        }
        else if (separator == separatori.end())
            separatori.push_back(key);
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
        std::unique_ptr<CAcadToolbar> toolbar(cascade.GetToolbar(Tekst(imena.KljucTulbara(i))));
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

    // Hands the lines in order to dalje while it takes them.
    CRedSkripte red;
    auto redovi = [&](auto&& dalje)
    {
        for (const SSortInfo& sort : poMenijima)
        {
            const int i = sort.m_nIndex;
            const CAcadInfo& info = m_entries[i];
            if (!info.m_bHasMenu) continue;
            if (!dalje(red.Napravi(
                    {L"menu", imena.Podmeni(i), imena.Stavka(i), imena.Ime(i), imena.Globalno(i),
                     Polje(info.m_strId),
                     info.m_bHasToolbar ? Polje(info.m_toolbar.m_strSmallImage) : std::wstring_view()})))
                return;
        }
        for (const SSortInfo& sort : poTulbarima)
        {
            const int i = sort.m_nIndex;
            const CAcadInfo& info = m_entries[i];
            if (!info.m_bHasToolbar) continue;
            const CString& extra = info.m_toolbar.m_strExtra;
            if (!dalje(red.Napravi({L"tool", imena.KljucTulbara(i), Polje(info.m_strId), imena.Stavka(i),
                                    imena.Opis(i), extra.IsEmpty() ? std::wstring_view() : imena.Tr(extra)})))
                return;
        }
    };

    // A script that holds these lines already is left as it is; it is compared as they are made.
    {
        CPoredjenje old(path);
        redovi([&old](std::string_view bajtovi) { return old.Sledi(bajtovi); });
        if (old.Isto()) return;
    }
    std::string bytes;
    bytes.reserve(128 * (poMenijima.GetSize() + poTulbarima.GetSize()));
    redovi(
        [&bytes](std::string_view bajtovi)
        {
            bytes.append(bajtovi);
            return true;
        });
    os::CTempFile file;
    if (!file.Create(path)) return;
    if (fwrite(bytes.data(), 1, bytes.size(), file.Stream()) != bytes.size()) return;
    file.Commit();
}
