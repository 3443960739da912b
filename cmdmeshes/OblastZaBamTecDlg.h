// The BAMTEC area dialog (10007, "Oblast za BamTec"): edits one or several existing areas. One
// area is edited on a working copy (the drawing changes only by OK); several share only the
// values they have in common. The dialog closes for every pick in the drawing and its run shows
// it again with its members intact.
#pragma once

#include "coresvc/OCArray.h"
#include "entitystore/BamTecPodaciZaIspis.h"
#include "entitystore/Id.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/grid/GridCtrl.h"

#include <functional>
#include <memory>

class CAcadGlobalGraphObj;
class CBaseManager;
class CEditWithCmndGCOblastZaBamTec;
class CDuzinaJig;
class CKonturaPrepreke;
class CNizkaOsaPravca;
class COblastZaPravljenjeBamTecProstiraka;
class CPomeranjeStranicaKontureDlg;
class CPodaciStilaKote_Mreza;
class CPoliLinija2d;
class CPovrsina3d;
class CToler;
class CTransform;

class COblastZaBamTecDlg : public CDialog,
                           public CEditNNotificationHandler,
                           public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 10007,
        kOplata = 1096,
        kDugmeOplata = 22012,
        kSpecifikacija = 2069,
        kPodaciZaIspis = 2109,
        kSadrzajPregleda = 1106,
        kPregled = 1016,
        kXGornjaZona = 2071,
        kZona = 1108,
        kXJeDonji = 2070,
        kDebljina = 2127,
        kPravac = 1107,
        kBeton = 23058,
        kGridNizki = 10002,
        kDodajNizku = 2110,
        kBrisiNizku = 2111,
        kPostaviOblastNizke = 2112,
        kObrisiOblastNizke = 2113,
        kGridPrepreka = 10001,
        kGridBamTeca = 10003,
        kPregledKote = 1026,
        kStilKote = 1032,
        kDugmeStilKote = 22011,
        kSracunajBamTece = 2115,
        kGreske = 2125,
        kDodajPrepreku = 2106,
        kDodajRupu = 2114,
        kBrisiPrepreku = 2107,
        kOblikujPrepreku = 2117,
        kOblikujKonturu = 2116,
        kKomentar = 1033,
        kIzgled = 2028,
        kRazvlaci = 1109,
        kUgao = 2122,
        kXPravac = 2108,
        kDef = 2030,
    };
    // The steps of the run.
    enum
    {
        ekUcitaj = 0,
        ekPrihvaceno = 1,
        ekOdustano = 2,
        ekPrepreka = 4,
        ekRupa = 5,
        ekXPravac = 6,
        ekOblastNizke = 7,
        ekPrikazi = 8,
    };
    static constexpr COLORREF kBojaTekucegReda = 0xFFE0E0;
    static constexpr COLORREF kBojaReda = 0xFFFFFF;
    static constexpr COLORREF kBojaGreske = 0x8080C0;
    static constexpr COLORREF kBojaIzvedenog = 0xA0A0A0;

    // One steel grade usable for carpets: the names of its usable shaping items (diameters).
    class CPogodniFIoviArmature : public OCArray<CString>
    {
    public:
        CArray<int, int> m_indeksi;
        CString m_strCelik;
        int m_nCelik = -1;
    };

    // Values that last from one run to the next while the module is loaded.
    struct SZapamceno
    {
        int specifikacija = 1;
        int xGornjaZona = 0;
        int xDonji = 1;
        double debljinaM = 0.20;
        int razvlaci = 0;
        CString komentar;
        CString celik;
        CString fiArm;
        CString beton;
        CParametriPrikazaEntiteta prikaz;
    };
    static SZapamceno gZapamceno;

    explicit COblastZaBamTecDlg(CWnd* parent = nullptr);
    ~COblastZaBamTecDlg() override;
    COblastZaBamTecDlg(const COblastZaBamTecDlg&) = delete;
    COblastZaBamTecDlg& operator=(const COblastZaBamTecDlg&) = delete;

    static void RegistrujResurse(HINSTANCE module);

    // One pick in the drawing for the steps 4 to 7, with the dialog closed; the step becomes 8.
    void IzvrsiUnos();

    // Set-up, remembering, enabling, the formwork, the grids, the numbering and the preview.
    void PostaviIdoveOblasti(const OCArray<CId>& ids);
    void ZapamtiIzbore();
    int OsveziDobijeneSipke(int pravac);
    void NumerisiBamTece();
    void OmoguciKontrole();
    void OsveziPregled(int zumirajSve);
    void NapraviGridove();
    void NapuniGridPrepreka();
    void NapuniGridNizki();
    void NapuniGridBamTeca();
    void OsveziRedPrepreke(int red);
    void OsveziRedNizke(int red);
    // Columns 1 to 6 of a data row (from 0).
    void ObojiRedPrepreke(int red, COLORREF boja);
    void ObojiRedBamTeca(int red, COLORREF boja);
    // The current carpet's errors into static 2125.
    void PrikaziGreskeBamTeca();
    // The obstacle of the current obstacle row; -1 without one.
    int TekucaPrepreka() const;
    void PreuzmiOplatu();
    void OsveziPregledKote();
    int ZadajXPravac(CVektor& v);
    int PostaviOblastNizke(const CPoliLinija2d& obris, const CTransform& postavka, const CToler& tol);
    void DodajPreprekeUGrafiku(CAcadGlobalGraphObj& grafika) const;
    void OnPravac();

    // The handlers of the area settings.
    void OnOplata();
    void OnXJeDonji();
    void OnZona();
    void OnBeton();
    void OnUgao();
    void OnDebljina();
    // The general controls.
    void OnDugmeOplata();
    void OnPodaciZaIspis();
    void OnKomentar(bool izbor);
    void OnStilKote();
    void OnDugmeStilKote();
    // The grids' buttons.
    void OnBrisiPrepreku();
    void OnDodajNizku();
    void OnBrisiNizku();
    void OnObrisiOblastNizke();
    void OnSracunajBamTece();
    // A right click on a carpet's "Smer" reverses it when both its unrolling sides are free.
    void OnDesniKlikBamTeca(int red, int kolona);
    // Shaping the area's contour (2116) and the current obstacle (2117) side by side.
    void OnOblikujKonturu();
    void OnOblikujPrepreku();

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

    // The picks' input, replaceable so that a test can look at the drawing while they run.
    std::function<bool(CPoliLinija2d&, CTransform&)> m_fnPreprekaIliPoli;
    std::function<bool(CPovrsina3d&, const CString&)> m_fnPovrsina;
    std::function<int(CDuzinaJig&)> m_fnDveTacke;
    // The dialogs the buttons run, replaceable alike: formworks, output data (true when
    // confirmed, the data changed in place) and mesh dimension styles (the index chosen, -1 none).
    std::function<void()> m_fnOplate;
    std::function<bool(CBamTecPodaciZaIspis&)> m_fnPodaciZaIspis;
    std::function<int(const CString&)> m_fnStiloviKote;
    // The contour side dialog, set up with the outline and its background: true when confirmed.
    std::function<bool(CPomeranjeStranicaKontureDlg&)> m_fnOblikovanje;

    int m_nSledeciKorak = ekUcitaj;
    double m_dMetaraPoJedinici = 1;
    double m_dRazmera = 1;
    // Whether the edited areas share the value (or the user chose one).
    int m_bIstaOplata = 1, m_bIstiStil = 1, m_bIstaSpecifikacija = 1, m_bIstiBeton = 1, m_bIstiKomentar = 1,
        m_bIstiXGornjaZona = 1, m_bIstiXDonji = 1, m_bIstaDebljina = 1, m_bIstoRazvlacenje = 1;
    int m_nIzborOplate = 0, m_nIzborStila = 0, m_nIzborKomentara = 0, m_nIzborBetona = 0;

    CExtComboBox m_cbOplata;
    CButtonST m_btnOplata, m_btnStilKote, m_btnIzgled, m_btnBrisiPrepreku, m_btnOK, m_btnCancel;
    CButton m_chkSpecifikacija, m_chkXGornjaZona, m_chkXJeDonji;
    CComboBox m_cbSadrzajPregleda, m_cbZona, m_cbPravac, m_cbBeton, m_cbStilKote, m_cbKomentar, m_cbRazvlaci;
    CEditDoubleWithRange m_edDebljina, m_edUgao;
    CGridCtrl m_gridPrepreka, m_gridNizki, m_gridBamTeca;
    CImageList m_slike;
    std::unique_ptr<CEditWithCmndGCOblastZaBamTec> m_pPregled;

    OCArray<CId> m_nizIdovOplata;
    CId m_idOplate;
    int m_bEditovanje = 0;
    int m_bVise = 0;
    OCArray<CId> m_idoviOblasti;
    COblastZaPravljenjeBamTecProstiraka* m_pOblast = nullptr;
    // Directions of the edited area that had carpets when it was read.
    bool m_imaloBamTece[eppBrojPravaca] = {};
    int m_nRedPrepreke = -1, m_nRedNizke = -1, m_nRedBamTeca = -1;
    // Row of the obstacles grid (from 0) -> index of the obstacle.
    CArray<int, int> m_redoviPrepreka;
    int m_nPravac = 0;
    // Across the current direction, drawing units.
    double m_dOpseg = 0;
    CVektor m_vOpseg;
    CPropis m_propis;
    int m_nJedinicaDuzine = 1;
    CBamTecPodaciZaIspis m_podaciZaIspis;
    int m_bIstiPodaciZaIspis = 1;
    int m_bPrikazan = 0;
    // What the controls show: the areas' values, then the user's.
    SZapamceno m_vrednosti;
    CString m_strPrikazaniKomentar;
    CParametriPrikazaEntiteta m_prikaz;
    // The mesh style chosen in the hidden style combo.
    std::unique_ptr<CPodaciStilaKote_Mreza> m_pStilKote;
    OCArray<CPogodniFIoviArmature> m_pogodniFiovi;
    // The carpets of direction 1 and 2 of the loaded zone when loading.
    OCArray<CTacka2d> m_tezista[2];
    int m_nBrojBamTeca[2] = {0, 0};
    int m_nPrviSerijski[2] = {0, 0};

    // The area's data of the current direction.
    int PrviPravacZone() const;
    int DrugiPravacZone() const;
    // The record of the steel, null when it is not usable.
    const CPogodniFIoviArmature* Pogodni(const CString& celik) const;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ZatvoriZaUnos(int korak);
    void PrvoPrikazivanje();
    void PonovoPrikazivanje();
    void UpisiOblasti();
    void UpisiUNovuOblast();
    COblastZaPravljenjeBamTecProstiraka* PremestiUOplatu(CBaseManager& mgr,
                                                         COblastZaPravljenjeBamTecProstiraka* o,
                                                         const CId& id, const CId& oplata);
    void OkreniTroStanje(CButton& dugme, int& isti);
    void OsveziPoPravcu();
    void OsveziDugmeOplate();
    // The document's formworks into combo and list, in its order.
    void NapuniOplate();
    // Grid notices.
    BOOL IzborReda(int grid, int red);
    void CekPromena(int grid, int red, int kolona);
    bool KrajUnosaPrepreke(int red, int kolona, const CString& tekst);
    void KrajUnosaNizke(int red, int kolona, const CString& tekst);
    void ObojiRed(CGridCtrl& grid, int red, int poslednja, COLORREF boja);
    // The outlines of the obstacles of the grid but the given one, in the area's plane.
    OCArray<CPoliLinija2d> ObrisiPrepreka(int osim) const;
    void ObojiRedNizke(int red);
    void DodajPrepreku(int vrsta, const CPoliLinija2d& obris, const CTransform& postavka);
    void SacuvajPrepreku(int red, const CKonturaPrepreke& p, bool osvezi);
    void SacuvajNizku(int red, const CNizkaOsaPravca& n, bool preracunaj);
};

// The run of the dialog over the areas: 1 when OK wrote them, 2 otherwise (also at once when the
// standard has no reinforcement usable for carpets).
unsigned UrediOblastiZaBamTec(const CArray<CId, const CId&>& ids);
