// The letters and bar groups of a variable bar's laws, and the text lines under its sketch.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
const CToler& tol = CToler::gDefltTol;

// Laws of these two types vary and receive a letter: type 0 is given by a start, an end and a
// step, type 1 by its list of values.
bool Promenljiv(const SZakonPromene& z)
{
    return z.m_nTip == 0 || z.m_nTip == 1;
}

// Sorted, the values step evenly from the smallest to the largest within 1e-4.
bool Ravnomerno(std::vector<double> v, double& prvi, double& poslednji, double& korak)
{
    // v is a copy, so sorting leaves the caller's order alone. The values 10, 30, 20 give first
    // 10, last 30 and step 10; 10, 20, 40 fail, as the step of 15 would put 25 in the middle.
    if (v.size() < 2) return false;
    std::sort(v.begin(), v.end());
    prvi = v.front();
    poslednji = v.back();
    korak = (poslednji - prvi) / static_cast<double>(v.size() - 1);
    for (size_t i = 0; i < v.size(); ++i)
        if (std::fabs(v[i] - (prvi + korak * static_cast<double>(i))) > 1e-4) return false;
    return true;
}

// Appends the values after the line's start, each but the last followed by ", ", going on in a
// new line "#" when the piece would reach the maximum length.
void Nabroji(CStringArray& linije, const CString& pocetak, const std::vector<double>& vrednosti,
             const CXYRaster& raster, int maxDuzina)
{
    // The text continues the last line already in the array, so the caller must have added one,
    // even if empty.
    linije[linije.GetUpperBound()] += pocetak;
    for (size_t i = 0; i < vrednosti.size(); ++i)
    {
        CString komad = raster.FormatLength(vrednosti[i], -100);
        if (i + 1 < vrednosti.size()) komad += L", ";
        // The separator counts towards the length. With a maximum of 20, a line of 15 takes a
        // piece of 4 but sends a piece of 5 to a new line. A piece too long for any line is still
        // added whole.
        if (linije[linije.GetUpperBound()].GetLength() + komad.GetLength() >= maxDuzina) linije.Add(L"#");
        linije[linije.GetUpperBound()] += komad;
    }
}

CString Opseg(const CString& prefiks, wchar_t c, const CString& od, const CString& doo, const CString& korak)
{
    CString s;
    // The prefix and letter appear twice, the second time after a d for the step: prefix "lg" and
    // letter a give "lga = 10 - 20 dlga = 5".
    s.Format(L"%s%c = %s - %s d%s%c = %s", prefiks.GetString(), c, od.GetString(), doo.GetString(),
             prefiks.GetString(), c, korak.GetString());
    return s;
}

CString OpsegPoluprecnika(const CString& od, const CString& doo, const CString& korak)
{
    CString s;
    s.Format(L"R = %s - %s dR = %s", od.GetString(), doo.GetString(), korak.GetString());
    return s;
}

CString Pocetak(const CString& prefiks, wchar_t c)
{
    CString s;
    s.Format(L"%s%c = ", prefiks.GetString(), c);
    return s;
}
} // namespace

// Assigns letters to the varying laws and finds the bar groups in one walk, then merges the
// letters of equal laws. At least one group exists afterwards, so m_nUkupno is above zero when
// FormatLawLines divides by it.
ClKarikiranaSipka::CTabelaZakona::CTabelaZakona(const CArray<SZakonPromene>& zakoni)
{
    m_aZakoni.Copy(zakoni);
    m_nBrojZakona = zakoni.GetSize();
    m_aSlova.SetSize(m_nBrojZakona);
    int slova = 0;
    for (int j = 0; j < m_nBrojZakona; ++j)
    {
        const SZakonPromene& z = m_aZakoni[j];
        // A law that does not vary gets -1, which DajZakon also returns for an index out of range.
        m_aSlova[j] = Promenljiv(z) ? slova++ : -1;
        // The first varying law that yields groups defines them for the whole table; later laws
        // are not searched.
        if (m_nBrojGrupa > 0 || !Promenljiv(z)) continue;
        // Headers announce the groups; an empty one gives none.
        for (int k = 0; k < z.m_arrDuzineSeg.GetSize(); ++k)
        {
            const double v = z.m_arrDuzineSeg[k].m_dPrva;
            if (v > 0) continue;
            const double h = std::trunc(-v);
            // Written as a negation so that a NaN is rejected too; the upper limit keeps the casts
            // to int within range.
            if (!(h >= 1) || h > 1e9) continue;
            // A header of -3 at entry 0 opens a group over entries 1 to 3, stored as start 1 and
            // end 4, the end being exclusive.
            m_aPocetakGrupe.Add(k + 1);
            m_aKrajGrupe.Add(k + 1 + static_cast<int>(h));
            m_nUkupno += static_cast<int>(h);
            ++m_nBrojGrupa;
        }
    }
    if (m_nBrojGrupa == 0)
    {
        // Without headers one group stands for the entire law: start 1, end 3 and a total of 2
        // give the fractions 0 and 1 in FormatLawLines.
        m_aPocetakGrupe.Add(1);
        m_aKrajGrupe.Add(3);
        m_nUkupno = 2;
        m_nBrojGrupa = 1;
    }
    if (slova == 0) return;
    // Equal laws share the letter of the first; the letters stay dense in order of appearance.
    for (int e = 0; e + 1 < m_nBrojZakona; ++e)
    {
        if (m_aSlova[e] < 0) continue;
        for (int k = e + 1; k < m_nBrojZakona; ++k)
        {
            const int staro = m_aSlova[k];
            // A law already sharing the letter must be skipped, or the letters above it would be
            // lowered a second time.
            if (staro < 0 || staro == m_aSlova[e] || !(m_aZakoni[k] == m_aZakoni[e])) continue;
            // Letters 0, 1, 2 whose second law equals the first become 0, 0, 1: the freed letter 1
            // is closed up by lowering those above it.
            m_aSlova[k] = m_aSlova[e];
            for (int i = 0; i < m_nBrojZakona; ++i)
                if (m_aSlova[i] > staro) --m_aSlova[i];
        }
    }
}

