// The stirrup series of an imported beam and the representative bars of the second beam-type
// content: series height, division and dimension line from the file's numbers, one stirrup
// position per shape, hoops, the series left out; quantities, schedule and stirrup flag of the
// representative bars and their merging.
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "importcmds/convert/OplataZaImport.h"
#include "importcmds/convert/SerijeUzengija.h"
#include "importcmds/convert/tests/PomocUvoza.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace SerijeUzengijaTests
{
namespace
{
const CToler& tol = CToler::gDefltTol;

// A stirrup series of 8 mm B500B along x from 0 to duzina (metres), of a rectangular stirrup.
CSerijaUzengijaZaExport Serija(double sirina = 0.30, double duzina = 4.0, double precnik = 0.008)
{
    CSerijaUzengijaZaExport s;
    s.m_dPrecnik = precnik;
    s.m_dCelik = 500000;
    s.m_oblikUzengije = CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(sirina, 0.5)));
    s.m_linijaSerije = CPoliLinija2d(CDuz2d(CTacka2d(0, 0), CTacka2d(duzina, 0)), tol);
    s.m_nizDuzinaSegmenata.Add(duzina);
    s.m_nizBrojKomada.Add(11);
    return s;
}

struct SSerija
{
    int pozicija = 0;
    CLinijaSerije linija;
    int specifikacija = -1;
    std::wstring lejer;
};

class SerijeUzengijaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        m_podaci.m_strTipSidrenja = L"C25/30";
    }
    // The import formwork, the series planned into it at 1 / metaraPoJedinici and committed.
    void Uvezi(double metaraPoJedinici = 1.0, bool reprezenti = false)
    {
        PostaviRazmeru(50, metaraPoJedinici);
        NapraviOplatuZaImport(m_oplata);
        ASSERT_FALSE(m_oplata.IsNull());
        CTransform T;
        T.Skaliraj(CTacka::origin, 1.0 / metaraPoJedinici);
        CPlanKreiranja plan;
        if (reprezenti)
            ASSERT_TRUE(m_podaci.MaterijalizujReprezenteSipki(m_oplata, T, tol, plan));
        else
            ASSERT_TRUE(m_podaci.MaterijalizujSerijeUzengija(m_oplata, T, tol, plan));
        CBaseManager mgr;
        ASSERT_TRUE(plan.Primeni(mgr));
    }
    // The stirrup positions (their geometry) and the series under them, in list order.
    void Procitaj(std::vector<CGeometrijaSipke>& pozicije, std::vector<SSerija>& serije) const
    {
        CBaseManager mgr;
        TOtvoreno<const COplata> o{mgr, m_oplata};
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray> niz{o->ObjectArrayR(0)};
        for (int i = 0; niz && i < niz->BrojElemenata(); ++i)
        {
            TOtvoreno<const APozicijaSipke> p{mgr, niz->DajId(i)};
            ASSERT_TRUE(p);
            EXPECT_EQ(1, p->GetUzengija());
            EXPECT_EQ(etkKuka, p->GetTipKuke(1));
            EXPECT_EQ(etkKuka, p->GetTipKuke(2));
            pozicije.push_back(p->GetGeometrijuSipke());
            std::unique_ptr<AEntityIdArray> ent{p->EntityArrayR(1)};
            for (int j = 0; ent && j < ent->BrojElemenata(); ++j)
            {
                TOtvoreno<const CKonstSerijaUpoduznomPreseku> s{mgr, ent->DajId(j)};
                ASSERT_TRUE(s);
                serije.push_back({i, s->GetLinijaSerije(), s->GetSpecifikacija(), s->layer()});
            }
        }
    }
    CPodaciZaImport m_podaci;
    CId m_oplata;
};
} // namespace

// The dimension line's distance: rows of h on the side asked for, the inner side of an arc
// halfway to the centre when the line would pass it.
TEST(ParametarKotneLinije, SideRowsAndArcCentre)
{
    const double h = 0.4, s = 100;
    struct Case
    {
        int strana;
        bool luk;
        double radijus, h, K;
    } cases[] = {
        {2, false, 0, h, 2 * h + 0.1 * s},
        {1, true, 20, h, h + 0.1 * s},
        {-1, false, 0, h, -h - 0.1 * s},
        {0, false, 0, h, -0.1 * s},
        // Radius 0.2 s: -3 rows of a large h pass the centre.
        {-3, true, 0.2 * s, 50, -0.1 * s},
        // Short of the centre: kept.
        {-1, true, 0.2 * s, 5, -5 - 0.1 * s},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.strana);
        EXPECT_NEAR(c.K, ParametarKotneLinije(c.strana, 0.1, c.h, s, c.luk, c.radijus, tol), 1e-9);
    }
}

