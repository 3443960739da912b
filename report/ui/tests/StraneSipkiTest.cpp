// The bar schedule pages, their sorting conditions dialog and the bar recapitulation pages of the
// format dialog over an open report window: which options each column enables, what the
// controls store into the working settings, and the resources around the sorting conditions.
#include "testkit/MaliRecnik.h"
#include "report/ui/DlgFhRekapitulacijaSipke.h"
#include "report/ui/DlgFhRekapitulacijaSipkeSNIP.h"
#include "report/ui/DlgFhSpecifikacijaSipke.h"
#include "report/ui/DlgPodesavanjaSpecifikacijaSipke.h"
#include "report/ui/FormatHartijeDlg.h"
#include "report/ui/PageFh.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "settings/ReportSettings.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"
#include "ui/DialogTemplate.h"
#include "ui/TestDriver.h"
#include "uicontrols/ResourceScope.h"

#include <functional>
#include <string>
#include <vector>

namespace StraneSipkiTests
{
namespace uit = ui::test;

namespace
{
// Works the format dialog with the test's steps (then Cancel); the sorting conditions with their
// steps when the test has them, else with the queued script lines. It notes the resource module
// on top while the conditions are open.
class Vozac : public host::ScriptDriver
{
public:
    void OnDialog(CDialog& dialog) override
    {
        if (auto* f = dynamic_cast<CFormatHartijeDlg*>(&dialog))
        {
            koraci(*f);
            if (!f->IsEnded()) f->SendMessage(WM_COMMAND, IDCANCEL, 0);
            return;
        }
        if (auto* u = dynamic_cast<CDlgPodesavanjaSpecifikacijaSipke*>(&dialog))
        {
            vrhResursa = ui::ResourceModuleTop();
            ++otvaranja;
            if (uslovi)
            {
                uslovi(*u);
                if (!u->IsEnded()) u->SendMessage(WM_COMMAND, IDCANCEL, 0);
                return;
            }
        }
        host::ScriptDriver::OnDialog(dialog);
    }

    std::function<void(CFormatHartijeDlg&)> koraci;
    std::function<void(CDlgPodesavanjaSpecifikacijaSipke&)> uslovi;
    HINSTANCE vrhResursa = nullptr;
    int otvaranja = 0;
};

bool Omogucen(CWnd& w, int id)
{
    return ::IsWindowEnabled(w.GetDlgItem(id)->m_hWnd) != FALSE;
}

bool Vidljiv(CWnd& w, int id)
{
    return ::IsWindowVisible(w.GetDlgItem(id)->m_hWnd) != FALSE;
}

bool Cek(CWnd& w, int id)
{
    return w.IsDlgButtonChecked(id) == BST_CHECKED;
}

std::wstring Tekst(CWnd& w, int id)
{
    CString t;
    w.GetDlgItem(id)->GetWindowText(t);
    return t.GetString();
}

void Klik(CWnd& w, int id)
{
    uit::Click(w.GetDlgItem(id)->m_hWnd);
}

// The user replaces the edit's text and moves on to another control.
void Upisi(CWnd& w, int id, const wchar_t* tekst, int sledeci)
{
    uit::ReplaceText(w.GetDlgItem(id)->m_hWnd, tekst);
    uit::Focus(w.GetDlgItem(sledeci)->m_hWnd);
}

// As a click on the column's row of the column list.
void Izaberi(CDlgFhBaseIzvestaj& strana, int kolona)
{
    strana.m_FormatKolone.m_Tabela.SetFocusCell(kolona + 1, 1);
    strana.m_FormatKolone.m_Tabela.SelectRowEx(kolona + 1, 1);
}

int Kolona(const CFormatTabele& format, int sadrzaj)
{
    for (int i = 0; i < format.m_Kolone.GetSize(); ++i)
        if (format.m_Kolone[i].m_pSadrzaj->Sadrzaj() == sadrzaj) return i;
    return -1;
}

void Skripta(std::initializer_list<const wchar_t*> redovi)
{
    host::Input().Clear();
    for (const wchar_t* red : redovi)
        host::Input().Push(red);
}
} // namespace

class StraneSipkiTest : public ProzorIzvestajaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        ASSERT_TRUE(CreateReportFrame(nullptr));
        host::Input().Clear();
        ui::SetDriver(&m_strane);
    }
    void TearDown() override
    {
        if (CReportFrm* f = GetReportFrame()) f->DestroyWindow();
        CFormatHartijeDlg::PostaviPoslednjuStranu(fh::kVelicinaStrane);
        CDlgFhBaseIzvestaj::ZaboraviRedove();
        host::Input().Clear();
        ui::SetDriver(&m_vozac);
        ProzorIzvestajaFixture::TearDown();
    }
    // The dialog opened on the page; the steps get the page's dialog.
    template <class D> void Otvori(char strana, std::function<void(CFormatHartijeDlg&, D&)> koraci)
    {
        CFormatHartijeDlg::PostaviPoslednjuStranu(CPage::EPageID(strana));
        m_strane.koraci = [&](CFormatHartijeDlg& f)
        { koraci(f, static_cast<D&>(*f.m_PageManager.GetPage(CPage::EPageID(strana))->GetDialog())); };
        bool radjeno = false;
        auto svi = m_strane.koraci;
        m_strane.koraci = [&](CFormatHartijeDlg& f)
        {
            radjeno = true;
            svi(f);
        };
        CResourceScope resursi(g_hReportModule);
        CFormatHartijeDlg dijalog(nullptr);
        dijalog.DoModal();
        m_strane.koraci = nullptr;
        EXPECT_TRUE(radjeno);
    }
    static CReportSettings& Prozor() { return GetReportFrame()->GetReportSettings(); }

    Vozac m_strane;
};

