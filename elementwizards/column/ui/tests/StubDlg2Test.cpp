// Page 2 of the column wizard driven as a user would: what the opening shows and picks (the
// styles, the validated data), the ranges of the eight edits, the column height rule, the label
// templates and their code menus, the scheme box, another default set and the three ways out.
// Sets live in memory only.
#include "elementwizards/column/ui/StubDlg2.h"
#include "testkit/DokumentFixture.h"
#include "testkit/VozacDijaloga.h"
#include "testkit/SnimakProzora.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "host/DbSymbolTable.h"
#include "host/EdInput.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"
#include "settings/ConfigList.h"
#include "ui/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace StubDlg2Tests
{
namespace
{
namespace uit = ui::test;

class StubDlg2Test : public DokumentFixture
{
protected:
    using Koraci = std::function<void(CStubDlg2&)>;

    INT_PTR Pokreni(Koraci koraci)
    {
        vozacdijaloga::TVozac<CStubDlg2> vozac(true);
        vozac.m_koraci.push_back(koraci);
        CStubDlg2 strana(&m_skupovi);
        const INT_PTR rezultat = strana.DoModal();
        EXPECT_TRUE(vozac.m_koraci.empty());
        m_nRezultat = strana.m_nRezultat;
        return rezultat;
    }
    // A dimension style of the drawing; current when asked.
    AcDbObjectId DodajStil(const wchar_t* ime, bool tekuci = false)
    {
        AcDbDimStyleTable* tabela = nullptr;
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, m_db.getDimStyleTable(tabela, AcDb::kForWrite));
        if (!tabela) return id;
        auto* stil = new AcDbDimStyleTableRecord;
        stil->setName(ime);
        EXPECT_EQ(Acad::eOk, tabela->add(id, stil));
        stil->close();
        tabela->close();
        if (tekuci) m_db.setDimstyle(id);
        return id;
    }
    // The drawing's specifier styles: these names only.
    void StiloviSpecifikatora(std::vector<const wchar_t*> imena)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        AConfigList* lista = d->GetStilKoteW().ConfigListW((int)EKlasaStilaKotiranja::Specifikator);
        ASSERT_TRUE(lista);
        while (lista->Count() > 1)
            lista->Remove(lista->Count() - 1);
        for (const wchar_t* ime : imena)
        {
            ASSERT_TRUE(lista->Add(-1));
            ASSERT_TRUE(lista->SetName(lista->Count() - 1, ime));
        }
        if (lista->Count() > (int)imena.size()) lista->Remove(0);
        ASSERT_EQ((int)imena.size(), lista->Count());
        mgr.closeobj(d);
    }
    CWizardStubSettings& P() { return m_skupovi.getW().m_podesavanja; }

    CConfigSetStub m_skupovi{false};
    int m_nRezultat = -1;
};

std::wstring Izabrano(CComboBox& kombo)
{
    CString t;
    if (kombo.GetCurSel() >= 0) kombo.GetLBText(kombo.GetCurSel(), t);
    return t.GetString();
}

std::vector<std::wstring> Stavke(CComboBox& kombo)
{
    std::vector<std::wstring> s;
    for (int i = 0; i < kombo.GetCount(); ++i)
    {
        CString t;
        kombo.GetLBText(i, t);
        s.push_back(t.GetString());
    }
    return s;
}

// The user types the value (metres in the edit's unit) and leaves the edit.
void Unesi(CStubDlg2& d, int id, double vrednost)
{
    auto* e = dynamic_cast<CEditDoubleWithRange*>(d.GetDlgItem(id));
    ASSERT_TRUE(e);
    wchar_t tekst[64];
    std::swprintf(tekst, 64, L"%.9g",
                  e->IsComplexUnitEnabled() ? e->GetComplexUnit().ToLocal(vrednost) : vrednost);
    vozacdijaloga::Kucaj(d, id, tekst, CStubDlg2::kKraj);
}

std::vector<std::wstring> KodoviJezika(EJezikStilaKote jezik)
{
    std::unique_ptr<AJezikStilaKote> j(AJezikStilaKote::Factory(jezik));
    OCArray<CString> kodovi, opisi;
    j->EnumerisiEscapeSekvence(kodovi, opisi);
    std::vector<std::wstring> s;
    for (int i = 0; i < kodovi.GetSize(); ++i)
        s.push_back(kodovi[i].GetString());
    return s;
}

