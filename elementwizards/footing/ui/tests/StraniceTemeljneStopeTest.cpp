// The first three pages of the pad footing wizard shown modally over a drawing of the built-in
// standard (centimetres, two decimals), driven as a user would: the frame they share, the
// formwork page's rules, the covers, and the reinforcement page's formworks, steel and marks.
#include "elementwizards/footing/ArmaturaTemeljneStope.h"
#include "elementwizards/footing/SkupoviTemeljneStope.h"
#include "elementwizards/footing/ui/DlgTemeljnaStopaArmatura.h"
#include "elementwizards/footing/ui/DlgTemeljnaStopaOplata.h"
#include "elementwizards/footing/ui/DlgTemeljnaStopaPrikaz.h"
#include "elementwizards/footing/ui/DlgTemeljnaStopaZSL.h"
#include "coresvc/Translator.h"
#include "entitystore/CelikItem.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "host/DocManager.h"
#include "testkit/DokumentFixture.h"
#include "testkit/LokalniFolder.h"
#include "testkit/ScratchFolder.h"
#include "uicontrols/NazivComboDlg.h"
#include "uicontrols/StavrixMessageBox.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace StraniceTemeljneStopeTests
{
namespace
{
namespace uit = ui::test;

struct Ikona : CButtonST
{
    static HICON Od(const CButtonST& b) { return b.*(&Ikona::m_hIconIn); }
};

HICON IkonaDugmeta(CDialog& d, int id)
{
    auto* b = dynamic_cast<CButtonST*>(CWnd::FromHandlePermanent(::GetDlgItem(d.m_hWnd, id)));
    return b ? Ikona::Od(*b) : nullptr;
}

std::wstring Tekst(HWND w)
{
    std::wstring t((size_t)::SendMessageW(w, WM_GETTEXTLENGTH, 0, 0) + 1, L'\0');
    t.resize((size_t)::SendMessageW(w, WM_GETTEXT, t.size(), (LPARAM)t.data()));
    return t;
}
std::wstring Tekst(CDialog& d, int id)
{
    return Tekst(d.GetDlgItem(id)->m_hWnd);
}

// The texts of the page's children.
std::vector<std::wstring> Tekstovi(CDialog& d)
{
    std::vector<std::wstring> r;
    ::EnumChildWindows(
        d.m_hWnd,
        [](HWND w, LPARAM p)
        {
            reinterpret_cast<std::vector<std::wstring>*>(p)->push_back(Tekst(w));
            return TRUE;
        },
        (LPARAM)&r);
    return r;
}

void Kucaj(CDialog& d, int id, const std::wstring& tekst, int naKraju)
{
    uit::Focus(d.GetDlgItem(id)->m_hWnd);
    uit::ReplaceText(d.GetDlgItem(id)->m_hWnd, tekst);
    uit::Focus(d.GetDlgItem(naKraju)->m_hWnd);
}
void Klik(CDialog& d, int id)
{
    uit::Click(d.GetDlgItem(id)->m_hWnd);
}
bool Cekiran(CDialog& d, int id)
{
    return d.IsDlgButtonChecked(id) == BST_CHECKED;
}
// Metres as the edits show them: centimetres with two decimals.
std::wstring Cm(double m)
{
    wchar_t t[32];
    std::swprintf(t, 32, L"%.2f", m * 100);
    return t;
}

class StraniceTemeljneStopeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            ASSERT_TRUE(d);
            d->SetJedinicaDuzineZaAcu(1);
            mgr.closeobj(d);
        }
        CButtonST::LoadIcons();
        static const int modul = 0;
        CDlgTemeljnaStopaOplata::RegistrujResurse((HINSTANCE)&modul);
        CDlgTemeljnaStopaZSL::RegistrujResurse((HINSTANCE)&modul);
        CDlgTemeljnaStopaArmatura::RegistrujResurse((HINSTANCE)&modul);
        CDlgTemeljnaStopaPrikaz::RegistrujResurse((HINSTANCE)&modul);
        m_lokalni = std::make_unique<CLokalniFolder>(m_lokalniFolder.Path());
        m_skupovi = std::make_unique<CConfigSetTemeljnaStopa>(false);
        W() = GetDefaultWizardTemeljnaStopa();
        gIdOplataTemeljnaStopa = CId();
    }
    void TearDown() override
    {
        gIdOplataTemeljnaStopa = CId();
        m_skupovi.reset();
        m_lokalni.reset();
        DokumentFixture::TearDown();
    }
    CWizardTemeljnaStopa& W() { return m_skupovi->getW(); }

    // Shows the page with the steps; DoModal's answer. The resource stack is as it was.
    template <class Dlg> int Pokreni(Dlg& dlg, std::function<void(Dlg&)> koraci)
    {
        const int dubina = acDocManager->resourceHandleDepth();
        uit::Driver driver;
        driver.ExpectDialog(Dlg::IDD, [&](CDialog& d) { koraci(static_cast<Dlg&>(d)); });
        const int r = (int)dlg.DoModal();
        EXPECT_EQ(driver.Pending(), 0u);
        EXPECT_TRUE(driver.Failures().empty());
        EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
        return r;
    }
    template <class Dlg> int Pokreni(std::function<void(Dlg&)> koraci)
    {
        Dlg dlg(m_skupovi.get());
        return Pokreni<Dlg>(dlg, koraci);
    }
    // The preview as the page last painted it, beside the binaries.
    static void SacuvajPregled(CEditWithGCWizardTemeljnaStopa& p, const char* ime)
    {
        uit::Pump();
        EXPECT_TRUE(uit::SavePng(p.m_hWnd, (std::filesystem::path(STV_BIN_DIR) / ime).string()));
    }
    static CString NazivPropisa()
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        const CString n = d ? d->GetPropis().GetNaziv() : CString();
        if (d) mgr.closeobj(d);
        return n;
    }

    CScratchFolder m_lokalniFolder;
    std::unique_ptr<CLokalniFolder> m_lokalni;
    std::unique_ptr<CConfigSetTemeljnaStopa> m_skupovi;
};
} // namespace

