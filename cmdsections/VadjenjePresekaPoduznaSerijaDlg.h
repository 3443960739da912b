// The section extraction dialog: the formwork about the cut stirrups (drawn, dimensioned, its
// distance and the slab), the label mode and the scale of the section. Most choices are kept in
// class statics while the module stays loaded, so the next extraction starts from them.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/EditWithCmndGCvadjenjePresekaPoduzna.h"
#include "ui/CDialog.h"
#include "ui/CComboBox.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditN.h"

// The label mode of the sections' bars, shared by the section commands of the module.
extern CMDSECTIONS_API int gTipKotiranjaPoprecnogPreseka;

class CMDSECTIONS_API CVadjenjePresekaPoduznaSerijaDlg : public CDialog,
                                                         public CEditDWRNotificationHandler,
                                                         public AVlasnikPrikazaVadjenja
{
public:
    enum
    {
        IDD = 10011,
        kCrtaSe = 23019,
        kKote = 23021,
        kRastojanje = 23020,
        kRastojanjeSegmenta = 23022,
        kStilDimenzija = 1033,
        kRotacijaX = 1075,
        kRotacijaY = 1076,
        kPloca = 1072,
        kDplLevo = 23023,
        kDplDesno = 23024,
        kGore = 24004,       // .. 24007 "Dole", "Levo", "Desno"
        kLevoIDesno = 24001, // .. 24003 "Levo", "Desno"
        kLabela = 24027,
        kSpecifikacija = 1071,
        kStilKote = 1032,
        kTipKotiranja = 23003,
        kGrupisanje = 24038,
        kRazmera = 1089,
        kPozicija = 24039,
        kSkupina = 24040,
        kPregled = 1105,
        kNaPocetak = 24037,
        kNazad = 24035,
        kNapred = 24034,
        kNaKraj = 24036,
    };

    explicit CVadjenjePresekaPoduznaSerijaDlg(CWnd* parent = nullptr);

    // The template registered in the module, whose handle the modal run pushes.
    static void RegistrujResurse(HINSTANCE module);
    // DoModal with the module's resources found first.
    INT_PTR Prikazi();
    // The remembered choices and the label mode back to their values at loading.
    static void PonistiZapamceno();

    // The aligned series, the bars the line cuts and their parameters along it, into the preview.
    void PostaviSerije(const OCArray<CPodaciSerijeZaPresek>& serije, const OCArray<CId>& sipke,
                       const CArray<double>& parametri)
    {
        m_pregled.PostaviSerije(serije, sipke, parametri);
    }

    double DajRazmeru() const { return gm_dRazmera; }
    double DajRastojanjeOplate() const { return gm_dRastojanjeOplate; }
    int JePosebanPresek() const { return m_pregled.JePosebanPresek(); }

    void OnEditNKillFocus(int id) override;
    void PromenjenIzborSegmenta(bool fokus) override;
    void PromenjenIzborSipke() override;
    // "Pozicija (n) Ø d" of the bar under the cursor and its group's numeral, or "Pozicija" alone.
    void SipkaPodKursorom(const CId& pozicija, int skupina) override;
    void PromenjeneSkupine() override;

    static int gm_bCrtaSe, gm_bKote;
    static double gm_dRastojanjeOplate, gm_dRazmera;
    static int gm_nPolozajPloce, gm_nStranePloce, gm_bPloca;
    static double gm_dDplLevo, gm_dDplDesno;
    static int gm_bRotacijaX, gm_bRotacijaY, gm_bGrupisanjePoCelomPreseku;

    int m_bSpecifikacija = 0;
    CString m_strLabela;
    CEditWithCmndGCvadjenjePresekaPoduzna m_pregled;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    // The formwork with the current statics; reset gives every segment offset 0.
    int Izracunaj(int resetujOfsete);
    void OmoguciPlocu();
    // The proposed label of the section symbols, or the edit hidden when they are not offered.
    void PredloziLabelu();
    void Omoguci(int id, bool da);
    void CrtaSe();
    void OsveziRastojanje();
    void RastojanjeSegmenta();
    // A slab thickness typed on one side (levo) or the other.
    void DebljinaPloce(bool levo);
    // The grouping choices for the engine's mode, that mode selected.
    void PopuniGrupisanje();
    void Grupisanje();
    // The ordering buttons by the selected bar's place in its row.
    void OmoguciRedosled();

    CEditDoubleWithRange m_edRastojanje, m_edRastojanjeSegmenta, m_edDplLevo, m_edDplDesno;
    CComboBox m_cbTipKotiranja, m_cbRazmera, m_cbGrupisanje;
    CButtonST m_btnOK, m_btnCancel;
    static HINSTANCE s_hModul;
};
