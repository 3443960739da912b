// The bars of an imported beam: positions, bars or representative bars, merging of equal bars,
// the bars left out, hooks by the reference point and the end marks of overlapping ends.
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "importcmds/convert/OplataZaImport.h"
#include "importcmds/convert/tests/PomocUvoza.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace SipkeGredeTests
{
namespace
{
// A one-segment path from p along v, anchoring in the kind-1 length (0.49 m for "12" of B500B
// in C25/30), with its minimum segment count.
CPutanjaSidrenja Putanja(CTacka const& p, CVektor const& v, int minBroj = 0)
{
    CPutanjaSidrenja s;
    s.m_nizSegmenata.Add(Duz(p, p + v));
    s.m_nizCeoSegment.Add(0);
    s.m_nizProduzenje.Add(0.0);
    s.m_nVrstaDuzine = 1;
    s.m_nMinBrojSegmenata = minBroj;
    return s;
}

// A straight bar of 12 mm along x from a to b (metres).
CExportovanaSipka Sipka(CTacka const& a, CTacka const& b, int kolicina = 2, double celik = 500000)
{
    CExportovanaSipka s;
    s.m_dPrecnik = 0.012;
    s.m_dCelik = celik;
    s.m_nKolicina = kolicina;
    s.m_nizOsa.Add(Duz(a, b));
    s.m_tackaKuke = a;
    s.m_tackaKuke2 = a;
    return s;
}

// What one position of the formwork holds, in list order.
struct SPozicija
{
    int broj = 0;
    int kuka1 = -1, kuka2 = -1;
    struct SEntitet
    {
        bool reprezent = false;
        int kolicina = 0;
        int pokazivac1 = -1, pokazivac2 = -1;
        int specifikacija = -1;
        // A representative bar's own hooks.
        int kuka1 = -1, kuka2 = -1;
        std::wstring lejer;
        CPoliLinija3d poli;
    };
    std::vector<SEntitet> entiteti;
};

class SipkeGredeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        m_podaci.m_strTipSidrenja = L"C25/30";
    }
    // Makes the import formwork, plans the bars into it and commits them.
    void Uvezi(double metaraPoJedinici = 1.0)
    {
        PostaviRazmeru(50, metaraPoJedinici);
        NapraviOplatuZaImport(m_oplata);
        ASSERT_FALSE(m_oplata.IsNull());
        CTransform T;
        T.Skaliraj(CTacka::origin, 1.0 / metaraPoJedinici);
        m_podaci.MaterijalizujSipke(m_oplata, T, CToler::gDefltTol);
    }
    std::vector<SPozicija> Pozicije() const
    {
        std::vector<SPozicija> out;
        CBaseManager mgr;
        TOtvoreno<const COplata> o{mgr, m_oplata};
        if (!o) return out;
        std::unique_ptr<AObjectIdArray> niz{o->ObjectArrayR(0)};
        for (int i = 0; niz && i < niz->BrojElemenata(); ++i)
        {
            TOtvoreno<const APozicijaSipke> p{mgr, niz->DajId(i)};
            if (!p) continue;
            SPozicija s;
            s.broj = p->GetRedniBroj();
            s.kuka1 = p->GetTipKuke(1);
            s.kuka2 = p->GetTipKuke(2);
            std::unique_ptr<AEntityIdArray> ent{p->EntityArrayR(0)};
            for (int j = 0; ent && j < ent->BrojElemenata(); ++j)
            {
                TOtvoreno<const ASipka> e{mgr, ent->DajId(j)};
                if (!e) continue;
                SPozicija::SEntitet x;
                const auto* r = dynamic_cast<const CReprezent*>(e.get());
                x.reprezent = r != nullptr;
                if (r)
                {
                    x.kuka1 = r->GetTipKuke(1);
                    x.kuka2 = r->GetTipKuke(2);
                }
                x.kolicina = e->GetKolicina();
                x.pokazivac1 = e->GetTipPokazivaca(1);
                x.pokazivac2 = e->GetTipPokazivaca(2);
                x.specifikacija = e->GetSpecifikacija();
                x.lejer = e->layer();
                CGeometrijaSipke g = e->GetGeometrijuSipke();
                if (!x.reprezent) g.Transformisi(e->GetTransform());
                x.poli = g.GetPoliLinija3d();
                s.entiteti.push_back(x);
            }
            out.push_back(s);
        }
        return out;
    }

    CPodaciZaImport m_podaci;
    CId m_oplata;
};
} // namespace

