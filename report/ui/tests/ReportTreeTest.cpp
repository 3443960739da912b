// The report tree: its nodes for each shape of report, showing and hiding chapters through the
// context menu, what a rebuild redoes, and the tree and the view following each other.
#include "report/ui/ReportTree.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportGraphicThread.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"
#include "testkit/MaliRecnik.h"
#include "host/HostAppServices.h"
#include "host/ScriptInput.h"
#include "os/Clock.h"
#include "ui/Menu.h"
#include "ui/Paint.h"
#include "ui/Mouse.h"
#include "ui/System.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

namespace ReportTreeTests
{
namespace
{
// A row of the type and height.
class CRedVisine : public ARed
{
public:
    // Rows of known height let a test fix the page breaks by arithmetic, since GetHeight returns
    // this number whatever the settings and graphics context are.
    CRedVisine(int tip, double visina) : m_nTip(tip), m_dVisina(visina) {}
    int GetTableType() const override { return m_nTip; }
    ARed* Clone() const override { return new CRedVisine(*this); }
    // Two rows count as equal when their types match, even if their heights differ, so equality
    // says nothing about page layout here.
    bool IsEqual(const ARed& other) const override { return other.GetTableType() == GetTableType(); }
    double GetHeight(const CReportSettings&, CGfxContext*) const override { return m_dVisina; }
    CString GetText(const CFormatKolone&, const SSnipCell*) const override { return CString(); }
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }

    int m_nTip;
    double m_dVisina;
};

// With redova = 0 the chapter has a name but no rows. The shapes test uses this to check that such
// a chapter gets no node. The default height of 0.01 is small, so page-break tests pass their own
// heights.
CPoglavlje Poglavlje(const wchar_t* ime, int tip, int redova = 1, double visina = 0.01)
{
    CPoglavlje p;
    p.m_strName = ime;
    for (int i = 0; i < redova; ++i)
        p.m_rows.Add(new CRedVisine(tip, visina));
    return p;
}

// The strip stands in place of rows: a chapter of type 4 gets its node from its strips, so one
// made by Poglavlje, with a row and no strip, has none in the expected trees.
CPoglavlje SaTrakom(const wchar_t* ime)
{
    CPoglavlje p;
    p.m_strName = ime;
    p.m_strips.Add(CStrip());
    return p;
}

// One empty table of every type, as a rebuild leaves a report.
CIzvestaj Prazan()
{
    // Because each type already has table 0, tests can index m_tables[0] for a type they left
    // unfilled.
    CIzvestaj r;
    r.m_tablesByType.SetSize(kBrojTipovaTabela);
    for (int t = 0; t < kBrojTipovaTabela; ++t)
        r.m_tablesByType[t].m_tables.Add(CTabela());
    return r;
}

// Table j of type t with the chapters.
void Tabela(CIzvestaj& r, int t, int j, std::initializer_list<CPoglavlje> poglavlja)
{
    // Tables are added until index j exists, so j = 1 on a report from Prazan adds one table to
    // the one already there. The chapters of table j are then replaced, not appended to, and other
    // tables keep theirs.
    OCArray<CTabela>& tabele = r.m_tablesByType[t].m_tables;
    while (tabele.GetSize() < j + 1)
        tabele.Add(CTabela());
    tabele[j].m_chapters.RemoveAll();
    for (const CPoglavlje& p : poglavlja)
        tabele[j].m_chapters.Add(p);
}

// Narrows by a plain cast, which is enough for the ASCII texts used here; a wider character would
// lose its upper bits. The std::string result can be compared and printed by the test macros.
std::string Uzak(const CString& s)
{
    std::string out;
    for (const wchar_t* p = s.GetString(); *p; ++p)
        out += (char)*p;
    return out;
}

class ReportTreeTest : public ProzorIzvestajaFixture
{
protected:
    // The dictionary has to be in place before Otvori makes the window, because the expected node
    // texts in these tests are its source texts, such as "Sipke".
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        // The texts of the tree in the source language.
        m_recnik = std::make_unique<CMaliRecnik>(
            std::vector<SUlnEntry>{
                {L"Sipke", L"Bars"},
                {L"Mreze", L"Meshes"},
                {L"@1@Specifikacija", L"Schedule"},
                {L"Specifikacija plana secenja", L"Cutting plan schedule"},
                {L"Rekapitulacija oplate", L"Formwork recapitulation"},
                {L"Rekapitulacija", L"Recapitulation"},
                {L"Rekapitulacija - SNIP", L"Recapitulation - SNIP"},
                {L"Navoji i spojnice - rekapitulacija", L"Threads and couplers - recapitulation"},
                {L"Plan secenja", L"Cutting plan"},
                {L"Prikazi", L"Show"},
                {L"Sakrij", L"Hide"}},
            gPyLang, 0);
        ASSERT_TRUE(m_recnik->Spreman());
        ASSERT_NO_FATAL_FAILURE(Otvori());
    }
    // The Ctrl state and the requested formwork outlive a window, so both are reset here, or a
    // failed assertion in one test could change the next. The dictionary goes last, in the reverse
    // order of SetUp.
    void TearDown() override
    {
        ui::SetKeyDown(VK_CONTROL, false);
        SetRequestedFormwork(CId());
        ProzorIzvestajaFixture::TearDown();
        m_recnik.reset();
    }
    // A report of the working drawing, or over side drawings.
    void Otvori(OCArray<AcDbDatabase*>* sporedni = nullptr)
    {
        // f and stablo are taken again from the new window on each call. After f->DestroyWindow()
        // they still point to the old one, so no helper that uses them may run until Otvori has
        // been called again.
        ASSERT_TRUE(CreateReportFrame(nullptr, sporedni));
        f = GetReportFrame();
        stablo = f->GetSplitter().GetReportTree();
        ASSERT_TRUE(stablo);
    }
    CReportView& View() { return f->GetView(); }
    CMultiSelectTreeCtrl& Ctrl() { return stablo->Ctrl(); }

