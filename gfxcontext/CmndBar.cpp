/*
 * Shows the prompt of the running command in a status-bar window and turns keys, clicks and typed
 * text into results for the command manager. The option set through SetOption decides whether the
 * bar is active; while it requests something, characters collect in the line buffer and Enter
 * parses them. Painting records where each keyword starts, and the mouse handlers use those
 * positions to find the keyword under the cursor. Dynamic pan and zoom put the option aside and
 * give it back when they end. The bar also tracks the current graphics context, in whose
 * coordinates picked points are expressed.
 */
#include "gfxcontext/CmndBar.h"
#include "coresvc/ZaPrevod.h"
#include "gfxcontext/Cmnd.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CmndManager.h"
#include "gfxcontext/CmndParser.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "gfxcontext/UniversalCursor.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "gfx/CBitmap.h"
#include "gfx/CBrush.h"
#include "gfx/CPen.h"
#include "ui/CClientDC.h"
#include "ui/CPaintDC.h"
#include "ui/Mouse.h"
#include "ui/StatusBar.h"
#include "ui/System.h"

#include <cwchar>

namespace
{
// A mouse answer of the type (not typed, not relative) to the manager, when there is one.
template <class Value>
void SendMouseResult(CCmndManager* manager, CCmndResult::Type type, Value const& value, CCmndGfxContext* gc)
{
    // With the typed and relative flags at 0, a point is later read as 2D coordinates of the
    // context, both when a default is shown and when it is carried to another view.
    CCmndResult result;
    result.SetResultType(type);
    result.SetResult(value);
    result.SetKbd(0);
    result.SetRelative(0);
    if (manager) manager->Result(result, gc);
}
} // namespace

IMPLEMENT_DYNAMIC(CCmndBar, CControlBar)

CCmndBar::CCmndBar(CCmndManager* manager, int maxLineLength) : m_pCmndManager(manager)
{
    // _PaintTo starts its text at the left and top values, and the layout height takes the borders
    // into account through CalcInsideRect.
    m_cxLeftBorder = 1;
    m_cxRightBorder = 0;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 0;
    // The hints are kept untranslated here; _TranslateHints replaces them at the first paint.
    m_HintZumPomeri = ZA_PREVOD(L"Zum pomeri");
    m_HintDinamickiZum = ZA_PREVOD(L"Dinamicki zum");
    m_HintCtrl = ZA_PREVOD(
        L"CTRL + levo dugme misa = Zum prozor  / CTRL + srednje dugme misa = Zum sve / CTRL + desno "
        L"dugme misa = Zum prethodni");
    m_HintOrbit = ZA_PREVOD(L"Komanda Orbit:  CTRL = globalne ose / ESC = undo");
    _AllocateLines(maxLineLength);
}

// The option and the contexts are not deleted, since the bar merely borrows them.
CCmndBar::~CCmndBar()
{
    delete[] m_Line;
    delete[] m_SavedLine;
    delete[] m_OptionPos;
}

// Both buffers get the same size, which lets store and restore copy whole blocks. The extra
// character holds the terminator, so a length of 0 still leaves a valid empty string. Current and
// saved text are both discarded.
void CCmndBar::_AllocateLines(int maxLineLength)
{
    delete[] m_Line;
    delete[] m_SavedLine;
    if (maxLineLength < 0) maxLineLength = 0;
    m_nMaxLineLength = maxLineLength;
    m_Line = new wchar_t[maxLineLength + 1]();
    m_SavedLine = new wchar_t[maxLineLength + 1]();
    m_nLineLength = 0;
    m_nSavedLineLength = 0;
}

void CCmndBar::_Repaint()
{
    // Before the window exists there is nothing to invalidate, so setters that end here can be
    // called early.
    if (m_hWnd) Invalidate(FALSE);
}

void CCmndBar::DragModeDraw(CPoint const& point, CCmndGfxContext* gc, CDC* dc)
{
    if (m_pCmndManager) m_pCmndManager->DragModeDraw(point, gc, dc);
}

void CCmndBar::DragModeDraw3(CTacka const& point, CCmndGfxContext* gc, CDC* dc)
{
    if (m_pCmndManager) m_pCmndManager->DragModeDraw3(point, gc, dc);
}

// The manager is handed the live buffer, so what it draws depends on calling this before or after
// the line changes.
void CCmndBar::DragModeText(int show, CCmndGfxContext* gc, CDC* dc)
{
    if (m_pCmndManager) m_pCmndManager->DragModeText(show, m_Line, gc, dc);
}

void CCmndBar::SetFont(int stockFont)
{
    m_bStockFont = 1;
    m_nStockFont = stockFont;
}

void CCmndBar::SetFont(CString const& face, int size, int bold, int italic)
{
    m_bStockFont = 0;
    m_FontName = face;
    m_nFontSize = size;
    m_bFontBold = bold;
    m_bFontItalic = italic;
}

