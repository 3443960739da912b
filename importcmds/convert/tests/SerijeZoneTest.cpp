// A zone's series list before the adjustment keeps only ids that still open as series, in
// order; dimensioning the list gives one plan dimension per series in plan.
#include "entitystore/EntityIterator.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Duz.h"
#include "importcmds/convert/SerijeOblasti.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "testkit/PozicijeOplataFixture.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace SerijeZoneTests
{
namespace
{
// Checks on a fixture drawing how a list of ids is reduced to series and how such a list is
// dimensioned. Niz turns a braced list into the CArray that the tested calls take, and Vektor
// turns the result back so that contents and order compare in one step. BrojKota walks the model
// space, skips ids that do not open and closes each entity it opened. The dimension test compares
// counts from before and after a call, so dimensions already in the drawing do not matter.
class SerijeZoneTest : public PozicijeOplataFixture
{
protected:
    int BrojKota()
    {
        CBaseManager mgr(&m_db);
        int n = 0;
        for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
            if (S4Entity* e = mgr.getentR(it.getId()))
            {
                n += dynamic_cast<CKota*>(e) != nullptr;
                mgr.closeent(e);
            }
        return n;
    }
};

CArray<CId> Niz(const std::vector<CId>& ids)
{
    CArray<CId> niz;
    for (const CId& id : ids)
        niz.Add(id);
    return niz;
}

std::vector<CId> Vektor(const CArray<CId>& niz)
{
    std::vector<CId> ids;
    for (int i = 0; i < niz.GetSize(); ++i)
        ids.push_back(niz[i]);
    return ids;
}

TEST_F(SerijeZoneTest, OnlyIdsThatOpenAsSeriesStayInTheirOrder)
{
    // Series 3, 0 and 5 stand between a null id and ids of other entities, so sorting by index
    // would fail as surely as keeping a wrong id.
    CArray<CId> niz =
        Niz({m_sipka, m_serije[3], CId(), m_serije[0], m_presek, m_konst, m_serije[5], m_reprezent});
    ZadrziSerije(niz);
    EXPECT_EQ((std::vector<CId>{m_serije[3], m_serije[0], m_serije[5]}), Vektor(niz));

    CArray<CId> prazan;
    ZadrziSerije(prazan);
    EXPECT_EQ(0, prazan.GetSize());
    CArray<CId> bezSerija = Niz({m_sipka, CId()});
    ZadrziSerije(bezSerija);
    EXPECT_EQ(0, bezSerija.GetSize());
}

TEST_F(SerijeZoneTest, EverySeriesInPlanOfTheListIsDimensioned)
{
    // Gives series 0 a line along x at y = 20, from -10 to 490, so that it is the one id in the
    // list below that yields a dimension.
    MenjajEntitet<CKonstSerijaUosnovi>(m_serije[0],
                                       [](CKonstSerijaUosnovi& s)
                                       {
                                           CLinijaSerije linija;
                                           linija.SetDuz(CDuz(CTacka(-10, 20, 0), CTacka(490, 20, 0)),
                                                         CVektor::zVektor, CToler::gDefltTol);
                                           linija.SetUgao(std::numbers::pi / 2, -1, CToler::gDefltTol, 0);
                                           linija.SetRazmakNaSegmentu(0, 50);
                                           linija.SetParamPresekaLS(0.5);
                                           linija.SetParamPresekaSipkeSred(0);
                                           s.SetLinijaSerije(linija);
                                       });
    const int pre = BrojKota();
    CPodaciZaImport uvoz;
    // The list goes in unfiltered: the bar, series 1 and the null id must add nothing, so four ids
    // raise the count by one.
    uvoz.KotirajSerije(Niz({m_sipka, m_serije[0], m_serije[1], CId()}));
    EXPECT_EQ(pre + 1, BrojKota());
    uvoz.KotirajSerije(CArray<CId>());
    EXPECT_EQ(pre + 1, BrojKota());
}
} // namespace
} // namespace SerijeZoneTests
