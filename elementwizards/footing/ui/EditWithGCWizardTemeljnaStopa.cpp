/*
 * Draws four previews of a pad footing: the formwork, the concrete cover, the reinforcement and
 * the finished result. The views with a plan share one layout, with the plan at the origin, the
 * section along X above it and the section along Y turned on its side to the left. Wizard
 * dimensions are in metres and are divided by m_dMetaraPoJedinici before drawing, while labels are
 * formatted from the metres. Bar levels depend on which direction is the main, lower layer and on
 * the diameters read from the document's standard. The finished view also writes section outlines,
 * bars and bar lengths back into the wizard, and its series are drawn from those values.
 */
#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaStopa.h"
#include "command/core/PripremaPregleda.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "elementwizards/footing/BarSketch.h"
#include "elementwizards/footing/KontekstTemeljneStope.h"
#include "elementwizards/footing/ui/DrawHelper.h"
#include "elementwizards/footing/ui/DrawHelperTS.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/SimbolKota.h"
#include "settings/ConfigList.h"
#include "settings/EntityDrawSettings.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"

#include <algorithm>
#include <cmath>

namespace
{
pgLinija Pero(COLORREF boja, int uPikselima)
{
    pgLinija p;
    p.m_nTip = 0;
    p.m_dDebljina = 1.0;
    p.m_bDebljinaUPikselima = uPikselima;
    p.m_crBoja = boja;
    return p;
}

// The bending items of the two directions' designations from the drawing's standard.
struct SSavijanja
{
    COblikovanjeArmatureItem m_item1, m_item2;
    COblikovanjeArmatureItem m_segmenti1[3], m_segmenti2[3];
};

// Returns false before anything is written when there is no document or it cannot be opened; the
// views then stop after the concrete outline. The items are copied into s, so they stay usable
// after the document is closed on return.
bool ProcitajSavijanja(const CWizardTemeljnaStopa& w, SSavijanja& s)
{
    CBaseManager mgr;
    CId id;
    if (!CDokument::exists(mgr, id)) return false;
    TOtvoreno<const CDokument> dokument(mgr, id);
    if (!dokument) return false;
    const CPropis& propis = dokument->GetPropis();
    // The representative's items supply the diameters that stack the two layers; the items per
    // segment below serve the developed lengths.
    s.m_item1 = propis.GetOblArm(w.m_strCelik, w.m_serija1.DajOznakuReprezenta());
    s.m_item2 = propis.GetOblArm(w.m_strCelik, w.m_serija2.DajOznakuReprezenta());
    for (int i = 0; i < 3; ++i)
    {
        s.m_segmenti1[i] = propis.GetOblArm(w.m_strCelik, w.m_serija1.m_segmenti[i].m_strOznaka);
        s.m_segmenti2[i] = propis.GetOblArm(w.m_strCelik, w.m_serija2.m_segmenti[i].m_strOznaka);
    }
    return true;
}

// An empty series line yields the origin, so callers can take a coordinate without checking the
// node count.
CTacka PrviCvor(const CLinijaSerije& l)
{
    const CPoliLinija3d& p = l.GetPoli3d();
    return p.BrojCvorova() > 0 ? p.GetCvor(0) : CTacka(0, 0, 0);
}

// The document's series style of that name, its first when the name is not there.
template <class Stil> Stil StilSerije(EKlasaStilaKotiranja klasa, const CString& ime)
{
    Stil stil;
    CBaseManager mgr;
    CId id;
    if (!CDokument::exists(mgr, id)) return stil;
    TOtvoreno<const CDokument> d(mgr, id);
    if (!d) return stil;
    const AConfigList* lista = d->GetStilKoteR().ConfigListR(klasa);
    if (!lista || lista->Count() <= 0) return stil;
    // A negative search result is raised to index 0. A stored style of another type fails the cast
    // and leaves the default-built style, as do a missing document and an empty list.
    if (const auto* s = dynamic_cast<const Stil*>(lista->DataR(std::max(0, lista->Find(ime))))) stil = *s;
    return stil;
}

// The result is a snapshot: bar lengths written to the wizard afterwards do not reach it, so
// NacrtajPrikaz calls this only after computing them.
OCArray<CPodaciSegmentaSerije> Segmenti(const CPodaciTriSegmentaSerije& serija)
{
    OCArray<CPodaciSegmentaSerije> out;
    for (const CPodaciSegmentaSerije& g : serija.m_segmenti)
        out.Add(g);
    return out;
}

// The bar sketch of a shape; the shape's record is copied so that its marks stay as they were.
CPoliLinija2d Skica(const CTacka2d& pocetak, const CVektor2d& pravac, double duzina, double ugao,
                    const CPodaciOblikSipke& oblik, double u)
{
    CPodaciOblikSipke kopija = oblik;
    CBarSketch skica(pocetak, pravac, duzina, ugao, ugao, u);
    return skica.BuildPolyline(kopija);
}
} // namespace

