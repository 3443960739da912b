// View of the class library, headless: a child window that paints through OnDraw and prints
// through the print framework. OnFilePrint (the handler a view gives ID_FILE_PRINT) asks
// OnPreparePrinting, whose DoPreparePrinting runs the print dialog, then prints every page of
// the dialog's range: OnBeginPrinting, per page OnPrepareDC and OnPrint between StartPage and
// EndPage, OnEndPrinting. The commands reach the view's OnCommand (no message maps).
#pragma once

#include "ui/CWnd.h"
#include "ui/Print.h"

#define ID_FILE_PRINT_SETUP 57606
#define ID_FILE_PRINT 57607
#define ID_FILE_PRINT_DIRECT 57608
#define ID_FILE_PRINT_PREVIEW 57609

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)

public:
    CView() = default;

    virtual void OnDraw(CDC* dc) = 0;
    // Once the window and its frame stand, before the view is first used; nothing by default.
    virtual void OnInitialUpdate() {}
    // Before OnDraw and before each printed page; printing stops at a page that clears
    // m_bContinuePrinting.
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
    // TRUE goes on printing; an override calls DoPreparePrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    // Draws the page m_nCurPage; by default OnDraw.
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);

    // The print dialog over the view's pages; FALSE when it is cancelled.
    BOOL DoPreparePrinting(CPrintInfo* info);
    void OnFilePrint();
    void OnFilePrintPreview() {}

    void OnPaint() override;
};
