// The loop in which a command shows a series dialog and serves its requests to pick a length or
// an angle in the drawing.
#pragma once

#include "uicontrols/ResourceScope.h"

#include <span>

enum class EVrstaUnosa
{
    Duzina,
    Ugao,
};

// One pick request of a dialog: the request code, what is picked and, for a length, whether
// both points may be equal.
struct SZahtevZaUnos
{
    int nKod;
    EVrstaUnosa vrsta;
    bool bNulaDozvoljena;
};

// The pick requests of the constant series dialogs: 10005 (in plan), 10007 of the longitudinal
// and of the cross section.
extern const std::span<const SZahtevZaUnos> gZahteviKonstSerijeUosnovi;
extern const std::span<const SZahtevZaUnos> gZahteviKonstSerijeUpoduznom;
extern const std::span<const SZahtevZaUnos> gZahteviKonstSerijeUpoprecnom;
// The pick requests of the variable series dialogs: 10008 and 10009 share theirs, 10010 has its
// own.
extern const std::span<const SZahtevZaUnos> gZahteviPromSerije;
extern const std::span<const SZahtevZaUnos> gZahteviPromSerijeUpoprecnom;

// The width request of the assembly reinforcement dialog: a length, zero not allowed.
extern const std::span<const SZahtevZaUnos> gZahteviMontazneArmature;

// The plan dialog's bar inclination: the angle folded into 0 to 90 degrees, 0 when it is within
// about a degree of a right angle.
double SaviUgaoNagibaSipki(double ugao);

// Serves the request code kod of the table: picks the value into vrednost (an angle passed
// through preobrazajUgla when given) and returns kod, or 1 when the pick was cancelled. A code
// not in the table needs no pick and is returned as it is.
int UnesiTrazenuVrednost(std::span<const SZahtevZaUnos> zahtevi, int kod, double (*preobrazajUgla)(double),
                         double& vrednost);

// Shows the dialog until it ends with OK (true) or Cancel (false), serving its picks between the
// showings. The module's resources are found first while the dialog runs.
template <class TDijalog>
bool PokreniPetljuDijaloga(TDijalog& dlg, HINSTANCE modul, std::span<const SZahtevZaUnos> zahtevi,
                           double (*preobrazajUgla)(double) = nullptr)
{
    for (;;)
    {
        {
            CResourceScope resursi(modul);
            dlg.DoModal();
        }
        if (dlg.m_nZahtevZaUnos == 1) return false;
        dlg.m_nZahtevZaUnos =
            UnesiTrazenuVrednost(zahtevi, dlg.m_nZahtevZaUnos, preobrazajUgla, dlg.m_dUnetaVrednost);
        if (dlg.m_nZahtevZaUnos == 0) return true;
    }
}

// The loop of the assembly reinforcement dialog: shown until it ends with OK or Cancel; its width
// request is picked here, its other requests (the bar length and the opening) are the dialog's
// own picks. A cancelled pick shows the dialog again.
template <class TDijalog> void PokreniPetljuMontazneArmature(TDijalog& dlg, HINSTANCE modul)
{
    for (;;)
    {
        {
            CResourceScope resursi(modul);
            dlg.DoModal();
        }
        if (dlg.m_nIzlaz == TDijalog::eIzlazOK || dlg.m_nIzlaz == TDijalog::eIzlazOdustani) return;
        if (dlg.m_nIzlaz == TDijalog::eIzlazSirina)
            dlg.m_nIzlaz =
                UnesiTrazenuVrednost(gZahteviMontazneArmature, dlg.m_nIzlaz, nullptr, dlg.m_dUnetaDuzina);
        else
            dlg.KorakUCrtezu();
    }
}
