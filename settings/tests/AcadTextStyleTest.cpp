/*
 * Exercises the exchange of fonts between the settings and the drawing's text styles in both
 * directions. An update writes the settings fonts into their styles and attaches reactors; when a
 * style is later changed in the host, its reactor writes the font back. Heights convert as
 * settings height * scale / metres per unit, so with the test document's 0.01 and 50 a height of
 * 0.0025 m gives text size 12.5. The settings are global, so the fixture saves them before each
 * test and restores them after.
 */
#include "settings/AcadTextStyle.h"
#include "settings/EntityDrawSettings.h"
#include "settings/SettingsDocumentInterface.h"
#include "coresvc/Translator.h"
#include "host/AcGiTextStyle.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace AcadTextStyleTests
{
namespace
{
// Kept outside CDokument because the factory makes a new document object at each call, and fonts
// set through one must be seen through the next.
std::array<epgFont, 4> gDokumentFontovi;

// A document of 0.01 m per drawing unit at scale 50.
class CDokument : public ASettingsDocumentInterface
{
public:
    double GetKolikoJeMetaraACADUnit() const override { return 0.01; }
    double GetRazmera() const override { return 50.0; }
    epgFont GetFont(int indeks) override { return gDokumentFontovi.at(indeks); }
    void SetFont(int indeks, const epgFont& font) override { gDokumentFontovi.at(indeks) = font; }
};

class TextStyleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sacuvano = gEntDrawSett.getW();
        gDokumentFontovi = {};
        ASettingsDocumentInterface::RegisterFactory([]() -> ASettingsDocumentInterface*
                                                    { return new CDokument; });
        acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    }
    void TearDown() override
    {
        // The drawing goes first, while the factory is still registered, and the settings are
        // restored last, so nothing written to them by the test or the teardown remains.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        m_db.reset();
        ASettingsDocumentInterface::RegisterFactory(nullptr);
        gEntDrawSett.getW() = m_sacuvano;
    }

    int BrojStilova()
    {
        AcDbTextStyleTable* table = nullptr;
        EXPECT_EQ(Acad::eOk, m_db->getTextStyleTable(table, AcDb::kForRead));
        AcDbSymbolTableIterator* it = nullptr;
        table->newIterator(it);
        int n = 0;
        for (it->start(); !it->done(); it->step())
            ++n;
        delete it;
        table->close();
        return n;
    }
    AcDbObjectId Standard()
    {
        AcDbTextStyleTable* table = nullptr;
        EXPECT_EQ(Acad::eOk, m_db->getTextStyleTable(table, AcDb::kForRead));
        AcDbObjectId id;
        table->getAt(L"STANDARD", id);
        table->close();
        return id;
    }
    AcDbObjectId Dodaj(const wchar_t* ime)
    {
        AcDbTextStyleTable* table = nullptr;
        EXPECT_EQ(Acad::eOk, m_db->getTextStyleTable(table, AcDb::kForWrite));
        auto* zapis = new AcDbTextStyleTableRecord;
        zapis->setName(ime);
        AcDbObjectId id;
        // After add() the database owns the record, so it is closed here, not deleted.
        EXPECT_EQ(Acad::eOk, table->add(id, zapis));
        zapis->close();
        table->close();
        return id;
    }

    std::unique_ptr<AcDbDatabase> m_db = std::make_unique<AcDbDatabase>();
    CEntityPropertyDataSet m_sacuvano;
};

