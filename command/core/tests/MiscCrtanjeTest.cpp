// Model-space entities, world drawing, combos and bending of CMisc.
#include "command/core/Misc.h"
#include "testkit/CrtezFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "testkit/TestKlase.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/ScratchFolder.h"
#include "testkit/Uzorak.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "host/AcDbMText.h"
#include "host/AcGiTextStyle.h"
#include "host/AcGiWorldDraw.h"
#include "host/HostAppServices.h"
#include "ui/CComboBox.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <memory>
#include <numbers>
#include <vector>

namespace MiscCrtanjeTests
{
namespace
{
const double kPi = std::numbers::pi;

using MiscCrtanjeTest = CrtezFixture;

TEST_F(MiscCrtanjeTest, LineArcAndTextAreSavedAndReadBack)
{
    // The test writes one entity of each kind, saves the drawing, and checks the copy read back,
    // so the values compared are those that survive the file.
    epgFont font = GetSettingsFont(ES4StilTeksta(3));
    // The font of the style is a setting of the session: given back for the tests that follow.
    struct SVrati
    {
        epgFont staro;
        ~SVrati() { SetSettingsFont(ES4StilTeksta(3), staro); }
    } const vrati{font};
    // The guard above holds its own copy of the font, so these changes do not reach it. Its
    // destructor also runs when an ASSERT leaves the test early.
    font.m_strImeFonta = L"Arial";
    font.m_bPodebljan = 1;
    font.m_bKurziv = 0;
    font.m_bPodvucen = 1;
    SetSettingsFont(ES4StilTeksta(3), font);
    // Colour 2 is expected back unchanged, while the arc below is given 0 and is expected with
    // 256, the index for "by layer".
    const AcDbObjectId line = CMisc::DrawLine(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 5, 0)), 2);
    const AcDbObjectId arc = CMisc::DrawArc(
        AcGeCircArc3d(AcGePoint3d(1, 2, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 3, 0, kPi / 2), 0);
    ASSERT_FALSE(line.isNull());
    ASSERT_FALSE(arc.isNull());
    AcCmColor green;
    green.setColorIndex(3);
    CMisc::DrawTextW(L"Poz 7", AcGePoint3d(10, 20, 0), green, 0.5, ES4StilTeksta(3),
                     AcDbMText::kMiddleCenter);
    // The host style is taken while the changed font is still in force; its text size is the
    // height expected of the saved text.
    AcGiTextStyle hostStyle;
    ASSERT_TRUE(TextStyleObject(ES4StilTeksta(3), hostStyle, 1.0));

    std::unique_ptr<AcDbDatabase> read = SavedAndRead();
    // Ids come in the order of drawing, so 0 is the line, 1 the arc and 2 the text. The count is
    // asserted first because the indexing below relies on it.
    std::vector<AcDbObjectId> ids = ModelSpace(*read);
    ASSERT_EQ(3u, ids.size());
    AcDbLine* l = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(l, ids[0], AcDb::kForRead));
    EXPECT_TRUE(l->endPoint().isEqualTo(AcGePoint3d(4, 5, 0)));
    EXPECT_EQ(2, l->colorIndex());
    l->close();
    AcDbArc* a = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(a, ids[1], AcDb::kForRead));
    EXPECT_TRUE(a->center().isEqualTo(AcGePoint3d(1, 2, 0)));
    EXPECT_NEAR(3.0, a->radius(), 1e-12);
    EXPECT_NEAR(0.0, a->startAngle(), 1e-12);
    EXPECT_NEAR(kPi / 2, a->endAngle(), 1e-12);
    EXPECT_EQ(256, a->colorIndex()); // colour 0 leaves the default
    a->close();
    AcDbMText* t = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(t, ids[2], AcDb::kForRead));
    // The font travels as inline codes of the text: bold 1 gives b1, italic 0 gives i0, and
    // underline 1 gives \L before the words. The braces limit the codes to this text. In the
    // literal each backslash is doubled.
    EXPECT_STREQ(L"{\\fArial|b1|i0|c0|p0;\\LPoz 7}", t->contents());
    EXPECT_EQ(3, t->colorIndex());
    EXPECT_EQ(AcDbMText::kMiddleCenter, t->attachment());
    EXPECT_NEAR(0.5, t->rotation(), 1e-12);
    EXPECT_NEAR(hostStyle.textSize(), t->textHeight(), 1e-12);
    EXPECT_TRUE(t->location().isEqualTo(AcGePoint3d(10, 20, 0)));
    AcDbTextStyleTableRecord* style = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(style, t->textStyle(), AcDb::kForRead));
    // The text must also point to the table record named after its style; the inline codes alone
    // would not show that.
    EXPECT_EQ(TextStyleName(ES4StilTeksta(3)), CString(style->name()));
    style->close();
    t->close();
}

