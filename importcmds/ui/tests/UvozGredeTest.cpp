// The drivers of beam-type content: empty content draws nothing, the reference corner lands on
// the placement point (0.01 m short of a line of no width), the drawing's units scale the
// content, and a beam becomes formwork lines, a current import formwork, its bars and its
// stirrup series.
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "testkit/CrtezFixture.h"
#include "host/AcDbPolyline.h"

#include <gtest/gtest.h>

namespace UvozGredeTests
{
namespace
{
CSegment Duz(CTacka const& a, CTacka const& b)
{
    CSegment s;
    s.m_duz.SetTemena(a, b);
    return s;
}

class UvozGredeTest : public CrtezFixture
{
protected:
    void Metara(double m)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetKolikoJeMetaraACADUnit(m);
        mgr.closeobj(d);
    }
    // The first and last point of the polylines of model space, in order.
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> Linije()
    {
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> out;
        for (AcDbObjectId id : ModelSpace(*m_db))
        {
            AcDbPolyline* p = nullptr;
            if (acdbOpenObject(p, id, AcDb::kForRead) != Acad::eOk) continue;
            AcGePoint3d a, b;
            p->getPointAt(0, a);
            p->getPointAt(p->numVerts() - 1, b);
            EXPECT_STREQ(L"S4_OP", p->layer());
            out.push_back({a, b});
            p->close();
        }
        return out;
    }
    CTransform J() const
    {
        CTransform t;
        t.Transliraj(CVektor(CTacka::origin, CTacka(10, 5, 0)));
        return t;
    }
    CPodaciZaImport m_podaci;
};
} // namespace

TEST_F(UvozGredeTest, EmptyContentDrawsNothing)
{
    auto oplate = []
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        std::unique_ptr<AObjectIdArray> niz{d ? d->ObjectArrayR(0) : nullptr};
        const int n = niz ? niz->BrojElemenata() : -1;
        if (d) mgr.closeobj(d);
        return n;
    };
    const size_t pre = ModelSpace(*m_db).size();
    const int oplataPre = oplate();
    EXPECT_EQ(0, m_podaci.MaterijalizujGredu(J()));
    EXPECT_EQ(0, m_podaci.MaterijalizujReprezente(J()));
    EXPECT_EQ(pre, ModelSpace(*m_db).size());
    EXPECT_EQ(oplataPre, oplate());
}

// The outline's reference corner on the placement point, in drawing units; a line without width
// in x (or y) starts 0.01 m right of (above) it.
TEST_F(UvozGredeTest, ReferenceCornerAndUnits)
{
    struct Case
    {
        const char* name;
        double metara;
        bool vertikalna;
        double x0, y0, x1, y1;
    } cases[] = {
        // No height either: 0.01 m above.
        {"horizontal line, metres", 1.0, false, 10, 5.01, 10 + 4, 5.01},
        {"horizontal line, centimetres", 0.01, false, 10, 6, 10 + 400, 6},
        {"vertical line, metres", 1.0, true, 10.01, 5, 10.01, 7},
        {"vertical line, centimetres", 0.01, true, 11, 5, 11, 205},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Metara(c.metara);
        m_podaci.m_nizSegmenataOplate.RemoveAll();
        if (c.vertikalna)
            m_podaci.m_nizSegmenataOplate.Add(Duz(CTacka(3, 1, 0), CTacka(3, 3, 0)));
        else
            m_podaci.m_nizSegmenataOplate.Add(Duz(CTacka(-2, 1, 0), CTacka(2, 1, 0)));
        EXPECT_EQ(1, m_podaci.MaterijalizujGredu(J()));
        const auto l = Linije();
        ASSERT_EQ(1u, l.size());
        EXPECT_NEAR(c.x0, l[0].first.x, 1e-9);
        EXPECT_NEAR(c.y0, l[0].first.y, 1e-9);
        EXPECT_NEAR(c.x1, l[0].second.x, 1e-9);
        EXPECT_NEAR(c.y1, l[0].second.y, 1e-9);
    }
}

// A beam: its outline, a current formwork "Export" with a bar position and a stirrup position
// holding its series.
TEST_F(UvozGredeTest, BeamBecomesFormworkBarsAndSeries)
{
    Metara(0.01);
    m_podaci.m_strTipSidrenja = L"C25/30";
    const double o[][4] = {{0, 0, 5, 0}, {5, 0, 5, 0.5}, {5, 0.5, 0, 0.5}, {0, 0.5, 0, 0}};
    for (const auto& t : o)
        m_podaci.m_nizSegmenataOplate.Add(Duz(CTacka(t[0], t[1], 0), CTacka(t[2], t[3], 0)));
    CExportovanaSipka b;
    b.m_dPrecnik = 0.016;
    b.m_dCelik = 500000;
    b.m_nKolicina = 2;
    b.m_nizOsa.Add(Duz(CTacka(0.03, 0.05, 0), CTacka(4.97, 0.05, 0)));
    m_podaci.m_nizSipki.Add(b);
    CSerijaUzengijaZaExport s;
    s.m_dPrecnik = 0.008;
    s.m_dCelik = 500000;
    s.m_oblikUzengije = CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(0.26, 0.46)));
    s.m_linijaSerije = CPoliLinija2d(CDuz2d(CTacka2d(0.05, 0.25), CTacka2d(4.95, 0.25)), CToler::gDefltTol);
    s.m_nizDuzinaSegmenata.Add(4.9);
    s.m_nizBrojKomada.Add(21);
    m_podaci.m_nizSerijaUzengija.Add(s);
    EXPECT_EQ(1, m_podaci.MaterijalizujGredu(J()));
    EXPECT_EQ(4u, Linije().size());

    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    const CId oplata = d->GetTekucaOplata();
    mgr.closeobj(d);
    TOtvoreno<const COplata> f{mgr, oplata};
    ASSERT_TRUE(f);
    EXPECT_EQ(CString(L"Export"), f->GetNaziv());
    std::unique_ptr<AObjectIdArray> niz{f->ObjectArrayR(0)};
    ASSERT_EQ(2, niz->BrojElemenata());
    int uzengija = 0, serija = 0, sipki = 0;
    for (int i = 0; i < 2; ++i)
    {
        TOtvoreno<const APozicijaSipke> p{mgr, niz->DajId(i)};
        ASSERT_TRUE(p);
        uzengija += p->GetUzengija();
        std::unique_ptr<AEntityIdArray> e0{p->EntityArrayR(0)}, e1{p->EntityArrayR(1)};
        sipki += e0 ? e0->BrojElemenata() : 0;
        serija += e1 ? e1->BrojElemenata() : 0;
    }
    EXPECT_EQ(1, uzengija);
    EXPECT_EQ(1, sipki);
    EXPECT_EQ(1, serija);
}
} // namespace UvozGredeTests