void CCmndBar::SetHighlight(int frame, int highlight)
{
    m_bHighlightFrame = frame;
    m_bHighlight = highlight;
}

void CCmndBar::SetCursor(int bar, int blink)
{
    m_bCaretBar = bar;
    m_bCaretBlink = blink;
}

void CCmndBar::SetMaxLineLength(int maxLineLength)
{
    _AllocateLines(maxLineLength);
}

void CCmndBar::SetFastCommand(int fast)
{
    m_bFastCommand = fast;
    _Repaint();
}

void CCmndBar::SetOrtoMod(int on)
{
    m_bOrtoMod = on;
    // The mode is stored in any case; views are redrawn only while a command runs, and then just
    // those whose domain uses the orthogonal mode.
    if (!IsCommandActive() || !m_pCurrentGC || !m_pCurrentGC->GetGGO()) return;
    CCmndGfxContextList const& list = m_pCurrentGC->GetGGO()->GetGCList();
    for (POSITION pos = list.GetHeadPosition(); pos;)
    {
        CCmndGfxContext* gc = list.GetNext(pos);
        if (gc->GetDomainStatus().IsUsingOrthoMode()) gc->Invalidate(0);
    }
}

// Dynamic pan and zoom and an external transparent command count as active commands even when the
// manager has none.
int CCmndBar::IsCommandActive() const
{
    if (m_CmndDynPan || m_CmndDynZoom || m_bExternalTransparentCommand) return 1;
    return m_pCmndManager ? m_pCmndManager->IsCommandActive() : 0;
}

int CCmndBar::IsCommandActiveAndTransparent() const
{
    if (m_CmndDynPan || m_CmndDynZoom || m_bExternalTransparentCommand) return 1;
    return m_pCmndManager ? m_pCmndManager->IsCommandActiveAndTransparent() : 0;
}

// Active means that an option is set and requests something. An option with an empty request mask
// makes keys and clicks behave as if no command were waiting.
int CCmndBar::IsActive() const
{
    return m_pOption && !m_pOption->IsEmpty() ? 1 : 0;
}

// Asks the manager directly rather than IsCommandActive of the bar, so a dynamic pan or zoom by
// itself does not count as point input.
int CCmndBar::IsUnosTackeUToku() const
{
    return m_pCmndManager && m_pCmndManager->IsCommandActive() && m_pOption &&
                   m_pOption->CheckRequest(CCmndResult::rtPoint)
               ? 1
               : 0;
}

int CCmndBar::OptionsTotal() const
{
    return m_pOption ? m_pOption->Total() : 0;
}

int CCmndBar::IsGabaritStackEmpty() const
{
    // Without a context the stack counts as empty.
    return m_pCurrentGC ? m_pCurrentGC->GabaritStackEmpty() : 1;
}

int CCmndBar::IsInDomain(CCmndGfxContext* gc) const
{
    return m_pCmndManager ? m_pCmndManager->IsInDomain(gc) : 0;
}

int CCmndBar::IsCurrentCommandUsingOsnap() const
{
    return m_pCmndManager ? m_pCmndManager->IsCurrentCommandUsingOsnap() : 0;
}

int CCmndBar::GetCurrentCommandCursor(int& axis, int& pick) const
{
    // Without a manager the result is 0 and both arguments keep the caller's values.
    return m_pCmndManager ? m_pCmndManager->GetCurrentCommandCursor(axis, pick) : 0;
}

int CCmndBar::HasDragMode3(CCmndGfxContext* gc) const
{
    return m_pCmndManager ? m_pCmndManager->HasDragMode3(gc) : 0;
}

int CCmndBar::HasDragModeText() const
{
    return m_pCmndManager ? m_pCmndManager->HasDragModeText() : 0;
}

int CCmndBar::HasDragModeStillImage(CCmndGfxContext* gc) const
{
    return m_pCmndManager ? m_pCmndManager->HasDragModeStillImage(gc) : 0;
}

void CCmndBar::DragModeStillImage(CCmndGfxContext* gc, CDC* dc)
{
    if (m_pCmndManager) m_pCmndManager->DragModeStillImage(gc, dc);
}

void CCmndBar::StoreCommandLine()
{
    // Copies the full buffer including the terminator, whatever the current length is.
    wmemcpy(m_SavedLine, m_Line, m_nMaxLineLength + 1);
    m_nSavedLineLength = m_nLineLength;
}

void CCmndBar::RestoreCommandLine()
{
    _BeforeCmdLineChange();
    wmemcpy(m_Line, m_SavedLine, m_nMaxLineLength + 1);
    m_nLineLength = m_nSavedLineLength;
    _AfterCmdLineChange();
    _Repaint();
}

void CCmndBar::ClearCommandLine()
{
    _BeforeCmdLineChange();
    m_Line[0] = 0;
    m_nLineLength = 0;
    _AfterCmdLineChange();
    _Repaint();
}

