/*
 * Shows a colour on a button and lets the user change it from a drop-down palette of twenty cells
 * or the full colour dialog. A click runs the palette modally; the palette stores the chosen cell
 * and the button then copies that cell's colour into the variable bound by SetColorSource. Table
 * and usage ranks are shared by all these buttons, so a colour added through one appears in the
 * others, and Store and Load keep both in the application's profile.
 */
#include "uicontrols/ColorBtnST.h"
#include "uicontrols/ResourceScope.h"
#include "coresvc/Assert.h"
#include "host/CWinApp.h"
#include "os/System.h"
#include "ui/CColorDialog.h"
#include "ui/DialogTemplate.h"
#include "ui/System.h"
#include "uicontrols/BitmapBtnST.h"

#include <algorithm>
#include <array>

namespace
{
const int kCells = CColorSelectDialog::kCells;

constexpr std::array<COLORREF, kCells> kDefaultTable = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
    RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
// Rank 1 is the most recently used cell and 20 the least. By default cell 10 holds rank 20, so it
// is the first to be replaced by a new colour.
constexpr std::array<BYTE, kCells> kDefaultRanks = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19,
                                                    20, 18, 16, 14, 12, 10, 8,  6,  4,  2};

// The table and ranks shared by every true-colour button of the process.
std::array<COLORREF, kCells> gTabela = kDefaultTable;
// Must stay a permutation of 1 to 20, as the search for the cell to replace relies on finding rank
// 20.
std::array<BYTE, kCells> gRangovi = kDefaultRanks;

const wchar_t kSection[] = L"ColorData";
const wchar_t kTableEntry[] = L"ColorTable";
const wchar_t kRanksEntry[] = L"MRU";

// The cell becomes the most recently used: every more recent one moves down a rank.
void Upotrebljena(int cell)
{
    // Using a cell of rank 5 turns ranks 1 to 4 into 2 to 5 and gives it rank 1; ranks from 6 up
    // stay, so each rank still occurs once.
    const BYTE rank = gRangovi[cell];
    for (BYTE& r : gRangovi)
        if (r < rank) ++r;
    gRangovi[cell] = 1;
}

// The ranks hold each of 1 to 20 once.
bool JePermutacija(const BYTE* ranks)
{
    bool seen[kCells + 1] = {};
    for (int i = 0; i < kCells; ++i)
    {
        // The range test comes first, as the value then indexes the array. Twenty values in range
        // without a repeat must be all of 1 to 20.
        if (ranks[i] < 1 || ranks[i] > kCells || seen[ranks[i]]) return false;
        seen[ranks[i]] = true;
    }
    return true;
}

} // namespace

void RegisterColorSelectTemplate(HINSTANCE module)
{
    ui::DialogTemplate palette;
    palette.id = CColorSelectDialog::IDD;
    palette.style = WS_POPUP | DS_MODALFRAME;
    palette.rect = {0, 0, 49, 73};
    const int columns[4] = {1, 13, 25, 37}, rows[5] = {1, 12, 24, 35, 48};
    // Cells run row by row with consecutive ids, so an id less IDC_FIRST_CELL is the table index.
    // Cell 6 falls in column 2, row 1, at 25, 12.
    for (int i = 0; i < kCells; ++i)
        palette.items.push_back(ui::DialogItem{L"Button", L"", CColorSelectDialog::IDC_FIRST_CELL + i,
                                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 0,
                                               RECT{columns[i % 4], rows[i / 4], 11, 10}});
    palette.items.push_back(ui::DialogItem{L"Button", L"Other...", CColorSelectDialog::IDC_OTHER,
                                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0,
                                           RECT{1, 60, 47, 11}});
    ui::RegisterDialogTemplates(module, &palette, 1);
}

CColorSelectDialog::CColorSelectDialog(CWnd* owner) : CDialog(IDD, owner), m_pOwner(owner) {}

BOOL CColorSelectDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect owner, self;
    m_pOwner->GetWindowRect(&owner);
    GetWindowRect(&self);
    // Opens below the owner, left edges level. On a screen 1080 high, a palette 150 high under an
    // owner from 1000 to 1024 would end at 1174, so it opens at 850 instead.
    int x = owner.left, y = owner.bottom;
    // Above the owner when it would pass the screen's bottom; left by the excess past its right.
    if (y + self.Height() > GetSystemMetrics(SM_CYSCREEN)) y = owner.top - self.Height();
    const int excess = x + self.Width() - GetSystemMetrics(SM_CXSCREEN);
    if (excess > 0) x -= excess;
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The capture brings clicks outside the palette to OnLButtonDown, which closes it. Presses
    // over the cells arrive at the dialog as well and have to be handed on.
    SetCapture();
    return TRUE;
}

