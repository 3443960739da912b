// The single-section record: taken from a section entity or the defaults, and merged over a
// selection of sections, field by field.
#include "cmdsections/PodaciPojedinacnogPreseka.h"
#include "PresekFixture.h"
#include "entitystore/PoprecniPresek.h"

#include <gtest/gtest.h>

#include <vector>

namespace PodaciPojedinacnogPresekaTests
{
namespace
{
using P = CPodaciPojedinacnogPreseka;

std::vector<int> Stanja(const P& p)
{
    return {p.m_nStanjeStila,     p.m_nStanjePozicije,      p.m_nStanjeBrojaPreseka,
            p.m_nStanjeKomentara, p.m_nStanjeTipaKotiranja, p.m_nStanjeSpecifikacije};
}

class PodaciPojedinacnogPresekaTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        m_druga = Pozicija(L"B500B", L"12");
    }

    // A section of the position with two points, the given type and comment.
    P Zapis(const CId& pozicija, int tip = tkppZvezdasto, const wchar_t* komentar = L"k")
    {
        CPoprecniPresek s;
        s.SetParent(pozicija);
        s.DodajPresek(CTacka(0, 0, 0));
        s.DodajPresek(CTacka(3, 0, 0));
        s.SetTipKotiranja((ETipKotiranjaPoprecnogPreseka)tip);
        s.SetKomentar(komentar);
        s.SetStilKotiranja(L"Stil");
        s.SetSpecifikacija(1);
        s.SetScaleFactor(2.5);
        s.SetPrikazZaobljen(1);
        s.SetPrikazSaDebljinom(0);
        s.SetKoefVelKote(1.5);
        s.SetSopstvenaBoja(4);
        return P(&s);
    }

    CId m_druga;
};

TEST_F(PodaciPojedinacnogPresekaTest, FromASectionAllKnownAndFromNullTheDefaults)
{
    const P p = Zapis(m_pozicija, tkppNepovezano);
    EXPECT_EQ(std::vector<int>(6, P::esPoznat), Stanja(p));
    EXPECT_EQ(m_pozicija, p.m_idPozicije);
    EXPECT_EQ(2, p.m_nBrojPreseka);
    EXPECT_EQ(CString(L"k"), p.m_strKomentar);
    EXPECT_EQ(CString(L"Stil"), p.m_strStilKotiranja);
    EXPECT_EQ(tkppNepovezano, p.m_nTipKotiranja);
    EXPECT_EQ(1, p.m_bSpecifikacija);
    EXPECT_EQ(2.5, p.m_dScaleFactor);
    EXPECT_EQ(1, p.m_nBrojSpojenih);
    EXPECT_EQ(0, p.m_bUredjivanjePostojecih);
    EXPECT_EQ(1, p.m_parametriPrikaza.m_bPrikazZaobljen);
    EXPECT_EQ(0, p.m_parametriPrikaza.m_nPrikazSaDebljinom);
    EXPECT_EQ(1.5, p.m_parametriPrikaza.m_dKoefVelKote);
    EXPECT_EQ(1, p.m_parametriPrikaza.m_bFarbajSopstvenomBojom);
    EXPECT_EQ(4, p.m_parametriPrikaza.m_nSopstvenaBoja);
    // The set starts empty, not from the global one.
    EXPECT_EQ(-1, p.m_parametriPrikaza.m_bPunPrikaz);

    const P nov(nullptr);
    const P podrazumevan;
    EXPECT_EQ(std::vector<int>(6, P::esPodrazumevan), Stanja(nov));
    EXPECT_TRUE(nov.m_idPozicije.IsNull());
    EXPECT_EQ(-1, nov.m_nBrojPreseka);
    EXPECT_EQ(0, nov.m_nTipKotiranja);
    EXPECT_EQ(0, nov.m_bSpecifikacija);
    EXPECT_EQ(1.0, nov.m_dScaleFactor);
    EXPECT_TRUE(nov.m_strKomentar.IsEmpty() && nov.m_strStilKotiranja.IsEmpty());
    EXPECT_TRUE(nov.m_parametriPrikaza.JednakaPodesavanja(g_parametriIzgledaSipkePopPresek));
    const P kopija = podrazumevan;
    EXPECT_EQ(Stanja(podrazumevan), Stanja(kopija));
    EXPECT_TRUE(kopija.m_parametriPrikaza.JednakaPodesavanja(g_parametriIzgledaSipkePopPresek));
}

