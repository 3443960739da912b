// Auxiliary lines: the selection condition, the conversion of entities into polylines and the
// command LPom on hand-made drawings.
#include <numbers>
#include "testkit/Uzorak.h"
#include "command/formworks/KomandaPomocneLinije.h"
#include "command/formworks/SelectionConditionPomocneLinije.h"
#include "entitystore/Id.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Sipka.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDb3dPolyline.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/AcDbMline.h"
#include "host/AcDbPolyline.h"
#include "host/ResBuf.h"
#include "testkit/ArmaturaFixture.h"
#include "testkit/DokumentFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace KomandaPomocneLinijeTests
{
namespace
{
// Holds a scratch drawing for the tests in which entities of the host are added, the command is
// run on scripted answers and the result is read back from model space. Objects are closed before
// the command runs, because it opens them itself.
class PomocneLinijeTest : public DokumentFixture
{
protected:
    // Appends the entity to model space and closes it. The drawing owns it from then on, so
    // callers pass a fresh `new` and keep only the id, through which the code under test can open
    // it again.
    AcDbObjectId Dodaj(AcDbEntity* e)
    {
        AcDbBlockTable* blocks = nullptr;
        EXPECT_EQ(Acad::eOk, m_db.getBlockTable(blocks, AcDb::kForRead));
        AcDbBlockTableRecord* model = nullptr;
        EXPECT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
        // The table was needed only to reach the model space record, which stays open without it.
        blocks->close();
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, model->appendAcDbEntity(id, e));
        e->close();
        model->close();
        return id;
    }
    // Returns the line's handle as text, which is the form the scripted "select ..." answers use
    // to name an entity.
    std::wstring Linija(double x1, double y1, double x2, double y2)
    {
        return Dodaj(new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0))).handle().text();
    }
    // The vertices of the created polylines, each polyline's in order; each is on the current
    // layer, coloured by layer.
    std::vector<std::vector<AcGePoint3d>> Napravljene()
    {
        // Reads back only AcDbPolyline entities. The lines, arcs and circles used as input are
        // left out, but an input that is itself an AcDbPolyline is listed too, so a test with such
        // an input must count before it runs the command.
        std::vector<std::vector<AcGePoint3d>> out;
        AcDbBlockTable* blocks = nullptr;
        m_db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
        blocks->close();
        AcDbBlockTableRecordIterator* it = nullptr;
        model->newIterator(it);
        for (; !it->done(); it->step())
        {
            AcDbEntity* e = nullptr;
            // An entity that cannot be opened is passed over and must not be closed, since nothing
            // was opened.
            if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
            if (const AcDbPolyline* pl = AcDbPolyline::cast(e))
            {
                // 256 is the host's colour index for "by layer".
                EXPECT_EQ(256, pl->colorIndex());
                EXPECT_EQ(m_db.clayer(), pl->layerId());
                std::vector<AcGePoint3d> v(pl->numVerts());
                for (unsigned i = 0; i < pl->numVerts(); ++i)
                    pl->getPointAt(i, v[i]);
                // The points are copied, so the result stays usable after the entity and the
                // record are closed.
                out.push_back(v);
            }
            e->close();
        }
        delete it;
        model->close();
        return out;
    }
    // Queues the answers in the order in which the command asks: distance, selection, side point.
    // A script may stop earlier with "esc".
    void Pokreni(std::initializer_list<const wchar_t*> odgovori)
    {
        Answer(odgovori);
        KomandaPomocneLinije();
    }
};

// Compares in the plane and also wants z at 0, so a polyline drawn at another height does not
// match.
bool Blizu(const AcGePoint3d& p, double x, double y)
{
    return std::abs(p.x - x) < 1e-6 && std::abs(p.y - y) < 1e-6 && std::abs(p.z) < 1e-6;
}

// The filter names the sixteen kinds between "<or" and "or>"; a copy keeps its own list and
// prompts after the original is gone.
TEST(SelectionConditionPomocneLinije, FilterPromptsAndCopies)
{
    // The original is held by pointer so that it can be destroyed before the checks. A copy that
    // shared its filter list or prompts would then be reading freed memory.
    auto original = std::make_unique<CSelectionConditionPomocneLinije>();
    CSelectionConditionPomocneLinije kopija(*original);
    CSelectionConditionPomocneLinije dodeljena;
    dodeljena = *original;
    original.reset();
    const std::vector<std::wstring> imena{L"LINE",
                                          L"LWPOLYLINE",
                                          L"ARC",
                                          L"CIRCLE",
                                          L"MLINE",
                                          L"POLYLINE",
                                          L"S4SIPKA",
                                          L"S4REPREZENT",
                                          L"S4KONSTSERIJAOSNOVA",
                                          L"S4KONSTSERIJAPODUZNIPRESEK",
                                          L"S4KONSTSERIJAPOPRECNIPRESEK",
                                          L"S4PROMSERIJAOSNOVA",
                                          L"S4PROMSERIJAPODUZNIPRESEK",
                                          L"S4PROMSERIJAPOPRECNIPRESEK",
                                          L"S4MREZA",
                                          L"S4MREZAUPRESEKU"};
    // Copy construction and assignment are separate code paths, so the same checks run on both
    // results.
    for (const CSelectionConditionPomocneLinije* u : {&kopija, &dodeljena})
    {
        EXPECT_EQ(CString(L":$"), u->SelectionString());
        EXPECT_EQ(nullptr, u->Point2());
        // Point1 is an untyped pointer to an array of two strings: the prompt for adding objects
        // first, the one for removing them second.
        const auto* poruke = static_cast<const wchar_t* const*>(u->Point1());
        EXPECT_EQ(std::wstring(L"Selektovanje objekata: "), poruke[0]);
        EXPECT_EQ(std::wstring(L"Deselektovanje objekata: "), poruke[1]);
        const resbuf* rb = u->Filter();
        ASSERT_NE(nullptr, rb);
        EXPECT_EQ(-4, rb->restype);
        EXPECT_EQ(std::wstring(L"<or"), rb->resval.rstring);
        for (const std::wstring& ime : imena)
        {
            // Steps along the linked list in the order of the names: one opening node, sixteen
            // names, one closing node, then a null link. Each link is asserted before use, so a
            // short list ends the test and is not dereferenced.
            rb = rb->rbnext;
            ASSERT_NE(nullptr, rb);
            EXPECT_EQ(RTDXF0, rb->restype);
            EXPECT_EQ(ime, rb->resval.rstring);
        }
        rb = rb->rbnext;
        ASSERT_NE(nullptr, rb);
        EXPECT_EQ(std::wstring(L"or>"), rb->resval.rstring);
        EXPECT_EQ(nullptr, rb->rbnext);
    }
    EXPECT_EQ(nullptr, CSelectionConditionPomocneLinije::fnPokreniIzvestajOplate);
}