// Each page: its title with the regulation and counter, the button icons, "$$" texts bare,
// Enter staying on the page, and how each button leaves it.
TEST_F(StraniceTemeljneStopeTest, ThePageFrame)
{
    const CString propis = NazivPropisa();
    const struct
    {
        int idd;
        const wchar_t* naslov;
        bool nazad;
        const wchar_t* simbol;
    } strane[] = {
        {CDlgTemeljnaStopaOplata::IDD, L"Temelj samac - Oplata", false, L"(xs)"},
        {CDlgTemeljnaStopaZSL::IDD, L"Temelj samac - Zastitni slojevi", true, L"(av)"},
        {CDlgTemeljnaStopaArmatura::IDD, L"Temelj samac - Armatura", true, L"X1 = "},
    };
    const int brojStrane[] = {1, 2, 3};
    for (int s = 0; s < 3; ++s)
    {
        SCOPED_TRACE(strane[s].idd);
        // Cancel, Enter then "Napred", "Nazad".
        for (const int dugme : {IDCANCEL, (int)CStranicaTemelja::kNapred, (int)CStranicaTemelja::kNazad})
        {
            if (dugme == CStranicaTemelja::kNazad && !strane[s].nazad) continue;
            const auto koraci = [&](CStranicaTemelja& d)
            {
                CString naslov;
                d.GetWindowText(naslov);
                EXPECT_EQ(CString(strane[s].naslov) + L" (" + propis + L") - (" +
                              std::to_wstring(brojStrane[s]).c_str() + L"/4)",
                          naslov);
                EXPECT_EQ(CButtonST::hIconDesno, IkonaDugmeta(d, CStranicaTemelja::kNapred));
                EXPECT_EQ(CButtonST::hIconCancel, IkonaDugmeta(d, IDCANCEL));
                if (strane[s].nazad)
                {
                    EXPECT_EQ(CButtonST::hIconLevo, IkonaDugmeta(d, CStranicaTemelja::kNazad));
                }
                const auto t = Tekstovi(d);
                EXPECT_NE(t.end(), std::find(t.begin(), t.end(), strane[s].simbol));
                for (const std::wstring& x : t)
                    EXPECT_NE(0u, x.rfind(L"$$", 0)) << x;
                // Enter goes to the hidden default button, which does nothing.
                Klik(d, CStranicaTemelja::kPodrazumevano);
                EXPECT_TRUE(::IsWindow(d.m_hWnd));
                Klik(d, dugme);
            };
            int r = 0;
            bool napred = true;
            if (s == 0)
            {
                CDlgTemeljnaStopaOplata dlg(m_skupovi.get());
                r = Pokreni<CDlgTemeljnaStopaOplata>(dlg, koraci);
                napred = dlg.m_bNapred;
            }
            else if (s == 1)
            {
                CDlgTemeljnaStopaZSL dlg(m_skupovi.get());
                r = Pokreni<CDlgTemeljnaStopaZSL>(dlg, koraci);
                napred = dlg.m_bNapred;
            }
            else
            {
                CDlgTemeljnaStopaArmatura dlg(m_skupovi.get());
                r = Pokreni<CDlgTemeljnaStopaArmatura>(dlg, koraci);
                napred = dlg.m_bNapred;
            }
            EXPECT_EQ(dugme == IDCANCEL ? IDCANCEL : IDOK, r) << dugme;
            EXPECT_EQ(dugme == CStranicaTemelja::kNapred, napred) << dugme;
        }
    }
}

