// End markers of the beam's bars, on bars in memory and on bars of the drawing: the same types on
// one fixture whatever the order of the bars, hooked ends never marked, type 2 only on straight
// top bars, and a drawn bar opened for writing only when it takes a marker.
#include "elementwizards/beam/PokazivaciGrede.h"
#include "testkit/DokumentFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace PokazivaciGredeTests
{
namespace
{
struct SSipka
{
    CPoliLinija3d poli;
    int gornja;
    int kuka[2];
};

// Three top bars in a row at the top, drawing units (0.01 m): each overlaps the next by 100.
std::vector<SSipka> TriGornje()
{
    return {{Poli({CTacka(0, -3, 0), CTacka(500, -3, 0)}), 1, {0, 0}},
            {Poli({CTacka(400, -3, 0), CTacka(900, -3, 0)}), 1, {0, 0}},
            {Poli({CTacka(800, -3, 0), CTacka(1200, -3, 0)}), 1, {0, 0}}};
}

using TPokazivaci = std::vector<std::array<int, 2>>;

struct SBrojacIzmena : AcDbObjectReactor
{
    void modified(const AcDbObject*) override { ++izmena; }
    int izmena = 0;
};

class PokazivaciGredeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.01);
    }

    // Each bar on its own position, the shape in place and the identity as transform.
    static std::unique_ptr<CPozicijaSipke> Pozicija(const SSipka& s)
    {
        auto p = std::make_unique<CPozicijaSipke>();
        p->SetGeometrijuSipke(CGeometrijaSipke(s.poli));
        p->SetTipKuke(1, s.kuka[0]);
        p->SetTipKuke(2, s.kuka[1]);
        return p;
    }

    static TPokazivaci UMemoriji(const std::vector<SSipka>& sipke)
    {
        std::vector<std::unique_ptr<CPozicijaSipke>> pozicije;
        std::vector<std::unique_ptr<CSipka>> objekti;
        std::vector<ASipka*> s;
        std::vector<const APozicijaSipke*> p;
        std::vector<int> gornje;
        for (const SSipka& sipka : sipke)
        {
            pozicije.push_back(Pozicija(sipka));
            objekti.push_back(std::make_unique<CSipka>());
            s.push_back(objekti.back().get());
            p.push_back(pozicije.back().get());
            gornje.push_back(sipka.gornja);
        }
        gfnPostaviPokazivace(s, gornje, p, CToler::gDefltTol);
        TPokazivaci t;
        for (const auto& o : objekti)
            t.push_back({o->GetTipPokazivaca(1), o->GetTipPokazivaca(2)});
        return t;
    }

    // The bars drawn in the current formwork; izmene gets the write closes of each bar.
    TPokazivaci UCrtezu(const std::vector<SSipka>& sipke, std::vector<int>* izmene = nullptr)
    {
        CId oplata;
        {
            CBaseManager mgr;
            TOtvoreno<const CDokument> d(mgr, DokumentId());
            oplata = d->GetTekucaOplata();
        }
        CPlanKreiranja plan;
        std::vector<int> gornje;
        for (const SSipka& s : sipke)
        {
            plan.DodajEntitet(plan.DodajPoziciju(oplata, Pozicija(s)), 0, std::make_unique<CSipka>());
            gornje.push_back(s.gornja);
        }
        CPlanKreiranja::SRezultat r;
        {
            CBaseManager mgr;
            r = plan.Primeni(mgr);
        }
        EXPECT_TRUE(r);
        static SBrojacIzmena brojaci[8];
        for (size_t i = 0; i < r.entiteti.size(); ++i)
        {
            CBaseManager mgr;
            TOtvoreno<CSipka> s(mgr, r.entiteti[i], true);
            s->addReactor(&brojaci[i]);
        }
        for (auto& b : brojaci)
            b.izmena = 0;
        gfnPostaviPokazivaceUCrtezu(r.entiteti, gornje, CToler::gDefltTol);
        TPokazivaci t;
        for (size_t i = 0; i < r.entiteti.size(); ++i)
        {
            CBaseManager mgr;
            TOtvoreno<CSipka> s(mgr, r.entiteti[i], true);
            t.push_back({s->GetTipPokazivaca(1), s->GetTipPokazivaca(2)});
            if (izmene) izmene->push_back(brojaci[i].izmena);
            s->removeReactor(&brojaci[i]);
        }
        return t;
    }

    static CId DokumentId()
    {
        CBaseManager mgr;
        CId id;
        CDokument::exists(mgr, id);
        return id;
    }
};