// Host curves give one polyline each and 1, and are closed after; what cannot be opened gives 0;
// nothing already in the list is removed.
TEST_F(PomocneLinijeTest, ConversionOfHostCurves)
{
    // Three vertices give two segments. The bulge of 1 at the second vertex makes the segment from
    // x=10 to x=20 a half circle of radius 5, so the length is 10 + 5 pi, about 25.708.
    auto* pl = new AcDbPolyline;
    pl->addVertexAt(0, AcGePoint2d(0, 0));
    pl->addVertexAt(1, AcGePoint2d(10, 0), 1.0);
    pl->addVertexAt(2, AcGePoint2d(20, 0));
    struct Slucaj
    {
        AcDbObjectId id;
        int segmenata;
        bool zatvorena;
        double duzina;
    };
    const double pi = 3.14159265358979323846;
    // The expected lengths follow from the shapes: a 3-4-5 triangle gives 5, a quarter of a circle
    // of radius 10 gives 5 pi, and a full one gives 20 pi. The circle comes as two segments and is
    // the only closed result here.
    const std::vector<Slucaj> slucajevi{
        {Dodaj(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0))), 1, false, 5},
        {Dodaj(pl), 2, false, 10 + 5 * pi},
        {Dodaj(new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0, pi / 2)), 1, false, 5 * pi},
        {Dodaj(new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d(0, 0, 1), 10)), 2, true, 20 * pi},
    };
    OCArray<CPoliLinija3d> out;
    // An empty polyline goes in first, so the conversions have something they must leave in place.
    // Each later result is expected behind what is already there.
    out.Add(CPoliLinija3d());
    for (const Slucaj& s : slucajevi)
    {
        // The size before the call is also the index of the polyline the call adds.
        const int pre = out.GetSize();
        EXPECT_EQ(1, CSelectionConditionPomocneLinije::PretvoriUPoliLinije(out, s.id));
        ASSERT_EQ(pre + 1, out.GetSize());
        EXPECT_EQ(s.segmenata, out[pre].BrojSegmenata());
        EXPECT_EQ(s.zatvorena, out[pre].Zatvorena(CToler::gDefltTol) != 0);
        EXPECT_NEAR(s.duzina, out[pre].Duzina(), 1e-6);
        // The curve is closed again: it can be opened for writing.
        AcDbObject* o = nullptr;
        // Opening for writing fails while a reader still holds the object, so success here shows
        // that the conversion closed what it opened.
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, s.id, AcDb::kForWrite));
        o->close();
    }
    // A null id opens nothing, so the answer is 0 and the list keeps its size: the empty polyline
    // and the four converted curves.
    EXPECT_EQ(0, CSelectionConditionPomocneLinije::PretvoriUPoliLinije(out, CId()));
    EXPECT_EQ(5, out.GetSize());
}

// A multiline and a simple 3D polyline give their vertices in order: never the closing
// segment, a repeated vertex skipped, and 1 even when there is no segment to give; what was
// opened is closed again.
TEST_F(PomocneLinijeTest, MultilinesAnd3dPolylinesGiveTheirVerticesInOrder)
{
    // `temena` are the vertices given to the entity, `cvorovi` the nodes expected back. An empty
    // `cvorovi` means that no polyline may be added at all.
    struct Slucaj
    {
        const char* ime;
        std::vector<AcGePoint3d> temena;
        bool zatvorena;
        std::vector<AcGePoint3d> cvorovi;
    };
    // The points c and d lie at height 5, so a conversion that dropped z would fail the comparison
    // of nodes.
    const AcGePoint3d a(0, 0, 0), b(10, 0, 0), c(10, 20, 5), d(0, 20, 5);
    // "closed" expects the same four nodes as "open", with no return to a. "a vertex twice" goes
    // from four vertices to three nodes, because the segment from b to b has no length.
    const std::vector<Slucaj> slucajevi{
        {"open", {a, b, c, d}, false, {a, b, c, d}},
        {"closed", {a, b, c, d}, true, {a, b, c, d}},
        {"a vertex twice", {a, b, b, c}, false, {a, b, c}},
        {"one vertex", {a}, false, {}},
        {"no vertex", {}, true, {}},
    };
    auto multilinija = [](const Slucaj& s) -> AcDbEntity*
    {
        auto* m = new AcDbMline;
        for (const AcGePoint3d& p : s.temena)
            m->appendSeg(p);
        m->setClosedMline(s.zatvorena);
        return m;
    };
    auto poliLinija3d = [](const Slucaj& s) -> AcDbEntity*
    {
        AcGePoint3dArray temena;
        for (const AcGePoint3d& p : s.temena)
            temena.append(p);
        return new AcDb3dPolyline(AcDb::k3dSimplePoly, temena, s.zatvorena);
    };
    // The unary plus turns each lambda into a plain function pointer. Both then have one type,
    // which the braced list needs in order to be deduced. Every case therefore runs once as a
    // multiline and once as a 3D polyline.
    for (auto napravi : {+multilinija, +poliLinija3d})
        for (const Slucaj& s : slucajevi)
        {
            const AcDbObjectId id = Dodaj(napravi(s));
            OCArray<CPoliLinija3d> out;
            // The answer is 1 in all the cases, also where nothing is added, so it tells that the
            // entity was handled and not that the list grew.
            EXPECT_EQ(1, CSelectionConditionPomocneLinije::PretvoriUPoliLinije(out, id)) << s.ime;
            // The curve and its vertices are closed again: each can be opened for writing.
            std::vector<AcDbObjectId> otvarani{id};
            AcDbEntity* e = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForWrite)) << s.ime;
            // The vertices of a 3D polyline are database objects with ids of their own, so each
            // can be left open separately from the curve. A multiline has no such vertices, and
            // then only its own id is tried.
            if (auto* poli = AcDb3dPolyline::cast(e))
                for (std::unique_ptr<AcDbObjectIterator> it(poli->vertexIterator()); !it->done(); it->step())
                    otvarani.push_back(it->objectId());
            // The curve is closed before the loop, which opens it again as the first id of the
            // list.
            e->close();
            for (const AcDbObjectId& t : otvarani)
            {
                AcDbObject* o = nullptr;
                ASSERT_EQ(Acad::eOk, acdbOpenObject(o, t, AcDb::kForWrite)) << s.ime;
                o->close();
            }
            // One vertex or none gives no segment, so the list must stay empty and there are no
            // nodes to compare.
            if (s.cvorovi.empty())
            {
                EXPECT_EQ(0, out.GetSize()) << s.ime;
                continue;
            }
            ASSERT_EQ(1, out.GetSize()) << s.ime;
            ASSERT_EQ((int)s.cvorovi.size(), out[0].BrojCvorova()) << s.ime;
            for (int i = 0; i < out[0].BrojCvorova(); ++i)
                EXPECT_TRUE(s.cvorovi[i].isEqualTo(out[0].GetCvor(i).GetAcGePoint())) << s.ime << " " << i;
        }
}

