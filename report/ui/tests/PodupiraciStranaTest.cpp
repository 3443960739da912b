// The supports table page of the format dialog, driven by script lines: the grid and its
// styles, the column and row groups, the save mode and the supports base.
#include "report/ui/DlgFhPodupiraci.h"
#include "report/ui/tests/FormatStranaFixture.h"
#include "settings/Funkcionalnost.h"
#include "settings/Podupiraci.h"
#include "uicontrols/PatternBkgndGridCell.h"

#include <functional>
#include <string>
#include <vector>

namespace PodupiraciStranaTests
{
using D = CDlgFhPodupiraci;

namespace
{
// Columns of rows of texts "r<row>c<col>", the first header rows.
CTabelaPodupiraca Tabela(int kolone, int redovi, int zaglavlje, double sirina = 0.03, int ravnanje = 0)
{
    CTabelaPodupiraca t;
    t.m_strNaziv = L"Stolice";
    t.m_bUlaziUIzvestaj = 1;
    t.m_nBrojRedovaZaglavlja = zaglavlje;
    for (int c = 0; c < kolone; ++c)
    {
        CKolonaPodupiraca k;
        k.m_dSirina = sirina;
        k.m_nRavnanje = ravnanje;
        for (int r = 0; r < redovi; ++r)
        {
            CCelijaPodupiraca celija;
            celija.m_strTekst = (L"r" + std::to_wstring(r) + L"c" + std::to_wstring(c)).c_str();
            k.m_aCelije.Add(celija);
        }
        t.m_aKolone.Add(k);
    }
    return t;
}

std::wstring Celija(const CTabelaPodupiraca& t, int r, int c)
{
    return t.m_aKolone[c].m_aCelije[r].m_strTekst.GetString();
}

bool Omoguceno(CWnd& strana, int id)
{
    return strana.GetDlgItem(id)->IsWindowEnabled();
}

int Izbor(CWnd& strana, int id)
{
    return (int)strana.GetDlgItem(id)->SendMessage(CB_GETCURSEL);
}

// The name dialog of "Snimi" answered with the name.
std::vector<std::wstring> Snimi(const std::wstring& ime)
{
    host::Input().Push(L"dialog 15137");
    host::Input().Push(L"set 15007 \"" + ime + L"\"");
    host::Input().Push(L"ok");
    return {L"click 17001"};
}
} // namespace

class PodupiraciStranaTest : public FormatStranaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FormatStranaFixture::SetUp());
        m_snimanje = CFunkcionalnost::getR().m_Podupiraci.m_nSnimanje;
    }
    void TearDown() override
    {
        CFunkcionalnost::getW().m_Podupiraci.m_nSnimanje = m_snimanje;
        FormatStranaFixture::TearDown();
    }
    // The dialog opened on the supports page over the table.
    void Otvori(const CTabelaPodupiraca& t, std::function<void(CFormatHartijeDlg&, D&)> koraci)
    {
        Prozor().m_TabelaPodupiraca = t;
        FormatStranaFixture::Otvori<D>('K', koraci);
    }

    int m_snimanje = 1;
};

