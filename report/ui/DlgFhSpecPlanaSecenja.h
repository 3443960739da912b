// The page of the bar cutting-plan schedule: the common table page with the description of
// the "Opis" columns and the table's three switches.
#pragma once

#include "report/ui/DlgFhBaseIzvestaj.h"
#include "uicontrols/EditAcadEscSeqSpecSipke.h"

class CDlgFhSpecPlanaSecenja : public CDlgFhBaseIzvestaj
{
public:
    enum
    {
        kOpis = 32788,
        kOpisDugme = 32789,
        kOpisOznaka = 32790,
        kRazdvojeno = 25045,
        kNovaStrana = 25047,
        kUlazi = 25054,
    };
    CDlgFhSpecPlanaSecenja();

    // The page template.
    static void RegistrujResurse(HINSTANCE module);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    int GetSelectedMark(int& mark) const override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnEditNKillFocus(int id) override;
    void OnColumnShown(int index) override;

    CEditAcadEscSeqSpecSipke m_edOpis;

private:
    // The column of that index when its content has a description.
    CFormatKolone* KolonaSaOpisom(int index) const;
    void PrikaziPrekidace();
};
