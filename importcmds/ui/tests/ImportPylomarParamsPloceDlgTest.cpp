// The slab options dialog: its registry values with their defaults and limits, the splicing
// modes with the lap field, the enabled controls by the areas present and the choices, the
// bending codes, Enter from an edit, the method grid per mesh set, and the slab options step.
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "importcmds/ui/ImportPylomarParamsPloceDlg.h"
#include "importcmds/ui/IzborNacinaArmOblDlg.h"
#include "testkit/DokumentFixture.h"
#include "testkit/MaliRecnik.h"
#include "testkit/VozacDijaloga.h"
#include "uicontrols/ResourceScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace ImportPylomarParamsPloceDlgTests
{
namespace
{
using namespace vozacdijaloga;
typedef CImportPylomarParamsPloceDlg Dlg;
const int kModul = 0;
const int kNema = -777;

CSkupIstihPodatakaMreze Skup(const wchar_t* mreza, int naMrezi)
{
    CSkupIstihPodatakaMreze s;
    s.Postavi(mreza, 0.012, 0.010, 0.15, 0.20, std::numbers::pi / 2);
    s.PostaviMrezu(naMrezi);
    return s;
}

class ImportPylomarParamsPloceDlgTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        CIzborNacinaArmOblDlg::RegistrujResurse((HINSTANCE)&kModul);
        m_podaci.m_bGornjaZona = m_podaci.m_bDonjaZona = 1;
        m_podaci.m_nizSkupovaGornje.Add(Skup(L"", 0));
        m_podaci.m_nizSkupovaDonje.Add(Skup(L"Q188", 1));
        m_podaci.m_nizSkupovaDonje.Add(Skup(L"R188", 1));
    }
    // The dialog run with the step, then ended by the button; the step sees the live dialog.
    int Pokreni(std::function<void(Dlg&)> korak, int dugme = IDOK, int imaSipki = 1, int imaMreza = 1,
                int kuke = 0)
    {
        m_vozac.m_koraci.push_back(
            [korak, dugme](Dlg& d)
            {
                if (korak) korak(d);
                Klik(d, dugme);
            });
        CResourceScope scope((HINSTANCE)&kModul);
        m_dlg = std::make_unique<Dlg>();
        m_dlg->m_pPodaci = &m_podaci;
        m_dlg->PostaviStanje(imaSipki, imaMreza, kuke);
        return (int)m_dlg->DoModal();
    }
    static int Int(const wchar_t* ime)
    {
        int v = 0;
        CRegUtility().ReadInt(L"Init", ime, v, kNema, 1);
        return v;
    }
    static double Double(const wchar_t* ime)
    {
        double v = 0;
        CRegUtility().ReadDouble(L"Init", ime, v, kNema, 1);
        return v;
    }

    TVozac<Dlg> m_vozac{true};
    std::unique_ptr<Dlg> m_dlg;
    CPodaciZaImport m_podaci;
};
} // namespace

