/*
 * Checks that a template survives storage in binary filer records and in DWG and DXF data, and
 * that bad records are refused. Small builders write records by hand, which pins the layouts
 * independently of the writing code and lets damage be placed exactly. Reads usually go into an
 * object that already holds a template, to show that a good read replaces all of it and a failed
 * one changes nothing. The 2005 format switch and the message box log are shared state, so the
 * switch is confined to a scope and the log is cleared before messages are counted.
 */
#include "settings/FormatTekstaKote.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace FormatTekstaKoteZapisTests
{
namespace
{
// A filer holding bytes as a file load leaves them: reading past their end fails.
class CUcitaniFiler : public CFiler
{
public:
    explicit CUcitaniFiler(const std::string& bajtovi)
    {
        // The bytes are put in place before open starts reading; if no buffer is returned, nothing
        // is copied.
        unsigned char* bafer = PripremiUcitavanje((LONG)bajtovi.size());
        if (bafer) std::memcpy(bafer, bajtovi.data(), bajtovi.size());
        open(omRead);
    }
};

std::string Bajtovi(const CFilerUser& vrednost)
{
    CFiler filer;
    filer.open(AFiler::omWrite);
    EXPECT_TRUE(vrednost.ToFiler(filer));
    filer.close();
    // GetEOF gives the number of bytes written, so the string has exactly the length of the
    // record.
    std::string bajtovi(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    filer.read(bajtovi.data(), 1, filer.GetEOF());
    filer.close();
    return bajtovi;
}

void Int32(std::string& b, int32_t v)
{
    // Uses the byte order of the machine. The strings typed out in
    // DamagedFilerRecordLeavesTheTemplate assume the low byte first.
    b.append(reinterpret_cast<const char*>(&v), 4);
}

void Tekst(std::string& b, const std::u16string& t)
{
    // A string is stored as the mark -2, the count of 16-bit units (not bytes) and the units, with
    // no terminator. Three units therefore take 4 + 4 + 6 = 14 bytes.
    Int32(b, -2);
    Int32(b, (int32_t)t.size());
    b.append(reinterpret_cast<const char*>(t.data()), t.size() * 2);
}

CFormatTekstaKote Uzorak()
{
    // Mixes plain codes, codes with arguments, several literals and a character outside ASCII, so
    // the loss of any of these shows in a comparison.
    CFormatTekstaKote format;
    EXPECT_TRUE(format.Postavi(ejskSipka, L"%p%a%u%%c%f(t=%e)%c \u0160 %ga"));
    return format;
}

CFormatTekstaKote Drugi()
{
    // Differs from Uzorak in language, items and texts, which makes it good old content for a read
    // to replace.
    CFormatTekstaKote format;
    EXPECT_TRUE(format.Postavi(ejskMreza, L"%Lx%B"));
    return format;
}

AcDbDxfFiler::SGroup Grupa(short kod, int64_t broj, const wchar_t* tekst = L"")
{
    AcDbDxfFiler::SGroup g;
    g.code = kod;
    g.integer = broj;
    g.text = tekst;
    return g;
}

// The DXF groups of a template record with one literal text and no items.
std::vector<AcDbDxfFiler::SGroup> DxfZapis(int verzija, int brojStavki, int brojTekstova)
{
    // The counts are written as given while the body stays the same, so a caller can make them
    // lie. Only 0 items and 1 text describe the record truly.
    return {Grupa(100, 0, L"CStavkaStilaKote"),
            Grupa(70, verzija),
            Grupa(90, 0),
            Grupa(90, brojStavki),
            Grupa(90, brojTekstova),
            Grupa(1, 0, L"t")};
}

std::vector<BYTE> DwgZapis(unsigned short verzija, int32_t brojStavki, int32_t brojTekstova)
{
    // The same record as DxfZapis makes, but without class marker or group codes: a DWG field is
    // known only by its place and width.
    AcDbDwgFiler filer;
    filer.writeUInt16(verzija);
    filer.writeInt32(0);
    filer.writeInt32(brojStavki);
    filer.writeInt32(brojTekstova);
    filer.writeString(L"t");
    return filer.bytes();
}

TEST(FormatTekstaKoteZapisTest, FilerImageIsExact)
{
    CFormatTekstaKote format;
    ASSERT_TRUE(format.Postavi(ejskMreza, L"%p(\u0160)%%c"));

    std::string ocekivano;
    Int32(ocekivano, 1);
    Int32(ocekivano, ejskMreza);
    Int32(ocekivano, 3);
    // Each item carries its own version before code and argument, 12 bytes together. The whole
    // image is 12 + 3 * 12 + 4 + 14 = 66 bytes.
    const int32_t stavke[3][2] = {{eeskPozicija, 0}, {eeskTekst, 0}, {eeskSpecZnak, 'c'}};
    for (const auto& stavka : stavke)
    {
        Int32(ocekivano, 1);
        Int32(ocekivano, stavka[0]);
        Int32(ocekivano, stavka[1]);
    }
    Int32(ocekivano, 1);
    Tekst(ocekivano, u"(\u0160)");
    EXPECT_EQ(ocekivano, Bajtovi(format));

    // The 2005 layout is the same.
    CPrebacivacFileraNaFormat2005 format2005;
    // format2005 must still be in scope here, since the switch holds only while that object lives.
    EXPECT_EQ(ocekivano, Bajtovi(format));
}

TEST(FormatTekstaKoteZapisTest, RoundTripsThroughFilerAndDrawings)
{
    // The default format, with language -1 and no items, must survive storage too.
    for (const CFormatTekstaKote& izvor : {Uzorak(), Drugi(), CFormatTekstaKote()})
    {
        CUcitaniFiler filer(Bajtovi(izvor));
        CFormatTekstaKote izFilera = Drugi();
        EXPECT_TRUE(izFilera.FromFiler(filer));
        EXPECT_EQ(izvor, izFilera);

        for (bool format2005 : {false, true})
        {
            AcDbDwgFiler pisac;
            {
                // The optional lets one path run with and without the switch. The inner block ends
                // it before the read, so both kinds of data are read with the switch off.
                std::optional<CPrebacivacFileraNaFormat2005> prekidac;
                if (format2005) prekidac.emplace();
                ASSERT_EQ(Acad::eOk, izvor.WriteToDWG(&pisac));
            }
            AcDbDwgFiler citac(pisac.bytes());
            CFormatTekstaKote izDwg = Drugi();
            EXPECT_EQ(Acad::eOk, izDwg.ReadFromDWG(&citac));
            EXPECT_EQ(izvor, izDwg);
            // The read must use up exactly what was written, or data following in a drawing would
            // be read from the wrong place.
            EXPECT_EQ(pisac.bytes().size(), citac.position());
        }
        EXPECT_FALSE(CFilerUser::GetSaveTo2005Format());

        AcDbDxfFiler dxf;
        ASSERT_EQ(Acad::eOk, izvor.WriteToDXF(&dxf));
        AcDbDxfFiler dxfCitac(dxf.groups());
        CFormatTekstaKote izDxf = Drugi();
        EXPECT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfCitac));
        EXPECT_EQ(izvor, izDxf);
        EXPECT_TRUE(dxfCitac.atEOF());
    }
}

TEST(FormatTekstaKoteZapisTest, DwgAndDxfLayouts)
{
    CFormatTekstaKote format;
    ASSERT_TRUE(format.Postavi(ejskSerija, L"%e/a"));

    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, format.WriteToDWG(&dwg));
    AcDbDwgFiler ocekivano;
    ocekivano.writeUInt16(1);
    ocekivano.writeInt32(ejskSerija);
    ocekivano.writeInt32(2);
    ocekivano.writeUInt16(1);
    ocekivano.writeInt32(eeskRazmak);
    ocekivano.writeUInt32(0);
    ocekivano.writeUInt16(1);
    ocekivano.writeInt32(eeskTekst);
    ocekivano.writeUInt32(0);
    ocekivano.writeInt32(1);
    ocekivano.writeString(L"/a");
    EXPECT_EQ(ocekivano.bytes(), dwg.bytes());

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, format.WriteToDXF(&dxf));
    // Template and items share the same class marker. After the four header groups come four per
    // item, then the text count and one group 1 per text: 4 + 2 * 4 + 1 + 1 = 14. The item with
    // code -1 is the literal, and its 0 is the text index.
    const std::vector<std::pair<short, std::wstring>> grupe = {{100, L"CStavkaStilaKote"},
                                                               {70, L"1"},
                                                               {90, L"1"},
                                                               {90, L"2"},
                                                               {100, L"CStavkaStilaKote"},
                                                               {70, L"1"},
                                                               {90, L"9"},
                                                               {90, L"0"},
                                                               {100, L"CStavkaStilaKote"},
                                                               {70, L"1"},
                                                               {90, L"-1"},
                                                               {90, L"0"},
                                                               {90, L"1"},
                                                               {1, L"/a"}};
    ASSERT_EQ(grupe.size(), dxf.groups().size());
    for (size_t i = 0; i < grupe.size(); ++i)
    {
        const AcDbDxfFiler::SGroup& g = dxf.groups()[i];
        EXPECT_EQ(grupe[i].first, g.code) << i;
        // Groups 100 and 1 carry text and the rest a number, which is converted so that one table
        // can serve both.
        EXPECT_EQ(grupe[i].second, g.code == 100 || g.code == 1 ? g.text : std::to_wstring(g.integer)) << i;
    }
}

