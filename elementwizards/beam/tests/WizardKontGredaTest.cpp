// The continuous beam's record: its bytes in the stored order, damaged and foreign records, the
// range-checked setters, the span count, the secondary beams' placement and the drawing's
// defaults.
#include "elementwizards/beam/WizardKontGreda.h"
#include "elementwizards/framework/tests/SlikaKontGrede.h"
#include "testkit/TempFolderTest.h"
#include "testkit/TestKlase.h"
#include "testkit/Zapis.h"
#include "coresvc/RegUtility.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

namespace WizardKontGredaTests
{
namespace
{
std::string Bajtovi(const CFilerUser& u)
{
    return Slika([&](AFiler& f) { EXPECT_EQ(1, u.ToFiler(f)); });
}

std::u16string U16(const CString& s)
{
    const std::wstring w = s.Str();
    return std::u16string(w.begin(), w.end());
}

// A beam whose every field holds a value of its own: two spans, both cantilevers, a secondary
// beam in span 1 and in the right cantilever.
CWizardKontGreda Uzorak()
{
    CWizardKontGreda g;
    double d = 1.0;
    int n = 100;
    int t = 0;
    const auto D = [&] { return d += 0.125; };
    const auto N = [&] { return ++n; };
    // Bar counts within the pages' ranges, each its own.
    int b = 0;
    const auto B = [&] { return ++b; };
    const auto T = [&] { return CString(L"t") + CString(std::to_wstring(++t).c_str()); };
    const auto deo = [&](CDeoGrede& p)
    {
        p.m_dDuzina = D(), p.m_dVisina = D(), p.m_dSirina = D();
        p.m_nOblikUzengije = N();
        p.m_strCelikGornja = T(), p.m_strOblArmGornja = T(), p.m_nBrojGornja = B();
        p.m_strCelikUzengije = T(), p.m_strOblArmUzengije = T(), p.m_dRazmakUzengija = D();
        p.m_bProguscenje = N(), p.m_dRazmakProguscenja = D();
        p.m_strCelikDonja = T(), p.m_strOblArmDonja = T(), p.m_nBrojDonja = B();
    };
    for (int i = 0; i < 2; ++i)
    {
        CPoljeGrede p;
        deo(p);
        p.m_dSirinaLevogOslonca = D(), p.m_dSirinaDesnogOslonca = D();
        p.m_strCelikLevo = T(), p.m_strOblArmLevo = T(), p.m_nBrojLevo = B();
        p.m_strCelikDesno = T(), p.m_strOblArmDesno = T(), p.m_nBrojDesno = B();
        p.m_bPresekGornja = N(), p.m_bPresekLevo = N(), p.m_bPresekDesno = N();
        g.m_arrPolja.Add(p);
    }
    CSekundarnaGreda s;
    s.m_dVisina = D(), s.m_dSirina = D(), s.m_dPolozaj = D();
    g.m_arrPolja[1].m_arrSekundarneGrede.Add(s);
    for (CKonzolaGrede* k : {&g.m_LevaKonzola, &g.m_DesnaKonzola})
    {
        deo(*k);
        k->m_bPresekKodOslonca = N(), k->m_bPresek = N();
    }
    g.m_DesnaKonzola.m_arrSekundarneGrede.Add(s);
    g.m_strNaziv = L"skup";
    g.m_dZastitniSloj = D(), g.m_nBrojGreda = N();
    g.m_bLevaKonzola = N(), g.m_bDesnaKonzola = N();
    g.m_strBetonZaSidrenje = T();
    g.m_dDuzinaOjacanja = D(), g.m_dRazmakUzengijeOdOslonca = D();
    g.m_bBezSidrenja = N(), g.m_dZaokruzivanje = D();
    g.m_nNacinPovijanja = N(), g.m_bVertikalniSegmentDoKraja = N();
    g.m_bSpecifikatori = N(), g.m_bPreseci = N();
    g.m_dRazmeraPreseka = D(), g.m_dDebljinaPloce = D();
    g.m_bCrtanjeOplate = N(), g.m_bKotiranjeOplate = N();
    g.m_strStilKote = T(), g.m_dOdstojanjeKote = D();
    g.m_nMestoZaPreseke = N(), g.m_nTipKotiranjaPreseka = N();
    return g;
}

// The image of a record in the stored order, built field by field from its members.
void Sekundarna(CZapis& z, const CSekundarnaGreda& s)
{
    z.I(1).D(s.m_dVisina).D(s.m_dSirina).D(s.m_dPolozaj);
}

void Deo(CZapis& z, const CDeoGrede& p)
{
    z.I(1).D(p.m_dDuzina).D(p.m_dVisina).D(p.m_dSirina).I(p.m_arrSekundarneGrede.GetSize());
    for (const CSekundarnaGreda& s : p.m_arrSekundarneGrede)
        Sekundarna(z, s);
    z.I(p.m_nOblikUzengije).S(U16(p.m_strCelikGornja)).S(U16(p.m_strOblArmGornja)).I(p.m_nBrojGornja);
    z.S(U16(p.m_strCelikUzengije)).S(U16(p.m_strOblArmUzengije)).D(p.m_dRazmakUzengija).I(p.m_bProguscenje);
    z.D(p.m_dRazmakProguscenja).S(U16(p.m_strCelikDonja)).S(U16(p.m_strOblArmDonja)).I(p.m_nBrojDonja);
}

void Konzola(CZapis& z, const CKonzolaGrede& k)
{
    z.I(1);
    Deo(z, k);
    z.I(k.m_bPresekKodOslonca).I(k.m_bPresek);
}

std::string SlikaGrede(const CWizardKontGreda& g)
{
    CZapis z;
    z.I(1).S(U16(g.m_strNaziv)).S(u"").D(g.m_dZastitniSloj).I(g.m_nBrojGreda).I(g.m_arrPolja.GetSize());
    for (const CPoljeGrede& p : g.m_arrPolja)
    {
        z.I(1);
        Deo(z, p);
        z.D(p.m_dSirinaLevogOslonca).D(p.m_dSirinaDesnogOslonca);
        z.S(U16(p.m_strCelikLevo)).S(U16(p.m_strOblArmLevo)).I(p.m_nBrojLevo);
        z.S(U16(p.m_strCelikDesno)).S(U16(p.m_strOblArmDesno)).I(p.m_nBrojDesno);
        z.I(p.m_bPresekGornja).I(p.m_bPresekLevo).I(p.m_bPresekDesno);
    }
    z.I(g.m_bLevaKonzola).I(g.m_bDesnaKonzola);
    Konzola(z, g.m_LevaKonzola);
    Konzola(z, g.m_DesnaKonzola);
    z.D(g.m_dDuzinaOjacanja)
        .D(g.m_dRazmakUzengijeOdOslonca)
        .S(U16(g.m_strBetonZaSidrenje))
        .I(g.m_bBezSidrenja);
    z.D(g.m_dZaokruzivanje)
        .I(g.m_bSpecifikatori)
        .I(g.m_bPreseci)
        .D(g.m_dRazmeraPreseka)
        .D(g.m_dDebljinaPloce);
    z.I(g.m_bCrtanjeOplate).I(g.m_bKotiranjeOplate).S(U16(g.m_strStilKote)).D(g.m_dOdstojanjeKote);
    z.I(g.m_nMestoZaPreseke)
        .I(g.m_nTipKotiranjaPreseka)
        .I(g.m_nNacinPovijanja)
        .I(g.m_bVertikalniSegmentDoKraja);
    return z.Bajtovi();
}

void Zameni(std::string& b, size_t pomak, int32_t v)
{
    b.replace(pomak, 4, CZapis().I(v).Bajtovi());
}

const CToler& Tol()
{
    return CToler::gDefltTol;
}
} // namespace

TEST(WizardKontGredaTest, ANewBeamHasNoSpansAndEmptyBarGroups)
{
    CWizardKontGreda g;
    EXPECT_EQ(ewiKontGreda, g.GetWizardID());
    EXPECT_EQ(0, g.GetBrojPolja());
    EXPECT_TRUE(g.m_LevaKonzola.m_strCelikGornja.IsEmpty());
    EXPECT_TRUE(g.m_DesnaKonzola.m_strOblArmDonja.IsEmpty());
    EXPECT_EQ(1, g.m_bKotiranjeOplate);
    EXPECT_EQ(50.0, g.m_dOdstojanjeKote);
    // The shared image of one default span is what a beam of one such span writes.
    g.m_arrPolja.Add(CPoljeGrede());
    EXPECT_EQ(SlikaKontGrede(), Bajtovi(g));
}

TEST(WizardKontGredaTest, ARecordRoundTripsByteForByteInTheStoredOrder)
{
    const CWizardKontGreda uzorak = Uzorak();
    const std::string slika = SlikaGrede(uzorak);
    EXPECT_EQ(slika, Bajtovi(uzorak));
    EXPECT_EQ(slika, Slika([&](AFiler& f) { EXPECT_EQ(1, uzorak.ToFiler2005(f)); }));
    {
        CPrebacivacFileraNaFormat2005 u2005;
        EXPECT_EQ(slika, Bajtovi(uzorak));
    }
    CWizardKontGreda procitan;
    CUcitanFiler f(slika);
    ASSERT_EQ(1, procitan.FromFiler(f));
    EXPECT_EQ(slika, Bajtovi(procitan));
    EXPECT_EQ(CString(L"skup"), procitan.m_strNaziv);
    ASSERT_EQ(2, procitan.GetBrojPolja());
    ASSERT_EQ(1, procitan.DajPolje(1).m_arrSekundarneGrede.GetSize());
    EXPECT_EQ(uzorak.m_nTipKotiranjaPreseka, procitan.m_nTipKotiranjaPreseka);

    // The text after the name is read and dropped.
    std::string sTekstom = slika;
    const size_t posleImena = 4 + 8 + 8; // version, "skup"
    sTekstom.replace(posleImena, 8, CZapis().S(u"xy").Bajtovi());
    CWizardKontGreda drugi;
    CUcitanFiler f2(sTekstom);
    ASSERT_EQ(1, drugi.FromFiler(f2));
    EXPECT_EQ(slika, Bajtovi(drugi));
}

// Only the set name differs, and the image starts with it: equal input under another set name
// is other input, so storing it adds a second stored wizard.
TEST(WizardKontGredaTest, TwoBeamsThatDifferOnlyInTheirSetNameAreNotEqual)
{
    CWizardKontGreda a = Uzorak(), b = Uzorak();
    EXPECT_TRUE(a.generic_is_equal(b));
    b.m_strNaziv = L"drugi";
    EXPECT_FALSE(a.generic_is_equal(b));
    EXPECT_FALSE(a == b);
}

// A foreign version of any of the five records, a span count outside 1..40 and any count the
// bytes cannot hold fail the read and leave the beam as it was.
TEST(WizardKontGredaTest, DamagedRecordsAreRefusedAndTheBeamStaysAsItWas)
{
    const CWizardKontGreda uzorak = Uzorak();
    const std::string dobar = Bajtovi(uzorak);
    const size_t polje0 = 4 + 8 + 8 + 8 + 8 + 4 + 4; // version, "skup", "", cover, beams, count
    const size_t brojPolja = polje0 - 4;
    const size_t deo0 = polje0 + 4;
    const size_t polje1 = polje0 + Bajtovi(uzorak.DajPolje(0)).size();
    const size_t sekundarneUPolju1 = polje1 + 4 + 4 + 24;
    const size_t levaKonzola = polje1 + Bajtovi(uzorak.DajPolje(1)).size() + 8;
    const size_t desnaKonzola = levaKonzola + Bajtovi(uzorak.m_LevaKonzola).size();
    const size_t sekundarnaUKonzoli = desnaKonzola + 4 + 4 + 24 + 4;
    struct SSlucaj
    {
        const char* ime;
        size_t pomak;
        int32_t vrednost;
        bool poruka;
    } slucajevi[] = {
        {"beam version 2", 0, 2, true},
        {"span version 2", polje0, 2, true},
        {"part version 2", deo0, 2, true},
        {"cantilever version 2", levaKonzola, 2, true},
        {"secondary beam version 2", sekundarnaUKonzoli, 2, true},
        {"beam version 0", 0, 0, true},
        {"no spans", brojPolja, 0, false},
        {"41 spans", brojPolja, 41, false},
        {"negative span count", brojPolja, -1, false},
        {"a million spans", brojPolja, 1000000, false},
        {"negative secondary count", sekundarneUPolju1, -1, false},
        {"a million secondary beams", sekundarneUPolju1, 1000000, false},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        os::ClearMessageBoxLog();
        std::string los = dobar;
        Zameni(los, s.pomak, s.vrednost);
        CWizardKontGreda g = Uzorak();
        CUcitanFiler f(los);
        EXPECT_EQ(0, g.FromFiler(f));
        EXPECT_EQ(dobar, Bajtovi(g));
        if (s.pomak == sekundarneUPolju1 && s.vrednost == 1000000)
            continue; // the bytes after the count are read as secondary beams, whose version is told
        if (s.poruka)
        {
            ASSERT_EQ(1u, os::MessageBoxLog().size());
            EXPECT_NE(std::wstring::npos,
                      os::MessageBoxLog()[0].text.find(L"Object version error! Version: " +
                                                       std::to_wstring(s.vrednost)));
        }
        else
            EXPECT_TRUE(os::MessageBoxLog().empty());
    }
    // 40 spans are read.
    CWizardKontGreda cetrdeset = Uzorak();
    ASSERT_EQ(1, cetrdeset.SetBrojPolja(40));
    const std::string slika40 = Bajtovi(cetrdeset);
    CWizardKontGreda g;
    CUcitanFiler f40(slika40);
    ASSERT_EQ(1, g.FromFiler(f40));
    EXPECT_EQ(40, g.GetBrojPolja());
    // Every record cut short.
    for (size_t n = 0; n < dobar.size(); n += 3)
    {
        CWizardKontGreda h = Uzorak();
        CUcitanFiler f(dobar.substr(0, n));
        EXPECT_EQ(0, h.FromFiler(f)) << n;
        EXPECT_EQ(dobar, Bajtovi(h)) << n;
    }
    // A part record alone, of version 2.
    os::ClearMessageBoxLog();
    CSekundarnaGreda sg;
    CUcitanFiler fs(CZapis().I(2).D(1).D(1).D(1).Bajtovi());
    EXPECT_EQ(0, sg.FromFiler(fs));
    EXPECT_EQ(0.2, sg.m_dVisina);
    EXPECT_EQ(1u, os::MessageBoxLog().size());
}

// A stored bar count outside the range the pages take refuses the record, however large it is;
// the beam stays as it was. Both ends of each range are read.
TEST(WizardKontGredaTest, StoredBarCountsOutsideThePagesRangesRefuseTheRecord)
{
    const struct
    {
        const char* ime;
        int CDeoGrede::*deo;     // a count of the span's part, or
        int CPoljeGrede::*polje; // one of the span's supports
        int vrednost;
        bool cita;
    } slucajevi[] = {
        {"top 0", &CDeoGrede::m_nBrojGornja, nullptr, 0, true},
        {"top 50", &CDeoGrede::m_nBrojGornja, nullptr, 50, true},
        {"top 51", &CDeoGrede::m_nBrojGornja, nullptr, 51, false},
        {"top -1", &CDeoGrede::m_nBrojGornja, nullptr, -1, false},
        {"bottom 1", &CDeoGrede::m_nBrojDonja, nullptr, 1, true},
        {"bottom 0", &CDeoGrede::m_nBrojDonja, nullptr, 0, false},
        {"bottom 2097154", &CDeoGrede::m_nBrojDonja, nullptr, 2097154, false},
        {"left 50", nullptr, &CPoljeGrede::m_nBrojLevo, 50, true},
        {"left 51", nullptr, &CPoljeGrede::m_nBrojLevo, 51, false},
        {"right -1", nullptr, &CPoljeGrede::m_nBrojDesno, -1, false},
        {"right 2147483647", nullptr, &CPoljeGrede::m_nBrojDesno, 2147483647, false},
    };
    const CWizardKontGreda uzorak = Uzorak();
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CWizardKontGreda izmenjen = Uzorak();
        CPoljeGrede& polje = izmenjen.DajPolje(0);
        if (c.deo)
            polje.*c.deo = c.vrednost;
        else
            polje.*c.polje = c.vrednost;
        CWizardKontGreda g = Uzorak();
        CUcitanFiler f(Bajtovi(izmenjen));
        EXPECT_EQ(c.cita ? 1 : 0, g.FromFiler(f));
        EXPECT_EQ(c.cita ? Bajtovi(izmenjen) : Bajtovi(uzorak), Bajtovi(g));
    }
}

