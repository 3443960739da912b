// The section extraction dialog: the formwork about the cut stirrups (drawn, dimensioned, its
// distance and the slab), the label mode, the dimension styles and the scale of the section, the
// order and groups of the bars and the turn of a single series. Most choices are kept in class
// statics while the module stays loaded, so the next extraction starts from them.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/EditWithCmndGCvadjenjePresekaPoduzna.h"
#include "cmdsections/engine/PodaciZaOplatu.h"
#include "host/DbObject.h"
#include "settings/KlasaStilaKotiranja.h"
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
        kRotacija = 24032,
        kStilovi = 22011,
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
        m_sipke = sipke;
        m_parametri.Copy(parametri);
        m_pregled.PostaviSerije(serije, sipke, parametri);
    }
    // The spiral and the bars cut inside it, into the preview.
    void PostaviSpiralu(const CId& spirala, const OCArray<CId>& sipke)
    {
        m_pregled.PostaviSpiralu(spirala, sipke, CArray<double>());
    }

    double DajRazmeru() const { return gm_dRazmera; }
    // The label style of the sections' bars.
    const CString& DajStilKote() const { return m_strStilKote; }
    double DajRastojanjeOplate() const { return gm_dRastojanjeOplate; }
    int JePosebanPresek() const { return m_pregled.JePosebanPresek(); }
    // The preview's engine, with the user's order and groups; the command copies it.
    const CPreseciSipkiSaUzengijom& DajRaspored() const { return m_pregled.DajEngine(); }
    // The formwork values: the segment offsets, a, the slab and the formwork dimension style
    // (the combo's text while the dialog is open, the one chosen on OK after it).
    void PopuniPodatkeZaOplatu(CPodaciZaOplatu& podaci) const;
    // The remembered values back into the statics, the preview and the controls; the style item
    // is the one of exactly that text, none when the drawing has no such style.
    void PreuzmiPodatkeZaOplatu(const CPodaciZaOplatu& podaci);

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

    // The dimension styles dialog of button 22011 (replaced by tests).
    static int (*m_pfnStilKoteIzDijaloga)(EKlasaStilaKotiranja, CString const&);

    int m_bSpecifikacija = 0;
    CString m_strLabela;
    // The label style (class 4) and the host style of the formwork dimensions chosen on OK.
    CString m_strStilKote, m_strStilDimenzija;
    AcDbObjectId m_idStilDimenzija;
    CEditWithCmndGCvadjenjePresekaPoduzna m_pregled;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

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
    // Combo 1032 with the class-4 styles, the one named selected.
    void PopuniStiloveKote(const CString& ime);
    void IzaberiStilKote();
    // The values remembered for these stirrups and formwork, when there are any.
    void ZapamcenaOplata();
    // Whether the single series may turn: one constant series whose bar is not straight.
    void PonudiRotaciju();
    void Rotiraj();
    // The series' angle, written when postavi; NaN when the series cannot be opened.
    double UgaoSerije(const double* postavi);
    void Ogledalo();

    CEditDoubleWithRange m_edRastojanje, m_edRastojanjeSegmenta, m_edDplLevo, m_edDplDesno;
    CComboBox m_cbTipKotiranja, m_cbRazmera, m_cbGrupisanje, m_cbStilKote, m_cbStilDimenzija;
    CButtonST m_btnOK, m_btnCancel, m_btnRotacija, m_btnStilovi, m_btnRedosled[4];
    CArray<AcDbObjectId> m_idoviStilova;
    // The bars and their parameters, for the stirrups computed anew after a turn.
    OCArray<CId> m_sipke;
    CArray<double> m_parametri;
    // The turn is offered; the series' angle when the dialog opened.
    int m_bRotacija = 0;
    double m_dPocetniUgao = 0;
    static HINSTANCE s_hModul;
};
