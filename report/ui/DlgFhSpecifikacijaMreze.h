// The page of the first or the second mesh schedule: the common table page with the column's
// reinforcement filter and formwork factor, the table's sum text, which meshes the schedule
// takes and its switches.
#pragma once

#include "report/ui/DlgFhBaseIzvestaj.h"
#include "report/ui/EditVrstaArmature.h"

class CDlgFhSpecifikacijaMreze : public CDlgFhBaseIzvestaj
{
public:
    enum
    {
        kFiltar = 25014,
        kFiltarDugme = 25015,
        kTekstZbira = 25025,
        kFaktorOplate = 25045,
        kIspredRekapitulacije = 25046,
        kPolarno = 25047,
        kRavne = 25048,
        kSavijene = 25049,
        kRazdvojeno = 25050,
        kUlazi = 25058,
        kNovaStrana = 25059,
    };
    explicit CDlgFhSpecifikacijaMreze(bool second);

    // The page template.
    static void RegistrujResurse(HINSTANCE module);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    int GetSelectedMark(int& mark) const override;
    void BindControlsToSources(bool show, CPage* page) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnEditNKillFocus(int id) override;
    void OnColumnSelected(int index) override;
    void OnColumnShown(int index) override;

    // The filter edit takes part only on a bar-schedule column of reinforcement kinds.
    void ShowColumnFilter(int index);
    void ShowColumnFormworkFactor(int index);
    void ShowSumText(int index);

    const bool m_bDruga;
    CEditVrstaArmature m_edFiltar;
    CEditN m_edTekstZbira;

private:
    CFormatKolone* Kolona(int index) const;
    void PrikaziPrekidace();
};
