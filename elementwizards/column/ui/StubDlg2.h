// Page 2 of the column wizard: the display settings of the working data: the schedule table's
// sizes, the bend of main bars at splices, the six label templates, the dimension styles of the
// specifier and of the scheme, and the default sets, with the schedule-table preview. The page
// edits the data in place; its result tells the command to finish, go back or cancel.
#pragma once

#include "elementwizards/column/SkupoviStuba.h"
#include "elementwizards/column/ui/EditWithGCStubPreview.h"
#include "settingsdialogs/dimensionstyle/ui/StilKoteCtrlGroup.h"
#include "entitystore/Propis.h"
#include "classlib/CArray.h"
#include "host/DbObject.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ConfigCtrlGroup.h"
#include "uicontrols/EditDoubleWithRange.h"

class CStubDlg2 : public CDialog,
                  public AStilKoteCtrlGroupNotificationHandler,
                  public CEditNNotificationHandler,
                  public AConfigCtrlGroupNotificationHandler
{
public:
    enum
    {
        IDD = 26042,
        kKraj = 26000,
        kNazad = 26001,
        kPodrazumevano = 26003,
        kSirinaTabele = 26004,
        kVisinaTabele = 26005,
        kVisinaZaglavlja = 26006,
        kProcenatSkaliranja = 26007,
        kA = 26008,
        kB = 26009,
        kVisinaKolone = 26010,
        kRastojanjeKote = 26011,
        kSlikaPovijanja = 26043,
        kPregled = 26368,
        kTabela = 26369,
        kNaslovSirine = 26370,
        kNaslovVisine = 26371,
        kNaslovZaglavlja = 26372,
        kPrikazSheme = 26377,
        kStilSheme = 26378,
        kStilSpecifikatora = 26381,
    };
    // Result codes.
    enum
    {
        erKraj = 0,
        erOdustani = 1,
        erNazad = 2,
    };

    // The sets are not owned; their current data is the page's.
    explicit CStubDlg2(CConfigSetStub* skupovi, CWnd* parent = nullptr);
    ~CStubDlg2() override;

    // The page's template, into the module's resources.
    static void RegistrujResurse(HINSTANCE module);

    void OnStilKoteChanged(CStilKoteCtrlGroup* grupa, CFormatTekstaKote const& format) override;
    void OnEditNKillFocus(int id) override;
    void OnConfigChanged(CConfigCtrlGroup* grupa) override;
    void OnKraj();
    void OnNazad();
    void OnPrikazSheme();

    int m_nRezultat = erKraj;
    CConfigSetStub* m_pSkupovi;
    CWizardStub* m_pWizard;
    CEditWithGCStubPreview m_pregled;
    // The host dimension styles' ids in the order the scheme's list was filled.
    CArray<AcDbObjectId> m_idoviStilova;
    int m_bPrikazSheme = 0;
    CPropis m_Propis;
    CComboBox m_cbStilSheme, m_cbStilSpecifikatora;
    CButtonST m_btnNazad, m_btnKraj, m_btnCancel;
    CConfigCtrlGroup m_skupovi;
    CStilKoteCtrlGroup m_glavna1, m_glavna2, m_uzengije1, m_uzengije2, m_s1, m_s2;
    CEditDoubleWithRange m_edVisinaZaglavlja, m_edSirinaTabele, m_edVisinaTabele, m_edVisinaKolone, m_edA,
        m_edB, m_edProcenat, m_edRastojanjeKote;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;

private:
    struct SGrupa
    {
        CStilKoteCtrlGroup* grupa;
        CFormatTekstaKote CWizardStubSettings::*format;
        EJezikStilaKote jezik;
    };
    struct SEdit
    {
        CEditDoubleWithRange* edit;
        double CWizardStubSettings::*polje;
    };
    // Each group bound to its field in its language and showing it.
    void PrikaziSablone();
    // The eight values into their edits.
    void PrikaziVrednosti();
    void PopuniStiloveSheme();
    void PopuniStiloveSpecifikatora();

    // The six template groups with their fields and languages, the eight edits with theirs.
    SGrupa const m_grupe[6];
    SEdit const m_editi[8];
};