// A spline 3D polyline gives nothing and 0; so does one of which a vertex cannot be opened,
// while an erased vertex is passed over.
TEST_F(PomocneLinijeTest, SplineAndUnopenable3dPolylines)
{
    // The same three points are used with each type, so the answers below differ because of the
    // type or the state of a vertex and not because of the shape.
    AcGePoint3dArray temena;
    for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 3)})
        temena.append(p);
    OCArray<CPoliLinija3d> out;
    // The list is shared by both spline types and checked once after them; a polyline added by
    // either would show.
    for (AcDb::Poly3dType tip : {AcDb::k3dQuadSplinePoly, AcDb::k3dCubicSplinePoly})
        EXPECT_EQ(0, CSelectionConditionPomocneLinije::PretvoriUPoliLinije(
                         out, Dodaj(new AcDb3dPolyline(tip, temena, false))))
            << tip;
    EXPECT_EQ(0, out.GetSize());

    const AcDbObjectId id = Dodaj(new AcDb3dPolyline(AcDb::k3dSimplePoly, temena, true));
    AcDb3dPolyline* poli = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(poli, id, AcDb::kForRead));
    // The iterator is taken while the polyline is open. The polyline is closed at once, so that
    // the only thing left in the way of the conversion is the vertex held below.
    std::unique_ptr<AcDbObjectIterator> it(poli->vertexIterator());
    poli->close();
    // One step moves to the second of the three vertices, so the conversion meets one that opens
    // before the one that does not.
    it->step();
    AcDbObject* drugo = nullptr;
    // Kept open for writing during the next call, which makes the vertex impossible to open for
    // reading.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(drugo, it->objectId(), AcDb::kForWrite));
    // One vertex that cannot be opened rejects the whole polyline. The vertices read before it do
    // not end up in the list as a shortened curve.
    EXPECT_EQ(0, CSelectionConditionPomocneLinije::PretvoriUPoliLinije(out, id));
    EXPECT_EQ(0, out.GetSize());

    // Erasing and closing the vertex changes the case from "cannot be opened" to "no longer
    // there", which is not an error.
    drugo->erase();
    drugo->close();
    EXPECT_EQ(1, CSelectionConditionPomocneLinije::PretvoriUPoliLinije(out, id));
    ASSERT_EQ(1, out.GetSize());
    // Vertices one and three remain, joined by one segment. The polyline was made closed, yet
    // there is no third node, because the closing segment is not given here either.
    ASSERT_EQ(2, out[0].BrojCvorova());
    EXPECT_TRUE(temena[2].isEqualTo(out[0].GetCvor(1).GetAcGePoint()));
}

// The L of two lines with the point inside the corner: one polyline 2 inside; the distance is
// stored as its absolute value and offered next time.
TEST_F(PomocneLinijeTest, LShapeAndTheRememberedDistance)
{
    // The corner lies at (100, 0), where the first line ends and the second begins, so the two
    // chain into one L.
    const std::wstring sel = L"select " + Linija(0, 0, 100, 0) + L" " + Linija(100, 0, 100, 50);
    // "enter" takes the offered distance, which must be 2 at this point. The value outlives a
    // single run of the command, so tests that change it put it back. Cancelling at the side point
    // leaves the drawing without a new polyline.
    Pokreni({L"enter", sel.c_str(), L"esc"});
    EXPECT_NE(std::wstring::npos, Output().find(L"Rastojanje <2>: ")) << Output();
    EXPECT_TRUE(Napravljene().empty());

    // The answer -2 counts as 2. With (50, 10) inside the corner the first line moves up to y=2
    // and the second left to x=98, and they meet at (98, 2).
    Pokreni({L"real -2", sel.c_str(), L"pt 50,10"});
    auto p = Napravljene();
    ASSERT_EQ(1u, p.size());
    ASSERT_EQ(3u, p[0].size());
    // The chain may run from either end, so both orders are accepted for the end vertices; the
    // middle one is the same either way.
    EXPECT_TRUE(Blizu(p[0][0], 0, 2) || Blizu(p[0][0], 98, 50));
    EXPECT_TRUE(Blizu(p[0][1], 98, 2));
    EXPECT_TRUE(Blizu(p[0][2], 98, 50) || Blizu(p[0][2], 0, 2));

    // The run is cancelled at the selection, yet the next one offers 3: the distance is stored as
    // soon as it is answered, not when something is drawn.
    Pokreni({L"real -3", L"esc"});
    Pokreni({L"esc"});
    EXPECT_NE(std::wstring::npos, Output().find(L"Rastojanje <3>: ")) << Output();
    // Puts the remembered distance back to 2 for the tests that rely on it.
    Pokreni({L"real 2", L"esc"});
}

// A closed 3D polyline of the L's three corners is selected by its type and drawn beside as the
// open L: its closing segment takes no part.
TEST_F(PomocneLinijeTest, Closed3dPolylineIsOffsetAsItsOpenVertices)
{
    // The polyline is made closed, so its drawn shape is a triangle. If the side from (100, 50)
    // back to (0, 0) took part, the offset would not be the open line of three vertices expected
    // below.
    AcGePoint3dArray temena;
    for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(100, 50, 0)})
        temena.append(p);
    const std::wstring sel =
        L"select " + Dodaj(new AcDb3dPolyline(AcDb::k3dSimplePoly, temena, true)).handle().text();
    Pokreni({L"real 2", sel.c_str(), L"pt 50,10"});
    auto napravljene = Napravljene();
    ASSERT_EQ(1u, napravljene.size());
    std::vector<AcGePoint3d>& l = napravljene[0];
    // Brings the result to one direction, starting at (0, 2), so that a single table of expected
    // points is enough.
    if (!l.empty() && !Blizu(l[0], 0, 2)) std::reverse(l.begin(), l.end());
    const double ocekivano[][2] = {{0, 2}, {98, 2}, {98, 50}};
    ASSERT_EQ(std::size(ocekivano), l.size());
    for (size_t i = 0; i < l.size(); ++i)
        EXPECT_TRUE(Blizu(l[i], ocekivano[i][0], ocekivano[i][1])) << i;
}