// Text beyond the limit is cut: with a maximum of 4, "12345" becomes "1234". A null pointer
// empties the line.
void CCmndBar::SetCommandLine(wchar_t const* text)
{
    _BeforeCmdLineChange();
    int n = 0;
    for (; text && n < m_nMaxLineLength && text[n]; ++n)
        m_Line[n] = text[n];
    m_Line[n] = 0;
    m_nLineLength = n;
    _AfterCmdLineChange();
    _Repaint();
}

// Must run while m_Line still holds the old text, and _AfterCmdLineChange once the new text is in
// place. The views then get the old text with show 0 and the new one with show 1.
void CCmndBar::_BeforeCmdLineChange()
{
    _DragModeTextInGCs(0);
}

void CCmndBar::_AfterCmdLineChange()
{
    _DragModeTextInGCs(1);
}

void CCmndBar::_DragModeTextInGCs(int show)
{
    // Leaves early when the command draws no text at the cursor, so ordinary typing takes no lock
    // and no display context.
    if (!m_pCmndManager || !m_pCmndManager->HasDragModeText()) return;
    if (!m_pCurrentGC || !m_pCurrentGC->GetGGO()) return;
    CCmndGfxContextList const& list = m_pCurrentGC->GetGGO()->GetGCList();
    // The manager's lock before the display's.
    m_pCmndManager->Lock();
    for (POSITION pos = list.GetHeadPosition(); pos;)
    {
        CCmndGfxContext* gc = list.GetNext(pos);
        // Each display context is released before the next view's is taken, while the manager's
        // lock is held over the whole loop.
        CDC* dc = gc->GetSafeDisplayDC();
        DragModeText(show, gc, dc);
        gc->ReleaseSafeDisplayDC(dc);
    }
    m_pCmndManager->Unlock();
}

// The option stays the caller's property and is read again at paint, mouse and timer events, so it
// must outlive its use here or be replaced first, for instance by null.
void CCmndBar::SetOption(CCmndOption* option)
{
    delete[] m_OptionPos;
    m_OptionPos = nullptr;
    m_pOption = option;
    m_nOptionCount = option ? option->Total() : 0;
    // One entry more than there are keywords, for the right edge of the last one. The zeros mean
    // that nothing can be hit before the first paint, as no x lies strictly between 0 and 0.
    if (m_nOptionCount > 0) m_OptionPos = new int[m_nOptionCount + 1]();
}

// Re-expresses the default point in the coordinates of another view, going from the 2D of the old
// context through 3D to the 2D of the new one. It does nothing without both contexts or without a
// point as default. The new value is written into the option itself, so the command sees it too.
void CCmndBar::_CarryDefaultPoint(CCmndGfxContext* from, CCmndGfxContext* to, int anyPoint)
{
    CCmndResult value;
    CTacka2d point;
    if (!from || !to || !m_pOption || !m_pOption->GetDefault(value) || !value.GetResult(point)) return;
    // A point typed in 3D does not depend on the view, so it is left alone unless the caller asks
    // for any point to be converted.
    if (!anyPoint && value.IsKbd() && !value.IsKbdAnd2d()) return;
    const CTacka2d moved = to->To2d(from->To3d(point));
    value.SetResult(CTacka(moved.GetX(), moved.GetY(), 0.0));
    m_pOption->SetDefault(value);
    _Repaint();
}

void CCmndBar::SetCurrentGfxContext(CCmndGfxContext* gc)
{
    if (gc == m_pCurrentGC) return;
    // The conversion needs the old context, so it comes before m_pCurrentGC changes.
    _CarryDefaultPoint(m_pCurrentGC, gc, 0);
    // The first context becomes its own predecessor, and going back from it then has no effect.
    m_pPreviousGC = m_pCurrentGC ? m_pCurrentGC : gc;
    m_pCurrentGC = gc;
}

void CCmndBar::SetPreviousGfxContext()
{
    // After a return both pointers are equal, so a second call in a row changes nothing: this goes
    // back one step, not through a history.
    if (m_pPreviousGC == m_pCurrentGC) return;
    _CarryDefaultPoint(m_pCurrentGC, m_pPreviousGC, 1);
    m_pCurrentGC = m_pPreviousGC;
}

void CCmndBar::SetDynamicPanCommand(int on)
{
    _SetDynamicCommand(m_CmndDynPan, m_CmndDynZoom, on);
}

void CCmndBar::SetDynamicZoomCommand(int on)
{
    _SetDynamicCommand(m_CmndDynZoom, m_CmndDynPan, on);
}

