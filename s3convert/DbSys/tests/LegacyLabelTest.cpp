// The legacy bar dimension label: its record (the ids left out of a write-block, the counts and
// versions it refuses), the label leaving with its last bar, and the tick on a bar for leaders
// at every angle to it.
#include "s3convert/Config/ClSettings.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "host/AcGiWorldDraw.h"
#include "host/HostAppServices.h"
#include "s3convert/DbSys/EdReactor.h"
#include "host/AcDbIdMapping.h"
#include "s3convert/DbSys/KotaSipke.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "testkit/DodajUModel.h"
#include "testkit/LegacyZapis.h"
#include "host/AcDbLine.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace LegacyLabelTests
{
namespace
{
// A legacy entity of the base alone.
class CBar : public S3DbEntity
{
public:
    void SetArraysOwner() override {}
    Acad::ErrorStatus GetExtents(AcGePoint3d&, AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus getStartPoint(AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus getEndPoint(AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
};

class LegacyLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        host::ClearCommandLineOutput();
    }
    void TearDown() override { UnregisterLegacyClasses(); }
    static bool Odbijeno()
    {
        return host::CommandLineOutput().find(L"Class Version Control Break") != std::wstring::npos;
    }
    // The host's and the entity base's fields of a label.
    static std::string Osnova()
    {
        ClKotaSipke k;
        AcDbDwgFiler f;
        k.S3DbEntity::dwgOutFields(&f);
        return std::string(f.bytes().begin(), f.bytes().end());
    }
    // Two lines in the drawing.
    void SetUpLines()
    {
        m_a = DodajUModel(m_crtez, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
        m_b = DodajUModel(m_crtez, new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0)));
    }
    AcDbDatabase m_crtez;
    AcDbObjectId m_a, m_b;
};

TEST_F(LegacyLabelTest, RecordReadsWritesAndLeavesIdsOutOfAWriteBlock)
{
    SetUpLines();
    const std::string zapis =
        CLegacyZapis().R(Osnova()).I(1).P(1, 2, 3).V(0, 1, 0).P(4, 5, 6).I(7).I(2).Id(m_a).Id(m_b).Bajtovi();
    ClKotaSipke k;
    k.SetSegments({m_b, m_b, m_b}); // reading empties the list first
    AcDbDwgFiler f(std::vector<BYTE>(zapis.begin(), zapis.end()));
    f.setDatabase(&m_crtez);
    ASSERT_EQ(Acad::eOk, k.dwgInFields(&f));
    EXPECT_TRUE(k.GetTekstPoint().isEqualTo(AcGePoint3d(1, 2, 3)));
    EXPECT_TRUE(k.GetSmer().isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_TRUE(k.GetKotaPoint().isEqualTo(AcGePoint3d(4, 5, 6)));
    EXPECT_EQ(7, k.GetTip());
    EXPECT_EQ((std::vector<AcDbObjectId>{m_a, m_b}), k.GetSegments());

    AcDbDwgFiler pisac;
    ASSERT_EQ(Acad::eOk, k.dwgOutFields(&pisac));
    EXPECT_EQ(zapis, std::string(pisac.bytes().begin(), pisac.bytes().end()));

    AcDbDwgFiler blok(AcDb::kDHL_CURRENT, AcDb::kWblockCloneFiler);
    ASSERT_EQ(Acad::eOk, k.dwgOutFields(&blok));
    EXPECT_EQ(zapis.substr(0, zapis.size() - 16 - 4) + CLegacyZapis().I(0).Bajtovi(),
              std::string(blok.bytes().begin(), blok.bytes().end()));
    ClKotaSipke kopija;
    AcDbDwgFiler citac(blok.bytes());
    ASSERT_EQ(Acad::eOk, kopija.dwgInFields(&citac));
    EXPECT_TRUE(kopija.GetSegments().empty());
    EXPECT_TRUE(kopija.GetKotaPoint().isEqualTo(AcGePoint3d(4, 5, 6)));
}

// Another version, a negative count, a count beyond the bytes left and a record cut short are
// refused, the label kept as it was.
TEST_F(LegacyLabelTest, RefusedRecordsChangeNothing)
{
    const std::string osnova = Osnova();
    auto zapis = [&](int verzija, int broj, int idova)
    {
        CLegacyZapis z;
        z.R(osnova).I(verzija).P(1, 2, 3).V(0, 1, 0).P(4, 5, 6).I(7).I(broj);
        for (int i = 0; i < idova; ++i)
            z.Id(0);
        return z.Bajtovi();
    };
    const struct
    {
        const char* slucaj;
        std::string zapis;
        bool poruka;
    } redovi[] = {
        {"version 0", zapis(0, 1, 1), true},
        {"version 2", zapis(2, 1, 1), true},
        {"negative count", zapis(1, -1, 1), true},
        {"count beyond the bytes", zapis(1, 3, 2), true},
        {"huge count", zapis(1, 0x7fffffff, 1), true},
        {"cut in the points", (osnova + CLegacyZapis().I(1).P(1, 2, 3).Bajtovi()), false},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(r.slucaj);
        host::ClearCommandLineOutput();
        ClKotaSipke k;
        AcDbDwgFiler f(std::vector<BYTE>(r.zapis.begin(), r.zapis.end()));
        EXPECT_NE(Acad::eOk, k.dwgInFields(&f));
        EXPECT_EQ(r.poruka, Odbijeno());
        EXPECT_TRUE(k.GetKotaPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
        EXPECT_EQ(0, k.GetTip());
        EXPECT_TRUE(k.GetSegments().empty());
    }
}

// The label follows its bars out of the drawing: the first bar erased leaves the list, the last
// one erases the label; an unrelated entity erased changes nothing.
TEST_F(LegacyLabelTest, ErasesItselfWithItsLastBar)
{
    SetUpLines();
    const AcDbObjectId treci = DodajUModel(m_crtez, new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 1, 0)));
    auto* k = new ClKotaSipke;
    k->SetSegments({m_a, m_b});
    const AcDbObjectId kId = DodajUModel(m_crtez, k);
    ASSERT_FALSE(kId.isNull());
    for (AcDbObjectId id : {m_a, m_b, treci})
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
        o->addPersistentReactor(kId);
        o->close();
    }
    auto obrisi = [](AcDbObjectId id)
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
        EXPECT_EQ(Acad::eOk, o->erase());
        o->close();
    };
    auto stanje = [&](std::vector<AcDbObjectId>& ids)
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, kId, AcDb::kForRead, true));
        EXPECT_FALSE(o->isErased());
        ids = static_cast<ClKotaSipke*>(o)->GetSegments();
        o->close();
    };
    std::vector<AcDbObjectId> ids;
    obrisi(treci);
    stanje(ids);
    EXPECT_EQ((std::vector<AcDbObjectId>{m_a, m_b}), ids);
    obrisi(m_a);
    stanje(ids);
    EXPECT_EQ((std::vector<AcDbObjectId>{m_b}), ids);
    obrisi(m_b);
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, kId, AcDb::kForRead, true));
    EXPECT_TRUE(o->isErased());
    o->close();
}

