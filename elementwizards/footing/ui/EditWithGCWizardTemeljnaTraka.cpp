#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaTraka.h"
#include "command/core/PripremaPregleda.h"
#include "coresvc/Format.h"
#include "elementwizards/footing/BarSketch.h"
#include "elementwizards/footing/ui/DrawHelperTT.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/series/SegmentLinijeSerije.h"
#include "settings/ConfigList.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"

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
constexpr double kVisinaZida = 0.25;

// The document's series style of its class's default name, its first when the name is not there.
template <class Stil> Stil PodrazumevaniStil(EKlasaStilaKotiranja klasa)
{
    Stil stil;
    CBaseManager mgr;
    CId id;
    if (!CDokument::exists(mgr, id)) return stil;
    TOtvoreno<const CDokument> d(mgr, id);
    if (!d) return stil;
    const AConfigList* lista = d->GetStilKoteR().ConfigListR(klasa);
    if (!lista || lista->Count() <= 0) return stil;
    const int i = lista->Find(d->GetStilKoteR().DajDefaultNazivStila(klasa, 0));
    if (const auto* s = dynamic_cast<const Stil*>(lista->DataR(i >= 0 ? i : 0))) stil = *s;
    return stil;
}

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
    if (!(m_dMetaraPoJedinici > 0)) m_dMetaraPoJedinici = 1.0;
    m_formatDuzine.m_jedinica = CComplexUnit(CMeasurementUnit(m_eJedinicaDuzine, 0));
    m_formatDuzine.m_iPrikazSimbola = 0;
    m_formatDuzine.m_bFiksniBrojDecimala = 1;
    m_formatDuzine.m_iBrojDecimala = gfnAcuEditBrojDecimala(m_dMetaraPoJedinici);
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    m_penOplata = Pero(0, (COLORREF)s.m_Dijalog.m_NormalnaLinija, 1);
    m_penOsa = Pero(3, (COLORREF)s.m_Dijalog.m_NormalnaLinija, 1);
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

CString CEditWithGCWizardTemeljnaTraka::Mera(const wchar_t* format, double metara) const
{
    CString s;
    s.Format(format, (const wchar_t*)m_formatDuzine.Formatiraj(metara));
    return s;
}

void CEditWithGCWizardTemeljnaTraka::PripremiKotu(CSimbolKota& k) const
{
    k.SetVelicina(BSimbol::EV_WORLD, 0.01);
    k.SetEndMarker(CSimbolKota::EM_ARROWS);
    k.SetWorldSize(CSimbolKota::EWS_ZOOM_ALL_MAX);
    k.SetTextTransparency(CSimbolKota::ETT_UNCHANGED);
}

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
    s.m_dX += A + kRazmakPogleda / k;
    for (double y : kopije)
    {
        s.m_dY = y;
        h.DrawStripFootingOutline(s);
    }
}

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
    kota.SetHorizTextAlign(O::EHT_ON_LINE);
    kota.CrtajOrto(O::EO_HORIZONTAL, T + 2 * t, {0, T}, {X, T}, mera(L"x = %s", w.m_dPolozajZida));
    kota.SetVertTextAlign(O::EVT_BELOW);
    kota.CrtajOrto(O::EO_HORIZONTAL, T + 2 * t, {X, T}, {X + B, T}, mera(L"b = %s", w.m_dSirinaZida));
    kota.SetVertTextAlign(O::EVT_ABOVE);
    kota.CrtajOrto(O::EO_HORIZONTAL, T + 2 * t, {X + B, T}, {A, T},
                   mera(L"%s", w.m_dSirina - (w.m_dPolozajZida + w.m_dSirinaZida)));
    kota.SetVertTextAlign(O::EVT_ABOVE);
    kota.CrtajOrto(O::EO_VERTICAL, A + 2 * t, {A, 0}, {A, C}, mera(L"c = %s", w.m_dVisina));
    kota.SetVertTextAlign(O::EVT_BELOW);
    kota.SetHorizTextAlign(O::EHT_ON_LINE);
    kota.CrtajOrto(O::EO_VERTICAL, A + 2 * t, {A, C}, {A, H}, mera(L"d = %s", w.m_dVisinaNagiba));
}