// Crossing lines are split and chained again; equal lines in either direction give one piece;
// the line is cut where each vertical crosses it.
TEST_F(PomocneLinijeTest, ChainsOfCrossingAndEqualLines)
{
    const CToler& tol = CToler::gDefltTol;
    // Makes a polyline of one straight segment in the plane, the simplest input that can be
    // chained.
    auto linija = [](double x1, double y1, double x2, double y2)
    {
        CPoliLinija3d p;
        p.DodajSegment(CDuz(CTacka(x1, y1, 0), CTacka(x2, y2, 0)), TPL_BILO_KOJI, 0, CToler::gDefltTol);
        return p;
    };
    {
        // The crossing at the origin cuts the two lines into four pieces of 100. Chained again
        // they give two lines of 200, not four short ones.
        OCArray<CPoliLinija3d> ulaz, lanci;
        ulaz.Add(linija(-100, 0, 100, 0));
        ulaz.Add(linija(0, -100, 0, 100));
        UlancajPomocneLinije(ulaz, lanci, tol);
        ASSERT_EQ(2, lanci.GetSize());
        EXPECT_NEAR(200, lanci[0].Duzina(), 1e-9);
        EXPECT_NEAR(200, lanci[1].Duzina(), 1e-9);
    }
    // The second line covers the first, once in the same direction and once from end to start. A
    // comparison of start with start alone would miss the second case and leave a doubled line.
    for (bool obrnuta : {false, true})
    {
        OCArray<CPoliLinija3d> ulaz, lanci;
        ulaz.Add(linija(0, 0, 10, 0));
        ulaz.Add(obrnuta ? linija(10, 0, 0, 0) : linija(0, 0, 10, 0));
        UlancajPomocneLinije(ulaz, lanci, tol);
        ASSERT_EQ(1, lanci.GetSize());
        EXPECT_EQ(1, lanci[0].BrojSegmenata()) << obrnuta;
    }
    {
        // The three verticals cut the long line into four pieces and are each cut in two, ten
        // pieces in all.
        OCArray<CPoliLinija3d> ulaz, lanci;
        ulaz.Add(linija(0, 0, 300, 0));
        for (double x : {50.0, 150.0, 250.0})
            ulaz.Add(linija(x, -10, x, 10));
        UlancajPomocneLinije(ulaz, lanci, tol);
        // The sum of the lengths, 300 + 3 * 20 = 360, shows that no piece is lost or counted
        // twice, whatever the order of the chains.
        double ukupno = 0;
        for (int i = 0; i < lanci.GetSize(); ++i)
            ukupno += lanci[i].Duzina();
        EXPECT_NEAR(300 + 3 * 20, ukupno, 1e-9);
        // The line and each vertical, whole again after smoothing.
        EXPECT_EQ(4, lanci.GetSize());
    }
}

// The crossing lines offset towards (10,10); the circle with the point at its centre shrinks.
TEST_F(PomocneLinijeTest, SideOfThePoint)
{
    {
        // The lines cross at the origin and the point (10, 10) lies above one and to the right of
        // the other. The horizontal line must move to y=2 and the vertical one to x=2.
        const std::wstring sel = L"select " + Linija(-100, 0, 100, 0) + L" " + Linija(0, -100, 0, 100);
        Pokreni({L"real 2", sel.c_str(), L"pt 10,10"});
        auto p = Napravljene();
        ASSERT_EQ(2u, p.size());
        // The order of the two polylines is left open, so they are counted by position. The
        // direction of each is fixed: it runs as the selected line did.
        int horizontalne = 0, vertikalne = 0;
        for (const auto& v : p)
        {
            ASSERT_EQ(2u, v.size());
            if (Blizu(v[0], -100, 2) && Blizu(v[1], 100, 2)) ++horizontalne;
            if (Blizu(v[0], 2, -100) && Blizu(v[1], 2, 100)) ++vertikalne;
        }
        EXPECT_EQ(1, horizontalne);
        EXPECT_EQ(1, vertikalne);
    }
}

TEST_F(PomocneLinijeTest, CircleWithThePointAtItsCentre)
{
    // The centre is equally far from every point of the circle, so the side cannot come from a
    // direction. The two candidates have radii 8 and 12, and the one of 8 is nearer to the point.
    const std::wstring sel =
        L"select " + Dodaj(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 10)).handle().text();
    Pokreni({L"real 2", sel.c_str(), L"pt 0,0"});
    auto p = Napravljene();
    ASSERT_EQ(1u, p.size());
    // Each vertex is measured from the origin, so the check does not depend on how many vertices
    // the circle gets or where they start.
    for (const AcGePoint3d& t : p[0])
        EXPECT_NEAR(8, std::hypot(t.x, t.y), 1e-6);
}
// A point on the line is as far from both sides and takes +d (the right); a half circle of
// radius d has no inner offset, so its outer one is taken though the point is at the centre.
TEST(PomocneLinijeLanca, TiesAndFailedSides)
{
    // These cases call the offset of a single chain directly, without a drawing, selection or
    // prompts.
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d linija;
    linija.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(10, 0, 0)), TPL_BILO_KOJI, 0, tol);
    OCArray<CPoliLinija3d> out;
    PomocneLinijeLanca(linija, 2, CTacka(5, 0, 0), out, tol);
    ASSERT_EQ(1, out.GetSize());
    // The line runs towards +X, so its right side is -Y: with d=2 it lands at y=-2, although y=+2
    // is just as near to (5, 0).
    EXPECT_NEAR(-2, out[0].GetCvor(0).GetAcGePoint().y, 1e-9);

    CPoliLinija3d luk;
    int err = 0;
    // The arc goes through (2, 0), (0, 2) and (-2, 0), so its centre is the origin and its radius
    // 2. Offset inwards by 2 it would shrink to radius 0, which is no arc.
    luk.DodajSegment(CLuk(CTacka(2, 0, 0), CTacka(0, 2, 0), CTacka(-2, 0, 0), err), TPL_BILO_KOJI, 0, tol);
    ASSERT_EQ(0, err);
    // Emptied so that the size and index 0 below speak of the arc alone.
    out.RemoveAll();
    PomocneLinijeLanca(luk, 2, CTacka(0, 0, 0), out, tol);
    ASSERT_EQ(1, out.GetSize());
    // The radius is 2 + 2 = 4. The choice of the nearer side gives way when that side has no
    // offset, so the command still draws a line.
    EXPECT_NEAR(4, (out[0].GetCvor(0) - CTacka(0, 0, 0)).Duzina(), 1e-9);
}
} // namespace
} // namespace KomandaPomocneLinijeTests

