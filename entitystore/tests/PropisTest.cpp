/*
 * Checks the built-in standard of reinforcement steel grades, their bar items and the concretes,
 * first by hand-picked expectations and last by one long text record. Nearly all cases read the
 * one standard that P() returns, and a case that needs other data alters a copy of its own. The
 * cases share the current grade and item pair, which CPropis holds statically, so what one case
 * sets stays visible to those that run after it. The small formatting helpers before the last test
 * turn numbers, names and items into the text that goes into the record.
 */
#include "entitystore/Propis.h"

#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <cmath>
#include <utility>
#include <numbers>
#include <tuple>
#include <vector>

namespace PropisTests
{
namespace
{
// The reference is const, so a test that alters grades, items or example names must first copy the
// standard into a local CPropis or CCelikItem.
const CPropis& P()
{
    return CPropis::Ugradjeni();
}

TEST(PropisTest, BuiltInGradesAndItems)
{
    // The size is asserted, not just expected, as the later checks dereference items of these
    // grades.
    ASSERT_EQ(P().m_celikItemArr.GetSize(), 3);
    EXPECT_EQ(P().GetNaziv(), L"Ugradjeni propis");
    const struct
    {
        const wchar_t* celik;
        // The yield limit is a thousand times the first number in the grade's name: RA400/500
        // gives 400000.
        double granica;
        int kuka;
        // The alpha of the first two grades is 135 degrees and that of GA240/360 180 degrees. For
        // the 12 mm item, L1 is ten diameters (0.12) in the first two and five (0.06) in the last.
        double alfa, l1d12;
    } slucajevi[] = {{L"B500B", 500000, 0, 3 * std::numbers::pi / 4, 0.12},
                     {L"RA400/500", 400000, 0, 3 * std::numbers::pi / 4, 0.12},
                     {L"GA240/360", 240000, 1, std::numbers::pi, 0.06}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.celik);
        const CCelikItem* c = P().GetCelik(s.celik);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->GetGranicaRazvlacenja(), s.granica);
        EXPECT_EQ(c->GetKuka(), s.kuka);
        EXPECT_EQ(c->GetOznakaUzengije(), L"U");
        // Must stop the test on a mismatch, because items 0 and 11 are read by index just below.
        ASSERT_EQ(c->m_oaiArr.GetSize(), 12);
        EXPECT_EQ(c->m_oaiArr[0].GetNaziv(), L"6");
        EXPECT_EQ(c->m_oaiArr[11].GetNaziv(), L"32");
        const COblikovanjeArmatureItem* d12 = c->GetOblArm(L"12");
        ASSERT_TRUE(d12);
        EXPECT_DOUBLE_EQ(d12->GetPrecnik(), 0.012);
        EXPECT_DOUBLE_EQ(d12->GetMasa(), 0.888);
        EXPECT_DOUBLE_EQ(d12->GetR1(), 0.048);
        EXPECT_DOUBLE_EQ(d12->GetR3(), 0.048);
        EXPECT_DOUBLE_EQ(d12->GetL1(), s.l1d12);
        EXPECT_DOUBLE_EQ(d12->GetL2(), 0.12);
        EXPECT_DOUBLE_EQ(d12->GetAlfa(), s.alfa);
        // Unlike GetAlfa, this angle is 135 degrees in all three grades, also in GA240/360.
        EXPECT_DOUBLE_EQ(d12->GetAlfa_u(), 3 * std::numbers::pi / 4);
        // Seven diameters, 7 * 0.02, while the 16 mm item on the next line still has four, 4 *
        // 0.016.
        EXPECT_DOUBLE_EQ(c->GetOblArm(L"20")->GetR2(), 0.14);
        EXPECT_DOUBLE_EQ(c->GetOblArm(L"16")->GetR2(), 0.064);
        // Bending values switch from 4d to 7d between "16" and "18"; the smallest and largest items.
        const struct
        {
            const wchar_t* naziv;
            // The one `r` is expected of R1, R2 and R3 alike, and `l2` is ten diameters: item "18"
            // has 7 * 0.018 = 0.126 and 10 * 0.018 = 0.18. L1 and alpha are left out because they
            // differ between grades, and this table is run for each grade.
            double masa, r, l2;
        } stavke[] = {{L"6", 0.222, 0.024, 0.06},
                      {L"16", 1.578, 0.064, 0.16},
                      {L"18", 1.998, 0.126, 0.18},
                      {L"32", 6.313, 0.224, 0.32}};
        for (const auto& st : stavke)
        {
            SCOPED_TRACE(CString(st.naziv).GetString());
            const COblikovanjeArmatureItem* o = c->GetOblArm(st.naziv);
            ASSERT_TRUE(o);
            EXPECT_DOUBLE_EQ(st.masa, o->GetMasa());
            EXPECT_DOUBLE_EQ(st.r, o->GetR1());
            EXPECT_DOUBLE_EQ(st.r, o->GetR2());
            EXPECT_DOUBLE_EQ(st.r, o->GetR3());
            EXPECT_DOUBLE_EQ(st.l2, o->GetL2());
        }
        EXPECT_EQ(c->GetOblArmExampleZaSipke()->GetNaziv(), L"12");
        EXPECT_EQ(c->GetOblArmExampleZaUzengije()->GetNaziv(), L"8");
    }
    EXPECT_EQ(P().GetCelikExample()->GetNaziv(), L"B500B");
    EXPECT_EQ(P().GetCelikOznakaZaUzengijuUKotiStr(), L"U");
    // The value 1 selects laps when it is passed on to GetDuzineSidrenja, as the test of the
    // concretes does.
    EXPECT_EQ(P().GetSidrenjeIliPreklop(), 1);
    ASSERT_EQ(P().m_betonArr.GetSize(), 5);
    EXPECT_EQ(P().GetBetonExample()->GetNaziv(), L"C25/30");
    EXPECT_EQ(P().GetBeton(L"C40/50")->GetFck(), 40);
    EXPECT_FALSE(P().DaLiPostojiBeton(L"C45/55"));
}

