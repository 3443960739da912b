/*
 * Turns source texts into the current language by looking up their CRC in tables that Init fills
 * from a dictionary file, and hands the results out in a ring of buffers. Dialogs and menus are
 * translated by sending the texts they show through that same lookup. Until an Init succeeds,
 * texts pass through. The id of the current language also selects the character set, the LCID and
 * the locale name, and the case mapping and letter tests run under that locale. The filer,
 * code-page and number-list functions are static and need no dictionary.
 */
#include "coresvc/Translator.h"
#include "coresvc/Assert.h"
#include "coresvc/Dictionary.h"
#include "coresvc/HostText.h"
#include "coresvc/Jezici.h"
#include "coresvc/RegUtility.h"
#include "coresvc/TextCrc.h"
#include "gfx/CFont.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "os/Locale.h"
#include "os/MessageBox.h"
#include "ui/CEdit.h"
#include "ui/Menu.h"
#include "ui/Window.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace
{
using SJezik = ClJezici::SJezik;

// An integer of the product's "Init" section.
int ProcitajInit(const wchar_t* name, int defaultValue)
{
    int value = defaultValue;
    CRegUtility().ReadInt(L"Init", name, value, defaultValue, 1);
    return value;
}

// Room of a result buffer: 1023 UTF-16 units and the terminator.
const int kMaxJedinica = ClTranslator::m_buffLength - 1;

// Writes prefix and text into a result buffer, cut to 1023 UTF-16 units without splitting a
// character.
void UpisiRezultat(wchar_t* buffer, const wchar_t* prefix, const wchar_t* text)
{
    // Texts that fit even at two units a character are copied whole.
    const size_t a = std::wcslen(prefix), b = std::wcslen(text);
    // With the prefix "#", 510 characters give 2 * 511 = 1022 and take this path, while 511 give
    // 1024 and are counted one by one below.
    if (2 * (a + b) <= (size_t)kMaxJedinica)
    {
        // The text moves first, and with wmemmove, so that it may lie in the buffer itself;
        // writing the prefix first would overwrite its beginning.
        std::wmemmove(buffer + a, text, b);
        std::wmemcpy(buffer, prefix, a);
        buffer[a + b] = 0;
        return;
    }
    int jedinica = 0, n = 0;
    for (const wchar_t* deo : {prefix, text})
        for (const wchar_t* p = deo; *p; ++p)
        {
            // A character above 0xFFFF counts as two units but fills one element, so n can lag
            // behind jedinica. With 1022 units used, such a character would make 1024 and is left
            // out whole.
            jedinica += (uint32_t)*p > 0xFFFF ? 2 : 1;
            if (jedinica > kMaxJedinica)
            {
                buffer[n] = 0;
                return;
            }
            buffer[n++] = *p;
        }
    buffer[n] = 0;
}

bool SamoAscii(const wchar_t* text)
{
    // An empty text counts as ASCII. The cast keeps a negative value of a signed wchar_t from
    // passing the test.
    for (; *text; ++text)
        if ((uint32_t)*text >= 0x80) return false;
    return true;
}

// The locales made so far, freed when the module is unloaded.
struct SLokaliJezika
{
    std::mutex zakljucavanje;
    std::map<std::wstring, _locale_t> lokali;
    ~SLokaliJezika()
    {
        for (auto& [ime, lokal] : lokali)
            if (lokal) _free_locale(lokal);
    }
};

// The character-type locale of a language name, made on first use and kept while the module is
// loaded: case mapping never touches the process's locale. Null when the runtime does not know
// the name (the mapping then uses the locale in force).
_locale_t LocaleJezika(const wchar_t* name)
{
    static SLokaliJezika s;
    // The lock also covers the creation, so two threads asking for the same new name make one
    // locale between them.
    std::lock_guard<std::mutex> lock(s.zakljucavanje);
    // A name the runtime rejects stays in the map with its null, so it is not asked for again.
    auto [it, nov] = s.lokali.try_emplace(name, nullptr);
    if (nov) it->second = _wcreate_locale(LC_CTYPE, name);
    return it->second;
}

// A decimal integer with an optional sign; text that is not a number reads as 0.
int CeoBroj(const CString& text)
{
    // Large numbers stop at the limits instead of wrapping: "3000000000" gives INT_MAX, which the
    // range checks of Str2FlagsArray can then judge.
    long long n = std::wcstoll(text.GetString(), nullptr, 10);
    return (int)std::clamp<long long>(n, INT_MIN, INT_MAX);
}
// Every result is written whole, terminator included, before it is handed out: only the texts
// are emptied, not the 256 KiB of the buffers.
template <size_t N, size_t Length> void EmptyResults(wchar_t (&buffers)[N][Length])
{
    for (wchar_t* buffer : buffers)
        buffer[0] = 0;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and the language table

ClTranslator::ClTranslator()
{
    EmptyResults(m_baferi);
}

// The language lists and the path begin empty, and the assignment does not fill them. A fresh copy
// given to Init as loaded therefore fails the comparison with a non-empty path, and the file is
// read.
ClTranslator::ClTranslator(const ClTranslator& other)
{
    *this = other;
}

// The language names, ids and the dictionary path stay with each object.
ClTranslator& ClTranslator::operator=(const ClTranslator& other)
{
    if (this == &other) return *this;
    m_trenutniJezik = other.m_trenutniJezik;
    m_kodnaStrana = other.m_kodnaStrana;
    // The position travels with the buffers, so the copy goes on after the result that was handed
    // out last. The value is loaded because an atomic cannot be assigned from another atomic.
    m_pozicijaBafera = other.m_pozicijaBafera.load();
    std::memcpy(m_baferi, other.m_baferi, sizeof m_baferi);
    m_tekstovi = other.m_tekstovi;
    m_pocetakTeksta = other.m_pocetakTeksta;
    m_crcTabela.Copy(other.m_crcTabela);
    m_inicijalizovan = other.m_inicijalizovan;
    m_prijavljen = other.m_prijavljen.load();
    m_latinizacija = other.m_latinizacija;
    return *this;
}

ClTranslator::~ClTranslator() = default;

// ---------------------------------------------------------------------------------------------
// Loading and looking up texts

void ClTranslator::Pocni(int language, const wchar_t* path)
{
    // The language lists and the code page are not touched here: both forms of Init replace them,
    // on failure too. The latinization switch survives an Init.
    m_tekstovi.clear();
    m_pocetakTeksta.clear();
    m_crcTabela.RemoveAll();
    EmptyResults(m_baferi);
    m_putanja = path;
    m_trenutniJezik = language;
    m_pozicijaBafera = 0;
    // Stays 0 until the tables are complete, so a lookup made during loading, for instance while a
    // message box is open, passes its text through.
    m_inicijalizovan = 0;
    m_prijavljen = 0;
}

int ClTranslator::Init(int language, const wchar_t* path, const ClTranslator& loaded)
{
    // This object itself is excluded because Pocni would empty the tables before they could be
    // copied. Paths are compared as text, so another spelling of the same path reads the file
    // again.
    if (&loaded == this || !loaded.m_inicijalizovan || loaded.m_trenutniJezik != language ||
        loaded.m_putanja != CString(path))
        return Init(language, path);
    Pocni(language, path);
    m_tekstovi = loaded.m_tekstovi;
    m_pocetakTeksta = loaded.m_pocetakTeksta;
    m_crcTabela.Copy(loaded.m_crcTabela);
    m_imenaJezika.Copy(loaded.m_imenaJezika);
    m_idJezika.Copy(loaded.m_idJezika);
    m_kodnaStrana = loaded.m_kodnaStrana;
    m_inicijalizovan = 1;
    return 1;
}

int ClTranslator::Init(int language, const wchar_t* path)
{
    Pocni(language, path);
    int popunjen = FillDictionaryAndCRCTable();
    // A dictionary that loads but has no entries is a failure as well. Testing popunjen first
    // keeps the user from getting a second box after one shown by FillDictionaryAndCRCTable.
    if (popunjen && m_pocetakTeksta.empty())
    {
        CString message;
        message.Format(L"ClTranslator::Init Error2 (%s)", m_putanja.GetString());
        Poruka(message);
        popunjen = 0;
    }
    if (!popunjen)
    {
        // Without a dictionary the texts pass through in the base language; the user was told.
        m_tekstovi.clear();
        m_pocetakTeksta.clear();
        m_crcTabela.RemoveAll();
        m_imenaJezika.RemoveAll();
        m_idJezika.RemoveAll();
        // m_inicijalizovan is still 0 from Pocni, which is what makes TranslateAutomatic pass
        // texts through. With the lists empty, IdTrenutnogJezika gives -1.
        m_trenutniJezik = 0;
        m_kodnaStrana = 1252;
        m_prijavljen = 1;
        return 0;
    }
    m_inicijalizovan = 1;
    return 1;
}

int ClTranslator::FillDictionaryAndCRCTable()
{
    CString message;
    // The file is opened just to tell a missing file from an invalid one, as the two get different
    // messages; the dictionary loads it by path.
    FILE* file = _wfopen(m_putanja, L"rb");
    if (!file)
    {
        message.Format(L"%s file is missing!", m_putanja.GetString());
        Poruka(message);
        return 0;
    }
    std::fclose(file);

    ClDictionary dictionary;
    if (!dictionary.LoadLanguage(m_putanja, m_trenutniJezik))
    {
        message.Format(L"%s file is invalid language base!", m_putanja.GetString());
        Poruka(message);
        return 0;
    }
    dictionary.SetLanguage(m_trenutniJezik);
    m_kodnaStrana = dictionary.GetCodePage(m_trenutniJezik);
    if (m_trenutniJezik < 0 || m_trenutniJezik >= dictionary.GetLanguageCount())
    {
        Poruka(L"The Specified language is not supported!");
        return 0;
    }

    // Texts in entry order, the CRC table in the file's order (ascending CRCs).
    const int count = dictionary.GetEntryCount();
    m_pocetakTeksta.resize(count);
    m_crcTabela.SetSize(count);
    dictionary.First();
    // FindIndexByCrc needs the CRC rows in ascending order, and nothing here sorts them: they keep
    // the order in which the dictionary delivers them.
    for (int i = 0; i < count; ++i, dictionary.Next())
    {
        const CString text = dictionary.GetText();
        // Offsets are kept instead of pointers because m_tekstovi moves as it grows. The texts
        // "Ana", "" and "Bo" begin at 0, 4 and 5.
        m_pocetakTeksta[i] = (uint32_t)m_tekstovi.size();
        // An entry without a translation falls back to its source text; in the base language 0 an
        // empty text stays empty.
        if (m_trenutniJezik != 0 && text.IsEmpty())
            m_tekstovi += dictionary.GetSourceText().Str();
        else
            m_tekstovi += text.Str();
        m_tekstovi += L'\0';
        m_crcTabela[i] = LanCRCLink{dictionary.GetCrc(), dictionary.GetIndex()};
    }
    m_imenaJezika.RemoveAll();
    m_idJezika.RemoveAll();
    for (int i = 0; i < dictionary.GetLanguageCount(); ++i)
    {
        m_imenaJezika.Add(dictionary.GetLanguageName(i));
        m_idJezika.Add(dictionary.GetLanguageId(i));
    }
    return 1;
}

void ClTranslator::Poruka(const CString& text)
{
    // The box runs a message loop of its own, so windows of this thread can ask for texts before
    // it closes.
    MessageBoxW(GetFocus(), text, nullptr, MB_OK);
}

void ClTranslator::PrijaviNeinicijalizovan()
{
    // The flag is set and tested in one step, before the box opens: of several threads one shows
    // it, and a text requested while it is open does not bring up another.
    if (m_prijavljen.exchange(1)) return;
    Poruka(L"ClTranslator not initialized!");
}

int ClTranslator::FindIndexByCrc(ULONG crc, int& index)
{
    // Index 0 is also a valid entry, so callers must go by the return value.
    index = 0;
    if (!m_inicijalizovan)
    {
        PrijaviNeinicijalizovan();
        return 0;
    }
    // The indices stay inside the table: the rows are read without the array's checks.
    const int count = m_crcTabela.GetSize();
    const LanCRCLink* rows = m_crcTabela.GetData();
    // The test for an empty table comes first because rows[0] and rows[count - 1] exist only when
    // there are rows.
    if (count == 0 || crc < rows[0].crc || crc > rows[count - 1].crc) return 0;
    int low = 0, high = count - 1;
    while (low <= high)
    {
        // Looking for 30 among 10, 20, 30, 40: middle 1 holds 20, so low becomes 2; middle 2 holds
        // 30 and its entry index is returned.
        int middle = (low + high) / 2;
        if (crc < rows[middle].crc)
            high = middle - 1;
        else if (crc > rows[middle].crc)
            low = middle + 1;
        else
        {
            index = rows[middle].index;
            return 1;
        }
    }
    return 0;
}

int ClTranslator::TranslateAutomatic(const wchar_t* source, wchar_t* buffer, int strip, int quiet)
{
    // "$$Abc" gives "Abc", while "$$" alone goes on to the lookup. The tests run left to right, so
    // a shorter text is not read past its terminator. Standing before the check for a dictionary,
    // this works without one too.
    if (source[0] == L'$' && source[1] == L'$' && source[2])
    {
        UpisiRezultat(buffer, L"", source + 2);
        return 1;
    }
    if (!m_inicijalizovan)
    {
        PrijaviNeinicijalizovan();
        UpisiRezultat(buffer, L"", source);
        return 1;
    }
    int index = 0;
    if (!FindIndexByCrc(gfnTextCrc(source), index))
    {
        // The source comes back even though the lookup failed; the return value 0 tells the
        // difference.
        UpisiRezultat(buffer, quiet ? L"" : L"#", source);
        return 0;
    }
    // In the base language a text may carry a prefix "@x@" or "@xx@" that is not shown.
    int n = 0;
    const wchar_t* t = Tekst(index, n);
    if (strip && t[0] == L'@')
    {
        // The longer prefix is tried first, and a prefix that is the whole text is kept:
        // "@ab@Text" gives "Text" and "@a@b" gives "b", but "@a@" stays as it is.
        if (n > 4 && t[3] == L'@')
            t += 4;
        else if (n > 3 && t[2] == L'@')
            t += 3;
    }
    UpisiRezultat(buffer, L"", t);
    return 1;
}

const wchar_t* ClTranslator::Tekst(int i, int& length) const
{
    // The index comes from the dictionary's rows and not from a position counted here, so it is
    // checked before use.
    if (i < 0 || (size_t)i >= m_pocetakTeksta.size()) AfxThrowInvalidArgException();
    // The last entry has no successor and ends with the buffer. With "Ana", "" and "Bo" at 0, 4
    // and 5 in 8 characters, entry 0 has length 4 - 0 - 1 = 3 and entry 2 has 8 - 5 - 1 = 2; the 1
    // is the terminator.
    const size_t kraj = (size_t)i + 1 < m_pocetakTeksta.size() ? m_pocetakTeksta[i + 1] : m_tekstovi.size();
    length = (int)(kraj - m_pocetakTeksta[i] - 1);
    // The pointer leads into m_tekstovi and is good until the tables are filled again, so
    // TranslateAutomatic copies the text at once.
    return m_tekstovi.data() + m_pocetakTeksta[i];
}

const wchar_t* ClTranslator::Rezultat(const wchar_t* source, int quiet)
{
    if (!source) return nullptr;
    // Each call takes a buffer of its own, from whichever thread it comes, and fills it before
    // another call takes one: a result is overwritten only by the 64th call after it.
    static std::recursive_mutex punjenje; // a warning shown on the way may translate again
    std::lock_guard<std::recursive_mutex> lock(punjenje);
    // fetch_add returns the old position, so the member holds the number of the buffer taken last:
    // from 0 the next is buffer 1, and from 63 it is 64 % 64 = 0.
    wchar_t* buffer = m_baferi[(m_pozicijaBafera.fetch_add(1) + 1) % 64];
    buffer[0] = 0;
    // The "@" prefix is stripped for language 0 alone; in other languages such a text is shown
    // whole.
    TranslateAutomatic(source, buffer, m_trenutniJezik == 0, quiet);
    // Latinization keeps ASCII text as it is.
    if (m_latinizacija && !SamoAscii(buffer)) UpisiRezultat(buffer, L"", Latinizator(buffer, m_kodnaStrana));
    return buffer;
}

const wchar_t* ClTranslator::Do(const wchar_t* source)
{
    return Rezultat(source, 0);
}

const wchar_t* ClTranslator::DoAutomatic(const wchar_t* source, int quiet)
{
    return Rezultat(source, quiet);
}

// ---------------------------------------------------------------------------------------------
// Dialogs and menus

void ClTranslator::TranslateDialog(HWND window, int mark)
{
    if (!window) return;
    // The enumeration reaches nested children as well. The controls go through Do and get the "#"
    // for a missing text whatever mark says; mark governs the caption.
    EnumChildWindows(window, TranslateSingleControl, (LPARAM)this);
    wchar_t caption[m_buffLength];
    GetWindowTextW(window, caption, m_buffLength);
    if (caption[0]) SetWindowTextW(window, DoAutomatic(caption, !mark));
}

BOOL ClTranslator::TranslateSingleControl(HWND window, LPARAM translator)
{
    ClTranslator* pTr = (ClTranslator*)translator;
    S4_ASSERT(pTr);
    // Edits keep what the user typed.
    wchar_t className[256];
    GetClassNameW(window, className, 256);
    // The class name finds plain edits, and the cast finds CEdit objects whose window class has
    // another name. A window without a permanent CWnd gives null, and the cast of null is null.
    if (std::wcscmp(className, L"Edit") == 0 || dynamic_cast<CEdit*>(CWnd::FromHandlePermanent(window)))
        return TRUE;
    wchar_t text[m_buffLength];
    GetWindowTextW(window, text, m_buffLength);
    // The text shown is itself the key, so the control must still hold its source text. With a
    // dictionary loaded, a second pass would look up the translation and, finding no entry, put
    // "#" in front.
    if (text[0]) SetWindowTextW(window, pTr->Do(text));
    // TRUE keeps the enumeration going; FALSE would leave the remaining controls untranslated.
    return TRUE;
}

void ClTranslator::TranslateMenu(HMENU menu, int mark)
{
    if (!menu) return;
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i)
    {
        wchar_t text[m_buffLength] = {};
        // GetMenuItemInfoW writes the text length back into cch, so the structure is set up anew
        // for each item; otherwise the next text would be cut to the length of the last.
        MENUITEMINFOW item = {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_TYPE | MIIM_SUBMENU;
        item.dwTypeData = text;
        item.cch = m_buffLength;
        if (!GetMenuItemInfoW(menu, i, TRUE, &item)) continue;
        // For these item types dwTypeData does not carry a string that could be looked up.
        if ((item.fType & (MFT_BITMAP | MFT_OWNERDRAW | MFT_SEPARATOR)) == 0 && text[0])
        {
            MENUITEMINFOW translated = {};
            translated.cbSize = sizeof translated;
            translated.fMask = MIIM_TYPE;
            // MIIM_TYPE sets type and text together, so flags such as the radio check mark would
            // be lost if the old type were not passed back.
            translated.fType = item.fType;
            translated.dwTypeData = const_cast<wchar_t*>(DoAutomatic(text, !mark));
            SetMenuItemInfoW(menu, i, TRUE, &translated);
        }
        // Stands outside the test above so that the submenu of a bitmap or owner-drawn item is
        // walked too.
        if (item.hSubMenu) TranslateMenu(item.hSubMenu, mark);
    }
}

int ClTranslator::GetLanguageName(int language, CString& name) const
{
    // The caller's name keeps its former value when the result is 0.
    if (language < 0 || language >= m_imenaJezika.GetSize()) return 0;
    name = m_imenaJezika[language];
    return 1;
}

int ClTranslator::GetLanguageId(int language, int& id) const
{
    if (language < 0 || language >= m_idJezika.GetSize()) return 0;
    id = m_idJezika[language];
    return 1;
}

// m_trenutniJezik is a position in the dictionary's language list, while ClJezici::Nadji is asked
// by id; the getters below use this step to get from one to the other.
int ClTranslator::IdTrenutnogJezika() const
{
    int id = -1;
    return GetLanguageId(m_trenutniJezik, id) ? id : -1;
}

int ClTranslator::GetLanguageCodePage(int languageId, int storedCodePage)
{
    return ClJezici::KodnaStrana(languageId, storedCodePage);
}

BYTE ClTranslator::GetCurrentCharacterSet() const
{
    if (ProcitajInit(L"OverrideCS", 0))
    {
        // The default 1 means no choice, so a missing or out-of-range value falls through to the
        // language: 238 is taken, 1 and 300 are not.
        int custom = ProcitajInit(L"CustomCS", 1);
        if (custom >= 0 && custom <= 255 && custom != 1) return (BYTE)custom;
    }
    int id = IdTrenutnogJezika();
    // Id 0 stands for Serbian in both scripts, and the code page decides which: 1251 is Cyrillic,
    // anything else Latin. The LCID and locale getters split it the same way.
    if (id == 0) return m_kodnaStrana == 1251 ? 204 : 238;
    const SJezik* jezik = ClJezici::Nadji(id);
    return jezik ? (BYTE)jezik->charset : 1;
}

LCID ClTranslator::GetCurrentLCID() const
{
    int id = IdTrenutnogJezika();
    // Both values are built from primary language 26: 3 * 1024 + 26 = 3098 and 2 * 1024 + 26 =
    // 2074.
    if (id == 0) return m_kodnaStrana == 1251 ? 3098 : 2074;
    const SJezik* jezik = ClJezici::Nadji(id);
    return jezik ? jezik->lcid : 0;
}

int ClTranslator::IsLCIDOfCurrentLanguage(LCID lcid) const
{
    // The low ten bits of an LCID are the primary language and the next six the sublanguage.
    // Serbian needs both to match, since the sublanguage tells the scripts apart; for other
    // languages the primary one is enough, so regional variants match.
    int primary = lcid & 0x3FF;
    int id = IdTrenutnogJezika();
    if (id == 0) return primary == 26 && (int)((lcid >> 10) & 0x3F) == (m_kodnaStrana == 1251 ? 3 : 2);
    const SJezik* jezik = ClJezici::Nadji(id);
    return jezik && primary == jezik->primaryLanguage;
}

const wchar_t* ClTranslator::GetCurrentLocaleString() const
{
    int id = IdTrenutnogJezika();
    if (id == 0) return m_kodnaStrana == 1251 ? L"Serbian (Cyrillic)" : L"Serbian (Latin)";
    const SJezik* jezik = ClJezici::Nadji(id);
    // The fallback gives case mapping a locale name even when no language is loaded.
    return jezik ? jezik->locale : L"English";
}

// ---------------------------------------------------------------------------------------------
// Texts in filers and code pages

AFiler::EResult ClTranslator::ToFiler(const CString& text, AFiler& filer, UINT)
{
    // Converting to UTF-16 first makes the stored length and units independent of the width of
    // wchar_t.
    std::u16string units = os::WideToUtf16(text.Str());
    // The marker is negative, whereas the older form begins with a byte count, so FromFiler can
    // tell the two apart by the first number. "Ab" is stored as the marker, 2 and two units.
    LONG marker = stringVersion;
    LONG length = (LONG)units.size();
    AFiler::EResult result = filer.write(&marker, sizeof marker, 1);
    if (result == AFiler::rOk) result = filer.write(&length, sizeof length, 1);
    if (result == AFiler::rOk && length > 0) result = filer.write(units.data(), sizeof(char16_t), length);
    return result;
}

AFiler::EResult ClTranslator::FromFiler(CString& text, AFiler& filer, UINT codePage)
{
    text.Empty();
    LONG marker = 0;
    AFiler::EResult result = filer.read(&marker, sizeof marker, 1);
    if (result != AFiler::rOk) return result;
    auto citaj = [&filer](void* data, LONG bytes) { return filer.read(data, 1, bytes); };
    if (marker == stringVersion)
    {
        LONG length = 0;
        result = filer.read(&length, sizeof length, 1);
        if (result != AFiler::rOk) return result;
        return length < 0 ? AFiler::rDataError : ClJezici::Jedinice(citaj, length, text);
    }
    if (marker < 0) return AFiler::rDataError;
    // The older form: marker bytes, read in pieces so that a damaged count fails at the end of
    // the data instead of asking for a huge buffer first.
    std::string bytes;
    for (LONG done = 0; done < marker;)
    {
        // A count of 150000 is read as 65536, 65536 and 18928 bytes.
        const LONG n = std::min<LONG>(64 * 1024, marker - done);
        bytes.resize(done + n);
        result = citaj(bytes.data() + done, n);
        if (result != AFiler::rOk) return result;
        done += n;
    }
    // A zero byte ends the text, but the full count has been read by now, so the filer already
    // stands behind it.
    bytes.resize(std::strlen(bytes.c_str()));
    // MultiByteToWideChar reports a length of 0 as an error, so an empty text must leave before
    // the conversion.
    if (bytes.empty()) return AFiler::rOk;
    int n = MultiByteToWideChar(codePage, 0, bytes.data(), (int)bytes.size(), nullptr, 0);
    if (n <= 0) return AFiler::rDataError;
    std::wstring wide(n, L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), (int)bytes.size(), wide.data(), n);
    text = wide;
    return AFiler::rOk;
}

const wchar_t* ClTranslator::AsciToWide(const char* text, UINT codePage)
{
    static std::wstring buffer;
    buffer.clear();
    // With length -1 the terminator is converted and counted: "abc" gives n = 4, and the last
    // resize brings the string back to 3.
    int n = text ? MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0) : 0;
    if (n > 0)
    {
        buffer.resize(n);
        MultiByteToWideChar(codePage, 0, text, -1, buffer.data(), n);
        buffer.resize(n - 1);
    }
    return buffer.c_str();
}

