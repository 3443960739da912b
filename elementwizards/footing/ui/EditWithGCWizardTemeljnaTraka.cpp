/*
 * Draws the strip footing preview in one of four modes: formwork with dimensions, covers, bar
 * arrangement, and the chosen views with labels. Wizard lengths are in metres and are divided by
 * k, the metres per drawing unit; the cross section starts at x = 0 and the side view at the
 * footing width plus a gap. The bar modes work on copies in SKopije, shape and draw them, and hand
 * them back to the wizard through Vrati. Dimensions of the bar arrangement read those written-back
 * polylines, so Armatura has to run before KoteArmature.
 */
#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaTraka.h"
#include "command/core/PripremaPregleda.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "elementwizards/footing/BarSketch.h"
#include "elementwizards/footing/ui/DrawHelperTT.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/series/SegmentLinijeSerije.h"
#include "settings/ConfigList.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/creation/Otvoreno.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/SimbolKota.h"
#include "settings/EntityDrawSettings.h"

namespace
{
// The side view starts this far (metres) right of the cross section; the wall stub is this high.
constexpr double kRazmakPogleda = 0.45;
// Both constants are metres and have to be divided by k at every use: with 0.001 m per drawing
// unit the stub becomes 250 units high.
constexpr double kVisinaZida = 0.25;

// The document's series style of the name (null: its class's default name), its first when the
// name is not there.
template <class Stil> Stil StilSerije(EKlasaStilaKotiranja klasa, const CString* ime = nullptr)
{
    // The default-constructed style is the answer on every early exit and when the entry found is
    // of another type, so callers need no check of their own.
    Stil stil;
    CBaseManager mgr;
    CId id;
    if (!CDokument::exists(mgr, id)) return stil;
    TOtvoreno<const CDokument> d(mgr, id);
    if (!d) return stil;
    const AConfigList* lista = d->GetStilKoteR().ConfigListR(klasa);
    if (!lista || lista->Count() <= 0) return stil;
    const int i = lista->Find(ime ? *ime : d->GetStilKoteR().DajDefaultNazivStila(klasa, 0));
    // A negative index from Find falls back to entry 0, which exists because empty lists have
    // already returned. The style is copied by value, so the result does not depend on the
    // document staying open after d is gone.
    if (const auto* s = dynamic_cast<const Stil*>(lista->DataR(i >= 0 ? i : 0))) stil = *s;
    return stil;
}

// What a reinforcement picture works on: copies of the series and shapes, changed while drawing
// and written back at the end, and the bending items of both transverse series, the bottom and
// the first top series with the drawing's scale.
struct SKopije
{
    // The copies are taken before the document is looked for, so without a document the series and
    // shapes are still filled; just the bending items stay default-constructed and the scale stays
    // 1.0.
    explicit SKopije(const CWizardTemeljnaTraka& w)
        : t1(w.m_serijaPoprecna1), t2(w.m_serijaPoprecna2), dd(w.m_serijaPoduznaDonja),
          g1(w.m_serijaPoduznaGornja1), g2(w.m_serijaPoduznaGornja2), o1(w.m_oblikPoprecne1),
          o2(w.m_oblikPoprecne2), od(w.m_oblikPoduzneDonje), og(w.m_oblikPoduzneGornje)
    {
        CBaseManager mgr;
        CId id;
        if (!CDokument::exists(mgr, id)) return;
        TOtvoreno<const CDokument> d(mgr, id);
        if (!d) return;
        const CPropis& propis = d->GetPropis();
        // Each item is looked up by the wizard's steel and the series' own shape mark. I4 comes
        // from the first top series, and the drawing code uses it for both top series, which also
        // share one shape.
        I1 = propis.GetOblArm(w.m_strCelik, t1.m_strOblArm);
        I2 = propis.GetOblArm(w.m_strCelik, t2.m_strOblArm);
        I3 = propis.GetOblArm(w.m_strCelik, dd.m_strOblArm);
        I4 = propis.GetOblArm(w.m_strCelik, g1.m_strOblArm);
        razmera = d->GetRazmera();
    }
    // Hands back all nine copies, including those a mode did not change. Anything set on the
    // wizard's own series or shapes between the construction of the copies and this call is
    // replaced.
    void Vrati(CWizardTemeljnaTraka& w) const
    {
        w.PostaviOblikPoprecne1(o1);
        w.PostaviOblikPoprecne2(o2);
        w.PostaviOblikPoduzneDonje(od);
        w.PostaviOblikPoduzneGornje(og);
        w.PostaviSerijuPoduznuDonju(dd);
        w.PostaviSerijuPoduznuGornju1(g1);
        w.PostaviSerijuPoduznuGornju2(g2);
        w.PostaviSerijuPoprecnu1(t1);
        w.PostaviSerijuPoprecnu2(t2);
    }