std::vector<std::wstring> Meni(CStilKoteCtrlGroup& g)
{
    std::vector<std::wstring> s;
    for (int i = 0; i < g.m_btnKodovi.TextCount(); ++i)
        s.push_back(g.m_btnKodovi.GetText(i).GetString());
    return s;
}
} // namespace

TEST_F(StubDlg2Test, OpeningValidatesTheDataAndTakesTheCurrentAndTheFirstSortedStyles)
{
    DodajStil(L"Zeta");
    const AcDbObjectId beta = DodajStil(L"Beta", true);
    DodajStil(L"Alfa");
    ASSERT_NO_FATAL_FAILURE(StiloviSpecifikatora({L"Spec Z", L"Spec A", L"Spec M"}));
    P().m_strStilKoteSheme = L"Zeta";
    P().m_strStilKoteSpecifikatora = L"Spec Z";
    m_skupovi.getW().m_stubovi[0].m_aObjekti[0].m_strCelik = L"Nema takvog";
    EXPECT_EQ(IDCANCEL,
              Pokreni(
                  [&](CStubDlg2& d)
                  {
                      CString naslov;
                      d.GetWindowText(naslov);
                      EXPECT_EQ(CString(L"Armirano-betonski stub - podesavanje prikaza (") +
                                    CPropis::Ugradjeni().GetNaziv() + L") - (2/2)",
                                naslov);
                      EXPECT_TRUE(CPropis::Ugradjeni().DaLiPostojiCelik(
                          d.m_pWizard->m_stubovi[0].m_aObjekti[0].m_strCelik));
                      // The scheme: every style sorted, the current one chosen; the ids in the
                      // table's order.
                      const std::vector<std::wstring> stilovi = Stavke(d.m_cbStilSheme);
                      EXPECT_TRUE(std::is_sorted(stilovi.begin(), stilovi.end()));
                      for (const wchar_t* ime : {L"Alfa", L"Beta", L"Zeta"})
                          EXPECT_NE(stilovi.end(), std::find(stilovi.begin(), stilovi.end(), ime));
                      EXPECT_EQ(L"Beta", Izabrano(d.m_cbStilSheme));
                      EXPECT_EQ(CString(L"Beta"), d.m_pWizard->m_podesavanja.m_strStilKoteSheme);
                      ASSERT_EQ((int)stilovi.size(), d.m_idoviStilova.GetSize());
                      EXPECT_EQ(beta, d.m_idoviStilova[d.m_idoviStilova.GetSize() - 2]);
                      EXPECT_TRUE(vozacdijaloga::Omogucen(d, CStubDlg2::kStilSheme));
                      // The specifier: the first name in sorted order.
                      EXPECT_EQ((std::vector<std::wstring>{L"Spec A", L"Spec M", L"Spec Z"}),
                                Stavke(d.m_cbStilSpecifikatora));
                      EXPECT_EQ(L"Spec A", Izabrano(d.m_cbStilSpecifikatora));
                      EXPECT_EQ(CString(L"Spec A"), d.m_pWizard->m_podesavanja.m_strStilKoteSpecifikatora);
                      // Choosing another of each.
                      vozacdijaloga::Izaberi(d, CStubDlg2::kStilSheme,
                                             d.m_cbStilSheme.FindStringExact(-1, L"Zeta"));
                      EXPECT_EQ(CString(L"Zeta"), d.m_pWizard->m_podesavanja.m_strStilKoteSheme);
                      vozacdijaloga::Izaberi(d, CStubDlg2::kStilSpecifikatora, 1);
                      EXPECT_EQ(CString(L"Spec M"), d.m_pWizard->m_podesavanja.m_strStilKoteSpecifikatora);
                      // The templates in their edits; the scale of the bars hidden.
                      EXPECT_EQ(std::wstring(P().m_fmtGlavna1.DajTekst().GetString()),
                                vozacdijaloga::Tekst(d, 17031));
                      EXPECT_EQ(std::wstring(P().m_fmtUzengije1.DajTekst().GetString()),
                                vozacdijaloga::Tekst(d, 17038));
                      EXPECT_FALSE(vozacdijaloga::Vidljiv(d, CStubDlg2::kProcenatSkaliranja));
                      EXPECT_FALSE(vozacdijaloga::Vidljiv(d, CStubDlg2::kPodrazumevano));
                      EXPECT_TRUE(d.m_pregled.m_bPrimeriOznaka);
                      ui::CancelAsByEscape(d);
                  }));
    EXPECT_EQ(CStubDlg2::erOdustani, m_nRezultat);
}

