// A column on one storey: its defaults, its stored bytes (a fixture), the section object that a
// copy and a read give it, damaged records, the equality of the creation, and the defaults from
// the drawing's standard.
#include "elementwizards/column/EtazniStub.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "testkit/DokumentFixture.h"
#include "testkit/Zapis.h"
#include "entitystore/Propis.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace EtazniStubTests
{
namespace
{
std::string Bajtovi(const CFilerUser& u)
{
    return Slika([&](AFiler& f) { EXPECT_EQ(1, u.ToFiler(f)); });
}

std::string IzHeksa(const std::string& h)
{
    std::string b;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        b.push_back((char)std::stoi(h.substr(i, 2), nullptr, 16));
    return b;
}

// A storey record with a value of its own in every field: an L section (type 5) of 0.6 x 0.3
// without "S" bars, on a footing, not at the top, in a wall, free bar ends.
CEtazniStub Uzorak()
{
    CEtazniStub e;
    e.PostaviTipPreseka(5, 0.6, 0.3);
    e.m_pPresek->m_bSArmatura = false;
    e.m_bIznadTemelja = true;
    e.m_bNaVrhu = false;
    e.m_dL3 = 0.35;
    e.m_dHt = 0.45;
    e.m_bUZidu = true;
    e.m_dZastitniSloj = 0.03;
    e.m_strCelik = L"B500";
    e.m_strOblArm = L"R12";
    e.m_nKraj = CEtazniStub::ekSlobodan;
    e.m_dL1 = 0.25;
    e.m_dL2 = 0.5;
    e.m_strCelikUzengije = L"B500";
    e.m_strOblArmUzengije = L"U8";
    e.m_dRazmak = 0.1;
    e.m_dRazmakA = 0.15;
    e.m_dVisinaA = 0.5;
    e.m_dRazmakB = 0.125;
    e.m_dVisinaB = 0.75;
    return e;
}

// The record above: version, section (versions, type, Hc, Bc, flag), the three flags as bytes
// among L3, Ht and the cover, the main bars, the stirrups, the spacings and zones.
const std::string kUzorak = IzHeksa("01000000010000000100000005000000333333333333e33f333333333333d33f"
                                    "000100666666666666d63fcdccccccccccdc3f01b81e85eb51b89e3ffeffffff"
                                    "040000004200350030003000feffffff03000000520031003200020000000000"
                                    "00000000d03f000000000000e03ffeffffff040000004200350030003000feff"
                                    "ffff02000000550038009a9999999999b93f333333333333c33f000000000000"
                                    "e03f000000000000c03f000000000000e83f");

class EtazniStubTest : public DokumentFixture
{
};
} // namespace

TEST(EtazniStubRecordTest, ANewRecordHasTheDefaultsAndARectangleOfFourBars)
{
    const CEtazniStub e;
    EXPECT_FALSE(e.m_bIznadTemelja);
    EXPECT_FALSE(e.m_bNaVrhu);
    EXPECT_FALSE(e.m_bUZidu);
    EXPECT_EQ(0.15, e.m_dL3);
    EXPECT_EQ(0.25, e.m_dHt);
    EXPECT_EQ(0.02, e.m_dZastitniSloj);
    EXPECT_EQ(CEtazniStub::ekKuka, e.m_nKraj);
    EXPECT_EQ(0.2, e.m_dL1);
    EXPECT_EQ(0.3, e.m_dL2);
    EXPECT_EQ(0.1, e.m_dRazmak);
    EXPECT_EQ(0.0, e.m_dVisinaA);
    EXPECT_TRUE(e.m_strCelik.IsEmpty() && e.m_strOblArmUzengije.IsEmpty());
    const CStubPP& p = *e.m_pPresek;
    EXPECT_EQ(typeid(CStubPPTip1), typeid(p));
    EXPECT_EQ(0.5, p.m_dHc);
    EXPECT_TRUE(p.m_bSArmatura);
}

TEST(EtazniStubRecordTest, ARecordRoundTripsItsStoredBytes)
{
    const CEtazniStub uzorak = Uzorak();
    EXPECT_EQ(kUzorak, Bajtovi(uzorak));
    EXPECT_EQ(kUzorak, Slika([&](AFiler& f) { EXPECT_EQ(1, uzorak.ToFiler2005(f)); }));
    {
        CPrebacivacFileraNaFormat2005 u2005;
        EXPECT_EQ(kUzorak, Bajtovi(uzorak));
    }
    // A new record reads it, and its section object is then of the type read.
    CEtazniStub procitan;
    CUcitanFiler f(kUzorak);
    ASSERT_EQ(1, procitan.FromFiler(f));
    EXPECT_EQ(kUzorak, Bajtovi(procitan));
    const CStubPP& p = *procitan.m_pPresek;
    EXPECT_EQ(typeid(CStubPPTip6), typeid(p));
}

TEST(EtazniStubRecordTest, ACopyOwnsASectionOfItsOwnOfTheSameTypeAndDimensions)
{
    const CEtazniStub uzorak = Uzorak();
    CEtazniStub kopija(uzorak);
    ASSERT_NE(uzorak.m_pPresek.get(), kopija.m_pPresek.get());
    const CStubPP& p = *kopija.m_pPresek;
    EXPECT_EQ(typeid(CStubPPTip6), typeid(p));
    EXPECT_EQ(kUzorak, Bajtovi(kopija));
    kopija.m_pPresek->m_dHc = 2.0;
    EXPECT_EQ(0.6, uzorak.m_pPresek->m_dHc);

    CEtazniStub dodeljen;
    dodeljen = uzorak;
    EXPECT_EQ(kUzorak, Bajtovi(dodeljen));
    EXPECT_NE(uzorak.m_pPresek.get(), dodeljen.m_pPresek.get());
    const CEtazniStub& isti = dodeljen;
    dodeljen = isti; // assigned to itself
    EXPECT_EQ(kUzorak, Bajtovi(dodeljen));
}

TEST(EtazniStubRecordTest, ADamagedRecordLeavesTheRecordAsItWas)
{
    std::string tip8 = kUzorak;
    tip8.replace(12, 4, CZapis().I(8).Bajtovi());
    std::string verzija2 = kUzorak;
    verzija2.replace(0, 4, CZapis().I(2).Bajtovi());
    std::string tekst = kUzorak;
    tekst.replace(64, 4, CZapis().I(1000).Bajtovi()); // the length of the first steel name
    for (const std::string& los : {tip8, verzija2, tekst, kUzorak.substr(0, kUzorak.size() - 1)})
    {
        os::ClearMessageBoxLog();
        CEtazniStub e;
        const std::string pre = Bajtovi(e);
        CUcitanFiler f(los);
        EXPECT_EQ(0, e.FromFiler(f));
        EXPECT_EQ(pre, Bajtovi(e));
    }
    CEtazniStub e;
    os::ClearMessageBoxLog();
    CUcitanFiler f(verzija2);
    EXPECT_EQ(0, e.FromFiler(f));
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"Object version error! Version: 2"));
}