// The file's segment lengths are metres: ends along the line as parameters, the last left out.
TEST(PodelaSerijeUzengija, LengthsToParameters)
{
    struct Case
    {
        std::vector<double> duzine;
        std::vector<double> podela;
    } cases[] = {
        {{1.0, 2.0, 1.0}, {0.25, 0.75}},
        {{4.0}, {}},
        {{}, {}},
        // Past the line's end: dropped.
        {{3.0, 2.0, 1.0}, {0.75}},
    };
    for (const Case& c : cases)
    {
        CArray<double> d;
        for (double x : c.duzine)
            d.Add(x);
        CArray<double, double> p;
        PodelaSerijeUzengija(d, 4.0, p);
        ASSERT_EQ(int(c.podela.size()), p.GetSize());
        for (int i = 0; i < p.GetSize(); ++i)
            EXPECT_NEAR(c.podela[i], p[i], 1e-12);
    }
}

// Height from the stirrup's width less two diameters, the full width for a narrow stirrup, at
// the drawing's scale; side flag by the side of the dimension line.
TEST_F(SerijeUzengijaTest, HeightAndSide)
{
    struct Case
    {
        double sirina, precnik, metara;
        int strana;
        double visina;
        int uOdnosu;
    } cases[] = {
        {0.30, 0.01, 1.0, 2, 0.28, 0},
        {0.30, 0.01, 0.01, -1, 28.0, 1},
        // 0.03 - 0.02 is not above 0.02: the full width.
        {0.03, 0.005, 1.0, 0, 0.03, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sirina);
        m_podaci.m_nizSerijaUzengija.RemoveAll();
        CSerijaUzengijaZaExport s = Serija(c.sirina, 4.0, c.precnik);
        s.m_nStrana = c.strana;
        m_podaci.m_nizSerijaUzengija.Add(s);
        Uvezi(c.metara);
        std::vector<CGeometrijaSipke> p;
        std::vector<SSerija> serije;
        Procitaj(p, serije);
        ASSERT_EQ(1u, serije.size());
        EXPECT_NEAR(c.visina, serije[0].linija.GetDuzinaVisine(), 1e-9);
        EXPECT_EQ(c.uOdnosu, serije[0].linija.GetUodnosuNaLS());
        EXPECT_NEAR(4.0 / c.metara, serije[0].linija.GetPoli3d().Duzina(), 1e-6);
        EXPECT_EQ(1, serije[0].specifikacija);
        EXPECT_EQ(L"S4_GR", serije[0].lejer);
    }
}

// Segments at the file's lengths; counts for those the array names, the rest as divided.
TEST_F(SerijeUzengijaTest, SegmentsAndCounts)
{
    CSerijaUzengijaZaExport s = Serija();
    s.m_nizDuzinaSegmenata.RemoveAll();
    for (double d : {1.0, 2.0, 1.0})
        s.m_nizDuzinaSegmenata.Add(d);
    s.m_nizBrojKomada.RemoveAll();
    s.m_nizBrojKomada.Add(7);
    m_podaci.m_nizSerijaUzengija.Add(s);
    // Centimetre units: spacings are kept in whole drawing units.
    Uvezi(0.01);
    std::vector<CGeometrijaSipke> p;
    std::vector<SSerija> serije;
    Procitaj(p, serije);
    ASSERT_EQ(1u, serije.size());
    const CLinijaSerije& l = serije[0].linija;
    ASSERT_EQ(3, l.GetSegmenteLS().GetSize());
    EXPECT_NEAR(100.0, l.GetPravaDuzinaSegmenta(0, tol), 1e-6);
    EXPECT_NEAR(200.0, l.GetPravaDuzinaSegmenta(1, tol), 1e-6);
    EXPECT_EQ(7, l.GetSegmenteLS()[0].GetBrojKomada());
    CLinijaSerije podeljena;
    CArray<double, double> podela;
    podela.Add(0.25);
    podela.Add(0.75);
    podeljena.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(400, 0, 0)), CVektor::zVektor, tol);
    podeljena.NapraviPodeluSegmenata(podela, tol);
    for (int j = 1; j < 3; ++j)
        EXPECT_EQ(podeljena.GetSegmenteLS()[j].GetBrojKomada(), l.GetSegmenteLS()[j].GetBrojKomada());
}

// Two series of one stirrup, steel and diameter share one position; another width gets its own.
TEST_F(SerijeUzengijaTest, OnePositionPerShape)
{
    m_podaci.m_nizSerijaUzengija.Add(Serija());
    CSerijaUzengijaZaExport druga = Serija();
    druga.m_linijaSerije = CPoliLinija2d(CDuz2d(CTacka2d(4.5, 0), CTacka2d(5.0, 0)), tol);
    druga.m_nizDuzinaSegmenata[0] = 0.5;
    m_podaci.m_nizSerijaUzengija.Add(druga);
    m_podaci.m_nizSerijaUzengija.Add(Serija(0.25));
    Uvezi();
    std::vector<CGeometrijaSipke> p;
    std::vector<SSerija> serije;
    Procitaj(p, serije);
    ASSERT_EQ(2u, p.size());
    ASSERT_EQ(3u, serije.size());
    EXPECT_EQ(0, serije[0].pozicija);
    EXPECT_EQ(0, serije[1].pozicija);
    EXPECT_EQ(1, serije[2].pozicija);
}

