/*
 * Paints a typical shape in its dialog preview and turns mouse positions into grid markers,
 * segments and labels. Crtanje draws from the back to the front and fills the label boxes, which
 * LeviKlik later hands to Izaberi, so a pick relies on the boxes of the last painting. Mouse moves
 * and right clicks go through MarkerPodTackom to a pair of marker indices, which PomeriMarker
 * tries out and PostaviMarker puts into the shape. Nothing is kept here between calls: the picks,
 * the hover marker and the boxes belong to the caller.
 */
#include "command/typical/TipskiPregled.h"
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
#include "gfx/CDC.h"
#include "ui/Mouse.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    // The width is in pixels, so the line stays equally thick at every zoom.
    olovka.m_bDebljinaUPikselima = 1;
    olovka.m_crBoja = (COLORREF)boja;
    return olovka;
}

// Segment j of the polyline as a polyline of its own, with its two ends.
CPoliLinija2d Segment(CPoliLinija2d const& poli, int j, CTacka2d& a, CTacka2d& b)
{
    // GetSegment fills only one of the two, and its result tells which; the ends must be read from
    // that one.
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

// Draws the marks at the bar's ends. Sizes from the settings are multiplied by the drawing scale
// and divided by the metres in a drawing unit: a size of 0.002 at scale 50 gives 0.1 units when a
// unit is a metre, and 10 units when it is a centimetre. The context and the settings are only
// borrowed, so an instance must not outlive the painting.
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
        // Without a colour of its own the circle is drawn with whatever pen is current.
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
        // Hook kind 3 takes its symbol from the pointer type of that end, while kind 4 uses symbol
        // 1 whatever the pointer is.
        const int vrsta = kuka == 3 ? CCrtezSipke::DajVrstuPokazivacaZaCrtanjeNavojaSpojnice(pokazivac) : 1;
        epgSimbolNavojaSpojnice const& simbol = sipka.DajSimbolNavojaSpojnice(vrsta);
        pgLinija olovka = olovkaOblika;
        if (simbol.m_bSopstvenaBoja) ACrtezEntiteta::acadColor_to_pgLinija(simbol.m_nBoja, olovka);
        gc->SelectPen(olovka);
        CGeometrijaSipke geometrija;
        geometrija.SetPoliLinija3d(CPoliLinija3d(poli, Tol()), Tol());
        // A polyline can come without a normal, so one is set before the symbols are requested.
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

// The steps overlap on purpose: later ones paint over earlier ones. The boxes are added with the X
// projections first and the Y projections after them, the same numbering as selLabela, and Izaberi
// depends on that.
void CTipskiPregled::Crtanje(CCmndGfxContext* gc, CTipskiLinEnt const& tle,
                             OCArray<CGabarit2d>& gabaritiLabela, SCrtanje const& crt)
{
    const unsigned long boja = crt.boja;
    const int selPoli = crt.selPoli, selSegment = crt.selSegment, selLabela = crt.selLabela;
    const double faktorTeksta = crt.faktorTeksta;
    OCArray<CPoliLinija2d> const* savijenePoli = crt.savijenePoli;
    // The boxes are emptied before the early return below, so a painting that stops there leaves
    // no old boxes to be clicked.
    gabaritiLabela.RemoveAll();
    CArray<double> const& X = tle.GetNizPozX();
    CArray<double> const& Y = tle.GetNizPozY();
    if (!gc || !crt.poliZaDijalog || X.GetSize() == 0 || Y.GetSize() == 0) return;
    OCArray<CPoliLinija2d> const& poliZaDijalog = *crt.poliZaDijalog;
    CEntityPropertyDataSet const& podesavanja = gEntDrawSett.getR();
    CEntPrDataSet_Dijalog const& boje = podesavanja.m_Dijalog;

    // 1. The grid with the extra offset lines.
    CArray<double> xs, ys;
    // The offset lines go into copies, because X and Y must still hold just the shape's positions
    // when the labels are placed in step 5.
    xs.Copy(X);
    ys.Copy(Y);
    if (tle.GetOfsetLevo() != 0)
        CEditWithCmndGCTipska::UmetniUniz(xs, X[0] + tle.GetRelativnuPozOfsetaZaDlgLevo());
    if (tle.GetOfsetDole() != 0)
        CEditWithCmndGCTipska::UmetniUniz(ys, Y[0] + tle.GetRelativnuPozOfsetaZaDlgDole());
    if (tle.GetOfsetDesno() != 0)
        CEditWithCmndGCTipska::UmetniUniz(xs, X[X.GetSize() - 1] + tle.GetRelativnuPozOfsetaZaDlgDesno());
    if (tle.GetOfsetGore() != 0)
        CEditWithCmndGCTipska::UmetniUniz(ys, Y[Y.GetSize() - 1] + tle.GetRelativnuPozOfsetaZaDlgGore());
    // The first and last entries serve as the extents, which holds only while the insertions above
    // keep both arrays ascending.
    const double xMin = xs[0], xMax = xs[xs.GetSize() - 1];
    const double yMin = ys[0], yMax = ys[ys.GetSize() - 1];
    gc->SelectPen(Olovka((unsigned long)boje.m_SekundarnaLinija, 1));
    // With fewer than two positions on the other axis these lines would have no length.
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
    if (!crt.oplata && savijenePoli && savijenePoli->GetSize() > 0 && (*savijenePoli)[0].BrojSegmenata() > 0)
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (CDokument const* dokument = CDokument::getR(mgr))
        {
            const SKrajevi krajevi{gc, podesavanja.m_Sipka, dokument->GetRazmera(),
                                   dokument->GetKolikoJeMetaraACADUnit(), olovkaOblika};
            // The scale and the unit have already been copied into krajevi, so the document can be
            // closed before the drawing starts.
            mgr.closeobj(dokument);
            CPoliLinija2d const& prva = (*savijenePoli)[0];
            const int n = prva.BrojSegmenata();
            CTacka2d p0, p1;
            // At each end the label bubble takes precedence, and the point circle is drawn only
            // when no bubble is asked for.
            if (crt.oznakaPoc)
            {
                prva.GetTacka(0, 0, p0), prva.GetTacka(0, 1, p1);
                // The vector runs from the other end of the segment to this one, so the bubble
                // lands outside the bar, in line with its end segment.
                krajevi.Oznaka(p0 + CVektor2d(p1, p0));
            }
            else if (crt.kruzicPoc)
                krajevi.Kruzic(prva.GetCvor(0));
            if (crt.oznakaKraj)
            {
                prva.GetTacka(n - 1, 1, p0), prva.GetTacka(n - 1, 0, p1);
                krajevi.Oznaka(p0 + CVektor2d(p1, p0));
            }
            else if (crt.kruzicKraj)
                krajevi.Kruzic(prva.GetCvor(n));
            // The thread symbols are built on the first unbent dialog polyline, unlike the bubbles
            // and circles, which sit on the bent one.
            if (poliZaDijalog.GetSize() > 0)
            {
                krajevi.Navoj(poliZaDijalog[0], 1, (int)crt.kukaPoc, (int)crt.pokazivacPoc);
                krajevi.Navoj(poliZaDijalog[0], 0, (int)crt.kukaKraj, (int)crt.pokazivacKraj);
            }
        }
    }

    // 4. The picked segment and the segment values.
    gc->SelectPen(Olovka((unsigned long)boje.m_SelektovanaLinija, 2));
    // A special shape with a height at an end has one more segment there in its dialog polyline,
    // for which the shape holds no segment data. Formwork is never treated this way.
    const int sPocetkom = !crt.oplata && tle.GetSpecijalna() && tle.GetPocZ() != 0;
    const int sKrajem = !crt.oplata && tle.GetSpecijalna() && tle.GetKrajZ() != 0;
    for (int i = 0; i < poliZaDijalog.GetSize(); ++i)
    {
        CPoliLinija2d const& poli = poliZaDijalog[i];
        const int n = poli.BrojSegmenata();
        for (int j = 0; j < n; ++j)
        {
            CTacka2d a, b;
            const CPoliLinija2d segment = Segment(poli, j, a, b);
            // In formwork a picked arc is shown by its chord, the same line Izaberi measures the
            // distance to.
            if (i == selPoli && j == selSegment)
                gc->Polyline(crt.oplata ? CPoliLinija2d(CDuz2d(a, b), Tol()) : segment, CGfxContext::Plain);
            // The index is shifted past the start height. With three shape segments and both
            // heights n is 5: j = 0 gives d = -1 and is skipped, j = 1 to 3 give 0 to 2, and j = 4
            // is skipped as the end height.
            const int d = sPocetkom ? j - 1 : j;
            if (d < 0 || (sKrajem && j == n - 1) || i >= tle.DajBrojPoliLinija() ||
                d >= tle.DajBrojSegmenataPoliLinije(i))
                continue;
            CSegmentTLE const& podatak = tle.GetSegmentTLE(i, d);
            // A segment whose data type is 0 has no value set and gets no text.
            if (podatak.GetTipSetovanogPodatka() != 0) gc->TextAboveLine(podatak.GetStringZaIspis(), a, b, 0);
        }
    }

    // 5. The projection labels and their hit boxes.
    const double w = xMax - xMin, h = yMax - yMin;
    // The margin and the text height follow the larger side of the grid. A grid of 45 by 57.5
    // gives m = 5.75 and s = 2.5875, so the labels keep their proportion to the shape at any size.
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
    // L counts the labels over both axes and is compared with selLabela, so it has to advance once
    // for each label even when the text is empty.
    int L = 0;
    auto napisi = [&](CString const& tekst, auto pisanje)
    {
        if (L == selLabela) gc->SelectFont(izabrani, arial, 0, 0);
        pisanje(tekst);
        // The normal font is selected again at once, otherwise the labels after the picked one
        // would be large and bold too.
        if (L == selLabela) gc->SelectFont(normalni, arial, 0, 0);
        ++L;
    };
    OCArray<CVrednostProjekcije> const& projX = tle.GetNizVrednostiProjX();
    // Projection k spans positions k and k + 1, so a label without a second position is left out.
    for (int k = 0; k < projX.GetSize() && k + 1 < X.GetSize(); ++k)
    {
        const CString tekst = projX[k].GetStringZaIspis();
        napisi(tekst, [&](CString const& t)
               { gc->TextBelowLine(t, CTacka2d(X[k], yF), CTacka2d(X[k + 1], yF), 0); });
        // The box width is an estimate of s for each character, not a measured text width. Four
        // characters at s = 2.5 give a box 10 wide and 2.5 high, centred between the two positions
        // and lying just below yF.
        const double c = (X[k] + X[k + 1]) / 2, n = tekst.GetLength();
        gabaritiLabela.Add(CGabarit2d(CTacka2d(c - n * s / 2, yF - s), CTacka2d(c + n * s / 2, yF)));
    }
    // The labels hang below the frame, so the zoom-all extents must reach down by a text height to
    // keep them visible.
    if (L > 0) gc->UpdateZoomAllGabarit(CTacka2d(xF, yF - s));
    OCArray<CVrednostProjekcije> const& projY = tle.GetNizVrednostiProjY();
    int N = 0;
    for (int k = 0; k < projY.GetSize() && k + 1 < Y.GetSize(); ++k)
    {
        const CString tekst = projY[k].GetStringZaIspis();
        const double c = (Y[k] + Y[k + 1]) / 2, n = tekst.GetLength();
        napisi(tekst, [&](CString const& t) { gc->Text(t, CTacka2d(xF, c - s), 10, 0, CVektor2d(0, 0)); });
        // The box ends at xF and grows to the left with the length of the text.
        gabaritiLabela.Add(CGabarit2d(CTacka2d(xF - n * s, c - s / 2), CTacka2d(xF, c + s / 2)));
        N = std::max(N, tekst.GetLength());
    }
    // The longest Y label decides how far the extents reach to the left.
    if (projY.GetSize() > 0) gc->UpdateZoomAllGabarit(CTacka2d(xF - N * s, yF));

    // 6. The start and end markers.
    if (CDC* dc = gc->GetSafeDC())
    {
        const unsigned long bojaMarkera = (unsigned long)boje.m_TackastiSimbol;
        CEditWithCmndGCTipska::KruzniMarker(dc, crt.crtajMarkere, bojaMarkera,
                                            gc->ToDevice(tle.GetPocMarkerPos()),
                                            CEditWithCmndGCTipska::m_nMarkerR);
        // When both markers stand on the same point only the circle of the start marker is drawn.
        if (tle.GetKrajMarkerX() != tle.GetPocMarkerX() || tle.GetKrajMarkerY() != tle.GetPocMarkerY())
            CEditWithCmndGCTipska::PravougaoniMarker(dc, crt.crtajMarkere, bojaMarkera,
                                                     gc->ToDevice(tle.GetKrajMarkerPos()),
                                                     CEditWithCmndGCTipska::m_nMarkerR);
        // The release stays inside the condition, so it pairs with a device context that was
        // really obtained.
        gc->ReleaseSafeDC();
    }

    // 7. The frame in the zoom-all extents.
    gc->UpdateZoomAllGabarit(okvirMin);
    gc->UpdateZoomAllGabarit(okvirMax);
}