// Each range-checked setter at both ends of its range and just outside.
TEST(WizardKontGredaTest, SettersTakeTheirInclusiveRangesOnly)
{
    struct SSlucaj
    {
        const char* ime;
        double min, max, korak;
        int (*postavi)(CWizardKontGreda&, double);
        double (*procitaj)(const CWizardKontGreda&);
    };
#define STV_POLJE(ime, min, max, korak, izraz, polje)                                                        \
    SSlucaj                                                                                                  \
    {                                                                                                        \
        ime, min, max, korak, [](CWizardKontGreda& g, double d) { return izraz; },                           \
            [](const CWizardKontGreda& g) { return (double)(polje); }                                        \
    }
    const SSlucaj slucajevi[] = {
        STV_POLJE("cover", 0.001, 0.1, 1e-4, g.SetZastitniSloj(d), g.m_dZastitniSloj),
        STV_POLJE("beams", 1, 1000, 1, g.SetBrojGreda((int)d), g.m_nBrojGreda),
        STV_POLJE("strengthening", 0.01, 0.4, 1e-3, g.SetDuzinaOjacanja(d), g.m_dDuzinaOjacanja),
        STV_POLJE("first stirrup", 0, 0.4, 1e-3, g.SetRazmakUzengijeOdOslonca(d),
                  g.m_dRazmakUzengijeOdOslonca),
        STV_POLJE("rounding", 0, 0.5, 1e-3, g.SetZaokruzivanje(d), g.m_dZaokruzivanje),
        STV_POLJE("dimension distance", 0.01, 10000, 1e-3, g.SetOdstojanjeKote(d), g.m_dOdstojanjeKote),
        STV_POLJE("length", 0.05, 50, 1e-3, g.DajPolje(0).SetDuzina(d), g.DajPolje(0).m_dDuzina),
        STV_POLJE("height", 0.01, 5, 1e-3, g.DajPolje(0).SetVisina(d), g.DajPolje(0).m_dVisina),
        STV_POLJE("width", 0.01, 5, 1e-3, g.DajPolje(0).SetSirina(d), g.DajPolje(0).m_dSirina),
        STV_POLJE("top bars", 0, 50, 1, g.DajPolje(0).SetBrojGornja((int)d), g.DajPolje(0).m_nBrojGornja),
        STV_POLJE("bottom bars", 1, 50, 1, g.DajPolje(0).SetBrojDonja((int)d), g.DajPolje(0).m_nBrojDonja),
        STV_POLJE("left support bars", 0, 50, 1, g.DajPolje(0).SetBrojLevo((int)d),
                  g.DajPolje(0).m_nBrojLevo),
        STV_POLJE("right support bars", 0, 50, 1, g.DajPolje(0).SetBrojDesno((int)d),
                  g.DajPolje(0).m_nBrojDesno),
        STV_POLJE("left support", 0.02, 3, 1e-3, g.DajPolje(0).SetSirinaLevogOslonca(d),
                  g.DajPolje(0).m_dSirinaLevogOslonca),
        STV_POLJE("right support", 0.02, 3, 1e-3, g.DajPolje(0).SetSirinaDesnogOslonca(d),
                  g.DajPolje(0).m_dSirinaDesnogOslonca),
        STV_POLJE("stirrup spacing", 0.02, 2, 1e-3, g.DajPolje(0).SetRazmakUzengija(d),
                  g.DajPolje(0).m_dRazmakUzengija),
        STV_POLJE("secondary height", 0.01, 5, 1e-3, g.m_LevaKonzola.m_arrSekundarneGrede[0].SetVisina(d),
                  g.m_LevaKonzola.m_arrSekundarneGrede[0].m_dVisina),
        STV_POLJE("secondary width", 0.01, 5, 1e-3, g.m_LevaKonzola.m_arrSekundarneGrede[0].SetSirina(d),
                  g.m_LevaKonzola.m_arrSekundarneGrede[0].m_dSirina),
        STV_POLJE("secondary position", 0.01, 50, 1e-3, g.m_LevaKonzola.m_arrSekundarneGrede[0].SetPolozaj(d),
                  g.m_LevaKonzola.m_arrSekundarneGrede[0].m_dPolozaj),
    };
#undef STV_POLJE
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CWizardKontGreda g;
        g.SetBrojPolja(1);
        g.m_LevaKonzola.m_arrSekundarneGrede.Add(CSekundarnaGreda());
        for (double d : {s.min, s.max})
        {
            EXPECT_EQ(1, s.postavi(g, d)) << d;
            EXPECT_EQ(d, s.procitaj(g));
        }
        const std::string pre = Bajtovi(g);
        for (double d : {s.min - s.korak, s.max + s.korak})
        {
            EXPECT_EQ(0, s.postavi(g, d)) << d;
            EXPECT_EQ(pre, Bajtovi(g)) << d;
        }
    }
}

