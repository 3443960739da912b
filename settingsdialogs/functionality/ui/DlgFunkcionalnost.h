// The functionality dialog (17019): a tree of ten pages, each showing one group of the live
// functionality settings. The pages edit the live settings; Cancel puts back the snapshot taken
// when the dialog was built, OK writes everything to the registry and regenerates the drawing
// when a change shows in it.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "settings/PodaciFunkcionalnosti.h"
#include "ui/CDialog.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/DlgPage/PageFrameProvider.h"
#include "uicontrols/DlgPage/PageGradientCaptionStatic.h"
#include "uicontrols/DlgPage/PageManager.h"
#include "uicontrols/DlgPage/PageTreeCtrl.h"

class SETTINGSDIALOGS_API CDlgFunkcionalnost : public CDialog, public APageFrameProvider
{
public:
    static constexpr int IDD = 17019;
    // The page current at the last OK, which the next opening selects ("Generalno" at first).
    static CPage::EPageID s_ePoslednjaStrana;
    // The two text-rotation tolerances as the command found them (CPravciTekstova's), which
    // Cancel gives back and OK compares with.
    static double s_dTgOtklonaOko90;
    static double s_dTgOtklonaOko270;

    explicit CDlgFunkcionalnost(CWnd* parent);
    ~CDlgFunkcionalnost() override;

    CRect GetPageFrame() const override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    CPageManager m_PageManager;
    CPodaciFunkcionalnosti m_PodaciNaPocetku;
    CStatic m_PageFrame;
    // The tree before the caption, which takes it as its current-page provider.
    CPageTreeCtrl m_PageTree;
    CPageGradientCaptionStatic m_PageCaption;
    CButtonST m_btnOk;
    CButtonST m_btnCancel;
};
