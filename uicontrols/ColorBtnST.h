// The true-colour button: edits a red-green-blue colour through a palette window of twenty
// colour cells, shared by every such button of the process, and an "Other..." button that
// opens the colour dialog; a colour picked there replaces the least recently used cell.
#pragma once

#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"

// Told of every colour chosen; never owned by the button.
class UICONTROLS_API AColorBtnSTNotificationHandler
{
public:
    virtual ~AColorBtnSTNotificationHandler() = default;
    virtual void OnColorChosen(int id, COLORREF colour) = 0;
};

// The palette window (dialog 15002), opened below its owner.
class UICONTROLS_API CColorSelectDialog : public CDialog
{
public:
    enum
    {
        IDD = 15002,
        IDC_OTHER = 15000,
        IDC_FIRST_CELL = 15001,
        kCells = 20
    };

    explicit CColorSelectDialog(CWnd* owner);

    void PostaviTekucuBoju(COLORREF colour) { m_crTekuca = colour; }
    // The cell chosen.
    int DajIzbor() const { return m_nIzbor; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    // Selects the cell, makes it the most recently used and ends with OK.
    void Izaberi(int cell);
    // Sends the child under the point a left-button press; FALSE when there is none.
    BOOL PritisniDete(UINT flags, CPoint point);

    CWnd* m_pOwner;
    int m_nIzbor = 0;
    COLORREF m_crTekuca = 0;
};

class UICONTROLS_API CColorBtnST : public CButtonST
{
public:
    // Creates its palette window.
    explicit CColorBtnST(AColorBtnSTNotificationHandler* handler = nullptr);
    ~CColorBtnST() override;

    // Binds the dialog's colour (32 bits, 0x00BBGGRR); repaints (without erasing) when not null.
    void SetColorSource(COLORREF* source);

    // The default table and ranks.
    static void Reset();
    // Table and ranks to the application profile; 1 when both were written.
    static int Store();
    // Table and ranks from the application profile; 1 when both were found whole (80 and 20
    // bytes, the ranks a permutation of 1 to 20), else the defaults and 0.
    static int Load();

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    // Called after the colour changed; nothing by default.
    virtual void OnClickedHook() {}

    DWORD OnDrawBackground(CDC* dc, CRect* rect) override;

private:
    COLORREF* m_pCurrentColor = nullptr;
    CColorSelectDialog* m_pPaleta;
    AColorBtnSTNotificationHandler* m_pHandler;
};

// Adds the palette window's dialog template to the library's resources.
void RegisterColorSelectTemplate(HINSTANCE module);
