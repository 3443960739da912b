// The page of the bar cutting-plan schedule.
#pragma once

#include "report/ui/DlgFhBaseIzvestaj.h"

class CDlgFhSpecPlanaSecenja : public CDlgFhBaseIzvestaj
{
public:
    CDlgFhSpecPlanaSecenja();

    // The page template.
    static void RegistrujResurse(HINSTANCE module);
};
