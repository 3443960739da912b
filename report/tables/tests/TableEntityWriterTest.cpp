// Table entities in a fresh drawing at 1 : 50 with millimetre units, saved and read again: the
// measuring pass, the kinds of texts by font and character set, their modes, styles, heights and
// colours, line blocks, wrapping, cell anchors, and a turned and a tilted user coordinate system.
#include "report/tables/TableEntityWriter.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/AcadTextStyle.h"
#include "testkit/DokumentFixture.h"
#include "testkit/ScratchFolder.h"
#include "host/AcDbLine.h"
#include "host/AcDbMText.h"
#include "host/AcDbText.h"
#include "host/AcGiTextStyle.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbSymbolTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Each test builds a CTableEntityWriter on the plane from Ravan, writes into m_db and checks what
// Procitani reads back, so the expectations cover the passage through the DXF file as well as the
// writer.
class TableEntityWriterTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        // A unit of 0.001 m at 1 : 50 gives 50 / 0.001 = 50000 drawing units per metre of paper.
        // The cell anchor test asserts that value in m_dScale, and its expected inset of 30 goes
        // with it.
        PostaviRazmeru(50, 0.001);
        IsteZnakovneStrane(true);
    }
    void TearDown() override
    {
        // The value outlives the CRegUtility object that wrote it, so an override left at 1 would
        // carry over into whatever runs next.
        CRegUtility().WriteInt(L"Init", L"OverrideCS", 0, 2, 1);
        DokumentFixture::TearDown();
    }
    // The report language's character set the display's, or another one.
    static void IsteZnakovneStrane(bool iste)
    {
        CRegUtility r;
        r.WriteInt(L"Init", L"OverrideCS", 1, 2, 1);
        const int prikaz = ClTranslator::GetDisplayCharacterSet();
        // 204, or 238 when the display already uses 204, so the false case differs from the
        // display's set on every machine.
        r.WriteInt(L"Init", L"CustomCS", iste ? prikaz : (prikaz == 204 ? 238 : 204), 2, 1);
    }
    // The origin is off zero on all three axes, so a missed transformation shows: plane point
    // (0.5, 0.25) on the default axes becomes (10.5, 20.25, 30).
    static CCoordMapping Ravan(const AcGeVector3d& x = AcGeVector3d(1, 0, 0),
                               const AcGeVector3d& y = AcGeVector3d(0, 1, 0))
    {
        int err = 0;
        CCoordMapping m(CTacka(AcGePoint3d(10, 20, 30)), CVektor(x), CVektor(y), err, CToler::gDefltTol);
        EXPECT_EQ(0, err);
        return m;
    }
    // The model-space entities of the drawing saved and read again, open for read until the
    // list goes.
    struct SOtvoreni
    {
        std::vector<AcDbEntity*> e;
        // Has to run while m_procitan still holds the database of these entities. The tests keep
        // the list local to a loop pass, so it goes before the next Procitani replaces that
        // database.
        ~SOtvoreni()
        {
            for (AcDbEntity* x : e)
                x->close();
        }
        size_t size() const { return e.size(); }
        AcDbEntity& operator[](size_t i) const { return *e.at(i); }
    };
    std::unique_ptr<SOtvoreni> Procitani()
    {
        auto otvoreni = std::make_unique<SOtvoreni>();
        const std::wstring ime = (m_folder.Path() / "tabela.dxf").wstring();
        std::wstring zasto;
        EXPECT_EQ(Acad::eOk, m_db.dxfOut(ime.c_str(), &zasto));
        m_procitan = std::make_unique<AcDbDatabase>();
        EXPECT_EQ(Acad::eOk, m_procitan->dxfIn(ime.c_str(), &zasto));
        AcDbBlockTable* blokovi = nullptr;
        if (m_procitan->getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk) return otvoreni;
        AcDbBlockTableRecord* model = nullptr;
        blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
        blokovi->close();
        AcDbBlockTableRecordIterator* it = nullptr;
        model->newIterator(it);
        for (; !it->done(); it->step())
        {
            AcDbEntity* e = nullptr;
            // An entity that cannot be opened is left out and shows as a wrong count. The list
            // keeps the iteration order, which the tests take to be the order of writing.
            if (it->getEntity(e, AcDb::kForRead) == Acad::eOk) otvoreni->e.push_back(e);
        }
        delete it;
        model->close();
        return otvoreni;
    }
    static AcGiWorldGeometry::Primitive Nacrtan(AcDbEntity& e)
    {
        AcGiWorldDraw wd;
        e.worldDraw(&wd);
        // Copied out because wd ends here; at() throws if the entity drew nothing.
        return wd.geometry().primitives().at(0);
    }
    std::unique_ptr<AcDbDatabase> m_procitan;
    CScratchFolder m_folder;
};

