// "Border": which edges of a page header cell are drawn, as four check boxes around a sample
// cell, and whether the mask goes to every cell of the header.
#pragma once

#include "ui/CDialog.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"

class CRepZaglavlje;
class CRepZaglavljeNodeTerm;

// The sample cell: set edges as black lines two pixels thick, the others and the middle cross
// as grey dotted lines.
class CStaticZaglavljeCellBorderPreview : public CStatic
{
public:
    void SetMask(unsigned mask);
    unsigned GetMask() const { return m_nMask; }

protected:
    void OnPaint() override;

private:
    unsigned m_nMask = 0;
};

class CZaglavljeCellBorderDlg : public CDialog
{
    DECLARE_DYNAMIC(CZaglavljeCellBorderDlg)

public:
    enum
    {
        IDD = 2009
    };
    // The mask bits: 1 top, 2 left, 4 right, 8 bottom.
    enum : unsigned
    {
        kMaskaGore = 1,
        kMaskaLevo = 2,
        kMaskaDesno = 4,
        kMaskaDole = 8,
    };
    enum
    {
        kGore = 2056,
        kLevo = 2057,
        kDesno = 2058,
        kDole = 2059,
        kUzorak = 2060,
        kPridruziSvima = 2080,
        // The edge icons: top, left, right, bottom.
        kSlike = 2010,
    };

    explicit CZaglavljeCellBorderDlg(CWnd* parent = nullptr);
    ~CZaglavljeCellBorderDlg() override;
    CZaglavljeCellBorderDlg(const CZaglavljeCellBorderDlg&) = delete;
    CZaglavljeCellBorderDlg& operator=(const CZaglavljeCellBorderDlg&) = delete;

    static void RegistrujResurse(HINSTANCE module);

    // Also before the dialog has a window.
    void SetMask(unsigned mask);
    unsigned GetMask() const { return m_nMask; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // 1: OK gives the mask to every cell; read after the dialog returned.
    int m_bApplyToAll = 0;

    CStaticZaglavljeCellBorderPreview m_Uzorak;

private:
    void UpdateFromMask();

    unsigned m_nMask = 0;
    CButtonST m_btnOK, m_btnCancel;
    CButtonST m_btnIvice[4];
    HICON m_hIkone[4] = {};
};

// What the header page does with the dialog's OK: with apply-to-all every cell of the header
// takes the mask (also when it equals the cell's), otherwise the cell takes it only when it
// differs. True when the header was written, so that the page repaints and marks the change.
bool PrimeniOkvirCelije(CRepZaglavlje& header, CRepZaglavljeNodeTerm* cell, unsigned mask, bool all);
