// The page of a bar recapitulation: kind 0 the bars, 1 the threads and couplers, 2 by formwork.
#pragma once

#include "report/ui/DlgFhBaseIzvestaj.h"

class CDlgFhRekapitulacijaSipke : public CDlgFhBaseIzvestaj
{
public:
    explicit CDlgFhRekapitulacijaSipke(int kind);

    // The page template.
    static void RegistrujResurse(HINSTANCE module);
};
