// The page of the first or the second bar schedule.
#pragma once

#include "report/ui/DlgFhBaseIzvestaj.h"

class CDlgFhSpecifikacijaSipke : public CDlgFhBaseIzvestaj
{
public:
    explicit CDlgFhSpecifikacijaSipke(bool second);

    // The page template.
    static void RegistrujResurse(HINSTANCE module);
};