// Shown while one labelled entity is: a bar whose parent is gone is hidden, an index outside the
// list answers 0, an entity that does not open answers 0 and is told.
TEST_F(LegacyLabelTest, ShownWhileOneOfItsBarsIs)
{
    ASSERT_EQ(Acad::eOk, ClS3App::EnsureLegacyData(&m_crtez));
    SetUpLines();
    const AcDbObjectId vidljiv = DodajUModel(m_crtez, new CBar);
    auto* sirota = new CBar;
    sirota->SetParentId(m_a);
    const AcDbObjectId skriven = DodajUModel(m_crtez, sirota);
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, m_a, AcDb::kForWrite));
    o->erase();
    o->close();
    host::ClearCommandLineOutput();
    const struct
    {
        const char* slucaj;
        std::vector<AcDbObjectId> ids;
        std::vector<int> vidljivi; // indexes -1 to the list's length
        int label;
        bool prijava;
    } redovi[] = {
        {"a shown and a hidden bar", {skriven, vidljiv}, {0, 0, 1, 0}, 1, false},
        {"hidden bars only", {skriven, skriven}, {0, 0, 0, 0}, 0, false},
        {"a line is no legacy bar", {m_b}, {0, 0, 0}, 0, false},
        {"an erased bar", {m_a, vidljiv}, {0, 0, 1, 0}, 1, true},
        {"no bars", {}, {0, 0}, 0, false},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(r.slucaj);
        host::ClearCommandLineOutput();
        ClKotaSipke k;
        k.SetSegments(r.ids);
        for (int i = -1; i <= (int)r.ids.size(); ++i)
            EXPECT_EQ(r.vidljivi[(size_t)(i + 1)], k.IsEntityVisible(i)) << i;
        EXPECT_EQ(r.label, k.IsVisible());
        EXPECT_EQ(r.prijava,
                  host::CommandLineOutput().find(L"ISE...!DbSys\\KotaSipke@") != std::wstring::npos);
    }
}

