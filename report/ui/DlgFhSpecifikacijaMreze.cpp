#include "report/ui/DlgFhSpecifikacijaMreze.h"

CDlgFhSpecifikacijaMreze::CDlgFhSpecifikacijaMreze(bool second)
    : CDlgFhBaseIzvestaj(second ? eSpecifikacijaMreze2 : eSpecifikacijaMreze)
{
}

void CDlgFhSpecifikacijaMreze::RegistrujResurse(HINSTANCE module)
{
    RegistrujSablon(module, SablonStrane(6012));
}
