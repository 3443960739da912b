/*
 * Stores the strip footing's input, sets its factory values, fits its names to a standard and
 * computes its series lines and bar marks. IzracunajSerije sketches the transverse bars, lays both
 * transverse series along the side view, then places the bottom and top bars against the first
 * transverse bar's bends and hooks. It and DodeliPozicije need a drawing; the factory values and
 * UskladiSaPropisom fall back on the built-in standard. The input is in metres, and lengths are
 * divided by the drawing's metres per unit before a line is made.
 */
#include "elementwizards/footing/WizardTemeljnaTraka.h"

#include "elementwizards/footing/BarSketch.h"
#include "elementwizards/framework/BajtZastavica.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Oplata.h"
#include "entitystore/Propis.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"
#include "hostcadsvc/ZapisPolja.h"

#include <cmath>
#include <new>

namespace
{
// The source the version warning names.
constexpr const char* kIzvor = "WizardTemeljnaTraka";
// The side view starts this far (metres) right of the cross section.
constexpr double kRazmakPogleda = 0.45;

// The chain's order is the stored layout, and it serves writing and reading alike, so a field
// moved or added changes both. m_bUzengija and m_bDrugaPoprecna go through op as they are, not
// through the byte flags of B.
template <class O, class Op> bool Polja(O& o, Op& op)
{
    const auto B = [&op](auto& b) { return BajtZastavica(op, b); };
    return op(o.m_strNaziv) && op(o.m_dSirina) && op(o.m_dDuzina) && op(o.m_dVisina) &&
           op(o.m_dVisinaNagiba) && op(o.m_dPolozajZida) && op(o.m_dSirinaZida) && op(o.m_dUgaoNagiba1) &&
           op(o.m_dUgaoNagiba2) && op(o.m_dZastitniSloj1) && op(o.m_dZastitniSloj2) &&
           op(o.m_dZastitniSloj3) && op(o.m_strCelik) && op(o.m_bUzengija) && op(o.m_bDrugaPoprecna) &&
           op(o.m_oblikPoprecne1) && op(o.m_oblikPoprecne2) && op(o.m_serijaPoprecna1) &&
           op(o.m_serijaPoprecna2) && op(o.m_oblikPoduzneDonje) && op(o.m_oblikPoduzneGornje) &&
           op(o.m_serijaPoduznaDonja) && op(o.m_serijaPoduznaGornja1) && op(o.m_serijaPoduznaGornja2) &&
           B(o.m_bPrikaziOplatu) && B(o.m_bKoteOplate) && op(o.m_strStilKoteOplate) &&
           B(o.m_bPrikaziArmaturu) && B(o.m_bPrikaziPoprecniPresek) && B(o.m_bKotePoprecnogPreseka) &&
           op(o.m_strStilSerijePP) && op(o.m_strStilSipkePP) && B(o.m_bPrikaziPoduzniPresek) &&
           B(o.m_bKotePoduznogPreseka) && op(o.m_strStilSerijePoprecnePodP) &&
           op(o.m_strStilSerijePoduznePodP) && op(o.m_strStilSipkePodP);
}

// The drawing's document, open for reading while the holder lives; false without one.
struct SDokument
{
    CBaseManager mgr;
    TOtvoreno<const CDokument> dokument;
    SDokument()
    {
        CId id;
        if (CDokument::exists(mgr, id)) dokument = TOtvoreno<const CDokument>(mgr, id);
    }
    explicit operator bool() const { return static_cast<bool>(dokument); }
};

void Oblik(APodaciOblikSipke& o, int tip, int s1, int s2, double h1, double h2, double l1, double l2,
           int kuka)
{
    o.SetTipOblika(tip);
    o.m_nSegment1 = s1;
    o.m_nSegment2 = s2;
    o.m_dH1 = h1;
    o.m_dH2 = h2;
    o.m_dL1 = l1;
    o.m_dL2 = l2;
    o.m_eKukaPocetak = o.m_eKukaKraj = kuka;
}

void Poprecna(CPodaciSerijeUzn& s, const CString& oblArm, double precnik, double pocetak, double kraj,
              double razmak, int broj)
{
    s.m_strOblArm = oblArm;
    s.m_dPrecnik = precnik;
    s.m_dRastojanjePocetak = pocetak;
    s.m_dRastojanjeKraj = kraj;
    s.m_dRazmak = razmak;
    s.m_nBrojKomada = broj;
    s.m_nRezervisano = 0;
}

void Poduzna(CPodaciSerijePoduzne& s, const CString& oblArm, double precnik, int broj, int ukupno)
{
    s.m_strOblArm = oblArm;
    s.m_dPrecnik = precnik;
    s.m_dRazmak = 0.2;
    s.m_nBrojKomada = broj;
    s.m_nUkupnoSipki = ukupno;
    s.m_dLs = 0.4;
}

int Pokrivac(double dimenzija, double v, double& polje)
{
    // Written as a negated condition so that a NaN is refused too. More than 0.02 must remain
    // between the two covers: a dimension of 0.3 accepts 0.1, leaving 0.1, and refuses 0.15,
    // leaving nothing; a refused value leaves the field unchanged.
    if (!(v >= 0 && dimenzija - 2 * v > 0.02)) return 0;
    polje = v;
    return 1;
}

// Segment i of the sketch as its two ends, moved by v and ordered by x.
void KrajeviSegmenta(const CPoliLinija2d& q, int i, const CVektor2d& v, CTacka2d& p1, CTacka2d& p2)
{
    p1 = q.GetCvor(i) + v;
    p2 = q.GetCvor(i + 1) + v;
    if (p2.GetX() < p1.GetX()) std::swap(p1, p2);
}

CTacka U3d(const CTacka2d& t)
{
    return CTacka(t.GetX(), t.GetY(), 0);
}
} // namespace

