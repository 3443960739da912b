// The slab section dialog: the cut reinforcement of a slab or a wall laid out in its thickness
// (section preview) and in plan with the cutting line (plan preview). Its choices that outlive
// one run are class statics, alive while the module is loaded; negative values are not yet set.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/EditWithCmndGCploce.h"
#include "cmdsections/EditWithCmndGCpresekPloce.h"
#include "cmdsections/IDijalogPresekPloce.h"
#include "command/positions/PozInfo.h"
#include "host/DbObject.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/grid/GridCellCheck.h"
#include "uicontrols/grid/GridCtrl.h"

class CPostavljanjePresecneGeomJig;
class CVagjenjePresekaPloceDlg;

// The main-bar cell of the grid of bars across: tells its dialog when a click changed the check.
class CMDSECTIONS_API CGridCellCheckEvent : public CGridCellCheck
{
    DECLARE_DYNCREATE(CGridCellCheckEvent)

public:
    void OnClick(CPoint pointCellRelative) override;
    CVagjenjePresekaPloceDlg* m_pDijalog = nullptr;
};

class CMDSECTIONS_API CVagjenjePresekaPloceDlg : public CDialog,
                                                 public IDijalogPresekPloce,
                                                 public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 24004,
        kPresek = 24017,
        kOsnova = 1105,
        kGridParalelnih = 24012,
        kGridUpravnih = 10003,
        kGridMreza = 10004,
        kGornjaZona = 1034,
        kDonjaZona = 1035,
        kParcijalni = 23023,
        kPrikaz = 23018,
        kVrstaElementa = 23025,
        kCrtaSe = 23019,
        kKote = 23021,
        kRastojanje = 23020,
        kStilDimenzija = 1033,
        kLevo = 24013,
        kDesno = 24014,
        kGore = 24015,
        kDole = 24016,
        kDebljina = 23024,
        kRazmera = 1089,
        kLabela = 24027,
        kObrniStranu = 23022,
        kDef = 24011,
        // The row pictures: a check, a cross, a number sign, two arrows, none, a bar, a stirrup,
        // a variable position, and the last three greyed.
        kSlikeRedova = 15024,
    };

    explicit CVagjenjePresekaPloceDlg(CWnd* parent = nullptr);
    ~CVagjenjePresekaPloceDlg() override;

    // The template and the row pictures registered in the module, whose handle the modal run
    // pushes.
    static void RegistrujResurse(HINSTANCE module);
    // DoModal with the module's resources found first.
    INT_PTR Prikazi();
    // The statics back to their values at loading.
    static void PonistiZapamceno();

    // The line as the command keeps it and whether the user gave it the other way round.
    void PostaviLinijuPreseka(CDuz const& linija, int obrnuta);
    // A copy of the records into the section preview.
    void PostaviPodatkePreseka(OCArray<CPodaciVagjenjePresekaPloce> const& podaci);

    // IDijalogPresekPloce
    // The record of the selected row, counted over the grids of bars along, bars across and
    // meshes in that order.
    int DajIndeksSelektovanog() const override;
    CId DajIdSelektovanog() const override;
    void DajIdoveEntiteta(CArray<CId>& ids) const override;
    // The section preview's flag.
    int DajObrniStranu() const override;
    bool CrtaSeOplata() const override { return gm_bCrtaSe != 0; }
    bool ParcijalniPresek() const override { return gm_bParcijalniPresek != 0; }
    double MetaraPoJedinici() const override { return m_dMetaraPoJedinici; }
    // The remembered covers and this run's thickness.
    void DajZastitneSlojeve(double& aLevo, double& aDesno, double& aGore, double& aDole,
                            double& Dpl) const override;

    static int gm_bCrtaSe, gm_bKote;
    // The common cover; 0 when the four differ, -1000000 before the first run.
    static double gm_dRastojanjeOplate;
    static double gm_dRazmera;
    static double gm_dLevo, gm_dDesno, gm_dGore, gm_dDole;
    // 0 the cut objects in plan, 1 all.
    static int gm_nPrikazUOsnovi;
    static int gm_bParcijalniPresek;
    // 0 a slab, 1 a wall.
    static int gm_nVrstaElementa;
    static int gm_bObrniStranu;

    double DajRazmeru() const { return gm_dRazmera; }
    // The formwork outline about the records with the remembered covers and this run's thickness.
    void DajKonturuOplate(CPoliLinija3d& out) const;
    // From the section's frame into the plan: x along the line, y across it on the side of
    // normala x line, the outline's lowest corner at the origin.
    void DajTransformacijuPreseka(CDuz const& linija, CVektor const& normala, CTransform& out) const;
    // After placement: the outline through the section transformation, P and the scaling into
    // model space (ids appended), the series outlines moved in place by P and the scaling, and,
    // with "Kote", the outline dimensioned with them beside it in the dimension jig.
    void NapraviOplatu(CPostavljanjePresecneGeomJig const& jig, CTransform const& presek,
                       CTransform const& razmera, OCArray<AcDbObjectId>& ids,
                       OCArray<CPoliLinija3d>& oplateSerija) const;
    // The zone's name in the grids: lower and upper, or behind and in front for a wall; a record
    // of both faces two-sided, or (across, not two-sided) cut on both.
    static CString DajNazivZone(CPodaciVagjenjePresekaPloce const& zapis, int popreko);
    // The row picture of a bar position: bar, stirrup or variable, greyed when the schedule has
    // no piece, none when nothing is drawn either.
    static int SlikaPozicije(SPozInfo const& red);
    // The new check of the main-bar cell of the selected row of bars across.
    void PromenjenaGlavnaArmatura(int glavna);

    void OnEditNKillFocus(int id) override;

    CEditWithCmndGCpresekPloce m_presek;
    CEditWithCmndGCploce m_osnova;
    // Set by OK: the label of the section symbols and the host dimension style.
    CString m_strLabela;
    CString m_strStilDimenzija;
    AcDbObjectId m_idStilDimenzija;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;

    // Row -> record of each grid; the selected row over the three, -1 for none.
    CArray<int> m_aRedoviParalelnih, m_aRedoviUpravnih, m_aRedoviMreza;
    // The bar positions of the rows of the grids along and across, the mesh positions of the
    // mesh grid's rows.
    OCArray<SPozInfo> m_aPozParalelnih, m_aPozUpravnih;
    OCArray<CId> m_aPozMreza;
    // The grids along, across and of meshes.
    CGridCtrl m_grid[3];
    CImageList m_slike;
    // The layers of the cut entities in the order of first occurrence.
    CArray<AcDbObjectId> m_aLejeri;
    int m_nSelektovanRed = -1;
    CDuz m_linija;
    int m_bObrnuta = 0;
    double m_dDebljinaPloce = 0.0;
    double m_dMetaraPoJedinici = 1.0;