    // The report in the window, its pages broken and the tree built anew.
    void Postavi(const CIzvestaj& r)
    {
        {
            // The report is replaced while the view's lock is held, and the inner braces release
            // the lock before the pages are broken from the new content.
            const auto zakljucano = View().LockForChange();
            f->GetReport() = r;
        }
        View().BreakAllTables();
        View().UpdateScrollRange();
        // A change of the table set builds the tree: there and back.
        CReportSettings& s = f->GetReportSettings();
        // A new report alone does not give new nodes: RebuildTree keeps the old ones while the
        // table set's settings are the same, as the test of chapters that are gone relies on.
        // Flipping the bit twice, for example 0 to 1 to 0, forces a build and leaves the settings
        // as they were.
        for (int krug = 0; krug < 2; ++krug)
        {
            {
                const auto zakljucano = View().LockForChange();
                s.m_bZaobljenost ^= 1;
            }
            // The rebuild belongs inside the loop. After both flips together the settings would
            // equal the old ones and no change would be seen.
            stablo->RebuildTree();
        }
        // Mapping comes last because it joins two results: the pages broken above and the nodes
        // just built.
        stablo->MapPages();
    }
    // Changes the settings under the view's lock and does nothing more. The caller still has to
    // break the pages, rebuild the tree or map the pages, whichever the change calls for.
    void Podesi(const std::function<void(CReportSettings&)>& izmena)
    {
        const auto zakljucano = View().LockForChange();
        izmena(f->GetReportSettings());
    }

    // Every node as "text image/selected {type,table,chapter,kind}", children indented.
    std::vector<std::string> Cvorovi()
    {
        std::vector<std::string> out;
        // Walks depth first: the loop goes through the siblings and the recursion through the
        // children, with two more spaces of indent. A null item ends both, so a leaf needs no
        // special case and an empty tree gives an empty list.
        std::function<void(HTREEITEM, const std::string&)> obidji =
            [&](HTREEITEM c, const std::string& uvlaka)
        {
            for (; c; c = Ctrl().GetNextSiblingItem(c))
            {
                int slika = -1, izabrana = -1;
                Ctrl().GetItemImage(c, slika, izabrana);
                STreeItemInfo i;
                // A node that the mapping does not know shows up as "{?}", so it fails the
                // comparison visibly. In the expected lists kind -1 marks a group and -2 a node
                // under it.
                std::string info = "{?}";
                if (stablo->GetMapping().GetItemInfo(c, i))
                    info = "{" + std::to_string(i.m_nTableType) + "," + std::to_string(i.m_nTable) + "," +
                           std::to_string(i.m_nChapter) + "," + std::to_string(i.m_nNodeKind) + "}";
                out.push_back(uvlaka + Uzak(Ctrl().GetItemText(c)) + " " + std::to_string(slika) + "/" +
                              std::to_string(izabrana) + " " + info);
                obidji(Ctrl().GetChildItem(c), uvlaka + "  ");
            }
        };
        obidji(Ctrl().GetRootItem(), "");
        return out;
    }
    // Returns the first node with exactly this text, so it cannot tell apart nodes of equal text,
    // such as two chapters named "A". A missing node fails the test without stopping it, and the
    // caller goes on with null.
    HTREEITEM Cvor(const std::string& tekst)
    {
        for (HTREEITEM c : ui::TreeItems(stablo->m_hWnd))
            if (Uzak(Ctrl().GetItemText(c)) == tekst) return c;
        ADD_FAILURE() << "no node " << tekst;
        return nullptr;
    }
    // Joins the selected nodes' texts in the order the control walks them, and gives an empty
    // string when nothing is selected. One comparison therefore checks both which nodes are
    // selected and that no others are.
    std::string Izabrani()
    {
        std::string out;
        for (HTREEITEM c = Ctrl().FirstSelected(); c; c = Ctrl().NextSelected(c))
            out += (out.empty() ? "" : ", ") + Uzak(Ctrl().GetItemText(c));
        return out;
    }
    CPoint Labela(HTREEITEM c)
    {
        CRect r;
        // TRUE asks for the rectangle of the text alone, so the centre lies on the label and not
        // on the indent or the icon.
        Ctrl().GetItemRect(c, &r, TRUE);
        return r.CenterPoint();
    }
    // The queued messages are pumped after the click, so the selection and the view's page can be
    // checked as soon as this returns. Pass MK_CONTROL to add the node to the selection instead of
    // replacing it.
    void Klik(HTREEITEM c, UINT tasteri = 0)
    {
        ui::test::MouseClick(stablo->m_hWnd, Labela(c), ui::test::Button::Left, tasteri);
        ui::test::Pump();
    }
    // A right click on the node with the menu's answer ("menu 1", "menu none").
    ui::ShownMenu Meni(HTREEITEM c, const wchar_t* odgovor)
    {
        // The answer must be queued before the click, because the popup menu takes it while the
        // click is being handled. "menu 1" picks the second item, counted from 0, and "menu none"
        // closes the menu without a choice.
        host::Input().Push(odgovor);
        ui::test::MouseClick(stablo->m_hWnd, Labela(c), ui::test::Button::Right);
        ui::test::Pump();
        return ui::LastPopupMenu();
    }
    // Reads the flag from the report itself and not from the tree, so a menu command is checked by
    // its effect. The type, table and chapter must exist, as the indexes are not checked here.
    bool Prikazano(int t, int j, int k)
    {
        return f->GetReport().m_tablesByType[t].m_tables[j].m_chapters[k].m_bShown;
    }