TEST_F(PodaciPojedinacnogPresekaTest, MergesStateByStateAndFamilyByFamily)
{
    const int K = P::esPoznat, R = P::esRazliciti, N = P::esNeizmenljiv, D = P::esPodrazumevan;
    struct Slucaj
    {
        const char* ime;
        std::vector<P> zapisi;
        std::vector<int> stanja; // style, position, count, comment, type, schedule
        std::vector<CId> pozicije;
    };
    P podrazumevan;
    podrazumevan.m_idPozicije = m_pozicija;
    podrazumevan.m_nBrojPreseka = 2;
    podrazumevan.m_strKomentar = L"k";
    podrazumevan.m_strStilKotiranja = L"Stil";
    podrazumevan.m_bSpecifikacija = 1;
    const std::vector<Slucaj> slucajevi = {
        {"equal values", {Zapis(m_pozicija), Zapis(m_pozicija)}, {K, K, K, K, K, K}, {}},
        {"type 0 into 3, one family", {Zapis(m_pozicija, 3), Zapis(m_pozicija, 0)}, {K, K, K, K, R, K}, {}},
        {"type 2 into 0", {Zapis(m_pozicija, 0), Zapis(m_pozicija, 2)}, {K, K, K, K, N, K}, {}},
        {"type 4 into 2", {Zapis(m_pozicija, 2), Zapis(m_pozicija, 4)}, {K, K, K, K, N, K}, {}},
        {"positions P1, P2, P1",
         {Zapis(m_pozicija), Zapis(m_druga), Zapis(m_pozicija)},
         {K, R, K, K, K, K},
         {m_pozicija, m_druga}},
        {"a default with a known equal value", {podrazumevan, Zapis(m_pozicija)}, {D, D, D, D, D, D}, {}},
        {"comments differ in case", {Zapis(m_pozicija), Zapis(m_pozicija, 0, L"K")}, {K, K, K, R, K, K}, {}},
        // Once the families differ, a later section of the first family leaves the type not
        // editable.
        {"mixed families stay mixed",
         {Zapis(m_pozicija, 0), Zapis(m_pozicija, 2), Zapis(m_pozicija, 0)},
         {K, K, K, K, N, K},
         {}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        P a = s.zapisi[0];
        for (size_t i = 1; i < s.zapisi.size(); ++i)
            a.Spoji(s.zapisi[i]);
        EXPECT_EQ((int)s.zapisi.size(), a.m_nBrojSpojenih);
        EXPECT_EQ(s.stanja, Stanja(a));
        ASSERT_EQ((int)s.pozicije.size(), a.m_nizPozicija.GetSize());
        for (size_t i = 0; i < s.pozicije.size(); ++i)
            EXPECT_EQ(s.pozicije[i], a.m_nizPozicija[(int)i]);
        // The first record's values stay.
        EXPECT_EQ(s.zapisi[0].m_nTipKotiranja, a.m_nTipKotiranja);
        EXPECT_EQ(s.zapisi[0].m_idPozicije, a.m_idPozicije);
    }
}

TEST_F(PodaciPojedinacnogPresekaTest, AppearanceValuesThatDifferBecomeUnset)
{
    P a = Zapis(m_pozicija);
    P b = Zapis(m_pozicija);
    a.Spoji(b);
    EXPECT_EQ(1, a.m_parametriPrikaza.m_bPrikazZaobljen);
    EXPECT_EQ(1.5, a.m_parametriPrikaza.m_dKoefVelKote);
    EXPECT_EQ(4, a.m_parametriPrikaza.m_nSopstvenaBoja);

    b.m_parametriPrikaza.m_bPrikazZaobljen = 0;
    b.m_parametriPrikaza.m_nPrikazSaDebljinom = 1;
    b.m_parametriPrikaza.m_dKoefVelKote = 2;
    b.m_parametriPrikaza.m_nSopstvenaBoja = 5;
    a.Spoji(b);
    EXPECT_EQ(-1, a.m_parametriPrikaza.m_bPrikazZaobljen);
    EXPECT_EQ(-1, a.m_parametriPrikaza.m_nPrikazSaDebljinom);
    EXPECT_EQ(-1, a.m_parametriPrikaza.m_dKoefVelKote);
    EXPECT_EQ(-1, a.m_parametriPrikaza.m_bFarbajSopstvenomBojom);
    EXPECT_EQ(std::vector<int>(6, P::esPoznat), Stanja(a));
}

TEST_F(PodaciPojedinacnogPresekaTest, APositionIsListedOnceAndNullNever)
{
    P p;
    p.DodajPoziciju(CId());
    p.DodajPoziciju(m_druga);
    p.DodajPoziciju(m_pozicija);
    p.DodajPoziciju(m_druga);
    ASSERT_EQ(2, p.m_nizPozicija.GetSize());
    EXPECT_EQ(m_druga, p.m_nizPozicija[0]);
    EXPECT_EQ(m_pozicija, p.m_nizPozicija[1]);
}
} // namespace
} // namespace PodaciPojedinacnogPresekaTests
