// The dialog of the arc-bar tiling: formwork and free position number, stirrup, ends, steel
// grade and bar type, spacing, comment, dimension style and the display of the series. The
// last values of an OK preset the next opening while the module stays loaded.
#pragma once

#include "classlib/CArray.h"
#include "entitystore/Id.h"
#include "entitystore/Propis.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/ExtComboBox.h"

class CPoplocLucnimSipkamaDlg : public CDialog,
                                public CEditNNotificationHandler,
                                public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 1000
    };

    explicit CPoplocLucnimSipkamaDlg(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

    // In: the series line; after OK also its spacing.
    CLinijaSerije m_linijaSerije;
    CId m_idOplata;
    int m_nRedniBr = 0;
    int m_bUzengija = 0;
    int m_eTipKuke1 = 0;
    int m_eTipKuke2 = 0;
    CString m_strCelik, m_strOblArm;
    int m_bObostrano = 0;
    int m_bSpecifikacija = 1;
    int m_bReprezent = 0;
    int m_bPunPrikaz = 0;
    int m_bSavijanjeURavni = 0;
    CString m_strKomentar;
    CString m_strStilKote;
    double m_dPrecnik = 0.0;

    CExtComboBox m_cbOplata;
    CComboBox m_cbBroj, m_cbKomentar, m_cbStilKote, m_cbCelik, m_cbOblArm, m_cbKraj1, m_cbKraj2;
    CButton m_chkUzengija, m_chkReprezent, m_chkSpecifikacija, m_chkObostrano, m_chkPunPrikaz, m_chkSavijanje;
    CButtonST m_btnKraj1, m_btnKraj2, m_btnOplate, m_btnIzgled, m_btnStilovi, m_btnOK, m_btnCancel;
    CEditDoubleWithRange m_edRazmak;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void PopuniOplate();
    void PopuniStilove(const CString& ime);
    void OsveziBrojevePozicija();
    void OmoguciOK();
    void OmoguciSavijanje();
    void PostaviPodrazumevaneKrajeve();
    void OsveziIkonuKraja(int kraj);
    void PrimeniRazmak();
    void NaCelik();
    void NaOblArm();
    void NaIzgled();
    void NaOK();
    double Mpj() const;

    CArray<CId, const CId&> m_oplateIdArr;
    CPropis m_propis;
};
