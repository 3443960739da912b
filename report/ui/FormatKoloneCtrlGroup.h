// The column list of one table format as a grid, with the selected column's content, header
// lines, width, unit, decimals and alignment, and the column groups made through "Grupisanje
// kolona". Every change goes straight into the bound format and is reported to the page.
#pragma once

#include "report/ui/BiracHorzRavnanjaUTabeli.h"
#include "settings/PodaciSpecifikacije.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditAcadEscSeqText.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/ExtButton.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/ExtGridCtrl.h"
#include "ui/CImageList.h"
#include "ui/CStatic.h"

// Indices count columns from 0.
class AFormatKoloneNotificationHandler
{
public:
    virtual ~AFormatKoloneNotificationHandler() = default;
    virtual void OnColumnAdded(int) {}
    virtual void OnColumnRemoved(int) {}
    // to is selected now.
    virtual void OnColumnsSwapped(int, int) {}
    virtual void OnColumnChanged(int) {}
    // -1 after the last column went.
    virtual void OnColumnSelected(int) {}
    virtual void OnColumnShown(int) {}
    // The type of a format without a column to ask.
    virtual ETipTabele GetTableType() = 0;
};

class CFormatKoloneCtrlGroup : public AExtGridCtrlNotificationHandler,
                               public AButtonSTNotificationHandler,
                               public AExtComboBoxNotificationHandler,
                               public CEditDWRNotificationHandler,
                               public APrimalacObavestenjaOdBiracaRavnanja
{
public:
    // The palette of column groups, group g taking entry g mod 10.
    static const COLORREF kBojeGrupa[10];

    CFormatKoloneCtrlGroup(int tabela, int dodaj, int brisi, int gore, int dole, int brojilac, int kosaCrta,
                           int imenilac, int naslov1, int naslov1Dugme, int naslov2, int naslov2Dugme,
                           int sirina, int nepoznata, int decimale, int levo, int centar, int desno,
                           AFormatKoloneNotificationHandler* handler);

    void DoDataExchange(CDataExchange* dx);
    void OnInitDialog();
    // Null unbinds; nothing is redrawn.
    void SetFormatSource(CFormatTabele* format) { m_pFormat = format; }
    void SetFocusRow(int row);
    // 1 when the focus cell is not valid.
    int GetFocusRow() const;
    void Refresh();
    // -1 unbound or without columns; else the focus row's column, clamped to the columns.
    int GetSelectedColumn() const;

    // Refills the rows; select -1 keeps the focus row. The selected column, -1 without columns.
    int FillGrid(int select);
    void ShowColumn(int index);
    void UpdateUnitControls(int index);
    // Units of the quantity, in its order; the unit's entry selected.
    static void FillUnitCombo(CComboBox& combo, const CMeasurementUnit& unit);
    static int UnitCount(int kind);

    void GridFocusChanged(int id, int row, int previous) override;
    bool GridEndEdit(int id, int row, int column, CString text) override;
    void GridRClick(int id, int row) override;
    void OnButtonClicked(int id) override;
    void OnExtComboBoxSelChanged(int id, int selection) override;
    void OnEditNKillFocus(int id) override;
    void OnEditDWRSpinDeltaPos(int id) override;
    void Obavestenje_IzabranoRavnanje(CBiracHorzRavnanjaUTabeli* birac, int ravnanje) override;

    const int m_nTabela, m_nDodaj, m_nBrisi, m_nGore, m_nDole, m_nBrojilac, m_nKosaCrta, m_nImenilac,
        m_nNaslov1, m_nNaslov1Dugme, m_nNaslov2, m_nNaslov2Dugme, m_nSirina, m_nNepoznata, m_nDecimale,
        m_nLevo, m_nCentar, m_nDesno;
    AFormatKoloneNotificationHandler* m_pHandler;
    CExtGridCtrl m_Tabela;
    CImageList m_Slike;
    CButtonST m_btnDodaj, m_btnBrisi, m_btnGore, m_btnDole;
    CExtComboBox m_cbBrojilac;
    CStatic m_stKosaCrta;
    CExtComboBox m_cbImenilac;
    CEditAcadEscSeqText m_edNaslov1, m_edNaslov2;
    CEditDoubleWithRange m_edSirina;
    CExtButton m_chkNepoznata;
    CBiracHorzRavnanjaUTabeli m_Ravnanje;
    CEditIntegerWithRange m_edDecimale;
    CFormatTabele* m_pFormat = nullptr;
    // The parent of the groups dialog; the dialog of the controls unless the page sets another.
    CWnd* m_pOwner = nullptr;

private:
    ETipTabele TipTabele() const;
    CFormatKolone* Kolona(int index) const;
    void CreateGrid();
    // Drops or shifts the groups for the removed column (1-based).
    void PrilagodiGrupe(int uklonjena);
    CWnd* m_pDialog = nullptr;
    // While the group refills the grid itself: the grid's selection reports nothing.
    bool m_bPuni = false;
};
