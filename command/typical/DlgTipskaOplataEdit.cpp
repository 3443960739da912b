/*
 * Edits the name and the shape values of one formwork entry, or of a mesh in section, held in the
 * preview m_pregled. Picks in the preview and typed values pass through m_polje, which is tied to
 * the preview, the value field and its label. Values therefore reach the entry while the dialog is
 * open, and OK has just the name left to store. The caller has to put the entry in before the
 * dialog opens.
 */
#include "command/typical/DlgTipskaOplataEdit.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"

#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "ui/DialogTemplate.h"

IMPLEMENT_DYNAMIC(CDlgTipskaOplataEdit, CDialog)

namespace
{
ui::DialogTemplate Sablon()
{
    using D = CDlgTipskaOplataEdit;
    ui::DialogTemplate t;
    t.id = D::IDD;
    t.caption = ZA_PREVOD(L"Tipska oplata - uredjivanje");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 356, 175};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    auto Dodaj = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r) {
        t.items.push_back({klasa, tekst, id, stil, 0, r});
    };
    Dodaj(L"Edit", L"", D::kIdPregled, v | WS_BORDER, {7, 7, 230, 140});
    Dodaj(L"Static", L"", D::kIdLabelaUnosa, v | SS_RIGHT, {7, 155, 60, 9});
    // Disabled until a place in the preview is picked.
    Dodaj(L"Edit", L"", D::kIdUnos, tab | WS_BORDER | ES_AUTOHSCROLL | WS_DISABLED, {70, 153, 80, 13});
    Dodaj(L"Edit", L"", D::kIdNaziv, tab | WS_BORDER | ES_AUTOHSCROLL, {250, 18, 96, 13});
    Dodaj(L"Button", L"OK", IDOK, tab | BS_DEFPUSHBUTTON, {240, 153, 52, 16});
    Dodaj(L"Button", L"Cancel", IDCANCEL, tab | BS_PUSHBUTTON, {296, 153, 52, 16});
    Dodaj(L"Button", ZA_PREVOD(L"Naziv"), -1, v | BS_GROUPBOX, {244, 7, 106, 30});
    return t;
}
} // namespace

void CDlgTipskaOplataEdit::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CDlgTipskaOplataEdit::CDlgTipskaOplataEdit(CWnd* parent) : CDialog(IDD, parent) {}

CDlgTipskaOplataEdit::~CDlgTipskaOplataEdit() = default;

void CDlgTipskaOplataEdit::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kIdPregled, m_pregled);
    DDX_Control(dx, kIdLabelaUnosa, m_stLabelaUnosa);
    DDX_Control(dx, kIdUnos, m_edUnos);
    DDX_Control(dx, kIdNaziv, m_edNaziv);
}

BOOL CDlgTipskaOplataEdit::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    // Set after the translation, so not translated.
    if (m_pregled.m_bMrezaUPreseku) SetWindowText(L"Tipska mreza u preseku - edit");
    // The parent pointer and the binding of m_polje come before the user can pick anything, since
    // a pick calls InitPoljeZaUnos, which works through m_polje.
    m_pregled.m_pParentDlg = this;
    m_polje.Povezi(&m_pregled, &m_edUnos, &m_stLabelaUnosa);
    m_edNaziv.LimitText(CTipskiLinEnt::kNajduzeIme);
    m_edNaziv.SetWindowText(m_pregled.GetTipskiLinEnt().GetIme());
    m_pregled.SetZoomAllGabarit(1);
    m_edNaziv.SetFocus();
    // FALSE tells Windows that the focus has been set here; TRUE would move it to the first
    // control with a tab stop.
    return FALSE;
}

// Writes the name straight into the preview's entry, where the caller looks for it after IDOK.
void CDlgTipskaOplataEdit::OnBnClickedOk()
{
    UpdateData(TRUE);
    CString ime;
    m_edNaziv.GetWindowText(ime);
    m_pregled.m_tipskiLinEnt.SetIme(ime);
    OnOK();
}

void CDlgTipskaOplataEdit::OnEditNKillFocus(int id)
{
    if (id == kIdUnos) m_polje.KillFocus();
}

BOOL CDlgTipskaOplataEdit::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // OK is caught before the base class, which would close the dialog without storing the name.
    // Everything else, Cancel included, goes on to the base.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDOK) return OnBnClickedOk(), TRUE;
    return CDialog::OnCommand(wParam, lParam);
}