// The formwork page's rules, one edit at a time from the built-in footing (a = b = 2, c = 0.4,
// d = 0.15, as = 0.3, bs = 0.2, xs = ys = 1).
TEST_F(StraniceTemeljneStopeTest, TheFormworkValues)
{
    using D = CDlgTemeljnaStopaOplata;
    const struct
    {
        const char* ime;
        int edit;
        double vrednost;
        // a, b, d, as, bs, xs, ys after it; whether the angles were derived again.
        double a, b, d, as, bs, xs, ys;
        bool uglovi;
    } slucajevi[] = {
        {"a below as/2 + xs centres the column", D::kA, 1.1, 1.1, 2, 0.15, 0.3, 0.2, 0.55, 1, true},
        {"a no longer than the column also shrinks it", D::kA, 0.3, 0.3, 2, 0.15, 0.075, 0.2, 0.15, 1, true},
        {"b below bs/2 + ys centres the column", D::kB, 1.05, 2, 1.05, 0.15, 0.3, 0.2, 1, 0.525, true},
        {"as that reaches the edge is refused", D::kAs, 2.0, 2, 2, 0.15, 0.3, 0.2, 1, 1, false},
        {"xs past the edge is refused", D::kXs, 1.9, 2, 2, 0.15, 0.3, 0.2, 1, 1, false},
        {"xs closer to the edge than as/2 is refused", D::kXs, 0.1, 2, 2, 0.15, 0.3, 0.2, 1, 1, false},
        {"xs inside is taken", D::kXs, 0.5, 2, 2, 0.15, 0.3, 0.2, 0.5, 1, true},
        {"bs wider than twice ys moves the column in", D::kBs, 1.0, 2, 2, 0.15, 0.3, 1.0, 1, 1, true},
        {"ys inside is taken", D::kYs, 1.5, 2, 2, 0.15, 0.3, 0.2, 1, 1.5, true},
        {"d is taken", D::kD, 0.3, 2, 2, 0.3, 0.3, 0.2, 1, 1, true},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        W() = GetDefaultWizardTemeljnaStopa();
        W().m_dUgaoX = W().m_dUgaoY = 7;
        Pokreni<D>(
            [&](D& d)
            {
                Kucaj(d, c.edit, Cm(c.vrednost), D::kC);
                const CWizardTemeljnaStopa& w = *d.m_pWizard;
                EXPECT_NEAR(c.a, w.m_dA, 1e-9);
                EXPECT_NEAR(c.b, w.m_dB, 1e-9);
                EXPECT_NEAR(c.d, w.m_dD, 1e-9);
                EXPECT_NEAR(c.as, w.m_dAs, 1e-9);
                EXPECT_NEAR(c.bs, w.m_dBs, 1e-9);
                EXPECT_NEAR(c.xs, w.m_dXs, 1e-9);
                EXPECT_NEAR(c.ys, w.m_dYs, 1e-9);
                // Every edit shows what is stored.
                EXPECT_EQ(Cm(w.m_dA), Tekst(d, D::kA));
                EXPECT_EQ(Cm(w.m_dAs), Tekst(d, D::kAs));
                EXPECT_EQ(Cm(w.m_dXs), Tekst(d, D::kXs));
                EXPECT_EQ(Cm(w.m_dBs), Tekst(d, D::kBs));
                EXPECT_EQ(Cm(w.m_dYs), Tekst(d, D::kYs));
                // The angles follow the column's distance to the edges; a refusal leaves them.
                EXPECT_NEAR(c.uglovi ? std::atan(w.m_dD / (w.m_dXs - w.m_dAs / 2)) : 7, w.m_dUgaoX, 1e-12);
                EXPECT_NEAR(c.uglovi ? std::atan(w.m_dD / (w.m_dYs - w.m_dBs / 2)) : 7, w.m_dUgaoY, 1e-12);
                Klik(d, IDCANCEL);
            });
        // A new a or b splits its direction 30/40/30.
        if (c.edit == D::kA)
        {
            EXPECT_NEAR(0.4 * c.vrednost, W().m_serija1.m_segmenti[1].m_dDuzina, 1e-9);
        }
    }
}

// Typing the stored a again changes nothing and does not redraw; an a whose series cannot be
// built is rolled back with its edit; the column at the edge gives the angle pi/2.
TEST_F(StraniceTemeljneStopeTest, TheStoredAAgainAndAnUnbuildableA)
{
    using D = CDlgTemeljnaStopaOplata;
    Pokreni<D>(
        [&](D& d)
        {
            const double x1 = d.m_pWizard->m_serija1.m_segmenti[0].m_dDuzina;
            d.m_preview.RequestRedraw();
            uit::Pump();
            EXPECT_FALSE(::GetUpdateRect(d.m_preview.m_hWnd, nullptr, FALSE));
            Kucaj(d, D::kA, Cm(2.0), D::kC);
            EXPECT_FALSE(::GetUpdateRect(d.m_preview.m_hWnd, nullptr, FALSE));
            EXPECT_EQ(x1, d.m_pWizard->m_serija1.m_segmenti[0].m_dDuzina);
            // 6 cm leave the bars no room between the covers.
            Kucaj(d, D::kA, Cm(0.06), D::kC);
            EXPECT_EQ(2.0, d.m_pWizard->m_dA);
            EXPECT_EQ(x1, d.m_pWizard->m_serija1.m_segmenti[0].m_dDuzina);
            EXPECT_EQ(Cm(2.0), Tekst(d, D::kA));
            Kucaj(d, D::kXs, Cm(0.15), D::kC);
            EXPECT_NEAR(0.15, d.m_pWizard->m_dXs, 1e-12);
            EXPECT_NEAR(std::numbers::pi / 2, d.m_pWizard->m_dUgaoX, 1e-12);
            Klik(d, IDCANCEL);
        });
}

