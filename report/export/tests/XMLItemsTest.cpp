// The items of bar and mesh positions exported from fixture drawings: quantities, types, lengths,
// weights, geometry and pictures; the move of a bar onto its centre line.
#include "report/export/XMLExporter.h"
#include "report/export/tests/XMLExportTestKit.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Tabla.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/DokumentFixture.h"
#include "testkit/JpegDecode.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/PromenljivaPozicija.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <numbers>
#include <string>
#include <vector>

namespace XMLItemsTests
{
namespace
{
using namespace XMLExportTestKit;

struct SQuiet : AXMLExportController
{
    bool Progress(int, int) override { return true; }
};

// One "Items": its own values (the first of each name), its polar lengths and its picture.
struct SItem
{
    std::map<std::string, std::string> values;
    std::vector<int> legs;
    std::string hex;
    bool image = false;
    std::string operator[](const std::string& name) const
    {
        const auto it = values.find(name);
        return it == values.end() ? "(missing)" : it->second;
    }
};

// Each element with text: its name and text, in order.
std::vector<std::pair<std::string, std::string>> Texts(const std::string& block)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (size_t at = block.find('<'); at != std::string::npos; at = block.find('<', at + 1))
    {
        const size_t close = block.find('>', at);
        if (close == std::string::npos || block[at + 1] == '/' || block[close - 1] == '/') continue;
        const std::string name = block.substr(at + 1, block.find_first_of(" >", at) - at - 1);
        const std::string end = "</" + name + ">";
        const size_t next = block.find('<', close);
        if (next != std::string::npos && block.compare(next, end.size(), end) == 0)
            texts.push_back({name, block.substr(close + 1, next - close - 1)});
    }
    return texts;
}

std::vector<SItem> Items(const std::string& text)
{
    std::vector<SItem> items;
    for (size_t at = 0; (at = text.find("<Items>", at)) != std::string::npos;)
    {
        const size_t end = text.find("</Items>", at);
        const std::string block = text.substr(at, end - at);
        at = end;
        SItem item;
        // Only the polar records have lengths.
        for (const auto& [name, content] : Texts(block))
        {
            item.values.emplace(name, content);
            if (name == "mmLength") item.legs.push_back(std::stoi(content));
            if (name == "hexImage") item.hex = content;
        }
        item.image = block.find("<Images>") != std::string::npos;
        items.push_back(item);
    }
    return items;
}

std::vector<unsigned char> Bytes(const std::string& hex)
{
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back((unsigned char)std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// The box of the pixels that are not near white; right and bottom outside.
RECT InkBox(const JpegDecode::SSlika& s)
{
    RECT box{s.width, s.height, 0, 0};
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
        {
            const unsigned char* p = s.At(x, y);
            if (p[0] > 160 && p[1] > 160 && p[2] > 160) continue;
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    return box;
}

CGeometrijaSipke Geometry(std::initializer_list<CTacka> points)
{
    CGeometrijaSipke g;
    g.SetPoliLinija3d(Poli(points), CToler::gDefltTol);
    g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(CToler::gDefltTol);
    return g;
}

// A b x l sheet (drawing units) at the offset, whole or to be cut.
CTabla Sheet(double b, double l, double dx, double dy, int whole)
{
    int error = 0;
    CPovrsina2dSDuzimaSavijanja area;
    area.PostaviPovrsinu2d(
        CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(dx, dy), CTacka2d(dx + b, dy + l))), error));
    CTabla t;
    t.SetPovrsina(area);
    t.SetCela(whole);
    return t;
}

class XMLItemsTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        m_formwork = d->GetTekucaOplata();
        mgr.closeobj(d);
    }

    // A bar position of the formwork with the geometry, grade, shaping item, ordinal and pieces.
    CId Bar(std::unique_ptr<APozicijaSipke> p, int ordinal, int pieces, const wchar_t* item = L"10",
            const wchar_t* grade = L"B500B")
    {
        p->SetStrCelik(grade);
        p->SetStrOblArm(item);
        p->SetDeltaKomada(pieces);
        CBaseManager mgr;
        CPlanKreiranja plan;
        plan.DodajPoziciju(m_formwork, std::move(p));
        const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
        EXPECT_TRUE(r);
        if (!r) return CId();
        TOtvoreno<APozicijaSipke> open(mgr, r.pozicije[0], true);
        EXPECT_TRUE(open && open->SetRedniBr(ordinal));
        return r.pozicije[0];
    }

    CId Bar(const CGeometrijaSipke& g, int ordinal, int pieces, const wchar_t* item = L"10")
    {
        auto p = std::make_unique<CPozicijaSipke>();
        p->SetGeometrijuSipke(g);
        return Bar(std::move(p), ordinal, pieces, item);
    }

    // A Q188 mesh position of the formwork with one mesh of the sheets.
    CId Mesh(int ordinal, const std::vector<CTabla>& sheets, int bothFaces = 0, int slopeDirection = -1,
             double slope = 0)
    {
        CBaseManager mgr;
        CId position;
        {
            TOtvoreno<COplata> o(mgr, m_formwork, true);
            EXPECT_TRUE(o);
            if (!o) return CId();
            auto* p = new CPozicijaMreze;
            CKarakteristikeMreze k;
            EXPECT_TRUE(gBazaTipskihMreza.Get(L"Q188", k));
            p->SetKarakteristikeMreze1(k);
            p->SetB(2.15 / m_u);
            p->SetL(6.0 / m_u);
            p->SetRedniBroj(ordinal);
            position = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        }
        auto mesh = std::make_unique<CMreza>();
        mesh->SetObostrano(bothFaces);
        if (slopeDirection >= 0)
        {
            mesh->GetRefTablaW().SetUgaoNagiba(slope);
            mesh->GetRefTablaW().SetPravacNagiba(slopeDirection);
        }
        for (const CTabla& t : sheets)
            mesh->GetArrTabli().Add(t);
        CPlanKreiranja plan;
        plan.DodajEntitet(position, 0, std::move(mesh));
        const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
        EXPECT_TRUE(r);
        if (!r) return position;
        TOtvoreno<CMreza> m(mgr, r.entiteti[0], true);
        EXPECT_TRUE(m);
        if (m) m->GenerisiIndexeSecenja();
        return position;
    }

    void Units(double metresPerUnit)
    {
        m_u = metresPerUnit;
        PostaviRazmeru(1, metresPerUnit);
    }

    void Quantity(int quantity)
    {
        CBaseManager mgr;
        TOtvoreno<COplata> o(mgr, m_formwork, true);
        ASSERT_TRUE(o);
        o->SetKolicina(quantity);
    }

    // The exported document; empty when the export fails.
    std::string Export(int width = 64, int height = 48)
    {
        const std::string path = (m_scratch.Path() / "items.xml").string();
        CXMLExportEngine engine(CString(os::Utf8ToWide(path)), L"P", L"C", L"I", L"D", width, height);
        SQuiet quiet;
        if (!engine.Export(&quiet)) return "";
        m_path = path;
        return ReadFile(path);
    }

    CScratchFolder m_scratch;
    CId m_formwork;
    double m_u = 1;
    std::string m_path;
};