TEST_F(TextStyleTest, EmptyDrawingGetsAllStylesAsCopiesOfStandardWithOneReactorEach)
{
    AcDbTextStyleTableRecord* standard = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(standard, Standard(), AcDb::kForWrite));
    // An unusual angle on STANDARD marks the copies: each created style must show 0.25.
    standard->setObliquingAngle(0.25);
    standard->close();
    epgFont font;
    font.m_strImeFonta = L"Arial";
    font.m_dVisina = 0.0025;
    font.m_bKurziv = 1;
    font.m_dFaktorSirine = 0.8;
    SetSettingsFont(ES4StilTeksta(0), font);

    // The second pass must add neither styles nor reactors; 26 is STANDARD plus the 25 styles of
    // the table.
    for (int poziv = 0; poziv < 2; ++poziv)
    {
        ASSERT_TRUE(UpdateDatabaseTextStyles(0.01, 50.0));
        EXPECT_EQ(26, BrojStilova());
        for (int v = 0; v < kBrojStilovaTeksta; ++v)
        {
            AcDbTextStyleTableRecord* zapis = nullptr;
            ASSERT_EQ(Acad::eOk,
                      acdbOpenObject(zapis, TextStyleId_ExistingOnly(ES4StilTeksta(v)), AcDb::kForRead));
            EXPECT_EQ(TextStyleName(ES4StilTeksta(v)), CString(zapis->name()));
            EXPECT_DOUBLE_EQ(0.25, zapis->obliquingAngle());
            EXPECT_EQ(1u, zapis->reactors()->size()) << v;
            zapis->close();
        }
    }
    AcDbTextStyleTableRecord* zapis = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, TextStyleId_ExistingOnly(ES4StilTeksta(0)), AcDb::kForRead));
    EXPECT_STREQ(L"S4TS01", zapis->name());
    EXPECT_DOUBLE_EQ(12.5, zapis->textSize());
    EXPECT_DOUBLE_EQ(0.8, zapis->xScale());
    wchar_t* lice = nullptr;
    // The flags start opposite to the expected values and the numbers at -1, so an output left
    // unset would fail the checks below.
    bool podebljan = true, kurziv = false;
    int skup = -1, familija = -1;
    ASSERT_EQ(Acad::eOk, zapis->font(lice, podebljan, kurziv, skup, familija));
    EXPECT_STREQ(L"Arial", lice);
    // font() hands over an allocated name that the caller must free.
    acutDelBuffer(lice);
    EXPECT_FALSE(podebljan);
    EXPECT_TRUE(kurziv);
    EXPECT_EQ(gPyLang.GetCurrentCharacterSet(), skup);
    EXPECT_EQ(0, familija);
    zapis->close();
    // The reactor took the style back without loss.
    EXPECT_DOUBLE_EQ(0.0025, GetSettingsFont(ES4StilTeksta(0)).m_dVisina);
}

TEST_F(TextStyleTest, ShxFontGoesToTheFileAndAFileChangedInTheHostComesBack)
{
    epgFont font;
    font.m_strImeFonta = L"romans";
    // Class 1 marks a font file: the settings hold the name without its extension, and the style
    // gets it with ".shx".
    font.m_nKlasaFonta = 1;
    font.m_dVisina = 0.003;
    font.m_nBoja = 3;
    SetSettingsFont(ES4StilTeksta(4), font);
    ASSERT_TRUE(UpdateDatabaseTextStyles(0.01, 50.0));

    AcDbTextStyleTableRecord* zapis = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, TextStyleId(ES4StilTeksta(4)), AcDb::kForWrite));
    const wchar_t* fajl = nullptr;
    zapis->fileName(fajl);
    EXPECT_STREQ(L"romans.shx", fajl);
    // A folder and extension set in the host are both stripped on the way back, and the size below
    // returns as 20 * 0.01 / 50 = 0.004.
    zapis->setFileName(L"fonts/isocp.shx");
    zapis->setTextSize(20.0);
    zapis->close();

    const epgFont& posle = GetSettingsFont(ES4StilTeksta(4));
    EXPECT_EQ(CString(L"isocp"), posle.m_strImeFonta);
    EXPECT_EQ(1, posle.m_nKlasaFonta);
    EXPECT_DOUBLE_EQ(0.004, posle.m_dVisina);
    // A text style has no colour, so the settings' own value has to survive the write-back.
    EXPECT_EQ(3, posle.m_nBoja);
}

TEST_F(TextStyleTest, ValuesOutsideTheTableAreValueZeroAndDocumentFontsGoToTheDocument)
{
    // Addresses are compared, since equal contents wouldn't prove that values outside the table
    // lead to the same font object.
    const epgFont* nula = &GetSettingsFont(ES4StilTeksta(0));
    for (int v : {25, -1, 100})
        EXPECT_EQ(nula, &GetSettingsFont(ES4StilTeksta(v))) << v;
    EXPECT_EQ(&gEntDrawSett.getW().m_Sipka.m_TekstKote.m_FontPozicije, nula);
    EXPECT_EQ(&gEntDrawSett.getW().m_BamTec.m_RadionickiCrtez.m_Tekst.m_FontKote,
              &GetSettingsFont(ES4StilTeksta(24)));

    // Pairs of style value and document font index. These four fonts are kept by the document, and
    // each gets its own name so that a swapped index would show.
    const std::pair<int, int> dokumentski[] = {{13, 0}, {14, 1}, {19, 2}, {20, 3}};
    for (auto [stil, indeks] : dokumentski)
    {
        epgFont font;
        font.m_strImeFonta.Format(L"Doc%d", indeks);
        SetSettingsFont(ES4StilTeksta(stil), font);
        EXPECT_EQ(font.m_strImeFonta, gDokumentFontovi[indeks].m_strImeFonta);
        EXPECT_EQ(font.m_strImeFonta, GetSettingsFont(ES4StilTeksta(stil)).m_strImeFonta);
    }
}

