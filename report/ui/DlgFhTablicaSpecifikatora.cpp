#include "report/ui/DlgFhTablicaSpecifikatora.h"

CDlgFhTablicaSpecifikatora::CDlgFhTablicaSpecifikatora(int kind)
    : CDlgFhBaseIzvestaj(kind == 0 ? eTablicaSpecifikatora : eTablicaSpecifMrezeUPopr)
{
}

void CDlgFhTablicaSpecifikatora::RegistrujResurse(HINSTANCE module)
{
    RegistrujSablon(module, SablonStrane(25009));
}