// Constant, variable and odd bars in one drawing in millimetres; one table of what each gives.
TEST_F(XMLItemsTest, BarItemsTakeTheirCountsTypesLengthsAndWeights)
{
    Units(0.001);
    Bar(Geometry({CTacka(0, 0, 0), CTacka(2000, 0, 0)}), 7, 5);
    Bar(Geometry({CTacka(0, 0, 0), CTacka(4007, 0, 0)}), 8, 1);
    CGeometrijaSipke ring;
    ASSERT_TRUE(ring.SetKrug(CTacka(0, 0, 0), CTacka(500, 0, 0), 100, CVektor::zVektor));
    Bar(ring, 9, 2);
    CGeometrijaSipke spiral;
    ASSERT_TRUE(spiral.SetSpirala(CTacka(0, 0, 0), CTacka(0, 0, 1000), 200, 100, CVektor::xVektor));
    Bar(spiral, 10, 1);
    // Three bars over the area, ten pieces: 4, 3 and 3.
    auto variable = PromenljivaPozicija(100, 100, 50);
    Bar(std::move(variable), 11, 10);

    const std::string text = Export();
    ASSERT_FALSE(text.empty());
    const std::vector<SItem> items = Items(text);
    std::vector<std::string> ids;
    for (const SItem& i : items)
        ids.push_back(i["idItem"] + " x" + i["qtyItem"]);
    EXPECT_EQ((std::vector<std::string>{"7 x5", "8 x1", "9 x2", "10 x1", "11/1 x4", "11/2 x3", "11/3 x3"}),
              ids);
    ASSERT_EQ(7u, items.size());

    const SItem& straight = items[0];
    for (const auto& [name, value] :
         std::vector<std::pair<std::string, std::string>>{{"idElement", "0"},
                                                          {"typeItem", "B500B"},
                                                          {"typeFiOrNet", "10"},
                                                          {"typeItemShape", "CAD"},
                                                          {"mmLengthTh", "2000"},
                                                          {"mmLengthReal", "2000"},
                                                          {"mmNetWidth", "0"},
                                                          {"kgWeightTh", "1.234000"},
                                                          {"kgWeightReal", "1.234000"}})
        EXPECT_EQ(value, straight[name]) << name;
    EXPECT_EQ(std::vector<int>{2000}, straight.legs);
    EXPECT_EQ("4007", items[1]["mmLengthTh"]);

    // The ring keeps its circle: its centre line is 6 shorter in radius; the spiral stays.
    const double th = std::stod(items[2]["mmLengthTh"]), real = std::stod(items[2]["mmLengthReal"]);
    EXPECT_NEAR(2 * std::numbers::pi * 500 + 100, th, 2);
    EXPECT_NEAR(th - 2 * std::numbers::pi * 5, real, 2) << "the ring shrinks by half of 10";
    CPozicijaSipke asItIs;
    asItIs.SetStrCelik(L"B500B");
    asItIs.SetStrOblArm(L"10");
    CPoliLinija3d unmoved;
    asItIs.DajSavijenuPoliliniju(spiral, unmoved, nullptr, true, true, nullptr);
    EXPECT_EQ(std::to_string(std::lround(unmoved.Duzina())), items[3]["mmLengthReal"]);
    for (int i = 4; i < 7; ++i)
        EXPECT_EQ("100", items[i]["mmLengthTh"]) << i;
    for (const SItem& i : items)
        EXPECT_TRUE(i.image) << i["idItem"];
}