TEST(WizardKontGredaTest, TheStirrupSpacingPullsTheDensifiedSpacingDown)
{
    struct SSlucaj
    {
        double razmak, proguscenje, noviRazmak, ocekivano;
    } slucajevi[] = {
        {0.2, 0.1, 0.1, 0.05},  // 0.1 > 0.09: half the new spacing
        {0.2, 0.1, 0.03, 0.02}, // half is 0.015: not below 0.02
        {0.2, 0.1, 0.12, 0.1},  // 0.1 < 0.108: kept
    };
    for (const auto& s : slucajevi)
    {
        CDeoGrede d;
        d.m_dRazmakUzengija = s.razmak;
        d.m_dRazmakProguscenja = s.proguscenje;
        ASSERT_EQ(1, d.SetRazmakUzengija(s.noviRazmak));
        EXPECT_DOUBLE_EQ(s.ocekivano, d.m_dRazmakProguscenja) << s.noviRazmak;
    }
    CDeoGrede d;
    EXPECT_EQ(0, d.SetRazmakProguscenja(0.19)); // above 0.9 × 0.2
    EXPECT_EQ(0.1, d.m_dRazmakProguscenja);
    EXPECT_EQ(1, d.SetRazmakProguscenja(0.18));
    EXPECT_EQ(0, d.SetRazmakProguscenja(0.0199));
}