    std::unique_ptr<CMaliRecnik> m_recnik;
    CReportFrm* f = nullptr;
    CReportTree* stablo = nullptr;
};

// One case of the shapes test: napravi receives an empty report and the starting settings and
// changes both, and cvorovi lists the expected nodes in tree order, in the format of Cvorovi.
struct SOblik
{
    const char* sta;
    std::function<void(CIzvestaj&, CReportSettings&)> napravi;
    std::vector<std::string> cvorovi;
};

TEST_F(ReportTreeTest, EachShapeOfReportGivesItsNodesTextsImagesAndInfos)
{
    const std::vector<SOblik> oblici = {
        {"bar schedules by table and chapter, the second schedule, a chapter without rows",
         [](CIzvestaj& r, CReportSettings& s)
         {
             s.m_bUlaziSpecSipke2 = 1;
             // F3 has no rows and is expected to have no node, while F1 and F2 keep their chapter
             // indexes 0 and 1. G, in the second table, is told apart by its table index:
             // {0,1,0,-2}.
             Tabela(r, 0, 0, {Poglavlje(L"F1", 0), Poglavlje(L"F2", 0), Poglavlje(L"F3", 0, 0)});
             Tabela(r, 0, 1, {Poglavlje(L"G", 0)});
             Tabela(r, 8, 0, {Poglavlje(L"F1", 8)});
         },
         {"Sipke 0/1 {0,0,0,-1}", "  Specifikacija (F1) 2/3 {0,0,0,-2}",
          "  Specifikacija (F2) 2/3 {0,0,1,-2}", "  Specifikacija (G) 2/3 {0,1,0,-2}",
          "  Specifikacija 2 (F1) 2/3 {8,0,0,-2}"}},
        {"hidden chapters: pale pages, and a pale group when its first table is hidden",
         [](CIzvestaj& r, CReportSettings&)
         {
             Tabela(r, 0, 0, {Poglavlje(L"F1", 0), Poglavlje(L"F2", 0)});
             r.m_tablesByType[0].m_tables[0].m_chapters[0].m_bShown = false;
             r.m_tablesByType[0].m_tables[0].m_chapters[1].m_bShown = false;
             Tabela(r, 2, 0, {Poglavlje(L"M1", 2), Poglavlje(L"M2", 2)});
             // Just the second mesh chapter is hidden, so the group keeps images 0/1, while the
             // bar group with both chapters hidden turns to 4/5. The pale image is the normal one
             // plus 4: a page goes from 2/3 to 6/7.
             r.m_tablesByType[2].m_tables[0].m_chapters[1].m_bShown = false;
         },
         {"Sipke 4/5 {0,0,0,-1}", "  Specifikacija (F1) 6/7 {0,0,0,-2}",
          "  Specifikacija (F2) 6/7 {0,0,1,-2}", "Mreze 0/1 {2,0,0,-1}",
          "  Specifikacija (M1) 2/3 {2,0,0,-2}", "  Specifikacija (M2) 6/7 {2,0,1,-2}"}},
        {"formwork recapitulations: a run of equal names is one bar node, each mesh chapter one",
         [](CIzvestaj& r, CReportSettings& s)
         {
             s.m_bUlaziRekapSipkePoOpl = 1;
             s.m_bUlaziRekapMrezePoOpl = 1;
             // The two neighbouring A chapters share one node, which carries the first one's index
             // 0. B therefore has index 2, not 1, and C is left out for lack of rows.
             Tabela(r, 9, 0,
                    {Poglavlje(L"A", 9), Poglavlje(L"A", 9), Poglavlje(L"B", 9), Poglavlje(L"C", 9, 0)});
             Tabela(r, 11, 0, {Poglavlje(L"A", 11), Poglavlje(L"A", 11)});
         },
         {"Sipke 0/1 {9,0,0,-1}", "  Rekapitulacija oplate (A) 2/3 {9,0,0,-2}",
          "  Rekapitulacija oplate (B) 2/3 {9,0,2,-2}", "Mreze 0/1 {11,0,0,-1}",
          "  Rekapitulacija oplate (A) 2/3 {11,0,0,-2}", "  Rekapitulacija oplate (A) 2/3 {11,0,1,-2}"}},
        {"only the cutting-plan schedule with the SNiP switch off: the threads table represents",
         [](CIzvestaj& r, CReportSettings&) { Tabela(r, 5, 0, {Poglavlje(L"", 5)}); },
         {"Sipke 0/1 {12,0,0,-1}", "  Specifikacija plana secenja 2/3 {5,0,0,-2}"}},
        {"with the SNiP switch on the SNiP table represents, columns or not",
         [](CIzvestaj& r, CReportSettings& s)
         {
             // The group's own info names type 6 although that table has no chapters here. The
             // same report without this switch gives type 12, so the representing table follows
             // the settings and not the content.
             s.m_bUlaziRekapSipkeSNIP = 1;
             Tabela(r, 5, 0, {Poglavlje(L"", 5)});
         },
         {"Sipke 0/1 {6,0,0,-1}", "  Specifikacija plana secenja 2/3 {5,0,0,-2}"}},
        {"recapitulations first",
         [](CIzvestaj& r, CReportSettings& s)
         {
             s.m_bRekapSipkeIspredSpec = 1;
             s.m_bUlaziRekapSipkeSNIP = 1;
             s.m_bUlaziRekapNavojaISpojnica = 1;
             s.m_bUlaziRekapSipkePoOpl = 1;
             // The tables are filled in a different order from the expected nodes, 9, 1, 6, 12 and
             // then 0, which shows that the order comes from the settings. The group is still
             // represented by type 0, though its node is now the last.
             Tabela(r, 0, 0, {Poglavlje(L"F1", 0)});
             Tabela(r, 9, 0, {Poglavlje(L"A", 9)});
             Tabela(r, 1, 0, {Poglavlje(L"", 1)});
             Tabela(r, 6, 0, {Poglavlje(L"", 6)});
             Tabela(r, 12, 0, {Poglavlje(L"", 12)});
         },
         {"Sipke 0/1 {0,0,0,-1}", "  Rekapitulacija oplate (A) 2/3 {9,0,0,-2}",
          "  Rekapitulacija 2/3 {1,0,0,-2}", "  Rekapitulacija - SNIP 2/3 {6,0,0,-2}",
          "  Navoji i spojnice - rekapitulacija 2/3 {12,0,0,-2}", "  Specifikacija (F1) 2/3 {0,0,0,-2}"}},
        {"mesh recapitulations first, the cutting plans last",
         [](CIzvestaj& r, CReportSettings& s)
         {
             s.m_bRekapMrezeIspredSpec = 1;
             Tabela(r, 2, 0, {Poglavlje(L"M", 2)});
             Tabela(r, 3, 0, {Poglavlje(L"", 3)});
             Tabela(r, 4, 0, {SaTrakom(L"")});
         },
         {"Mreze 0/1 {2,0,0,-1}", "  Rekapitulacija 2/3 {3,0,0,-2}", "  Specifikacija (M) 2/3 {2,0,0,-2}",
          "  Plan secenja 2/3 {4,0,0,-2}"}},
        {"mesh cutting plans: a node per chapter with strips, named when the chapter is",
         [](CIzvestaj& r, CReportSettings&) {
             // The middle chapter has a row but no strip and gets no node. The one after it keeps
             // its real index in the table, 2, so a node can be traced back to its chapter even
             // when some are skipped.
             Tabela(r, 4, 0, {SaTrakom(L""), Poglavlje(L"Y", 4), SaTrakom(L"X")});
         },
         {"Mreze 0/1 {4,0,0,-1}", "  Plan secenja 2/3 {4,0,0,-2}", "  Plan secenja (X) 2/3 {4,0,2,-2}"}},
        {"bar tables that all lack columns give no bar group",
         [](CIzvestaj& r, CReportSettings& s)
         {
             // The bar chapter has a row, yet without columns in m_SpecSipke neither its node nor
             // a bar group is expected. The mesh chapter shows that the rest of the tree is still
             // built.
             s.m_SpecSipke.m_Kolone.RemoveAll();
             Tabela(r, 0, 0, {Poglavlje(L"F1", 0)});
             Tabela(r, 2, 0, {Poglavlje(L"M1", 2)});
         },
         {"Mreze 0/1 {2,0,0,-1}", "  Specifikacija (M1) 2/3 {2,0,0,-2}"}},
        {"a type left out of the report gives no node",
         [](CIzvestaj& r, CReportSettings& s)
         {
             // With type 0 switched off its filled table is ignored, and the group is represented
             // by type 1 instead.
             s.m_bUlaziSpecSipke = 0;
             Tabela(r, 0, 0, {Poglavlje(L"F1", 0)});
             Tabela(r, 1, 0, {Poglavlje(L"", 1)});
         },
         {"Sipke 0/1 {1,0,0,-1}", "  Rekapitulacija 2/3 {1,0,0,-2}"}},
    };
    // Kept so that each shape starts from the same settings; otherwise a switch or a removed
    // column from one shape would carry over to the next.
    const CReportSettings pocetna = f->GetReportSettings();
    for (const SOblik& o : oblici)
    {
        SCOPED_TRACE(o.sta);
        CIzvestaj r = Prazan();
        Podesi([&](CReportSettings& s) { s = pocetna; });
        Podesi([&](CReportSettings& s) { o.napravi(r, s); });
        Postavi(r);
        EXPECT_EQ(o.cvorovi, Cvorovi());
    }
}