namespace
{
// The candidate lines of one axis, ascending: the near extra line (-1), every position k (2k)
// and the far extra line, each where the shape puts its marker.
template <class Koord>
std::vector<CZaSort> Linije(int brojPozicija, int brojProjekcija, bool blizi, bool dalji, Koord koord)
{
    std::vector<CZaSort> linije;
    // With three positions, two projections and both extra lines the markers are -1, 0, 2, 4 and
    // 5. The odd numbers 1 and 3 are missing, as they are middles and not lines.
    if (blizi) linije.push_back({koord(-1), -1});
    for (int k = 0; k < brojPozicija; ++k)
        linije.push_back({koord(2 * k), 2 * k});
    if (dalji)
    {
        const int m = CTipskiPregled::DaljaLinija(brojProjekcija);
        linije.push_back({koord(m), m});
    }
    // The extra lines are placed wherever the shape puts their markers, so the order of insertion
    // need not be ascending, and Poslednji needs ascending values.
    std::sort(linije.begin(), linije.end(),
              [](CZaSort const& a, CZaSort const& b) { return a.vrednost < b.vrednost; });
    return linije;
}

// The last entry at most v, searched from the end; -1 when none.
template <class T, class Vrednost> int Poslednji(T const& niz, int n, double v, Vrednost vrednost)
{
    // Among equal values the last one wins. For 0, 10 and 45 the value 12 gives index 1, and a
    // value below 0 gives -1.
    for (int i = n - 1; i >= 0; --i)
        if (vrednost(niz[i]) <= v) return i;
    return -1;
}
} // namespace