TEST_F(PokazivaciGredeTest, BothVariantsMarkTheSameEndsWhateverTheOrderOfTheBars)
{
    const std::vector<SSipka> sipke = TriGornje();
    const TPokazivaci ocekivano = {{0, 2}, {2, 2}, {2, 0}};
    std::vector<int> red = {0, 1, 2};
    do
    {
        std::vector<SSipka> poRedu;
        TPokazivaci ocekivanoPoRedu;
        for (int i : red)
        {
            poRedu.push_back(sipke[i]);
            ocekivanoPoRedu.push_back(ocekivano[i]);
        }
        EXPECT_EQ(ocekivanoPoRedu, UMemoriji(poRedu)) << red[0] << red[1] << red[2];
        EXPECT_EQ(ocekivanoPoRedu, UCrtezu(poRedu)) << red[0] << red[1] << red[2];
    } while (std::next_permutation(red.begin(), red.end()));
}

TEST_F(PokazivaciGredeTest, HookedEndsAreNeverMarkedAndType2IsForStraightTopBarsOnly)
{
    struct SSlucaj
    {
        const char* gde;
        // Changes to the first bar.
        int gornja;
        int kuka[2];
        bool savijena;
        TPokazivaci ocekivano;
    } slucajevi[] = {
        {"bottom bar", 0, {0, 0}, false, {{0, 1}, {2, 2}, {2, 0}}},
        {"bent top bar", 1, {0, 0}, true, {{0, 1}, {2, 2}, {2, 0}}},
        {"hooked at its end", 1, {0, 1}, false, {{0, 0}, {2, 2}, {2, 0}}},
        {"hooked at both ends", 1, {2, 1}, false, {{0, 0}, {2, 2}, {2, 0}}},
        {"hooked at its start only", 1, {1, 0}, false, {{0, 2}, {2, 2}, {2, 0}}},
    };
    for (const auto& s : slucajevi)
    {
        std::vector<SSipka> sipke = TriGornje();
        sipke[0].gornja = s.gornja;
        sipke[0].kuka[0] = s.kuka[0];
        sipke[0].kuka[1] = s.kuka[1];
        if (s.savijena) sipke[0].poli = Poli({CTacka(0, -40, 0), CTacka(0, -3, 0), CTacka(500, -3, 0)});
        EXPECT_EQ(s.ocekivano, UMemoriji(sipke)) << s.gde;
        EXPECT_EQ(s.ocekivano, UCrtezu(sipke)) << s.gde;
    }
}

TEST_F(PokazivaciGredeTest, ADrawnBarIsWrittenOnlyToTakeAMarkerAndBarsApartStayUnmarked)
{
    // The third bar is moved off the row: it touches nothing and nothing touches it.
    std::vector<SSipka> sipke = TriGornje();
    sipke[2].poli = Poli({CTacka(800, -60, 0), CTacka(1200, -60, 0)});
    std::vector<int> izmene;
    EXPECT_EQ((TPokazivaci{{0, 2}, {2, 0}, {0, 0}}), UCrtezu(sipke, &izmene));
    EXPECT_EQ((std::vector<int>{1, 1, 0}), izmene);

    // Ends within 0.005 m of another bar's line are touching; 0.006 m off are not.
    for (const auto& [pomak, ocekivano] :
         {std::pair{0.4, TPokazivaci{{0, 2}, {2, 0}}}, std::pair{0.6, TPokazivaci{{0, 0}, {0, 0}}}})
    {
        std::vector<SSipka> dve = {
            TriGornje()[0], {Poli({CTacka(400, -3 - pomak, 0), CTacka(900, -3 - pomak, 0)}), 1, {0, 0}}};
        EXPECT_EQ(ocekivano, UMemoriji(dve)) << pomak;
    }
}
} // namespace
} // namespace PokazivaciGredeTests
