#include "report/ui/DlgFhSpecifikacijaSipke.h"

CDlgFhSpecifikacijaSipke::CDlgFhSpecifikacijaSipke(bool second)
    : CDlgFhBaseIzvestaj(second ? eSpecifikacijaSipke2 : eSpecifikacijaSipke)
{
}

void CDlgFhSpecifikacijaSipke::RegistrujResurse(HINSTANCE module)
{
    RegistrujSablon(module, SablonStrane(6007));
}