// Leaders from the label point at 0, 45, 90, 135 and 180 degrees to a bar along +X: the tick
// crosses the bar, is 2h long and never degenerates.
TEST(ClKotaSipkeTickTest, LeaderAtEveryAngleToTheBar)
{
    const double r = std::sqrt(0.5);
    const double s = std::sin(std::numbers::pi / 8), c = std::cos(std::numbers::pi / 8);
    const struct
    {
        const char* slucaj;
        AcGePoint3d tekst;
        AcGeVector3d smer; // the expected tick direction
    } redovi[] = {
        {"0 degrees", AcGePoint3d(12, 2, 0), AcGeVector3d(r, r, 0)},
        {"45 degrees", AcGePoint3d(5, 5, 0), AcGeVector3d(-s, c, 0)},
        {"90 degrees", AcGePoint3d(2, 5, 0), AcGeVector3d(r, r, 0)},
        {"135 degrees", AcGePoint3d(-1, 5, 0), AcGeVector3d(s, c, 0)},
        {"180 degrees", AcGePoint3d(-8, 2, 0), AcGeVector3d(r, -r, 0)},
    };
    const AcGePoint3d kota(2, 2, 0);
    for (const auto& red : redovi)
    {
        SCOPED_TRACE(red.slucaj);
        AcGePoint3d a, b;
        ASSERT_TRUE(ClKotaSipke::TickLine(red.tekst, kota, AcGeVector3d(3, 0, 0), 0.5, a, b));
        EXPECT_TRUE(((a + (b - a) * 0.5) - kota).length() < 1e-9);
        EXPECT_NEAR(1.0, (b - a).length(), 1e-9);
        const AcGeVector3d smer = (b - a).normal();
        EXPECT_TRUE(smer.isParallelTo(red.smer)) << smer.x << " " << smer.y;
    }
    AcGePoint3d a(7, 7, 7), b = a;
    EXPECT_FALSE(ClKotaSipke::TickLine(kota, kota, AcGeVector3d(1, 0, 0), 0.5, a, b));
    EXPECT_FALSE(ClKotaSipke::TickLine(AcGePoint3d(), kota, AcGeVector3d(), 0.5, a, b));
    EXPECT_TRUE(a.isEqualTo(AcGePoint3d(7, 7, 7)));
}

// A write-block keeps a written label with the written copies of its bars and drops one none of
// whose bars was written: erased, and out of the mapping.
TEST_F(LegacyLabelTest, AWriteBlockDropsALabelWithoutItsBars)
{
    SetUpLines();
    const AcDbObjectId kopijaA = DodajUModel(m_crtez, new AcDbLine(AcGePoint3d(), AcGePoint3d(2, 0, 0)));
    auto labela = [&](std::vector<AcDbObjectId> ids)
    {
        auto* k = new ClKotaSipke;
        k->SetSegments(ids);
        return DodajUModel(m_crtez, k);
    };
    const AcDbObjectId obe = labela({m_a, m_b}), samoB = labela({m_b});
    const AcDbObjectId kopijaObe = labela({}), kopijaSamoB = labela({});
    AcDbIdMapping mapa;
    mapa.assign(AcDbIdPair(m_a, kopijaA, true));
    mapa.assign(AcDbIdPair(obe, kopijaObe, true));
    mapa.assign(AcDbIdPair(samoB, kopijaSamoB, true));
    LegacyEdReactor().otherWblock(nullptr, mapa, nullptr);
    ClKotaSipke* k = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(k, kopijaObe, AcDb::kForRead));
    EXPECT_EQ(std::vector<AcDbObjectId>{kopijaA}, k->GetSegments());
    k->close();
    AcDbIdPair par(samoB, AcDbObjectId(), false);
    EXPECT_FALSE(mapa.compute(par));
    par.setKey(obe);
    EXPECT_TRUE(mapa.compute(par));
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, kopijaSamoB, AcDb::kForRead, true));
    EXPECT_TRUE(o->isErased());
    o->close();
}