TEST(WizardKontGredaTest, TheSpanCountTakesOneToFortyAndNewSpansAreDefaultSpans)
{
    CString celik, oblik;
    CPropis::GetTekuciCelikIOblArm(celik, oblik);
    ASSERT_FALSE(celik.IsEmpty());

    CWizardKontGreda g;
    ASSERT_EQ(1, g.SetBrojPolja(1));
    CPoljeGrede& prvo = g.DajPolje(0);
    prvo.m_strCelikGornja = L"X";
    prvo.m_dDuzina = 7.0;
    prvo.m_dSirinaDesnogOslonca = 0.5;
    ASSERT_EQ(1, g.SetBrojPolja(3));
    ASSERT_EQ(3, g.GetBrojPolja());
    EXPECT_EQ(7.0, g.DajPolje(0).m_dDuzina);
    for (int i = 1; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(2.0, g.DajPolje(i).m_dDuzina) << "a default span, not a copy of the last";
        EXPECT_EQ(celik, g.DajPolje(i).m_strCelikGornja);
        EXPECT_EQ(oblik, g.DajPolje(i).m_strOblArmDesno);
        EXPECT_EQ(celik, g.DajPolje(i).m_strCelikUzengije);
    }
    EXPECT_EQ(0.5, g.DajPolje(1).m_dSirinaLevogOslonca);
    EXPECT_EQ(0.3, g.DajPolje(2).m_dSirinaLevogOslonca);

    for (int n : {0, 41, -1})
    {
        EXPECT_EQ(0, g.SetBrojPolja(n)) << n;
        EXPECT_EQ(3, g.GetBrojPolja());
    }
    EXPECT_EQ(1, g.SetBrojPolja(40));
    EXPECT_EQ(40, g.GetBrojPolja());
    EXPECT_EQ(1, g.SetBrojPolja(2));
    EXPECT_EQ(7.0, g.DajPolje(0).m_dDuzina);

    // Switching a cantilever off resets it with the current pairs.
    g.PostaviLevuKonzolu(1);
    g.m_LevaKonzola.m_dDuzina = 3.0;
    g.PostaviLevuKonzolu(0);
    EXPECT_EQ(2.0, g.m_LevaKonzola.m_dDuzina);
    EXPECT_EQ(celik, g.m_LevaKonzola.m_strCelikDonja);
}

