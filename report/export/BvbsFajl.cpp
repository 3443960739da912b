#include "report/export/BvbsFajl.h"
#include "report/model/Izvestaj.h"
#include "entitystore/PozicijaSipke.h"
#include "settings/PodaciSpecifikacije.h"
#include "os/Files.h"

#include <cstdio>
#include <set>

namespace
{
void Dodaj(const CIzvestaj& izvestaj, ETipTabele tip, std::vector<CString>& zapisi,
           std::set<std::wstring>& vec)
{
    if (izvestaj.m_tablesByType.GetSize() <= tip) return;
    const OCArray<CTabela>& tabele = izvestaj.m_tablesByType[tip].m_tables;
    for (int t = 0; t < tabele.GetSize(); ++t)
        for (int p = 0; p < tabele[t].m_chapters.GetSize(); ++p)
        {
            const OCArray<CString>& z = tabele[t].m_chapters[p].m_bvbsRecords;
            for (int i = 0; i < z.GetSize(); ++i)
                if (vec.insert(std::wstring((const wchar_t*)z[i])).second) zapisi.push_back(z[i]);
        }
}
} // namespace

CString OcistiOznakuBvbs(const CString& oznaka)
{
    return APozicijaSipke::OcistiTekstBVBS(oznaka);
}

std::vector<CString> ZapisiZaBvbs(const CIzvestaj& izvestaj, bool razlikaOdFiltera)
{
    std::vector<CString> zapisi;
    std::set<std::wstring> vec;
    Dodaj(izvestaj, eSpecifikacijaSipke, zapisi, vec);
    if (razlikaOdFiltera || zapisi.empty()) Dodaj(izvestaj, eSpecifikacijaSipke2, zapisi, vec);
    return zapisi;
}

std::string BajtoviZapisaBvbs(const CString& zapis, const SOznakeBvbs& oznake)
{
    CString s = zapis;
    s.Replace(L"j!#$ZZ01ZZ$#!@", L"j" + OcistiOznakuBvbs(oznake.projekat) + L"@");
    s.Replace(L"r!#$ZZ02ZZ$#!@", L"r" + OcistiOznakuBvbs(oznake.crtez) + L"@");
    s.Replace(L"v!#$ZZ03ZZ$#!@", L"v" + OcistiOznakuBvbs(oznake.proizvodjac) + L"@");
    s.Replace(L"a!#$ZZ04ZZ$#!@", L"a" + OcistiOznakuBvbs(oznake.sloj) + L"@");

    // Each character as its low byte, control characters inside a record as blanks.
    const int n = s.GetLength();
    std::wstring znaci(n, L' ');
    for (int i = 0; i < n; ++i)
    {
        const wchar_t c = (wchar_t)((unsigned)s[i] & 0xFF);
        znaci[i] = c < 32 && c != L'\r' && c != L'\n' && i < n - 2 ? L' ' : c;
    }

    // The marks changed the sums: each line's checksum anew.
    std::string bajtovi;
    bajtovi.reserve(n);
    size_t od = 0;
    while (od < znaci.size())
    {
        size_t kraj = znaci.find(L'\n', od);
        kraj = kraj == std::wstring::npos ? znaci.size() : kraj + 1;
        CString red(znaci.substr(od, kraj - od).c_str());
        APozicijaSipke::ObnoviKontrolniZbirBVBS(red);
        for (int i = 0; i < red.GetLength(); ++i)
            bajtovi += (char)(unsigned char)red[i];
        od = kraj;
    }
    return bajtovi;
}

bool ZapisiBvbsFajl(const wchar_t* putanja, const std::vector<CString>& zapisi, const SOznakeBvbs& oznake)
{
    os::CTempFile fajl;
    if (!fajl.Create(putanja)) return false;
    for (const CString& z : zapisi)
    {
        const std::string b = BajtoviZapisaBvbs(z, oznake);
        if (std::fwrite(b.data(), 1, b.size(), fajl.Stream()) != b.size()) return false;
    }
    return fajl.Commit();
}
