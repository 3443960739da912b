#include "report/ui/FormatHartijeDlg.h"
#include "report/ui/DlgFhMargine.h"
#include "report/ui/DlgFhPlanSecenjaMreze.h"
#include "report/ui/DlgFhPodupiraci.h"
#include "report/ui/DlgFhRekapitulacijaMreze.h"
#include "report/ui/DlgFhRekapitulacijaSipke.h"
#include "report/ui/DlgFhRekapitulacijaSipkeSNIP.h"
#include "report/ui/DlgFhSpecPlanaSecenja.h"
#include "report/ui/DlgFhSpecifikacijaMreze.h"
#include "report/ui/DlgFhSpecifikacijaSipke.h"
#include "report/ui/DlgFhTablicaSpecifikatora.h"
#include "report/ui/DlgFhText.h"
#include "report/ui/DlgFhVelicinaStrane.h"
#include "report/ui/DlgFhZaglavlje.h"
#include "report/ui/PageFh.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportView.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/Arx.h"
#include "os/Threads.h"
#include "uicontrols/NazivComboDlg.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

#include <mutex>
#include <shared_mutex>

IMPLEMENT_DYNAMIC(CFormatHartijeDlg, CDialog)

CFormatHartijeDlg* gpFormatHartijeDlg = nullptr;

namespace
{
// The page current when the dialog last closed, kept while the module is loaded.
CPage::EPageID gePoslednjaStrana = fh::kVelicinaStrane;

// The tables whose chapters OK shows or hides by their inclusion flag.
constexpr int kTipoviSaUlaskom[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 14};

// Times the segments of the opening on the performance counter, in microseconds.
class CMerenje
{
public:
    CMerenje()
    {
        QueryPerformanceFrequency(&m_frekvencija);
        LARGE_INTEGER a, b;
        QueryPerformanceCounter(&a);
        QueryPerformanceCounter(&b);
        m_cena = b.QuadPart - a.QuadPart;
    }
    template <class F> void Meri(int segment, F&& korak)
    {
        Sleep(0);
        LARGE_INTEGER pocetak, kraj;
        QueryPerformanceCounter(&pocetak);
        korak();
        QueryPerformanceCounter(&kraj);
        m_d[segment] +=
            double(kraj.QuadPart - pocetak.QuadPart - m_cena) * 1000000.0 / double(m_frekvencija.QuadPart);
    }
    void Ispisi() const
    {
        double ukupno = 0;
        for (double d : m_d)
            ukupno += d;
        acutPrintf(
            L"\n(VREME:%.f)ms   (D0:%.f) (D1:%.f) (D2:%.f) (D3:%.f) (D4:%.f) (D5:%.f) (D6:%.f) (D7:%.f) "
            L"(D8:%.f) (D9:%.f) (D10:%.f) (D11:%.f) (D12:%.f) (D13:%.f) (D14:%.f) (D15:%.f)\n",
            ukupno / 1000, m_d[0] / 1000, m_d[1] / 1000, m_d[2] / 1000, m_d[3] / 1000, m_d[4] / 1000,
            m_d[5] / 1000, m_d[6] / 1000, m_d[7] / 1000, m_d[8] / 1000, m_d[9] / 1000, m_d[10] / 1000,
            m_d[11] / 1000, m_d[12] / 1000, m_d[13] / 1000, m_d[14] / 1000, m_d[15] / 1000);
    }

private:
    LARGE_INTEGER m_frekvencija{};
    LONGLONG m_cena = 0;
    double m_d[16] = {};
};
} // namespace

CFormatHartijeDlg::CFormatHartijeDlg(CWnd* parent)
    : CDialog(IDD, parent), m_PageManager(this), m_NaslovStrane(m_Grid)
{
    gpFormatHartijeDlg = this;
    m_PageManager.PostaviObrnutRedosledPozivaPriPromeniStrane(1);
    m_PageManager.RegisterAddPageNotification(&m_Grid, true);
    m_PageManager.RegisterAttributeChangedNotification(this, true);
    m_Grid.RegisterSelectPageNotification(&m_PageManager, true);
    m_Grid.RegisterSelectPageNotification(&m_NaslovStrane, true);
}

