// Small drawing steps shared by the page drawings of report tables and the tables placed into
// the drawing: points moved on paper, bands of lines, a cell text between two points, the table
// line pen and a chapter's total rows.
#pragma once

#include "report/KontekstMera.h"
#include "report/tables/CrtezTabele.h"
#include "report/tables/NaslovStrane.h"
#include "report/model/Izvestaj.h"
#include "report/model/Redovi.h"
#include "settings/DrawPrimitives.h"
#include "settings/ReportSettings.h"

namespace crtanjestrane
{
inline CTacka2d Nize(const CTacka2d& t, double d)
{
    return CTacka2d(t.GetX(), t.GetY() - d);
}

inline CTacka2d Pomereno(const CTacka2d& t, double dx, double dy)
{
    return CTacka2d(t.GetX() + dx, t.GetY() + dy);
}

// A band from the top line's two points down by h, with the chosen lines.
inline void Pojas(CGfxContext& gc, const CTacka2d& a, const CTacka2d& b, double h, bool gore, bool strane,
                  bool dole)
{
    if (gore) kontekst::Linija(gc, a, b);
    if (strane)
    {
        kontekst::Linija(gc, a, Nize(a, h));
        kontekst::Linija(gc, b, Nize(b, h));
    }
    if (dole) kontekst::Linija(gc, Nize(a, h), Nize(b, h));
}

inline void TekstIzmedju(CGfxContext& gc, const CString& tekst, const CTacka2d& a, const CTacka2d& b,
                         int poravnanje)
{
    DrawCellText(gc, tekst, GetCellTextAnchor(a, b, poravnanje), poravnanje);
}

// The table line pen of the settings, selected; returned for selecting it again.
inline pgLinija IzaberiOlovkuTabele(CGfxContext& gc, const CReportBojeIFontovi& bf)
{
    pgLinija olovka;
    olovka.m_nTip = 0;
    olovka.m_bDebljinaUPikselima = 0;
    olovka.m_dDebljina = bf.m_dDebljinaLinijaTabele;
    olovka.m_crBoja = bf.m_bojaLinijaTabele;
    kontekst::IzaberiOlovku(gc, olovka);
    return olovka;
}
inline int Sadrzaj(const CFormatKolone& k)
{
    return k.m_pSadrzaj ? k.m_pSadrzaj->Sadrzaj() : -1;
}

inline bool Sabira(const CFormatKolone& k)
{
    return k.m_pSadrzaj && k.m_pSadrzaj->TipSadrzaja() == eZbir;
}

// The total rows of a chapter from the top Y0, Y1 through the output's Tekst(text, from, to,
// alignment) and Pojas(from, to, height, top, sides, bottom); the height they take.
template <class Izlaz>
double Zbirovi(const Izlaz& izlaz, const CPoglavlje& p, const CReportSettings& s, const CFormatTabele& format,
               const OCArray<double>& levo, const OCArray<double>& desno, const CTacka2d& Y0Pocetak,
               const CTacka2d& Y1Pocetak, int tip, double K, double R, double P)
{
    const int nk = format.m_Kolone.GetSize();
    int prviZbir = -1;
    for (int i = 0; i < nk && prviZbir < 0; ++i)
        if (Sabira(format.m_Kolone[i])) prviZbir = i;
    if (prviZbir < 0) return 0;
    // A label in column 0 would stand over column 0's own sum: it then goes in front of the
    // values, as in a one-column table.
    const bool ispred = nk < 2 || prviZbir == 0;
    const int kolonaOznake = ispred ? -1 : levo[0] >= 0 ? 0 : nk - 1;
    const int ravnanjeOznake = kolonaOznake == 0 ? 0 : 2;
    const CFormatTabele& izvorOznake = tip == eSpecifikacijaSipke || tip == eSpecifikacijaSipke2
                                           ? s.FormatTabele(eRekapitulacijaSipke)
                                           : format;
    const CString oznaka = izvorOznake.m_Rekapitulacija.m_strTekstZbira;
    const double dubina = 0.5 * R + P;
    double d = 0;
    bool prvi = true;
    for (int z = 0; z < p.m_totalRows.GetSize(); ++z)
    {
        const ARed* red = p.m_totalRows[z];
        if (!red) continue;
        const CTacka2d Y0 = Nize(Y0Pocetak, d), Y1 = Nize(Y1Pocetak, d);
        for (int i = 0; i < nk; ++i)
        {
            const CFormatKolone& kol = format.m_Kolone[i];
            if (!Sabira(kol)) continue;
            const CString tekst = (ispred ? oznaka : CString()) + red->GetText(kol, nullptr);
            izlaz.Tekst(tekst, Pomereno(Y0, levo[i], -dubina), Pomereno(Y0, desno[i], -dubina),
                        kol.m_nRavnanje);
        }
        izlaz.Pojas(Y0, Y1, K, false, true, true);
        if (kolonaOznake >= 0)
        {
            CString t = oznaka;
            if (prvi && (tip == eRekapitulacijaSipke || tip == eRekapitulacijaSipke2))
                t = naslovstrane::UZagradi(t, p.m_strTitle);
            izlaz.Tekst(t, Pomereno(Y0, levo[kolonaOznake], -dubina),
                        Pomereno(Y0, desno[kolonaOznake], -dubina), ravnanjeOznake);
        }
        prvi = false;
        d += K;
    }
    return d;
}

// Zbirovi's output on a page.
struct SNaStrani
{
    CGfxContext& gc;
    void Tekst(const CString& t, const CTacka2d& a, const CTacka2d& b, int ravnanje) const
    {
        TekstIzmedju(gc, t, a, b, ravnanje);
    }
    void Pojas(const CTacka2d& a, const CTacka2d& b, double h, bool gore, bool strane, bool dole) const
    {
        crtanjestrane::Pojas(gc, a, b, h, gore, strane, dole);
    }
};
} // namespace crtanjestrane
