// The page "Podupiraci": the supports table of the working settings, its cells in a grid, its
// columns and rows, and the named tables of the supports base.
#pragma once

#include "report/ui/BiracHorzRavnanjaUTabeli.h"
#include "uicontrols/ConfigCtrlGroup.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtButton.h"
#include "uicontrols/ExtGridCtrl2.h"
#include "uicontrols/RadioGroup.h"

#include <memory>

class AConfigSet;
class CTabelaPodupiraca;

class APodupiraciKoloneNotificationHandler
{
public:
    virtual ~APodupiraciKoloneNotificationHandler() = default;
    virtual void ColumnAdded(int column) = 0;
    virtual void ColumnDeleted(int column) = 0;
    virtual void ColumnMoved(int from, int to) = 0;
    virtual void ColumnWidthChanged(int column, double width) = 0;
    virtual void ColumnAlignmentChanged(int column, int alignment) = 0;
    virtual int GetSelectedColumn() = 0;
};

class APodupiraciRedoviNotificationHandler
{
public:
    virtual ~APodupiraciRedoviNotificationHandler() = default;
    virtual void RowAdded(int row) = 0;
    virtual void RowDeleted(int row) = 0;
    virtual void RowMoved(int from, int to) = 0;
    virtual void HeaderRowsChanged(int count) = 0;
    virtual int GetSelectedRow() = 0;
};

// The columns of the supports table: add, delete, move, width ("Nepoznata": not set) and
// alignment of the selected one.
class CPodupiraciKoloneCtrlGroup : public AButtonSTNotificationHandler,
                                   public CEditDWRNotificationHandler,
                                   public APrimalacObavestenjaOdBiracaRavnanja
{
public:
    CPodupiraciKoloneCtrlGroup(int dodaj, int brisi, int levo, int desno, int sirina, int nepoznata,
                               int ravnanjeLevo, int ravnanjeCentar, int ravnanjeDesno,
                               APodupiraciKoloneNotificationHandler* handler);

    void DoDataExchange(CDataExchange* dx);
    void InitControls();
    void SetTable(CTabelaPodupiraca* tabela) { m_pTabela = tabela; }
    void RefreshControls();
    // The handler's column limited to the table's; -1 without a table or a column.
    int SelectedColumn() const;

    void OnButtonClicked(int id) override;
    void OnEditNKillFocus(int id) override;
    void Obavestenje_IzabranoRavnanje(CBiracHorzRavnanjaUTabeli* birac, int ravnanje) override;

    CButtonST m_btnDodaj, m_btnBrisi, m_btnLevo, m_btnDesno;
    CEditDoubleWithRange m_edSirina;
    CExtButton m_chkNepoznata;
    CBiracHorzRavnanjaUTabeli m_Ravnanje;

private:
    int m_nDodaj, m_nBrisi, m_nLevo, m_nDesno, m_nSirina, m_nNepoznata;
    APodupiraciKoloneNotificationHandler* m_pHandler;
    CTabelaPodupiraca* m_pTabela = nullptr;
};

// The rows of the supports table: add, delete, move the selected one, and the header rows.
class CPodupiraciRedoviCtrlGroup : public AButtonSTNotificationHandler, public CEditNNotificationHandler
{
public:
    CPodupiraciRedoviCtrlGroup(int dodaj, int brisi, int gore, int dole, int zaglavlje,
                               APodupiraciRedoviNotificationHandler* handler);

    void DoDataExchange(CDataExchange* dx);
    void InitControls();
    void SetTable(CTabelaPodupiraca* tabela) { m_pTabela = tabela; }
    void RefreshControls();

    void OnButtonClicked(int id) override;
    void OnEditNKillFocus(int id) override;

    CButtonST m_btnDodaj, m_btnBrisi, m_btnGore, m_btnDole;
    CEditIntegerWithRange m_edZaglavlje;

private:
    int m_nDodaj, m_nBrisi, m_nGore, m_nDole, m_nZaglavlje;
    APodupiraciRedoviNotificationHandler* m_pHandler;
    CTabelaPodupiraca* m_pTabela = nullptr;
};

