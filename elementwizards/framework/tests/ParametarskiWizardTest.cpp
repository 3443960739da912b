// The parametric drawing's record: its exact bytes, the references read back into their
// triples, the name that is not stored, refused versions and damaged counts.
#include "elementwizards/framework/ParametarskiWizard.h"
#include "testkit/Zapis.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ParametarskiWizardTests
{
namespace
{
std::string Bajtovi(const CParametarskiWizard& w)
{
    return Slika([&](AFiler& f) { EXPECT_EQ(1, w.ToFiler(f)); });
}

// One formwork (number 2, triples (0, 1, -1) and (2, -1, -1), name "A") and one axis in list 2.
CParametarskiWizard Uzorak()
{
    CParametarskiWizard w;
    w.m_strNaziv = L"parametarski";
    CPrmWizPodaciOplate oplata;
    oplata.m_nBroj = 2;
    const int prva[3] = {0, 1, -1}, druga[3] = {2, -1, -1};
    for (int i = 0; i < 3; ++i)
    {
        oplata.m_aIndeksiOsa1[i].m_nIndeks = prva[i];
        oplata.m_aIndeksiOsa2[i].m_nIndeks = druga[i];
    }
    oplata.m_strNaziv = L"A";
    w.m_arrOplate.Add(oplata);
    COsa osa;
    osa.m_dKoordinata = 3.25;
    osa.m_strNaziv = L"x\u010d";
    w.m_arrOse[2].Add(osa);
    return w;
}

// The bytes of the sample: the references interleaved, first[0], second[0], first[1], ...
std::string BajtoviUzorka()
{
    CZapis z;
    z.I(1).I(1);
    z.I(1).I(2).I(0).I(2).I(1).I(-1).I(-1).I(-1).S(u"A");
    z.I(0).I(0).I(1);
    z.I(1).D(3.25).S(u"x\u010d");
    z.I(0);
    return z.Bajtovi();
}
} // namespace

TEST(ParametarskiWizardTest, AnEmptyRecordIsTheVersionAndFiveZeroCounts)
{
    CParametarskiWizard w;
    EXPECT_EQ(ewiParametarskiWizard, w.GetWizardID());
    EXPECT_EQ(0, w.m_arrOplate.GetSize());
    const std::string b = Bajtovi(w);
    ASSERT_EQ(24u, b.size());
    EXPECT_EQ(CZapis().I(1).I(0).I(0).I(0).I(0).I(0).Bajtovi(), b);
}

TEST(ParametarskiWizardTest, ARecordRoundTripsWithItsReferencesInTheirTriplesAndNoName)
{
    const CParametarskiWizard uzorak = Uzorak();
    EXPECT_EQ(BajtoviUzorka(), Bajtovi(uzorak));
    // The 2005 layout is the same, also under the switch.
    EXPECT_EQ(BajtoviUzorka(), Slika([&](AFiler& f) { EXPECT_EQ(1, uzorak.ToFiler2005(f)); }));
    {
        CPrebacivacFileraNaFormat2005 u2005;
        EXPECT_EQ(BajtoviUzorka(), Bajtovi(uzorak));
    }

    CParametarskiWizard procitan;
    procitan.m_strNaziv = L"staro";
    CUcitanFiler f(BajtoviUzorka());
    ASSERT_EQ(1, procitan.FromFiler(f));
    EXPECT_TRUE(procitan.m_strNaziv.IsEmpty());
    ASSERT_EQ(1, procitan.m_arrOplate.GetSize());
    const CPrmWizPodaciOplate& o = procitan.m_arrOplate[0];
    EXPECT_EQ(2, o.m_nBroj);
    EXPECT_EQ(CString(L"A"), o.m_strNaziv);
    const int prva[3] = {0, 1, -1}, druga[3] = {2, -1, -1};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(prva[i], o.m_aIndeksiOsa1[i].m_nIndeks) << i;
        EXPECT_EQ(druga[i], o.m_aIndeksiOsa2[i].m_nIndeks) << i;
    }
    for (int lista = 0; lista < 4; ++lista)
        EXPECT_EQ(lista == 2 ? 1 : 0, procitan.m_arrOse[lista].GetSize()) << lista;
    EXPECT_EQ(3.25, procitan.m_arrOse[2][0].m_dKoordinata);
    EXPECT_EQ(CString(L"x\u010d"), procitan.m_arrOse[2][0].m_strNaziv);
    EXPECT_EQ(BajtoviUzorka(), Bajtovi(procitan));
    EXPECT_TRUE(procitan == uzorak) << "the name is not part of the image";
}

