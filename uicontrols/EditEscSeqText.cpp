#include "uicontrols/EditEscSeqText.h"

#include <algorithm>

CEditEscSeqText::CEditEscSeqText(CEditNNotificationHandler* handler, int buttonId)
    : CEditWithValidation(handler), m_buttonId(buttonId), m_button(this)
{
}

bool CEditEscSeqText::IsTextValid(const CString&) const
{
    return true;
}

int CEditEscSeqText::EnumEscSeq(OCArray<CString>& codes, OCArray<CString>& descriptions) const
{
    codes.RemoveAll();
    descriptions.RemoveAll();
    return 0;
}

void CEditEscSeqText::SetValue(const CString& text, bool force)
{
    if (!IsTextValid(text)) return;
    if (!IsTextValid(m_value) || m_value != text || force)
    {
        m_value = text;
        UpdateGUIWithStoredData();
    }
}

bool CEditEscSeqText::IsDataCurrentlyInGUIValid() const
{
    if (!m_hWnd) return false;
    CString text;
    GetWindowText(text);
    return IsTextValid(text);
}

bool CEditEscSeqText::ValidateAndStoreDataFromGUI()
{
    if (!m_hWnd) return false;
    CString text;
    GetWindowText(text);
    if (!IsTextValid(text)) return false;
    m_value = text;
    return true;
}

void CEditEscSeqText::UpdateGUIWithStoredData()
{
    if (m_hWnd) SafeSetWindowText(m_value.GetString());
}

void CEditEscSeqText::PreSubclassWindow()
{
    CEditWithValidation::PreSubclassWindow();
    if (IsCreatingWindow() || m_buttonId == 0) return;
    CWnd* parent = GetParent();
    HWND button = parent ? ::GetDlgItem(parent->m_hWnd, m_buttonId) : nullptr;
    if (!button) return;
    m_button.SubclassWindow(button);
    OCArray<CString> codes;
    OCArray<CString> descriptions;
    EnumEscSeq(codes, descriptions);
    if (descriptions.GetSize() > 0)
        m_button.SetTexts(codes, descriptions);
    else
        m_button.SetTexts(codes);
    m_button.SetEnumSource(&m_chosen);
}

void CEditEscSeqText::HandlerOnKillFocus()
{
    int start = 0;
    int caret = 0;
    GetSel(start, caret);
    m_insertionPoint = std::clamp(caret, 0, GetWindowTextLength());
    CEditWithValidation::HandlerOnKillFocus();
}

void CEditEscSeqText::OnTextChosen(int id, int index)
{
    if (m_buttonId == 0 || id != m_buttonId) return;
    DodajTekstBezProvere(m_button.GetText(index));
    if (CEditNNotificationHandler* handler = GetNotificationHandler()) handler->OnEditNChange(GetDlgCtrlID());
}

void CEditEscSeqText::DodajTekstBezProvere(CString text)
{
    m_insertionPoint = std::clamp(m_insertionPoint, 0, GetWindowTextLength());
    const int at = std::min(m_insertionPoint, m_value.GetLength());
    const CString joined = m_value.Left(at) + text + m_value.Mid(at);
    SafeSetWindowText(joined.GetString());
    SetFocus();
    const int caret = at + text.GetLength();
    SetSel(caret, caret);
    HandlerOnChange();
}

void CEditEscSeqText::OnEnable(BOOL enable)
{
    CEditWithValidation::OnEnable(enable);
    if (m_button.m_hWnd) m_button.EnableWindow(enable);
}
