// The typical bar dialog: one shape of the typical bar database with its parameters, offsets,
// ends, mirroring, position, formwork, steel, count, comment and dimension style; OK writes what
// the placement needs into the caller's record. Plain mode places a bar, series mode the source
// bar of a series.
#pragma once

#include "command/CommandApi.h"
#include "command/core/EditWithCmndGCPreviewKota.h"
#include "command/typical/EditWithCmndGCTipska.h"
#include "command/typical/EditWithCmndGCTipskaGeometrija.h"
#include "command/typical/GCMatrixNotifier.h"
#include "command/typical/IParentTipskaDlg.h"
#include "command/typical/UnosTipskogOblika.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "settings/PodaciStilaKote_Sipka.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CStatic.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtComboBox.h"

#include <vector>

class CSavijacGeometrijeSipke;

// What the dialog hands its caller on OK; value-initialised, so a record never confirmed reads
// as no hooks, no pointers and no count.
struct COMMAND_API STipskaTrBuffer
{
    int m_nBrojPozicije = 0;
    int m_bUzengija = 0;
    ETipKuke m_eTipKuke1 = etkSlobodan;
    ETipKuke m_eTipKuke2 = etkSlobodan;
    CString m_strCelik;
    CString m_strOblArm;
    CString m_strDodatnaOznaka;
    ETipPokazivaca m_eTipPokazivaca1 = tpBezSimbola;
    ETipPokazivaca m_eTipPokazivaca2 = tpBezSimbola;
    CString m_strKomentar;
    int m_nKolicina = 0;
    int m_bObostrano = 0;
    int m_bSpecifikacija = 0;
    CParametriPrikazaEntiteta m_parametriPrikaza;
    CId m_idOplata;
    CId m_idPozicija;
    CString m_strStilKote;

    // The ends of a straight bar swapped: hooks 1 and 2, pointers 1/2, 3/4, 5/6 and 7/8.
    void ObrniKrajeve();
};

// The short or full list of free position numbers of a formwork.
struct SSpisakPozicija
{
    std::vector<int> brojevi;
    // With "Jos..." after the numbers.
    bool jos = false;
    // Index into brojevi, -1 for none.
    int izabran = -1;
};

