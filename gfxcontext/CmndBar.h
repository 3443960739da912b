// The one-line command bar of a preview: the prompt of the running preview command, the typed
// line, and the states the whole preview consults (dynamic pan and zoom commands, fast command,
// ortho mode, Ctrl held, the current preview context).
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CString.h"
#include "ui/CControlBar.h"

class CCmndGfxContext;
class CCmndManager;
class CCmndOption;
class CDC;
class CTacka;

class GFXCONTEXT_API CCmndBar : public CControlBar
{
    DECLARE_DYNAMIC(CCmndBar)
    friend class CmndBarTest;

public:
    CCmndBar(CCmndManager* manager = nullptr, int maxLineLength = 50);
    CCmndBar(const CCmndBar&) = delete;
    CCmndBar& operator=(const CCmndBar&) = delete;
    ~CCmndBar() override;

    // A typed character.
    virtual void ActionChar(wchar_t ch);
    // A key pressed or released over the preview of gc.
    virtual void ActionKey(unsigned int vk, CCmndGfxContext* gc, CDC* dc);
    virtual void ActionKeyUp(unsigned int vk, CCmndGfxContext* gc, CDC* dc);
    // Clicks in the preview of gc, in its client coordinates; a right click is Enter.
    virtual void ActionLMouse(CPoint const& point, CCmndGfxContext* gc, CDC* dc);
    virtual void ActionRMouse(CPoint const& point, CCmndGfxContext* gc, CDC* dc);
    virtual void DragModeDraw(CPoint const& point, CCmndGfxContext* gc, CDC* dc);
    virtual void DragModeDraw3(CTacka const& point, CCmndGfxContext* gc, CDC* dc);
    // The running command's drag text for the typed line.
    virtual void DragModeText(int show, CCmndGfxContext* gc, CDC* dc);

    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    // The status-bar window of the bar; style holds the bar style (CBRS_*) and window bits.
    using CControlBar::Create;
    using CControlBar::CreateEx;
    BOOL Create(CWnd* parent, DWORD style, UINT id);
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, UINT id);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // The whole width, one text line high.
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;

    // Settings.
    void AttachCmndManager(CCmndManager* manager) { m_pCmndManager = manager; }
    CCmndManager* GetCmndManager() const { return m_pCmndManager; }
    void SetFont(int stockFont);
    void SetFont(CString const& face, int size, int bold, int italic);
    void SetTextColor(COLORREF colour) { m_TextColor = colour; }
    void SetHighlight(int frame, int highlight);
    void SetCursor(int bar, int blink);
    void SetInactiveText(CString const& text) { m_InactiveText = text; }
    // New empty lines of that capacity.
    void SetMaxLineLength(int maxLineLength);
    void SetFastCommand(int fast);
    void SetExternalTransparentCommand(int on) { m_bExternalTransparentCommand = on; }
    // Contexts that use the ortho mode redraw while a command runs.
    void SetOrtoMod(int on);

    // Queries.
    int IsDynamicPanCommand() const { return m_CmndDynPan; }
    int IsDynamicZoomCommand() const { return m_CmndDynZoom; }
    int IsFastCommand() const { return m_bFastCommand; }
    int IsCtrlDown() const { return m_bCtrlDown; }
    int IsOrtoMod() const { return m_bOrtoMod; }
    int IsExternalTransparentCommand() const { return m_bExternalTransparentCommand; }
    CCmndGfxContext* GetCurrentGfxContext() const { return m_pCurrentGC; }
    wchar_t const* GetCommandLineW() const { return m_Line; }
    int IsCommandActive() const;
    int IsCommandActiveAndTransparent() const;
    // The running command accepts a point.
    int IsUnosTackeUToku() const;
    int IsGabaritStackEmpty() const;

    // The command manager's answers.
    int IsInDomain(CCmndGfxContext* gc) const;
    int IsCurrentCommandUsingOsnap() const;
    int GetCurrentCommandCursor(int& axis, int& pick) const;
    int HasDragMode3(CCmndGfxContext* gc) const;
    int HasDragModeText() const;
    int HasDragModeStillImage(CCmndGfxContext* gc) const;
    void DragModeStillImage(CCmndGfxContext* gc, CDC* dc);

    // The typed line.
    void StoreCommandLine();
    void RestoreCommandLine();
    void ClearCommandLine();
    // At most the capacity is taken.
    void SetCommandLine(wchar_t const* text);
    void SkipLineClearOnce() { m_bSkipLineClear = 1; }

    // The prompt of the running step; null when no input is asked.
    void SetOption(CCmndOption* option);

    // The context of the last input; a point default moves into its plane.
    void SetCurrentGfxContext(CCmndGfxContext* gc);
    void SetPreviousGfxContext();

    // The dynamic pan and zoom commands put the prompt aside while they run.
    void SetDynamicPanCommand(int on);
    void SetDynamicZoomCommand(int on);

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;

    // The running step asks for input.
    int IsActive() const;
    int OptionsTotal() const;