TEST(FormatTekstaKoteZapisTest, UnknownFilerVersionIsToldAndRefused)
{
    for (bool uStavci : {false, true})
    {
        std::string b;
        // Version 2 is set either in the template or in its one item. The rest of the record is
        // whole, so only the version can cause the refusal.
        Int32(b, uStavci ? 1 : 2);
        Int32(b, ejskSipka);
        Int32(b, 1);
        Int32(b, uStavci ? 2 : 1);
        Int32(b, eeskPozicija);
        Int32(b, 0);
        Int32(b, 0);
        CUcitaniFiler filer(b);
        os::ClearMessageBoxLog();
        CFormatTekstaKote format = Uzorak();
        EXPECT_FALSE(format.FromFiler(filer));
        EXPECT_EQ(Uzorak(), format);
        // One message is expected even when the refusal starts in an item and passes up through
        // the template.
        ASSERT_EQ(1u, os::MessageBoxLog().size());
        EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"Object version error! Version: 2"));
    }
}

TEST(FormatTekstaKoteZapisTest, DamagedFilerRecordLeavesTheTemplate)
{
    // A good version and language, so that the cases built on the whole of it break at a later
    // field. Lengths are given to std::string explicitly because the data contains zero bytes. The
    // count 0x7FFFFFFF is followed by 12 bytes, a single item; the short text claims 9 units and
    // holds one; the truncated record ends halfway through the language.
    std::string pocetak;
    Int32(pocetak, 1);
    Int32(pocetak, ejskSipka);
    struct
    {
        const char* opis;
        std::string bajtovi;
    } slucajevi[] = {
        {"negative item count", pocetak + std::string("\xff\xff\xff\xff", 4)},
        {"item count beyond the data",
         pocetak + std::string("\xff\xff\xff\x7f\x01", 5) + std::string(11, '\0')},
        {"negative text count", pocetak + std::string(4, '\0') + std::string("\xfe\xff\xff\xff", 4)},
        {"text count beyond the data", pocetak + std::string(4, '\0') + std::string("\xff\xff\xff\x7f", 4)},
        {"text shorter than its length",
         pocetak + std::string(4, '\0') + std::string("\x01\0\0\0\xfe\xff\xff\xff\x09\0\0\0a\0", 14)},
        {"truncated", pocetak.substr(0, 6)},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        CUcitaniFiler filer(s.bajtovi);
        CFormatTekstaKote format = Uzorak();
        EXPECT_FALSE(format.FromFiler(filer));
        EXPECT_EQ(Uzorak(), format);
    }
}

