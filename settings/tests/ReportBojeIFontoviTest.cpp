/*
 * Checks the report's colours, line thicknesses and fonts: their defaults, the stored layouts of
 * versions 1 to 6, and the partial checksums. Uzorak fills an object with values unlike the
 * defaults; its images are compared with ones composed by hand, then cut or given another version
 * number to stand for older or damaged records. A successful read of an older version sets the
 * fields it lacks to their defaults, while a refused read must leave the object as it was. The
 * fonts have versions of their own, nested inside the object's record.
 */
#include "settings/ReportBojeIFontovi.h"
#include "settings/tests/ZapisStila.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ReportBojeIFontoviTests
{
namespace
{
pgPersistentWinFont WinFont(const wchar_t* ime, double visina, COLORREF boja, double sirina = 1.0)
{
    pgPersistentWinFont f;
    f.m_strImeFonta = ime;
    f.m_dVisina = visina;
    f.m_crBoja = boja;
    f.m_bBold = 1;
    f.m_bVisinaUPikselima = 1;
    f.m_dFaktorSirine = sirina;
    return f;
}

epgPersistentAcadFont AcadFont(const wchar_t* ime, double visina, int boja)
{
    epgPersistentAcadFont f;
    f.m_strImeFonta = ime;
    f.m_dVisina = visina;
    f.m_nBoja = boja;
    f.m_bKurziv = 1;
    f.m_nKlasaFonta = 1;
    f.m_dFaktorSirine = 0.8;
    return f;
}

// Every field apart from its default.
CReportBojeIFontovi Uzorak()
{
    // Colours, thicknesses and font heights also differ from one another, so an image with two of
    // them swapped does not match. A new field needs a value of its own here, or the round trips
    // would not notice its loss.
    CReportBojeIFontovi b;
    b.m_fontTabela = WinFont(L"Tabela", 0.003, 0x112233, 1.5);
    b.m_bojaLinijaTabele = 0x010203;
    b.m_dDebljinaLinijaTabele = 0.0003;
    b.m_bojaSipke = 0x040506;
    b.m_dDebljinaSipke = 0.0005;
    b.m_fontCrteza = WinFont(L"Crtez", 0.004, 0x445566);
    b.m_bojaKote = 0x0708;
    b.m_dDebljinaKote = 0.0002;
    b.m_bojaCeleMreze = 0x0909;
    b.m_dDebljinaCeleMreze = 0.0006;
    b.m_bojaSeceneMreze = 0x0A0A;
    b.m_dDebljinaSeceneMreze = 0.0007;
    b.m_bojaOkviraZaglavlja = 0x0B0B;
    b.m_dDebljinaOkviraZaglavlja = 0.0008;
    b.m_fontNaslova = WinFont(L"Naslov", 0.005, 0x778899);
    b.m_fontZaglavlja = WinFont(L"Zaglavlje", 0.006, 0xAABBCC);
    b.m_acadFontTabela = AcadFont(L"ATabela", 0.0031, 2);
    b.m_nAcadBojaTabele = 3;
    b.m_nAcadBojaSipke = 4;
    b.m_acadFontCrteza = AcadFont(L"ACrtez", 0.0032, 6);
    b.m_nAcadBojaKote = 8;
    b.m_nAcadBojaCeleMreze = 9;
    b.m_nAcadBojaSeceneMreze = 10;
    b.m_acadFontNaslova = AcadFont(L"ANaslov", 0.0033, 11);
    b.m_acadFontZaglavlja = AcadFont(L"AZaglavlje", 0.0034, 12);
    b.m_nAcadBojaNeusaglasenosti = 13;
    b.m_nBrojPrveStrane = 14;
    return b;
}

// Returns the bytes that ToFiler wrote. The filer is closed and opened again for reading, and
// GetEOF gives the buffer its size.
std::string WinFiler(const pgTekstSaImenomFonta& f)
{
    CFiler filer;
    filer.open(AFiler::omWrite);
    EXPECT_TRUE(f.ToFiler(filer));
    filer.close();
    std::string b(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    filer.read(b.data(), 1, filer.GetEOF());
    filer.close();
    return b;
}

bool JednakiWin(const pgTekstSaImenomFonta& a, const pgTekstSaImenomFonta& b)
{
    return a == b;
}

bool JednakiAcad(const epgFont& a, const epgFont& b)
{
    return a.generic_is_equal(b);
}
} // namespace

TEST(ReportBojeIFontoviTest, DefaultsAreThoseOfTheTable)
{
    // These values are part of the format: older images get them for the fields they lack. A
    // changed default would change what an old record reads as, for example the first page number
    // 1 of a version 3 image.
    const CReportBojeIFontovi b;
    const pgPersistentWinFont win;
    const epgPersistentAcadFont acad;
    EXPECT_EQ(L"Arial", CString(win.m_strImeFonta));
    EXPECT_EQ(0.002, win.m_dVisina);
    EXPECT_EQ(0u, win.m_crBoja);
    EXPECT_EQ(1.0, win.m_dFaktorSirine);
    EXPECT_EQ(L"Arial", CString(acad.m_strImeFonta));
    EXPECT_EQ(7, acad.m_nBoja);
    for (const pgPersistentWinFont* f :
         {&b.m_fontTabela, &b.m_fontCrteza, &b.m_fontNaslova, &b.m_fontZaglavlja})
        EXPECT_TRUE(JednakiWin(win, *f));
    for (const epgPersistentAcadFont* f :
         {&b.m_acadFontTabela, &b.m_acadFontCrteza, &b.m_acadFontNaslova, &b.m_acadFontZaglavlja})
        EXPECT_TRUE(JednakiAcad(acad, *f));
    for (COLORREF c : {b.m_bojaLinijaTabele, b.m_bojaSipke, b.m_bojaKote, b.m_bojaCeleMreze,
                       b.m_bojaSeceneMreze, b.m_bojaOkviraZaglavlja})
        EXPECT_EQ(0u, c);
    EXPECT_EQ(0.00025, b.m_dDebljinaLinijaTabele);
    EXPECT_EQ(0.00025, b.m_dDebljinaSipke);
    EXPECT_EQ(0.0001, b.m_dDebljinaKote);
    EXPECT_EQ(0.00025, b.m_dDebljinaCeleMreze);
    EXPECT_EQ(0.0004, b.m_dDebljinaSeceneMreze);
    EXPECT_EQ(0.00025, b.m_dDebljinaOkviraZaglavlja);
    EXPECT_EQ(7, b.m_nAcadBojaTabele);
    EXPECT_EQ(5, b.m_nAcadBojaSipke);
    EXPECT_EQ(7, b.m_nAcadBojaKote);
    EXPECT_EQ(100, b.m_nAcadBojaCeleMreze);
    EXPECT_EQ(100, b.m_nAcadBojaSeceneMreze);
    EXPECT_EQ(1, b.m_nAcadBojaNeusaglasenosti);
    EXPECT_EQ(1, b.m_nBrojPrveStrane);
}

TEST(ReportBojeIFontoviTest, TheFullFilerLayoutAndItsRoundTrips)
{
    const CReportBojeIFontovi b = Uzorak();
    auto acad = [](const epgFont& f) { return Filer(f); };
    // Newer fields stand in front of older ones. After version 6 come the inconsistency colour
    // (13), the title and header fonts, the first page number (14), colours with thicknesses and
    // four colour indexes, and last the table and drawing fonts with the bar colours. Moving a
    // field breaks the reading of older versions, which begin further down the same list.
    const std::string ocekivano = CZapis()
                                      .i(6)
                                      .i(13)
                                      .raw(WinFiler(b.m_fontNaslova))
                                      .raw(WinFiler(b.m_fontZaglavlja))
                                      .raw(acad(b.m_acadFontNaslova))
                                      .raw(acad(b.m_acadFontZaglavlja))
                                      .i(14)
                                      .i(0x010203)
                                      .d(0.0003)
                                      .d(0.0005)
                                      .i(0x0708)
                                      .d(0.0002)
                                      .i(0x0909)
                                      .d(0.0006)
                                      .i(0x0A0A)
                                      .d(0.0007)
                                      .i(0x0B0B)
                                      .d(0.0008)
                                      .i(3)
                                      .i(8)
                                      .i(9)
                                      .i(10)
                                      .raw(WinFiler(b.m_fontTabela))
                                      .i(0x040506)
                                      .raw(WinFiler(b.m_fontCrteza))
                                      .raw(acad(b.m_acadFontTabela))
                                      .i(4)
                                      .raw(acad(b.m_acadFontCrteza));
    EXPECT_EQ(ocekivano, Filer(b));
    ProveriKruzenje(b);
    // The fonts' own records.
    EXPECT_EQ(CZapis().i(3).d(0.8).i(1).s(u"ATabela").d(0.0031).i(2).i(0).i(1).i(0).Bytes(),
              acad(b.m_acadFontTabela));
    EXPECT_EQ(CZapis().i(2).d(1.5).d(0.003).i(1).i(0x112233).i(1).i(0).i(0).s(u"Tabela").Bytes(),
              WinFiler(b.m_fontTabela));
}

TEST(ReportBojeIFontoviTest, OlderImagesReadTheirOwnFieldsAndDefaultTheRest)
{
    const CReportBojeIFontovi u = Uzorak();
    // Version 1: the bar colour index before the two drawing fonts.
    const std::string v1 = CZapis().i(1).i(4).raw(Filer(u.m_acadFontTabela)).raw(Filer(u.m_acadFontCrteza));
    // Filled with the sample first, so that a field which the read forgets to reset shows up
    // against the defaults in ocekivano.
    CReportBojeIFontovi b = Uzorak();
    ASSERT_TRUE(IzFilera(b, v1));
    CReportBojeIFontovi ocekivano;
    ocekivano.m_nAcadBojaSipke = 4;
    ocekivano.m_acadFontTabela = u.m_acadFontTabela;
    ocekivano.m_acadFontCrteza = u.m_acadFontCrteza;
    EXPECT_EQ(ocekivano, b);
    EXPECT_EQ(1, b.m_nBrojPrveStrane);
    EXPECT_EQ(1, b.m_nAcadBojaNeusaglasenosti);

    // Version 4, which the 2005 writer writes: without the title and header fonts and the
    // inconsistency colour.
    const std::string v4 = Filer(u, true);
    EXPECT_EQ(CZapis().i(4).i(14).Bytes(), v4.substr(0, 8));
    {
        // While this object lives, a plain Filer(u) writes the 2005 layout. The block ends it
        // before v6 is made below, which needs the full layout.
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(v4, Filer(u));
    }
    ASSERT_TRUE(IzFilera(b, v4));
    ocekivano = u;
    ocekivano.m_fontNaslova = pgPersistentWinFont();
    ocekivano.m_fontZaglavlja = pgPersistentWinFont();
    ocekivano.m_acadFontNaslova = epgPersistentAcadFont();
    ocekivano.m_acadFontZaglavlja = epgPersistentAcadFont();
    ocekivano.m_nAcadBojaNeusaglasenosti = 1;
    EXPECT_EQ(ocekivano, b);

    // Versions 5, 3 and 2 are tails of the full layout.
    const std::string v6 = Filer(u);
    CReportBojeIFontovi c = Uzorak();
    // substr(8) drops the version and the inconsistency colour, 4 bytes each, so the image begins
    // with the title font. The colour then reads as its default 1 although c held 13.
    ASSERT_TRUE(IzFilera(c, CZapis().i(5).raw(v6.substr(8))));
    EXPECT_EQ(1, c.m_nAcadBojaNeusaglasenosti);
    EXPECT_EQ(u.m_fontNaslova, c.m_fontNaslova);
    EXPECT_EQ(14, c.m_nBrojPrveStrane);
    c = Uzorak();
    // The same cut on v4 drops the version and the page number 14, so the number falls back to 1
    // while the colours and thicknesses are still read.
    ASSERT_TRUE(IzFilera(c, CZapis().i(3).raw(v4.substr(8))));
    EXPECT_EQ(1, c.m_nBrojPrveStrane);
    EXPECT_EQ(0x010203u, c.m_bojaLinijaTabele);
    EXPECT_EQ(0.0008, c.m_dDebljinaOkviraZaglavlja);
    c = Uzorak();
    // Items 6 to 8: a colour and two thicknesses, four colours with thicknesses, four indexes.
    ASSERT_TRUE(IzFilera(c, CZapis().i(2).raw(v4.substr(8 + 20 + 48 + 16))));
    EXPECT_EQ(0u, c.m_bojaLinijaTabele);
    EXPECT_EQ(0.00025, c.m_dDebljinaOkviraZaglavlja);
    EXPECT_EQ(0x040506u, c.m_bojaSipke);
    EXPECT_EQ(u.m_fontCrteza, c.m_fontCrteza);
    EXPECT_EQ(4, c.m_nAcadBojaSipke);
}

TEST(ReportBojeIFontoviTest, TheDrawingLayoutsAndThe2005Fonts)
{
    const CReportBojeIFontovi u = Uzorak();
    const std::vector<BYTE> dwg = Dwg(u);
    ASSERT_GE(dwg.size(), 6u);
    // The version takes two bytes, low byte first, and the inconsistency colour four, so the first
    // font starts at byte 6.
    EXPECT_EQ(6, dwg[0] | dwg[1] << 8);
    EXPECT_EQ(13, dwg[2] | dwg[3] << 8);
    // The first font of the full layout is the title font, in its own drawing record.
    EXPECT_EQ(2, dwg[6] | dwg[7] << 8);

    const std::vector<BYTE> dwg2005 = Dwg(u, true);
    EXPECT_EQ(4, dwg2005[0] | dwg2005[1] << 8);
    EXPECT_EQ(14, dwg2005[2] | dwg2005[3] << 8);
    EXPECT_EQ(dwg2005, SZapis2005<CReportBojeIFontovi>(u).dwg);
    CReportBojeIFontovi b;
    ASSERT_EQ(Acad::eOk, IzDwg(b, dwg2005));
    // Read from the defaults, the 2005 Windows fonts keep width factor 1.
    EXPECT_EQ(1.0, b.m_fontTabela.m_dFaktorSirine);
    EXPECT_EQ(0.003, b.m_fontTabela.m_dVisina);
    EXPECT_EQ(0x112233u, b.m_fontTabela.m_crBoja);
    EXPECT_EQ(1, b.m_nAcadBojaNeusaglasenosti);
    EXPECT_EQ(14, b.m_nBrojPrveStrane);

    // A Windows font: version 2, its 2005 layout version 1 without the width factor.
    const pgPersistentWinFont f = WinFont(L"W", 0.004, 0x123456, 2.0);
    // Version 1 starts with the height. Version 2 holds the width factor as well, so f with factor
    // 2.0 loses it in the 2005 layout and comes back whole only from v2.
    AcDbDwgFiler v1;
    v1.writeUInt16(1);
    v1.writeDouble(0.004);
    v1.writeInt32(1);
    v1.writeUInt32(0x123456);
    v1.writeInt32(1);
    v1.writeInt32(0);
    v1.writeInt32(0);
    v1.writeString(L"W");
    EXPECT_EQ(v1.bytes(), Dwg(f, true));
    std::vector<BYTE> v2 = Dwg(f);
    EXPECT_EQ(2, v2[0]);
    pgPersistentWinFont procitan;
    ASSERT_EQ(Acad::eOk, IzDwg(procitan, v1.bytes()));
    EXPECT_EQ(1.0, procitan.m_dFaktorSirine);
    ASSERT_EQ(Acad::eOk, IzDwg(procitan, v2));
    EXPECT_EQ(f, procitan);

    // A host font reads versions 1 to 3; what an older one lacks stays as it was.
    epgPersistentAcadFont a = AcadFont(L"A", 0.005, 3);
    AcDbDwgFiler a1;
    a1.writeUInt16(1);
    a1.writeString(L"B");
    a1.writeDouble(0.006);
    // The colour index 4 and then three flags, each as a 32-bit number.
    for (int v : {4, 1, 0, 1})
        a1.writeInt32(v);
    ASSERT_EQ(Acad::eOk, IzDwg(a, a1.bytes()));
    EXPECT_EQ(L"B", CString(a.m_strImeFonta));
    EXPECT_EQ(0.8, a.m_dFaktorSirine);
    EXPECT_EQ(1, a.m_nKlasaFonta);
    EXPECT_EQ(4, a.m_nBoja);

    const std::vector<AcDbDxfFiler::SGroup> dxf = Dxf(u);
    // Group 0 is the class marker, group 1 the version and group 2 the inconsistency colour; the
    // title font follows with a marker of its own, in the same order as in the filer.
    EXPECT_EQ(L"CReportBojeIFontovi", dxf[0].text);
    EXPECT_EQ(6, dxf[1].integer);
    EXPECT_EQ(90, dxf[2].code);
    EXPECT_EQ(L"pgPersistentWinFont", dxf[3].text);
}

TEST(ReportBojeIFontoviTest, UnknownVersionsAndDamageAreRefused)
{
    const CReportBojeIFontovi u = Uzorak();
    const std::string cela = Filer(u);
    // The nearest numbers on either side of the known versions 1 to 6. The rest of the image stays
    // whole, so only the version can cause the refusal.
    for (int verzija : {0, 7})
    {
        SCOPED_TRACE(verzija);
        CReportBojeIFontovi b = u;
        CPoruke poruke;
        EXPECT_EQ(0, IzFilera(b, CZapis().i(verzija).raw(cela.substr(4))));
        EXPECT_EQ(1, poruke.Broj(L"Object version error! Version: "));
        std::vector<BYTE> dwg = Dwg(u);
        dwg[0] = (BYTE)verzija;
        EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(b, dwg));
        EXPECT_EQ(1, poruke.Broj(L"Class Version Control Break"));
        std::vector<AcDbDxfFiler::SGroup> dxf = Dxf(u);
        dxf[1].integer = verzija;
        EXPECT_EQ(Acad::eMakeMeProxy, IzDxf(b, dxf));
        EXPECT_EQ(Acad::eInvalidDxfCode,
                  IzDxf(b, std::vector<AcDbDxfFiler::SGroup>(dxf.begin() + 1, dxf.end())));
        // One check after four refused reads into the same b: filer, DWG, DXF, and DXF without its
        // class marker.
        EXPECT_EQ(u, b);
    }
    // The fonts' own unknown versions.
    for (const auto& [opis, f] :
         std::vector<std::pair<const char*, std::function<Acad::ErrorStatus(BYTE)>>>{
             {"host font",
              [](BYTE v)
              {
                  epgPersistentAcadFont a;
                  // Takes the image of a default font and replaces the low byte of its version.
                  // The high byte is 0 already, so v is the whole number.
                  std::vector<BYTE> d = Dwg(a);
                  d[0] = v;
                  return IzDwg(a, d);
              }},
             {"Windows font", [](BYTE v)
              {
                  pgPersistentWinFont w;
                  std::vector<BYTE> d = Dwg(w);
                  d[0] = v;
                  return IzDwg(w, d);
              }}})
    {
        SCOPED_TRACE(opis);
        EXPECT_EQ(Acad::eMakeMeProxy, f(0));
        // The first number past each font's range: the host font knows versions 1 to 3, the
        // Windows font 1 and 2.
        EXPECT_EQ(Acad::eMakeMeProxy, f(std::string(opis) == "host font" ? 4 : 3));
    }
    // Every truncation leaves the object as it was (it would read the defaults first).
    for (size_t n = 0; n < cela.size(); n += 3)
    {
        CReportBojeIFontovi b = u;
        EXPECT_EQ(0, IzFilera(b, cela.substr(0, n))) << n;
        EXPECT_EQ(u, b) << n;
    }
    const std::vector<BYTE> dwg = Dwg(u);
    for (size_t n = 0; n < dwg.size(); n += 5)
    {
        CReportBojeIFontovi b = u;
        EXPECT_NE(Acad::eOk, IzDwg(b, std::vector<BYTE>(dwg.begin(), dwg.begin() + n))) << n;
        EXPECT_EQ(u, b) << n;
    }
    // A failed write gives 0.
    for (LONG granica = 0; granica < (LONG)cela.size(); granica += 7)
    {
        COgranicenFiler filer(granica);
        filer.open(AFiler::omWrite);
        EXPECT_EQ(0, u.ToFiler(filer)) << granica;
        filer.close();
    }
}

TEST(ReportBojeIFontoviTest, PartialCrcFollowsOnlyTheFontHeights)
{
    const CReportBojeIFontovi u;
    CFiler filer;
    filer.open(AFiler::omWrite);
    // A part that does not depend on these settings returns false and writes nothing, so the end
    // of the filer stays at 0.
    EXPECT_FALSE(u.PartialToFiler(egaSadrzaj, filer));
    EXPECT_FALSE(u.PartialToFiler(egaTabele, filer));
    EXPECT_EQ(0, filer.GetEOF());
    EXPECT_TRUE(u.PartialToFiler(egaHorizontalno, filer));
    // One double: the height of the sketch font.
    EXPECT_EQ(8, filer.GetEOF());
    filer.close();

    // Each case changes one field of a default object, the heights from 0.002 to 0.003, and tells
    // which of the two checksums must change. Only the sketch font's height counts for
    // egaHorizontalno and only the table font's for egaVertikalno; colours, the title font and the
    // host font must leave both alone.
    struct
    {
        const char* opis;
        std::function<void(CReportBojeIFontovi&)> promena;
        bool horizontalno, vertikalno;
    } const slucajevi[] = {
        {"sketch font height", [](auto& b) { b.m_fontCrteza.m_dVisina = 0.003; }, true, false},
        {"table font height", [](auto& b) { b.m_fontTabela.m_dVisina = 0.003; }, false, true},
        {"table font colour", [](auto& b) { b.m_fontTabela.m_crBoja = 0xFF; }, false, false},
        {"bar colour", [](auto& b) { b.m_bojaSipke = 0xFF; }, false, false},
        {"title font height", [](auto& b) { b.m_fontNaslova.m_dVisina = 0.003; }, false, false},
        {"drawing table font height", [](auto& b) { b.m_acadFontTabela.m_dVisina = 0.003; }, false, false},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        CReportBojeIFontovi b;
        s.promena(b);
        EXPECT_EQ(s.horizontalno, b.PartialCrc(egaHorizontalno) != u.PartialCrc(egaHorizontalno));
        EXPECT_EQ(s.vertikalno, b.PartialCrc(egaVertikalno) != u.PartialCrc(egaVertikalno));
        // With nothing written for this part the checksum is 0, whatever was changed.
        EXPECT_EQ(0u, b.PartialCrc(egaSadrzaj));
    }
}
} // namespace ReportBojeIFontoviTests
