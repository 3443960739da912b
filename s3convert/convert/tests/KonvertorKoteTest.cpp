// The label converters: a legacy bar label over the converted bars of its first style class,
// and the label a spiral bar carried itself, attached to its new bar.
#include "s3convert/convert/KonvertorKote.h"
#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/KotaSipke.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/GePoly/DrawKota.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "host/DbSymbolTable.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/Id.h"
#include "entitystore/Mreza.h"
#include "entitystore/Referenca.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "host/AcDbLine.h"
#include "testkit/DodajUModel.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace KonvertorKoteTests
{
namespace
{
using s3poly::ClGePolyline3d;

class KonvertorKoteTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySeriesClasses(&gLegacyAppData, nullptr));
    }
    void TearDown() override
    {
        UnregisterLegacySeriesClasses();
        UnregisterLegacyClasses();
        DokumentFixture::TearDown();
    }
    // A legacy entity of the drawing (a line stands for it) and what was planned of it.
    AcDbObjectId Planiran(std::unique_ptr<S4Entity> novi)
    {
        const AcDbObjectId id = DodajUModel(m_db, new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0)));
        if (novi) m_mapa.SetPlan(CId(id), m_plan.DodajEntitet(CId(), 0, std::move(novi)));
        return id;
    }
    CString Stil(int klasa)
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        const CString stil = d->GetStilKoteR().DajDefaultNazivStila(klasa, 0);
        mgr.closeobj(d);
        return stil;
    }

    CPlanKreiranja m_plan;
    MapaIdova m_mapa;
};

// The bars that converted, in order, with the first one's style class: a mesh among them and
// a bar that was not converted are left out; the label's points are taken into the drawing.
TEST_F(KonvertorKoteTest, ALabelOverTheConvertedBarsOfItsFirstClass)
{
    const AcDbObjectId a = Planiran(std::make_unique<CSipka>());
    const AcDbObjectId mreza = Planiran(std::make_unique<CMreza>());
    const AcDbObjectId nije = Planiran(nullptr);
    const AcDbObjectId b = Planiran(std::make_unique<CSipka>());
    ClKotaSipke stara;
    stara.SetTekstPoint(AcGePoint3d(10, 20, 0));
    stara.SetSmer(AcGeVector3d(0, 1, 0));
    stara.SetKotaPoint(AcGePoint3d(10, 0, 0));
    AcGeMatrix3d pomak;
    pomak.entry[0][3] = 100;
    stara.TransformMatrix(pomak);
    stara.SetSegments({a, mreza, nije, b});
    CBaseManager mgr;
    SKonvertovanaKota k = KonvertujKotu(stara, mgr, m_plan, m_mapa);
    ASSERT_NE(nullptr, k.kota);
    EXPECT_EQ((std::vector<int>{0, 2}), k.planirani);
    EXPECT_EQ(EKlasaStilaKotiranja::Sipka, k.kota->GetKlasaStilaKotiranja());
    EXPECT_EQ(Stil(0), k.kota->GetStilKotiranja());
    EXPECT_TRUE(k.kota->GetPolozajTeksta().isEqualTo(AcGePoint3d(110, 20, 0)));
    EXPECT_TRUE(k.kota->GetPravacTeksta().isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_TRUE(k.tacka.isEqualTo(AcGePoint3d(110, 0, 0)));

    // The mesh first: its class is kept, the bars are left out.
    stara.SetSegments({mreza, a});
    k = KonvertujKotu(stara, mgr, m_plan, m_mapa);
    ASSERT_NE(nullptr, k.kota);
    EXPECT_EQ((std::vector<int>{1}), k.planirani);
    EXPECT_EQ(EKlasaStilaKotiranja::Mreza, k.kota->GetKlasaStilaKotiranja());
    // None converted: no dimension.
    stara.SetSegments({nije});
    EXPECT_EQ(nullptr, KonvertujKotu(stara, mgr, m_plan, m_mapa).kota);
}

// A spiral bar is labelled at the middle of its axis, its text moved by the label offset and
// running along the axis; a straight or bent bar is not. The label attaches to the new bar; a
// label without a new entity is discarded.
TEST_F(KonvertorKoteTest, ASpiralBarCarriesItsLabel)
{
    ClGePolyline3d spirala, savijena;
    ASSERT_EQ(
        1, spirala.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), 15, 10, AcGeVector3d(0, 0, 1)));
    savijena.AppendPoint(AcGePoint3d(0, 0, 0));
    savijena.AppendPoint(AcGePoint3d(100, 0, 0));
    CBaseManager mgr;
    ClInstanca ravna;
    ravna.SetGeometry(savijena);
    EXPECT_EQ(nullptr, NapraviKotuEntiteta(ravna, mgr).kota);
    savijena.AppendPoint(AcGePoint3d(100, 40, 0));
    ravna.SetGeometry(savijena);
    EXPECT_EQ(nullptr, NapraviKotuEntiteta(ravna, mgr).kota);

    ClInstanca e;
    e.SetGeometry(spirala);
    e.SetPomakOznake(AcGeVector3d(0, 25, 0));
    SNovaKota k = NapraviKotuEntiteta(e, mgr);
    ASSERT_NE(nullptr, k.kota);
    EXPECT_EQ(EKlasaStilaKotiranja::Sipka, k.kota->GetKlasaStilaKotiranja());
    EXPECT_EQ(Stil(0), k.kota->GetStilKotiranja());
    EXPECT_TRUE(k.tacka.isEqualTo(AcGePoint3d(50, 0, 0)));
    EXPECT_TRUE(k.kota->GetPolozajTeksta().isEqualTo(AcGePoint3d(50, 25, 0)));
    AcGeVector3d pravac = k.kota->GetPravacTeksta();
    EXPECT_TRUE(pravac.normalize().isEqualTo(AcGeVector3d(1, 0, 0)));

    EXPECT_TRUE(DodajKotuEntiteta(k, CId(), mgr, ACDB_MODEL_SPACE));
    EXPECT_EQ(nullptr, k.kota);
    SNovaKota bez;
    EXPECT_TRUE(DodajKotuEntiteta(bez, CId(), mgr, ACDB_MODEL_SPACE));

    CId sipka;
    auto* nova = new CSipka;
    ASSERT_TRUE(mgr.addent(sipka, nova));
    mgr.closeent(nova);
    k = NapraviKotuEntiteta(e, mgr);
    ASSERT_TRUE(DodajKotuEntiteta(k, sipka, mgr, ACDB_MODEL_SPACE));
    EXPECT_EQ(nullptr, k.kota);
    mgr.commit(true);
}

