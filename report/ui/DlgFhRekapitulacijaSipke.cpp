#include "report/ui/DlgFhRekapitulacijaSipke.h"

CDlgFhRekapitulacijaSipke::CDlgFhRekapitulacijaSipke(int kind)
    : CDlgFhBaseIzvestaj(kind == 0   ? eRekapitulacijaSipke
                         : kind == 1 ? eRekapitulacijaSipke2
                                     : eRekapitulacijaSipkePoOpl)
{
}

void CDlgFhRekapitulacijaSipke::RegistrujResurse(HINSTANCE module)
{
    RegistrujSablon(module, SablonStrane(6008));
}