// Nothing stored: the defaults; OK writes every value, the anchorage to both branches; Cancel
// writes nothing.
TEST_F(ImportPylomarParamsPloceDlgTest, RegistryDefaultsWrittenOnOkOnly)
{
    ASSERT_EQ(IDCANCEL, Pokreni(nullptr, IDCANCEL));
    EXPECT_EQ(kNema, Int(L"Default ImportAuto"));
    EXPECT_EQ(kNema, Double(L"Default ImportNabDuz"));
    wchar_t tekst[64] = L"";
    CRegUtility().ReadText(L"Init", L"Default sidrenje", tekst, 64, L"<none>", 1);
    EXPECT_STREQ(L"<none>", tekst);

    ASSERT_EQ(IDOK, Pokreni(nullptr));
    const struct
    {
        const wchar_t* ime;
        int vrednost;
    } celi[] = {
        {L"Default ImportAuto", 0},
        {L"Default ImportCikCak", 0},
        {L"Default AutoB", 0},
        {L"Default AutoL", 0},
        {L"Default CikCakBL", 1},
        {L"Default OblGore", 0},
        {L"Default OblDole", 0},
        {L"Default KoristitiPlanSecenja", 0},
        {L"Default ImportPravac1Nast", -1},
        {L"Default ImportBezVarPoz1", 0},
    };
    for (const auto& c : celi)
        EXPECT_EQ(c.vrednost, Int(c.ime)) << c.ime;
    EXPECT_DOUBLE_EQ(0.05, Double(L"Default dA"));
    EXPECT_DOUBLE_EQ(12.0, Double(L"Default ImportNabDuz"));
    EXPECT_DOUBLE_EQ(0.0, Double(L"Default ImportDozvSmanjenjeLS1"));
    EXPECT_DOUBLE_EQ(2.0, Double(L"Default ImportKoefPovecPrekl"));
    EXPECT_EQ(L"C20/25", std::wstring(m_dlg->DajTipSidrenja().GetString()));
    CRegUtility().ReadTextCurrentUser(L"Init", L"Default sidrenje", tekst, 64, L"<none>", 1);
    EXPECT_STREQ(L"C20/25", tekst);
    CRegUtility().ReadText(L"Init", L"Default sidrenje", tekst, 64, L"<none>", 1);
    EXPECT_STREQ(L"C20/25", tekst);
    EXPECT_EQ(1, m_dlg->DajKodDole());
    EXPECT_EQ(1, m_dlg->DajKodGore());
}

// Stored values the dialog cannot show: shapes out of range become 0, an index outside the B
// and L lists the first entry, a splicing mode the list lacks no selection (the member kept).
TEST_F(ImportPylomarParamsPloceDlgTest, StoredValuesOutsideTheirRange)
{
    struct Case
    {
        int oblDole, oblGore, autoB, nacin;
        int ocekDole, ocekGore, ocekB, ocekIzbor, ocekNacin;
    } cases[] = {
        {7, 2, -5, 0, 0, 0, 0, -1, 0},  {-1, -1, 99, 1, 0, 0, 0, -1, 1}, {3, 1, 6, 8, 3, 1, 6, -1, 8},
        {4, 0, 7, 42, 0, 0, 0, -1, 42}, {2, 1, 1, 2, 2, 1, 1, 1, 2},     {0, 0, 0, -1, 0, 0, 0, 0, -1},
        {1, 0, 0, 7, 1, 0, 0, 6, 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.oblDole << " " << c.oblGore << " " << c.autoB << " " << c.nacin);
        CRegUtility r;
        r.WriteInt(L"Init", L"Default OblDole", c.oblDole, 1 | 2, 1);
        r.WriteInt(L"Init", L"Default OblGore", c.oblGore, 1 | 2, 1);
        r.WriteInt(L"Init", L"Default AutoB", c.autoB, 1 | 2, 1);
        r.WriteInt(L"Init", L"Default ImportPravac1Nast", c.nacin, 1 | 2, 1);
        r.WriteInt(L"Init", L"Default ImportBezVarPoz1", 0, 1 | 2, 1);
        int izbor = -2, b = -2;
        ASSERT_EQ(IDCANCEL, Pokreni(
                                [&](Dlg& d)
                                {
                                    izbor = (int)::SendDlgItemMessageW(d.m_hWnd, Dlg::kNastavljanje,
                                                                       CB_GETCURSEL, 0, 0);
                                    b = (int)::SendDlgItemMessageW(d.m_hWnd, Dlg::kAutoB, CB_GETCURSEL, 0, 0);
                                },
                                IDCANCEL));
        EXPECT_EQ(c.ocekDole, m_dlg->m_nOblikDole);
        EXPECT_EQ(c.ocekGore, m_dlg->m_nOblikGore);
        EXPECT_EQ(c.ocekB, b);
        EXPECT_EQ(c.ocekIzbor, izbor);
        EXPECT_EQ(c.ocekNacin, m_dlg->m_nNacinNastavljanja);
    }
}

