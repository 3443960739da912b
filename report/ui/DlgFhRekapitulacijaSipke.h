// The page of a bar recapitulation: kind 0 the bars, 1 the threads and couplers, 2 by formwork.
// Besides the base's title and columns: the inclusion, the totals of the table (all diameters or
// those used, the split by the schedule's sorting conditions, the split at a diameter, the sum
// text) and, by formwork, a new page and an empty row per formwork.
#pragma once

#include "report/ui/DlgFhBaseIzvestaj.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/ExtButton.h"
#include "uicontrols/RadioGroup.h"

class CDlgFhRekapitulacijaSipke : public CDlgFhBaseIzvestaj, public AButtonSTNotificationHandler
{
public:
    enum
    {
        kUlazi = 25057,
        kSviPrecnici = 25026,
        kSamoUpotrebljeni = 25027,
        kRazdvojiPoFiltru = 25021,
        kRazdvojiPoPrecniku = 25022,
        kOznakaGranice = 25024,
        kGranica = 25023,
        kSpinGranice = 25030,
        kTekstZbira = 25025,
        kGrupaTekstaZbira = 25081,
        kNovaStrana = 25058,
        kRazdvojeno = 25050,
        kGrupaOplata = 25076,
    };

    explicit CDlgFhRekapitulacijaSipke(int kind);

    // The page template.
    static void RegistrujResurse(HINSTANCE module);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    int GetSelectedMark(int& mark) const override;
    void OnColumnShown(int column) override;
    void OnEditNKillFocus(int id) override;
    void OnButtonClicked(int id) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CButton m_chkUlazi, m_chkNovaStrana, m_chkRazdvojeno;
    CRadioGroup m_Precnici;
    CExtButton m_chkRazdvojiPoFiltru, m_chkRazdvojiPoPrecniku;
    CEditDoubleWithRange m_edGranica;
    CEditN m_edTekstZbira;

private:
    int& Ukljucena() const;
};
