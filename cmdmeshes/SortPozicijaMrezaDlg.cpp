#include "cmdmeshes/SortPozicijaMrezaDlg.h"
#include "cmdmeshes/BazaPozicijaMrezaDlg.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/Assert.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/PozicijaMreze.h"
#include "uicontrols/StavrixMessageBox.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace
{
const int kPrviRadio = 1071, kPoslednjiRadio = 1077;
// The mode of each radio button.
const int kNacini[7] = {1, 2, 3, 4, 6, 7, 8};
} // namespace

void CSortPozicijaMrezaDlg::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Sort"), 300, 190, 40);
    const wchar_t* const tekstovi[7] = {
        ZA_PREVOD(L"Izbaci prazne pozicije (n=0)"),
        ZA_PREVOD(L"Izbaci nekoriscene pozicije"),
        ZA_PREVOD(L"Spoji iste pozicije"),
        ZA_PREVOD(L"Uvecaj redni broj pozicija za"),
        ZA_PREVOD(L"Oznaciti uzastopnim brojevima"),
        ZA_PREVOD(L"Sortiraj po tipu mreze prema redosledu u bazi tipskih mreza"),
        ZA_PREVOD(L"Sortiraj prema povrsini poprecnog preseka"),
    };
    const int y[7] = {8, 22, 36, 50, 82, 112, 126};
    for (int i = 0; i < 7; ++i)
        s.DodajPotvrdu(kPrviRadio + i, tekstovi[i], 8, y[i], 280,
                       BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0));
    s.DodajTekst(-1, L"$$n1 =", 20, 66, 24);
    s.DodajPolje(1148, 44, 64, 36);
    s.DodajTekst(-1, L"$$n2 =", 86, 66, 24);
    s.DodajPolje(1149, 110, 64, 36);
    s.DodajTekst(-1, L"$$=>", 152, 66, 16);
    s.DodajPolje(1150, 170, 64, 36);
    s.DodajTekst(-1, L"$$n1 =", 20, 98, 24);
    s.DodajPolje(1151, 44, 96, 36);
    s.DodajTekst(-1, L"$$n2 =", 86, 98, 24);
    s.DodajPolje(1152, 110, 96, 36);
    s.DodajPotvrdu(kObrnuto, ZA_PREVOD(L"Obrnuti poredak"), 20, 142, 200, BS_AUTOCHECKBOX);
    s.Registruj(module, 95, 166, 2106, L"Def");
}

CSortPozicijaMrezaDlg::CSortPozicijaMrezaDlg(CWnd* parent)
    : CDialog(IDD, parent), m_pParent(dynamic_cast<CBazaPozicijaMrezaDlg*>(parent))
{
    S4_ASSERT(m_pParent);
}

void CSortPozicijaMrezaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    for (int i = 0; i < 5; ++i)
        DDX_Control(dx, 1148 + i, m_ed[i]);
}

BOOL CSortPozicijaMrezaDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    const std::vector<int> redni = m_pParent->RedniBrojeviOplate();
    if (redni.empty()) throw std::invalid_argument("no mesh positions to sort");
    const int f = redni.front(), l = redni.back();
    for (CEditDoubleWithRange& e : m_ed)
        e.SetFormat(CEditDoubleWithRange::Fixed, 0);
    const int opsezi[5][3] = {
        {f, l, f}, {f, l, l}, {1, f - l + MAX_BROJ_POZICIJA_MREZA_U_OPLATI, f}, {f, l, f}, {f, l, l}};
    for (int i = 0; i < 5; ++i)
    {
        m_ed[i].SetRange(opsezi[i][0], opsezi[i][1], true);
        m_ed[i].SetValue(opsezi[i][2], true);
    }
    m_btnOK.EnableWindow(FALSE);
    Omogucavanje();
    return TRUE;
}

int CSortPozicijaMrezaDlg::IzabraniRadio() const
{
    for (int id = kPrviRadio; id <= kPoslednjiRadio; ++id)
        if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
    return 0;
}

void CSortPozicijaMrezaDlg::Omogucavanje()
{
    const int r = IzabraniRadio();
    for (int i = 0; i < 3; ++i)
        m_ed[i].EnableWindow(r == 1074);
    for (int i = 3; i < 5; ++i)
        m_ed[i].EnableWindow(r == 1075);
    GetDlgItem(kObrnuto)->EnableWindow(r == 1076 || r == 1077);
}

void CSortPozicijaMrezaDlg::Izaberi(int radio)
{
    CheckRadioButton(kPrviRadio, kPoslednjiRadio, radio);
    m_btnOK.EnableWindow(TRUE);
    Omogucavanje();
}

BOOL CSortPozicijaMrezaDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= kPrviRadio && id <= kPoslednjiRadio)
    {
        const BOOL r = CDialog::OnCommand(wParam, lParam);
        m_btnOK.EnableWindow(TRUE);
        Omogucavanje();
        return r;
    }
    if (HIWORD(wParam) == BN_CLICKED && id == 2106) return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

void CSortPozicijaMrezaDlg::OnEditNChange(int id)
{
    if (id >= 1148 && id <= 1150) Izaberi(1074);
    if (id == 1151 || id == 1152) Izaberi(1075);
}

void CSortPozicijaMrezaDlg::OnEditNKillFocus(int id)
{
    // The shifted range ends at 500 at most.
    if (id == 1148 || id == 1149)
        m_ed[2].SetRange(1, m_ed[0].GetValue() + MAX_BROJ_POZICIJA_MREZA_U_OPLATI - m_ed[1].GetValue());
}

bool CSortPozicijaMrezaDlg::Preklapa(const std::vector<int>& redniBrojevi, int N1, int N2, int pomeraj)
{
    std::set<int> van;
    for (int o : redniBrojevi)
        if (o < N1 || o > N2) van.insert(o);
    for (int o : redniBrojevi)
        if (o >= N1 && o <= N2 && van.count(o + pomeraj)) return true;
    return false;
}

void CSortPozicijaMrezaDlg::OnOK()
{
    const int r = IzabraniRadio();
    if (!r) return;
    m_nNacin = kNacini[r - kPrviRadio];
    m_bObrnuto = IsDlgButtonChecked(kObrnuto) == BST_CHECKED;
    if (m_nNacin == kPomeri)
    {
        m_nN1 = (int)std::trunc(m_ed[0].GetValue());
        m_nN2 = (int)std::trunc(m_ed[1].GetValue());
        m_nPomeraj = (int)std::trunc(m_ed[2].GetValue()) - m_nN1;
        if (Preklapa(m_pParent->RedniBrojeviOplate(), m_nN1, m_nN2, m_nPomeraj))
        {
            CStavrixMessageBox::MessageBoxW(
                ZA_PREVOD(L"Zadati pomeraj ne moze da se izvrsi jer dovodi do preklapanja rednih brojeva."),
                ZA_PREVOD(L"Upozorenje"), MB_ICONINFORMATION);
            return;
        }
    }
    if (m_nNacin == kUzastopno)
    {
        m_nN1 = (int)std::trunc(m_ed[3].GetValue());
        m_nN2 = (int)std::trunc(m_ed[4].GetValue());
    }
    EndDialog(IDOK);
}
