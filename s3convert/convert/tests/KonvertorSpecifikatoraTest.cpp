// The specifier converter: a specifier over a planned bar of a planned position, placed by the
// congruence of its own shape and its matrix, of the default specifier style and with the
// legacy display flags; a target that was not converted, or is no bar of a position, and a
// shape that is not the position's give nothing.
#include "s3convert/convert/KonvertorSpecifikatora.h"
#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/convert/KonvertorGeometrije.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/Spector/Specifikator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Id.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "entitystore/Specifikator.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "testkit/DokumentFixture.h"
#include "testkit/DodajUModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace KonvertorSpecifikatoraTests
{
namespace
{
using s3poly::ClGePolyline3d;

// An L of the length along x and 40 up.
ClGePolyline3d Oblik(double duzina = 100)
{
    ClGePolyline3d p;
    p.AppendPoint(AcGePoint3d(0, 0, 0));
    p.AppendPoint(AcGePoint3d(duzina, 0, 0));
    p.AppendPoint(AcGePoint3d(duzina, 40, 0));
    return p;
}

AcGeMatrix3d Pomak(double x, double y)
{
    AcGeMatrix3d m;
    m.entry[0][3] = x;
    m.entry[1][3] = y;
    return m;
}

class KonvertorSpecifikatoraTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySpecifier(&gLegacyAppData, nullptr));
        const CKonvertovanaGeometrija g(Oblik());
        auto pozicija = std::make_unique<CPozicijaSipke>();
        pozicija->SetGeometrijuSipke(g.GetGeometrija());
        const int oplata = m_plan.DodajOplatu(std::make_unique<COplata>());
        const int p = m_plan.DodajPozicijuNoveOplate(oplata, std::move(pozicija));
        m_sipka = m_plan.DodajEntitet(p, 0, std::make_unique<CSipka>());
        m_bezPozicije = m_plan.DodajEntitet(CId(), 0, std::make_unique<CSipka>());
    }
    void TearDown() override
    {
        UnregisterLegacySpecifier();
        UnregisterLegacyClasses();
        DokumentFixture::TearDown();
    }
    // A legacy entity standing for a converted target; its id in the map to the planned one.
    AcDbObjectId Cilj(int planiran)
    {
        auto* e = new ClInstanca;
        e->SetGeometry(Oblik());
        const AcDbObjectId id = DodajUModel(m_db, e);
        if (planiran >= 0) m_mapa.SetPlan(CId(id), planiran);
        return id;
    }

    CPlanKreiranja m_plan;
    MapaIdova m_mapa;
    int m_sipka = -1, m_bezPozicije = -1;
};
} // namespace

TEST_F(KonvertorSpecifikatoraTest, OverThePlannedBarOfItsPosition)
{
    const struct
    {
        const char* ime;
        int cilj; // -2: a target not in the map
        double duzina;
        bool konvertovan;
    } redovi[] = {
        {"congruent", 0, 100, true},
        {"another shape", 0, 120, false},
        {"target not converted", -2, 100, false},
        {"bar without a position", 1, 100, false},
    };
    CBaseManager mgr(&m_db);
    CString stil;
    if (const CDokument* dokument = CDokument::getR(mgr))
    {
        stil = dokument->GetStilKoteR().DajDefaultNazivStila(5, 0);
        mgr.closeobj(dokument);
    }
    EXPECT_FALSE(stil.IsEmpty());
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(r.ime);
        ClSpecifikator stari;
        ClGePolyline3d oblik = Oblik(r.duzina);
        oblik.SetLCS(AcGeMatrix3d::rotation(0.5, AcGeVector3d(0, 0, 1)));
        stari.SetGeometry(oblik);
        stari.TransformMatrix(Pomak(300, 200));
        stari.SetPrikazZaobljen(1);
        stari.SetPrikazSaDebljinom(1);
        stari.SetTargetId(Cilj(r.cilj == -2 ? -1 : r.cilj == 0 ? m_sipka : m_bezPozicije));
        SKonvertovanSpecifikator novi = KonvertujSpecifikator(stari, mgr, m_plan, m_mapa);
        EXPECT_EQ(r.konvertovan, (bool)novi);
        if (!novi) continue;
        EXPECT_EQ(m_sipka, novi.entitet);
        EXPECT_EQ(stil, novi.specifikator->GetStilKotiranja());
        EXPECT_EQ(1, novi.specifikator->GetPrikazZaobljen());
        EXPECT_EQ(1, novi.specifikator->GetPrikazSaDebljinom());
        // The transform takes the position's bar onto the legacy specifier in the drawing.
        const AcGeMatrix3d T = novi.specifikator->GetTransform().GetAcGeMatrix3d();
        ClGePolyline3d svet;
        stari.GetWorldGeometry(svet);
        for (int i = 0; i < 3; ++i)
        {
            AcGePoint3d naPoziciji, naCrtezu;
            Oblik().PGetAt(i, naPoziciji);
            svet.PGetAt(i, naCrtezu);
            EXPECT_TRUE(naPoziciji.transformBy(T).isEqualTo(naCrtezu, AcGeTol())) << i;
        }
    }
    // Into the plan: one more planned entity, a specifier.
    ClSpecifikator stari;
    stari.SetGeometry(Oblik());
    stari.SetTargetId(Cilj(m_sipka));
    const int pre = m_plan.BrojEntiteta();
    ASSERT_TRUE(PlanirajSpecifikator(stari, mgr, m_plan, m_mapa));
    ASSERT_EQ(pre + 1, m_plan.BrojEntiteta());
    EXPECT_NE(nullptr, dynamic_cast<const CSpecifikator*>(m_plan.Entitet(pre)));
}
} // namespace KonvertorSpecifikatoraTests