int CWizardTemeljnaTraka::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int CWizardTemeljnaTraka::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(*this, op); });
}

int CWizardTemeljnaTraka::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(
        filer, *this, kVerzija, [](CWizardTemeljnaTraka& kopija, int, auto& op) { return Polja(kopija, op); },
        kIzvor, __LINE__);
}

void CWizardTemeljnaTraka::SetFabrickeVrednosti()
{
    m_dSirina = 1.0;
    m_dDuzina = 3.0;
    m_dVisina = 0.3;
    m_dVisinaNagiba = 0.1;
    m_dPolozajZida = 0.4;
    m_dSirinaZida = 0.2;
    m_dUgaoNagiba1 = m_dUgaoNagiba2 = 0.0;
    m_dZastitniSloj1 = m_dZastitniSloj2 = m_dZastitniSloj3 = 0.02;

    CString celik, oblArm;
    CPropis::GetTekuciCelikIOblArm(celik, oblArm);
    double precnik = 0.0;
    int kuka = 0;
    {
        SDokument d;
        // propis may refer into the open document, so d has to live as long as it is used; only
        // the diameter and the hook flag leave the block.
        const CPropis& propis = d ? d.dokument->GetPropis() : CPropis::Ugradjeni();
        precnik = propis.GetOblArm(celik, oblArm).GetPrecnik();
        const CCelikItem* item = propis.GetCelik(celik);
        kuka = item && item->GetKuka() != 0 ? 1 : 0;
    }
    m_strCelik = celik;
    m_bUzengija = 1;
    m_bDrugaPoprecna = 0;
    Oblik(m_oblikPoprecne1, 0, -1, -1, 0.202, 0.202, 0.2, 0.2, kuka);
    Oblik(m_oblikPoprecne2, 0, -1, -1, 0.202, 0.202, 0.2, 0.2, kuka);
    Oblik(m_oblikPoduzneDonje, etoUSKukama, 0, 4, 0.178, 0.178, 0.222, 0.222, kuka);
    Oblik(m_oblikPoduzneGornje, etoPrava, -1, -1, 0, 0, 0, 0, kuka);
    // The counts agree with the spacings over the 3.0 m length: 3.0 - 0.04 = 2.96 takes 15 gaps of
    // at most 0.2, so 16 bars, and 3.0 - 0.24 = 2.76 takes 7 gaps of at most 0.4, so 8.
    Poprecna(m_serijaPoprecna1, oblArm, precnik, 0.02, 0.02, 0.2, 16);
    Poprecna(m_serijaPoprecna2, oblArm, precnik, 0.12, 0.12, 0.4, 8);
    Poduzna(m_serijaPoduznaDonja, oblArm, precnik, 4, 8);
    Poduzna(m_serijaPoduznaGornja1, oblArm, precnik, 2, 2);
    Poduzna(m_serijaPoduznaGornja2, oblArm, precnik, 2, 2);
    m_bPrikaziOplatu = m_bKoteOplate = m_bPrikaziArmaturu = true;
    m_bPrikaziPoprecniPresek = m_bKotePoprecnogPreseka = true;
    m_bPrikaziPoduzniPresek = m_bKotePoduznogPreseka = true;
    for (CString* stil : {&m_strStilKoteOplate, &m_strStilSerijePP, &m_strStilSipkePP,
                          &m_strStilSerijePoprecnePodP, &m_strStilSerijePoduznePodP, &m_strStilSipkePodP})
        stil->Empty();
}