// A record is stored as it stands: an item whose text is missing is read, and only rebuilding
// its text fails.
TEST(FormatTekstaKoteZapisTest, TemplateWithoutItsTextRebuildsToNothing)
{
    std::string b;
    // Version 1, the language, 2 items as version, code and argument, then 0 texts. The second
    // item points at text 3, which does not exist.
    for (int32_t v : {1, (int)ejskSipka, 2, 1, (int)eeskPozicija, 0, 1, (int)eeskTekst, 3, 0})
        Int32(b, v);
    CUcitaniFiler filer(b);
    CFormatTekstaKote format;
    ASSERT_TRUE(format.FromFiler(filer));
    EXPECT_EQ(2, format.BrojStavki());
    // RekonstruisiTekst leaves %p behind when it fails on a later item; DajTekst returns an empty
    // text instead of that part.
    EXPECT_EQ(L"", format.DajTekst().Str());
}

TEST(FormatTekstaKoteZapisTest, DrawingCountsAreChecked)
{
    // With too many items DXF finds the text count, group 90, where the group 100 of the first
    // item should be, hence the invalid code. DWG has no codes to compare, so its data runs out.
    // With too many texts, both formats hold one and then end.
    struct
    {
        const char* opis;
        int brojStavki, brojTekstova;
        Acad::ErrorStatus dxf, dwg;
    } slucajevi[] = {
        {"negative item count", -1, 1, Acad::eNegativeValue, Acad::eNegativeValue},
        {"negative text count", 0, -5, Acad::eNegativeValue, Acad::eNegativeValue},
        {"item count beyond the data", 0x7FFFFFFF, 1, Acad::eInvalidDxfCode, Acad::eEndOfFile},
        {"text count beyond the data", 0, 0x7FFFFFFF, Acad::eEndOfFile, Acad::eEndOfFile},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        AcDbDxfFiler dxf(DxfZapis(1, s.brojStavki, s.brojTekstova));
        CFormatTekstaKote format = Uzorak();
        EXPECT_EQ(s.dxf, format.ReadFromDXF(&dxf));
        EXPECT_EQ(Uzorak(), format);

        AcDbDwgFiler dwg(DwgZapis(1, s.brojStavki, s.brojTekstova));
        EXPECT_EQ(s.dwg, format.ReadFromDWG(&dwg));
        EXPECT_EQ(Uzorak(), format);
    }

    // Sound counts read.
    AcDbDxfFiler dxf(DxfZapis(1, 0, 1));
    CFormatTekstaKote format;
    EXPECT_EQ(Acad::eOk, format.ReadFromDXF(&dxf));
    EXPECT_EQ(1, format.BrojTekstovaStavki());
    AcDbDwgFiler dwg(DwgZapis(1, 0, 1));
    EXPECT_EQ(Acad::eOk, format.ReadFromDWG(&dwg));
    EXPECT_EQ(L"t", format.TekstStavke(0).Str());
}