// A slab series in a label style of its own.
class CSerijaUPloci : public ClSerijaUPloci
{
public:
    explicit CSerijaUPloci(int noviStil) { m_bNoviStilOznake = noviStil; }
};

// A slab series is labelled at its label point in the drawing, style class 1. Without the label
// style flag the text stands on the label point; with it the text is moved from a label standing
// on the point to a centred one: half the label's height at the drawing scale across its
// direction, measured with the DejaVu test font (within 1e-9).
TEST_F(KonvertorKoteTest, ASlabSeriesCarriesItsLabel)
{
    AcDbTextStyleTable* t = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getTextStyleTable(t, AcDb::kForWrite));
    for (auto [ime, visina] : {std::pair{L"S3TS1", 10.0}, {L"S3TS2", 5.0}})
    {
        auto* z = new AcDbTextStyleTableRecord;
        z->setName(ime);
        z->setTextSize(visina);
        z->setFileName(L"DejaVuSans");
        t->add(z);
        z->close();
    }
    t->close();
    CBaseManager mgr;
    AcGeMatrix3d m;
    m.entry[0][3] = 100;
    for (int noviStil : {0, 1})
    {
        CSerijaUPloci s(noviStil);
        s.SetTackaOznake(AcGePoint3d(20, 10, 0));
        s.SetSmerOznake(AcGeVector3d(0, 2, 0));
        s.TransformMatrix(m);
        SNovaKota k = NapraviKotuEntiteta(s, mgr);
        ASSERT_NE(nullptr, k.kota) << noviStil;
        EXPECT_EQ((EKlasaStilaKotiranja)1, k.kota->GetKlasaStilaKotiranja());
        EXPECT_EQ(Stil(1), k.kota->GetStilKotiranja());
        EXPECT_TRUE(k.tacka.isEqualTo(AcGePoint3d(120, 10, 0)));
        AcGeVector3d pravac = k.kota->GetPravacTeksta();
        EXPECT_TRUE(pravac.normalize().isEqualTo(AcGeVector3d(0, 1, 0)));
        AcGePoint3d ocekivana(120, 10, 0);
        if (noviStil)
        {
            AcGePoint3d sidro(120, 10, 0);
            AcGeVector3d smer(0, 1, 0), z(0, 0, 1), velicina;
            ASSERT_TRUE(s3poly::DrawDimensionText(nullptr, 1, L"S3TS1", 1, 2, L"xxTT", L"S3TS2", 2,
                                                  ClS3App::GetDrawingScale(), s3poly::GetSystemCharset(), 0,
                                                  s3poly::kKotaEnd, &sidro, &smer, &z, true, &velicina));
            ASSERT_GT(velicina.y, 0);
            // Half the height to the right of the text's direction.
            ocekivana += AcGeVector3d(velicina.y / 2, 0, 0);
        }
        EXPECT_NEAR(ocekivana.x, k.kota->GetPolozajTeksta().x, 1e-9) << noviStil;
        EXPECT_NEAR(ocekivana.y, k.kota->GetPolozajTeksta().y, 1e-9) << noviStil;
    }
}
} // namespace
} // namespace KonvertorKoteTests