// The rise: from one slope to another the hooked U becomes straight; from flat to sloped it
// stays (the page checks only a stored rise).
TEST_F(StraniceTemeljneStopeTest, TheRiseResetsTheHookedU)
{
    using D = CDlgTemeljnaStopaOplata;
    const struct
    {
        double pre, posle;
        int oblik;
    } slucajevi[] = {{0.15, 0.2, etoPrava}, {0.15, 0.0, etoUSKukama}, {0.0, 0.2, etoUSKukama}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.pre + 10 * c.posle);
        W() = GetDefaultWizardTemeljnaStopa();
        W().m_dD = c.pre;
        W().m_oblik1.SetTipOblika(etoUSKukama);
        W().m_oblik2.SetTipOblika(etoU);
        Pokreni<D>(
            [&](D& d)
            {
                Kucaj(d, D::kD, Cm(c.posle), D::kC);
                Klik(d, CStranicaTemelja::kNapred);
            });
        EXPECT_EQ(c.oblik, W().m_oblik1.GetTipOblika());
        EXPECT_EQ(etoU, W().m_oblik2.GetTipOblika());
    }
}

// A pick button asks for its value to be measured and ends the page as a cancel.
TEST_F(StraniceTemeljneStopeTest, APickButtonEndsThePage)
{
    using D = CDlgTemeljnaStopaOplata;
    for (int i : {0, 7})
    {
        D dlg(m_skupovi.get());
        EXPECT_EQ(IDCANCEL, Pokreni<D>(dlg, [&](D& d) { Klik(d, D::kIzmeri[i]); }));
        EXPECT_TRUE(dlg.m_bIzmeri);
        EXPECT_EQ(i, dlg.m_nIzmeriIndeks);
        EXPECT_FALSE(dlg.m_bNapred);
    }
}

// The named sets on a page: "Snimi" keeps the working data under a name, choosing a set shows
// its values, "Brisi" deletes it.
TEST_F(StraniceTemeljneStopeTest, TheNamedSets)
{
    using D = CDlgTemeljnaStopaOplata;
    Pokreni<D>(
        [&](D& d)
        {
            Kucaj(d, D::kA, Cm(3.0), D::kC);
            {
                uit::Driver ime;
                ime.ExpectDialog(CNazivComboDlg::IDD,
                                 [](CDialog& n)
                                 {
                                     n.SetDlgItemText(CNazivComboDlg::kCombo, L"Tri metra");
                                     uit::Click(::GetDlgItem(n.m_hWnd, IDOK));
                                 });
                Klik(d, CStranicaTemelja::kSnimi);
                EXPECT_EQ(0u, ime.Pending());
            }
            EXPECT_EQ(1, m_skupovi->CountDataSets(nullptr));
            // The built-in set, then the saved one again.
            uit::SelectItem(d.GetDlgItem(CStranicaTemelja::kSkupovi)->m_hWnd, 0);
            EXPECT_EQ(Cm(2.0), Tekst(d, D::kA));
            uit::SelectItem(d.GetDlgItem(CStranicaTemelja::kSkupovi)->m_hWnd, 1);
            EXPECT_EQ(Cm(3.0), Tekst(d, D::kA));
            EXPECT_EQ(3.0, d.m_pWizard->m_dA);
            // The question takes its default answer, yes.
            Klik(d, CStranicaTemelja::kBrisi);
            EXPECT_EQ(0, m_skupovi->CountDataSets(nullptr));
            SacuvajPregled(d.m_preview, "StranaTemeljneStope1.png");
            Klik(d, IDCANCEL);
        });
}