// Unlike ProveriNazive, this also works without a drawing and keeps a replaced designation's
// diameter in step with it.
void CWizardTemeljnaTraka::UskladiSaPropisom()
{
    SDokument d;
    const CPropis& propis = d ? d.dokument->GetPropis() : CPropis::Ugradjeni();
    const CCelikItem* celik = propis.DaLiPostojiCelik(m_strCelik) ? propis.GetCelik(m_strCelik) : nullptr;
    if (!celik)
    {
        celik = propis.GetCelikExample();
        if (!celik) return;
        m_strCelik = celik->GetNaziv();
    }
    const auto uskladi = [celik](CString& oblArm, double& precnik)
    {
        // A designation the steel already has is left alone, diameter included. Otherwise the old
        // name and diameter pick the most similar item, and with none found the series stays as it
        // was.
        if (celik->DaLiPostojiOblArm(oblArm)) return;
        if (const COblikovanjeArmatureItem* item =
                celik->NajslicnijiOblArm(COblikovanjeArmatureItem(oblArm, precnik, 0.0), 0))
        {
            oblArm = item->GetNaziv();
            precnik = item->GetPrecnik();
        }
    };
    uskladi(m_serijaPoprecna1.m_strOblArm, m_serijaPoprecna1.m_dPrecnik);
    uskladi(m_serijaPoprecna2.m_strOblArm, m_serijaPoprecna2.m_dPrecnik);
    for (CPodaciSerijePoduzne* s : {&m_serijaPoduznaDonja, &m_serijaPoduznaGornja1, &m_serijaPoduznaGornja2})
        uskladi(s->m_strOblArm, s->m_dPrecnik);
}

void CWizardTemeljnaTraka::ProveriNazive()
{
    {
        SDokument d;
        if (!d) return;
        const CPropis& propis = d.dokument->GetPropis();
        for (CString* oblArm : {&m_serijaPoprecna1.m_strOblArm, &m_serijaPoprecna2.m_strOblArm,
                                &m_serijaPoduznaDonja.m_strOblArm, &m_serijaPoduznaGornja1.m_strOblArm,
                                &m_serijaPoduznaGornja2.m_strOblArm})
            propis.ValidCelikIOblArm(m_strCelik, *oblArm);
        const CDokumentStilKote& stilovi = d.dokument->GetStilKoteR();
        const std::pair<CString*, EKlasaStilaKotiranja> klase[] = {
            {&m_strStilSerijePP, EKlasaStilaKotiranja::SerijaUPoprecnomPreseku},
            {&m_strStilSerijePoprecnePodP, EKlasaStilaKotiranja::SerijaUPoprecnomPreseku},
            {&m_strStilSerijePoduznePodP, EKlasaStilaKotiranja::SerijaUPoduznomPreseku},
            {&m_strStilSipkePP, EKlasaStilaKotiranja::Sipka},
            {&m_strStilSipkePodP, EKlasaStilaKotiranja::Sipka}};
        // Each style is looked up only in the list of its own class, so a name that exists just in
        // another class is still replaced by the default.
        for (const auto& [stil, klasa] : klase)
        {
            const AConfigList* lista = stilovi.ConfigListR(static_cast<int>(klasa));
            if (!lista || lista->Find(*stil) < 0) *stil = stilovi.DajDefaultNazivStila(klasa, 0);
        }
    }
    if (CEntityStoreUtils::GetIdStilDimenz(m_strStilKoteOplate).isNull())
        m_strStilKoteOplate = CEntityStoreUtils::GetDefaultIdStilDimenz();
}

