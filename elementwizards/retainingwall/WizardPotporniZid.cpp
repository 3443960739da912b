#include "elementwizards/retainingwall/WizardPotporniZid.h"
#include "elementwizards/retainingwall/PomocZida.h"

#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "hostcadsvc/ZapisPolja.h"

#include <cmath>
#include <new>
#include <numbers>

namespace
{
constexpr double kStepen = std::numbers::pi / 180.0;
// The least height of the back face and the least distance of its foot from the base line.
constexpr double kNajmanjaVisina = 0.02;

using namespace PomocZida;
} // namespace

template <class O, class Op> bool CWizardPotporniZid::Polja(O& o, Op& op)
{
    const auto grupa = [&](auto& celik, auto& oblArm, auto& k1, auto& k2, auto& razmak)
    { return op(celik) && op(oblArm) && op(k1) && op(k2) && op(razmak); };
    const auto sipka =
        [&](auto& zastavica, auto& celik, auto& oblArm, auto& k1, auto& k2, auto& razmak, auto& d1, auto& d2)
    { return op(zastavica) && grupa(celik, oblArm, k1, k2, razmak) && op(d1) && op(d2); };
    bool uspeh = op(o.m_strNaziv) && op(o.m_dDuzinaZida) && op(o.m_dVisinaZida) && op(o.m_dDebljinaPriVrhu) &&
                 op(o.m_dUgaoPrednjeStrane) && op(o.m_dUgaoZadnjeStrane) && op(o.m_dNagibStope) &&
                 op(o.m_dDuzinaPrednjegKraja) && op(o.m_dVisinaPrednjegKraja) &&
                 op(o.m_dVisinaPrednjegKraja2) && op(o.m_dDuzinaZadnjegKraja) &&
                 op(o.m_dVisinaZadnjegKraja) && op(o.m_dVisinaZadnjegKraja2);
    uspeh = uspeh && op(o.m_strCelikGornjeZone) && op(o.m_strOblArmGornjeZone) &&
            op(o.m_dZastitniSlojStope) && op(o.m_nVrstaArmGornjeZone) && op(o.m_nKraj1GornjeZone) &&
            op(o.m_nKraj2GornjeZone) && op(o.m_dRazmakGornjeZone) && op(o.m_dH1) && op(o.m_dH2) &&
            op(o.m_strMrezaGornjeZone);
    uspeh = uspeh && op(o.m_strCelikDonjeZone) && op(o.m_strOblArmDonjeZone) && op(o.m_nVrstaArmDonjeZone) &&
            op(o.m_nKraj1DonjeZone) && op(o.m_nKraj2DonjeZone) && op(o.m_dRazmakDonjeZone) && op(o.m_dD1) &&
            op(o.m_dD2) && op(o.m_strMrezaDonjeZone) && op(o.m_dZastitniSlojZida);
    uspeh =
        uspeh &&
        sipka(o.m_bPrednjaSipkaUkljestenja, o.m_strCelikPrednjeSipkeUkljestenja,
              o.m_strOblArmPrednjeSipkeUkljestenja, o.m_nKraj1PrednjeSipkeUkljestenja,
              o.m_nKraj2PrednjeSipkeUkljestenja, o.m_dRazmakPrednjeSipkeUkljestenja, o.m_dDZ1, o.m_dDS1) &&
        sipka(o.m_bZadnjaSipkaUkljestenja, o.m_strCelikZadnjeSipkeUkljestenja,
              o.m_strOblArmZadnjeSipkeUkljestenja, o.m_nKraj1ZadnjeSipkeUkljestenja,
              o.m_nKraj2ZadnjeSipkeUkljestenja, o.m_dRazmakZadnjeSipkeUkljestenja, o.m_dDZ2, o.m_dDS2) &&
        sipka(o.m_bSipkaGornjegKraja, o.m_strCelikSipkeGornjegKraja, o.m_strOblArmSipkeGornjegKraja,
              o.m_nKraj1SipkeGornjegKraja, o.m_nKraj2SipkeGornjegKraja, o.m_dRazmakSipkeGornjegKraja,
              o.m_dZG1, o.m_dZG2) &&
        sipka(o.m_bSipkaDonjegKraja, o.m_strCelikSipkeDonjegKraja, o.m_strOblArmSipkeDonjegKraja,
              o.m_nKraj1SipkeDonjegKraja, o.m_nKraj2SipkeDonjegKraja, o.m_dRazmakSipkeDonjegKraja, o.m_dZD1,
              o.m_dZD2);
    uspeh = uspeh && op(o.m_bMrezaPrednjegDela) && op(o.m_strMrezaPrednjegDela) &&
            op(o.m_bMrezaZadnjegDela) && op(o.m_strMrezaZadnjegDela) && op(o.m_strCelikRez) &&
            op(o.m_strOblArmRez) && op(o.m_nRez);
    for (int i = 0; uspeh && i < kBrojStranaPoduzne; ++i)
        uspeh = grupa(o.m_strCelikPoduzne[i], o.m_strOblArmPoduzne[i], o.m_nKraj1Poduzne[i],
                      o.m_nKraj2Poduzne[i], o.m_dRazmakPoduzne[i]);
    return uspeh && op(o.m_bCrtanjeOplate) && op(o.m_bKotiranjeOplate) && op(o.m_strStilKotiranjaOplate) &&
           op(o.m_bArmatura) && op(o.m_bKotePoduzneSipke) && op(o.m_strStilKotePoduzneSipke) &&
           op(o.m_bKoteSerijeUPreseku) && op(o.m_strStilKoteSerijeUPreseku) && op(o.m_bKoteMrezeUPreseku) &&
           op(o.m_strStilKoteMrezeUPreseku);
}

