/*
 * Checks how a bar is written to and read from DWG and DXF records. Records come from the bar's
 * own writer or are built by hand with Dwg, and some are altered to stand for older versions or
 * broken data. The dump is compared after reading, and the summed lap separately, because the dump
 * leaves it out. On a refused record the bar must stay exactly as it was.
 */
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace GeometrijaSipkeZapisTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

CGeometrijaSipke SpiralaSaZbirom()
{
    CGeometrijaSipke g = Spirala(50, 5, 10);
    g.PostaviZbirPreklopaSpirale(12.5);
    return g;
}

CGeometrijaSipke Savijena()
{
    return CGeometrijaSipke(Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 3, 0)}));
}

// A DWG record built field by field.
std::vector<BYTE> Dwg(std::function<void(AcDbDwgFiler&)> const& pisi)
{
    AcDbDwgFiler f;
    pisi(f);
    return f.bytes();
}

// Every kind reads back whole, from the current record of version 3.
TEST(GeometrijaSipkeZapis, DwgRoundTrip)
{
    CGeometrijaSipke sipka(Linije({CTacka(1, 2, 3), CTacka(5, 2, 3)}));
    sipka.SetNormala(CVektor(0, 0, -1), tol);
    for (CGeometrijaSipke const& g : {Krug(10, 5), SpiralaSaZbirom(), Savijena(), sipka})
    {
        AcDbDwgFiler dwg;
        ASSERT_EQ(Acad::eOk, g.WriteToDWG(&dwg));
        // The version is the first field, two bytes with the low one first.
        EXPECT_EQ(3, dwg.bytes()[0] + 256 * dwg.bytes()[1]);
        // The reader starts as a ring with a summed lap of 99. Neither may survive: the spiral
        // brings its own 12.5, and for the other bars the value must go to 0.
        CGeometrijaSipke procitana = Krug(3, 1);
        procitana.PostaviZbirPreklopaSpirale(99);
        AcDbDwgFiler ulaz(dwg.bytes());
        ASSERT_EQ(Acad::eOk, procitana.ReadFromDWG(&ulaz)) << g.GetTip();
        EXPECT_EQ(g.Dump(), procitana.Dump());
        EXPECT_EQ(g.DajZbirPreklopaSpirale() == 12.5 ? 12.5 : 0.0, procitana.DajZbirPreklopaSpirale());
    }
    // A ring: version, kind, two points, radius, lap, normal.
    AcDbDwgFiler krug;
    Krug(10, 5).WriteToDWG(&krug);
    // A point or vector takes 26 bytes, two for its own version and 3 * 8 for the coordinates, so
    // the ring needs 100 in all.
    EXPECT_EQ(2u + 4 + 2 * 26 + 16 + 26, krug.bytes().size());
}

// The 2005 layout is version 2 without the summed lap, also when asked for by the switch.
TEST(GeometrijaSipkeZapis, Layout2005)
{
    const CGeometrijaSipke g = SpiralaSaZbirom();
    AcDbDwgFiler stari;
    ASSERT_EQ(Acad::eOk, g.WriteToDWG2005(&stari));
    AcDbDwgFiler prebaceni;
    {
        // The switch acts for as long as this object lives. The closing brace ends it, and the
        // record written after the comparison is in the current format again.
        CPrebacivacFileraNaFormat2005 format2005;
        ASSERT_EQ(Acad::eOk, g.WriteToDWG(&prebaceni));
    }
    EXPECT_EQ(stari.bytes(), prebaceni.bytes());
    EXPECT_EQ(2, stari.bytes()[0]);
    AcDbDwgFiler tekuci;
    g.WriteToDWG(&tekuci);
    // The 8 bytes are the summed lap, one double that the older layout has no place for.
    EXPECT_EQ(tekuci.bytes().size(), stari.bytes().size() + 8);

    CGeometrijaSipke procitana = SpiralaSaZbirom();
    AcDbDwgFiler ulaz(stari.bytes());
    ASSERT_EQ(Acad::eOk, procitana.ReadFromDWG(&ulaz));
    // Reading version 2 from DWG sets the summed lap to 0 even though the target held 12.5. The
    // DXF reader differs here and keeps the value.
    EXPECT_EQ(0.0, procitana.DajZbirPreklopaSpirale());
    EXPECT_EQ(g.Dump(), procitana.Dump());
}