TEST_F(StraneSipkiTest, BarSchedulePagesEnableTheirOptionsByColumnAndStoreThem)
{
    using D = CDlgFhSpecifikacijaSipke;
    struct Slucaj
    {
        const char* ime;
        char strana;
        std::function<void(CReportSettings&)> pripremi;
        std::function<void(CFormatHartijeDlg&, D&)> koraci;
    };
    const Slucaj slucajevi[] = {
        {"the second schedule shows the one new-page switch and cannot change it", 'F',
         [](CReportSettings& s) { s.m_bNovaStranaSpecSipke = 1; },
         [](CFormatHartijeDlg& f, D& p)
         {
             for (int i = 0; i < f.m_ReportSettings.FormatTabele(eSpecifikacijaSipke2).m_Kolone.GetSize();
                  ++i)
             {
                 Izaberi(p, i);
                 EXPECT_TRUE(Cek(p, D::kNovaStrana)) << i;
                 EXPECT_FALSE(Omogucen(p, D::kNovaStrana)) << i;
             }
             // A click that reaches the disabled box anyway leaves the switch.
             p.CheckDlgButton(D::kNovaStrana, BST_UNCHECKED);
             p.SendMessage(WM_COMMAND, MAKEWPARAM(D::kNovaStrana, BN_CLICKED),
                           (LPARAM)p.GetDlgItem(D::kNovaStrana)->m_hWnd);
             EXPECT_EQ(1, f.m_ReportSettings.m_bNovaStranaSpecSipke);
             EXPECT_TRUE(Cek(p, D::kNovaStrana));
             EXPECT_FALSE(f.IsModified());
             int mark = 0;
             EXPECT_EQ(1, p.GetSelectedMark(mark));
             EXPECT_EQ(-1, mark) << "the second schedule is not included by default";
             Klik(p, D::kUlazi);
             EXPECT_EQ(1, f.m_ReportSettings.m_bUlaziSpecSipke2);
             EXPECT_EQ(1, f.m_ReportSettings.m_bUlaziSpecSipke);
         }},
        {"the schedule goes before the recapitulation for a new record; unchecked it stores 1", 'E', nullptr,
         [](CFormatHartijeDlg& f, D& p)
         {
             EXPECT_TRUE(Cek(p, D::kIspredRekapitulacije));
             EXPECT_TRUE(Omogucen(p, D::kNovaStrana));
             Klik(p, D::kIspredRekapitulacije);
             EXPECT_EQ(1, f.m_ReportSettings.m_bRekapSipkeIspredSpec);
             EXPECT_TRUE(f.IsModified());
             Klik(p, D::kIspredRekapitulacije);
             EXPECT_EQ(0, f.m_ReportSettings.m_bRekapSipkeIspredSpec);
             Klik(p, D::kNovaStrana);
             EXPECT_EQ(1, f.m_ReportSettings.m_bNovaStranaSpecSipke);
             Klik(p, D::kRazdvojeno);
             EXPECT_EQ(1, f.m_ReportSettings.DajSpecSipkeRazdvojeno());
             EXPECT_EQ(0, f.m_ReportSettings.DajSpecSipke2Razdvojeno());
         }},
        {"split into straight and bent bars, the asterisk waits for the split to go", 'E',
         [](CReportSettings& s) { s.PostaviSpecSipakaNaOsnovuPovijenosti(1); },
         [](CFormatHartijeDlg& f, D& p)
         {
             Izaberi(p, Kolona(f.m_ReportSettings.FormatTabele(eSpecifikacijaSipke), 0));
             EXPECT_FALSE(Omogucen(p, D::kZvezdica));
             Skripta({L"dialog 25013", L"click 25073", L"ok"});
             Klik(p, D::kUslovi);
             EXPECT_TRUE(host::Input().Empty());
             EXPECT_EQ(0, f.m_ReportSettings.DajSpecSipakaNaOsnovuPovijenosti());
             EXPECT_TRUE(Omogucen(p, D::kZvezdica));
             EXPECT_TRUE(f.IsModified());
             Klik(p, D::kZvezdica);
             EXPECT_EQ(1, f.m_ReportSettings.DajZvezdicuZaPovijeneSpec1());
             EXPECT_EQ(0, f.m_ReportSettings.DajZvezdicuZaPovijeneSpec2());
             // Another column has no asterisk.
             Izaberi(p, Kolona(f.m_ReportSettings.FormatTabele(eSpecifikacijaSipke), 5));
             EXPECT_FALSE(Omogucen(p, D::kZvezdica));
             EXPECT_TRUE(Cek(p, D::kZvezdica));
         }},
        {"the sketch boxes follow the sketch column and keep their checks; the factor its column's", 'E',
         [](CReportSettings& s)
         {
             s.m_bZaobljenost = 1;
             s.m_bSveDuzinePromenljivihSeg = 0;
             CFormatTabele& t = s.FormatTabele(eSpecifikacijaSipke);
             t.m_Kolone[Kolona(t, 5)].m_bFaktorOplate = 1;
         },
         [](CFormatHartijeDlg& f, D& p)
         {
             CReportSettings& s = f.m_ReportSettings;
             const CFormatTabele& t = s.FormatTabele(eSpecifikacijaSipke);
             const int skice[] = {D::kZaobljenost, D::kSveDuzine, D::kRadijalno, D::kPrecnikPovijanja,
                                  D::kPolarno};
             const struct
             {
                 int sadrzaj;
                 bool skica, faktor;
             } kolone[] = {{0, false, false}, {5, false, true}, {1, true, false}, {2, false, false}};
             for (const auto& k : kolone)
             {
                 Izaberi(p, Kolona(t, k.sadrzaj));
                 for (int id : skice)
                     EXPECT_EQ(k.skica, Omogucen(p, id)) << k.sadrzaj << " " << id;
                 EXPECT_TRUE(Cek(p, D::kZaobljenost)) << k.sadrzaj;
                 EXPECT_FALSE(Cek(p, D::kSveDuzine)) << k.sadrzaj;
                 EXPECT_TRUE(Cek(p, D::kRadijalno)) << k.sadrzaj;
                 EXPECT_EQ(k.faktor, Omogucen(p, D::kFaktorOplate)) << k.sadrzaj;
                 EXPECT_EQ(k.faktor, Cek(p, D::kFaktorOplate)) << k.sadrzaj;
                 EXPECT_FALSE(Omogucen(p, D::kFilter)) << k.sadrzaj;
             }
             EXPECT_FALSE(f.IsModified());
             Izaberi(p, Kolona(t, 1));
             Klik(p, D::kZaobljenost);
             Klik(p, D::kSveDuzine);
             Klik(p, D::kPolarno);
             EXPECT_EQ(0, s.m_bZaobljenost);
             EXPECT_EQ(1, s.m_bSveDuzinePromenljivihSeg);
             EXPECT_EQ(1, s.m_bPolarnoObelezavanjeKosihSeg);
             EXPECT_TRUE(f.IsModified());
             Izaberi(p, Kolona(t, 5));
             Klik(p, D::kFaktorOplate);
             EXPECT_EQ(0, t.m_Kolone[Kolona(t, 5)].m_bFaktorOplate);
         }},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Prozor() = CReportSettings();
        if (c.pripremi) c.pripremi(Prozor());
        Otvori<D>(c.strana, c.koraci);
    }
}