CWizardPotporniZid::CWizardPotporniZid() = default;

AWizardData* NapraviWizardPotporniZid()
{
    return new (std::nothrow) CWizardPotporniZid;
}

int CWizardPotporniZid::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int CWizardPotporniZid::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(*this, op); });
}

int CWizardPotporniZid::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(
        filer, *this, kVerzija, [](CWizardPotporniZid& z, int, auto& op) { return Polja(z, op); }, __FILE__,
        __LINE__, gPyLang.GetCurrentCodePage());
}

void CWizardPotporniZid::PostaviPodrazumevano()
{
    m_dDuzinaZida = 5.0;
    m_dVisinaZida = 1.4;
    m_dDebljinaPriVrhu = 0.25;
    m_dUgaoPrednjeStrane = 80 * kStepen;
    m_dUgaoZadnjeStrane = 85 * kStepen;
    m_dNagibStope = 3 * kStepen;
    m_dDuzinaPrednjegKraja = 0.2;
    m_dVisinaPrednjegKraja = 0.15;
    m_dVisinaPrednjegKraja2 = 0.28;
    m_dDuzinaZadnjegKraja = 1.2;
    m_dVisinaZadnjegKraja = 0.2;
    m_dVisinaZadnjegKraja2 = 0.35;

    CString celik, oblArm;
    CPropis::GetTekuciCelikIOblArm(celik, oblArm);
    int kraj = 2;
    {
        CBaseManager mgr;
        if (const CDokument* dok = CDokument::getR(mgr))
        {
            const CDokumentStilKote& stilovi = dok->GetStilKoteR();
            m_strStilKotePoduzneSipke = stilovi.DajDefaultNazivStila(0, 0);
            m_strStilKoteSerijeUPreseku = stilovi.DajDefaultNazivStila(3, 0);
            m_strStilKoteMrezeUPreseku = stilovi.DajDefaultNazivStila(6, 0);
            if (const CCelikItem* c = dok->GetPropis().GetCelik(celik); c && c->GetKuka() != 0) kraj = 0;
        }
    }
    m_strStilKotiranjaOplate = CEntityStoreUtils::GetDefaultIdStilDimenz();
    const CString mreza = gBazaTipskihMreza.GetZadnjaIzabrana().GetNaziv();
    const auto par = [&](CString& c, CString& o, int& k1, int& k2, double& razmak)
    {
        c = celik;
        o = oblArm;
        k1 = k2 = kraj;
        razmak = 0.2;
    };

    m_dZastitniSlojStope = 0.02;
    m_nVrstaArmGornjeZone = 0;
    par(m_strCelikGornjeZone, m_strOblArmGornjeZone, m_nKraj1GornjeZone, m_nKraj2GornjeZone,
        m_dRazmakGornjeZone);
    m_dH1 = m_dH2 = 0.1;
    m_strMrezaGornjeZone = mreza;

    m_nVrstaArmDonjeZone = 0;
    par(m_strCelikDonjeZone, m_strOblArmDonjeZone, m_nKraj1DonjeZone, m_nKraj2DonjeZone, m_dRazmakDonjeZone);
    m_dD1 = 0.4;
    m_dD2 = 0.5;
    m_strMrezaDonjeZone = mreza;

    m_dZastitniSlojZida = 0.02;
    m_bPrednjaSipkaUkljestenja = 1;
    par(m_strCelikPrednjeSipkeUkljestenja, m_strOblArmPrednjeSipkeUkljestenja,
        m_nKraj1PrednjeSipkeUkljestenja, m_nKraj2PrednjeSipkeUkljestenja, m_dRazmakPrednjeSipkeUkljestenja);
    m_dDZ1 = 0.5;
    m_dDS1 = 0.2;
    m_bZadnjaSipkaUkljestenja = 1;
    par(m_strCelikZadnjeSipkeUkljestenja, m_strOblArmZadnjeSipkeUkljestenja, m_nKraj1ZadnjeSipkeUkljestenja,
        m_nKraj2ZadnjeSipkeUkljestenja, m_dRazmakZadnjeSipkeUkljestenja);
    m_dDZ2 = 0.6;
    m_dDS2 = 0.3;

    m_bSipkaGornjegKraja = 1;
    par(m_strCelikSipkeGornjegKraja, m_strOblArmSipkeGornjegKraja, m_nKraj1SipkeGornjegKraja,
        m_nKraj2SipkeGornjegKraja, m_dRazmakSipkeGornjegKraja);
    m_dZG1 = m_dZG2 = 0.5;
    m_bSipkaDonjegKraja = 1;
    par(m_strCelikSipkeDonjegKraja, m_strOblArmSipkeDonjegKraja, m_nKraj1SipkeDonjegKraja,
        m_nKraj2SipkeDonjegKraja, m_dRazmakSipkeDonjegKraja);
    m_dZD1 = m_dZD2 = 0.6;

    m_bMrezaPrednjegDela = m_bMrezaZadnjegDela = 0;
    m_strMrezaPrednjegDela = m_strMrezaZadnjegDela = mreza;
    m_nRez = 0;
    m_strCelikRez = celik;
    m_strOblArmRez = oblArm;

    m_bCrtanjeOplate = 1;
    m_bKotiranjeOplate = 0;
    m_bArmatura = 1;
    m_bKotePoduzneSipke = m_bKoteSerijeUPreseku = m_bKoteMrezeUPreseku = 0;

    for (int i = 0; i < kBrojStranaPoduzne; ++i)
        par(m_strCelikPoduzne[i], m_strOblArmPoduzne[i], m_nKraj1Poduzne[i], m_nKraj2Poduzne[i],
            m_dRazmakPoduzne[i]);
}