TEST_F(XMLItemsTest, ABarDiameterIsInMillimetresWhateverTheUnit)
{
    Units(0.01);
    Bar(Geometry({CTacka(0, 0, 0), CTacka(200, 0, 0)}), 1, 1, L"22");
    const std::vector<SItem> items = Items(Export());
    ASSERT_EQ(1u, items.size());
    EXPECT_EQ("22", items[0]["typeFiOrNet"]);
    EXPECT_EQ("2000", items[0]["mmLengthTh"]);
    EXPECT_EQ("5.968000", items[0]["kgWeightTh"]) << "2 m of 2.984 kg/m";
}

// An L of outside legs A 400 and B 300, 12 thick, bent round a mandrel: its real length is that of
// its centre line, legs A - d / 2 and B - d / 2 less the bend, plus the bend's arc.
TEST_F(XMLItemsTest, TheRealLengthIsThatOfTheBentCentreLine)
{
    Units(0.001);
    const double A = 400, B = 300, d = 12;
    // The mandrel of a bar up to 16 is 4 d across.
    const double r = 4 * d / 2 + d / 2;
    Bar(Geometry({CTacka(0, A, 0), CTacka(0, 0, 0), CTacka(B, 0, 0)}), 1, 1, L"12");
    const std::vector<SItem> items = Items(Export());
    ASSERT_EQ(1u, items.size());
    EXPECT_EQ("700", items[0]["mmLengthTh"]);
    const double centre = (A - d / 2 - r) + (B - d / 2 - r) + std::numbers::pi / 2 * r;
    EXPECT_NEAR(centre, std::stod(items[0]["mmLengthReal"]), 1);
    EXPECT_EQ((std::vector<int>{400, 300}), items[0].legs);
}

