/*
 * Runs the drawing of slab outlines and their dimension chains against a test drawing and reads
 * the results back from model space. The chain tests build a CKotiranjeOplate, have it write
 * rotated dimensions, and read these back as plain values for comparison. The jig tests queue
 * scripted cursor input before the jig runs, then look at its returned state and its last preview.
 * A random test computes the chains a second time by a plain, slower rule and demands identical
 * numbers. Cases inside one test share the same drawing, so those that count dimensions erase the
 * earlier ones first.
 */
#include "command/core/DodavanjeUModelSpace.h"
#include "command/typical/KomandaTipskaSipka.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/Funkcionalnost.h"
#include "testkit/CrtezFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "host/AcDbDimension.h"
#include "host/AcDbMText.h"
#include "host/AcDbPolyline.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace KomandaTipskaSipkaTests
{
namespace
{
// Angles are in radians throughout, as the dimensions report their rotation.
const double kPi = std::numbers::pi;

// What one rotated dimension looks like after it was made. p1 and p2 are where its extension lines
// start and linija is a point its dimension line passes through. tekst is the text as drawn, so
// the linear factor shows in it: a length of 100 with faktor 0.5 reads "50".
struct SKota
{
    AcGePoint3d p1, p2, linija;
    double rotacija, mera, faktor;
    std::wstring tekst;
    AcDbObjectId stil;
};

// A closed outline through the points.
CPoliLinija3d Zatvorena(std::vector<CTacka> tacke)
{
    CPoliLinija3d p;
    // Repeating the first point makes the loop below add the closing segment too: four points
    // become five entries and four segments. The list is a copy, so the caller's stays as it was,
    // and it must hold at least one point.
    tacke.push_back(tacke.front());
    for (size_t i = 0; i + 1 < tacke.size(); ++i)
        p.DodajSegment(CDuz(tacke[i], tacke[i + 1]), TPL_KRAJ, 0, CToler::gDefltTol);
    return p;
}

// A tolerance for points that went through sines and cosines, where rounding leaves tiny
// differences. Tests with nothing turned by an odd angle compare with the default tolerance or
// exactly.
AcGeTol Blizu()
{
    AcGeTol tol;
    tol.setEqualPoint(1e-9);
    return tol;
}

// Turns a point of the plane counterclockwise about the origin, at z = 0. With 30 degrees (100, 0)
// becomes about (86.6, 50).
CTacka Okrenuta(double x, double y, double ugao)
{
    return CTacka(x * std::cos(ugao) - y * std::sin(ugao), x * std::sin(ugao) + y * std::cos(ugao), 0);
}

// The L of the chains: 300 wide, its upper arm 100 wide, 200 high; turned about the origin.
CPoliLinija3d ElOblik(double ugao = 0)
{
    // The corners have the x values 0, 100, 300 and the y values 0, 100, 200, which is where the
    // expected chains of 100, 200 and 100, 100 come from. Naming the type of the first pair lets
    // the bare braces after it follow.
    std::vector<CTacka> tacke;
    for (auto [x, y] : {std::pair{0, 0}, {300, 0}, {300, 100}, {100, 100}, {100, 200}, {0, 200}})
        tacke.push_back(Okrenuta(x, y, ugao));
    return Zatvorena(tacke);
}

// The fixture for the chain tests: helpers that make dimensions, read them back and clear them
// away between cases.
class KomandaTipskaSipkaTest : public CrtezFixture
{
protected:
    // The dimensions of model space, in order.
    std::vector<SKota> Kote() { return Kote(*m_db); }
    // Takes the database as an argument so that a drawing that was saved and read again can be
    // examined the same way.
    static std::vector<SKota> Kote(AcDbDatabase& db)
    {
        std::vector<SKota> kote;
        for (const AcDbObjectId& id : ModelSpace(db))
        {
            AcDbRotatedDimension* d = nullptr;
            // Opening through a pointer to rotated dimensions fails for an entity of another
            // class, so whatever else lies in model space is passed over.
            if (acdbOpenObject(d, id, AcDb::kForRead) != Acad::eOk) continue;
            // The text is taken from the last entity that the dimension draws, which has to be an
            // AcDbMText for the cast to give a pointer. The list is kept in a variable so that the
            // entity is still there when its contents are copied.
            const auto shown = d->shownEntities();
            kote.push_back({d->xLine1Point(), d->xLine2Point(), d->dimLinePoint(), d->rotation(),
                            d->measurement(), d->dimlfac(), AcDbMText::cast(shown.back().get())->contents(),
                            d->dimensionStyle()});
            // A dimension left open for reading could not be opened for writing by Obrisi.
            d->close();
        }
        return kote;
    }
    // Picks the measurements of one chain by its rotation, in drawing order. Angles are compared
    // as they stand, so a rotation half a turn off does not match. Rounding to six decimals lets
    // the tests compare whole vectors exactly: 99.99999999 counts as 100.
    static std::vector<double> Mere(const std::vector<SKota>& kote, double rotacija)
    {
        std::vector<double> mere;
        for (const SKota& k : kote)
            if (std::fabs(k.rotacija - rotacija) < 1e-9) mere.push_back(std::round(k.mera * 1e6) / 1e6);
        return mere;
    }
    // Empties model space between the cases of one test, since Kote reads whatever is there. Ids
    // gathered earlier by a test are not touched and go on counting.
    void Obrisi()
    {
        for (const AcDbObjectId& id : ModelSpace(*m_db))
        {
            AcDbEntity* e = nullptr;
            acdbOpenObject(e, id, AcDb::kForWrite);
            e->erase();
            e->close();
        }
    }
    // Fixes the offsets at 20 for the vertical chain and 30 for the horizontal one. With the
    // defaults, left and below, an outline whose extents start at the origin gets its dimension
    // lines through (-20, -30). ids may be null when the test has no use for the new ids.
    static void Kotiraj(CKotiranjeOplate const& k, int poravnaj, int bezVertikalnih, double razmera,
                        int strana, int krajevi, OCArray<AcDbObjectId>* ids, double ofsetPoravnanja = 0,
                        int bezHorizontalnih = 0, int sleva = 1, int odozdo = 1)
    {
        // The style passed on is the current one of the working database, which is what the test
        // of the L compares the dimensions with.
        k.Kotiraj(20, sleva, 30, odozdo, poravnaj, bezVertikalnih,
                  acdbHostApplicationServices()->workingDatabase()->dimstyle(), razmera, strana, krajevi, ids,
                  CToler::gDefltTol, ofsetPoravnanja, bezHorizontalnih);
    }
    // Without further arguments the chains run along the world axes. The direction and the
    // transform are two separate ways of turning them, and one test uses both in turn.
    static CKotiranjeOplate Kotiranje(std::vector<CPoliLinija3d> konture, CVektor2d pravac = CVektor2d(1, 0),
                                      CTransform const& t = CTransform())
    {
        OCArray<CPoliLinija3d> k;
        for (const CPoliLinija3d& p : konture)
            k.Add(p);
        return CKotiranjeOplate(k, t, pravac, CToler::gDefltTol);
    }
};

// Makes a layer and gives its id, for use as the current layer.
AcDbObjectId DodajLejer(const wchar_t* ime)
{
    AcDbLayerTable* lejeri = nullptr;
    acdbHostApplicationServices()->workingDatabase()->getLayerTable(lejeri, AcDb::kForWrite);
    auto* lejer = new AcDbLayerTableRecord;
    lejer->setName(ime);
    AcDbObjectId id;
    // From here the table owns the record, which stays open until it is closed, so it must not be
    // deleted here.
    lejeri->add(id, lejer);
    lejer->close();
    lejeri->close();
    return id;
}

// The table is closed again before returning, so that the code under test can open it to add its
// layer.
bool ImaLejer(const wchar_t* ime)
{
    AcDbLayerTable* lejeri = nullptr;
    acdbHostApplicationServices()->workingDatabase()->getLayerTable(lejeri, AcDb::kForRead);
    const bool ima = lejeri->has(ime);
    lejeri->close();
    return ima;
}

// An outline with an arc: a polyline with its bulge, by layer, on the formwork layer (made when
// missing) or the current one.
TEST_F(KomandaTipskaSipkaTest, AnOutlineBecomesAPolylineByLayerOnTheFormworkOrTheCurrentLayer)
{
    // Two straight segments, left open at (100, 0); the arc added below carries on from there to
    // (100, 100).
    CPoliLinija3d kontura = Poli({CTacka(0, 100, 0), CTacka(0, 0, 0), CTacka(100, 0, 0)});
    int greska = 0;
    kontura.DodajSegment(CLuk(CTacka(100, 0, 0), CTacka(150, 50, 0), CTacka(100, 100, 0), greska), TPL_KRAJ,
                         0, CToler::gDefltTol);
    ASSERT_EQ(3, kontura.BrojSegmenata());
    m_db->setClayer(DodajLejer(L"Crtez"));
    const struct
    {
        // 0 asks for the current layer; 1 and 2 are both expected to give the formwork layer.
        int naLejeruOplate;
        const wchar_t* lejer;
    } slucajevi[] = {{0, L"Crtez"}, {1, L"S4_OP"}, {2, L"S4_OP"}};
    OCArray<AcDbObjectId> ids;
    // A null id stands in the array beforehand, so the checks on its size and last entry show that
    // ids are appended and the array is not started afresh.
    ids.Add(AcDbObjectId());
    // The layer must be missing at the start: the case with 1 then has to make it, and the case
    // with 2 finds it already there.
    EXPECT_FALSE(ImaLejer(L"S4_OP"));
    for (const auto& s : slucajevi)
    {
        MaterijalizujOplatu(kontura, ids, s.naLejeruOplate);
        ASSERT_EQ((int)ModelSpace(*m_db).size() + 1, ids.GetSize());
        EXPECT_EQ(ModelSpace(*m_db).back(), ids[ids.GetUpperBound()]);
        AcDbPolyline* poli = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(poli, ids[ids.GetUpperBound()], AcDb::kForRead));
        EXPECT_STREQ(s.lejer, poli->layer()) << s.naLejeruOplate;
        // 256 is the colour index that stands for ByLayer.
        EXPECT_EQ(256, poli->colorIndex());
        ASSERT_EQ(4u, poli->numVerts());
        // The arc starts at the third vertex, index 2. Its points lie on a circle of radius 50
        // about (100, 50) with the ends opposite each other, so it is a half circle, and the
        // bulge, the tangent of a quarter of the angle, is tan 45° = 1. The sign depends on the
        // sense of the arc, so the size alone is checked.
        double bulge = 0;
        poli->getBulgeAt(2, bulge);
        EXPECT_NEAR(1, std::fabs(bulge), 1e-9);
        poli->getBulgeAt(0, bulge);
        EXPECT_EQ(0, bulge);
        poli->close();
    }
    EXPECT_TRUE(ImaLejer(L"S4_OP"));
}

TEST_F(KomandaTipskaSipkaTest, ALargeCoordinateIsToldAndTheOutlineStillMadeAFailureAddsNothing)
{
    CPodaciFunk_Generalno& opcije = CFunkcionalnost::getW().m_Generalno;
    // A full copy, taken before the changes, because the options are shared by the whole program
    // and are put back below.
    const CPodaciFunk_Generalno bile = opcije;
    opcije.PostaviProveruVelikihKoord(1);
    // The outline below reaches x = 150, over this limit, while its largest y of 50 stays under
    // it: one coordinate is enough for the warning.
    opcije.PostaviGranicuVelikihKoordACU(100);
    // This flag is static, so without setting it the result would depend on what ran before.
    CProveraVelikihKoordinata::m_bIskljuciProveru = 0;
    OCArray<AcDbObjectId> ids;
    Output();
    MaterijalizujOplatu(Zatvorena({CTacka(0, 0, 0), CTacka(150, 0, 0), CTacka(150, 50, 0)}), ids, 0);
    // EXPECT and not ASSERT up to the point where the options are restored: an ASSERT that fails
    // returns at once and would leave the changed options to later tests.
    EXPECT_EQ(1, ids.GetSize());
    EXPECT_NE(std::wstring::npos,
              Output().find(L"Upozorenje: koordinate su vece od granice velikih koordinata."));
    opcije = bile;

    // Not in one plane: no polyline.
    MaterijalizujOplatu(Zatvorena({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 10, 0), CTacka(0, 10, 10)}),
                        ids, 1);
    // Still the id of the first outline. The last corner of the second one lies at z = 10 and the
    // other three at 0.
    EXPECT_EQ(1, ids.GetSize());
    // Model space taken by another writer: nothing appended.
    AcDbBlockTable* blokovi = nullptr;
    m_db->getBlockTable(blokovi, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blokovi->close();
    MaterijalizujOplatu(Zatvorena({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 10, 0)}), ids, 0);
    // Kept open until the call has returned, and let go before model space is counted.
    model->close();
    EXPECT_EQ(1, ids.GetSize());
    EXPECT_EQ(1u, ModelSpace(*m_db).size());
}

