#include "report/ui/DlgEksportBVBS.h"
#include "report/ui/EksportFajl.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

IMPLEMENT_DYNAMIC(CDlgEksportBVBS, CDialog)

namespace
{
const wchar_t kOdeljak[] = L"Funkcionalnost\\BVBS";
// In the order they are read and written.
const struct
{
    const wchar_t* vrednost;
    CString CDlgEksportBVBS::*polje;
    int edit;
    int oznaka;
    const wchar_t* rec;
    const wchar_t* slovo;
} kOznake[] = {
    {L"ProjectNumber", &CDlgEksportBVBS::m_strProjekat, CDlgEksportBVBS::kProjekat,
     CDlgEksportBVBS::kOznakaProjekta, ZA_PREVOD(L"Oznaka projekta"), L"('j')"},
    {L"IndexOfDrawing", &CDlgEksportBVBS::m_strCrtez, CDlgEksportBVBS::kCrtez, CDlgEksportBVBS::kOznakaCrteza,
     ZA_PREVOD(L"Oznaka crteza"), L"('r')"},
    {L"Proizvogjac", &CDlgEksportBVBS::m_strProizvodjac, CDlgEksportBVBS::kProizvodjac,
     CDlgEksportBVBS::kOznakaProizvodjaca, ZA_PREVOD(L"Oznaka proizvodjaca"), L"('v')"},
    {L"Sloj", &CDlgEksportBVBS::m_strSloj, CDlgEksportBVBS::kSloj, CDlgEksportBVBS::kOznakaSloja,
     ZA_PREVOD(L"Oznaka sloja"), L"('a')"},
};
} // namespace

CDlgEksportBVBS::CDlgEksportBVBS(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgEksportBVBS::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Izvoz u BVBS"), 260, 130, 144);
    s.DodajTekst(-1, ZA_PREVOD(L"Datoteka"), 8, 10, 80);
    s.DodajPolje(kFajl, 92, 8, 140);
    s.DodajDugme(kIzbor, L"", 236, 7, 16, 14);
    for (int i = 0; i < 4; ++i)
    {
        s.DodajTekst(kOznake[i].oznaka, L"", 8, 28 + 18 * i, 82);
        s.DodajPolje(kOznake[i].edit, 92, 26 + 18 * i, 160);
    }
    s.RegistrujSaOk(module, 70, 106);
}

void CDlgEksportBVBS::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kIzbor, m_btnIzbor);
}

BOOL CDlgEksportBVBS::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_btnOK.SetIcon(CButtonST::hIconOk);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    m_btnIzbor.SetIcon(CButtonST::hIconOpen);
    SetDlgItemText(kFajl, m_strFileName);
    CRegUtility registar;
    for (const auto& o : kOznake)
    {
        CString natpis;
        natpis.Format(L"%s %s", (const wchar_t*)gPyLang.Do(o.rec), o.slovo);
        SetDlgItemText(o.oznaka, natpis);
    }
    for (const auto& o : kOznake)
    {
        wchar_t tekst[kNajduzaOznaka + 1] = {};
        registar.ReadText(kOdeljak, o.vrednost, tekst, kNajduzaOznaka + 1, L"", 1);
        this->*o.polje = tekst;
        SetDlgItemText(o.edit, tekst);
    }
    return TRUE;
}

BOOL CDlgEksportBVBS::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kIzbor)
    {
        IzaberiIzlazniFajl(*this, kFajl, L"bvbs", L"BVBS Format Files (*.bvbs)|*.bvbs|All Files (*.*)|*.*||");
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgEksportBVBS::OnOK()
{
    CString putanja;
    GetDlgItem(kFajl)->GetWindowText(putanja);
    if (!SmeDaPisePreko(putanja)) return;
    m_strFileName = putanja;
    for (const auto& o : kOznake)
        GetDlgItem(o.edit)->GetWindowText(this->*o.polje);
    // The registry keeps the first characters of a longer mark; the export takes it whole.
    CRegUtility registar;
    for (const auto& o : kOznake)
        registar.WriteText(kOdeljak, o.vrednost, (this->*o.polje).Left(kNajduzaOznaka), 2, 1);
    EndDialog(IDOK);
}