int CWizardPotporniZid::PostaviDuzinuZida(double d)
{
    if (CToler::Manji(d, 0.1, Tol()) || CToler::Veci(d, 1000.0, Tol())) return 0;
    m_dDuzinaZida = d;
    return 1;
}

int CWizardPotporniZid::PostaviRazmakGrupe(double& polje, double d)
{
    if (!(d >= 0.02)) return 0;
    polje = d;
    return 1;
}

int CWizardPotporniZid::PostaviRazmakPoduzne(int i, double d)
{
    if (!(d == 0 || d >= 0.01)) return 0;
    m_dRazmakPoduzne[i] = d;
    return 1;
}

double CWizardPotporniZid::DajXVrhaPrednjeStrane() const
{
    return m_dDuzinaPrednjegKraja + m_dVisinaZida / std::tan(m_dUgaoPrednjeStrane);
}

double CWizardPotporniZid::DajXPodnozjaZadnjeStrane() const
{
    return (m_dVisinaZida + m_dVisinaPrednjegKraja2 - m_dVisinaZadnjegKraja2) /
               std::tan(m_dUgaoZadnjeStrane) +
           (m_dVisinaZida / std::tan(m_dUgaoPrednjeStrane) + m_dDuzinaPrednjegKraja + m_dDebljinaPriVrhu);
}

double CWizardPotporniZid::DajYPodnozjaZadnjeStrane() const
{
    const double vrh = m_dVisinaPrednjegKraja2 + m_dVisinaZida;
    return vrh - (vrh - m_dVisinaZadnjegKraja2);
}

double CWizardPotporniZid::DajSirinuStope() const
{
    return DajXPodnozjaZadnjeStrane() + m_dDuzinaZadnjegKraja;
}

double CWizardPotporniZid::DajYVrhaZadnjegKraja() const
{
    return m_dVisinaZadnjegKraja - DajSirinuStope() * std::tan(m_dNagibStope);
}

double CWizardPotporniZid::DajYDnaZadnjegKraja() const
{
    return -(DajSirinuStope() * std::tan(m_dNagibStope));
}