struct SOffsetCase
{
    const char* name;
    CGeometrijaSipke geometry;
    double d;
    int result;
    std::vector<double> lengths;
};

std::vector<double> SegmentLengths(const CGeometrijaSipke& g)
{
    std::vector<double> lengths;
    const CPoliLinija3d& p = g.GetPoliLinija3d();
    for (int j = 0; j < p.BrojSegmenata(); ++j)
    {
        ASegment3d* s = nullptr;
        p.GetSegment(j, s);
        std::unique_ptr<ASegment3d> owned(s);
        lengths.push_back(std::round(s->Duzina() * 1000) / 1000);
    }
    return lengths;
}

TEST(OffsetByHalfDiameterTest, TrimsEachLegAtItsCornersAndArcsByHalfTheDiameter)
{
    int err = 0;
    CPoliLinija3d withArc = Poli({CTacka(0, 100, 0), CTacka(0, 0, 0)});
    const CLuk arc(CTacka(0, 0, 0),
                   CTacka(50 - 50 * std::cos(std::numbers::pi / 4), -50 * std::sin(std::numbers::pi / 4), 0),
                   CTacka(50, -50, 0), err);
    ASSERT_EQ(0, err);
    ASSERT_TRUE(withArc.DodajSegment(arc, TPL_KRAJ, 0, CToler::gDefltTol));
    CGeometrijaSipke arcBar;
    arcBar.SetPoliLinija3d(withArc, CToler::gDefltTol);
    const std::vector<SOffsetCase> cases = {
        // Right angle: t / tan(45°) = 6 off each leg.
        {"L", Geometry({CTacka(0, 400, 0), CTacka(0, 0, 0), CTacka(300, 0, 0)}), 12, 1, {394, 294}},
        // 60° opening: t / tan(30°).
        {"V",
         Geometry({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(50, 50 * std::sqrt(3.0), 0)}),
         12,
         1,
         {100 - 6 * std::sqrt(3.0), 100 - 6 * std::sqrt(3.0)}},
        // Closed: segment 0 loses its share of both of its corners, as the others do (95 if the
        // closing corner were left out).
        {"closed",
         Geometry(
             {CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 100, 0), CTacka(0, 100, 0), CTacka(0, 0, 0)}),
         10,
         1,
         {90, 90, 90, 90}},
        {"straight", Geometry({CTacka(0, 0, 0), CTacka(2000, 0, 0)}), 10, 1, {2000}},
        // A tangent arc: the line meets it straight on, the arc loses t of radius.
        {"line and arc", arcBar, 10, 1, {100, std::round(std::numbers::pi / 2 * 45 * 1000) / 1000}},
        {"leg too short", Geometry({CTacka(0, 10, 0), CTacka(0, 0, 0), CTacka(300, 0, 0)}), 24, 0, {10, 300}},
    };
    for (const SOffsetCase& c : cases)
    {
        CGeometrijaSipke g = c.geometry;
        EXPECT_EQ(c.result, OffsetByHalfDiameter(g, c.d)) << c.name;
        std::vector<double> expected;
        for (double l : c.lengths)
            expected.push_back(std::round(l * 1000) / 1000);
        EXPECT_EQ(expected, SegmentLengths(c.result ? g : c.geometry)) << c.name;
        if (!c.result)
        {
            EXPECT_EQ(SegmentLengths(c.geometry), SegmentLengths(g)) << c.name << " unchanged";
        }
    }
    // The trimmed L keeps its first node and its directions.
    CGeometrijaSipke l = cases[0].geometry;
    ASSERT_EQ(1, OffsetByHalfDiameter(l, 12));
    const CPoliLinija3d& p = l.GetPoliLinija3d();
    EXPECT_TRUE(p.GetCvor(0).IsEqual(CTacka(0, 400, 0), CToler::gDefltTol));
    EXPECT_TRUE(p.GetCvor(2).IsEqual(CTacka(294, 6, 0), CToler::gDefltTol));
    // A straight bar keeps its normal.
    CGeometrijaSipke s = cases[3].geometry;
    const CVektor normal = s.GetNormala();
    ASSERT_EQ(1, OffsetByHalfDiameter(s, 10));
    EXPECT_NEAR(0, (s.GetNormala() - normal).Duzina(), 1e-12);
}

