/*
 * Builds a four-way question in code and carries the answer as an index from 0 to 3. The
 * constructor stores the index to start with, OnInitDialog checks the button at that place, and
 * OnOK writes the place of the checked button back to m_nOdluka. The constructor refers to the
 * template by IDD, so RegistrujResurse has to run before the dialog is opened.
 */
#include "command/positions/DlgNedoumica.h"

#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "ui/DialogTemplate.h"

namespace
{
// The place of an id is the decision value: 1093 at place 2 is decision 2. The texts, the DDX
// bindings and both button arrays keep this order.
constexpr int kRadio[4] = {1091, 1092, 1093, 1094};

ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CDlgNedoumica::IDD;
    t.caption = ZA_PREVOD(L"Promena pozicije");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 229, 173};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    t.items.push_back(
        {L"Static",
         L"$$Izaberite ponasanje programa pri ubacivanju selektovanih sipki u vec postojecu poziciju:", -1,
         v | SS_LEFT, 0, RECT{10, 6, 207, 18}});
    const wchar_t* tekstovi[4] = {
        L"$$Selektovane sipke ce preuzeti geometriju pozicije u koju se ubacuju.",
        L"$$Selektovane sipke ce promeniti geometriju pozicije u koju se ubacuju.",
        L"$$Selektovane sipke ce kreirati novu poziciju sa prvim slobodnim brojemu istoj oplati. Postojeca "
        L"pozicija nece biti menjana.",
        L"$$Pozicija u koju se ubacuje bice ispraznjena i obrisana. Selektovane sipke ce kreirati novu "
        L"poziciju "
        L"sa istim brojem.",
    };
    // RECT carries x, y, width and height in these items. Rows are 29 units apart and 27 high, so
    // the first ends at 60 and the next starts at 62.
    const int y[4] = {33, 62, 91, 120};
    for (int i = 0; i < 4; ++i)
        t.items.push_back({L"Button", tekstovi[i], kRadio[i],
                           tab | BS_AUTORADIOBUTTON | BS_MULTILINE | BS_TOP, 0, RECT{10, y[i], 205, 27}});
    t.items.push_back({L"Button", L"OK", IDOK, tab | BS_DEFPUSHBUTTON, 0, RECT{54, 152, 54, 16}});
    t.items.push_back({L"Button", L"Cancel", IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{121, 152, 54, 16}});
    return t;
}
} // namespace

void CDlgNedoumica::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CDlgNedoumica::CDlgNedoumica(int odluka, CWnd* parent) : CDialog(IDD, parent), m_nOdluka(odluka) {}

void CDlgNedoumica::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kRadio[0], m_rbUbaci);
    DDX_Control(dx, kRadio[1], m_rbIzmeni);
    DDX_Control(dx, kRadio[2], m_rbNova);
    DDX_Control(dx, kRadio[3], m_rbZameni);
}

BOOL CDlgNedoumica::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    CButton* dugmad[4] = {&m_rbUbaci, &m_rbIzmeni, &m_rbNova, &m_rbZameni};
    // SetCheck on one radio button does not clear its neighbours as a user's click does, so the
    // four are cleared first.
    for (CButton* d : dugmad)
        d->SetCheck(BST_UNCHECKED);
    dugmad[m_nOdluka >= 1 && m_nOdluka <= 3 ? m_nOdluka : 0]->SetCheck(BST_CHECKED);
    UpdateData(FALSE);
    return TRUE;
}

void CDlgNedoumica::OnOK()
{
    UpdateData(TRUE);
    const CButton* dugmad[4] = {&m_rbUbaci, &m_rbIzmeni, &m_rbNova, &m_rbZameni};
    // With no button checked the loop ends without a write and m_nOdluka keeps its former value.
    for (int i = 0; i < 4; ++i)
        if (dugmad[i]->GetCheck() == BST_CHECKED)
        {
            m_nOdluka = i;
            break;
        }
    CDialog::OnOK();
}