// An example name the grade lacks gives its first item; a grade without items none.
TEST(PropisTest, ExamplesFallBackToTheFirstItem)
{
    const struct
    {
        const wchar_t *zaSipke, *zaUzengije;
        bool bezStavki;
        const wchar_t *sipka, *uzengija; // null: none
    } slucajevi[] = {{L"12", L"8", false, L"12", L"8"},
                     {L"99", L"8", false, L"6", L"8"},
                     {L"12", L"", false, L"12", L"6"},
                     {L"12", L"8", true, nullptr, nullptr}};
    for (const auto& c : slucajevi)
    {
        // A copy, so that the changed example names and the emptied item list don't reach the
        // shared standard.
        CCelikItem celik = *P().GetCelik(L"B500B");
        celik.m_strExampleZaSipke = c.zaSipke;
        celik.m_strExampleZaUzengije = c.zaUzengije;
        // The example names stay set here, so the null results come from the missing items and not
        // from missing names.
        if (c.bezStavki) celik.m_oaiArr.RemoveAll();
        for (auto [stavka, naziv] : {std::pair{celik.GetOblArmExampleZaSipke(), c.sipka},
                                     std::pair{celik.GetOblArmExampleZaUzengije(), c.uzengija}})
        {
            // Both must be null or neither. The assertion ends the test before a null item could
            // be dereferenced below.
            ASSERT_EQ(naziv == nullptr, stavka == nullptr) << CString(c.zaSipke).GetString();
            if (naziv)
            {
                EXPECT_EQ(CString(naziv), stavka->GetNaziv());
            }
        }
    }
}