TEST_F(StubDlg2Test, ADrawingWithoutSpecifierStylesLeavesTheNameAndTheListEmpty)
{
    ASSERT_NO_FATAL_FAILURE(StiloviSpecifikatora({}));
    P().m_strStilKoteSpecifikatora = L"Stari";
    Pokreni(
        [&](CStubDlg2& d)
        {
            EXPECT_EQ(0, d.m_cbStilSpecifikatora.GetCount());
            EXPECT_EQ(-1, d.m_cbStilSpecifikatora.GetCurSel());
            EXPECT_EQ(CString(), d.m_pWizard->m_podesavanja.m_strStilKoteSpecifikatora);
            vozacdijaloga::Klik(d, IDCANCEL);
        });
}

TEST_F(StubDlg2Test, EachEditClampsToItsRangeAtBothEnds)
{
    struct
    {
        int id;
        double CWizardStubSettings::*polje;
        double min, max;
    } const editi[] = {
        {CStubDlg2::kVisinaZaglavlja, &CWizardStubSettings::m_dVisinaZaglavlja, 0.005, 100},
        {CStubDlg2::kSirinaTabele, &CWizardStubSettings::m_dSirinaTabele, 0.005, 100},
        {CStubDlg2::kVisinaTabele, &CWizardStubSettings::m_dVisinaTabele, 0.005, 100},
        {CStubDlg2::kA, &CWizardStubSettings::m_dA, 0, 0.5},
        {CStubDlg2::kB, &CWizardStubSettings::m_dB, 0, 0.05},
        {CStubDlg2::kRastojanjeKote, &CWizardStubSettings::m_dRastojanjeKote, 0.001, 1000},
    };
    for (const auto& e : editi)
    {
        SCOPED_TRACE(e.id);
        const double malo = (e.max - e.min) / 1000;
        const struct
        {
            double uneto, ocekivano;
        } vrednosti[] = {{e.min - malo, e.min},        {e.min, e.min}, {e.min + malo, e.min + malo},
                         {e.max - malo, e.max - malo}, {e.max, e.max}, {e.max + malo, e.max}};
        Pokreni(
            [&](CStubDlg2& d)
            {
                auto* edit = dynamic_cast<CEditDoubleWithRange*>(d.GetDlgItem(e.id));
                ASSERT_TRUE(edit);
                double a = 0, b = 0;
                edit->GetRange(a, b);
                EXPECT_EQ(e.min, a);
                EXPECT_EQ(e.max, b);
                for (const auto& v : vrednosti)
                {
                    SCOPED_TRACE(v.uneto);
                    Unesi(d, e.id, v.uneto);
                    EXPECT_NEAR(v.ocekivano, P().*e.polje, 1e-9);
                }
                vozacdijaloga::Klik(d, IDCANCEL);
            });
    }
}

// The table sizes' units stand painted just right of their edits; the label distance, a plain
// number, has none.
TEST_F(StubDlg2Test, TheUnitsArePaintedBesideTheirEdits)
{
    Pokreni(
        [&](CStubDlg2& d)
        {
            ui::test::Pump();
            const SnimakProzora slika(d.m_hWnd);
            for (int id : {CStubDlg2::kSirinaTabele, CStubDlg2::kVisinaTabele, CStubDlg2::kRastojanjeKote})
            {
                SCOPED_TRACE(id);
                auto* edit = dynamic_cast<CEditDoubleWithRange*>(d.GetDlgItem(id));
                ASSERT_TRUE(edit);
                ASSERT_NE(0u, edit->GetComplexUnitStaticId());
                CRect r;
                edit->GetWindowRect(r);
                d.ScreenToClient(r);
                const int tinta = slika.Tamnih(RECT{r.right + 1, r.top, r.right + 30, r.bottom});
                if (id == CStubDlg2::kRastojanjeKote)
                    EXPECT_EQ(0, tinta);
                else
                    EXPECT_GT(tinta, 10);
            }
            vozacdijaloga::Klik(d, IDCANCEL);
        });
}