// Starting a mode saves the option and sets null, which makes the bar inactive. Switching straight
// to the other mode keeps the option saved at the start. For example, pan on, zoom on, zoom off:
// the option is saved once, pan is cleared by the second call, and the third restores the option.
void CCmndBar::_SetDynamicCommand(int& mode, int& other, int on)
{
    S4_ASSERT(!(m_CmndDynPan && m_CmndDynZoom));
    // Worked out before mode is overwritten, because it is needed again at the end.
    const int switchedOff = mode && !on;
    if (switchedOff)
    {
        SetOption(m_pSavedOption);
        // Cleared so that the next mode starts from the option that is current then.
        m_pSavedOption = nullptr;
        _Repaint();
    }
    else if (on && !mode && !other)
    {
        m_pSavedOption = m_pOption;
        SetOption(nullptr);
        _Repaint();
    }
    else if (on && other)
    {
        other = 0;
        _Repaint();
    }
    // Stored before the context is told, so that code called from DynamicCommand already finds the
    // mode off.
    mode = on;
    if (switchedOff && m_pCurrentGC) m_pCurrentGC->DynamicCommand(0, 0);
}

namespace
{
// The bar's font selected into a device context for a scope.
class CBarFont
{
public:
    CBarFont(CDC* dc, int stock, int stockIndex, CString const& face, int size, int bold, int italic)
        : m_Dc(dc)
    {
        HGDIOBJ font = nullptr;
        // A stock object belongs to the system, so it is not kept in m_Own and the destructor does
        // not delete it.
        if (stock)
            font = ::GetStockObject(stockIndex);
        else
        {
            LOGFONTW lf{};
            // Converts points to pixels; the minus sign asks for character height rather than cell
            // height. Size 10 at 96 dpi gives -(960 / 72) = -13.
            lf.lfHeight = -(size * dc->GetDeviceCaps(LOGPIXELSY) / 72);
            lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
            lf.lfItalic = italic ? 1 : 0;
            // Copies at most 31 characters of a 32-character field; the zeroed structure supplies
            // the terminator for longer names.
            wcsncpy(lf.lfFaceName, (LPCWSTR)face, LF_FACESIZE - 1);
            m_Own = ::CreateFontIndirectW(&lf);
            font = m_Own;
        }
        m_Old = ::SelectObject(*dc, font);
    }
    // The old font goes back into the context first, because a GDI font should not be deleted
    // while it is selected. The device context must therefore outlive this object.
    ~CBarFont()
    {
        ::SelectObject(*m_Dc, m_Old);
        if (m_Own) ::DeleteObject(m_Own);
    }
    CBarFont(const CBarFont&) = delete;
    CBarFont& operator=(const CBarFont&) = delete;

private:
    CDC* m_Dc;
    HFONT m_Own = nullptr;
    HGDIOBJ m_Old = nullptr;
};

// The values pass as variable arguments, so each must match its specifier: an int for %d, a double
// for %g.
CString Format(wchar_t const* format, auto... values)
{
    CString text;
    text.Format(format, values...);
    return text;
}
} // namespace

int CCmndBar::_IsOrbit() const
{
    return m_pCurrentGC && m_pCurrentGC->IsOrbitCursor();
}

void CCmndBar::_ClearLineNotified()
{
    _BeforeCmdLineChange();
    ClearCommandLine();
    _AfterCmdLineChange();
    _Repaint();
}

void CCmndBar::ActionChar(wchar_t ch)
{
    // Characters below 32 are control codes; Enter, Backspace and Escape act through ActionKey
    // instead. The length test keeps the last slot of the buffer for the terminator.
    if (_IsOrbit() || !IsActive() || m_nLineLength >= m_nMaxLineLength || ch < 32) return;
    _BeforeCmdLineChange();
    m_Line[m_nLineLength++] = ch;
    m_Line[m_nLineLength] = 0;
    _AfterCmdLineChange();
    _Repaint();
}