void CEditWithGCWizardTemeljnaTraka::Armatura(CDrawHelperTT& h, int nacin)
{
    CWizardTemeljnaTraka& w = *m_pWizard;
    const double k = m_dMetaraPoJedinici;
    const double A = w.m_dSirina / k, L = w.m_dDuzina / k, C = w.m_dVisina / k;
    const double Z1 = w.m_dZastitniSloj1 / k, Z2 = w.m_dZastitniSloj2 / k, Z3 = w.m_dZastitniSloj3 / k;
    const double Lx = A + kRazmakPogleda / k;
    const CToler& tol = CToler::gDefltTol;

    // Copies, changed while drawing and written back at the end.
    CPodaciSerijeUzn t1 = w.m_serijaPoprecna1, t2 = w.m_serijaPoprecna2;
    CPodaciSerijePoduzne dd = w.m_serijaPoduznaDonja, g1 = w.m_serijaPoduznaGornja1,
                         g2 = w.m_serijaPoduznaGornja2;
    CPodaciOblikUzengije o1 = w.m_oblikPoprecne1, o2 = w.m_oblikPoprecne2;
    CPodaciOblikSipke od = w.m_oblikPoduzneDonje, og = w.m_oblikPoduzneGornje;
    COblikovanjeArmatureItem I1, I2, I3, I4;
    {
        CBaseManager mgr;
        CId id;
        if (CDokument::exists(mgr, id))
            if (TOtvoreno<const CDokument> d(mgr, id); d)
            {
                const CPropis& propis = d->GetPropis();
                I1 = propis.GetOblArm(w.m_strCelik, t1.m_strOblArm);
                I2 = propis.GetOblArm(w.m_strCelik, t2.m_strOblArm);
                I3 = propis.GetOblArm(w.m_strCelik, dd.m_strOblArm);
                I4 = propis.GetOblArm(w.m_strCelik, g1.m_strOblArm);
            }
    }
    const double D1 = I1.GetPrecnik() / k, D3 = I3.GetPrecnik() / k, D4 = I4.GetPrecnik() / k;
    const auto stilPod = PodrazumevaniStil<CPodaciStilaKote_SerijaUPoduznomPreseku>(SerijaUPoduznomPreseku);
    const auto stilPop = PodrazumevaniStil<CPodaciStilaKote_SerijaUPoprecnomPreseku>(SerijaUPoprecnomPreseku);
    CCmndGfxContext* gc = GetGC();
    const pgLinija& penPoprecne = w.m_bUzengija ? m_penUzengije : m_penSipke;

    // The transverse bars placed by their axis at the covers. The covers' picture draws bar 1;
    // the reinforcement picture draws bar 1 in the top copy and again at the bottom, bar 2 in the
    // middle copy, and the series keep the bars of their copies.
    const bool armatura = nacin == 2;
    const double H = w.m_dVisinaNagiba / k + C + kVisinaZida / k;
    const double y1 = armatura ? 10 * H : 0.0, y2 = armatura ? 6 * H : 0.0;
    const auto poprecna = [&](APodaciOblikSipke& o, double y)
    {
        CBarSketch skica(CTacka2d(Z1, y + Z2), CVektor2d(1, 0), A - 2 * Z1, w.m_dUgaoNagiba1,
                         w.m_dUgaoNagiba2, k);
        return skica.BuildPolyline(o);
    };
    const CPoliLinija2d Q1 = poprecna(o1, y1);
    t1.m_poliLinijaSipke = CPoliLinija3d(Q1, tol);
    const CPoliLinija2d Q2 = poprecna(o2, y2);
    t2.m_poliLinijaSipke = CPoliLinija3d(Q2, tol);
    {
        CDrawHelperTT b(gc, &penPoprecne, k);
        b.DrawBarShape(I1, o1, Q1, true);
        if (armatura)
        {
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
    const double ls = dd.m_dLs;
    if (CToler::Jednaki(ls, 0.0, tol))
        od.SetTipOblika(etoPrava);
    else if (CToler::ManjiJednak(ls, U, tol))
    {
        od.m_dH1 = od.m_dH2 = ls;
        od.SetTipOblika(etoU);
    }
    else
    {
        od.m_dH1 = od.m_dH2 = U;
        od.m_dL1 = od.m_dL2 = ls - U;
        od.SetTipOblika(etoUSKukama);
    }
    CBarSketch donja(CTacka2d(Lx + Z3 + D3 / 2, Z2 + D1 / 2 + D3 / 2), CVektor2d(1, 0), L - 2 * Z3 - D3, 0, 0,
                     k);
    const CPoliLinija2d Qd = donja.BuildPolyline(od);
    {
        CDrawHelperTT b(gc, &m_penSipke, k);
        b.DrawBarShape(I3, od, Qd, true);
    }
    dd.m_poliLinijaSipke = CPoliLinija3d(Qd, tol);
    h.CrtajKosuSeriju(w, dd, od, &stilPop, 0.0, 0, 1, 2.2);

    // The top bars: one sketch for both top series, which are drawn where the transverse bar has
    // their segment and the slope has room.
    CBarSketch gornja(CTacka2d(Lx + Z3 + D4 / 2, 0), CVektor2d(1, 0), L - 2 * Z3 - D4, 0, 0, k);
    const CPoliLinija2d Qg = gornja.BuildPolyline(og);
    g1.m_poliLinijaSipke = g2.m_poliLinijaSipke = CPoliLinija3d(Qg, tol);
    const int s1 = w.m_oblikPoprecne1.m_nSegment1, s2 = w.m_oblikPoprecne1.m_nSegment2;
    if (s1 != -1 && !CToler::Jednaki(w.m_dPolozajZida, 0.0, tol))
        h.CrtajKosuSeriju(w, g1, od, &stilPop, 0.0, 0, 1, 2.2);
    if (s2 != -1 && !CToler::Jednaki(w.m_dSirina - w.m_dPolozajZida - w.m_dSirinaZida, 0.0, tol))
        h.CrtajKosuSeriju(w, g2, od, &stilPop, 0.0, 0, 1, 2.2);

    // The top bars of the side view, raised along the slopes.
    if (s1 != -1)
    {
        CDrawHelperTT b(gc, &m_penSipke, k);
        const CPoliLinija3d& l1 = g1.m_linijaSerije.GetPoli3d();
        const double len1 = l1.Duzina(), len2 = g2.m_linijaSerije.GetPoli3d().Duzina();
        const double y1 = l1.BrojCvorova() > 0 ? l1.GetCvor(0).GetY() : 0.0;
        const auto crtaj = [&](double dy)
        {
            CPoliLinija2d p = Qg;
            CTransform2d t;
            t.Transliraj(CVektor2d(0, dy));
            p.Transformisi(t);
            b.DrawBarShape(I4, og, p, armatura);
        };
        const auto poSegmentu = [&](const CPodaciSerijePoduzne& s, double ugao, double len)
        {
            const OCArray<CSegmentLinijeSerije>& segmenti = s.m_linijaSerije.GetSegmenteLS();
            if (segmenti.GetSize() == 0) return;
            for (int i = 0; i < segmenti[0].GetBrojKomada(); ++i)
                crtaj(y1 + std::sin(ugao) * len * segmenti[0].GetParametarNaKomJeSipka(i, 1));
        };
        if (CToler::Jednaki(w.m_dVisinaNagiba, 0.0, tol))
            crtaj(y1);
        else
        {
            poSegmentu(g1, w.m_dUgaoNagiba1, len1);
            if (s2 != -1 && !CToler::Jednaki(len1, len2, tol)) poSegmentu(g2, w.m_dUgaoNagiba2, len2);
        }
    }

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

void CEditWithGCWizardTemeljnaTraka::NacrtajZastitneSlojeve()
{
    const CWizardTemeljnaTraka& w = *m_pWizard;
    const double k = m_dMetaraPoJedinici;
    const double A = w.m_dSirina / k, L = w.m_dDuzina / k;
    const double Z1 = w.m_dZastitniSloj1 / k, Z2 = w.m_dZastitniSloj2 / k, Z3 = w.m_dZastitniSloj3 / k;
    CDrawHelperTT h(GetGC(), &m_penOplata, k);
    Obrisi(h);
    Armatura(h, 1);

    const double t = VisinaTeksta(0.08), Lx = A + kRazmakPogleda / k;
    CSimbolKota kota(GetGC(), m_penKote, TekstKote(t), L"Tahoma");
    PripremiKotu(kota);
    const auto mera = [&](const wchar_t* format, double v) { return Mera(format, v); };
    using O = CSimbolKota;
    kota.CrtajOrto(O::EO_HORIZONTAL, -2 * t, {0, 0}, {Z1, 0}, mera(L"a1 = %s", w.m_dZastitniSloj1));
    kota.CrtajOrto(O::EO_VERTICAL, A + 2 * t, {A, 0}, {A, Z2}, mera(L"a2 = %s", w.m_dZastitniSloj2));
    kota.CrtajOrto(O::EO_HORIZONTAL, -2 * t, {Lx, 0}, {Lx + Z3, 0}, mera(L"a3 = %s", w.m_dZastitniSloj3));
    kota.CrtajOrto(O::EO_HORIZONTAL, -2 * t, {Lx + L - Z3, 0}, {Lx + L, 0},
                   mera(L"a3 = %s", w.m_dZastitniSloj3));
}

void CEditWithGCWizardTemeljnaTraka::NacrtajArmaturu()
{
    const CWizardTemeljnaTraka& w = *m_pWizard;
    const double k = m_dMetaraPoJedinici;
    const double H = (w.m_dVisinaNagiba + w.m_dVisina + kVisinaZida) / k;
    CDrawHelperTT h(GetGC(), &m_penOplata, k);
    std::vector<double> kopije{10 * H};
    if (w.m_bDrugaPoprecna) kopije.push_back(6 * H);
    kopije.push_back(0.0);
    Obrisi(h, kopije);
    Armatura(h, 2);
}

void CEditWithGCWizardTemeljnaTraka::NacrtajPrikaz()
{
    CDrawHelperTT h(GetGC(), &m_penOplata, m_dMetaraPoJedinici);
    Obrisi(h);
}