// Compared by component with 1e-9 to spare, as the turned axes and the passage through the file
// can leave rounding in the last digits.
void OcekujVektor(const AcGeVector3d& a, const AcGeVector3d& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

void OcekujTacku(const AcGePoint3d& a, const AcGePoint3d& b)
{
    OcekujVektor(a - AcGePoint3d(), b - AcGePoint3d());
}
} // namespace

TEST_F(TableEntityWriterTest, AMeasuringPassCreatesNothingAndItsExtentsAreThePlanesLines)
{
    // Turned and tilted: the page's size is its plane's, not the model's x and y.
    CTableEntityWriter w(Ravan(AcGeVector3d(0, 1, 0), AcGeVector3d(-0.6, 0, 0.8)));
    CGabarit2d g;
    // The box grows with each line: (2, 1) to (5, 1) after the first, (2, 1) to (5, 7) after the
    // second. The 0 before g selects the measuring pass, as 1 in the later tests selects the
    // writing one.
    w.AddLine(CTacka2d(2, 1), CTacka2d(5, 1), 0, g);
    w.AddLine(CTacka2d(5, 1), CTacka2d(5, 7), 0, g);
    // Both texts lie far outside the lines' box, so the comparison below fails if a text is
    // measured.
    w.WriteText(0, L"sticks far out of the grid", CTacka2d(100, 100), 0, 0);
    CStringArray redovi;
    redovi.Add(L"a");
    w.WriteTextLines(0, redovi, CTacka2d(-100, -100), 0);
    EXPECT_TRUE(g.IsEqual(CGabarit2d(CTacka2d(2, 1), CTacka2d(5, 7)), CToler::gDefltTol));
    EXPECT_EQ(0u, Procitani()->size());

    // One line alone gives its own box.
    CGabarit2d jedna;
    w.AddLine(CTacka2d(3, 4), CTacka2d(1, 2), 0, jedna);
    EXPECT_TRUE(jedna.IsEqual(CGabarit2d(CTacka2d(1, 2), CTacka2d(3, 4)), CToler::gDefltTol));
}