void CColorSelectDialog::OnDrawItem(int id, LPDRAWITEMSTRUCT item)
{
    const int cell = id - IDC_FIRST_CELL;
    if (cell < 0 || cell >= kCells)
    {
        CDialog::OnDrawItem(id, item);
        return;
    }
    CRect r(item->rcItem);
    r.right += 1;
    r.bottom += 1;
    HBRUSH brush = CreateSolidBrush(gTabela[cell]);
    FillRect((HDC)item->hDC, &r, brush);
    DeleteObject(brush);
}

// Finds the child under the point and sends it the press in that child's own client coordinates.
// FALSE means that there is no child there and the base class should have the message.
BOOL CColorSelectDialog::PritisniDete(UINT flags, CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    HWND child = ChildWindowFromScreenPoint(m_hWnd, screen);
    if (!child || child == m_hWnd) return FALSE;
    CPoint at = screen;
    ::ScreenToClient(child, &at);
    ::SendMessageW(child, WM_LBUTTONDOWN, flags, MAKELPARAM(at.x, at.y));
    return TRUE;
}

void CColorSelectDialog::OnLButtonDown(UINT flags, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point))
    {
        ReleaseCapture();
        EndDialog(IDCANCEL);
        return;
    }
    if (!PritisniDete(flags, point)) CDialog::OnLButtonDown(flags, point);
}

void CColorSelectDialog::OnLButtonUp(UINT flags, CPoint point)
{
    if (!PritisniDete(flags, point)) CDialog::OnLButtonUp(flags, point);
}

void CColorSelectDialog::Izaberi(int cell)
{
    // The choice is stored before the dialog ends, because the button reads it after DoModal
    // returns.
    m_nIzbor = cell;
    Upotrebljena(cell);
    ReleaseCapture();
    EndDialog(IDOK);
}

BOOL CColorSelectDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    if (id >= IDC_FIRST_CELL && id < IDC_FIRST_CELL + kCells)
    {
        Izaberi(id - IDC_FIRST_CELL);
        return TRUE;
    }
    if (id != IDC_OTHER) return CDialog::OnCommand(wParam, lParam);

    // The colour dialog needs the mouse, so the capture is given up first. Cancelling takes it
    // back and leaves the palette open.
    ReleaseCapture();
    CColorDialog dialog(m_crTekuca, CC_FULLOPEN, this);
    if (dialog.DoModal() != IDOK)
    {
        SetCapture();
        return TRUE;
    }
    const COLORREF colour = dialog.GetColor();
    // A colour already in the table reuses its cell, so picking it again adds no duplicate. The
    // search gives kCells when the colour is absent.
    int cell = (int)(std::find(gTabela.begin(), gTabela.end(), colour) - gTabela.begin());
    if (cell == kCells)
    {
        // The least recently used cell takes the new colour.
        cell = (int)(std::find(gRangovi.begin(), gRangovi.end(), (BYTE)kCells) - gRangovi.begin());
        gTabela[cell] = colour;
    }
    Izaberi(cell);
    return TRUE;
}

// The kit gets no click handler; this class reports through its own handler, and only after the
// colour has changed.
CColorBtnST::CColorBtnST(AColorBtnSTNotificationHandler* handler)
    : CButtonST(nullptr), m_pPaleta(new CColorSelectDialog(this)), m_pHandler(handler)
{
    m_bPlatformButtonMessages = TRUE;
}

CColorBtnST::~CColorBtnST()
{
    // The palette is created with the button and owned by it.
    delete m_pPaleta;
}

void CColorBtnST::SetColorSource(COLORREF* source)
{
    m_pCurrentColor = source;
    if (source && m_hWnd) Invalidate(FALSE);
}

void CColorBtnST::Reset()
{
    gTabela = kDefaultTable;
    gRangovi = kDefaultRanks;
}