// Only the lines on either side of the point are tested, not the whole grid. Crossings of two
// lines come first, then the middles between positions, and the first hit ends the search. A point
// that is a middle on both axes is never offered.
void CTipskiPregled::MarkerPodTackom(CTipskiLinEnt const& tle, CTacka2d const& p, double tol, int& mx,
                                     int& my)
{
    // -2 means no marker, because -1 is already the near extra line.
    mx = my = -2;
    CArray<double> const& X = tle.GetNizPozX();
    CArray<double> const& Y = tle.GetNizPozY();
    const int nPX = X.GetSize(), nPY = Y.GetSize();
    const std::vector<CZaSort> xs =
        Linije(nPX, tle.GetNizVrednostiProjX().GetSize(), tle.GetOfsetLevo() != 0, tle.GetOfsetDesno() != 0,
               [&](int m) { return tle.GetMarkerPos(m, 0).GetX(); });
    const std::vector<CZaSort> ys =
        Linije(nPY, tle.GetNizVrednostiProjY().GetSize(), tle.GetOfsetDole() != 0, tle.GetOfsetGore() != 0,
               [&](int m) { return tle.GetMarkerPos(0, m).GetY(); });
    auto zapis = [](CZaSort const& z) { return z.vrednost; };
    const int i = Poslednji(xs, (int)xs.size(), p.GetX(), zapis);
    const int g = Poslednji(ys, (int)ys.size(), p.GetY(), zapis);
    auto pogodak = [&](double x, double y, int ix, int iy)
    {
        // The tolerance is tested on each axis apart, so the catching area is a square with a side
        // of twice tol.
        if (std::fabs(x - p.GetX()) > tol || std::fabs(y - p.GetY()) > tol) return false;
        mx = ix, my = iy;
        return true;
    };
    // A point before the first line gives i = -1, yet line i + 1 = 0 may still be within reach, so
    // each neighbour is checked on its own.
    const bool iIma = i >= 0, i1Ima = i + 1 < (int)xs.size(), gIma = g >= 0, g1Ima = g + 1 < (int)ys.size();
    if (iIma && gIma && pogodak(xs[i].vrednost, ys[g].vrednost, xs[i].marker, ys[g].marker)) return;
    if (i1Ima && gIma && pogodak(xs[i + 1].vrednost, ys[g].vrednost, xs[i + 1].marker, ys[g].marker)) return;
    if (iIma && g1Ima && pogodak(xs[i].vrednost, ys[g + 1].vrednost, xs[i].marker, ys[g + 1].marker)) return;
    if (i1Ima && g1Ima && pogodak(xs[i + 1].vrednost, ys[g + 1].vrednost, xs[i + 1].marker, ys[g + 1].marker))
        return;
    // The middles between two positions of the shape.
    auto sam = [](double v) { return v; };
    // The middles are searched among the shape's own positions, since an extra line has no middle
    // between it and its neighbour.
    const int j = Poslednji(X, nPX, p.GetX(), sam);
    const int k = Poslednji(Y, nPY, p.GetY(), sam);
    if (k >= 0 && k < nPY - 1)
    {
        // The middle between positions k and k + 1 has the odd index 2k + 1: for k = 1 that is 3,
        // between markers 2 and 4.
        const double y = tle.GetMarkerPos(0, 2 * k + 1).GetY();
        if (iIma && pogodak(xs[i].vrednost, y, xs[i].marker, 2 * k + 1)) return;
        if (i1Ima && pogodak(xs[i + 1].vrednost, y, xs[i + 1].marker, 2 * k + 1)) return;
    }
    if (j >= 0 && j < nPX - 1)
    {
        const double x = tle.GetMarkerPos(2 * j + 1, 0).GetX();
        if (gIma && pogodak(x, ys[g].vrednost, 2 * j + 1, ys[g].marker)) return;
        if (g1Ima && pogodak(x, ys[g + 1].vrednost, 2 * j + 1, ys[g + 1].marker)) return;
    }
}