CEditWithGCWizardTemeljnaStopa::CEditWithGCWizardTemeljnaStopa(CWizardTemeljnaStopa* wizard)
    : m_dRazmakPogleda(gRazmakPogledaTemeljnaStopa), m_pWizard(wizard)
{
    int jedinica = 0;
    {
        CBaseManager mgr;
        CId id;
        if (CDokument::exists(mgr, id))
            if (TOtvoreno<const CDokument> d(mgr, id); d)
            {
                m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
                m_dRazmera = d->GetRazmera();
                jedinica = d->GetJedinicaDuzineZaAcu();
            }
    }
    // The value divides every dimension in the views, so it must be positive; the negated
    // comparison also catches a NaN.
    if (!(m_dMetaraPoJedinici > 0)) m_dMetaraPoJedinici = 1.0;
    m_formatDuzine.m_jedinica = CComplexUnit(CMeasurementUnit(jedinica, 0));
    m_formatDuzine.m_iPrikazSimbola = 0;
    m_formatDuzine.m_bFiksniBrojDecimala = 1;
    m_formatDuzine.m_iBrojDecimala = gfnAcuEditBrojDecimala(m_dMetaraPoJedinici);
    // The pen colours are taken once here, whereas the text colour is read from the settings at
    // each drawing.
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    m_penOplata = Pero((COLORREF)s.m_Dijalog.m_NormalnaLinija, 1);
    m_penSipke = Pero((COLORREF)AcedGetRGB(s.m_Sipka.m_Boja.m_nBojaSipke), 0);
    m_penKote = Pero((COLORREF)s.m_Dijalog.m_SekundarnaLinija, 1);
}

void CEditWithGCWizardTemeljnaStopa::PreDraw()
{
    gfnPripremaPregleda(GetGC());
}

void CEditWithGCWizardTemeljnaStopa::Draw()
{
    // The view methods and their helpers dereference the wizard without a test of their own and
    // rely on this one.
    if (!m_pWizard) return;
    switch (m_nNacinPrikaza)
    {
    case 0:
        NacrtajOplatu();
        break;
    case 1:
        NacrtajZastitneSlojeve();
        break;
    case 2:
        NacrtajArmaturu();
        break;
    case 3:
        NacrtajPrikaz();
        break;
    default:
        break;
    }
}

// Takes metres, not drawing units, which is why labels pass w.m_dA where the geometry uses a.
CString CEditWithGCWizardTemeljnaStopa::Duzina(double metara) const
{
    return m_formatDuzine.Formatiraj(metara);
}

void CEditWithGCWizardTemeljnaStopa::PripremiKotu(CSimbolKota& k) const
{
    k.SetVelicina(BSimbol::EV_WORLD, 0.01);
    k.SetEndMarker(CSimbolKota::EM_ARROWS);
    k.SetWorldSize(CSimbolKota::EWS_ZOOM_ALL_MAX);
    k.SetTextTransparency(CSimbolKota::ETT_UNCHANGED);
}

void CEditWithGCWizardTemeljnaStopa::Osnova(CDrawHelper& h, bool saStubom)
{
    const CWizardTemeljnaStopa& w = *m_pWizard;
    const double u = m_dMetaraPoJedinici;
    const double a = w.m_dA / u, b = w.m_dB / u, as = w.m_dAs / u, bs = w.m_dBs / u, xs = w.m_dXs / u,
                 ys = w.m_dYs / u;
    // The pad's lower left corner is the origin. The column is given by its axis, so its corner
    // lies half a side back: with xs = 1 and as = 0.4 it spans 0.8 to 1.2.
    h.DrawRectangle(0, 0, a, b);
    if (!saStubom) return;
    h.DrawRectangle(xs - as / 2, ys - bs / 2, as, bs);
    // Only a sloped top has edges running from the pad's corners to the column's; with no rise
    // they would suggest a slope that is not there.
    if (std::fabs(w.m_dD) <= CToler::gDefltTol.GetTackaToler()) return;
    CCmndGfxContext* gc = GetGC();
    gc->SelectPen(m_penOplata);
    gc->Line(0, 0, xs - as / 2, ys - bs / 2);
    gc->Line(a, 0, xs + as / 2, ys - bs / 2);
    gc->Line(a, b, xs + as / 2, ys + bs / 2);
    gc->Line(0, b, xs - as / 2, ys + bs / 2);
}