const char* ClTranslator::WideToAsci(const wchar_t* text, UINT codePage)
{
    static std::string buffer;
    buffer.clear();
    // Works like AsciToWide but in its own buffer, so a conversion one way leaves the last result
    // of the other intact.
    int n = text ? WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr) : 0;
    if (n > 0)
    {
        buffer.resize(n);
        WideCharToMultiByte(codePage, 0, text, -1, buffer.data(), n, nullptr, nullptr);
        buffer.resize(n - 1);
    }
    return buffer.c_str();
}

// Character sets and their code pages (1252 gives 0 either way).
const int kCharsetCodePages[][2] = {{0, 1252}, {161, 1253}, {204, 1251}, {238, 1250}};

int ClTranslator::ConvertCharsetToCodePage(int charset)
{
    for (const auto& pair : kCharsetCodePages)
        if (pair[0] == charset) return pair[1];
    return 0;
}

int ClTranslator::ConvertCodePageToCharset(int codePage)
{
    for (const auto& pair : kCharsetCodePages)
        if (pair[1] == codePage) return pair[0];
    return 0;
}

BYTE ClTranslator::GetDisplayCharacterSet()
{
    // The lambda runs at the first call and its device context is released at once; later calls
    // return the stored value.
    static const BYTE charset = []
    {
        HDC dc = CreateCompatibleDC(nullptr);
        BYTE cs = (BYTE)GetTextCharset(dc);
        DeleteDC(dc);
        return cs;
    }();
    return charset;
}