namespace KomandaPomocneLinijeTests
{
namespace
{
// Adds nothing to the reinforcement fixture; it gives these tests a suite name of their own, apart
// from those that work on plain drawing entities.
class PomocneLinijeSipkeTest : public ArmaturaFixture
{
};

// A bar of the spiral position (axis 0..50 along X, radius 5), moved by 100 along X: the
// rectangle of its side view where it is drawn, answered 0.
TEST_F(PomocneLinijeSipkeTest, SpiralBarGivesItsPlacedSideView)
{
    // The bar itself gets only a transformation. Its shape comes from the position it belongs to,
    // so the expected contour is the position's side view shifted by 100.
    auto* s = new CSipka;
    CTransform t;
    t.Transliraj(CVektor(100, 0, 0));
    s->SetTransform(t);
    const CId id = U(m_spirala, 0, s);
    OCArray<CPoliLinija3d> out;
    // The answer is 0 although a contour is added, unlike for host curves, where success is 1. For
    // the program's own entities the growth of the list shows the result, not the return value.
    EXPECT_EQ(0, CSelectionConditionPomocneLinije::PretvoriUPoliLinije(out, id));
    ASSERT_EQ(1, out.GetSize());
    EXPECT_EQ(4, out[0].BrojSegmenata());
    EXPECT_TRUE(out[0].Zatvorena(CToler::gDefltTol));
    // The rectangle is 50 long and 2 * 5 = 10 high, so its perimeter is 100 + 20 = 120.
    EXPECT_NEAR(2 * 50 + 4 * 5, out[0].Duzina(), 1e-9);
    // The corners are compared in order, starting at the upper left and going down first. Code
    // that relies on the direction of the contour would notice a change here.
    const std::vector<std::pair<double, double>> temena{{100, 5}, {100, -5}, {150, -5}, {150, 5}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(temena[i].first, out[0].GetCvor(i).GetAcGePoint().x, 1e-9) << i;
        EXPECT_NEAR(temena[i].second, out[0].GetCvor(i).GetAcGePoint().y, 1e-9) << i;
    }
}
// A ring of radius 10 about (5, 5): a closed polyline of two half arcs, every node on the circle.
TEST_F(PomocneLinijeSipkeTest, RingBarGivesTwoHalfArcs)
{
    // The second point lies on the circle, 10 to the right of the centre, and so sets the radius.
    CGeometrijaSipke krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(5, 5, 0), CTacka(15, 5, 0), 0, CVektor::zVektor));
    // The position must exist in the database before a bar can refer to it. The owner is opened
    // for writing, the position is added to its array and the owner is closed before the bar is
    // made.
    CBaseManager mgr(&m_db);
    auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
    auto* pozicija = new CPozicijaSipke;
    pozicija->SetGeometrijuSipke(krug);
    // The array object is a temporary owned by the unique_ptr and is gone at the end of this
    // statement, while its owner is still open. Only the id of the new position is kept.
    const CId idPozicije = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(pozicija, mgr);
    mgr.closeobj(o);
    const CId id = U(idPozicije, 0, new CSipka);
    OCArray<CPoliLinija3d> out;
    EXPECT_EQ(0, CSelectionConditionPomocneLinije::PretvoriUPoliLinije(out, id));
    ASSERT_EQ(1, out.GetSize());
    // Two segments that are both arcs leave no room for a straight one, and the full length of 2 *
    // 10 * pi shows that together they go once round.
    EXPECT_EQ(2, out[0].BrojSegmenata());
    EXPECT_EQ(2, out[0].BrojLukova());
    EXPECT_TRUE(out[0].Zatvorena(CToler::gDefltTol));
    const double pi = 3.14159265358979323846;
    EXPECT_NEAR(20 * pi, out[0].Duzina(), 1e-9);
}

// The sweep and grid give the chains of the pairwise loops, in the same order, on random sets
// of lines on a coarse grid (shared ends, overlaps, crossings, T-joins, copies either way) with
// some arcs, in a plane and in space.
TEST(UlancajPomocneLinije, SweepEqualsThePairwiseLoops)
{
    const CToler& tol = CToler::gDefltTol;
    // The fixed seed repeats the same sequence in each run, so the set number in a failure message
    // is enough to find the case again.
    std::mt19937 rng(216);
    // Seven values per axis, later multiplied by 10, give few distinct places. That is what makes
    // shared ends, overlaps and T-joins frequent; fine random coordinates would hardly ever
    // produce them.
    std::uniform_int_distribution<int> koord(0, 6);
    for (int skup = 0; skup < 40; ++skup)
    {
        // Sets 3, 7, 11 and so on get a random z as well; the others stay at z=0.
        const bool prostorno = skup % 4 == 3;
        // The number of tries grows from 5 in the first set to 83 in the last. The number of
        // polylines differs from it, because some tries are dropped and some are added more than
        // once.
        const int n = 5 + skup * 2;
        OCArray<CPoliLinija3d> ulaz;
        auto tacka = [&]
        { return CTacka(koord(rng) * 10.0, koord(rng) * 10.0, prostorno ? koord(rng) * 10.0 : 0.0); };
        for (int i = 0; i < n; ++i)
        {
            CPoliLinija3d p;
            const CTacka a = tacka(), b = tacka();
            // Two equal points give no segment, so the try is skipped.
            if (a.IsEqual(b, tol)) continue;
            // Tries 4, 13, 22 and so on become arcs, and only in the planar sets, since the middle
            // point below is given z=0.
            if (i % 9 == 4 && !prostorno)
            {
                int err = 0;
                // The third point is the middle of the chord moved by (5, 3), which normally lies
                // off the chord. It can still fall on it: from (0, 0) to (50, 30) it is (30, 18).
                // When no arc can be made, `p` stays empty and is skipped below.
                const CTacka sred((a.GetX() + b.GetX()) / 2 + 5, (a.GetY() + b.GetY()) / 2 + 3, 0);
                const CLuk luk(a, sred, b, err);
                if (!err) p.DodajSegment(luk, TPL_BILO_KOJI, 0, tol);
            }
            else
                p.DodajSegment(CDuz(a, b), TPL_BILO_KOJI, 0, tol);
            if (p.BrojSegmenata() == 0) continue;
            ulaz.Add(p);
            // Copies are added at fixed tries: the same way at every fifth, reversed at every
            // seventh. Try 0, if it is not skipped, goes in three times.
            if (i % 5 == 0) ulaz.Add(p);
            if (i % 7 == 0)
            {
                CPoliLinija3d obrnuta(p);
                obrnuta.Obrni();
                ulaz.Add(obrnuta);
            }
        }
        OCArray<CPoliLinija3d> brzo, parovima;
        // The last argument chooses the method: false for the sweep and grid, true for the plain
        // loops over pairs, which serve as the reference. Both get the same unchanged input.
        UlancajPomocneLinije(ulaz, brzo, tol, false);
        UlancajPomocneLinije(ulaz, parovima, tol, true);
        // The sizes are asserted before the lists are walked together, so neither is indexed past
        // its end.
        ASSERT_EQ(parovima.GetSize(), brzo.GetSize()) << "set " << skup;
        for (int i = 0; i < brzo.GetSize(); ++i)
        {
            ASSERT_EQ(parovima[i].BrojCvorova(), brzo[i].BrojCvorova()) << "set " << skup << " chain " << i;
            EXPECT_EQ(parovima[i].BrojLukova(), brzo[i].BrojLukova()) << "set " << skup << " chain " << i;
            // Nodes are compared by index, so a chain with the right shape but the opposite
            // direction or another starting node also fails.
            for (int k = 0; k < brzo[i].BrojCvorova(); ++k)
                EXPECT_TRUE(parovima[i].GetCvor(k).IsEqual(brzo[i].GetCvor(k), tol))
                    << "set " << skup << " chain " << i << " node " << k;
        }
    }
}