TEST(PropisTest, LookupsByNameTakeTheLastMatch)
{
    CPropis p = P();
    // Grade 2 is GA240/360; renamed and appended, it becomes a second "B500B" at index 3 beside
    // the one at index 0. The lookup must then give 3.
    CCelikItem dvojnik = p.m_celikItemArr[2];
    dvojnik.m_strNaziv = L"B500B";
    p.m_celikItemArr.Add(dvojnik);
    const struct
    {
        // Names are compared exactly, including case: "b500b" finds nothing, and the index is then
        // -1.
        const wchar_t* naziv;
        int indeks;
    } slucajevi[] = {{L"B500B", 3}, {L"RA400/500", 1}, {L"X", -1}, {L"b500b", -1}, {L"", -1}};
    for (const auto& s : slucajevi)
    {
        EXPECT_EQ(p.GetCelikIndex(s.naziv), s.indeks) << s.naziv;
        // Subtracting the array's start turns the pointer into an index, which also shows that
        // GetCelik points into the array of `p` and agrees with GetCelikIndex. A null result is
        // mapped to -1 first.
        EXPECT_EQ(p.GetCelik(s.naziv) ? p.GetCelik(s.naziv) - &p.m_celikItemArr[0] : -1, s.indeks);
    }
    // The duplicate was added to the copy only, so the built-in standard still finds its own grade
    // at 0.
    EXPECT_EQ(P().GetCelikIndex(L"B500B"), 0);
    // Grade 0 and item 0 stand for names that match nothing.
    EXPECT_EQ(P().GetOblArm(L"X", L"14").GetPrecnik(), 0.014);
    EXPECT_EQ(P().GetOblArm(L"GA240/360", L"99").GetNaziv(), L"6");
    // An alpha of pi proves that the item came from GA240/360, since the same item in grade 0 has
    // 3 * pi / 4.
    EXPECT_EQ(P().GetOblArm(L"GA240/360", L"12").GetAlfa(), std::numbers::pi);
    // With no grade to fall back to, the result equals a default-constructed item.
    EXPECT_EQ(CPropis().GetOblArm(L"B500B", L"12"), COblikovanjeArmatureItem());
}

// The limit 450000 lies 50000 from both B500B and RA400/500, and B500B wins as the earlier grade.
// Likewise 0.0265 lies 1.5 mm from both 25 and 28 and gives "25". Values beyond either end, such
// as 1e9 or 0.001, give the nearest end.
TEST(PropisTest, NearestGradeAndDiameterTakeTheFirstOnTies)
{
    const struct
    {
        double granica;
        const wchar_t* celik;
    } celici[] = {{400000, L"RA400/500"}, {450000, L"B500B"}, {0, L"GA240/360"}, {1e9, L"B500B"}};
    for (const auto& s : celici)
        EXPECT_EQ(P().NajslicnijiCelik(CCelikItem(L"", s.granica, 0, L""))->GetNaziv(), s.celik) << s.granica;
    const CCelikItem& b500 = *P().GetCelik(L"B500B");
    const struct
    {
        double d;
        const wchar_t* oblArm;
    } precnici[] = {{0.013, L"12"}, {0.03, L"28"}, {0.0265, L"25"}, {0.001, L"6"}, {0.012, L"12"}};
    for (const auto& s : precnici)
        EXPECT_EQ(b500.NajslicnijiOblArm(COblikovanjeArmatureItem(L"", s.d, 0), 0)->GetNaziv(), s.oblArm)
            << s.d;
    // Null is the answer when there is nothing to choose from, so callers that may hold an empty
    // standard or grade have to check for it.
    EXPECT_FALSE(CPropis().NajslicnijiCelik(b500));
    EXPECT_FALSE(CCelikItem().NajslicnijiOblArm(b500.m_oaiArr[0], 0));
}