// One exported bar: drawn as a bar or by its second representation, by the record's flags and
// its anchorages.
TEST_F(SipkeGredeTest, BarOrRepresentativeBar)
{
    struct Case
    {
        const char* name;
        int posebanDrugi;
        bool osa2;
        // The start anchorage's direction: down in the plane, or up out of it.
        CVektor pocetak;
        bool reprezent;
        // The drawn polyline: its segments and the y of its first node.
        int segmenti;
        double y0;
    };
    // An anchorage straight up is flattened to nothing: the representative bar is the axis.
    const Case cases[] = {
        {"both flags 0, flat", 0, false, CVektor(0, -1, 0), false, 2, -0.49},
        {"both flags 0, anchorage out of the plane", 0, false, CVektor(0, 0, 1), true, 1, 0.0},
        {"own second none given, flat", 1, false, CVektor(0, -1, 0), false, 2, -0.49},
        {"own second none given, out of the plane", 1, false, CVektor(0, 0, 1), true, 1, 0.0},
        {"own second given", 1, true, CVektor(0, -1, 0), true, 2, 1 - 0.49},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_podaci.m_bPosebanDrugiPrikaz = c.posebanDrugi;
        m_podaci.m_nizSipki.RemoveAll();
        CExportovanaSipka b = Sipka(CTacka(0, 0, 0), CTacka(3, 0, 0), 3);
        b.m_sidrenjePocetak = Putanja(CTacka(0, 0, 0), c.pocetak);
        if (c.osa2) b.m_nizOsa2.Add(Duz(CTacka(0, 1, 0), CTacka(3, 1, 0)));
        m_podaci.m_nizSipki.Add(b);
        Uvezi();
        const std::vector<SPozicija> p = Pozicije();
        ASSERT_EQ(1u, p.size());
        EXPECT_EQ(1, p[0].broj);
        EXPECT_EQ(etkSlobodan, p[0].kuka1);
        EXPECT_EQ(etkSlobodan, p[0].kuka2);
        ASSERT_EQ(1u, p[0].entiteti.size());
        const SPozicija::SEntitet& e = p[0].entiteti[0];
        EXPECT_EQ(c.reprezent, e.reprezent);
        EXPECT_EQ(3, e.kolicina);
        EXPECT_EQ(1, e.specifikacija);
        EXPECT_EQ(L"S4_GR", e.lejer);
        EXPECT_EQ(tpBezSimbola, e.pokazivac1);
        EXPECT_EQ(tpBezSimbola, e.pokazivac2);
        // The bar lands where the file has it; the representative bar flattened into XY.
        ASSERT_EQ(c.segmenti, e.poli.BrojSegmenata());
        const CTacka pocetak = e.poli.GetCvor(0);
        EXPECT_NEAR(0.0, pocetak.GetZ(), 1e-9);
        EXPECT_NEAR(c.y0, pocetak.GetY(), 1e-6);
        EXPECT_NEAR(3.0, e.poli.GetCvor(c.segmenti).GetX(), 1e-6);
        EXPECT_EQ(m_oplata, TekucaOplata());
    }
}