bool CTipskiPregled::Dozvoljen(CTipskiLinEnt const& tle, int mx, int my)
{
    if (!tle.ImaProcL()) return true;
    const int nX = tle.GetNizVrednostiProjX().GetSize(), nY = tle.GetNizVrednostiProjY().GetSize();
    // With two projections on X the indices 1 to 3 are refused, while -1, 0, 4 and 5 pass. The
    // value -2 for no marker passes too, so callers have to test for it themselves.
    return !(mx > 0 && mx < 2 * nX) && !(my > 0 && my < 2 * nY);
}

bool CTipskiPregled::PomeriMarker(CTipskiLinEnt& tle, int mx, int my, int& podMisemX, int& podMisemY,
                                  int& samoPocetni)
{
    // A forbidden point is treated as no point at all, so moving onto it removes the hover marker.
    if (!Dozvoljen(tle, mx, my)) mx = my = -2;
    // The marker has just been left and one repaint must remove it. If there was none before
    // either, the comparison below finds no change and returns false.
    if (podMisemX >= -1 && mx == -2)
    {
        podMisemX = podMisemY = -2;
        return true;
    }
    if (mx == podMisemX && my == podMisemY) return false;
    podMisemX = mx, podMisemY = my;
    if (mx >= -1)
    {
        const int px = tle.GetPocMarkerX(), py = tle.GetPocMarkerY();
        const int kx = tle.GetKrajMarkerX(), ky = tle.GetKrajMarkerY();
        // The point is tried as the end marker, and a refusal by RefreshMarkere means it can only
        // be a start marker, which NacrtajMarkerPodMisem shows as a circle.
        tle.SetKrajMarker(mx, my);
        samoPocetni = tle.RefreshMarkere(0) == 0;
        // Both markers are written back, not just the one that was set, so a change the trial
        // refresh makes to the start marker does not stay. The last refresh then brings the shape
        // back in line with them.
        tle.SetPocMarker(px, py);
        tle.SetKrajMarker(kx, ky);
        tle.RefreshMarkere(0);
    }
    return true;
}

