// The stored records of the pad footing's series: a segment and a direction of three segments
// (layout, round trip, what is never stored, refusals).
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/TempFolderTest.h"
#include "testkit/Zapis.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

namespace PodaciSerijaTemeljaRecordTests
{
namespace
{
class PodaciSerijaTemeljaRecordTest : public CTempFolderTest
{
};

template <class O> std::string Bajtovi(const O& o)
{
    return Slika([&](AFiler& f) { EXPECT_EQ(1, o.ToFiler(f)); });
}

CPodaciSegmentaSerije Segment(const wchar_t* oznaka, double l, double d, double e, int n, int iskljuceno,
                              bool flag)
{
    CPodaciSegmentaSerije s;
    s.m_strOznaka = oznaka;
    s.m_dDuzina = l;
    s.m_dPrecnik = d;
    s.m_dRazmak = e;
    s.m_nBrojSipki = n;
    s.m_nIskljuceno = iskljuceno;
    s.m_bProcentualno = flag;
    return s;
}

CZapis& ZapisSegmenta(CZapis& z, const std::u16string& oznaka, double l, double d, double e, int n,
                      int iskljuceno, bool flag)
{
    return z.I(1).D(l).S(oznaka).D(d).D(e).I(n).I(iskljuceno).B(flag ? 1 : 0);
}

CPodaciTriSegmentaSerije Serija()
{
    CPodaciTriSegmentaSerije s;
    s.m_bGlavna = true;
    s.m_segmenti[0] = Segment(L"R12", 0.6, 0.012, 0.2, 4, 1, false);
    s.m_segmenti[1] = Segment(L"R14", 0.8, 0.014, 0.1, 9, 0, true);
    s.m_segmenti[2] = Segment(L"R12", 0.6, 0.012, 0.2, 4, 1, false);
    return s;
}

std::string OcekivaniZapis()
{
    CZapis z;
    z.I(1).B(1);
    ZapisSegmenta(z, u"R12", 0.6, 0.012, 0.2, 4, 1, false);
    ZapisSegmenta(z, u"R14", 0.8, 0.014, 0.1, 9, 0, true);
    ZapisSegmenta(z, u"R12", 0.6, 0.012, 0.2, 4, 1, false);
    return z.Bajtovi();
}
} // namespace

TEST_F(PodaciSerijaTemeljaRecordTest, TheDirectionRoundTripsInItsLayoutWithoutWhatIsWorkedOut)
{
    const std::string ocekivano = OcekivaniZapis();
    CPodaciTriSegmentaSerije serija = Serija();
    EXPECT_EQ(ocekivano, Bajtovi(serija));
    EXPECT_EQ(ocekivano, Slika([&](AFiler& f) { EXPECT_EQ(1, serija.ToFiler2005(f)); }));

    // The marks, bar lengths, bar polylines and the outline never enter the record.
    serija.m_segmenti[1].m_nPozicija = 7;
    serija.m_segmenti[1].m_dDuzinaSipke = 2.5;
    serija.m_segmenti[1].m_sipka.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(1, 0, 0)), TPL_KRAJ, 0,
                                              CToler::gDefltTol);
    serija.m_konturaUPreseku.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(0, 1, 0)), TPL_KRAJ, 0,
                                          CToler::gDefltTol);
    EXPECT_EQ(ocekivano, Bajtovi(serija));

    CPodaciTriSegmentaSerije procitana;
    CUcitanFiler f(ocekivano);
    ASSERT_EQ(1, procitana.FromFiler(f));
    EXPECT_TRUE(procitana.generic_is_equal(Serija()));
    EXPECT_TRUE(procitana.m_bGlavna);
    EXPECT_EQ(CString(L"R14"), procitana.m_segmenti[1].m_strOznaka);
    EXPECT_TRUE(procitana.m_segmenti[1].m_bProcentualno);
    EXPECT_EQ(9, procitana.m_segmenti[1].m_nBrojSipki);
    EXPECT_EQ(1, procitana.m_segmenti[2].m_nIskljuceno);
    EXPECT_EQ(-1, procitana.m_segmenti[1].m_nPozicija);
}

TEST_F(PodaciSerijaTemeljaRecordTest, AReadRefusesWhatNoRecordHoldsAndKeepsTheTarget)
{
    const std::string dobar = OcekivaniZapis();
    std::string verzija2 = dobar;
    verzija2[0] = 2;
    // The second segment's version.
    std::string segment2 = dobar;
    const size_t segmentBajtova = (dobar.size() - 5) / 3;
    segment2[5 + segmentBajtova] = 2;
    struct
    {
        const char* sta;
        std::string bajtovi;
        bool poruka;
    } const slucajevi[] = {
        {"version 2", verzija2, true},
        {"segment version 2", segment2, true},
        {"short", dobar.substr(0, dobar.size() - 1), false},
        {"flag only", dobar.substr(0, 5), false},
        {"empty", "", false},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        os::ClearMessageBoxLog();
        CPodaciTriSegmentaSerije s;
        s.m_segmenti[0].m_dDuzina = 0.9;
        CUcitanFiler f(c.bajtovi);
        EXPECT_EQ(0, s.FromFiler(f));
        EXPECT_EQ(0.9, s.m_segmenti[0].m_dDuzina);
        EXPECT_FALSE(s.m_bGlavna);
        EXPECT_EQ(0, s.m_segmenti[1].m_nBrojSipki);
        if (c.poruka)
        {
            ASSERT_FALSE(os::MessageBoxLog().empty());
            EXPECT_NE(std::wstring::npos,
                      os::MessageBoxLog()[0].text.find(L"Object version error! Version: 2"));
            EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"WizardTemeljnaStopa"));
        }
        else
            EXPECT_TRUE(os::MessageBoxLog().empty());
    }
}
} // namespace PodaciSerijaTemeljaRecordTests