TEST(OffsetByHalfDiameterTest, RingsShrinkUnlessTooSmallAndSpiralsStay)
{
    CGeometrijaSipke ring;
    ASSERT_TRUE(ring.SetKrug(CTacka(0, 0, 0), CTacka(500, 0, 0), 100, CVektor::zVektor));
    ASSERT_EQ(1, OffsetByHalfDiameter(ring, 12));
    EXPECT_NEAR(494, ring.GetPoluprecnikKruga(), 1e-9);
    EXPECT_NEAR(100, ring.GetDuzinaPreklopa(), 1e-9);
    CGeometrijaSipke small;
    ASSERT_TRUE(small.SetKrug(CTacka(0, 0, 0), CTacka(3, 0, 0), 1, CVektor::zVektor));
    EXPECT_EQ(0, OffsetByHalfDiameter(small, 6));
    EXPECT_NEAR(3, small.GetPoluprecnikKruga(), 1e-12);
    CGeometrijaSipke spiral;
    ASSERT_TRUE(spiral.SetSpirala(CTacka(0, 0, 0), CTacka(0, 0, 1000), 200, 100, CVektor::xVektor));
    EXPECT_EQ(1, OffsetByHalfDiameter(spiral, 12));
    EXPECT_NEAR(200, spiral.GetPoluprecnikOsnoveSpirale(), 1e-12);
}

// Q188 is 2.15 x 6.00 at its weight per square metre; mesh in metres.
TEST_F(XMLItemsTest, WholeSheetsOfAMeshOnBothFacesAreOneItem)
{
    Units(1);
    std::vector<CTabla> sheets;
    for (int i = 0; i < 5; ++i)
        sheets.push_back(Sheet(2.15, 6.0, 2.15 * i, 0, 1));
    Mesh(4, sheets, 1);
    const std::vector<SItem> items = Items(Export());
    ASSERT_EQ(1u, items.size());
    CKarakteristikeMreze q188;
    ASSERT_TRUE(gBazaTipskihMreza.Get(L"Q188", q188));
    char kg[32];
    std::snprintf(kg, sizeof kg, "%f", q188.GetTezina() * 2.15 * 6.0);
    for (const auto& [name, value] :
         std::vector<std::pair<std::string, std::string>>{{"idItem", "IV"},
                                                          {"qtyItem", "10"},
                                                          {"typeItem", "Q"},
                                                          {"typeFiOrNet", "Q188"},
                                                          {"mmLengthTh", "6000"},
                                                          {"mmLengthReal", "6000"},
                                                          {"mmNetWidth", "2150"},
                                                          {"kgWeightTh", kg},
                                                          {"kgWeightReal", kg}})
        EXPECT_EQ(value, items[0][name]) << name;
    EXPECT_EQ(std::vector<int>{6000}, items[0].legs);
    EXPECT_EQ("0", items[0]["mmX"]);
    EXPECT_EQ("6000", items[0]["mmY"]);
    EXPECT_FALSE(items[0].image);
}

// A sloped sheet is exported at its true size, in either direction of the slope.
TEST_F(XMLItemsTest, ASlopedSheetKeepsItsTrueSize)
{
    Units(1);
    int broj = 0;
    for (const double slope : {0.0, std::numbers::pi / 6, std::numbers::pi / 3})
        for (const int direction : {0, 1})
            Mesh(++broj, {Sheet(2.15, 6.0, 0, 0, 1)}, 0, direction, slope);
    const std::vector<SItem> items = Items(Export());
    ASSERT_EQ(6u, items.size());
    for (const SItem& i : items)
        EXPECT_EQ("6000 x 2150", i["mmLengthTh"] + " x " + i["mmNetWidth"]) << i["idItem"];
}