bool CTipskiPregled::PostaviMarker(CTipskiLinEnt& tle, int mx, int my, bool kraj)
{
    // Dozvoljen lets -2 through, so the second test stops a click that hit no marker.
    if (!Dozvoljen(tle, mx, my) || mx < -1) return false;
    if (!kraj)
    {
        tle.SetPocMarker(mx, my);
        tle.RefreshMarkere(1);
        return true;
    }
    const int px = tle.GetPocMarkerX(), py = tle.GetPocMarkerY();
    const int kx = tle.GetKrajMarkerX(), ky = tle.GetKrajMarkerY();
    tle.SetKrajMarker(mx, my);
    // A zero result is the shape's refusal of this end marker; the old pair is then restored and
    // refreshed, and the caller is told there is nothing to zoom to.
    if (tle.RefreshMarkere(1)) return true;
    tle.SetPocMarker(px, py);
    tle.SetKrajMarker(kx, ky);
    tle.RefreshMarkere(0);
    return false;
}

void CTipskiPregled::NacrtajMarkerPodMisem(CCmndGfxContext* gc, CTipskiLinEnt const& tle, int x, int y,
                                           int samoPocetni)
{
    CDC* dc = gc ? gc->GetSafeDisplayDC() : nullptr;
    if (!dc) return;
    const int stari = dc->SetROP2(R2_XORPEN);
    if (x >= -1)
    {
        const CPoint c = gc->ToDisplayDevice(tle.GetMarkerPos(x, y));
        // XOR with the background turns this pen into 0xC0C0C0 on the screen: on black the pen is
        // 0xC0C0C0, on white it is 0x3F3F3F. Drawing the same marker a second time removes it.
        const unsigned long boja = gc->GetBackgroundColor() ^ 0xC0C0C0;
        if (samoPocetni)
            CEditWithCmndGCTipska::KruzniMarker(dc, 1, boja, c, CEditWithCmndGCTipska::m_nMarkerR);
        else
            CEditWithCmndGCTipska::PravougaoniMarker(dc, 1, boja, c, CEditWithCmndGCTipska::m_nMarkerR);
    }
    // The old drawing mode and the context are given back even when there was no marker to draw.
    dc->SetROP2(stari);
    gc->ReleaseSafeDisplayDC(dc);
}