void CCmndBar::ActionKey(unsigned int vk, CCmndGfxContext* gc, CDC*)
{
    // The context becomes current before the orbit test, so a key pressed during orbit still
    // switches views.
    SetCurrentGfxContext(gc);
    if (_IsOrbit()) return;
    switch (vk)
    {
    case VK_F4:
        CUniversalCursor::SetKoncanica(!CUniversalCursor::IsKoncanica());
        break;
    case VK_RETURN:
        if (IsActive())
        {
            // Enter sends the parsed line or, when nothing is typed, the default. The parsing has
            // to come before the line is cleared, as it reads m_Line.
            CCmndOption* option = m_pOption;
            CCmndResult result;
            if (m_nLineLength > 0)
            {
                CCmndParser parser;
                result = parser.ParseCmndLine(CString(m_Line), option);
                _ClearLineNotified();
                // The text is already gone when its kind turns out not to be requested, so the
                // user types the answer anew and the command gets no step.
                if (!option->CheckRequest(result.GetResultType())) break;
            }
            else if (!option->GetDefault(result) || result.IsEmpty())
                break;
            if (m_pCmndManager) m_pCmndManager->Result(result, gc);
        }
        else if (m_CmndDynPan)
            SetDynamicPanCommand(0);
        else if (m_CmndDynZoom)
            SetDynamicZoomCommand(0);
        else if (m_pCmndManager)
            m_pCmndManager->OnRepeatCommand(gc);
        break;
    case VK_BACK:
    case VK_DELETE:
        // Both keys remove the last character, as the line has no movable insertion point.
        if (IsActive() && m_nLineLength > 0)
        {
            _BeforeCmdLineChange();
            m_Line[--m_nLineLength] = 0;
            _AfterCmdLineChange();
            _Repaint();
        }
        break;
    case VK_ESCAPE:
        // A dynamic mode has set the option aside, so Escape normally ends just that mode and
        // leaves the waiting command running.
        if (IsActive())
        {
            _ClearLineNotified();
            if (m_pCmndManager) m_pCmndManager->OnAbortCommand(gc);
        }
        else if (m_CmndDynPan)
            SetDynamicPanCommand(0);
        else if (m_CmndDynZoom)
            SetDynamicZoomCommand(0);
        break;
    case VK_CONTROL:
        // AltGr sends Ctrl as well.
        if (::GetKeyState(VK_RMENU) < 0) break;
        // Holding the key repeats the message; the flag limits this to one repaint.
        if (!m_bCtrlDown)
        {
            m_bCtrlDown = 1;
            _Repaint();
        }
        break;
    default:
        break;
    }
}

void CCmndBar::ActionKeyUp(unsigned int vk, CCmndGfxContext*, CDC*)
{
    if (vk != VK_CONTROL || !m_bCtrlDown) return;
    m_bCtrlDown = 0;
    _Repaint();
}

void CCmndBar::ActionLMouse(CPoint const& point, CCmndGfxContext* gc, CDC*)
{
    SetCurrentGfxContext(gc);
    if (_IsOrbit() || !gc) return;
    const int inside = gc->GetDeviceWindow().PtInRect(point);
    // The click is turned into 2D coordinates of this context, matching the untyped result sent
    // below.
    const CTacka2d world = gc->ToWorld(point);
    if (IsActive() && inside)
    {
        if (m_pOption->CheckRequest(CCmndResult::rtPoint))
            SendMouseResult(m_pCmndManager, CCmndResult::rtPoint, world, gc);
        else if (gc->GetDomainStatus().IsEveryPointRequest() && m_pCmndManager)
            m_pCmndManager->hookOutOfDomain(gc->To3d(world), 0);
        // Handling the result may have installed another option or none, so m_pOption is tested
        // afresh. Typed text survives the click only if the option now in place accepts text.
        if (!m_pOption || !m_pOption->CheckRequest(CCmndResult::rtText)) _ClearLineNotified();
        return;
    }
    // With no command running, a click inside the view goes to the manager's hook as a 3D point.
    if (!IsCommandActive() && inside && m_pCmndManager) m_pCmndManager->hookOutOfDomain(gc->To3d(world), 0);
}

// The right button acts as Enter: it accepts typed text or the default, ends a dynamic mode, or
// repeats.
void CCmndBar::ActionRMouse(CPoint const&, CCmndGfxContext* gc, CDC*)
{
    ActionKey(VK_RETURN, gc, nullptr);
}

BOOL CCmndBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CreateEx(parent, 0, style, id);
}

BOOL CCmndBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, UINT id)
{
    // The style is split: control-bar bits stay in m_dwStyle and the rest goes to the window. The
    // CCS flags stop the common control from placing and sizing itself, which is left to the
    // frame's layout; hence the empty rectangle.
    m_dwStyle = style & CBRS_ALL;
    CREATESTRUCT cs{};
    cs.style =
        ctrlStyle | (style & ~CBRS_ALL) | CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
    if (!PreCreateWindow(cs)) return FALSE;
    return CWnd::CreateEx(0, STATUSCLASSNAMEW, nullptr, cs.style, CRect(0, 0, 0, 0), parent, id);
}

// Removes the border bits from the bar's style, whatever the caller passed to Create.
BOOL CCmndBar::PreCreateWindow(CREATESTRUCT&)
{
    m_dwStyle &= ~(CBRS_BORDER_ANY | CBRS_BORDER_3D);
    return TRUE;
}

CSize CCmndBar::CalcFixedLayout(BOOL, BOOL horz)
{
    // Layout can be asked for before the window exists; the screen's context then serves for
    // measuring.
    CClientDC dc(m_hWnd ? this : nullptr);
    int height = 0;
    {
        CBarFont font(&dc, m_bStockFont, m_nStockFont, m_FontName, m_nFontSize, m_bFontBold, m_bFontItalic);
        height = dc.GetTextExtent(CString(L"M")).cy;
    }
    int borders[3] = {0, 0, 0};
    if (m_hWnd) ::SendMessageW(m_hWnd, SB_GETBORDERS, 0, (LPARAM)borders);
    CRect inside(0, 0, 0, 0);
    CalcInsideRect(inside, horz);
    // The rectangle began empty, so borders taken off by CalcInsideRect make its height negative,
    // and subtracting it adds them. With text 16, control border 2, system border 1 and inner
    // height -2, the result is 16 + 4 + 2 + 2 - 1 = 23.
    height += 2 * borders[1] + 2 * ::GetSystemMetrics(SM_CYBORDER) - inside.Height() - 1;
    // The huge width makes the bar stretch over the whole row it is docked in.
    return CSize(32767, height);
}

