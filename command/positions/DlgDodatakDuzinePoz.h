// The bar length correction dialog: the multipliers Kr and Kd of dL = Kr · r + Kd · d for the
// selected positions, taken from a table of shape codes or typed, with the picture of the code.
#pragma once

#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/MnoziociPopravkeDuzineSipke.h"
#include "ui/CButton.h"
#include "ui/CDialog.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/ExtComboBox.h"

class CDlgDodatakDuzinePoz : public CDialog,
                             public CEditNNotificationHandler,
                             public AExtComboBoxNotificationHandler
{
    DECLARE_DYNAMIC(CDlgDodatakDuzinePoz)

public:
    enum
    {
        IDD = 24008,
        // The pictures of the shape codes; the last one stands for no code.
        kPrvaSlika = 1028,
        kSlikaBezKoda = 1062,
    };

    explicit CDlgDodatakDuzinePoz(CWnd* parent = nullptr);
    ~CDlgDodatakDuzinePoz() override;

    // The template and the pictures of the shape codes into the module's resources.
    static void RegistrujResurse(HINSTANCE module);

    // The positions edited; their common values and code.
    void PostaviPozicije(const OCArray<CId>& pozicije);
    CMnoziociPopravkeDuzineSipke* DajMnozioce() { return &m_mnozioci; }

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

    int m_bZajednickoKoristeSe = 1;
    int m_bZajednickoKr = 1;
    int m_bZajednickoKd = 1;
    int m_bZajednickoAutomatsko = 1;
    CButtonST m_btnOk, m_btnCancel;
    CEditDoubleWithRange m_editKr, m_editKd;
    CExtComboBox m_cmbKod;
    CButton m_btn1281, m_btn1283;
    OCArray<CId> m_pozicije;
    CMnoziociPopravkeDuzineSipke m_mnozioci;
    int m_nKodOblika = -1;
    OCArray<CString> m_kodovi;
    CArray<int, int> m_nKodovi;
    CArray<double, double> m_Kr;
    CArray<double, double> m_Kd;
    CArray<int, int> m_slikeKodova;
    CStatic m_slika;
    // The image the picture shows, ours to delete when the next one replaces it.
    HBITMAP m_hSlika = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void NapraviTabelu();
    void NapuniKombo();
    void OnKod();
    void OnKoristeSe();
    void OnAutomatsko();
    void Omoguci();
    void PrikaziFormulu();
    void PrikaziSliku(int slika);
    // The table row of the common code, -1 when none.
    int RedKoda() const;
};