CFormatHartijeDlg::~CFormatHartijeDlg()
{
    m_Grid.RegisterSelectPageNotification(&m_NaslovStrane, false);
    m_Grid.RegisterSelectPageNotification(&m_PageManager, false);
    m_PageManager.RegisterAttributeChangedNotification(this, false);
    m_PageManager.RegisterAddPageNotification(&m_Grid, false);
    if (gpFormatHartijeDlg == this) gpFormatHartijeDlg = nullptr;
}

CPage::EPageID CFormatHartijeDlg::PoslednjaStrana()
{
    return gePoslednjaStrana;
}

void CFormatHartijeDlg::PostaviPoslednjuStranu(CPage::EPageID id)
{
    gePoslednjaStrana = id;
}

int* CFormatHartijeDlg::UlaziUIzvestaj(CReportSettings& s, int tip)
{
    switch (tip)
    {
    case 0:
        return &s.m_bUlaziSpecSipke;
    case 1:
        return &s.m_bUlaziRekapSipke;
    case 2:
        return &s.m_bUlaziSpecMreze;
    case 3:
        return &s.m_bUlaziRekapMreze;
    case 4:
        return &s.m_bUlaziPlanSecenjaMreze;
    case 5:
        return &s.m_bUlaziSpecPlanaSecenja;
    case 6:
        return &s.m_bUlaziRekapSipkeSNIP;
    case 8:
        return &s.m_bUlaziSpecSipke2;
    case 9:
        return &s.m_bUlaziRekapSipkePoOpl;
    case 11:
        return &s.m_bUlaziRekapMrezePoOpl;
    case 12:
        return &s.m_bUlaziRekapNavojaISpojnica;
    case 14:
        return &s.m_bUlaziSpecMreze2;
    default:
        return nullptr;
    }
}

void CFormatHartijeDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kNaslovStrane, m_NaslovStrane);
    DDX_Control(dx, kOkvirStrane, m_OkvirStrane);
    DDX_Control(dx, kSnimi, m_btnSnimi);
    DDX_Control(dx, kBrisi, m_btnBrisi);
    DDX_Control(dx, kKonfiguracije, m_cbKonfiguracije);
    DDX_Control(dx, kMestoGrida, m_stMestoGrida);
}

CRect CFormatHartijeDlg::GetPageFrame() const
{
    CRect r;
    m_OkvirStrane.GetClientRect(&r);
    m_OkvirStrane.ClientToScreen(&r);
    ScreenToClient(&r);
    return r;
}

