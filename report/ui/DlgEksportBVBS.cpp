#include "report/ui/DlgEksportBVBS.h"
#include "coresvc/RegUtility.h"
#include "coresvc/ZaPrevod.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

IMPLEMENT_DYNAMIC(CDlgEksportBVBS, CDialog)

namespace
{
const wchar_t kOdeljak[] = L"Funkcionalnost\\BVBS";
const struct
{
    const wchar_t* vrednost;
    CString CDlgEksportBVBS::*polje;
} kOznake[] = {{L"Projekat", &CDlgEksportBVBS::m_strProjekat},
               {L"Crtez", &CDlgEksportBVBS::m_strCrtez},
               {L"Proizvodjac", &CDlgEksportBVBS::m_strProizvodjac},
               {L"Sloj", &CDlgEksportBVBS::m_strSloj}};
} // namespace

CDlgEksportBVBS::CDlgEksportBVBS(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgEksportBVBS::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Izvoz u BVBS"), 260, 130, 160);
    s.DodajTekst(-1, ZA_PREVOD(L"Fajl"), 8, 10, 80);
    s.DodajPolje(kFajl, 92, 8);
    s.DodajTekst(-1, ZA_PREVOD(L"Oznaka projekta ('j')"), 8, 28, 80);
    s.DodajPolje(kProjekat, 92, 26);
    s.DodajTekst(-1, ZA_PREVOD(L"Oznaka crteza ('r')"), 8, 46, 80);
    s.DodajPolje(kCrtez, 92, 44);
    s.DodajTekst(-1, ZA_PREVOD(L"Oznaka proizvodjaca ('v')"), 8, 64, 80);
    s.DodajPolje(kProizvodjac, 92, 62);
    s.DodajTekst(-1, ZA_PREVOD(L"Oznaka sloja ('a')"), 8, 82, 80);
    s.DodajPolje(kSloj, 92, 80);
    s.RegistrujSaOk(module, 70, 106);
}

BOOL CDlgEksportBVBS::OnInitDialog()
{
    CRegUtility registar;
    for (const auto& o : kOznake)
    {
        wchar_t tekst[1024] = {};
        registar.ReadText(kOdeljak, o.vrednost, tekst, 1024, L"", 1);
        this->*o.polje = tekst;
    }
    return CDialog::OnInitDialog();
}

void CDlgEksportBVBS::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, kFajl, m_strFileName);
    DDX_Text(dx, kProjekat, m_strProjekat);
    DDX_Text(dx, kCrtez, m_strCrtez);
    DDX_Text(dx, kProizvodjac, m_strProizvodjac);
    DDX_Text(dx, kSloj, m_strSloj);
}

void CDlgEksportBVBS::OnOK()
{
    if (!UpdateData(TRUE)) return;
    CRegUtility registar;
    for (const auto& o : kOznake)
        registar.WriteText(kOdeljak, o.vrednost, this->*o.polje, 3, 1);
    EndDialog(IDOK);
}