// Adds a rectangle of 200 by 100, with its middle at (100, 50), and a line far away from it that
// the jig is to draw along with its own.
class KotiranjeOplateJigTest : public KomandaTipskaSipkaTest
{
protected:
    void SetUp() override
    {
        KomandaTipskaSipkaTest::SetUp();
        // Called for its effect alone: previews left from earlier are taken away, so what Pregled
        // finds belongs to this test.
        host::TakeJigDrawings();
        m_konture.Add(
            Zatvorena({CTacka(0, 0, 0), CTacka(200, 0, 0), CTacka(200, 100, 0), CTacka(0, 100, 0)}));
        m_dodatne.Add(Poli({CTacka(500, 500, 0), CTacka(600, 500, 0)}));
    }
    // The segments of the last preview, as start and end points.
    static std::vector<std::pair<AcGePoint3d, AcGePoint3d>> Pregled()
    {
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> linije;
        const auto crtezi = host::TakeJigDrawings();
        // With no preview there is nothing to take the last of. The empty list then fails the
        // test's check on the number of lines.
        if (crtezi.empty()) return linije;
        for (const auto& p : crtezi.back())
            linije.push_back({p.points.front(), p.points.back()});
        return linije;
    }
    // m_konture are the outlines to be dimensioned. m_dodatne are drawn in the preview but must
    // not count in the extents: with the line up to (600, 500) included, the middle would move to
    // (300, 250) and the cursor at (100, 50) would fall on the other side.
    OCArray<CPoliLinija3d> m_konture, m_dodatne;
};

