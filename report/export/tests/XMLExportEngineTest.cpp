// The walk over a drawing's positions and the written file: order, form, failures.
#include "report/export/XMLExportEngine.h"
#include "report/export/tests/XMLExportTestKit.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "testkit/DokumentFixture.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace XMLExportEngineTests
{
namespace
{
using namespace XMLExportTestKit;

struct SController : AXMLExportController
{
    bool Progress(int done, int total) override
    {
        last = {done, total};
        return true;
    }
    std::pair<int, int> last{-1, -1};
};

// What the walk hands on: "b" or "m" and the ordinal, with the formwork's ordinal.
struct SRecorder : CXMLExportEngine::Worker
{
    void OnBarPosition(const APozicijaSipke& p) override { Note("b", p.GetRedniBroj(), p); }
    void OnMeshPosition(const CPozicijaMreze& p) override { Note("m", p.GetRedniBroj(), p); }
    void Note(const char* kind, int ordinal, const S4Object& p)
    {
        CBaseManager mgr;
        TOtvoreno<const COplata> o(mgr, p.GetParent());
        seen.push_back(std::to_string(o ? o->GetRedniBroj() : -1) + kind + std::to_string(ordinal));
        ids.push_back(p.objectId());
    }
    std::vector<std::string> seen;
    std::vector<CId> ids;
};

// Formwork A (the document's current one) with bar positions 3, 1, 2, 5, 5 and mesh positions
// 2, 1 in list order; B without positions; C named "Čelik & <x>" with one bar position.
class XMLExportEngineTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        CBaseManager mgr(&m_db);
        {
            CDokument* d = CDokument::getW(mgr);
            ASSERT_TRUE(d);
            m_a = d->GetTekucaOplata();
            m_b = d->DodajOplatu(mgr, new COplata);
            auto* c = new COplata;
            c->SetNaziv(L"\u010Celik & <x>");
            c->SetKolicina(3);
            m_c = d->DodajOplatu(mgr, c);
            mgr.closeobj(d);
        }
        CPlanKreiranja plan;
        for (int i = 0; i < 5; ++i)
            plan.DodajPoziciju(m_a, std::make_unique<CPozicijaSipke>());
        plan.DodajPoziciju(m_c, std::make_unique<CPozicijaSipke>());
        const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
        ASSERT_TRUE(r);
        const int ordinals[] = {3, 1, 2, 5, 5};
        for (int i = 0; i < 5; ++i)
        {
            TOtvoreno<APozicijaSipke> p(mgr, r.pozicije[i], true);
            ASSERT_TRUE(p && p->SetRedniBr(ordinals[i]));
            m_bars.push_back(r.pozicije[i]);
        }
        TOtvoreno<COplata> a(mgr, m_a, true);
        ASSERT_TRUE(a);
        for (int ordinal : {2, 1})
        {
            auto* m = new CPozicijaMreze;
            m->SetRedniBroj(ordinal);
            ASSERT_FALSE(std::unique_ptr<AObjectIdArray>(a->ObjectArrayW(1))->DodajNovi(m, mgr).IsNull());
        }
    }

    void Renumber(int bar, int ordinal)
    {
        CBaseManager mgr;
        TOtvoreno<APozicijaSipke> p(mgr, m_bars[bar], true);
        ASSERT_TRUE(p && p->SetRedniBr(ordinal));
    }

    static std::vector<std::string> WithoutItems(const std::vector<std::string>& lines)
    {
        std::vector<std::string> kept;
        int depth = 0;
        for (const std::string& line : lines)
        {
            if (line == "<Items>") ++depth;
            if (depth == 0) kept.push_back(line);
            if (line == "</Items>") --depth;
        }
        return kept;
    }

    std::string Path(const char* name) const { return (m_scratch.Path() / name).string(); }

    static CXMLExportEngine Engine(const std::string& path, const wchar_t* project = L"P")
    {
        return CXMLExportEngine(CString(os::Utf8ToWide(path)), project, L"C", L"I", L"D", 1280, 1024);
    }

    CScratchFolder m_scratch;
    CId m_a, m_b, m_c;
    std::vector<CId> m_bars;
};

// Formworks in document order, in each the bars by ordinal (equal ones in list order), then the
// meshes; the count is what is visited.
TEST_F(XMLExportEngineTest, VisitsPositionsFormworkByFormworkInOrdinalOrder)
{
    SRecorder recorder;
    EXPECT_TRUE(CXMLExportEngine::ForEachPosition(recorder));
    EXPECT_EQ((std::vector<std::string>{"0b1", "0b2", "0b3", "0b5", "0b5", "0m1", "0m2", "2b1"}),
              recorder.seen);
    ASSERT_EQ(8u, recorder.ids.size());
    EXPECT_EQ(m_bars[3], recorder.ids[3]);
    EXPECT_EQ(m_bars[4], recorder.ids[4]);
    CXMLExportEngine::Calculator calculator;
    EXPECT_TRUE(CXMLExportEngine::ForEachPosition(calculator));
    EXPECT_EQ(8, calculator.count);
}

