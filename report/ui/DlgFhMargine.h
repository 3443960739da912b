// The page "Margine": the four margins and the header height, in millimetres, of the format
// dialog's working settings, with a picture of the page.
#pragma once

#include "report/ui/StaticMarginsPreview.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/EditDoubleWithRange.h"

class CDlgFhMargine : public CPageDialog, public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 2001,
        kGore = 2020,
        kDole = 2022,
        kLevo = 2024,
        kDesno = 2026,
        kZaglavlje = 2028,
        kSlika = 2019,
        kPodrazumevano = 25078,
    };
    CDlgFhMargine();

    static void RegistrujResurse(HINSTANCE module);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool show, CPage* page) override;
    void OnEditNKillFocus(int id) override;

    CEditDoubleWithRange m_edGore, m_edLevo, m_edDesno, m_edDole, m_edZaglavlje;
    CStaticMarginsPreview m_Slika;

private:
    void Prikazi();
};