// The outline of each series kind. The series is scaled by 2 so that its placement shows: a
// cross-section line without a height gives its drawing as it stands, a variable series gives
// its parent's area when it is the defining one, else its own.
TEST_F(PomocneLinijeSipkeTest, SeriesGiveTheirOutlines)
{
    const CToler& tol = CToler::gDefltTol;
    // `ravna` has no height and `saVisinom` is the same line with a height of 20. The pair
    // separates series outlined by a frame from those that give only their drawing.
    CLinijaSerije ravna, saVisinom;
    ASSERT_TRUE(ravna.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor::zVektor, tol));
    saVisinom = ravna;
    ASSERT_TRUE(saVisinom.SetDuzinaVisine(20, eKonstSerijaUPoprecnomPreseku, tol));
    // The two areas share the height 5 but are 10 and 30 wide. Scaled by 2 they become 20 by 10
    // and 60 by 10, so the result tells which of them was used.
    COblastSerije svoja, roditeljeva;
    ASSERT_TRUE(svoja.Init(Poli({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}, {0, 0, 0}}), 0, tol));
    ASSERT_TRUE(roditeljeva.Init(Poli({{0, 0, 0}, {30, 0, 0}, {30, 5, 0}, {0, 5, 0}, {0, 0, 0}}), 0, tol));
    CId varPozicija;
    {
        // The parent of the variable series carries the wider area, which a defining series must
        // take instead of its own.
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        auto* p = new CVarPozicijaSipke;
        p->SetLinijaSerije(ravna, 0);
        p->SetOblastSerije(roditeljeva, 0);
        varPozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
    }
    // Scaling by 2 about the origin is what the scale factor set on each series below should do to
    // its outline.
    CTransform dvaput;
    dvaput.Skaliraj(CTacka(0, 0, 0), 2.0);
    // Takes the polyline by value, so the frames and areas computed below stay unscaled and can
    // serve several cases.
    auto placeno = [&](CPoliLinija3d p, bool skalirano)
    {
        if (skalirano) p.Transformisi(dvaput);
        return p;
    };
    // The expected outlines are computed straight from the line and areas, not through the
    // entities, so the test checks which outline is chosen and how it is placed.
    CPoliLinija3d okvirRavne, okvirVisine, crtez, oblastKonst;
    ravna.GetOkvirZaUnosSegmenataPodele(okvirRavne, tol);
    saVisinom.GetOkvirZaUnosSegmenataPodele(okvirVisine, tol);
    ravna.GetGeometrijuZaCrtanje(crtez, tol);
    CPoliLinija3d svojaPoli, roditeljevaPoli;
    svoja.GetKaoPoli3d(svojaPoli, tol);
    roditeljeva.GetKaoPoli3d(roditeljevaPoli, tol);
    struct Slucaj
    {
        const char* ime;
        ASerija* serija;
        CId roditelj;
        CPoliLinija3d ocekivana;
    };
    // Kept in a variable because the loop recognises this series by its pointer and works out its
    // expected outline there.
    auto konstUosnovi = new CKonstSerijaUosnovi;
    // Sets the line on a section series and returns it as the base type, so each table row can
    // build its entity in place.
    auto popreka = [&](AKonstSerijaPresek* s, const CLinijaSerije& l)
    {
        s->SetLinijaSerije(l);
        return s;
    };
    // The same for a variable series. Each gets its own narrow area even when it is the defining
    // one, so taking the wrong area would show.
    auto prom = [&](APromSerija* s, int originalna)
    {
        s->SetLinijaSerije(ravna);
        s->SetOblastSerije(svoja);
        s->SetOriginalna(originalna);
        return s;
    };
    konstUosnovi->SetLinijaSerije(ravna);
    // `crtez` goes in without scaling, as the drawing of a line without height is expected to
    // ignore the factor. The row with empty braces is filled in the loop, since its outline
    // depends on values of the stored series.
    std::vector<Slucaj> slucajevi{
        {"constant in plan", konstUosnovi, m_spirala, {}},
        {"constant in longitudinal section", popreka(new CKonstSerijaUpoduznomPreseku, saVisinom), m_poli,
         placeno(okvirVisine, true)},
        {"constant across with a height", popreka(new CKonstSerijaUpoprecnomPreseku, saVisinom), m_poli,
         placeno(okvirVisine, true)},
        {"constant across without a height", popreka(new CKonstSerijaUpoprecnomPreseku, ravna), m_poli,
         crtez},
        {"variable across with a height", popreka(new CPromSerijaUpoprecnomPreseku, saVisinom), varPozicija,
         placeno(okvirVisine, true)},
        {"variable across without a height", popreka(new CPromSerijaUpoprecnomPreseku, ravna), varPozicija,
         crtez},
        {"variable in plan, own area", prom(new CPromSerijaUosnovi, 0), varPozicija,
         placeno(svojaPoli, true)},
        {"variable in plan, defining", prom(new CPromSerijaUosnovi, 1), varPozicija,
         placeno(roditeljevaPoli, true)},
        {"variable in section, own area", prom(new CPromSerijaUpoduznomPreseku, 0), varPozicija,
         placeno(svojaPoli, true)},
        {"variable in section, defining", prom(new CPromSerijaUpoduznomPreseku, 1), varPozicija,
         placeno(roditeljevaPoli, true)},
    };
    for (Slucaj& s : slucajevi)
    {
        // Set before the series is stored, so the conversion reads it back together with its
        // scale.
        s.serija->SetScaleFactor(2.0);
        const CId id = U(s.roditelj, 1, s.serija);
        if (s.serija == konstUosnovi)
        {
            // The area of a constant series in plan depends on three parameters and a length held
            // by the entity. They are read from the stored series, which is closed again before
            // the conversion opens it.
            CBaseManager mgr(&m_db);
            auto* k = static_cast<const CKonstSerijaUosnovi*>(mgr.getentR(id));
            ASSERT_TRUE(k);
            ravna.GetOblast(k->GetParamPresekRepPoc(), k->GetParamPresekRepSred(), k->GetParamPresekRepKraj(),
                            k->GetDuzinaReprezenta(), s.ocekivana, tol);
            mgr.closeent(k);
            ASSERT_EQ(4, s.ocekivana.BrojSegmenata()) << s.ime;
        }
        // An empty expected outline would make the comparison of nodes pass without checking
        // anything.
        ASSERT_GT(s.ocekivana.BrojSegmenata(), 0) << s.ime;
        OCArray<CPoliLinija3d> out;
        out.Add(CPoliLinija3d());
        EXPECT_EQ(0, CSelectionConditionPomocneLinije::PretvoriUPoliLinije(out, id)) << s.ime;
        // The empty polyline added first must still be there, with no segments, and the outline
        // must come as exactly one polyline behind it.
        ASSERT_EQ(2, out.GetSize()) << s.ime;
        EXPECT_EQ(0, out[0].BrojSegmenata()) << s.ime;
        ASSERT_EQ(s.ocekivana.BrojCvorova(), out[1].BrojCvorova()) << s.ime;
        for (int i = 0; i < s.ocekivana.BrojCvorova(); ++i)
            EXPECT_TRUE(s.ocekivana.GetCvor(i).IsEqual(out[1].GetCvor(i), tol)) << s.ime << " node " << i;
    }
}

