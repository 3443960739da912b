// A wall on one storey: its defaults, its stored bytes (a fixture, x before a, the "S" shape in one
// byte), damaged records, the defaults from the drawing's standard and the names checked against it.
#include "elementwizards/wall/EtazniZid.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "testkit/DokumentFixture.h"
#include "testkit/Zapis.h"
#include "entitystore/Propis.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

namespace EtazniZidTests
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

// A storey record with a value of its own in every field, "C" bars.
CEtazniZid Uzorak()
{
    CEtazniZid z;
    z.m_dSirina = 2.5;
    z.m_dRezerva = 1.5;
    z.m_dDebljina = 0.25;
    z.m_dZastitniSloj = 0.02;
    z.m_dRastojanje = 0.04;
    z.m_strPrecnikH = L"10";
    z.m_strCelikH = L"B500";
    z.m_nKrajH = CEtazniZid::ekPokazivac;
    z.m_dRazmakH = 0.15;
    z.m_strPrecnikV = L"12";
    z.m_strCelikV = L"B500";
    z.m_nKrajV = CEtazniZid::ekSlobodan;
    z.m_dRazmakV = 0.2;
    z.m_dLpr = 0.5;
    z.m_bOblikC = true;
    z.m_strPrecnikS = L"8";
    z.m_strCelikS = L"GA";
    z.m_dLsa = 0.4;
    return z;
}

// The record above: version; L, the reserve, B, then x (0.04) before a (0.02); the horizontal
// bars, the vertical bars, the lap, the shape byte 01, the "S" bars and Lsa.
const std::string kUzorak = IzHeksa("010000000000000000000440000000000000f83f000000000000d03f7b14ae47"
                                    "e17aa43f7b14ae47e17a943ffeffffff0200000031003000feffffff04000000"
                                    "420035003000300001000000333333333333c33ffeffffff0200000031003200"
                                    "feffffff040000004200350030003000020000009a9999999999c93f00000000"
                                    "0000e03f01feffffff010000003800feffffff02000000470041009a99999999"
                                    "99d93f");

class EtazniZidTest : public DokumentFixture
{
};
} // namespace

TEST(EtazniZidRecordTest, ANewRecordHasTheDefaults)
{
    const CEtazniZid z;
    EXPECT_EQ(1.0, z.m_dSirina);
    EXPECT_EQ(1.0, z.m_dRezerva);
    EXPECT_EQ(0.2, z.m_dDebljina);
    EXPECT_EQ(0.015, z.m_dZastitniSloj);
    EXPECT_EQ(0.03, z.m_dRastojanje);
    EXPECT_EQ(0.1, z.m_dRazmakH);
    EXPECT_EQ(0.1, z.m_dRazmakV);
    EXPECT_EQ(0.2, z.m_dLpr);
    EXPECT_EQ(0.3, z.m_dLsa);
    EXPECT_FALSE(z.m_bOblikC);
    EXPECT_EQ(CEtazniZid::ekKuka, z.m_nKrajH);
    EXPECT_EQ(CEtazniZid::ekKuka, z.m_nKrajV);
    EXPECT_TRUE(z.m_strPrecnikH.IsEmpty() && z.m_strCelikV.IsEmpty() && z.m_strCelikS.IsEmpty());
}

TEST(EtazniZidRecordTest, ARecordRoundTripsItsStoredBytes)
{
    const CEtazniZid uzorak = Uzorak();
    EXPECT_EQ(kUzorak, Bajtovi(uzorak));
    EXPECT_EQ(kUzorak, Slika([&](AFiler& f) { EXPECT_EQ(1, uzorak.ToFiler2005(f)); }));
    {
        CPrebacivacFileraNaFormat2005 u2005;
        EXPECT_EQ(kUzorak, Bajtovi(uzorak));
    }
    CEtazniZid procitan;
    CUcitanFiler f(kUzorak);
    ASSERT_EQ(1, procitan.FromFiler(f));
    EXPECT_EQ(kUzorak, Bajtovi(procitan));
    EXPECT_EQ(0.04, procitan.m_dRastojanje);
    EXPECT_EQ(0.02, procitan.m_dZastitniSloj);
    EXPECT_TRUE(procitan.m_bOblikC);

    // The shape byte alone tells "S" from "C".
    std::string oblikS = kUzorak;
    const size_t bajt = kUzorak.size() - 8 - 12 - 10 - 1;
    ASSERT_EQ('\x01', oblikS[bajt]);
    oblikS[bajt] = 0;
    CUcitanFiler fs(oblikS);
    ASSERT_EQ(1, procitan.FromFiler(fs));
    EXPECT_FALSE(procitan.m_bOblikC);
    CEtazniZid kopija(procitan);
    kopija.m_bOblikC = true;
    EXPECT_EQ(kUzorak, Bajtovi(kopija));
}

