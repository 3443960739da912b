#include "coresvc/Dictionary.h"
#include "os/PathName.h"
#include "coresvc/Assert.h"
#include "coresvc/Jezici.h"
#include "os/CodePage.h"

#include <cstring>
#include <ctime>
#include <fstream>
#include <utility>
#include <vector>

namespace
{
// Reads the fields of a dictionary file held in memory; every read checks the bytes left.
class CCitac
{
public:
    explicit CCitac(const std::vector<char>& bytes) : m_bajtovi(bytes) {}

    int64_t Ostalo() const { return (int64_t)m_bajtovi.size() - (int64_t)m_pozicija; }

    bool Bajtovi(void* data, int64_t n)
    {
        if (n < 0 || Ostalo() < n) return false;
        std::memcpy(data, m_bajtovi.data() + m_pozicija, (size_t)n);
        m_pozicija += (size_t)n;
        return true;
    }
    bool Int32(int32_t& value) { return Bajtovi(&value, 4); }
    bool UInt32(ULONG& value)
    {
        int32_t v;
        if (!Int32(v)) return false;
        value = (ULONG)v;
        return true;
    }
    // A count of records of at least minSize bytes each that the rest of the file can hold.
    bool Broj(int32_t& count, int64_t minSize)
    {
        return Int32(count) && count >= 0 && (int64_t)count * minSize <= Ostalo();
    }
    // -2, a length and UTF-16 code units; or n, n characters of code page 1252 and a zero byte.
    bool Tekst(CString& text) { return Tekst(&text, nullptr); }
    // A text read as Tekst does, appended to the pool with a null after it.
    bool Dodaj(std::wstring& pool)
    {
        if (!Tekst(nullptr, &pool)) return false;
        pool.push_back(L'\0');
        return true;
    }
    // A text read and checked as Tekst does, without keeping it.
    bool Preskoci() { return Tekst(nullptr, nullptr); }

private:
    bool Tekst(CString* text, std::wstring* pool)
    {
        int32_t marker;
        if (!Int32(marker)) return false;
        if (marker == ClJezici::kOznakaTeksta)
        {
            int32_t length;
            if (!Int32(length)) return false;
            if (length <= 0)
            {
                if (text) text->Empty();
                return true;
            }
            if (Ostalo() < 2 * (int64_t)length) return false;
            const char* bajtovi = m_bajtovi.data() + m_pozicija;
            if (text) text->ReleaseBuffer(Dekodiraj(bajtovi, length, text->GetBuffer(length)));
            if (pool)
            {
                const size_t kraj = pool->size();
                pool->resize(kraj + (size_t)length);
                pool->resize(kraj + (size_t)Dekodiraj(bajtovi, length, pool->data() + kraj));
            }
            m_pozicija += 2 * (size_t)length;
            return true;
        }
        if (marker < 0 || (int64_t)marker + 1 > Ostalo()) return false;
        if (text || pool)
        {
            std::string bytes(m_bajtovi.data() + m_pozicija, marker);
            std::wstring wide = os::CodePageToWide(bytes.c_str(), 1252);
            if (pool) *pool += wide;
            if (text) *text = wide;
        }
        m_pozicija += (size_t)marker + 1;
        return true;
    }

    // The UTF-16 units straight from the bytes into out (room for length characters); the
    // number of characters written.
    static int Dekodiraj(const char* bajtovi, int32_t length, wchar_t* out)
    {
        auto jedinica = [bajtovi](size_t i)
        {
            char16_t u;
            std::memcpy(&u, bajtovi + 2 * i, 2);
            return (uint32_t)u;
        };
        return (int)os::Utf16Characters((size_t)length, jedinica, out);
    }

    const std::vector<char>& m_bajtovi;
    size_t m_pozicija = 0;
};

// Smallest sizes of a language and of an entry with L translations.
const int64_t kMinJezik = 8;
int64_t MinStavka(int32_t languages)
{
    return 12 + 12 * (int64_t)languages;
}
} // namespace

ClStraniPrevod::ClStraniPrevod() : m_vreme((int64_t)std::time(nullptr)) {}

ClDictionary::ClDictionary()
{
    m_imenaJezika.Add(L"Serbian");
    m_kodneStrane.Add(1250);
    m_idJezika.Add(0);
    ClSrpski prazna;
    prazna.m_prevodi.SetSize(1);
    prazna.m_crc = 0xFFFFFFFF;
    m_stavke.push_back(prazna);
    CCRCLink red;
    red.m_crc = 0xFFFFFFFF;
    m_crcTabela.Add(red);
    m_redosled.Add(0);
}