// The arc is built about its reference vector and normal: the angles read back are measured
// from the drawing's own x axis of that normal.
TEST_F(MiscCrtanjeTest, ArcsKeepTheirPointsWhateverTheReferenceVectorAndNormal)
{
    // The first case has the reference on the x axis, where the angles carry over unchanged. The
    // others turn the reference, flip the normal or tilt the plane, so copying the angles straight
    // across would move the ends.
    const struct
    {
        AcGeVector3d normal, ref;
    } cases[] = {
        {{0, 0, 1}, {1, 0, 0}},
        {{0, 0, 1}, {0, 1, 0}},
        {{0, 0, -1}, {1, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases)
    {
        // With normal z and reference (0, 1, 0), the start 0.25 lies a quarter turn further on
        // from the x axis, at about 1.82. The test therefore compares points, which do not depend
        // on where angles are measured from.
        const AcGeCircArc3d arc(AcGePoint3d(1, 2, 3), c.normal, c.ref, 2.5, 0.25, 2.0);
        AcDbArc* a = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(a, CMisc::DrawArc(arc, 1), AcDb::kForRead));
        AcGePoint3d start, end;
        a->getStartPoint(start);
        a->getEndPoint(end);
        EXPECT_TRUE(start.isEqualTo(arc.startPoint())) << c.ref.x << c.ref.y << c.normal.z;
        EXPECT_TRUE(end.isEqualTo(arc.endPoint()));
        // 1.125 is the middle of the parameter range, (0.25 + 2.0) / 2.
        EXPECT_TRUE(CMisc::GetMidPoint(a).isEqualTo(arc.evalPoint(1.125)));
        EXPECT_EQ(1, a->colorIndex());
        a->close();
    }
}

TEST_F(MiscCrtanjeTest, MidPointOfAnArcOverTheZeroAngle)
{
    // The arc runs from 270 to 90 degrees through zero, so its middle is at angle 0: (1 + 2, 1) =
    // (3, 1). A plain average of the two angles gives 180 degrees and the point (-1, 1) on the
    // wrong side.
    AcDbArc arc(AcGePoint3d(1, 1, 0), 2.0, 3 * kPi / 2, kPi / 2);
    EXPECT_TRUE(CMisc::GetMidPoint(&arc).isEqualTo(AcGePoint3d(3, 1, 0)));
    const AcGeCircArc3d ge = CMisc::DbArcToGeArc(&arc);
    EXPECT_TRUE(ge.center().isEqualTo(AcGePoint3d(1, 1, 0)));
    // The converted arc must cover the same half of the circle, which the two opposite points tell
    // apart.
    EXPECT_TRUE(ge.isOn(AcGePoint3d(3, 1, 0)));
    EXPECT_FALSE(ge.isOn(AcGePoint3d(-1, 1, 0)));
}

TEST_F(MiscCrtanjeTest, ARefusedBlockTableAddsNothing)
{
    const size_t before = ModelSpace(*m_db).size();
    AcDbBlockTable* blocks = nullptr;
    // While the block table is held open for write here, other opens of it are refused, so the
    // drawing calls cannot get to model space through it.
    ASSERT_EQ(Acad::eOk, m_db->getBlockTable(blocks, AcDb::kForWrite));
    EXPECT_TRUE(CMisc::DrawLine(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), 1).isNull());
    EXPECT_TRUE(
        CMisc::DrawArc(AcGeCircArc3d(AcGePoint3d(), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 1, 0, 1), 1)
            .isNull());
    // The text call gives nothing back, so only the entity count below can show that it added
    // nothing.
    CMisc::DrawTextW(L"x", AcGePoint3d(), AcCmColor(), 0, ES4StilTeksta(0), AcDbMText::kTopLeft);
    // The table is released before the count, which has to read model space again.
    blocks->close();
    EXPECT_EQ(before, ModelSpace(*m_db).size());
}