BOOL CFormatHartijeDlg::OnInitDialog()
{
    CMerenje merenje;
    merenje.Meri(0,
                 [&]
                 {
                     CDialog::OnInitDialog();
                     gPyLang.TranslateDialog(m_hWnd, 1);
                 });
    merenje.Meri(1,
                 [&]
                 {
                     SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
                     m_btnOk.SetIcon(CButtonST::hIconOk);
                     m_btnCancel.SetIcon(CButtonST::hIconCancel);
                     m_btnSnimi.SetIcon(CButtonST::hIconSnimi);
                     m_btnBrisi.SetIcon(CButtonST::hIconBrisi);
                     m_NaslovStrane.SetWindowText(gPyLang.Do(L"Naslov stranice"));
                     if (CReportFrm* okvir = GetReportFrame()) m_ReportSettings = okvir->GetReportSettings();
                     m_dRefSirina = m_ReportSettings.GetPaperWidth();
                     m_dRefVisina = m_ReportSettings.GetPaperHeight();
                     CRect mesto;
                     m_stMestoGrida.GetWindowRect(&mesto);
                     ScreenToClient(&mesto);
                     m_Grid.Create(mesto, this, kGrid, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
                     m_Grid.Init();
                     // The placeholder only gives the grid its place.
                     m_stMestoGrida.ShowWindow(SW_HIDE);
                 });

    CPageDialog* dijalozi[19] = {};
    merenje.Meri(2,
                 [&]
                 {
                     dijalozi[0] = new CDlgFhVelicinaStrane;
                     dijalozi[1] = new CDlgFhMargine;
                     m_PageManager.AddDialog(dijalozi[0]);
                     m_PageManager.AddDialog(dijalozi[1]);
                 });
    merenje.Meri(3, [&] { m_PageManager.AddDialog(dijalozi[2] = new CDlgFhZaglavlje); });
    merenje.Meri(4, [&] { m_PageManager.AddDialog(dijalozi[3] = new CDlgFhText); });
    merenje.Meri(5,
                 [&]
                 {
                     m_PageManager.AddDialog(dijalozi[4] = new CDlgFhSpecifikacijaSipke(false));
                     m_PageManager.AddDialog(dijalozi[5] = new CDlgFhSpecifikacijaSipke(true));
                     m_PageManager.AddDialog(dijalozi[6] = new CDlgFhRekapitulacijaSipke(0));
                     m_PageManager.AddDialog(dijalozi[7] = new CDlgFhRekapitulacijaSipke(1));
                 });
    merenje.Meri(6,
                 [&]
                 {
                     m_PageManager.AddDialog(dijalozi[8] = new CDlgFhRekapitulacijaSipke(2));
                     m_PageManager.AddDialog(dijalozi[9] = new CDlgFhRekapitulacijaSipkeSNIP);
                 });
    merenje.Meri(7,
                 [&]
                 {
                     m_PageManager.AddDialog(dijalozi[10] = new CDlgFhSpecPlanaSecenja);
                     m_PageManager.AddDialog(dijalozi[11] =
                                                 new CDlgFhPodupiraci(&m_ReportSettings.m_TabelaPodupiraca));
                     m_PageManager.AddDialog(dijalozi[17] = new CDlgFhTablicaSpecifikatora(0));
                     m_PageManager.AddDialog(dijalozi[18] = new CDlgFhTablicaSpecifikatora(1));
                 });
    merenje.Meri(8,
                 [&]
                 {
                     m_PageManager.AddDialog(dijalozi[12] = new CDlgFhSpecifikacijaMreze(false));
                     m_PageManager.AddDialog(dijalozi[13] = new CDlgFhSpecifikacijaMreze(true));
                     m_PageManager.AddDialog(dijalozi[14] = new CDlgFhRekapitulacijaMreze(0));
                 });
    merenje.Meri(9,
                 [&]
                 {
                     m_PageManager.AddDialog(dijalozi[15] = new CDlgFhRekapitulacijaMreze(1));
                     m_PageManager.AddDialog(dijalozi[16] = new CDlgFhPlanSecenjaMreze);
                 });

    CPage* strane[19] = {};
    auto dodaj = [&](int i, CPage* strana)
    {
        strane[i] = strana;
        m_PageManager.AddPage(strana, nullptr);
    };
    auto naslov = [](const wchar_t* tekst) { return gPyLang.Do(tekst); };
    merenje.Meri(9, [&]
                 { dodaj(0, new CPageFhVelicinaStrane(naslov(ZA_PREVOD(L"Format hartije")), dijalozi[0])); });
    merenje.Meri(10,
                 [&]
                 {
                     dodaj(1, new CPageFhMargine(naslov(ZA_PREVOD(L"Margine")), dijalozi[1]));
                     dodaj(2, new CPageFhZaglavlje(naslov(ZA_PREVOD(L"Zaglavlje")), dijalozi[2]));
                     dodaj(3, new CPageFhText(naslov(ZA_PREVOD(L"Tekst")), dijalozi[3]));
                     dodaj(4, new CPageFhSpecifikacijaSipke(naslov(ZA_PREVOD(L"Sipke - specifikacija")),
                                                            dijalozi[4], true, false));
                 });
    merenje.Meri(11,
                 [&]
                 {
                     dodaj(5, new CPageFhSpecifikacijaSipke(naslov(ZA_PREVOD(L"Sipke - specifikacija 2")),
                                                            dijalozi[5], true, true));
                     dodaj(6, new CPageFhRekapitulacijaSipke(naslov(ZA_PREVOD(L"Sipke - rekapitulacija")),
                                                             dijalozi[6], 0));
                     dodaj(7, new CPageFhRekapitulacijaSipke(
                                  naslov(ZA_PREVOD(L"Navoji i spojnice - rekapitulacija")), dijalozi[7], 1));
                     dodaj(8, new CPageFhRekapitulacijaSipke(
                                  naslov(ZA_PREVOD(L"Sipke - rekapitulacija oplate")), dijalozi[8], 2));
                 });
    merenje.Meri(
        12,
        [&]
        {
            dodaj(9, new CPageFhRekapitulacijaSipkeSNIP(naslov(ZA_PREVOD(L"Sipke - rekapitulacija (SNIP)")),
                                                        dijalozi[9]));
            dodaj(10, new CPageFhSpecPlanaSecenja(naslov(ZA_PREVOD(L"Sipke - plan secenja")), dijalozi[10]));
            dodaj(11, new CPageFhPodupiraci(naslov(ZA_PREVOD(L"Podupiraci")), dijalozi[11]));
        });
    merenje.Meri(13,
                 [&]
                 {
                     dodaj(12, new CPageFhSpecifikacijaSipke(naslov(ZA_PREVOD(L"Mreze - specifikacija")),
                                                             dijalozi[12], false, false));
                     dodaj(13, new CPageFhSpecifikacijaSipke(naslov(ZA_PREVOD(L"Mreze - specifikacija 2")),
                                                             dijalozi[13], false, true));
                 });
    merenje.Meri(
        14,
        [&]
        {
            dodaj(14,
                  new CPageFhRekapitulacijaMreze(naslov(ZA_PREVOD(L"Mreze - rekapitulacija")), dijalozi[14]));
            dodaj(15, new CPageFhRekapitulacijaMrezePoOplatama(
                          naslov(ZA_PREVOD(L"Mreze - rekapitulacija oplate")), dijalozi[15]));
            dodaj(16, new CPageFhPlanSecenjaMreze(naslov(ZA_PREVOD(L"Mreze - plan secenja")), dijalozi[16]));
            dodaj(17,
                  new CPageFhTablicaSpecifikatora(naslov(ZA_PREVOD(L"Tablica specifikatora")), dijalozi[17]));
            dodaj(18, new CPageFhTablicaSpecifMrezeUPreseku(
                          naslov(ZA_PREVOD(L"Tablica specifikatora mreze u preseku")), dijalozi[18]));
        });
    merenje.Meri(15,
                 [&]
                 {
                     m_TabelaHartija.LoadFromFile();
                     PopuniKombo();
                     UskladiKombo();
                     m_Grid.InitLayout();
                     CPage* prva = m_PageManager.GetPage(gePoslednjaStrana);
                     for (int i = 0; i < 19; ++i)
                         if (strane[i] == prva) m_Grid.SetFocusCell(i, 0);
                     m_Grid.GetCurrentSelectedMarks(m_Oznake);
                     m_Grid.FillGrid();
                     m_Grid.SetFocus();
                 });
    merenje.Ispisi();
    return FALSE;
}

void CFormatHartijeDlg::PopuniKombo()
{
    m_cbKonfiguracije.ResetContent();
    CStringArray imena;
    m_TabelaHartija.EnumHartije(imena);
    for (INT_PTR i = 0; i < imena.GetSize(); ++i)
        m_cbKonfiguracije.AddString(imena[i]);
}

void CFormatHartijeDlg::UskladiKombo()
{
    const CString podrazumevano = CTabelaHartija::GetDefaultName();
    auto jednako = [&](const CString& ime)
    {
        return ime == podrazumevano ? m_ReportSettings == CReportSettings()
                                    : m_TabelaHartija.IsEqualToHartijaAtName(ime, m_ReportSettings);
    };
    CString izabrano;
    bool ostaje = false;
    const int izbor = m_cbKonfiguracije.GetCurSel();
    if (izbor != CB_ERR)
    {
        m_cbKonfiguracije.GetLBText(izbor, izabrano);
        ostaje = jednako(izabrano);
    }
    if (!ostaje)
    {
        izabrano.Empty();
        CStringArray imena;
        m_TabelaHartija.EnumHartije(imena);
        for (INT_PTR i = 0; i < imena.GetSize() && izabrano.IsEmpty(); ++i)
            if (jednako(imena[i])) izabrano = imena[i];
        m_cbKonfiguracije.SetCurSel(-1);
        if (!izabrano.IsEmpty())
        {
            if (izabrano != podrazumevano) m_strKonfiguracija = izabrano;
            for (int i = 0; i < m_cbKonfiguracije.GetCount(); ++i)
            {
                CString tekst;
                m_cbKonfiguracije.GetLBText(i, tekst);
                if (tekst == izabrano)
                {
                    m_cbKonfiguracije.SetCurSel(i);
                    break;
                }
            }
        }
    }
    else if (izabrano != podrazumevano)
        m_strKonfiguracija = izabrano;
    CString tekuce;
    const int sada = m_cbKonfiguracije.GetCurSel();
    if (sada != CB_ERR) m_cbKonfiguracije.GetLBText(sada, tekuce);
    m_btnBrisi.EnableWindow(sada != CB_ERR && tekuce != podrazumevano);
    m_btnSnimi.EnableWindow(TRUE);
}

void CFormatHartijeDlg::IzabranaKonfiguracija()
{
    const int izbor = m_cbKonfiguracije.GetCurSel();
    if (izbor == CB_ERR) return;
    m_cbKonfiguracije.GetLBText(izbor, m_strKonfiguracija);
    // The header page's cell goes with the old header.
    CPage* zaglavlje = m_PageManager.GetPage(fh::kZaglavlje);
    auto* pPageDialog = zaglavlje ? dynamic_cast<CDlgFhZaglavlje*>(zaglavlje->GetDialog()) : nullptr;
    S4_ASSERT(pPageDialog);
    if (pPageDialog) pPageDialog->DropSelection();
    m_TabelaHartija.GetHartija(m_strKonfiguracija, m_ReportSettings);
    AttributeChangedUsingGUI();
    CPage* strana = m_Grid.GetCurrentPage();
    if (strana)
    {
        gePoslednjaStrana = strana->GetPageID();
        if (strana->GetDialog()) strana->GetDialog()->BindControlsToSources(true, strana);
    }
    if ((!strana || strana->GetPageID() != fh::kZaglavlje) && pPageDialog)
        pPageDialog->m_Preview.SetReportSettings(&m_ReportSettings);
    m_Grid.FillGrid();
}

void CFormatHartijeDlg::SnimiFajl()
{
    if (!m_TabelaHartija.SaveToFile())
        CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Snimanje tabele hartija nije uspelo."),
                                        gPyLang.Do(L"Greska"), MB_OK | MB_ICONERROR);
}

