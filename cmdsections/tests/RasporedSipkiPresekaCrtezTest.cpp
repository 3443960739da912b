// The bar arrangement against a drawing: the stirrup positions' diameters, the circular
// stirrup, the check of assigned positions and the orientations of a stirrup position.
#include "PresekFixture.h"
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "cmdsections/kernel/KljucMesta.h"
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "cmdsections/kernel/TopoloskaMapaSipki.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Vektor.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace RasporedCrtezTests
{
namespace
{
CToler const kTol;

// The first corner is repeated at the end, which closes the stirrup and gives it four sides.
CPoliLinija3d Pravougaonik()
{
    return Poli({CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 0), CTacka(0, 50, 0), CTacka(0, 0, 0)});
}

// Turns about the z axis through the origin, so a flat shape stays in the section plane; the angle
// is in radians.
CTransform Rotacija(double ugao)
{
    CTransform t;
    t.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), ugao);
    return t;
}
} // namespace

class RasporedSipkiPresekaCrtez : public PresekFixture
{
protected:
    // A position of 12 mm bars in a new drawing of its own, that is then left open or closed.
    CId PozicijaDrugogCrteza(std::unique_ptr<AcDbDatabase>& db)
    {
        // The caller owns the new drawing through db and decides how long it lives.
        db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        EXPECT_TRUE(CDokument::InitDocument(db.get()));
        // m_oplata points at the new drawing's formwork only for the call of Pozicija. It and the
        // working database are both put back before the return, so that the test goes on in its
        // own drawing.
        CId const oplata = m_oplata;
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            m_oplata = d->GetTekucaOplata();
            mgr.closeobj(d);
        }
        CId const id = Pozicija(L"B500B", L"12");
        m_oplata = oplata;
        acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
        return id;
    }
};

TEST_F(RasporedSipkiPresekaCrtez, StirrupDiametersComeFromTheirPositions)
{
    CGeometrijaSipke const g(Pravougaonik());
    OCArray<CId> pozicije;
    pozicije.Add(Pozicija(L"B500B", L"8", &g));
    OCArray<CPoliLinija3d> uzengije;
    uzengije.Add(Pravougaonik());
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(r.NapraviOdUzengija(uzengije, pozicije, kTol));
    ASSERT_EQ(1, r.m_aFi.GetSize());
    // The bar is given in millimetres and the diameter is kept in centimetres, so 8 becomes 0.8.
    EXPECT_NEAR(0.8, r.m_aFi[0], 1e-9);
    EXPECT_EQ(pozicije[0], r.m_aPozicije[0]);
    EXPECT_EQ(0, r.m_bKruzna);
    EXPECT_EQ(4, r.m_aLinije.GetSize());
}

TEST_F(RasporedSipkiPresekaCrtez, OneCircularStirrupGivesTheCircleAndOneLineWithoutCorners)
{
    CGeometrijaSipke krug;
    // Centre (100, 40) and the point (120, 40) on the circle give radius 20, so the length
    // expected below is 2 * pi * 20, about 125.7, with a margin of 6.
    ASSERT_TRUE(krug.SetKrug(CTacka(100, 40, 0), CTacka(120, 40, 0), 5, CVektor(0, 0, 1)));
    OCArray<CId> pozicije;
    pozicije.Add(Pozicija(L"B500B", L"8", &krug));
    CRasporedSipkiPreseka r;
    // No polylines are passed here: the stirrup must come from the shape stored in its position.
    r.UcitajPozicijeUzengija(pozicije);
    EXPECT_EQ(1, r.m_bKruzna);
    ASSERT_EQ(1, r.m_aUzengije.GetSize());
    EXPECT_GT(r.m_aUzengije[0].BrojSegmenata(), 0);
    EXPECT_NEAR(2 * std::numbers::pi * 20, r.m_aUzengije[0].Duzina(), 6);
    ASSERT_EQ(1, r.m_aLinije.GetSize());
    ASSERT_NE(nullptr, r.m_aLinije[0].GetSegment());
    EXPECT_EQ(CSegment2d::SG_DUZ2D, r.m_aLinije[0].GetSegment()->tip());
    // The single line only stands in for the circle: its segment has zero length, and its rows
    // cannot be changed.
    EXPECT_EQ(0, r.m_aLinije[0].GetSegment()->Duzina());
    EXPECT_FALSE(r.m_aLinije[0].RedoviIzmenljivi());
    EXPECT_EQ(0, r.m_aKrstici.GetSize());
    EXPECT_NEAR(0.8, r.m_aFi[0], 1e-9);

    // Two positions, or a polyline stirrup, are not circular.
    CGeometrijaSipke const g(Pravougaonik());
    OCArray<CId> dve;
    dve.Add(pozicije[0]);
    dve.Add(Pozicija(L"B500B", L"8", &g));
    CRasporedSipkiPreseka s;
    s.UcitajPozicijeUzengija(dve);
    // One of the two positions is the circle, so a circle counts only when it is the sole stirrup.
    // No shapes are filled in then, but both diameters are.
    EXPECT_EQ(0, s.m_bKruzna);
    EXPECT_EQ(0, s.m_aUzengije.GetSize());
    EXPECT_EQ(2, s.m_aFi.GetSize());
}

