/*
 * Checks how length and ratio formats turn numbers into text, and how these formats, pairs of text
 * templates and mesh position formats are stored. The storage tests write an object or build a
 * record item by item, pass it through a filer, a DWG or a DXF read, and compare the resulting
 * object or bytes. Where a refused read must leave its target alone, the target starts with known
 * values, so a partly applied record would show up in the comparison.
 */
#include "settings/DvaFormataTekstaKote.h"
#include "settings/FormatJedinice.h"
#include "settings/FormatKompleksneJedinice.h"
#include "settings/FormatPozicijeMrezeSK.h"
#include "settings/tests/ZapisStila.h"
#include "coresvc/Format.h"

namespace FormatJediniceTests
{
namespace
{
// The feet-and-inch text of the process's setting.
std::wstring Inci(const wchar_t* osmine, const wchar_t* dvanaestine)
{
    // The expected text follows the setting at run time, so the feet-and-inch cases hold whichever
    // rounding the process uses: 0.0381 m is one and a half inches, written with the single half
    // character or as 1 1/2.
    return imperialnoZaokruzivanjeNaOsmine() ? osmine : dvanaestine;
}

TEST(FormatJediniceTest, WritesLengthsInTheirUnit)
{
    // Values go in as metres and are scaled to the unit: 0.125 with unit 1 becomes 12.5 cm, and
    // the second decimal is dropped because it is zero. A decimal count of -4 acts as 0, so 0.126
    // gives 12.6 and rounds to 13; unit -3 acts as 0, metres.
    const struct
    {
        int jedinica, simbol, decimale;
        double x;
        std::wstring tekst;
    } slucajevi[] = {
        {1, 1, 2, 0.125, L"12.5 cm"},
        {1, 1, 2, 1, L"100 cm"},
        {1, 0, 2, 0.125, L"12.5"},
        {1, 0, 2, 1, L"100"},
        // 10.000 loses the point with its zeros.
        {1, 1, 3, 0.1, L"10 cm"},
        {0, 1, 2, 1.234, L"1.23 m"},
        {2, 1, 0, 0.0126, L"13 mm"},
        {3, 1, 1, 0.9144, L"1 yd"},
        {0, 1, 2, -0.5, L"-0.5 m"},
        // Feet and inches show neither decimals nor a symbol.
        {5, 1, 3, 0.0254, L"1\""},
        {4, 1, 3, 0.0254, L"1\""},
        {5, 1, 2, 0.0381, Inci(L"1\u00bd\"", L"1 1/2\"")},
        {4, 0, 2, 0.3048 + 0.0254 * 6, Inci(L"1'6\"", L"1'-6\"")},
        // Values set outside the model are brought into it.
        {1, 0, -4, 0.126, L"13"},
        {1, 0, 400, 0.125, L"12.5"},
        {-3, 1, 2, 2, L"2 m"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.tekst, Format(s.jedinica, s.simbol, s.decimale).Formatiraj(s.x).Str()) << s.tekst;
}

TEST(FormatJediniceTest, RatioUnitsKeepOrTrimTheirDecimals)
{
    // The fixed flag decides about trailing zeros: 7.5 with two decimals is 7.50 with it and 7.5
    // without. Symbol setting 1 adds the unit, while 0 and 2 leave it out. An empty unit still
    // gets the space before its symbol, hence the "3 " with a blank at the end.
    const struct
    {
        CComplexUnit jedinica;
        int simbol, decimale, fiksno;
        double x;
        std::wstring tekst;
    } slucajevi[] = {
        {CComplexUnit(CMeasurementUnit(eLength_m, 0)), 0, 2, 1, 7.5, L"7.50"},
        {CComplexUnit(CMeasurementUnit(eLength_m, 0)), 0, 2, 0, 7.5, L"7.5"},
        {CComplexUnit(CMeasurementUnit(eLength_m, 0)), 1, 2, 0, 7.5, L"7.5 m"},
        {CComplexUnit(CMeasurementUnit(eLength_m, 0)), 2, 2, 0, 7.5, L"7.5"},
        {CComplexUnit(CMeasurementUnit(eLength_cm, 0)), 1, 1, 0, 0.15, L"15 cm"},
        {CComplexUnit(CMeasurementUnit(eLength_m, 0)), 0, -1, 1, 7.5, L"8"},
        {CComplexUnit(CMeasurementUnit(eLength_m, 0)), 0, 99, 0, 7.5, L"7.5"},
        // The numerator decides the feet-and-inch form.
        {CComplexUnit(CMeasurementUnit(eLength_in, 0), CMeasurementUnit(eLength_m, 0)), 1, 2, 0, 0.0254,
         L"1\""},
        {CComplexUnit(CMeasurementUnit(eForce_kN, 4), CMeasurementUnit(eLength_m, 0)), 1, 1, 0, 2.5,
         L"2.5 kN/m"},
        {CComplexUnit(), 1, 0, 0, 3, L"3 "},
    };
    for (const auto& s : slucajevi)
    {
        CFormatKompleksneJedinice f;
        f.m_jedinica = s.jedinica;
        f.m_iPrikazSimbola = s.simbol;
        f.m_iBrojDecimala = s.decimale;
        f.m_bFiksniBrojDecimala = s.fiksno;
        EXPECT_EQ(s.tekst, f.Formatiraj(s.x).Str()) << s.tekst;
    }
    CFormatKompleksneJedinice a, b;
    // Only this flag differs between the two, so the inequality shows that it takes part in the
    // comparison.
    b.m_bFiksniBrojDecimala = 1;
    EXPECT_NE(a, b);
    b = a;
    EXPECT_EQ(a, b);
}

TEST(FormatJediniceTest, StoredInFilersAndDrawings)
{
    CFormatJedinice f = Format(eLength_mm, 0, 3);
    // The record is the version, then the unit, the symbol setting and the decimals, here 1, 2, 0,
    // 3.
    EXPECT_EQ(CZapis().i(1).i(2).i(0).i(3).Bytes(), Filer(f));
    {
        // The switch object lives in its own block so that the reads and writes below run without
        // it.
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(Filer(f), Filer(f, true));
    }

    CFormatJedinice procitan;
    EXPECT_TRUE(IzFilera(procitan, Filer(f)));
    EXPECT_EQ(f, procitan);

    // Reset before each further read; otherwise the values of the previous read would satisfy the
    // comparison.
    procitan = CFormatJedinice();
    EXPECT_EQ(Acad::eOk, IzDwg(procitan, Dwg(f)));
    EXPECT_EQ(f, procitan);
    EXPECT_EQ(Dwg(f), Dwg(f, true));

    auto grupe = Dxf(f);
    // Five groups: the class marker, the version under code 70 and three integers under code 90.
    ASSERT_EQ(5u, grupe.size());
    EXPECT_EQ(L"CFormatJedinice", grupe[0].text);
    EXPECT_EQ((std::vector<int64_t>{1}), Brojevi(grupe, 70));
    EXPECT_EQ((std::vector<int64_t>{2, 0, 3}), Brojevi(grupe, 90));
    procitan = CFormatJedinice();
    EXPECT_EQ(Acad::eOk, IzDxf(procitan, grupe));
    EXPECT_EQ(f, procitan);
}

// Units outside 0 to 5 and decimals outside 0 to 15 would index past the unit tables and
// build broken number formats: such records are refused.
TEST(FormatJediniceTest, RecordsOutsideTheModelAreRefused)
{
    const struct
    {
        int jedinica, decimale;
    } slucajevi[] = {{6, 2}, {-1, 2}, {1, -1}, {1, 16}, {1, 0x7fffffff}};
    // The symbol setting here is 0 while the refused records carry 1, so a reader that stored
    // fields before checking the whole record would be noticed.
    const CFormatJedinice pre = Format(eLength_m, 0, 4);
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.jedinica << " " << s.decimale);
        CFormatJedinice f = pre;
        EXPECT_FALSE(IzFilera(f, CZapis().i(1).i(s.jedinica).i(1).i(s.decimale)));
        EXPECT_EQ(pre, f);
        EXPECT_EQ(Acad::eInvalidInput, IzDwg(f, CDwgZapis(1).i(s.jedinica).i(1).i(s.decimale)));
        EXPECT_EQ(pre, f);
        EXPECT_EQ(Acad::eInvalidInput,
                  IzDxf(f, {Grupa(100, 0, L"CFormatJedinice"), Grupa(70, 1), Grupa(90, s.jedinica),
                            Grupa(90, 1), Grupa(90, s.decimale)}));
        EXPECT_EQ(pre, f);
    }
    // The edges of the model read.
    CFormatJedinice f;
    EXPECT_TRUE(IzFilera(f, CZapis().i(1).i(5).i(1).i(15)));
    EXPECT_EQ(Format(5, 1, 15), f);
    EXPECT_TRUE(IzFilera(f, CZapis().i(1).i(0).i(0).i(0)));
    EXPECT_EQ(Format(0, 0, 0), f);
}

TEST(FormatJediniceTest, OtherVersionsAndShortRecordsAreRefused)
{
    const CFormatJedinice pre = Format(eLength_m, 0, 4);
    CFormatJedinice f = pre;
    CPoruke poruke;
    // A newer version is refused with one message; the next record has a known version but ends
    // before the decimals.
    EXPECT_FALSE(IzFilera(f, CZapis().i(2).i(1).i(1).i(2)));
    EXPECT_EQ(1, poruke.Broj(L"Object version error! Version: 2"));
    EXPECT_FALSE(IzFilera(f, CZapis().i(1).i(1).i(1)));
    EXPECT_EQ(pre, f);

    // The drawing readers tell the causes apart: an unknown version asks for a proxy, a record
    // that ends early gives end of file.
    EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(f, CDwgZapis(2).i(1).i(1).i(2)));
    EXPECT_EQ(1, poruke.Broj(L"Class Version Control Break"));
    EXPECT_EQ(Acad::eEndOfFile, IzDwg(f, CDwgZapis(1).i(1).i(1)));
    EXPECT_EQ(pre, f);