TEST(EtazniStubRecordTest, EqualColumnsCompareOnlyWhatTheirFlagsMakeCount)
{
    using F = std::function<void(CEtazniStub&)>;
    const double malo = 0.00009; // within the default tolerance (1e-4)
    const double vise = 0.00011;
    const struct
    {
        const char* ime;
        F pre; // applied to both records
        F razlika;
        bool jednaki;
    } slucajevi[] = {
        {"the same record", nullptr, nullptr, true},
        {"L3 off a footing", nullptr, [](CEtazniStub& e) { e.m_dL3 += 1; }, true},
        {"Ht off a footing", nullptr, [](CEtazniStub& e) { e.m_dHt += 1; }, true},
        {"L3 on a footing", [](CEtazniStub& e) { e.m_bIznadTemelja = true; },
         [](CEtazniStub& e) { e.m_dL3 += 1; }, false},
        {"Ht on a footing", [](CEtazniStub& e) { e.m_bIznadTemelja = true; },
         [](CEtazniStub& e) { e.m_dHt += 1; }, false},
        {"on a footing or not", nullptr, [](CEtazniStub& e) { e.m_bIznadTemelja = true; }, false},
        {"L2 out of a wall", nullptr, [](CEtazniStub& e) { e.m_dL2 += 1; }, true},
        {"L2 in a wall", [](CEtazniStub& e) { e.m_bUZidu = true; }, [](CEtazniStub& e) { e.m_dL2 += 1; },
         false},
        {"in a wall or not", nullptr, [](CEtazniStub& e) { e.m_bUZidu = true; }, false},
        {"Bc of a rectangle", nullptr, [](CEtazniStub& e) { e.m_pPresek->m_dBc += 1; }, false},
        {"Bc of the circular type", [](CEtazniStub& e) { e.PostaviTipPreseka(7, 0.5, 8); },
         [](CEtazniStub& e) { e.m_pPresek->m_dBc = 12; }, true},
        {"Hc of the circular type", [](CEtazniStub& e) { e.PostaviTipPreseka(7, 0.5, 8); },
         [](CEtazniStub& e) { e.m_pPresek->m_dHc += 1; }, false},
        {"the S flag", nullptr, [](CEtazniStub& e) { e.m_pPresek->m_bSArmatura = false; }, true},
        {"the section type", nullptr, [](CEtazniStub& e) { e.PostaviTipPreseka(1, 0.5, 0.4); }, false},
        {"the type number alone", nullptr, [](CEtazniStub& e) { e.m_pPresek->m_nTip = 1; }, false},
        {"at the top", nullptr, [](CEtazniStub& e) { e.m_bNaVrhu = true; }, false},
        {"a cover within the tolerance", nullptr, [&](CEtazniStub& e) { e.m_dZastitniSloj += malo; }, true},
        {"a cover beyond it", nullptr, [&](CEtazniStub& e) { e.m_dZastitniSloj += vise; }, false},
        {"the steel's letter case", nullptr, [](CEtazniStub& e) { e.m_strCelik = L"b500b"; }, false},
        {"the shape", nullptr, [](CEtazniStub& e) { e.m_strOblArm = L"14"; }, false},
        {"the end", nullptr, [](CEtazniStub& e) { e.m_nKraj = CEtazniStub::ekSlobodan; }, false},
        {"L1", nullptr, [&](CEtazniStub& e) { e.m_dL1 -= vise; }, false},
        {"L1 within the tolerance", nullptr, [&](CEtazniStub& e) { e.m_dL1 -= malo; }, true},
        {"the stirrups' steel", nullptr, [](CEtazniStub& e) { e.m_strCelikUzengije = L"GA240/360"; }, false},
        {"the stirrups' shape", nullptr, [](CEtazniStub& e) { e.m_strOblArmUzengije = L"10"; }, false},
        {"the spacing", nullptr, [](CEtazniStub& e) { e.m_dRazmak = 0.15; }, false},
        {"zone A's spacing", nullptr, [](CEtazniStub& e) { e.m_dRazmakA = 0.15; }, false},
        {"zone A's height", nullptr, [](CEtazniStub& e) { e.m_dVisinaA = 0.5; }, false},
        {"zone B's spacing", nullptr, [](CEtazniStub& e) { e.m_dRazmakB = 0.15; }, false},
        {"zone B's height", nullptr, [&](CEtazniStub& e) { e.m_dVisinaB = vise; }, false},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CEtazniStub a;
        a.m_strCelik = a.m_strCelikUzengije = L"B500B";
        a.m_strOblArm = L"12";
        a.m_strOblArmUzengije = L"8";
        if (s.pre) s.pre(a);
        CEtazniStub b(a);
        if (s.razlika) s.razlika(b);
        EXPECT_EQ(s.jednaki, a == b);
        EXPECT_EQ(s.jednaki, b == a);
    }
}