// Both y, the level of the underside, and stub are in drawing units, so callers divide by the unit
// first.
void CEditWithGCWizardTemeljnaStopa::PresekX(CDrawHelper& h, double y, double stub)
{
    const CWizardTemeljnaStopa& w = *m_pWizard;
    const double u = m_dMetaraPoJedinici;
    SFootingSketch s;
    s.m_dY = y;
    s.m_dPadWidth = w.m_dA / u;
    s.m_dLeftHeight = s.m_dRightHeight = w.m_dC / u;
    s.m_dLeftRise = s.m_dRightRise = w.m_dD / u;
    s.m_dColumnAxis = w.m_dXs / u;
    s.m_dColumnWidth = w.m_dAs / u;
    s.m_dStubHeight = stub;
    h.DrawPadFootingOutline(s);
}

void CEditWithGCWizardTemeljnaStopa::PresekY(CDrawHelper& h, double stub)
{
    const CWizardTemeljnaStopa& w = *m_pWizard;
    const double u = m_dMetaraPoJedinici;
    SFootingSketch s;
    // A quarter turn lays the section on its side: its width runs up along the plan's Y and its
    // height grows towards negative x. Everything placed in this section therefore subtracts its
    // level from -m_dRazmakPogleda.
    s.m_dAngle = std::acos(-1.0) / 2;
    s.m_dX = -m_dRazmakPogleda;
    s.m_dPadWidth = w.m_dB / u;
    s.m_dLeftHeight = s.m_dRightHeight = w.m_dC / u;
    s.m_dLeftRise = s.m_dRightRise = w.m_dD / u;
    s.m_dColumnAxis = w.m_dYs / u;
    s.m_dColumnWidth = w.m_dBs / u;
    s.m_dStubHeight = stub;
    h.DrawPadFootingOutline(s);
}

void CEditWithGCWizardTemeljnaStopa::NacrtajOplatu()
{
    const CWizardTemeljnaStopa& w = *m_pWizard;
    const double u = m_dMetaraPoJedinici, G = m_dRazmakPogleda;
    const double a = w.m_dA / u, b = w.m_dB / u, c = w.m_dC / u, d = w.m_dD / u, as = w.m_dAs / u,
                 bs = w.m_dBs / u, xs = w.m_dXs / u, ys = w.m_dYs / u;
    CDrawHelper h(GetGC(), &m_penOplata, u);
    Osnova(h, true);
    // The column stub is a fixed 0.4 m here, converted to drawing units; the other views use the
    // column's own side as its height.
    PresekX(h, b + G, 0.4 / u);
    PresekY(h, 0.4 / u);

    // Text and row spacing follow the pad's side b, so the picture keeps its proportions at any
    // size: b = 2 gives text 0.08 high and rows 0.12 apart.
    const double t = 0.04 * b, korak = 0.06 * b;
    pgTekst tekst;
    tekst.m_dVisina = t;
    tekst.m_crBoja = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalanTekst;
    CSimbolKota k(GetGC(), m_penKote, tekst, L"Tahoma");
    PripremiKotu(k);
    // The text before the value goes through the translator; mera below uses its format as it
    // stands.
    const auto kolona = [&](const wchar_t* rec, double v)
    {
        CString s;
        s.Format(L"%s %s", (const wchar_t*)gPyLang.Do(rec), (const wchar_t*)Duzina(v));
        return s;
    };
    const auto mera = [&](const wchar_t* format, double v)
    {
        CString s;
        s.Format(format, (const wchar_t*)Duzina(v));
        return s;
    };
    using O = CSimbolKota;
    // Dimensions are nested by multiples of korak: the partial one lies in the first row and the
    // overall one in the second, so their lines do not overlap. For b = 2 the rows below the plan
    // are at -0.12 and -0.24.
    k.CrtajOrto(O::EO_HORIZONTAL, -korak, {0, 0}, {xs, ys}, kolona(ZA_PREVOD(L"xs ="), w.m_dXs));
    k.CrtajOrto(O::EO_HORIZONTAL, -2 * korak, {0, 0}, {a, 0}, mera(L"a = %s", w.m_dA));
    k.CrtajOrto(O::EO_HORIZONTAL, ys - bs / 2 - korak, {xs - as / 2, 0}, {xs + as / 2, 0},
                kolona(ZA_PREVOD(L"as ="), w.m_dAs));
    k.CrtajOrto(O::EO_VERTICAL, xs + as / 2 + korak, {0, ys - bs / 2}, {0, ys + bs / 2},
                kolona(ZA_PREVOD(L"bs ="), w.m_dBs));
    k.CrtajOrto(O::EO_VERTICAL, a + korak, {0, 0}, {0, ys}, kolona(ZA_PREVOD(L"ys ="), w.m_dYs));
    k.CrtajOrto(O::EO_VERTICAL, a + 2 * korak, {0, 0}, {0, b}, mera(L"b = %s", w.m_dB));
    // The alignment stays in force for the calls that follow, so it is changed only after the
    // plan's dimensions. The heights c and d share one column, d starting where c ends.
    k.SetHorizTextAlign(O::EHT_ON_LINE);
    k.CrtajOrto(O::EO_VERTICAL, a + korak, {0, b + G}, {0, b + G + c}, mera(L"c = %s", w.m_dC));
    k.SetVertTextAlign(O::EVT_BELOW);
    k.CrtajOrto(O::EO_VERTICAL, a + korak, {0, b + G + c}, {0, b + G + c + d}, mera(L"d = %s", w.m_dD));
}

