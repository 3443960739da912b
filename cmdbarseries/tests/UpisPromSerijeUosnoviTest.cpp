// OK of the variable series in plan dialog writing the drawing: a new series under a position
// turned variable, an edited series moved or writing its position's laws back.
#include "cmdbarseries/dialogs/UpisPromSerijeUosnovi.h"
#include "cmdbarseries/dialogs/IzborCrtaZaPrikazDlg.h"
#include "testkit/PozicijeOplataFixture.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace UpisPromSerijeUosnoviTests
{
// Adds readers for the state of the drawing after each call. Each opens what it needs afresh and
// copies the values out before closing, so the tests see what was stored and hold nothing open.
class UpisPromSerijeUosnovi : public PozicijeOplataFixture
{
protected:
    // The position of that number in formwork A, with whether it is variable.
    std::pair<CId, bool> BrojUA(int broj)
    {
        // Searching by number lets the tests find a position after its kind was switched, without
        // assuming that the id they started with still names it.
        for (const CId& id : Pozicije(m_oplataA))
        {
            CBaseManager mgr(&m_db);
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(id));
            const bool nadjena = p && p->GetRedniBroj() == broj;
            const bool promenljiva = dynamic_cast<CVarPozicijaSipke*>(p) != nullptr;
            if (p) mgr.closeobj(p);
            if (nadjena) return {id, promenljiva};
        }
        // No match gives a null id with false, the same flag a constant position gives.
        return {CId(), false};
    }
    CId Tekuca()
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        const CId id = d->GetTekucaPozicija();
        mgr.closeobj(d);
        return id;
    }
    CId Roditelj(const CId& entitet)
    {
        return CitajEntitet<S4Entity, CId>(entitet, [](const S4Entity& e) { return e.GetParent(); });
    }
    static bool Sadrzi(std::vector<CId> const& ids, CId const& id)
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    // Holds the laws the calls are given to write. A test sets an angle here and then looks for it
    // in the stored position.
    CVarPozicijaSipke m_radna;
};

// Position 5 starts out constant. The flag true marks the series as defining, which is what allows
// the switch to variable.
TEST_F(UpisPromSerijeUosnovi, ANewDefiningSeriesTurnsTheChosenPositionVariableUnderItsNumber)
{
    CPromSerijaUosnovi serija;
    serija.SetKomentar(L"ploca");
    serija.SetOriginalna(1);
    m_radna.SetUgao(0.25);

    const CId id = CUpisPromSerijeUosnovi::NovaSerija(m_prazna, true, serija, m_radna);
    ASSERT_FALSE(id.IsNull());
    const auto [pozicija, promenljiva] = BrojUA(5);
    EXPECT_TRUE(promenljiva);
    EXPECT_EQ(pozicija, Roditelj(id));
    // The new series must be the only one in the list, and the parent link checked above must
    // agree with it.
    EXPECT_EQ(std::vector<CId>{id}, Lista(pozicija, 1));
    EXPECT_EQ(pozicija, Tekuca());
    EXPECT_EQ(CString(L"ploca"), (CitajEntitet<CPromSerijaUosnovi, CString>(
                                     id, [](const CPromSerijaUosnovi& s) { return s.GetKomentar(); })));
    CBaseManager mgr(&m_db);
    auto* v = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(pozicija));
    // The cast gives null for a position of another kind, so the test must stop here before
    // reading the angle.
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(0.25, v->GetUgao());
    mgr.closeobj(v);
}

// A series that is not defining may go under m_prom because that position is variable already;
// nothing has to be converted.
TEST_F(UpisPromSerijeUosnovi, ANewSeriesGoesUnderAVariablePositionOrIsNotMadeAtAll)
{
    CPromSerijaUosnovi serija;
    const CId pod = CUpisPromSerijeUosnovi::NovaSerija(m_prom, false, serija, m_radna);
    ASSERT_FALSE(pod.IsNull());
    EXPECT_EQ(m_prom, Roditelj(pod));
    EXPECT_EQ(m_prom, Tekuca());

    // A spiral cannot become variable, and a constant position cannot hold a variable series.
    const CId tekuca = Tekuca();
    // The spiral fails for both flags, each for its own reason: with true it would have to be
    // converted, with false it would have to be variable already. After each refusal its kind, its
    // list and the current position must be as before.
    for (bool definise : {true, false})
    {
        EXPECT_TRUE(CUpisPromSerijeUosnovi::NovaSerija(m_spirala, definise, serija, m_radna).IsNull());
        EXPECT_FALSE(BrojUA(4).second);
        EXPECT_TRUE(Lista(m_spirala, 1).empty());
        EXPECT_EQ(tekuca, Tekuca());
    }
}

// One call changes three things: the series gets a new parent, position 5 becomes variable, and
// position 2, left without series, turns constant.
TEST_F(UpisPromSerijeUosnovi, AMovedSeriesTurnsItsNewPositionVariableAndItsFormerOneConstant)
{
    const CId serija = U(m_prom, 1, new CPromSerijaUosnovi);
    ASSERT_TRUE(CUpisPromSerijeUosnovi::Premesti(serija, m_prazna, m_radna));
    // Looked up by number again, since the conversion may leave m_prazna out of date.
    const auto [nova, promenljiva] = BrojUA(5);
    EXPECT_TRUE(promenljiva);
    EXPECT_EQ(nova, Roditelj(serija));
    EXPECT_EQ(nova, Tekuca());
    // Nothing else needed position 2, so it is constant again under its number.
    EXPECT_FALSE(BrojUA(2).second);
}

