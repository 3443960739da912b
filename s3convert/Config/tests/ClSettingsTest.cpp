// The legacy settings: the colour table, the legacy text styles they add to a drawing and the
// heights they take back from it; the text-style copy of the legacy drawing code.
#include "s3convert/Config/ClSettings.h"
#include "s3convert/Config/LegacyTextStyle.h"
#include "host/AcGiTextStyle.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <string>

namespace ClSettingsTests
{
namespace
{
class ClSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClSettings::Reset();
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        ClSettings::Reset();
    }
    // The style's record opened for reading, null when the drawing lacks it.
    AcDbTextStyleTableRecord* Stil(const wchar_t* ime, AcDb::OpenMode mode = AcDb::kForRead)
    {
        AcDbTextStyleTable* t = nullptr;
        m_db.getTextStyleTable(t, AcDb::kForRead);
        AcDbTextStyleTableRecord* z = nullptr;
        if (t->getAt(ime, z, mode) != Acad::eOk) z = nullptr;
        t->close();
        return z;
    }
    void DodajStil(const wchar_t* ime, double visina)
    {
        AcDbTextStyleTable* t = nullptr;
        m_db.getTextStyleTable(t, AcDb::kForWrite);
        auto* z = new AcDbTextStyleTableRecord;
        z->setName(ime);
        z->setTextSize(visina);
        t->add(z);
        z->close();
        t->close();
    }
    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
};

// Sub-kind 0 gives the colour of the kind; the other sub-kinds their fixed indices; kinds
// outside 0 to 11 give 8.
TEST_F(ClSettingsTest, ValueTable)
{
    const int boje[12] = {5, 4, 6, 4, 5, 100, 200, 7, 2, 7, 7, 8};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(boje[k], ClSettings::GetValue(k, 0)) << k;
    struct
    {
        int k, s1, s2, s3, s4;
    } redovi[] = {
        {0, 6, 8, 8, 8},     {4, 6, 8, 8, 8},   {11, 6, 8, 8, 8},   {5, 6, 8, 3, 8},  {6, 6, 8, 3, 8},
        {7, 255, 8, 255, 8}, {8, 6, 8, 255, 8}, {10, 6, 8, 255, 8}, {12, 8, 8, 8, 8}, {-1, 8, 8, 8, 8},
    };
    for (const auto& r : redovi)
    {
        EXPECT_EQ(r.s1, ClSettings::GetValue(r.k, 1)) << r.k;
        EXPECT_EQ(r.s2, ClSettings::GetValue(r.k, 2)) << r.k;
        EXPECT_EQ(r.s3, ClSettings::GetValue(r.k, 3)) << r.k;
        EXPECT_EQ(r.s4, ClSettings::GetValue(r.k, 4)) << r.k;
        EXPECT_EQ(r.s4, ClSettings::GetValue(r.k, -1)) << r.k;
    }
    EXPECT_EQ(8, ClSettings::GetValue(12, 0));
    EXPECT_EQ(ClSettings::GetValue(7, 1), ClSettings::GetKind7(1));
    EXPECT_EQ(ClSettings::GetValue(11, 0), ClSettings::GetKind11(0));
    EXPECT_EQ(0, ClSettings::GetGripVrednost());
}

// The four styles with their fonts and sizes; a style the drawing has stays as it is; a font
// ending in upper-case ".SHX" becomes a font file, in lower case it is a typeface.
TEST_F(ClSettingsTest, CreateTextStylesAddsOnlyTheMissingOnes)
{
    DodajStil(L"S3TS1", 0.7);
    ClSettings::SetFont(L"S3TS3", L"ROMANS.SHX");
    ClSettings::SetFont(L"S3TS4", L"romans.shx");
    ASSERT_EQ(Acad::eOk, ClSettings::CreateTextStyles(&m_db));
    struct
    {
        const wchar_t* ime;
        double visina;
        const wchar_t* lice;
        const wchar_t* fajl;
        int charset;
    } stilovi[] = {
        {L"S3TS1", 0.7, L"", L"txt", 0},
        {L"S3TS2", 0.2, L"Arial", nullptr, 1},
        {L"S3TS3", 5 * 2.54 / 72, L"", L"ROMANS", 0},
        {L"S3TS4", 8 * 2.54 / 72, L"romans.shx", nullptr, 204},
    };
    for (const auto& s : stilovi)
    {
        AcDbTextStyleTableRecord* z = Stil(s.ime);
        ASSERT_NE(nullptr, z) << s.ime;
        EXPECT_NEAR(s.visina, z->textSize(), 1e-12) << s.ime;
        wchar_t* lice = nullptr;
        bool bold = true, italic = true;
        int charset = -1, pitch = -1;
        z->font(lice, bold, italic, charset, pitch);
        EXPECT_EQ(std::wstring(s.lice), std::wstring(lice ? lice : L"")) << s.ime;
        if (*s.lice)
        {
            EXPECT_EQ(s.charset, charset) << s.ime;
            EXPECT_FALSE(bold);
            EXPECT_FALSE(italic);
        }
        delete[] lice;
        if (s.fajl)
        {
            const wchar_t* fajl = nullptr;
            z->fileName(fajl);
            EXPECT_STREQ(s.fajl, fajl) << s.ime;
        }
        z->close();
    }
    // A second time adds nothing and changes nothing.
    ASSERT_EQ(Acad::eOk, ClSettings::CreateTextStyles(&m_db));
    AcDbTextStyleTableRecord* z = Stil(L"S3TS1");
    EXPECT_DOUBLE_EQ(0.7, z->textSize());
    z->close();
}