// Values above 0 and up to pi, with pi itself included, are read back as stored; 0, negatives and
// anything beyond pi read as 3 * pi / 4. The row pi + 1e-9 shows that the upper limit has no
// tolerance as wide as that.
TEST(PropisTest, AlphaOutsideTheOpenHalfTurnIsReplaced)
{
    COblikovanjeArmatureItem item;
    const double pi = std::numbers::pi;
    const struct
    {
        double zapisan, vidljiv;
    } slucajevi[] = {{0, 3 * pi / 4}, {-1, 3 * pi / 4}, {pi, pi}, {pi + 1e-9, 3 * pi / 4}, {0.5, 0.5}};
    for (const auto& s : slucajevi)
    {
        item.SetAlfa(s.zapisan);
        item.SetAlfa_u(s.zapisan);
        EXPECT_EQ(item.GetAlfa(), s.vidljiv) << s.zapisan;
        EXPECT_EQ(item.GetAlfa_u(), s.vidljiv) << s.zapisan;
        // The replacement happens on reading only: the stored number is kept and this getter
        // returns it, even when it is -1.
        EXPECT_EQ(item.GetAlfaBezZamene(), s.zapisan);
    }
}

// The grade is settled first and the item is then sought in the resulting grade. So "X" with "20"
// becomes B500B with "20" kept, while "7", which GA240/360 lacks, becomes the example item "12".
// The result is false as soon as either name was replaced.
TEST(PropisTest, ValidPairReplacesUnknownNames)
{
    const struct
    {
        const wchar_t *celik, *oblArm, *celikPosle, *oblArmPosle;
        bool valjan;
    } slucajevi[] = {{L"RA400/500", L"20", L"RA400/500", L"20", true},
                     {L"X", L"20", L"B500B", L"20", false},
                     {L"GA240/360", L"7", L"GA240/360", L"12", false},
                     {L"X", L"Y", L"B500B", L"12", false}};
    for (const auto& s : slucajevi)
    {
        // Both strings are input and output, so each row needs fresh ones.
        CString celik = s.celik, oblArm = s.oblArm;
        EXPECT_EQ(P().ValidCelikIOblArm(celik, oblArm), s.valjan);
        EXPECT_EQ(celik, s.celikPosle);
        EXPECT_EQ(oblArm, s.oblArmPosle);
    }
}

TEST(PropisTest, CurrentPairFallsBackToTheExamplesWhileNotValid)
{
    CString celik, oblArm;
    CPropis::SetTekuciCelikIOblArm(L"GA240/360", L"10");
    CPropis::GetTekuciCelikIOblArm(celik, oblArm);
    EXPECT_EQ(celik, L"GA240/360");
    EXPECT_EQ(oblArm, L"10");
    // GA240/360 has no item "11", and the whole pair gives way to B500B with "12". This differs
    // from ValidCelikIOblArm, which would keep the known grade and replace just the item.
    CPropis::SetTekuciCelikIOblArm(L"GA240/360", L"11");
    CPropis::GetTekuciCelikIOblArm(celik, oblArm);
    EXPECT_EQ(celik, L"B500B");
    EXPECT_EQ(oblArm, L"12");
}

// A valid current pair is given as it is; any other gives the example grade with its example
// item for bars, also where the item alone would fit the example grade.
TEST(PropisTest, CurrentPairIsValidOrTheExamplePair)
{
    // The current pair outlives the test, so it is read here and put back at the end for the cases
    // that follow in the same run.
    CString staroC, staroO;
    CPropis::GetTekuciCelikIOblArm(staroC, staroO);
    const struct
    {
        const wchar_t *celik, *oblArm, *celikPosle, *oblArmPosle;
    } slucajevi[] = {{L"B500B", L"6", L"B500B", L"6"},
                     {L"RA400/500", L"32", L"RA400/500", L"32"},
                     {L"GA240/360", L"20", L"GA240/360", L"20"},
                     {L"RA400/500", L"34", L"B500B", L"12"},
                     {L"B500B", L"", L"B500B", L"12"},
                     {L"X", L"20", L"B500B", L"12"},
                     {L"", L"8", L"B500B", L"12"},
                     {L"X", L"Y", L"B500B", L"12"}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message()
                     << CString(s.celik).GetString() << " / " << CString(s.oblArm).GetString());
        CPropis::SetTekuciCelikIOblArm(s.celik, s.oblArm);
        CString celik, oblArm;
        CPropis::GetTekuciCelikIOblArm(celik, oblArm);
        EXPECT_EQ(celik, s.celikPosle);
        EXPECT_EQ(oblArm, s.oblArmPosle);
    }
    // Reached even when a row fails, because the loop uses EXPECT and not ASSERT.
    CPropis::SetTekuciCelikIOblArm(staroC, staroO);
}