// The slab of four whole sheets and pieces cut from stock sheets: V-1 alone, V-2 three times on
// one stock sheet and once with V-3 on another. Each label is one item with its own picture.
TEST_F(XMLItemsTest, CutPiecesAreOneItemPerLabelWithThePictureOfTheirFirstSheet)
{
    Units(1);
    Mesh(5, {Sheet(2.15, 6.0, 0, 0, 1), Sheet(2.15, 6.0, 2.15, 0, 1), Sheet(2.15, 6.0, 4.3, 0, 1),
             Sheet(2.15, 6.0, 6.45, 0, 1), Sheet(2.0, 6.0, 8.6, 0, 0), Sheet(2.15, 1.8, 0, 6, 0),
             Sheet(2.15, 1.8, 2.15, 6, 0), Sheet(2.15, 1.8, 4.3, 6, 0), Sheet(2.15, 1.8, 6.45, 6, 0),
             Sheet(2.0, 1.8, 8.6, 6, 0)});
    const std::vector<SItem> items = Items(Export(1280, 1024));
    std::vector<std::string> seen;
    for (const SItem& i : items)
        seen.push_back(i["idItem"] + " x" + i["qtyItem"] + " " + i["mmLengthTh"] + "/" + i["mmNetWidth"]);
    ASSERT_EQ(4u, items.size()) << ::testing::PrintToString(seen);
    EXPECT_EQ("V x4 6000/2150", seen[0]);
    EXPECT_EQ("1 6000/2000", seen[1].substr(seen[1].find('x') + 1));
    EXPECT_EQ("4 1800/2150", seen[2].substr(seen[2].find('x') + 1));
    EXPECT_EQ("1 1800/2000", seen[3].substr(seen[3].find('x') + 1));
    EXPECT_FALSE(items[0].image);
    for (size_t i = 1; i < items.size(); ++i)
    {
        EXPECT_TRUE(items[i].image) << seen[i];
        EXPECT_EQ("Q", items[i]["typeItem"]);
        EXPECT_EQ(std::vector<int>{std::stoi(items[i]["mmLengthTh"])}, items[i].legs);
    }
    // The second piece's picture is of the stock sheet it is first cut from, not the one it
    // shares with the third.
    EXPECT_NE(items[2].hex, items[3].hex);
}

// No quantity, no schedule: no sheet is counted, so no item, yet the formwork's header stays.
TEST_F(XMLItemsTest, AFormworkOfNoQuantityGivesNoMeshItems)
{
    Units(1);
    Mesh(1, {Sheet(2.15, 6.0, 0, 0, 1), Sheet(2.15, 1.8, 0, 6, 0)});
    Quantity(0);
    const std::string text = Export();
    EXPECT_TRUE(Items(text).empty());
    EXPECT_NE(std::string::npos, text.find("<qtyElement>0</qtyElement>"));
}

// Every picture is a JPEG of the size asked; the bar's sketch is centred; with no size to draw
// in, items are written without pictures.
TEST_F(XMLItemsTest, PicturesAreJpegsOfTheSizeAskedAndMayBeLeftOut)
{
    Units(0.001);
    Bar(Geometry({CTacka(0, 0, 0), CTacka(0, 400, 0), CTacka(2000, 400, 0)}), 1, 1);
    Mesh(2, {Sheet(2150, 6000, 0, 0, 1), Sheet(2150, 1800, 0, 6000, 0)});
    for (auto [w, h] : {std::pair{1280, 1024}, std::pair{64, 48}})
    {
        const std::vector<SItem> items = Items(Export(w, h));
        ASSERT_EQ(3u, items.size());
        for (const SItem& item : items)
        {
            if (item["idItem"] == "II") continue;
            ASSERT_TRUE(item.image) << item["idItem"];
            const JpegDecode::SSlika s = JpegDecode::Procitaj(Bytes(item.hex));
            ASSERT_TRUE(s.ok) << item["idItem"];
            EXPECT_EQ(w, s.width);
            EXPECT_EQ(h, s.height);
        }
        const JpegDecode::SSlika bar = JpegDecode::Procitaj(Bytes(items[0].hex));
        const RECT ink = InkBox(bar);
        ASSERT_LT(ink.left, ink.right) << "the sketch is drawn";
        EXPECT_NEAR(ink.left, w - ink.right, 2);
        EXPECT_NEAR(ink.top, h - ink.bottom, 2);
    }
    const std::vector<SItem> items = Items(Export(0, 0));
    ASSERT_EQ(3u, items.size());
    for (const SItem& item : items)
        EXPECT_FALSE(item.image) << item["idItem"];
}

