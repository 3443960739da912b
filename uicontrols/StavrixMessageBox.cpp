/*
 * Shows a message box with one to four buttons, an optional icon and a size fitted to its text.
 * Each static MessageBoxW fills a CStavrixMessageBox through Set and SetButtonText, presets the
 * answer for a box closed without a button, and runs the dialog. OnInitDialog puts in the texts
 * and icons and then calls Layout; a click stores the button's number in m_nOdgovor, which DoModal
 * returns. RegisterMessageBoxTemplate supplies the template that the dialog opens by its IDD.
 */
#include "uicontrols/StavrixMessageBox.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "os/System.h"
#include "uicontrols/ResourceScope.h"

#include <algorithm>
#include <cwchar>
#include "ui/CClientDC.h"
#include "ui/CPaintDC.h"
#include "ui/DialogTemplate.h"
#include "ui/Driver.h"
#include "ui/Pictures.h"

namespace
{
const int kPoruka = 15002;
const int kDugme2 = 15004;
const int kDugme4 = 15006;

int ButtonId(int n)
{
    // Button 1 is IDOK and the others follow on from kDugme2: 2, 3 and 4 give 15004, 15005 and
    // 15006.
    return n == 1 ? IDOK : kDugme2 + n - 2;
}

// The parent of a new box: the window with the keyboard focus.
CWnd* FocusWindow()
{
    return CWnd::GetFocus();
}

// Position and size are in dialog units. Layout later moves the buttons in pixels but keeps this
// size.
ui::DialogItem Dugme(int id, const wchar_t* text, DWORD style, int x)
{
    return {L"Button", text, id, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, RECT{x, 75, 54, 16}};
}
} // namespace

void RegisterMessageBoxTemplate(HINSTANCE module)
{
    ui::DialogTemplate t;
    t.id = CStavrixMessageBoxA::IDD;
    t.caption = L"Dialog";
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = L"MS Shell Dlg";
    t.fontSize = 8;
    t.rect = {0, 0, 255, 95};
    t.items = {Dugme(IDOK, L"OK", BS_DEFPUSHBUTTON, 6),
               Dugme(kDugme2, L"Button2", BS_PUSHBUTTON, 65),
               Dugme(kDugme2 + 1, L"Button3", BS_PUSHBUTTON, 136),
               Dugme(kDugme4, L"Button4", BS_PUSHBUTTON, 195),
               {L"Edit", L"", kPoruka,
                WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_CENTER | ES_READONLY | ES_AUTOHSCROLL, 0,
                RECT{77, 9, 140, 56}}};
    ui::RegisterDialogTemplates(module, &t, 1);
}

CStavrixMessageBoxA::CStavrixMessageBoxA(CWnd* parent) : CDialog(IDD, parent) {}

void CStavrixMessageBoxA::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kPoruka, m_editPoruka);
    DDX_Control(dx, kDugme4, m_btn4);
    DDX_Control(dx, kDugme4 - 1, m_btn3);
    DDX_Control(dx, kDugme2, m_btn2);
    DDX_Control(dx, IDOK, m_btn1);
}

INT_PTR CStavrixMessageBoxA::DoModal()
{
    // A script or test answers the box as a message box: by button number, else as by Enter.
    std::vector<int> buttons;
    for (int n = 1; n <= m_nBrojDugmadi; ++n)
        buttons.push_back(ButtonId(n));
    ui::MarkAsNumberedMessageBox(this, buttons);
    CDialog::DoModal();
    ui::UnmarkAsMessageBox(this);
    // Returns the button number, not the dialog's own result. Escape leaves m_nOdgovor alone, so
    // the caller's preset comes back.
    return m_nOdgovor;
}

BOOL CStavrixMessageBoxA::OnInitDialog()
{
    CDialog::OnInitDialog();
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    m_editPoruka.SetWindowText(gPyLang.Do(m_strPoruka));
    SetWindowText(m_strNaslov);

    CButtonST* dugmad[4] = {&m_btn1, &m_btn2, &m_btn3, &m_btn4};
    // Without a text of its own, button 1 keeps the OK of the template.
    if (m_strDugme[0].IsEmpty())
        m_btn1.SetIcon(CButtonST::hIconOk);
    else
        m_btn1.SetWindowText(m_strDugme[0]);
    for (int n = 2; n <= m_nBrojDugmadi; ++n)
        dugmad[n - 1]->SetWindowText(m_strDugme[n - 1]);
    // Must run before TranslateDialog: the icons are chosen by the English texts, which may differ
    // after translation.
    for (int n = 1; n <= m_nBrojDugmadi; ++n)
    {
        CString text;
        dugmad[n - 1]->GetWindowText(text);
        if (text == L"OK") dugmad[n - 1]->SetIcon(CButtonST::hIconOk);
        if (text == L"Cancel") dugmad[n - 1]->SetIcon(CButtonST::hIconCancel);
    }
    gPyLang.TranslateDialog(m_hWnd, TRUE);
    // Comes after the texts are set, because the size depends on the number of lines in the
    // message.
    Layout();
    return TRUE;
}