// "Bez varijabilnih pozicija" is stored as no variable positions with no splicing mode and shows
// the lap coefficient; the other modes show the reduction in percent.
TEST_F(ImportPylomarParamsPloceDlgTest, SplicingModeAndLapField)
{
    struct Case
    {
        int entry;
        int bezVar, nacin;
        bool koeficijent;
        const wchar_t* labela;
    } cases[] = {
        {7, 1, -1, true, L"Koeficijent povecanja preklopa"},
        {1, 0, 2, false, L"Dozvoljeno odstupanje ls"},
        {6, 0, 7, false, L"Dozvoljeno odstupanje ls"},
        {0, 0, -1, false, L"Dozvoljeno odstupanje ls"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.entry);
        std::wstring labela;
        bool vidiKoef = false, vidiOdstupanje = false, vidiProcenat = false;
        ASSERT_EQ(IDOK, Pokreni(
                            [&](Dlg& d)
                            {
                                Izaberi(d, Dlg::kNastavljanje, c.entry);
                                labela = Tekst(d, Dlg::kLabelaPreklopa);
                                vidiKoef = Vidljiv(d, Dlg::kKoeficijent);
                                vidiOdstupanje = Vidljiv(d, Dlg::kOdstupanje);
                                vidiProcenat = Vidljiv(d, Dlg::kProcenat);
                                if (!c.koeficijent && c.nacin != -1) Kucaj(d, Dlg::kOdstupanje, L"5", IDOK);
                            }));
        EXPECT_EQ(c.labela, labela);
        EXPECT_EQ(c.koeficijent, vidiKoef);
        EXPECT_EQ(!c.koeficijent, vidiOdstupanje);
        EXPECT_EQ(!c.koeficijent, vidiProcenat);
        EXPECT_EQ(c.bezVar, Int(L"Default ImportBezVarPoz1"));
        EXPECT_EQ(c.nacin, Int(L"Default ImportPravac1Nast"));
        if (!c.koeficijent && c.nacin != -1)
        {
            EXPECT_DOUBLE_EQ(0.05, m_dlg->m_dDozvSmanjenje);
        }
    }
}

TEST_F(ImportPylomarParamsPloceDlgTest, BendingCodes)
{
    // Bottom shape 0..3 without and with hooks, then the top shapes.
    const int dole[4][2] = {{1, 1}, {2, 3}, {0, 4}, {5, 0}};
    for (int oblik = 0; oblik < 4; ++oblik)
        for (int v = 0; v < 2; ++v)
            EXPECT_EQ(dole[oblik][v], Dlg::KodDole(oblik, v)) << oblik << " " << v;
    EXPECT_EQ(1, Dlg::KodGore(0));
    EXPECT_EQ(0, Dlg::KodGore(1));
    // The variant of the bottom button follows the hooks of the lower bars.
    CRegUtility().WriteInt(L"Init", L"Default OblDole", 3, 1 | 2, 1);
    for (int kuke : {0, 1})
    {
        ASSERT_EQ(IDOK, Pokreni(nullptr, IDOK, 1, 1, kuke));
        EXPECT_EQ(kuke ? 0 : 5, m_dlg->DajKodDole());
    }
}

