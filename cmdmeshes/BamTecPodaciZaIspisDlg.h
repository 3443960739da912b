// The project output data of a BAMTEC area: its 34 texts in a grid, and the named
// configurations of whole data sets kept in the local folder, saved and deleted at once.
#pragma once

#include "coresvc/OCArray.h"
#include "entitystore/BamTecPodaciZaIspis.h"
#include "ui/CDialog.h"
#include "ui/CToolTipCtrl.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/grid/GridCtrl.h"

class CBamTecPodaciZaIspisDlg : public CDialog,
                                public CEditNNotificationHandler,
                                public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 10041,
        kGrid = 22014,
        kMesto = 10043,
        kKombo = 10047,
        kSnimi = 10048,
        kBrisi = 10049,
    };
    static constexpr COLORREF kBojaTekucegReda = 0xFFE0E0;
    static constexpr COLORREF kBojaReda = 0xFFFFFF;

    explicit CBamTecPodaciZaIspisDlg(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    void PostaviPodatke(const CBamTecPodaciZaIspis& podaci) { m_podaci = podaci; }
    const CBamTecPodaciZaIspis& Podaci() const { return m_podaci; }
    void KopirajPodatke(CBamTecPodaciZaIspis& podaci) const { podaci = m_podaci; }

    // Data row r (from 1) shows group (r - 1) / 8, item (r - 1) % 8.
    static int Grupa(int red) { return (red - 1) / 8; }
    static int Stavka(int red) { return (red - 1) % 8; }
    // A value goes into the machine file: codes 32 to 255 only (empty allowed).
    static bool DozvoljenaVrednost(const CString& tekst);

    void NapraviGridPodataka();
    void NapuniGridPodataka();
    void OznaciTekuciRed();
    void NapuniKonfiguracije();
    void IzaberiOdgovarajucuKonfiguraciju();
    void OnSnimi();
    void OnBrisi();

    void OnExtComboBoxSelChanged(int id, int index) override;

    CGridCtrl m_grid;
    CExtComboBox m_kombo;
    CButtonST m_btnSnimi, m_btnBrisi, m_btnOK, m_btnCancel;
    CToolTipCtrl m_tooltip;
    CBamTecPodaciZaIspis m_podaci;
    OCArray<CBamTecPodaciZaIspis> m_konfiguracije;
    int m_nIzabrana = -1;
    CString m_strZadnjiNaziv;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void KrajUnosa(int red, int kolona);
    // A message box or the name dialog with this window disabled meanwhile.
    int Pitaj(const CString& tekst, UINT stil);
    void OmoguciBrisanje() { m_btnBrisi.EnableWindow(m_nIzabrana >= 0); }
};

// Edits a copy of the data; on OK copies it back and gives 1, else 0 with the data unchanged.
int gfnStartDlgBamTecPodaciZaIspis(CBamTecPodaciZaIspis& podaci);