int ClDictionary::Load(const wchar_t* path)
{
    return Ucitaj(path, -1);
}

int ClDictionary::LoadLanguage(const wchar_t* path, int language)
{
    return Ucitaj(path, language < 0 ? 0 : language);
}

int ClDictionary::Ucitaj(const wchar_t* path, int language)
{
    std::vector<char> bytes;
    {
        std::ifstream file(os::WideToPath(path ? path : L""), std::ios::binary | std::ios::ate);
        if (!file) return 0;
        // The whole file in one read.
        const std::streamoff size = file.tellg();
        if (size < 0 || !file.seekg(0)) return 0;
        bytes.resize((size_t)size);
        file.read(bytes.data(), size);
        bytes.resize((size_t)file.gcount());
        if (file.bad()) return 0;
    }
    CCitac citac(bytes);

    int32_t magic1 = 0, magic2 = 0, version = 0;
    if (!citac.Int32(magic1) || !citac.Int32(magic2) || magic1 != kMagic1 || magic2 != kMagic2)
    {
        S4_WARNING("Unsupported file format.");
        return 0;
    }
    if (!citac.Int32(version)) return 0;
    if (version != 1 && version != 2)
    {
        CString message;
        message.Format(L"Version error break %ld", version);
        S4_WARNING(message.GetString());
        return 0;
    }

    CArray<int, int> ids;
    int32_t count = 0;
    if (version == 2)
    {
        if (!citac.Broj(count, 4)) return 0;
        ids.SetSize(count);
        for (int i = 0; i < count; ++i)
            if (!citac.Int32(ids[i])) return 0;
    }

    int32_t languages = 0;
    if (!citac.Broj(languages, kMinJezik) || languages < 1) return 0;
    if (version == 1) ids.SetSize(languages);
    if (ids.GetSize() != languages) return 0;
    CArray<CString> names;
    CArray<int, int> codePages;
    names.SetSize(languages);
    codePages.SetSize(languages);
    for (int i = 0; i < languages; ++i)
    {
        int32_t stored;
        if (!citac.Tekst(names[i]) || !citac.Int32(stored)) return 0;
        codePages[i] = ClJezici::KodnaStrana(ids[i], stored);
    }

    int32_t entries = 0;
    if (!citac.Broj(entries, MinStavka(languages))) return 0;
    std::vector<ClSrpski> stavke;
    // One language: the source text and that language's text of each entry, one after another
    // in one buffer (an empty text for the source language itself).
    std::wstring tekstovi;
    std::vector<uint32_t> pocetak;
    if (language < 0)
        stavke.resize((size_t)entries);
    else
    {
        tekstovi.reserve(bytes.size() / 2);
        pocetak.resize(2 * (size_t)entries);
    }
    for (int e = 0; e < entries; ++e)
    {
        int32_t translations;
        if (!(language < 0 ? citac.Tekst(stavke[e].m_komentar) : citac.Preskoci()) ||
            !citac.Int32(translations) || translations != languages)
            return 0;
        if (language < 0)
            stavke[e].m_prevodi.SetSize(languages);
        else
        {
            // A language outside the list or the source keeps an empty text of its own.
            pocetak[2 * e + 1] = UINT32_MAX;
        }
        for (int t = 0; t < languages; ++t)
        {
            int32_t time, stanje;
            bool procitan;
            if (language < 0)
                procitan = citac.Tekst(stavke[e].m_prevodi[t].m_tekst);
            else if (t == 0 || t == language)
            {
                pocetak[2 * e + (t == 0 ? 0 : 1)] = (uint32_t)tekstovi.size();
                procitan = citac.Dodaj(tekstovi);
            }
            else
                procitan = citac.Preskoci();
            if (!procitan || !citac.Int32(time) || !citac.Int32(stanje)) return 0;
            if (language < 0)
            {
                stavke[e].m_prevodi[t].m_vreme = time;
                stavke[e].m_prevodi[t].m_stanje = stanje;
            }
        }
        if (language >= 0 && pocetak[2 * e + 1] == UINT32_MAX)
        {
            pocetak[2 * e + 1] = (uint32_t)tekstovi.size();
            tekstovi.push_back(L'\0');
        }
        ULONG crc;
        if (!citac.UInt32(crc)) return 0;
        if (language < 0) stavke[e].m_crc = crc;
    }

    // The translator's binary search needs every index in range and the CRCs in order.
    int32_t rows = 0;
    if (!citac.Broj(rows, 12) || rows != entries) return 0;
    CArray<CCRCLink> tabela;
    tabela.SetSize(rows);
    for (int i = 0; i < rows; ++i)
    {
        int32_t reserved;
        CCRCLink& red = tabela[i];
        if (!citac.Int32(reserved) || !citac.UInt32(red.m_crc) || !citac.Int32(red.m_indeks)) return 0;
        if (red.m_indeks < 0 || red.m_indeks >= entries) return 0;
        if (i > 0 && red.m_crc < tabela[i - 1].m_crc) return 0;
    }

    m_imenaJezika.Copy(names);
    m_kodneStrane.Copy(codePages);
    m_idJezika.Copy(ids);
    m_stavke = std::move(stavke);
    m_tekstovi = std::move(tekstovi);
    m_pocetakTeksta = std::move(pocetak);
    m_jedanJezik = language;
    m_crcTabela.Copy(tabela);
    m_redosled.SetSize(entries);
    for (int i = 0; i < entries; ++i)
        m_redosled[i] = i;
    m_kursor = 0;
    return 1;
}