// Equal sketches share one encoding: every item's picture is still, byte for byte, the JPEG of
// its own bar drawn alone, for repeated shapes (two positions of one shape, the bars of a
// variable position met twice) and a shape of its own between them.
TEST_F(XMLItemsTest, EachPictureIsTheJpegOfItsOwnSketchThoughEqualOnesAreEncodedOnce)
{
    Units(0.001);
    const CGeometrijaSipke l = Geometry({CTacka(0, 0, 0), CTacka(0, 400, 0), CTacka(2000, 400, 0)});
    std::map<std::string, std::pair<CId, int>> bars;
    bars["1"] = {Bar(l, 1, 2), -1};
    bars["2"] = {Bar(Geometry({CTacka(0, 0, 0), CTacka(1500, 0, 0)}), 2, 1), -1};
    bars["3"] = {Bar(l, 3, 5), -1};
    const CId v1 = Bar(PromenljivaPozicija(100, 300, 50), 4, 3);
    const CId v2 = Bar(PromenljivaPozicija(100, 300, 50), 5, 3);
    const std::vector<SItem> items = Items(Export(320, 240));
    CMarkup xml(CMarkup::Build);
    SQuiet quiet;
    const CXMLExportEngine::Exporter alone(&xml, &quiet, 1, 320, 240);
    std::set<std::string> pictures;
    int variable = 0;
    for (const SItem& item : items)
    {
        const std::string id = item["idItem"];
        std::pair<CId, int> bar = bars.count(id) ? bars[id] : std::pair<CId, int>{};
        if (!bars.count(id))
        {
            const size_t slash = id.find('/');
            ASSERT_NE(std::string::npos, slash) << id;
            bar = {id.substr(0, slash) == "4" ? v1 : v2, std::stoi(id.substr(slash + 1)) - 1};
            ++variable;
        }
        CBaseManager mgr;
        TOtvoreno<APozicijaSipke> position(mgr, bar.first, false);
        ASSERT_TRUE(position) << id;
        std::vector<unsigned char> bytes;
        ASSERT_TRUE(alone.DrawBarImage(*position, bar.second, bytes)) << id;
        ASSERT_TRUE(item.image) << id;
        EXPECT_EQ(Bytes(item.hex), bytes) << id;
        pictures.insert(item.hex);
    }
    EXPECT_GT(variable, 2);
    EXPECT_EQ(items[0].hex, items[2].hex) << "two positions of one shape";
    EXPECT_LT(pictures.size(), items.size());
    EXPECT_GT(pictures.size(), 2u);
}

// The file read by Python: ids, legs, weights and pictures, each against the others.
TEST_F(XMLItemsTest, AnExportedFileHoldsTogetherInPython)
{
    Units(0.001);
    Bar(Geometry({CTacka(0, 0, 0), CTacka(0, 400, 0), CTacka(2000, 400, 0)}), 1, 3);
    Bar(Geometry({CTacka(0, 0, 0), CTacka(1500, 0, 0)}), 2, 1, L"16");
    Bar(PromenljivaPozicija(100, 300, 50), 3, 7);
    Mesh(4, {Sheet(2150, 6000, 0, 0, 1), Sheet(2150, 1800, 0, 6000, 0), Sheet(2000, 1800, 2150, 6000, 0)}, 1);
    ASSERT_FALSE(Export(320, 240).empty());
    if (std::system("test -x /usr/bin/python3") != 0) GTEST_SKIP() << "python3 is not installed";
    const std::string script = std::string(STV_SOURCE_DIR) + "/report/export/tests/xml_check.py";
    int status = -1;
    const std::string out =
        RunProgram("/usr/bin/python3 '" + script + "' '" + m_path + "' 320 240 7 2>&1", status);
    EXPECT_EQ(0, status) << out;
    if (!AcceptedByXmllint(m_path)) GTEST_SKIP() << "xmllint is not installed";
    if (out.find("nopil") != std::string::npos)
        GTEST_SKIP() << "python3-pil is not installed: pictures not opened";
}
} // namespace
} // namespace XMLItemsTests