// A shown label draws its bars' texts as one block at the text point, the line under it to its
// end, the leader to the label point and a tick on each labelled bar there; a changed bar has
// it drawn anew.
TEST_F(LegacyLabelTest, DrawsItsBlockLeaderAndTicks)
{
    ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
    AcDbDatabase* stari = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&m_crtez);
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_crtez));
    const AcDbObjectId idOplate = static_cast<ClS3App*>(o)->GetOplate().GetAt(0);
    o->close();
    ClOplata* oplata = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, idOplate, AcDb::kForWrite));
    auto* pozicija = new ClPozicijaSipke;
    pozicija->SetRedniBroj(4);
    ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(pozicija));
    oplata->close();
    auto* sipka = new ClReprezent;
    s3poly::ClGePolyline3d g;
    g.AppendPoint(AcGePoint3d(0, 0, 0));
    g.AppendPoint(AcGePoint3d(100, 0, 0));
    sipka->SetGeometry(g);
    sipka->SetBrojKomada(5);
    ASSERT_EQ(Acad::eOk, pozicija->GetChildrenArray(ClReprezent::desc())->AppendEntity(sipka));
    pozicija->close();
    const AcDbObjectId idSipke = sipka->objectId();
    sipka->close();

    auto* k = new ClKotaSipke;
    k->SetTekstPoint(AcGePoint3d(50, 30, 0));
    k->SetSmer(AcGeVector3d(1, 0, 0));
    k->SetKotaPoint(AcGePoint3d(50, 0, 0));
    k->SetSegments({idSipke});
    const AcDbObjectId idKote = DodajUModel(m_crtez, k);
    ASSERT_EQ(Acad::eOk, acdbOpenObject(k, idKote, AcDb::kForRead));
    const AcGeVector3d velicina = k->GetTekstExtents();
    EXPECT_GT(velicina.x, 0);
    EXPECT_GT(velicina.y, 0);
    EXPECT_TRUE(k->GetTekstEnd().isEqualTo(AcGePoint3d(50 + velicina.x, 30, 0)));
    // The box reaches the end of the text block, not only the text start and the label point.
    AcGePoint3d dole, gore;
    ASSERT_EQ(Acad::eOk, k->GetExtents(dole, gore));
    EXPECT_TRUE(dole.isEqualTo(AcGePoint3d(50, 0, 0)));
    EXPECT_TRUE(gore.isEqualTo(AcGePoint3d(50 + velicina.x, 30, 0)));
    AcGiWorldDraw wd;
    ASSERT_TRUE(k->worldDraw(&wd));
    bool tekst = false;
    std::vector<std::vector<AcGePoint3d>> linije;
    for (const auto& p : wd.geometry().primitives())
    {
        if (p.kind == AcGiWorldGeometry::Primitive::kText && p.text.find(L"5") != std::wstring::npos)
            tekst = true;
        if (p.kind == AcGiWorldGeometry::Primitive::kPolyline && p.color == ClSettings::GetValue(7, 0))
            linije.push_back(p.points);
    }
    EXPECT_TRUE(tekst);
    ASSERT_EQ(3u, linije.size());
    EXPECT_TRUE(linije[0][1].isEqualTo(k->GetTekstEnd()));
    EXPECT_TRUE(linije[1][1].isEqualTo(AcGePoint3d(50, 0, 0)));
    // The leader stands at a right angle to the bar: the tick halves the angle between them.
    const AcGeVector3d crtica = linije[2][1] - linije[2][0];
    const double h = ClS3App::GetDrawingScale(&m_crtez) * ClSettings::ScaleTextHeight(1.0) * 0.5;
    EXPECT_NEAR(2 * h, crtica.length(), 1e-9);
    EXPECT_NEAR(std::fabs(crtica.x), std::fabs(crtica.y), 1e-9);
    EXPECT_TRUE((linije[2][0] + crtica * 0.5).isEqualTo(AcGePoint3d(50, 0, 0)));
    const int pre = k->graphicsModifiedCount();
    k->close();

    // The bar changed: the label is drawn anew.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(sipka, idSipke, AcDb::kForWrite));
    sipka->addPersistentReactor(idKote);
    sipka->SetBrojKomada(6);
    sipka->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(k, idKote, AcDb::kForRead));
    EXPECT_GT(k->graphicsModifiedCount(), pre);
    k->close();
    acdbHostApplicationServices()->setWorkingDatabase(stari);
}
} // namespace
} // namespace LegacyLabelTests
