// The language dictionary file: the languages, one entry per source text with its
// translation into every language, and the CRC table of the source texts.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"

#include <cstdint>
#include <vector>

// One translation of an entry.
class CORESVC_API ClStraniPrevod
{
public:
    ClStraniPrevod();

    CString m_tekst;
    int64_t m_vreme; // seconds since 1970-01-01 UTC
    int m_stanje = 0;
};

// One entry: translation 0 is the source text.
class CORESVC_API ClSrpski
{
public:
    CString m_komentar = L"NO COMMENT";
    CArray<ClStraniPrevod> m_prevodi;
    ULONG m_crc = 0;
};

// One row of the CRC table.
class CORESVC_API CCRCLink
{
public:
    ULONG m_crc = 0;
    int m_indeks = 0;
};

class CORESVC_API ClDictionary
{
public:
    static constexpr int32_t kMagic1 = 0x00F4A0DE;
    static constexpr int32_t kMagic2 = 0x0131D0EE;

    ClDictionary();

    // Reads the whole file: 1, or 0 with the dictionary unchanged. A file of another format
    // or version raises a warning first; files whose counts, lengths or CRC order do not
    // hold together are refused.
    int Load(const wchar_t* path);
    // Load with the same checks, keeping the texts of the source and of that language only: the
    // comments and every other language's texts stay empty.
    int LoadLanguage(const wchar_t* path, int language);

    // Takes a language index inside the list, else keeps the current one.
    void SetLanguage(int language);
    int GetLanguage() const { return m_jezik; }
    int GetLanguageCount() const { return m_imenaJezika.GetSize(); }
    CString GetLanguageName(int language) const;
    // 1250 outside the list.
    int GetCodePage(int language) const;
    // -1 outside the list.
    int GetLanguageId(int language) const;

    int GetEntryCount() const;
    void First() { m_kursor = 0; }
    void Next();
    void Last();
    CString GetSourceText() const;
    CString GetText() const;
    ULONG GetCrc() const;
    int GetIndex() const;

private:
    // Every language when language is negative.
    int Ucitaj(const wchar_t* path, int language);
    const ClSrpski* StavkaKursora() const;
    // A text of the buffer of one language's load.
    CString TekstJezika(int slot) const;

    CArray<CString> m_imenaJezika;
    CArray<int, int> m_kodneStrane;
    CArray<int, int> m_idJezika;
    std::vector<ClSrpski> m_stavke;
    // After a load of one language (m_jedanJezik, else -1): the source text and that
    // language's text of each entry in one buffer, each ended by a null, entry e's from
    // m_pocetakTeksta[2 e] and [2 e + 1].
    int m_jedanJezik = -1;
    std::wstring m_tekstovi;
    std::vector<uint32_t> m_pocetakTeksta;
    CArray<CCRCLink> m_crcTabela;
    CArray<int, int> m_redosled;
    int m_jezik = 0;
    int m_kursor = 0;
};
