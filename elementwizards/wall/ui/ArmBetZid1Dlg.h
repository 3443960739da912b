// Page 1 of the wall wizard: the walls with their quantities, the levels of the current wall, the
// inputs of the current storey, the wall sketch and the default sets. The page edits the working
// data of the sets in place. Selecting two or more walls (several-walls mode) or two or more
// levels (several-levels mode) makes the inputs address all of their storeys. Selection changes
// of the grids are handled after the grid has finished its own (posted WM_USER + 300 and 301).
#pragma once

#include "elementwizards/wall/SkupoviZida.h"
#include "elementwizards/wall/ui/EditWithGCArmBetZid.h"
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

class CArmBetZid1Dlg : public CDialog,
                       public CEditNNotificationHandler,
                       public AConfigCtrlGroupNotificationHandler
{
public:
    enum
    {
        IDD = 26035,
        kGridZidovi = 26337,
        kGridNivoi = 26338,
        kDodajZid = 26339,
        kBrisiZid = 26340,
        kSaKopiranjem = 26361,
        kZidGore = 26362,
        kZidDole = 26363,
        kDodajNivo = 26342,
        kBrisiNivo = 26343,
        kPoZidovima = 26373,
        kPoNivoima = 26374,
        kGrupaOplata = 26375,
        kPregled = 26108,
        kGrupaEtaze = 26410,
        kSidrenje = 26412,
        kHc = 26411,
        kVisina = 26352,
        kSirina = 26354,
        kDebljina = 26351,
        kZastitniSloj = 26367,
        kRastojanje = 26368,
        kRazmakH = 26349,
        kRazmakV = 26350,
        kLpr = 26357,
        kLsa = 26358,
        kCelikH = 26341,
        kPrecnikH = 26344,
        kKrajH = 26345,
        kCelikV = 26346,
        kPrecnikV = 26347,
        kKrajV = 26348,
        kCelikS = 26355,
        kPrecnikS = 26356,
        kOblikS = 26359,
        kFiH = 26364,
        kFiV = 26365,
        kFiS = 26366,
        kNapred = 26000,
        kPodrazumevano = 26003,
        WM_IZBOR_ZIDA = WM_USER + 300,
        WM_IZBOR_NIVOA = WM_USER + 301,
    };
    // The sets are not owned. Data without a wall gets one "noname".
    explicit CArmBetZid1Dlg(CConfigSetArmBetZid* skup, CWnd* parent = nullptr);
    ~CArmBetZid1Dlg() override;

    // The page's template, into the module's resources.
    static void RegistrujResurse(HINSTANCE module);

    // Walls (rows 1 … n of their grid).
    void OmoguciDugmad(bool omoguci);
    void OsveziPregled();
    void OznaciZid(int red);
    void PopuniTabeluZidova(int indeks);
    void OsveziTabeluZidova();
    void PopuniTabeluNivoa(int redZida, int indeks);
    void IzborZidaPromenjen();
    void IzborNivoaPromenjen();
    int BrojIzabranihZidova() const;
    void OnDodajZid();
    void OnBrisiZid();
    void OnZidGore();
    void OnZidDole();
    int OnKrajIzmeneZida(int red);
    void OnDodajNivo();
    void OnBrisiNivo();
    int OnKrajIzmeneNivoa(int red, int kolona);
    void OnGrupisanje();
    void OnNapred();

    // The storey editors.
    void PrikaziTekucuEtazu(bool osvezi);
    void PrikaziIzabraneNivoe(bool osvezi);
    void PrikaziIzabraneZidove(bool osvezi);
    bool ProveriUnos() const;
    void OnEditNKillFocus(int id) override;
    void PrimeniNaIzabraneNivoe(int id);
    void PrimeniNaIzabraneZidove(int id);
    void OnCelik(int id);
    void OnPrecnik(int id);
    void OnKraj(int id);
    void OnOblikS();
    void OnSidrenje();
    void NapraviEtazniZidIzKontrola(CEtazniZid& zapis);

    void OnConfigChanged(CConfigCtrlGroup* grupa) override;

    int m_nRezultat = 0;
    int m_nGrupisanje = 0;
    CConfigCtrlGroup m_skupovi;
    CWizardArmBetZid* m_pPodaci;
    CEditWithGCArmBetZid m_pregled;
    CGridCtrl m_gridZidovi;
    int m_nRedZida = -1;
    CGridCtrl m_gridNivoi;
    int m_nRedNivoa = -1;
    CPropis m_Propis;
    int m_bViseZidova = 0;
    CArray<int, int> m_aIzabraniZidovi;
    int m_bViseNivoa = 0;
    CArray<int, int> m_aIzabraniNivoi;
    CButtonST m_btnSidrenje;
    CComboBox m_cbCelikH, m_cbPrecnikH, m_cbKrajH, m_cbCelikV, m_cbPrecnikV, m_cbKrajV, m_cbCelikS,
        m_cbPrecnikS, m_cbOblikS;
    CButtonST m_btnNapred, m_btnCancel, m_btnBrisiZid, m_btnDodajZid, m_btnBrisiNivo, m_btnDodajNivo,
        m_btnZidGore, m_btnZidDole;
    CEditDoubleWithRange m_edHc, m_edVisina, m_edSirina, m_edDebljina, m_edZastitniSloj, m_edRastojanje,
        m_edRazmakH, m_edRazmakV, m_edLpr, m_edLsa;
    CButton m_chkSaKopiranjem;
    CMixedFontStatic m_fiH, m_fiV, m_fiS;
    CConfigSetArmBetZid* m_pSkup;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;

private:
    struct SEtaza
    {
        CEtazniZid* etaza;
        double visina;
    };
    CObjectsAndLevels<CEtazniZid>* TekuciZid();
    CEtazniZid* TekucaEtaza();
    // The storeys a change addresses in the page's mode.
    std::vector<SEtaza> CiljneEtaze();
    void PrikaziZajednicko(const std::vector<SEtaza>& etaze, bool osvezi);
    CEditDoubleWithRange* Edit(int id);
    bool UpisiUEtaze(int id, const std::vector<SEtaza>& etaze);
    void Omoguci(int id, bool omoguci);
    void UpisiRedoveZidova(int istaknut);
    // A row of reinforcement: the grade, its items and the third combo from the stored choice.
    void PostaviKontroleArmature(const CString& celik, const CString& precnik, int krajIliOblik,
                                 CComboBox& celici, CComboBox& precnici, CComboBox& treci, bool oblik);
    const CCelikItem* IzabraniCelik(const CComboBox& celici) const;
    void Greska(const wchar_t* tekst);
    double m_dMetaraPoJedinici = 1.0;
    int m_eJedinicaDuzine = 0;
};