private:
    void NapraviGrid(int koji, int mesto);
    // Grid koji (0 along, 1 across, 2 meshes) filled from the records.
    void PopuniGrid(int koji);
    void PopuniGridove();
    void PopuniMreze();
    // The fill of the text columns of a row over the grids.
    void ObojiRed(int red, COLORREF boja);
    // The grid and its row of a row counted over the three; false for none.
    bool GridIRed(int red, int& koji, int& redGrida) const;
    int PrviRed(int koji) const;
    void Izaberi(int koji, int redGrida);
    void DesniKlik(int koji, int red, int kolona);
    // A layer chosen for a face (gornja: upper): records of the other face on it come over.
    void IzabranLejer(int gornja);
    void Rasporedi();
    void PrikaziDebljinu();
    void OsveziZastitneSlojeve();
    void PreracunajRastojanje();
    // Both side covers 2 cm when the section would be narrower than 5 cm.
    void PraviloSirine();
    void Omoguci(int id, bool da);
    // A check box that is not automatic turned over with its static.
    void Prekidac(int id, int& vrednost);
    // After the side or the element type changed: the layout, both previews, the grids.
    void Preuredi();
    void CrtaSe();
    void PredloziLabelu();

    CEditDoubleWithRange m_edRastojanje, m_edLevo, m_edDesno, m_edGore, m_edDole, m_edDebljina;
    CComboBox m_cbGornja, m_cbDonja, m_cbPrikaz, m_cbVrsta, m_cbStilDimenzija, m_cbRazmera;
    CButtonST m_btnOK, m_btnCancel;
    CArray<AcDbObjectId> m_idoviStilova;
    static HINSTANCE s_hModul;
};
