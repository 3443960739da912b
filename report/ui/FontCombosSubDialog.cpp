#include "report/ui/FontCombosSubDialog.h"
#include "report/ui/ReportUtil.h"
#include "gfx/Gdi.h"
#include "classlib/CStringArray.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <string>

namespace
{
// The font families in the order the system lists them, from the module's font cache.
void NaziviFontova(CStringArray& nazivi)
{
    CReportUtil::InitNizKesiranihFontova();
    for (int i = 0; i < CReportUtil::m_nizKesiranihFontova.GetSize(); ++i)
        nazivi.Add(CReportUtil::m_nizKesiranihFontova[i]);
}

bool HasFocusWithin(const CWnd& combo)
{
    HWND fokus = ::GetFocus();
    return fokus && combo.m_hWnd && (fokus == combo.m_hWnd || ::IsChild(combo.m_hWnd, fokus));
}
} // namespace

CFontCombosSubDialog::CFontCombosSubDialog(CFontCombosSubDialogEventHandler* handler, int faceId, int sizeId)
    : m_nFaceId(faceId), m_nSizeId(sizeId), m_cbFace(this), m_cbSize(this), m_pHandler(handler)
{
}

void CFontCombosSubDialog::DoDataExchange(CDataExchange* dx)
{
    const bool prvi = !m_cbFace.m_hWnd;
    DDX_Control(dx, m_nFaceId, m_cbFace);
    DDX_Control(dx, m_nSizeId, m_cbSize);
    if (prvi && m_cbFace.m_hWnd) FillCombos();
}

void CFontCombosSubDialog::FillCombos()
{
    m_cbFace.SetRedraw(FALSE);
    m_cbFace.ResetContent();
    CStringArray nazivi;
    NaziviFontova(nazivi);
    for (int i = 0; i < nazivi.GetSize(); ++i)
        m_cbFace.AddString(nazivi[i]);
    m_cbFace.SetRedraw(TRUE);
    m_cbSize.ResetContent();
    for (const wchar_t* v : {L"8", L"9", L"10", L"11", L"12", L"14", L"16", L"18", L"20", L"22", L"24", L"26",
                             L"28", L"36", L"48", L"72"})
        m_cbSize.AddString(v);
    m_bTyping = false;
}

void CFontCombosSubDialog::EnableCombos(bool enable)
{
    m_cbFace.EnableWindow(enable);
    m_cbSize.EnableWindow(enable);
    if (!enable)
    {
        m_cbFace.SetCurSel(-1);
        m_cbSize.SetCurSel(-1);
    }
}

CString CFontCombosSubDialog::GetFaceName() const
{
    const int i = m_cbFace.GetCurSel();
    CString ime;
    if (i >= 0) m_cbFace.GetLBText(i, ime);
    return ime;
}

void CFontCombosSubDialog::SelectFaceName(const wchar_t* face)
{
    if (!face || !*face)
        m_cbFace.SetCurSel(-1);
    else
        SelectComboText(m_cbFace, face);
}

void CFontCombosSubDialog::SelectSize(int twips)
{
    if (twips == -1)
    {
        m_cbSize.SetCurSel(-1);
        return;
    }
    CString tekst;
    tekst.Format(L"%f", twips * 0.05);
    while (tekst.GetLength() > 0 && tekst[tekst.GetLength() - 1] == L'0')
        tekst = tekst.Left(tekst.GetLength() - 1);
    if (tekst.GetLength() > 0 && tekst[tekst.GetLength() - 1] == L'.')
        tekst = tekst.Left(tekst.GetLength() - 1);
    SelectComboText(m_cbSize, tekst);
}

int CFontCombosSubDialog::ParseSize() const
{
    CString tekst;
    m_cbSize.GetWindowText(tekst);
    double tacke = 0;
    wchar_t ostatak = 0;
    // Exactly one number: anything after it is refused.
    if (std::swscanf(tekst.GetString(), L"%lf %lc", &tacke, &ostatak) != 1) return -1;
    // "nan", "inf" and numbers past any size are none (and no int holds their twips).
    if (!(std::fabs(tacke) <= 1e6)) return -1;
    const int twips = (int)(tacke * 20 + 0.5);
    return twips < 20 || twips > 32760 ? -1 : twips;
}

bool CFontCombosSubDialog::SelectComboText(CComboBox& combo, const CString& text)
{
    const int i = combo.FindStringExact(-1, text);
    if (i >= 0)
    {
        if (combo.GetCurSel() != i) combo.SetCurSel(i);
        return true;
    }
    // An editable drop-down (no CBS_SIMPLE bit) only shows the text.
    if ((combo.GetStyle() & CBS_SIMPLE) == 0)
    {
        CString sada;
        combo.GetWindowText(sada);
        if (sada != text) combo.SetWindowText(text);
        return false;
    }
    combo.SetCurSel(combo.AddString(text));
    return true;
}

void CFontCombosSubDialog::ComboBoxReflectedOnEditchange(int id)
{
    if (id == m_nSizeId) m_bTyping = true;
}

void CFontCombosSubDialog::ComboBoxReflectedOnSetfocus(int id)
{
    if (id == m_nSizeId) m_bTyping = false;
}

void CFontCombosSubDialog::ComboBoxReflectedOnSelchange(int id)
{
    if (id == m_nFaceId)
    {
        const CString ime = GetFaceName();
        if (!ime.IsEmpty() && m_pHandler) m_pHandler->OnFontFaceChosen(ime);
    }
    else if (id == m_nSizeId)
    {
        const int i = m_cbSize.GetCurSel();
        if (i >= 0)
        {
            CString tekst;
            m_cbSize.GetLBText(i, tekst);
            m_cbSize.SetWindowText(tekst);
            const int twips = ParseSize();
            if (twips != -1 && m_pHandler) m_pHandler->OnFontSizeChosen(twips);
        }
    }
    m_bTyping = false;
}

void CFontCombosSubDialog::ComboBoxReflectedOnKillfocus(int id)
{
    if (id == m_nSizeId && m_bTyping)
    {
        const int twips = ParseSize();
        if (twips != -1 && m_pHandler) m_pHandler->OnFontSizeChosen(twips);
    }
    m_bTyping = false;
    if ((id == m_nSizeId || id == m_nFaceId) && m_pHandler) m_pHandler->OnFontCombosDone();
}

void CFontCombosSubDialog::UpdateFromSelection(CRichEditCtrl& edit)
{
    const bool lice = !HasFocusWithin(m_cbFace), velicina = !HasFocusWithin(m_cbSize);
    if (!lice && !velicina) return;
    CHARFORMAT cf{};
    const DWORD maska = edit.GetSelectionCharFormat(cf);
    if (lice) SelectFaceName(maska & CFM_FACE ? cf.szFaceName : L"");
    if (velicina) SelectSize(maska & CFM_SIZE ? (int)cf.yHeight : -1);
}