// The covers: the common edit sets both and is empty while they differ; the range follows c;
// a cover at the top and bottom that leaves the legs no room is refused.
TEST_F(StraniceTemeljneStopeTest, TheCovers)
{
    using D = CDlgTemeljnaStopaZSL;
    Pokreni<D>(
        [&](D& d)
        {
            auto& oba = static_cast<CEditDoubleWithRange&>(*d.GetDlgItem(D::kOba));
            EXPECT_NEAR(0.01, oba.GetMinRange(), 1e-12);
            EXPECT_NEAR(0.2, oba.GetMaxRange(), 1e-12);
            EXPECT_EQ(Cm(0.02), Tekst(d, D::kOba));
            Kucaj(d, D::kVertikalno, Cm(0.05), D::kHorizontalno);
            EXPECT_EQ(0.05, d.m_pWizard->m_dZastitniSlojV);
            EXPECT_EQ(L"", Tekst(d, D::kOba));
            Kucaj(d, D::kOba, Cm(0.04), D::kVertikalno);
            EXPECT_EQ(0.04, d.m_pWizard->m_dZastitniSlojV);
            EXPECT_EQ(0.04, d.m_pWizard->m_dZastitniSlojH);
            EXPECT_EQ(Cm(0.04), Tekst(d, D::kHorizontalno));
            // c = 0.4 leaves at most (0.4 - 2 D - 0.01) / 2 at the top and bottom.
            const double najvise = D::NajveciHorizontalni(*d.m_pWizard);
            EXPECT_LT(najvise, 0.2);
            Kucaj(d, D::kHorizontalno, Cm(najvise + 0.005), D::kVertikalno);
            EXPECT_EQ(0.04, d.m_pWizard->m_dZastitniSlojH);
            EXPECT_EQ(Cm(0.04), Tekst(d, D::kHorizontalno));
            Kucaj(d, D::kHorizontalno, Cm(0.06), D::kVertikalno);
            EXPECT_EQ(0.06, d.m_pWizard->m_dZastitniSlojH);
            SacuvajPregled(d.m_preview, "StranaTemeljneStope2.png");
            Klik(d, CStranicaTemelja::kNapred);
        });
}

namespace
{
// A formwork named so, with n positions.
CId Oplata(const wchar_t* naziv, int pozicija)
{
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    auto* nova = new COplata;
    nova->SetNaziv(naziv);
    const CId id = d->DodajOplatu(mgr, nova);
    mgr.closeobj(d);
    auto* o = static_cast<COplata*>(mgr.getobjW(id));
    std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
    for (int i = 0; i < pozicija; ++i)
    {
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(i + 1);
        lista->DodajNovi(p, mgr);
    }
    mgr.closeobj(o);
    return id;
}

CId TekucaOplata()
{
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    const CId id = d->GetTekucaOplata();
    mgr.closeobj(d);
    return id;
}

std::vector<std::wstring> Stavke(CDialog& d, int id)
{
    auto* c = static_cast<CComboBox*>(d.GetDlgItem(id));
    std::vector<std::wstring> r;
    for (int i = 0; i < c->GetCount(); ++i)
    {
        CString t;
        c->GetLBText(i, t);
        r.push_back(t.GetString());
    }
    return r;
}
int Izabran(CDialog& d, int id)
{
    return (int)::SendMessageW(d.GetDlgItem(id)->m_hWnd, CB_GETCURSEL, 0, 0);
}
} // namespace

// The formworks offered: the document's in order, a full one left out; the formwork chosen in
// one run is chosen again in the next, one no longer listed gives way to the current one.
TEST_F(StraniceTemeljneStopeTest, TheFormworkCombo)
{
    using D = CDlgTemeljnaStopaArmatura;
    const CId tekuca = TekucaOplata();
    const CId druga = Oplata(L"Druga", 3);
    Oplata(L"Puna", 9999);
    std::vector<CId> idovi;
    std::vector<CString> nazivi;
    int t = -1;
    D::OplateZaIzbor(idovi, nazivi, t);
    ASSERT_EQ(2u, idovi.size());
    EXPECT_EQ(tekuca, idovi[0]);
    EXPECT_EQ(druga, idovi[1]);
    EXPECT_EQ(0, t);
    const struct
    {
        const char* ime;
        CId pre;
        int izbor;
        CId posle;
    } slucajevi[] = {
        {"first run: the current formwork", CId(), 0, tekuca},
        {"the one chosen before", druga, 1, druga},
        {"an id no longer listed: the current formwork", CId(m_db.namedObjectsDictionaryId()), 0, tekuca},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        gIdOplataTemeljnaStopa = c.pre;
        Pokreni<D>(
            [&](D& d)
            {
                const auto stavke = Stavke(d, D::kOplata);
                ASSERT_EQ(2u, stavke.size());
                EXPECT_EQ(std::wstring(nazivi[1].GetString()), stavke[1]);
                EXPECT_EQ(c.izbor, Izabran(d, D::kOplata));
                EXPECT_EQ(c.posle, gIdOplataTemeljnaStopa);
                Klik(d, IDCANCEL);
            });
    }
    // Choosing one sets it.
    Pokreni<D>(
        [&](D& d)
        {
            uit::SelectItem(d.GetDlgItem(D::kOplata)->m_hWnd, 1);
            EXPECT_EQ(druga, gIdOplataTemeljnaStopa);
            Klik(d, IDCANCEL);
        });
}