TEST(WizardKontGredaTest, SecondaryBeamsMustFitTheirPartAndNotOverlap)
{
    const auto greda = [](double polozaj, double sirina = 0.2, double visina = 0.2)
    {
        CSekundarnaGreda s;
        s.m_dPolozaj = polozaj;
        s.m_dSirina = sirina;
        s.m_dVisina = visina;
        return s;
    };
    const auto niz = [](std::initializer_list<CSekundarnaGreda> l)
    {
        OCArray<CSekundarnaGreda> a;
        for (const auto& s : l)
            a.Add(s);
        return a;
    };
    struct SSlucaj
    {
        const char* ime;
        OCArray<CSekundarnaGreda> grede;
        std::vector<int> odbijene;
    } slucajevi[] = {
        {"starts before the offset 0.15", niz({greda(0.1)}), {0}},
        {"starts exactly at the offset", niz({greda(0.25)}), {}},
        {"touching", niz({greda(1.0), greda(1.2)}), {}},
        {"overlapping", niz({greda(1.0), greda(1.1)}), {1}},
        {"inside another", niz({greda(1.0, 0.6), greda(1.0, 0.2)}), {1}},
        {"ends past the part (2.0 from 0.15)", niz({greda(2.1)}), {0}},
        {"higher than the part", niz({greda(1.0, 0.2, 0.41)}), {0}},
        {"a rejected beam takes no part later", niz({greda(1.0), greda(1.1), greda(1.2)}), {1}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CWizardKontGreda g;
        g.SetBrojPolja(1);
        const OCArray<CSekundarnaGreda> stare = niz({greda(0.5)});
        g.PostaviSekundarneGrede(0, stare);
        std::vector<int> odbijene = {7};
        EXPECT_EQ(s.odbijene.empty() ? 1 : 0, g.PostaviSekundarneGredeProvereno(0, s.grede, odbijene, Tol()));
        EXPECT_EQ(s.odbijene, odbijene);
        const auto& sada = g.DajSekundarneGrede(0);
        EXPECT_EQ((s.odbijene.empty() ? s.grede : stare).GetSize(), sada.GetSize());
        EXPECT_EQ(s.odbijene.empty() ? s.grede[0].m_dPolozaj : 0.5, sada[0].m_dPolozaj);
    }

    // A part cannot be made lower or shorter than its secondary beams need.
    CWizardKontGreda g;
    g.SetBrojPolja(2);
    g.PostaviSekundarneGrede(1, niz({greda(1.5, 0.2, 0.3)}));
    g.PostaviSekundarneGrede(-1, niz({greda(1.5, 0.2, 0.3)}));
    int bNeStaju = 7;
    EXPECT_EQ(0, g.PostaviVisinuPolja(1, 0.25, bNeStaju, Tol()));
    EXPECT_EQ(1, bNeStaju);
    EXPECT_EQ(0.4, g.DajPolje(1).m_dVisina);
    EXPECT_EQ(1, g.PostaviVisinuPolja(1, 0.3, bNeStaju, Tol()));
    EXPECT_EQ(0, bNeStaju);
    EXPECT_EQ(0.3, g.DajPolje(1).m_dVisina);
    EXPECT_EQ(0, g.PostaviVisinuPolja(1, 6.0, bNeStaju, Tol())); // out of range: no flag
    EXPECT_EQ(0, bNeStaju);
    EXPECT_EQ(0, g.PostaviDuzinuKonzole(1, 1.5, bNeStaju, Tol()));
    EXPECT_EQ(1, bNeStaju);
    EXPECT_EQ(1, g.PostaviDuzinuKonzole(1, 1.6, bNeStaju, Tol()));
    EXPECT_EQ(1.6, g.m_LevaKonzola.m_dDuzina);
    // A support of two spans is set in both; the beams of span 1 (from 1.4) limit its left support.
    EXPECT_EQ(1, g.PostaviDesniOslonac(0, 0.8, bNeStaju, Tol()));
    EXPECT_EQ(0.8, g.DajPolje(0).m_dSirinaDesnogOslonca);
    EXPECT_EQ(0.8, g.DajPolje(1).m_dSirinaLevogOslonca);
    EXPECT_EQ(0, g.PostaviLeviOslonac(1, 2.9, bNeStaju, Tol()));
    EXPECT_EQ(1, bNeStaju);
    EXPECT_EQ(0.8, g.DajPolje(0).m_dSirinaDesnogOslonca);
    EXPECT_EQ(0, g.PostaviDesniOslonac(1, 3.01, bNeStaju, Tol()));
    EXPECT_EQ(1, g.PostaviDesniOslonac(1, 3.0, bNeStaju, Tol()));
    EXPECT_EQ(3.0, g.DajPolje(1).m_dSirinaDesnogOslonca);
}

class KontGredaUCrtezuTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        CTempFolderTest::TearDown();
    }

    AcDbDatabase m_db;
};

