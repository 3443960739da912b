// The common base of the report format dialog's table pages: the table's title, its horizontal
// alignment, the column format editor and the sample table, all bound to the table format of
// one table type in the format dialog's working settings.
#pragma once

#include "report/ui/BiracHorzRavnanjaUTabeli.h"
#include "report/ui/EditWithCmndGCPreviewFormataTabele.h"
#include "report/ui/FormatKoloneCtrlGroup.h"
#include "settings/PodaciSpecifikacije.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/EditN.h"

class CFormatTabele;

class CDlgFhBaseIzvestaj : public CPageDialog,
                           public CEditNNotificationHandler,
                           public AFormatKoloneNotificationHandler,
                           public APrimalacObavestenjaOdBiracaRavnanja
{
public:
    enum
    {
        kNaslov = 25000,
        kPregled = 25003,
        kLevo = 2042,
        kCentar = 2043,
        kDesno = 2044,
    };

    explicit CDlgFhBaseIzvestaj(ETipTabele tip);

    // The page template of the type; 0 for a type without one.
    static UINT ResursTipa(int tip);
    // A page template with the controls of the base; a derived page adds its own controls in the
    // free area to the right of the title (x from 250, y from 5 to 110 dialog units).
    static ui::DialogTemplate SablonStrane(UINT id);
    // Moves the sample table of such a template down to start at y, its bottom staying.
    static void SpustiPregled(ui::DialogTemplate& sablon, int y);
    static void RegistrujSablon(HINSTANCE module, const ui::DialogTemplate& sablon);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    int GetSelectedMark(int& mark) const override;
    void BindControlsToSources(bool show, CPage* page) override;
    // The table page's part of OK: the column editor's focused row is remembered.
    void ZapamtiRed();

    void OnEditNKillFocus(int id) override;
    void Obavestenje_IzabranoRavnanje(CBiracHorzRavnanjaUTabeli* birac, int ravnanje) override;
    void OnColumnAdded(int index) override;
    void OnColumnRemoved(int index) override;
    void OnColumnsSwapped(int from, int to) override;
    void OnColumnChanged(int index) override;
    void OnColumnSelected(int) override {}
    void OnColumnShown(int) override {}
    ETipTabele GetTableType() override { return m_eTip; }

    // The remembered focused row of the type's column editor; 1 when none is remembered.
    static int ZapamcenRed(int tip);
    static void ZaboraviRedove();

    const ETipTabele m_eTip;
    CEditN m_edNaslov;
    CBiracHorzRavnanjaUTabeli m_Ravnanje;
    CFormatKoloneCtrlGroup m_FormatKolone;
    CEditWithCmndGCPreviewFormataTabele m_Pregled;

protected:
    CFormatTabele& Format() const;
};
