/*
 * Lays out and paints sample dimension labels at a size tied to the preview's extents, so a style
 * can be judged whatever its real text height is. The constructor creates the text interpreters
 * and points every label drawing at one shared dimension line; the host then fills them through
 * the accessors and public members. Draw copies the style's text settings, lays the stored
 * overrides over the copy and passes control to one of three layouts: series, mesh or single
 * label. Each layout scales the fonts first and only then measures the labels, since their
 * positions come from the measured lengths.
 */
#include "command/core/EditWithCmndGCPreviewKota.h"
#include "command/core/EditRefInfo.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/EntityDrawSettings.h"
#include "settings/TumacJezikaKote_MontArm.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"
#include "settings/TumacJezikaKote_PoprecniPresek.h"
#include "settings/TumacJezikaKote_Serija.h"
#include "settings/TumacJezikaKote_SimbolPresekaOdrediste.h"
#include "settings/TumacJezikaKote_Sipka.h"
#include "settings/TumacJezikaKote_SpecifikatorSerija.h"
#include "settings/TumacJezikaKote_SpecifikatorSipka.h"

#include <algorithm>

namespace
{
// Gives the second argument of Factory. Within Specifikator it separates the interpreter for a
// single bar (0) from the one for other instance types (1); SimbolPreseka takes 1 and every other
// class 0. The casts in the Podaci accessors rely on this choice.
int PodrazredTumaca(EKlasaStilaKotiranja klasa, ETipInstance tipInstance)
{
    if (klasa == Specifikator) return tipInstance != tiSipka ? 1 : 0;
    return klasa == SimbolPreseka ? 1 : 0;
}

// Zoom-all collection off for the life of the object, the preview's extents taken first.
class CBezSakupljanja
{
public:
    CBezSakupljanja(CCmndGfxContext* gc, CGabarit2d const& gabarit) : m_gc(gc)
    {
        // The extents are handed over while the earlier status is still in force. That status is
        // remembered rather than assumed to be on, so the destructor puts back exactly what was
        // found.
        gc->UpdateZoomAllGabarit(gabarit);
        m_nStaro = gc->SetZoomAllUpdateStatus(0);
    }
    ~CBezSakupljanja() { m_gc->SetZoomAllUpdateStatus(m_nStaro); }
    CBezSakupljanja(CBezSakupljanja const&) = delete;
    CBezSakupljanja& operator=(CBezSakupljanja const&) = delete;

private:
    CCmndGfxContext* m_gc;
    int m_nStaro;
};
} // namespace

CEditWithCmndGCPreviewKota::CEditWithCmndGCPreviewKota(EKlasaStilaKotiranja klasa, ETipInstance tipInstance,
                                                       ETipGeometrijeSipke tipGeometrije)
    : m_eKlasa(klasa), m_eTipInstance(tipInstance), m_eTipGeometrije(tipGeometrije),
      m_zoomAllGabarit(CTacka2d(0, -50), CTacka2d(320, 50))
{
    m_pPodaci = ATumacJezikaKote::Factory(klasa, PodrazredTumaca(klasa, tipInstance));
    // Only Mreza has a second interpreter, for its label in section; for other classes the pointer
    // stays null.
    if (klasa == Mreza) m_pPodaciUPreseku = ATumacJezikaKote::Factory(Mreza, 1);
    OsveziKotnuLiniju();
    m_kota.m_pTekstKote = &CEntityDrawSettings::GetTekstKote(klasa, tipInstance);
    // Single-label drawing moves both points but keeps their difference, so what matters here is
    // the offset (0, 0, 1) from symbol to start, not the position.
    m_kota.m_tPocetak = CTacka(0, 0, 1);
    m_kota.m_tSimbol = CTacka(0, 0, 0);
    m_kota.m_vPravac = CVektor::xVektor;
    m_kota.m_vSmerElementa = CVektor::xVektor;
    m_medjukotaSerije.m_vPravac = CVektor::xVektor;
    for (CCrtezKoteSipkeStd* k :
         {&m_kotaSerije1, &m_kotaSerije2, &m_kotaMreze1, &m_kotaMreze2, &m_kotaMrezeUPreseku})
    {
        k->m_vPravac = CVektor::xVektor;
        k->m_vSmerElementa = CVektor::xVektor;
    }
    // The list type is spelled out because the pointers have different types and a plain braced
    // list could not deduce one. All drawings share the member m_kotnaLinija by address, so a
    // change to it shows in each of them, and it must live as long as they are drawn.
    for (ACrtezKote* k :
         std::initializer_list<ACrtezKote*>{&m_kota, &m_medjukotaSerije, &m_kotaSerije1, &m_kotaSerije2,
                                            &m_kotaMreze1, &m_kotaMreze2, &m_kotaMrezeUPreseku})
        k->m_pKotnaLinija = &m_kotnaLinija;
}

