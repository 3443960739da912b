#include "settingsdialogs/StilKoteIzDijaloga.h"
#include "settingsdialogs/KomandePodesavanja.h"
#include "settingsdialogs/dimensionstyle/ui/DlgStilKote.h"
#include "uicontrols/ResourceScope.h"

int gfnStartDlgStilKoteIzDijaloga(EKlasaStilaKotiranja klasa, CString const& tekuci)
{
    // A class of no list has no page to pick from.
    if (int(klasa) < 0 || int(klasa) >= CDokumentStilKote::kBrojKlasa) return -1;
    CResourceScope resursi(KomandePodesavanja::Modul());
    int red = -1;
    {
        CDlgStilKote dijalog(nullptr);
        dijalog.SetPickMode(true);
        dijalog.SetPickClass(klasa);
        dijalog.SetPickName(tekuci);
        if (dijalog.DoModal() == IDOK) red = dijalog.GetPickedRow();
        // Its end writes the styles into the drawing, in the order of the list picked from.
    }
    return red;
}