TEST_F(StraneSipkiTest, TheUnitSlashOfTheColumnEditorIsShownOnceTranslated)
{
    // With a dictionary loaded a text translated twice gets the mark of a missing text.
    CMaliRecnik recnik({{L"Dodaj", L"Add"}, {L"Brisi", L"Remove"}});
    ASSERT_TRUE(recnik.Spreman());
    for (char strana : {'E', 'G', 'J'})
        Otvori<CDlgFhBaseIzvestaj>(strana, [&](CFormatHartijeDlg&, CDlgFhBaseIzvestaj& p)
                                   { EXPECT_EQ(L"/", Tekst(p, 25011)) << strana; });
}

TEST_F(StraneSipkiTest, TheFilterStoresTheNamesOfAChangedTextOnlyAndShowsStoredNamesTheDrawingLacks)
{
    using D = CDlgFhSpecifikacijaSipke;
    CFormatTabele& t = Prozor().FormatTabele(eSpecifikacijaSipke);
    CFormatKolone kolona(eSpecifikacijaSipke);
    kolona.m_pSadrzaj->PostaviSadrzaj(3);
    kolona.m_dSirina = 0.02;
    kolona.m_Filtar.m_strSeparator = L",";
    kolona.m_Filtar.m_Imena.Add(L"X1");
    t.m_Kolone.Add(kolona);
    const int i = (int)t.m_Kolone.GetSize() - 1;
    Otvori<D>('E',
              [&](CFormatHartijeDlg& f, D& p)
              {
                  const CFiltarArmature& filtar =
                      f.m_ReportSettings.FormatTabele(eSpecifikacijaSipke).m_Kolone[i].m_Filtar;
                  Izaberi(p, i);
                  ASSERT_TRUE(Omogucen(p, D::kFilter));
                  EXPECT_EQ(L"X1", Tekst(p, D::kFilter)) << "a name the drawing lacks is shown";
                  uit::Focus(p.GetDlgItem(D::kFilter)->m_hWnd);
                  uit::Focus(p.GetDlgItem(D::kIspredRekapitulacije)->m_hWnd);
                  EXPECT_EQ(CString(L","), filtar.m_strSeparator) << "the unchanged text stores nothing";
                  EXPECT_FALSE(f.IsModified());

                  // Two names of the drawing, joined and ending in the separator.
                  p.m_edFilter.m_Nazivi.Add(L"B500B");
                  p.m_edFilter.m_Nazivi.Add(L"GA240");
                  Upisi(p, D::kFilter, L"B500B+GA240+", D::kIspredRekapitulacije);
                  EXPECT_EQ(CString(L"+"), filtar.m_strSeparator);
                  ASSERT_EQ(2, filtar.m_Imena.GetSize());
                  EXPECT_EQ(CString(L"B500B"), filtar.m_Imena[0]);
                  EXPECT_EQ(CString(L"GA240"), filtar.m_Imena[1]);
                  EXPECT_TRUE(f.IsModified());

                  // Another column empties and disables it; the stored filter stays.
                  Izaberi(p, 0);
                  EXPECT_FALSE(Omogucen(p, D::kFilter));
                  EXPECT_EQ(L"", Tekst(p, D::kFilter));
                  EXPECT_EQ(2, filtar.m_Imena.GetSize());
                  Izaberi(p, i);
                  EXPECT_EQ(L"B500B+GA240", Tekst(p, D::kFilter));
              });
}

