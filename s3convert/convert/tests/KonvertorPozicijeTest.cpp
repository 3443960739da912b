// The constant bar-position converter: every field of the legacy position in current units,
// the canonical transform inverted, hooks by side, a steel outside the standard reported.
#include "s3convert/convert/KonvertorPozicije.h"
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/convert/KonvertorPropisa.h"
#include "s3convert/DbSys/ClStandard.h"
#include "s3convert/DbSys/FiLib.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/S3BaseManager.h"
#include "s3convert/DbSys/SegFunc.h"
#include "s3convert/Config/LegacyTol.h"
#include "entitystore/Id.h"
#include "entitystore/Propis.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace KonvertorPozicijeTests
{
namespace
{
class CPozicija : public ClPozicijaSipke
{
public:
    CPozicija(int celik, int kukaPocetak, int kukaKraj)
    {
        m_nRedniBroj = 7;
        m_nCelik = celik;
        m_Fi = ClFi(L"12", 1.2, 0.888);
        m_bUzengija = 1;
        m_nKukaPocetak = kukaPocetak;
        m_nKukaKraj = kukaKraj;
        m_nKukaPocetakParam = 1;
        m_nKukaKrajParam = 0;
        m_nDeltaKomada = 3;
        m_bVidljiv = 0;
        m_Geometrija.AppendPoint(AcGePoint3d(100, 200, 0));
        m_Geometrija.AppendPoint(AcGePoint3d(100, 500, 0));
    }
    void Geometrija(const s3poly::ClGePolyline3d& p) { m_Geometrija = p; }
};

class KonvertorPozicijeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ClStandard s;
        s.SetStandard(0);
        m_propisi.Napravi(s, CPropis::Ugradjeni(), nullptr, 0);
    }
    CKonvertorPropisa m_propisi;
};
} // namespace

TEST_F(KonvertorPozicijeTest, ConstantPositionTakesEveryField)
{
    CKonvGreske izvestaj;
    const CPozicija stara(1, 1, 1);
    auto nova = KonvertujPozicijuSipke(stara, m_propisi, izvestaj);
    ASSERT_NE(nullptr, nova);
    const auto* p = dynamic_cast<const CPozicijaSipke*>(nova.get());
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(7, p->GetRedniBroj());
    EXPECT_EQ(1, p->GetUzengija());
    EXPECT_EQ(3, p->GetDeltaKomada());
    EXPECT_EQ(0, p->GetVidljiv());
    EXPECT_EQ(m_propisi.DajCelik(1), p->GetStrCelik());
    EXPECT_EQ(std::wstring(L"12"), p->GetStrOblArm().GetString());
    // Both hooks get a side.
    EXPECT_TRUE(p->GetTipKuke(1) == 1 || p->GetTipKuke(1) == 2);
    EXPECT_TRUE(p->GetTipKuke(2) == 1 || p->GetTipKuke(2) == 2);
    // The creator's transform takes the canonical bar back to where the legacy bar lies.
    CTransform T;
    p->GetGeometrijuSipke().GetTransformacijuUkanonskiPolozaj(T, CToler::gDefltTol);
    CTransform nazad = p->GetStvoriteljskuTr();
    ASSERT_TRUE(nazad.InvertujTransformaciju());
    EXPECT_TRUE(nazad.IsEqual(T, CToler::gDefltTol));
    EXPECT_FALSE(izvestaj.ImaGresaka());
}

TEST_F(KonvertorPozicijeTest, NoHookAndFailures)
{
    CKonvGreske izvestaj;
    auto bez = KonvertujPozicijuSipke(CPozicija(0, 0, 0), m_propisi, izvestaj);
    ASSERT_NE(nullptr, bez);
    EXPECT_EQ(0, bez->GetTipKuke(1));
    EXPECT_EQ(0, bez->GetTipKuke(2));

    // A polyline that cannot be converted gives no position.
    CPozicija prazna(0, 1, 1);
    prazna.Geometrija(s3poly::ClGePolyline3d());
    EXPECT_EQ(nullptr, KonvertujPozicijuSipke(prazna, m_propisi, izvestaj));

    // A steel outside the standard: the fallback steel, converted incompletely.
    EKonvGreska vrsta = ekgPriblizno;
    EXPECT_FALSE(izvestaj.DajVrstu(CId(), vrsta));
    // The report names the legacy object of the drawing.
    auto* vanStandarda = new CPozicija(9, 1, 1);
    AcDbObjectId id;
    ASSERT_EQ(Acad::eOk, m_db.addAcDbObject(id, vanStandarda));
    vanStandarda->close();
    S3BaseManager mgr;
    AcDbObject* procitana = mgr.getobjR(id);
    ASSERT_TRUE(procitana);
    auto van = KonvertujPozicijuSipke(*ClPozicijaSipkeBase::cast(procitana), m_propisi, izvestaj);
    mgr.closeobj(procitana);
    ASSERT_NE(nullptr, van);
    EXPECT_EQ(m_propisi.DajCelik(9), dynamic_cast<const CPozicijaSipke&>(*van).GetStrCelik());
    ASSERT_TRUE(izvestaj.DajVrstu(CId(id), vrsta));
    EXPECT_EQ(ekgNepotpuno, vrsta);
}