TEST_F(ReportTreeTest, TheRecapitulationsNameTheRequestedFormworkOrTheCurrentGroup)
{
    // The drawing is changed below, so the fixture's window is closed first, and each case opens
    // its own over the finished drawing.
    f->DestroyWindow();
    ui::test::Pump();
    CId f1, bezImena;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        const CId prva = d->GetTekucaOplata();
        f1 = d->DodajOplatu(mgr, new COplata);
        bezImena = d->DodajOplatu(mgr, new COplata);
        d->SetImeTekGrupe(L"G");
        mgr.closeobj(d);
        for (const CId& id : {prva, f1, bezImena})
        {
            TOtvoreno<COplata> o(mgr, id, true);
            ASSERT_TRUE(o);
            o->SetImeGrupe(L"G");
            // The three formworks share group G but only f1 has a name. This separates the name of
            // a requested formwork from the group's name, and leaves one formwork to request that
            // has no name at all.
            o->SetNaziv(id == f1 ? L"F1" : L"");
        }
    }
    const struct
    {
        const char* sta;
        CId zahtevana;
        bool zbirna;
        std::string rekapitulacija;
    } slucajevi[] = {
        {"the current group", CId(), false, "Rekapitulacija (G)"},
        {"a requested formwork", f1, false, "Rekapitulacija (F1)"},
        {"a requested formwork without a name", bezImena, false, "Rekapitulacija"},
        {"a summary over several drawings", CId(), true, "Rekapitulacija"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.sta);
        SetRequestedFormwork(s.zahtevana);
        OCArray<AcDbDatabase*> sporedni;
        // Two side drawings make the window a summary. It then has no formwork set, which the next
        // check confirms, and no single name to put in the texts.
        if (s.zbirna)
            for (int i = 0; i < 2; ++i)
                sporedni.Add(new AcDbDatabase(false));
        ASSERT_NO_FATAL_FAILURE(Otvori(s.zbirna ? &sporedni : nullptr));
        EXPECT_EQ(s.zbirna, f->GetFormworkSet() == nullptr);
        CIzvestaj r = Prazan();
        Tabela(r, 1, 0, {Poglavlje(L"", 1)});
        Tabela(r, 5, 0, {Poglavlje(L"", 5)});
        Postavi(r);
        const std::vector<std::string> cvorovi = Cvorovi();
        // Stops the test before nodes 1 and 2 are read: the tree must hold the group, the
        // cutting-plan schedule and the recapitulation.
        ASSERT_EQ(3u, cvorovi.size());
        // "Rekapitulacija" has 14 letters, so substr(14) leaves the suffix that both texts share:
        // " (G)" from "Rekapitulacija (G)", and an empty string when there is no name, since a
        // start equal to the length is allowed.
        EXPECT_EQ("  Specifikacija plana secenja" + s.rekapitulacija.substr(14) + " 2/3 {5,0,0,-2}",
                  cvorovi[1]);
        EXPECT_EQ("  " + s.rekapitulacija + " 2/3 {1,0,0,-2}", cvorovi[2]);
        if (s.zahtevana.IsNull() && !s.zbirna)
        {
            // Another drawing made the working one: the report's own drawing still names it.
            AcDbDatabase drugi;
            ASSERT_TRUE(CDokument::InitDocument(&drugi));
            // From here getW reaches the document of drugi, so the group name "H" goes there and
            // not into the report's drawing.
            acdbHostApplicationServices()->setWorkingDatabase(&drugi);
            {
                CBaseManager mgr;
                CDokument* d = CDokument::getW(mgr);
                ASSERT_TRUE(d);
                d->SetImeTekGrupe(L"H");
                mgr.closeobj(d);
            }
            // The nodes have to be built again while drugi is the working drawing, or the check
            // below would just read the texts made before the switch.
            Postavi(r);
            // The test's drawing must be the working one again before drugi leaves its scope, or
            // the host would keep a pointer to a destroyed database.
            acdbHostApplicationServices()->setWorkingDatabase(&m_db);
            EXPECT_EQ("  Rekapitulacija (G) 2/3 {1,0,0,-2}", Cvorovi()[2]);
        }
        // The window is closed before sporedni, the array it was opened over, goes out of scope at
        // the end of the round.
        f->DestroyWindow();
        ui::test::Pump();
    }
}