namespace
{
// The label of a formwork edge that spans exactly one projection, or -1.
int LabelaIvice(CTipskiLinEnt const& tle, int i, int j)
{
    // The outline can have more segments than the shape has data for, and those have no label.
    if (i >= tle.DajBrojPoliLinija() || j >= tle.DajBrojSegmenataPoliLinije(i)) return -1;
    CSegmentTLE const& segment = tle.GetSegmentTLE(i, j);
    if (segment.GetTip() == tstHorizontalan && segment.GetNizNdxXproj().GetSize() == 1)
        return segment.GetNizNdxXproj()[0];
    // Labels of Y projections are numbered after those of X: with three X projections, Y
    // projection 1 is label 4.
    if (segment.GetTip() == tstVertikalan && segment.GetNizNdxYproj().GetSize() == 1)
        return tle.GetNizVrednostiProjX().GetSize() + segment.GetNizNdxYproj()[0];
    return -1;
}
} // namespace

// Segments are tried before labels, so a segment within tol wins over a label box at the same
// point. At most one of the two kinds stays picked after a segment hit.
bool CTipskiPregled::Izaberi(CTipskiLinEnt const& tle, OCArray<CPoliLinija2d> const& poli,
                             OCArray<CGabarit2d> const& gabariti, CTacka2d const& p, double tol, bool oplata,
                             int& selPoli, int& selSegment, int& selLabela)
{
    double najblize = 1e50;
    int ni = -1, nj = -1;
    for (int i = 0; i < poli.GetSize(); ++i)
        for (int j = 0; j < poli[i].BrojSegmenata(); ++j)
        {
            CDuz2d duz;
            CLuk2d luk;
            double d = 0;
            if (poli[i].GetSegment(j, duz, luk, Tol()) != CSegment2d::SG_LUK2D)
                d = duz.OdstojanjeDoTacke(p, Tol());
            else if (oplata)
                d = CDuz2d(luk.GetTeme1(), luk.GetTeme2()).OdstojanjeDoTacke(p, Tol());
            else
                d = luk.OdstojanjeDoTacke(p, Tol());
            // With equal distances the later segment wins, so a click exactly on a shared corner
            // picks the one that starts there.
            if (d <= tol && d <= najblize) najblize = d, ni = i, nj = j;
        }
    bool promena = false;
    if (ni >= 0)
    {
        const int labela = oplata ? LabelaIvice(tle, ni, nj) : -1;
        if (labela >= 0)
        {
            selPoli = selSegment = -1;
            selLabela = labela;
            return true;
        }
        promena = ni != selPoli || nj != selSegment;
        selPoli = ni, selSegment = nj, selLabela = -1;
    }
    else if (selPoli >= 0 || selSegment >= 0)
    {
        selPoli = selSegment = -1;
        promena = true;
    }
    // A click that misses every segment while one is picked only clears that pick; the labels are
    // tried on the next click.
    if (selPoli >= 0 || promena) return promena;
    for (int k = 0; k < gabariti.GetSize(); ++k)
    {
        // The box is copied because Prosiri enlarges it in place, and the caller's boxes must keep
        // their size.
        CGabarit2d g(gabariti[k]);
        g.Prosiri(tol);
        if (g.PripadaTacka(p, Tol()))
        {
            promena = k != selLabela;
            selLabela = k;
            return promena;
        }
    }
    if (selLabela < 0) return false;
    selLabela = -1;
    return true;
}