CEditWithCmndGCPreviewKota::~CEditWithCmndGCPreviewKota()
{
    // Both interpreters come from Factory and are owned here; references handed out by the
    // accessors end with this object.
    delete m_pPodaci;
    delete m_pPodaciUPreseku;
}

void CEditWithCmndGCPreviewKota::PreSubclassWindowHook()
{
    CEditWithCmndGC::PreSubclassWindowHook();
    SetCurrentViewColors();
}

CTumacJezikaKote_Sipka& CEditWithCmndGCPreviewKota::PodaciSipka()
{
    // The cast is unchecked, here and in the accessors below: the caller must pick the one that
    // matches the class and instance type given to the constructor.
    return *static_cast<CTumacJezikaKote_Sipka*>(m_pPodaci);
}
CTumacJezikaKote_Serija& CEditWithCmndGCPreviewKota::PodaciSerija()
{
    return *static_cast<CTumacJezikaKote_Serija*>(m_pPodaci);
}
CTumacJezikaKote_PoprecniPresek& CEditWithCmndGCPreviewKota::PodaciPoprecniPresek()
{
    return *static_cast<CTumacJezikaKote_PoprecniPresek*>(m_pPodaci);
}
CTumacJezikaKote_SpecifikatorSipka& CEditWithCmndGCPreviewKota::PodaciSpecSipka()
{
    return *static_cast<CTumacJezikaKote_SpecifikatorSipka*>(m_pPodaci);
}
CTumacJezikaKote_SpecifikatorSerija& CEditWithCmndGCPreviewKota::PodaciSpecSerija()
{
    return *static_cast<CTumacJezikaKote_SpecifikatorSerija*>(m_pPodaci);
}
CTumacJezikaKote_Mreza& CEditWithCmndGCPreviewKota::PodaciMreza()
{
    return *static_cast<CTumacJezikaKote_Mreza*>(m_pPodaci);
}
CTumacJezikaKote_MrezaUPoprecnomPreseku& CEditWithCmndGCPreviewKota::PodaciMrezaUPoprecnomPreseku()
{
    // Uses the second interpreter, so it may be called only when the class is Mreza.
    return *static_cast<CTumacJezikaKote_MrezaUPoprecnomPreseku*>(m_pPodaciUPreseku);
}
CTumacJezikaKote_SimbolPresekaOdrediste& CEditWithCmndGCPreviewKota::PodaciSimbolPreseka()
{
    return *static_cast<CTumacJezikaKote_SimbolPresekaOdrediste*>(m_pPodaci);
}
CTumacJezikaKote_MontArm& CEditWithCmndGCPreviewKota::PodaciMontArm()
{
    return *static_cast<CTumacJezikaKote_MontArm*>(m_pPodaci);
}

void CEditWithCmndGCPreviewKota::PopuniKorisnickiZadatePodatkeCrtanja(
    CParametriPrikazaEntiteta const& parametri)
{
    // -1 marks a value as not set, and Draw applies only values of 0 or more. Each call rewrites
    // all four, so an override switched off in parametri is dropped. Nothing is redrawn here.
    m_nBojaRBRPoz = parametri.m_bSopstvenaBojaRBRPoz ? parametri.DajSopstBojuRBRPoz() : -1;
    m_nBojaTeksta = parametri.m_bSopstvenaBojaTekstaKote ? parametri.m_nSopstvenaBojaTekstaKote : -1;
    m_nBojaSimbola = parametri.m_bSopstvenaBojaSimbola ? parametri.m_nSopstvenaBojaSimbola : -1;
    m_nTipSimbola = parametri.m_bSopstvenaVrstaSimbola ? parametri.m_nVrstaSimbola : -1;
}

void CEditWithCmndGCPreviewKota::OsveziKotnuLiniju()
{
    // Assigns into the existing member instead of replacing it, which keeps the pointers held by
    // the label drawings valid. The symbol type is forced to 0 whatever the style holds.
    m_kotnaLinija = CEntityDrawSettings::GetKotnaLinija(m_eKlasa, m_eTipInstance);
    m_kotnaLinija.m_nTipSimbola = 0;
}