private:
    // Everything the bar shows, drawn onto dc.
    void _PaintTo(CDC* dc);
    // Draws text at pos and moves pos right by its width.
    void _TextOut(CDC* dc, CPoint& pos, CString const& text, int hot);
    void _ShowPrefix(CDC* dc, CPoint& pos);
    // The option's default as shown after the keywords; empty when it is a keyword or none.
    CString _DefaultText() const;
    // The keyword under the point, -1 for none.
    int _HitOption(CPoint const& point) const;
    int _IsOrbit() const;
    void _TranslateHints();
    // The line emptied between the change notifications.
    void _ClearLineNotified();
    void _BeforeCmdLineChange();
    void _AfterCmdLineChange();
    // Drag text of the running command in every context that shows the current one's objects.
    void _DragModeTextInGCs(int show);
    void _Repaint();
    // on: the mode switched; other: the mode of the other command (pan for zoom and back).
    void _SetDynamicCommand(int& mode, int& other, int on);
    // Carries a point default from one context's plane into another's; anyPoint takes typed
    // 3D points too.
    void _CarryDefaultPoint(CCmndGfxContext* from, CCmndGfxContext* to, int anyPoint);
    void _AllocateLines(int maxLineLength);

    int m_bStockFont = 1;
    int m_nStockFont = DEFAULT_GUI_FONT;
    CString m_FontName;
    int m_nFontSize = 0;
    int m_bFontBold = 0;
    int m_bFontItalic = 0;
    int m_bHighlight = 1;
    int m_bHighlightFrame = 1;
    COLORREF m_TextColor = 0x600000;
    int m_nMaxLineLength = 0;
    int m_nLineLength = 0;
    wchar_t* m_Line = nullptr;
    wchar_t* m_SavedLine = nullptr;
    int m_nSavedLineLength = 0;
    int m_bSkipLineClear = 0;
    int m_bCaretOn = 0;
    int m_bCaretBar = 0;
    int m_bCaretBlink = 1;
    CCmndManager* m_pCmndManager;
    CCmndOption* m_pOption = nullptr;
    CString m_InactiveText;
    int* m_OptionPos = nullptr;
    int m_nOptionCount = 0;
    int m_nHotOption = -1;
    int m_bHotPressed = 0;
    int m_CmndDynPan = 0;
    int m_CmndDynZoom = 0;
    int m_bFastCommand = 0;
    int m_bCtrlDown = 0;
    int m_bOrtoMod = 0;
    int m_bExternalTransparentCommand = 0;
    CCmndOption* m_pSavedOption = nullptr;
    CString m_HintZumPomeri;
    CString m_HintDinamickiZum;
    CString m_HintCtrl;
    CString m_HintOrbit;
    int m_bHintsPending = 1;
    UINT_PTR m_timerID = 0;
    // A window timer needs an id other than 0.
    UINT m_nTimerEvent = 1;
    UINT m_nTimerPeriod = 100;
    int m_nBlinkTicks = 5;
    int m_nTick = 0;
    CCmndGfxContext* m_pCurrentGC = nullptr;
    CCmndGfxContext* m_pPreviousGC = nullptr;
};