TEST_F(MiscCrtanjeTest, WorldDrawingGivesEachSegmentItsMarker)
{
    CPoliLinija3d p;
    // The four points make a line, a half circle of radius 5 about (10, 5) bulging to (15, 5), and
    // a line back to x = 0: both segment kinds and both changes between them.
    const CTacka a(0, 0, 0), b(10, 0, 0), c(10, 10, 0), d(0, 10, 0);
    int err = 0;
    ASSERT_TRUE(p.DodajSegment(CDuz(a, b), TPL_KRAJ, 0, CToler::gDefltTol));
    ASSERT_TRUE(p.DodajSegment(CLuk(b, CTacka(15, 5, 0), c, err), TPL_KRAJ, 0, CToler::gDefltTol));
    ASSERT_TRUE(p.DodajSegment(CDuz(c, d), TPL_KRAJ, 0, CToler::gDefltTol));
    // A marker of 5 numbers the segments 5, 6, 7. Zero means that no markers are set, so the 99
    // put in beforehand must remain on each primitive.
    for (int marker : {5, 0})
    {
        AcGiWorldDraw wd;
        wd.subEntityTraits().setSelectionMarker(99);
        CMisc::polyWorldDraw(p, &wd, marker);
        const auto& drawn = wd.geometry().primitives();
        ASSERT_EQ(3u, drawn.size());
        using P = AcGiWorldGeometry::Primitive;
        EXPECT_EQ((std::vector<int>{P::kPolyline, P::kCircularArc, P::kPolyline}),
                  (std::vector<int>{drawn[0].kind, drawn[1].kind, drawn[2].kind}));
        const std::vector<Adesk::LongPtr> markers = {drawn[0].selectionMarker, drawn[1].selectionMarker,
                                                     drawn[2].selectionMarker};
        const std::vector<Adesk::LongPtr> expected =
            marker ? std::vector<Adesk::LongPtr>{5, 6, 7} : std::vector<Adesk::LongPtr>{99, 99, 99};
        EXPECT_EQ(expected, markers);
        // The arc is handed over by three points, the second being the one it passes through.
        EXPECT_TRUE(drawn[1].points[1].isEqualTo(AcGePoint3d(15, 5, 0)));
        EXPECT_TRUE(drawn[2].points[1].isEqualTo(AcGePoint3d(0, 10, 0)));
    }
}

// A combo box with an edit part in a parent window of the test.
struct SCombo
{
    // The edit part of CBS_DROPDOWN can show text that is not in the list, which the scale cases
    // with no selected row rely on.
    SCombo()
    {
        parent.CreateEx(0, L"#32770", L"", WS_POPUP, 0, 0, 300, 200, (HWND) nullptr, (HMENU) nullptr);
        box.Create(WS_CHILD | CBS_DROPDOWN, RECT{0, 0, 100, 20}, &parent, 1000);
    }
    ~SCombo()
    {
        // The child goes before its parent, because destroying the parent would destroy the
        // combo's window along with it.
        box.DestroyWindow();
        parent.DestroyWindow();
    }
    CString Text() const
    {
        CString text;
        box.GetWindowText(text);
        return text;
    }
    std::vector<CString> Items() const
    {
        // The vector is sized from the row count first, so each row is read straight into its own
        // element.
        std::vector<CString> items(box.GetCount());
        for (int i = 0; i < box.GetCount(); ++i)
            box.GetLBText(i, items[i]);
        return items;
    }
    CWnd parent;
    CComboBox box;
};

TEST_F(MiscCrtanjeTest, ScaleComboSelectsAStandardScaleOrShowsTheValue)
{
    // 50.00001 is taken as the standard 50, while 499.5 is left alone and not pulled to 500. A
    // value outside the list, such as 75, selects no row and appears as text. For -1 the scale of
    // the drawing, 25, is used.
    const struct
    {
        double given, after;
        int selected;
        const wchar_t* text;
    } cases[] = {
        {50.00001, 50, 4, L"50"}, {75, 75, -1, L"75"},          {-1, 25, 3, L"25"}, // the drawing's scale
        {1, 1, 0, L"1"},          {499.5, 499.5, -1, L"499.5"},
    };
    for (const auto& c : cases)
    {
        SCombo combo;
        // The scale is both input and output, so each case passes a copy of its own.
        double scale = c.given;
        CMisc::PostaviPoljeZaRazmeru(combo.box, scale);
        EXPECT_EQ((std::vector<CString>{L"1", L"10", L"20", L"25", L"50", L"100", L"200", L"500"}),
                  combo.Items());
        // Compared exactly: a matched scale must become the list's own value, and 50.00001 must
        // not stay behind.
        EXPECT_EQ(c.after, scale) << c.given;
        EXPECT_EQ(c.selected, combo.box.GetCurSel()) << c.given;
        EXPECT_EQ(CString(c.text), combo.Text()) << c.given;
    }
}

