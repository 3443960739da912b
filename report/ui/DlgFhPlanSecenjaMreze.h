// The page of the mesh cutting plan: the table's title and alignment, its identical columns
// (one per cut piece), the order of the strip sizes in the strip titles, three switches and a
// sample of the table.
#pragma once

#include "report/ui/BiracHorzRavnanjaUTabeli.h"
#include "report/ui/EditWithCmndGCPreviewFormataTabele.h"
#include "report/ui/FormatPlanaSecenjaMrezeCtrlGroup.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/EditN.h"

class CFormatTabele;

class CDlgFhPlanSecenjaMreze : public CPageDialog,
                               public CEditNNotificationHandler,
                               public APrimalacObavestenjaOdBiracaRavnanja,
                               public APrimalacObavestenjaOdPlanaSecenjaCtrl
{
public:
    enum
    {
        IDD = 6010,
        kNaslov = 25000,
        kPregled = 25003,
        kLevo = 2042,
        kCentar = 2043,
        kDesno = 2044,
        kBrojKolona = 2038,
        kJedinica = 25002,
        kDecimale = 25017,
        kLxB = 2047,
        kBxL = 2048,
        kUlazi = 25055,
        kNovaStrana = 25072,
        kRazdvojeno = 25050,
    };
    CDlgFhPlanSecenjaMreze();

    // The page template.
    static void RegistrujResurse(HINSTANCE module);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    int GetSelectedMark(int& mark) const override;
    void BindControlsToSources(bool show, CPage* page) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnEditNKillFocus(int id) override;
    void Obavestenje_IzabranoRavnanje(CBiracHorzRavnanjaUTabeli* birac, int ravnanje) override;
    void Obavestenje_PromenjenFormatPlanaSecenja(CFormatTabele* format) override;

    CEditN m_edNaslov;
    CBiracHorzRavnanjaUTabeli m_Ravnanje;
    CFormatPlanaSecenjaMrezeCtrlGroup m_Kolone;
    CEditWithCmndGCPreviewFormataTabele m_Pregled;

private:
    CFormatTabele& Format() const;
    void PrikaziRedosled();
    void PrikaziPrekidace();
    void PostaviRedosled(int lxb);
};
