// The page of a specifier table, of bars or of meshes in section: the common table page
// without a sample, and for the bars' table the settings' sum text.
#pragma once

#include "report/ui/DlgFhBaseIzvestaj.h"

class CDlgFhTablicaSpecifikatora : public CDlgFhBaseIzvestaj
{
public:
    enum
    {
        kTekstZbira = 32788,
        kGrupaZbira = 25080,
    };
    explicit CDlgFhTablicaSpecifikatora(bool mrezeUPreseku);

    // The page template.
    static void RegistrujResurse(HINSTANCE module);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void OnEditNKillFocus(int id) override;
    void OnColumnShown(int index) override;

    const bool m_bMrezeUPreseku;
    CEditN m_edTekstZbira;
};