TEST_F(TableEntityWriterTest, TextsTakeTheirKindModesStyleHeightAndColourAndLinesTheLineColour)
{
    // A text that is neither underlined nor in another character set becomes an AcDbText; either
    // condition alone makes it an AcDbMText. Alignments 5 and -1 fall back to left. Roles 0, 1 and
    // 2 give styles 13, 19 and 20, and role 7 gives 20 again.
    const struct
    {
        bool podvucen;
        bool isteStrane;
        int poravnanje;
        int uloga;
        bool mtekst;
        int horizontalno; // of a text; the attachment of a multiline text
        int stil;
    } slucajevi[] = {
        {false, true, 0, 0, false, AcDb::kTextLeft, 13},
        {false, true, 1, 1, false, AcDb::kTextCenter, 19},
        {false, true, 2, 2, false, AcDb::kTextRight, 20},
        {false, true, 5, 7, false, AcDb::kTextLeft, 20},
        {true, true, 0, 0, true, AcDbMText::kTopLeft, 13},
        {true, false, 1, 1, true, AcDbMText::kTopCenter, 19},
        {false, false, 2, 2, true, AcDbMText::kTopRight, 20},
        {false, false, -1, 0, true, AcDbMText::kTopLeft, 13},
    };
    // The current layer is not "0".
    {
        // With another layer current, the layer checks below tell an entity put on the current
        // layer from one left on the default.
        AcDbLayerTable* slojevi = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getLayerTable(slojevi, AcDb::kForWrite));
        auto* sloj = new AcDbLayerTableRecord;
        sloj->setName(L"Tabele");
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, slojevi->add(id, sloj));
        // Once added, the record belongs to the database, so it is closed and not deleted.
        sloj->close();
        slojevi->close();
        ASSERT_EQ(Acad::eOk, m_db.setClayer(id));
    }
    // The drawing is shared by all the cases and each adds two entities, so this is the index of
    // the case's text: 0, 2, 4 and so on.
    size_t napisano = 0;
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message()
                     << s.poravnanje << " " << s.uloga << " " << s.podvucen << s.isteStrane);
        IsteZnakovneStrane(s.isteStrane);
        CTableEntityWriter w(Ravan());
        w.m_font.m_bPodvucen = s.podvucen;
        w.m_font.m_nBoja = 3;
        w.m_nLineColor = 5;
        w.WriteText(1, L"", CTacka2d(0, 0), s.poravnanje, s.uloga);
        w.WriteText(1, L"Ab 12", CTacka2d(0.5, 0.25), s.poravnanje, s.uloga);
        CGabarit2d g;
        w.AddLine(CTacka2d(0, 0), CTacka2d(1, 0), 1, g);
        EXPECT_TRUE(g.IsEmptyPoX()) << "a written line measures nothing";

        const auto entiteti = Procitani();
        ASSERT_EQ(napisano + 2, entiteti->size()) << "the empty text made nothing";
        AcDbEntity& tekst = (*entiteti)[napisano];
        AcDbEntity& linija = (*entiteti)[napisano + 1];
        napisano += 2;
        EXPECT_EQ(std::wstring(L"Tabele"), tekst.layer());
        EXPECT_EQ(std::wstring(L"Tabele"), linija.layer());
        const AcGePoint3d tacka(10.5, 20.25, 30);
        EXPECT_EQ(3, tekst.colorIndex());
        if (s.mtekst)
        {
            auto* m = AcDbMText::cast(&tekst);
            ASSERT_NE(nullptr, m);
            // In a multiline text \L switches underlining on, and the braces end it with the
            // group.
            EXPECT_EQ(std::wstring(s.podvucen ? L"{\\LAb 12}" : L"Ab 12"), m->contents());
            EXPECT_EQ(s.horizontalno, m->attachment());
            EXPECT_DOUBLE_EQ(100, m->textHeight());
            // The expected style lives in m_db and the read one in m_procitan. Object ids differ
            // between databases, while handles are kept in the file.
            EXPECT_EQ(TextStyleId(ES4StilTeksta(s.stil)).handle(), m->textStyle().handle());
            OcekujTacku(tacka, m->location());
        }
        else
        {
            auto* t = AcDbText::cast(&tekst);
            ASSERT_NE(nullptr, t);
            EXPECT_EQ(std::wstring(L"Ab 12"), t->textString());
            EXPECT_EQ(AcDb::kTextTop, t->verticalMode());
            EXPECT_EQ(s.horizontalno, t->horizontalMode());
            EXPECT_DOUBLE_EQ(100, t->height());
            EXPECT_EQ(TextStyleId(ES4StilTeksta(s.stil)).handle(), t->textStyle().handle());
            OcekujTacku(tacka, t->alignmentPoint());
            OcekujTacku(tacka, t->position());
        }
        auto* l = AcDbLine::cast(&linija);
        ASSERT_NE(nullptr, l);
        EXPECT_EQ(5, l->colorIndex());
        OcekujTacku(AcGePoint3d(10, 20, 30), l->startPoint());
        OcekujTacku(AcGePoint3d(11, 20, 30), l->endPoint());
    }
}

