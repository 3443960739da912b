// The bar converter: an instance placed on its planned position (refused when its shape is
// another), mirrored when a straight bar lies mirrored, hooks and end marks into pointer kinds,
// count, text and flags; a representative with its own geometry and hook sides.
#include "s3convert/convert/KonvertorSipke.h"
#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/convert/KonvertorGeometrije.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/S3BaseManager.h"
#include "s3convert/DbSys/SpecifikatorBase.h"
#include "entitystore/Id.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace KonvertorSipkeTests
{
namespace
{
using s3poly::ClGePolyline3d;

// A specifier: a drawn entity of the instance base that is no bar.
class CSpecifikator : public ClSpecifikatorBase
{
public:
    int IsVisible() const override { return 1; }
    int IsShownByFilter() const override { return 1; }
    int AddStartHook(ClGePolyline3d&) const override { return 1; }
    int AddEndHook(ClGePolyline3d&) const override { return 1; }
    int GetTipKukePocetak() const override { return 0; }
    int GetTipKukeKraj() const override { return 0; }
    AcDbObjectId ChangePozicija(const AcDbObjectId&, int) override { return m_ParentId; }
    AcDbObjectId GetEntityId() const override { return AcDbObjectId(); }
    void SetEntityId(const AcDbObjectId&) override {}
};

// An L of 100 along x and 40 up, or a straight bar of 100.
ClGePolyline3d Oblik(bool savijen, double duzina = 100)
{
    ClGePolyline3d p;
    p.AppendPoint(AcGePoint3d(0, 0, 0));
    p.AppendPoint(AcGePoint3d(duzina, 0, 0));
    if (savijen) p.AppendPoint(AcGePoint3d(duzina, 40, 0));
    return p;
}

class KonvertorSipkeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
        m_oplata = static_cast<ClS3App*>(o)->GetOplate().GetAt(0);
        o->close();
    }
    void TearDown() override
    {
        UnregisterLegacyClasses();
        DokumentFixture::TearDown();
    }
    // A legacy position of the shape with start hook kind 1 and end hook kind 0, planned as a
    // new position and put in the map; its legacy id.
    AcDbObjectId Pozicija(const ClGePolyline3d& oblik, bool uMapi = true)
    {
        ClOplata* oplata = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForWrite));
        auto* p = new ClPozicijaSipke;
        p->SetGeometry(oblik);
        EXPECT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        oplata->close();
        const AcDbObjectId id = p->objectId();
        p->close();
        const CKonvertovanaGeometrija g(oblik);
        auto nova = std::make_unique<CPozicijaSipke>();
        nova->SetGeometrijuSipke(g.GetGeometrija());
        nova->SetTipKuke(1, 1);
        nova->SetTipKuke(2, 0);
        if (m_novaOplata < 0) m_novaOplata = m_plan.DodajOplatu(std::make_unique<COplata>());
        const int indeks = m_plan.DodajPozicijuNoveOplate(m_novaOplata, std::move(nova));
        if (uMapi) m_mapa.SetPlan(CId(id), indeks);
        return id;
    }
    // A drawn bar of the position, its shape placed by the matrix; open for writing.
    template <class T>
    T* Sipka(const AcDbObjectId& pozicija, const ClGePolyline3d& oblik, const AcGeMatrix3d& m)
    {
        S3DbObject* p = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForWrite));
        auto* e = new T;
        e->SetGeometry(oblik);
        e->TransformMatrix(m);
        EXPECT_EQ(Acad::eOk, p->GetChildrenArray(T::desc())->AppendEntity(e));
        p->close();
        return e;
    }
    std::unique_ptr<ASipka> Konvertuj(const ClInstancaBase& e)
    {
        S3BaseManager legacy(&m_db);
        return KonvertujSipku(e, legacy, m_plan, m_mapa);
    }

    AcDbObjectId m_oplata;
    CPlanKreiranja m_plan;
    MapaIdova m_mapa;
    int m_novaOplata = -1;
};

AcGeMatrix3d Pomak(double x, double y)
{
    AcGeMatrix3d m;
    m.entry[0][3] = x;
    m.entry[1][3] = y;
    return m;
}

// An instance lies where the transform takes its position's bar: its own shape turned in its
// frame, its frame moved in the drawing; a shape of another length, and an entity that is no
// bar, are not converted; without its position in the map it keeps no placing.
TEST_F(KonvertorSipkeTest, InstancePlacedOnItsPosition)
{
    const AcDbObjectId pozicija = Pozicija(Oblik(true));
    const struct
    {
        const char* ime;
        double duzina;
        bool konvertovana;
    } redovi[] = {{"congruent", 100, true}, {"longer", 120, false}};
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(r.ime);
        ClGePolyline3d oblik = Oblik(true, r.duzina);
        oblik.SetLCS(AcGeMatrix3d::rotation(0.5, AcGeVector3d(0, 0, 1)));
        ClInstanca* e = Sipka<ClInstanca>(pozicija, oblik, Pomak(300, 200));
        std::unique_ptr<ASipka> nova = Konvertuj(*e);
        EXPECT_EQ(r.konvertovana, nova != nullptr);
        if (nova)
        {
            ASSERT_NE(nullptr, dynamic_cast<CSipka*>(nova.get()));
            const AcGeMatrix3d T = nova->GetTransform().GetAcGeMatrix3d();
            ClGePolyline3d svet;
            e->GetWorldGeometry(svet);
            for (int i = 0; i < 3; ++i)
            {
                AcGePoint3d naPoziciji, naCrtezu;
                Oblik(true).PGetAt(i, naPoziciji);
                svet.PGetAt(i, naCrtezu);
                EXPECT_TRUE(naPoziciji.transformBy(T).isEqualTo(naCrtezu, AcGeTol())) << i;
            }
        }
        e->close();
    }
    ClInstanca* bezMape = Sipka<ClInstanca>(Pozicija(Oblik(true), false), Oblik(true), AcGeMatrix3d());
    std::unique_ptr<ASipka> nova = Konvertuj(*bezMape);
    ASSERT_NE(nullptr, nova);
    EXPECT_TRUE(nova->GetTransform().GetAcGeMatrix3d().isEqualTo(AcGeMatrix3d()));
    bezMape->close();
    CSpecifikator specifikator;
    specifikator.SetGeometry(Oblik(true));
    EXPECT_EQ(nullptr, Konvertuj(specifikator));
}

