/*
 * Shows three optional sorting rules as rows of a check box, a list of two kinds and a label, plus
 * a list that joins the rules. Each row is reached through a small record of pointers to its
 * controls and to the two ints behind them, so one loop serves all three. Clicks and list changes
 * are written to the public ints at once, and the labels for the second schedule are then rebuilt
 * from those ints. Cancel does not roll the ints back, so they count only after IDOK.
 */
#include "report/ui/DlgPodesavanjaSpecifikacijaSipke.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "report/model/CitacDokumenta.h"
#include "ui/DialogTemplate.h"

namespace
{
// The texts are numbered in pairs: 0 and 1 for bending, 2 and 3 for thread, 4 and 5 for the BS
// 8666 shape, 6 and 7 for the joining.
CString TekstPravila(int indeks)
{
    return gPySubLang.Do(CCitacDokumenta::GetClassificationRuleName(indeks));
}
} // namespace

CDlgPodesavanjaSpecifikacijaSipke::CDlgPodesavanjaSpecifikacijaSipke(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgPodesavanjaSpecifikacijaSipke::RegistrujResurse(HINSTANCE module)
{
    using ui::DialogItem;
    const DWORD v = WS_VISIBLE;
    const DWORD prekidac = v | WS_TABSTOP | BS_AUTOCHECKBOX;
    const DWORD lista = v | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL;
    ui::DialogTemplate t;
    t.id = IDD;
    t.caption = ZA_PREVOD(L"Uslovi za razvrstavanje");
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.rect = RECT{0, 0, 300, 118};
    // One entry per rule, in the same order as the cases of Pravilo.
    const struct
    {
        int prekidac, lista, oznaka;
    } redovi[] = {{kPovijenost, kIzborPovijenosti, kSpec2Povijenost},
                  {kNavoj, kIzborNavoja, kSpec2Navoj},
                  {kBritanskiKod, kIzborBritanskogKoda, kSpec2BritanskiKod}};
    // The rows fall at y = 18, 36 and 54, which leaves y = 72 for the joining list, placed at 74.
    // A fourth rule would push that list to 92, nearly out of the group boxes, which end at 94, so
    // their height, the buttons and the dialog would have to grow too.
    int y = 18;
    for (const auto& r : redovi)
    {
        t.items.push_back(DialogItem{L"Button", L"", r.prekidac, prekidac, 0, RECT{12, y + 1, 12, 10}});
        t.items.push_back(DialogItem{L"ComboBox", L"", r.lista, lista, 0, RECT{26, y, 114, 12}});
        // The label starts empty; PrikaziOznake fills it while the dialog is open.
        t.items.push_back(DialogItem{L"Static", L"", r.oznaka, v, 0, RECT{162, y + 2, 126, 9}});
        y += 18;
    }
    t.items.push_back(DialogItem{L"ComboBox", L"", kIzborPravila, lista, 0, RECT{26, y + 2, 114, 12}});
    t.items.push_back(DialogItem{L"Static", L"", kSpec2Pravilo, v, 0, RECT{162, y + 4, 126, 9}});
    t.items.push_back(DialogItem{L"Button", ZA_PREVOD(L"OK"), IDOK, v | WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
                                 RECT{186, 98, 50, 15}});
    t.items.push_back(
        DialogItem{L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, v | WS_TABSTOP, 0, RECT{241, 98, 54, 15}});
    // The group boxes last, under the controls they frame.
    t.items.push_back(
        DialogItem{L"Button", ZA_PREVOD(L"Specifikacija"), -1, v | BS_GROUPBOX, 0, RECT{5, 4, 145, 90}});
    t.items.push_back(
        DialogItem{L"Button", ZA_PREVOD(L"Specifikacija 2"), -1, v | BS_GROUPBOX, 0, RECT{155, 4, 140, 90}});
    ui::RegisterDialogTemplates(module, &t, 1);
}

void CDlgPodesavanjaSpecifikacijaSipke::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kPovijenost, m_chkPovijenost);
    DDX_Control(dx, kIzborPovijenosti, m_cbPovijenost);
    DDX_Control(dx, kSpec2Povijenost, m_stPovijenost);
    DDX_Control(dx, kNavoj, m_chkNavoj);
    DDX_Control(dx, kIzborNavoja, m_cbNavoj);
    DDX_Control(dx, kSpec2Navoj, m_stNavoj);
    DDX_Control(dx, kBritanskiKod, m_chkBritanskiKod);
    DDX_Control(dx, kIzborBritanskogKoda, m_cbBritanskiKod);
    DDX_Control(dx, kSpec2BritanskiKod, m_stBritanskiKod);
    DDX_Control(dx, kIzborPravila, m_cbPravilo);
    DDX_Control(dx, kSpec2Pravilo, m_stPravilo);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