TEST_F(StubDlg2Test, TheColumnHeightIsTakenOnlyAboveHeaderPlusTable)
{
    // Header 0.02 and table 0.04: the column must exceed 0.06.
    struct
    {
        double uneto, ocekivano;
    } const vrednosti[] = {{0.05, 0.28}, {0.06, 0.28}, {0.0601, 0.0601},
                           {100, 100},   {101, 100},   {0.001, 100}};
    P().m_dVisinaZaglavlja = 0.02;
    P().m_dVisinaTabele = 0.04;
    P().m_dVisinaKolone = 0.28;
    Pokreni(
        [&](CStubDlg2& d)
        {
            for (const auto& v : vrednosti)
            {
                SCOPED_TRACE(v.uneto);
                Unesi(d, CStubDlg2::kVisinaKolone, v.uneto);
                EXPECT_NEAR(v.ocekivano, P().m_dVisinaKolone, 1e-9);
                EXPECT_NEAR(v.ocekivano, d.m_edVisinaKolone.GetValue(), 1e-9);
            }
            // A higher table moves the limit.
            Unesi(d, CStubDlg2::kVisinaKolone, 0.3);
            Unesi(d, CStubDlg2::kVisinaTabele, 0.29);
            Unesi(d, CStubDlg2::kVisinaKolone, 0.3);
            EXPECT_NEAR(0.3, P().m_dVisinaKolone, 1e-9);
            // Header 0.02 and table 0.29.
            Unesi(d, CStubDlg2::kVisinaKolone, 0.31);
            EXPECT_NEAR(0.3, P().m_dVisinaKolone, 1e-9);
            Unesi(d, CStubDlg2::kVisinaKolone, 0.32);
            EXPECT_NEAR(0.32, P().m_dVisinaKolone, 1e-9);
            vozacdijaloga::Klik(d, IDCANCEL);
        });
}

TEST_F(StubDlg2Test, TemplatesEditInTheirLanguagesAndACodeFromTheMenuGoesInAtTheCaret)
{
    Pokreni(
        [&](CStubDlg2& d)
        {
            const struct
            {
                CStilKoteCtrlGroup* grupa;
                EJezikStilaKote jezik;
            } grupe[] = {{&d.m_glavna1, ejskSipka},    {&d.m_glavna2, ejskSipka},
                         {&d.m_uzengije1, ejskSerija}, {&d.m_uzengije2, ejskSerija},
                         {&d.m_s1, ejskSerija},        {&d.m_s2, ejskSerija}};
            for (const auto& g : grupe)
            {
                EXPECT_EQ(g.jezik, g.grupa->DajJezik());
                EXPECT_EQ(KodoviJezika(g.jezik), Meni(*g.grupa));
            }
            // A valid text is taken when the edit is left; an unfinished code is not.
            vozacdijaloga::Kucaj(d, 17033, L"L=%L", CStubDlg2::kKraj);
            EXPECT_EQ(CString(L"L=%L"), P().m_fmtGlavna2.DajTekst());
            vozacdijaloga::Kucaj(d, 17033, L"L=%", CStubDlg2::kKraj);
            EXPECT_EQ(CString(L"L=%L"), P().m_fmtGlavna2.DajTekst());
            EXPECT_EQ(L"L=%L", vozacdijaloga::Tekst(d, 17033));
            // The caret after "L=", then the menu's first code of bars.
            uit::Focus(vozacdijaloga::Item(d, 17033));
            d.m_glavna2.m_edit.SetSel(2, 2);
            uit::Driver meni;
            meni.ExpectMenu(0);
            vozacdijaloga::Klik(d, 17034);
            const std::wstring kod = KodoviJezika(ejskSipka)[0];
            EXPECT_EQ(L"L=" + kod + L"%L", vozacdijaloga::Tekst(d, 17033));
            EXPECT_EQ(CString((L"L=" + kod + L"%L").c_str()), P().m_fmtGlavna2.DajTekst());
            EXPECT_EQ(ejskSipka, P().m_fmtGlavna2.DajJezik());
            vozacdijaloga::Klik(d, IDCANCEL);
        });
}