TEST_F(RasporedSipkiPresekaCrtez, CheckKeepsBarPositionsOfThisDrawingAndRefreshesTheirDiameters)
{
    // Only one of these drawings is destroyed before the check. The other lives to the end of the
    // test, so its entry is dropped for belonging to another drawing and not for being gone.
    std::unique_ptr<AcDbDatabase> otvoren, zatvoren;
    CId const drugi = PozicijaDrugogCrteza(otvoren);
    CId const zatvorenog = PozicijaDrugogCrteza(zatvoren);
    CDodelaPozicija d;
    int const dobar = KljucMesta::Napravi(0, 0, 1), ugao = KljucMesta::Ugao(2);
    d.Postavi(KljucMesta::Napravi(0, 0, 0), CId(), 5, 0);
    d.Postavi(dobar, m_pozicija, 99, 1);
    d.Postavi(KljucMesta::Napravi(1, 0, 0), m_oplata, 5, 0);
    d.Postavi(KljucMesta::Napravi(2, 0, 0), drugi, 5, 0);
    d.Postavi(KljucMesta::Napravi(3, 0, 0), zatvorenog, 5, 0);
    d.Postavi(ugao, m_pozicija, 98, 0);
    // From here zatvorenog refers to a database that no longer exists, and the check has to cope
    // with such an id.
    zatvoren.reset();
    d.Proveri();
    ASSERT_EQ(2, d.GetSize());
    CId id;
    double fi = 0;
    int uz = 0;
    ASSERT_TRUE(d.Daj(dobar, id, fi, uz));
    EXPECT_EQ(m_pozicija, id);
    EXPECT_EQ(CPreseciSipkiSaUzengijom::GetFiPozicije(m_pozicija), fi);
    EXPECT_NEAR(1.2, fi, 1e-9);
    EXPECT_EQ(1, uz);
    ASSERT_TRUE(d.Daj(ugao, id, fi, uz));
    EXPECT_NEAR(1.2, fi, 1e-9);
    // Rows removed later copy the ids, never look at them.
    d.UkloniRedove(0, 0);
    EXPECT_EQ(1, d.GetSize());
}

TEST_F(RasporedSipkiPresekaCrtez, OrientationsListDrawnBarsAndSeriesBeforeTheCanonicalOnes)
{
    // Turned by 30 degrees, so the move to the canonical position is a real rotation and a mix-up
    // of C with its inverse would show.
    CPoliLinija3d p = Pravougaonik();
    p.Transformisi(Rotacija(std::numbers::pi / 6));
    CGeometrijaSipke const g(p);
    CId const poz = Pozicija(L"B500B", L"8", &g);
    auto* sipka = new CSipka;
    CTransform t = Rotacija(std::numbers::pi / 2);
    t.Transliraj(CVektor(10, 20, 0));
    // The bar's matrix is scaled by 2, but its orientation is expected without scale; the check
    // below scales by 0.5 and so returns to t.
    CTransform uvecana = t;
    uvecana.Skaliraj(CTacka(0, 0, 0), 2);
    sipka->SetTransform(uvecana);
    U(poz, 0, sipka);
    // A bar turned out of the section plane is no candidate.
    auto* nagnuta = new CSipka;
    CTransform oko;
    oko.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), 1);
    nagnuta->SetTransform(oko);
    U(poz, 0, nagnuta);
    auto* serija = new CKonstSerijaUpoduznomPreseku;
    serija->SetUgao(0.25);
    U(poz, 1, serija);
    // A variable series counts by its angle as well.
    auto* promenljiva = new CPromSerijaUpoduznomPreseku;
    promenljiva->SetUgao(-0.5);
    U(poz, 1, promenljiva);

    OCArray<CTransform> o;
    CTopoloskaMapaSipki::DajOrijentacijePozicije(poz, o, kTol);
    CTransform C;
    g.GetTransformacijuUkanonskiPolozaj(C, kTol);
    CTransform Ci = C;
    ASSERT_TRUE(Ci.InvertujTransformaciju());
    // A series starts from the canonical shape: first back by the inverse of C, then turned by the
    // angle of the series about the z axis.
    CTransform uSeriji = Ci;
    uSeriji.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), 0.25);
    CTransform uPromenljivoj = Ci;
    uPromenljivoj.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), -0.5);
    CPoliLinija3d kanonska = g.GetPoliLinija3d();
    kanonska.Transformisi(C);
    OCArray<CTransform> rotacije;
    CTopoloskaMapaSipki::DajRotacijeUOse(kanonska, rotacije, kTol);
    // Confirms that both bars and both series are in the lists, so the tilted bar is left out
    // below for its tilt and not for being absent.
    ASSERT_EQ(2u, Lista(poz, 0).size());
    ASSERT_EQ(2u, Lista(poz, 1).size());
    // The order is the flat bar, the two series, C itself, and then C followed by each rotation of
    // the canonical shape onto the axes. The size is asserted first because the indices below
    // depend on it.
    ASSERT_EQ(4 + rotacije.GetSize(), o.GetSize());
    CTransform bezRazmere = uvecana;
    bezRazmere.Skaliraj(CTacka(0, 0, 0), 0.5);
    EXPECT_TRUE(o[0].IsEqual(bezRazmere, kTol));
    EXPECT_TRUE(o[1].IsEqual(uSeriji, kTol));
    EXPECT_TRUE(o[2].IsEqual(uPromenljivoj, kTol));
    EXPECT_TRUE(o[3].IsEqual(C, kTol));
    for (int i = 0; i < rotacije.GetSize(); ++i)
    {
        CTransform r = C;
        r.DodajTransform(rotacije[i]);
        EXPECT_TRUE(o[4 + i].IsEqual(r, kTol)) << i;
    }
    // An id that is no position gives nothing.
    CTopoloskaMapaSipki::DajOrijentacijePozicije(m_oplata, o, kTol);
    // The list still held the orientations from above, so zero also shows that it is emptied when
    // the id is refused.
    EXPECT_EQ(0, o.GetSize());
}
} // namespace RasporedCrtezTests