void CStavrixMessageBoxA::Layout()
{
    CClientDC screen(nullptr);
    // Scale against 96 dpi: 1 at 96, 1.5 at 144.
    const double k = screen.GetDeviceCaps(LOGPIXELSY) / 96.0;
    // 83 units for each button less the gap of 8 after the last: two buttons take 158 at 96 dpi.
    const int sirinaDugmadi = (int)((m_nBrojDugmadi * 83 - 8) * k);

    int w = 200;
    m_editPoruka.SetWindowPos(nullptr, 0, 0, w, 39, SWP_NOMOVE | SWP_NOZORDER);
    int linije = (int)m_editPoruka.SendMessage(EM_GETLINECOUNT);
    // Widens the text in steps of 5, up to 500, until it fits on one line.
    while (linije > 1 && w < 500)
    {
        w += 5;
        m_editPoruka.SetWindowPos(nullptr, 0, 0, w, 39, SWP_NOMOVE | SWP_NOZORDER);
        linije = (int)m_editPoruka.SendMessage(EM_GETLINECOUNT);
    }
    if (linije > 1)
    {
        const int pocetno = linije;
        // The text needs several lines even at full width, so it is narrowed again for as long as
        // the line count stays the same.
        while (w > 200 && linije == pocetno)
        {
            w -= 5;
            m_editPoruka.SetWindowPos(nullptr, 0, 0, w, 39, SWP_NOMOVE | SWP_NOZORDER);
            linije = (int)m_editPoruka.SendMessage(EM_GETLINECOUNT);
        }
        // When the count changed, the last width tried was one step too narrow.
        w += 5;
    }
    const int h = linije <= 3 ? 39 : 13 * linije;
    const int sadrzaj = std::max(w, sirinaDugmadi);

    // A margin of 12 on each side. With an icon the text starts at 56, so the width grows by 56 +
    // 12 = 68 instead.
    int unutra = sadrzaj + 24;
    int levo = 12;
    if (m_nStilIkone != 0)
    {
        int ikona = 0;
        switch (m_nStilIkone)
        {
        case MB_ICONERROR:
            ikona = 15089;
            break;
        case MB_ICONQUESTION:
            ikona = 15088;
            break;
        case MB_ICONWARNING:
            ikona = 15086;
            break;
        case MB_ICONINFORMATION:
            ikona = 15087;
            break;
        default:
            S4_FATAL(L"Nedozvoljena vrednost.");
        }
        unutra = sadrzaj + 68;
        levo = 56;
        m_hIcon = (HICON)LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(ikona), IMAGE_ICON, 0, 0,
                                    LR_DEFAULTSIZE);
    }

    CRect prozor, klijent;
    GetWindowRect(&prozor);
    GetClientRect(&klijent);
    const int okvirX = prozor.Width() - klijent.Width();
    const int okvirY = prozor.Height() - klijent.Height();
    SetWindowPos(nullptr, 0, 0, (int)((unutra + okvirX - 2) * k), (int)((okvirY - 2 + h + 60) * k),
                 SWP_NOMOVE | SWP_NOZORDER);
    m_editPoruka.SetWindowPos(nullptr, levo, 12, sadrzaj, h, SWP_NOZORDER);

    CButtonST* dugmad[4] = {&m_btn1, &m_btn2, &m_btn3, &m_btn4};
    const int korak = (int)(83 * k);
    // Centres the row of buttons. At 96 dpi, with two buttons, a content width of 200 and no icon:
    // 112 - 79 = 33, and the second button stands at 116.
    int x = unutra / 2 - sirinaDugmadi / 2;
    for (int n = 1; n <= 4; ++n, x += korak)
    {
        if (n > m_nBrojDugmadi)
            dugmad[n - 1]->ShowWindow(SW_HIDE);
        else
            dugmad[n - 1]->SetWindowPos(nullptr, (int)(x * k), (int)((h + 24) * k), 0, 0,
                                        SWP_NOSIZE | SWP_NOZORDER);
    }
}

void CStavrixMessageBoxA::OnOK()
{
    // Button 1 has the id IDOK, so its click ends here and not in the range tested in OnCommand.
    m_nOdgovor = 1;
    CDialog::OnOK();
}