TEST_F(TextStyleTest, StyleNamesAreFoundWhateverTheirCase)
{
    // The number in the name is one above the value: S4TS25 is value 24, and S4TS26 lies past the
    // table.
    const std::pair<const wchar_t*, int> slucajevi[] = {{L"S4TS01", 0},  {L"s4ts25", 24},   {L"S4ts13", 12},
                                                        {L"S4TS26", -1}, {L"STANDARD", -1}, {L"", -1}};
    for (auto [ime, ocekivano] : slucajevi)
    {
        // Starts at a valid value to show that a failed search sets it to -1 instead of leaving it
        // alone.
        ES4StilTeksta stil = ES4StilTeksta(7);
        EXPECT_EQ(ocekivano >= 0, FindTextStyleByName(ime, stil)) << ime;
        EXPECT_EQ(ocekivano, (int)stil) << ime;
    }
}

TEST_F(TextStyleTest, StyleInOtherCaseIsUpdatedInsteadOfRefused)
{
    // Symbol table names ignore case, so adding S4TS01 beside this record would be refused; the
    // update must adopt it and keep its id.
    AcDbObjectId id = Dodaj(L"s4ts01");
    for (int poziv = 0; poziv < 2; ++poziv)
        ASSERT_TRUE(UpdateDatabaseTextStyles(0.01, 50.0));
    EXPECT_EQ(26, BrojStilova());
    EXPECT_EQ(id, TextStyleId(ES4StilTeksta(0)));
}

TEST_F(TextStyleTest, FontsOfTheDrawingAreTakenIntoTheSettings)
{
    AcDbObjectId id = Dodaj(L"S4TS03");
    AcDbTextStyleTableRecord* zapis = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, id, AcDb::kForWrite));
    zapis->setFont(L"Times New Roman", true, false, 0, 0);
    // Read back below as 5 * 0.01 / 50 = 0.001 m, into value 2, which the name S4TS03 stands for.
    zapis->setTextSize(5.0);
    zapis->setXScale(0.7);
    zapis->close();

    ASSERT_TRUE(UpdateEntityDrawSettingsFonts(0.01, 50.0));
    const epgFont& font = GetSettingsFont(ES4StilTeksta(2));
    EXPECT_EQ(CString(L"Times New Roman"), font.m_strImeFonta);
    EXPECT_EQ(0, font.m_nKlasaFonta);
    EXPECT_DOUBLE_EQ(0.001, font.m_dVisina);
    EXPECT_DOUBLE_EQ(0.7, font.m_dFaktorSirine);
    EXPECT_EQ(1, font.m_bPodebljan);
    EXPECT_EQ(0, font.m_bKurziv);

    // A null record gives false, and so does a missing working database.
    EXPECT_FALSE(UpdateEntityDrawSettingsFont(0.01, 50.0, ES4StilTeksta(5), nullptr));
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_FALSE(UpdateEntityDrawSettingsFonts(0.01, 50.0));
    EXPECT_FALSE(UpdateDatabaseTextStyles(0.01, 50.0));
}

TEST_F(TextStyleTest, TextStyleObjectCreatesTheStyleAndScalesItsSize)
{
    epgFont font;
    font.m_strImeFonta = L"romans";
    font.m_nKlasaFonta = 1;
    font.m_dVisina = 0.002;
    SetSettingsFont(ES4StilTeksta(10), font);
    AcGiTextStyle stil;
    // The drawing has no S4TS styles yet, so the call must create them all. The factor multiplies
    // the size: 0.002 * 50 / 0.01 * 2 = 20.
    ASSERT_TRUE(TextStyleObject(ES4StilTeksta(10), stil, 2.0));
    EXPECT_EQ(26, BrojStilova());
    EXPECT_STREQ(L"romans.shx", stil.fileName());
    EXPECT_DOUBLE_EQ(20.0, stil.textSize());
    EXPECT_TRUE(stil.isLoaded());

    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_TRUE(TextStyleId(ES4StilTeksta(10)).isNull());
    EXPECT_FALSE(TextStyleObject(ES4StilTeksta(10), stil, 1.0));
    // The factor is checked before the missing database can end the call with false. The death
    // happens in a child process, so this one goes on.
    EXPECT_DEATH(TextStyleObject(ES4StilTeksta(10), stil, 0.0), "dScaleFactor > 0.");
}