void CEditWithGCWizardTemeljnaStopa::NacrtajZastitneSlojeve()
{
    const CWizardTemeljnaStopa& w = *m_pWizard;
    const double u = m_dMetaraPoJedinici;
    const double a = w.m_dA / u, b = w.m_dB / u, av = w.m_dZastitniSlojV / u, ah = w.m_dZastitniSlojH / u;
    CDrawHelper h(GetGC(), &m_penOplata, u);
    // No plan is drawn here, so the section stands on y = 0 and the cover dimensions can start
    // from the origin.
    PresekX(h, 0, w.m_dAs / u);
    SSavijanja s;
    // Without the bending items the diameters are unknown, so both the bars and the cover
    // dimensions are left out.
    if (!ProcitajSavijanja(w, s)) return;
    const double d1 = s.m_item1.GetPrecnik() / u, d2 = s.m_item2.GetPrecnik() / u;
    const bool glavna2 = w.m_serija2.m_bGlavna, glavna1 = w.m_serija1.m_bGlavna;

    GetGC()->SelectPen(m_penSipke);
    // The bar's axis lies half a diameter inside the cover. With a = 2, av = 0.05 and d2 = 0.02 it
    // starts at 0.06 and is 1.88 long, ending at 1.94. When direction 2 is not the main one it
    // rests on the bars of direction 1 and is raised by d1.
    const CPoliLinija2d sipka2 = Skica({av + d2 / 2, ah + (glavna2 ? 0 : d1) + d2 / 2}, {1, 0},
                                       a - 2 * av - d2, w.m_dUgaoX, w.m_oblik2, u);
    h.DrawBarShape(s.m_item2, w.m_oblik2, sipka2, false);
    // The level passed is where the two layers touch: the top of the series 1 bars when they are
    // the lower layer, otherwise the top of the direction 2 bars beneath them.
    h.DrawFootingCrossSectionSketch(
        CTacka(PrviCvor(w.m_serija1.m_linijaSerije).GetX(), ah + (glavna1 ? d1 : d2), 0),
        w.m_serija1.m_linijaSerije, w.m_serija1);

    const double korak = 0.06 * b;
    pgTekst tekst;
    tekst.m_dVisina = 0.04 * b;
    tekst.m_crBoja = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalanTekst;
    CSimbolKota k(GetGC(), m_penKote, tekst, L"Tahoma");
    PripremiKotu(k);
    CString t;
    t.Format(L"av = %s", (const wchar_t*)Duzina(w.m_dZastitniSlojV));
    k.CrtajOrto(CSimbolKota::EO_HORIZONTAL, -korak, {0, 0}, {av, 0}, t);
    t.Format(L"ah = %s", (const wchar_t*)Duzina(w.m_dZastitniSlojH));
    k.CrtajOrto(CSimbolKota::EO_VERTICAL, a + korak, {0, 0}, {0, ah}, t);
}