int ClKarikiranaSipka::CTabelaZakona::ImaZakon(int n) const
{
    return DajZakon(n) >= 0 ? 1 : 0;
}

int ClKarikiranaSipka::CTabelaZakona::DajZakon(int n) const
{
    return n >= 0 && n < m_nBrojZakona ? m_aSlova[n] : -1;
}

// Writes one law's text for one group: a range where the law or evenly stepped values allow it,
// otherwise an enumeration. Both arrays are emptied first and stay empty for an invalid law or
// group, and druge counts only when imaDruge is 1.
void ClKarikiranaSipka::CTabelaZakona::FormatLawLines(int slovo, int grupa, int zakon, int maxDuzina,
                                                      CStringArray& glavne, CStringArray& druge,
                                                      int& imaDruge, int oblikPoluprecnika,
                                                      const CXYRaster& raster, int sveVrednosti,
                                                      int radijalno) const
{
    imaDruge = 0;
    glavne.RemoveAll();
    druge.RemoveAll();
    if (zakon < 0 || zakon >= m_nBrojZakona || grupa < 0 || grupa >= m_nBrojGrupa) return;
    glavne.Add(CString());
    druge.Add(CString());

    const SZakonPromene& z = m_aZakoni[zakon];
    const wchar_t c = static_cast<wchar_t>(L'a' + slovo);
    const int s = m_aPocetakGrupe[grupa], e = m_aKrajGrupe[grupa];
    // The fractions of all bars at which the group starts and ends; subtracting grupa removes the
    // earlier headers from the index. Groups of 3 and 2 bars, stored as 1 to 4 and 5 to 7, give 0
    // to 3/5 and 3/5 to 1.
    const double u = (s - 1 - grupa) / static_cast<double>(m_nUkupno);
    const double t = (e - 1 - grupa) / static_cast<double>(m_nUkupno);
    const bool drugaPostoji = CToler::Veci(z.m_dVrednosti[1][0], 1e-4, tol);
    // The plain letter belongs to one of the two sets only: when the second value exists the main
    // one is marked "lg", otherwise that prefix passes to the second.
    const CString glavniPrefiks = drugaPostoji ? L"lg" : L"";
    const CString drugiPrefiks = drugaPostoji ? (radijalno ? L"r" : L"") : L"lg";

    // The group's entries, within those the law has.
    const int n = z.m_arrDuzineSeg.GetSize();
    // A group starting past the law's last entry becomes an empty range instead of reading beyond
    // the array.
    const int od = std::clamp(s, 0, n), doo = std::clamp(e, od, n);
    auto Unosi = [&](int kolona)
    {
        std::vector<double> v;
        for (int k = od; k < doo; ++k)
        {
            const SDuzinaSeg& d = z.m_arrDuzineSeg[k];
            v.push_back(kolona == 0 ? d.m_dPrva : kolona == 1 ? d.m_dDruga : d.m_dTreca);
        }
        return v;
    };
    auto F = [&](double x, int preciznost) { return raster.FormatLength(x, preciznost); };

    if (z.m_nTip == 0 && !sveVrednosti)
    {
        const double pocetak = z.m_dVrednosti[0][0], kraj = z.m_dVrednosti[0][1];
        // A law from 100 to 200 over the fractions 0 to 3/5 shows 100 to 160 for this group.
        const double lo = pocetak + (kraj - pocetak) * u, hi = pocetak + (kraj - pocetak) * t;
        if (z.m_dVrednosti[1][0] != 0)
        {
            const double p2 = z.m_dVrednosti[1][0], k2 = z.m_dVrednosti[1][1];
            druge[0] = Opseg(drugiPrefiks, c, F(p2 + (k2 - p2) * u, -100), F(p2 + (k2 - p2) * t, -100),
                             F(z.m_dVrednosti[1][2], -1));
            imaDruge = 1;
        }
        glavne[0] = oblikPoluprecnika
                        ? OpsegPoluprecnika(F(lo, -100), F(hi, -100), F(z.m_dVrednosti[0][2], 1))
                        : Opseg(glavniPrefiks, c, F(lo, -100), F(hi, -100), F(z.m_dVrednosti[0][2], 1));
    }
    else if (z.m_nTip == 0 || z.m_nTip == 1)
    {
        const std::vector<double> vrednosti = Unosi(0);
        if (vrednosti.empty())
        {
            // A group beyond the law's entries has nothing to show.
            glavne.RemoveAll();
            druge.RemoveAll();
            // Leaving here also keeps the group marks below from indexing the emptied arrays.
            return;
        }
        double prvi = 0, poslednji = 0, korak = 0;
        const bool lista = z.m_nTip == 1;
        // Fewer than five values are listed one by one even when they step evenly.
        if (lista && !sveVrednosti && vrednosti.size() >= 5 && Ravnomerno(vrednosti, prvi, poslednji, korak))
            glavne[0] = oblikPoluprecnika
                            ? OpsegPoluprecnika(F(prvi, -100), F(poslednji, -100), F(korak, 1))
                            : Opseg(glavniPrefiks, c, F(prvi, -100), F(poslednji, -100), F(korak, 1));
        else
            Nabroji(glavne, oblikPoluprecnika && !lista ? CString(L"R = ") : Pocetak(glavniPrefiks, c),
                    vrednosti, raster, maxDuzina);
        // Entry od exists here, since a group without values has already returned.
        if (z.m_arrDuzineSeg[od].m_dDruga != 0)
        {
            const std::vector<double> drugeVrednosti = Unosi(radijalno ? 2 : 1);
            imaDruge = 1;
            if (lista && !sveVrednosti && drugeVrednosti.size() >= 5 &&
                Ravnomerno(drugeVrednosti, prvi, poslednji, korak))
                druge[0] = Opseg(drugiPrefiks, c, F(prvi, -100), F(poslednji, -100), F(korak, 1));
            else
                Nabroji(druge, Pocetak(drugiPrefiks, c), drugeVrednosti, raster, maxDuzina);
        }
    }

    if (m_nBrojGrupa > 1)
    {
        // Only the first letter's line carries the group number, so group 0 starts with "$1$"; the
        // lines of the other letters start with "#".
        if (slovo == 0)
        {
            CString znak;
            znak.Format(L"$%d$", grupa + 1);
            glavne[0] = znak + glavne[0];
            if (!druge[0].IsEmpty()) druge[0] = L"#" + druge[0];
        }
        else
        {
            if (!glavne[0].IsEmpty()) glavne[0] = L"#" + glavne[0];
            if (!druge[0].IsEmpty()) druge[0] = L"#" + druge[0];
        }
    }
}