TEST_F(StubDlg2Test, TheSchemeBoxEnablesItsStyleList)
{
    P().m_bPrikazSheme = 0;
    Pokreni(
        [&](CStubDlg2& d)
        {
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, CStubDlg2::kStilSheme));
            vozacdijaloga::Klik(d, CStubDlg2::kPrikazSheme);
            EXPECT_TRUE(vozacdijaloga::Omogucen(d, CStubDlg2::kStilSheme));
            EXPECT_EQ(1, P().m_bPrikazSheme);
            vozacdijaloga::Klik(d, CStubDlg2::kPrikazSheme);
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, CStubDlg2::kStilSheme));
            EXPECT_EQ(0, P().m_bPrikazSheme);
            vozacdijaloga::Klik(d, IDCANCEL);
        });
}

TEST_F(StubDlg2Test, AnotherSetIsShownAndASetWithoutColumnTypesGetsOne)
{
    m_skupovi.getW().m_stubovi.RemoveAll();
    P().m_dSirinaTabele = 0.5;
    P().m_bPrikazSheme = 0;
    P().m_fmtS1.Postavi(ejskSerija, L"%e");
    ASSERT_TRUE(m_skupovi.ArrayAdd(L"Prazan"));
    P().m_dSirinaTabele = 0.17;
    P().m_bPrikazSheme = 1;
    Pokreni(
        [&](CStubDlg2& d)
        {
            HWND kombo = vozacdijaloga::Item(d, 17000);
            const int prazan = (int)SendMessageW(kombo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)L"Prazan");
            ASSERT_GE(prazan, 1);
            vozacdijaloga::Izaberi(d, 17000, prazan);
            ASSERT_EQ(1, d.m_pWizard->m_stubovi.GetSize());
            const auto& stub = d.m_pWizard->m_stubovi[0];
            EXPECT_EQ(CString(L"noname"), stub.m_strNaziv);
            EXPECT_EQ(1, stub.m_nKomada);
            ASSERT_EQ(1, stub.m_aObjekti.GetSize());
            EXPECT_TRUE(CPropis::Ugradjeni().DaLiPostojiCelik(stub.m_aObjekti[0].m_strCelik));
            EXPECT_NEAR(0.5, d.m_edSirinaTabele.GetValue(), 1e-12);
            EXPECT_EQ(L"%e", vozacdijaloga::Tekst(d, 17044));
            EXPECT_EQ(ejskSerija, d.m_s1.DajJezik());
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, CStubDlg2::kStilSheme));
            vozacdijaloga::Klik(d, IDCANCEL);
        });
}

TEST_F(StubDlg2Test, KrajNazadAndCancelEndThePageWithTheirResults)
{
    struct
    {
        const char* kako;
        std::function<void(CStubDlg2&)> korak;
        INT_PTR modal;
        int rezultat;
    } const slucajevi[] = {
        {"Kraj", [](CStubDlg2& d) { vozacdijaloga::Klik(d, CStubDlg2::kKraj); }, IDOK, CStubDlg2::erKraj},
        {"Nazad", [](CStubDlg2& d) { vozacdijaloga::Klik(d, CStubDlg2::kNazad); }, IDOK, CStubDlg2::erNazad},
        {"Cancel", [](CStubDlg2& d) { vozacdijaloga::Klik(d, IDCANCEL); }, IDCANCEL, CStubDlg2::erOdustani},
        {"Escape", [](CStubDlg2& d) { ui::CancelAsByEscape(d); }, IDCANCEL, CStubDlg2::erOdustani},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.kako);
        const INT_PTR modal = Pokreni(
            [&](CStubDlg2& d)
            {
                // Enter in an edit leaves the page open.
                uit::Focus(vozacdijaloga::Item(d, CStubDlg2::kSirinaTabele));
                uit::Key(VK_RETURN);
                EXPECT_FALSE(d.IsEnded());
                s.korak(d);
            });
        EXPECT_EQ(s.modal, modal);
        EXPECT_EQ(s.rezultat, m_nRezultat);
    }
}
} // namespace StubDlg2Tests