void CEditWithGCWizardTemeljnaStopa::NacrtajArmaturu()
{
    const CWizardTemeljnaStopa& w = *m_pWizard;
    const double u = m_dMetaraPoJedinici, G = m_dRazmakPogleda;
    const double a = w.m_dA / u, b = w.m_dB / u, av = w.m_dZastitniSlojV / u, ah = w.m_dZastitniSlojH / u;
    CDrawHelper h(GetGC(), &m_penOplata, u);
    // The column is left out so that the plan stays free for the series drawn over it.
    Osnova(h, false);
    PresekX(h, b + G, w.m_dAs / u);
    PresekY(h, w.m_dBs / u);
    SSavijanja s;
    if (!ProcitajSavijanja(w, s)) return;
    const double d1 = s.m_item1.GetPrecnik() / u, d2 = s.m_item2.GetPrecnik() / u;
    const bool glavna1 = w.m_serija1.m_bGlavna, glavna2 = w.m_serija2.m_bGlavna;

    GetGC()->SelectPen(m_penSipke);
    // The sketch line starts at the cover itself, without half a diameter: with a = 2 and av =
    // 0.05 it runs from 0.05 to 1.95. The hook dimensions below reuse this point and add the half
    // diameter themselves.
    const CTacka2d start2(av, b + G + ah + (glavna2 ? 0 : d1));
    const CPoliLinija2d sipka2 = Skica(start2, {1, 0}, a - 2 * av, w.m_dUgaoX, w.m_oblik2, u);
    h.DrawBarShape(s.m_item2, w.m_oblik2, sipka2, false);
    // Up in the turned section is towards negative x, so the cover, and d2 when direction 2 lies
    // below, are subtracted.
    const double xK = -G - ah - (glavna2 ? d2 : 0);
    const CPoliLinija2d sipka1 = Skica({xK, av}, {0, 1}, b - 2 * av, w.m_dUgaoX, w.m_oblik1, u);
    h.DrawBarShape(s.m_item1, w.m_oblik1, sipka1, false);
    h.DrawFootingCrossSectionSketch(
        CTacka(PrviCvor(w.m_serija1.m_linijaSerije).GetX(), b + G + ah + (glavna1 ? d1 : d2), 0),
        w.m_serija1.m_linijaSerije, w.m_serija1);
    // The same contact level as in the section above, mirrored to negative x. The Y coordinate
    // comes from the series line because this series is spread along Y.
    h.DrawFootingCrossSectionSketch(
        CTacka(-G - ah - (glavna2 ? d2 : d1), PrviCvor(w.m_serija2.m_linijaSerije).GetY(), 0),
        w.m_serija2.m_linijaSerije, w.m_serija2);
    {
        CDrawHelperTS ts(GetGC(), &m_penSipke, u);
        ts.DrawSeriesInLongSection(0.04, 0, w, s.m_item1, m_formatDuzine);
        ts.DrawSeriesInLongSection(0.04, 1, w, s.m_item2, m_formatDuzine);
    }

    const double korak = 0.06 * b;
    pgTekst tekst;
    tekst.m_dVisina = 0.04 * b;
    tekst.m_crBoja = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalanTekst;
    using O = CSimbolKota;

    // Hook heights and hook lengths of each bar shape.
    CSimbolKota kuke(GetGC(), m_penKote, tekst, L"Tahoma");
    PripremiKotu(kuke);
    kuke.SetHorizTextAlign(O::EHT_ON_LINE);
    kuke.SetVertTextAlign(O::EVT_ABOVE);
    const auto oznaka = [&](const wchar_t* ime, double v)
    {
        CString t;
        t.Format(L"%s = %s", ime, (const wchar_t*)Duzina(v));
        return t;
    };
    // Dimensions the first leg from node 1 to node 0, or the last from the end node to the one
    // before. Both run against the polyline's order, so the offset to the left of A to B falls on
    // the same side of the bar for both. For A = (0, 0) and B = (0, 2) the normal is (-1, 0),
    // placing the dimension korak to the left.
    const auto duzinaKuke = [&](const CPoliLinija2d& p, bool prva, const wchar_t* ime, double v)
    {
        const int n = p.BrojCvorova();
        if (n < 2) return;
        const CTacka2d A = prva ? p.GetCvor(1) : p.GetCvor(n - 1), B = prva ? p.GetCvor(0) : p.GetCvor(n - 2);
        CVektor2d e(B.GetX() - A.GetX(), B.GetY() - A.GetY());
        const double L = std::hypot(e.GetX(), e.GetY());
        // Coinciding nodes give no direction, and the divisions below would fail.
        if (L <= 0) return;
        const CVektor2d n90(-e.GetY() / L, e.GetX() / L);
        const CTacka2d kroz(A.GetX() + n90.GetX() * korak, A.GetY() + n90.GetY() * korak);
        kuke.Crtaj(kroz, CVektor2d(e.GetX() / L, e.GetY() / L), A, B, oznaka(ime, v));
    };
    // The flags stand for h1, l1, h2 and l2 in that order. The first hook is labelled plain h or l
    // unless the second hook's measure is used too, when it needs its number. The uX branch takes
    // its base from start2 and d2, and the other from xK, so each fits only the shape it is called
    // with below.
    const auto kukeOblika = [&](const CPodaciOblikSipke& oblik, const CPoliLinija2d& skica, bool uX)
    {
        bool koristi[4];
        oblik.GetKoriscenjeMera(koristi);
        const wchar_t* h1 = koristi[2] ? L"h1" : L"h";
        const wchar_t* l1 = koristi[3] ? L"l1" : L"l";
        const double h = oblik.m_dH1 / u, h2 = oblik.m_dH2 / u;
        if (uX)
        {
            const double yB = start2.GetY() + d2 / 2;
            if (koristi[0])
                kuke.CrtajOrto(O::EO_VERTICAL, av - korak, {av, yB}, {av, yB + h}, oznaka(h1, oblik.m_dH1));
            if (koristi[2])
                kuke.CrtajOrto(O::EO_VERTICAL, a - av + korak, {a - av, yB}, {a - av, yB + h2},
                               oznaka(L"h2", oblik.m_dH2));
        }
        else
        {
            // In the turned section the hooks rise towards negative x, so their heights become
            // horizontal dimensions starting at xK.
            if (koristi[0])
                kuke.CrtajOrto(O::EO_HORIZONTAL, av - 1.5 * korak, {xK, av}, {xK - h, av},
                               oznaka(h1, oblik.m_dH1));
            if (koristi[2])
                kuke.CrtajOrto(O::EO_HORIZONTAL, b - av + korak, {xK, b - av}, {xK - h2, b - av},
                               oznaka(L"h2", oblik.m_dH2));
        }
        // A hook length of zero gets no label even when the shape uses that measure.
        if (koristi[1] && oblik.m_dL1 != 0) duzinaKuke(skica, true, l1, oblik.m_dL1);
        if (koristi[3] && oblik.m_dL2 != 0) duzinaKuke(skica, false, L"l2", oblik.m_dL2);
    };
    // Direction 2 bars run along X and appear lengthwise in the upper section; direction 1 bars
    // run along Y. The series themselves spread the other way, which is why series 1 has the X
    // segments below.
    kukeOblika(w.m_oblik2, sipka2, true);
    kukeOblika(w.m_oblik1, sipka1, false);

    // The segments of both directions.
    CSimbolKota segmenti(GetGC(), m_penKote, tekst, L"Tahoma");
    PripremiKotu(segmenti);
    const auto nizSegmenata = [&](const CPodaciTriSegmentaSerije& serija, const wchar_t* slovo, bool uX)
    {
        double od = 0;
        for (int i = 0; i < 3; ++i)
        {
            const double duz = serija.m_segmenti[i].m_dDuzina / u;
            // The first segment is drawn whatever its length; a later one without a positive
            // length ends the row. Lengths 0.5, 1.0 and 0 give X1 from 0 to 0.5, X2 from 0.5 to
            // 1.5 and no third.
            if (i > 0 && !(duz > 0)) break;
            CString t;
            t.Format(L"%s%d", slovo, i + 1);
            if (uX)
                segmenti.CrtajOrto(O::EO_HORIZONTAL, b + korak, {od, 0}, {od + duz, 0}, t);
            else
                segmenti.CrtajOrto(O::EO_VERTICAL, -korak, {0, od}, {0, od + duz}, t);
            od += duz;
        }
    };
    nizSegmenata(w.m_serija1, L"X", true);
    nizSegmenata(w.m_serija2, L"Y", false);
}

