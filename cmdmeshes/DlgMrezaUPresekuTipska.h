// The typical mesh in cross section dialog: a section shape from the database of typical meshes
// in section (pages of eight cells), its free values typed for a picked segment or projection,
// the covers, mirroring, the mesh position of a formwork, the label and an optional tiling area.
// OK fills the caller's transfer buffer and keeps the edited shape for the next run.
#pragma once

#include "cmdmeshes/EditWithCmndGCMrezaUPreseku.h"
#include "cmdmeshes/GCMrezaUPresekuNotifier.h"
#include "cmdmeshes/PozicijeMrezeUPreseku.h"
#include "classlib/CArray.h"
#include "command/core/EditWithCmndGCPreviewKota.h"
#include "command/typical/EditWithCmndGCTipskaGeometrija.h"
#include "command/typical/GCMatrixNotifier.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/Mreza.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "ui/CStatic.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/grid/GridCtrl.h"

struct STipskaMrezaUPresekuTrBuffer;

class CDlgMrezaUPresekuTipska : public CDialog,
                                public CEditNNotificationHandler,
                                public CGCMrezaUPresekuNotifier,
                                public AExtComboBoxNotificationHandler,
                                public CGCMatrixNotifier,
                                public IParentTipskaMrezaDlg,
                                public ABitmapBtnSTNotificationHandler
{
public:
    enum
    {
        IDD = 10044,
        kIdPregled = 1016,
        kIdDef = 1025,
        kIdPrethodna = 1044,
        kIdSledeca = 1045,
        kIdMatrica = 1047,
        kIdVrednost = 1048,
        kIdGrupaVrednosti = 2134,
        kIdIndeksSecenja = 1071,
        kIdOblast = 1072,
        kIdUpravno = 1073,
        kIdZajednicki = 1074,
        kIdRotacijaX = 1075,
        kIdRotacijaY = 1076,
        kIdGore = 1077,
        kIdLevo = 1078,
        kIdDesno = 1079,
        kIdDole = 1080,
        kIdObrnuto = 1081,
        kIdPrikaz = 1106,
        kIdGrupaPoplocavanja = 2113,
        kIdGrupaZastite = 2133,
        kIdPrvaCelija = 11300,
        kIdGrid = 10001,
        kIdOplata = 1096,
        kIdOplate = 22012,
        kIdKomentar = 1033,
        kIdStil = 1032,
        kIdStilovi = 22011,
        kIdIzgled = 2028,
        kIdBocneTacke = 2030,
        kIdEdIndeks = 2014,
        kIdEdOblast = 2015,
        kIdB = 2040,
        kIdL = 2018,
        kIdDB = 2073,
        kIdDL = 2074,
        kIdToler = 2094,
        kIdAuto = 2096,
        kIdAutoB = 2097,
        kIdAutoL = 2099,
        kIdCikCak = 2101,
        kIdCikCakB = 2085,
        kIdCikCakL = 2087,
    };
    static constexpr int kKolona = 4;
    static constexpr int kBrojCelija = 8;
    // The view combo's items, the tiling one last.
    static constexpr int kPrikazPoplocavanja = 3;

    CDlgMrezaUPresekuTipska(STipskaMrezaUPresekuTrBuffer& bafer, CWnd* parent);
    ~CDlgMrezaUPresekuTipska() override;

    static void RegistrujResurse(HINSTANCE module);
    // The controls of the tiling column and of the geometry view, in their order.
    static CArray<int> const& KontroleKolonePoplocavanja();
    static CArray<int> const& KontroleGeometrije();

    // What the module keeps from one run to the next.
    static CTipskiLinEnt m_zadnjiOblik;
    static CPodaciPoplocavanja m_poplocavanje;
    // Common, top, bottom, left, right.
    static double m_zastite[5];
    static int m_bRotacijaX, m_bRotacijaY;

    // CGCMrezaUPresekuNotifier: a picked segment means nothing here; OK follows the offset line.
    void PromenjenIzabraniSegment() override {}
    void OsveziDuzineSegmenata() override;
    void OnExtComboBoxSelChanged(int id, int index) override;
    // CGCMatrixNotifier.
    void GCNotify_OnLeftMouseButton(int celija) override;
    void GCNotify_OnKeyPressed(int celija, unsigned long long key) override;
    void GCNotify_OnSetFocus(int celija) override;
    void GCNotify_OnLButtonDblClk(int celija) override;
    // IParentTipskaMrezaDlg: the preview's pick into the value edit.
    void SelectionChanged() override;
    void OnEnumChosen(int id, int value) override;
    void OnEditNKillFocus(int id) override;

    // The pick forgotten: the value edit empty and disabled, its caption empty.
    void OcistiIzbor();
    // A copy of the shape into the preview as its section line.
    void UcitajOblik(CTipskiLinEnt const& oblik);
    // The typed value given to the picked segment or projection.
    void ProcitajVrednost();

    // Controls.
    CButtonST m_btnOk, m_btnCancel, m_btnOplate, m_btnIzgled, m_btnStilovi, m_btnPrethodna, m_btnSledeca;
    CExtComboBox m_cbOplata;
    CComboBox m_cbKomentar, m_cbStil, m_cbPrikaz, m_cbAutoB, m_cbAutoL;
    CEditWithCmndGCPreviewKota m_previewKota;
    CBitmapBtnSTMrezaUPreseku m_btnBocneTacke;
    CStatic m_stMatrica, m_stVrednost;
    CEditWithCmndGCMrezaUPreseku m_pregled;
    CEditDoubleWithRange m_edZajednicki, m_edGore, m_edDole, m_edLevo, m_edDesno;
    CEditN m_edVrednost;
    CButton m_chkRotacijaX, m_chkRotacijaY, m_chkIndeks, m_chkOblast, m_chkAuto, m_chkCikCak, m_rbCikCakB,
        m_rbCikCakL, m_chkUpravno, m_chkObrnuto;
    CEditIntegerWithRange m_edIndeks;
    CEditDoubleWithRange m_edOblast, m_edB, m_edL, m_edDB, m_edDL, m_edToler;

    // State.
    STipskaMrezaUPresekuTrBuffer& m_bafer;
    CArray<CId> m_oplate;
    CArray<CId> m_pozicije;
    CId m_idOplata;
    // 1-based grid row; -1 or 0 when none.
    int m_nIzabraniRed = -1;
    CPodaciStilaKote_Mreza m_stil;
    OCArray<CTipskiLinEnt> m_oblici;
    CEditWithCmndGCTipskaGeometrija m_celije[kBrojCelija];
    OCArray<int> m_idCelija;
    int m_nPocetakStrane = 0;
    int m_idxActive = 0;
    double m_dZajednicki = -1.0;
    int m_izbor[3] = {-1, -1, -1};
    int m_nBocneTacke = 0;
    double m_dOblast = 0;
    int m_nIndeksSecenja = 1;
    // The label sample's cutting index, -1 none.
    int m_nIndeksUzorka = -1;
    CGridCtrl m_grid;
    CImageList m_slike;
    // The appearance dialog, replaceable in tests.
    PozicijeMrezeUPreseku::FnIzgled m_fnIzgled;
    // Pixels the dialog lost to the narrowing.
    int m_nSuzenje = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    double Mpj() const { return m_pregled.m_dMetaraPoJedinici; }
    bool ImaRed() const { return m_nIzabraniRed >= 1 && m_nIzabraniRed <= m_pozicije.GetSize(); }
    bool OdredjenOblik() const;
    void Suzi();
    void PrikaziKontrole();
    void PromenaPrikaza();
    void PopuniPrikaze(bool saPoplocavanjem, int izbor);
    void NaOblast();

    // The shape page.
    void UcitajOblike();
    void NapraviCelije();
    void PopuniStranu();
    void Omoguci();
    void NaStranu(unsigned long long key);

    // Covers and mirroring.
    void NaZajednicki();
    void NaStranicu();
    void UskladiZajednicki(double gore, double dole, double levo, double desno);
    void PostaviOfsete();
    void NaRotaciju(bool x);

    // The formwork, its positions, the label and the tiling options.
    void NapraviGrid();
    void PopuniOplate();
    void PopuniPozicije();
    void PopuniStilove(const CString& izabrani);
    void PopuniKomentare();
    void PreuzmiDimenzijeTable();
    void OsveziPregledKote();
    void PrikaziOpcijePoplocavanja();
    void PromenaOplate();
    void PromenaStila();
    void IzborReda(int red);
    void NaIndeksSecenja();
    void NaStilove();
    void NaOplate();
    void NaIzgled();
    void NaUpravnuDuzinu();
    void NaPreklop(int id);
    PozicijeMrezeUPreseku::SKontrolePanela KontrolePanela();
    // The record rebuilt from the shape and the tiling controls, then tiled.
    void OsveziPodatkePoplocavanja();
};
