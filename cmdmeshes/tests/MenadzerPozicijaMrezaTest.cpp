// The mesh position manager: its table of 500 ordinals, the stored positions and the three
// choice lists built from them or from the mesh types.
#include "cmdmeshes/MenadzerPozicijaMreza.h"
#include "entitystore/PozicijaMreze.h"
#include "testkit/CommandLineFixture.h"
#include "testkit/Odbija.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace MenadzerPozicijaMrezaTests
{
namespace
{
const CKarakteristikeMreze kQ188(L"Q188", 2.15, 6.0, 0.3, 0.25);
const CKarakteristikeMreze kR131(L"R131", 2.0, 5.0, 0.2, 0.15);
const CKarakteristikeMreze kQ257(L"Q257", 2.3, 6.5, 0.35, 0.3);

std::vector<std::wstring> Nazivi(const OCArray<CPodaciMreze>& lista)
{
    std::vector<std::wstring> nazivi;
    for (int i = 0; i < lista.GetSize(); ++i)
        nazivi.push_back(lista[i].m_strNaziv.GetString());
    return nazivi;
}

using V = std::vector<std::wstring>;

// A position with the first two types, counts 2 and 1, and its own sheet.
CPozicijaMreze Pozicija(int redniBroj)
{
    CPozicijaMreze p;
    EXPECT_TRUE(p.SetRedniBroj(redniBroj));
    p.SetKarakteristikeMreze1(kQ188);
    p.SetKarakteristikeMreze2(&kR131);
    p.SetKolicina1(2);
    p.SetKolicina2(1);
    p.SetB(2.4);
    p.SetL(5.5);
    p.SetDB(0.4);
    p.SetDL(0.45);
    return p;
}

// Sets the ordinal of a record as a damaged drawing could carry it, past the checks of the
// position: the ordinal is the first field of the record.
struct SPrviCeoBroj
{
    int vrednost;
    template <class T> bool operator()(T& polje)
    {
        if constexpr (std::is_same_v<T, int>) polje = vrednost;
        return false;
    }
    bool Uslov(bool) { return true; }
};

class MenadzerPozicijaMrezaTest : public CommandLineFixture
{
};

TEST_F(MenadzerPozicijaMrezaTest, ANewManagerHoldsFiveHundredFreeOrdinals)
{
    CMenadzerPozicijaMreza m;
    const OCArray<CPodaciPozicije>& redovi = m.GetPozicije();
    ASSERT_EQ(MAX_BROJ_POZICIJA_MREZA_U_OPLATI, redovi.GetSize());
    ASSERT_EQ(500, MAX_BROJ_POZICIJA_MREZA_U_OPLATI);
    for (int i = 0; i < redovi.GetSize(); ++i)
    {
        const CPodaciPozicije& r = redovi[i];
        ASSERT_EQ(i + 1, r.m_nRedniBroj);
        ASSERT_EQ(0, r.m_nSnimljena);
        ASSERT_TRUE(r.m_strMreza1.IsEmpty() && r.m_strMreza2.IsEmpty() && r.m_strMreza3.IsEmpty());
        ASSERT_TRUE(r.m_nIndeks1 == 0 && r.m_nIndeks2 == -1 && r.m_nIndeks3 == -1);
        ASSERT_TRUE(r.m_nKolicina1 == 1 && r.m_nKolicina2 == 0 && r.m_nKolicina3 == 0);
        ASSERT_TRUE(r.m_dB == 0 && r.m_dL == 0 && r.m_dDB == 0 && r.m_dDL == 0);
    }
    // No row is selected; the lists are built as they are first read.
    EXPECT_TRUE(Odbija([&] { m.GetSelPozicija(); }));
    m.AddEntry(kQ188);
    EXPECT_EQ(V{L"Q188"}, Nazivi(m.GetM1Data()));

    const struct
    {
        int redniBroj;
        int red;
    } slucajevi[] = {{1, 0}, {500, 499}, {0, -1}, {501, -1}, {-1, -1}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.red, m.FindPositionIndex(s.redniBroj)) << s.redniBroj;

    EXPECT_FALSE(m.SelectPositionByOrdinal(501, true));
    EXPECT_FALSE(m.SelectPositionByOrdinal(0, true));
    EXPECT_TRUE(Odbija([&] { m.GetSelPozicija(); }));
    m.SetSelPozicija(-1, true);
    EXPECT_TRUE(Odbija([&] { m.GetSelPozicija(); }));
    EXPECT_TRUE(m.SelectPositionByOrdinal(500, false));
    EXPECT_EQ(500, m.GetSelPozicija().m_nRedniBroj);
}

TEST_F(MenadzerPozicijaMrezaTest, StoredPositionsFillTheRowsOfTheirOrdinalsAndClearAllFreesThem)
{
    CMenadzerPozicijaMreza m;
    CPozicijaMreze treca = Pozicija(1);
    treca.SetKarakteristikeMreze3(&kQ257);
    treca.SetKolicina3(3);
    m.StorePosition(treca);
    m.StorePosition(Pozicija(500));

    const CPodaciPozicije& prvi = m.GetPozicije()[0];
    EXPECT_EQ(1, prvi.m_nSnimljena);
    EXPECT_EQ(CString(L"Q257"), prvi.m_strMreza3);
    EXPECT_EQ(3, prvi.m_nKolicina3);
    const CPodaciPozicije& zadnji = m.GetPozicije()[499];
    EXPECT_EQ(500, zadnji.m_nRedniBroj);
    EXPECT_EQ(1, zadnji.m_nSnimljena);
    EXPECT_EQ(CString(L"Q188"), zadnji.m_strMreza1);
    EXPECT_EQ(CString(L"R131"), zadnji.m_strMreza2);
    EXPECT_TRUE(zadnji.m_strMreza3.IsEmpty());
    EXPECT_TRUE(zadnji.m_nIndeks1 == 0 && zadnji.m_nIndeks2 == 0 && zadnji.m_nIndeks3 == 0);
    EXPECT_TRUE(zadnji.m_nKolicina1 == 2 && zadnji.m_nKolicina2 == 1 && zadnji.m_nKolicina3 == 0);
    EXPECT_TRUE(zadnji.m_dB == 2.4 && zadnji.m_dL == 5.5 && zadnji.m_dDB == 0.4 && zadnji.m_dDL == 0.45);
    EXPECT_EQ(0, m.GetPozicije()[1].m_nSnimljena);

    m.SetSelPozicija(499, false);
    m.ClearAll();
    for (int i : {0, 499})
    {
        const CPodaciPozicije& r = m.GetPozicije()[i];
        EXPECT_EQ(i + 1, r.m_nRedniBroj);
        EXPECT_EQ(0, r.m_nSnimljena);
        EXPECT_TRUE(r.m_strMreza1.IsEmpty() && r.m_strMreza3.IsEmpty());
        EXPECT_TRUE(r.m_nIndeks2 == -1 && r.m_nKolicina1 == 1 && r.m_nKolicina3 == 0 && r.m_dB == 0);
    }
    EXPECT_EQ(500, m.GetSelPozicija().m_nRedniBroj);
}

TEST_F(MenadzerPozicijaMrezaTest, APositionOutsideTheOrdinalsIsSkippedWithALineThatNamesIt)
{
    for (int redniBroj : {0, 501, -7})
    {
        SCOPED_TRACE(redniBroj);
        CMenadzerPozicijaMreza m;
        CPozicijaMreze losa = Pozicija(2);
        SPrviCeoBroj upis{redniBroj};
        CPozicijaMreze::Polja(losa, upis, CPozicijaMreze::kVerzija);
        ASSERT_EQ(redniBroj, losa.GetRedniBroj());
        Output();
        m.StorePosition(losa);
        m.StorePosition(Pozicija(3));
        const std::wstring izlaz = Output();
        EXPECT_NE(std::wstring::npos, izlaz.find(L" " + std::to_wstring(redniBroj) + L" ")) << izlaz;
        EXPECT_EQ(1u, std::count(izlaz.begin(), izlaz.end(), L'\n') / 2) << izlaz;
        int snimljenih = 0;
        for (int i = 0; i < m.GetPozicije().GetSize(); ++i)
            snimljenih += m.GetPozicije()[i].m_nSnimljena;
        EXPECT_EQ(1, snimljenih);
        EXPECT_EQ(1, m.GetPozicije()[2].m_nSnimljena);
    }
}

TEST_F(MenadzerPozicijaMrezaTest, TheListsComeFromTheTypesOrFromTheSelectedStoredPosition)
{
    CMenadzerPozicijaMreza m;
    // No types and no stored row selected.
    EXPECT_EQ(V{}, Nazivi(m.GetM1Data()));
    EXPECT_EQ(V{L""}, Nazivi(m.GetM2Data()));
    EXPECT_EQ(V{L""}, Nazivi(m.GetM3Data()));

    m.AddEntry(kQ188);
    m.AddEntry(kR131);
    m.StorePosition(Pozicija(4));
    // A free row offers every type, M2 and M3 after the empty entry, the types' own values.
    m.SelectPositionByOrdinal(3, true);
    EXPECT_EQ((V{L"Q188", L"R131"}), Nazivi(m.GetM1Data()));
    EXPECT_EQ((V{L"", L"Q188", L"R131"}), Nazivi(m.GetM2Data()));
    EXPECT_EQ((V{L"", L"Q188", L"R131"}), Nazivi(m.GetM3Data()));
    EXPECT_EQ(0.25, m.GetM1Data()[0].m_dDL);
    EXPECT_EQ(2.0, m.GetM2Data()[2].m_dB);

    // Without refresh the lists stay; with it the stored position offers its own meshes.
    m.SetSelM1(1);
    m.SelectPositionByOrdinal(4, false);
    EXPECT_EQ(3, m.GetM2Data().GetSize());
    EXPECT_EQ(CString(L"R131"), m.GetSelM1().m_strNaziv);
    m.SelectPositionByOrdinal(4, true);
    EXPECT_EQ(V{L"Q188"}, Nazivi(m.GetM1Data()));
    EXPECT_EQ(V{L"R131"}, Nazivi(m.GetM2Data()));
    EXPECT_EQ(V{L""}, Nazivi(m.GetM3Data()));
    const CPodaciMreze& m1 = m.GetSelM1();
    EXPECT_TRUE(m1.m_dB == 2.4 && m1.m_dL == 5.5 && m1.m_dDB == 0.4 && m1.m_dDL == 0.45);
    EXPECT_EQ(2.4, m.GetSelM2().m_dB);
    EXPECT_EQ(0.0, m.GetSelM3().m_dB);

    // A type added later makes the lists stale: the next read builds them and selects 0 again.
    m.SetSelM1(0);
    m.SelectPositionByOrdinal(5, false);
    m.AddEntry(kQ257);
    EXPECT_EQ(-1, m.FindData(1, L"Q257"));
    EXPECT_EQ((V{L"Q188", L"R131", L"Q257"}), Nazivi(m.GetM1Data()));
    EXPECT_EQ(2, m.FindData(1, L"Q257"));
    EXPECT_EQ(3, m.FindData(2, L"Q257"));
    EXPECT_EQ(3, m.FindData(7, L"Q257"));
    EXPECT_EQ(-1, m.FindData(1, L"q257"));
    EXPECT_EQ(CString(L"Q188"), m.GetSelM1().m_strNaziv);
    EXPECT_TRUE(m.GetSelM2().m_strNaziv.IsEmpty());
    EXPECT_TRUE(m.GetSelM3().m_strNaziv.IsEmpty());
}

TEST_F(MenadzerPozicijaMrezaTest, SelectionsIgnoreNegativeIndicesAndAThirdMeshTakesTheEmptySecondAway)
{
    CMenadzerPozicijaMreza m;
    m.AddEntry(kQ188);
    m.AddEntry(kR131);
    m.Refresh();
    m.SetSelM1(1);
    m.SetSelM2(2);
    m.SetSelM1(-1);
    m.SetSelM2(-1);
    m.SetSelM3(-1);
    EXPECT_EQ(CString(L"R131"), m.GetSelM1().m_strNaziv);
    EXPECT_EQ(CString(L"R131"), m.GetSelM2().m_strNaziv);
    EXPECT_TRUE(m.GetSelM3().m_strNaziv.IsEmpty());

    // M2 = (empty, Q188, R131) with R131 chosen.
    m.SetSelM3(1);
    EXPECT_EQ((V{L"Q188", L"R131"}), Nazivi(m.GetM2Data()));
    EXPECT_EQ(CString(L"R131"), m.GetSelM2().m_strNaziv);
    EXPECT_EQ(CString(L"Q188"), m.GetSelM3().m_strNaziv);
    m.SetSelM3(2);
    EXPECT_EQ(2, m.GetM2Data().GetSize());
    m.SetSelM3(0);
    EXPECT_EQ((V{L"", L"Q188", L"R131"}), Nazivi(m.GetM2Data()));
    EXPECT_EQ(CString(L"R131"), m.GetSelM2().m_strNaziv);
    m.SetSelM3(0);
    EXPECT_EQ(3, m.GetM2Data().GetSize());

    // The empty second entry chosen moves to the first type.
    m.SetSelM2(0);
    m.SetSelM3(2);
    EXPECT_EQ(CString(L"Q188"), m.GetSelM2().m_strNaziv);

    // By name: exact, the third through its own rule; an unknown name changes nothing.
    m.SetSelM3(0);
    m.SelectM3ByName(L"R131");
    EXPECT_EQ(CString(L"R131"), m.GetSelM3().m_strNaziv);
    EXPECT_EQ(2, m.GetM2Data().GetSize());
    m.SelectM1ByName(L"Q188");
    m.SelectM1ByName(L"r131");
    m.SelectM3ByName(L"Nema");
    EXPECT_EQ(CString(L"Q188"), m.GetSelM1().m_strNaziv);
    EXPECT_EQ(CString(L"R131"), m.GetSelM3().m_strNaziv);

    // A selection outside its list is refused when it is read.
    m.SetSelM1(5);
    EXPECT_TRUE(Odbija([&] { m.GetSelM1(); }));
}

// A third mesh chosen takes the empty second entry away and keeps the chosen second mesh; the
// empty entry chosen moves to the first type. Choosing no third mesh again brings it back.
TEST_F(MenadzerPozicijaMrezaTest, AThirdMeshKeepsTheChosenSecondMesh)
{
    const struct
    {
        int m2;
        const wchar_t* posle;
        const wchar_t* bezTrece;
    } slucajevi[] = {{0, L"Q188", L"Q188"}, {1, L"Q188", L"Q188"}, {2, L"R131", L"R131"}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.m2);
        CMenadzerPozicijaMreza m;
        m.AddEntry(kQ188);
        m.AddEntry(kR131);
        m.Refresh();
        ASSERT_EQ((V{L"", L"Q188", L"R131"}), Nazivi(m.GetM2Data()));
        m.SetSelM2(s.m2);
        m.SetSelM3(1);
        EXPECT_EQ(CString(s.posle), m.GetSelM2().m_strNaziv);
        m.SetSelM3(0);
        EXPECT_EQ(CString(s.bezTrece), m.GetSelM2().m_strNaziv);
    }
}
} // namespace
} // namespace MenadzerPozicijaMrezaTests