TEST(FormatTekstaKoteZapisTest, DxfRecordsOfAnotherVersionOrClassAreRefused)
{
    CFormatTekstaKote format = Uzorak();
    AcDbDxfFiler verzija2(DxfZapis(2, 0, 1));
    EXPECT_EQ(Acad::eMakeMeProxy, format.ReadFromDXF(&verzija2));

    std::vector<AcDbDxfFiler::SGroup> grupe = DxfZapis(1, 0, 1);
    // The marker expected for a template is CStavkaStilaKote, so even the name of the template's
    // own class is refused.
    grupe[0].text = L"CFormatTekstaKote";
    AcDbDxfFiler drugaKlasa(grupe);
    EXPECT_EQ(Acad::eInvalidDxfCode, format.ReadFromDXF(&drugaKlasa));

    // An item of version 2 inside a template.
    grupe = DxfZapis(1, 1, 0);
    // Keeps the four header groups, with item count 1, and drops the text count and the text. The
    // groups added are one item of version 2 and a text count of 0.
    grupe.resize(4);
    for (auto g :
         {Grupa(100, 0, L"CStavkaStilaKote"), Grupa(70, 2), Grupa(90, 0), Grupa(90, 0), Grupa(90, 0)})
        grupe.push_back(g);
    AcDbDxfFiler stavka2(grupe);
    EXPECT_EQ(Acad::eMakeMeProxy, format.ReadFromDXF(&stavka2));
    // One comparison covers all three refused reads, since they share this object.
    EXPECT_EQ(Uzorak(), format);
}

// A template or an item of another version in a drawing is refused like every other record:
// told once, 301, the object as it was.
TEST(FormatTekstaKoteZapisTest, DwgRecordsOfAnotherVersionAreRefused)
{
    os::ClearMessageBoxLog();
    AcDbDwgFiler dwg(DwgZapis(2, 0, 1));
    CFormatTekstaKote format = Uzorak();
    EXPECT_EQ(Acad::eMakeMeProxy, format.ReadFromDWG(&dwg));
    EXPECT_EQ(Uzorak(), format);

    AcDbDwgFiler pisac;
    pisac.writeUInt16(2);
    pisac.writeInt32(eeskGrckoSlovo);
    pisac.writeUInt32(7);
    AcDbDwgFiler citac(pisac.bytes());
    // The item starts as the code p while the record holds eeskGrckoSlovo with argument 7, so a
    // partly stored read would be noticed.
    CStavkaStilaKote stavka = Uzorak().Stavka(0);
    const CStavkaStilaKote pre = stavka;
    EXPECT_EQ(Acad::eMakeMeProxy, stavka.ReadFromDWG(&citac));
    EXPECT_TRUE(stavka == pre);
    // One message for the template and one for the item, counted since the log was cleared at the
    // start.
    ASSERT_EQ(2u, os::MessageBoxLog().size());
    for (const auto& poruka : os::MessageBoxLog())
        EXPECT_NE(std::wstring::npos, poruka.text.find(L"Class Version Control Break"));
}
} // namespace

} // namespace FormatTekstaKoteZapisTests
