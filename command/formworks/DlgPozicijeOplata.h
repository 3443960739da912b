// The formwork list dialog: the formworks of the drawing in their order, added, deleted,
// renamed, moved, with their quantity, description, concrete grade and volume, and the current
// one. The edits are kept in the dialog until OK writes them in one pass.
#pragma once

#include "command/CommandApi.h"
#include "entitystore/Id.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/grid/GridCtrl.h"

class CBaseManager;

// One row: a formwork as the dialog holds it.
struct CDlgItem
{
    int m_bImaArmaturu = 0;
    CString m_strNaziv;
    int m_nKolicina = 1;
    // -1 in a row added in the dialog, until OK numbers the rows.
    int m_nRedniBroj = -1;
    int m_bDuzineUGranici = 1;
    CString m_strOpis;
    CString m_strMarka;
    double m_dZapremina = 0;
    // Null in a row added in the dialog.
    CId m_id;

    bool operator==(const CDlgItem& other) const = default;
};

class CDlgPozicijeOplata : public CDialog, public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 10000,
        kGrid = 10001,
        kDodaj = 10003,
        kBrisi = 10004,
        kGore = 10005,
        kDole = 10006,
        kMarka = 1269,
        kZapremina = 1268,
        kJedinica = 1270,
        kDodeliSvima = 15110,
        kBitmapaIkona = 15024,
    };
    // Background of the current row in the columns of name, description and quantity.
    static constexpr COLORREF kBojaIstaknutog = RGB(224, 224, 255);

    CDlgPozicijeOplata();

    static void RegistrujResurse(HINSTANCE module);
    // Runs the dialog with the module's resources; from the command (not from another dialog)
    // the entities are regenerated after OK.
    static void Pokreni(bool izDijaloga);

    // Refills the grid; the row to highlight, or -1 for the focus row.
    void PopuniTabelu(int red);
    // The buttons and the concrete edits for the focus row.
    void OsveziKontrole();
    void OnEditNChange(int id) override;

    int m_nIstaknutiRed = -1;
    CArray<CDlgItem> m_dlgItemArrOrig;
    CArray<CDlgItem> m_dlgItemArr;
    int m_bIzDijaloga = 0;
    CGridCtrl m_grid;
    CImageList m_imageList;
    CButtonST m_btnOk, m_btnCancel, m_btnGore, m_btnDole, m_btnDodaj, m_btnBrisi;
    CEditN m_editMarka;
    CEditDoubleWithRange m_editZapremina;
    CStatic m_staticJedinica;
    int m_nRedZaDodelu = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void UcitajRedove();
    // The data row (1-based) of the focus cell; 0 when it is on none.
    int FokusRed() const;
    void Istakni(int red, bool istaknut);
    int OnGridEndLabelEdit(int red, int kolona);
    void OnGridRClick(int red, int kolona);
    void OnBnClickedButtonDodaj();
    void OnBnClickedButtonBrisi();
    void Zameni(int red, int drugi);
    // Takes the deleted formworks out of the document's list and erases them; false when one
    // could not be taken out (it stays, with what it shows).
    bool ObrisiOplate(CBaseManager& mgr, const CArray<CId>& brisanje);
    // Writes the changed rows, adds the new ones, sorts the list and sets the current formwork.
    void UpisiOplate(CBaseManager& mgr, const CArray<int>& promenjeni);
};

// The formwork list dialog ("Oplata").
COMMAND_API void gfnStartDlgPozicijeOplata();
// The formwork list dialog opened from another dialog; the document's formworks and its
// current formwork may change there.
COMMAND_API void gfnStartDlgPozicijeIzDijaloga();