class COMMAND_API CDlgTipska : public CDialog,
                               public CEditNNotificationHandler,
                               public IParentTipskaDlg,
                               public CGCMatrixNotifier,
                               public ABitmapBtnSTNotificationHandler,
                               public AExtComboBoxNotificationHandler
{
    DECLARE_DYNAMIC(CDlgTipska)

public:
    enum
    {
        IDD = 1001,
        kIdOplata = 1000,
        kIdPozicija = 1001,
        kIdKolicina = 1002,
        kIdKuka1 = 1003,
        kIdKuka2 = 1004,
        kIdVrstaOdsecka = 1005,
        kIdDodatnaOznaka = 1006,
        kIdObostrano = 1008,
        kIdUzengija = 1009,
        kIdCelik = 1010,
        kIdOblArm = 1011,
        kIdObrnut1 = 1014,
        kIdObrnut2 = 1015,
        kIdPregled = 1016,
        kIdKomentar = 1020,
        kIdDef = 1025,
        kIdPregledKote = 1026,
        kIdStilKote = 1032,
        kIdPrethodna = 1044,
        kIdSledeca = 1045,
        kIdMatrica = 1047,
        kIdUnos = 1048,
        kIdLabelaUnosa = 1049,
        kIdSidrenjeGore = 1050,
        kIdSidrenjeDole = 1051,
        kIdSidrenjeLevo = 1052,
        kIdSidrenjeDesno = 1053,
        kIdSpecifikacija = 1071,
        kIdSimetrijaX = 1072,
        kIdSimetrijaY = 1073,
        kIdA = 1074,
        kIdAGore = 1077,
        kIdALevo = 1078,
        kIdADesno = 1079,
        kIdADole = 1080,
        kIdLuk = 1081,
        kIdFilter = 1187,
        kIdIzgled = 1224,
        kIdLabelaLuka = 1275,
        kIdFavorit = 22009,
        kIdDugmeKota = 22011,
        kIdDugmeOplata = 22012,
        kIdSpojnica1 = 22014,
        kIdSpojnica2 = 22015,
        kIdPrvaCelija = 11300,
    };
    static constexpr int nMatrixRows = 2;
    static constexpr int nMatrixCols = 8;
    static constexpr int kBrojCelija = nMatrixRows * nMatrixCols;
    static int Row(int i) { return i / nMatrixCols; }
    static int Col(int i) { return i % nMatrixCols; }

    CDlgTipska(STipskaTrBuffer& buf, CWnd* parent);
    ~CDlgTipska() override;

    static void RegistrujResurse(HINSTANCE module);

    void SetPozvanaZaSeriju(CId const& idOplata);
    void SetPozvanaZaCeoPresek(int b) { m_bPozvanaZaCeoPresek = b; }

    CTipskiLinEnt const& GetTipskiLinEnt() const { return m_pregled.GetTipskiLinEnt(); }
    OCArray<CTipskiLinEnt> const& GetArr() const { return m_arr; }
    int GetLastActive() const { return m_nPocetakStrane + m_idxActive; }
    // From the dialog (1) or from what OK left (0).
    void PopuniSavijac(CSavijacGeometrijeSipke& sav, int izDijaloga);

    // The free numbers 1 to 9999 of a formwork whose positions hold zauzeti; sopstveni is the
    // number of the position the record names (0 for none), listed only in the full list.
    static SSpisakPozicija SpisakSlobodnihPozicija(std::vector<int> const& zauzeti, int sopstveni,
                                                   int kratak);
    // The text of an entry, empty outside the list.
    static CString TekstStavke(CComboBox const& kombo, int i);
    // The number of an entry "    %d" (leading blanks skipped); 0 for another text.
    static int BrojIzUnosa(CString const& tekst);

    // The value field's text; a minus sign only where minus is allowed. A text longer than 32
    // characters, or a number that is not finite, is ignored; at most 15 significant digits count.
    static SUnosVrednosti ProcitajUnos(CString const& tekst, bool minus);

    // The dimension style dialog, replaceable by tests.
    static int (*m_pfnStilKoteIzDijaloga)(EKlasaStilaKotiranja klasa, CString const& tekuci);

    // Whether the filter entry keeps the shape.
    static bool FilterZadrzava(int filter, CTipskiLinEnt const& tle);
    // The colour of a shape in the matrix.
    static COLORREF BojaOblika(CTipskiLinEnt const& tle);

    // The reversed and coupler buttons of an end kind.
    static void PostaviIkoneZaObrnutoINavoj(int odabir, CButtonST& obrnut, CBitmapBtnSTSpojnica& spojnica);

    // Last confirmed values, for the next opening.
    static double m_dInitA, m_dInitAGore, m_dInitADole, m_dInitALevo, m_dInitADesno;
    static int m_bInitSimX, m_bInitSimY;
    static CTipskiLinEnt m_initTLE;
    static int m_comboFilterSel;

    // Controls.
    CButtonST m_btnOk, m_btnCancel, m_btnPrethodna, m_btnSledeca;
    CButtonST m_btnSidrenje[4];
    CButtonST m_btnObrnut1, m_btnObrnut2;
    CButtonST m_btnOplata, m_btnFavorit, m_btnKota, m_btnIzgled;
    CBitmapBtnSTSpojnica m_btnSpojnica1, m_btnSpojnica2;
    CEditWithCmndGCTipska m_pregled;
    CEditWithCmndGCPreviewKota m_pregledKote;
    CStatic m_stMatrica, m_stLabelaUnosa, m_stLabelaLuka;
    CComboBox m_cmbFilter, m_cmbVrstaOdsecka, m_cmbKuka1, m_cmbKuka2, m_cmbPozicija, m_cmbCelik, m_cmbOblArm,
        m_cmbStilKote, m_cmbKomentar;
    CExtComboBox m_cmbOplata;
    CEditN m_edUnos, m_edDodatnaOznaka;
    CEditDoubleWithRange m_edA, m_edAGore, m_edALevo, m_edADesno, m_edADole, m_edLuk;
    CEditIntegerWithRange m_edKolicina;
    CButton m_chkSimX, m_chkSimY, m_chkUzengija, m_chkObostrano, m_chkSpecifikacija;

    // State.
    OCArray<CTipskiLinEnt> m_arr;
    CEditWithCmndGCTipskaGeometrija m_celije[kBrojCelija];
    OCArray<int> m_idCelija;
    int m_nPocetakStrane = 0;
    int m_idxActive = 0;
    int m_bPozvanaZaSeriju = 0;
    int m_bPozvanaZaCeoPresek = 0;
    int m_nSelPoli = -1, m_nSelSegment = -1, m_nSelLabela = -1;
    double m_dA = -1.0;
    STipskaTrBuffer* m_pTrBuffer;
    // What the controls hold; the caller's record takes it on OK only.
    STipskaTrBuffer m_radni;
    CPropis m_propis;
    CId m_idOplata;
    CArray<CId, const CId&> m_oplateIdArr;
    double m_dOblArm = 0.0;
    int m_nSpojnica1 = 0, m_nSpojnica2 = 0;
    int m_nKolicina = 0, m_nFavoritKolicina = 0;
    int m_nJosIndex = -1;
    int m_bInicijalizovan = 0;
    int m_bKorisnikIzabraoStil = 0;
    // The chosen bar dimension style.
    CPodaciStilaKote_Sipka m_stilKote;

    // Internals.
    void CreateGCMatrix();
    void InitGCMatrix();
    void FiltrirajTipske(int zadrziStranu);
    void UpdateButtons();
    void ProveriDozvoljenostOK();
    bool DozvoljenOK() const;
    void PostaviLinEnt(CTipskiLinEnt const& tle);
    void UpdateTransferBuffer();
    void UpdateEditA();
    void PopuniPodatkeLukaOdsecka();
    void SetComboKuka();
    void PromenjenaJeUzengija();
    // The document's bar styles in use, the named one proposed.
    void PopuniStiloveKote(CString const& ime);
    void UkloniPoljeZaUnos();
    void UpdateNazivKote();
    void PopuniOplate();
    void UspostaviSpisakSlobodnihPozicija(int kratak);
    void OnCbnSelchangeComboOplata();
    void OnCbnSelchangeComboKuka(int kraj);
    void OnCbnSelchangeComboKota();
    // What the picked place of the large preview stands for.
    enum EOdabrano
    {
        eoNista,
        eoSegment,
        eoPocetnaVisina,
        eoKrajnjaVisina
    };
    // The segment index of the shape for eoSegment.
    EOdabrano Odabrano(int& segment) const;
    void PromenaSelektovanog(int celija);
    void OnStrana(int pomak);
    void OnEditUnosKillFocus();
    void OnSidrenje(int strana);
    void OnCbnSelchangeComboVrstaOdsecka();
    void OnSimetrija(int x);
    void OnBnClickedButtonOplata();
    void OnCbnSelchangeComboPoz();
    void OnBnClickedButtonFavorit();
    void OnCbnSelchangeComboCelik();
    void OnCbnSelchangeComboOblarm();
    void OnBnClickedButtonKota();
    void OnBnClickedButtonIzgled();
    // The dialog polylines of the large preview, its bent geometry and its extents.
    void OsveziPregled();
    void OsveziSavijenu();

    // IParentTipskaDlg, CGCMatrixNotifier, ABitmapBtnSTNotificationHandler, AExtComboBoxNotificationHandler.
    void InitPoljeZaUnos() override;
    void GCNotify_OnLeftMouseButton(int celija) override;
    void GCNotify_OnKeyPressed(int celija, unsigned long long key) override;
    void GCNotify_OnSetFocus(int celija) override;
    void GCNotify_OnLButtonDblClk(int celija) override;
    void OnEditNKillFocus(int id) override;
    void OnEnumChosen(int id, int value) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnBnClickedOk();
};
