// The memory of bar arrangements: the most similar comparable row, the later of equals, an
// equal entry moved to the end, dialog values found for the same stirrups and outlines drawn
// elsewhere, and nothing of one drawing found from another, also after it was closed.
#include "cmdsections/engine/ZbirkaRasporeedaSipaka.h"
#include "PresekFixture.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace ZbirkaRasporeedaSipakaTests
{
class Proba
{
public:
    static int Rasporeda(const CZbirkaRasporeedaSipaka& z) { return z.m_nizRasporeda.GetSize(); }
    static int PodatakaZaOplatu(const CZbirkaRasporeedaSipaka& z)
    {
        return z.m_nizPodatakaZaOplatu.GetSize();
    }
};

namespace
{
// A place of type tip at ofset holding position v ('w' to 'z': 0 to 3) of formwork 0.
CPodaciTackeSipkeRasporeda M(int tip, double ofset, char v)
{
    CPodaciTackeSipkeRasporeda t;
    t.PostaviPodatke(tip, ofset, 0, v - 'x' + 1, L"B500B", L"12", 0);
    return t;
}

// A row of the drawing with two key places at 0 and 10 holding a and c and secondary places
// between them holding the bars of srednje.
CRasporedSipakaPravca R(uint64_t crtez, char a, const char* srednje, char c, double nivo = 0)
{
    CRasporedSipakaPravca r;
    r.PostaviPodatke(crtez, nivo);
    r.Dodaj(CPodaciUzengijeRasporeda(0, 7));
    r.Dodaj(M(1, 0, a));
    for (int i = 0; srednje[i]; ++i)
        r.Dodaj(M(4, 1 + i, srednje[i]));
    r.Dodaj(M(1, 10, c));
    r.OdrediIndekseKljucnih();
    return r;
}

class ZbirkaRasporeedaSipakaTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        m_bBilaJe = CZbirkaRasporeedaSipaka::gCritSec.Postoji();
        CZbirkaRasporeedaSipaka::gCritSec.Napravi();
        m_crtez = acdbHostApplicationServices()->workingDatabaseSerial();
    }
    void TearDown() override
    {
        if (!m_bBilaJe) CZbirkaRasporeedaSipaka::gCritSec.Obrisi();
        PresekFixture::TearDown();
    }

    // The level of the arrangement found for the query, -1 for none.
    double Nivo(const CRasporedSipakaPravca& upit) const
    {
        CRasporedSipakaPravca nadjen;
        return m_zbirka.NagjiNajslicnijePodatke(upit, nadjen) ? nadjen.DajVisinu() : -1;
    }

    static OCArray<CPoliLinija2d> Obrisi(std::initializer_list<CGabarit2d> gabariti)
    {
        OCArray<CPoliLinija2d> o;
        for (const CGabarit2d& g : gabariti)
            o.Add(CPoliLinija2d(g));
        return o;
    }
    static CGabarit2d G(double x0, double y0, double x1, double y1)
    {
        return CGabarit2d(CTacka2d(x0, y0), CTacka2d(x1, y1));
    }

    CZbirkaRasporeedaSipaka m_zbirka;
    uint64_t m_crtez = 0;
    bool m_bBilaJe = false;
};

