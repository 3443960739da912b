// The dialog of a variable series in plan: a new series from the series line and area entered in
// the drawing, one existing series or several at once. It works on a series and a variable
// position of its own that its three previews draw; only OK writes to the drawing.
#pragma once

#include "cmdbarseries/dialogs/SegmentiUnutarOblasti.h"
#include "cmdbarseries/dialogs/OblastSerijeDlgOsnova.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu2.h"
#include "cmdbarseries/previews/EditWithCmndGCOblastSerije.h"
#include "cmdbarseries/previews/EditWithCmndGCPrikazSipke.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "command/core/ManagerZaPromenuStilaKotiranjaPriEditu.h"
#include "command/positions/PozInfo.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/UgaoSimY.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/OblastSerije.h"
#include "settings/KlasaStilaKotiranja.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "ui/CMenu.h"
#include "uicontrols/grid/GridCtrl.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/MixedFontStatic.h"

#include <functional>

class CPromSerijaUosnovi;

class CPromSerijaUosnoviDlg : public COblastSerijeDlgOsnova,
                              public AExtComboBoxNotificationHandler,
                              public ABitmapBtnSTNotificationHandler
{
public:
    enum
    {
        IDD = 10008,
        kOplata = 1000,
        kTipskaSipka = 10005,
        kSegmenti = 1127,
        kPrimeniSegmente = 10009,
        kSviSegmenti = 23089,
        kSamoOdabrani = 23090,
        // The presets of the drawn bars offered while several series are edited.
        kPresetPrvi = 7880,
        kPresetPoslednji = 7885,
        // The position lists of this dialog.
        kVrstaDijaloga = 3,
    };
    static constexpr EKlasaStilaKotiranja kKlasaStila = SerijaUOsnovi;
    // The offset edits left, right, up, down, all sides; the law edits Dsp, Dsk, Fna, Fnb.
    static constexpr int kOfseti[5] = {23001, 23013, 23004, 23010, 23007};
    static constexpr int kZakon[4] = {1116, 1117, 1120, 1121};
    // The layer value while no layer entry is chosen.
    static constexpr int kBezSloja = -100;

    // The template drawn in code, registered once by the module.
    static void RegistrujResurse(HINSTANCE module);

    explicit CPromSerijaUosnoviDlg(CWnd* parent = nullptr);
    ~CPromSerijaUosnoviDlg() override;
    CPromSerijaUosnoviDlg(const CPromSerijaUosnoviDlg&) = delete;
    CPromSerijaUosnoviDlg& operator=(const CPromSerijaUosnoviDlg&) = delete;

    // Hand-over before the first showing: a new series from the entered line and area, or the
    // series to edit (one is read into the working series).
    void PostaviLinijuIOblastSerije(CLinijaSerije const& linija, COblastSerije const& oblast);
    void PostaviSerijeZaIzmenu(CArray<CId> const& ids);

    // What the previews ask of the dialog.
    void OsveziPodatkeSegmenta() override;
    void PromenaSegmenta(int segment) override;
    double DajOfsetL() override { return s_dOfsetL; }
    double DajOfsetR() override { return s_dOfsetR; }
    void PostaviLinijuSerije(CLinijaSerije const& linija) override;
    int ViseSerija() override { return m_bEdit && m_aIdSerija.GetSize() > 1 ? 1 : 0; }
    int UredjivanjeSerije() override { return m_bEdit; }
    ASerija* DajSeriju() override;
    CVarPozicijaSipke* DajPoziciju() override
    {
        return m_segmenti.Delimicno() ? m_pDrugaPozicija : m_pPozicija;
    }
    void CrtajSeriju(CCmndGfxContext* gc) override;
    CArray<int> const* DajSegmenteSaCrteza() override { return &m_aSegmentiSaCrteza; }
    int DajIskljuceneSegmente(CArray<int>& iskljuceni) override;
    int DajSamoOdabrane() override { return m_segmenti.m_nSamoOdabrani; }
    int DajDodatnuKonturu(CPoliLinija3d& kontura) override;
    int DajBojuSerije() override;

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;
    void OnEnumChosen(int id, int value) override;

    // The list of segments inside the area typed in 1127 (button 10009): an unreadable list or
    // one that is not one run changes nothing; an area that cannot extend over the segments
    // outside is reported and every segment is inside again. The box shows the list in force.
    bool PrimeniSegmente(CString const& tekst);

    // The chosen position: a constant one makes the working series defining with "Specifikacija"
    // on; a variable one makes it defining only when it is the edited series' own position and
    // that series defines it. The working position copies the chosen one.
    void PromenaPozicije(CId const& pozicija);

    // OK is open while several series are edited; otherwise it needs a chosen position and, for
    // a defining series, laws that fit the area and line of the position in use.
    bool OkOmogucen() const;

    BOOL OnInitDialog() override;
    // The body of the opening; run again by a showing after a pick and when the first typical
    // bar gives a dialog opened without positions something to work on.
    BOOL Inicijalizuj();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool NaKombo(int id) override;
    void NaKomentar() override;
    void PrecrtajZbog(bool stil) override;
    void DoDataExchange(CDataExchange* dx) override;
    // A new series that cannot be made, or an edited one that cannot move, keeps the dialog open
    // after "Greska".
    void OnOK() override;
    // The positions "Tipska sipka" made go again.
    void OnCancel() override;
    // The dimension style and the comment that OK writes.
    void PostaviStilIKomentar(CString const& stil, CString const& komentar)
    {
        m_strStil = stil;
        m_strKomentar = komentar;
    }

    // The position list: the rows of the formwork with the wished position selected (the
    // current one without it); a click on row red (1-based); another formwork of combo 1000.
    void NapuniListuPozicija(CId const& oplata, CId const& pozicija);
    BOOL PromenaReda(int red) override;
    void PromenaOplate(int indeks);
    void TipskaSipka() override;
    // The formworks holding a position that a new variable series in plan may take.
    static void NadjiOplateZaNovuSeriju(OCArray<CId>& oplate);

    // "Ugao": the next view angle of the position; partial mode ends.
    void SledeciUgao();

    CPromSerijaUosnovi* DajRadnuSeriju() const { return m_pSerija; }
    CPromSerijaUosnovi* DajDruguSeriju() const { return m_pDrugaSerija; }
    CVarPozicijaSipke* DajRadnuPoziciju() const { return m_pPozicija; }
    CId const& DajIzabranuPoziciju() const { return m_idPozicija; }
    void DodajTipskuPoziciju(CId const& pozicija, CTransform const& t);
    int DajSpojnicu(int kraj) const { return kraj == 1 ? m_bSpojnicaPoc : m_bSpojnicaKraj; }
    COblastSerije const& DajProsirenuOblast() const { return m_prosirenaOblast; }

    // Remembered by the module between openings.
    static inline int s_bProcentualno = 0, s_bPunPrikaz = 0, s_bRetko = 0, s_bObostrano = 0,
                      s_bPreuzmiSaCrteza = 0, s_bSavijanjeURavni = 0, s_bSpecifikacija = 1;
    static inline double s_dOfsetL = 0.0, s_dOfsetR = 0.0, s_dOfsetU = 0.0, s_dOfsetD = 0.0,
                         s_dOfsetSvi = 0.0;

    CSegmentiUnutarOblasti m_segmenti;

    // The controls.
    CButtonST m_btnPrimeni;
    CMixedFontStatic m_stSumaL;
    CButton m_chkPunPrikaz, m_chkRetko;
    // Offsets left, right, up, down, all sides; the law Dsp, Dsk, Fna, Fnb.
    CEditDoubleWithRange m_edOfset[5];
    CEditDoubleWithRange m_edZakon[4];
    CButton m_chkOkoX, m_chkOkoY, m_chkReprezent, m_chkSavijanje;
    CEditIntegerWithRange m_edBrojSerija;
    CExtComboBox m_cbOplata;
    CComboBox m_cbPrikazGore, m_cbPrikazDole;
    CEditN m_edSegmenti;
    CBitmapBtnSTSlojSipke m_btnSloj;
    CArray<int> m_aSlojevi;
    CArray<CString> m_aNaziviSlojeva;
    int m_nSloj = 0;
    CMenu m_meni;

private:
    // Controls and state.
    void VeziDugmad();
    // The list mode: 2 for a new series, 0 for an edited defining series, 1 for another.
    int ModListe() const { return !m_bEdit ? 2 : m_bDefinisalaSerija ? 0 : 1; }
    // The remembered "Pun prikaz", "Retko" and "Savijanje u ravni" onto the working series.
    void PostaviPrikazNaSeriju();
    // The working position takes the second position's laws back when partial mode ends.
    void PreuzmiZakoneDruge();
    void OsveziOmogucenje();
    void OsveziOk();
    void OsveziSpecifikaciju();
    // The law of the current bar segment of the position in use.
    CVarPozicijaSipke& PozicijaZakona() { return *DajPoziciju(); }
    int TekuciSegmentSipke() const { return m_prikazGore.DajTekuciSegment(); }
    void PrikaziZakon();
    void NaZakon(int koja);
    void NaProcenat();
    void NaSaCrteza();
    void NaBrojSerija();
    void NaZahtev(int zahtev);
    void PrimeniZahtev();
    // The series line's segment group.
    int TekuciSegmentLinije() const;
    void OsveziSegment(bool obavesti) override;
    void OsveziSumuL();
    void NaL() override;
    void NaE() override;
    void NaN() override;
    void PosleDodajBrisi(int novi) override;
    void PosleIzmeneLinije(bool samoSerija);
    // The offsets of the area's sides.
    void OsveziOfsete();
    void RasporediOfsete();
    void NaOfset(int k);
    void NaOfsetSvi();
    // Area and line into the working series and, for a defining series, the working position.
    void PostaviOblastILiniju(COblastSerije const& oblast, CLinijaSerije const& linija, bool rekreiraj);
    void PosleIzmeneOblasti();
    void ReferentnaKontura();
    // Rotations, view angles, swap of line and bar direction.
    void NaOkoX();
    void NaOkoY();
    void NapuniNizUglova();
    void ZamenaMesta();
    bool MozeZamena();
    void NaVrstuPrikaza(int id);
    // The position list.
    void NapraviListu();
    void PopuniListu();
    void NapuniListuOplata() override;
    void NoviZakoniPozicije();
    // The segments inside the area: all of them again, the extended area of the second series.
    void SviSegmentiUnutar();
    bool ProsirenaOblast();
    void DrugaLinija();
    void OsveziTekstSegmenata();
    void NaSegmenteKillFocus();
    void NaRadio(bool samoOdabrani);
    void RedrawSipke(int samoVrsta = -1);
    // Options.
    void NaTrostanjsko(int id);
    void NaIzborCrta() override;
    void NaIzgled() override;
    void NaStiloveIzDijaloga() override;
    void ZajednickaPodesavanja();
    void OsveziDugmeSpojnice(int kraj, bool izSerije)
    {
        CSerijaDlgOsnova::OsveziDugmeSpojnice(kraj, izSerije, !ViseSerija());
    }
    // What OK writes.
    int IzabraniSloj() const;
    void UpisiViseSerija();
    bool UpisiJednuSeriju();
    void PripremiNovuSeriju();

    void PostaviVrstePrikaza();
    void ProcitajSpojnice();

    OCArray<CId> m_aTipskePozicije;
    OCArray<CTransform> m_aTipskeTransformacije;
    CPromSerijaUosnovi* m_pSerija = nullptr;
    CVarPozicijaSipke* m_pPozicija = nullptr;
    CPromSerijaUosnovi* m_pDrugaSerija = nullptr;
    CVarPozicijaSipke* m_pDrugaPozicija = nullptr;
    COblastSerije m_prosirenaOblast;
    CArray<int> m_aSegmentiSaCrteza;
    int m_nPreset = -1;
    CString m_strStil;
    // Whether the edited series share one style (the combo shows it).
    bool m_bZajednickiStil = true;
    // The layer value the opening found (kBezSloja when the edited series differ).
    int m_nVrednostSloja = 0;
    // The position of the single edited series and whether that series defined it.
    CId m_idPozicijaSerije;
    int m_bDefinisalaSerija = 0;

    APromSerija& RadnaSerija() override;
    CVarPozicijaSipke& RadnaPozicija() override;
};