TEST_F(TextStyleTest, ReactorsLeaveNoDanglingPointers)
{
    ASSERT_TRUE(UpdateDatabaseTextStyles(0.01, 50.0));
    // The drawing goes while the module's reactors are attached to it.
    m_db.reset();
    // A new drawing starts without reactors, so the second update must attach them afresh and not
    // reach for the old records.
    m_db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    ASSERT_TRUE(UpdateDatabaseTextStyles(0.01, 50.0));

    AcDbObjectId id = TextStyleId_ExistingOnly(ES4StilTeksta(3));
    {
        // A second reactor with a short life: its destructor must detach it, which brings the
        // count from 2 back to 1.
        CTextStyleReactor reaktor(ES4StilTeksta(3));
        AcDbTextStyleTableRecord* zapis = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, id, AcDb::kForRead));
        reaktor.Prikaci(zapis);
        EXPECT_EQ(2u, zapis->reactors()->size());
        zapis->close();
    }
    AcDbTextStyleTableRecord* zapis = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, id, AcDb::kForWrite));
    EXPECT_EQ(1u, zapis->reactors()->size());
    // The remaining reactor must still work: 7.5 * 0.01 / 50 = 0.0015.
    zapis->setTextSize(7.5);
    zapis->close();
    EXPECT_DOUBLE_EQ(0.0015, GetSettingsFont(ES4StilTeksta(3)).m_dVisina);
}

// The reactors do not take back what the update writes with numbers other than the document's.
TEST_F(TextStyleTest, UpdateKeepsTheSettingsHeightsWithOtherNumbers)
{
    epgFont font = GetSettingsFont(ES4StilTeksta(0));
    font.m_dVisina = 0.0025;
    SetSettingsFont(ES4StilTeksta(0), font);
    for (int poziv = 0; poziv < 2; ++poziv) // new records, then records with reactors
    {
        // These numbers give 0.0025 * 10 / 0.02 = 1.25. Taken back with the document's 0.01 and
        // 50, that size would turn the settings height into 0.00025.
        ASSERT_TRUE(UpdateDatabaseTextStyles(0.02, 10.0));
        EXPECT_DOUBLE_EQ(0.0025, GetSettingsFont(ES4StilTeksta(0)).m_dVisina) << poziv;
        AcDbTextStyleTableRecord* zapis = nullptr;
        ASSERT_EQ(Acad::eOk,
                  acdbOpenObject(zapis, TextStyleId_ExistingOnly(ES4StilTeksta(0)), AcDb::kForRead));
        EXPECT_DOUBLE_EQ(1.25, zapis->textSize());
        zapis->close();
    }
    // A change made in the host still comes back, with the document's numbers.
    AcDbTextStyleTableRecord* zapis = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, TextStyleId_ExistingOnly(ES4StilTeksta(0)), AcDb::kForWrite));
    zapis->setTextSize(5.0);
    zapis->close();
    EXPECT_DOUBLE_EQ(0.001, GetSettingsFont(ES4StilTeksta(0)).m_dVisina);
}

TEST_F(TextStyleTest, WithoutADocumentTheReactorTakesACentimetreUnitAtScaleOne)
{
    ASSERT_TRUE(UpdateDatabaseTextStyles(0.01, 50.0));
    // The reactors stay attached when the factory goes, so they must fall back to 0.01 m per unit
    // and scale 1: 20 * 0.01 / 1 = 0.2.
    ASettingsDocumentInterface::RegisterFactory(nullptr);
    AcDbTextStyleTableRecord* zapis = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, TextStyleId_ExistingOnly(ES4StilTeksta(5)), AcDb::kForWrite));
    zapis->setTextSize(20.0);
    zapis->close();
    EXPECT_DOUBLE_EQ(0.2, GetSettingsFont(ES4StilTeksta(5)).m_dVisina);
}
} // namespace

} // namespace AcadTextStyleTests
