#include "uicontrols/TextBtnST.h"
#include "uicontrols/BitmapBtnST.h"

namespace
{
const UINT kFirstCommand = 36914;
} // namespace

CTextBtnST::CTextBtnST(ATextBtnSTNotificationHandler* handler) : CButtonST(nullptr), m_pHandler(handler)
{
    m_bPlatformButtonMessages = TRUE;
}

void CTextBtnST::SetEnumSource(int* source)
{
    m_pIndex = source;
    if (source && m_hWnd) Invalidate(FALSE);
}

void CTextBtnST::SetTexts(OCArray<CString> const& texts)
{
    m_tekstovi = texts;
    m_opisi.RemoveAll();
    NapraviMeni();
}

void CTextBtnST::SetTexts(OCArray<CString> const& texts, OCArray<CString> const& descriptions)
{
    m_tekstovi = texts;
    m_opisi = descriptions;
    NapraviMeni();
}

CString const& CTextBtnST::GetText(int index) const
{
    static const CString empty;
    return index >= 0 && index < m_tekstovi.GetSize() ? m_tekstovi[index] : empty;
}

void CTextBtnST::NapraviMeni()
{
    m_meni.DestroyMenu();
    m_meni.CreatePopupMenu();
    for (int i = 0; i < m_tekstovi.GetSize(); ++i)
    {
        CString label = m_tekstovi[i];
        if (i < m_opisi.GetSize() && !m_opisi[i].IsEmpty()) label += L" - " + m_opisi[i];
        m_meni.AppendMenu(MF_STRING, kFirstCommand + i, label.GetString());
    }
}

void CTextBtnST::OnSysColorChange()
{
    CButtonST::OnSysColorChange();
    NapraviMeni();
}

BOOL CTextBtnST::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return MeniNaKlikDugmeta(*this, m_meni.GetSafeHmenu() ? &m_meni : nullptr, message, wParam, lParam,
                             result);
}

BOOL CTextBtnST::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    int index = m_pIndex ? *m_pIndex : 0;
    if (id >= kFirstCommand && id < kFirstCommand + (UINT)m_tekstovi.GetSize())
        index = (int)(id - kFirstCommand);
    if (m_pIndex) *m_pIndex = index;
    if (m_pHandler) m_pHandler->OnTextChosen(GetDlgCtrlID(), index);
    SendMessage(WM_SETFOCUS);
    if (CWnd* parent = GetParent()) parent->Invalidate(FALSE);
    return CButtonST::OnCommand(wParam, lParam);
}

DWORD CTextBtnST::OnDrawBackground(CDC* dc, CRect* rect)
{
    CButtonST::OnDrawBackground(dc, rect);
    // Pressed, only the arrow's right edge moves.
    const int right = m_bIsPressed ? rect->right + 1 : rect->right;
    NacrtajStrelicu(dc, right, (rect->bottom + 1) / 2, m_bIsDisabled);
    return 0;
}

void CTextBtnST::DrawItemHook_CalcRect(CDC* dc, wchar_t const* text, CRect& rect) const
{
    CButtonST::DrawItemHook_CalcRect(dc, text, rect);
    rect.OffsetRect(-4, 0);
}