// What is enabled by the areas present and by the choices.
TEST_F(ImportPylomarParamsPloceDlgTest, EnabledControls)
{
    // No mesh areas, no bar areas.
    std::vector<bool> stanje;
    ASSERT_EQ(IDCANCEL, Pokreni(
                            [&](Dlg& d)
                            {
                                for (int id : {Dlg::kAuto, Dlg::kCikCak, Dlg::kNaleganje, Dlg::kAutoB,
                                               Dlg::kAutoL, Dlg::kCikCakB, Dlg::kCikCakL, Dlg::kSidrenje})
                                    stanje.push_back(Omogucen(d, id));
                            },
                            IDCANCEL, 0, 0));
    EXPECT_EQ(std::vector<bool>(8, false), stanje);

    // An upper zone without sets: its method combo and button off, method -1; the lower zone's
    // method 2 enables its button.
    m_podaci.m_nizSkupovaGornje.RemoveAll();
    bool gornja = true, dugmeGornje = true, dugmeDonje = true, dugmeDonje2 = false;
    ASSERT_EQ(IDOK, Pokreni(
                        [&](Dlg& d)
                        {
                            gornja = Omogucen(d, Dlg::kNacinGornje);
                            dugmeGornje = Omogucen(d, Dlg::kPodesavanjeGornje);
                            dugmeDonje = Omogucen(d, Dlg::kPodesavanjeDonje);
                            Izaberi(d, Dlg::kNacinDonje, 2);
                            dugmeDonje2 = Omogucen(d, Dlg::kPodesavanjeDonje);
                        }));
    EXPECT_FALSE(gornja);
    EXPECT_FALSE(dugmeGornje);
    EXPECT_FALSE(dugmeDonje);
    EXPECT_TRUE(dugmeDonje2);
    EXPECT_EQ(-1, m_dlg->m_nNacinGornje);
    EXPECT_EQ(2, m_dlg->m_nNacinDonje);

    // The cutting plan takes over the stock length; "Bez ogranicenja duzine" without the no-var
    // choice leaves neither the stock length nor the reduction.
    struct
    {
        bool nabavna, konfiguracija, podesavanje, odstupanje;
    } plan{}, bez{};
    ASSERT_EQ(IDCANCEL, Pokreni(
                            [&](Dlg& d)
                            {
                                Izaberi(d, Dlg::kNastavljanje, 0);
                                bez = {Omogucen(d, Dlg::kNabavna), Omogucen(d, Dlg::kKonfiguracija),
                                       Omogucen(d, Dlg::kNabavnaPodesavanje), Omogucen(d, Dlg::kOdstupanje)};
                                Izaberi(d, Dlg::kNastavljanje, 2);
                                Klik(d, Dlg::kPlanSecenja);
                                plan = {Omogucen(d, Dlg::kNabavna), Omogucen(d, Dlg::kKonfiguracija),
                                        Omogucen(d, Dlg::kNabavnaPodesavanje), Omogucen(d, Dlg::kOdstupanje)};
                            },
                            IDCANCEL));
    EXPECT_FALSE(bez.nabavna);
    EXPECT_FALSE(bez.odstupanje);
    EXPECT_FALSE(bez.konfiguracija);
    EXPECT_FALSE(plan.nabavna);
    EXPECT_TRUE(plan.konfiguracija);
    EXPECT_TRUE(plan.podesavanje);
    EXPECT_TRUE(plan.odstupanje);
}

// The stock-bar settings button calls Command's hook when a module set it, and is inert without.
TEST_F(ImportPylomarParamsPloceDlgTest, StockBarSettingsCallTheHook)
{
    static int pozivi = 0;
    pozivi = 0;
    // The settings cancelled: the configurations are not filled again.
    int (*const kuka)() = []
    {
        ++pozivi;
        return 2;
    };
    auto* const pre = CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja;
    for (int (*postavljena)() : {static_cast<int (*)()>(nullptr), kuka})
    {
        CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja = postavljena;
        ASSERT_EQ(IDCANCEL, Pokreni(
                                [](Dlg& d)
                                {
                                    Klik(d, Dlg::kPlanSecenja);
                                    Klik(d, Dlg::kNabavnaPodesavanje);
                                },
                                IDCANCEL));
    }
    CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja = pre;
    EXPECT_EQ(1, pozivi);
}

