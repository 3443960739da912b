/*
 * Passes each reservation request to the wizard's own DodeliPozicije and returns its outcome, with
 * one shared helper turning a refusal into an error box.
 */
#include "elementwizards/footing/ui/PozicijeStope.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "uicontrols/StavrixMessageBox.h"

namespace
{
// Hands the flag back unchanged, so both callers can report and return in one expression.
bool Javi(bool dodeljene)
{
    if (dodeljene) return true;
    CStavrixMessageBox::MessageBoxW(
        gPyLang.Do(ZA_PREVOD(L"Ne postoji dovoljan broj slobodnih pozicija u tekucoj oplati.")),
        gPyLang.Do(ZA_PREVOD(L"Greska")), MB_OK | MB_ICONERROR);
    return false;
}
} // namespace

bool DodeliPozicijeStope(CWizardTemeljnaStopa& podaci)
{
    return Javi(podaci.DodeliPozicije());
}

bool DodeliPozicijeTrake(CWizardTemeljnaTraka& podaci)
{
    return Javi(podaci.DodeliPozicije());
}