int CCmndBar::OnCreate(LPCREATESTRUCT cs)
{
    if (CControlBar::OnCreate(cs) == -1) return -1;
    // One timer serves the caret, the highlighted keyword and the check of the Ctrl key; OnTimer
    // compares against the id kept here.
    m_timerID = SetTimer(m_nTimerEvent, m_nTimerPeriod, nullptr);
    S4_ASSERT(m_timerID != 0);
    return 0;
}

void CCmndBar::OnDestroy()
{
    CControlBar::OnDestroy();
    const BOOL r = KillTimer(m_timerID);
    S4_ASSERT(r != FALSE);
}

void CCmndBar::_TranslateHints()
{
    // Each hint is overwritten by its translation, so a second pass would try to translate text
    // that is already translated.
    if (!m_bHintsPending) return;
    m_bHintsPending = 0;
    for (CString* hint : {&m_HintZumPomeri, &m_HintDinamickiZum, &m_HintCtrl, &m_HintOrbit})
        *hint = gPyLang.Do((LPCWSTR)*hint);
}

// The picture is built in a memory bitmap and copied in one go, which avoids flicker. The inner
// scope closes the paint context before Default runs, so the area is already validated when the
// control's own procedure gets the message.
void CCmndBar::OnPaint()
{
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
        CBitmap* old = memory.SelectObject(&bitmap);
        _PaintTo(&memory);
        dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
        // The bitmap must be out of the memory context before its destructor deletes it.
        memory.SelectObject(old);
    }
    Default();
}

// Draws one piece of text and moves pos past it, so successive calls form a line. The colours and
// background mode of the context are restored, while an empty text changes nothing.
void CCmndBar::_TextOut(CDC* dc, CPoint& pos, CString const& text, int hot)
{
    if (text.IsEmpty()) return;
    CBarFont font(dc, m_bStockFont, m_nStockFont, m_FontName, m_nFontSize, m_bFontBold, m_bFontItalic);
    const CSize size = dc->GetTextExtent(text);
    const COLORREF oldColour = dc->GetTextColor();
    const COLORREF oldBk = dc->GetBkColor();
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(m_TextColor);
    hot = hot && m_bHighlight;
    if (hot && !m_bHighlightFrame)
    {
        // Exclusive-or with 0xFFFFFF inverts a colour for the pressed look: 0xD77800 becomes
        // 0x2887FF. With 0 it stays as it is.
        const COLORREF flip = m_bHotPressed ? 0xFFFFFF : 0;
        dc->SetBkMode(OPAQUE);
        dc->SetBkColor(::GetSysColor(COLOR_HIGHLIGHT) ^ flip);
        dc->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT) ^ flip);
    }
    dc->TextOut(pos.x, pos.y, text);
    if (hot && m_bHighlightFrame)
    {
        COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT), shadow = ::GetSysColor(COLOR_BTNSHADOW);
        // Light above and left with shadow below and right looks raised; swapping the two makes
        // the keyword look pressed.
        if (m_bHotPressed) std::swap(light, shadow);
        const CRect box(pos.x - 1, pos.y - 1, pos.x + size.cx + 1, pos.y + size.cy + 1);
        dc->FillSolidRect(box.left, box.top, box.Width(), 1, light);
        dc->FillSolidRect(box.left, box.top, 1, box.Height(), light);
        dc->FillSolidRect(box.left, box.bottom - 1, box.Width(), 1, shadow);
        dc->FillSolidRect(box.right - 1, box.top, 1, box.Height(), shadow);
    }
    dc->SetBkMode(oldMode);
    dc->SetBkColor(oldBk);
    dc->SetTextColor(oldColour);
    pos.x += size.cx;
}

// Needs a non-null option, which _PaintTo ensures by leaving first when the bar is inactive.
void CCmndBar::_ShowPrefix(CDC* dc, CPoint& pos)
{
    CString text;
    COLORREF colour = 0;
    if (m_pOption->GetPrefix(colour))
    {
        int h = 0;
        {
            CBarFont font(dc, m_bStockFont, m_nStockFont, m_FontName, m_nFontSize, m_bFontBold,
                          m_bFontItalic);
            h = dc->GetTextExtent(CString(L"M")).cy;
        }
        CPen pen(PS_SOLID, 1, colour);
        CBrush brush(colour);
        CPen* oldPen = dc->SelectObject(&pen);
        CBrush* oldBrush = dc->SelectObject(&brush);
        // The dot is as high as a capital M with half that height free on both sides: for h = 16
        // it spans x + 8 to x + 24, and the text goes on at x + 32.
        dc->Ellipse(pos.x + h / 2, pos.y, pos.x + 3 * h / 2, pos.y + h);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
        pos.x += 2 * h;
    }
    else if (m_pOption->GetPrefix(text))
        _TextOut(dc, pos, L"<" + text + L"> ", 0);
}

