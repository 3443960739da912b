// The translator of user texts and the language-dependent text services that go with it:
// the filer layout of texts, code-page conversions, character sets, case mapping under the
// language's locale, keyword abbreviations and number lists.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "coresvc/Filer.h"
#include "coresvc/Jezici.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"

#include <atomic>
#include <string>
#include <vector>

class CWnd;

// One row of the CRC table: the CRC of a source text and the index of its entry.
struct LanCRCLink
{
    ULONG crc = 0;
    int index = 0;
};

class CORESVC_API ClTranslator
{
public:
    static constexpr int m_buffLength = 1024;
    // Marker of the current string layout in filers.
    static constexpr LONG stringVersion = ClJezici::kOznakaTeksta;

    ClTranslator();
    ClTranslator(const ClTranslator& other);
    ClTranslator& operator=(const ClTranslator& other);
    ~ClTranslator();

    // Loads the translations of a language from the dictionary file: 1. A file that is missing
    // or invalid, a language the file lacks and a file without entries are told to the user in
    // a box and give 0: the translator then passes texts through (see Do).
    int Init(int language, const wchar_t* path);
    // Init with the texts of loaded when it holds that language of that file (the same result
    // without reading the file again), else Init(language, path).
    int Init(int language, const wchar_t* path, const ClTranslator& loaded);
    // Whether a dictionary is loaded. Before a successful Init every text passes through as it
    // is, without a leading "$$" (the first such text tells the user once).
    bool IsInitialized() const { return m_inicijalizovan != 0; }
    // The text in the current language, in one of 64 rotating buffers: valid for the next 63
    // calls of Do and DoAutomatic, cut to 1023 UTF-16 units; null for null. A text that begins
    // with "$$" comes back without it, untranslated; a text the dictionary lacks comes back
    // with "#" in front (DoAutomatic with quiet set: unchanged).
    const wchar_t* Do(const wchar_t* source);
    const wchar_t* DoAutomatic(const wchar_t* source, int quiet);
    // Translates the texts of every descendant control but edits, and the caption; mark set:
    // a caption the dictionary lacks gets the "#".
    void TranslateDialog(HWND window, int mark);
    // Translates every string item of the menu and of its submenus.
    void TranslateMenu(HMENU menu, int mark);
    // The per-control step of TranslateDialog; translator is the ClTranslator*.
    static BOOL TranslateSingleControl(HWND window, LPARAM translator);
    // The binary search of the CRC table: 1 and the entry index, or 0 and index 0.
    int FindIndexByCrc(ULONG crc, int& index);

    int GetCurrentLanguage() const { return m_trenutniJezik; }
    int GetCurrentCodePage() const { return m_kodnaStrana; }
    int GetLanguagesCount() const { return m_imenaJezika.GetSize(); }
    // 1 with the name or id of the language index, 0 for an index outside the list.
    int GetLanguageName(int language, CString& name) const;
    int GetLanguageId(int language, int& id) const;
    // Character set of the current language, unless "Init"/"OverrideCS" names another.
    BYTE GetCurrentCharacterSet() const;
    LCID GetCurrentLCID() const;
    int IsLCIDOfCurrentLanguage(LCID lcid) const;
    // The runtime locale name used for case mapping in the current language.
    const wchar_t* GetCurrentLocaleString() const;
    void SetLatinizacija(int latinizacija) { m_latinizacija = latinizacija; }
    int GetLatinizacija() const { return m_latinizacija; }
    // The code page a language of the dictionary gets for the code page stored with it.
    static int GetLanguageCodePage(int languageId, int storedCodePage);

    // Texts in filers: the marker -2, the length in UTF-16 code units and the code units.
    // The reader also takes the older form (a byte count and 8-bit text in the code page);
    // a damaged length (negative, or beyond the data) fails with rDataError. On failure the
    // text is left empty.
    static AFiler::EResult ToFiler(const CString& text, AFiler& filer, UINT codePage);
    static AFiler::EResult FromFiler(CString& text, AFiler& filer, UINT codePage);
    // Converts a terminated text; the result stays valid until the next conversion in the
    // same direction. A code page that is not supported gives the empty text.
    static const wchar_t* AsciToWide(const char* text, UINT codePage);
    static const char* WideToAsci(const wchar_t* text, UINT codePage);
    static int ConvertCharsetToCodePage(int charset);
    static int ConvertCodePageToCharset(int codePage);
    // Character set of the display, asked once.
    static BYTE GetDisplayCharacterSet();
    // "1-3,5,7,8" for 1, 2, 3, 5, 7, 8.
    static CString IntArray2String(const CArray<int, int>& values);
    // Sets flags[n - 1] for every number n and range a-b of the text; 0 at the first error.
    static int Str2FlagsArray(const CString& text, CArray<int, int>& flags, int count);
    // The number with its three-digit exponent shortened: "1.500e+003" -> "1.500e+3".
    static CString MakeEStr(const wchar_t* format, double x);

    // Case mapping and letter tests under the current language's locale.
    wchar_t ToUpper(wchar_t c) const;
    wchar_t ToLower(wchar_t c) const;
    void ToUpper(CString& text) const;
    void ToLower(CString& text) const;
    int IsUpper(wchar_t c) const;
    int IsLower(wchar_t c) const;
    int IsAlpha(wchar_t c) const;
    // The upper-case letters of a keyword ('#LINija' -> "LIN"); 0 and empty when it has none.
    int GetUppercaseKeyword(const wchar_t* keyword, CString& abbreviation) const;
    // Gives the control a font of that face, height and character set.
    void LocalizeControl(CWnd* window, const wchar_t* faceName, int height, BYTE charset) const;

protected:
    // The language id of the current language; -1 when the list does not hold it.
    int IdTrenutnogJezika() const;

private:
    // The next result buffer with the translation of the source; Do is the step without quiet.
    const wchar_t* Rezultat(const wchar_t* source, int quiet);
    // 1 when the text was found or passed through, else 0.
    int TranslateAutomatic(const wchar_t* source, wchar_t* buffer, int strip, int quiet);
    int FillDictionaryAndCRCTable();
    // The text of entry i and its length.
    const wchar_t* Tekst(int i, int& length) const;
    // Empties the tables and the result buffers for an Init.
    void Pocni(int language, const wchar_t* path);
    // Tells the user once that texts pass through untranslated.
    void PrijaviNeinicijalizovan();
    void Poruka(const CString& text);

protected:
    int m_trenutniJezik = 0;
    int m_kodnaStrana = 1252;
    // Unsigned, so that it wraps round without overflow; 2^32 is a multiple of 64.
    std::atomic<unsigned> m_pozicijaBafera = 0;
    wchar_t m_baferi[64][m_buffLength];
    int m_latinizacija = 0;
    // The texts of the entries in one buffer, each ended by a null: entry i begins at
    // m_pocetakTeksta[i].
    std::wstring m_tekstovi;
    std::vector<uint32_t> m_pocetakTeksta;
    CArray<LanCRCLink> m_crcTabela;
    CString m_putanja;
    int m_inicijalizovan = 0;
    CArray<CString> m_imenaJezika;
    CArray<int, int> m_idJezika;
    // The user was told that this translator passes texts through.
    std::atomic<int> m_prijavljen = 0;
};

// The interface language and the second language of reports.
CORESVC_API extern ClTranslator gPyLang;
CORESVC_API extern ClTranslator gPySubLang;