TEST_F(StraneSipkiTest, SortingConditionsEnableTheirListsAndShowWhatTheSecondScheduleReceives)
{
    using D = CDlgPodesavanjaSpecifikacijaSipke;
    auto izbor = [](D& u, int id)
    {
        CComboBox* lista = static_cast<CComboBox*>(u.GetDlgItem(id));
        const int i = lista->GetCurSel();
        CString t;
        if (i >= 0) lista->GetLBText(i, t);
        return std::wstring(t.GetString());
    };
    const int liste[] = {D::kIzborPovijenosti, D::kIzborNavoja, D::kIzborBritanskogKoda};
    const int oznake[] = {D::kSpec2Povijenost, D::kSpec2Navoj, D::kSpec2BritanskiKod};
    m_strane.uslovi = [&](D& u)
    {
        for (int k = 0; k < 3; ++k)
        {
            EXPECT_EQ(L"", izbor(u, liste[k])) << k;
            EXPECT_FALSE(Omogucen(u, liste[k])) << k;
            EXPECT_EQ(L"", Tekst(u, oznake[k])) << k;
        }
        EXPECT_FALSE(Omogucen(u, D::kIzborPravila));
        EXPECT_EQ(L"pravilo 'ILI'", izbor(u, D::kIzborPravila));
        EXPECT_EQ(L"pravilo 'I'", Tekst(u, D::kSpec2Pravilo));

        Klik(u, D::kPovijenost);
        EXPECT_TRUE(Omogucen(u, D::kIzborPovijenosti));
        EXPECT_FALSE(Omogucen(u, D::kIzborNavoja));
        EXPECT_FALSE(Omogucen(u, D::kIzborBritanskogKoda));
        EXPECT_FALSE(Omogucen(u, D::kIzborPravila));
        EXPECT_EQ(L"prave sipke", izbor(u, D::kIzborPovijenosti));
        EXPECT_EQ(L"povijene sipke", Tekst(u, D::kSpec2Povijenost));
        Klik(u, D::kNavoj);
        EXPECT_TRUE(Omogucen(u, D::kIzborPravila));
        EXPECT_EQ(L"bez navoja", Tekst(u, D::kSpec2Navoj));
        Klik(u, D::kNavoj);
        EXPECT_FALSE(Omogucen(u, D::kIzborPravila));
        EXPECT_EQ(L"", Tekst(u, D::kSpec2Navoj));

        uit::SelectItem(u.GetDlgItem(D::kIzborPovijenosti)->m_hWnd, 1);
        EXPECT_EQ(L"prave sipke", Tekst(u, D::kSpec2Povijenost));
        Klik(u, D::kPovijenost);
        EXPECT_EQ(L"", izbor(u, D::kIzborPovijenosti));
        EXPECT_EQ(L"", Tekst(u, D::kSpec2Povijenost));
        Klik(u, D::kPovijenost);
        EXPECT_EQ(L"povijene sipke", izbor(u, D::kIzborPovijenosti)) << "the choice comes back";

        Klik(u, D::kBritanskiKod);
        EXPECT_EQ(L"oblik ne postoji u BS8666", Tekst(u, D::kSpec2BritanskiKod));
        uit::SelectItem(u.GetDlgItem(D::kIzborPravila)->m_hWnd, 1);
        EXPECT_EQ(L"pravilo 'ILI'", Tekst(u, D::kSpec2Pravilo));
        u.SendMessage(WM_COMMAND, IDOK, 0);
    };
    const int dubina = ui::ResourceModuleDepth();
    Otvori<CDlgFhSpecifikacijaSipke>('E',
                                     [&](CFormatHartijeDlg& f, CDlgFhSpecifikacijaSipke& p)
                                     {
                                         Klik(p, CDlgFhSpecifikacijaSipke::kUslovi);
                                         const CReportSettings& s = f.m_ReportSettings;
                                         EXPECT_EQ(1, s.DajSpecSipakaNaOsnovuPovijenosti());
                                         EXPECT_EQ(0, s.DajPraveSipkeUSpec1());
                                         EXPECT_EQ(0, s.DajSpecSipakaNaOsnovuNavoja());
                                         EXPECT_EQ(1, s.DajSipkeSaNavojemUSpec1());
                                         EXPECT_EQ(1, s.DajSpecSipakaNaOsnovuBritanskogaKoda());
                                         EXPECT_EQ(1, s.DajSipkeSaBritanskimKodomUSpec1());
                                         EXPECT_EQ(0, s.DajIliPraviloZaSpec1());
                                         EXPECT_TRUE(f.IsModified());
                                     });
    EXPECT_EQ(1, m_strane.otvaranja);
    EXPECT_EQ(g_hReportModule, m_strane.vrhResursa);
    EXPECT_EQ(dubina, ui::ResourceModuleDepth());
}