TEST_F(PodupiraciStranaTest, ScriptedEditsOfTheTable)
{
    struct Slucaj
    {
        const char* ime;
        CTabelaPodupiraca tabela;
        std::function<std::vector<std::wstring>()> linije;
        std::function<void(CFormatHartijeDlg&, D&, const CTabelaPodupiraca&)> provera;
    };
    const std::vector<Slucaj> slucajevi = {
        {"a table without columns shows the fixed cell alone", Tabela(0, 0, 0),
         [] { return std::vector<std::wstring>{}; },
         [](CFormatHartijeDlg& f, D& p, const CTabelaPodupiraca&)
         {
             EXPECT_EQ(1, p.m_Grid.GetRowCount());
             EXPECT_EQ(1, p.m_Grid.GetColumnCount());
             EXPECT_FALSE(Omoguceno(p, D::kRedDodaj));
             EXPECT_TRUE(Omoguceno(p, D::kKolonaDodaj));
             EXPECT_FALSE(Omoguceno(p, D::kKolonaBrisi));
             EXPECT_FALSE(Omoguceno(p, D::kNepoznata));
             EXPECT_FALSE(f.IsModified());
         }},
        {"a column added to no columns has one cell per row", Tabela(0, 0, 0),
         [] {
             return std::vector<std::wstring>{L"click 25034", L"click 25030", L"click 25030"};
         },
         [](CFormatHartijeDlg& f, D& p, const CTabelaPodupiraca& t)
         {
             ASSERT_EQ(1, t.BrojKolona());
             EXPECT_EQ(2, t.UkupanBrojRedova());
             EXPECT_DOUBLE_EQ(0.02, t.m_aKolone[0].m_dSirina);
             EXPECT_EQ(3, p.m_Grid.GetRowCount());
             EXPECT_EQ(2, p.m_Grid.GetColumnCount());
             EXPECT_EQ(L"1", std::wstring(p.m_Grid.GetItemText(0, 1)));
             EXPECT_TRUE(f.IsModified());
         }},
        {"a second header row is bold, patterned and centred", Tabela(3, 4, 1),
         [] {
             return std::vector<std::wstring>{L"set 25023 \"2\"", L"focus 25000"};
         },
         [](CFormatHartijeDlg& f, D& p, const CTabelaPodupiraca& t)
         {
             EXPECT_EQ(2, t.m_nBrojRedovaZaglavlja);
             for (int r : {1, 2})
                 for (int c : {1, 3})
                 {
                     auto* cell = dynamic_cast<CPatternBkgndGridCell*>(p.m_Grid.GetCell(r, c));
                     ASSERT_TRUE(cell) << r << "," << c;
                     EXPECT_EQ(3, cell->GetPatternStyle());
                     EXPECT_EQ(RGB(222, 222, 222), cell->GetPatternColor());
                     EXPECT_EQ(FW_BOLD, cell->GetFont()->lfWeight);
                     EXPECT_TRUE(cell->GetFormat() & DT_CENTER);
                 }
             EXPECT_EQ(FW_BOLD, p.m_Grid.GetCell(2, 0)->GetFont()->lfWeight);
             EXPECT_NE(FW_BOLD, p.m_Grid.GetCell(3, 0)->GetFont()->lfWeight);
             auto* body = p.m_Grid.GetCell(3, 1);
             EXPECT_FALSE(body->IsKindOf(RUNTIME_CLASS(CPatternBkgndGridCell)));
             EXPECT_NE(FW_BOLD, body->GetFont()->lfWeight);
             EXPECT_FALSE(body->GetFormat() & (DT_CENTER | DT_RIGHT));
             EXPECT_TRUE(f.IsModified());
         }},
        {"header rows back from 2 to 0 leave no patterned cell", Tabela(2, 3, 2, 0.03, 2),
         [] {
             return std::vector<std::wstring>{L"set 25023 \"0\"", L"focus 25000"};
         },
         [](CFormatHartijeDlg&, D& p, const CTabelaPodupiraca&)
         {
             for (int r = 1; r <= 3; ++r)
             {
                 EXPECT_FALSE(p.m_Grid.GetCell(r, 1)->IsKindOf(RUNTIME_CLASS(CPatternBkgndGridCell))) << r;
                 EXPECT_TRUE(p.m_Grid.GetCell(r, 2)->GetFormat() & DT_RIGHT) << r;
             }
         }},
        {"row Dodaj appends a copy of the selected row at the end", Tabela(2, 3, 1),
         [] {
             return std::vector<std::wstring>{L"cell 6011/25008 2 1 \"r1c0\"", L"click 25030"};
         },
         [](CFormatHartijeDlg& f, D& p, const CTabelaPodupiraca& t)
         {
             ASSERT_EQ(4, t.UkupanBrojRedova());
             EXPECT_EQ(L"r1c0", Celija(t, 3, 0));
             EXPECT_EQ(L"r1c1", Celija(t, 3, 1));
             EXPECT_EQ(L"r2c0", Celija(t, 2, 0));
             EXPECT_EQ(5, p.m_Grid.GetRowCount());
             EXPECT_EQ(L"r1c1", std::wstring(p.m_Grid.GetItemText(4, 2)));
             EXPECT_EQ(3, p.GetSelectedRow());
             EXPECT_FALSE(Omoguceno(p, D::kRedDole));
             EXPECT_TRUE(f.IsModified());
         }},
        {"the first row cannot go up nor the last column right", Tabela(2, 3, 1),
         [] { return std::vector<std::wstring>{L"cell 6011/25008 1 2 \"r0c1\""}; },
         [](CFormatHartijeDlg& f, D& p, const CTabelaPodupiraca&)
         {
             EXPECT_FALSE(Omoguceno(p, D::kRedGore));
             EXPECT_TRUE(Omoguceno(p, D::kRedDole));
             EXPECT_FALSE(Omoguceno(p, D::kKolonaDesno));
             EXPECT_TRUE(Omoguceno(p, D::kKolonaLevo));
             // The same text marks nothing.
             EXPECT_FALSE(f.IsModified());
         }},
        {"moving the last row up and the first column right", Tabela(2, 3, 1),
         [] {
             return std::vector<std::wstring>{L"cell 6011/25008 3 1 \"r2c0\"", L"click 25032",
                                              L"click 25037"};
         },
         [](CFormatHartijeDlg&, D& p, const CTabelaPodupiraca& t)
         {
             EXPECT_EQ(L"r2c1", Celija(t, 1, 0));
             EXPECT_EQ(L"r1c1", Celija(t, 2, 0));
             EXPECT_EQ(L"r2c0", Celija(t, 1, 1));
             EXPECT_EQ(1, p.GetSelectedRow());
             EXPECT_EQ(1, p.GetSelectedColumn());
             EXPECT_EQ(L"r2c0", std::wstring(p.m_Grid.GetItemText(2, 2)));
         }},
        {"Nepoznata on 5 cm stores -1 and empties the width", Tabela(2, 2, 1, 0.05),
         [] {
             return std::vector<std::wstring>{L"cell 6011/25008 1 1 \"r0c0\"", L"click 25018"};
         },
         [](CFormatHartijeDlg& f, D& p, const CTabelaPodupiraca& t)
         {
             EXPECT_DOUBLE_EQ(-1, t.m_aKolone[0].m_dSirina);
             EXPECT_TRUE(p.m_Kolone.m_edSirina.IsEmpty());
             EXPECT_FALSE(Omoguceno(p, D::kSirina));
             EXPECT_EQ(BST_CHECKED, p.IsDlgButtonChecked(D::kNepoznata));
             EXPECT_DOUBLE_EQ(0.05, t.m_aKolone[1].m_dSirina);
             EXPECT_TRUE(f.IsModified());
         }},
        {"Nepoznata unchecked gives 2 cm, not the former width", Tabela(2, 2, 1, 0.05),
         [] {
             return std::vector<std::wstring>{L"cell 6011/25008 1 1 \"r0c0\"", L"click 25018",
                                              L"click 25018"};
         },
         [](CFormatHartijeDlg&, D& p, const CTabelaPodupiraca& t)
         {
             EXPECT_DOUBLE_EQ(0.02, t.m_aKolone[0].m_dSirina);
             EXPECT_TRUE(Omoguceno(p, D::kSirina));
             EXPECT_DOUBLE_EQ(0.02, p.m_Kolone.m_edSirina.GetValue());
             EXPECT_EQ(BST_UNCHECKED, p.IsDlgButtonChecked(D::kNepoznata));
         }},
        {"a width typed in centimetres", Tabela(2, 2, 1, 0.05),
         [] {
             return std::vector<std::wstring>{L"cell 6011/25008 1 2 \"r0c1\"", L"set 2038 \"7.5\"",
                                              L"focus 25000"};
         },
         [](CFormatHartijeDlg& f, D&, const CTabelaPodupiraca& t)
         {
             EXPECT_NEAR(0.075, t.m_aKolone[1].m_dSirina, 1e-12);
             EXPECT_DOUBLE_EQ(0.05, t.m_aKolone[0].m_dSirina);
             EXPECT_TRUE(f.IsModified());
         }},
        {"a cell change clears the base's choice and its Brisi", Tabela(2, 2, 1),
         []
         {
             std::vector<std::wstring> l{L"click 25040"};
             for (const std::wstring& s : Snimi(L"A"))
                 l.push_back(s);
             l.push_back(L"cell 6011/25008 2 2 \"novo\"");
             return l;
         },
         [](CFormatHartijeDlg& f, D& p, const CTabelaPodupiraca& t)
         {
             EXPECT_EQ(L"novo", Celija(t, 1, 1));
             EXPECT_EQ(-1, Izbor(p, D::kBaza));
             EXPECT_FALSE(Omoguceno(p, D::kBazaBrisi));
             EXPECT_TRUE(f.IsModified());
         }},
        {"a whole table saved is the base's choice", Tabela(2, 2, 1),
         []
         {
             std::vector<std::wstring> l{L"click 25040"};
             for (const std::wstring& s : Snimi(L"A"))
                 l.push_back(s);
             return l;
         },
         [](CFormatHartijeDlg&, D& p, const CTabelaPodupiraca& t)
         {
             EXPECT_EQ(0, CFunkcionalnost::getR().m_Podupiraci.m_nSnimanje);
             EXPECT_EQ(1, Izbor(p, D::kBaza));
             EXPECT_TRUE(Omoguceno(p, D::kBazaBrisi));
             EXPECT_EQ(2, t.UkupanBrojRedova());
         }},
        {"Default loads the four-column default table", Tabela(2, 5, 1),
         [] { return std::vector<std::wstring>{L"item 17000 0"}; },
         [](CFormatHartijeDlg& f, D& p, const CTabelaPodupiraca& t)
         {
             EXPECT_EQ(4, t.BrojKolona());
             EXPECT_EQ(3, t.UkupanBrojRedova());
             EXPECT_EQ(1, t.m_nBrojRedovaZaglavlja);
             EXPECT_EQ(L"Podupiraci", std::wstring(t.m_strNaziv));
             EXPECT_EQ(5, p.m_Grid.GetColumnCount());
             EXPECT_EQ(4, p.m_Grid.GetRowCount());
             EXPECT_EQ(L"", std::wstring(p.m_Grid.GetItemText(2, 1)));
             EXPECT_EQ(0, Izbor(p, D::kBaza));
             EXPECT_FALSE(Omoguceno(p, D::kBazaBrisi));
             EXPECT_TRUE(f.IsModified());
         }},
        {"deleting the current stored table loads the one made current", Tabela(2, 2, 1),
         []
         {
             std::vector<std::wstring> l{L"click 25040"};
             for (const std::wstring& s : Snimi(L"A"))
                 l.push_back(s);
             l.push_back(L"cell 6011/25008 2 1 \"druga\"");
             for (const std::wstring& s : Snimi(L"B"))
                 l.push_back(s);
             l.push_back(L"msgbox yes");
             l.push_back(L"click 25039");
             return l;
         },
         [](CFormatHartijeDlg& f, D& p, const CTabelaPodupiraca& t)
         {
             EXPECT_EQ(L"r1c0", Celija(t, 1, 0));
             EXPECT_EQ(L"r1c0", std::wstring(p.m_Grid.GetItemText(2, 1)));
             EXPECT_EQ(1, Izbor(p, D::kBaza));
             EXPECT_EQ(2, (int)p.GetDlgItem(D::kBaza)->SendMessage(CB_GETCOUNT));
             EXPECT_TRUE(f.IsModified());
         }},
        {"a header-only save keeps the five rows the grid shows", Tabela(2, 5, 1),
         []
         {
             std::vector<std::wstring> l{L"click 25041"};
             for (const std::wstring& s : Snimi(L"Zaglavlje"))
                 l.push_back(s);
             l.push_back(L"cell 6011/25008 4 2 \"posle\"");
             return l;
         },
         [](CFormatHartijeDlg& f, D& p, const CTabelaPodupiraca& t)
         {
             EXPECT_EQ(1, CFunkcionalnost::getR().m_Podupiraci.m_nSnimanje);
             ASSERT_EQ(5, t.UkupanBrojRedova());
             EXPECT_EQ(L"posle", Celija(t, 3, 1));
             EXPECT_EQ(6, p.m_Grid.GetRowCount());
             EXPECT_EQ(L"posle", std::wstring(p.m_Grid.GetItemText(4, 2)));
             // The stored copy has only the header, so no stored table stands for the edited one.
             EXPECT_EQ(-1, p.m_pBaza->GetCurrentConfigIndex());
             EXPECT_EQ(-1, Izbor(p, D::kBaza));
             EXPECT_TRUE(f.IsModified());
         }},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CFunkcionalnost::getW().m_Podupiraci.m_nSnimanje = 1;
        std::filesystem::remove(std::filesystem::path(m_mapa.Path()) / L"Stavrix7.$bpd");
        Otvori(s.tabela,
               [&](CFormatHartijeDlg& f, D& p)
               {
                   Linije(f, s.linije());
                   s.provera(f, p, f.m_ReportSettings.m_TabelaPodupiraca);
               });
        host::Input().Clear();
    }
}

