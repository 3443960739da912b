// The page of the first or the second mesh schedule.
#pragma once

#include "report/ui/DlgFhBaseIzvestaj.h"

class CDlgFhSpecifikacijaMreze : public CDlgFhBaseIzvestaj
{
public:
    explicit CDlgFhSpecifikacijaMreze(bool second);

    // The page template.
    static void RegistrujResurse(HINSTANCE module);
};