namespace
{
// The legacy function of the quadrilateral P0 P1 P2 P3, path 0 an arc through its middle when
// given.
ClSegFunc Funkcija(AcGePoint3d p0, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3,
                   const AcGePoint3d* sredina0 = nullptr, const AcGePoint3d* sredina2 = nullptr)
{
    s3poly::ClGePolyline3d p;
    sredina0 ? p.AppendSegment(AcGeCircArc3d(p0, *sredina0, p1)) : p.AppendSegment(AcGeLineSeg3d(p0, p1));
    p.AppendSegment(AcGeLineSeg3d(p1, p2));
    sredina2 ? p.AppendSegment(AcGeCircArc3d(p2, *sredina2, p3)) : p.AppendSegment(AcGeLineSeg3d(p2, p3));
    p.AppendSegment(AcGeLineSeg3d(p3, p0));
    ClSegFunc f;
    EXPECT_EQ(1, f.SetFromPolyline(p));
    return f;
}
} // namespace

// A variable position's segment functions: a segment that keeps its length gives it at both
// ends, one that changes gives the first bar's and the last bar's; the rises are the paths'
// arc heights negated; a stirrup series swaps the ends, a series line gives the length; a
// function of nothing makes none.
TEST(FunkcijaSegmentaTest, FromTheLegacySegmentFunction)
{
    const AcGeTol stara = gLegacyTol;
    SetUpLegacyTol();
    const AcGePoint3d dole(5, -1, 0), gore(5, 4, 0);
    const ClSegFunc pravougaonik = Funkcija({0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0});
    const ClSegFunc trapez = Funkcija({0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 4, 0});
    const ClSegFunc poLukovima = Funkcija({0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}, &dole, &gore);
    const struct
    {
        const char* naziv;
        const ClSegFunc* funkcija;
        int tipSerije;
        double duzinaLinije;
        double pocetak, kraj, gornji, donji, duzina;
    } slucajevi[] = {
        {"constant", &pravougaonik, 0, 0, 5, 5, 0, 0, 10},
        {"changing", &trapez, 0, 0, 4, 8, 0, 0, 10},
        {"changing, of a stirrup series", &trapez, 1, 0, 8, 4, 0, 0, 10},
        {"changing, of a dot series", &trapez, 2, 0, 4, 8, 0, 0, 10},
        {"along a series line", &trapez, 0, 25, 4, 8, 0, 0, 25},
        {"constant along arcs", &poLukovima, 0, 0, 5, 5, 1, 1, 10},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.naziv);
        CFunkcijaSegmenta f;
        ASSERT_TRUE(KonvertujFunkcijuSegmenta(*c.funkcija, c.tipSerije, c.duzinaLinije, f));
        EXPECT_NEAR(c.pocetak, f.GetDsp(), 1e-9);
        EXPECT_NEAR(c.kraj, f.GetDsk(), 1e-9);
        EXPECT_NEAR(c.gornji, f.GetFna(), 1e-9);
        EXPECT_NEAR(c.donji, f.GetFnb(), 1e-9);
        EXPECT_NEAR(c.duzina, f.GetL(), 1e-9);
    }
    CFunkcijaSegmenta f;
    ASSERT_TRUE(KonvertujFunkcijuSegmenta(trapez, 0, 0, f));
    EXPECT_FALSE(KonvertujFunkcijuSegmenta(ClSegFunc(), 0, 0, f));
    EXPECT_NEAR(8, f.GetDsk(), 1e-9);
    gLegacyTol = stara;
}
} // namespace KonvertorPozicijeTests