// The order of the ends matters: the same line drawn from b to a does not pass.
bool Iste(const std::pair<AcGePoint3d, AcGePoint3d>& linija, AcGePoint3d a, AcGePoint3d b)
{
    return linija.first.isEqualTo(a) && linija.second.isEqualTo(b);
}

// The cursor's half of the extents gives the side of each chain, its distance the offset.
TEST_F(KotiranjeOplateJigTest, TheCursorSetsTheSidesAndOffsetsAndThePreviewShowsTheLines)
{
    // The cursor is compared with the middle (100, 50), and its distance is taken from the edge on
    // its side. At (150, 130) it is right and above, 50 from x = 200 and 30 from y = 100, so the
    // lines lie at 250 and 130. Exactly on the middle counts as right and above: 100 and 50 give
    // lines at 300 and 150.
    const struct
    {
        const wchar_t *drag, *pt;
        // With 1 the preview has no vertical line, so xLinije is not looked at in that row, though
        // the side and offset across are still set.
        int samoHorizontalne, sleva;
        double xOfset;
        int odozdo;
        double yOfset;
        double xLinije, yLinije;
    } slucajevi[] = {
        {L"drag -20,-30", L"pt -20,-30", 0, 1, 20, 1, 30, -20, -30},
        {L"drag 150,130", L"pt 150,130", 0, 0, 50, 0, 30, 250, 130},
        {L"drag 99,49", L"pt 99,49", 0, 1, 99, 1, 49, -99, -49}, // inside, mirrored out
        {L"drag 100,50", L"pt 100,50", 0, 0, 100, 0, 50, 300, 150},
        {L"drag -20,-30", L"pt -20,-30", 1, 1, 20, 1, 30, 0, -30},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.drag);
        Answer({s.drag, s.pt});
        // A new jig for each row, so no side or offset carries over from the row before.
        CKotiranjeOplateJig jig(m_konture, CTransform(), CVektor2d(1, 0), s.samoHorizontalne,
                                CToler::gDefltTol, &m_dodatne);
        EXPECT_EQ(1, jig.DoIt());
        EXPECT_EQ(s.sleva, jig.GetSleva());
        EXPECT_DOUBLE_EQ(s.xOfset, jig.GetXofset());
        EXPECT_EQ(s.odozdo, jig.GetOdozdo());
        EXPECT_DOUBLE_EQ(s.yOfset, jig.GetYofset());
        const auto linije = Pregled();
        // The order is fixed: the vertical chain's line if there is one, the horizontal chain's
        // line, then the extra one. The index i below steps along with it.
        ASSERT_EQ(s.samoHorizontalne ? 2u : 3u, linije.size());
        size_t i = 0;
        if (!s.samoHorizontalne)
        {
            EXPECT_TRUE(Iste(linije[i++], AcGePoint3d(s.xLinije, 0, 0), AcGePoint3d(s.xLinije, 100, 0)));
        }
        EXPECT_TRUE(Iste(linije[i++], AcGePoint3d(0, s.yLinije, 0), AcGePoint3d(200, s.yLinije, 0)));
        EXPECT_TRUE(Iste(linije[i], AcGePoint3d(500, 500, 0), AcGePoint3d(600, 500, 0)));
    }
    EXPECT_NE(std::wstring::npos, Output().find(L"\nPolozaj kota [Kraj]<Kraj>:"));
}