TEST_F(EtazniStubTest, TheStandardsExampleGradeGivesTheNamesAndItsHookFlagTheEnd)
{
    const struct
    {
        const wchar_t* celik;
        int kraj;
    } slucajevi[] = {
        {L"GA240/360", CEtazniStub::ekKuka},
        {L"B500B", CEtazniStub::ekSlobodan},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.kraj);
        PostaviPrimerCelika(s.celik);
        CEtazniStub e = Uzorak();
        e.PostaviIzPropisa();
        EXPECT_EQ(CString(s.celik), e.m_strCelik);
        EXPECT_EQ(CString(s.celik), e.m_strCelikUzengije);
        EXPECT_EQ(CString(L"12"), e.m_strOblArm);
        EXPECT_EQ(CString(L"8"), e.m_strOblArmUzengije);
        EXPECT_EQ(s.kraj, e.m_nKraj);
        // Every other field as in a new record.
        CEtazniStub ocekivan;
        ocekivan.m_strCelik = ocekivan.m_strCelikUzengije = s.celik;
        ocekivan.m_strOblArm = L"12";
        ocekivan.m_strOblArmUzengije = L"8";
        ocekivan.m_nKraj = s.kraj;
        EXPECT_EQ(Bajtovi(ocekivan), Bajtovi(e));
    }
}

TEST_F(EtazniStubTest, NamesTheStandardLacksAreReplacedByItsOwn)
{
    CEtazniStub e;
    e.m_strCelik = L"nepoznat";
    e.m_strOblArm = L"99";
    e.m_strCelikUzengije = L"GA240/360";
    e.m_strOblArmUzengije = L"10";
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    const CPropis propis = d->GetPropis();
    mgr.closeobj(d);
    e.ProveriCelikIOblArm(propis);
    EXPECT_EQ(CString(L"B500B"), e.m_strCelik);
    EXPECT_EQ(CString(L"12"), e.m_strOblArm);
    EXPECT_EQ(CString(L"GA240/360"), e.m_strCelikUzengije);
    EXPECT_EQ(CString(L"10"), e.m_strOblArmUzengije);
}
} // namespace EtazniStubTests
