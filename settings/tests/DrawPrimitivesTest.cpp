/*
 * Checks the stored form of drawing primitives, their defaults, and the colours offered to
 * dialogs. Records are built by hand or written through an in-memory filer, then read back, so
 * both the byte layout and the refusal of bad records are covered. The dialog tests change the
 * host's colour settings and a shared settings object, which is why their fixture saves the
 * colours first and restores both afterwards.
 */
#include "settings/DialogDrawSettings.h"
#include "settings/DrawPrimitives.h"
#include "settings/tests/GroupRecords.h"
#include "host/ColorSettings.h"

#include <gtest/gtest.h>

namespace DrawPrimitivesTests
{
namespace
{
// Reads a stored record into the record given.
template <class T> bool Ucitaj(T& zapis, const std::string& bytes)
{
    // The bytes are loaded before the filer is opened for reading, and the result is kept so that
    // the filer can be closed before returning.
    CLoadedFiler filer;
    filer.Load(bytes);
    filer.open(AFiler::omRead);
    bool ok = zapis.FromFiler(filer);
    filer.close();
    return ok;
}

template <class T> std::string Upisi(const T& zapis)
{
    CFiler filer;
    filer.open(AFiler::omWrite);
    EXPECT_TRUE(zapis.ToFiler(filer));
    filer.close();
    // After writing, the end position is the record's length; the filer is then reopened for
    // reading to copy the bytes out from the start.
    std::string bytes(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    filer.read(bytes.data(), 1, filer.GetEOF());
    filer.close();
    return bytes;
}

TEST(DrawPrimitivesTest, Defaults)
{
    pgLinija linija;
    EXPECT_EQ(0, linija.m_nTip);
    EXPECT_EQ(1.0, linija.m_dDebljina);
    EXPECT_EQ(1, linija.m_bDebljinaUPikselima);
    EXPECT_EQ(0xFFFFFFu, linija.m_crBoja);
    pgLinijaBezBoje bezBoje;
    EXPECT_EQ(0.0002, bezBoje.m_dDebljina);
    EXPECT_EQ(0, bezBoje.m_bDebljinaUPikselima);

    pgCursor kurzor;
    EXPECT_EQ(4, kurzor.m_nTip);
    // The kind is changed on the same object to show that the predicates follow m_nTip and not a
    // state fixed at construction.
    kurzor.m_nTip = pgCursor::WindowsStrelica;
    EXPECT_TRUE(kurzor.IsIconCursor() && kurzor.IsWindowsCursor() && !kurzor.IsOverlayCursor());
    kurzor.m_nTip = pgCursor::Nista;
    EXPECT_TRUE(kurzor.IsOverlayCursor() && !kurzor.IsIconCursor());
}

TEST(DrawPrimitivesTest, PersistentLineRoundTripsAndRefusesOtherVersions)
{
    pgLinija linija;
    linija.m_nTip = 3;
    linija.m_dDebljina = 0.0005;
    linija.m_bDebljinaUPikselima = 0;
    linija.m_crBoja = 0x123456;
    pgPersistentLinija zapis(linija);
    std::string bytes = Upisi(zapis);
    // Layout: version 1001, kind, width, the pixel flag, then colour.
    EXPECT_EQ(CZapis().i(1001).i(3).d(0.0005).i(0).i(0x123456).Bytes(), bytes);

    pgPersistentLinija procitana;
    ASSERT_TRUE(Ucitaj(procitana, bytes));
    pgLinija natrag = procitana;
    EXPECT_EQ(3, natrag.m_nTip);
    EXPECT_EQ(0.0005, natrag.m_dDebljina);
    EXPECT_EQ(0x123456u, natrag.m_crBoja);

    // The neighbours on both sides of 1001 are refused, even though the rest of the record is well
    // formed, and the line keeps its defaults.
    for (int verzija : {1000, 1002})
    {
        pgPersistentLinija druga;
        EXPECT_FALSE(Ucitaj(druga, CZapis().i(verzija).i(3).d(0.0005).i(0).i(0x123456)));
        EXPECT_EQ(0, druga.m_nTip);
        EXPECT_EQ(0xFFFFFFu, druga.m_crBoja);
    }
    // A truncated record changes nothing.
    pgPersistentLinija krnja;
    // Kind 3 can be read before the data runs out, yet the kind stays 0: values may be applied
    // only after the whole record has been read.
    EXPECT_FALSE(Ucitaj(krnja, CZapis().i(1001).i(3).d(0.0005)));
    EXPECT_EQ(0, krnja.m_nTip);
}

TEST(DrawPrimitivesTest, TextWithFontNameVersions)
{
    pgTekstSaImenomFonta tekst;
    tekst.m_dFaktorSirine = 0.8;
    tekst.m_dVisina = 0.003;
    tekst.m_bBold = 1;
    tekst.m_strImeFonta = L"Courier";
    pgTekstSaImenomFonta procitan;
    ASSERT_TRUE(Ucitaj(procitan, Upisi(tekst)));
    EXPECT_TRUE(procitan == tekst);

    // Version 1 has no width factor.
    pgTekstSaImenomFonta v1;
    // Set to 0.5 beforehand to show that reading version 1 resets the factor to 1.0 instead of
    // keeping the old value.
    v1.m_dFaktorSirine = 0.5;
    ASSERT_TRUE(Ucitaj(v1, CZapis().i(1).d(0.004).i(0).i(0xFF).i(0).i(1).i(0).s(u"Times")));
    EXPECT_EQ(1.0, v1.m_dFaktorSirine);
    EXPECT_EQ(0.004, v1.m_dVisina);
    EXPECT_EQ(1, v1.m_bItalic);
    EXPECT_EQ(0xFFu, v1.m_crBoja);
    EXPECT_TRUE(v1.m_strImeFonta == L"Times");

    // An unknown version or a truncated record leaves the text as it was.
    for (std::string zapis : {CZapis().i(3).d(0.5).Bytes(), CZapis().i(2).d(0.5).d(0.004).Bytes()})
    {
        // Starts from a filled text, so a reader that resets fields before failing would be
        // noticed as well.
        pgTekstSaImenomFonta t = tekst;
        EXPECT_FALSE(Ucitaj(t, zapis));
        EXPECT_TRUE(t == tekst);
        EXPECT_EQ(0.8, t.m_dFaktorSirine);
    }

    pgTekstSaImenomFonta malo = tekst;
    // Font names that differ only in case make the texts unequal.
    malo.m_strImeFonta = L"courier";
    EXPECT_TRUE(malo != tekst);
}

class DialogColoursTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(acedGetCurrentColors(&m_sacuvano)); }
    void TearDown() override
    {
        // The settings object is shared by the whole program, so leaving the instruction colours
        // on would change what later tests see.
        acedSetCurrentColors(&m_sacuvano);
        CDialogDrawSettings::Instance().SetBojeZaUputstvo(false);
    }
    AcColorSettings m_sacuvano;
};

TEST_F(DialogColoursTest, DragBlendsWhenItEqualsTheCursorColour)
{
    AcColorSettings boje = m_sacuvano;
    boje.dwGfxModelBkColor = 0x000000;
    boje.dwModelCrossHairColor = 0xFFFFFF;
    boje.dwModelDragColor = 0xFFFFFF;
    acedSetCurrentColors(&boje);
    CDialogDrawSettings& s = CDialogDrawSettings::Instance();
    // Drag and cursor are both white on black, so the drag colour is dimmed: 0x66 is 102, which is
    // 40% of 255.
    EXPECT_EQ(0x666666u, s.Get_Drag());
    EXPECT_EQ(0u, s.Get_Pozadina());
    EXPECT_EQ(0xFFFFFFu, s.Get_Kurzor().m_crBoja);
    EXPECT_EQ(15.0, s.Get_Kurzor().m_dVelicinaNisana);

    boje.dwModelDragColor = 0x00FF00;
    acedSetCurrentColors(&boje);
    // The pointer refers to a stored colour that is refreshed by calling Ptr_Drag. A change in the
    // host does not show through an old pointer until the next call, which returns the same
    // address with the new value.
    COLORREF* drag = s.Ptr_Drag();
    EXPECT_EQ(0x00FF00u, *drag);
    boje.dwModelDragColor = 0x0000FF;
    acedSetCurrentColors(&boje);
    EXPECT_EQ(0x00FF00u, *drag); // until refreshed
    EXPECT_EQ(drag, s.Ptr_Drag());
    EXPECT_EQ(0x0000FFu, *drag);
}

TEST_F(DialogColoursTest, Palette)
{
    CDialogDrawSettings& s = CDialogDrawSettings::Instance();
    struct
    {
        int slot;
        COLORREF boja;
    } slucajevi[] = {{0, 0xC8D0D4},  {1, 0},         {4, 0x0000FF},  {13, 0x8080FF},
                     {24, 0x800080}, {25, 0xC8D0D4}, {-1, 0xC8D0D4}, {1000, 0xC8D0D4}};
    // Slots outside the palette, here 25, -1 and 1000, give the same colour as slot 0. COLORREF
    // keeps red in the low byte, so 0x0000FF is red.
    for (auto c : slucajevi)
        EXPECT_EQ(c.boja, s.GetBojaUDijalogu((EBojaUDijalogu)c.slot)) << c.slot;
    // For instructions the background becomes white, so yellow and white turn black to stay
    // visible on it.
    s.SetBojeZaUputstvo(true);
    EXPECT_EQ(0xFFFFFFu, s.GetBojaUDijalogu(ebdPozadina));
    EXPECT_EQ(0u, s.GetBojaUDijalogu(ebdZuta));
    EXPECT_EQ(0u, s.GetBojaUDijalogu(ebdBela));
}
} // namespace

} // namespace DrawPrimitivesTests