// In a frame turned with the direction, and in a plane that the transform takes into the world.
TEST_F(KotiranjeOplateJigTest, TheLinesFollowTheDirectionAndThePlane)
{
    CTransform pomeri;
    pomeri.Transliraj(CVektor(1000, 0, 0));
    OCArray<CPoliLinija3d> konture = m_konture;
    // The outline is moved by the same transform that the jig is given, so in the world it spans
    // 1000 to 1200 by 0 to 100.
    konture[0].Transformisi(pomeri);
    // The world's y of 50 is the middle of 0 to 100, so it goes to the far side, 50 from the edge
    // at 100. The world's x of 1250 is 50 beyond 1200, which is the low end of the frame's y,
    // hence below.
    Answer({L"drag 1250,50", L"pt 1250,50"});
    CKotiranjeOplateJig jig(konture, pomeri, CVektor2d(0, 1), 0, CToler::gDefltTol, nullptr);
    EXPECT_EQ(1, jig.DoIt());
    // Along (0, 1) the frame's x is the world's y, its y the world's -x.
    EXPECT_EQ(0, jig.GetSleva());
    EXPECT_DOUBLE_EQ(50, jig.GetXofset());
    EXPECT_EQ(1, jig.GetOdozdo());
    EXPECT_DOUBLE_EQ(50, jig.GetYofset());
    const auto linije = Pregled();
    ASSERT_EQ(2u, linije.size());
    // The vertical chain's line runs from the low to the high end of the frame's y, which in the
    // world is from x = 1200 back to 1000.
    EXPECT_TRUE(Iste(linije[0], AcGePoint3d(1200, 100 + 50, 0), AcGePoint3d(1000, 150, 0)));
    EXPECT_TRUE(Iste(linije[1], AcGePoint3d(1250, 0, 0), AcGePoint3d(1250, 100, 0)));
}

// The three ways to stop without a point give the same answer, so the caller can't tell them apart
// by it.
TEST_F(KotiranjeOplateJigTest, TheKeywordEnterAndCancelAnswerZero)
{
    for (const wchar_t* odgovor : {L"kw Kraj", L"enter", L"esc"})
    {
        // Drops answers that the jig of the round before did not use; otherwise this one would
        // read them first.
        host::Input().Clear();
        Answer({L"drag -20,-30", odgovor});
        CKotiranjeOplateJig jig(m_konture, CTransform(), CVektor2d(1, 0), 0, CToler::gDefltTol, nullptr);
        EXPECT_EQ(0, jig.DoIt()) << odgovor;
    }
    // Enter is taken as the end, not asked again: the point after it is not placed.
    host::Input().Clear();
    Answer({L"drag -20,-30", L"enter", L"pt 100,-30"});
    CKotiranjeOplateJig jig(m_konture, CTransform(), CVektor2d(1, 0), 0, CToler::gDefltTol, nullptr);
    EXPECT_EQ(0, jig.DoIt());
    // The same point answered first is placed.
    host::Input().Clear();
    // Rules out that the 0 above came from the point itself being refused.
    Answer({L"drag -20,-30", L"pt 100,-30"});
    CKotiranjeOplateJig drugi(m_konture, CTransform(), CVektor2d(1, 0), 0, CToler::gDefltTol, nullptr);
    EXPECT_NE(0, drugi.DoIt());
}

// The L: a horizontal chain 100, 200 below and a vertical one 100, 100 on the left; the trimmed
// side and ends drop outer entries of one chain.
TEST_F(KomandaTipskaSipkaTest, TheChainsOfTheLAndTheirTrimming)
{
    const CKotiranjeOplate k = Kotiranje({ElOblik()});
    OCArray<AcDbObjectId> ids;
    Kotiraj(k, 0, 0, 1, -1, 0, &ids);
    const std::vector<SKota> kote = Kote();
    ASSERT_EQ(4u, kote.size());
    EXPECT_EQ(4, ids.GetSize());
    // Both chains share this one point. A horizontal dimension takes its height from the y of -30,
    // a vertical one its position from the x of -20.
    const AcGePoint3d linija(-20, -30, 0);
    // Where several corners share a value, the one nearest the dimension line is used. At x = 100
    // the corners have y = 100 and 200, so the line below gets (100, 100); at x = 300 they have 0
    // and 100, which gives (300, 0). The two horizontal dimensions come first, then the two
    // vertical ones.
    const AcGePoint3d tacke[4][2] = {{{0, 0, 0}, {100, 100, 0}},
                                     {{100, 100, 0}, {300, 0, 0}},
                                     {{0, 0, 0}, {100, 100, 0}},
                                     {{100, 100, 0}, {0, 200, 0}}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(kote[i].p1.isEqualTo(tacke[i][0])) << i;
        EXPECT_TRUE(kote[i].p2.isEqualTo(tacke[i][1])) << i;
        EXPECT_TRUE(kote[i].linija.isEqualTo(linija)) << i;
        EXPECT_DOUBLE_EQ(i < 2 ? 0 : kPi / 2, kote[i].rotacija) << i;
        EXPECT_EQ(m_db->dimstyle(), kote[i].stil);
        EXPECT_EQ(ModelSpace(*m_db)[i], ids[i]);
    }
    EXPECT_EQ((std::vector<double>{100, 200}), Mere(kote, 0));
    EXPECT_EQ((std::vector<double>{100, 100}), Mere(kote, kPi / 2));

    const struct
    {
        // strana 0 or 1 trims the horizontal chain, 2 or 3 the vertical one, and -1 or 4 neither.
        // krajevi 0 drops both end entries, 1 the first, 2 the last, and 3 or -1 none. A chain
        // here has three entries and two dimensions: without the first entry 200 is left, and
        // without both ends a single entry, which makes no dimension.
        int strana, krajevi;
        std::vector<double> horizontalne, vertikalne;
    } slucajevi[] = {
        {-1, 1, {100, 200}, {100, 100}}, {0, 1, {200}, {100, 100}},      {0, 2, {100}, {100, 100}},
        {0, 0, {}, {100, 100}},          {0, 3, {100, 200}, {100, 100}}, {0, -1, {100, 200}, {100, 100}},
        {1, 1, {200}, {100, 100}},       {2, 1, {100, 200}, {100}},      {3, 0, {100, 200}, {}},
        {3, 2, {100, 200}, {100}},       {4, 0, {100, 200}, {100, 100}},
    };
    for (const auto& s : slucajevi)
    {
        Obrisi();
        Kotiraj(k, 0, 0, 1, s.strana, s.krajevi, nullptr);
        EXPECT_EQ(s.horizontalne, Mere(Kote(), 0)) << s.strana << " " << s.krajevi;
        EXPECT_EQ(s.vertikalne, Mere(Kote(), kPi / 2)) << s.strana << " " << s.krajevi;
    }
}