// The steps run in order and stop at the first failure. A series that was computed before it has
// already taken its new line, count and spacing, so false does not mean that nothing changed.
bool CWizardTemeljnaTraka::IzracunajSerije(bool fiksniBroj)
{
    double k = 0.0;
    COblikovanjeArmatureItem I1, I3, I4;
    {
        SDokument d;
        if (!d) return false;
        k = d.dokument->GetKolikoJeMetaraACADUnit();
        const CPropis& propis = d.dokument->GetPropis();
        I1 = propis.GetOblArm(m_strCelik, m_serijaPoprecna1.m_strOblArm);
        I3 = propis.GetOblArm(m_strCelik, m_serijaPoduznaDonja.m_strOblArm);
        I4 = propis.GetOblArm(m_strCelik, m_serijaPoduznaGornja1.m_strOblArm);
    }
    if (!(k > 0)) return false;
    const CToler& tol = CToler::gDefltTol;
    const double a = m_dSirina / k, a1 = m_dZastitniSloj1 / k, a2 = m_dZastitniSloj2 / k;
    const double phi1 = I1.GetPrecnik() / k, phiD = I3.GetPrecnik() / k, phiG = I4.GetPrecnik() / k;

    // The transverse bars: the sketch across the section, the series along the side view.
    CBarSketch skica(CTacka2d(0, 0), CVektor2d(1, 0), a - 2 * a1, m_dUgaoNagiba1, m_dUgaoNagiba2, k);
    const CPoliLinija2d Q1 = skica.BuildPolyline(m_oblikPoprecne1);
    // In metres, with the defaults: 1.0 + 0.45 = 1.45, and the line starts at 1.45 + 0.02 = 1.47.
    // The full length is passed on because IzracunajLinijuSerije takes off both end distances
    // itself, leaving 2.96.
    const double x0 = m_dSirina + kRazmakPogleda;
    if (!m_serijaPoprecna1.IzracunajLinijuSerije((x0 + m_serijaPoprecna1.m_dRastojanjePocetak) / k, a2,
                                                 m_dDuzina / k, Q1.GetGabarit().GetDeltaY(), fiksniBroj, k))
        return false;
    const CPoliLinija2d Q2 = skica.BuildPolyline(m_oblikPoprecne2);
    if (!m_serijaPoprecna2.IzracunajLinijuSerije((x0 + m_serijaPoprecna2.m_dRastojanjePocetak) / k, a2,
                                                 m_dDuzina / k, Q2.GetGabarit().GetDeltaY(), fiksniBroj, k))
        return false;

    // Bending diameters of the transverse bars: at hooks (M) and at bends (W).
    const double M = (m_bUzengija ? I1.GetR3() : I1.GetR1()) / k;
    const double W = (m_bUzengija ? I1.GetR3() : I1.GetR2()) / k;
    const APodaciOblikSipke& o = m_oblikPoprecne1;
    // How far an end bar is kept in from the cover: a free end without a hook needs nothing, a
    // hook or a stirrup bend half of M, another bend half of W.
    const auto uvlaka = [&](bool slobodan, int kuka)
    { return slobodan ? (kuka != 0 ? M / 2 : 0.0) : (m_bUzengija ? M / 2 : W / 2); };
    const double xL = a1 + uvlaka(o.m_bKraj1, o.m_eKukaPocetak);
    const double xR = a - a1 - uvlaka(o.m_bKraj2, o.m_eKukaKraj);
    const double y = a2 + phi1 / 2 + phiD / 2;
    // The zones left of, under and right of the wall. With the defaults, k 1 and no inset, xL is
    // 0.02 and xR 0.98, which gives 0.38 + 0.2 + 0.38 = 0.96, the whole line.
    double Wl = m_dPolozajZida / k - xL, Z = m_dSirinaZida / k,
           Wr = xR - (m_dPolozajZida + m_dSirinaZida) / k;
    // A wall flush with the left edge, at position 0, makes Wl equal to -xL. The zone becomes 0,
    // which IzracunajDonjuSeriju then drops, and the part before xL comes off Z so that the zones
    // still fill the line.
    if (CToler::Manji(Wl, 0.0, tol))
    {
        Wl = 0;
        Z -= xL;
    }
    if (CToler::Manji(Wr, 0.0, tol))
    {
        Wr = 0;
        Z -= a - xR;
    }
    if (!m_serijaPoduznaDonja.IzracunajDonjuSeriju(CTacka(xL, y, 0), CTacka(xR, y, 0), Wl, Z, Wr, k))
        return false;

    // The top bars along the marked segments of the transverse bar, inside its bends.
    const CVektor2d pomak(a1, a2 - phi1 / 2);
    const auto gornja = [&](CPodaciSerijePoduzne& s, int segment, bool prva)
    {
        // Segment i needs the nodes i and i + 1. An unmarked segment, -1, is no failure: the
        // series is skipped and keeps its earlier line.
        if (segment < 0 || segment + 1 >= Q1.BrojCvorova()) return true;
        CTacka2d p1, p2;
        KrajeviSegmenta(Q1, segment, pomak, p1, p2);
        CVektor2d dir = p2 - p1;
        if (dir.IsNull(tol)) return false;
        dir.Normalizuj(tol);
        // As the ends are ordered by x, this normal never points up: the direction (1, 0) gives
        // (0, -1). Half of phiG along it puts the bar's axis below a level segment.
        const CVektor2d nrm(dir.GetY(), -dir.GetX());
        const double ugao = std::atan2(dir.GetY(), dir.GetX());
        CTacka2d pocetak, kraj;
        if (prva)
        {
            // The first segment has its bend at the start and its possible hook at the end; the
            // second is the mirror case. The cosine shrinks the bend's allowance with the slope: W
            // / 2 on a level segment, half of that at 60 degrees.
            pocetak = p1 + dir * (W * std::cos(ugao) / 2) + nrm * (phiG / 2);
            kraj = p2 - dir * ((o.m_eKukaPocetak != 0 ? M : 0.0) / 2) + nrm * (phiG / 2);
        }
        else
        {
            pocetak = p1 + dir * ((o.m_eKukaKraj != 0 ? M + phi1 : 0.0) / 2) + nrm * (phiG / 2);
            kraj = p2 - dir * (W * std::cos(-ugao) / 2) + nrm * (phiG / 2);
        }
        return s.IzracunajSerijuNaSegmentu(U3d(pocetak), U3d(kraj), (kraj - pocetak).Duzina(), fiksniBroj, k);
    };
    return gornja(m_serijaPoduznaGornja1, o.m_nSegment1, true) &&
           gornja(m_serijaPoduznaGornja2, o.m_nSegment2, false);
}