TEST_F(StraneSipkiTest, SortingConditionsChangeTheSettingsOnlyOnOkWithADifferenceAndAlwaysPopTheResources)
{
    struct Slucaj
    {
        const char* ime;
        std::vector<const wchar_t*> skripta;
        bool izmenjeno;
        int povijenost, prave;
    };
    const Slucaj slucajevi[] = {
        {"OK without a change", {L"dialog 25013", L"ok"}, false, 0, 1},
        {"Cancel after changes", {L"dialog 25013", L"click 25073", L"item 25003 1", L"cancel"}, false, 0, 1},
        {"OK after a rule on and off", {L"dialog 25013", L"click 25075", L"click 25075", L"ok"}, false, 0, 1},
        {"OK with bent bars first", {L"dialog 25013", L"click 25073", L"item 25003 1", L"ok"}, true, 1, 0},
        // A rule switched off keeps its old choice in the settings.
        {"OK with the choice made and the rule off again",
         {L"dialog 25013", L"click 25073", L"item 25003 1", L"click 25073", L"ok"},
         false,
         0,
         1},
        {"no dialog", {}, false, 0, 1},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Prozor() = CReportSettings();
        const int dubina = ui::ResourceModuleDepth();
        m_strane.otvaranja = 0;
        Otvori<CDlgFhSpecifikacijaSipke>(
            'E',
            [&](CFormatHartijeDlg& f, CDlgFhSpecifikacijaSipke& p)
            {
                host::Input().Clear();
                HINSTANCE modul = nullptr;
                std::vector<ui::DialogTemplate> sabloni;
                if (c.skripta.empty())
                {
                    // The dialog fails to be made: its template is gone.
                    ASSERT_TRUE(ui::FindDialogTemplate(CDlgPodesavanjaSpecifikacijaSipke::IDD, &modul));
                    for (int id : ui::DialogTemplateIds(modul))
                        sabloni.push_back(*ui::FindDialogTemplateIn(modul, id));
                    std::vector<ui::DialogTemplate> bez;
                    for (const auto& s : sabloni)
                        if (s.id != CDlgPodesavanjaSpecifikacijaSipke::IDD) bez.push_back(s);
                    ui::UnregisterDialogTemplates(modul);
                    ui::RegisterDialogTemplates(modul, bez.data(), (int)bez.size());
                }
                for (const wchar_t* red : c.skripta)
                    host::Input().Push(red);
                const int pre = ui::ResourceModuleDepth();
                Klik(p, CDlgFhSpecifikacijaSipke::kUslovi);
                EXPECT_EQ(pre, ui::ResourceModuleDepth());
                if (modul) ui::RegisterDialogTemplates(modul, sabloni.data(), (int)sabloni.size());
                EXPECT_TRUE(host::Input().Empty());
                EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
                EXPECT_EQ(c.izmenjeno, f.IsModified());
                EXPECT_EQ(c.povijenost, f.m_ReportSettings.DajSpecSipakaNaOsnovuPovijenosti());
                EXPECT_EQ(c.prave, f.m_ReportSettings.DajPraveSipkeUSpec1());
            });
        EXPECT_EQ(c.skripta.empty() ? 0 : 1, m_strane.otvaranja);
        EXPECT_EQ(dubina, ui::ResourceModuleDepth());
    }
}