// Corners closer than 5 point tolerances give one extension line, at the cross coordinate nearer
// the dimension line.
TEST_F(KomandaTipskaSipkaTest, NearCornersShareTheExtensionLineNearerTheDimensionLine)
{
    // The gap of 0.0004 is under the limit of 0.0005. The corners there have y = 0 and 50 on one
    // square, 10 and 60 on the other, so the shared line starts at 0 for a chain below and at 60
    // for one above.
    const CKotiranjeOplate k =
        Kotiranje({Zatvorena({CTacka(0, 0, 0), CTacka(50, 0, 0), CTacka(50, 50, 0), CTacka(0, 50, 0)}),
                   Zatvorena({CTacka(50.0004, 10, 0), CTacka(100, 10, 0), CTacka(100, 60, 0),
                              CTacka(50.0004, 60, 0)})});
    for (int odozdo : {1, 0})
    {
        Obrisi();
        Kotiraj(k, 0, 1, 1, -1, 0, nullptr, 0, 0, 1, odozdo);
        const std::vector<SKota> kote = Kote();
        ASSERT_EQ(2u, kote.size());
        // The merged entry keeps the smaller value, 50 and not 50.0004, and both neighbouring
        // dimensions meet in it.
        EXPECT_TRUE(kote[0].p2.isEqualTo(AcGePoint3d(50, odozdo ? 0 : 60, 0))) << odozdo;
        EXPECT_TRUE(kote[1].p1.isEqualTo(AcGePoint3d(50, odozdo ? 0 : 60, 0))) << odozdo;
        EXPECT_DOUBLE_EQ(odozdo ? -30 : 90, kote[0].linija.y);
    }
}

// Each entry is compared with the entry kept last, not with its neighbour: 0, 3e-4 and 6e-4 give
// two entries, though each is within 5e-4 of the one before.
TEST_F(KomandaTipskaSipkaTest, TheMergeComparesWithTheEntryKeptNotTheNeighbour)
{
    // 1 keeps the smaller cross coordinate of the merged entries, 0 the larger.
    for (int manji : {1, 0})
    {
        CArray<ZaSort, ZaSort const&> lanac;
        // Given out of order on purpose. Sorted, 3e-4 merges into 0 and their cross coordinates 1
        // and 2 give 1 or 2. 6e-4 is too far from 0 and stays. 1.0005 lies at the limit from 1 and
        // is expected to merge, leaving 3 or 9.
        for (ZaSort z : {ZaSort{6e-4, 5}, ZaSort{0, 1}, ZaSort{3e-4, 2}, ZaSort{1, 3}, ZaSort{1.0005, 9}})
            lanac.Add(z);
        CKotiranjeOplate::SortirajISpoji(lanac, manji, CToler::gDefltTol);
        ASSERT_EQ(3, lanac.GetSize());
        EXPECT_EQ(0, lanac[0].m_dVrednost);
        EXPECT_EQ(manji ? 1 : 2, lanac[0].m_dPoprecna);
        // Compared exactly: a kept entry has its own value, not a mean of those merged into it.
        EXPECT_EQ(6e-4, lanac[1].m_dVrednost);
        EXPECT_EQ(1, lanac[2].m_dVrednost);
        EXPECT_EQ(manji ? 3 : 9, lanac[2].m_dPoprecna);
    }
}

// The entries of the extents take the far cross coordinate (max Y below): where the extents
// reach beyond every node, at an arc, the extension line starts there.
TEST_F(KomandaTipskaSipkaTest, TheExtentsEntriesTakeTheFarCrossCoordinate)
{
    // Left open on the side x = 0, which the half circle below closes. It reaches x = -50 without
    // a corner there, so nothing but the extents can supply that entry.
    CPoliLinija3d kontura =
        Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 100, 0), CTacka(0, 100, 0)});
    int greska = 0;
    kontura.DodajSegment(CLuk(CTacka(0, 100, 0), CTacka(-50, 50, 0), CTacka(0, 0, 0), greska), TPL_KRAJ, 0,
                         CToler::gDefltTol);
    const CKotiranjeOplate k = Kotiranje({kontura});
    for (int odozdo : {1, 0})
    {
        Obrisi();
        Kotiraj(k, 0, 1, 1, -1, 0, nullptr, 0, 0, 1, odozdo);
        const std::vector<SKota> kote = Kote();
        ASSERT_EQ(2u, kote.size());
        // At -50 the entry of the extents stands alone and its far value stays: 100 for a chain
        // below, 0 for one above. At 0 the corners have y = 0 and 100, and the merge takes the
        // near one.
        EXPECT_TRUE(kote[0].p1.isEqualTo(AcGePoint3d(-50, odozdo ? 100 : 0, 0))) << odozdo;
        EXPECT_TRUE(kote[0].p2.isEqualTo(AcGePoint3d(0, odozdo ? 0 : 100, 0))) << odozdo;
    }
}