TEST(ParametarskiWizardTest, AnAxisTextInTheOlderEightBitFormIsRead)
{
    CZapis z;
    z.I(1).D(-1.5).I(2);
    std::string b = z.Bajtovi() + "Ab";
    COsa osa;
    CUcitanFiler f(b);
    ASSERT_EQ(1, osa.FromFiler(f));
    EXPECT_EQ(-1.5, osa.m_dKoordinata);
    EXPECT_EQ(CString(L"Ab"), osa.m_strNaziv);
}

// Each damaged record fails the read and leaves the data as it was; an unknown version of any
// part is told with the version warning.
TEST(ParametarskiWizardTest, DamagedRecordsAreRefusedAndTheDataStays)
{
    const std::string dobar = BajtoviUzorka();
    auto zameni = [&](size_t na, int32_t vrednost)
    {
        std::string b = dobar;
        b.replace(na, 4, std::string((const char*)&vrednost, 4));
        return b;
    };
    // Offsets: 0 version, 4 formwork count, 8 the formwork (version, number, six references and
    // the name "A" in 10 bytes), then the counts of the lists, the axis after the third.
    const size_t kListe = 8 + 4 + 4 + 24 + 10;
    struct
    {
        const char* ime;
        std::string bajtovi;
        // told in the warning; -1 none, -2 any (damaged bytes read on as a record may look like
        // one of an unknown version)
        int verzija;
    } const slucajevi[] = {
        {"record version 0", zameni(0, 0), 0},
        {"record version 2", zameni(0, 2), 2},
        {"formwork version 0", zameni(8, 0), 0},
        {"formwork version 2", zameni(8, 2), 2},
        {"axis version 0", zameni(kListe + 12, 0), 0},
        {"negative formwork count", zameni(4, -1), -1},
        {"negative axis count", zameni(kListe + 4, -1), -1},
        {"more formworks than the record holds", zameni(4, 2), -2},
        {"a huge axis count", zameni(kListe + 8, 0x7fffffff), -2},
        {"cut short in the last count", dobar.substr(0, dobar.size() - 2), -1},
        {"cut short in the formwork's name", dobar.substr(0, 8 + 4 + 4 + 24 + 6), -1},
        {"empty", "", -1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        os::ClearMessageBoxLog();
        CParametarskiWizard w = Uzorak();
        CUcitanFiler f(s.bajtovi);
        EXPECT_EQ(0, w.FromFiler(f));
        EXPECT_EQ(dobar, Bajtovi(w));
        EXPECT_EQ(CString(L"parametarski"), w.m_strNaziv);
        if (s.verzija == -1)
            EXPECT_TRUE(os::MessageBoxLog().empty());
        else if (s.verzija >= 0)
        {
            ASSERT_EQ(1u, os::MessageBoxLog().size());
            EXPECT_NE(std::wstring::npos,
                      os::MessageBoxLog()[0].text.find(L"Object version error! Version: " +
                                                       std::to_wstring(s.verzija)));
        }
    }
    // A formwork record alone, of version 0.
    os::ClearMessageBoxLog();
    CPrmWizPodaciOplate oplata;
    oplata.m_nBroj = 7;
    CUcitanFiler f(CZapis().I(0).I(5).Bajtovi());
    EXPECT_EQ(0, oplata.FromFiler(f));
    EXPECT_EQ(7, oplata.m_nBroj);
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"Object version error! Version: 0"));
}
} // namespace ParametarskiWizardTests