int CWizardTemeljnaTraka::BrojPozicija() const
{
    // The bottom series and the first transverse series each need a mark, both top series share
    // one, and a second transverse series adds one: at most 4.
    const bool gornje = m_oblikPoprecne1.m_nSegment1 != -1 || m_oblikPoprecne1.m_nSegment2 != -1;
    return (gornje ? 3 : 2) + (m_bDrugaPoprecna ? 1 : 0);
}

bool CWizardTemeljnaTraka::DodeliPozicije()
{
    const int N = BrojPozicija();
    CArray<int, int> f;
    {
        SDokument d;
        if (!d) return false;
        TOtvoreno<const COplata> oplata(d.mgr, d.dokument->GetTekucaOplata());
        if (!oplata || !oplata->GetPrvihNSlobodnihRednihBrojevaPozicije(N, f) || f.GetSize() < N)
            return false;
    }
    const bool gornje = m_oblikPoprecne1.m_nSegment1 != -1 || m_oblikPoprecne1.m_nSegment2 != -1;
    int i = 0;
    // The marks go out in this order: with 3, 4, 7, 8 free, the bottom bars get 3, both top series
    // 4, the first transverse series 7 and the second 8, or 7 again when it is the same bar.
    m_serijaPoduznaDonja.m_nRedniBroj = f[i++];
    if (gornje)
    {
        m_serijaPoduznaGornja1.m_nRedniBroj = m_serijaPoduznaGornja2.m_nRedniBroj = f[i++];
    }
    m_serijaPoprecna1.m_nRedniBroj = f[i++];
    if (m_bDrugaPoprecna)
    {
        const APodaciOblikSipke& o1 = m_oblikPoprecne1;
        const APodaciOblikSipke& o2 = m_oblikPoprecne2;
        // Same bar means same type, ends, hooks, legs and designation. The doubles are compared
        // exactly, so the slightest difference in a leg gives a mark of its own; the marked
        // segments do not count.
        const bool isti = o1.m_bKaoUzengija == o2.m_bKaoUzengija && o1.m_bKraj1 == o2.m_bKraj1 &&
                          o1.m_bKraj2 == o2.m_bKraj2 && o1.m_eKukaPocetak == o2.m_eKukaPocetak &&
                          o1.m_eKukaKraj == o2.m_eKukaKraj && o1.m_dH1 == o2.m_dH1 && o1.m_dH2 == o2.m_dH2 &&
                          o1.m_dL1 == o2.m_dL1 && o1.m_dL2 == o2.m_dL2 && o1.m_nTip == o2.m_nTip &&
                          m_serijaPoprecna1.m_strOblArm == m_serijaPoprecna2.m_strOblArm;
        m_serijaPoprecna2.m_nRedniBroj = isti ? m_serijaPoprecna1.m_nRedniBroj : f[i];
    }
    return true;
}