TEST_F(KomandaTipskaSipkaTest, AlignmentAndTheSwitchesOfTheChains)
{
    const CKotiranjeOplate k = Kotiranje({ElOblik()});
    // Aligned with an offset of 5, the extension lines all start 5 outside the extents, at -5,
    // instead of at the corners. The lengths measured are not affected.
    Kotiraj(k, 1, 0, 1, -1, 0, nullptr, 5);
    std::vector<SKota> kote = Kote();
    ASSERT_EQ(4u, kote.size());
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_DOUBLE_EQ(-5, kote[i].p1.y);
        EXPECT_DOUBLE_EQ(-5, kote[i].p2.y);
        EXPECT_DOUBLE_EQ(-5, kote[i + 2].p1.x);
        EXPECT_DOUBLE_EQ(-5, kote[i + 2].p2.x);
    }
    EXPECT_EQ((std::vector<double>{100, 200}), Mere(kote, 0));

    // Above and right: the far sides of the extents.
    Obrisi();
    // The extents end at 300 and 200, so the extension lines start at 305 and 205, and the
    // dimension lines pass through (300 + 20, 200 + 30).
    Kotiraj(k, 1, 0, 1, -1, 0, nullptr, 5, 0, 0, 0);
    kote = Kote();
    ASSERT_EQ(4u, kote.size());
    EXPECT_DOUBLE_EQ(205, kote[0].p1.y);
    EXPECT_DOUBLE_EQ(305, kote[2].p1.x);
    EXPECT_TRUE(kote[0].linija.isEqualTo(AcGePoint3d(320, 230, 0)));

    OCArray<AcDbObjectId> ids;
    ids.Add(AcDbObjectId());
    for (auto [bezVertikalnih, bezHorizontalnih, horizontalnih, vertikalnih] :
         {std::tuple{1, 0, 2u, 0u}, {0, 1, 0u, 2u}, {1, 1, 0u, 0u}})
    {
        Obrisi();
        // The array grows over the rounds while the drawing is erased in each, so the new ids are
        // counted from its size before the call.
        const int bilo = ids.GetSize();
        Kotiraj(k, 0, bezVertikalnih, 1, -1, 0, &ids, 0, bezHorizontalnih);
        kote = Kote();
        EXPECT_EQ(horizontalnih, Mere(kote, 0).size());
        EXPECT_EQ(vertikalnih, Mere(kote, kPi / 2).size());
        EXPECT_EQ(bilo + (int)kote.size(), ids.GetSize());
    }
    EXPECT_TRUE(ids[0].isNull());
}

// The outline and direction turned by 30 degrees, or the plane turned by the transform: the same
// chains turned with them.
TEST_F(KomandaTipskaSipkaTest, ATurnedOutlineGivesTurnedChainsAtTheSameDistances)
{
    // The L is turned in the world in both cases. What differs is how the chains learn of it:
    // through a turned direction in an unturned plane, or through the unturned direction in a
    // turned plane.
    const double ugao = kPi / 6;
    CTransform okreni;
    okreni.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, ugao);
    const struct
    {
        const char* ime;
        CVektor2d pravac;
        CTransform transform;
    } slucajevi[] = {{"the direction turned", CVektor2d(std::cos(ugao), std::sin(ugao)), CTransform()},
                     {"the plane turned", CVektor2d(1, 0), okreni}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Obrisi();
        Kotiraj(Kotiranje({ElOblik(ugao)}, s.pravac, s.transform), 0, 0, 1, -1, 0, nullptr);
        const std::vector<SKota> kote = Kote();
        ASSERT_EQ(4u, kote.size());
        EXPECT_EQ((std::vector<double>{100, 200}), Mere(kote, ugao));
        EXPECT_EQ((std::vector<double>{100, 100}), Mere(kote, ugao + kPi / 2));
        // Expected points are worked out for the unturned L and then turned, so the distances of
        // 20 and 30 hold along the turned axes.
        const CTacka linija = Okrenuta(-20, -30, ugao);
        const CTacka sredina = Okrenuta(100, 100, ugao);
        for (const SKota& k : kote)
            EXPECT_TRUE(k.linija.isEqualTo(linija.GetAcGePoint(), Blizu()));
        EXPECT_TRUE(kote[0].p2.isEqualTo(sredina.GetAcGePoint(), Blizu()));
    }
}

// Each dimension measures 1 / scale of its length; a scale not above 0 makes none.
TEST_F(KomandaTipskaSipkaTest, TheScaleSetsTheLinearFactorAndAScaleNotAbove0MakesNothing)
{
    const CKotiranjeOplate k = Kotiranje({ElOblik()});
    OCArray<AcDbObjectId> ids;
    Kotiraj(k, 0, 0, 2, -1, 0, &ids);
    std::vector<SKota> kote = Kote();
    ASSERT_EQ(4u, kote.size());
    // With scale 2 the lengths of 100 and 200 read 50 and 100.
    EXPECT_DOUBLE_EQ(0.5, kote[0].faktor);
    EXPECT_EQ(L"50", kote[0].tekst);
    EXPECT_EQ(L"100", kote[1].tekst);
    Obrisi();
    // NaN is not above 0, yet a check for "0 or less" would let it through, since comparisons with
    // NaN are false. Nothing may be added to ids either: the 4 are from the call before.
    for (double razmera : {0.0, -1.0, -0.0, std::nan("")})
    {
        Kotiraj(k, 0, 0, razmera, -1, 0, &ids);
        EXPECT_TRUE(Kote().empty()) << razmera;
        EXPECT_EQ(4, ids.GetSize()) << razmera;
    }
    // The factor is saved with each dimension and read back.
    Kotiraj(k, 0, 0, 4, -1, 0, nullptr);
    // With scale 4 the factor is 0.25, and the second dimension, 200 long, reads 50.
    kote = Kote(*SavedAndRead());
    ASSERT_EQ(4u, kote.size());
    EXPECT_DOUBLE_EQ(0.25, kote[1].faktor);
    EXPECT_EQ(L"50", kote[1].tekst);
}