// Polyline shapes give their polyline, node for node: a bar of an L-shaped position placed
// turned a quarter about z and moved to (100, 50, 3), a representative and a mesh in section,
// each of the same L where it stands.
TEST_F(PomocneLinijeSipkeTest, PolylineShapesGiveTheirPlacedPolyline)
{
    const CToler& tol = CToler::gDefltTol;
    // The L has three nodes and no symmetry, so a reversed or mirrored result cannot match.
    CPoliLinija3d l;
    l.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(40, 0, 0)), TPL_KRAJ, 0, tol);
    l.DodajSegment(CDuz(CTacka(40, 0, 0), CTacka(40, 20, 0)), TPL_KRAJ, 0, tol);
    CGeometrijaSipke g;
    g.SetPoliLinija3d(l, tol);
    {
        CBaseManager mgr(&m_db);
        // The bar takes its shape from this position, so the L is written there first. The
        // representative and the mesh in section carry the geometry themselves.
        auto* p = static_cast<CPozicijaSipke*>(mgr.getobjW(m_poli));
        p->SetGeometrijuSipke(g);
        mgr.closeobj(p);
    }
    auto* sipka = new CSipka;
    CTransform t;
    // The turn comes before the shift, and the order matters: (40, 20, 0) turns to (-20, 40, 0)
    // and then moves to (80, 90, 3). Shifted first, the corner at the origin would end at (-50,
    // 100, 3) instead of (100, 50, 3).
    t.SetJed();
    t.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), M_PI / 2);
    t.Transliraj(CVektor(100, 50, 3));
    sipka->SetTransform(t);
    auto* reprezent = new CReprezent;
    reprezent->SetPodatkeReprezenta(g, 0, 0);
    auto* presek = new CMrezaUPreseku;
    presek->SetGeometriju(g);
    // Only the bar has a transformation; the other two are expected exactly at the coordinates of
    // the L.
    const struct
    {
        const char* ime;
        CId id;
        std::vector<CTacka> cvorovi;
    } slucajevi[] = {
        {"bar", U(m_poli, 0, sipka), {CTacka(100, 50, 3), CTacka(100, 90, 3), CTacka(80, 90, 3)}},
        {"representative", U(m_poli, 0, reprezent), {CTacka(0, 0, 0), CTacka(40, 0, 0), CTacka(40, 20, 0)}},
        {"mesh in section", U(m_mreze, 1, presek), {CTacka(0, 0, 0), CTacka(40, 0, 0), CTacka(40, 20, 0)}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // A null id would mean that the entity was not stored, which is a failure of the setup and
        // not of the conversion.
        ASSERT_FALSE(s.id.IsNull());
        OCArray<CPoliLinija3d> out;
        out.Add(CPoliLinija3d());
        EXPECT_EQ(0, CSelectionConditionPomocneLinije::PretvoriUPoliLinije(out, s.id));
        ASSERT_EQ(2, out.GetSize());
        EXPECT_EQ(0, out[0].BrojSegmenata());
        ASSERT_EQ((int)s.cvorovi.size(), out[1].BrojCvorova());
        for (int i = 0; i < out[1].BrojCvorova(); ++i)
            EXPECT_TRUE(s.cvorovi[i].IsEqual(out[1].GetCvor(i), tol))
                << i << ": " << out[1].GetCvor(i).GetX() << "," << out[1].GetCvor(i).GetY() << ","
                << out[1].GetCvor(i).GetZ();
    }
}

