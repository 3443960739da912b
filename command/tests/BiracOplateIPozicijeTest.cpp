#include "command/BiracOplateIPozicije.h"
#include "command/tests/PozicijeOplataFixture.h"

#include <gtest/gtest.h>

namespace BiracOplateIPozicijeTests
{

struct Primalac : APrimalacObavestenjaOdBiracaOplateIPozicije
{
    void Obavestenje_IzabranaOplata(CId oplata) override { oplate.push_back(oplata); }
    void Obavestenje_IzabranaPozicija(CId const& pozicija) override { pozicije.push_back(pozicija); }
    std::vector<CId> oplate, pozicije;
};

class BiracOplateIPozicijeTest : public PozicijeOplataFixture
{
protected:
    std::vector<CId> Pogodne()
    {
        std::vector<CId> out{CId()};
        CBiracOplateIPozicije::_GetOplateKojeSadrzePogodnePozicije(out);
        return out;
    }
    std::vector<int> Brojevi(const CBiracOplateIPozicije& b)
    {
        std::vector<int> out;
        for (const SPozicijaRed& r : b.Redovi())
            out.push_back(r.m_nRedniBroj);
        return out;
    }
    Primalac m_primalac;
};

TEST_F(BiracOplateIPozicijeTest, OnlyFormworksWithBarPositionsAreSuitable)
{
    CId prazna;
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        prazna = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
    }
    EXPECT_EQ((std::vector<CId>{m_oplataA, m_oplataB}), Pogodne());
    EXPECT_EQ(1, CBiracOplateIPozicije::ImaLiPogodnihPozicija());

    for (const CId& o : {m_oplataA, m_oplataB})
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d->UkloniOplatu(mgr, o));
        mgr.closeobj(d);
    }
    EXPECT_TRUE(Pogodne().empty());
    EXPECT_EQ(0, CBiracOplateIPozicije::ImaLiPogodnihPozicija());
}

TEST_F(BiracOplateIPozicijeTest, RowsAscendByNumberAndTheGivenPositionIsSelected)
{
    // Numbers in list order become 5 4 3 2 1.
    const std::vector<CId> ids = Pozicije(m_oplataA);
    for (size_t i = 0; i < ids.size(); ++i)
        MenjajObjekat<APozicijaSipke>(ids[i], [&](APozicijaSipke& p) { p.SetRedniBr(int(ids.size() - i)); });

    CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 24022);
    b._FillGrid(m_oplataA, m_prom);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), Brojevi(b));
    EXPECT_EQ(m_oplataA, b.OplataId());
    EXPECT_EQ(m_prom, b.PozicijaId());
    EXPECT_FALSE(b.PozicijaKonstantna());
    EXPECT_EQ(4, b.LastRow());

    // A null position takes the drawing's current one; one of another formwork the first row.
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaPozicija(m_spirala);
        mgr.closeobj(d);
    }
    b._FillGrid(m_oplataA, CId());
    EXPECT_EQ(m_spirala, b.PozicijaId());
    b._FillGrid(m_oplataA, m_pozicijaB);
    EXPECT_EQ(1, b.LastRow());
}

TEST_F(BiracOplateIPozicijeTest, ClickingTheSelectedRowAgainSendsNothing)
{
    CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 0);
    b._FillGrid(m_oplataA, m_konst);
    ASSERT_EQ(1, b.LastRow());
    b.GridFocusChanged(10001, 1, 1);
    b.GridFocusChanged(10001, 0, 1);
    EXPECT_TRUE(m_primalac.pozicije.empty());
    b.GridFocusChanged(10001, 3, 1);
    EXPECT_EQ(std::vector<CId>{m_krug}, m_primalac.pozicije);
    EXPECT_EQ(m_krug, b.PozicijaId());
    EXPECT_TRUE(b.PozicijaKonstantna());
}

TEST(BiracOplateIPozicijeIkona, GreyedWhenUsedWithoutPiecesEmptyWhenUnused)
{
    struct Slucaj
    {
        int var, uzengija, postavljenih, komada, ikona;
    };
    for (const Slucaj& s :
         {Slucaj{0, 0, 1, 1, 6}, Slucaj{0, 1, 1, 1, 7}, Slucaj{1, 1, 1, 1, 8}, Slucaj{0, 0, 2, 0, 9},
          Slucaj{0, 1, 2, 0, 10}, Slucaj{1, 0, 2, 0, 11}, Slucaj{0, 0, 0, 0, 5}, Slucaj{1, 0, 0, 0, 5}})
    {
        SPozicijaRed r;
        r.m_bVarijabilna = s.var;
        r.m_bUzengija = s.uzengija;
        r.m_nBrojPostavljenih = s.postavljenih;
        r.m_nBrojZaSpecifikaciju = s.komada;
        EXPECT_EQ(s.ikona, CBiracOplateIPozicije::Ikona(r))
            << s.var << s.uzengija << s.postavljenih << s.komada;
    }
}

} // namespace BiracOplateIPozicijeTests