TEST_F(MiscCrtanjeTest, ReinforcementCombosFollowTheGradeAndItsHookFlag)
{
    const CPropis& propis = CPropis::Ugradjeni();
    // An end kind of -1 asks for the default, which depends on the grade's hook flag: row 0 with
    // it, row 2 without. Kinds from 0 up are taken as the row itself, and -100 leaves the combo as
    // it was.
    const struct
    {
        const wchar_t *steel, *kind;
        int start, end;
        int steelSel, kindSel;
        double diameter;
        // The value 7 stands for an untouched combo; it cannot be a real row, since a filled list
        // has three.
        int startSel, endSel;
    } cases[] = {
        {L"GA240/360", L"16", -1, -1, 2, 5, 0.016, 0, 0}, // hook flag set: "Kuka"
        {L"B500B", L"12", -1, 1, 0, 3, 0.012, 2, 1},      // no hook flag: "Slobodan"
        {L"nema", L"nema", 1, 2, 0, 0, 0.006, 1, 2},      // unknown names: the first grade and item
        {L"RA400/500", L"32", -100, -100, 1, 11, 0.032, 7, 7},
    };
    for (const auto& c : cases)
    {
        SCombo steel, kind, start, end;
        for (SCombo* e : {&start, &end})
        {
            // This row shows which of two things happened: it disappears when the combo is filled
            // and remains for a kind of -100.
            e->box.AddString(L"ostaje");
            e->box.SetCurSel(0);
        }
        // No bar has the diameter -1, so the check below proves that the call set it.
        double diameter = -1;
        CMisc::SetKontroleArmature(propis, c.steel, c.kind, c.start, c.end, steel.box, kind.box, start.box,
                                   end.box, diameter);
        EXPECT_EQ((std::vector<CString>{L"B500B", L"RA400/500", L"GA240/360"}), steel.Items());
        EXPECT_EQ(12u, kind.Items().size());
        EXPECT_EQ(c.steelSel, steel.box.GetCurSel()) << c.steel;
        EXPECT_EQ(c.kindSel, kind.box.GetCurSel()) << c.steel;
        EXPECT_EQ(c.diameter, diameter) << c.steel;
        // Both ends go through the same checks, so start and end must follow the same rules.
        for (auto [e, sel] : {std::pair{&start, c.startSel}, std::pair{&end, c.endSel}})
            if (sel == 7)
                EXPECT_EQ((std::vector<CString>{L"ostaje"}), e->Items()) << c.steel;
            else
            {
                EXPECT_EQ((std::vector<CString>{L"Kuka", L"Pokazivac", L"Slobodan"}), e->Items());
                EXPECT_EQ(sel, e->box.GetCurSel()) << c.steel;
            }
    }
}

TEST_F(MiscCrtanjeTest, ReinforcementCombosOfAnEmptyStandardKeepTheDiameter)
{
    SCombo steel, kind, start, end;
    // With no grades there is no item to take a diameter from, so the caller's value must come
    // back unchanged.
    double diameter = 0.5;
    CMisc::SetKontroleArmature(CPropis(), L"B500B", L"12", -1, 0, steel.box, kind.box, start.box, end.box,
                               diameter);
    EXPECT_EQ(0, steel.box.GetCount());
    EXPECT_EQ(0, kind.box.GetCount());
    EXPECT_EQ(0.5, diameter);
    // The end combo is still filled and selected although there is no grade, because kind 0 needs
    // no hook flag.
    EXPECT_EQ(0, end.box.GetCurSel());
}

