/*
 * Translates one dimensioning value of 0 to 3 into a check box with two radio groups and back. A
 * click reads the controls, writes the value through the bound pointer and shows it again, which
 * sets the options and enables what applies. Options that are about to be cleared are remembered
 * first, so that reading them later can fall back on the earlier choice.
 */
#include "settingsdialogs/functionality/ui/ProcKotCtrlGroup.h"
#include "ui/CDialog.h"
#include "uicontrols/DlgPage/PageDialog.h"

namespace
{
// The check box and the two options of each value 0 to 3 (-1: none).
struct SStanje
{
    // Row 2 checks the box, picks option 1 (two points) in the first group and option 0 (nearest)
    // in the second.
    bool kotiranje;
    int brojTacaka;
    int trecaTacka;
};
constexpr SStanje kStanja[] = {{false, -1, -1}, {true, 0, -1}, {true, 1, 0}, {true, 1, 1}};
} // namespace

CProcKotCtrlGroup::CProcKotCtrlGroup(CPageDialog* dialog, int idKotiranje, int idBrojTacaka, int idTrecaTacka)
    : m_pDialog(dialog), m_chkKotiranje(this), m_idKotiranje(idKotiranje), m_idBrojTacaka(idBrojTacaka),
      m_idTrecaTacka(idTrecaTacka)
{
}

void CProcKotCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_idKotiranje, m_chkKotiranje);
}

void CProcKotCtrlGroup::OnInitDialog()
{
    m_rgBrojTacaka.Set(m_pDialog, m_idBrojTacaka);
    m_rgTrecaTacka.Set(m_pDialog, m_idTrecaTacka);
    m_rgBrojTacaka.SetNotificationHandler(this);
    m_rgTrecaTacka.SetNotificationHandler(this);
}

void CProcKotCtrlGroup::SetValueSource(EProceduraKotiranja* value)
{
    m_pVrednost = value;
    if (value) ShowValue(*value);
}

void CProcKotCtrlGroup::ShowValue(int value)
{
    // Keeps the index inside kStanja, which has four rows.
    if (value < 0 || value > 3) value = 0;
    // Must run before SetOption below. With 3 shown, unchecking the box stores 1 and 1 here and
    // then clears both groups; checking it again finds -1 twice, uses the stored pair and gives
    // epkDveTackeOrtogonalna.
    if (m_rgBrojTacaka.GetOption() != -1) m_nPoslednjiBrojTacaka = m_rgBrojTacaka.GetOption();
    if (m_rgTrecaTacka.GetOption() != -1) m_nPoslednjaTrecaTacka = m_rgTrecaTacka.GetOption();
    const SStanje& s = kStanja[value];
    m_chkKotiranje.SetCheck(s.kotiranje ? BST_CHECKED : BST_UNCHECKED);
    m_rgBrojTacaka.SetOption(s.brojTacaka);
    m_rgTrecaTacka.SetOption(s.trecaTacka);
    EnableControls(value);
}

int CProcKotCtrlGroup::GetValueFromControls() const
{
    if (m_chkKotiranje.GetCheck() != BST_CHECKED) return epkNema;
    int brojTacaka = m_rgBrojTacaka.GetOption();
    if (brojTacaka == -1) brojTacaka = m_nPoslednjiBrojTacaka;
    if (brojTacaka != 1) return epkTriTacke;
    int trecaTacka = m_rgTrecaTacka.GetOption();
    if (trecaTacka == -1) trecaTacka = m_nPoslednjaTrecaTacka;
    return trecaTacka == 1 ? epkDveTackeOrtogonalna : epkDveTackeNajbliza;
}

void CProcKotCtrlGroup::EnableControls(int value)
{
    m_chkKotiranje.EnableWindow(TRUE);
    m_rgBrojTacaka.Enable(value != 0);
    m_rgTrecaTacka.Enable(value != 0 && value != 1);
}

void CProcKotCtrlGroup::UpdateFromControls()
{
    const int value = GetValueFromControls();
    // Without a bound value the click still refreshes the controls but stores nothing.
    if (m_pVrednost) *m_pVrednost = (EProceduraKotiranja)value;
    ShowValue(value);
}

void CProcKotCtrlGroup::OnButtonClicked(int)
{
    UpdateFromControls();
}
