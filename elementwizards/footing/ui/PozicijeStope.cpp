#include "elementwizards/footing/ui/PozicijeStope.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "uicontrols/StavrixMessageBox.h"

bool DodeliPozicijeStope(CWizardTemeljnaStopa& podaci)
{
    if (podaci.DodeliPozicije()) return true;
    CStavrixMessageBox::MessageBoxW(
        gPyLang.Do(ZA_PREVOD(L"Ne postoji dovoljan broj slobodnih pozicija u tekucoj oplati.")),
        gPyLang.Do(ZA_PREVOD(L"Greska")), MB_OK | MB_ICONERROR);
    return false;
}
