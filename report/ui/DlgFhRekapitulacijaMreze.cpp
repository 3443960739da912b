#include "report/ui/DlgFhRekapitulacijaMreze.h"

CDlgFhRekapitulacijaMreze::CDlgFhRekapitulacijaMreze(int kind)
    : CDlgFhBaseIzvestaj(kind == 0 ? eRekapitulacijaMreze : eRekapitulacijaMrezePoOpl)
{
}

void CDlgFhRekapitulacijaMreze::RegistrujResurse(HINSTANCE module)
{
    RegistrujSablon(module, SablonStrane(6009));
}