// A straight instance whose frame is mirrored against its position's gets the mirror in its
// transform, which then turns the orientation; one that is not, none.
TEST_F(KonvertorSipkeTest, AMirroredStraightInstanceGetsTheMirror)
{
    const AcDbObjectId pozicija = Pozicija(Oblik(false));
    AcGeMatrix3d ogledalo;
    ogledalo.entry[1][1] = -1;
    for (bool zrcaljena : {false, true})
    {
        SCOPED_TRACE(zrcaljena);
        ClGePolyline3d oblik = Oblik(false);
        if (zrcaljena) oblik.SetLCS(ogledalo);
        ClInstanca* e = Sipka<ClInstanca>(pozicija, oblik, AcGeMatrix3d());
        std::unique_ptr<ASipka> nova = Konvertuj(*e);
        ASSERT_NE(nullptr, nova);
        EXPECT_EQ(zrcaljena, nova->GetTransform().Determinanta() < 0);
        e->close();
    }
    // A bent instance drawn mirrored: the congruence places it, no mirror is added on top.
    const AcDbObjectId savijena = Pozicija(Oblik(true));
    ClGePolyline3d oblik = Oblik(true);
    oblik.SetLCS(ogledalo);
    ClInstanca* e = Sipka<ClInstanca>(savijena, oblik, Pomak(300, 200));
    std::unique_ptr<ASipka> nova = Konvertuj(*e);
    ASSERT_NE(nullptr, nova);
    const AcGeMatrix3d T = nova->GetTransform().GetAcGeMatrix3d();
    ClGePolyline3d svet;
    e->GetWorldGeometry(svet);
    for (int i = 0; i < 3; ++i)
    {
        AcGePoint3d naPoziciji, naCrtezu;
        Oblik(true).PGetAt(i, naPoziciji);
        svet.PGetAt(i, naCrtezu);
        EXPECT_TRUE(naPoziciji.transformBy(T).isEqualTo(naCrtezu, AcGeTol())) << i;
    }
    e->close();
}

// Count, text, sides and flags; the specification only for a counted bar; a hook at an end
// leaves it no pointer, an end mark without a hook gives one on a side.
TEST_F(KonvertorSipkeTest, FieldsAndPointerKinds)
{
    const AcDbObjectId pozicija = Pozicija(Oblik(true));
    for (int broj : {0, 3})
    {
        SCOPED_TRACE(broj);
        ClInstanca* e = Sipka<ClInstanca>(pozicija, Oblik(true), AcGeMatrix3d());
        e->SetBrojKomada(broj);
        e->SetTekst(L"gore");
        e->SetObostrano(1);
        e->SetPrikazZaobljen(1);
        e->SetPokazivacPocetak(1);
        e->SetPokazivacKraj(1);
        std::unique_ptr<ASipka> nova = Konvertuj(*e);
        ASSERT_NE(nullptr, nova);
        EXPECT_EQ(broj, nova->GetKolicina());
        EXPECT_EQ(broj > 0, nova->GetSpecifikacija() != 0);
        EXPECT_EQ(CString(L"gore"), nova->GetKomentar());
        EXPECT_EQ(1, nova->GetObostrano());
        EXPECT_EQ(1, nova->GetPrikazZaobljen());
        EXPECT_EQ(0, nova->GetTipPokazivaca(1)); // the position's start hook
        const int kraj = nova->GetTipPokazivaca(2);
        EXPECT_TRUE(kraj == 1 || kraj == 2) << kraj;
        e->close();
    }
}

// A representative keeps its own geometry and gets the sides of its own hooks.
TEST_F(KonvertorSipkeTest, RepresentativeWithItsOwnHooks)
{
    const AcDbObjectId pozicija = Pozicija(Oblik(true));
    ClReprezent* r = Sipka<ClReprezent>(pozicija, Oblik(true, 70), Pomak(10, 0));
    r->SetTipKukePocetak(1);
    std::unique_ptr<ASipka> nova = Konvertuj(*r);
    ASSERT_NE(nullptr, nova);
    auto* reprezent = dynamic_cast<CReprezent*>(nova.get());
    ASSERT_NE(nullptr, reprezent);
    EXPECT_TRUE(reprezent->GetTipKuke(1) == 1 || reprezent->GetTipKuke(1) == 2);
    EXPECT_EQ(0, reprezent->GetTipKuke(2));
    EXPECT_EQ(0, nova->GetTipPokazivaca(1));
    EXPECT_NEAR(70 + 40, reprezent->GetGeometrijuSipke().GetPoliLinija3d().Duzina(), 1e-9);
    r->close();
}
} // namespace
} // namespace KonvertorSipkeTests
