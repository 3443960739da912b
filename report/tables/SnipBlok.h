// The blocks of a SNiP recapitulation's band, the same on a page and in the drawing: the element
// column, a steel class with its diameter sub-columns and total, the concrete block. What draws
// them is the output: Napis(text, from, to, alignment) between two points, Linija(from, to),
// FontZaglavlja() and FontTabele().
#pragma once

#include "report/model/Izvestaj.h"
#include "report/model/Redovi.h"
#include "coresvc/Translator.h"
#include "settings/ReportSettings.h"

namespace snipblok
{
inline SSnipCell Celija(int deoArmature, int precnik, int deoBetona)
{
    SSnipCell c;
    c.nReinforcementPart = deoArmature;
    c.nDiameterIndex = precnik;
    c.nConcretePart = deoBetona;
    return c;
}

inline CString Tekst(const CPoglavlje& p, int i, const CFormatKolone& kol, const SSnipCell& celija)
{
    const ARed* red = i >= 0 && i < p.m_rows.GetSize() ? p.m_rows[i] : nullptr;
    return red ? red->GetText(kol, &celija) : CString();
}

// One band's blocks: rows f up to e of a chapter, below a head block of height H at the band top.
template <class Izlaz> struct TBlok
{
    const Izlaz& izlaz;
    const CPoglavlje& p;
    int f;
    int e;
    double H, L, P, Hh, Bt;

    static CTacka2d Tacka(const CTacka2d& vrh, double x, double dubina)
    {
        return CTacka2d(vrh.GetX() + x, vrh.GetY() - dubina);
    }
    void Napis(const CString& t, const CTacka2d& vrh, double x0, double x1, double dubina, int ravnanje) const
    {
        izlaz.Napis(t, Tacka(vrh, x0, dubina), Tacka(vrh, x1, dubina), ravnanje);
    }
    void Vodoravna(const CTacka2d& vrh, double x0, double x1, double dubina) const
    {
        izlaz.Linija(Tacka(vrh, x0, dubina), Tacka(vrh, x1, dubina));
    }
    void Uspravna(const CTacka2d& vrh, double x, double od, double doDubine) const
    {
        izlaz.Linija(Tacka(vrh, x, od), Tacka(vrh, x, doDubine));
    }
    // The top of row i's band.
    double Dubina(int i) const { return H + (i - f) * L; }
    // The value cell of row i from x0 to x1: its sides, its bottom and the text.
    void Polje(const CTacka2d& vrh, int i, double x0, double x1, const CString& t, int ravnanje) const
    {
        const double d = Dubina(i);
        Uspravna(vrh, x0, d, d + L);
        Uspravna(vrh, x1, d, d + L);
        Vodoravna(vrh, x0, x1, d + L);
        Napis(t, vrh, x0, x1, d + P, ravnanje);
    }

    void Elementi(const CTacka2d& C, const CFormatKolone& kol, double sirina, double Ht) const
    {
        Vodoravna(C, 0, sirina, 0);
        Uspravna(C, 0, 0, H);
        Uspravna(C, sirina, 0, H);
        Vodoravna(C, 0, sirina, H);
        izlaz.FontZaglavlja();
        Napis(kol.m_strNaslov, C, 0, sirina, Hh + Ht + 3 * P, 1);
        Napis(kol.m_strNaslov2, C, 0, sirina, 2 * Hh + Ht + 3 * P, 1);
        izlaz.FontTabele();
        for (int i = f; i < e; ++i)
            Polje(C, i, 0, sirina, Tekst(p, i, kol, Celija(-1, -1, -1)), kol.m_nRavnanje);
    }

    void Klasa(const CTacka2d& C, const CFormatKolone& kol, int precnika, double W, double X) const
    {
        const double xd = precnika * W, xk = xd + X;
        Vodoravna(C, 0, xk, 0);
        Vodoravna(C, 0, xk, H);
        Uspravna(C, 0, 0, H);
        Uspravna(C, xk, 0, H);
        Vodoravna(C, 0, xk, H / 2);
        Vodoravna(C, 0, xk, 3 * H / 4);
        Uspravna(C, xd, 3 * H / 4, H);
        Vodoravna(C, 0, xd, 7 * H / 8);
        izlaz.FontZaglavlja();
        Napis(kol.m_strNaslov, C, 0, xk, P, 1);
        Napis(kol.m_strNaslov2, C, 0, xk, Bt + P, 1);
        Napis(kol.m_strNaslovPodkolona, C, 0, xk, 2 * Bt + P, 1);
        Napis(Tekst(p, 0, kol, Celija(0, -1, -1)), C, 0, xd, 3 * H / 4, 1);
        Napis(kol.m_strNaslovZbira, C, xd, xk, 3 * H / 4 + P, 1);
        // The diameter heads, once, with the band's first row.
        if (f < e)
            for (int d = 0; d < precnika; ++d)
            {
                Uspravna(C, d * W, 7 * H / 8, H);
                Uspravna(C, (d + 1) * W, 7 * H / 8, H);
                Napis(Tekst(p, f, kol, Celija(1, d, -1)), C, d * W, (d + 1) * W, 7 * H / 8, 1);
            }
        izlaz.FontTabele();
        for (int i = f; i < e; ++i)
        {
            for (int d = 0; d < precnika; ++d)
                Polje(C, i, d * W, (d + 1) * W, Tekst(p, i, kol, Celija(2, d, -1)), kol.m_nRavnanje);
            Polje(C, i, xd, xk, Tekst(p, i, kol, Celija(3, -1, -1)), kol.m_nRavnanje);
        }
    }

    void Beton(const CTacka2d& C, const CFormatKolone& kol, double W2, double X2) const
    {
        const double xk = W2 + X2;
        Vodoravna(C, 0, xk, 0);
        Vodoravna(C, 0, xk, H);
        Vodoravna(C, 0, xk, H / 2);
        Uspravna(C, 0, 0, H);
        Uspravna(C, xk, 0, H);
        Uspravna(C, W2, H / 2, H);
        izlaz.FontZaglavlja();
        Napis(kol.m_strNaslov, C, 0, xk, P, 1);
        Napis(gPyLang.Do(L"Marka"), C, 0, W2, 2 * Bt + P, 1);
        Napis(kol.m_strNaslovZbira, C, W2, xk, 2 * Bt + P, 1);
        Napis(kol.m_strNaslov2, C, W2, xk, 2 * Bt + P + Hh, 1);
        izlaz.FontTabele();
        for (int i = f; i < e; ++i)
        {
            const double d = Dubina(i);
            Uspravna(C, 0, d, d + L);
            Vodoravna(C, 0, xk, d + L);
            Polje(C, i, W2, xk, Tekst(p, i, kol, Celija(-1, -1, 1)), kol.m_nRavnanje);
            Napis(Tekst(p, i, kol, Celija(-1, -1, 0)), C, 0, W2, d + P, kol.m_nRavnanje);
        }
    }
};
} // namespace snipblok
