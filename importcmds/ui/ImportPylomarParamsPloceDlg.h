// The options of a slab import (template 27002): the bending of the bars of both zones, the
// limiting of bar lengths with its lap field, the anchorage type, the bearing and shifting of
// meshes, and for each zone bar series, meshes or a choice per mesh set. Every option is
// remembered in section "Init".
#pragma once

#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "entitystore/PozicijaSipke.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtComboBox.h"

class CPodaciZaImport;

class CImportPylomarParamsPloceDlg : public CDialog,
                                     public CEditNNotificationHandler,
                                     public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 27002,
        kPovijanjeGore = 23072,
        kPovijanjeDole = 23071,
        kPlanSecenja = 27008,
        kKonfiguracija = 10047,
        kNabavnaPodesavanje = 23024,
        kNastavljanje = 23060,
        kNabavna = 23067,
        kLabelaPreklopa = 23092,
        kZnak = 23013,
        kOdstupanje = 23019,
        kProcenat = 23094,
        kKoeficijent = 23020,
        kSidrenje = 23058,
        kNaleganje = 23038,
        kAuto = 27005,
        kAutoB = 2097,
        kAutoL = 2099,
        kCikCak = 27006,
        kCikCakB = 2085,
        kCikCakL = 2087,
        kNacinGornje = 2101,
        kPodesavanjeGornje = 27010,
        kNacinDonje = 2102,
        kPodesavanjeDonje = 27011,
    };
    // The stored anchorage name is read up to this many characters.
    static const int kDuzinaImena = 200;

    explicit CImportPylomarParamsPloceDlg(CWnd* parent = nullptr);
    static void RegistrujResurse(HINSTANCE module);

    // Bar areas present, mesh areas present, lower bars with hooks; before the dialog runs.
    void PostaviStanje(int imaSipki, int imaMreza, int kukeDole);
    CString DajTipSidrenja() const { return m_strTipSidrenja; }
    // The record's bending codes of the lower and the upper bars from the chosen shapes.
    int DajKodDole() const { return KodDole(m_nOblikDole, m_btnPovijanjeDole.GetVarijantu()); }
    int DajKodGore() const { return KodGore(m_nOblikGore); }
    // Shape 0..3 with variant 0 (no hooks) or 1 (hooks); shape 0 or 1.
    static int KodDole(int oblik, int varijanta);
    static int KodGore(int oblik);

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

    CPodaciZaImport* m_pPodaci = nullptr;
    int m_nNacinGornje = -1;
    int m_nNacinDonje = -1;
    int m_bImaSipki = 1;
    int m_bImaMreza = 1;
    int m_bKukeDole = 0;
    int m_bBezVarPoz = 0;
    CString m_strTipSidrenja;
    int m_nNacinNastavljanja = -1;
    double m_dNabavnaDuzina = 12.0;
    double m_dDozvSmanjenje = 0.0;
    double m_dKoefPovecPrekl = 2.0;
    int m_bAuto = 0;
    int m_bCikCak = 0;
    int m_nAutoB = 0;
    int m_nAutoL = 0;
    int m_nCikCakBL = 1;
    double m_dA = 0.05;
    int m_nOblikDole = 0;
    int m_nOblikGore = 0;
    int m_bKoristitiPlanSecenja = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void CitajRegistar();
    void PravilaAuto();
    void PravilaCikCak();
    void PoljePreklopa();
    void Omogucavanje();
    void IzborNastavljanja();
    void PopuniKonfiguracije();
    void PopuniNacin(CComboBox& combo, int zona, int& nacin, int podesavanje);
    void NacinPoSkupu(int zona);
    void Omoguci(int id, bool da);
    void Prikazi(int id, bool da);

    CButtonST m_btnOk, m_btnCancel;
    CComboBox m_cbSidrenje;
    CButton m_chkAuto, m_chkCikCak, m_chkPlanSecenja;
    CComboBox m_cbAutoB, m_cbAutoL;
    CEditDoubleWithRange m_edNaleganje;
    CBitmapBtnSTOblikovanjeDole m_btnPovijanjeDole;
    CBitmapBtnSTOblikovanjeGore m_btnPovijanjeGore;
    CComboBox m_cbNastavljanje;
    CEditDoubleWithRange m_edNabavna, m_edOdstupanje, m_edKoeficijent;
    CButtonST m_btnNabavna;
    CExtComboBox m_cbKonfiguracija;
    CComboBox m_cbNacinGornje, m_cbNacinDonje;
    CButtonST m_btnPodesavanjeGornje, m_btnPodesavanjeDonje;
    OCArray<APozicijaSipke::eNacinNastavljanja> m_arrNacini;
    OCArray<CPodaciSipkiPlanaSecenja> m_arrKonfiguracije;
};
