#include "entitystore/creation/Dostupnost.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace DostupnostTests
{
namespace
{
// Two formworks: A with two bar positions and a mesh position, B with one bar position.
class DostupnostTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        CBaseManager mgr(&m_db);
        {
            TOtvoreno<CDokument> d(mgr, Dokument(mgr), true);
            ASSERT_TRUE(d);
            m_a = d->GetTekucaOplata();
            m_b = d->DodajOplatu(mgr, new COplata);
        }
        m_sipke[0] = Dodaj(mgr, m_a, 0, new CPozicijaSipke);
        m_sipke[1] = Dodaj(mgr, m_a, 0, new CPozicijaSipke);
        m_mreza = Dodaj(mgr, m_a, 1, new CPozicijaMreze);
        m_sipke[2] = Dodaj(mgr, m_b, 0, new CPozicijaSipke);
    }

    static CId Dokument(CBaseManager& mgr)
    {
        CId id;
        CDokument::exists(mgr, id);
        return id;
    }

    static CId Dodaj(CBaseManager& mgr, const CId& oplata, int lista, S4Object* pozicija)
    {
        TOtvoreno<COplata> o(mgr, oplata, true);
        EXPECT_TRUE(o);
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(lista))->DodajNovi(pozicija, mgr);
        EXPECT_FALSE(id.IsNull());
        return id;
    }

    CId m_a, m_b, m_mreza, m_sipke[3];
};

// Positions that name their formwork are available, counted over all formworks; one that names
// another formwork, the first and the last of a list alike, makes none available.
TEST_F(DostupnostTest, EveryPositionMustNameItsFormwork)
{
    {
        CBaseManager mgr(&m_db);
        int sipki = -1, mreza = -1;
        EXPECT_TRUE(PozicijeDostupne(mgr, &sipki, &mreza));
        EXPECT_EQ(3, sipki);
        EXPECT_EQ(1, mreza);
        EXPECT_TRUE(PozicijeDostupne(mgr));
    }
    const struct
    {
        const char* ime;
        CId pozicija, tudja;
    } slucajevi[] = {
        {"the first bar position of A", m_sipke[0], m_b},
        {"the last bar position of A", m_sipke[1], m_b},
        {"the mesh position of A", m_mreza, m_b},
        {"the bar position of B", m_sipke[2], m_a},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CBaseManager mgr(&m_db);
        const CId svoja = [&]
        {
            TOtvoreno<S4Object> p(mgr, c.pozicija, true);
            EXPECT_TRUE(p);
            const CId roditelj = p->GetParent();
            p->SetParent(c.tudja);
            return roditelj;
        }();
        int sipki = -1, mreza = -1;
        EXPECT_FALSE(PozicijeDostupne(mgr, &sipki, &mreza));
        {
            TOtvoreno<S4Object> p(mgr, c.pozicija, true);
            p->SetParent(svoja);
        }
        EXPECT_TRUE(PozicijeDostupne(mgr));
    }
}
} // namespace
} // namespace DostupnostTests
