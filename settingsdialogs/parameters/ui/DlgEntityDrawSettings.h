// The drawing-parameters dialog "Parametri": the page tree, the child dialog of the selected
// page and the preview of its entity kind, the named configurations, "Prethodni" (the settings
// the drawing was last saved with), OK and Cancel. It edits gEntDrawSett in place; OK saves the
// settings file when they changed, updates the drawing's text styles and regenerates the
// product's entities. Cancel leaves the restoring to the command.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "settingsdialogs/parameters/ui/PropertyPreview.h"
#include "ui/CDialog.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ConfigCtrlGroup.h"
#include "uicontrols/DlgPage/PageFrameProvider.h"
#include "uicontrols/DlgPage/PageGradientCaptionStatic.h"
#include "uicontrols/DlgPage/PageManager.h"
#include "uicontrols/DlgPage/PageTreeCtrl.h"

class SETTINGSDIALOGS_API CDlgEntityDrawSettings : public CDialog,
                                                   public APageFrameProvider,
                                                   public AConfigCtrlGroupNotificationHandler
{
    DECLARE_DYNAMIC(CDlgEntityDrawSettings)

public:
    enum
    {
        IDD = 17000,
        kKonfiguracija = 17000,
        kSnimiKonfiguraciju = 17001,
        kObrisiKonfiguraciju = 17002,
        kStablo = 17003,
        kPregled = 17004,
        kNaslov = 17005,
        kOkvir = 17006,
        kPrethodni = 17064,
    };

    explicit CDlgEntityDrawSettings(CWnd* parent = nullptr);
    ~CDlgEntityDrawSettings() override;

    // The dialog's template and those of its child dialogs, into the module.
    static void RegistrujResurse(HINSTANCE modul);
    // The page selected at the next opening: the one left with OK last (per process).
    static CPage::EPageID ZapamcenaStrana();
    static void PostaviZapamcenuStranu(CPage::EPageID id);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    CRect GetPageFrame() const override;
    void OnConfigChanged(CConfigCtrlGroup* group) override;

    CPageTreeCtrl& Stablo() { return m_stablo; }
    CPageManager& Strane() { return m_manager; }

private:
    // "Prethodni": the drawing's stored settings in place of the current ones, when asked so.
    void Prethodni();
    // The shown page bound again to the current data set.
    void PonovoVeziStranu();

    CPageManager m_manager;
    CConfigCtrlGroup m_konfiguracija;
    CButtonST m_btnPrethodni;
    CButtonST m_btnOK;
    CButtonST m_btnCancel;
    CPageTreeCtrl m_stablo;
    CPageGradientCaptionStatic m_naslov;
    CPropertyPreview m_pregled;
    CStatic m_okvir;
};