    // Two transverse series come first, then the bottom longitudinal one and the two top ones. The
    // shapes follow the same split, except that the longitudinal bars have one shape for the
    // bottom and one for the top.
    CPodaciSerijeUzn t1, t2;
    CPodaciSerijePoduzne dd, g1, g2;
    CPodaciOblikUzengije o1, o2;
    CPodaciOblikSipke od, og;
    COblikovanjeArmatureItem I1, I2, I3, I4;
    double razmera = 1.0;
};

// The bottom bar typed by its end legs w and the room U (metres): straight without legs, a U
// with legs w within the room, else legs U with returns of w - U. Without room (a thin footing
// with large covers) it stays straight with no legs rather than get legs of no height.
void TipDonje(CPodaciOblikSipke& od, double w, double U)
{
    // Both w and U are metres and are compared with the default tolerance. The lack of room is
    // tested first, because a zero or negative U would otherwise reach the last branch and become
    // a leg height.
    const CToler& tol = CToler::gDefltTol;
    if (!CToler::Veci(U, 0.0, tol))
    {
        od.m_dH1 = od.m_dH2 = od.m_dL1 = od.m_dL2 = 0.0;
        od.SetTipOblika(etoPrava);
    }
    else if (CToler::Jednaki(w, 0.0, tol))
        od.SetTipOblika(etoPrava);
    else if (CToler::ManjiJednak(w, U, tol))
    {
        // With w = 0.15 and U = 0.20 the legs fit, so both are 0.15 and there are no returns.
        od.m_dH1 = od.m_dH2 = w;
        od.SetTipOblika(etoU);
    }
    else
    {
        // The total end length w is kept and split: with w = 0.30 and U = 0.20 the legs take 0.20
        // and the returns the other 0.10.
        od.m_dH1 = od.m_dH2 = U;
        od.m_dL1 = od.m_dL2 = w - U;
        od.SetTipOblika(etoUSKukama);
    }
}

// The top bars of the side view: the heights each copy of the top bar is moved to, with the bars
// it stands for. One copy for a flat top (both series, the second not for a closed transverse
// shape); else one per bar of the first segment of top series 1 raised along its slope (for both
// series when the second is alike), then of top series 2.
template <class F>
void GornjeUBocnom(const CWizardTemeljnaTraka& w, const CPodaciSerijePoduzne& g1,
                   const CPodaciSerijePoduzne& g2, F kopija)
{
    // Works from the series lines as they stand in g1 and g2 at the time of the call and reports
    // through kopija(height, count), so the caller decides what is drawn or labelled. A segment
    // index of -1 in the first transverse shape means there is no second top segment.
    const CToler& tol = CToler::gDefltTol;
    const int s2 = w.m_oblikPoprecne1.m_nSegment2;
    const CPoliLinija3d& l1 = g1.m_linijaSerije.GetPoli3d();
    const double len1 = l1.Duzina(), len2 = g2.m_linijaSerije.GetPoli3d().Duzina();
    // The height of the first node of series 1 is the base for both series; an empty line gives 0
    // instead of reading a missing node.
    const double y1 = l1.BrojCvorova() > 0 ? l1.GetCvor(0).GetY() : 0.0;
    const auto prvihKomada = [](const CPodaciSerijePoduzne& s)
    {
        const OCArray<CSegmentLinijeSerije>& segmenti = s.m_linijaSerije.GetSegmenteLS();
        return segmenti.GetSize() > 0 ? segmenti[0].GetBrojKomada() : 0;
    };
    const auto poSegmentu = [&](const CPodaciSerijePoduzne& s, double ugao, double len, int komada)
    {
        const OCArray<CSegmentLinijeSerije>& segmenti = s.m_linijaSerije.GetSegmenteLS();
        if (segmenti.GetSize() == 0) return;
        // The parameter is the bar's fraction of the line length, and the 1 passed is the end
        // parameter of the segment, here the end of the line. The angle is in radians. For a base
        // of 0.30, a slope of 30 degrees, a length of 2.0 and a parameter of 0.5 the bar lies at
        // 0.30 + 0.5 * 2.0 * 0.5 = 0.80.
        for (int i = 0; i < segmenti[0].GetBrojKomada(); ++i)
            kopija(y1 + std::sin(ugao) * len * segmenti[0].GetParametarNaKomJeSipka(i, 1), komada);
    };
    // On a flat top the bars lie at one height, so one copy carries the sum: four bars in each
    // first segment give 8, or 4 for a closed shape. On slopes with lines of equal length one copy
    // per bar stands for the pair, hence a count of 2.
    const int tip = w.m_oblikPoprecne1.GetTipOblika();
    if (CToler::Jednaki(w.m_dVisinaNagiba, 0.0, tol))
        kopija(y1,
               prvihKomada(g1) + (tip == etoZatvoren || tip == etoZatvorenSPreklopom ? 0 : prvihKomada(g2)));
    else if (s2 == -1 || CToler::Jednaki(len1, len2, tol))
        poSegmentu(g1, w.m_dUgaoNagiba1, len1, s2 == -1 ? 1 : 2);
    else
    {
        // With lines of different length the bars of the two slopes do not share heights, so each
        // series gets its own copies and each copy stands for one bar.
        poSegmentu(g1, w.m_dUgaoNagiba1, len1, 1);
        poSegmentu(g2, w.m_dUgaoNagiba2, len2, 1);
    }
}

// Takes the polyline by value, so the caller's one stays at its place and can be shifted again for
// the next copy.
CPoliLinija2d Pomerena(CPoliLinija2d p, double dy)
{
    CTransform2d t;
    t.Transliraj(CVektor2d(0, dy));
    p.Transformisi(t);
    return p;
}

// The width is 1 for every pen, but the flag decides what it measures: pixels for formwork, axis
// and dimension pens, not pixels for the bar and stirrup pens.
pgLinija Pero(int tip, COLORREF boja, int uPikselima)
{
    pgLinija p;
    p.m_nTip = tip;
    p.m_dDebljina = 1.0;
    p.m_bDebljinaUPikselima = uPikselima;
    p.m_crBoja = boja;
    return p;
}
} // namespace

// Scale, units and pens are read once here and kept for the life of the control; Draw does not
// refresh them. Without a document the members keep the values they had before this body.
CEditWithGCWizardTemeljnaTraka::CEditWithGCWizardTemeljnaTraka(CWizardTemeljnaTraka* wizard)
    : m_pWizard(wizard)
{
    {
        CBaseManager mgr;
        CId id;
        if (CDokument::exists(mgr, id))
            if (TOtvoreno<const CDokument> d(mgr, id); d)
            {
                m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
                m_dRazmera = d->GetRazmera();
                m_eJedinicaDuzine = d->GetJedinicaDuzineZaAcu();
            }
    }
    // k divides nearly every length in the drawing, so it must be positive. Written as a negated
    // comparison, the test also catches a NaN, which x <= 0 would let through.
    if (!(m_dMetaraPoJedinici > 0)) m_dMetaraPoJedinici = 1.0;
    m_formatDuzine.m_jedinica = CComplexUnit(CMeasurementUnit(m_eJedinicaDuzine, 0));
    m_formatDuzine.m_iPrikazSimbola = 0;
    m_formatDuzine.m_bFiksniBrojDecimala = 1;
    // The number of decimals follows from the metres per drawing unit, so the corrected value has
    // to be in place before this call.
    m_formatDuzine.m_iBrojDecimala = gfnAcuEditBrojDecimala(m_dMetaraPoJedinici);
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    m_penOplata = Pero(0, (COLORREF)s.m_Dijalog.m_NormalnaLinija, 1);
    m_penOsa = Pero(3, (COLORREF)s.m_Dijalog.m_NormalnaLinija, 1);
    // Stirrup and bar colours are stored as colour indices and need converting to RGB, while the
    // dialog colours are used as they are.
    m_penUzengije = Pero(0, (COLORREF)AcedGetRGB(s.m_Sipka.m_Boja.m_nBojaUzengije), 0);
    m_penSipke = Pero(0, (COLORREF)AcedGetRGB(s.m_Sipka.m_Boja.m_nBojaSipke), 0);
    m_penKote = Pero(0, (COLORREF)s.m_Dijalog.m_SekundarnaLinija, 1);
}

void CEditWithGCWizardTemeljnaTraka::PreDraw()
{
    gfnPripremaPregleda(GetGC());
}