TEST_F(MiscCrtanjeTest, ShapingItemIsTheLastMatchElseTheFirst)
{
    CPropis propis = CPropis::Ugradjeni();
    // Grade 2 is "GA240/360". Its copy is changed and added at the end, so the name occurs twice
    // with different values.
    CCelikItem dvojnik = propis.m_celikItemArr[2];
    dvojnik.m_oaiArr[3].SetL1(7.0); // item "12" of the second "GA240/360"
    // The copy now holds item "12" twice, with L1 of 7.0 and then 9.0. Taking the first matching
    // item would give 7.0, and taking the first matching grade would give the value of the
    // original.
    dvojnik.m_oaiArr.Add(dvojnik.m_oaiArr[3]);
    dvojnik.m_oaiArr[dvojnik.m_oaiArr.GetSize() - 1].SetL1(9.0);
    propis.m_celikItemArr.Add(dvojnik);

    // A name that is not found falls back to index 0 at its own level only: with grade "nema" the
    // item "16" is still looked up by name, and with "B500B" the item "nema" gives the first item.
    const struct
    {
        const wchar_t *steel, *kind;
        double precnik, l1;
    } cases[] = {
        {L"GA240/360", L"12", 0.012, 9.0}, // the last grade, its last item
        {L"nema", L"16", 0.016, 0.16},     // grade 0
        {L"B500B", L"nema", 0.006, 0.06},  // item 0
    };
    for (const auto& c : cases)
    {
        COblikovanjeArmatureItem item;
        CMisc::GetOblArm(propis, c.steel, c.kind, item);
        EXPECT_DOUBLE_EQ(c.precnik, item.GetPrecnik()) << c.steel << c.kind;
        EXPECT_DOUBLE_EQ(c.l1, item.GetL1()) << c.steel << c.kind;
    }
    // The output starts with a name of its own, so that a call which finds nothing to copy can be
    // seen to leave it alone.
    COblikovanjeArmatureItem item(L"ostaje", 0.1, 1);
    CMisc::GetOblArm(CPropis(), L"B500B", L"12", item);
    EXPECT_EQ(CString(L"ostaje"), item.GetNaziv());
    CPropis bezStavki;
    // A grade that matches but has no items is a separate case: the fallback to item 0 has nothing
    // to point at, and the output must again stay as it was.
    bezStavki.m_celikItemArr.Add(CCelikItem(L"B500B", 500000, 0, L"U"));
    CMisc::GetOblArm(bezStavki, L"B500B", L"12", item);
    EXPECT_EQ(CString(L"ostaje"), item.GetNaziv());
}
// An L bar of 100 by 50 drawing units (0.01 m each, scale 25) and an item whose values all
// differ, so that each one shows where it went.
struct SSavijanje
{
    SSavijanje()
    {
        CPoliLinija3d p;
        // Two legs meet at a right angle in (100, 0), so there is exactly one corner to round.
        p.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        p.DodajSegment(CDuz(CTacka(100, 0, 0), CTacka(100, 50, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        bar = CGeometrijaSipke(p);
        item = COblikovanjeArmatureItem(L"12", 0.012, 0.888);
        // The lengths are in metres. Bars use R1 for the hook, R2 for the corner and the angle
        // Alfa; stirrups use R3 for both arcs and the angle Alfa_u. This is why a quarter turn and
        // a half turn are set apart below.
        item.SetR1(0.02);
        item.SetR2(0.04);
        item.SetR3(0.06);
        item.SetL1(0.1);
        item.SetL2(0.2);
        item.SetAlfa(kPi / 2);
        item.SetAlfa_u(kPi);
    }
    CGeometrijaSipke bar;
    COblikovanjeArmatureItem item;
};

// The radius is measured from the centre to the arc's first end.
double Poluprecnik(const CLuk& luk)
{
    return CTacka::OdstojanjeTacaka(luk.GetCentar(), luk.GetTeme1());
}

TEST_F(MiscCrtanjeTest, BendingTakesTheBarOrStirrupValuesOfTheItem)
{
    {
        // The unit is stored and the document closed before bending, whose lengths are expected in
        // units of 0.01 m.
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetKolikoJeMetaraACADUnit(0.01);
        mgr.closeobj(d);
    }
    const SSavijanje s;
    // Each radius is that of the bar's axis: half the sum of the item's R value and the bar
    // diameter, divided by the unit. For a bar the corner gives (0.04 + 0.012) / 2 / 0.01 = 2.6
    // and the hook 1.6; for a stirrup both are 3.6.
    const struct
    {
        int stirrup;
        double bend, hook, tail; // drawing units
    } cases[] = {
        {0, (0.04 + 0.012) / 2 / 0.01, (0.02 + 0.012) / 2 / 0.01, 10},
        {1, (0.06 + 0.012) / 2 / 0.01, (0.06 + 0.012) / 2 / 0.01, 20},
    };
    for (const auto& c : cases)
    {
        CPoliLinija3d out;
        OCArray<int> segments;
        CMisc::SaviProizvoljnuSipku(s.bar, tpBezSimbola, tpBezSimbola, etkKuka, etkKuka, out, c.stirrup,
                                    s.item, true, &segments);
        // The map has one entry for each segment of the result, which makes it possible to go from
        // a bent segment back to the original one.
        ASSERT_EQ(out.BrojSegmenata(), segments.GetSize());
        // Entries from 0 up are indices of the original bar's segments; negative ones mark added
        // pieces, here -1 for a hook part and -4 for the arc that rounds a corner.
        std::vector<int> map(segments.GetData(), segments.GetData() + segments.GetSize());
        // Hook tail and arc, the first leg, the rounded corner, the second leg, hook arc and tail.
        EXPECT_EQ((std::vector<int>{-1, -1, 0, -4, 1, -1, -1}), map) << c.stirrup;
        CDuz duz;
        CLuk luk;
        // Segment 3 is the corner arc and segment 1 the arc of the starting hook, in the order
        // fixed by the map above.
        ASSERT_EQ(ASegment3d::SG_LUK3D, out.GetSegment(3, duz, luk, CToler::gDefltTol));
        EXPECT_NEAR(c.bend, Poluprecnik(luk), 1e-9) << c.stirrup;
        ASSERT_EQ(ASegment3d::SG_LUK3D, out.GetSegment(1, duz, luk, CToler::gDefltTol));
        EXPECT_NEAR(c.hook, Poluprecnik(luk), 1e-9) << c.stirrup;
        // A quarter turn for bars, a half turn for stirrups.
        CDuz tetiva;
        luk.GetTetiva(tetiva);
        // The chord shows the angle of the turn: twice the radius for a half turn, and the square
        // root of 2 times it for a quarter turn. That is 7.2 for the stirrup's 3.6 and about 2.26
        // for the bar's 1.6.
        EXPECT_NEAR(c.stirrup ? 2 * c.hook : std::sqrt(2.0) * c.hook, tetiva.Duzina(), 1e-9) << c.stirrup;
    }
}

TEST_F(MiscCrtanjeTest, BendingMarksEndsAtTheDrawingScaleAndMapsOnlyPolylineBars)
{
    const SSavijanje s;
    CPoliLinija3d out;
    OCArray<int> segments;
    CMisc::SaviProizvoljnuSipku(s.bar, ETipPokazivaca(1), tpBezSimbola, etkSlobodan, etkSlobodan, out, 0,
                                s.item, false, &segments);
    // The pointer adds one segment in front of the two legs, so node 1 is the start of the bar and
    // node 2 its corner.
    ASSERT_EQ(3, out.BrojSegmenata());
    // The pointer's segment has its own mark, -2, distinct from the -1 of hooks.
    EXPECT_EQ(-2, segments[0]);
    // The bar pointer's size on paper at scale 25, in drawing units of 0.01 m.
    const double size = gEntDrawSett.getR().m_Sipka.m_Boja.m_PokazivacSipke.m_dVelicina * 25 / 0.01;
    CDuz duz;
    CLuk luk;
    ASSERT_EQ(ASegment3d::SG_DUZ3D, out.GetSegment(0, duz, luk, CToler::gDefltTol));
    // The paper size is multiplied by the scale and divided by the unit: a size of 0.002 would be
    // drawn 0.002 * 25 / 0.01 = 5 units long.
    EXPECT_NEAR(size, duz.Duzina(), 1e-9);
    // Without rounding the corner stays sharp.
    EXPECT_TRUE(out.GetCvor(2) == CTacka(100, 0, 0));

    // A circle has no list of segments to refer back to. The output and the map are reused on
    // purpose: the three entries left from the first call must be gone.
    CGeometrijaSipke circle;
    ASSERT_TRUE(circle.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), 5, CVektor(0, 0, 1)));
    CMisc::SaviProizvoljnuSipku(circle, tpBezSimbola, tpBezSimbola, etkSlobodan, etkSlobodan, out, 0, s.item,
                                true, &segments);
    EXPECT_GT(out.BrojSegmenata(), 0);
    EXPECT_EQ(0, segments.GetSize());
}

// The whole bent polyline (nodes, bulges, the segment map) over the end kinds, the pointers,
// bar and stirrup, rounding on and off, and the drawing unit.
TEST_F(MiscCrtanjeTest, BentPolylinesOverATable)
{
    const SSavijanje s;
    // Six significant digits hide differences in the last bits. Values under 5e-9 in size are
    // written as 0, so -1e-12 does not turn into a different text on another run of the
    // arithmetic.
    const auto broj = [](double x)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", std::abs(x) < 5e-9 ? 0.0 : x);
        return std::string(b);
    };
    const struct
    {
        const char* ime;
        // Pointers are kept as plain integers so that the table can mix bare numbers and named
        // values; they are cast at the call.
        int pokazivacPocetka, pokazivacKraja;
        ETipKuke pocetak, kraj;
        int uzengija;
        bool zaobljen;
    } slucajevi[] = {
        {"free ends, rounded", 0, 0, etkSlobodan, etkSlobodan, 0, true},
        {"free ends, sharp", 0, 0, etkSlobodan, etkSlobodan, 0, false},
        {"hooks, bar", 0, 0, etkKuka, etkKuka, 0, true},
        {"hooks, stirrup", 0, 0, etkKuka, etkKuka, 1, true},
        {"turned hooks", 0, 0, etkKukaObrnuta, etkKukaObrnuta, 0, true},
        {"hook and free end", 0, 0, etkKuka, etkSlobodan, 0, true},
        {"thread and coupler", 0, 0, etkNavoj, etkSpojnica, 0, true},
        {"pointer 1 at the start", 1, 0, etkSlobodan, etkSlobodan, 0, true},
        {"pointer 2 at the end", 0, 2, etkSlobodan, etkSlobodan, 0, true},
        {"circle pointer both", tpKruzic, tpKruzic, etkSlobodan, etkSlobodan, 0, true},
        {"couplers both", tpPrvaSpojnica, tpPoslednjaSpojnica, etkSlobodan, etkSlobodan, 0, true},
        {"pointer and hook", 1, 0, etkKuka, etkSlobodan, 0, true},
    };
    // Everything is written into one text and compared once at the end, so the order of the cases
    // and the form of each line belong to the result.
    std::string zapis;
    // The bar's coordinates stay the same while the item is in metres, so at 0.001 its bends and
    // hooks are ten times larger against the legs: a corner radius of 26 in place of 2.6.
    for (double jedinica : {0.01, 0.001})
    {
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            d->SetKolikoJeMetaraACADUnit(jedinica);
            mgr.closeobj(d);
        }
        zapis += "unit " + broj(jedinica) + "\n";
        for (const auto& c : slucajevi)
        {
            // Each case gets a new polyline and map, so nothing is carried over from the row
            // before.
            CPoliLinija3d out;
            OCArray<int> segments;
            CMisc::SaviProizvoljnuSipku(s.bar, ETipPokazivaca(c.pokazivacPocetka), ETipPokazivaca(c.pokazivacKraja),
                                        c.pocetak, c.kraj, out, c.uzengija, s.item, c.zaobljen, &segments);
            zapis += std::string(" ") + c.ime + ": segments " + std::to_string(out.BrojSegmenata()) + " map";
            for (int i = 0; i < segments.GetSize(); ++i)
                zapis += " " + std::to_string(segments[i]);
            zapis += "\n ";
            for (int i = 0; i < out.BrojSegmenata(); ++i)
            {
                CDuz duz;
                CLuk luk;
                // The returned kind tells which of the two outputs holds the segment, so only that
                // one is read.
                if (out.GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D)
                    zapis += " arc " + broj(luk.GetTeme1().GetX()) + "," + broj(luk.GetTeme1().GetY()) + " r " +
                             broj(Poluprecnik(luk)) + " to " + broj(luk.GetTeme2().GetX()) + "," +
                             broj(luk.GetTeme2().GetY());
                else
                    zapis += " line " + broj(duz.GetTeme1().GetX()) + "," + broj(duz.GetTeme1().GetY()) + " to " +
                             broj(duz.GetTeme2().GetX()) + "," + broj(duz.GetTeme2().GetY());
            }
            zapis += "\n";
        }
    }
    // The sample covers both units and each row of the table; a change to the table, the number
    // format or the geometry changes the text compared with it.
    uzorak::Proveri("command/core/tests/uzorci/SavijanjeSipke.txt", zapis);
}
} // namespace

} // namespace MiscCrtanjeTests