TEST_F(KontGredaUCrtezuTest, DefaultsComeFromTheDrawingAndTheRegistry)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetRazmera(25);
        d->SetKolikoJeMetaraACADUnit(0.01);
        mgr.closeobj(d);
    }
    const std::wstring najduzi(99, L'b'), predug(100, L'b');
    struct SSlucaj
    {
        const wchar_t* upisano;
        std::wstring ocekivano;
    } slucajevi[] = {
        {nullptr, L""},
        {L"C30/37", L"C30/37"},
        {najduzi.c_str(), najduzi},
        // A text the 100 characters cannot hold with its terminator is not read: the default.
        {predug.c_str(), L""},
    };
    for (const auto& s : slucajevi)
    {
        if (s.upisano)
        {
            ASSERT_TRUE(CRegUtility().WriteText(L"Init", L"Default sidrenje", s.upisano, 2, 1));
        }
        CWizardKontGreda g = Uzorak();
        g.SetDefaults();
        EXPECT_EQ(CString(s.ocekivano.c_str()), g.m_strBetonZaSidrenje);
        EXPECT_EQ(CString(L"skup"), g.m_strNaziv);
        ASSERT_EQ(1, g.GetBrojPolja());
        EXPECT_EQ(25.0, g.m_dRazmeraPreseka);
        EXPECT_DOUBLE_EQ(50.0, g.m_dOdstojanjeKote);
        EXPECT_EQ(0, g.m_bKotiranjeOplate);
        EXPECT_EQ(0, g.m_bLevaKonzola);
        EXPECT_EQ(CEntityStoreUtils::GetDefaultIdStilDimenz(), g.m_strStilKote);
        CString celik, oblik;
        CPropis::GetTekuciCelikIOblArm(celik, oblik);
        EXPECT_EQ(celik, g.DajPolje(0).m_strCelikLevo);
        EXPECT_EQ(oblik, g.m_DesnaKonzola.m_strOblArmUzengije);
        EXPECT_EQ(2.0, g.m_LevaKonzola.m_dDuzina);
    }
}