// The record is returned by value but holds pointers into the dialog, so writing through ukljuceno
// or izbor changes the dialog's own members. Any index other than 0 and 1 gives the third rule, so
// callers keep to 0 to 2.
CDlgPodesavanjaSpecifikacijaSipke::SPravilo CDlgPodesavanjaSpecifikacijaSipke::Pravilo(int i)
{
    switch (i)
    {
    case 0:
        return {&m_chkPovijenost, &m_cbPovijenost, &m_stPovijenost, &m_bPoPovijenosti, &m_bPraveUSpec1, 0};
    case 1:
        return {&m_chkNavoj, &m_cbNavoj, &m_stNavoj, &m_bPoNavoju, &m_bSaNavojemUSpec1, 2};
    default:
        return {&m_chkBritanskiKod,   &m_cbBritanskiKod,           &m_stBritanskiKod,
                &m_bPoBritanskomKodu, &m_bSaBritanskimKodomUSpec1, 4};
    }
}

BOOL CDlgPodesavanjaSpecifikacijaSipke::OnInitDialog()
{
    // The base call comes first because its data exchange attaches the control members that the
    // lines below use.
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    m_btnOK.SetIcon(CButtonST::hIconOk);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    for (int i = 0; i < 3; ++i)
    {
        const SPravilo p = Pravilo(i);
        p.lista->ResetContent();
        p.lista->AddString(TekstPravila(p.tekst));
        p.lista->AddString(TekstPravila(p.tekst + 1));
        // Row 0 stands for choice 1 and row 1 for choice 0, and -1 leaves the list blank while the
        // rule is off. With thread on and its choice 1, row 0 is selected and shows text 2.
        // OnCommand turns the row back into the choice with the same mapping, so both must change
        // together.
        p.lista->SetCurSel(*p.ukljuceno ? (*p.izbor ? 0 : 1) : -1);
        p.lista->EnableWindow(*p.ukljuceno != 0);
        p.prekidac->SetCheck(*p.ukljuceno ? BST_CHECKED : BST_UNCHECKED);
    }
    m_cbPravilo.ResetContent();
    m_cbPravilo.AddString(TekstPravila(6));
    m_cbPravilo.AddString(TekstPravila(7));
    m_cbPravilo.SetCurSel(m_bIliPravilo ? 0 : 1);
    // Both calls read the ints and not the controls, so they give the right result for whatever
    // the caller loaded before DoModal.
    PrikaziOznake();
    OmoguciPravilo();
    return TRUE;
}

void CDlgPodesavanjaSpecifikacijaSipke::PrikaziOznake()
{
    for (int i = 0; i < 3; ++i)
    {
        const SPravilo p = Pravilo(i);
        // The label gets the other text of the pair: for the shape rule with choice 1 the list
        // shows text 4 and the label text 5. A rule that is off gets an empty label.
        p.oznaka->SetWindowText(*p.ukljuceno ? TekstPravila(*p.izbor ? p.tekst + 1 : p.tekst) : CString());
    }
    // The second schedule takes what fails the first one's condition: the opposite choices
    // under the dual joining.
    m_stPravilo.SetWindowText(TekstPravila(m_bIliPravilo ? 7 : 6));
}

void CDlgPodesavanjaSpecifikacijaSipke::OmoguciPravilo()
{
    // Each int is compared with 0 before adding, so any nonzero value from the caller counts as
    // one rule. With a single rule on, AND and OR give the same split, so the list is disabled but
    // keeps its value.
    const int ukljucenih = (m_bPoPovijenosti != 0) + (m_bPoNavoju != 0) + (m_bPoBritanskomKodu != 0);
    m_cbPravilo.EnableWindow(ukljucenih >= 2);
}

BOOL CDlgPodesavanjaSpecifikacijaSipke::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    for (int i = 0; i < 3; ++i)
    {
        const SPravilo p = Pravilo(i);
        if (kod == BN_CLICKED && id == p.prekidac->GetDlgCtrlID())
        {
            *p.ukljuceno = p.prekidac->GetCheck() == BST_CHECKED ? 1 : 0;
            // A choice keeps its value while its rule is off.
            p.lista->SetCurSel(*p.ukljuceno ? (*p.izbor ? 0 : 1) : -1);
            p.lista->EnableWindow(*p.ukljuceno != 0);
            PrikaziOznake();
            OmoguciPravilo();
            return TRUE;
        }
        // Selecting a row from code sends no CBN_SELCHANGE, so blanking the list when a rule is
        // switched off does not come through here and overwrite the kept choice.
        if (kod == CBN_SELCHANGE && id == p.lista->GetDlgCtrlID())
        {
            *p.izbor = p.lista->GetCurSel() == 0 ? 1 : 0;
            PrikaziOznake();
            return TRUE;
        }
    }
    if (kod == CBN_SELCHANGE && id == kIzborPravila)
    {
        m_bIliPravilo = m_cbPravilo.GetCurSel() == 0 ? 1 : 0;
        PrikaziOznake();
        return TRUE;
    }
    // Everything not handled above, OK and Cancel included, goes on to the base class.
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgPodesavanjaSpecifikacijaSipke::OnOK()
{
    UpdateData(TRUE);
    EndDialog(IDOK);
}