TEST(EtazniZidRecordTest, ADamagedRecordLeavesTheRecordAsItWas)
{
    std::string verzija2 = kUzorak;
    verzija2.replace(0, 4, CZapis().I(2).Bajtovi());
    std::string tekst = kUzorak;
    tekst.replace(48, 4, CZapis().I(1000).Bajtovi()); // the length of the first diameter
    for (const std::string& los : {verzija2, tekst, kUzorak.substr(0, kUzorak.size() - 1), std::string()})
    {
        os::ClearMessageBoxLog();
        CEtazniZid z;
        z.m_dSirina = 7.0;
        const std::string pre = Bajtovi(z);
        CUcitanFiler f(los);
        EXPECT_EQ(0, z.FromFiler(f));
        EXPECT_EQ(pre, Bajtovi(z));
        if (los == verzija2)
        {
            ASSERT_EQ(1u, os::MessageBoxLog().size());
            EXPECT_NE(std::wstring::npos,
                      os::MessageBoxLog()[0].text.find(L"Object version error! Version: 2"));
        }
    }
}

TEST_F(EtazniZidTest, TheStandardsExampleGradeGivesTheSteelsAndItsHookFlagTheEnds)
{
    const struct
    {
        const wchar_t* celik;
        int kraj;
    } slucajevi[] = {
        {L"GA240/360", CEtazniZid::ekKuka},
        {L"B500B", CEtazniZid::ekSlobodan},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.kraj);
        PostaviPrimerCelika(s.celik);
        CEtazniZid z = Uzorak();
        z.PostaviPodrazumevano();
        // Every other field as in a new record.
        CEtazniZid ocekivan;
        ocekivan.m_strCelikH = ocekivan.m_strCelikV = ocekivan.m_strCelikS = s.celik;
        ocekivan.m_strPrecnikH = ocekivan.m_strPrecnikV = L"12";
        ocekivan.m_strPrecnikS = L"8";
        ocekivan.m_nKrajH = ocekivan.m_nKrajV = s.kraj;
        EXPECT_EQ(Bajtovi(ocekivan), Bajtovi(z));
    }
}

TEST_F(EtazniZidTest, GradesAndDiametersTheStandardLacksAreReplacedByItsOwn)
{
    CEtazniZid z;
    z.m_strCelikH = L"nepoznat";
    z.m_strPrecnikH = L"12";
    z.m_strCelikV = L"GA240/360";
    z.m_strPrecnikV = L"99";
    z.m_strCelikS = L"GA240/360";
    z.m_strPrecnikS = L"10";
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    const CPropis propis = d->GetPropis();
    mgr.closeobj(d);
    z.ProveriCelikIPrecnike(propis);
    EXPECT_EQ(CString(L"B500B"), z.m_strCelikH);
    EXPECT_EQ(CString(L"12"), z.m_strPrecnikH);
    EXPECT_EQ(CString(L"GA240/360"), z.m_strCelikV);
    EXPECT_NE(CString(L"99"), z.m_strPrecnikV);
    EXPECT_FALSE(z.m_strPrecnikV.IsEmpty());
    EXPECT_EQ(CString(L"GA240/360"), z.m_strCelikS);
    EXPECT_EQ(CString(L"10"), z.m_strPrecnikS);
}
} // namespace EtazniZidTests
