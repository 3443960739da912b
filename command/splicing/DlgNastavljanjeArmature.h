// The splicing dialog: how the lap length of a bar, series or whole position is obtained, the
// allowed lap reduction, the stock length, the splicing mode, the end made at a splice and the
// division into equal parts. Every change divides the bar again; OK only while it divides.
#pragma once

#include "command/CommandApi.h"
#include "command/splicing/EditWithCmndGCNastavljanjeArmature.h"
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "entitystore/Propis.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CStatic.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"

class COMMAND_API CDlgNastavljanjeArmature : public CDialog,
                                             public CEditNNotificationHandler,
                                             public ABitmapBtnSTNotificationHandler
{
public:
    enum
    {
        IDD = 24005,
        kNaslov = 1075,
        kLs1 = 1091,
        kLs2 = 1092,
        kLsN = 1093,
        kBetonNaslov = 1171,
        kBeton = 1169,
        kDef = 1170,
        kLsNOznaka = 1182,
        kNNaslov = 1142,
        kN = 1124,
        kLsOkvir = 1180,
        kLs = 1074,
        kLsJedinica = 1174,
        kLinijaDuzine = 1076,
        kPregled = 1172,
        kNacin = 1183,
        kNabavnaNaslov = 1242,
        kNabavna = 1078,
        kNabavnaJedinica = 1181,
        kPlanSecenja = 1243,
        kPoruka = 1244,
        kAuto = 1197,
        kRazlomci = 1173,
        kBrojNaslov = 1177,
        kBroj = 1163,
        kBrojJedinica = 1175,
        kDeoNaslov = 1178,
        kDeo = 1160,
        kDeoJedinica = 1176,
        kUmanjenjeOkvir = 1184,
        kUmanjenje = 1077,
        kUmanjenjeJedinica = 1179,
        kKraj = 1240,
        kKuka = 1241,
        kSpojnica = 22014,
        kDefault = 1161,
        kCelaPozicija = 1162,
    };

    CDlgNastavljanjeArmature();

    static void RegistrujResurse(HINSTANCE module);

    // The state of the record before the window exists: flags of the position and entity, the
    // mode that fits them.
    void Inicijalizuj(const CPodaciZaDlgNastavljanjeArm& podaci);

    // Whether the division on screen is valid (OK enabled).
    bool Ispravno() const;
    // The end code shown in the end-kind list (index in the full list).
    int KodKraja() const;

    // The stock length of the module, used when the cutting-plan data gives none; every stock
    // length typed replaces it. 10 at loading.
    static double s_dPoslednjaNabavnaDuzina;

    void OnEditNKillFocus(int id) override;
    void OnEnumChosen(int, int) override {}

    CPodaciZaDlgNastavljanjeArm m_podaci;
    CPodrazumevaniPodaciZaDlgNastavljanjeArm m_def;
    OCArray<APozicijaSipke::eNacinNastavljanja> m_spisakNacina;
    CPropis m_propis;
    double m_dMetaraPoJedinici = 0.01;
    int m_nJedinica = 1;
    double m_dPrecnik = 0;
    double m_dDuzinaSipke = 0;
    double m_dLs = 0;
    int m_nPoslednjeN = 0;
    int m_bPrava = 0, m_bKruzna = 0, m_bEntitetSerija = 0, m_bNekaSerija = 0, m_bPromenljiva = 0;
    int m_nRezultat = 1, m_nRezultat2 = 1, m_nGreska = 0, m_bPodelaProm = 0;
    CArray<double, double> m_preklopi, m_preklopi2;
    double m_dNadjenaNabavna = 0;
    int m_bInicijalizovan = 0;
    int m_bPunaListaKrajeva = 1;
    int m_bZahtevDela = 0;
    int m_nVrstaSpojnice = 0;

    CStatic m_txtNaslov;
    CComboBox m_cmbBeton, m_cmbNacin, m_cmbRazlomci, m_cmbKraj;
    CEditIntegerWithRange m_editN, m_editBroj;
    CEditDoubleWithRange m_editLs, m_editNabavna, m_editDeo, m_editUmanjenje;
    CButtonST m_btnOk, m_btnCancel, m_btnPlanSecenja, m_btnKuka;
    CBitmapBtnSTSpojnica m_btnSpojnica;
    CEditWithCmndGCNastavljanjeArmature m_pregled;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool Cekirano(int id) const;
    void Prikazi(int id, bool da);
    void Omoguci(int id, bool da);
    int IzborDuzine() const;
    CString ImeBetona() const;
    void OmoguciIzbor();
    double UJedinice(double m) const { return m / m_dMetaraPoJedinici; }
    // The stock length of the cutting-plan data, 0 with the message shown when it has none.
    double NagjiNabavnuDuzinu();
    void PopuniKrajeve(int kod);
    void PostaviKrajNastavka();
    void PrimeniIzborDuzine(int zoom);
    // ls by the lap choice: the standard's for choices 0 and 1, the current one for 2.
    double LsPoIzboru() const;
    void PostaviLs(double ls);
    // n shown and taken as the last one typed.
    void PostaviN(int n);
    void PonistiDelove();
    void Preracunaj(int zahtevDela, int zoom);
    void Osvezi();
    void AzurirajDefault();
    bool JednakoDefaultu() const;
    void SacuvajDefault();
    bool KontekstSerije() const;
    // A staggered mode becomes plain without a series context.
    void NaizmenicniUObicne(bool kontekst);
    void OnNacin();
    void OnOk();
};

// Runs the splicing dialog on the record; on OK the record takes the dialog's and rezultat,
// rezultat2 the last division's codes, and 1 comes back. 0 on Cancel, nothing changed.
COMMAND_API int gfnPokreniDlgNastavljanjeArmature(CPodaciZaDlgNastavljanjeArm& podaci, int& rezultat,
                                                  int& rezultat2);