// A grade whose bars end in hooks turns the free ends into hooks, one without frees every end;
// the buttons show it at once. No selection changes nothing.
TEST_F(StraniceTemeljneStopeTest, TheSteelGradeAndTheHooks)
{
    using D = CDlgTemeljnaStopaArmatura;
    W().m_oblik1.m_eKukaPocetak = 0;
    W().m_oblik1.m_eKukaKraj = 2;
    W().m_oblik2.m_eKukaPocetak = 1;
    W().m_oblik2.m_eKukaKraj = 0;
    Pokreni<D>(
        [&](D& d)
        {
            const auto stavke = Stavke(d, D::kCelik);
            ASSERT_EQ(3u, stavke.size());
            const auto kuke = [&]
            {
                return std::vector<int>{
                    d.m_pWizard->m_oblik1.m_eKukaPocetak, d.m_pWizard->m_oblik1.m_eKukaKraj,
                    d.m_pWizard->m_oblik2.m_eKukaPocetak, d.m_pWizard->m_oblik2.m_eKukaKraj};
            };
            // GA240/360 ends in hooks.
            uit::SelectItem(d.GetDlgItem(D::kCelik)->m_hWnd, 2);
            EXPECT_EQ(CString(L"GA240/360"), d.m_pWizard->m_strCelik);
            EXPECT_EQ((std::vector<int>{1, 2, 1, 1}), kuke());
            EXPECT_EQ(CButtonST::hIconKuka, IkonaDugmeta(d, D::kKuka11));
            EXPECT_EQ(CButtonST::hIconKuka2Dole, IkonaDugmeta(d, D::kKuka12));
            uit::SelectItem(d.GetDlgItem(D::kCelik)->m_hWnd, 0);
            EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), kuke());
            EXPECT_EQ(CButtonST::hIconSlobodan, IkonaDugmeta(d, D::kKuka22));
            uit::SelectItem(d.GetDlgItem(D::kCelik)->m_hWnd, -1);
            EXPECT_EQ(CString(L"B500B"), d.m_pWizard->m_strCelik);
            EXPECT_TRUE(::IsWindow(d.m_hWnd));
            Klik(d, IDCANCEL);
        });
}

// "Glavna armatura" chooses which direction lies on the cover; the other goes above it.
TEST_F(StraniceTemeljneStopeTest, TheMainLayer)
{
    using D = CDlgTemeljnaStopaArmatura;
    W().m_serija1.m_bGlavna = true;
    W().m_serija2.m_bGlavna = false;
    Pokreni<D>(
        [&](D& d)
        {
            EXPECT_TRUE(Cekiran(d, D::kGlavnaY));
            EXPECT_FALSE(Cekiran(d, D::kGlavnaX));
            const double h1 = d.m_pWizard->m_oblik1.m_dH1, h2 = d.m_pWizard->m_oblik2.m_dH1;
            EXPECT_GT(h1, h2);
            Klik(d, D::kGlavnaX);
            EXPECT_FALSE(d.m_pWizard->m_serija1.m_bGlavna);
            EXPECT_TRUE(d.m_pWizard->m_serija2.m_bGlavna);
            // The legs' limits follow the layers.
            EXPECT_NEAR(h1, d.m_pWizard->m_oblik2.m_dH1, 1e-12);
            SacuvajPregled(d.m_preview, "StranaTemeljneStope3.png");
            Klik(d, IDCANCEL);
        });
}

// "Napred" reserves the marks in the current formwork; with too few free numbers the page says
// so and stays open.
TEST_F(StraniceTemeljneStopeTest, NapredReservesTheMarks)
{
    using D = CDlgTemeljnaStopaArmatura;
    {
        D dlg(m_skupovi.get());
        EXPECT_EQ(IDOK, Pokreni<D>(dlg, [&](D& d) { Klik(d, CStranicaTemelja::kNapred); }));
        EXPECT_TRUE(dlg.m_bNapred);
        EXPECT_GT(W().m_serija2.m_segmenti[0].m_nPozicija, 0);
    }
    // Every number taken in the current formwork.
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(TekucaOplata()));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        for (int i = 1; i <= 9999; ++i)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(i);
            lista->DodajNovi(p, mgr);
        }
        mgr.closeobj(o);
    }
    for (CPodaciTriSegmentaSerije* s : {&W().m_serija1, &W().m_serija2})
        for (CPodaciSegmentaSerije& g : s->m_segmenti)
            g.m_nPozicija = 77;
    D dlg(m_skupovi.get());
    Pokreni<D>(dlg,
               [&](D& d)
               {
                   Klik(d, CStranicaTemelja::kNapred);
                   EXPECT_TRUE(::IsWindow(d.m_hWnd));
                   Klik(d, IDCANCEL);
               });
    EXPECT_FALSE(dlg.m_bNapred);
    EXPECT_EQ(77, W().m_serija1.m_segmenti[0].m_nPozicija);
}