// Equal bars share a position; equal drawn bars one bar of the summed quantity, also at a
// hundred drawing units per metre where 3 mm of difference is still equal.
TEST_F(SipkeGredeTest, EqualBarsMerge)
{
    struct Case
    {
        const char* name;
        double metara;
        CTacka drugaOd, drugaDo;
        size_t pozicija;
        std::vector<int> kolicine;
    };
    const Case cases[] = {
        {"one place", 1.0, CTacka(0, 0, 0), CTacka(3, 0, 0), 1, {5}},
        {"two places", 1.0, CTacka(0, 1, 0), CTacka(3, 1, 0), 1, {2, 3}},
        {"the other way round at another place", 1.0, CTacka(3, 2, 0), CTacka(0, 2, 0), 1, {2, 3}},
        {"other length", 1.0, CTacka(0, 1, 0), CTacka(4, 1, 0), 2, {2, 3}},
        {"3 mm longer at 0.01 m per unit", 0.01, CTacka(0, 1, 0), CTacka(3.003, 1, 0), 1, {2, 3}},
        {"8 mm longer at 0.01 m per unit", 0.01, CTacka(0, 1, 0), CTacka(3.008, 1, 0), 2, {2, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_podaci.m_nizSipki.RemoveAll();
        m_podaci.m_nizSipki.Add(Sipka(CTacka(0, 0, 0), CTacka(3, 0, 0), 2));
        m_podaci.m_nizSipki.Add(Sipka(c.drugaOd, c.drugaDo, 3));
        Uvezi(c.metara);
        const std::vector<SPozicija> p = Pozicije();
        ASSERT_EQ(c.pozicija, p.size());
        std::vector<int> kolicine;
        for (const SPozicija& s : p)
            for (const SPozicija::SEntitet& e : s.entiteti)
                kolicine.push_back(e.kolicina);
        EXPECT_EQ(c.kolicine, kolicine);
        if (p.size() == 2)
        {
            EXPECT_EQ(2, p[1].broj);
        }
        // The bars lie where the file has them, the second one also when it joined the first's
        // position.
        if (c.kolicine.size() == 2)
        {
            const SPozicija::SEntitet& druga = p.size() == 2 ? p[1].entiteti[0] : p[0].entiteti[1];
            const CTacka a = druga.poli.GetCvor(0), b = druga.poli.GetCvor(druga.poli.BrojCvorova() - 1);
            const double y = c.drugaOd.GetY() / c.metara;
            EXPECT_NEAR(y, a.GetY(), 1e-6);
            EXPECT_NEAR(y, b.GetY(), 1e-6);
            const double x1 = std::min(a.GetX(), b.GetX()), x2 = std::max(a.GetX(), b.GetX());
            EXPECT_NEAR(0.0, x1, 0.5);
            EXPECT_NEAR(std::max(c.drugaOd.GetX(), c.drugaDo.GetX()) / c.metara, x2, 0.6);
        }
    }
}

// A cut that ends before the path's minimum segment count leaves its bar out, the others stay;
// an anchorage of length 0 is no anchorage, never a reason to leave the bar out; a regulation
// without the concrete gives bars without anchorage.
TEST_F(SipkeGredeTest, BarsLeftOutAndBarsWithoutAnchorage)
{
    struct Case
    {
        const char* name;
        const wchar_t* beton;
        std::vector<int> segmenti;
    };
    const Case cases[] = {
        {"cut ends in segment 1 of minimum 2", L"C25/30", {1}},
        {"no concrete: length 0, minimum 2", L"C99/99", {1, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_podaci.m_strTipSidrenja = c.beton;
        m_podaci.m_nizSipki.RemoveAll();
        CExportovanaSipka b = Sipka(CTacka(0, 0, 0), CTacka(3, 0, 0), 1);
        CPutanjaSidrenja s = Putanja(CTacka(0, 0, 0), CVektor(0, -1, 0), 2);
        s.m_nizSegmenata.Add(Duz(CTacka(0, -1, 0), CTacka(-1, -1, 0)));
        s.m_nizCeoSegment.Add(0);
        s.m_nizProduzenje.Add(0.0);
        b.m_sidrenjePocetak = s;
        m_podaci.m_nizSipki.Add(b);
        m_podaci.m_nizSipki.Add(Sipka(CTacka(0, 1, 0), CTacka(2, 1, 0), 1));
        Uvezi();
        std::vector<int> segmenti;
        for (const SPozicija& p : Pozicije())
            for (const SPozicija::SEntitet& e : p.entiteti)
                segmenti.push_back(e.poli.BrojSegmenata());
        EXPECT_EQ(c.segmenti, segmenti);
    }
}

// A regulation without shaping items or without grades names none: no bar is made with empty
// names.
TEST_F(SipkeGredeTest, BarsWithoutGradeOrItemAreLeftOut)
{
    for (bool bezCelika : {false, true})
    {
        SCOPED_TRACE(bezCelika ? "no grades" : "no shaping items");
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            ASSERT_TRUE(d);
            CPropis propis = CPropis::Ugradjeni();
            for (int i = 0; i < propis.m_celikItemArr.GetSize(); ++i)
                propis.m_celikItemArr[i].m_oaiArr.RemoveAll();
            if (bezCelika) propis.m_celikItemArr.RemoveAll();
            d->SetPropis(propis);
            mgr.closeobj(d);
        }
        m_podaci.m_nizSipki.RemoveAll();
        m_podaci.m_nizSipki.Add(Sipka(CTacka(0, 0, 0), CTacka(3, 0, 0)));
        Uvezi();
        EXPECT_TRUE(Pozicije().empty());
    }
}

// A straight bar of a grade with hooks: the hooks turn away from the reference point, so a
// point on the other side gives both ends the reversed hook.
TEST_F(SipkeGredeTest, HooksTurnAwayFromTheReferencePoint)
{
    int kuke[2] = {-1, -1};
    for (int strana = 0; strana < 2; ++strana)
    {
        m_podaci.m_nizSipki.RemoveAll();
        CExportovanaSipka b = Sipka(CTacka(0, 0, 0), CTacka(3, 0, 0), 1, 240000);
        b.m_tackaKuke = CTacka(1.5, strana ? -0.2 : 0.2, 0);
        m_podaci.m_nizSipki.Add(b);
        Uvezi();
        const std::vector<SPozicija> p = Pozicije();
        ASSERT_EQ(1u, p.size());
        EXPECT_EQ(p[0].kuka1, p[0].kuka2);
        kuke[strana] = p[0].kuka1;
    }
    // One side keeps the grade's hook, the other reverses it.
    EXPECT_EQ(etkKuka + etkKukaObrnuta, kuke[0] + kuke[1]);
    EXPECT_NE(kuke[0], kuke[1]);
}

// A hooked straight representative bar takes its hook side from the first representation's
// point even where its own reference point lies on the other side.
TEST_F(SipkeGredeTest, RepresentativeBarHooksFollowTheFirstPoint)
{
    const CTacka iznad(1.5, 1.2, 0), ispod(1.5, 0.8, 0);
    // (first point, second point): both above, above and below, below and above.
    const std::pair<CTacka, CTacka> tacke[] = {{iznad, iznad}, {iznad, ispod}, {ispod, iznad}};
    std::vector<int> kuke;
    for (const auto& [prva, druga] : tacke)
    {
        m_podaci.m_bPosebanDrugiPrikaz = 1;
        m_podaci.m_nizSipki.RemoveAll();
        CExportovanaSipka b = Sipka(CTacka(0, 0, 0), CTacka(3, 0, 0), 1, 240000);
        b.m_nizOsa2.Add(Duz(CTacka(0, 1, 0), CTacka(3, 1, 0)));
        b.m_tackaKuke = prva;
        b.m_tackaKuke2 = druga;
        m_podaci.m_nizSipki.Add(b);
        Uvezi();
        const std::vector<SPozicija> p = Pozicije();
        ASSERT_EQ(1u, p.size());
        ASSERT_EQ(1u, p[0].entiteti.size());
        ASSERT_TRUE(p[0].entiteti[0].reprezent);
        EXPECT_EQ(p[0].entiteti[0].kuka1, p[0].entiteti[0].kuka2);
        kuke.push_back(p[0].entiteti[0].kuka1);
    }
    EXPECT_EQ(kuke[0], kuke[1]);
    EXPECT_NE(kuke[0], kuke[2]);
    EXPECT_EQ(etkKuka + etkKukaObrnuta, kuke[0] + kuke[2]);
}

// Hookless bars on one line whose ends overlap get an end mark at those ends; bars apart and
// hooked ends none.
TEST_F(SipkeGredeTest, EndMarksWhereHooklessEndsOverlap)
{
    struct Case
    {
        const char* name;
        double celik;
        double drugaOd;
        // The y of both reference points: the side of the bars the mark turns by.
        double strana;
        bool oznaka;
    };
    const Case cases[] = {
        {"overlapping ends", 500000, 2.0, 1, true},
        {"overlapping ends, points on the other side", 500000, 2.0, -1, true},
        {"apart", 500000, 10.0, 1, false},
        {"hooked", 240000, 2.0, 1, false},
    };
    std::vector<int> oznake;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_podaci.m_nizSipki.RemoveAll();
        CExportovanaSipka a = Sipka(CTacka(0, 0, 0), CTacka(3, 0, 0), 1, c.celik);
        CExportovanaSipka b = Sipka(CTacka(c.drugaOd, 0, 0), CTacka(c.drugaOd + 4, 0, 0), 1, c.celik);
        a.m_tackaKuke = b.m_tackaKuke = CTacka(1, c.strana, 0);
        m_podaci.m_nizSipki.Add(a);
        m_podaci.m_nizSipki.Add(b);
        Uvezi();
        const std::vector<SPozicija> p = Pozicije();
        ASSERT_EQ(2u, p.size());
        ASSERT_EQ(1u, p[0].entiteti.size());
        ASSERT_EQ(1u, p[1].entiteti.size());
        const int prva1 = p[0].entiteti[0].pokazivac1, prva2 = p[0].entiteti[0].pokazivac2;
        const int druga1 = p[1].entiteti[0].pokazivac1, druga2 = p[1].entiteti[0].pokazivac2;
        EXPECT_EQ(0, prva1);
        EXPECT_EQ(0, druga2);
        EXPECT_EQ(c.oznaka, prva2 != 0);
        EXPECT_EQ(prva2, druga1);
        if (c.oznaka) oznake.push_back(prva2);
    }
    // A plain mark on one side, the marked one on the other.
    std::sort(oznake.begin(), oznake.end());
    EXPECT_EQ((std::vector<int>{1, 2}), oznake);
}
// A formwork with no room for another position: a bar equal to one of its positions still joins
// that position, a bar that needs a new one is left out alone, silently.
TEST_F(SipkeGredeTest, FullFormworkStillTakesBarsOfItsPositions)
{
    m_podaci.m_nizSipki.Add(Sipka(CTacka(0, 0, 0), CTacka(3, 0, 0), 2));
    Uvezi();
    {
        CBaseManager mgr;
        TOtvoreno<COplata> o{mgr, m_oplata, true};
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->PostaviKapacitet(1);
    }
    m_podaci.m_nizSipki.RemoveAll();
    m_podaci.m_nizSipki.Add(Sipka(CTacka(0, 0, 0), CTacka(5, 0, 0), 4));
    m_podaci.m_nizSipki.Add(Sipka(CTacka(0, 1, 0), CTacka(3, 1, 0), 3));
    CTransform T;
    m_podaci.MaterijalizujSipke(m_oplata, T, CToler::gDefltTol);
    const std::vector<SPozicija> p = Pozicije();
    ASSERT_EQ(1u, p.size());
    ASSERT_EQ(2u, p[0].entiteti.size());
    EXPECT_EQ(2, p[0].entiteti[0].kolicina);
    EXPECT_EQ(3, p[0].entiteti[1].kolicina);
    EXPECT_NEAR(1.0, p[0].entiteti[1].poli.GetCvor(0).GetY(), 1e-9);
    EXPECT_EQ(m_oplata, TekucaOplata());
}
} // namespace SipkeGredeTests
