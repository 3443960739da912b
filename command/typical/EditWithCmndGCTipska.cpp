#include "command/typical/EditWithCmndGCTipska.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/CrtezSipke.h"
#include "gfxcontext/NizOznacenihTekstova.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "settings/EntityDrawSettings.h"
#include "gfx/CBrush.h"
#include "gfx/CDC.h"
#include "gfx/CPen.h"

#include <algorithm>
#include <cmath>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

pgLinija Olovka(unsigned long boja, double debljina)
{
    pgLinija olovka;
    olovka.m_dDebljina = debljina;
    olovka.m_bDebljinaUPikselima = 1;
    olovka.m_crBoja = (COLORREF)boja;
    return olovka;
}

// Segment j of the polyline as a polyline of its own, with its two ends.
CPoliLinija2d Segment(CPoliLinija2d const& poli, int j, CTacka2d& a, CTacka2d& b)
{
    CDuz2d duz;
    CLuk2d luk;
    if (poli.GetSegment(j, duz, luk, Tol()) == CSegment2d::SG_LUK2D)
    {
        a = luk.GetTeme1(), b = luk.GetTeme2();
        return CPoliLinija2d(luk, Tol());
    }
    a = duz.GetTeme1(), b = duz.GetTeme2();
    return CPoliLinija2d(duz, Tol());
}

struct SKrajevi
{
    CCmndGfxContext* gc;
    CEntPrDataSet_Sipka const& sipka;
    double razmera;
    double metaraPoJedinici;
    pgLinija olovkaOblika;

    // An empty label bubble at the point.
    void Oznaka(CTacka2d const& p) const
    {
        epgTekstKote const& tk = sipka.m_TekstKote;
        CNizOznacenihTekstova niz;
        niz.Add(COznaceniTekst(CString(L" "), true));
        pgTekstSaImenomFonta drugi, glavni;
        ACrtezEntiteta::epgFont_to_pgFont(tk.m_FontKote, drugi, metaraPoJedinici * 0.01);
        ACrtezEntiteta::epgFont_to_pgFont(tk.m_FontPozicije, glavni, metaraPoJedinici * 0.01);
        pgLinija olovka;
        ACrtezEntiteta::acadColor_to_pgLinija(tk.m_nBojaSimbola, olovka);
        niz.Crtaj(gc, p, CVektor2d(1, 0), 0, CNizOznacenihTekstova::eIznad, drugi, glavni, olovka,
                  tk.m_eTipSimbola, tk.m_dRelVelicinaMalogSimbola, tk.m_dRelRazmakSimbola, 1,
                  tk.m_dRelVelicinaSimbola);
    }
    // The bar's point circle about the point.
    void Kruzic(CTacka2d const& c) const
    {
        epgPokazivac const& tacka = sipka.m_Boja.m_Tacka;
        CPoliLinija2d krug(CKrug2d(c, razmera * tacka.m_dVelicina / metaraPoJedinici), Tol());
        if (krug.BrojSegmenata() == 0) return;
        if (tacka.m_bSopstvenaBoja)
        {
            pgLinija olovka;
            ACrtezEntiteta::acadColor_to_pgLinija(tacka.m_nBoja, olovka);
            gc->SelectPen(olovka);
        }
        gc->Polyline(krug, CGfxContext::Plain);
    }
    // The thread or coupler symbol of a hook of kind 3 or 4 at one end of the dialog polyline.
    void Navoj(CPoliLinija2d const& poli, int naPocetku, int kuka, int pokazivac) const
    {
        if (kuka != 3 && kuka != 4) return;
        const int vrsta = kuka == 3 ? CCrtezSipke::DajVrstuPokazivacaZaCrtanjeNavojaSpojnice(pokazivac) : 1;
        epgSimbolNavojaSpojnice const& simbol = sipka.DajSimbolNavojaSpojnice(vrsta);
        pgLinija olovka = olovkaOblika;
        if (simbol.m_bSopstvenaBoja) ACrtezEntiteta::acadColor_to_pgLinija(simbol.m_nBoja, olovka);
        gc->SelectPen(olovka);
        CGeometrijaSipke geometrija;
        geometrija.SetPoliLinija3d(CPoliLinija3d(poli, Tol()), Tol());
        geometrija.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(Tol());
        OCArray<CPoliLinija3d> simboli;
        geometrija.DajPoliLinijeZaCrtanjeNavojaSpojnice(
            naPocetku, vrsta, razmera * simbol.m_dSirina / metaraPoJedinici,
            razmera * simbol.m_dVisina / metaraPoJedinici, simbol.DajBrojNavoja(), simboli, Tol());
        for (int i = 0; i < simboli.GetSize(); ++i)
            gc->Polyline3d(simboli[i], CGfxContext::Plain);
    }
};
} // namespace

