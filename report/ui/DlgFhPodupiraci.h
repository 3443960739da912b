// The page of the supports table.
#pragma once

#include "uicontrols/DlgPage/PageDialog.h"

class CTabelaPodupiraca;

class CDlgFhPodupiraci : public CPageDialog
{
public:
    enum
    {
        IDD = 6011
    };
    // The support table inside the working settings; not owned.
    explicit CDlgFhPodupiraci(CTabelaPodupiraca* tabela);

    // The page template.
    static void RegistrujResurse(HINSTANCE module);

    CTabelaPodupiraca* m_pTabela;
};
