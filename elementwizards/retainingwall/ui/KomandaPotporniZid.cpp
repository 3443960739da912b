#include "elementwizards/retainingwall/ui/KomandaPotporniZid.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "elementwizards/retainingwall/ui/PotporniZid1Dlg.h"
#include "elementwizards/retainingwall/ui/PotporniZid6Dlg.h"
#include "elementwizards/retainingwall/ui/PotporniZid7Dlg.h"
#include "elementwizards/retainingwall/ui/PotporniZidSipkeDlg.h"
#include "elementwizards/retainingwall/ui/PotporniZidZonaDlg.h"

void KomandaPotporniZid(AWizardData const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaPotporniZid", podaci);
}

void RegistrujStranicePotpornogZida(HINSTANCE module)
{
    CPotporniZid1Dlg::RegistrujResurse(module);
    CPotporniZid2Dlg::RegistrujResurse(module);
    CPotporniZid3Dlg::RegistrujResurse(module);
    CPotporniZid4Dlg::RegistrujResurse(module);
    CPotporniZid5Dlg::RegistrujResurse(module);
    CPotporniZid6Dlg::RegistrujResurse(module);
    CPotporniZid7Dlg::RegistrujResurse(module);
}
