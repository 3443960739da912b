// The factory wall of the tests, set without a drawing: its section and its reinforcement's
// covers, legs, switches and free ends; no steel names (bars of diameter 0 outside a drawing).
#pragma once

#include "elementwizards/retainingwall/WizardPotporniZid.h"

#include <numbers>

inline constexpr double kStepenZida = std::numbers::pi / 180.0;

inline void PostaviGeometrijuZida(CWizardPotporniZid& z)
{
    z.PostaviDuzinuZida(5.0);
    z.PostaviVisinaZida(1.4);
    z.PostaviDebljinaZida(0.25);
    z.PostaviUgaoPrednjeStrane(80 * kStepenZida);
    z.PostaviUgaoZadnjeStrane(85 * kStepenZida);
    z.PostaviNagibStope(3 * kStepenZida);
    z.PostaviDuzinaPrednjegKraja(0.2);
    z.PostaviVisinaPrednjegKraja2(0.28);
    z.PostaviVisinaPrednjegKraja(0.15);
    z.PostaviDuzinaZadnjegKraja(1.2);
    z.PostaviVisinaZadnjegKraja2(0.35);
    z.PostaviVisinaZadnjegKraja(0.2);
}

inline CWizardPotporniZid ZidZaTest()
{
    CWizardPotporniZid z;
    PostaviGeometrijuZida(z);
    z.PostaviZastitniSlojStope(0.02);
    z.PostaviZastitniSlojZida(0.02);
    z.PostaviH1(0.1);
    z.PostaviH2(0.1);
    z.PostaviD1(0.4);
    z.PostaviD2(0.5);
    z.PostaviDZ1(0.5);
    z.PostaviDS1(0.2);
    z.PostaviDZ2(0.6);
    z.PostaviDS2(0.3);
    z.PostaviZG1(0.5);
    z.PostaviZG2(0.5);
    z.PostaviZD1(0.6);
    z.PostaviZD2(0.6);
    z.PostaviPrednjaSipkaUkljestenja(1);
    z.PostaviZadnjaSipkaUkljestenja(1);
    z.PostaviSipkaGornjegKraja(1);
    z.PostaviSipkaDonjegKraja(1);
    for (auto postavi :
         {&CWizardPotporniZid::PostaviKraj1GornjeZone, &CWizardPotporniZid::PostaviKraj2GornjeZone,
          &CWizardPotporniZid::PostaviKraj1DonjeZone, &CWizardPotporniZid::PostaviKraj2DonjeZone,
          &CWizardPotporniZid::PostaviKraj1PrednjeSipkeUkljestenja,
          &CWizardPotporniZid::PostaviKraj2PrednjeSipkeUkljestenja,
          &CWizardPotporniZid::PostaviKraj1ZadnjeSipkeUkljestenja,
          &CWizardPotporniZid::PostaviKraj2ZadnjeSipkeUkljestenja,
          &CWizardPotporniZid::PostaviKraj1SipkeGornjegKraja,
          &CWizardPotporniZid::PostaviKraj2SipkeGornjegKraja,
          &CWizardPotporniZid::PostaviKraj1SipkeDonjegKraja,
          &CWizardPotporniZid::PostaviKraj2SipkeDonjegKraja})
        (z.*postavi)(2);
    return z;
}

// A footing cover that the heights refuse, as a stored wall may hold one: stored while the
// heights and the wall's top allow it, these then put back.
inline void PostaviVelikiSlojStope(CWizardPotporniZid& z, double c)
{
    const double hp = z.DajVisinaPrednjegKraja(), hp2 = z.DajVisinaPrednjegKraja2();
    const double hz = z.DajVisinaZadnjegKraja(), hz2 = z.DajVisinaZadnjegKraja2();
    const double debljina = z.DajDebljinaZida();
    z.PostaviDebljinaZida(1);
    z.PostaviVisinaPrednjegKraja2(1.1);
    z.PostaviVisinaPrednjegKraja(1);
    z.PostaviVisinaZadnjegKraja2(1);
    z.PostaviVisinaZadnjegKraja(1);
    z.PostaviZastitniSlojStope(c);
    z.PostaviVisinaPrednjegKraja(hp);
    z.PostaviVisinaPrednjegKraja2(hp2);
    z.PostaviVisinaZadnjegKraja(hz);
    z.PostaviVisinaZadnjegKraja2(hz2);
    z.PostaviDebljinaZida(debljina);
}