class CDlgFhPodupiraci : public CPageDialog,
                         public CEditNNotificationHandler,
                         public APrimalacObavestenjaOdBiracaRavnanja,
                         public AButtonSTNotificationHandler,
                         public AExtGridCtrl2NotificationHandler,
                         public AExtGridCtrl2ExtraHeaderSupport,
                         public AConfigCtrlGroupNotificationHandler,
                         public APodupiraciKoloneNotificationHandler,
                         public APodupiraciRedoviNotificationHandler
{
public:
    enum
    {
        IDD = 6011,
        kUlazi = 25029,
        kNaziv = 25000,
        kNazivLevo = 2042,
        kNazivCentar = 2043,
        kNazivDesno = 2044,
        kGrid = 25008,
        kKolonaDodaj = 25034,
        kKolonaBrisi = 25035,
        kKolonaLevo = 25036,
        kKolonaDesno = 25037,
        kSirina = 2038,
        kNepoznata = 25018,
        kKolonaRavnanjeLevo = 2045,
        kKolonaRavnanjeCentar = 2046,
        kKolonaRavnanjeDesno = 2047,
        kRedDodaj = 25030,
        kRedBrisi = 25031,
        kRedGore = 25032,
        kRedDole = 25033,
        kZaglavlje = 25023,
        kBaza = 17000,
        kBazaSnimi = 17001,
        kBazaBrisi = 25039,
        kSnimiCelu = 25040,
        kSnimiZaglavlje = 25041,
    };
    // The supports table inside the working settings; not owned. The supports base is made now.
    explicit CDlgFhPodupiraci(CTabelaPodupiraca* tabela);
    ~CDlgFhPodupiraci() override;

    // The page template.
    static void RegistrujResurse(HINSTANCE module);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    int GetSelectedMark(int& mark) const override;
    void BindControlsToSources(bool show, CPage* page) override;

    void OnEditNKillFocus(int id) override;
    void Obavestenje_IzabranoRavnanje(CBiracHorzRavnanjaUTabeli* birac, int ravnanje) override;
    void OnButtonClicked(int id) override;
    void GridFocusChanged(int id, CCellID newCell, CCellID oldCell) override;
    bool GridEndEdit(int id, CCellID cell, CString text) override;
    void GridRClick(int, CCellID) override {}
    COLORREF GetExtraHeaderColor() override { return RGB(255, 224, 224); }
    int GetExtraHeaderRowCount() override;
    COLORREF GetRowColor() override { return RGB(255, 255, 255); }
    void OnConfigChanged(CConfigCtrlGroup* group) override;
    void OnConfigSaved(CConfigCtrlGroup* group) override;

    void ColumnAdded(int column) override;
    void ColumnDeleted(int column) override;
    void ColumnMoved(int from, int to) override;
    void ColumnWidthChanged(int column, double width) override;
    void ColumnAlignmentChanged(int column, int alignment) override;
    int GetSelectedColumn() override;
    void RowAdded(int row) override;
    void RowDeleted(int row) override;
    void RowMoved(int from, int to) override;
    void HeaderRowsChanged(int count) override;
    int GetSelectedRow() override;

    // Fills the grid from the table and selects the grid cell (-1: the focus row or column);
    // the table indices of the selected cell.
    CCellID RefreshGrid(int row = -1, int col = -1);

    CTabelaPodupiraca* m_pTabela;
    std::unique_ptr<AConfigSet> m_pBaza;
    CExtButton m_chkUlazi;
    CEditN m_edNaziv;
    CBiracHorzRavnanjaUTabeli m_RavnanjeNaziva;
    CExtGridCtrl2 m_Grid;
    CPodupiraciKoloneCtrlGroup m_Kolone;
    CPodupiraciRedoviCtrlGroup m_Redovi;
    CConfigCtrlGroup m_Baza;
    CRadioGroup m_Snimanje;

private:
    void CreateGrid();
    // The page shows the table again (after binding, or another table from the base).
    void Osvezi();
    void AzurirajBrisiBaze();
    // The supports base follows the table, then the page is marked modified.
    void Zavrsi();

    int m_nZaglavljeStila = -1;
};
