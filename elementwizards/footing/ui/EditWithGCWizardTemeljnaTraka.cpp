#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaTraka.h"
#include "command/core/PripremaPregleda.h"
#include "coresvc/Format.h"
#include "elementwizards/footing/ui/DrawHelperTT.h"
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

void CEditWithGCWizardTemeljnaTraka::PripremiKotu(CSimbolKota& k) const
{
    k.SetVelicina(BSimbol::EV_WORLD, 0.01);
    k.SetEndMarker(CSimbolKota::EM_ARROWS);
    k.SetWorldSize(CSimbolKota::EWS_ZOOM_ALL_MAX);
    k.SetTextTransparency(CSimbolKota::ETT_UNCHANGED);
}

void CEditWithGCWizardTemeljnaTraka::Obrisi(CDrawHelperTT& h) const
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
    h.DrawPadFootingOutline(s);
    s.m_dX += A + kRazmakPogleda / k;
    h.DrawStripFootingOutline(s);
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
    pgTekst tekst;
    tekst.m_dVisina = t;
    tekst.m_crBoja = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalanTekst;
    CSimbolKota kota(GetGC(), m_penKote, tekst, L"Tahoma");
    PripremiKotu(kota);
    const auto mera = [&](const wchar_t* format, double v)
    {
        CString s;
        s.Format(format, (const wchar_t*)m_formatDuzine.Formatiraj(v));
        return s;
    };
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

void CEditWithGCWizardTemeljnaTraka::NacrtajZastitneSlojeve()
{
    CDrawHelperTT h(GetGC(), &m_penOplata, m_dMetaraPoJedinici);
    Obrisi(h);
}

void CEditWithGCWizardTemeljnaTraka::NacrtajArmaturu()
{
    CDrawHelperTT h(GetGC(), &m_penOplata, m_dMetaraPoJedinici);
    Obrisi(h);
}

void CEditWithGCWizardTemeljnaTraka::NacrtajPrikaz()
{
    CDrawHelperTT h(GetGC(), &m_penOplata, m_dMetaraPoJedinici);
    Obrisi(h);
}