// F1 over two pages, F2 and F3 each too tall for what the page before leaves, the
// recapitulation on the last: pages 0 and 1, 2, 3, 4.
CIzvestaj PetStrana()
{
    CIzvestaj r = Prazan();
    // F1 is three rows of 0.1, 0.3 in all, and can be broken between rows. F2 and F3 are single
    // rows of 0.2, too tall for two of them to share a page. Changing these heights moves the page
    // numbers used throughout the tests below.
    Tabela(r, 0, 0, {Poglavlje(L"F1", 0, 3, 0.1), Poglavlje(L"F2", 0, 1, 0.2), Poglavlje(L"F3", 0, 1, 0.2)});
    // This row is just 0.01 high, yet it is expected on page 4 and not below F3 on page 3.
    Tabela(r, 1, 0, {Poglavlje(L"", 1)});
    return r;
}

class ReportTreePagesTest : public ReportTreeTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ReportTreeTest::SetUp());
        Postavi(PetStrana());
        // The page numbers in the tests of this fixture rest on this count, so a different layout
        // stops here instead of failing in many places.
        ASSERT_EQ(5, View().GetPageCount());
        // These handles are valid while the tree keeps its nodes. Tests that make it build new
        // ones must not use them afterwards.
        F1 = Cvor("Specifikacija (F1)"), F2 = Cvor("Specifikacija (F2)"), F3 = Cvor("Specifikacija (F3)");
        rekap = Cvor("Rekapitulacija"), sipke = Cvor("Sipke");
        ui::test::Focus(stablo->m_hWnd);
    }
    // Gives -1 for a node without a page, as when its chapter is hidden or no longer in the
    // report.
    int Strana(HTREEITEM c) const { return stablo->GetMapping().GetPageOfItem(c); }

    HTREEITEM F1 = nullptr, F2 = nullptr, F3 = nullptr, rekap = nullptr, sipke = nullptr;
};

TEST_F(ReportTreePagesTest, EachNodeKnowsItsPageAndEachPageItsNode)
{
    EXPECT_EQ(0, Strana(sipke));
    EXPECT_EQ(0, Strana(F1));
    EXPECT_EQ(2, Strana(F2));
    EXPECT_EQ(3, Strana(F3));
    EXPECT_EQ(4, Strana(rekap));
    const CMappingTreeItemToPage& m = stablo->GetMapping();
    // The chapter's node first, its group after it; a page where nothing begins takes the last
    // node of the nearest earlier page; beyond the last page counts as the last.
    const struct
    {
        int strana;
        HTREEITEM cvor;
    } strane[] = {{-1, nullptr}, {0, F1}, {1, sipke}, {2, F2}, {3, F3}, {4, rekap}, {5, rekap}, {99, rekap}};
    for (const auto& s : strane)
        EXPECT_EQ(s.cvor, m.GetItemOfPage(s.strana)) << s.strana;
}