CString CCmndBar::_DefaultText() const
{
    CCmndResult value;
    if (!m_pOption || !m_pOption->GetDefault(value)) return CString();
    const int kind = value.GetResultType();
    // A keyword default is marked inside the keyword list by _PaintTo, so it gets no text here.
    if (kind & CCmndResult::rtOption) return CString();
    int count = 0;
    double number = 0;
    CString text;
    CTacka point;
    // Tested before the plain numbers, because a multi-distance also answers the int and double
    // getters. A count of 3 and a distance of 2.5 give "<3*2.5>", or "<@3*2.5>" when relative.
    if (kind & CCmndResult::rtMultiDistance)
    {
        value.GetResult(count);
        value.GetResult(number);
        return Format(value.IsRelative() ? L"<@%d*%g>" : L"<%d*%g>", count, number);
    }
    if (value.GetResult(point))
    {
        CCmndGfxContext* gc = m_pCurrentGC;
        if (!gc) return Format(L"<%g,%g>", point.GetX(), point.GetY());
        CMapping2d3d const& mapping = gc->GetMapping2d3d();
        CGlobalGraphObj* ggo = gc->GetGGO();
        const int ortho = gc->GetDomainStatus().IsUsingOrthoMode();
        // Picked points and points typed in 2D hold view coordinates, others hold global ones; the
        // two branches add the reference point in the matching system. A relative (2, 3) with the
        // 2D reference (10, 10) shows as "<12,13>" in orthogonal mode.
        if (!value.IsKbd() || value.IsKbdAnd2d())
        {
            if (value.IsRelative() && ggo)
            {
                const CTacka2d ref = gc->To2d(ggo->GetRefPoint3d());
                point = CTacka(point.GetX() + ref.GetX(), point.GetY() + ref.GetY(), 0);
            }
            if (ortho) return Format(L"<%g,%g>", point.GetX(), point.GetY());
            // Outside orthogonal mode the view point is converted so that three global coordinates
            // can be shown.
            point = mapping.ToGlobal(CTacka2d(point.GetX(), point.GetY()));
        }
        else
        {
            if (value.IsRelative() && ggo)
            {
                CTacka const& ref = ggo->GetRefPoint3d();
                point =
                    CTacka(point.GetX() + ref.GetX(), point.GetY() + ref.GetY(), point.GetZ() + ref.GetZ());
            }
            if (ortho)
            {
                point = mapping.ToDrawing(point);
                return Format(L"<%g,%g>", point.GetX(), point.GetY());
            }
        }
        return Format(L"<%g,%g,%g>", point.GetX(), point.GetY(), point.GetZ());
    }
    if (value.GetResult(number)) return Format(L"<%g>", number);
    if (value.GetResult(count)) return Format(L"<%d>", count);
    if (value.GetResult(text)) return L"<" + text + L">";
    return CString();
}

// The first state that applies wins: orbit hint, Ctrl hint, idle or dynamic-mode text, then the
// prompt. A prompt "Pick" with keywords Line and Arc, Line as default and 12 typed reads "Pick (
// <Line> / Arc ): 12_".
void CCmndBar::_PaintTo(CDC* dc)
{
    _TranslateHints();
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    CPoint pos(m_cxLeftBorder, m_cyTopBorder);
    if (_IsOrbit())
    {
        _TextOut(dc, pos, m_HintOrbit, 0);
        return;
    }
    if (m_bCtrlDown && !m_CmndDynPan && !m_CmndDynZoom && !m_bFastCommand && !IsCommandActiveAndTransparent())
    {
        _TextOut(dc, pos, m_HintCtrl, 0);
        return;
    }
    const int active = IsActive();
    if (!active)
    {
        _TextOut(dc, pos,
                 m_CmndDynPan    ? m_HintZumPomeri
                 : m_CmndDynZoom ? m_HintDinamickiZum
                                 : m_InactiveText,
                 0);
        return;
    }
    _ShowPrefix(dc, pos);
    CString prompt;
    m_pOption->GetCmndLineDesc(prompt);
    _TextOut(dc, pos, prompt, 0);
    _TextOut(dc, pos, L" ", 0);
    const int count = OptionsTotal();
    if (count > 0)
    {
        // The command can change the keywords of its option without telling the bar; the position
        // array is then rebuilt so that the loop below stays inside it.
        if (count != m_nOptionCount) SetOption(m_pOption);
        CCmndResult value;
        // -1 equals no index, so no keyword is marked when the default is of another kind.
        int defaultKey = -1;
        if (m_pOption->GetDefault(value) && (value.GetResultType() & CCmndResult::rtOption))
            value.GetResult(defaultKey);
        _TextOut(dc, pos, L"(", 0);
        for (int i = 0; i < count; ++i)
        {
            if (i > 0) _TextOut(dc, pos, L"/", 0);
            // These positions are what _HitOption reads, so hits follow the most recently painted
            // layout.
            m_OptionPos[i] = pos.x;
            const int hot = i == m_nHotOption;
            _TextOut(dc, pos, i == defaultKey ? L" <" : L" ", hot);
            _TextOut(dc, pos, m_pOption->Query(i, CCmndOption::qtText), hot);
            _TextOut(dc, pos, i == defaultKey ? L"> " : L" ", hot);
        }
        m_OptionPos[count] = pos.x;
        _TextOut(dc, pos, L")", 0);
    }
    _TextOut(dc, pos, _DefaultText(), 0);
    _TextOut(dc, pos, L": ", 0);
    _TextOut(dc, pos, CString(m_Line), 0);
    if (!m_bCaretBlink || m_bCaretOn) _TextOut(dc, pos, m_bCaretBar ? L"|" : L"_", 0);
}

