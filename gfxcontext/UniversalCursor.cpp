/*
 * Keeps a program-drawn mouse cursor on top of a picture by XOR: drawing the same lines twice at
 * the same point restores what was beneath. Show draws at m_Position and notes it in
 * m_DrawnPosition, Hide repeats the drawing there, and m_bHidden makes the two alternate. Whatever
 * affects the shape has to change while the cursor is hidden, which Redrawn arranges for type,
 * angles, jumps and domain state. Around a repaint OnEraseBkgnd comes first and OnDraw last, while
 * OnTimer takes the cursor away once the mouse has left. Kinds from -100 to -82 appear as system
 * cursors from g_hKurzoriPregleda.
 */
#include "gfxcontext/UniversalCursor.h"

#include "gfxcontext/GfxStatics.h"

#include "coresvc/Assert.h"
#include "gfx/CDC.h"
#include "gfx/CPen.h"
#include "gfx/CRgn.h"
#include "host/DocManager.h"
#include "settings/DialogDrawSettings.h"
#include "ui/CWnd.h"
#include "ui/Cursor.h"
#include "ui/Mouse.h"
#include "ui/Window.h"

#include <cmath>
#include <cstdlib>

int CUniversalCursor::s_bExternalKoncanicaCursor = 0;

namespace
{
// Limits the check in OnTimer that the system cursor is still one of ours.
int g_nProveraKursora = 0;

// One entry for each icon kind from -100 to -82, and the blank cursor for every other kind.
const int kFirstIconKind = -100;
const int kLastIconKind = -82;
// The entry after the icon kinds: -82 + 100 + 1 = 19, so the table has 20 entries.
const int kBlankCursorEntry = kLastIconKind - kFirstIconKind + 1;
static_assert(kBlankCursorEntry + 1 == kBrojKurzoraPregleda);

// Kind -100 gives entry 0 and -82 gives 18; 0, the drawn kinds and everything else give the blank
// entry 19.
int CursorTableIndex(int kind)
{
    return kind >= kFirstIconKind && kind <= kLastIconKind ? kind - kFirstIconKind : kBlankCursorEntry;
}

// Plain mean of the three channels, 0 to 255; pure red, for example, counts as 85.
int CursorBrightness(COLORREF c)
{
    return (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3;
}

// Into [-90, 90).
double CursorNormalisedAngle(double angle)
{
    // A line looks the same after half a turn, so whole multiples of 180 are taken off: 100
    // becomes -80, and 90 becomes -90.
    return angle - std::floor((angle + 90.0) / 180.0) * 180.0;
}

// The cross-hair switch exchanges the short sight (4) and the full-window cross-hair (8).
int CursorExchangedKind(int kind, int koncanica)
{
    // Kinds with neither bit, such as the box (1), the circle (2) or the zoom rectangle (16), pass
    // unchanged. With the switch on, 5 (sight and box) becomes 9 (cross-hair and box); with it
    // off, 9 becomes 5.
    if (!(kind & (4 | 8))) return kind;
    return koncanica ? (kind | 8) & ~4 : (kind | 4) & ~8;
}

// The arrow outside the domain, tip at (0, 0), y downwards.
const POINT kNotInDomainArrow[] = {
    {0, 0},  {0, 1},  {0, 2},  {0, 3},  {0, 4},  {0, 5},  {0, 6},  {0, 7},  {0, 8},  {0, 9},
    {0, 10}, {0, 11}, {0, 12}, {0, 13}, {1, 12}, {2, 11}, {3, 10}, {4, 11}, {4, 12}, {5, 13},
    {5, 14}, {6, 15}, {6, 16}, {7, 17}, {8, 17}, {9, 16}, {9, 15}, {8, 14}, {8, 13}, {7, 12},
    {7, 11}, {6, 10}, {6, 9},  {7, 9},  {8, 9},  {9, 9},  {10, 9}, {9, 8},  {8, 7},  {7, 6},
    {6, 5},  {5, 4},  {4, 3},  {3, 2},  {2, 1},  {1, 0},
};

// Keeps a clip region selected into the DC for the life of the scope.
class CCursorClipScope
{
public:
    CCursorClipScope(CDC* dc, CRgn* region) : m_dc(dc) { m_dc->SelectClipRgn(region); }
    ~CCursorClipScope() { m_dc->SelectClipRgn(nullptr); }

private:
    CDC* m_dc;
};
} // namespace

// Starts hidden, so the first Show really draws. Both colour pointers are aimed at the cursor's
// own fields first and then moved to the display settings.
CUniversalCursor::CUniversalCursor()
    : m_bHidden(1), m_bShowAfterDraw(1), m_pWnd(nullptr), m_timerID(0),
      m_bKoncanica(s_bExternalKoncanicaCursor), m_bNotInDomain(0), m_BackgroundColor(0),
      m_pBackgroundColor(&m_BackgroundColor), m_CursorColor(0), m_pCursorColor(&m_CursorColor)
{
    CalcCachedData();
    SetBackgroundColor();
    SetCursorColor();
    m_Cursor.m_nTip = pgCursor::WindowsStrelica;
}

CUniversalCursor::CUniversalCursor(const CUniversalCursor& other)
{
    CopyFrom(other);
}

CUniversalCursor& CUniversalCursor::operator=(const CUniversalCursor& other)
{
    if (this != &other) CopyFrom(other);
    return *this;
}

// Takes over the shown state as well as the shape. The timer id is only copied; no new timer is
// started for the copy.
void CUniversalCursor::CopyFrom(const CUniversalCursor& other)
{
    m_bHidden = other.m_bHidden;
    m_bShowAfterDraw = other.m_bShowAfterDraw;
    m_Position = other.m_Position;
    m_DrawnPosition = other.m_DrawnPosition;
    m_Cursor = other.m_Cursor;
    m_ZoomAnchor = other.m_ZoomAnchor;
    m_pWnd = other.m_pWnd;
    m_timerID = other.m_timerID;
    m_bKoncanica = other.m_bKoncanica;
    m_bNotInDomain = other.m_bNotInDomain;
    m_BackgroundColor = other.m_BackgroundColor;
    // A pointer to the source's own colour must be turned to this object's field, or it would
    // dangle once the source is gone. A pointer into the display settings is copied as it is.
    m_pBackgroundColor =
        other.m_pBackgroundColor == &other.m_BackgroundColor ? &m_BackgroundColor : other.m_pBackgroundColor;
    m_CursorColor = other.m_CursorColor;
    m_pCursorColor = other.m_pCursorColor == &other.m_CursorColor ? &m_CursorColor : other.m_pCursorColor;
    for (int i = 0; i < 3; ++i)
    {
        m_Sin[i] = other.m_Sin[i];
        m_Cos[i] = other.m_Cos[i];
        m_Dx[i] = other.m_Dx[i];
        m_Dy[i] = other.m_Dy[i];
    }
}

CUniversalCursor::~CUniversalCursor() = default;

void CUniversalCursor::hookDragModeDraw(CPoint const&, CDC*, int) const {}

CRect CUniversalCursor::hookGetDeviceWindow() const
{
    CRect r;
    if (m_pWnd) m_pWnd->GetClientRect(&r);
    return r;
}

// The window must already exist, because the timer is set on it; from here on it also defines the
// drawing area and the client coordinates.
void CUniversalCursor::AttachTimer(CWnd* wnd)
{
    m_pWnd = wnd;
    m_timerID = m_pWnd->SetTimer(TimerId, TimerPeriod, nullptr);
    S4_ASSERT(m_timerID);
    // The class cursor stays: clearing it would change every window of the class in the
    // process. The window of the cursor sets it on WM_SETCURSOR.
}

CPoint CUniversalCursor::GetPosition() const
{
    CPoint p;
    ::GetCursorPos(&p);
    // Without a window the result stays in screen coordinates.
    if (m_pWnd) m_pWnd->ScreenToClient(&p);
    return p;
}

// Hide has to run before the change, since it erases by repeating the old shape; with the new
// values it would leave the old lines and add others. A cursor that was hidden stays hidden.
template <class F> void CUniversalCursor::Redrawn(CDC* dc, F change)
{
    int const shown = !m_bHidden;
    if (shown) Hide(dc);
    change();
    if (shown) Show(dc);
}

void CUniversalCursor::ChangeType(pgCursor::Type kind, CDC* dc)
{
    ChangeType(kind, m_Cursor.m_nNacinNisana, dc);
}

void CUniversalCursor::ChangeType(pgCursor::Type kind, int thirdLine, CDC* dc)
{
    // Also keeps the zoom anchor: asking again for the same kind does not move the fixed corner of
    // a rectangle in progress.
    if (kind == m_Cursor.m_nTip && thirdLine == m_Cursor.m_nNacinNisana) return;
    Redrawn(dc,
            [&]
            {
                m_Cursor.m_nTip = kind;
                m_Cursor.m_nNacinNisana = thirdLine;
                // The mouse position at the change of kind becomes the fixed corner of the zoom
                // rectangle. It is set inside the change because Hide may still need the old
                // anchor.
                m_ZoomAnchor = GetPosition();
            });
}

void CUniversalCursor::ChangeAngles(double a1, double a2, double a3, CDC* dc, int on1, int on2, int on3)
{
    // The stored angles are normalised, so a repeated 100 is compared with the stored -80 and goes
    // through the redraw again.
    if (a1 == m_Cursor.m_dUgao1 && a2 == m_Cursor.m_dUgao2 && a3 == m_Cursor.m_dUgao3 &&
        on1 == m_Cursor.m_bOsa1 && on2 == m_Cursor.m_bOsa2 && on3 == m_Cursor.m_bOsa3)
        return;
    Redrawn(dc,
            [&]
            {
                m_Cursor.m_dUgao1 = a1;
                m_Cursor.m_dUgao2 = a2;
                m_Cursor.m_dUgao3 = a3;
                m_Cursor.m_bOsa1 = on1;
                m_Cursor.m_bOsa2 = on2;
                m_Cursor.m_bOsa3 = on3;
                // Part of the change, so that Hide still draws with the old line ends and Show
                // with the new ones.
                CalcCachedData();
            });
}

// The point is in client coordinates; it is converted for the system cursor, which is moved after
// the drawn one.
void CUniversalCursor::JumpTo(CPoint const& point, CDC* dc)
{
    if (point == m_Position) return;
    Redrawn(dc, [&] { m_Position = point; });
    CPoint screen = point;
    if (m_pWnd) m_pWnd->ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
}

void CUniversalCursor::OnMouseMove(CPoint const& point, CDC* dc)
{
    // Erases at m_DrawnPosition, so the new m_Position does not disturb it. Show also brings back
    // a cursor that the timer took away.
    Hide(dc);
    m_Position = point;
    Show(dc);
}

void CUniversalCursor::OnEraseBkgnd(CDC* dc)
{
    // The cursor must come off while the old picture is still there, because XOR on a new picture
    // would draw it instead of erasing it. m_bShowAfterDraw tells OnDraw whether to put it back.
    if (!m_bHidden)
    {
        m_bShowAfterDraw = 1;
        Hide(dc);
    }
    else
        m_bShowAfterDraw = 0;
}

void CUniversalCursor::OnDraw(CDC* dc)
{
    CalcCachedData();
    if (m_bShowAfterDraw) Show(dc);
}

void CUniversalCursor::OnTimer(CDC* dc)
{
    // The switch is taken over only by kinds that are not icons, and only while the blank system
    // cursor is set, as a sign that a drawn cursor is in use.
    if (m_bKoncanica != s_bExternalKoncanicaCursor && m_Cursor.m_nTip >= 0 && gfnIsOverlayCursor())
    {
        // Must precede the assignment, since m_bKoncanica decides whether the sight or the
        // cross-hair is drawn and so also which of them gets erased.
        Hide(dc);
        m_bKoncanica = s_bExternalKoncanicaCursor;
        Show(dc);
    }
    CPoint const position = GetPosition();
    if (hookGetDeviceWindow().PtInRect(position) && dc->PtVisible(position))
    {
        // The counter is shared by all cursors. Up to 100 ticks that find one of the table's
        // cursors are counted; the first tick that finds a foreign one redraws, which sets the
        // system cursor through InitInvisible, and 101 ends the checking.
        if (g_nProveraKursora < 100)
        {
            if (gfnIsUniversalCursor())
                ++g_nProveraKursora;
            else
            {
                Hide(dc);
                Show(dc);
                g_nProveraKursora = 101;
            }
        }
        return;
    }
    // The mouse is outside the area or over a covered part. The cursor stays erased until a later
    // call shows it, and the positions may change only after Hide has used the drawn one.
    Hide(dc);
    m_DrawnPosition = m_Position;
    m_Position = position;
}

void CUniversalCursor::SetNotInDomainCursor(int on, CDC* dc)
{
    if (on == m_bNotInDomain) return;
    Redrawn(dc, [&] { m_bNotInDomain = on; });
}

void CUniversalCursor::SetBackgroundColor(COLORREF c)
{
    m_BackgroundColor = c;
    m_pBackgroundColor = &m_BackgroundColor;
}

void CUniversalCursor::SetBackgroundColor()
{
    // The pointer follows the settings, so a colour changed there is used by the next drawing
    // without another call.
    m_pBackgroundColor = CDialogDrawSettings::Instance().Ptr_Pozadina();
}

void CUniversalCursor::SetCursorColor(COLORREF c)
{
    m_CursorColor = c;
    m_pCursorColor = &m_CursorColor;
}

void CUniversalCursor::SetCursorColor()
{
    m_pCursorColor = &CDialogDrawSettings::Instance().Ptr_Kurzor()->m_crBoja;
}

void CUniversalCursor::Show(CDC* dc)
{
    // A second drawing in a row would erase the cursor instead of showing it.
    if (!m_bHidden) return;
    InitInvisible();
    // m_bHidden changes only after the drawing, here and in Hide, so hookDragModeDraw receives 1
    // when the cursor is being drawn and 0 when it is being erased.
    Draw(m_Position, dc);
    m_DrawnPosition = m_Position;
    m_bHidden = 0;
}

void CUniversalCursor::Hide(CDC* dc)
{
    if (m_bHidden) return;
    // Uses the point of the last drawing, because m_Position may have moved on since.
    Draw(m_DrawnPosition, dc);
    m_bHidden = 1;
}

void CUniversalCursor::InitInvisible() const
{
    // For a drawn kind the system cursor is blanked only while the mouse is in the area, so that
    // it is not blanked over other windows. Icon kinds and 0 are set wherever the mouse is.
    if (m_Cursor.m_nTip <= 0 || hookGetDeviceWindow().PtInRect(GetPosition())) gfnSetCursor(m_Cursor.m_nTip);
}

void CUniversalCursor::Draw(CPoint const& point, CDC* dc) const
{
    if (m_Cursor.m_nTip >= 0) DrawCursorDecision(dc, hookGetDeviceWindow(), point);
}

void CUniversalCursor::DrawCursorDecision(CDC* dc, CRect const& area, CPoint const& point) const
{
    int const kind = m_Cursor.m_nTip;
    if (kind < 1) return;
    int const oldRop = dc->SetROP2(R2_XORPEN);
    bool const inside = area.PtInRect(point) != 0;
    // The drag graphics are drawn under XOR as well, before the cursor's pen is selected. Kinds
    // with bit 0x10, the zoom rectangles, go without them.
    if (inside && !(kind & 0x10)) hookDragModeDraw(point, dc, m_bHidden);
    CPen pen(PS_SOLID, 1, Color());
    CPen* oldPen = dc->SelectObject(&pen);

    pgCursorSizeColor const sizes = CDialogDrawSettings::Instance().Get_Kurzor();
    if (m_bNotInDomain)
    {
        if (inside) DrawBaseCursorNotInDomain(dc, area, point, sizes.m_dVelicinaKutije);
    }
    else
    {
        // The kind is a sum of bits: 1 box, 2 circle, 4 short sight, 8 cross-hair. So 6 draws
        // sight and circle, and 4 alone falls to the default.
        switch (CursorExchangedKind(kind, m_bKoncanica))
        {
        case 1:
            if (inside) DrawBaseCursorBox(dc, area, point, sizes.m_dVelicinaKutije);
            break;
        case 2:
            if (inside) DrawBaseCursorKrug(dc, area, point, sizes.m_dVelicinaKutije);
            break;
        case 5:
            if (inside)
            {
                DrawBaseCursorNisan(dc, area, point, sizes.m_dVelicinaNisana);
                DrawBaseCursorBox(dc, area, point, sizes.m_dVelicinaKutije);
            }
            break;
        case 6:
            if (inside)
            {
                DrawBaseCursorNisan(dc, area, point, sizes.m_dVelicinaNisana);
                DrawBaseCursorKrug(dc, area, point, sizes.m_dVelicinaKutije);
            }
            break;
        case 8:
            if (inside) DrawBaseCursorKoncanica(dc, area, point);
            break;
        case 9:
            if (inside)
            {
                DrawBaseCursorKoncanica(dc, area, point);
                DrawBaseCursorBox(dc, area, point, sizes.m_dVelicinaKutije);
            }
            break;
        case 10:
            if (inside)
            {
                DrawBaseCursorKoncanica(dc, area, point);
                DrawBaseCursorKrug(dc, area, point, sizes.m_dVelicinaKutije);
            }
            break;
        case 16:
        case 17:
        case 18:
            // Drawn even with the mouse outside: the anchor may still be inside, and the clip
            // region cuts off the rest.
            DrawBaseCursorZoomRect(dc, area, point);
            break;
        default:
            if (inside) DrawBaseCursorNisan(dc, area, point, sizes.m_dVelicinaNisana);
            break;
        }
    }
    // The pen must leave the DC before its destructor deletes it.
    dc->SelectObject(oldPen);
    dc->SetROP2(oldRop);
}

void CUniversalCursor::DrawBaseCursorBox(CDC* dc, CRect const& area, CPoint const& point, double size) const
{
    CRgn clip;
    clip.CreateRectRgn(area.left, area.top, area.right, area.bottom);
    CCursorClipScope scope(dc, &clip);
    // Half the side, with the fraction cut off: a size of 5.9 gives 5, a box from x - 5 to x + 5.
    int const a = static_cast<int>(size);
    POINT const box[] = {{point.x - a, point.y - a},
                         {point.x - a, point.y + a},
                         {point.x + a, point.y + a},
                         {point.x + a, point.y - a},
                         {point.x - a, point.y - a}};
    dc->Polyline(box, 5);
}

void CUniversalCursor::DrawBaseCursorKrug(CDC* dc, CRect const& area, CPoint const& point, double size) const
{
    CRgn clip;
    clip.CreateRectRgn(area.left, area.top, area.right, area.bottom);
    CCursorClipScope scope(dc, &clip);
    int const r = static_cast<int>(size);
    // The hollow brush keeps the picture inside the circle untouched.
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    // Ellipse leaves out the right and bottom edges, so the extra 1 centres the circle: x = 100
    // and r = 5 cover 95 to 105.
    dc->Ellipse(point.x - r, point.y - r, point.x + r + 1, point.y + r + 1);
    dc->SelectObject(static_cast<CBrush*>(oldBrush));
}

void CUniversalCursor::DrawBaseCursorNisan(CDC* dc, CRect const& area, CPoint const& point, double size) const
{
    int const r = static_cast<int>(size);
    CRgn rect;
    rect.CreateRectRgn(area.left, area.top, area.right, area.bottom);
    CRgn clip;
    clip.CreateEllipticRgn(point.x - r, point.y - r, point.x + r + 2, point.y + r + 2);
    // Selecting a clip region replaces the one before, so circle and drawing area must be joined
    // into one. The circle shortens the long lines of DrawLines to the size of the sight.
    clip.CombineRgn(&clip, &rect, RGN_AND);
    CCursorClipScope scope(dc, &clip);
    DrawLines(dc, point, size);
}

void CUniversalCursor::DrawBaseCursorKoncanica(CDC* dc, CRect const& area, CPoint const& point) const
{
    CRgn clip;
    clip.CreateRectRgn(area.left, area.top, area.right, area.bottom);
    CCursorClipScope scope(dc, &clip);
    DrawLines(dc, point, 100.0);
}

void CUniversalCursor::DrawLines(CDC* dc, CPoint const& point, double r) const
{
    // The third line needs its own switch and a nonzero m_nNacinNisana.
    int on[3] = {m_Cursor.m_bOsa1, m_Cursor.m_bOsa2, m_Cursor.m_bOsa3 && m_Cursor.m_nNacinNisana};
    // Compares the line ends at radius r in whole pixels and drops at most one line. Lines at 0
    // and 5 degrees coincide at r = 10 (0.87 is cut to 0) but not at r = 100 (8 pixels).
    if (on[0] && on[1] && on[2])
    {
        // XOR would erase a line drawn twice: leave out one of two that coincide on screen.
        auto apart = [&](int i, int j)
        {
            return std::abs(static_cast<int>((m_Sin[i] - m_Sin[j]) * r)) +
                   std::abs(static_cast<int>((m_Cos[i] - m_Cos[j]) * r));
        };
        if (apart(0, 1) <= 1)
            on[0] = 0;
        else if (apart(1, 2) <= 1)
            on[1] = 0;
        else if (apart(2, 0) <= 1)
            on[2] = 0;
    }
    for (int i = 0; i < 3; ++i)
    {
        if (!on[i]) continue;
        // Screen y grows downwards, so the sine is subtracted at the positive end: 45 degrees runs
        // from (x - 2121, y + 2121) to (x + 2121, y - 2121), rising to the right.
        dc->MoveTo(point.x - m_Dx[i], point.y + m_Dy[i]);
        dc->LineTo(point.x + m_Dx[i], point.y - m_Dy[i]);
    }
}

void CUniversalCursor::DrawBaseCursorZoomRect(CDC* dc, CRect const& area, CPoint const& point) const
{
    CRgn clip;
    clip.CreateRectRgn(area.left, area.top, area.right, area.bottom);
    CCursorClipScope scope(dc, &clip);
    POINT const box[] = {{m_ZoomAnchor.x, m_ZoomAnchor.y},
                         {point.x, m_ZoomAnchor.y},
                         {point.x, point.y},
                         {m_ZoomAnchor.x, point.y},
                         {m_ZoomAnchor.x, m_ZoomAnchor.y}};
    dc->Polyline(box, 5);
}

// The outline has a fixed extent of 11 by 18 pixels with its tip at point, so the size is not
// used.
void CUniversalCursor::DrawBaseCursorNotInDomain(CDC* dc, CRect const& area, CPoint const& point,
                                                 double) const
{
    CRgn clip;
    clip.CreateRectRgn(area.left, area.top, area.right, area.bottom);
    CCursorClipScope scope(dc, &clip);
    COLORREF const colour = Color();
    for (POINT const& p : kNotInDomainArrow)
        dc->SetPixel(point.x + p.x, point.y + p.y, colour);
}

COLORREF CUniversalCursor::Color() const
{
    COLORREF const background = *m_pBackgroundColor;
    COLORREF shown = *m_pCursorColor;
    // Too close to the background, the colour becomes white, and black if white is too close as
    // well: 240 on 250 tries 255 and ends with 0.
    if (std::abs(CursorBrightness(shown) - CursorBrightness(background)) <= 32) shown = RGB(255, 255, 255);
    if (std::abs(CursorBrightness(shown) - CursorBrightness(background)) <= 32) shown = RGB(0, 0, 0);
    // XOR with a pixel of the background colour gives exactly the shown colour; over other pixels
    // the result differs. Erasing needs the same value as drawing did.
    return background ^ shown;
}

// Writes the normalised angles back into m_Cursor; running it again changes nothing, so OnDraw may
// repeat it freely.
void CUniversalCursor::CalcCachedData()
{
    double* angles[3] = {&m_Cursor.m_dUgao1, &m_Cursor.m_dUgao2, &m_Cursor.m_dUgao3};
    for (int i = 0; i < 3; ++i)
    {
        *angles[i] = CursorNormalisedAngle(*angles[i]);
        double const radians = *angles[i] * M_PI / 180.0;
        m_Sin[i] = std::sin(radians);
        m_Cos[i] = std::cos(radians);
        m_Dx[i] = static_cast<int>(s_scale * m_Cos[i]);
        m_Dy[i] = static_cast<int>(s_scale * m_Sin[i]);
    }
}

void gfnSetCursor(pgCursor::Type kind)
{
    HCURSOR const cursor = g_hKurzoriPregleda[CursorTableIndex(kind)];
    if (::GetCursor() != cursor) ::SetCursor(cursor);
}

int gfnIsUniversalCursor()
{
    HCURSOR const current = ::GetCursor();
    // Null entries are skipped, otherwise an entry that failed to load would match when no system
    // cursor is set.
    for (HCURSOR c : g_hKurzoriPregleda)
        if (c && c == current) return 1;
    return 0;
}

int gfnIsOverlayCursor()
{
    return g_hKurzoriPregleda[kBlankCursorEntry] && ::GetCursor() == g_hKurzoriPregleda[kBlankCursorEntry]
               ? 1
               : 0;
}

void gfnLoadCursorTable(HINSTANCE module)
{
    // The rows follow CursorTableIndex: the first belongs to kind -100, the last is the blank
    // cursor. Changing their order changes the image of a kind.
    struct SourceOfKind
    {
        LPCWSTR system; // null: the module's resource
        UINT resource;
    };
    // Made at the call: the module may be attached before this file's statics are.
    const SourceOfKind sources[kBlankCursorEntry + 1] = {
        {IDC_ARROW, 0},   {nullptr, 12002}, {nullptr, 12004},  {nullptr, 12003},  {nullptr, 12005},
        {nullptr, 12007}, {nullptr, 12009}, {nullptr, 12010},  {nullptr, 12008},  {nullptr, 12011},
        {nullptr, 12013}, {nullptr, 12001}, {nullptr, 12012},  {nullptr, 12014},  {IDC_SIZEALL, 0},
        {IDC_SIZEWE, 0},  {IDC_SIZENS, 0},  {IDC_SIZENESW, 0}, {IDC_SIZENWSE, 0}, {nullptr, 12006},
    };
    acDocManager->pushResourceHandle(module);
    for (int i = 0; i <= kBlankCursorEntry; ++i)
        g_hKurzoriPregleda[i] = sources[i].system
                                    ? ::LoadCursorW(nullptr, sources[i].system)
                                    : ::LoadCursorW(module, MAKEINTRESOURCEW(sources[i].resource));
    acDocManager->popResourceHandle();
}