void ClDictionary::SetLanguage(int language)
{
    if (language >= 0 && language < GetLanguageCount()) m_jezik = language;
}

CString ClDictionary::GetLanguageName(int language) const
{
    return language >= 0 && language < GetLanguageCount() ? m_imenaJezika[language] : CString();
}

int ClDictionary::GetCodePage(int language) const
{
    return language >= 0 && language < m_kodneStrane.GetSize() ? m_kodneStrane[language] : 1250;
}

int ClDictionary::GetLanguageId(int language) const
{
    return language >= 0 && language < m_idJezika.GetSize() ? m_idJezika[language] : -1;
}

void ClDictionary::Next()
{
    if (m_kursor + 1 < m_redosled.GetSize()) ++m_kursor;
}

void ClDictionary::Last()
{
    m_kursor = m_redosled.GetSize() > 0 ? m_redosled.GetSize() - 1 : 0;
}

int ClDictionary::GetEntryCount() const
{
    return m_jedanJezik < 0 ? (int)m_stavke.size() : (int)(m_pocetakTeksta.size() / 2);
}

const ClSrpski* ClDictionary::StavkaKursora() const
{
    if (m_kursor < 0 || m_kursor >= m_redosled.GetSize()) return nullptr;
    return &m_stavke[m_redosled[m_kursor]];
}

CString ClDictionary::TekstJezika(int slot) const
{
    const size_t kraj =
        (size_t)slot + 1 < m_pocetakTeksta.size() ? m_pocetakTeksta[slot + 1] : m_tekstovi.size();
    return CString(m_tekstovi.data() + m_pocetakTeksta[slot], (int)(kraj - m_pocetakTeksta[slot] - 1));
}

CString ClDictionary::GetSourceText() const
{
    if (m_jedanJezik >= 0)
        return m_kursor >= 0 && m_kursor < m_redosled.GetSize() ? TekstJezika(2 * m_redosled[m_kursor])
                                                                : CString();
    const ClSrpski* stavka = StavkaKursora();
    return stavka && stavka->m_prevodi.GetSize() > 0 ? stavka->m_prevodi[0].m_tekst : CString();
}

CString ClDictionary::GetText() const
{
    if (m_jedanJezik >= 0)
    {
        if (m_kursor < 0 || m_kursor >= m_redosled.GetSize()) return CString();
        if (m_jezik == 0) return TekstJezika(2 * m_redosled[m_kursor]);
        return m_jezik == m_jedanJezik ? TekstJezika(2 * m_redosled[m_kursor] + 1) : CString();
    }
    const ClSrpski* stavka = StavkaKursora();
    return stavka && m_jezik < stavka->m_prevodi.GetSize() ? stavka->m_prevodi[m_jezik].m_tekst : CString();
}

ULONG ClDictionary::GetCrc() const
{
    return m_kursor >= 0 && m_kursor < m_crcTabela.GetSize() ? m_crcTabela[m_kursor].m_crc : 0;
}

int ClDictionary::GetIndex() const
{
    return m_kursor >= 0 && m_kursor < m_crcTabela.GetSize() ? m_crcTabela[m_kursor].m_indeks : 0;
}