// ---------------------------------------------------------------------------------------------
// Number lists and formats

CString ClTranslator::IntArray2String(const CArray<int, int>& values)
{
    CString text;
    for (int i = 0; i < values.GetSize();)
    {
        // j runs to the end of a row of consecutive numbers. In 1, 2, 3, 5, 7, 8 the runs are 1 to
        // 3, 5 alone and 7 to 8; a run of two is written with a comma. Input order is kept, and a
        // repeated number starts a new run.
        int j = i;
        // The sum is made in 64 bits because INT_MAX + 1 would overflow an int.
        while (j + 1 < values.GetSize() && (int64_t)values[j + 1] == (int64_t)values[j] + 1)
            ++j;
        if (!text.IsEmpty()) text += L",";
        CString item;
        if (j == i)
            item.Format(L"%d", values[i]);
        else
            item.Format(j == i + 1 ? L"%d,%d" : L"%d-%d", values[i], values[j]);
        text += item;
        i = j + 1;
    }
    return text;
}

int ClTranslator::Str2FlagsArray(const CString& text, CArray<int, int>& flags, int count)
{
    // Shrinking to nothing first drops the flags of an earlier call, which a plain resize would
    // keep.
    flags.SetSize(0);
    flags.SetSize(std::max(count, 0));
    CString rest = text;
    while (!rest.IsEmpty())
    {
        CString item;
        int comma = rest.Find(L',');
        // A leading comma is not split off, so ",3" is read as one item, gives 0 and fails; a
        // comma at the end, as in "3,", is accepted.
        if (comma > 0)
        {
            item = rest.Left(comma);
            rest = rest.Mid(comma + 1);
        }
        else
        {
            item = rest;
            rest.Empty();
        }
        int dash = item.Find(L'-');
        // A dash in front is a sign and not a range: "-3" reads as -3 and fails the check below.
        if (dash <= 0)
        {
            int n = CeoBroj(item);
            if (n < 1 || n > count) return 0;
            flags[n - 1] = 1;
        }
        else
        {
            // A second dash, as in "1-3-5" or "2--4", is an error. Flags set by earlier items stay
            // set when 0 is returned.
            if (item.ReverseFind(L'-') != dash) return 0;
            int a = CeoBroj(item.Left(dash)), b = CeoBroj(item.Mid(dash + 1));
            // The range must ascend, so "3-3" and "5-2" fail; "2-4" sets flags[1] to flags[3].
            if (a <= 0 || b <= 0 || a >= b || b > count) return 0;
            for (int k = a - 1; k < b; ++k)
                flags[k] = 1;
        }
    }
    return 1;
}