void ClKarikiranaSipka::BuildTextLines(CDC*, const CTabelaZakona& tabela, int maxDuzina, AcGiTextStyle*)
{
    m_aTekstovi.RemoveAll();
    if (m_b3D) m_aTekstovi.Add(CString(gPySubLang.Do(L"3D geometrija")));
    if (CToler::Veci(m_dUkupanPreklop, 0, tol))
    {
        CString linija;
        linija.Format(L"%s = %s", CString(gPySubLang.Do(L"ukupan preklop nastavljanja")).GetString(),
                      m_Raster.FormatLength(m_dUkupanPreklop, -100).GetString());
        m_aTekstovi.Add(linija);
    }
    const int brojZakona = m_aZakoniPromene.GetSize();
    bool imaSlovo = false;
    for (int j = 0; j < brojZakona; ++j)
        imaSlovo = imaSlovo || tabela.ImaZakon(j);
    // Without a lettered law the repetition count is not written either.
    if (!imaSlovo) return;
    if (m_nBrojPonavljanja > 1)
    {
        CString linija;
        linija.Format(L"%d x :", m_nBrojPonavljanja);
        m_aTekstovi.Add(linija);
    }
    const int krug = m_PoliLinija.GetType() == ClGePolyline3d::typeKrug ? 1 : 0;
    for (int g = 0; g < tabela.BrojGrupa(); ++g)
    {
        int poslednje = -1;
        for (int j = 0; j < brojZakona; ++j)
        {
            const int slovo = tabela.DajZakon(j);
            // Letters are dense in order of appearance, so this takes the first law of each letter
            // and skips its equals and the -1 of constant laws. Letters 0, -1, 0, 1 print the
            // first and the fourth law.
            if (slovo <= poslednje) continue;
            CStringArray glavne, druge;
            int imaDruge = 0;
            tabela.FormatLawLines(slovo, g, j, maxDuzina, glavne, druge, imaDruge, krug, m_Raster,
                                  m_bSveDuzinePromenljivih, m_bRadijalnoObelezavanje);
            for (int i = 0; i < glavne.GetSize(); ++i)
                m_aTekstovi.Add(glavne[i]);
            if (imaDruge)
                for (int i = 0; i < druge.GetSize(); ++i)
                    m_aTekstovi.Add(druge[i]);
            poslednje = slovo;
        }
    }
}