TEST_F(UpisPromSerijeUosnovi, AMoveUnderAPositionThatCannotBecomeVariableIsRefused)
{
    const CId serija = U(m_prom, 1, new CPromSerijaUosnovi);
    const CId tekuca = Tekuca();
    EXPECT_FALSE(CUpisPromSerijeUosnovi::Premesti(serija, m_spirala, m_radna));
    // The link is checked from both ends, the parent of the series and the lists of both
    // positions, so a move abandoned halfway would show.
    EXPECT_EQ(m_prom, Roditelj(serija));
    EXPECT_TRUE(Sadrzi(Lista(m_prom, 1), serija));
    EXPECT_TRUE(Lista(m_spirala, 1).empty());
    EXPECT_EQ(tekuca, Tekuca());
}

// Both calls make m_prom the current position, but only the one with true stores the angle of
// m_radna.
TEST_F(UpisPromSerijeUosnovi, StayingOnItsPositionOnlyADefiningSeriesWritesTheLawsBack)
{
    const CId serija = U(m_prom, 1, new CPromSerijaUosnovi);
    m_radna.SetUgao(0.75);
    auto ugao = [&]
    {
        CBaseManager mgr(&m_db);
        auto* v = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(m_prom));
        // -1 marks a position that is not variable, so it cannot pass for the expected 0.75.
        const double u = v ? v->GetUgao() : -1;
        if (v) mgr.closeobj(v);
        return u;
    };
    const double pre = ugao();
    // The call that must not write comes first; after the other one the angle would already be
    // 0.75 and a wrong write would go unseen.
    CUpisPromSerijeUosnovi::OstajeNaPoziciji(serija, false, m_radna);
    EXPECT_EQ(pre, ugao());
    EXPECT_EQ(m_prom, Tekuca());
    CUpisPromSerijeUosnovi::OstajeNaPoziciji(serija, true, m_radna);
    EXPECT_EQ(0.75, ugao());
    EXPECT_EQ(m_prom, Roditelj(serija));
}
TEST_F(UpisPromSerijeUosnovi, SeveralSeriesTakeOnlyWhatTheDialogShowsAsCommon)
{
    // Two series that differ in "Obostrano", comment, number and layer; 8 bars, all drawn.
    CLinijaSerije linija;
    ASSERT_TRUE(linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(700, 0, 0)), CVektor::zVektor, CToler::gDefltTol));
    ASSERT_TRUE(linija.SetBrojKomadaNaSegmentu(0, 8));
    CArray<CId> ids;
    for (int i = 0; i < 2; ++i)
    {
        // The first series gets 0, "a", number 2 and layer 0, the second 1, "b", 3 and 1. A value
        // spread from one series to the other is therefore visible.
        auto* s = new CPromSerijaUosnovi;
        s->SetLinijaSerije(linija);
        s->SetObostrano(i);
        s->SetKomentar(i ? L"b" : L"a");
        s->SetBrojSerija(2 + i);
        s->PostaviSlojSipke(i);
        ids.Add(U(m_prom, 1, s));
    }
    struct Stanje
    {
        int obostrano, reprezent, broj, sloj;
        CString komentar, stil;
        std::vector<int> crtane;
        // Compares every member, so a change to a field the test does not name also fails.
        bool operator==(Stanje const&) const = default;
    };
    auto stanje = [&](int i)
    {
        return CitajEntitet<CPromSerijaUosnovi, Stanje>(
            ids[i],
            [](const CPromSerijaUosnovi& s)
            {
                // The call fills five arrays, but only c, the flags of the drawn bars, is kept.
                CArray<int> seg, b, c, k;
                CArray<double> p;
                s.GetLinijaSerije().DajPodatkeCrtaZaIzbor(seg, b, p, c, k);
                // The values must follow the order of the members: the first four are all int, so
                // a swap would compile unnoticed.
                return Stanje{s.GetObostrano(),
                              s.GetReprezent(),
                              s.GetBrojSerija(),
                              s.DajSlojSipke(),
                              s.GetKomentar(),
                              s.GetStilKotiranja(),
                              std::vector<int>(c.GetData(), c.GetData() + c.GetSize())};
            });
    };
    const Stanje pre[2] = {stanje(0), stanje(1)};

    // Everything left as the series have it.
    CUpisPromSerijeUosnovi::ViseSerija(ids, {});
    EXPECT_TRUE(stanje(0) == pre[0]);
    EXPECT_TRUE(stanje(1) == pre[1]);

    // Only the three fields set here are to be written; the others stay at their defaults, which
    // mean "leave as it is".
    CUpisPromSerijeUosnovi::SViseSerija podaci;
    podaci.reprezent = BST_CHECKED;
    podaci.stil = L"S1";
    podaci.preset = CIzborCrtaZaPrikazDlg::kPrviIPoslednji;
    CUpisPromSerijeUosnovi::ViseSerija(ids, podaci);
    for (int i = 0; i < 2; ++i)
    {
        // Expected is each series' own earlier state with just the three changes, so comment,
        // number, layer and "Obostrano" must still differ between the two.
        Stanje ocekivano = pre[i];
        ocekivano.reprezent = 1;
        ocekivano.stil = L"S1";
        // The preset keeps the first and the last of the 8 bars.
        ocekivano.crtane = {1, 0, 0, 0, 0, 0, 0, 1};
        EXPECT_TRUE(stanje(i) == ocekivano) << i;
    }
}

} // namespace UpisPromSerijeUosnoviTests
