// The page of a specifier table: kind 0 the bars' table, 1 the meshes in section.
#pragma once

#include "report/ui/DlgFhBaseIzvestaj.h"

class CDlgFhTablicaSpecifikatora : public CDlgFhBaseIzvestaj
{
public:
    explicit CDlgFhTablicaSpecifikatora(int kind);

    // The page template.
    static void RegistrujResurse(HINSTANCE module);
};