// A count typed in keeps the counts when the series are built again, any other value the
// spacings.
TEST_F(StraniceTemeljneStopeTest, CountsOrSpacingsKept)
{
    using D = CDlgTemeljnaStopaArmatura;
    Pokreni<D>(
        [&](D& d)
        {
            const CPodaciSegmentaSerije& g = d.m_pWizard->m_serija1.m_segmenti[0];
            Kucaj(d, D::kSerija1[3], L"4", D::kSerija1[0]);
            EXPECT_EQ(4, g.m_nBrojSipki);
            const double razmak = g.m_dRazmak;
            Kucaj(d, D::kSerija1[2], Cm(razmak / 2), D::kSerija1[0]);
            EXPECT_NEAR(razmak / 2, g.m_dRazmak, 1e-9);
            EXPECT_GT(g.m_nBrojSipki, 4);
            Klik(d, IDCANCEL);
        });
}

// A named set chosen on the reinforcement page gives each direction's hook lengths the room of
// its own side, as the page's construction does.
TEST_F(StraniceTemeljneStopeTest, ASetChosenKeepsEachSidesHookRoom)
{
    using D = CDlgTemeljnaStopaArmatura;
    W().m_dA = 2.4;
    W().m_dB = 1.6;
    W().m_dXs = 1.2;
    W().m_dYs = 0.8;
    W().m_dZastitniSlojV = 0.05;
    W().m_dZastitniSlojH = 0.03;
    W().IzracunajSerije(false);
    ASSERT_TRUE(m_skupovi->ArrayAdd(L"Pravougaoni"));
    W() = GetDefaultWizardTemeljnaStopa();
    ASSERT_TRUE(m_skupovi->SetCurrent(-1));
    Pokreni<D>(
        [&](D& d)
        {
            uit::SelectItem(d.GetDlgItem(CStranicaTemelja::kSkupovi)->m_hWnd, 1);
            EXPECT_EQ(2.4, d.m_pWizard->m_dA);
            // l1 of each direction.
            for (const auto& [edit, max] :
                 {std::pair{26066, 2.4 - 2 * 0.05}, std::pair{26101, 1.6 - 2 * 0.05}})
            {
                auto* e = dynamic_cast<CEditDoubleWithRange*>(
                    CWnd::FromHandlePermanent(::GetDlgItem(d.m_hWnd, edit)));
                ASSERT_TRUE(e);
                EXPECT_NEAR(max, e->GetMaxRange(), 1e-9) << edit;
            }
            Klik(d, IDCANCEL);
        });
}

// The display page: its title without the regulation, "Kraj" leaving at once with the display
// view painted; the style combos filled, a formwork style the drawing lacks giving way to the
// drawing's current style.
TEST_F(StraniceTemeljneStopeTest, TheDisplayPage)
{
    using D = CDlgTemeljnaStopaPrikaz;
    W().m_strStilKoteOplate = L"Nema ga";
    W().m_serija1.m_konturaUPreseku = W().m_serija2.m_konturaUPreseku = CPoliLinija3d();
    D dlg(m_skupovi.get());
    EXPECT_EQ(IDOK,
              Pokreni<D>(dlg,
                         [&](D& d)
                         {
                             CString naslov;
                             d.GetWindowText(naslov);
                             EXPECT_EQ(CString(L"Temelj samac - Nacin prikaza - (4/4)"), naslov);
                             EXPECT_EQ(CButtonST::hIconOk, IkonaDugmeta(d, D::kKraj));
                             EXPECT_EQ(CButtonST::hIconLevo, IkonaDugmeta(d, CStranicaTemelja::kNazad));
                             for (int id : {(int)D::kStilOsnove, (int)D::kStilPreseka, (int)D::kStilSipke})
                             {
                                 EXPECT_FALSE(Stavke(d, id).empty()) << id;
                                 EXPECT_GE(Izabran(d, id), 0) << id;
                             }
                             // The current host style is selected and becomes the stored name.
                             const int i = Izabran(d, D::kStilOplate);
                             ASSERT_GE(i, 0);
                             EXPECT_EQ(m_db.dimstyle(), d.m_idoviStilova[i]);
                             EXPECT_EQ(CString(Stavke(d, D::kStilOplate)[i].c_str()),
                                       d.m_pWizard->m_strStilKoteOplate);
                             Klik(d, D::kKraj);
                         }));
    EXPECT_TRUE(dlg.m_bNapred);
    EXPECT_GE(W().m_serija1.m_konturaUPreseku.BrojCvorova(), 2);
    EXPECT_GE(W().m_serija2.m_segmenti[0].m_sipka.BrojCvorova(), 2);
}