TEST_F(ReportTreePagesTest, TheViewAndTheTreeFollowEachOther)
{
    // A node shows its chapter's page.
    Klik(F2);
    EXPECT_EQ(2, View().GetFirstShownPage());
    Klik(rekap);
    EXPECT_EQ(4, View().GetFirstShownPage());
    // Paging selects the node of the page, or the last one of the nearest earlier page; a node
    // of the page already selected (the group's is its first chapter's) stays.
    const struct
    {
        int strana;
        const char* izabran;
    } strane[] = {{3, "Specifikacija (F3)"}, {1, "Sipke"}, {0, "Sipke"}, {2, "Specifikacija (F2)"}};
    for (const auto& s : strane)
    {
        View().ShowPage(s.strana);
        EXPECT_EQ(s.izabran, Izabrani()) << s.strana;
        EXPECT_EQ(s.strana, View().GetFirstShownPage());
    }
    // The page keys in the tree page the view; the selection follows.
    const struct
    {
        UINT taster;
        int strana;
        const char* izabran;
    } tasteri[] = {{VK_END, 4, "Rekapitulacija"},
                   {VK_PRIOR, 3, "Specifikacija (F3)"},
                   {VK_HOME, 0, "Specifikacija (F1)"},
                   {VK_NEXT, 1, "Sipke"}};
    for (const auto& t : tasteri)
    {
        // SendMessage returns after the key has been handled, so the page and the selection can be
        // checked without pumping messages.
        stablo->SendMessage(WM_KEYDOWN, t.taster, 0);
        EXPECT_EQ(t.strana, View().GetFirstShownPage()) << t.taster;
        EXPECT_EQ(t.izabran, Izabrani()) << t.taster;
    }
    // Ctrl+A selects every shown node.
    ui::SetKeyDown(VK_CONTROL, true);
    stablo->SendMessage(WM_KEYDOWN, 'A', 0);
    ui::SetKeyDown(VK_CONTROL, false);
    EXPECT_EQ("Sipke, Specifikacija (F1), Specifikacija (F2), Specifikacija (F3), Rekapitulacija",
              Izabrani());
    // With two nodes selected paging leaves the selection.
    Klik(F2);
    Klik(F3, MK_CONTROL);
    ASSERT_EQ("Specifikacija (F2), Specifikacija (F3)", Izabrani());
    // None of these pages is the page of F2 or F3, so a view that still moved the selection would
    // be caught.
    for (int strana : {0, 4, 1})
    {
        View().ShowPage(strana);
        EXPECT_EQ(strana, View().GetFirstShownPage());
        EXPECT_EQ("Specifikacija (F2), Specifikacija (F3)", Izabrani());
    }
}

TEST_F(ReportTreePagesTest, TheMenuHidesAndShowsTheChaptersOfTheSelection)
{
    // MFS_GRAYED is made of more than one bit, so a greyed item is checked with the mask and a
    // comparison to the whole value, not with a test for non-zero.
    const UINT sivo = MFS_GRAYED;
    // A shown chapter: "Prikazi" would change nothing.
    Klik(F2);
    ui::ShownMenu m = Meni(F2, L"menu 1");
    ASSERT_EQ(2u, m.items.size());
    EXPECT_EQ(L"Prikazi", m.items[0].text);
    EXPECT_EQ(L"Sakrij", m.items[1].text);
    EXPECT_EQ(CReportTree::kPrikazi, m.items[0].id);
    EXPECT_EQ(CReportTree::kSakrij, m.items[1].id);
    EXPECT_EQ(sivo, m.items[0].state & sivo);
    EXPECT_EQ(0u, m.items[1].state & sivo);
    // "Sakrij": pale, grey, and the pages broken without it.
    EXPECT_FALSE(Prikazano(0, 0, 1));
    int slika = -1, izabrana = -1;
    Ctrl().GetItemImage(F2, slika, izabrana);
    EXPECT_EQ(6, slika);
    EXPECT_EQ(7, izabrana);
    // F2 took page 2 alone, so without it the count falls from 5 to 4 and F3 moves from page 3 to
    // page 2.
    EXPECT_EQ(4, View().GetPageCount());
    EXPECT_EQ(-1, Strana(F2));
    EXPECT_EQ(2, Strana(F3));
    EXPECT_EQ(stablo->m_hWnd, ::GetFocus());
    // The hidden node's text is grey, a shown one's as the control has it.
    for (HTREEITEM c : {F2, F3})
    {
        NMTVCUSTOMDRAW cd{};
        cd.nmcd.hdr.code = NM_CUSTOMDRAW;
        cd.nmcd.dwItemSpec = (DWORD_PTR)c;
        // An arbitrary colour in place of the control's own: it must come back unchanged for the
        // shown node and be replaced for the hidden one. The answer likewise starts at -1, so a
        // handler that leaves it unset is noticed.
        cd.clrText = RGB(1, 2, 3);
        LRESULT odgovor = -1;
        cd.nmcd.dwDrawStage = CDDS_PREPAINT;
        ASSERT_TRUE(stablo->OnChildNotify(WM_NOTIFY, 0, (LPARAM)&cd, &odgovor));
        // This answer asks the control to report each item as well; without it the item stage that
        // sets the grey colour would not be sent.
        EXPECT_EQ(CDRF_NOTIFYITEMDRAW, odgovor);
        cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        stablo->OnChildNotify(WM_NOTIFY, 0, (LPARAM)&cd, &odgovor);
        EXPECT_EQ(CDRF_DODEFAULT, odgovor);
        EXPECT_EQ(c == F2 ? GetSysColor(COLOR_GRAYTEXT) : RGB(1, 2, 3), cd.clrText);
    }
    // Selecting the hidden chapter's node leaves the view.
    View().ShowPage(3);
    Klik(F2);
    EXPECT_EQ(3, View().GetFirstShownPage());

    // A shown and a hidden node: both items, and "Prikazi" shows both.
    Klik(F3, MK_CONTROL);
    m = Meni(F3, L"menu 0");
    EXPECT_EQ(0u, m.items[0].state & sivo);
    EXPECT_EQ(0u, m.items[1].state & sivo);
    EXPECT_TRUE(Prikazano(0, 0, 1));
    EXPECT_TRUE(Prikazano(0, 0, 2));
    EXPECT_EQ(5, View().GetPageCount());

    // Groups with tables: the tables only.
    Klik(sipke);
    Klik(F1, MK_CONTROL);
    // Both the group and F1 are selected, and only F1 is hidden. If the group counted too, the
    // other two bar chapters and the recapitulation would be hidden with it.
    Meni(F1, L"menu 1");
    EXPECT_FALSE(Prikazano(0, 0, 0));
    EXPECT_TRUE(Prikazano(0, 0, 1));
    EXPECT_TRUE(Prikazano(1, 0, 0));
    // A group whose children differ has no state: both items.
    Klik(sipke);
    bool shown = false;
    // F1 is hidden and the others are shown, so the call returns false and the value of shown
    // carries no meaning.
    EXPECT_FALSE(stablo->GetItemShown(sipke, shown));
    m = Meni(sipke, L"menu 1");
    // The items are kept as the menu showed them, before its command ran, so these states belong
    // to the mixed group although its chapters are hidden by now.
    EXPECT_EQ(0u, m.items[0].state & sivo);
    EXPECT_EQ(0u, m.items[1].state & sivo);
    // The group alone hides every chapter behind it; then "Sakrij" is the greyed one.
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(Prikazano(0, 0, k)) << k;
    EXPECT_FALSE(Prikazano(1, 0, 0));
    Ctrl().GetItemImage(sipke, slika, izabrana);
    EXPECT_EQ(4, slika);
    EXPECT_EQ(5, izabrana);
    m = Meni(sipke, L"menu none");
    EXPECT_EQ(0u, m.items[0].state & sivo);
    EXPECT_EQ(sivo, m.items[1].state & sivo);
}

