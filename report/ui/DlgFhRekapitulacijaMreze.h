// The page of a mesh recapitulation: kind 0 the meshes, 1 by formwork.
#pragma once

#include "report/ui/DlgFhBaseIzvestaj.h"

class CDlgFhRekapitulacijaMreze : public CDlgFhBaseIzvestaj
{
public:
    explicit CDlgFhRekapitulacijaMreze(int kind);

    // The page template.
    static void RegistrujResurse(HINSTANCE module);
};