void CEditWithGCWizardTemeljnaStopa::NacrtajPrikaz()
{
    // Not const, unlike in the other views, because section outlines, bars and lengths are stored
    // in the wizard below.
    CWizardTemeljnaStopa& w = *m_pWizard;
    const double u = m_dMetaraPoJedinici, G = m_dRazmakPogleda;
    const double a = w.m_dA / u, b = w.m_dB / u, av = w.m_dZastitniSlojV / u, ah = w.m_dZastitniSlojH / u;
    CDrawHelper h(GetGC(), &m_penOplata, u);
    if (w.m_bPrikaziOplatu)
    {
        Osnova(h, true);
        if (w.m_bHorizontalniPresek) PresekX(h, b + G, w.m_dAs / u);
        if (w.m_bVertikalniPresek) PresekY(h, w.m_dBs / u);
    }
    // Leaving here, or on missing bending items, keeps the outlines and bar lengths from an
    // earlier drawing in the wizard.
    if (!w.m_bArmatura) return;
    SSavijanja s;
    if (!ProcitajSavijanja(w, s)) return;
    const double d1 = s.m_item1.GetPrecnik() / u, d2 = s.m_item2.GetPrecnik() / u;
    const bool glavna2 = w.m_serija2.m_bGlavna;
    const CToler& tol = CToler::gDefltTol;
    GetGC()->SelectPen(m_penSipke);

    // The section bars, which the creation places as the directions' section outlines.
    const CPoliLinija2d sipka2 =
        Skica({av, b + G + ah + (glavna2 ? 0 : d1)}, {1, 0}, a - 2 * av, w.m_dUgaoX, w.m_oblik2, u);
    // Stored before the visibility test, so the outline is current even when this section is not
    // shown.
    w.m_serija2.m_konturaUPreseku = CPoliLinija3d(sipka2, tol);
    if (w.m_bHorizontalniPresek)
    {
        h.DrawBarShape(s.m_item2, w.m_oblik2, sipka2, false);
        // The labels start 1.2 times the pad height c away from the bar: upwards here, and towards
        // negative x for the turned section, whose height runs that way.
        OznakeSipki(h, w.m_serija2, w.m_oblik2, s.m_segmenti2, sipka2, CVektor(1, 0, 0), a - 2 * av,
                    CVektor(0, 1.2 * w.m_dC / u, 0));
    }
    const CPoliLinija2d sipka1 =
        Skica({-G - ah - (glavna2 ? d2 : 0), av}, {0, 1}, b - 2 * av, w.m_dUgaoX, w.m_oblik1, u);
    w.m_serija1.m_konturaUPreseku = CPoliLinija3d(sipka1, tol);
    if (w.m_bVertikalniPresek)
    {
        h.DrawBarShape(s.m_item1, w.m_oblik1, sipka1, false);
        OznakeSipki(h, w.m_serija1, w.m_oblik1, s.m_segmenti1, sipka1, CVektor(0, 1, 0), b - 2 * av,
                    CVektor(-1.2 * w.m_dC / u, 0, 0));
    }

    // Each segment's bar and developed length.
    const CPoliLinija2d skica1 = Skica({PrviCvor(w.m_serija1.m_linijaSerije).GetX(), av}, {0, 1}, b - 2 * av,
                                       w.m_dUgaoX, w.m_oblik1, u);
    const CPoliLinija2d skica2 = Skica({av, PrviCvor(w.m_serija2.m_linijaSerije).GetY()}, {1, 0}, a - 2 * av,
                                       w.m_dUgaoX, w.m_oblik2, u);
    // Each of the three segments is computed, used or not. This has to precede the Segmenti calls
    // below, which copy the bars and lengths for the series to draw.
    for (int i = 0; i < 3; ++i)
    {
        CPodaciSegmentaSerije& g1 = w.m_serija1.m_segmenti[i];
        g1.m_dDuzinaSipke =
            h.GetBarShapeLength(skica1, s.m_segmenti1[i], w.m_oblik1.m_bKaoUzengija,
                                w.m_oblik1.m_eKukaPocetak, w.m_oblik1.m_eKukaKraj, g1.m_sipka);
        CPodaciSegmentaSerije& g2 = w.m_serija2.m_segmenti[i];
        g2.m_dDuzinaSipke =
            h.GetBarShapeLength(skica2, s.m_segmenti2[i], w.m_oblik2.m_bKaoUzengija,
                                w.m_oblik2.m_eKukaPocetak, w.m_oblik2.m_eKukaKraj, g2.m_sipka);
    }

    // The series cut in the sections.
    const bool glavna1 = w.m_serija1.m_bGlavna;
    CDrawHelperTS ts(GetGC(), &m_penSipke, u);
    const double sRazmera = ts.DrawingScale();
    const auto stil = StilSerije<CPodaciStilaKote_SerijaUPoprecnomPreseku>(SerijaUPoprecnomPreseku,
                                                                           w.m_strStilKoteSerijeUPreseku);
    if (w.m_bHorizontalniPresek)
        ts.DrawSeriesInCrossSection((1 - 0.27) * b + G + ah + (glavna1 ? d1 : d2), Segmenti(w.m_serija1), w,
                                    w.m_serija1, w.m_oblik1, 0.04, stil, s.m_item1.GetNaziv(), true,
                                    sRazmera);
    if (w.m_bVertikalniPresek)
        ts.DrawSeriesInCrossSection(-0.65 * a - G - ah - (glavna2 ? d2 : d1), Segmenti(w.m_serija2), w,
                                    w.m_serija2, w.m_oblik2, 0.04, stil, s.m_item2.GetNaziv(), false,
                                    sRazmera);

    // The series in plan.
    const auto stilO =
        StilSerije<CPodaciStilaKote_SerijaUOsnovi>(SerijaUOsnovi, w.m_strStilKoteSerijeUOsnovi);
    ts.DrawSeriesInPlan(Segmenti(w.m_serija1), w, w.m_serija1, w.m_oblik1, false, w.m_oblik1.m_bKaoUzengija,
                        0.04, stilO, s.m_item1.GetNaziv(), sRazmera);
    ts.DrawSeriesInPlan(Segmenti(w.m_serija2), w, w.m_serija2, w.m_oblik2, true, w.m_oblik2.m_bKaoUzengija,
                        0.04, stilO, s.m_item2.GetNaziv(), sRazmera);
}

