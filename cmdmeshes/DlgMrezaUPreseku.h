// The mesh-in-section dialog: a new mesh in section on a line taken from the drawing (new mode),
// or the values of existing meshes in section (edit mode). The formwork combo and the grid of
// its mesh positions choose the position; comment, dimension style with its label sample,
// appearance, side points and cutting index; the preview with its geometry panel (the line's
// offsets) and the tiling panel (the region across the cut and its sheets).
#pragma once

#include "cmdmeshes/EditWithCmndGCMrezaUPreseku.h"
#include "cmdmeshes/GCMrezaUPresekuNotifier.h"
#include "cmdmeshes/PanelGeometrijeMrezeUPreseku.h"
#include "cmdmeshes/PoplocavanjeUPreseku.h"
#include "cmdmeshes/PozicijeMrezeUPreseku.h"
#include "classlib/CArray.h"
#include "command/core/EditWithCmndGCPreviewKota.h"
#include "command/core/ManagerZaPromenuStilaKotiranjaPriEditu.h"
#include "entitystore/Id.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/grid/GridCtrl.h"

#include <optional>

class CDlgMrezaUPreseku : public CDialog,
                          public CEditNNotificationHandler,
                          public CGCMrezaUPresekuNotifier,
                          public AExtComboBoxNotificationHandler,
                          public ABitmapBtnSTNotificationHandler,
                          public CVlasnikPregledaMrezeUPreseku
{
public:
    // The largest length across the tiling area (edit 2015, drawing units): a larger one would
    // be tiled with more sheets than the tiling keeps.
    static constexpr double kNajvecaUpravnaDuzina = 100000;
    enum
    {
        IDD = 10006,
        kGrid = 10001,
        // The grid's images (the positions dialog's bitmap of this module).
        kBitmapaSlika = 15024,
    };
    // Grid row images: in the schedule or with an added quantity, with meshes only, none, header.
    enum
    {
        kSlikaUSpecifikaciji = 0,
        kSlikaSaInstancama = 1,
        kSlikaPrazna = 2,
        kSlikaZaglavlje = 3,
    };
    static constexpr COLORREF kBojaIzabranogReda = RGB(224, 224, 255);
    // The tiling panel, moved in place of the geometry panels at the start.
    static constexpr int kPanelPoplocavanja[23] = {2113, 2095, 2094, 2098, 2100, 2096, 2101, 2085,
                                                   2087, 2097, 2099, 2114, 2089, 2090, 2040, 2018,
                                                   2115, 2079, 2072, 2074, 2073, 1073, 1074};

    // New mode on a copy of the line.
    CDlgMrezaUPreseku(CGeometrijaSipke const& geometrija, CWnd* parent);
    // Edit mode on the meshes, in order.
    CDlgMrezaUPreseku(CArray<CId> const& idovi, CWnd* parent);
    ~CDlgMrezaUPreseku() override;

    static void RegistrujResurse(HINSTANCE module);

    // CGCMrezaUPresekuNotifier
    void PromenjenIzabraniSegment() override;
    void OsveziDuzineSegmenata() override;
    // CVlasnikPregledaMrezeUPreseku
    CArray<CId> const& DajIdoveEntiteta() const override { return m_idoviEntiteta; }
    int DajZajednickeBocneTacke() const override { return m_zajednicke.bIsteBocneTacke ? m_nBocneTacke : -1; }

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;
    void OnEnumChosen(int id, int value) override;

    // The values the edited meshes share: a same-flag and the common value each.
    struct SZajednicke
    {
        template <class T> struct SVrednost
        {
            int bIsta = 1;
            T v{};
        };
        SVrednost<int> indeksSecenja, upravno, obrnutiSmer, imaUpravnuDuzinu, cikCak, autoPop, autoB, autoL;
        SVrednost<double> upravnaDuzina, dL, dB, L, B, toler;
        int bIstiStil = 1;
        CString stil;
        int bIstiKomentar = 1;
        CString komentar;
        int bIsteBocneTacke = 1;
        int bImaKrugova = 0;
        // −1: the laps of the circles differ.
        double dPreklop = -1;
    };

    int m_bRezimEditovanja = 0;
    CId m_idNovog;
    CGeometrijaSipke m_geometrija;
    CArray<CId> m_idoviEntiteta;
    CArray<int, int> m_bocneTackeEntiteta;
    CArray<CId, const CId&> m_oplate;
    CId m_idOplate;
    CArray<CId> m_pozicije;
    CId m_idZajednickePozicije;
    // 1-based grid row, −1 none.
    int m_nIzabraniRed = -1;
    int m_bRazlicitePozicije = 0;
    CPodaciStilaKote_Mreza m_stil;
    // The dialog's side points (−1: the edited meshes differ).
    int m_nBocneTacke = 0;
    SZajednicke m_zajednicke;
    int m_nZadnjiIndeksSecenja = 1;
    // The sample's cutting index (−1 none).
    int m_nIndeksSecenjaUzorka = -1;
    // The length across the cut 1072 shows when turned on again (−1 none).
    double m_dZapamcenaUpravnaDuzina = 0;
    CString m_strRazlicitiKomentari;

    CEditWithCmndGCMrezaUPreseku m_pregled;
    CPanelGeometrijeMrezeUPreseku m_panel;
    CEditWithCmndGCPreviewKota m_previewKota;
    CGridCtrl m_grid;
    CImageList m_slike;
    CButtonST m_btnOK, m_btnCancel, m_btnStilovi, m_btnOplate, m_btnIzgled;
    CBitmapBtnSTMrezaUPreseku m_btnBocneTacke;
    CExtComboBox m_cbOplata;
    CComboBox m_cbKomentar, m_cbStil, m_cbSadrzaj, m_cbRazlomakB, m_cbRazlomakL;
    CButton m_chkIndeks, m_chkOblast, m_chkUpravno, m_chkObrnuti, m_chkAuto, m_chkCikCak, m_rbStranaB,
        m_rbStranaL;
    CEditIntegerWithRange m_edIndeks;
    CEditDoubleWithRange m_edUpravnaDuzina, m_edB, m_edL, m_edDB, m_edDL, m_edToler;
    CEditDoubleWithRange m_edA, m_edAPoc, m_edAKraj, m_edASeg, m_edLSeg, m_edAKruga, m_edPreklop;
    CManagerZaPromenuStilaKotiranjaPriEditu m_menadzerStila;
    // One edited mesh: the label preview's display values with the mesh's own.
    CParametriPrikazaEntiteta m_parametriKote;
    bool m_bSopstveniParametriKote = false;
    bool m_bKrugPomeren = false;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void Suzi();
    void PostaviOlovkePoplocavanja();
    void NapraviGrid();
    void PostaviPanelPoplocavanja();
    void ProcitajZajednicke();
    void PostaviIzZajednickih();
    void PopuniOplate();
    void PopuniPozicije(const CId& pozicija);
    void PopuniStilove(const CString& izabrani);
    void PopuniKomentare();
    void PopuniSadrzaje(bool saPoplocavanjem, int izbor);
    CId IzabranaPozicija() const;
    void OsveziUzorak();
    void OsveziVidljivost();
    void OsveziDimenzijeTable();
    void OsveziPodatkePoplocavanja();
    PozicijeMrezeUPreseku::SKontrolePanela KontrolePanela() const;
    SPanelPoplocavanjaUPreseku ProcitajPanel() const;
    void PrikaziPanelGeometrije();
    void PrimeniGeometriju();
    int IndeksIzKontrola() const;

    void PromenaOplate();
    void PromenaStila();
    void PromenaSadrzaja();
    void IzborReda(int red);
    void NaIndeksSecenja();
    void NaOblastPoplocavanja();
    void NaUpravnuDuzinu();
    void NaStilove();
    void NaOplate();
    void NaIzgled();
    void UpisiNovu();
    void UpisiIzmene();

    void Omoguci(int id, bool da);
    void Prikazi(int id, bool da);
};