TEST_F(StraneSipkiTest, RecapitulationPagesShowTheirOptionsByTypeAndStoreTheTotals)
{
    using D = CDlgFhRekapitulacijaSipke;
    const struct
    {
        char strana;
        ETipTabele tip;
        bool oplate, zbir;
    } strane[] = {{'G', eRekapitulacijaSipke, false, true},
                  {'H', eRekapitulacijaSipke2, false, false},
                  {'I', eRekapitulacijaSipkePoOpl, true, true}};
    for (const auto& s : strane)
    {
        SCOPED_TRACE(s.strana);
        Prozor() = CReportSettings();
        Otvori<D>(s.strana,
                  [&](CFormatHartijeDlg& f, D& p)
                  {
                      EXPECT_EQ(s.oplate, Vidljiv(p, D::kNovaStrana));
                      EXPECT_EQ(s.oplate, Vidljiv(p, D::kGrupaOplata));
                      EXPECT_EQ(s.oplate, Vidljiv(p, D::kRazdvojeno));
                      EXPECT_EQ(s.zbir, Vidljiv(p, D::kTekstZbira));
                      EXPECT_EQ(s.zbir, Vidljiv(p, D::kGrupaTekstaZbira));
                      EXPECT_EQ(L"Razdvojeno do \u00D8", Tekst(p, D::kRazdvojiPoPrecniku));
                      EXPECT_EQ(L"\u00D8=", Tekst(p, D::kOznakaGranice));
                      const CFormatRekapitulacije& r =
                          f.m_ReportSettings.FormatTabele(s.tip).m_Rekapitulacija;
                      EXPECT_TRUE(Cek(p, D::kSamoUpotrebljeni));
                      Klik(p, D::kSviPrecnici);
                      EXPECT_EQ(1, r.m_bSviPrecnici);
                      Klik(p, D::kRazdvojiPoFiltru);
                      EXPECT_EQ(1, r.m_bRazdvojiPoFiltru);
                      EXPECT_TRUE(f.IsModified());
                      Klik(p, D::kUlazi);
                      int mark = 0;
                      p.GetSelectedMark(mark);
                      EXPECT_EQ(s.tip == eRekapitulacijaSipke ? -1 : 1, mark);
                      if (!s.oplate) return;
                      Klik(p, D::kNovaStrana);
                      Klik(p, D::kRazdvojeno);
                      EXPECT_EQ(1, f.m_ReportSettings.m_bNovaStranaRekapSipkePoOpl);
                      EXPECT_EQ(1, f.m_ReportSettings.DajRekapOplateSipkeRazdvojeno());
                  });
    }
}