TEST_F(ReportTreePagesTest, ARebuildRedoesOnlyWhatChanged)
{
    // The handles serve as identity: an equal list later means that the nodes themselves were
    // kept, not just that similar ones were made.
    const std::vector<HTREEITEM> cvorovi = ui::TreeItems(stablo->m_hWnd);
    // Nothing changed: three checksums and nothing else.
    for (int krug = 0; krug < 3; ++krug)
    {
        // The counter is shared, so nothing else may take a checksum between this line and the
        // check. Three rounds show that the cost stays at three for the two calls and does not
        // grow.
        const unsigned long pre = APartialCrcCalc::GetCrcCount();
        stablo->RebuildTree();
        stablo->MapPages();
        EXPECT_EQ(pre + 3, APartialCrcCalc::GetCrcCount());
    }
    EXPECT_EQ(cvorovi, ui::TreeItems(stablo->m_hWnd));
    EXPECT_TRUE(stablo->GetMapping().IsPageIndexValid());

    // A shown flag: the same nodes with new images, the pages cleared until they are mapped.
    {
        const auto zakljucano = View().LockForChange();
        f->GetReport().m_tablesByType[0].m_tables[0].m_chapters[1].m_bShown = false;
    }
    View().BreakAllTables();
    stablo->RebuildTree();
    EXPECT_EQ(cvorovi, ui::TreeItems(stablo->m_hWnd));
    int slika = -1, izabrana = -1;
    Ctrl().GetItemImage(F2, slika, izabrana);
    EXPECT_EQ(6, slika);
    EXPECT_FALSE(stablo->GetMapping().IsPageIndexValid());
    EXPECT_EQ(nullptr, stablo->GetMapping().GetItemOfPage(0));
    stablo->MapPages();
    EXPECT_EQ(2, Strana(F3));

    // A page set by hand stays while nothing changes; a taller top margin keeps the nodes and
    // maps the pages again.
    stablo->GetMapping().SetChapterPage(eSpecifikacijaSipke, 0, 2, 77);
    stablo->GetMapping().BuildPageIndex();
    stablo->RebuildTree();
    stablo->MapPages();
    EXPECT_EQ(77, Strana(F3));
    Podesi([](CReportSettings& s) { s.SetMargin(emtTop, s.GetMarginTop() + 0.05); });
    View().BreakAllTables();
    stablo->RebuildTree();
    EXPECT_EQ(cvorovi, ui::TreeItems(stablo->m_hWnd));
    // Unlike a changed shown flag, a margin does not clear the page index in RebuildTree; the
    // renewal is left to MapPages, which replaces the 77.
    EXPECT_TRUE(stablo->GetMapping().IsPageIndexValid());
    stablo->MapPages();
    EXPECT_EQ(2, Strana(F3));
    EXPECT_EQ(View().GetPageCount() - 1, Strana(rekap));

    // The set of tables: new nodes.
    Podesi([](CReportSettings& s) { s.m_bUlaziRekapSipke = 0; });
    stablo->RebuildTree();
    stablo->MapPages();
    const std::vector<HTREEITEM> posle = ui::TreeItems(stablo->m_hWnd);
    // Dropping the recapitulation removes one node, but the loop below expects none of the old
    // handles, because a change in the table set replaces the whole tree. The fixture's handles
    // are stale from here on.
    ASSERT_EQ(cvorovi.size() - 1, posle.size());
    for (HTREEITEM c : posle)
        EXPECT_EQ(cvorovi.end(), std::find(cvorovi.begin(), cvorovi.end(), c));
}