TEST_F(ZbirkaRasporeedaSipakaTest, TheMostSimilarComparableRowIsFoundTheLaterOfEquals)
{
    const CRasporedSipakaPravca upit = R(m_crtez, 'x', "y", 'x'); // {x: 2, y: 1}
    EXPECT_EQ(-1, Nivo(upit));
    m_zbirka.DodajPodatke(R(m_crtez, 'x', "x", 'z', 1));  // {x: 2, z: 1}: 2 / (3 + 3 - 2)
    m_zbirka.DodajPodatke(R(m_crtez, 'x', "z", 'z', 2));  // {x: 1, z: 2}: 0.2, later but less similar
    m_zbirka.DodajPodatke(R(m_crtez, 'x', "yy", 'x', 3)); // {x: 2, y: 2}: 3 / (3 + 4 - 3)
    EXPECT_EQ(3, Nivo(upit));
    m_zbirka.DodajPodatke(R(m_crtez + 1, 'x', "y", 'x', 4)); // another drawing
    m_zbirka.DodajPodatke(R(m_crtez, 'x', "yx", 'y', 5));    // {x: 2, y: 2}: as similar, later
    EXPECT_EQ(5, Nivo(upit));

    // A row without places finds nothing; nor does a row whose key places differ.
    CRasporedSipakaPravca prazan;
    prazan.PostaviPodatke(m_crtez, 0);
    prazan.Dodaj(CPodaciUzengijeRasporeda(0, 7));
    EXPECT_EQ(-1, Nivo(prazan));
    CRasporedSipakaPravca pomeren = upit;
    pomeren.Dodaj(M(1, 20, 'x'));
    pomeren.OdrediIndekseKljucnih();
    EXPECT_EQ(-1, Nivo(pomeren));
    // Rows that share no bar are still comparable, with similarity 0: the last one is found.
    EXPECT_EQ(5, Nivo(R(m_crtez, 'w', "w", 'w')));
}

TEST_F(ZbirkaRasporeedaSipakaTest, AnEqualEntryMovesToTheEndAndAnotherEnvelopeHeightIsAdded)
{
    const CRasporedSipakaPravca a = R(m_crtez, 'x', "y", 'x', 1), b = R(m_crtez, 'x', "y", 'x', 2);
    m_zbirka.DodajPodatke(a);
    m_zbirka.DodajPodatke(b);
    EXPECT_EQ(2, Nivo(a));
    m_zbirka.DodajPodatke(a);
    EXPECT_EQ(2, Proba::Rasporeda(m_zbirka));
    EXPECT_EQ(1, Nivo(a));
    CRasporedSipakaPravca visa = b;
    visa.PostaviVisinuGabarita(30);
    m_zbirka.DodajPodatke(visa);
    EXPECT_EQ(3, Proba::Rasporeda(m_zbirka));
    CRasporedSipakaPravca nadjen;
    ASSERT_EQ(1, m_zbirka.NagjiNajslicnijePodatke(a, nadjen));
    EXPECT_EQ(30, nadjen.DajVisinuGabarita());
    EXPECT_EQ(3, nadjen.DajNizPodatakaTacaka().GetSize()); // a whole copy
}