TEST_F(TableEntityWriterTest, ThreeLinesStandALineStepAboveOnAndBelowThePoint)
{
    AcGiTextStyle stil;
    ASSERT_TRUE(TextStyleObject(ES4StilTeksta(13), stil, 1.0));
    const double h = stil.extents(L"abcABC pqr", true, -1, false).y;
    ASSERT_GT(h, 0);
    CTableEntityWriter w(Ravan());
    CStringArray redovi;
    for (const wchar_t* r : {L"prvi", L"drugi", L"treci"})
        redovi.Add(r);
    w.WriteTextLines(1, redovi, CTacka2d(2, 3), 1);
    w.WriteTextLines(1, CStringArray(), CTacka2d(2, 3), 1);
    const auto entiteti = Procitani();
    ASSERT_EQ(3u, entiteti->size());
    for (int i = 0; i < 3; ++i)
    {
        auto* t = AcDbText::cast(&(*entiteti)[i]);
        ASSERT_NE(nullptr, t);
        EXPECT_EQ(std::wstring((const wchar_t*)redovi[i]), t->textString());
        EXPECT_EQ(AcDb::kTextCenter, t->horizontalMode());
        OcekujTacku(AcGePoint3d(12, 23 + h * (1 - i), 30), t->alignmentPoint());
    }
}

TEST_F(TableEntityWriterTest, WrappingCutsAtTheLastBlankOrAtTheFirstPrefixThatReachesTheWidth)
{
    AcGiTextStyle stil;
    ASSERT_TRUE(TextStyleObject(ES4StilTeksta(13), stil, 1.0));
    // This has to equal the margin that WrapText adds to a prefix's width; with another sample
    // text or factor the limits below would miss.
    const double margina = 0.15 * stil.extents(L"abcABC pqr", true, -1, false).x;
    auto sirina = [&](const wchar_t* t, int n) { return stil.extents(t, true, n, false).x; };
    CTableEntityWriter w(Ravan());
    auto prelom = [&](double sirinaKolone, const wchar_t* tekst)
    {
        CStringArray redovi;
        w.WrapText(CTacka2d(sirinaKolone, 0), CTacka2d(0, 5), tekst, redovi);
        std::vector<std::wstring> r;
        for (int i = 0; i < redovi.GetSize(); ++i)
            r.emplace_back((const wchar_t*)redovi[i]);
        return r;
    };
    using V = std::vector<std::wstring>;
    // A word without blanks: the first prefix whose width and margin reach the column, both
    // sides of that limit.
    const double do4 = sirina(L"abcdefgh", 4) + margina;
    // Four letters meet the limit exactly, and meeting it is enough to cut.
    EXPECT_EQ((V{L"abcd", L"efgh"}), prelom(do4, L"abcdefgh"));
    const double do3 = sirina(L"abcdefgh", 3) + margina;
    EXPECT_EQ(L"abc", prelom(do3, L"abcdefgh").at(0));
    // The column is now a billionth part wider, so three letters no longer reach it and the fourth
    // is taken too.
    EXPECT_EQ(L"abcd", prelom(do3 * (1 + 1e-9), L"abcdefgh").at(0)) << "just past three letters";
    // Seven letters stay 1e-6 short, and the eighth ends the word, so nothing is left to cut off.
    EXPECT_EQ((V{L"abcdefgh"}), prelom(sirina(L"abcdefgh", 7) + margina + 1e-6, L"abcdefgh"));
    // At the last blank before the limit, the blank dropped; a blank at index 0 never breaks.
    EXPECT_EQ((V{L"ab cd", L"efgh"}), prelom(sirina(L"ab cd efgh", 6) + margina, L"ab cd efgh"));
    EXPECT_EQ((V{L" a", L"bc"}), prelom(sirina(L" abc", 2) + margina, L" abc"));
    // One character is never split; a blank at the limit leaves an empty last line.
    EXPECT_EQ((V{L"x"}), prelom(0, L"x"));
    EXPECT_EQ((V{L""}), prelom(1, L""));
    EXPECT_EQ((V{L"ab", L""}), prelom(sirina(L"ab ", 2) + margina, L"ab "));
}