double CEditWithCmndGCPreviewKota::Skaliraj(double T)
{
    double& H1 = m_tekstCrtanja.m_FontPozicije.m_dVisina;
    double& H2 = m_tekstCrtanja.m_FontKote.m_dVisina;
    // The maximum is taken by value before H1 and H2 change, since both are references into
    // m_tekstCrtanja. With heights 2.5 and 3.5 and T = 14 they become 10 and 14, and 3.5 is
    // returned. When neither height is positive nothing is scaled, which also avoids dividing by
    // zero.
    const double M = std::max(H1, H2);
    if (M <= 0) return M;
    H1 = T * H1 / M;
    H2 = T * H2 / M;
    return M;
}

void CEditWithCmndGCPreviewKota::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    // Works on a fresh copy each time: the overrides and the scaling below change it, and neither
    // may reach the shared settings or build up from one drawing to the next.
    m_tekstCrtanja = CEntityDrawSettings::GetTekstKote(m_eKlasa, m_eTipInstance);
    if (m_nBojaRBRPoz >= 0) m_tekstCrtanja.m_FontPozicije.m_nBoja = m_nBojaRBRPoz;
    if (m_nBojaTeksta >= 0) m_tekstCrtanja.m_FontKote.m_nBoja = m_nBojaTeksta;
    if (m_nBojaSimbola >= 0) m_tekstCrtanja.m_nBojaSimbola = m_nBojaSimbola;
    if (m_nTipSimbola >= 0) m_tekstCrtanja.m_eTipSimbola = (epgTekstKote::ETipSimbola)m_nTipSimbola;

    // The kind is worked out at each drawing, so a bar geometry type set after construction takes
    // effect at the next one. The range test depends on the order of the enumeration: kinds before
    // etSipka or after etMontArm draw nothing.
    const int tip = SEditRefInfo(m_eKlasa, m_eTipInstance, m_eTipGeometrije).Tip();
    if (tip < SEditRefInfo::etSipka || tip > SEditRefInfo::etMontArm) return;
    const CTacka2d centar = m_zoomAllGabarit.GetCentar();
    const CTacka c(centar.GetX(), centar.GetY(), 0);
    const double visina = m_zoomAllGabarit.GetDeltaY();
    if (tip == SEditRefInfo::etSerijaUOsnovi || tip == SEditRefInfo::etSerijaUPoduznomPreseku ||
        tip == SEditRefInfo::etSerijaUPoprecnomPreseku)
        CrtajSeriju(gc, c, visina);
    else if (tip == SEditRefInfo::etMreza)
        CrtajMrezu(gc, c, visina);
    else
        CrtajJednu(gc, c, visina, tip);
}

void CEditWithCmndGCPreviewKota::CrtajSeriju(CCmndGfxContext* gc, CTacka const& c, double visina)
{
    OsveziKotnuLiniju();
    // For extents 100 high the text is 12 high and the two rows lie 36 above and 36 below the
    // centre. m is the style's own larger text height, used only to set the symbol points off up
    // and to the left.
    const double X = 0.12 * visina;
    const double m = Skaliraj(X);
    for (ACrtezKote* k :
         std::initializer_list<ACrtezKote*>{&m_medjukotaSerije, &m_kotaSerije1, &m_kotaSerije2})
        k->m_pTekstKote = &m_tekstCrtanja;
    CBezSakupljanja bez(gc, m_zoomAllGabarit);
    const double W = m_medjukotaSerije.Duzina(gc);
    const double A = m_kotaSerije1.Duzina(gc);
    const double B = m_kotaSerije2.Duzina(gc);
    const CVektor pokazivac(-m, m, 0);
    m_kotaSerije1.m_tPocetak = c + CVektor(-A / 2, 3 * X, 0);
    m_kotaSerije1.m_tSimbol = m_kotaSerije1.m_tPocetak + pokazivac;
    // The lower row is B, a gap X and W wide, centred on c. With B = 60, W = 40 and X = 12 the
    // label starts at -56 and ends at 4, leaving 16 to 56 for the intermediate label. That one is
    // placed by the middle of its space, 36 = (60 + 12) / 2, not by its left end.
    m_kotaSerije2.m_tPocetak = c + CVektor(-(B + W + X) / 2, -3 * X, 0);
    m_kotaSerije2.m_tSimbol = m_kotaSerije2.m_tPocetak + pokazivac;
    m_medjukotaSerije.m_tPocetak = c + CVektor((B + X) / 2, -3 * X, 0);
    m_medjukotaSerije.m_tSimbol = m_medjukotaSerije.m_tPocetak + pokazivac;
    m_medjukotaSerije.m_tReferentna = m_medjukotaSerije.m_tPocetak;
    m_medjukotaSerije.Crtaj(gc);
    m_kotaSerije1.Crtaj(gc);
    m_kotaSerije2.Crtaj(gc);
}