// The label heights come back from the drawing's styles.
TEST_F(ClSettingsTest, RefreshHeightsReadsTheDrawing)
{
    EXPECT_DOUBLE_EQ(0.2, ClSettings::ScaleTextHeight(1.0));
    EXPECT_DOUBLE_EQ(2.0, ClSettings::RefreshHeights()); // the drawing has no legacy style
    ClSettings::CreateTextStyles();
    AcDbTextStyleTableRecord* z = Stil(L"S3TS2", AcDb::kForWrite);
    z->setTextSize(0.35);
    z->close();
    EXPECT_DOUBLE_EQ(0.2, ClSettings::ScaleTextHeight(1.0));
    EXPECT_DOUBLE_EQ(3.5, ClSettings::RefreshHeights());
    EXPECT_DOUBLE_EQ(0.35, ClSettings::ScaleTextHeight(1.0));
    EXPECT_DOUBLE_EQ(0.7, ClSettings::ScaleTextHeight(2.0));
    ClSettings::SetDrawingScaleSource([](AcDbDatabase*) { return 50.0; });
    EXPECT_DOUBLE_EQ(17.5, ClSettings::GetScaledTextHeight());
    ClSettings::SetDrawingScaleSource(nullptr);
    EXPECT_NEAR(0.1764, ClSettings::GetTS3Height(), 1e-4);
    EXPECT_NEAR(0.2822, ClSettings::GetTS4Height(), 1e-4);
}

// The drawing code's copy of a style: the named style scaled, else "standard"; nothing when the
// drawing has neither.
TEST_F(ClSettingsTest, SetTextStyleFontCopiesTheDrawingsStyle)
{
    DodajStil(L"S3TS2", 0.3);
    AcDbTextStyleTableRecord* z = Stil(L"S3TS2", AcDb::kForWrite);
    z->setXScale(0.8);
    z->setObliquingAngle(0.25);
    z->setFileName(L"isocp");
    z->close();
    AcGiTextStyle stil;
    SetTextStyleFont(L"S3TS2", stil, 50.0, &m_db);
    EXPECT_STREQ(L"S3TS2", stil.styleName());
    EXPECT_DOUBLE_EQ(15.0, stil.textSize());
    EXPECT_DOUBLE_EQ(0.8, stil.xScale());
    EXPECT_DOUBLE_EQ(0.25, stil.obliquingAngle());
    EXPECT_STREQ(L"isocp", stil.fileName());

    EXPECT_FALSE(GetLegacyTextStyleId(L"S3TS1", &m_db).isNull()); // "standard"
    AcGiTextStyle standard;
    SetTextStyleFont(L"S3TS1", standard, 2.0, &m_db);
    EXPECT_STREQ(L"S3TS1", standard.styleName());

    AcDbDatabase prazan;
    AcDbTextStyleTable* t = nullptr;
    prazan.getTextStyleTable(t, AcDb::kForWrite);
    AcDbTextStyleTableRecord* s = nullptr;
    if (t->getAt(L"Standard", s, AcDb::kForWrite) == Acad::eOk)
    {
        s->erase();
        s->close();
    }
    t->close();
    AcGiTextStyle ostaje;
    ostaje.setTextSize(1.5);
    SetTextStyleFont(L"S3TS1", ostaje, 2.0, &prazan);
    EXPECT_DOUBLE_EQ(1.5, ostaje.textSize());
    EXPECT_STREQ(L"", ostaje.styleName());
}
} // namespace
} // namespace ClSettingsTests