TEST_F(StraneSipkiTest, TheDiameterBoundFollowsItsBoxAndTakesOneToAHundredMillimetres)
{
    using D = CDlgFhRekapitulacijaSipke;
    Otvori<D>('G',
              [](CFormatHartijeDlg& f, D& p)
              {
                  const CFormatRekapitulacije& r =
                      f.m_ReportSettings.FormatTabele(eRekapitulacijaSipke).m_Rekapitulacija;
                  EXPECT_FALSE(Cek(p, D::kRazdvojiPoPrecniku));
                  EXPECT_FALSE(Omogucen(p, D::kGranica));
                  EXPECT_EQ(L"", Tekst(p, D::kGranica));
                  Klik(p, D::kRazdvojiPoPrecniku);
                  EXPECT_EQ(1, r.m_bRazdvojiPoPrecniku);
                  EXPECT_TRUE(Omogucen(p, D::kGranica));
                  EXPECT_DOUBLE_EQ(12, std::wcstod(Tekst(p, D::kGranica).c_str(), nullptr));
                  EXPECT_DOUBLE_EQ(0.001, p.m_edGranica.GetMinRange());
                  EXPECT_DOUBLE_EQ(0.1, p.m_edGranica.GetMaxRange());
                  uit::Focus(p.GetDlgItem(D::kGranica)->m_hWnd);
                  uit::Spin(p.GetDlgItem(D::kSpinGranice)->m_hWnd, 1);
                  uit::Focus(p.GetDlgItem(D::kTekstZbira)->m_hWnd);
                  EXPECT_NEAR(0.013, r.m_dGranicniPrecnik, 1e-12);
                  const struct
                  {
                      const wchar_t* tekst;
                      double granica;
                  } unosi[] = {{L"100", 0.1}, {L"101", 0.1}, {L"1", 0.001}, {L"0.5", 0.001}, {L"25", 0.025}};
                  for (const auto& u : unosi)
                  {
                      Upisi(p, D::kGranica, u.tekst, D::kTekstZbira);
                      EXPECT_NEAR(u.granica, r.m_dGranicniPrecnik, 1e-12) << os::WideToUtf8(u.tekst);
                  }
                  Klik(p, D::kRazdvojiPoPrecniku);
                  EXPECT_EQ(0, r.m_bRazdvojiPoPrecniku);
                  EXPECT_FALSE(Omogucen(p, D::kGranica));
                  EXPECT_EQ(L"", Tekst(p, D::kGranica));
                  Klik(p, D::kRazdvojiPoPrecniku);
                  EXPECT_DOUBLE_EQ(25, std::wcstod(Tekst(p, D::kGranica).c_str(), nullptr));
                  Upisi(p, D::kTekstZbira, L"Svega", D::kGranica);
                  EXPECT_EQ(CString(L"Svega"), r.m_strTekstZbira);
              });
}