// The default button pressed (as by Enter) while the focus is still in an edit: the typed value
// counts though the edit never lost the focus.
TEST_F(ImportPylomarParamsPloceDlgTest, EnterFromAnEditKeepsTheTypedValue)
{
    CRegUtility().WriteInt(L"Init", L"Default ImportPravac1Nast", 2, 1 | 2, 1);
    m_vozac.m_koraci.push_back(
        [](Dlg& d)
        {
            ui::test::Focus(Item(d, Dlg::kNabavna));
            ui::test::ReplaceText(Item(d, Dlg::kNabavna), L"750");
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    CResourceScope scope((HINSTANCE)&kModul);
    Dlg dlg;
    dlg.m_pPodaci = &m_podaci;
    ASSERT_EQ(IDOK, (int)dlg.DoModal());
    // The edit shows centimetres, the drawing's length unit.
    EXPECT_NEAR(7.5, dlg.m_dNabavnaDuzina, 1e-9);
    EXPECT_NEAR(7.5, Double(L"Default ImportNabDuz"), 1e-9);
}

// The method grid: a row per set under the header, the values in the columns' units, the
// highlight following the selection, the choice read back on OK only.
TEST_F(ImportPylomarParamsPloceDlgTest, MethodPerMeshSet)
{
    TVozac<CIzborNacinaArmOblDlg> vozac(true);
    std::vector<std::wstring> red1;
    int redova = 0, istaknut = -1, posleZaglavlja = -1;
    COLORREF boja1 = 0, boja2 = 0;
    auto otvori = [&](int dugme, int redSerije)
    {
        vozac.m_koraci.push_back(
            [&, dugme, redSerije](CIzborNacinaArmOblDlg& d)
            {
                CGridCtrl& g = d.Grid();
                redova = g.GetRowCount();
                red1.clear();
                for (int c = 0; c < g.GetColumnCount(); ++c)
                    red1.push_back(g.GetItemText(1, c).GetString());
                g.SetFocusCell(2, 1);
                istaknut = d.IstaknutiRed();
                boja1 = g.GetItemBkColour(1, 3);
                boja2 = g.GetItemBkColour(2, 3);
                g.SetFocusCell(0, 1);
                posleZaglavlja = d.IstaknutiRed();
                if (redSerije > 0) g.SetItemText(redSerije, 7, gPyLang.Do(L"Serija"));
                Klik(d, dugme);
            });
        CResourceScope scope((HINSTANCE)&kModul);
        CIzborNacinaArmOblDlg d;
        d.PostaviPodatke(m_podaci.m_nizSkupovaDonje);
        const int kraj = (int)d.DoModal();
        if (kraj == IDOK) m_podaci.m_nizSkupovaDonje.Copy(d.DajPodatke());
        return kraj;
    };
    ASSERT_EQ(IDCANCEL, otvori(IDCANCEL, 1));
    EXPECT_EQ(3, redova);
    EXPECT_EQ(
        (std::vector<std::wstring>{L"1", L"Q188", L"12.0", L"15.0", L"10.0", L"20.0", L"90.0", L"Mreza"}),
        red1);
    EXPECT_EQ(2, istaknut);
    EXPECT_EQ(0xFFFFFFu, boja1);
    EXPECT_EQ(CIzborNacinaArmOblDlg::kIstaknut, boja2);
    EXPECT_EQ(2, posleZaglavlja);
    EXPECT_EQ(1, m_podaci.m_nizSkupovaDonje[0].DajMrezu());

    ASSERT_EQ(IDOK, otvori(IDOK, 1));
    EXPECT_EQ(0, m_podaci.m_nizSkupovaDonje[0].DajMrezu());
    EXPECT_EQ(1, m_podaci.m_nizSkupovaDonje[1].DajMrezu());

    // A dictionary that translates the method texts: the choice still lands.
    CMaliRecnik recnik({{L"Mreza", L"Mesh"}, {L"Serija", L"Bars"}});
    m_podaci.m_nizSkupovaDonje[0].PostaviMrezu(1);
    ASSERT_EQ(IDOK, otvori(IDOK, 2));
    EXPECT_EQ(L"Mesh", red1[7]);
    EXPECT_EQ(1, m_podaci.m_nizSkupovaDonje[0].DajMrezu());
    EXPECT_EQ(0, m_podaci.m_nizSkupovaDonje[1].DajMrezu());
}

// The methods chosen per set through "Podesavanje" stay in the record when the options dialog is
// cancelled afterwards; the method dialog's Cancel leaves them.
TEST_F(ImportPylomarParamsPloceDlgTest, MethodsPerSetStayAfterCancel)
{
    // Drives the options dialog and the method dialog it opens, each with its own step.
    struct SVozac : ui::Driver
    {
        SVozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
        ~SVozac() override { ui::SetDriver(m_pre); }
        void OnDialog(CDialog& d) override
        {
            std::vector<std::function<void(CDialog&)>>& koraci =
                d.GetTemplateId() == Dlg::IDD ? m_spolja : m_unutra;
            if (koraci.empty()) return;
            const auto k = koraci.front();
            koraci.erase(koraci.begin());
            k(d);
            ui::test::Pump();
        }
        int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 0; }
        ui::Driver* m_pre;
        std::vector<std::function<void(CDialog&)>> m_spolja, m_unutra;
    } vozac;
    auto izbor = [](int dugme)
    {
        return [dugme](CDialog& d)
        {
            auto& g = static_cast<CIzborNacinaArmOblDlg&>(d).Grid();
            g.SetItemText(1, 7, gPyLang.Do(L"Serija"));
            g.SetItemText(2, 7, gPyLang.Do(L"Serija"));
            Klik(d, dugme);
        };
    };
    vozac.m_spolja.push_back(
        [](CDialog& d)
        {
            Izaberi(d, Dlg::kNacinDonje, 2);
            Klik(d, Dlg::kPodesavanjeDonje);
            Klik(d, Dlg::kPodesavanjeDonje);
            Klik(d, IDCANCEL);
        });
    vozac.m_unutra = {izbor(IDCANCEL), izbor(IDOK)};
    CResourceScope scope((HINSTANCE)&kModul);
    Dlg dlg;
    dlg.m_pPodaci = &m_podaci;
    ASSERT_EQ(IDCANCEL, (int)dlg.DoModal());
    EXPECT_TRUE(vozac.m_unutra.empty());
    EXPECT_EQ(0, m_podaci.m_nizSkupovaDonje[0].DajMrezu());
    EXPECT_EQ(0, m_podaci.m_nizSkupovaDonje[1].DajMrezu());
    EXPECT_EQ(0, m_podaci.m_nizSkupovaGornje[0].DajMrezu());
}

// A stored anchorage name is read up to 200 characters: a longer one matches no concrete.
TEST_F(ImportPylomarParamsPloceDlgTest, LongStoredAnchorageNameMatchesNothing)
{
    const std::wstring dugo = std::wstring(L"C30/37") + std::wstring(250, L' ');
    for (const std::wstring& zapamceno : {std::wstring(L"C30/37"), dugo})
    {
        CRegUtility().WriteText(L"Init", L"Default sidrenje", zapamceno.c_str(), 1 | 2, 1);
        ASSERT_EQ(IDOK, Pokreni(nullptr));
        EXPECT_EQ(zapamceno == dugo ? L"C20/25" : L"C30/37",
                  std::wstring(m_dlg->DajTipSidrenja().GetString()));
    }
}

// The slab options step: the areas' kinds told to the dialog, OK copying its choices into the
// record, Cancel leaving it as it was.
TEST_F(ImportPylomarParamsPloceDlgTest, SlabOptionsStep)
{
    auto oblast = [](int zona, double celik)
    {
        CPodaciOblArm o;
        o.m_nZona = zona;
        o.m_dCelik = celik;
        return o;
    };
    struct Case
    {
        const char* name;
        int gornja, donja, gornjaMrezama, donjaMrezama;
        double celikDonje;
        int sipke, mreze, kuke;
    } cases[] = {
        {"both zones off", 0, 0, 0, 0, 500000, 0, 0, 0},
        {"upper as bars, lower as meshes", 1, 1, 0, 1, 500000, 1, 1, 0},
        {"lower as bars of a grade without hooks", 0, 1, 0, 0, 500000, 1, 0, 0},
        {"lower as bars of a hooked grade", 0, 1, 0, 0, 240000, 1, 0, 1},
        {"upper as meshes only", 1, 0, 1, 0, 240000, 0, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPodaciZaImport p;
        p.m_nizOblasti.Add(oblast(0, 500000));
        p.m_nizOblasti.Add(oblast(1, c.celikDonje));
        p.m_bGornjaZona = c.gornja;
        p.m_bDonjaZona = c.donja;
        p.m_bGornjaZonaMrezama = c.gornjaMrezama;
        p.m_bDonjaZonaMrezama = c.donjaMrezama;
        int sipke = -1, mreze = -1, kuke = -1;
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                sipke = d.m_bImaSipki;
                mreze = d.m_bImaMreza;
                kuke = d.m_bKukeDole;
                Klik(d, IDCANCEL);
            });
        CResourceScope scope((HINSTANCE)&kModul);
        const double nabavna = p.m_dNabavnaDuzina;
        EXPECT_EQ(0, p.ParametriPloce());
        EXPECT_EQ(c.sipke, sipke);
        EXPECT_EQ(c.mreze, mreze);
        EXPECT_EQ(c.kuke, kuke);
        EXPECT_EQ(nabavna, p.m_dNabavnaDuzina);
        EXPECT_EQ(0, p.m_nNacinGornje);
    }

    // OK: every choice in the record.
    CRegUtility r;
    r.WriteInt(L"Init", L"Default ImportAuto", 1, 1 | 2, 1);
    r.WriteInt(L"Init", L"Default AutoL", 3, 1 | 2, 1);
    r.WriteInt(L"Init", L"Default CikCakBL", 0, 1 | 2, 1);
    r.WriteDouble(L"Init", L"Default dA", 0.07, 1 | 2, 1);
    r.WriteInt(L"Init", L"Default OblDole", 1, 1 | 2, 1);
    r.WriteInt(L"Init", L"Default OblGore", 1, 1 | 2, 1);
    r.WriteInt(L"Init", L"Default ImportBezVarPoz1", 1, 1 | 2, 1);
    r.WriteDouble(L"Init", L"Default ImportKoefPovecPrekl", 3.0, 1 | 2, 1);
    r.WriteText(L"Init", L"Default sidrenje", L"C30/37", 1 | 2, 1);
    m_podaci.m_nizOblasti.Add(oblast(1, 500000));
    m_podaci.m_bGornjaZonaMrezama = 0;
    m_podaci.m_bDonjaZonaMrezama = 1;
    m_podaci.m_bOgranicenaDuzinaSipki = 1;
    m_vozac.m_koraci.push_back([](Dlg& d) { Klik(d, IDOK); });
    CResourceScope scope((HINSTANCE)&kModul);
    ASSERT_EQ(1, m_podaci.ParametriPloce());
    EXPECT_EQ(1, m_podaci.m_bAuto);
    EXPECT_EQ(3, m_podaci.m_nAutoL);
    EXPECT_EQ(0, m_podaci.m_nCikCakBL);
    EXPECT_DOUBLE_EQ(0.07, m_podaci.m_dNaleganjeDonjeZone);
    EXPECT_EQ(1, m_podaci.m_bBezVarPoz);
    EXPECT_EQ(-1, m_podaci.m_nNacinNastavljanja);
    EXPECT_DOUBLE_EQ(3.0, m_podaci.m_dKoefPovecanjaPreklopa);
    EXPECT_DOUBLE_EQ(12.0, m_podaci.m_dNabavnaDuzina);
    EXPECT_EQ(0, m_podaci.m_bOgranicenaDuzinaSipki);
    EXPECT_EQ(L"C30/37", std::wstring(m_podaci.m_strTipSidrenja.GetString()));
    EXPECT_EQ(2, m_podaci.m_nPovijanjeDonje);
    EXPECT_EQ(0, m_podaci.m_nPovijanjeGornje);
    EXPECT_EQ(0, m_podaci.m_nNacinGornje);
    EXPECT_EQ(1, m_podaci.m_nNacinDonje);
}
} // namespace ImportPylomarParamsPloceDlgTests
