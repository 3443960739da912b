// Page 1 of the column wizard: the column types with their pieces, the levels of the current
// type, the inputs of the current storey, the two previews and the default sets. The page edits
// the working data of the sets in place. Selecting two or more column types (whole-column mode)
// or two or more levels (several-storey mode) makes the inputs address all of them. Selection
// changes of the grids are handled after the grid has finished its own (posted 1324 and 1325).
#pragma once

#include "elementwizards/column/SkupoviStuba.h"
#include "elementwizards/column/ui/EditWithGCStub.h"
#include "entitystore/Propis.h"
#include "classlib/CArray.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ConfigCtrlGroup.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/MixedFontStatic.h"
#include "uicontrols/grid/GridCtrl.h"

#include <vector>

class CStubDlg1 : public CDialog, public CEditNNotificationHandler, public AConfigCtrlGroupNotificationHandler
{
public:
    enum
    {
        IDD = 26041,
        kGridStubovi = 26337,
        kDodajStub = 26339,
        kBrisiStub = 26340,
        kStubGore = 26362,
        kStubDole = 26363,
        kSaKopiranjem = 26361,
        kGridNivoi = 26338,
        kDodajNivo = 26342,
        kBrisiNivo = 26343,
        kGrupaEtaze = 26353,
        kVisina = 26352,
        kZastitniSloj = 26367,
        kCelikUzengija = 26341,
        kOblikUzengija = 26344,
        kRazmak = 26349,
        kVisinaA = 26358,
        kRazmakA = 26351,
        kVisinaB = 26359,
        kRazmakB = 26356,
        kCelikGlavne = 26346,
        kOblikGlavne = 26347,
        kKrajGlavne = 26348,
        kNaVrhu = 26397,
        kUZidu = 26395,
        kIznadTemelja = 26396,
        kL1 = 26357,
        kSidrenjeL1 = 22004,
        kL2 = 26360,
        kSidrenjeL2 = 22005,
        kL3 = 26370,
        kSidrenjeL3 = 22006,
        kHt = 26371,
        kPregledSeme = 26108,
        kPregledPreseka = 26109,
        kPresekLevo = 26374,
        kPresekDesno = 26375,
        kS = 26402,
        kNaslovHc = 26401,
        kNaslovBc = 26400,
        kHc = 26372,
        kBc = 26373,
        kPoStubovima = 26414,
        kPoNivoima = 26415,
        kNapred = 26000,
        kPodrazumevano = 26003,
        kFiUzengija = 26410,
        kFiGlavne = 26411,
        // Posted after a selection change of the grid of column types, of levels.
        WM_IZBOR_STUBA = 1324,
        WM_IZBOR_NIVOA = 1325,
    };
    // The current row's background in the grids, the others'.
    static constexpr COLORREF kBojaTekuceg = RGB(224, 224, 255);
    static constexpr COLORREF kBojaOstalih = RGB(255, 255, 255);

    // The sets are not owned. Data without a column type gets one "noname".
    explicit CStubDlg1(CConfigSetStub* skupovi, CWnd* parent = nullptr);
    ~CStubDlg1() override;

    // The page's template, into the module's resources.
    static void RegistrujResurse(HINSTANCE module);

    // Column types (rows 1 … n of their grid).
    void PopuniListuStubova(int indeks);
    void PopuniListuStubovaIstiRed();
    void OznaciStub(int red);
    int BrojIzabranihStubova() const;
    void OnIzborStuba();
    void OnDodajStub();
    void OnBrisiStub();
    void OnStubGore();
    void OnStubDole();
    int OnKrajIzmeneStuba(int red, int kolona);
    CObjectsAndLevels<CEtazniStub> KopijaStuba(int indeks) const;

    // Levels of the current column type (rows 1 … L of their grid).
    void PopuniNivoe(int redStuba, int indeks);
    void OnIzborNivoa();
    void OnDodajNivo();
    void OnBrisiNivo();
    int OnKrajIzmeneNivoa(int red, int kolona);
    // All storeys of the column type but the topmost lose "on top" and "above the footing".
    void PonistiOznakeEtaza(int indeksStuba);

    // The current storey into the inputs; the inputs of several storeys, of whole-column mode,
    // where an edit is empty when the storeys differ.
    void PrikaziEtazu(bool promenjeno);
    void PrikaziViseNivoa(bool promenjeno);
    void PrikaziViseStubova(bool promenjeno);
    void OmoguciKontrole(bool pojedinacno);
    void OsveziPreglede();
    // Captions, formats and enabling of the section inputs for the type.
    void PrikaziTipPreseka(int tip);
    // The stirrup combos, the main-bar combos refilled for the grade with the shape and the end
    // selected (end -1: the grade's own).
    void IzaberiUzengije(const CString& celik, const CString& oblik);
    void IzaberiGlavnuArmaturu(const CString& celik, const CString& oblik, int kraj);
    // A combo's choice into the storeys the mode addresses; a steel change refills its shapes
    // keeping the shape's text where the grade has it, and for the main bars sets the grade's end.
    void OnCelikUzengija();
    void OnOblikUzengija();
    void OnCelikGlavne();
    void OnOblikGlavne();
    void OnKrajGlavne();
    // The section type after (before) the current storey's, cycling over 0 … 7, into the storeys
    // the mode addresses; the "S" option into them.
    void OnSledeciPresek();
    void OnPrethodniPresek();
    void OnS();
    // "Napred": the formwork grouping stored, then unique type names, Bc below Hc for types 5
    // and 6 and the formwork names checked; on success the result 0 and OK.
    void OnNapred();

