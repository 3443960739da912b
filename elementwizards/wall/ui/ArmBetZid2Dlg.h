// Page 2 of the wall wizard: the display settings of the working data: the table's sizes, the
// four label templates of the bar series, the bars' scaling percentage, the scheme switch and its
// dimension style, and the default sets, with the table sample. The page edits the data in
// place; its result tells the command to finish, go back or cancel.
#pragma once

#include "elementwizards/wall/SkupoviZida.h"
#include "elementwizards/wall/ui/EditWithGCArmBetZidPreview.h"
#include "settingsdialogs/dimensionstyle/ui/StilKoteCtrlGroup.h"
#include "entitystore/Propis.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ConfigCtrlGroup.h"
#include "uicontrols/EditDoubleWithRange.h"

class CArmBetZid2Dlg : public CDialog,
                       public AStilKoteCtrlGroupNotificationHandler,
                       public CEditNNotificationHandler,
                       public AConfigCtrlGroupNotificationHandler
{
public:
    enum
    {
        IDD = 26037,
        kKraj = 26000,
        kNazad = 26001,
        kPodrazumevano = 26003,
        kSirinaTabele = 26004,
        kVisinaTabele = 26005,
        kVisinaZaglavlja = 26006,
        kProcenatSkaliranja = 26007,
        kPregled = 26368,
        kTabela = 26369,
        kNaslovSirine = 26370,
        kNaslovVisine = 26371,
        kNaslovZaglavlja = 26372,
        kPrikazSheme = 26377,
        kStilSheme = 26378,
    };
    // Result codes.
    enum
    {
        erKraj = 0,
        erOdustani = 1,
        erNazad = 2,
    };

    // The sets are not owned; their current data is the page's.
    explicit CArmBetZid2Dlg(CConfigSetArmBetZid* skup, CWnd* parent = nullptr);
    ~CArmBetZid2Dlg() override;

    static void RegistrujResurse(HINSTANCE module);

    void OnStilKoteChanged(CStilKoteCtrlGroup* grupa, CFormatTekstaKote const& format) override;
    void OnEditNKillFocus(int id) override;
    void OnConfigChanged(CConfigCtrlGroup* grupa) override;
    void OnKraj();
    void OnPrikazSheme();
    void OnStilKotiranjaSelChange();
    void PopuniStiloveKotiranja();

    int m_nRezultat = erKraj;
    CConfigCtrlGroup m_skupovi;
    CWizardArmBetZid* m_pPodaci;
    CEditWithGCArmBetZidPreview m_pregled;
    int m_nPrikazSheme = 0;
    CComboBox m_cbStilSheme;
    CButtonST m_btnNazad, m_btnKraj, m_btnCancel;
    CStilKoteCtrlGroup m_hv1, m_hv2, m_s1, m_s2;
    CEditDoubleWithRange m_edVisinaTabele, m_edSirinaTabele, m_edVisinaZaglavlja, m_edProcenat;
    CConfigSetArmBetZid* m_pSkup;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;

private:
    struct SGrupa
    {
        CStilKoteCtrlGroup* grupa;
        CFormatTekstaKote CWizardArmBetZidSettings::*format;
    };
    struct SEdit
    {
        CEditDoubleWithRange* edit;
        double CWizardArmBetZidSettings::*polje;
    };
    void PrikaziSablone();
    void PrikaziVrednosti();
    SGrupa const m_grupe[4];
    SEdit const m_editi[4];
};
