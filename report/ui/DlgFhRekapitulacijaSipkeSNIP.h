// The page of the bar recapitulation by the SNIP rules: the inclusion and, per column, the
// titles and alignments of its diameter sub-columns (second column only) and of its total
// sub-column, and the width of the total.
#pragma once

#include "report/ui/DlgFhBaseIzvestaj.h"
#include "uicontrols/EditDoubleWithRange.h"

class CDlgFhRekapitulacijaSipkeSNIP : public CDlgFhBaseIzvestaj
{
public:
    enum
    {
        kUlazi = 25028,
        kGrupaNaziva = 25067,
        kNaslovPodkolona = 25014,
        kNaslovZbira = 25015,
        kSirinaZbira = 2039,
        kSpinSirine = 2040,
    };

    CDlgFhRekapitulacijaSipkeSNIP();

    // The page template.
    static void RegistrujResurse(HINSTANCE module);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    int GetSelectedMark(int& mark) const override;
    void BindControlsToSources(bool show, CPage* page) override;
    void OnColumnShown(int column) override;
    void OnEditNKillFocus(int id) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CButton m_chkUlazi;
    CEditN m_edNaslovPodkolona, m_edNaslovZbira;
    CBiracHorzRavnanjaUTabeli m_RavnanjePodkolona, m_RavnanjeZbira;
    CEditDoubleWithRange m_edSirinaZbira;
};