    EXPECT_EQ(Acad::eMakeMeProxy, IzDxf(f, {Grupa(100, 0, L"CFormatJedinice"), Grupa(70, 2), Grupa(90, 1),
                                            Grupa(90, 1), Grupa(90, 2)}));
    EXPECT_EQ(Acad::eInvalidDxfCode,
              IzDxf(f, {Grupa(100, 0, L"CDvaFormataTekstaKote"), Grupa(70, 1), Grupa(90, 1), Grupa(90, 1)}));
    EXPECT_EQ(pre, f);
}

TEST(FormatJediniceTest, PairsOfTemplatesRoundTrip)
{
    CDvaFormataTekstaKote par;
    ASSERT_TRUE(par.m_prviFormat.Postavi(ejskMreza, L"%p %n"));
    ASSERT_TRUE(par.m_drugiFormat.Postavi(ejskMreza, L"%Lx%B"));
    CDvaFormataTekstaKote prazan;
    EXPECT_NE(par, prazan);

    CDvaFormataTekstaKote procitan;
    EXPECT_TRUE(IzFilera(procitan, Filer(par)));
    EXPECT_EQ(par, procitan);
    std::string zapis = Filer(par);
    // The pair puts its own four-byte version in front and then the two templates' complete
    // records, one after the other.
    EXPECT_EQ(CZapis().i(1).Bytes(), zapis.substr(0, 4));
    EXPECT_EQ(Filer(par.m_prviFormat) + Filer(par.m_drugiFormat), zapis.substr(4));

    procitan = prazan;
    EXPECT_EQ(Acad::eOk, IzDwg(procitan, Dwg(par)));
    EXPECT_EQ(par, procitan);

    auto grupe = Dxf(par);
    EXPECT_EQ(L"CDvaFormataTekstaKote", grupe[0].text);
    procitan = prazan;
    EXPECT_EQ(Acad::eOk, IzDxf(procitan, grupe));
    EXPECT_EQ(par, procitan);

    // A second template that cannot be read leaves the pair as it was.
    procitan = prazan;
    // Three bytes less cuts into the second template's record, when the first has already been
    // read in full. The pair must not take over the first alone.
    EXPECT_FALSE(IzFilera(procitan, zapis.substr(0, zapis.size() - 3)));
    EXPECT_EQ(prazan, procitan);
    std::vector<BYTE> dwg = Dwg(par);
    dwg.resize(dwg.size() - 3);
    EXPECT_NE(Acad::eOk, IzDwg(procitan, dwg));
    EXPECT_EQ(prazan, procitan);
}