void CEditWithGCWizardTemeljnaStopa::OznakeSipki(CDrawHelper& h, const CPodaciTriSegmentaSerije& serija,
                                                 const CPodaciOblikSipke& oblik,
                                                 const COblikovanjeArmatureItem (&itemi)[3],
                                                 const CPoliLinija2d& sipka, const CVektor& smer,
                                                 double duzina, const CVektor& odmak)
{
    // The node count is tested before node 0 is read below; an empty sketch gets no labels.
    if (!m_pWizard->m_bKotePoduzneSipke || sipka.BrojCvorova() == 0) return;
    const CTacka2d P2 = sipka.GetCvor(0);
    // All segments share this one point, 0.68 of the way along the bar: for a length of 1.9 it
    // lies 1.292 from the first node.
    const CTacka R = CTacka(P2.GetX(), P2.GetY(), 0) + smer * (0.68 * duzina);
    SOznakeSipki o;
    o.m_dFaktor = m_dRazmera;
    o.m_strStil = m_pWizard->m_strStilKotePoduzneSipke;
    o.m_strOznakaCelika = m_pWizard->m_strCelik;
    for (int i = 0; i < 3; ++i)
    {
        const CPodaciSegmentaSerije& g = serija.m_segmenti[i];
        // The first segment is always listed, later ones only with a position assigned. Each pass
        // adds one entry to every array, so equal indexes keep describing the same segment.
        if (i > 0 && g.m_nPozicija == -1) continue;
        CPoliLinija3d savijena;
        o.m_oznake.Add(g.m_strOznaka);
        o.m_pozicije.Add(g.m_nPozicija);
        // Excluded bars are not counted: 12 bars with 2 excluded are labelled as 10.
        o.m_komadi.Add(g.m_nBrojSipki - g.m_nIskljuceno);
        // Only the length is wanted here; the bent bar goes into a local that is dropped, so the
        // wizard's segments stay unchanged.
        o.m_duzine.Add(h.GetBarShapeLength(sipka, itemi[i], oblik.m_bKaoUzengija, oblik.m_eKukaPocetak,
                                           oblik.m_eKukaKraj, savijena));
        o.m_tacke.Add(R);
    }
    const auto oznaka = h.BarLabelsDrawing(o);
    if (!oznaka) return;
    CCrtezMultikote& crtez = oznaka->m_crtez;
    crtez.m_tPocetak = R + odmak;
    crtez.m_vPravac = smer;
    // The directions are set to +X whatever smer is, so the labels of the turned section are laid
    // out like those of the upper one.
    for (int i = 0; i < crtez.m_nizSmerova.GetSize(); ++i)
        crtez.m_nizSmerova[i] = CVektor(1, 0, 0);
    const double H = oznaka->m_tekst.VisinaKote() / m_dMetaraPoJedinici;
    CCmndGfxContext* gc = GetGC();
    // Zoom-all updating is off while the labels are drawn and then put back to its previous state.
    // The extents are afterwards widened by a single point, the labels' start raised by the text
    // height, so the rest of the labels does not shrink the footing in the view.
    const int prethodni = gc->SetZoomAllUpdateStatus(0);
    crtez.Crtaj(gc);
    gc->SetZoomAllUpdateStatus(prethodni);
    gc->UpdateZoomAllGabarit(CTacka2d(crtez.m_tPocetak.GetX(), crtez.m_tPocetak.GetY() + H));
}
