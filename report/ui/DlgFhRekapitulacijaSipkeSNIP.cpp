#include "report/ui/DlgFhRekapitulacijaSipkeSNIP.h"

CDlgFhRekapitulacijaSipkeSNIP::CDlgFhRekapitulacijaSipkeSNIP() : CDlgFhBaseIzvestaj(eRekapitulacijaSipkeSNIP)
{
}

void CDlgFhRekapitulacijaSipkeSNIP::RegistrujResurse(HINSTANCE module)
{
    RegistrujSablon(module, SablonStrane(25008));
}
