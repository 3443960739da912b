#include "uicontrols/EditDoubleWithRange.h"
#include "coresvc/UnitsConvertor.h"
#include "ui/CClientDC.h"
#include "ui/System.h"
#include "uicontrols/EmptyValue.h"
#include "uicontrols/ResourceIdPool.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <strings.h>
#include <limits>

namespace
{
const unsigned int kIdFromPool = 11000;
// The display text's buffer, terminator included.
const int kTextBuffer = 104;

unsigned int TakeId(unsigned int id, bool& owns)
{
    owns = id == kIdFromPool;
    return owns ? gResourceIdPool.GetId() : id;
}

// The longest leading decimal number after blanks, as "%lf" reads it; "nan" is none.
bool Scan(const CString& text, double& value)
{
    double read = 0;
    if (std::swscanf(text.GetString(), L"%lf", &read) != 1 || std::isnan(read)) return false;
    value = read;
    return true;
}
} // namespace

BOOL CSpinButtonForDoubleEditCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_NOTIFY && ((NMHDR*)lParam)->code == UDN_DELTAPOS)
    {
        if (auto* edit = dynamic_cast<CEditDoubleWithRange*>(GetBuddy()))
        {
            edit->OnSpinDeltapos((NMHDR*)lParam, result);
            return TRUE;
        }
        return FALSE;
    }
    return CSpinButtonCtrl::OnChildNotify(message, wParam, lParam, result);
}

CEditDoubleWithRange::CEditDoubleWithRange(CEditNNotificationHandler* handler, unsigned int unitStaticId,
                                           unsigned int spinId)
    : CEditWithValidation(handler), m_pConvertor(&CUnitsConvertor::Object)
{
    m_unitStaticId = TakeId(unitStaticId, m_ownsUnitStatic);
    m_spinId = TakeId(spinId, m_ownsSpin);
}

CEditDoubleWithRange::~CEditDoubleWithRange()
{
    if (m_ownsSpin) gResourceIdPool.ReleaseId(m_spinId);
    if (m_ownsUnitStatic) gResourceIdPool.ReleaseId(m_unitStaticId);
}

bool CEditDoubleWithRange::IsEmpty() const
{
    return IsEmptyValue(m_value);
}

void CEditDoubleWithRange::SetValue(double value, bool force)
{
    if (!IsEmpty() && !IsEmptyValue(value) && value == m_value && !force) return;
    m_value = value;
    EnsureValueIsInRange();
    UpdateGUIWithStoredData();
}

void CEditDoubleWithRange::SetEmpty(bool force)
{
    if (IsEmpty() && !force) return;
    m_value = EmptyValue();
    UpdateGUIWithStoredData();
}

void CEditDoubleWithRange::SetRange(double min, double max, bool force)
{
    if (min == m_min && max == m_max && !force) return;
    m_min = min;
    m_max = max;
    if (EnsureValueIsInRange() || force) UpdateGUIWithStoredData();
}

void CEditDoubleWithRange::SetMinRange(double min, bool force)
{
    SetRange(min, std::numeric_limits<double>::max(), force);
}

void CEditDoubleWithRange::SetMaxRange(double max, bool force)
{
    SetRange(-std::numeric_limits<double>::max(), max, force);
}

void CEditDoubleWithRange::DisableRangeChecking()
{
    m_min = 0;
    m_max = -1;
}

bool CEditDoubleWithRange::EnsureValueIsInRange()
{
    if (!IsRangeCheckingEnabled() || IsEmpty()) return false;
    double clamped = std::clamp(m_value, m_min, m_max);
    if (clamped == m_value) return false;
    m_value = clamped;
    return true;
}

void CEditDoubleWithRange::SetFormat(EDoubleFormat format, int decimals, bool force)
{
    if (format == m_format && decimals == m_decimals && !force) return;
    m_format = format;
    m_decimals = decimals;
    UpdateGUIWithStoredData();
}

