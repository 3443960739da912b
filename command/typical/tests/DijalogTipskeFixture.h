// What the tests of the typical edit and formwork dialogs share: a run of a dialog under the
// test driver, the user's picks and typing, and texts of controls.
#pragma once

#include "geometryzvx/bars/TipskiLinEnt.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

namespace dijalog_tipske
{
// Runs the dialog with the step; its result.
template <class D> int Pokreni(D& dlg, std::type_identity_t<std::function<void(D&)>> korak)
{
    ui::test::Driver vozac;
    vozac.ExpectDialog(D::IDD, [&](CDialog& d) { korak(static_cast<D&>(d)); });
    const int r = (int)dlg.DoModal();
    EXPECT_TRUE(vozac.Failures().empty());
    return r;
}
// A notification as the control sends it.
inline void Posalji(CDialog& d, int id, int kod)
{
    ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(id, kod), (LPARAM)d.GetDlgItem(id)->m_hWnd);
}
inline void Izbor(CDialog& d, CComboBox& kombo, int i)
{
    kombo.SetCurSel(i);
    Posalji(d, kombo.GetDlgCtrlID(), CBN_SELCHANGE);
}
inline CString Tekst(CWnd& w)
{
    CString s;
    w.GetWindowText(s);
    return s;
}
// A place of the large preview picked as a click picks it.
template <class D> void Izaberi(D& d, int poli, int segment, int labela)
{
    d.m_pregled.m_nSelPoli = poli, d.m_pregled.m_nSelSegment = segment, d.m_pregled.m_nSelLabela = labela;
    d.InitPoljeZaUnos();
}
// The user types into the edit, then the focus moves on.
inline void Upisi(CDialog& d, CWnd& edit, const wchar_t* tekst)
{
    edit.SetFocus();
    edit.SetWindowText(tekst);
    d.GetDlgItem(IDCANCEL)->SetFocus();
}
inline std::string Uzak(CString const& s)
{
    const std::wstring w((const wchar_t*)s);
    return std::string(w.begin(), w.end());
}
} // namespace dijalog_tipske