void CEditWithCmndGCTipska::UmetniUniz(CArray<double, double const&>& niz, double vrednost)
{
    for (int i = 0; i < niz.GetSize(); ++i)
    {
        if (niz[i] > vrednost)
        {
            niz.InsertAt(i, vrednost);
            return;
        }
    }
    niz.Add(vrednost);
}

namespace
{
template <class F> void Marker(CDC* dc, int crtaj, unsigned long boja, CPoint const& c, int r, F oblik)
{
    if (!crtaj || !dc) return;
    CBrush cetka((COLORREF)boja);
    CPen* staraOlovka = static_cast<CPen*>(dc->SelectStockObject(NULL_PEN));
    CBrush* staraCetka = dc->SelectObject(&cetka);
    oblik(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
    dc->SelectObject(staraCetka);
    dc->SelectObject(staraOlovka);
}
} // namespace

void CEditWithCmndGCTipska::KruzniMarker(CDC* dc, int crtaj, unsigned long boja, CPoint const& centar, int r)
{
    Marker(dc, crtaj, boja, centar, r, [dc](int l, int t, int d, int b) { dc->Ellipse(l, t, d, b); });
}

void CEditWithCmndGCTipska::PravougaoniMarker(CDC* dc, int crtaj, unsigned long boja, CPoint const& centar,
                                              int r)
{
    Marker(dc, crtaj, boja, centar, r, [dc](int l, int t, int d, int b) { dc->Rectangle(l, t, d, b); });
}

void CEditWithCmndGCTipska::CrtanjeOpste(CCmndGfxContext* gc, unsigned long boja, CTipskiLinEnt const& tle,
                                         OCArray<CGabarit2d>& gabaritiLabela, int oznakaPoc, int oznakaKraj,
                                         int kruzicPoc, int kruzicKraj, int crtajMarkere, ETipKuke kukaPoc,
                                         ETipKuke kukaKraj, ETipPokazivaca pokazivacPoc,
                                         ETipPokazivaca pokazivacKraj, int selPoli, int selSegment,
                                         int selLabela, double faktorTeksta,
                                         OCArray<CPoliLinija2d> const& poliZaDijalog,
                                         OCArray<CPoliLinija2d> const* savijenePoli)
{
    gabaritiLabela.RemoveAll();
    CArray<double> const& X = tle.GetNizPozX();
    CArray<double> const& Y = tle.GetNizPozY();
    if (!gc || X.GetSize() == 0 || Y.GetSize() == 0) return;
    CEntityPropertyDataSet const& podesavanja = gEntDrawSett.getR();
    CEntPrDataSet_Dijalog const& boje = podesavanja.m_Dijalog;

    // 1. The grid with the extra offset lines.
    CArray<double> xs, ys;
    xs.Copy(X);
    ys.Copy(Y);
    if (tle.GetOfsetLevo() != 0) UmetniUniz(xs, X[0] + tle.GetRelativnuPozOfsetaZaDlgLevo());
    if (tle.GetOfsetDole() != 0) UmetniUniz(ys, Y[0] + tle.GetRelativnuPozOfsetaZaDlgDole());
    if (tle.GetOfsetDesno() != 0) UmetniUniz(xs, X[X.GetSize() - 1] + tle.GetRelativnuPozOfsetaZaDlgDesno());
    if (tle.GetOfsetGore() != 0) UmetniUniz(ys, Y[Y.GetSize() - 1] + tle.GetRelativnuPozOfsetaZaDlgGore());
    const double xMin = xs[0], xMax = xs[xs.GetSize() - 1];
    const double yMin = ys[0], yMax = ys[ys.GetSize() - 1];
    gc->SelectPen(Olovka((unsigned long)boje.m_SekundarnaLinija, 1));
    if (ys.GetSize() >= 2)
        for (int i = 0; i < xs.GetSize(); ++i)
            gc->Line(CTacka2d(xs[i], yMin), CTacka2d(xs[i], yMax));
    if (xs.GetSize() >= 2)
        for (int i = 0; i < ys.GetSize(); ++i)
            gc->Line(CTacka2d(xMin, ys[i]), CTacka2d(xMax, ys[i]));

    // 2. The bent shape.
    const pgLinija olovkaOblika = Olovka(boja, 2);
    if (savijenePoli)
    {
        gc->SelectPen(olovkaOblika);
        CTacka2d a, b;
        for (int i = 0; i < savijenePoli->GetSize(); ++i)
            for (int j = 0; j < (*savijenePoli)[i].BrojSegmenata(); ++j)
                gc->Polyline(Segment((*savijenePoli)[i], j, a, b), CGfxContext::Plain);
    }

    // 3. The end marks, only when the document can be read for its scale.
    if (savijenePoli && savijenePoli->GetSize() > 0 && (*savijenePoli)[0].BrojSegmenata() > 0)
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (CDokument const* dokument = CDokument::getR(mgr))
        {
            const SKrajevi krajevi{gc, podesavanja.m_Sipka, dokument->GetRazmera(),
                                   dokument->GetKolikoJeMetaraACADUnit(), olovkaOblika};
            mgr.closeobj(dokument);
            CPoliLinija2d const& prva = (*savijenePoli)[0];
            const int n = prva.BrojSegmenata();
            CTacka2d p0, p1;
            if (oznakaPoc)
            {
                prva.GetTacka(0, 0, p0), prva.GetTacka(0, 1, p1);
                krajevi.Oznaka(p0 + CVektor2d(p1, p0));
            }
            else if (kruzicPoc)
                krajevi.Kruzic(prva.GetCvor(0));
            if (oznakaKraj)
            {
                prva.GetTacka(n - 1, 1, p0), prva.GetTacka(n - 1, 0, p1);
                krajevi.Oznaka(p0 + CVektor2d(p1, p0));
            }
            else if (kruzicKraj)
                krajevi.Kruzic(prva.GetCvor(n));
            if (poliZaDijalog.GetSize() > 0)
            {
                krajevi.Navoj(poliZaDijalog[0], 1, (int)kukaPoc, (int)pokazivacPoc);
                krajevi.Navoj(poliZaDijalog[0], 0, (int)kukaKraj, (int)pokazivacKraj);
            }
        }
    }

