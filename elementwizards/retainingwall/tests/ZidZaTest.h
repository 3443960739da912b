// The factory wall of the tests, made without a drawing (bars of diameter 0 outside one), with
// free ends; and stored values put straight into a wall's record, past the setters' checks, as
// a drawing or a settings file may hold them.
#pragma once

#include "elementwizards/retainingwall/WizardPotporniZid.h"
#include "testkit/Zapis.h"

#include <cstring>
#include <numbers>
#include <string>

inline constexpr double kStepenZida = std::numbers::pi / 180.0;

inline CWizardPotporniZid ZidZaTest()
{
    CWizardPotporniZid z;
    z.PostaviPodrazumevano();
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

// The section's numbers in the record's order.
enum EBrojPreseka
{
    bpL,
    bpH,
    bpD,
    bpA,
    bpB,
    bpC,
    bpLP,
    bpHP,
    bpHP2,
    bpLZ,
    bpHZ,
    bpHZ2
};

inline std::u16string U16(const CString& s)
{
    const std::wstring w(static_cast<const wchar_t*>(s));
    return std::u16string(w.begin(), w.end());
}

// The wall read back from its record with the double at byte mesto replaced.
inline void UpisiUZapis(CWizardPotporniZid& z, size_t mesto, double v)
{
    std::string b = Slika([&](AFiler& f) { z.ToFiler(f); });
    std::memcpy(&b[mesto], &v, sizeof v);
    CUcitanFiler f(b);
    z.FromFiler(f);
}

inline void UpisiPresek(CWizardPotporniZid& z, EBrojPreseka broj, double v)
{
    UpisiUZapis(z, CZapis().I(1).S(U16(z.DajTekst())).Bajtovi().size() + 8 * broj, v);
}

// The footing cover follows the section and the top zone's steel and item.
inline void UpisiSlojStope(CWizardPotporniZid& z, double c)
{
    CZapis r;
    r.I(1).S(U16(z.DajTekst()));
    for (int i = 0; i < 12; ++i)
        r.D(0);
    r.S(U16(z.DajCelikGornjeZone())).S(U16(z.DajOblArmGornjeZone()));
    UpisiUZapis(z, r.Bajtovi().size(), c);
}

// A double stored by postavi as znak (a value found once in the record), replaced by v.
template <class F> void UpisiZnakom(CWizardPotporniZid& z, F postavi, double znak, double v)
{
    postavi(z, znak);
    std::string b = Slika([&](AFiler& f) { z.ToFiler(f); });
    const std::string bajtovi(reinterpret_cast<const char*>(&znak), sizeof znak);
    const size_t mesto = b.find(bajtovi);
    if (mesto == std::string::npos || b.find(bajtovi, mesto + 1) != std::string::npos) return;
    UpisiUZapis(z, mesto, v);
}