    // Writing an edit back into the storeys the mode addresses; false when the inputs fail the
    // plausibility test.
    void OnEditNKillFocus(int id) override;
    void UpisiUViseNivoa(int id);
    void UpisiUViseStubova(int id);
    bool ProveriUnos() const;
    void OnNaVrhu();
    void OnUZidu();
    void OnIznadTemelja();
    // The anchorage dialog's length into L1, L2 or L3 of the current storey.
    void OnSidrenje(int idEdita, int idDugmeta);
    // A storey record from the inputs.
    void NapraviEtazniStub(CEtazniStub& etaza);

    // The default-set group chose another set.
    void OnConfigChanged(CConfigCtrlGroup* grupa) override;

    // The column type of the current row; null without one.
    CObjectsAndLevels<CEtazniStub>* TekuciStub();

    int m_nRezultat = 0;
    CConfigSetStub* m_pSkupovi;
    CWizardStub* m_pWizard;
    double m_dMetaraPoJedinici = 1.0;
    int m_eJedinicaDuzine = 0;
    CPropis m_Propis;
    CGridCtrl m_gridStubovi;
    int m_nRedStuba = -1;
    CGridCtrl m_gridNivoi;
    int m_nRedNivoa = -1;
    int m_bViseStubova = 0;
    CArray<int, int> m_aStubovi;
    int m_bViseNivoa = 0;
    CArray<int, int> m_aNivoi;
    int m_bNaVrhu = 0;
    int m_bUZidu = 0;
    int m_bIznadTemelja = 0;
    int m_bS = 0;
    int m_nGrupisanje = 0;

    CEditWithGCStub m_pregledSeme;
    CEditWithGCStubPP m_pregledPreseka;
    CConfigCtrlGroup m_skupovi;
    CButtonST m_btnDodajStub, m_btnBrisiStub, m_btnStubGore, m_btnStubDole;
    CButtonST m_btnDodajNivo, m_btnBrisiNivo;
    CButtonST m_btnSidrenjeL1, m_btnSidrenjeL2, m_btnSidrenjeL3;
    CButtonST m_btnPresekLevo, m_btnPresekDesno;
    CButtonST m_btnNapred, m_btnCancel;
    CButton m_chkSaKopiranjem;
    CComboBox m_cbCelikUzengija, m_cbOblikUzengija, m_cbCelikGlavne, m_cbOblikGlavne, m_cbKrajGlavne;
    CMixedFontStatic m_fiUzengija, m_fiGlavne;
    CEditDoubleWithRange m_edVisina, m_edZastitniSloj, m_edRazmak, m_edVisinaA, m_edRazmakA, m_edVisinaB,
        m_edRazmakB, m_edL1, m_edL2, m_edL3, m_edHt, m_edHc, m_edBc;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;

private:
    // A storey the inputs address, with its height.
    struct SEtaza
    {
        CEtazniStub* etaza;
        double visina;
    };
    // The storey record of the current level row; null without one.
    CEtazniStub* TekucaEtaza();
    const CEtazniStub* TekucaEtaza() const;
    // The current storey; the selected storeys; every storey of the selected types.
    std::vector<SEtaza> AdresiraneEtaze();
    // The common values of the storeys into the inputs; an empty edit stays empty when
    // prazanOstaje; the section dimensions count only within one section type when poTipu.
    void PrikaziZajednicko(const std::vector<SEtaza>& etaze, bool promenjeno, bool prazanOstaje, bool poTipu);
    // The edit of a storey field; null for another id.
    CEditDoubleWithRange* Edit(int id);
    // The value into the storeys that take it (the splice lengths and zones only where the storey
    // is higher); false when the inputs fail the test or the edit is empty, which empties it.
    bool UpisiUEtaze(int id, const std::vector<SEtaza>& etaze);
    // The thirteen numeric edits.
    CEditDoubleWithRange* const m_edits[13];
    void Omoguci(int id, bool omoguci);
    void ObeleziRed(CGridCtrl& grid, int red, int prvaKolona, COLORREF boja);
    void IzbeliSve(CGridCtrl& grid, int prvaKolona);
    // Rows 1 … n of the column types, row istaknut highlighted (0: none); no row current.
    void PopuniRedoveStubova(int istaknut);
    // The rows with a selected cell in the columns from prvaKolona on, as row − 1.
    void IzabraniRedovi(const CGridCtrl& grid, int prvaKolona, CArray<int, int>& redovi) const;
    // The steel and bending-shape combos from the standard.
    void PopuniUzengije();
    void PopuniGlavnuArmaturu();
    void PopuniOblike(CComboBox& oblici, const CString& celik);
    // The grades, the first selected, and its shapes.
    void PopuniCelike(CComboBox& celici, CComboBox& oblici);
    // The grade at the steel combo's selection; null without one.
    const CCelikItem* IzabraniCelik(const CComboBox& celici) const;
    void PromeniCelik(CComboBox& celici, CComboBox& oblici, bool glavna);
    void PromeniOblik(CComboBox& celici, CComboBox& oblici, bool glavna);
    // Next (+1) or previous (−1) section type.
    void PromeniPresek(int smer);
    // The error box of a failed "Napred" check.
    void Greska(const wchar_t* tekst);
    // A new column type from the combos' steels, shapes and end.
    CObjectsAndLevels<CEtazniStub> NoviStub(bool izKombova) const;
};