int CWizardTemeljnaTraka::PostaviZastitniSloj1(double v)
{
    return Pokrivac(m_dSirina, v, m_dZastitniSloj1);
}

int CWizardTemeljnaTraka::PostaviZastitniSloj2(double v)
{
    return Pokrivac(m_dVisina, v, m_dZastitniSloj2);
}

int CWizardTemeljnaTraka::PostaviZastitniSloj3(double v)
{
    return Pokrivac(m_dDuzina, v, m_dZastitniSloj3);
}

int CWizardTemeljnaTraka::PostaviSerijuPoprecnu1(const CPodaciSerijeUzn& s)
{
    // The whole record is taken over without a check, its series line and mark included, as in the
    // four setters below.
    m_serijaPoprecna1 = s;
    return 1;
}

int CWizardTemeljnaTraka::PostaviSerijuPoprecnu2(const CPodaciSerijeUzn& s)
{
    m_serijaPoprecna2 = s;
    return 1;
}

int CWizardTemeljnaTraka::PostaviSerijuPoduznuDonju(const CPodaciSerijePoduzne& s)
{
    m_serijaPoduznaDonja = s;
    return 1;
}

int CWizardTemeljnaTraka::PostaviSerijuPoduznuGornju1(const CPodaciSerijePoduzne& s)
{
    m_serijaPoduznaGornja1 = s;
    return 1;
}

int CWizardTemeljnaTraka::PostaviSerijuPoduznuGornju2(const CPodaciSerijePoduzne& s)
{
    m_serijaPoduznaGornja2 = s;
    return 1;
}

namespace
{
int KopirajOblik(APodaciOblikSipke& u, const APodaciOblikSipke& iz)
{
    // Copied field by field, so a field added to the shape has to be added here too. m_nTip is
    // written directly, without SetTipOblika, and the other values are taken exactly as the source
    // has them.
    u.m_bKaoUzengija = iz.m_bKaoUzengija;
    u.m_bKraj1 = iz.m_bKraj1;
    u.m_bKraj2 = iz.m_bKraj2;
    u.m_eKukaPocetak = iz.m_eKukaPocetak;
    u.m_eKukaKraj = iz.m_eKukaKraj;
    u.m_dH1 = iz.m_dH1;
    u.m_dH2 = iz.m_dH2;
    u.m_dL1 = iz.m_dL1;
    u.m_dL2 = iz.m_dL2;
    u.m_nSegment1 = iz.m_nSegment1;
    u.m_nSegment2 = iz.m_nSegment2;
    u.m_nTip = iz.m_nTip;
    return 1;
}
} // namespace

int CWizardTemeljnaTraka::PostaviOblikPoprecne1(const APodaciOblikSipke& o)
{
    return KopirajOblik(m_oblikPoprecne1, o);
}

int CWizardTemeljnaTraka::PostaviOblikPoprecne2(const APodaciOblikSipke& o)
{
    return KopirajOblik(m_oblikPoprecne2, o);
}

int CWizardTemeljnaTraka::PostaviOblikPoduzneDonje(const APodaciOblikSipke& o)
{
    return KopirajOblik(m_oblikPoduzneDonje, o);
}

int CWizardTemeljnaTraka::PostaviOblikPoduzneGornje(const APodaciOblikSipke& o)
{
    return KopirajOblik(m_oblikPoduzneGornje, o);
}

AWizardData* NapraviWizardTemeljnaTraka()
{
    // Gives null when memory runs out instead of throwing, and does not set the factory values.
    return new (std::nothrow) CWizardTemeljnaTraka;
}
