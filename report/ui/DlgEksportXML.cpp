#include "report/ui/DlgEksportXML.h"
#include "report/ui/EksportFajl.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

IMPLEMENT_DYNAMIC(CDlgEksportXML, CDialog)

CDlgEksportXML::CDlgEksportXML(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgEksportXML::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Eksport u XML"), 320, 150, 160);
    struct
    {
        int id;
        const wchar_t* natpis;
    } const tekstovi[] = {{kNazivObjekta, ZA_PREVOD(L"Naziv objekta:")},
                          {kNarucilac, ZA_PREVOD(L"Naziv narucioca/investitora:")},
                          {kOznakaProjekta, ZA_PREVOD(L"Oznaka projekta:")},
                          {kOznakaCrteza, ZA_PREVOD(L"Oznaka crteza u projektu:")}};
    int y = 10;
    for (const auto& t : tekstovi)
    {
        s.DodajTekst(-1, t.natpis, 8, y + 2, 146);
        s.DodajPolje(t.id, 156, y, 156);
        y += 18;
    }
    // Each up-down control takes the edit made just before it as its buddy.
    const DWORD strelica = WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT |
                           UDS_ARROWKEYS | UDS_NOTHOUSANDS;
    s.DodajTekst(-1, ZA_PREVOD(L"Rezolucija crteza:"), 8, y + 2, 146);
    s.DodajPolje(kSirina, 156, y, 60);
    s.Dodaj({L"msctls_updown32", L"", kSirinaStrelice, strelica, 0, RECT{204, y, 12, 12}});
    s.DodajTekst(-1, ZA_PREVOD(L"X"), 224, y + 2, 10);
    s.DodajPolje(kVisina, 236, y, 60);
    s.Dodaj({L"msctls_updown32", L"", kVisinaStrelice, strelica, 0, RECT{284, y, 12, 12}});
    y += 22;
    s.DodajTekst(-1, ZA_PREVOD(L"Datoteka:"), 8, y + 2, 60);
    s.DodajPolje(kFajl, 70, y, 190);
    s.DodajDugme(kIzbor, ZA_PREVOD(L"Izbor..."), 264, y - 1, 48, 14);
    s.RegistrujSaOk(module, 100, y + 24);
}

void CDlgEksportXML::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kSirinaStrelice, m_spinSirina);
    DDX_Control(dx, kVisinaStrelice, m_spinVisina);
}

BOOL CDlgEksportXML::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_btnOK.SetIcon(CButtonST::hIconOk);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    m_spinSirina.SetRange32(kNajmanjaVelicina, kNajvecaVelicina);
    m_spinSirina.SetPos32(m_nImageWidth);
    m_spinVisina.SetRange32(kNajmanjaVelicina, kNajvecaVelicina);
    m_spinVisina.SetPos32(m_nImageHeight);
    SetDlgItemText(kFajl, m_strPath);
    SetDlgItemText(kNazivObjekta, m_strProjectName);
    SetDlgItemText(kNarucilac, m_strCustomerName);
    SetDlgItemText(kOznakaProjekta, m_strProjectId);
    SetDlgItemText(kOznakaCrteza, m_strDrawingId);
    return TRUE;
}

BOOL CDlgEksportXML::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kIzbor)
    {
        IzaberiIzlazniFajl(*this, kFajl, L"xml", L"XML Files (*.xml)|*.xml|All Files (*.*)|*.*||");
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgEksportXML::OnOK()
{
    auto tekst = [this](int id)
    {
        CString t;
        if (CWnd* polje = GetDlgItem(id)) polje->GetWindowText(t);
        return t;
    };
    const CString putanja = tekst(kFajl);
    if (!SmeDaPisePreko(putanja)) return;
    m_strPath = putanja;
    m_strProjectName = tekst(kNazivObjekta);
    m_strCustomerName = tekst(kNarucilac);
    m_strProjectId = tekst(kOznakaProjekta);
    m_strDrawingId = tekst(kOznakaCrteza);
    // The positions alone: a typed number outside the range leaves the last valid one.
    m_nImageWidth = m_spinSirina.GetPos32();
    m_nImageHeight = m_spinVisina.GetPos32();
    EndDialog(IDOK);
}