void CWizardPotporniZid::GetEdge(CDuz2d& ivica, int tip) const
{
    if (tip < 0 || tip >= kBrojIvica) return;
    const double vrh = m_dVisinaZida + m_dVisinaPrednjegKraja2;
    const double xA = DajXVrhaPrednjeStrane(), xB = DajXPodnozjaZadnjeStrane(), W = DajSirinuStope();
    const CTacka2d tacke[kBrojIvica] = {
        {0, 0},
        {0, m_dVisinaPrednjegKraja},
        {m_dDuzinaPrednjegKraja, m_dVisinaPrednjegKraja2},
        {xA, vrh},
        {xA + m_dDebljinaPriVrhu, vrh},
        {xB, DajYPodnozjaZadnjeStrane()},
        {W, DajYVrhaZadnjegKraja()},
        {W, DajYDnaZadnjegKraja()},
    };
    ivica = CDuz2d(tacke[tip], tacke[(tip + 1) % kBrojIvica]);
}

int CWizardPotporniZid::IspravnaGeometrija() const
{
    const double yB = DajYPodnozjaZadnjeStrane(), xB = DajXPodnozjaZadnjeStrane();
    const double W = DajSirinuStope(), y0 = DajYDnaZadnjegKraja();
    if (CToler::Manji(m_dVisinaZida + m_dVisinaPrednjegKraja2 - yB, kNajmanjaVisina, Tol())) return 0;
    // The base from (0, 0) to (W, y0) under the foot of the back face.
    if (!(W > 0)) return 0;
    const double yOsnove = y0 * (xB / W);
    if (CToler::ManjiJednak(yB, yOsnove, Tol())) return 0;
    const double rastojanje = std::abs(y0 * xB - W * yB) / std::hypot(W, y0);
    if (CToler::Manji(rastojanje, kNajmanjaVisina, Tol())) return 0;
    if (CToler::Jednaki(m_dDuzinaZadnjegKraja, 0, Tol()) && CToler::Manji(yB, DajYVrhaZadnjegKraja(), Tol()))
        return 0;
    return 1;
}

void CWizardPotporniZid::PomeriDuz(CDuz2d& duz, double rastojanje)
{
    const CTacka2d a = duz.GetTeme1(), b = duz.GetTeme2();
    const double dx = b.GetX() - a.GetX(), dy = b.GetY() - a.GetY();
    const double d = std::hypot(dx, dy);
    if (d <= Tol().GetTackaToler()) return;
    const double px = rastojanje * dy / d, py = -rastojanje * dx / d;
    duz = CDuz2d(CTacka2d(a.GetX() + px, a.GetY() + py), CTacka2d(b.GetX() + px, b.GetY() + py));
}

void CWizardPotporniZid::DajIviceZaKotiranje(OCArray<CDuz>& grupa1, OCArray<CDuz>& grupa2,
                                             OCArray<CDuz>& grupa3, OCArray<CDuz>& grupa4) const
{
    struct SIvica
    {
        bool uslovna;
        bool grupe[4];
    };
    static const SIvica kIvice[kBrojIvica] = {
        {false, {true, false, false, false}}, {true, {true, false, true, false}},
        {false, {true, false, true, false}},  {false, {false, false, true, false}},
        {false, {false, true, false, false}}, {true, {false, true, true, false}},
        {false, {false, true, false, false}}, {false, {false, false, false, true}},
    };
    OCArray<CDuz>* grupe[4] = {&grupa1, &grupa2, &grupa3, &grupa4};
    for (OCArray<CDuz>* g : grupe)
        g->RemoveAll();
    for (int i = 0; i < kBrojIvica; ++i)
    {
        CDuz2d ivica;
        GetEdge(ivica, i);
        const CDuz duz(CTacka(ivica.GetTeme1().GetX(), ivica.GetTeme1().GetY(), 0),
                       CTacka(ivica.GetTeme2().GetX(), ivica.GetTeme2().GetY(), 0));
        if (kIvice[i].uslovna && duz.Duzina() <= Tol().GetTackaToler()) continue;
        for (int g = 0; g < 4; ++g)
            if (kIvice[i].grupe[g]) grupe[g]->Add(duz);
    }
}

bool CWizardPotporniZid::DajUnutrasnjuKonturu(CPoliLinija2d& kontura, double rastojanje) const
{
    CPoliLinija2d obod;
    for (int i = 0; i < kBrojIvica; ++i)
    {
        CDuz2d d;
        GetEdge(d, i);
        if (!Prazna(d)) obod.DodajSegment(d, Tol(), true);
    }
    obod.Peglanje(Tol());
    const bool desno = true;
    return obod.Offset(rastojanje, CTacka2d(0, 0), kontura, Tol(), &desno);
}

