// The page of the mesh cutting plan.
#pragma once

#include "uicontrols/DlgPage/PageDialog.h"

class CDlgFhPlanSecenjaMreze : public CPageDialog
{
public:
    enum
    {
        IDD = 6010
    };
    CDlgFhPlanSecenjaMreze();

    // The page template.
    static void RegistrujResurse(HINSTANCE module);
};
