// The column scheme at a placed frame: its size and origin, what it draws with and without the
// bend at the splice, the dimension style by its exact name, and data without a column group.
#include "elementwizards/column/ShemaStuba.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "settings/AcadLineStyle.h"
#include "host/AcDbDimension.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ShemaStubaTests
{
namespace
{
// What one call of Nacrtaj added to model space, sorted by kind. pocetci takes the starts of the
// ByLayer lines that are not stirrups, in the order the model is walked, so pocetci[0] belongs to
// the first such line.
struct SNacrtano
{
    std::vector<AcGePoint3d> pocetci;
    int isprekidanih = 0, uzengija = 0, sipki = 0, kota = 0;
    std::vector<AcDbObjectId> stilovi;
};

class ShemaStubaTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, 0.01);
    }
    SNacrtano Nacrtaj(CConfigSetStub& skup, CTacka2d p)
    {
        CShemaStuba shema(&skup);
        EXPECT_TRUE(shema.PostaviIzDokumenta());
        NacrtajShemuStuba(shema, p);
        SNacrtano n;
        // m_vec still holds the entity total of the previous call, as the drawings of one test
        // pile up in the same model. With 40 old entities and 30 new, the first 40 are counted but
        // not sorted, and m_vec ends at 70 for the next call. This needs new entities to come last
        // in the walk and none to be erased in between.
        int preskoci = m_vec;
        m_vec = 0;
        ZaSvakiEntitetModela(m_db,
                             [&](AcDbEntity* e)
                             {
                                 ++m_vec;
                                 if (preskoci-- > 0) return;
                                 if (auto* l = AcDbLine::cast(e))
                                 {
                                     // The stirrups run from x 210 to 340 (65 to 170 drawing units).
                                     const double dx = l->endPoint().x - l->startPoint().x;
                                     // The line type decides first, so a dashed line as long as a
                                     // stirrup is not taken for one. At s = 0.5 a stirrup starts
                                     // 210 * 0.5 = 105 right of the pick and is 130 * 0.5 = 65
                                     // long. dx is signed: a line drawn from right to left would
                                     // land in pocetci.
                                     if (std::wstring(l->linetype()) != L"ByLayer")
                                         ++n.isprekidanih;
                                     else if (std::abs(dx - 65) < 1e-9 &&
                                              std::abs(l->startPoint().x - p.GetX() - 105) < 1e-9)
                                         ++n.uzengija;
                                     else
                                         n.pocetci.push_back(l->startPoint());
                                 }
                                 if (auto* pl = AcDbPolyline::cast(e))
                                 {
                                     ++n.sipki;
                                     // Index 256 is ByLayer.
                                     EXPECT_EQ(256, pl->colorIndex());
                                 }
                                 if (auto* d = AcDbRotatedDimension::cast(e))
                                 {
                                     ++n.kota;
                                     n.stilovi.push_back(d->dimensionStyle());
                                 }
                             });
        return n;
    }
    int m_vec = 0;
};
} // namespace

// Scale 50, 0.01 m a unit: s = 0.5, a frame of 350 x 1000 and the origin 950 below the pick.
TEST_F(ShemaStubaTest, TheSchemeWithAndWithoutTheBendAtTheSplice)
{
    CConfigSetStub skup(true);
    {
        CShemaStuba shema(&skup);
        ASSERT_TRUE(shema.PostaviIzDokumenta());
        EXPECT_DOUBLE_EQ(0.5, shema.m_dS);
        EXPECT_NEAR(350, shema.VelicinaOkvira().GetX(), 1e-9);
        EXPECT_NEAR(1000, shema.VelicinaOkvira().GetY(), 1e-9);
    }
    ASSERT_GT(skup.getW().m_stubovi.GetSize(), 0);
    for (double a : {0.0, 0.1})
    {
        SCOPED_TRACE(a);
        skup.getW().m_podesavanja.m_dA = a;
        const SNacrtano n = Nacrtaj(skup, CTacka2d(100, 200));
        ASSERT_EQ(13u, n.pocetci.size());
        EXPECT_NEAR(100, n.pocetci[0].x, 1e-9);
        EXPECT_NEAR(200 - 950, n.pocetci[0].y, 1e-9);
        EXPECT_EQ(1, n.isprekidanih);
        EXPECT_EQ(68, n.uzengija);
        // The bend adds one bar polyline and two dimensions; the plain lines, the dashed line and
        // the stirrups keep their counts.
        EXPECT_EQ(a == 0 ? 6 : 7, n.sipki);
        EXPECT_EQ(a == 0 ? 16 : 18, n.kota);
    }
}

// The style of the exact name, else a null id; no column group: the scheme is drawn whole.
TEST_F(ShemaStubaTest, TheStyleByItsNameAndDataWithoutAGroup)
{
    AcDbObjectId kota;
    {
        AcDbDimStyleTable* stilovi = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getDimStyleTable(stilovi, AcDb::kForWrite));
        auto* r = new AcDbDimStyleTableRecord;
        r->setName(L"Kota");
        ASSERT_EQ(Acad::eOk, stilovi->add(kota, r));
        // The table owns the record once add succeeds, so r is closed and not deleted.
        r->close();
        stilovi->close();
    }
    CConfigSetStub skup(true);
    // The names differ only in the case of one letter, which is enough for the lookup to fail and
    // leave the dimensions with a null id.
    for (const auto& [ime, id] : {std::pair{L"Kota", kota}, std::pair{L"kota", AcDbObjectId()}})
    {
        skup.getW().m_podesavanja.m_strStilKoteSheme = ime;
        const SNacrtano n = Nacrtaj(skup, CTacka2d(0, 0));
        ASSERT_EQ(16u, n.stilovi.size());
        for (const AcDbObjectId& s : n.stilovi)
            EXPECT_EQ(id, s);
    }
    // Without a group the bars and stirrups number the same as for a = 0 with one.
    skup.getW().m_stubovi.RemoveAll();
    const SNacrtano n = Nacrtaj(skup, CTacka2d(0, 0));
    EXPECT_EQ(6, n.sipki);
    EXPECT_EQ(68, n.uzengija);
}
} // namespace ShemaStubaTests