int CCmndBar::_HitOption(CPoint const& point) const
{
    if (!m_OptionPos || m_nOptionCount <= 0 || !m_hWnd) return -1;
    CRect client;
    GetClientRect(&client);
    if (point.y < client.top || point.y >= client.bottom) return -1;
    // A keyword's range runs up to the start of the next one and so includes the slash between
    // them. The exact start positions belong to no keyword.
    for (int i = 0; i < m_nOptionCount; ++i)
        if (m_OptionPos[i] < point.x && point.x < m_OptionPos[i + 1]) return i;
    return -1;
}

void CCmndBar::OnMouseMove(UINT flags, CPoint point)
{
    if (!IsActive()) return;
    const int hot = _HitOption(point);
    m_bHotPressed = (flags & MK_LBUTTON) ? 1 : 0;
    // Repaints only when the pointer enters another keyword or leaves them, not on each move.
    if (hot == m_nHotOption) return;
    m_nHotOption = hot;
    _Repaint();
}

void CCmndBar::OnLButtonDown(UINT flags, CPoint point)
{
    if (IsActive())
    {
        m_bHotPressed = 0;
        if (_HitOption(point) >= 0)
        {
            m_bHotPressed = 1;
            _Repaint();
        }
    }
    CControlBar::OnLButtonDown(flags, point);
}

void CCmndBar::OnLButtonUp(UINT flags, CPoint point)
{
    if (IsActive())
    {
        m_bHotPressed = 0;
        const int hit = _HitOption(point);
        if (hit >= 0)
        {
            // The index goes out as a mouse answer for the current context; it equals the index
            // that typing the keyword's key would give.
            if (m_pOption->CheckRequest(CCmndResult::rtOption))
                SendMouseResult(m_pCmndManager, CCmndResult::rtOption, hit, m_pCurrentGC);
            m_nHotOption = -1;
            // A set m_bSkipLineClear keeps the typed text through this one click and is then
            // reset.
            if (!m_bSkipLineClear)
            {
                m_nLineLength = 0;
                m_Line[0] = 0;
            }
            _Repaint();
            m_bSkipLineClear = 0;
        }
    }
    CControlBar::OnLButtonUp(flags, point);
}

void CCmndBar::OnTimer(UINT_PTR id)
{
    if (id != m_timerID)
    {
        CControlBar::OnTimer(id);
        return;
    }
    // The release of Ctrl may have gone to another window, which would leave the hint showing;
    // polling the key state catches that.
    if (m_bCtrlDown && ::GetKeyState(VK_CONTROL) >= 0)
    {
        m_bCtrlDown = 0;
        _Repaint();
    }
    if (IsActive())
    {
        // The cursor is polled because a bar gets no move message once the pointer has left it,
        // and the highlight would stay. With a blinking caret, tick 0 is used for the caret
        // instead.
        if (!m_bCaretBlink || m_nTick != 0)
        {
            CPoint mouse;
            ::GetCursorPos(&mouse);
            ScreenToClient(&mouse);
            const int hot = _HitOption(mouse);
            if (hot != m_nHotOption)
            {
                m_nHotOption = hot;
                _Repaint();
            }
        }
        else
        {
            m_bCaretOn = !m_bCaretOn;
            _Repaint();
        }
    }
    // Counts from 0 to m_nBlinkTicks - 1, so the divisor must not be 0. With 5, a blinking caret
    // would flip once in five timer periods.
    m_nTick = (m_nTick + 1) % m_nBlinkTicks;
}