void CEditWithGCWizardTemeljnaTraka::Draw()
{
    // The drawing methods dereference the wizard without a test of their own, so a null one has to
    // stop here. An unknown mode draws nothing.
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

// Text height as a fraction of the height of the zoom-all box, so labels keep their proportion to
// the picture whatever the footing's size: 0.08 of a box 1.5 high gives 0.12.
double CEditWithGCWizardTemeljnaTraka::VisinaTeksta(double deo) const
{
    const CGabarit2d& g = const_cast<CEditWithGCWizardTemeljnaTraka*>(this)->GetGC()->GetZoomAllGabarit();
    return deo * g.GetDeltaY();
}

pgTekst CEditWithGCWizardTemeljnaTraka::TekstKote(double visina) const
{
    pgTekst tekst;
    tekst.m_dVisina = visina;
    tekst.m_crBoja = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalanTekst;
    return tekst;
}

// Expects a format with exactly one %s, which receives the length already formatted in the
// document's unit. The value is passed in metres, not in drawing units.
CString CEditWithGCWizardTemeljnaTraka::Mera(const wchar_t* format, double metara) const
{
    CString s;
    s.Format(format, (const wchar_t*)m_formatDuzine.Formatiraj(metara));
    return s;
}

// Gives the dimension lines of the different modes the same arrows and size. It is called right
// after the symbol is constructed, before the first line is drawn with it.
void CEditWithGCWizardTemeljnaTraka::PripremiKotu(CSimbolKota& k) const
{
    k.SetVelicina(BSimbol::EV_WORLD, 0.01);
    k.SetEndMarker(CSimbolKota::EM_ARROWS);
    k.SetWorldSize(CSimbolKota::EWS_ZOOM_ALL_MAX);
    k.SetTextTransparency(CSimbolKota::ETT_UNCHANGED);
}

// Draws the empty formwork once per height in kopije, cross sections and side views alike. Mode 2
// passes several heights to stack its copies; the bars are added separately by Armatura, which
// must use the same heights.
void CEditWithGCWizardTemeljnaTraka::Obrisi(CDrawHelperTT& h, const std::vector<double>& kopije) const
{
    const CWizardTemeljnaTraka& w = *m_pWizard;
    const double k = m_dMetaraPoJedinici;
    const double A = w.m_dSirina / k, L = w.m_dDuzina / k, C = w.m_dVisina / k, D = w.m_dVisinaNagiba / k,
                 X = w.m_dPolozajZida / k, B = w.m_dSirinaZida / k;
    SFootingSketch s;
    s.ClearDimensions();
    s.m_dPadWidth = A;
    s.m_dStripWidth = L;
    s.m_dLeftHeight = s.m_dRightHeight = C;
    s.m_dLeftRise = s.m_dRightRise = D;
    // The outline wants the wall's axis while the wizard holds its left face, hence the half
    // width: a face at 0.40 and a width of 0.30 give 0.55. In the other direction the wall is as
    // long as the strip, so its axis is L / 2.
    s.m_dColumnAxis = X + B / 2;
    s.m_dSecondAxis = L / 2;
    s.m_dColumnWidth = B;
    s.m_dSecondWidth = L;
    s.m_dStubHeight = kVisinaZida / k;
    h.PostaviDruguOlovku(&m_penOsa);
    // The cross sections of every copy, then the side views.
    for (double y : kopije)
    {
        s.m_dY = y;
        h.DrawPadFootingOutline(s);
    }
    // One sketch serves both loops, so the shift is made once between them. Inside the second loop
    // it would add up and push each further copy to the right.
    s.m_dX += A + kRazmakPogleda / k;
    for (double y : kopije)
    {
        s.m_dY = y;
        h.DrawStripFootingOutline(s);
    }
}

// Dimensions every input of the formwork page around the outlines: widths below, the wall's
// position above, heights to the right of the cross section.
void CEditWithGCWizardTemeljnaTraka::NacrtajOplatu()
{
    const CWizardTemeljnaTraka& w = *m_pWizard;
    const double k = m_dMetaraPoJedinici;
    const double A = w.m_dSirina / k, L = w.m_dDuzina / k, C = w.m_dVisina / k, D = w.m_dVisinaNagiba / k,
                 X = w.m_dPolozajZida / k, B = w.m_dSirinaZida / k;
    CDrawHelperTT h(GetGC(), &m_penOplata, k);
    Obrisi(h);

    const double t = VisinaTeksta(0.08), H = C + D, T = H + B, Lx = A + kRazmakPogleda / k;
    CSimbolKota kota(GetGC(), m_penKote, TekstKote(t), L"Tahoma");
    PripremiKotu(kota);
    const auto mera = [&](const wchar_t* format, double v) { return Mera(format, v); };
    using O = CSimbolKota;
    kota.CrtajOrto(O::EO_HORIZONTAL, -2 * t, {0, 0}, {A, 0}, mera(L"a = %s", w.m_dSirina));
    kota.CrtajOrto(O::EO_HORIZONTAL, -2 * t, {Lx, 0}, {Lx + L, 0}, mera(L"L = %s", w.m_dDuzina));
    // The alignments set on the symbol stay in force until changed, so the order of these calls
    // matters. The text of b goes below its line, between two neighbours above theirs, which keeps
    // short adjacent spans readable.
    kota.SetHorizTextAlign(O::EHT_ON_LINE);
    kota.CrtajOrto(O::EO_HORIZONTAL, T + 2 * t, {0, T}, {X, T}, mera(L"x = %s", w.m_dPolozajZida));
    kota.SetVertTextAlign(O::EVT_BELOW);
    kota.CrtajOrto(O::EO_HORIZONTAL, T + 2 * t, {X, T}, {X + B, T}, mera(L"b = %s", w.m_dSirinaZida));
    kota.SetVertTextAlign(O::EVT_ABOVE);
    // The remainder right of the wall is derived, not entered: a width of 2.0 with the wall from
    // 0.8 and 0.3 wide shows 0.9.
    kota.CrtajOrto(O::EO_HORIZONTAL, T + 2 * t, {X + B, T}, {A, T},
                   mera(L"%s", w.m_dSirina - (w.m_dPolozajZida + w.m_dSirinaZida)));
    kota.SetVertTextAlign(O::EVT_ABOVE);
    kota.CrtajOrto(O::EO_VERTICAL, A + 2 * t, {A, 0}, {A, C}, mera(L"c = %s", w.m_dVisina));
    kota.SetVertTextAlign(O::EVT_BELOW);
    kota.SetHorizTextAlign(O::EHT_ON_LINE);
    kota.CrtajOrto(O::EO_VERTICAL, A + 2 * t, {A, C}, {A, H}, mera(L"d = %s", w.m_dVisinaNagiba));
}

// Shared by the covers' picture (nacin 1) and the reinforcement picture (nacin 2). It builds the
// axis polylines, stores them in the series, draws bars and series, and finally updates the
// wizard, so it changes data even though it is a drawing step.
void CEditWithGCWizardTemeljnaTraka::Armatura(CDrawHelperTT& h, int nacin)
{
    CWizardTemeljnaTraka& w = *m_pWizard;
    const double k = m_dMetaraPoJedinici;
    const double A = w.m_dSirina / k, L = w.m_dDuzina / k, C = w.m_dVisina / k;
    const double Z1 = w.m_dZastitniSloj1 / k, Z2 = w.m_dZastitniSloj2 / k, Z3 = w.m_dZastitniSloj3 / k;
    const double Lx = A + kRazmakPogleda / k;
    const CToler& tol = CToler::gDefltTol;

    SKopije c(w);
    auto &t1 = c.t1, &t2 = c.t2;
    auto &dd = c.dd, &g1 = c.g1, &g2 = c.g2;
    auto &o1 = c.o1, &o2 = c.o2;
    auto &od = c.od, &og = c.og;
    const auto &I1 = c.I1, &I2 = c.I2, &I3 = c.I3, &I4 = c.I4;
    const double D1 = I1.GetPrecnik() / k, D3 = I3.GetPrecnik() / k, D4 = I4.GetPrecnik() / k;
    const auto stilPod = StilSerije<CPodaciStilaKote_SerijaUPoduznomPreseku>(SerijaUPoduznomPreseku);
    const auto stilPop = StilSerije<CPodaciStilaKote_SerijaUPoprecnomPreseku>(SerijaUPoprecnomPreseku);
    CCmndGfxContext* gc = GetGC();
    const pgLinija& penPoprecne = w.m_bUzengija ? m_penUzengije : m_penSipke;

    // The transverse bars placed by their axis at the covers. The covers' picture draws bar 1;
    // the reinforcement picture draws bar 1 in the top copy and again at the bottom, bar 2 in the
    // middle copy, and the series keep the bars of their copies.
    const bool armatura = nacin == 2;
    // The stacking unit is the full height of one picture, stub included. The factors 10 and 6 are
    // repeated in NacrtajArmaturu and KoteArmature and have to change together, or bars, outlines
    // and dimensions drift apart. For a rise of 0.20 and a height of 0.30, H is 0.75 m and the
    // copies lie at 7.5 m and 4.5 m.
    const double H = w.m_dVisinaNagiba / k + C + kVisinaZida / k;
    const double y1 = armatura ? 10 * H : 0.0, y2 = armatura ? 6 * H : 0.0;
    const auto poprecna = [&](APodaciOblikSipke& o, double y)
    {
        CBarSketch skica(CTacka2d(Z1, y + Z2), CVektor2d(1, 0), A - 2 * Z1, w.m_dUgaoNagiba1,
                         w.m_dUgaoNagiba2, k);
        return skica.BuildPolyline(o);
    };
    const CPoliLinija2d Q1 = poprecna(o1, y1);
    // The series keeps the polyline at the height of its own copy, not at the bottom; KoteArmature
    // later dimensions the returns on these very nodes.
    t1.m_poliLinijaSipke = CPoliLinija3d(Q1, tol);
    const CPoliLinija2d Q2 = poprecna(o2, y2);
    t2.m_poliLinijaSipke = CPoliLinija3d(Q2, tol);
    {
        CDrawHelperTT b(gc, &penPoprecne, k);
        b.DrawBarShape(I1, o1, Q1, true);
        if (armatura)
        {
            // BuildPolyline gets the shape by a changeable reference, so the bottom copy works on
            // a shape of its own and o1, which is handed back to the wizard, stays as built for
            // the top copy.
            CPodaciOblikUzengije dole = o1;
            b.DrawBarShape(I1, dole, poprecna(dole, 0.0), true);
            if (w.m_bDrugaPoprecna) b.DrawBarShape(I2, o2, Q2, true);
        }
    }
    const double natpis = armatura ? 50.0 : 0.0;
    h.CrtajSeriju(w, t1, o1, &stilPop, &stilPod, natpis, y1, 0, 2.2);
    if (w.m_bDrugaPoprecna) h.CrtajSeriju(w, t2, o2, &stilPop, &stilPod, natpis, y2, 0, 2.2);

    // The bottom bar in the side view, its legs as high as the room over the transverse bars
    // allows.
    const double U =
        o1.GetTipOblika() != etoPrava ? (o1.m_dH1 / k - D1 - D4 - D3) * k : (C - 2 * Z2 - D1 - D4 - D3) * k;
    // U is worked out in drawing units and turned back to metres, as m_dLs is in metres. With
    // straight transverse bars, a height of 0.40, covers of 0.05 and diameters adding up to 0.04,
    // U is 0.26; an end length of 0.35 then gives legs of 0.26 and returns of 0.09. The type has
    // to be set before the polyline is built from the shape.
    TipDonje(od, dd.m_dLs, U);
    // The bar lies on the transverse one, whose axis is at Z2, so its own axis is half of both
    // diameters higher. Lengthwise the axis stops half a diameter short of the cover at each end:
    // 5.0 long with covers of 0.05 and a 0.016 bar leaves 4.884.
    CBarSketch donja(CTacka2d(Lx + Z3 + D3 / 2, Z2 + D1 / 2 + D3 / 2), CVektor2d(1, 0), L - 2 * Z3 - D3, 0, 0,
                     k);
    const CPoliLinija2d Qd = donja.BuildPolyline(od);
    {
        CDrawHelperTT b(gc, &m_penSipke, k);
        b.DrawBarShape(I3, od, Qd, true);
    }
    // The polyline must be in the series before the series is drawn, and KoteArmature reads it
    // again for the legs.
    dd.m_poliLinijaSipke = CPoliLinija3d(Qd, tol);
    h.CrtajKosuSeriju(w, dd, od, &stilPop, 0.0, 0, 1, 2.2);

    // The top bars: one sketch for both top series, which are drawn where the transverse bar has
    // their segment and the slope has room.
    CBarSketch gornja(CTacka2d(Lx + Z3 + D4 / 2, 0), CVektor2d(1, 0), L - 2 * Z3 - D4, 0, 0, k);
    // Built at height 0 on purpose: the real height of each copy is added by Pomerena when the
    // side view is drawn.
    const CPoliLinija2d Qg = gornja.BuildPolyline(og);
    g1.m_poliLinijaSipke = g2.m_poliLinijaSipke = CPoliLinija3d(Qg, tol);
    // An index of -1 means the transverse bar has no such segment to carry top bars. The position
    // test drops the series on the side where the wall stands flush with the footing's edge and no
    // slope is left.
    const int s1 = w.m_oblikPoprecne1.m_nSegment1, s2 = w.m_oblikPoprecne1.m_nSegment2;
    if (s1 != -1 && !CToler::Jednaki(w.m_dPolozajZida, 0.0, tol))
        h.CrtajKosuSeriju(w, g1, od, &stilPop, 0.0, 0, 1, 2.2);
    if (s2 != -1 && !CToler::Jednaki(w.m_dSirina - w.m_dPolozajZida - w.m_dSirinaZida, 0.0, tol))
        h.CrtajKosuSeriju(w, g2, od, &stilPop, 0.0, 0, 1, 2.2);

    // The top bars of the side view, raised along the slopes.
    if (s1 != -1)
    {
        CDrawHelperTT b(gc, &m_penSipke, k);
        // The count of bars is ignored, since this picture has no bar labels; NacrtajPrikaz uses
        // it.
        GornjeUBocnom(w, g1, g2, [&](double dy, int) { b.DrawBarShape(I4, og, Pomerena(Qg, dy), armatura); });
    }

    // Has to stay last: the polylines and the bottom bar's type set above live in the copies until
    // here, and KoteArmature reads them from the wizard.
    c.Vrati(w);
}

void CEditWithGCWizardTemeljnaTraka::NacrtajZastitneSlojeve()
{
    const CWizardTemeljnaTraka& w = *m_pWizard;
    const double k = m_dMetaraPoJedinici;
    const double A = w.m_dSirina / k, L = w.m_dDuzina / k;
    const double Z1 = w.m_dZastitniSloj1 / k, Z2 = w.m_dZastitniSloj2 / k, Z3 = w.m_dZastitniSloj3 / k;
    CDrawHelperTT h(GetGC(), &m_penOplata, k);
    Obrisi(h);
    // The outline comes first and the dimensions last. The wizard is const in this method, yet
    // Armatura updates it through the member pointer.
    Armatura(h, 1);

    const double t = VisinaTeksta(0.08), Lx = A + kRazmakPogleda / k;
    CSimbolKota kota(GetGC(), m_penKote, TekstKote(t), L"Tahoma");
    PripremiKotu(kota);
    const auto mera = [&](const wchar_t* format, double v) { return Mera(format, v); };
    using O = CSimbolKota;
    kota.CrtajOrto(O::EO_HORIZONTAL, -2 * t, {0, 0}, {Z1, 0}, mera(L"a1 = %s", w.m_dZastitniSloj1));
    kota.CrtajOrto(O::EO_VERTICAL, A + 2 * t, {A, 0}, {A, Z2}, mera(L"a2 = %s", w.m_dZastitniSloj2));
    kota.CrtajOrto(O::EO_HORIZONTAL, -2 * t, {Lx, 0}, {Lx + Z3, 0}, mera(L"a3 = %s", w.m_dZastitniSloj3));
    // The end cover is the same value at both ends of the side view and is dimensioned at both.
    kota.CrtajOrto(O::EO_HORIZONTAL, -2 * t, {Lx + L - Z3, 0}, {Lx + L, 0},
                   mera(L"a3 = %s", w.m_dZastitniSloj3));
}

void CEditWithGCWizardTemeljnaTraka::NacrtajArmaturu()
{
    const CWizardTemeljnaTraka& w = *m_pWizard;
    const double k = m_dMetaraPoJedinici;
    const double H = (w.m_dVisinaNagiba + w.m_dVisina + kVisinaZida) / k;
    CDrawHelperTT h(GetGC(), &m_penOplata, k);
    // The heights must match those in Armatura. The middle copy exists just when there is a second
    // transverse bar; the bottom copy at 0 is always drawn.
    std::vector<double> kopije{10 * H};
    if (w.m_bDrugaPoprecna) kopije.push_back(6 * H);
    kopije.push_back(0.0);
    Obrisi(h, kopije);
    Armatura(h, 2);
    KoteArmature(H);
}

// Adds the dimensions to the stacked picture, with H in drawing units. It relies on the polylines
// and the bottom shape which Armatura has just stored in the wizard.
void CEditWithGCWizardTemeljnaTraka::KoteArmature(double H)
{
    const CWizardTemeljnaTraka& w = *m_pWizard;
    const double k = m_dMetaraPoJedinici;
    const double A = w.m_dSirina / k, L = w.m_dDuzina / k;
    const double Z1 = w.m_dZastitniSloj1 / k, Z2 = w.m_dZastitniSloj2 / k;
    const double Lx = A + kRazmakPogleda / k;
    // Made for the bar diameters alone; it is const and is not written back.
    const SKopije c(w);
    // The stacked picture is far taller than the others, so the text size follows the width of the
    // zoom-all box here instead of its height: 0.013 of a width of 8 gives 0.104.
    const double t = 0.013 * GetGC()->GetZoomAllGabarit().GetDeltaX();
    CSimbolKota kota(GetGC(), m_penKote, TekstKote(t), L"Tahoma");
    PripremiKotu(kota);
    using O = CSimbolKota;
    const auto sRecju = [&](const wchar_t* rec, double v)
    {
        CString s;
        s.Format(L"%s %s", (const wchar_t*)gPyLang.Do(rec), (const wchar_t*)m_formatDuzine.Formatiraj(v));
        return s;
    };
    // A length along a segment of a polyline, its line 2t across it.
    const auto duzSegmenta = [&](const CPoliLinija3d& p, int i, const CString& tekst)
    {
        // The caller passes the node count minus 2 for the last segment, which is negative for a
        // polyline of fewer than two nodes. A segment without length is skipped further down,
        // since it has no direction to normalise.
        if (i < 0 || i + 1 >= p.BrojCvorova()) return;
        const CTacka2d a(p.GetCvor(i).GetX(), p.GetCvor(i).GetY()),
            b(p.GetCvor(i + 1).GetX(), p.GetCvor(i + 1).GetY());
        CVektor2d d = b - a;
        if (d.IsNull(CToler::gDefltTol)) return;
        d.Normalizuj(CToler::gDefltTol);
        // The perpendicular to the left of the direction: a segment going straight up, (0, 1),
        // gives (-1, 0), so its dimension line lies 2t to the left.
        const CVektor2d preko(-d.GetY(), d.GetX());
        kota.Crtaj(a + preko * (2 * t), d, a, b, tekst);
    };

    // Each transverse set shown: its end distances in the side view, its legs in the section.
    struct SSet
    {
        // The entries refer to series and shapes inside the wizard, so these must not be replaced
        // while the list is in use.
        double y;
        const CPodaciSerijeUzn& serija;
        const CPodaciOblikUzengije& oblik;
        double precnik;
    };
    std::vector<SSet> setovi{{10 * H, w.m_serijaPoprecna1, w.m_oblikPoprecne1, c.I1.GetPrecnik() / k}};
    if (w.m_bDrugaPoprecna)
        setovi.push_back({6 * H, w.m_serijaPoprecna2, w.m_oblikPoprecne2, c.I2.GetPrecnik() / k});
    for (const SSet& set : setovi)
    {
        const double ys = set.y, apoc = set.serija.m_dRastojanjePocetak, akraj = set.serija.m_dRastojanjeKraj;
        // Start distance, covered length and end distance form one chain on this line and add up
        // to the strip's length: 5.0 with 0.05 at both ends shows 4.90 in the middle.
        const double linija = ys - 0.6 * H;
        kota.CrtajOrto(O::EO_HORIZONTAL, linija, {Lx, ys}, {Lx + apoc / k, ys}, sRecju(L"a poc =", apoc));
        kota.CrtajOrto(O::EO_HORIZONTAL, linija, {Lx + apoc / k, ys}, {Lx + (w.m_dDuzina - akraj) / k, ys},
                       Mera(L"%s", w.m_dDuzina - apoc - akraj));
        kota.CrtajOrto(O::EO_HORIZONTAL, linija, {Lx + (w.m_dDuzina - akraj) / k, ys}, {Lx + L, ys},
                       sRecju(L"a kraj =", akraj));
        // As used below, flags 0 and 2 stand for the legs at the start and the end, 1 and 3 for
        // the returns on them. A start leg or return is numbered only if its counterpart at the
        // end exists: h alone, but h1 and h2 together.
        bool krakovi[4];
        set.oblik.GetKrakovi(krakovi);
        const double Y = ys + Z2 + set.precnik / 2;
        const APodaciOblikSipke& o = set.oblik;
        if (krakovi[0])
            kota.CrtajOrto(O::EO_VERTICAL, Z1 - 2 * t, {Z1, Y}, {Z1, Y + o.m_dH1 / k},
                           Mera(krakovi[2] ? L"h1 = %s" : L"h = %s", o.m_dH1));
        if (krakovi[2])
            kota.CrtajOrto(O::EO_VERTICAL, A - Z1 + 2 * t, {A - Z1, Y}, {A - Z1, Y + o.m_dH2 / k},
                           Mera(L"h2 = %s", o.m_dH2));
        const CPoliLinija3d& sipka = set.serija.m_poliLinijaSipke;
        // The start return is the polyline's first segment and the end return its last. A zero
        // length is left out, because it has no segment worth dimensioning.
        if (krakovi[1] && o.m_dL1 != 0)
            duzSegmenta(sipka, 0, Mera(krakovi[3] ? L"l1 = %s" : L"l = %s", o.m_dL1));
        if (krakovi[3] && o.m_dL2 != 0)
            duzSegmenta(sipka, sipka.BrojCvorova() - 2, Mera(L"l2 = %s", o.m_dL2));
    }

    // The bottom bar's legs and returns in the side view.
    const CPoliLinija3d& Q = w.m_serijaPoduznaDonja.m_poliLinijaSipke;
    const int tip = w.m_oblikPoduzneDonje.GetTipOblika();
    const auto cvor = [&Q](int i) { return CTacka2d(Q.GetCvor(i).GetX(), Q.GetCvor(i).GetY()); };
    // The value is measured on the stored polyline and multiplied by k back to metres, so the text
    // agrees with what is drawn.
    const auto izmedju = [&](int i, int j) { return Mera(L"%s", (cvor(i) - cvor(j)).Duzina() * k); };
    // In a U, node 0 is the top of the start leg and node 1 its foot. The node count is checked
    // because the type alone does not guarantee a polyline.
    if (tip == etoU && Q.BrojCvorova() >= 2)
        kota.CrtajOrto(O::EO_VERTICAL, cvor(1).GetX() - 2 * t, cvor(1), cvor(0), izmedju(1, 0));
    else if (tip == etoUSKukama && Q.BrojCvorova() >= 3)
    {
        // With returns there is one node more at the start: 0 to 1 is the return, 1 to 2 the leg,
        // so the leg's nodes move up by one compared with the plain U.
        kota.CrtajOrto(O::EO_HORIZONTAL, cvor(1).GetY() + 2 * t, cvor(1), cvor(0), izmedju(1, 0));
        kota.CrtajOrto(O::EO_VERTICAL, cvor(1).GetX() - 2 * t, cvor(2), cvor(1), izmedju(2, 1));
    }

    // The bottom series' spacing of the outer zones and the count under the wall; a zone of one
    // bar or none has no spacing and no span to show.
    const CLinijaSerije& linija = w.m_serijaPoduznaDonja.m_linijaSerije;
    const CPoliLinija3d& p = linija.GetPoli3d();
    const OCArray<CSegmentLinijeSerije>& segmenti = linija.GetSegmenteLS();
    if (p.BrojCvorova() < 2 || segmenti.GetSize() == 0) return;
    const double x0 = p.GetCvor(0).GetX(), y0 = p.GetCvor(0).GetY(), duzina = p.Duzina();
    // Places bar i of segment s on the series line at the height of its first node. The parameter
    // is a fraction of the whole line, not of the segment, and kraj is the parameter at which the
    // segment ends.
    const auto sipka = [&](int s, int i, double kraj)
    { return CTacka2d(x0 + segmenti[s].GetParametarNaKomJeSipka(i, kraj) * duzina, y0); };
    const int n = segmenti.GetSize();
    const bool uzLevo = CToler::Jednaki(w.m_dPolozajZida, 0.0, CToler::gDefltTol);
    if (n > 1)
    {
        // The outer zone shown is normally the first segment. With two segments and the wall at
        // the left edge, segment 0 is the one under the wall, so the right-hand segment 1 is
        // taken.
        const bool desna = n == 2 && uzLevo;
        const int s = desna ? 1 : 0;
        // A segment stores where it starts, so its end is the start of the next one, or 1.0 for
        // the last.
        const double kraj = desna ? 1.0 : segmenti[1].GetPocParam();
        const int m = segmenti[s].GetBrojKomada();
        if (m >= 2)
        {
            // The spacing is taken between the two outermost bars: the last two in a right-hand
            // zone, the first two otherwise. This needs the m >= 2 above, or an index would leave
            // the segment.
            const CTacka2d a = desna ? sipka(s, m - 2, kraj) : sipka(s, 0, kraj);
            const CTacka2d b = desna ? sipka(s, m - 1, kraj) : sipka(s, 1, kraj);
            kota.CrtajOrto(O::EO_HORIZONTAL, y0 - 2 * t, a, b, Mera(L"e = %s", (b - a).Duzina() * k));
        }
    }
    // Picks the segment under the wall: 1 of three; of two, 0 with the wall at the left edge and
    // otherwise 1; a single segment gives 0, as the minimum keeps the index within the list.
    const int zid = n < 3 && uzLevo ? 0 : std::min(1, n - 1);
    const double kraj = zid + 1 < n ? segmenti[zid + 1].GetPocParam() : 1.0;
    const int m = segmenti[zid].GetBrojKomada();
    if (m >= 2)
    {
        CString tekst;
        // The number printed comes from the series data; m, counted from the segment, decides
        // whether there is a span and where it ends.
        tekst.Format(L"n = %d", w.m_serijaPoduznaDonja.m_nBrojKomada);
        kota.SetVertTextAlign(O::EVT_BELOW);
        kota.CrtajOrto(O::EO_HORIZONTAL, y0 - 2 * t, sipka(zid, 0, kraj), sipka(zid, m - 1, kraj), tekst);
    }
}

// The show flags R, CS and SV control drawing only. Shapes, polylines and developed lengths are
// worked out whatever the flags say, because they are handed back to the wizard at the end; moving
// a calculation into an if (R ...) would leave old values there.
void CEditWithGCWizardTemeljnaTraka::NacrtajPrikaz()
{
    CWizardTemeljnaTraka& w = *m_pWizard;
    const double k = m_dMetaraPoJedinici;
    const double A = w.m_dSirina / k, L = w.m_dDuzina / k, C = w.m_dVisina / k;
    const double Z1 = w.m_dZastitniSloj1 / k, Z2 = w.m_dZastitniSloj2 / k, Z3 = w.m_dZastitniSloj3 / k;
    const double Lx = A + kRazmakPogleda / k;
    const CToler& tol = CToler::gDefltTol;
    const bool R = w.m_bPrikaziArmaturu, CS = w.m_bPrikaziPoprecniPresek, SV = w.m_bPrikaziPoduzniPresek;

    SKopije c(w);
    auto &t1 = c.t1, &t2 = c.t2;
    auto &dd = c.dd, &g1 = c.g1, &g2 = c.g2;
    auto &o1 = c.o1, &o2 = c.o2;
    auto &od = c.od, &og = c.og;
    const auto &I1 = c.I1, &I2 = c.I2, &I3 = c.I3, &I4 = c.I4;
    const double sd = c.razmera;
    const double D1 = I1.GetPrecnik() / k, D3 = I3.GetPrecnik() / k, D4 = I4.GetPrecnik() / k;
    const auto stilPP =
        StilSerije<CPodaciStilaKote_SerijaUPoprecnomPreseku>(SerijaUPoprecnomPreseku, &w.m_strStilSerijePP);
    const auto stilPoprecnePodP = StilSerije<CPodaciStilaKote_SerijaUPoprecnomPreseku>(
        SerijaUPoprecnomPreseku, &w.m_strStilSerijePoprecnePodP);
    const auto stilPoduznePodP = StilSerije<CPodaciStilaKote_SerijaUPoduznomPreseku>(
        SerijaUPoduznomPreseku, &w.m_strStilSerijePoduznePodP);
    CCmndGfxContext* gc = GetGC();
    CDrawHelperTT h(gc, &m_penOplata, k);
    const pgLinija& penPoprecne = w.m_bUzengija ? m_penUzengije : m_penSipke;
    const auto oznake = [&](const CString& stil, double pomak)
    {
        SOznakeSipki o;
        o.m_dFaktor = sd;
        o.m_dPomak = pomak;
        o.m_strStil = stil;
        o.m_strOznakaCelika = w.m_strCelik;
        return o;
    };
    // Adds one label row. The five arrays run in parallel, so a row has to be added to all of them
    // or texts and points no longer match.
    const auto red =
        [](SOznakeSipki& o, const CString& oblArm, int broj, int komada, double duzina, const CTacka& t)
    {
        o.m_oznake.Add(oblArm);
        o.m_pozicije.Add(broj);
        o.m_komadi.Add(komada);
        o.m_duzine.Add(duzina);
        o.m_tacke.Add(t);
    };

    // The formwork of the views shown; the side view's bars start at Lx all the same.
    if (w.m_bPrikaziOplatu)
    {
        SFootingSketch s;
        s.ClearDimensions();
        s.m_dPadWidth = A;
        s.m_dStripWidth = L;
        s.m_dLeftHeight = s.m_dRightHeight = C;
        s.m_dLeftRise = s.m_dRightRise = w.m_dVisinaNagiba / k;
        s.m_dColumnAxis = (w.m_dPolozajZida + w.m_dSirinaZida / 2) / k;
        s.m_dSecondAxis = L / 2;
        s.m_dColumnWidth = w.m_dSirinaZida / k;
        s.m_dSecondWidth = L;
        s.m_dStubHeight = kVisinaZida / k;
        h.PostaviDruguOlovku(&m_penOsa);
        if (CS) h.DrawPadFootingOutline(s);
        // The sketch is moved to the side view even if the cross section was not drawn, so the
        // outline meets the bars, which start from Lx independently.
        s.m_dX += Lx;
        if (SV) h.DrawStripFootingOutline(s);
    }

    // The transverse bars at the covers with their developed lengths.
    CBarSketch poprecna(CTacka2d(Z1, Z2), CVektor2d(1, 0), A - 2 * Z1, w.m_dUgaoNagiba1, w.m_dUgaoNagiba2, k);
    const CPoliLinija2d Q1 = poprecna.BuildPolyline(o1);
    const CPoliLinija2d Q2 = poprecna.BuildPolyline(o2);
    CPoliLinija3d savijena;
    // The developed length includes the hooks passed in and is stored in metres. savijena is a
    // scratch output reused by the later calls; the series keeps the plain axis polyline Q1
    // instead.
    t1.m_dDuzinaSipke = h.GetBarShapeLength(Q1, I1, false, o1.m_eKukaPocetak, o1.m_eKukaKraj, savijena);
    t1.m_poliLinijaSipke = CPoliLinija3d(Q1, tol);
    t2.m_dDuzinaSipke = h.GetBarShapeLength(Q2, I2, false, o2.m_eKukaPocetak, o2.m_eKukaKraj, savijena);
    t2.m_poliLinijaSipke = CPoliLinija3d(Q2, tol);
    const int s1 = w.m_oblikPoprecne1.m_nSegment1, s2 = w.m_oblikPoprecne1.m_nSegment2;
    if (R && CS)
    {
        CDrawHelperTT b(gc, &penPoprecne, k);
        b.DrawBarShape(I1, o1, Q1, true);
        if (w.m_bDrugaPoprecna) b.DrawBarShape(I2, o2, Q2, true);
        if (w.m_bKotePoprecnogPreseka)
        {
            SOznakeSipki o = oznake(w.m_strStilSipkePP, s1 == -1 ? 3.0 : -10.0);
            // The label points at 0.77 of the bar's clear width: with a cover of 0.05 and a
            // footing 2.0 wide that is 0.05 + 0.77 * 1.90 = 1.513. Both transverse bars are given
            // this point, so they share one label with two rows.
            const CTacka sidro(Z1 + 0.77 * (A - 2 * Z1), Z2, 0);
            red(o, t1.m_strOblArm, t1.m_nRedniBroj, t1.m_nBrojKomada, t1.m_dDuzinaSipke, sidro);
            if (w.m_bDrugaPoprecna)
                red(o, t2.m_strOblArm, t2.m_nRedniBroj, t2.m_nBrojKomada, t2.m_dDuzinaSipke, sidro);
            h.DrawBarLabels(o);
        }
    }
    if (R && SV)
    {
        h.CrtajSeriju(w, t1, o1, &stilPoprecnePodP, &stilPoduznePodP, m_dRazmera, 0.0, 1, 2.2);
        if (w.m_bDrugaPoprecna)
            h.CrtajSeriju(w, t2, o2, &stilPoprecnePodP, &stilPoduznePodP, m_dRazmera, 0.0, 1, 7.0);
    }

    // The bottom bar in the side view.
    const double U =
        o1.GetTipOblika() != etoPrava ? (o1.m_dH1 / k - D4 - D3) * k : (C - 2 * Z2 - D1 - D4 - D3) * k;
    // Sets the type and leg sizes before the polyline and length are derived from the shape. It
    // runs with the bars hidden too, since the shape goes back to the wizard.
    TipDonje(od, dd.m_dLs, U);
    const CTacka2d Pd(Lx + Z3 + D3 / 2, Z2 + D1 / 2 + D3 / 2);
    const double duzinaDonje = L - 2 * Z3 - D3;
    CBarSketch donja(Pd, CVektor2d(1, 0), duzinaDonje, 0, 0, k);
    const CPoliLinija2d Qd = donja.BuildPolyline(od);
    dd.m_dDuzinaSipke = h.GetBarShapeLength(Qd, I3, false, od.m_eKukaPocetak, od.m_eKukaKraj, savijena);
    dd.m_poliLinijaSipke = CPoliLinija3d(Qd, tol);
    if (R && SV)
    {
        CDrawHelperTT b(gc, &m_penSipke, k);
        b.DrawBarShape(I3, od, Qd, true);
        if (w.m_bKotePoduznogPreseka)
        {
            SOznakeSipki o = oznake(w.m_strStilSipkePodP, -5.0);
            red(o, dd.m_strOblArm, dd.m_nRedniBroj, dd.m_nUkupnoSipki, dd.m_dDuzinaSipke,
                CTacka(Pd.GetX() + 0.77 * duzinaDonje, Pd.GetY(), 0));
            h.DrawBarLabels(o);
        }
    }
    if (R && CS) h.CrtajKosuSeriju(w, dd, od, &stilPP, m_dRazmera, 1, 1, 2.2);

    // The top bar, one sketch for both top series.
    const CTacka2d Pg(Lx + Z3 + D4 / 2, 0);
    CBarSketch gornja(Pg, CVektor2d(1, 0), L - 2 * Z3 - D4, 0, 0, k);
    const CPoliLinija2d Qg = gornja.BuildPolyline(og);
    // Both top series use the same bar, so they get the same developed length and polyline, even
    // where one of them is not drawn.
    g1.m_dDuzinaSipke = g2.m_dDuzinaSipke =
        h.GetBarShapeLength(Qg, I4, false, og.m_eKukaPocetak, og.m_eKukaKraj, savijena);
    g1.m_poliLinijaSipke = g2.m_poliLinijaSipke = CPoliLinija3d(Qg, tol);
    if (R && CS)
    {
        const double f = w.m_bKotePoprecnogPreseka ? 1.0 : 0.0;
        if (s1 != -1 && !CToler::Jednaki(w.m_dPolozajZida, 0.0, tol))
            h.CrtajKosuSeriju(w, g1, od, &stilPP, m_dRazmera, 1, 0, f);
        if (s2 != -1 && !CToler::Jednaki(w.m_dSirina - w.m_dPolozajZida - w.m_dSirinaZida, 0.0, tol))
            h.CrtajKosuSeriju(w, g2, od, &stilPP, m_dRazmera, 1, 0, f);
    }

    // The top bars of the side view with a label point each.
    if (s1 != -1 && R && SV)
    {
        CDrawHelperTT b(gc, &m_penSipke, k);
        SOznakeSipki o = oznake(w.m_strStilSipkePodP, 5.0);
        // The developed length is in metres and is divided by k to give a position in the drawing.
        // The labels of all copies share this x and differ in height.
        const double xOznake = Pg.GetX() + 0.67 * g1.m_dDuzinaSipke / k;
        // Drawing and collecting go together: each copy reported adds one bar and one label row
        // with the number of bars it stands for.
        GornjeUBocnom(w, g1, g2,
                      [&](double dy, int komada)
                      {
                          b.DrawBarShape(I4, og, Pomerena(Qg, dy), false);
                          red(o, g1.m_strOblArm, g1.m_nRedniBroj, komada, g1.m_dDuzinaSipke,
                              CTacka(xOznake, dy, 0));
                      });
        // Drawn once after the copies are collected, so the rows form one set of labels. The list
        // may be empty, as a sloped top whose series has no segments reports no copies.
        if (w.m_bKotePoduznogPreseka && o.m_tacke.GetSize() > 0) h.DrawBarLabels(o);
    }

    // Runs whatever is shown, so the wizard holds the current shapes, polylines and lengths even
    // with the reinforcement switched off.
    c.Vrati(w);
}