TEST_F(KontGredaUCrtezuTest, ValidationReplacesWhatTheDrawingDoesNotKnow)
{
    ASSERT_TRUE(CRegUtility().WriteText(L"Init", L"Default sidrenje", L"C30/37", 2, 1));
    CWizardKontGreda g;
    g.SetDefaults();
    const CWizardKontGreda pre = g;
    g.ValidateSteelGrades();
    EXPECT_TRUE(g.generic_is_equal(pre)) << "valid names stay";

    g.SetBrojPolja(2);
    g.DajPolje(1).m_strCelikDesno = L"nepoznat";
    g.DajPolje(1).m_strOblArmDesno = L"nepoznat";
    g.m_DesnaKonzola.m_strOblArmDonja = L"nepoznat";
    g.m_strBetonZaSidrenje = L"C99";
    g.m_strStilKote = L"nema";
    g.ValidateSteelGrades();
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    const CPropis propis = d->GetPropis();
    mgr.closeobj(d);
    CString celik = g.DajPolje(1).m_strCelikDesno, oblik = g.DajPolje(1).m_strOblArmDesno;
    EXPECT_TRUE(propis.ValidCelikIOblArm(celik, oblik)) << "now valid";
    celik = g.m_DesnaKonzola.m_strCelikDonja, oblik = g.m_DesnaKonzola.m_strOblArmDonja;
    EXPECT_TRUE(propis.ValidCelikIOblArm(celik, oblik));
    EXPECT_EQ(propis.GetBetonExample()->GetNaziv(), g.m_strBetonZaSidrenje);
    EXPECT_EQ(CEntityStoreUtils::GetDefaultIdStilDimenz(), g.m_strStilKote);
    // A known concrete stays.
    g.m_strBetonZaSidrenje = L"C40/50";
    g.ValidateSteelGrades();
    EXPECT_EQ(CString(L"C40/50"), g.m_strBetonZaSidrenje);
}
} // namespace WizardKontGredaTests