BOOL CStavrixMessageBoxA::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id >= kDugme2 && id <= kDugme4 && code == BN_CLICKED)
    {
        // Turns the id back into the number: 15005 - 15004 + 2 = 3.
        m_nOdgovor = id - kDugme2 + 2;
        EndDialog(m_nOdgovor);
        return TRUE;
    }
    // The message never shows a caret: its focus goes to the first button.
    if (id == kPoruka && code == EN_SETFOCUS)
    {
        GotoDlgCtrl(&m_btn1);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CStavrixMessageBoxA::OnPaint()
{
    // Needed even without an icon: it marks the window as painted, or WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (m_hIcon) dc.DrawIcon(12, 12, m_hIcon);
}

CStavrixMessageBox::CStavrixMessageBox(CWnd* parent) : m_pDlg(new CStavrixMessageBoxA(parent)) {}

CStavrixMessageBox::~CStavrixMessageBox()
{
    delete m_pDlg;
}

void CStavrixMessageBox::Set(const CString& text, const CString& caption)
{
    m_pDlg->m_strPoruka = text;
    m_pDlg->m_strNaslov = caption;
}

void CStavrixMessageBox::SetButtonText(int n, const CString& text)
{
    if (n < 1 || n > 4)
    {
        CString poruka;
        poruka.Format(L"Vrednost za %d mora biti od 1 do 4!", n);
        S4_FATAL(poruka);
    }
    m_pDlg->m_strDugme[n - 1] = text;
    // The count only grows, so setting button 4 alone gives a box with four buttons.
    if (m_pDlg->m_nBrojDugmadi < n) m_pDlg->m_nBrojDugmadi = n;
}

int CStavrixMessageBox::MessageBoxW(const CString& text, const CString& caption, UINT flags)
{
    CResourceScope scope(AfxGetInstanceHandle());
    CStavrixMessageBox box(FocusWindow());
    box.Set(text, caption);
    // The low four bits hold the button set and the next four the icon: MB_YESNO | MB_ICONWARNING
    // is 0x34, which splits into 4 and 0x30. Sets without a case below get a single OK button and
    // return IDOK.
    const UINT vrsta = flags & 0xF;
    int zatvaranje = 1;
    switch (vrsta)
    {
    case MB_OKCANCEL:
        box.SetButtonText(2, L"Cancel");
        zatvaranje = 2;
        break;
    case MB_YESNO:
        box.SetButtonText(1, L"Yes");
        box.SetButtonText(2, L"No");
        zatvaranje = 2;
        break;
    case MB_YESNOCANCEL:
        box.SetButtonText(1, L"Yes");
        box.SetButtonText(2, L"No");
        box.SetButtonText(3, L"Cancel");
        zatvaranje = 3;
        break;
    default:
        break;
    }
    box.m_pDlg->m_nOdgovor = zatvaranje;
    box.m_pDlg->m_nStilIkone = (int)(flags & 0xF0);
    box.m_pDlg->m_nStil = flags;
    const int odgovor = (int)box.m_pDlg->DoModal();
    switch (vrsta)
    {
    case MB_OKCANCEL:
        return odgovor == 1 ? IDOK : IDCANCEL;
    case MB_YESNO:
        return odgovor == 1 ? IDYES : IDNO;
    case MB_YESNOCANCEL:
        return odgovor == 1 ? IDYES : odgovor == 2 ? IDNO : IDCANCEL;
    default:
        return IDOK;
    }
}

int CStavrixMessageBox::MessageBoxW(const CString& text, const CString& caption, UINT flags,
                                    const CString& button1, const CString& button2, const CString& button3,
                                    const CString& button4)
{
    CResourceScope scope(AfxGetInstanceHandle());
    CStavrixMessageBox box(FocusWindow());
    box.Set(text, caption);
    const CString* tekstovi[4] = {&button1, &button2, &button3, &button4};
    for (int n = 1; n <= 4; ++n)
        if (!tekstovi[n - 1]->IsEmpty())
        {
            box.SetButtonText(n, *tekstovi[n - 1]);
            // Ends up as the number of the last button with a text, which is the answer when the
            // box is closed without a click.
            box.m_pDlg->m_nOdgovor = n;
        }
    // Not masked as in the other overload, so flags must be 0 or exactly one of the icon values in
    // Layout; anything else reaches S4_FATAL.
    box.m_pDlg->m_nStilIkone = (int)flags;
    box.m_pDlg->m_nStil = flags;
    return (int)box.m_pDlg->DoModal();
}

// Uses the system's own message box, so it needs no dialog template. IGNORE_INSERTS is required
// because no arguments are passed for placeholders in the system's text; a code without a text is
// shown as a number.
int CStavrixMessageBox::ErrorBox(DWORD code)
{
    wchar_t tekst[1024] = {};
    if (!FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), tekst, 1024, nullptr))
        swprintf(tekst, 1024, L"Error %u.", (unsigned)code);
    // The system's text ends in a line break.
    for (size_t n = wcslen(tekst); n > 0 && (tekst[n - 1] == L'\n' || tekst[n - 1] == L'\r'); --n)
        tekst[n - 1] = 0;
    ::MessageBoxW(nullptr, tekst, gPyLang.Do(L"Greska"), MB_ICONERROR | MB_TASKMODAL);
    return 0;
}