// A version-1 polyline record has no normal: a straight bar derives one. Version 2 stores it.
TEST(GeometrijaSipkeZapis, OlderVersions)
{
    const CPoliLinija3d duz = Linije({CTacka(0, 0, 0), CTacka(0, 0, 5)});
    auto zapis = [&](unsigned short verzija, bool saNormalom)
    {
        return Dwg(
            [&](AcDbDwgFiler& f)
            {
                f.writeUInt16(verzija);
                f.writeInt32(tgsPoli);
                duz.WriteToDWG(&f);
                if (saNormalom) CVektor(0, 1, 0).WriteToDWG(&f);
            });
    };
    CGeometrijaSipke g;
    AcDbDwgFiler v1(zapis(1, false));
    ASSERT_EQ(Acad::eOk, g.ReadFromDWG(&v1));
    EXPECT_TRUE(g.GetNormala().IsUnit(tol));
    EXPECT_TRUE(g.GetNormala().Ortogonalan(CVektor::zVektor, tol));
    EXPECT_TRUE(g.GetPoliLinija3d() == duz);

    AcDbDwgFiler v2(zapis(2, true));
    // The same object is read into again, so the normal derived from version 1 has to give way to
    // the stored one.
    ASSERT_EQ(Acad::eOk, g.ReadFromDWG(&v2));
    EXPECT_TRUE(Blizu3d(g.GetNormala(), 0, 1, 0));

    // A version-1 ring carries its normal.
    AcDbDwgFiler krug(Dwg(
        [](AcDbDwgFiler& f)
        {
            f.writeUInt16(1);
            f.writeInt32(tgsKrug);
            CTacka(0, 0, 0).WriteToDWG(&f);
            CTacka(0, 4, 0).WriteToDWG(&f);
            f.writeDouble(4);
            f.writeDouble(2);
            CVektor(1, 0, 0).WriteToDWG(&f);
        }));
    ASSERT_EQ(Acad::eOk, g.ReadFromDWG(&krug));
    EXPECT_EQ(CString(L"{krug:C=(0,0,0) T=(0,4,0) R=4 N=(1,0,0) P=2}"), g.Dump());
    // Taking the ring must also empty the line left from the previous record.
    EXPECT_EQ(0, g.GetPoliLinija3d().BrojCvorova());
}

// A record that cannot be taken leaves the geometry as it was.
TEST(GeometrijaSipkeZapis, RefusedDwgRecords)
{
    auto spirala = [](double r, double h)
    {
        return Dwg(
            [=](AcDbDwgFiler& f)
            {
                f.writeUInt16(3);
                f.writeInt32(tgsSpirala);
                // In version 3 the summed lap of a spiral stands right after the kind, before the
                // axis points.
                f.writeDouble(0);
                CTacka(0, 0, 0).WriteToDWG(&f);
                CTacka(50, 0, 0).WriteToDWG(&f);
                f.writeDouble(r);
                f.writeDouble(h);
                CVektor(0, 0, 1).WriteToDWG(&f);
            });
    };
    AcDbDwgFiler krugFiler;
    Krug(10, 5).WriteToDWG(&krugFiler);
    std::vector<BYTE> verzija4 = krugFiler.bytes();
    // Byte 0 is the low byte of the version, so this makes it 4, one above the newest one written.
    // Byte 2 is the low byte of the kind.
    verzija4[0] = 4;
    std::vector<BYTE> tip7 = krugFiler.bytes();
    tip7[2] = 7;
    // Three bytes are missing from the last double of the normal, so the failure comes after
    // almost everything has been read. The bar stays intact only if nothing is stored before the
    // whole record is in.
    const std::vector<BYTE> kratak(krugFiler.bytes().begin(), krugFiler.bytes().end() - 3);
    std::vector<BYTE> bezPoluprecnika = krugFiler.bytes();
    // The radius starts after the version, the kind and two points, at byte 58; eight zero bytes
    // there read as 0.0.
    const size_t r = 2 + 4 + 2 * 26;
    std::fill(bezPoluprecnika.begin() + r, bezPoluprecnika.begin() + r + 8, 0);
    const struct
    {
        const char* ime;
        std::vector<BYTE> bajtovi;
        Acad::ErrorStatus status;
    } slucajevi[] = {
        {"version 4", verzija4, Acad::eMakeMeProxy},
        {"kind 7", tip7, Acad::eInvalidInput},
        {"cut short", kratak, Acad::eEndOfFile},
        {"ring without radius", bezPoluprecnika, Acad::eInvalidInput},
        {"spiral without pitch", spirala(5, 0), Acad::eInvalidInput},
        {"spiral with a pitch beyond its axis", spirala(5, 60), Acad::eInvalidInput},
        {"spiral without radius", spirala(0, 10), Acad::eInvalidInput},
    };
    for (auto const& s : slucajevi)
    {
        // The output gathers text from call to call, so it is emptied for each case, or the
        // message from version 4 would be found again in later rows.
        host::ClearCommandLineOutput();
        CGeometrijaSipke g = SpiralaSaZbirom();
        AcDbDwgFiler ulaz(s.bajtovi);
        EXPECT_EQ(s.status, g.ReadFromDWG(&ulaz)) << s.ime;
        EXPECT_EQ(SpiralaSaZbirom().Dump(), g.Dump()) << s.ime;
        EXPECT_EQ(12.5, g.DajZbirPreklopaSpirale()) << s.ime;
        const std::wstring izlaz = host::CommandLineOutput();
        // The message belongs to the unknown version alone; the other refusals must not print it.
        const bool prekid = std::regex_search(
            izlaz, std::wregex(L"^!GeometrijaSipke@[0-9]+: Class Version Control Break\n$"));
        EXPECT_EQ(s.status == Acad::eMakeMeProxy, prekid) << s.ime;
    }
}