// The rule of the chains as it stands: the entries of every outline, a sort, then a merge that
// removes each entry within 5 point tolerances of the entry kept, and the trimming.
// The answer is the number of entries merged.
size_t PoPravilu(std::vector<CPoliLinija2d> konture, int sleva, int odozdo, int strana, int krajevi,
                 std::vector<ZaSort>& h, std::vector<ZaSort>& v)
{
    for (CPoliLinija2d& k : konture)
    {
        // The extents and nodes are read from the outline as Peglanje leaves it. konture is a
        // copy, so the caller's outlines stay unchanged.
        k.Peglanje(CToler::gDefltTol);
        const CGabarit2d g = k.GetGabarit();
        // For a line below, the extents give the largest y. The merge then takes the minimum, so a
        // corner within reach replaces it and it survives only where there is none.
        h.push_back({g.GetMinTeme().GetX(), odozdo ? g.GetMaxTeme().GetY() : g.GetMinTeme().GetY()});
        h.push_back({g.GetMaxTeme().GetX(), odozdo ? g.GetMaxTeme().GetY() : g.GetMinTeme().GetY()});
        v.push_back({g.GetMinTeme().GetY(), sleva ? g.GetMaxTeme().GetX() : g.GetMinTeme().GetX()});
        v.push_back({g.GetMaxTeme().GetY(), sleva ? g.GetMaxTeme().GetX() : g.GetMinTeme().GetX()});
        for (int i = 0; i < k.BrojCvorova(); ++i)
        {
            h.push_back({k.GetCvor(i).GetX(), k.GetCvor(i).GetY()});
            v.push_back({k.GetCvor(i).GetY(), k.GetCvor(i).GetX()});
        }
    }
    auto spoji = [](std::vector<ZaSort>& lanac, int manji)
    {
        // The sort need not be stable: entries of equal value end up in the same merged one, and a
        // minimum or maximum does not depend on their order.
        std::sort(lanac.begin(), lanac.end(),
                  [](const ZaSort& a, const ZaSort& b) { return a.m_dVrednost < b.m_dVrednost; });
        // After an erase i stays put, so the next entry is measured against the same kept one.
        // Moving on would compare neighbours and let a row of close entries drift together.
        for (size_t i = 1; i < lanac.size();)
            if (lanac[i].m_dVrednost - lanac[i - 1].m_dVrednost <= 5e-4)
            {
                // A reference into the kept entry: its cross coordinate changes, its value does
                // not.
                double& c = lanac[i - 1].m_dPoprecna;
                c = manji ? std::min(c, lanac[i].m_dPoprecna) : std::max(c, lanac[i].m_dPoprecna);
                lanac.erase(lanac.begin() + (long)i);
            }
            else
                ++i;
    };
    auto odseci = [&](std::vector<ZaSort>& lanac)
    {
        // Each end is tested for emptiness separately, since removing the first of a single entry
        // leaves nothing for the second removal.
        if ((krajevi == 0 || krajevi == 1) && !lanac.empty()) lanac.erase(lanac.begin());
        if ((krajevi == 0 || krajevi == 2) && !lanac.empty()) lanac.pop_back();
    };
    const size_t bilo = h.size() + v.size();
    spoji(h, odozdo);
    spoji(v, sleva);
    // Counted before the trimming, so that trimmed entries do not pass for merged ones.
    const size_t spojeno = bilo - h.size() - v.size();
    if (strana == 0 || strana == 1) odseci(h);
    if (strana == 2 || strana == 3) odseci(v);
    return spojeno;
}

// Random outlines with corners close together along both axes: the one-pass merge gives the
// chains of the rule.
TEST_F(KomandaTipskaSipkaTest, TheChainsAreThoseOfTheRuleOnRandomOutlines)
{
    // A fixed seed gives the same sequence of numbers on every run, so a round that fails can be
    // repeated.
    std::mt19937 gen(206);
    std::uniform_int_distribution<int> mreza(0, 40), izbor(0, 3), cvorova(3, 30);
    // Two values shifted by up to 4e-4 each can lie as much as 8e-4 apart, on either side of the
    // limit of 5e-4, so some pairs merge and some do not.
    std::uniform_real_distribution<double> pomak(-4e-4, 4e-4), ugao(-kPi, kPi);
    size_t spojeno = 0;
    for (int krug = 0; krug < 60; ++krug)
    {
        const double a = ugao(gen);
        const CVektor2d pravac(std::cos(a), std::sin(a));
        OCArray<CPoliLinija3d> konture;
        std::vector<CPoliLinija2d> uOkviru;
        CTransform2d T;
        const CVektor2d ose[2] = {CVektor2d(1, 0), CVektor2d(0, 1)};
        const CVektor2d kota[2] = {pravac, CVektor2d(-pravac.GetY(), pravac.GetX())};
        // Takes world points into the frame of the dimensions. The results are compared without a
        // tolerance, so this transform has to round exactly as the one inside the class does.
        T.PrevediSistemUSistem(ose, CTacka2d(0, 0), kota, CTacka2d(0, 0));
        for (int k = 1 + krug % 3; k > 0; --k)
        {
            // A staircase in the frame, taken into the world, so that values repeat along the chains.
            std::vector<CTacka> tacke;
            const int n = cvorova(gen);
            double x = mreza(gen), y = mreza(gen);
            // Even steps move x and odd ones y, by about 1 to 5, so neighbouring corners share a
            // coordinate up to the small shift.
            for (int i = 0; i < n; ++i)
            {
                (i % 2 ? y : x) += 1 + mreza(gen) % 5 + pomak(gen);
                CTacka2d t(x + pomak(gen), y + pomak(gen));
                // The inverse of T brings the corner into the world. The rule then gets it back
                // through T, and the class starts from the same world points.
                CTransform2d nazad(T);
                nazad.InvertujTransformaciju();
                t.Transformisi(nazad);
                tacke.push_back(CTacka(t));
            }
            konture.Add(Poli({}));
            // Points into the array, so it is good until the next Add, which comes in the next
            // round.
            CPoliLinija3d& p = konture[konture.GetUpperBound()];
            for (size_t i = 0; i + 1 < tacke.size(); ++i)
                p.DodajSegment(CDuz(tacke[i], tacke[i + 1]), TPL_KRAJ, 0, CToler::gDefltTol);
            CPoliLinija2d ravna;
            p.GetProjektovanuPoli2dSaLukovima(ravna, CToler::gDefltTol);
            ravna.Transformisi(T);
            uOkviru.push_back(ravna);
        }
        // strana runs over -1 to 2 and krajevi over 0 to 3, so rounds without trimming are drawn
        // as well.
        const int sleva = izbor(gen) % 2, odozdo = izbor(gen) % 2, strana = izbor(gen) - 1,
                  krajevi = izbor(gen);
        std::vector<ZaSort> h, v;
        spojeno += PoPravilu(uOkviru, sleva, odozdo, strana, krajevi, h, v);
        CArray<ZaSort, ZaSort const&> hh, vv;
        CGabarit2d g;
        CKotiranjeOplate(konture, CTransform(), pravac, CToler::gDefltTol)
            .Lanci(sleva, odozdo, strana, krajevi, CToler::gDefltTol, hh, vv, g);
        auto isti = [](const std::vector<ZaSort>& a, const CArray<ZaSort, ZaSort const&>& b)
        {
            // The sizes must agree before b is indexed by the length of a.
            if ((int)a.size() != b.GetSize()) return false;
            for (size_t i = 0; i < a.size(); ++i)
                if (a[i].m_dVrednost != b[(int)i].m_dVrednost || a[i].m_dPoprecna != b[(int)i].m_dPoprecna)
                    return false;
            return true;
        };
        EXPECT_TRUE(isti(h, hh)) << krug;
        EXPECT_TRUE(isti(v, vv)) << krug;
    }
    // Enough entries fell within the reach of another for the merge to matter.
    EXPECT_GT(spojeno, 1000u);
}

