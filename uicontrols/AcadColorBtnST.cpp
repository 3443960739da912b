#include "uicontrols/AcadColorBtnST.h"
#include "coresvc/Assert.h"
#include "host/ColorIndex.h"
#include "ui/CClientDC.h"
#include "ui/System.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ResourceIdPool.h"

CAcadColorBtnST::CAcadColorBtnST(AAcadColorBtnSTNotificationHandler* handler)
    : CButtonST(nullptr), m_pHandler(handler), m_nIdBroja(gResourceIdPool.GetId())
{
    m_bPlatformButtonMessages = TRUE;
}

CAcadColorBtnST::~CAcadColorBtnST()
{
    gResourceIdPool.ReleaseId(m_nIdBroja);
}

void CAcadColorBtnST::SetColorSource(int* source)
{
    m_pCurrentColor = source;
    if (source && (*source < 0 || *source > 256)) *source = 7;
    PrikaziBroj();
    if (m_hWnd) Invalidate();
}

void CAcadColorBtnST::PrikaziBroj()
{
    if (!m_broj.m_hWnd) return;
    CString text;
    if (m_pCurrentColor) text.Format(L"%d", *m_pCurrentColor);
    m_broj.SetWindowText(text);
}

void CAcadColorBtnST::PreSubclassWindow()
{
    ModifyStyle(BS_TYPEMASK, BS_PUSHBUTTON);
    CButtonST::PreSubclassWindow();

    CWnd* parent = GetParent();
    if (!parent) return;
    CFont* font = parent->GetFont();
    CRect button, client;
    GetWindowRect(&button);
    parent->ScreenToClient(&button);
    GetClientRect(&client);
    CSize space, digits;
    {
        CClientDC dc(parent);
        CFont* old = font ? dc.SelectObject(font) : nullptr;
        space = dc.GetTextExtent(L" ", 1);
        digits = dc.GetTextExtent(L"888", 3);
        if (old) dc.SelectObject(old);
    }
    const int left = button.left + client.Width() + space.cx;
    const CRect field(left, button.top, left + digits.cx, button.top + client.Height());
    m_broj.Create(L"", WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE, field, parent, m_nIdBroja);
    if (font) m_broj.SetFont(font);
    m_broj.MoveWindow(&field);
    m_broj.EnableWindow(IsWindowEnabled());
    PrikaziBroj();
}

void CAcadColorBtnST::OnEnable(BOOL enable)
{
    CButtonST::OnEnable(enable);
    if (m_broj.m_hWnd) m_broj.EnableWindow(enable);
}

BOOL CAcadColorBtnST::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return CButtonST::OnChildNotify(message, wParam, lParam, result);
    CButtonST::OnChildNotify(message, wParam, lParam, result);
    S4_ASSERT(m_pCurrentColor);
    const int before = *m_pCurrentColor;
    *result = 0;
    if (!acedSetColorDialog(*m_pCurrentColor, true, 0) || *m_pCurrentColor == before) return TRUE;
    if (CWnd* parent = GetParent()) parent->Invalidate(FALSE);
    OnClickedHook();
    if (m_pHandler) m_pHandler->OnAcadColorChosen(GetDlgCtrlID(), *m_pCurrentColor);
    PrikaziBroj();
    return TRUE;
}

DWORD CAcadColorBtnST::OnDrawBackground(CDC* dc, CRect* rect)
{
    CButtonST::OnDrawBackground(dc, rect);
    if (!m_pCurrentColor) return 0;
    CRect r = *rect;
    if (m_bIsPressed) r.OffsetRect(1, 1);
    const COLORREF arrow = NacrtajStrelicu(dc, r.right, r.bottom / 2, m_bIsDisabled);
    const CRect swatch(r.left + 5, r.top + 5, r.right - 14, r.bottom - 5);
    if (m_bIsDisabled)
    {
        CPen white(PS_SOLID, 1, RGB(255, 255, 255)), shadow(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
        HGDIOBJ oldBrush = SelectObject(dc->m_hDC, GetStockObject(NULL_BRUSH));
        CPen* oldPen = dc->SelectObject(&white);
        dc->Rectangle(r.left + 6, r.top + 6, r.right - 13, r.bottom - 4);
        dc->SelectObject(&shadow);
        dc->Rectangle(&swatch);
        dc->SelectObject(oldPen);
        SelectObject(dc->m_hDC, oldBrush);
        return 0;
    }
    const int index = *m_pCurrentColor;
    CBrush brush;
    if (index == 0)
        brush.CreateHatchBrush(HS_CROSS, RGB(0, 0, 0));
    else if (index == 256)
        brush.CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 0));
    else
        brush.CreateSolidBrush(acedGetRGB(index));
    CPen pen(PS_SOLID, 1, arrow);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Rectangle(&swatch);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    return 0;
}
