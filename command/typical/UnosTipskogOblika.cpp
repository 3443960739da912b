/*
 * Carries a typed value from the dialog into a typical shape. Odabrano turns the preview's pick
 * into a projection, a segment or an end height, and Tekstovi supplies the label and edit text for
 * that place. Procitaj splits the typed text into a number and a letter, and Primeni chooses the
 * shape's method that suits both. Primeni reads the segment's type without checking the indices,
 * so the place must come from Odabrano on the same shape.
 */
#include "command/typical/UnosTipskogOblika.h"

#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>

namespace
{
constexpr int kNajduziUnos = 32;
// A double holds every whole number of fifteen decimal digits exactly.
constexpr int kNajviseCifara = 15;
constexpr double kPi = 3.14159265358979323846;
} // namespace

namespace UnosTipskogOblika
{
// Accepts a number, a name, or a number followed by a name with or without a star: "12", "a",
// "2.5a" and "2.5*a". Each early return comes before vazi is set, so the caller must look at that
// flag before using the value.
SUnosVrednosti Procitaj(CString const& tekst, bool minus)
{
    SUnosVrednosti u;
    const int n = tekst.GetLength();
    if (n == 0 || n > kNajduziUnos) return u;
    int i = 0;
    double znak = 1.0;
    if (tekst[0] == L'-')
    {
        if (!minus) return u;
        znak = -1.0;
        ++i;
    }
    auto Cifra = [&](int k) { return k < n && tekst[k] >= L'0' && tekst[k] <= L'9'; };
    if (Cifra(i) || (i < n && tekst[i] == L'.'))
    {
        // Digits past the fifteenth significant one keep only the magnitude.
        double ceo = 0.0, razlomak = 0.0, stepen = 1.0;
        int znacajnih = 0;
        for (; Cifra(i); ++i)
        {
            const int c = tekst[i] - L'0';
            if (znacajnih < kNajviseCifara)
            {
                ceo = ceo * 10.0 + c;
                // Leading zeros do not count as significant: "007" uses up one digit of the
                // fifteen.
                if (ceo > 0) ++znacajnih;
            }
            else
            {
                ceo *= 10.0;
                u.predugacak = true;
            }
        }
        if (i < n && tekst[i] == L'.')
            for (++i; Cifra(i); ++i)
            {
                stepen /= 10.0;
                const int c = tekst[i] - L'0';
                if (znacajnih < kNajviseCifara)
                {
                    razlomak += c * stepen;
                    if (c > 0 || ceo > 0 || razlomak > 0) ++znacajnih;
                }
                else if (c > 0)
                    u.predugacak = true;
            }
        u.broj = true;
        u.vrednost = znak * (ceo + razlomak);
        // The star is skipped only when something follows it. In "2*" it stays and is read as the
        // name.
        if (i < n && tekst[i] == L'*' && i < n - 1)
        {
            if (znak < 0) return u;
            ++i;
        }
    }
    if (i < n)
    {
        u.ime = true;
        u.slovo = CTipskiLinEnt::GetIndexOdSlova(tekst.Mid(i));
    }
    u.vazi = std::isfinite(u.vrednost);
    return u;
}

SOdabranoMesto Odabrano(CTipskiLinEnt const& t, int selPoli, int selSegment, int selLabela, bool visine)
{
    SOdabranoMesto m;
    if (selLabela >= 0)
    {
        // Labels of both axes share one numbering, X first; a number beyond them all leaves the
        // place empty.
        if (selLabela < t.GetNizVrednostiProjX().GetSize() + t.GetNizVrednostiProjY().GetSize())
        {
            m.vrsta = SOdabranoMesto::eoProjekcija;
            m.projekcija = selLabela;
        }
        return m;
    }
    if (selPoli < 0 || selSegment < 0 || selPoli >= t.DajBrojPoliLinija()) return m;
    m.poli = selPoli;
    const int n = t.DajBrojSegmenataPoliLinije(selPoli);
    const bool specijalna = visine && t.GetSpecijalna();
    const bool pocetak = specijalna && t.GetPocZ() != 0, kraj = specijalna && t.GetKrajZ() != 0;
    if (pocetak && selSegment == 0)
    {
        m.vrsta = SOdabranoMesto::eoPocetnaVisina;
        return m;
    }
    // Without the start height the numbers match the shape's own segments. With three segments and
    // both heights, picks 1 to 3 give 0 to 2, and pick 4 gives j = 3 = n, the end height.
    const int j = pocetak ? selSegment - 1 : selSegment;
    if (kraj && j == n)
        m.vrsta = SOdabranoMesto::eoKrajnjaVisina;
    else if (j < n)
    {
        m.vrsta = SOdabranoMesto::eoSegment;
        m.segment = j;
    }
    return m;
}

void Tekstovi(CTipskiLinEnt const& t, SOdabranoMesto const& m, CString& labela, CString& vrednost)
{
    labela.Empty();
    vrednost.Empty();
    switch (m.vrsta)
    {
    case SOdabranoMesto::eoProjekcija:
    {
        const int nX = t.GetNizVrednostiProjX().GetSize();
        // Numbers from nX upwards belong to Y, so nX is taken off before the second array is read.
        const CVrednostProjekcije& p = m.projekcija < nX ? t.GetNizVrednostiProjX()[m.projekcija]
                                                         : t.GetNizVrednostiProjY()[m.projekcija - nX];
        labela = p.GetStringZaLabelu();
        vrednost = p.GetStringZaEdit();
        break;
    }
    case SOdabranoMesto::eoPocetnaVisina:
    case SOdabranoMesto::eoKrajnjaVisina:
        labela = L"Z";
        vrednost.Format(L"%lg", m.vrsta == SOdabranoMesto::eoPocetnaVisina ? t.GetPocZ() : t.GetKrajZ());
        break;
    case SOdabranoMesto::eoSegment:
    {
        const CSegmentTLE& s = t.GetSegmentTLE(m.poli, m.segment);
        // Segment types 0 and 1 are edited as a length, the others as an angle; Primeni divides
        // them in the same way.
        const bool duzina = s.GetTip() == 0 || s.GetTip() == 1;
        labela = gPyLang.Do(duzina ? ZA_PREVOD(L"Duzina") : ZA_PREVOD(L"Ugao"));
        vrednost = s.GetStringZaEdit();
        break;
    }
    case SOdabranoMesto::eoNista:
        break;
    }
    if (!labela.IsEmpty()) labela += L" =";
}

// Zero means that nothing was assigned; otherwise the shape's own answer is passed on. The end
// heights are not assigned here and also give zero.
int Primeni(CTipskiLinEnt& t, SOdabranoMesto const& m, SUnosVrednosti const& u)
{
    if (!u.vazi) return 0;
    const double v = u.vrednost;
    const bool samoBroj = u.broj && !u.ime;
    if (m.vrsta == SOdabranoMesto::eoProjekcija)
    {
        const int i = m.projekcija;
        if (samoBroj && v > CToler::gDefltTol.GetTackaToler()) return t.DodeliProjekcijiKonstVrednost(i, v);
        // The number becomes the factor of the letter: "2*a" assigns variable a with 2, and a bare
        // "a" further down counts as 1.
        if (u.broj && u.slovo >= 0 && v >= 0.001) return t.DodeliProjekcijiPromenljivu(i, u.slovo, v);
        // The index -2 stands for L, so "0.5*L" assigns a share of 0.5.
        if (u.broj && u.slovo == -2 && v >= 0.001) return t.DodeliProjekcijiProcL(i, v);
        if (!u.broj && u.slovo >= 0) return t.DodeliProjekcijiPromenljivu(i, u.slovo, 1.0);
        return 0;
    }
    if (m.vrsta != SOdabranoMesto::eoSegment) return 0;
    const int p = m.poli, j = m.segment;
    const int tip = t.GetSegmentTLE(p, j).GetTip();
    if (tip == 0 || tip == 1)
    {
        if (samoBroj) return t.DodeliSegmentuDuzinu(p, j, v);
        if (u.broj && u.slovo == -2 && v >= 0.001) return t.DodeliSegmentuProcL(p, j, v);
        if (!u.broj && u.slovo == -2) return t.DodeliSegmentuProcL(p, j, 1.0);
        return 0;
    }
    // The angle is typed in degrees from 1 to 89 and handed over in radians: 45 becomes about
    // 0.7854.
    if (samoBroj && v >= 1 && v <= 89) return t.DodeliSegmentuUgao(p, j, v * kPi / 180.0);
    return 0;
}
} // namespace UnosTipskogOblika