TEST_F(TableEntityWriterTest, CellTextsAnchorInsideTheEdgesByTheAlignment)
{
    // The y values differ, so the results show whose y is used: left is 100 + 30 with y 10, centre
    // the midpoint (200, 15), right 300 - 30 with y 20. The other alignments return the first
    // point without an inset.
    const CTacka2d levo(100, 10), desno(300, 20);
    const struct
    {
        int poravnanje;
        CTacka2d tacka;
    } slucajevi[] = {
        {0, CTacka2d(130, 10)}, {1, CTacka2d(200, 15)},  {2, CTacka2d(270, 20)},
        {5, CTacka2d(100, 10)}, {-1, CTacka2d(100, 10)}, {3, CTacka2d(100, 10)},
    };
    CTableEntityWriter w(Ravan());
    ASSERT_DOUBLE_EQ(50000, w.m_dScale);
    for (const auto& s : slucajevi)
    {
        const CTacka2d a = CellTextAnchor(levo, desno, s.poravnanje, w.m_dScale);
        EXPECT_NEAR(s.tacka.GetX(), a.GetX(), 1e-9) << s.poravnanje;
        EXPECT_NEAR(s.tacka.GetY(), a.GetY(), 1e-9) << s.poravnanje;
    }
}

TEST_F(TableEntityWriterTest, InATurnedOrTiltedSystemLinesAndTextsLieInItsPlaneAlongItsAxes)
{
    const double c = std::cos(0.5), s = std::sin(0.5);
    // A quarter turn in the horizontal plane, a tilt of 0.5 radians about the model's y, and a
    // vertical plane normal to the model's x with its axes turned by 0.5 radians.
    const struct
    {
        AcGeVector3d x, y;
    } sistemi[] = {
        {AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)},
        {AcGeVector3d(c, 0, s), AcGeVector3d(0, 1, 0)},
        {AcGeVector3d(0, c, s), AcGeVector3d(0, -s, c)},
    };
    size_t napisano = 0;
    for (const auto& sis : sistemi)
    {
        SCOPED_TRACE(testing::Message() << sis.x.x << "," << sis.x.y << "," << sis.x.z);
        const AcGeVector3d z = sis.x.crossProduct(sis.y);
        CTableEntityWriter w(Ravan(sis.x, sis.y));
        CGabarit2d g;
        w.AddLine(CTacka2d(1, 2), CTacka2d(4, 2), 1, g);
        w.WriteText(1, L"tekst", CTacka2d(1, 2), 0, 0);
        w.m_font.m_bPodvucen = 1;
        w.WriteText(1, L"mtekst", CTacka2d(1, 2), 2, 0);
        const auto entiteti = Procitani();
        ASSERT_EQ(napisano + 3, entiteti->size());
        AcDbEntity* e = &(*entiteti)[napisano];
        napisano += 3;
        // For the first system p is (10 - 2, 20 + 1, 30) = (8, 21, 30), and the line ends three
        // further along x at (8, 24, 30).
        const AcGePoint3d o(10, 20, 30), p = o + sis.x * 1 + sis.y * 2;
        auto* l = AcDbLine::cast(e);
        ASSERT_NE(nullptr, l);
        OcekujTacku(p, l->startPoint());
        OcekujTacku(p + sis.x * 3, l->endPoint());
        // napisano has already moved past this pass's three entities, so the text is two before it
        // and the multiline text one.
        auto* t = AcDbText::cast(&(*entiteti)[napisano - 2]);
        ASSERT_NE(nullptr, t);
        OcekujVektor(z, t->normal());
        OcekujTacku(p, t->alignmentPoint());
        const auto tn = Nacrtan(*t);
        OcekujVektor(z, tn.normal);
        OcekujVektor(sis.x, tn.direction.normal());
        // Hung from the top: drawn one height below the point, across the system's y.
        OcekujTacku(p - sis.y * 100, tn.points.at(0));
        auto* m = AcDbMText::cast(&(*entiteti)[napisano - 1]);
        ASSERT_NE(nullptr, m);
        OcekujVektor(z, m->normal());
        OcekujVektor(sis.x, m->direction());
        // Written with alignment 2: the location stays the given point, without a shift by the
        // text's width.
        OcekujTacku(p, m->location());
        const auto mn = Nacrtan(*m);
        OcekujVektor(z, mn.normal);
        OcekujVektor(sis.x, mn.direction.normal());
    }
}