// The record's two chains from its origin, laid end to end along its edges, the dimension line
// away from the other edge.
TEST_F(KomandaTipskaSipkaTest, TheRecordsChainsRunAlongItsEdges)
{
    AcDbDimStyleTable* stilovi = nullptr;
    m_db->getDimStyleTable(stilovi, AcDb::kForWrite);
    auto* stil = new AcDbDimStyleTableRecord;
    stil->setName(L"S4 kote");
    AcDbObjectId idStila;
    // The id obtained here is the one each dimension has to carry.
    stilovi->add(idStila, stil);
    stil->close();
    stilovi->close();
    for (double ugao : {0.0, kPi / 6})
    {
        SCOPED_TRACE(ugao);
        Obrisi();
        SDimensionData d;
        d.m_tIshodiste = Okrenuta(0, 0, ugao);
        // The ends of the edges match the lengths: 2 + 3 + 1.5 = 6.5 along X and 3 along Y.
        d.m_tPravacX = Okrenuta(6.5, 0, ugao);
        d.m_tPravacY = Okrenuta(0, 3, ugao);
        for (double l : {2.0, 3.0, 1.5})
            d.m_nizX.Add(l);
        d.m_nizY.Add(3.0);
        d.m_strStilKote = L"S4 kote";
        d.m_idStilKote = idStila;
        d.NapraviKote(1);
        const std::vector<SKota> kote = Kote();
        ASSERT_EQ(4u, kote.size());
        // Start and end of each dimension as x, y, x, y before turning. Each starts where the one
        // before ended, 2 and then 2 + 3 = 5; the last is the Y chain, from the origin again.
        const double tacke[4][4] = {{0, 0, 2, 0}, {2, 0, 5, 0}, {5, 0, 6.5, 0}, {0, 0, 0, 3}};
        const AcGeTol tol = Blizu();
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_TRUE(kote[i].p1.isEqualTo(Okrenuta(tacke[i][0], tacke[i][1], ugao).GetAcGePoint(), tol))
                << i;
            EXPECT_TRUE(kote[i].p2.isEqualTo(Okrenuta(tacke[i][2], tacke[i][3], ugao).GetAcGePoint(), tol))
                << i;
            // Both chains again share one point, here at (-1, -1) before turning, which is on the
            // outer side of both edges.
            EXPECT_TRUE(kote[i].linija.isEqualTo(Okrenuta(-1, -1, ugao).GetAcGePoint(), tol)) << i;
            EXPECT_EQ(idStila, kote[i].stil);
            EXPECT_DOUBLE_EQ(1, kote[i].faktor);
        }
        // Measured from the far ends to the origin: half a turn off, which measures the same.
        EXPECT_NEAR(ugao + kPi, kote[0].rotacija, 1e-9);
        // The quarter turn of the Y edge plus that half turn.
        EXPECT_NEAR(ugao + 3 * kPi / 2, kote[3].rotacija, 1e-9);
        EXPECT_NEAR(2, kote[0].mera, 1e-9);
        EXPECT_NEAR(1.5, kote[2].mera, 1e-9);
        EXPECT_NEAR(3, kote[3].mera, 1e-9);
    }
    // All three points at the origin: nothing; no Y lengths: only the X chain.
    Obrisi();
    SDimensionData prazan;
    prazan.m_nizX.Add(1);
    prazan.NapraviKote(1);
    EXPECT_TRUE(Kote().empty());
    prazan.m_tPravacX = CTacka(1, 0, 0);
    prazan.m_tPravacY = CTacka(0, 1, 0);
    prazan.NapraviKote(1);
    // Model space was empty before this call, so the one dimension is that of the X length.
    EXPECT_EQ(1u, Kote().size());
}
} // namespace

} // namespace KomandaTipskaSipkaTests