void CEditDoubleWithRange::SetComplexUnit(const CComplexUnit& unit)
{
    bool changed = unit != m_unit || !m_unitEnabled;
    ValidateAndStoreDataFromGUI();
    m_unitEnabled = true;
    m_unit = unit;
    UpdateGUIWithStoredData();
    if (changed && m_ownsUnitStatic && m_unitStatic.m_hWnd)
    {
        m_unitStatic.MoveWindow(CalcUnitRect());
        m_unitStatic.Invalidate();
    }
}

void CEditDoubleWithRange::DisableComplexUnit()
{
    if (!m_unitEnabled) return;
    ValidateAndStoreDataFromGUI();
    m_unitEnabled = false;
    UpdateGUIWithStoredData();
}

CString CEditDoubleWithRange::UnitText() const
{
    return m_unitEnabled ? m_unit.Symbol() : CString();
}

CString CEditDoubleWithRange::GetPrintfFormatString() const
{
    // Decimals outside 0..15 would build a broken format or overrun the text.
    int decimals = std::clamp(m_decimals, 0, 15);
    CString format;
    switch (m_format)
    {
    case General:
        format = L"%G";
        break;
    case Fixed:
        format.Format(L"%%.%df", decimals);
        break;
    case Scientific:
        format.Format(L"%%.%dE", decimals);
        break;
    default:
        return CString();
    }
    if (m_unitEnabled && m_unitStaticId == 0 && m_showUnitInside != 0) format += L" %s";
    return format;
}

CString CEditDoubleWithRange::FormatLocal(double local) const
{
    CString format = GetPrintfFormatString();
    if (format.IsEmpty()) return CString();
    CString text;
    text.Format(format, local, UnitText().GetString());
    // The text of a buffer of kTextBuffer characters: what does not fit is cut off.
    if (text.GetLength() > kTextBuffer - 1) text = text.Left(kTextBuffer - 1);
    return text;
}

void CEditDoubleWithRange::UpdateGUIWithStoredData()
{
    if (!m_hWnd) return;
    CString unit = UnitText();
    if (m_unitStaticId != 0)
        if (CWnd* parent = GetParent()) parent->SetDlgItemText((int)m_unitStaticId, unit);
    if (IsEmpty())
    {
        SafeSetWindowText(L"");
        return;
    }
    SafeSetWindowText(FormatLocal(m_unitEnabled ? m_unit.ToLocal(m_value) : m_value));
}

bool CEditDoubleWithRange::ReadText(double& local) const
{
    if (!m_hWnd) return false;
    CString text;
    GetWindowText(text);
    return Scan(text, local);
}

bool CEditDoubleWithRange::IsDataCurrentlyInGUIValid() const
{
    double number = 0;
    if (!ReadText(number)) return false;
    if (m_unitEnabled) number = m_unit.ToGlobal(number);
    if (std::isnan(number)) return false;
    return !IsRangeCheckingEnabled() || (number >= m_min && number <= m_max);
}

bool CEditDoubleWithRange::ValidateAndStoreDataFromGUI()
{
    double number = 0;
    if (!ReadText(number)) return false;
    const double global = m_unitEnabled ? m_unit.ToGlobal(number) : number;
    // An infinity (typed, or a number past any double) is kept only as the end of a range.
    if (std::isnan(global) || (std::isinf(global) && !IsRangeCheckingEnabled())) return false;
    m_value = global;
    EnsureValueIsInRange();
    return true;
}

void CEditDoubleWithRange::OnSpinDeltapos(NMHDR* notify, LRESULT* result)
{
    if (IsReadOnly()) return;
    *result = 1;
    // A step that is not above 0 would divide by zero.
    if (!(m_spinStep > 0)) return;
    int delta = ((NMUPDOWN*)notify)->iDelta;
    double x = 0;
    if (!ReadText(x)) x = IsEmpty() ? 0 : (m_unitEnabled ? m_unit.ToLocal(m_value) : m_value);
    double n = delta > 0 ? std::floor(x / m_spinStep + 0.4995) : std::ceil(x / m_spinStep - 0.4995);
    double number = (n + delta) * m_spinStep;
    if (IsRangeCheckingEnabled())
    {
        double low = m_unitEnabled ? m_unit.ToLocal(m_min) : m_min;
        double high = m_unitEnabled ? m_unit.ToLocal(m_max) : m_max;
        number = std::min(std::max(number, low), high);
    }
    SetWindowText(FormatLocal(number));
    if (auto* handler = dynamic_cast<CEditDWRNotificationHandler*>(GetSafeNotificationHandler()))
        handler->OnEditDWRSpinDeltaPos(GetDlgCtrlID());
}

