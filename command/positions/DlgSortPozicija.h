// The sort dialog of the bar positions dialog: which formworks and one numbering, clean-up or
// sort operation on their positions.
#pragma once

#include "classlib/CString.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/grid/GridCtrl.h"

#include <vector>

class CDlgBazaPozicija;

enum eSortKriterijum
{
    eskUzengijeNaKraj = 0,
    eskTipArmature = 1,
    eskPrecnik = 2,
    eskDuzina = 3,
};

// The dialog's choices kept from one OK to the next opening while the module is loaded.
struct SSortPodesavanja
{
    int m_nIzborOplata = 0;
    std::vector<int> m_kriterijumi;
    std::vector<CString> m_nazivi;
    std::vector<int> m_obrnuto;
};
extern SSortPodesavanja gSortPodesavanja;

class CDlgSortPozicija : public CDialog, public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 1011,
        kObrnutiPoredak = 30100,
    };
    // The operation boxes, in the order of their flags.
    static constexpr int kOperacije[8] = {1247, 1248, 1249, 1250, 1251, 1264, 1265, 1266};

    // The parent must be the positions dialog.
    explicit CDlgSortPozicija(CWnd* parent);

    static void RegistrujResurse(HINSTANCE module);

    void PopuniKriterijume(int red);
    void PopuniGrupe();
    void PostaviOpsege();
    void OsveziKontrole();
    void OnEditNKillFocus(int id) override;

    CDlgBazaPozicija* m_pParent = nullptr;
    int m_operacije[8] = {};
    int m_bZanemaritiNapomene = 0, m_bZanemaritiOznake = 0;
    int m_nIzborOplata = 0;
    std::vector<CString> m_GrupeArr;
    CString m_strSveOplate;
    std::vector<int> m_KriterijumiArr;
    std::vector<CString> m_NaziviKriterijumaArr;
    std::vector<int> m_ObrnutoArr;
    int m_nBrojKriterijuma = 4;
    int m_nIzabraniKriterijum = -1;
    CImageList m_slike;
    int m_nUkupnoPozicija = 0;
    // No position in the chosen formworks: no range for the number edits.
    bool m_bPrazno = false;
    CGridCtrl m_grid;
    CComboBox m_cmbGrupa;
    CEditDoubleWithRange m_edit[6];
    CButtonST m_btnOk, m_btnCancel, m_btnGore, m_btnDole;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void Istakni(int red, bool istaknut);
    void Zameni(int red, int drugi);
    void OnKutija(int id);
    void OnIzborOplata();
    bool Proveri(int id) const;
    void Oznaci(int id, bool oznacen);
    void Omoguci(int id, bool omoguci);
    CString Grupa() const;
};