// Two bars of formwork A share the ordinal 5, so two items would be "5": the export fails with
// the id and the formwork, and writes nothing.
TEST_F(XMLExportEngineTest, AnItemIdMetTwiceInOneFormworkFailsTheExport)
{
    SController controller;
    const std::string path = Path("twice.xml");
    CXMLExportEngine engine = Engine(path);
    EXPECT_FALSE(engine.Export(&controller));
    EXPECT_EQ(L"XML: oznaka \"5\" se ponavlja u elementu 0", engine.GetMessage());
    EXPECT_FALSE(std::filesystem::exists(path));
    Renumber(4, 6);
    CXMLExportEngine again = Engine(path);
    EXPECT_TRUE(again.Export(&controller));
    EXPECT_EQ(L"", again.GetMessage());
}

// One "Elements" per formwork with positions, the second closing the first; the texts escaped
// and written as UTF-8; lines end in CR LF. The items are read elsewhere.
TEST_F(XMLExportEngineTest, WritesTheRootAndOneElementsPerFormworkWithPositions)
{
    Renumber(4, 6);
    SController controller;
    const std::string path = Path("a.xml");
    ASSERT_TRUE(Engine(path, L"a&b <c> 'q\" 50%").Export(&controller));
    EXPECT_EQ(std::make_pair(8, 8), controller.last);
    const std::string text = ReadFile(path);
    EXPECT_EQ("<?xml version=\"1.0\"?>\r\n", text.substr(0, 23));
    const std::vector<std::string> expected = {
        "<?xml version=\"1.0\"?>",
        "<Orders>",
        "<descProjectName>a&amp;b &lt;c&gt; 'q\" 50%</descProjectName>",
        "<descCustomerName>C</descCustomerName>",
        "<descProjectId>I</descProjectId>",
        "<descDrawingId>D</descDrawingId>",
        "<Elements>",
        "<idElement>0</idElement>",
        "<descElement>Oplata</descElement>",
        "<qtyElement>1</qtyElement>",
        "</Elements>",
        "<Elements>",
        "<idElement>2</idElement>",
        "<descElement>\xC4\x8C"
        "elik &amp; &lt;x&gt;</descElement>",
        "<qtyElement>3</qtyElement>",
        "</Elements>",
        "</Orders>"};
    EXPECT_EQ(expected, WithoutItems(Lines(text)));
    if (!AcceptedByXmllint(path)) GTEST_SKIP() << "xmllint is not installed";
}

TEST_F(XMLExportEngineTest, ADrawingWithoutPositionsHoldsTheRootAndItsDescriptions)
{
    {
        CBaseManager mgr(&m_db);
        CPlanKreiranja plan;
        for (const CId& id : {m_a, m_c})
        {
            TOtvoreno<const COplata> o(mgr, id);
            for (int k : {0, 1})
            {
                std::unique_ptr<AObjectIdArray> list(o->ObjectArrayR(k));
                for (int i = 0; i < list->BrojElemenata(); ++i)
                    plan.Obrisi(list->DajId(i));
            }
        }
        ASSERT_TRUE(plan.Primeni(mgr));
    }
    SController controller;
    const std::string path = Path("empty.xml");
    ASSERT_TRUE(Engine(path, L"").Export(&controller));
    EXPECT_EQ((std::vector<std::string>{"<?xml version=\"1.0\"?>", "<Orders>", "<descProjectName/>",
                                        "<descCustomerName>C</descCustomerName>",
                                        "<descProjectId>I</descProjectId>",
                                        "<descDrawingId>D</descDrawingId>", "</Orders>"}),
              Lines(ReadFile(path)));
    if (!AcceptedByXmllint(path)) GTEST_SKIP() << "xmllint is not installed";
}

// A file that cannot be written leaves nothing, and an old file stays as it was.
TEST_F(XMLExportEngineTest, AFailedWriteLeavesNoFileAndKeepsTheOldOne)
{
    SController controller;
    const std::string missing = Path("no such folder/a.xml");
    EXPECT_FALSE(Engine(missing).Export(&controller));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(missing).parent_path()));

    const std::string folder = Path("a folder.xml");
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(Engine(folder).Export(&controller));
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    const std::string old = Path("old.xml");
    std::ofstream(old) << "old";
    std::filesystem::permissions(old, std::filesystem::perms::owner_read);
    EXPECT_FALSE(Engine(old).Export(&controller));
    EXPECT_EQ("old", ReadFile(old));
    for (const auto& entry : std::filesystem::directory_iterator(m_scratch.Path()))
        EXPECT_EQ(std::string::npos, entry.path().filename().string().find(".tmp")) << entry.path();
}
} // namespace
} // namespace XMLExportEngineTests
