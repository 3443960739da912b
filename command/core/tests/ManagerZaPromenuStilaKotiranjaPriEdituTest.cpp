/*
 * Checks how dimension styles follow a change of style on selected entities. Init takes the
 * selected ids and their class, gathers the dimensions that label them, and gives back a style
 * name and a number: the count of dimensions when the names agree, or -1 when they differ or no
 * name is found. AzurirajStiloveKota gets only the new name and works on what the last Init
 * gathered, so Init must come first. The fixture's helpers build the series and dimensions and
 * read their styles back from the drawing.
 */
#include "command/core/ManagerZaPromenuStilaKotiranjaPriEditu.h"
#include "testkit/ArmaturaFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace ManagerZaPromenuStilaKotiranjaPriEdituTests
{
namespace
{
class ManagerZaPromenuStilaKotiranjaPriEdituTest : public ArmaturaFixture
{
protected:
    CId Serija(const wchar_t* stil)
    {
        auto* s = new CKonstSerijaUosnovi;
        s->SetStilKotiranja(stil);
        return U(m_poli, 1, s);
    }
    // Each entity is attached at the origin, as these tests depend on the links and not on the
    // positions.
    CId KotaNa(std::initializer_list<CId> entiteti, const wchar_t* stil)
    {
        auto* k = new CKota;
        for (const CId& e : entiteti)
            k->AddEntity(e, AcGePoint3d());
        k->SetStilKotiranja(stil);
        return Dodaj(k);
    }
    std::wstring Stil(const CId& id)
    {
        CBaseManager mgr(&m_db);
        S4Entity* e = mgr.getentR(id);
        std::wstring stil;
        // Dimensions and series keep the name in unrelated types, so both casts are tried; an
        // entity of neither type gives an empty string.
        if (auto* r = dynamic_cast<AReferenca*>(e)) stil = r->GetStilKotiranja().GetString();
        if (auto* s = dynamic_cast<ASerija*>(e)) stil = s->GetStilKotiranja().GetString();
        mgr.closeent(e);
        return stil;
    }
    static CArray<CId> Niz(std::initializer_list<CId> ids)
    {
        CArray<CId> niz;
        for (const CId& id : ids)
            niz.Add(id);
        return niz;
    }

    CManagerZaPromenuStilaKotiranjaPriEditu m_manager;
    // Neither "staro" nor 7 is an expected answer, so a passing check shows that Init wrote both
    // outputs.
    CString m_naziv = L"staro";
    int m_rezultat = 7;
};

// Every dimension that labels the selection is collected, even when their names differ.
TEST_F(ManagerZaPromenuStilaKotiranjaPriEdituTest, MixedNamesGiveTheFirstAndAllTheirDimensionsAreRenamed)
{
    // The mesh stays out of the selection: k2 is reached through s2 only, and k3 not at all.
    const CId s1 = Serija(L"A"), s2 = Serija(L"A"), mreza = U(m_mreze, 0, new CMreza);
    const CId k1 = KotaNa({s1}, L"A"), k2 = KotaNa({mreza, s2}, L"B"), k3 = KotaNa({mreza}, L"C");
    m_manager.Init(Niz({s1, s2}), SerijaUOsnovi, m_naziv, m_rezultat);
    EXPECT_EQ(CString(L"A"), m_naziv);
    EXPECT_EQ(-1, m_rezultat);
    m_manager.AzurirajStiloveKota(L"N");
    EXPECT_EQ(L"N", Stil(k1));
    EXPECT_EQ(L"N", Stil(k2));
    EXPECT_EQ(L"C", Stil(k3));
    EXPECT_EQ(L"A", Stil(s1)); // the series are the dialog's to change
}

TEST_F(ManagerZaPromenuStilaKotiranjaPriEdituTest, ADimensionOfTwoSelectedEntitiesCountsOnce)
{
    const CId s1 = Serija(L"A"), s2 = Serija(L"A");
    const CId k = KotaNa({s1, s2}, L"A");
    // The dimension k is reachable through s1 and through s2, yet the result must be 1, not 2.
    m_manager.Init(Niz({s1, s2}), SerijaUOsnovi, m_naziv, m_rezultat);
    EXPECT_EQ(CString(L"A"), m_naziv);
    EXPECT_EQ(1, m_rezultat);

    // A selected series of another style makes the names mixed.
    const CId s3 = Serija(L"Z");
    // Here k gives "A" and s3, which has no dimension, gives "Z". The result is -1, but k is still
    // gathered and renamed below.
    m_manager.Init(Niz({s1, s3}), SerijaUOsnovi, m_naziv, m_rezultat);
    EXPECT_EQ(CString(L"A"), m_naziv);
    EXPECT_EQ(-1, m_rezultat);
    m_manager.AzurirajStiloveKota(L"N");
    EXPECT_EQ(L"N", Stil(k));

    // Series alone: their common name, no dimension.
    m_manager.Init(Niz({s3}), SerijaUOsnovi, m_naziv, m_rezultat);
    // Zero means one common name without dimensions, unlike -1. It also shows that k from the
    // previous Init is forgotten.
    EXPECT_EQ(CString(L"Z"), m_naziv);
    EXPECT_EQ(0, m_rezultat);
}

TEST_F(ManagerZaPromenuStilaKotiranjaPriEdituTest, WithoutNamesTheDrawingsDefaultOfTheClassIsGiven)
{
    const CId mreza = U(m_mreze, 0, new CMreza);
    // A labelled series outside the selection: its "A" must not be taken for the mesh.
    KotaNa({Serija(L"A")}, L"A");
    CString podrazumevani;
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        podrazumevani = d->GetStilKoteR().DajDefaultNazivStila(Mreza, 0);
        mgr.closeobj(d);
    }
    // An empty default could not be told from a name that was never found, so the checks below
    // would prove little.
    ASSERT_FALSE(podrazumevani.IsEmpty());
    m_manager.Init(Niz({mreza}), Mreza, m_naziv, m_rezultat);
    EXPECT_EQ(podrazumevani, m_naziv);
    EXPECT_EQ(-1, m_rezultat);
    m_manager.Init(CArray<CId>(), Mreza, m_naziv, m_rezultat);
    EXPECT_EQ(podrazumevani, m_naziv);
    EXPECT_EQ(-1, m_rezultat);
}
} // namespace

} // namespace ManagerZaPromenuStilaKotiranjaPriEdituTests
