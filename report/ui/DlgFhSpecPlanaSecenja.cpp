#include "report/ui/DlgFhSpecPlanaSecenja.h"

CDlgFhSpecPlanaSecenja::CDlgFhSpecPlanaSecenja() : CDlgFhBaseIzvestaj(eSpecPlanaSecenja) {}

void CDlgFhSpecPlanaSecenja::RegistrujResurse(HINSTANCE module)
{
    RegistrujSablon(module, SablonStrane(32787));
}