std::vector<short> Kodovi(AcDbDxfFiler const& f)
{
    std::vector<short> kodovi;
    for (auto const& g : f.groups())
        kodovi.push_back(g.code);
    return kodovi;
}

TEST(GeometrijaSipkeZapis, Dxf)
{
    // A point is written as its version under 70 and three coordinates under 40; the normal has
    // the same form.
    const std::vector<short> tacka = {70, 40, 40, 40};
    auto spoji = [](std::initializer_list<std::vector<short>> delovi)
    {
        std::vector<short> v;
        for (auto const& d : delovi)
            v.insert(v.end(), d.begin(), d.end());
        return v;
    };
    AcDbDxfFiler krug;
    ASSERT_EQ(Acad::eOk, Krug(10, 5).WriteToDXF(&krug));
    EXPECT_EQ(spoji({{70, 90}, tacka, tacka, {40, 40}, tacka}), Kodovi(krug));
    EXPECT_EQ(3, krug.groups()[0].integer);
    EXPECT_EQ(1, krug.groups()[1].integer);

    AcDbDxfFiler spirala;
    ASSERT_EQ(Acad::eOk, SpiralaSaZbirom().WriteToDXF(&spirala));
    // The 40 right after the kind is the summed lap, which a ring does not write.
    EXPECT_EQ(spoji({{70, 90, 40}, tacka, tacka, {40, 40}, tacka}), Kodovi(spirala));
    EXPECT_EQ(12.5, spirala.groups()[2].real[0]);

    for (CGeometrijaSipke const& g : {Krug(10, 5), SpiralaSaZbirom(), Savijena()})
    {
        AcDbDxfFiler izlaz;
        ASSERT_EQ(Acad::eOk, g.WriteToDXF(&izlaz));
        CGeometrijaSipke procitana = Krug(1, 0);
        AcDbDxfFiler ulaz(izlaz.groups());
        ASSERT_EQ(Acad::eOk, procitana.ReadFromDXF(&ulaz));
        EXPECT_EQ(g.Dump(), procitana.Dump());
        EXPECT_EQ(g.DajZbirPreklopaSpirale(), procitana.DajZbirPreklopaSpirale());
    }

    // A value under another group code stops the reading.
    std::vector<AcDbDxfFiler::SGroup> los = spirala.groups();
    // The kind belongs under 90. The number itself is still valid, so it is the code that causes
    // the refusal.
    los[1].code = 70;
    CGeometrijaSipke g = Krug(3, 1);
    AcDbDxfFiler losUlaz(los);
    EXPECT_EQ(Acad::eInvalidDxfCode, g.ReadFromDXF(&losUlaz));
    EXPECT_EQ(Krug(3, 1).Dump(), g.Dump());

    // Version 2 carries no summed lap: the one held stays.
    std::vector<AcDbDxfFiler::SGroup> v2 = krug.groups();
    v2[0].integer = 2;
    v2[1].integer = tgsSpirala;
    v2[v2.size() - 5].real[0] = 10;
    g = SpiralaSaZbirom();
    AcDbDxfFiler v2Ulaz(v2);
    ASSERT_EQ(Acad::eOk, g.ReadFromDXF(&v2Ulaz));
    EXPECT_EQ(tgsSpirala, g.GetTip());
    EXPECT_EQ(12.5, g.DajZbirPreklopaSpirale());
}
} // namespace

} // namespace GeometrijaSipkeZapisTests