void CEditWithCmndGCPreviewKota::CrtajMrezu(CCmndGfxContext* gc, CTacka const& c, double visina)
{
    OsveziKotnuLiniju();
    // With both kinds of label shown the text is smaller and they take two rows; one kind alone
    // gets larger text on the centre line.
    const bool obe = m_bKoteMrezeUOsnovi && m_bKotaMrezeUPreseku;
    const double X = (obe ? 0.12 : 0.2) * visina;
    const double m = Skaliraj(X);
    for (ACrtezKote* k :
         std::initializer_list<ACrtezKote*>{&m_kotaMreze1, &m_kotaMreze2, &m_kotaMrezeUPreseku})
        k->m_pTekstKote = &m_tekstCrtanja;
    CBezSakupljanja bez(gc, m_zoomAllGabarit);
    const double L1 = m_kotaMreze1.Duzina(gc);
    const double L2 = m_kotaMreze2.Duzina(gc);
    const double L3 = m_kotaMrezeUPreseku.Duzina(gc);
    // The gap between the two plan labels is 2 * X. With L1 = 50, L2 = 40 and X = 12, S is 114:
    // the first runs from -57 to -7, the second from 17 to 57.
    const double S = L1 + L2 + 2 * X;
    const double gore = obe ? 3 * X : 0, dole = obe ? -3 * X : 0;
    const CVektor pokazivac(-m, m, 0);
    m_kotaMrezeUPreseku.m_tPocetak = c + CVektor(-L3 / 2, gore, 0);
    m_kotaMreze1.m_tPocetak = c + CVektor(-S / 2, dole, 0);
    m_kotaMreze2.m_tPocetak = c + CVektor(S / 2 - L2, dole, 0);
    for (CCrtezKoteSipkeStd* k : {&m_kotaMreze1, &m_kotaMreze2, &m_kotaMrezeUPreseku})
        k->m_tSimbol = k->m_tPocetak + pokazivac;
    if (m_bKotaMrezeUPreseku) m_kotaMrezeUPreseku.Crtaj(gc);
    if (m_bKoteMrezeUOsnovi)
    {
        // Recolours the shared dimension line, so the section label has to be drawn before this.
        // The refresh at the top of the method takes the colour back for the next drawing.
        m_kotnaLinija.m_nBoja = gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaDijagonale;
        m_kotaMreze1.Crtaj(gc);
        m_kotaMreze2.Crtaj(gc);
    }
}

void CEditWithCmndGCPreviewKota::CrtajJednu(CCmndGfxContext* gc, CTacka const& c, double visina, int tip)
{
    // The share of the preview's height given to the larger font: in extents 100 high a plain
    // label gets 25, a spiral 20, and the specifier kinds 14 or 15.
    double faktor = 0.25;
    if (tip == SEditRefInfo::etSpirala)
        faktor = 0.2;
    else if (tip == SEditRefInfo::etSpecifikatorSipke || tip == SEditRefInfo::etSpecifikatorSerije)
        faktor = 0.14;
    else if (tip == SEditRefInfo::etSpecifikatorSpirale)
        faktor = 0.15;
    const double T = faktor * visina;
    Skaliraj(T);
    m_kota.m_pTekstKote = &m_tekstCrtanja;
    {
        CBezSakupljanja bez(gc, m_zoomAllGabarit);
        const double D = m_kota.Duzina(gc);
        const CTacka staroPocetak = m_kota.m_tPocetak, staroSimbol = m_kota.m_tSimbol;
        CTacka P = c - m_kota.m_vPravac * (D / 2);
        // Centres what is really drawn. With text only above the line, the line drops by T / 2
        // (12.5 for T = 25); with text only below, it rises by as much. With no text at all the
        // two shifts cancel out.
        if (m_kota.m_nizTekstovaDole.IsEmpty()) P -= CVektor(0, T / 2, 0);
        if (m_kota.m_nizTekstovaGore.IsEmpty()) P += CVektor(0, T / 2, 0);
        m_kota.m_tSimbol = P;
        // Keeps the host's offset between start and symbol while the symbol goes to P. Both points
        // are put back after drawing, because m_kota is public and repeated drawings must begin
        // from the same values.
        m_kota.m_tPocetak = P + (staroPocetak - staroSimbol);
        m_kota.Crtaj(gc);
        m_kota.m_tSimbol = staroSimbol;
        m_kota.m_tPocetak = staroPocetak;
    }
    m_kota.m_pTekstKote = &CEntityDrawSettings::GetTekstKote(Sipka, tiSipka);
}