TEST_F(StraneSipkiTest, TheSnipPageEnablesTheSubColumnControlsByColumn)
{
    using D = CDlgFhRekapitulacijaSipkeSNIP;
    Otvori<D>('J',
              [](CFormatHartijeDlg& f, D& p)
              {
                  EXPECT_FALSE(Cek(p, D::kUlazi));
                  int mark = 0;
                  p.GetSelectedMark(mark);
                  EXPECT_EQ(-1, mark) << "excluded by default";
                  const struct
                  {
                      int kolona;
                      bool podkolone, zbir;
                      const wchar_t* grupa;
                  } kolone[] = {{0, false, false, L"Naziv kolone"},
                                {1, true, true, L"Naziv cele kolone"},
                                {2, false, true, L"Naziv kolone"}};
                  for (const auto& k : kolone)
                  {
                      Izaberi(p, k.kolona);
                      for (int id : {(int)D::kNaslovPodkolona, 2048, 2049, 2050})
                          EXPECT_EQ(k.podkolone, Omogucen(p, id)) << k.kolona << " " << id;
                      for (int id : {(int)D::kNaslovZbira, 2051, 2052, 2053, (int)D::kSirinaZbira})
                          EXPECT_EQ(k.zbir, Omogucen(p, id)) << k.kolona << " " << id;
                      EXPECT_EQ(k.grupa, Tekst(p, D::kGrupaNaziva)) << k.kolona;
                      if (!k.zbir)
                      {
                          EXPECT_EQ(L"", Tekst(p, D::kSirinaZbira));
                      }
                  }
                  EXPECT_FALSE(f.IsModified());
                  Izaberi(p, 1);
                  const CFormatKolone& k =
                      f.m_ReportSettings.FormatTabele(eRekapitulacijaSipkeSNIP).m_Kolone[1];
                  EXPECT_DOUBLE_EQ(2, std::wcstod(Tekst(p, D::kSirinaZbira).c_str(), nullptr));
                  Upisi(p, D::kNaslovPodkolona, L"Fi", D::kNaslovZbira);
                  Upisi(p, D::kNaslovZbira, L"Sve", D::kSirinaZbira);
                  Upisi(p, D::kSirinaZbira, L"2.5", D::kNaslovPodkolona);
                  Klik(p, 2053);
                  EXPECT_EQ(CString(L"Fi"), k.m_strNaslovPodkolona);
                  EXPECT_EQ(CString(L"Sve"), k.m_strNaslovZbira);
                  EXPECT_NEAR(0.025, k.m_dSirinaPodkolone, 1e-12);
                  EXPECT_EQ(2, k.m_nRavnanjeZbira);
                  EXPECT_TRUE(f.IsModified());
                  Klik(p, D::kUlazi);
                  EXPECT_EQ(1, f.m_ReportSettings.m_bUlaziRekapSipkeSNIP);
              });
}
} // namespace StraneSipkiTests