// Which controls a state of the check boxes leaves enabled.
TEST_F(StraniceTemeljneStopeTest, TheDisplayPageEnabling)
{
    using D = CDlgTemeljnaStopaPrikaz;
    const int kontrole[] = {D::kKoteOplate, D::kStilOplate,  D::kKoteOsnove,  D::kStilOsnove, D::kReprezent,
                            D::kPunPrikaz,  D::kKotePreseka, D::kStilPreseka, D::kKoteSipke,  D::kStilSipke};
    const struct
    {
        const char* ime;
        // Prikazi, Kote of the formwork, Armatura, Kote in plan, horizontal, vertical, Kote in
        // section, Kote of the bar.
        bool stanje[8];
        // Enabled, in the order of kontrole.
        bool omogucene[10];
    } slucajevi[] = {
        {"everything on", {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"formwork hidden", {0, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"no formwork dimensions", {1, 0, 1, 1, 1, 1, 1, 1}, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"no reinforcement", {1, 1, 0, 1, 1, 1, 1, 1}, {1, 1, 0, 0, 0, 0, 1, 1, 1, 1}},
        {"no plan dimensions", {1, 1, 1, 0, 1, 1, 1, 1}, {1, 1, 1, 0, 1, 1, 1, 1, 1, 1}},
        {"one section", {1, 1, 1, 1, 0, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"no sections", {1, 1, 1, 1, 0, 0, 1, 1}, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
        {"no section or bar dimensions", {1, 1, 1, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 0, 1, 0}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CWizardTemeljnaStopa& w = W();
        bool* polja[8] = {&w.m_bPrikaziOplatu,      &w.m_bKoteOplate,         &w.m_bArmatura,
                          &w.m_bKoteSerijeUOsnovi,  &w.m_bHorizontalniPresek, &w.m_bVertikalniPresek,
                          &w.m_bKoteSerijeUPreseku, &w.m_bKotePoduzneSipke};
        for (int i = 0; i < 8; ++i)
            *polja[i] = c.stanje[i];
        Pokreni<D>(
            [&](D& d)
            {
                for (int i = 0; i < 10; ++i)
                    EXPECT_EQ(c.omogucene[i], (bool)::IsWindowEnabled(d.GetDlgItem(kontrole[i])->m_hWnd))
                        << kontrole[i];
                Klik(d, IDCANCEL);
            });
    }
    // "Armatura" off and on enables the section's and the bar's styles even with their boxes off.
    W().m_bArmatura = true;
    W().m_bKoteSerijeUPreseku = W().m_bKotePoduzneSipke = false;
    W().m_bHorizontalniPresek = W().m_bVertikalniPresek = true;
    Pokreni<D>(
        [&](D& d)
        {
            EXPECT_FALSE(::IsWindowEnabled(d.GetDlgItem(D::kStilPreseka)->m_hWnd));
            Klik(d, D::kArmatura);
            Klik(d, D::kArmatura);
            EXPECT_TRUE(Cekiran(d, D::kArmatura));
            EXPECT_TRUE(::IsWindowEnabled(d.GetDlgItem(D::kStilPreseka)->m_hWnd));
            EXPECT_TRUE(::IsWindowEnabled(d.GetDlgItem(D::kStilSipke)->m_hWnd));
            SacuvajPregled(d.m_preview, "StranaTemeljneStope4.png");
            Klik(d, IDCANCEL);
        });
}

// A named set whose marks the current formwork cannot give disables "Kraj"; one that fits
// enables it again.
TEST_F(StraniceTemeljneStopeTest, TheDisplayPageSetNeedsFreeNumbers)
{
    using D = CDlgTemeljnaStopaPrikaz;
    // Six designations need six marks; the built-in footing needs one a direction.
    const wchar_t* oznake[] = {L"10", L"12", L"14"};
    for (CPodaciTriSegmentaSerije* s : {&W().m_serija1, &W().m_serija2})
        for (int i = 0; i < 3; ++i)
            s->m_segmenti[i].m_strOznaka = oznake[i];
    W().ProveriNazive();
    W().IzracunajSerije(false);
    ASSERT_TRUE(m_skupovi->ArrayAdd(L"Sest"));
    W() = GetDefaultWizardTemeljnaStopa();
    ASSERT_TRUE(m_skupovi->SetCurrent(-1));
    // Three numbers left free in the current formwork.
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(TekucaOplata()));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        for (int i = 1; i <= 9996; ++i)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(i);
            lista->DodajNovi(p, mgr);
        }
        mgr.closeobj(o);
    }
    Pokreni<D>(
        [&](D& d)
        {
            uit::SelectItem(d.GetDlgItem(CStranicaTemelja::kSkupovi)->m_hWnd, 1);
            EXPECT_FALSE(::IsWindowEnabled(d.GetDlgItem(D::kKraj)->m_hWnd));
            uit::SelectItem(d.GetDlgItem(CStranicaTemelja::kSkupovi)->m_hWnd, 0);
            EXPECT_TRUE(::IsWindowEnabled(d.GetDlgItem(D::kKraj)->m_hWnd));
            Klik(d, IDCANCEL);
        });
}
} // namespace StraniceTemeljneStopeTests