// A mesh whose area has two holes: its outer contour, then the holes, in order.
TEST_F(PomocneLinijeSipkeTest, MeshWithTwoHolesGivesThreeContours)
{
    // The constructor reports its result through this variable, which is checked before holes are
    // added to the area.
    int greska = 0;
    CPovrsina2d p(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(100, 50))), greska);
    ASSERT_EQ(0, greska);
    p.DodajRupu(CPoliLinija2d(CGabarit2d(CTacka2d(10, 10), CTacka2d(20, 20))));
    p.DodajRupu(CPoliLinija2d(CGabarit2d(CTacka2d(60, 10), CTacka2d(90, 40))));
    CTransform t;
    // The area itself is planar; the transformation lifts it to z=7, and every contour, holes
    // included, must follow.
    t.Transliraj(CVektor(0, 0, 7));
    auto* m = new CMreza;
    m->GetOblast().SetPovrsinaPO(CPovrsina3d(p, t));
    const CId id = U(m_mreze, 0, m);
    OCArray<CPoliLinija3d> out;
    EXPECT_EQ(0, CSelectionConditionPomocneLinije::PretvoriUPoliLinije(out, id));
    ASSERT_EQ(3, out.GetSize());
    // The perimeters are 2 * (100 + 50) = 300, 4 * 10 = 40 and 4 * 30 = 120. All differ, so they
    // also prove the order of the contours.
    const double obimi[] = {300, 40, 120};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(out[i].Zatvorena(CToler::gDefltTol)) << i;
        EXPECT_NEAR(obimi[i], out[i].Duzina(), 1e-9) << i;
        EXPECT_NEAR(7, out[i].GetCvor(0).GetAcGePoint().z, 1e-9) << i;
    }
}
// The command over a table of selections, distances and side points: the prompts and every
// polyline it made (vertices in order), as one record.
TEST_F(PomocneLinijeTest, EverySessionRecorded)
{
    // Writes six significant digits and turns values below 5e-7 into a plain 0. Noise such as
    // -1e-9 would otherwise appear as a tiny number or a negative zero and change the record.
    const auto broj = [](double x)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", std::abs(x) < 5e-7 ? 0.0 : x);
        return std::string(b);
    };
    // All the input is drawn once and shared by the sessions. The circle, arc and polyline stand
    // well away from the lines, and each session selects by handle, so polylines left by earlier
    // sessions take no part.
    const std::wstring L1 = Linija(0, 0, 100, 0), L2 = Linija(100, 0, 100, 50), L3 = Linija(0, -100, 0, 100),
                       L4 = Linija(-100, 20, 100, 20);
    const std::wstring krug =
        Dodaj(new AcDbCircle(AcGePoint3d(300, 0, 0), AcGeVector3d(0, 0, 1), 20)).handle().text();
    const std::wstring luk =
        Dodaj(new AcDbArc(AcGePoint3d(300, 100, 0), 30, 0, std::numbers::pi / 2)).handle().text();
    // The first segment has a bulge of 0.5 over a chord of 50, so it is an arc 0.5 * 25 = 12.5
    // deep. It lets the record show how bulges come through the offset.
    auto* poli = new AcDbPolyline;
    poli->addVertexAt(0, AcGePoint2d(400, 0), 0.5);
    poli->addVertexAt(1, AcGePoint2d(450, 0));
    poli->addVertexAt(2, AcGePoint2d(450, 40));
    const std::wstring polilinija = Dodaj(poli).handle().text();
    // The sessions must keep their order: "L remembered distance" answers with "enter" and so
    // takes the 5 left by the session before it. A session added between them with another
    // distance would change its result.
    const struct
    {
        const char* naziv;
        std::vector<std::wstring> odgovori;
    } sesije[] = {
        {"L inside", {L"real 2", L"select " + L1 + L" " + L2, L"pt 50,10"}},
        {"L outside", {L"real 5", L"select " + L1 + L" " + L2, L"pt 50,-10"}},
        {"L remembered distance", {L"enter", L"select " + L1 + L" " + L2, L"pt 110,25"}},
        {"crossing lines", {L"real 3", L"select " + L3 + L" " + L4, L"pt 10,30"}},
        {"crossing lines other side", {L"real 3", L"select " + L3 + L" " + L4, L"pt -10,10"}},
        {"circle outside", {L"real 4", L"select " + krug, L"pt 350,0"}},
        {"circle inside", {L"real 4", L"select " + krug, L"pt 305,0"}},
        {"arc", {L"real 4", L"select " + luk, L"pt 300,100"}},
        {"polyline with a bulge", {L"real 2", L"select " + polilinija, L"pt 440,10"}},
        {"nothing selected", {L"real 2", L"esc"}},
        {"side cancelled", {L"real 2", L"select " + L1, L"esc"}},
        {"zero distance", {L"real 0", L"esc"}},
    };
    // The remembered distance is the module's: 2 before, as the other tests leave it, and after.
    Pokreni({L"real 2", L"esc", L"esc"});
    std::string zapis;
    for (const auto& s : sesije)
    {
        // The drawing is not emptied between sessions, and the selected polyline counts too. This
        // number separates what was there from what the session adds.
        const size_t pre = Napravljene().size();
        Output();
        // A session may end before it has used all its answers; without this the rest would be
        // taken by the next one.
        host::Input().Clear();
        zapis += std::string("== ") + s.naziv + "\n";
        for (const std::wstring& o : s.odgovori)
            host::Input().Push(o.c_str());
        KomandaPomocneLinije();
        std::wstring izlaz = Output();
        // Line breaks become bars so that the prompts of a session take one line of the record.
        std::replace(izlaz.begin(), izlaz.end(), L'\n', L'|');
        zapis += "prompts " + uzorak::Utf8(izlaz) + "\n";
        // The polylines made, with the bulge of each vertex's segment.
        AcDbBlockTable* blokovi = nullptr;
        m_db.getBlockTable(blokovi, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
        blokovi->close();
        AcDbBlockTableRecordIterator* it = nullptr;
        model->newIterator(it);
        // Counts polylines only: the increment stands behind the test of `pl`, so other entities
        // do not move it. With one polyline present before, number 0 is skipped and number 1 is
        // recorded. This relies on new entities coming last in the iteration.
        size_t redni = 0;
        for (; !it->done(); it->step())
        {
            AcDbEntity* e = nullptr;
            if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
            if (const AcDbPolyline* pl = AcDbPolyline::cast(e); pl && redni++ >= pre)
            {
                zapis += std::string("polyline") + (pl->isClosed() ? " closed" : "");
                for (unsigned i = 0; i < pl->numVerts(); ++i)
                {
                    AcGePoint3d t;
                    pl->getPointAt(i, t);
                    double b = 0;
                    pl->getBulgeAt(i, b);
                    // The bulge is written only when it is not zero, so straight segments show as
                    // bare coordinates and an arc that became straight changes the record.
                    zapis += " " + broj(t.x) + "," + broj(t.y) + (b != 0 ? " b" + broj(b) : "");
                }
                zapis += "\n";
            }
            e->close();
        }
        delete it;
        model->close();
    }
    Pokreni({L"real 2", L"esc", L"esc"});
    // The sessions are compared as one text, after all of them have run. A change in a prompt, a
    // coordinate, or the order of vertices or polylines therefore shows against the stored sample.
    uzorak::Proveri("command/formworks/tests/uzorci/PomocneLinije.txt", zapis);
}

} // namespace
} // namespace KomandaPomocneLinijeTests
