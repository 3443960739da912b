// The page of the report texts' fonts.
#pragma once

#include "uicontrols/DlgPage/PageDialog.h"

class CDlgFhText : public CPageDialog
{
public:
    enum
    {
        IDD = 2008
    };
    CDlgFhText();

    // The page template.
    static void RegistrujResurse(HINSTANCE module);
};