TEST_F(ZbirkaRasporeedaSipakaTest, DialogValuesAreFoundForTheSameStirrupsAndOutlinesDrawnElsewhere)
{
    OCArray<CPodaciUzengijeRasporeda> uzengije, obrnute;
    uzengije.Add(CPodaciUzengijeRasporeda(3, 1));
    uzengije.Add(CPodaciUzengijeRasporeda(3, 2));
    obrnute.Add(uzengije[1]);
    obrnute.Add(uzengije[0]);
    CPodaciZaOplatu zapamcen;
    zapamcen.PostaviOplate(uzengije, Obrisi({G(100, 50, 140, 110), G(90, 110, 150, 125)}));
    CArray<double> rastojanja;
    rastojanja.Add(2.5);
    zapamcen.PostaviPodatkeDijaloga(rastojanja, 3, 1, 12, 14, 2, 1, L"Stil 1");
    EXPECT_EQ(m_crtez, zapamcen.DajCrtez());
    EXPECT_TRUE(CTacka2d(10, 0) == zapamcen.DajObrise()[0].GetGabarit().GetMinTeme());
    EXPECT_TRUE(CTacka2d(0, 60) == zapamcen.DajObrise()[1].GetGabarit().GetMinTeme());
    m_zbirka.DodajPodatke(zapamcen);

    CPodaciZaOplatu upit, nadjen;
    upit.PostaviOplate(obrnute, Obrisi({G(-400, 70, -360, 130), G(-410, 130, -350, 145)}));
    ASSERT_EQ(1, m_zbirka.NagjiJednakePodatke(upit, nadjen));
    EXPECT_EQ(1, nadjen.DajRastojanjaSegmenata().GetSize());
    EXPECT_EQ(3, nadjen.DajRastojanje());
    EXPECT_EQ(1, nadjen.DajPlocu());
    EXPECT_EQ(12, nadjen.DajPlocuLevo());
    EXPECT_EQ(14, nadjen.DajPlocuDesno());
    EXPECT_EQ(2, nadjen.DajPolozajPloce());
    EXPECT_EQ(1, nadjen.DajStranePloce());
    EXPECT_TRUE(nadjen.DajStilKote() == L"Stil 1");

    // Stored again with another payload: the entry is replaced, not added.
    upit.PostaviPodatkeDijaloga(rastojanja, 7, 0, 0, 0, -1, -1, L"");
    m_zbirka.DodajPodatke(upit);
    EXPECT_EQ(1, Proba::PodatakaZaOplatu(m_zbirka));
    ASSERT_EQ(1, m_zbirka.NagjiJednakePodatke(zapamcen, nadjen));
    EXPECT_EQ(7, nadjen.DajRastojanje());

    const struct
    {
        const char* ime;
        OCArray<CPoliLinija2d> obrisi;
        int uzengija;
    } drugi[] = {
        {"an outline of another size", Obrisi({G(100, 50, 141, 110), G(90, 110, 150, 125)}), 2},
        {"the outlines apart otherwise", Obrisi({G(100, 50, 140, 110), G(90, 111, 150, 126)}), 2},
        {"one outline", Obrisi({G(100, 50, 140, 110)}), 2},
        {"another stirrup", Obrisi({G(100, 50, 140, 110), G(90, 110, 150, 125)}), 4},
    };
    for (const auto& d : drugi)
    {
        OCArray<CPodaciUzengijeRasporeda> u = uzengije;
        u[1] = CPodaciUzengijeRasporeda(3, d.uzengija);
        CPodaciZaOplatu q;
        q.PostaviOplate(u, d.obrisi);
        EXPECT_EQ(0, m_zbirka.NagjiJednakePodatke(q, nadjen)) << d.ime;
    }
}

// A drawing opened after another was closed may lie where the closed one lay; what was
// remembered of the closed one is not found from it.
TEST_F(ZbirkaRasporeedaSipakaTest, NothingOfAClosedDrawingIsFoundFromTheNextOne)
{
    OCArray<CPodaciUzengijeRasporeda> uzengije;
    uzengije.Add(CPodaciUzengijeRasporeda(0, 1));
    const OCArray<CPoliLinija2d> obrisi = Obrisi({G(0, 0, 40, 60)});
    CPodaciZaOplatu podaci;
    podaci.PostaviOplate(uzengije, obrisi);
    m_zbirka.DodajPodatke(podaci);
    m_zbirka.DodajPodatke(R(m_crtez, 'x', "y", 'x'));
    CPodaciZaOplatu nadjen;
    ASSERT_EQ(1, m_zbirka.NagjiJednakePodatke(podaci, nadjen));
    ASSERT_EQ(0, Nivo(R(m_crtez, 'x', "y", 'x')));

    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_db.reset();
    m_db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    ASSERT_TRUE(CDokument::InitDocument(m_db.get()));
    const uint64_t novi = acdbHostApplicationServices()->workingDatabaseSerial();
    EXPECT_NE(m_crtez, novi);
    CPodaciZaOplatu upit;
    upit.PostaviOplate(uzengije, obrisi);
    EXPECT_EQ(0, m_zbirka.NagjiJednakePodatke(upit, nadjen));
    EXPECT_EQ(-1, Nivo(R(novi, 'x', "y", 'x')));
}
} // namespace
} // namespace ZbirkaRasporeedaSipakaTests