int CColorBtnST::Store()
{
    // Four bytes per cell, lowest first: RGB(166, 202, 240) is stored as 166, 202, 240, 0, which
    // makes 80 bytes in all.
    BYTE table[kCells * 4];
    for (int i = 0; i < kCells; ++i)
        for (int b = 0; b < 4; ++b)
            table[i * 4 + b] = (BYTE)(gTabela[i] >> (8 * b));
    std::array<BYTE, kCells> ranks = gRangovi;
    const BOOL tableWritten = AfxGetApp()->WriteProfileBinary(kSection, kTableEntry, table, sizeof table);
    // Written even when the table failed; the result is 1 only if both succeeded.
    const BOOL ranksWritten = AfxGetApp()->WriteProfileBinary(kSection, kRanksEntry, ranks.data(), kCells);
    return tableWritten && ranksWritten ? 1 : 0;
}

int CColorBtnST::Load()
{
    LPBYTE table = nullptr, ranks = nullptr;
    UINT tableBytes = 0, ranksBytes = 0;
    AfxGetApp()->GetProfileBinary(kSection, kTableEntry, &table, &tableBytes);
    AfxGetApp()->GetProfileBinary(kSection, kRanksEntry, &ranks, &ranksBytes);
    // Only a whole table with a whole permutation of ranks is taken.
    const bool whole =
        table && ranks && tableBytes == kCells * 4 && ranksBytes == kCells && JePermutacija(ranks);
    if (whole)
    {
        // Puts the bytes together in the order Store wrote them.
        for (int i = 0; i < kCells; ++i)
            gTabela[i] = (COLORREF)table[i * 4] | (COLORREF)table[i * 4 + 1] << 8 |
                         (COLORREF)table[i * 4 + 2] << 16 | (COLORREF)table[i * 4 + 3] << 24;
        std::copy(ranks, ranks + kCells, gRangovi.begin());
    }
    else
        Reset();
    // GetProfileBinary allocates the buffers and leaves them to the caller; one that stayed null
    // may be deleted too.
    delete[] table;
    delete[] ranks;
    return whole ? 1 : 0;
}

BOOL CColorBtnST::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return CButtonST::OnChildNotify(message, wParam, lParam, result);
    CResourceScope scope(AfxGetInstanceHandle());
    // The kit's part sets the focus. Its FALSE is dropped and TRUE returned below, so the parent
    // does not get the click.
    CButtonST::OnChildNotify(message, wParam, lParam, result);
    *result = 0;
    // A colour source must be bound before the button can be clicked or drawn.
    S4_ASSERT(m_pCurrentColor);
    m_pPaleta->PostaviTekucuBoju(*m_pCurrentColor);
    const INT_PTR answer = m_pPaleta->DoModal();
    // Checked again, because messages handled while the palette was open may have bound another
    // source.
    S4_ASSERT(m_pCurrentColor);
    if (answer != IDOK) return TRUE;
    const COLORREF before = *m_pCurrentColor;
    *m_pCurrentColor = gTabela[m_pPaleta->DajIzbor()];
    Invalidate(TRUE);
    // Picking the same colour still moves its cell to rank 1, but neither the hook nor the handler
    // is called.
    if (*m_pCurrentColor == before) return TRUE;
    if (CWnd* parent = GetParent()) parent->Invalidate(FALSE);
    OnClickedHook();
    if (m_pHandler) m_pHandler->OnColorChosen(GetDlgCtrlID(), *m_pCurrentColor);
    return TRUE;
}

DWORD CColorBtnST::OnDrawBackground(CDC* dc, CRect* rect)
{
    CButtonST::OnDrawBackground(dc, rect);
    S4_ASSERT(m_pCurrentColor);
    CRect r = *rect;
    if (m_bIsPressed) r.OffsetRect(1, 1);
    // The arrow comes first because its pen colour also outlines the colour field. A disabled
    // button shows the arrow alone.
    const COLORREF arrow = NacrtajStrelicu(dc, r.right, r.bottom / 2, m_bIsDisabled);
    if (m_bIsDisabled) return 0;
    CPen pen(PS_SOLID, 1, arrow);
    CBrush brush(*m_pCurrentColor);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    // On a button 60 by 24 the field spans 5, 5 to 46, 19, leaving the right end to the arrow.
    dc->Rectangle(r.left + 5, r.top + 5, r.right - 14, r.bottom - 5);
    // The old objects go back before the local pen and brush are destroyed, as GDI objects must
    // not be deleted while selected.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    return 0;
}