CRect CEditDoubleWithRange::CalcUnitRect()
{
    CWnd* parent = GetParent();
    CString text = m_unitEnabled ? m_unit.Symbol() : CString(L"x");
    int width = 1, gap = 1;
    int edge = GetSystemMetrics(SM_CXEDGE);
    if (!text.IsEmpty() && parent)
    {
        CClientDC dc(parent);
        CFont* old = dc.SelectObject(parent->GetFont());
        width = dc.GetTextExtent(text).cx;
        gap = dc.GetTextExtent(CString(L" ")).cx + edge;
        dc.SelectObject(old);
    }
    CRect window, client;
    GetWindowRect(window);
    if (parent) parent->ScreenToClient(window);
    GetClientRect(client);
    int left = window.left + client.Width() + gap;
    if (m_ownsSpin && m_spin.m_hWnd)
    {
        CRect spin;
        m_spin.GetClientRect(spin);
        left += spin.Width() - edge;
    }
    return CRect(left, window.top, left + width, window.top + client.Height());
}

// Made after the dialog's own controls, the label would lie under the group frame drawn about its
// edit: it goes just above the topmost frame it meets, and stays under every other control.
void CEditDoubleWithRange::RaiseAboveFrames(HWND label)
{
    CRect mine;
    ::GetWindowRect(label, mine);
    HWND parent = ::GetParent(label);
    for (HWND w = parent ? ::GetWindow(parent, GW_CHILD) : nullptr; w; w = ::GetWindow(w, GW_HWNDNEXT))
    {
        if (w == label) return;
        wchar_t kind[16] = {};
        ::GetClassNameW(w, kind, 16);
        CRect frame, common;
        ::GetWindowRect(w, frame);
        if (wcscasecmp(kind, L"Button") != 0 ||
            (::GetWindowLongPtrW(w, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX ||
            !common.IntersectRect(mine, frame))
            continue;
        HWND above = ::GetWindow(w, GW_HWNDPREV);
        ::SetWindowPos(label, above ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
}

void CEditDoubleWithRange::HandlerOnCreate()
{
    CWnd* parent = GetParent();
    HWND parentHandle = parent ? parent->m_hWnd : nullptr;
    if (m_ownsSpin)
    {
        CRect client;
        GetClientRect(client);
        CreateWindowExW(0, L"msctls_updown32", L"", WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 0,
                        0, client.Width(), client.Height(), parentHandle, (HMENU)(uintptr_t)m_spinId, nullptr,
                        nullptr);
    }
    if (m_ownsUnitStatic)
    {
        CRect r = CalcUnitRect();
        HWND label = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE, r.left, r.top,
                                     r.Width(), r.Height(), parentHandle, (HMENU)(uintptr_t)m_unitStaticId,
                                     nullptr, nullptr);
        if (label && parent)
            ::SendMessageW(label, WM_SETFONT, (WPARAM)::SendMessageW(parentHandle, WM_GETFONT, 0, 0), 0);
        if (label) RaiseAboveFrames(label);
    }
    CEditWithValidation::HandlerOnCreate();
    if (m_spinId != 0 && parent && m_spin.SubclassDlgItem(m_spinId, parent))
    {
        m_spin.SetBuddy(this);
        m_spin.SetRange(0, 100);
        m_spin.SetPos(50);
    }
    if (m_ownsUnitStatic && parent) m_unitStatic.SubclassDlgItem(m_unitStaticId, parent);
}

void CEditDoubleWithRange::OnShowWindow(BOOL show, UINT status)
{
    CEditWithValidation::OnShowWindow(show, status);
    if (m_ownsUnitStatic && m_unitStatic.m_hWnd) m_unitStatic.ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (m_ownsSpin && m_spin.m_hWnd) m_spin.ShowWindow(show ? SW_SHOW : SW_HIDE);
}