TEST(FormatJediniceTest, OldMeshPositionRecordsAreRead)
{
    CFormatPozicijeMrezeSK f;
    EXPECT_TRUE(IzFilera(f, CZapis().i(1).i(0).s(u"/").i(0)));
    EXPECT_EQ(0, f.m_bRimskiBrojevi);
    EXPECT_EQ(L"/", f.m_strSeparator.Str());
    EXPECT_EQ(0, f.m_bPrikazIndeksa);
    // Writing the object back gives the same version 1 bytes, so reading an old record does not
    // change its stored form.
    EXPECT_EQ(CZapis().i(1).i(0).s(u"/").i(0).Bytes(), Filer(f));

    CFormatPozicijeMrezeSK dwg;
    EXPECT_EQ(Acad::eOk, IzDwg(dwg, CDwgZapis(1).i(0).s(L"*").i(1)));
    EXPECT_EQ(L"*", dwg.m_strSeparator.Str());
    EXPECT_EQ(0, dwg.m_bRimskiBrojevi);

    CFormatPozicijeMrezeSK dxf;
    EXPECT_EQ(Acad::eOk, IzDxf(dxf, {Grupa(100, 0, L"CFormatPozicijeMrezeSK"), Grupa(70, 1), Grupa(90, 0),
                                     Grupa(1, 0, L"."), Grupa(90, 0)}));
    EXPECT_EQ(L".", dxf.m_strSeparator.Str());
    EXPECT_EQ(0, dxf.m_bPrikazIndeksa);
    EXPECT_EQ(Acad::eMakeMeProxy, IzDxf(dxf, {Grupa(100, 0, L"CFormatPozicijeMrezeSK"), Grupa(70, 4)}));
}
} // namespace

} // namespace FormatJediniceTests