TEST_F(PodupiraciStranaTest, TheSaveModeIsShownFromTheFunctionalityDataAndMarksNothing)
{
    for (const int mode : {0, 1})
    {
        SCOPED_TRACE(mode);
        CFunkcionalnost::getW().m_Podupiraci.m_nSnimanje = mode;
        Otvori(Tabela(1, 2, 1),
               [&](CFormatHartijeDlg& f, D& p)
               {
                   EXPECT_EQ(mode == 0 ? BST_CHECKED : BST_UNCHECKED, p.IsDlgButtonChecked(D::kSnimiCelu));
                   EXPECT_EQ(mode == 1 ? BST_CHECKED : BST_UNCHECKED,
                             p.IsDlgButtonChecked(D::kSnimiZaglavlje));
                   Linije(f, {mode == 0 ? L"click 25041" : L"click 25040"});
                   EXPECT_EQ(1 - mode, CFunkcionalnost::getR().m_Podupiraci.m_nSnimanje);
                   EXPECT_FALSE(f.IsModified());
               });
    }
}

TEST_F(PodupiraciStranaTest, OkHandsTheEditedTableToTheWindowAndCancelDropsIt)
{
    for (const bool ok : {true, false})
    {
        SCOPED_TRACE(ok);
        CTabelaPodupiraca pocetna = Tabela(2, 3, 1);
        pocetna.m_nRavnanjeNaziva = 2;
        Otvori(pocetna,
               [&](CFormatHartijeDlg& f, D&)
               {
                   Linije(f, {L"set 25000 \"Nove stolice\"", L"focus 25023", L"click 25029", L"click 2042",
                              L"cell 6011/25008 3 2 \"12 kom\""});
                   EXPECT_EQ(
                       -1,
                       [&]
                       {
                           int m = 0;
                           f.m_PageManager.GetPage(CPage::EPageID('K'))->GetDialog()->GetSelectedMark(m);
                           return m;
                       }());
                   Linije(f, {ok ? L"ok" : L"cancel"});
               });
        const CTabelaPodupiraca& t = Prozor().m_TabelaPodupiraca;
        EXPECT_EQ(ok ? L"Nove stolice" : L"Stolice", std::wstring(t.m_strNaziv));
        EXPECT_EQ(ok ? 0 : 1, t.m_bUlaziUIzvestaj);
        EXPECT_EQ(ok ? L"12 kom" : L"r2c1", Celija(t, 2, 1));
        EXPECT_EQ(ok ? 0 : 2, t.m_nRavnanjeNaziva);
    }
}
} // namespace PodupiraciStranaTests
