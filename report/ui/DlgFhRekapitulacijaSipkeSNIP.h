// The page of the bar recapitulation by the SNIP rules.
#pragma once

#include "report/ui/DlgFhBaseIzvestaj.h"

class CDlgFhRekapitulacijaSipkeSNIP : public CDlgFhBaseIzvestaj
{
public:
    CDlgFhRekapitulacijaSipkeSNIP();

    // The page template.
    static void RegistrujResurse(HINSTANCE module);
};