CString ClTranslator::MakeEStr(const wchar_t* format, double x)
{
    CString text;
    text.Format(format, x);
    int n = text.GetLength();
    // In "1.500e+003" the third character from the end is the first exponent digit. In a two-digit
    // exponent such as "e+03" it is the sign, and the text stays as it is.
    if (n >= 3 && text[n - 3] == L'0')
    {
        // Read before the first deletion shifts the digits. The second zero then slides to n - 3,
        // so both deletions use the same position; "e+012" loses one zero and becomes "e+12".
        bool drugaNula = text[n - 2] == L'0';
        text.Delete(n - 3);
        if (drugaNula) text.Delete(n - 3);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// Case mapping and letters

wchar_t ClTranslator::ToUpper(wchar_t c) const
{
    return (wchar_t)_towupper_l(c, LocaleJezika(GetCurrentLocaleString()));
}

wchar_t ClTranslator::ToLower(wchar_t c) const
{
    return (wchar_t)_towlower_l(c, LocaleJezika(GetCurrentLocaleString()));
}

void ClTranslator::ToUpper(CString& text) const
{
    // Fetched once for the whole text, since each fetch takes a lock and searches the map.
    _locale_t locale = LocaleJezika(GetCurrentLocaleString());
    for (int i = 0; i < text.GetLength(); ++i)
        text.SetAt(i, (wchar_t)_towupper_l(text[i], locale));
}

void ClTranslator::ToLower(CString& text) const
{
    _locale_t locale = LocaleJezika(GetCurrentLocaleString());
    for (int i = 0; i < text.GetLength(); ++i)
        text.SetAt(i, (wchar_t)_towlower_l(text[i], locale));
}

int ClTranslator::IsUpper(wchar_t c) const
{
    // A character without case maps to itself, so a digit counts as upper case here and as lower
    // case in IsLower.
    return c == ToUpper(c);
}

int ClTranslator::IsLower(wchar_t c) const
{
    return c == ToLower(c);
}

int ClTranslator::IsAlpha(wchar_t c) const
{
    return _iswalpha_l(c, LocaleJezika(GetCurrentLocaleString())) ? 1 : 0;
}

int ClTranslator::GetUppercaseKeyword(const wchar_t* keyword, CString& abbreviation) const
{
    abbreviation.Empty();
    if (!keyword || !*keyword) return 0;
    _locale_t locale = LocaleJezika(GetCurrentLocaleString());
    const wchar_t* p = keyword[0] == L'#' ? keyword + 1 : keyword;
    for (; *p; ++p)
    {
        // Takes the first unbroken run of characters that upper-casing leaves unchanged: "aBCdE"
        // gives "BC". Digits belong to such a run, so "LIN2a" gives "LIN2".
        if ((wchar_t)_towupper_l(*p, locale) == *p)
            abbreviation += *p;
        else if (!abbreviation.IsEmpty())
            break;
    }
    return abbreviation.IsEmpty() ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------
// Control fonts

void ClTranslator::LocalizeControl(CWnd* window, const wchar_t* faceName, int height, BYTE charset) const
{
    // A control's font lives until a hundred further calls.
    static CFont ring[100];
    static int next = 0;
    if (!window) return;
    LOGFONTW font;
    // Attributes not set below, such as weight and italics, carry over from the control's present
    // font.
    CFont* current = window->GetFont();
    if (!current || !current->GetLogFont(&font))
    {
        std::memset(&font, 0, sizeof font);
        font.lfWeight = FW_NORMAL;
    }
    font.lfHeight = height;
    font.lfCharSet = charset;
    // wcsncpy writes no terminator when the name fills the space, so the last element is set
    // separately.
    std::wcsncpy(font.lfFaceName, faceName ? faceName : L"", LF_FACESIZE - 1);
    font.lfFaceName[LF_FACESIZE - 1] = 0;
    // The slot must give up its old font before a new one can be created in it.
    ring[next].DeleteObject();
    ring[next].CreateFontIndirect(&font);
    window->SetFont(&ring[next], TRUE);
    next = (next + 1) % 100;
}
