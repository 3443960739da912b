// The bar-shaping dialog: the standard's shaping values of a steel grade and item beside the
// user's own, and named sets of the user's values kept in the per-user records file.
#pragma once

#include "command/positions/PodaciOblikovanjaSipke.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/MixedFontStatic.h"

class CDlgOblikovanjeSipki : public CDialog, public CEditNNotificationHandler
{
    DECLARE_DYNAMIC(CDlgOblikovanjeSipki)

public:
    enum
    {
        IDD = 1017
    };

    explicit CDlgOblikovanjeSipki(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    COblikovanjeArmatureItem GetKorisnickoOblikovanje() const { return m_oblikovanje; }
    COblikovanjeArmatureItem GetOblikovanjePropisa() const { return m_oblikovanjePropisa; }

    void OnEditNChange(int id) override;

    // In: the values to show (-1: not common, shown empty); out: the user's values.
    COblikovanjeArmatureItem m_oblikovanje;
    // In: the standard's item of the position; out: the item chosen.
    COblikovanjeArmatureItem m_oblikovanjePropisa;
    CPropis m_propis;
    CString m_strCelik;
    int m_nIzabraniCelik = -1;
    int m_nIzabranoOblikovanje = -1;
    CPodaciOblikovanjaSipke m_podaci;
    CPodaciOblikovanjaSipke m_podaciPropisa;
    OCArray<CPodaciOblikovanjaSipke> m_sacuvana;
    CEditDoubleWithRange m_editPropisa[7];
    CEditDoubleWithRange m_editKorisnika[7];
    CComboBox m_cmbSacuvana, m_cmbCelik, m_cmbOblikovanje;
    CButtonST m_btnSnimi, m_btnBrisi, m_btnOk, m_btnCancel;
    CMixedFontStatic m_lblAlfa1, m_lblAlfa2;
    // 0: the grade and item stay as handed in (their combos disabled).
    int m_bIzborPropisa = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OsveziPropis(bool reset);
    void NapuniSacuvana();
    void IzaberiOdgovarajuci();
    void OmoguciDugmad();
    void PrikaziKolone();
    void OnCelik();
    void OnOblikovanje();
    void OnSacuvana();
    void OnSnimi();
    void OnBrisi();

    // Change notifications of the user edits are ignored while the dialog fills them.
    bool m_bPunjenje = false;
};
