/*
 * Keeps the window text and the parsed template in step. PostaviJezik and PostaviTekst parse first
 * and refresh the window only on success, while typed text goes the other way through
 * ValidateAndStoreDataFromGUI. Two statics shared by the edits of this class carry the caret from
 * the loss of focus to a later DodajTekstBezProvere.
 */
#include "settingsdialogs/dimensionstyle/ui/EditStilKote.h"
#include "ui/EditCaret.h"

#include <algorithm>

int CEditStilKote::s_nLastResID = 0;
int CEditStilKote::s_nLastPos = 0;

CEditStilKote::CEditStilKote(CEditNNotificationHandler* handler) : CEditWithValidation(handler)
{
    m_format.Postavi(ejskSipka, L"");
}

CEditStilKote::~CEditStilKote() = default;

bool CEditStilKote::PostaviJezik(EJezikStilaKote jezik)
{
    const bool uspeo = m_format.Postavi(jezik, L"");
    if (uspeo) UpdateGUIWithStoredData();
    return uspeo;
}

bool CEditStilKote::PostaviTekst(CString const& tekst)
{
    const bool uspeo = m_format.Postavi(m_format.DajJezik(), tekst);
    if (uspeo) UpdateGUIWithStoredData();
    return uspeo;
}

void CEditStilKote::PostaviFormat(CFormatTekstaKote const& format)
{
    m_format = format;
    UpdateGUIWithStoredData();
}

void CEditStilKote::DodajTekstBezProvere(CString const& tekst)
{
    if (!m_hWnd) return;
    const int duzina = (int)SendMessage(EM_LINELENGTH, 0);
    int na = s_nLastResID == GetDlgCtrlID() ? s_nLastPos : duzina;
    const CString sacuvan = m_format.DajTekst();
    // The position indexes the stored text, which can be shorter than the window text while that
    // holds something unparsed, so both lengths bound it: window 10, stored 6, caret 8 gives 6,
    // and the insert goes at the stored end.
    na = std::clamp(na, 0, std::min(duzina, sacuvan.GetLength()));
    const CString novi = sacuvan.Left(na) + tekst + sacuvan.Mid(na);
    SafeSetWindowText(novi.GetString());
    SetFocus();
    const int kursor = na + tekst.GetLength();
    SetSel(kursor, kursor);
    SendMessage(EM_SCROLLCARET);
    CEditWithValidation::HandlerOnChange();
}

void CEditStilKote::HandlerOnKillFocus()
{
    POINT caret{};
    ::GetCaretPos(&caret);
    // The low word of the result is the character index; the high word, the line, is dropped.
    const int znak = LOWORD(SendMessage(EM_CHARFROMPOS, 0, MAKELPARAM(caret.x, caret.y)));
    s_nLastResID = GetDlgCtrlID();
    s_nLastPos = std::clamp(znak, 0, (int)SendMessage(EM_LINELENGTH, (WPARAM)znak));
    CEditWithValidation::HandlerOnKillFocus();
}

bool CEditStilKote::IsDataCurrentlyInGUIValid() const
{
    if (!m_hWnd) return false;
    CString tekst;
    GetWindowText(tekst);
    CFormatTekstaKote proba;
    return proba.Postavi(m_format.DajJezik(), tekst);
}

bool CEditStilKote::ValidateAndStoreDataFromGUI()
{
    if (!m_hWnd) return false;
    CString tekst;
    GetWindowText(tekst);
    return m_format.Postavi(m_format.DajJezik(), tekst);
}

void CEditStilKote::UpdateGUIWithStoredData()
{
    if (m_hWnd) SafeSetWindowText(m_format.DajTekst().GetString());
}