TEST(PropisTest, ConcreteGivesAnchorageAndLapLengthsOfEurocode)
{
    const CBeton* c25 = P().GetBeton(L"C25/30");
    ASSERT_TRUE(c25);
    for (auto [naziv, fctk] : std::vector<std::pair<const wchar_t*, double>>{
             {L"C20/25", 1.5}, {L"C25/30", 1.8}, {L"C30/37", 2.0}, {L"C35/45", 2.2}, {L"C40/50", 2.5}})
    {
        ASSERT_TRUE(P().GetBeton(naziv));
        EXPECT_DOUBLE_EQ(fctk, P().GetBeton(naziv)->GetFctk005()) << CString(naziv).GetString();
    }
    struct Slucaj
    {
        const char* ime;
        const wchar_t *celik, *oblArm;
        // `drugiPar` is 0 for anchorage and 1 for laps; `prianjanje` is 1 for good bond and 0 for
        // poor.
        int drugiPar, prianjanje;
        double a, b;
    };
    // The first row follows from Eurocode 2 with its recommended factors: bond strength 2.25 * 1.8
    // / 1.5 = 2.7, steel stress 500 / 1.15 = 434.8, length 0.012 / 4 * 434.8 / 2.7 = 0.483,
    // expected as 0.49. Poor bond divides by 0.7 (0.690, so 0.70). For laps the first length is
    // 1.5 times as long (0.725, so 0.73) and the second stays as for anchorage. The expected
    // values are whole centimetres, rounded up.
    const Slucaj slucajevi[] = {
        {"anchorage, good bond: hooked as straight", L"B500B", L"12", 0, 1, 0.49, 0.49},
        {"anchorage, poor bond", L"B500B", L"12", 0, 0, 0.70, 0.70},
        {"laps, good bond", L"B500B", L"12", 1, 1, 0.73, 0.49},
        {"laps, poor bond", L"B500B", L"12", 1, 0, 1.04, 0.70},
        {"a short anchorage takes 10 d", L"GA240/360", L"6", 0, 1, 0.12, 0.12},
        {"short laps take 0.20 m", L"GA240/360", L"6", 1, 1, 0.20, 0.20},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        // No valid length is negative, so an output left unwritten would fail the comparisons
        // below.
        double a = -1, b = -1;
        EXPECT_TRUE(c25->GetDuzineSidrenja(c.celik, c.oblArm, a, b, c.drugiPar, c.prianjanje));
        EXPECT_NEAR(c.a, a, 1e-9);
        EXPECT_NEAR(c.b, b, 1e-9);
    }
    // Splicing and tiling pass the standard's switch and get the laps.
    double a = 0, b = 0;
    EXPECT_TRUE(c25->GetDuzineSidrenja(L"B500B", L"12", a, b, P().GetSidrenjeIliPreklop(), 1));
    EXPECT_NEAR(0.73, a, 1e-9);
    // Names the standard lacks, and an item of diameter 0 in a standard passed in, change nothing.
    CPropis bezPrecnika = P();
    // The lookups return const pointers, but the item belongs to the non-const local copy, so
    // casting the const away to write to it is well defined.
    const_cast<COblikovanjeArmatureItem*>(bezPrecnika.GetCelik(L"B500B")->GetOblArm(L"12"))->SetPrecnik(0);
    // A braced list in a range-for needs one element type, hence the cast: &P() is already a
    // pointer to const, &bezPrecnika is not.
    for (auto [celik, oblArm, propis] : {std::tuple{L"S999", L"12", &P()}, std::tuple{L"B500B", L"13", &P()},
                                         std::tuple{L"B500B", L"12", (const CPropis*)&bezPrecnika}})
    {
        // Recognisable values, set anew for each case, show that a failed call leaves both outputs
        // as they were.
        a = 7, b = 8;
        EXPECT_FALSE(c25->GetDuzineSidrenja(celik, oblArm, a, b, 0, 1, propis));
        EXPECT_EQ(7, a);
        EXPECT_EQ(8, b);
    }
    // A small positive diameter still gives lengths.
    const_cast<COblikovanjeArmatureItem*>(bezPrecnika.GetCelik(L"B500B")->GetOblArm(L"12"))->SetPrecnik(1e-6);
    EXPECT_TRUE(c25->GetDuzineSidrenja(L"B500B", L"12", a, b, 0, 1, &bezPrecnika));
    // The computed length would be a tiny fraction of a millimetre, so 0.10 is the lower limit for
    // an anchorage.
    EXPECT_NEAR(0.10, a, 1e-9);
}
// Nine significant digits without trailing zeros keep rounding noise in the last bits of a double
// out of the record: 0.70 is written as 0.7. The longest such text fits easily in 64 characters.
std::string Br(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.9g", v);
    return b;
}

