/*
 * Shows one row per legacy steel and brings back the picks as indices into NizCelik2. The caller
 * fills the public fields; DoModal builds a template sized to them, OnInitDialog fills the
 * controls, and OnOK reads the combo boxes into NizPreslCelik. Without OnOK, the proposal stays.
 */
#include "entitystore/DlgKonvPropisaProxy.h"
#include "coresvc/Translator.h"
#include "os/System.h"
#include "ui/CComboBox.h"
#include "ui/DialogTemplate.h"

namespace
{
ui::DialogItem Stavka(const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r)
{
    return ui::DialogItem{klasa, tekst, id, stil | WS_CHILD | WS_VISIBLE, 0, r};
}
} // namespace

INT_PTR CDlgKonvPropisaProxy::DoModal()
{
    const int redova = (int)NizCelik1.size();
    // Three rows give 50 + 48 + 24 = 122: the rows start at 45, 61 and 77, the buttons at 102.
    const int visina = 50 + 16 * redova + 24;
    ui::DialogTemplate t;
    t.id = IDD;
    t.caption = gPyLang.Do(L"Konverzija propisa");
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.rect = {0, 0, 300, visina};
    t.items.push_back(Stavka(L"Static", L"", kPoruka, 0, {5, 5, 290, 12}));
    t.items.push_back(Stavka(L"Static", L"", kNaziv1, 0, {5, 25, 140, 12}));
    t.items.push_back(Stavka(L"Static", L"", kNaziv2, 0, {150, 25, 145, 12}));
    for (int i = 0; i < redova; ++i)
    {
        const int y = 45 + 16 * i;
        // Label ids stay clear of the combo ids for up to 200 rows: 27410 + 199 = 27609.
        t.items.push_back(Stavka(L"Static", L"", kPrviCelik1 + i, 0, {5, y + 2, 140, 12}));
        // No CBS_SORT: the list keeps the order of NizCelik2, so a selection index is an index
        // into it.
        t.items.push_back(Stavka(L"ComboBox", L"", kPrviIzbor + i, WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL,
                                 {150, y, 145, 12}));
    }
    t.items.push_back(
        Stavka(L"Button", L"OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, {180, visina - 20, 54, 14}));
    t.items.push_back(
        Stavka(L"Button", L"Cancel", IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, {240, visina - 20, 54, 14}));
    ui::RegisterDialogTemplates(AfxGetInstanceHandle(), &t, 1);
    return CDialog::DoModal();
}

BOOL CDlgKonvPropisaProxy::OnInitDialog()
{
    CDialog::OnInitDialog();
    const auto tekst = [this](int id, const CString& s)
    {
        if (CWnd* w = GetDlgItem(id)) w->SetWindowText(s);
    };
    tekst(kPoruka, Poruka);
    tekst(kNaziv1, Naziv1);
    tekst(kNaziv2, Naziv2);
    // Steels without a proposal get -1, shown as no choice; OnOK relies on this size.
    NizPreslCelik.resize(NizCelik1.size(), -1);
    for (int i = 0; i < (int)NizCelik1.size(); ++i)
    {
        tekst(kPrviCelik1 + i, NizCelik1[i]);
        const int izbor = kPrviIzbor + i;
        if (!GetDlgItem(izbor)) continue;
        for (const CString& celik : NizCelik2)
            ::SendDlgItemMessageW(m_hWnd, izbor, CB_ADDSTRING, 0, (LPARAM)(const wchar_t*)celik);
        const int k = NizPreslCelik[i];
        ::SendDlgItemMessageW(m_hWnd, izbor, CB_SETCURSEL, k >= 0 && k < (int)NizCelik2.size() ? k : -1, 0);
    }
    return TRUE;
}

void CDlgKonvPropisaProxy::OnOK()
{
    // Read before CDialog::OnOK ends the dialog; an empty choice comes back as CB_ERR, which is
    // -1.
    for (int i = 0; i < (int)NizCelik1.size(); ++i)
        if (GetDlgItem(kPrviIzbor + i))
            NizPreslCelik[i] = (int)::SendDlgItemMessageW(m_hWnd, kPrviIzbor + i, CB_GETCURSEL, 0, 0);
    CDialog::OnOK();
}