CTipskiLinEnt CTipskiPregled::PodrazumevaniOblik()
{
    const CTacka2d cvorovi[] = {CTacka2d(10, 20), CTacka2d(10, 0),    CTacka2d(45, 0),  CTacka2d(45, 35),
                                CTacka2d(25, 35), CTacka2d(25, 57.5), CTacka2d(0, 17.5)};
    CPoliLinija2d poli;
    // Seven corners make six segments: five along the axes and a sloping one at the end.
    for (int i = 0; i + 1 < 7; ++i)
        poli.DodajDuzBezProvereSamopresec(CDuz2d(cvorovi[i], cvorovi[i + 1]), Tol(), false);
    OCArray<CPoliLinija2d> niz;
    niz.Add(poli);
    CTipskiLinEnt tle;
    tle.Init(niz, 1, Tol());
    return tle;
}

void CTipskiPregled::PostaviOblik(CTipskiLinEnt& tle, OCArray<CPoliLinija2d>& poliZaDijalog,
                                  CTipskiLinEnt const& novi)
{
    // The shape is copied first, since everything below is derived from tle and not from novi.
    tle = novi;
    poliZaDijalog.RemoveAll();
    tle.GetPoliesZaDialog(poliZaDijalog, Tol());
    tle.RefresujPodatkeSegmenata();
    tle.RefreshMarkere(0);
}

bool CTipskiPregled::MisPomeren(CCmndGfxContext* gc, CPoint point, CTipskiLinEnt& tle, int& podMisemX,
                                int& podMisemY, int& samoPocetni)
{
    if (gc->IsDynamicPanActive() || gc->IsDynamicZoomActive()) return false;
    int mx = -2, my = -2;
    // Four pixels are converted to a world length, so the marker is equally easy to hit at every
    // zoom.
    MarkerPodTackom(tle, gc->ToWorld(point), gc->ToWorld(4, 0), mx, my);
    return PomeriMarker(tle, mx, my, podMisemX, podMisemY, samoPocetni);
}

bool CTipskiPregled::DesniKlik(CCmndGfxContext* gc, UINT flags, CPoint point, CTipskiLinEnt& tle)
{
    if (flags & MK_CONTROL) return false;
    int mx = -2, my = -2;
    MarkerPodTackom(tle, gc->ToWorld(point), gc->ToWorld(4, 0), mx, my);
    // Shift chooses the end marker, a plain right click the start marker.
    return PostaviMarker(tle, mx, my, (flags & MK_SHIFT) != 0);
}

bool CTipskiPregled::LeviKlik(CCmndGfxContext* gc, UINT flags, CPoint point, CTipskiLinEnt const& tle,
                              OCArray<CPoliLinija2d> const& poli, OCArray<CGabarit2d> const& gabariti,
                              bool oplata, int& selPoli, int& selSegment, int& selLabela)
{
    if (flags & MK_CONTROL) return false;
    // The tolerance is three pixels in world units, used both for the distance to a segment and
    // for enlarging the label boxes.
    return Izaberi(tle, poli, gabariti, gc->ToWorld(point), gc->ToWorld(3, 0), oplata, selPoli, selSegment,
                   selLabela);
}