    // 4. The picked segment and the segment values.
    gc->SelectPen(Olovka((unsigned long)boje.m_SelektovanaLinija, 2));
    const int sPocetkom = tle.GetSpecijalna() && tle.GetPocZ() != 0;
    const int sKrajem = tle.GetSpecijalna() && tle.GetKrajZ() != 0;
    for (int i = 0; i < poliZaDijalog.GetSize(); ++i)
    {
        CPoliLinija2d const& poli = poliZaDijalog[i];
        const int n = poli.BrojSegmenata();
        for (int j = 0; j < n; ++j)
        {
            CTacka2d a, b;
            const CPoliLinija2d segment = Segment(poli, j, a, b);
            if (i == selPoli && j == selSegment) gc->Polyline(segment, CGfxContext::Plain);
            const int d = sPocetkom ? j - 1 : j;
            if (d < 0 || (sKrajem && j == n - 1) || i >= tle.DajBrojPoliLinija() ||
                d >= tle.DajBrojSegmenataPoliLinije(i))
                continue;
            CSegmentTLE const& podatak = tle.GetSegmentTLE(i, d);
            if (podatak.GetTipSetovanogPodatka() != 0) gc->TextAboveLine(podatak.GetStringZaIspis(), a, b, 0);
        }
    }

    // 5. The projection labels and their hit boxes.
    const double w = xMax - xMin, h = yMax - yMin;
    const double m = 0.1 * std::max(w, h);
    const CTacka2d okvirMin(xMin - m, yMin - m), okvirMax(xMax + m, yMax + m);
    const double s = 0.045 * std::max(std::fabs(w), std::fabs(h));
    pgTekst normalni;
    normalni.m_dVisina = s * faktorTeksta;
    normalni.m_crBoja = (COLORREF)boje.m_NormalanTekst;
    pgTekst izabrani = normalni;
    izabrani.m_dVisina = 1.2 * s * faktorTeksta;
    izabrani.m_bBold = 1;
    izabrani.m_crBoja = (COLORREF)boje.m_SelektovaniTekst;
    const CString arial(L"Arial");
    gc->SelectFont(normalni, arial, 0, 0);
    const double yF = okvirMin.GetY(), xF = okvirMin.GetX();
    int L = 0;
    auto napisi = [&](CString const& tekst, auto pisanje)
    {
        if (L == selLabela) gc->SelectFont(izabrani, arial, 0, 0);
        pisanje(tekst);
        if (L == selLabela) gc->SelectFont(normalni, arial, 0, 0);
        ++L;
    };
    OCArray<CVrednostProjekcije> const& projX = tle.GetNizVrednostiProjX();
    for (int k = 0; k < projX.GetSize() && k + 1 < X.GetSize(); ++k)
    {
        const CString tekst = projX[k].GetStringZaIspis();
        napisi(tekst, [&](CString const& t)
               { gc->TextBelowLine(t, CTacka2d(X[k], yF), CTacka2d(X[k + 1], yF), 0); });
        const double c = (X[k] + X[k + 1]) / 2, n = tekst.GetLength();
        gabaritiLabela.Add(CGabarit2d(CTacka2d(c - n * s / 2, yF - s), CTacka2d(c + n * s / 2, yF)));
    }
    if (L > 0) gc->UpdateZoomAllGabarit(CTacka2d(xF, yF - s));
    OCArray<CVrednostProjekcije> const& projY = tle.GetNizVrednostiProjY();
    int N = 0;
    for (int k = 0; k < projY.GetSize() && k + 1 < Y.GetSize(); ++k)
    {
        const CString tekst = projY[k].GetStringZaIspis();
        const double c = (Y[k] + Y[k + 1]) / 2, n = tekst.GetLength();
        napisi(tekst, [&](CString const& t) { gc->Text(t, CTacka2d(xF, c - s), 10, 0, CVektor2d(0, 0)); });
        gabaritiLabela.Add(CGabarit2d(CTacka2d(xF - n * s, c - s / 2), CTacka2d(xF, c + s / 2)));
        N = std::max(N, tekst.GetLength());
    }
    if (projY.GetSize() > 0) gc->UpdateZoomAllGabarit(CTacka2d(xF - N * s, yF));

    // 6. The start and end markers.
    if (CDC* dc = gc->GetSafeDC())
    {
        const unsigned long bojaMarkera = (unsigned long)boje.m_TackastiSimbol;
        KruzniMarker(dc, crtajMarkere, bojaMarkera, gc->ToDevice(tle.GetPocMarkerPos()), m_nMarkerR);
        if (tle.GetKrajMarkerX() != tle.GetPocMarkerX() || tle.GetKrajMarkerY() != tle.GetPocMarkerY())
            PravougaoniMarker(dc, crtajMarkere, bojaMarkera, gc->ToDevice(tle.GetKrajMarkerPos()),
                              m_nMarkerR);
        gc->ReleaseSafeDC();
    }

    // 7. The frame in the zoom-all extents.
    gc->UpdateZoomAllGabarit(okvirMin);
    gc->UpdateZoomAllGabarit(okvirMax);
}