double CWizardPotporniZid::DajDuzinuUnutarKonture(const CPoliLinija2d& kontura, const CPoliLinija2d& linija)
{
    const int n = linija.BrojSegmenata();
    if (n < 1) return 0;
    const CTacka2d pocetak = linija.GetCvor(0);
    const auto tetiva = [&](int i)
    {
        const CTacka2d t = linija.GetCvor(i);
        return std::hypot(t.GetX() - pocetak.GetX(), t.GetY() - pocetak.GetY());
    };
    for (int i = 1; i < n; ++i)
    {
        const CTacka2d a = linija.GetCvor(i), b = linija.GetCvor(i + 1);
        const CTacka2d sredina((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2);
        if (kontura.TackaPripadaKonturi(sredina, Tol()) == 0) return tetiva(i);
    }
    return tetiva(n);
}

void CWizardPotporniZid::OgraniciDuzineDonjeZone(int bUvek)
{
    if (!bUvek && m_nVrstaArmDonjeZone == 0) return;
    const double c = m_dZastitniSlojStope;
    CDuz2d i0, i1, i5, i6, i7;
    GetEdge(i0, 0);
    GetEdge(i1, 1);
    GetEdge(i5, 5);
    GetEdge(i6, 6);
    GetEdge(i7, 7);
    const CTacka2d podnozje(DajXPodnozjaZadnjeStrane(), DajYPodnozjaZadnjeStrane());
    if (Prazna(i1) || Uspravna(i1)) i1 = CDuz2d(i1.GetTeme1(), podnozje);
    if (Prazna(i5) || Uspravna(i5))
        i5 = CDuz2d(CTacka2d(m_dDuzinaPrednjegKraja, m_dVisinaPrednjegKraja2), i5.GetTeme2());

    CPoliLinija2d unutrasnja;
    if (!DajUnutrasnjuKonturu(unutrasnja, c))
    {
        m_dZastitniSlojStope = 0.01;
        return;
    }
    const CDuz2d ivice[] = {i0, i1, i7, i5, i6};
    CDuz2d pomerene[5];
    for (int k = 0; k < 5; ++k)
    {
        pomerene[k] = ivice[k];
        PomeriDuz(pomerene[k], c);
    }
    CTacka2d p01, p07, p56, p67;
    const bool preseci = Presek(pomerene[0], pomerene[1], &p01) && Presek(pomerene[0], pomerene[2], &p07) &&
                         Presek(pomerene[3], pomerene[4], &p56) && Presek(pomerene[4], pomerene[2], &p67);
    if (!preseci || !URedu(p01 - p07, i0) || !URedu(p67 - p56, i6) || !URedu(p07 - p67, i7))
    {
        m_dZastitniSlojStope = 0.01;
        return;
    }
    const CGabarit2d g = unutrasnja.GetGabarit();
    const double S = std::max(g.GetDeltaX(), g.GetDeltaY());
    const auto ogranici = [&](double& duzina, const CTacka2d& od, CVektor2d smer)
    {
        const double d = std::hypot(smer.GetX(), smer.GetY());
        if (d <= Tol().GetTackaToler()) return;
        const CTacka2d kraj(od.GetX() + 2 * S * smer.GetX() / d, od.GetY() + 2 * S * smer.GetY() / d);
        CPoliLinija2d linija;
        linija.DodajSegment(CDuz2d(od, kraj), Tol(), true);
        linija.UsitniSa(unutrasnja, Tol());
        const double unutra = DajDuzinuUnutarKonture(unutrasnja, linija);
        if (duzina > unutra) duzina = unutra;
    };
    ogranici(m_dD1, p01, Smer(i1));
    ogranici(m_dD2, p56, -Smer(i5));
}

int CWizardPotporniZid::DajNastavakPrednjeStrane() const
{
    CDuz2d i0, i1, i2;
    GetEdge(i0, 0);
    GetEdge(i1, 1);
    GetEdge(i2, 2);
    if (!Prazna(i1) && Presek(i2, i1)) return 2;
    return Presek(i2, i0) ? 1 : 0;
}

int CWizardPotporniZid::DajNastavakZadnjeStrane() const
{
    CDuz2d i4, i5, i6;
    GetEdge(i4, 4);
    GetEdge(i5, 5);
    GetEdge(i6, 6);
    if (!Prazna(i5) && Presek(i4, i5)) return 5;
    return Presek(i4, i6) ? 6 : 7;
}