void CFormatHartijeDlg::Snimi()
{
    CStringArray imena;
    for (int i = 0; i < m_cbKonfiguracije.GetCount(); ++i)
    {
        CString tekst;
        m_cbKonfiguracije.GetLBText(i, tekst);
        imena.Add(tekst);
    }
    const CString podrazumevano = CTabelaHartija::GetDefaultName();
    CString ime = m_strKonfiguracija == podrazumevano ? CString() : m_strKonfiguracija;
    for (;;)
    {
        if (gfnStartNazivComboDlg(ime, imena, L"", this) != IDOK) return;
        if (!ime.IsEmpty() && ime != podrazumevano) break;
        CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Neodgovarajuci naziv"), gPyLang.Do(L"Upozorenje"),
                                        MB_OK | MB_ICONEXCLAMATION);
    }
    if (m_TabelaHartija.DoesHartijaExist(ime) &&
        CStavrixMessageBox::MessageBoxW(
            gPyLang.Do(L"Da li zelite da prethodna konfiguracija bude prepisana?"), gPyLang.Do(L"Upozorenje"),
            MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_TabelaHartija.SetHartija(ime, m_ReportSettings);
    SnimiFajl();
    PopuniKombo();
    UskladiKombo();
}

void CFormatHartijeDlg::Brisi()
{
    const int izbor = m_cbKonfiguracije.GetCurSel();
    if (izbor == CB_ERR) return;
    CString ime;
    m_cbKonfiguracije.GetLBText(izbor, ime);
    if (CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Brisanje tekuce konfiguracije"),
                                        gPyLang.Do(L"Upozorenje"), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    m_TabelaHartija.DeleteHartija(ime);
    m_strKonfiguracija.Empty();
    SnimiFajl();
    PopuniKombo();
    UskladiKombo();
}

void CFormatHartijeDlg::AttributeChangedUsingGUI()
{
    m_bModified = true;
    if (CReportFrm* okvir = GetReportFrame(); okvir && okvir->HasView())
        okvir->GetView().m_bFormatsChanged = true;
    if (CToler::Razliciti(m_ReportSettings.GetPaperWidth(), m_dRefSirina, CToler::gDefltTol) ||
        CToler::Razliciti(m_ReportSettings.GetPaperHeight(), m_dRefVisina, CToler::gDefltTol))
        m_bPaperSizeChanged = true;
    if (!m_hWnd || !m_Grid.m_hWnd) return;
    UskladiKombo();
    CArray<int, int const&> oznake;
    m_Grid.GetCurrentSelectedMarks(oznake);
    bool razlika = oznake.GetSize() != m_Oznake.GetSize();
    for (INT_PTR i = 0; !razlika && i < oznake.GetSize(); ++i)
        razlika = oznake[i] != m_Oznake[i];
    if (razlika)
    {
        m_Oznake.Copy(oznake);
        m_Grid.FillGrid();
    }
}

BOOL CFormatHartijeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id == kSnimi)
    {
        Snimi();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && id == kBrisi)
    {
        Brisi();
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && id == kKonfiguracije)
    {
        IzabranaKonfiguracija();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CFormatHartijeDlg::OnOK()
{
    if (CPage* strana = m_Grid.GetCurrentPage())
    {
        strana->NotifyOnOK();
        gePoslednjaStrana = strana->GetPageID();
    }
    if (CReportFrm* okvir = GetReportFrame())
    {
        // A drawing pass of the view reads the settings and the shown chapters.
        std::unique_lock<std::shared_mutex> zakljucano;
        if (okvir->HasView()) zakljucano = okvir->GetView().LockForChange();
        okvir->GetReportSettings() = m_ReportSettings;
        CIzvestaj& izvestaj = okvir->GetReport();
        for (int tip : kTipoviSaUlaskom)
            if (tip < izvestaj.m_tablesByType.GetSize())
                izvestaj.m_tablesByType[tip].SetShown(*UlaziUIzvestaj(m_ReportSettings, tip) == 1);
    }
    CDialog::OnOK();
}

void CFormatHartijeDlg::OnCancel()
{
    if (CPage* strana = m_Grid.m_hWnd ? m_Grid.GetCurrentPage() : nullptr)
        gePoslednjaStrana = strana->GetPageID();
    CDialog::OnCancel();
}

void CFormatHartijeDlg::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Formatiranje izvestaja"), 560, 320, 50);
    s.Dodaj({L"Static", L"", kMestoGrida, WS_CHILD | WS_VISIBLE, 0, RECT{5, 5, 130, 285}});
    s.Dodaj({L"Static", L"$$Static", kNaslovStrane, WS_CHILD | WS_VISIBLE, 0, RECT{140, 5, 415, 14}});
    s.Dodaj({L"Static", L"", kOkvirStrane, WS_CHILD, 0, RECT{140, 22, 415, 265}});
    s.DodajKombo(kKonfiguracije, 5, 298, 130);
    s.DodajDugme(kSnimi, ZA_PREVOD(L"Snimi"), 140, 296, 54, 16);
    s.DodajDugme(kBrisi, ZA_PREVOD(L"Brisi"), 200, 296, 54, 16);
    s.RegistrujSaOk(module, 440, 296);
    CDlgFhVelicinaStrane::RegistrujResurse(module);
    CDlgFhMargine::RegistrujResurse(module);
    CDlgFhZaglavlje::RegistrujResurse(module);
    CDlgFhText::RegistrujResurse(module);
    CDlgFhSpecifikacijaSipke::RegistrujResurse(module);
    CDlgFhRekapitulacijaSipke::RegistrujResurse(module);
    CDlgFhRekapitulacijaSipkeSNIP::RegistrujResurse(module);
    CDlgFhSpecPlanaSecenja::RegistrujResurse(module);
    CDlgFhPodupiraci::RegistrujResurse(module);
    CDlgFhSpecifikacijaMreze::RegistrujResurse(module);
    CDlgFhRekapitulacijaMreze::RegistrujResurse(module);
    CDlgFhPlanSecenjaMreze::RegistrujResurse(module);
    CDlgFhTablicaSpecifikatora::RegistrujResurse(module);
    // The BAMTEC table's page template; no page uses it.
    CDlgFhBaseIzvestaj::RegistrujSablon(module, CDlgFhBaseIzvestaj::SablonStrane(25011));
}