// The quotes keep an empty name visible in the record.
std::string Ime(const CString& s)
{
    return "\"" + uzorak::Utf8(s.GetString()) + "\"";
}

// Both angles are written twice, first as the getters show them and then, in parentheses, as
// stored, so a replaced angle can be told from one that was stored with that value.
std::string Stavka(const COblikovanjeArmatureItem& o)
{
    return Ime(o.GetNaziv()) + " d " + Br(o.GetPrecnik()) + " m " + Br(o.GetMasa()) + " r " + Br(o.GetR1()) +
           " " + Br(o.GetR2()) + " " + Br(o.GetR3()) + " l " + Br(o.GetL1()) + " " + Br(o.GetL2()) +
           " alfa " + Br(o.GetAlfa()) + " " + Br(o.GetAlfa_u()) + " (" + Br(o.GetAlfaBezZamene()) + " " +
           Br(o.GetAlfa_uBezZamene()) + ")";
}

// Accepts null, which the example and nearest-item lookups give for a grade without items.
std::string Ukazivac(const COblikovanjeArmatureItem* o)
{
    return o ? Ime(o->GetNaziv()) + " d " + Br(o->GetPrecnik()) : std::string("none");
}

// The whole built-in standard, each concrete's lengths and the lookups with their fallbacks.
TEST(PropisTest, WholeStandardAndLookupsMatchTheRecord)
{
    std::string zapis = "standard " + Ime(P().GetNaziv()) + " example grade " + Ime(P().m_strCelikExample) +
                        " example concrete " + Ime(P().m_strBetonExample) + " laps " +
                        std::to_string(P().GetSidrenjeIliPreklop()) + " stirrup mark " +
                        Ime(P().GetCelikOznakaZaUzengijuUKotiStr()) + "\n";
    for (int i = 0; i < P().m_celikItemArr.GetSize(); ++i)
    {
        const CCelikItem& c = P().m_celikItemArr[i];
        zapis += "grade " + std::to_string(i) + " " + Ime(c.GetNaziv()) + " fy " +
                 Br(c.GetGranicaRazvlacenja()) + " hook " + std::to_string(c.GetKuka()) + " stirrup " +
                 Ime(c.GetOznakaUzengije()) + " examples " + Ukazivac(c.GetOblArmExampleZaSipke()) + " / " +
                 Ukazivac(c.GetOblArmExampleZaUzengije()) + " items " + std::to_string(c.m_oaiArr.GetSize()) +
                 "\n";
        // The index is looked up by name and equals `j` unless the lookup settles on another item
        // of the same name.
        for (int j = 0; j < c.m_oaiArr.GetSize(); ++j)
            zapis += "  item " + std::to_string(j) + " " + Stavka(c.m_oaiArr[j]) + " index " +
                     std::to_string(c.GetOblArmIndex(c.m_oaiArr[j].GetNaziv())) + "\n";
    }
    const wchar_t* stavke[] = {L"6", L"12", L"16", L"18", L"32"};
    for (int i = 0; i < P().m_betonArr.GetSize(); ++i)
    {
        const CBeton& b = P().m_betonArr[i];
        zapis += "concrete " + std::to_string(i) + " " + Ime(b.GetNaziv()) + " fck " + Br(b.GetFck()) +
                 " fctk " + Br(b.GetFctk005()) + " fabric laps";
        for (double d : {0.0, 0.004, 0.006, 0.01, 0.012})
            zapis += " " + Br(b.GetPreklopZiceMreze(d));
        zapis += "\n";
        for (int g = 0; g < P().m_celikItemArr.GetSize(); ++g)
        {
            const CString& celik = P().m_celikItemArr[g].GetNaziv();
            zapis += "  " + Ime(celik);
            for (const wchar_t* oblArm : stavke)
            {
                zapis += " " + uzorak::Utf8(oblArm) + ":";
                // The order fixes the columns: anchorage with good and poor bond, then laps with
                // good and poor bond. For C25/30, B500B and "12" the entry reads "12: 0.49/0.49
                // 0.7/0.7 0.73/0.49 1.04/0.7".
                for (int drugiPar : {0, 1})
                    for (int prianjanje : {1, 0})
                    {
                        double a = -1, b2 = -1;
                        bool ok = b.GetDuzineSidrenja(celik, oblArm, a, b2, drugiPar, prianjanje);
                        zapis += ok ? " " + Br(a) + "/" + Br(b2) : std::string(" no");
                    }
            }
            zapis += "\n";
        }
    }
    // Items by grade and item name: known, an unknown grade (grade 0), an unknown item (item 0).
    const struct
    {
        const wchar_t *celik, *oblArm;
    } parovi[] = {{L"B500B", L"12"},     {L"RA400/500", L"25"}, {L"GA240/360", L"8"}, {L"X", L"14"},
                  {L"GA240/360", L"99"}, {L"X", L"Y"},          {L"", L""},           {L"b500b", L"12"},
                  {L"GA240/360", L"32"}, {L"RA400/500", L"6"}};
    for (const auto& s : parovi)
    {
        // ValidCelikIOblArm overwrites these copies, so the line can show the names asked for and,
        // after the arrow, the names they became.
        CString celik = s.celik, oblArm = s.oblArm;
        bool valjan = P().ValidCelikIOblArm(celik, oblArm);
        zapis += "pair " + Ime(s.celik) + " " + Ime(s.oblArm) + ": item " +
                 Stavka(P().GetOblArm(s.celik, s.oblArm)) + " valid " + (valjan ? "yes" : "no") + " -> " +
                 Ime(celik) + " " + Ime(oblArm) + " grade index " +
                 std::to_string(P().GetCelikIndex(s.celik)) + "\n";
    }
    // The limits sit on and beside the midpoints between grades: 320000 is 80000 from both
    // GA240/360 and RA400/500, and the tie goes to RA400/500, which comes first in the array.
    for (double granica : {0.0, 240000.0, 320000.0, 320001.0, 399999.0, 450000.0, 450001.0, 1e9})
    {
        const CCelikItem* c = P().NajslicnijiCelik(CCelikItem(L"", granica, 0, L""));
        zapis +=
            "nearest grade to " + Br(granica) + ": " + (c ? Ime(c->GetNaziv()) : std::string("none")) + "\n";
    }
    // Several diameters are midpoints, such as 0.007 between items 6 and 8, and 0 and 0.1 lie
    // outside the range of the items.
    for (double d : {0.0, 0.007, 0.009, 0.0155, 0.017, 0.0235, 0.0265, 0.1})
        zapis += "nearest item to " + Br(d) + ": " +
                 Ukazivac(P().GetCelik(L"B500B")->NajslicnijiOblArm(COblikovanjeArmatureItem(L"", d, 0), 0)) +
                 "\n";
    for (const wchar_t* b : {L"C20/25", L"C40/50", L"C45/55", L"", L"c25/30"})
        zapis += "concrete " + Ime(b) + ": " +
                 (P().GetBeton(b) ? Br(P().GetBeton(b)->GetFck()) : std::string("none")) + "\n";
    const CPropis prazan;
    // Both names are valid in the built-in standard, so whatever the record shows for them here is
    // due to the standard being empty.
    CString celik = L"B500B", oblArm = L"12";
    bool valjan = prazan.ValidCelikIOblArm(celik, oblArm);
    zapis += "empty standard: example grade " + std::string(prazan.GetCelikExample() ? "some" : "none") +
             " example concrete " + (prazan.GetBetonExample() ? "some" : "none") + " stirrup mark " +
             Ime(prazan.GetCelikOznakaZaUzengijuUKotiStr()) + " item " +
             Stavka(prazan.GetOblArm(L"B500B", L"12")) + " valid " + (valjan ? "yes" : "no") + " -> " +
             Ime(celik) + " " + Ime(oblArm) + " laps " + std::to_string(prazan.GetSidrenjeIliPreklop()) +
             "\n";
    // A standard whose example names match nothing takes the first grade and concrete.
    CPropis bezPrimera = P();
    bezPrimera.m_strCelikExample = L"X";
    bezPrimera.m_strBetonExample = L"Y";
    // The earlier call may have overwritten both strings, so they are set again to names that no
    // grade or item has.
    celik = L"X";
    oblArm = L"Y";
    valjan = bezPrimera.ValidCelikIOblArm(celik, oblArm);
    zapis += "unknown examples: grade " + Ime(bezPrimera.GetCelikExample()->GetNaziv()) + " concrete " +
             Ime(bezPrimera.GetBetonExample()->GetNaziv()) + " valid " + (valjan ? "yes" : "no") + " -> " +
             Ime(celik) + " " + Ime(oblArm) + "\n";
    // An example other than grade 0 is what an unknown grade becomes.
    bezPrimera.m_strCelikExample = L"GA240/360";
    // Changing the bars example from "12" to "20" lets the record tell which grade's example was
    // used. GetOblArm with the same unknown names ignores examples and still takes item 0 of grade
    // 0.
    const_cast<CCelikItem*>(bezPrimera.GetCelik(L"GA240/360"))->m_strExampleZaSipke = L"20";
    celik = L"X";
    oblArm = L"Y";
    valjan = bezPrimera.ValidCelikIOblArm(celik, oblArm);
    zapis += "example GA240/360 bars 20: grade " + Ime(bezPrimera.GetCelikExample()->GetNaziv()) + " valid " +
             (valjan ? "yes" : "no") + " -> " + Ime(celik) + " " + Ime(oblArm) + " item " +
             Stavka(bezPrimera.GetOblArm(L"X", L"Y")) + "\n";
    // The comparison comes once, at the end, so a change to any label, order or number format
    // above changes the text and needs the stored record to match.
    uzorak::Proveri("entitystore/tests/uzorci/Propis.txt", zapis);
}
} // namespace

} // namespace PropisTests