// A hoop: a circle whose lap is the smaller of 30 diameters and 0.8 of its circumference; a hoop
// or a circular line without an arc to take the radius from, and an empty line, are left out.
TEST_F(SerijeUzengijaTest, HoopsAndLinesWithoutShape)
{
    CSerijaUzengijaZaExport obruc = Serija();
    obruc.m_bKruzna = 1;
    obruc.m_oblikUzengije = CPoliLinija2d(CKrug2d(CTacka2d(0.2, 0.2), 0.2), tol);
    m_podaci.m_nizSerijaUzengija.Add(obruc);
    CSerijaUzengijaZaExport pravi = obruc;
    pravi.m_oblikUzengije = CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(0.4, 0.4)));
    pravi.m_dPrecnik = 0.01;
    m_podaci.m_nizSerijaUzengija.Add(pravi);
    CSerijaUzengijaZaExport prazna = Serija(0.35);
    prazna.m_linijaSerije = CPoliLinija2d();
    m_podaci.m_nizSerijaUzengija.Add(prazna);
    CSerijaUzengijaZaExport bezLuka = Serija(0.35);
    CPoliLinija2d l(CDuz2d(CTacka2d(0, 0), CTacka2d(1, 0)), tol);
    int err = 0;
    l.DodajSegment(CLuk2d(CTacka2d(1, 0), CTacka2d(2, 0), 0.5, err), tol, false);
    bezLuka.m_linijaSerije = l;
    m_podaci.m_nizSerijaUzengija.Add(bezLuka);
    Uvezi(0.01);
    std::vector<CGeometrijaSipke> p;
    std::vector<SSerija> serije;
    Procitaj(p, serije);
    ASSERT_EQ(1u, p.size());
    ASSERT_EQ(1u, serije.size());
    CTacka c, t;
    double preklop = 0;
    CVektor n;
    p[0].GetKrug(c, t, preklop, n);
    EXPECT_NEAR(24.0, preklop, 1e-6);
    EXPECT_NEAR(20.0, CVektor(c, t).Duzina(), 1e-6);
}

// Kind 2: representative bars only, with quantities in the schedule or quantity 0 outside it,
// equal ones merged either way; the stirrup flag from the bar; no series.
TEST_F(SerijeUzengijaTest, RepresentativeBarsOfKindTwo)
{
    struct Case
    {
        int kolicine;
        int kolicina, specifikacija;
    } cases[] = {{1, 5, 1}, {0, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kolicine);
        m_podaci.m_nizSipki.RemoveAll();
        m_podaci.m_nizSerijaUzengija.RemoveAll();
        m_podaci.m_nizSerijaUzengija.Add(Serija());
        m_podaci.m_bKolicineUSpecifikaciji = c.kolicine;
        for (int k : {3, 2})
        {
            CExportovanaSipka b;
            b.m_dPrecnik = 0.012;
            b.m_dCelik = 500000;
            b.m_nKolicina = k;
            b.m_nizOsa.Add(Duz(CTacka(0, 0, 0), CTacka(3, 0, 0)));
            m_podaci.m_nizSipki.Add(b);
        }
        CExportovanaSipka u = m_podaci.m_nizSipki[0];
        u.m_nizOsa[0] = Duz(CTacka(0, 1, 0), CTacka(1, 1, 0));
        u.m_bUzengija = 1;
        m_podaci.m_nizSipki.Add(u);
        Uvezi(1.0, true);
        CBaseManager mgr;
        TOtvoreno<const COplata> o{mgr, m_oplata};
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray> niz{o->ObjectArrayR(0)};
        ASSERT_EQ(2, niz->BrojElemenata());
        for (int i = 0; i < 2; ++i)
        {
            TOtvoreno<const APozicijaSipke> p{mgr, niz->DajId(i)};
            ASSERT_TRUE(p);
            EXPECT_EQ(i, p->GetUzengija());
            std::unique_ptr<AEntityIdArray> serije{p->EntityArrayR(1)};
            EXPECT_TRUE(!serije || serije->BrojElemenata() == 0);
            std::unique_ptr<AEntityIdArray> ent{p->EntityArrayR(0)};
            ASSERT_EQ(1, ent->BrojElemenata());
            TOtvoreno<const CReprezent> r{mgr, ent->DajId(0)};
            ASSERT_TRUE(r);
            EXPECT_EQ(i == 0 ? c.kolicina : c.kolicina == 0 ? 0 : 3, r->GetKolicina());
            EXPECT_EQ(c.specifikacija, r->GetSpecifikacija());
            EXPECT_EQ(L"S4_GR", std::wstring(r->layer()));
        }
    }
}
} // namespace SerijeUzengijaTests