TEST_F(ReportTreePagesTest, NodesOfChaptersThatAreGoneHaveNoStateAndNoPage)
{
    // The report now has one chapter where the tree still has three.
    CIzvestaj r = Prazan();
    Tabela(r, 0, 0, {Poglavlje(L"F1", 0)});
    Tabela(r, 1, 0, {Poglavlje(L"", 1)});
    {
        const auto zakljucano = View().LockForChange();
        // The report is replaced without the settings change that Postavi makes, so RebuildTree
        // keeps the nodes of F2 and F3 although their chapters 1 and 2 no longer exist.
        f->GetReport() = r;
    }
    View().BreakAllTables();
    View().UpdateScrollRange();
    stablo->RebuildTree();
    stablo->MapPages();
    ASSERT_EQ(F3, Cvor("Specifikacija (F3)"));
    bool shown = false;
    EXPECT_FALSE(stablo->GetItemShown(F3, shown));
    EXPECT_EQ(-1, Strana(F3));
    EXPECT_EQ(0, Strana(F1));
    EXPECT_EQ(1, Strana(rekap));
    // Paging, selecting and hiding through such a node leave the report as it is.
    View().ShowPage(1);
    EXPECT_EQ("Rekapitulacija", Izabrani());
    Klik(F3);
    EXPECT_EQ(1, View().GetFirstShownPage());
    // F3 still carries chapter index 2, while the table has one chapter. The command must skip it
    // and must not hide the remaining F1 instead.
    Meni(F3, L"menu 1");
    EXPECT_EQ(1, f->GetReport().m_tablesByType[0].m_tables[0].m_chapters.GetSize());
    EXPECT_TRUE(Prikazano(0, 0, 0));
    View().ShowPage(0);
    // The selected F3 has no page, so it does not count as a node of page 0, and paging moves the
    // selection to F1.
    EXPECT_EQ("Specifikacija (F1)", Izabrani());
}

// The pages the drawing thread drew since the last Reset.
struct SNacrtane
{
    static void Zabelezi(int strana, int)
    {
        std::lock_guard<std::mutex> l(mutex);
        strane.push_back(strana);
    }
    static std::vector<int> Strane()
    {
        std::lock_guard<std::mutex> l(mutex);
        return strane;
    }
    static void Reset()
    {
        std::lock_guard<std::mutex> l(mutex);
        strane.clear();
    }
    static inline std::mutex mutex;
    static inline std::vector<int> strane;
};

class ReportTreeDrawingTest : public ReportTreePagesTest
{
protected:
    void SetUp() override
    {
        // The drawing thread waits on the real clock.
        os::Clock::SetFake(false);
        CReportGraphicThread::s_pfnDrawnPage = &SNacrtane::Zabelezi;
        ASSERT_NO_FATAL_FAILURE(ReportTreePagesTest::SetUp());
        View().GetCmndBar().ShowWindow(SW_HIDE);
        Smiri();
    }
    void TearDown() override
    {
        ReportTreePagesTest::TearDown();
        // The hook stays in place until the base teardown is over, so the pointer does not change
        // under passes still running during it.
        CReportGraphicThread::s_pfnDrawnPage = nullptr;
    }
    // Until every pass asked for has run and none has drawn for a while.
    static void Smiri()
    {
        CCmndGraphicThread::SettleAll();
        size_t pre = SNacrtane::Strane().size();
        // Fifteen quiet rounds in a row are needed, with a wait of 5 ms in each, so at least 75 ms
        // without a new page. A page drawn after 14 quiet rounds sets the count back to 0.
        // Painting inside the loop lets invalid windows ask for their passes before the silence is
        // measured.
        for (int mirno = 0; mirno < 15;)
        {
            ui::PaintInvalidWindows();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const size_t sada = SNacrtane::Strane().size();
            mirno = sada == pre ? mirno + 1 : 0;
            pre = sada;
        }
    }
};

TEST_F(ReportTreeDrawingTest, ABandOverFiveNodesRedrawsTheViewOnceAtTheLastNodesPage)
{
    SNacrtane::Reset();
    // One move from right of the group's label to right of the last node's: every node is
    // selected and notified top down; the view follows each and draws once.
    CRect od, ka;
    Ctrl().GetItemRect(sipke, &od, TRUE);
    Ctrl().GetItemRect(rekap, &ka, TRUE);
    // Both points lie 30 to the right of the labels, so the press starts a selection band and does
    // not click a node.
    ui::test::Drag(stablo->m_hWnd, CPoint(od.right + 30, od.CenterPoint().y),
                   CPoint(ka.right + 30, ka.CenterPoint().y));
    Smiri();
    EXPECT_EQ("Sipke, Specifikacija (F1), Specifikacija (F2), Specifikacija (F3), Rekapitulacija",
              Izabrani());
    EXPECT_EQ(4, View().GetFirstShownPage());
    // The nodes passed lie on pages 0, 0, 2, 3 and 4. A view that drew for each notification would
    // list earlier pages too, and one that drew twice at the end would list 4 twice.
    EXPECT_EQ(std::vector<int>{4}, SNacrtane::Strane());
}
} // namespace
} // namespace ReportTreeTests
