// The report window's toolbars: the main bar along the top (paging, one or several pages) and the
// side bar along the right edge (zoom, format, print, exports, return), each with translated
// tooltips on its buttons. The XML export's button exists but is hidden.
#pragma once

#include "ui/CToolBar.h"
#include "ui/CToolTipCtrl.h"

class CReportToolBar : public CToolBar
{
    DECLARE_DYNCREATE(CReportToolBar)

public:
    CReportToolBar() = default;

    using CWnd::Create;
    // A visible child of the frame with its buttons, drop-down arrows and tooltips; FALSE when
    // the bar or its resource cannot be made.
    BOOL Create(CWnd* parent);

    virtual UINT GetToolBarResourceId() const { return 0; }
    virtual UINT GetControlId() const { return 0; }
    virtual DWORD GetAlignmentAndBorder() const { return CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM; }
    virtual void AddToolTips() {}

    CToolTipCtrl& GetToolTip() { return m_tooltip; }
    // One button's tooltip: the button at the index gets the style, the tooltip its rectangle,
    // the translated text and the command.
    struct SSavet
    {
        int index;
        UINT command;
        const wchar_t* text;
        UINT style;
    };
    void DodajSavete(const SSavet* tips, int count);

    // The bitmaps and the button lists of the two toolbars, in the module's resources.
    static void RegistrujResurse(HINSTANCE module);

protected:
    CToolTipCtrl m_tooltip;
};

class CReportMainToolBar : public CReportToolBar
{
    DECLARE_DYNCREATE(CReportMainToolBar)

public:
    UINT GetToolBarResourceId() const override { return 25000; }
    UINT GetControlId() const override { return 25000; }
    DWORD GetAlignmentAndBorder() const override { return CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM; }
    void AddToolTips() override;
};

class CReportSideToolBar : public CReportToolBar
{
    DECLARE_DYNCREATE(CReportSideToolBar)

public:
    UINT GetToolBarResourceId() const override { return 25002; }
    UINT GetControlId() const override { return 25001; }
    DWORD GetAlignmentAndBorder() const override { return CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT; }
    void AddToolTips() override;
};
