/*
 * These tests check the binary record of a shape: writing and reading the current layout, reading
 * the older ones, and refusing damaged or unknown records. Shapes are written to a byte string and
 * read back through CUcitanFiler, and two shapes count as equal when their byte images match. Pun
 * supplies a shape with distinctive field values, while SZapis and Zapis build a small record by
 * hand so that a single field can be made wrong. The texts shown for projections and segments are
 * checked at the end.
 */
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/bars/tests/TipskiLinEntPomoc.h"
#include "testkit/Zapis.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace TipskiLinEntZapisTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// Works for any type with ToFiler, so whole shapes and single segments or projections are written
// the same way.
template <class T> std::string Bajtovi(T const& v)
{
    return Slika([&](AFiler& f) { v.ToFiler(f); });
}

// A shape with every field away from its default.
CTipskiLinEnt Pun()
{
    // The zigzag has six segments, with the horizontal ones at 1, 3 and 5 over the widths 40, 60
    // and 30. Projection 1 and segment 3 therefore both refer to the width 60 and get the same
    // value.
    CTipskiLinEnt t = Cik({40, 60, 30});
    t.DodeliProjekcijiKonstVrednost(1, 60);
    t.DodeliSegmentuDuzinu(0, 3, 60);
    t.SetIme(L"Uzengija \u0161");
    t.SetUzengija(1);
    t.SetSpecijalna(1);
    t.SetPocZ(12.5);
    t.SetKrajZ(7);
    t.SetOfsetLevo(3);
    t.SetOfsetDesno(4);
    t.SetOfsetGore(5);
    t.SetOfsetDole(6);
    t.GetSegmentTLE_W(0, 1).PostaviVrstuSegmenta(2);
    t.GetSegmentTLE_W(0, 1).PostaviPodatakLuka(30);
    // Called before the markers are set by hand, so that the values below are meant to stay. With
    // one Y projection, -1 and 3 are the outermost values allowed on that axis.
    t.DontUpdateMarkers();
    t.SetPocMarker(1, -1);
    t.SetKrajMarker(5, 3);
    return t;
}

TEST(TipskiLinEntZapis, CurrentLayoutRoundTrip)
{
    const CTipskiLinEnt t = Pun();
    const std::string slika = Bajtovi(t);
    // The record starts with its version as a 32-bit integer.
    EXPECT_EQ(4, *reinterpret_cast<int32_t const*>(slika.data()));
    CTipskiLinEnt procitan;
    CUcitanFiler f(slika);
    ASSERT_EQ(1, procitan.FromFiler(f));
    // Writing the read shape again compares every stored field at once; the single checks after it
    // show which field went wrong.
    EXPECT_EQ(slika, Bajtovi(procitan));
    // Pun called DontUpdateMarkers, yet the read shape reports 1: the setting is not carried by
    // the record.
    EXPECT_EQ(1, procitan.GetUpdateMarkers());
    EXPECT_EQ(L"Uzengija \u0161", std::wstring(procitan.GetIme()));
    EXPECT_DOUBLE_EQ(12.5, procitan.GetPocZ());
    EXPECT_EQ(5, procitan.GetKrajMarkerX());
    EXPECT_EQ(-1, procitan.GetPocMarkerY());
    EXPECT_DOUBLE_EQ(6, procitan.GetOfsetDole());
    EXPECT_EQ(2, procitan.GetSegmentTLE(0, 1).DajVrstuSegmenta());
    EXPECT_EQ(t.NadjiPrviNekorisceniIndex(), procitan.NadjiPrviNekorisceniIndex());
    EXPECT_TRUE(procitan.generic_is_equal(t));
}

// The 2005 layout is version 3 without the special flag, the legs and the arcs.
TEST(TipskiLinEntZapis, Layout2005)
{
    const CTipskiLinEnt t = Pun();
    std::string prebacen;
    {
        // The layout is switched for as long as this object lives. The block ends it before
        // ToFiler2005 is called directly, so the two ways of writing are compared independently.
        CPrebacivacFileraNaFormat2005 format2005;
        prebacen = Bajtovi(t);
    }
    EXPECT_EQ(prebacen, Slika([&](AFiler& f) { t.ToFiler2005(f); }));
    EXPECT_EQ(3, *reinterpret_cast<int32_t const*>(prebacen.data()));

    CTipskiLinEnt procitan;
    // The record holds no legs, so a value set before reading has to survive it.
    procitan.SetPocZ(9);
    CUcitanFiler f(prebacen);
    ASSERT_EQ(1, procitan.FromFiler(f));
    EXPECT_EQ(0, procitan.GetSpecijalna());
    EXPECT_DOUBLE_EQ(9, procitan.GetPocZ());
    EXPECT_EQ(0, procitan.GetSegmentTLE(0, 1).DajVrstuSegmenta());
    EXPECT_EQ(0, procitan.GetSegmentTLE(0, 1).DajPodatakLuka());
    EXPECT_EQ(L"Uzengija \u0161", std::wstring(procitan.GetIme()));
    EXPECT_EQ(spsDuzina, procitan.GetSegmentTLE(0, 3).GetTipSetovanogPodatka());
    // The switch is on again until the end of the test, and the shape read from the older record
    // has to reproduce it byte for byte.
    CPrebacivacFileraNaFormat2005 format2005;
    EXPECT_EQ(prebacen, Bajtovi(procitan));
}

// Version 1 holds neither markers nor offsets nor name: the markers span the whole shape.
TEST(TipskiLinEntZapis, Version1)
{
    CTipskiLinEnt t = Pun();
    // An empty name takes a fixed 8 bytes, which keeps the header length below a constant.
    t.SetIme(L"");
    const std::string v4 = Bajtovi(t);
    // Version, special, two legs, stirrup, empty name, four offsets, four markers.
    const size_t zaglavlje = 4 + 4 + 16 + 4 + 8 + 32 + 16;
    // The header is 84 bytes long. Everything after it is laid out as in version 1, so an old
    // record is the number 1 followed by the rest of the current one.
    const std::string v1 = CZapis().I(1).Bajtovi() + v4.substr(zaglavlje);
    CTipskiLinEnt procitan;
    procitan.SetIme(L"ostaje");
    // A name and an offset are set beforehand because they behave differently: the offset is reset
    // to 0, while the name keeps its old value.
    procitan.SetOfsetLevo(8);
    CUcitanFiler f(v1);
    ASSERT_EQ(1, procitan.FromFiler(f));
    EXPECT_EQ(0, procitan.GetPocMarkerX());
    EXPECT_EQ(0, procitan.GetPocMarkerY());
    // Three X projections at two marker steps each give 6, and the single Y projection gives 2.
    EXPECT_EQ(6, procitan.GetKrajMarkerX());
    EXPECT_EQ(2, procitan.GetKrajMarkerY());
    EXPECT_DOUBLE_EQ(0, procitan.GetOfsetLevo());
    EXPECT_EQ(L"ostaje", std::wstring(procitan.GetIme()));
    EXPECT_EQ(3, procitan.GetNizVrednostiProjX().GetSize());
}

// The fields of a record of version 2, to be spoiled one at a time.
struct SZapis
{
    int verzija = 2;
    // The two start markers come first, then the two end markers. With one projection on an axis
    // the values may run from -1 to 3.
    std::vector<int> markeri{0, 0, 2, 2};
    std::vector<int> pocetci{0};
    int brojPocetaka = -2; // -2: the size of pocetci
    // Here -2 means the true count of 1. The value -1 could not serve as the default, since it is
    // one of the damaged counts.
    int brojSegmenata = -2;
    std::vector<int> ndxX{0};
    // A valid record has one position more than projections on each axis, hence 1 and 2.
    int projX = 1, pozX = 2, projY = 1, pozY = 2;
    int odseci = 0; // bytes cut off the end
};

// Counts are written separately from the data they announce, so a case can claim a count that the
// data does not match. Exactly one segment follows, from (0, 0) to (5, 0), whatever brojSegmenata
// says.
std::string Zapis(SZapis const& z)
{
    CZapis r;
    r.I(z.verzija);
    for (int m : z.markeri)
        r.I(m);
    r.I(z.brojPocetaka == -2 ? (int)z.pocetci.size() : z.brojPocetaka);
    for (int p : z.pocetci)
        r.I(p);
    r.I(z.brojSegmenata == -2 ? 1 : z.brojSegmenata);
    CSegmentTLE s;
    s.SetDuz(CDuz2d(CTacka2d(0, 0), CTacka2d(5, 0)), tol);
    CArray<int> ndx;
    for (int k : z.ndxX)
        ndx.Add(k);
    s.SetNizNdxXproj(ndx);
    std::string b = r.Bajtovi() + Bajtovi(s);
    auto projekcije = [](int n, int poz)
    {
        CZapis p;
        p.I(n);
        // The first number is the version of the projection's own record.
        for (int i = 0; i < n; ++i)
            p.I(1).I(1).I(-1).D(0).D(5);
        p.I(poz);
        for (int i = 0; i < poz; ++i)
            p.D(5.0 * i);
        return p.Bajtovi();
    };
    b += projekcije(z.projX, z.pozX) + projekcije(z.projY, z.pozY) + CZapis().I(0).I(1).Bajtovi();
    return b.substr(0, b.size() - z.odseci);
}

// Damaged records are refused whole and leave the shape as it was.
TEST(TipskiLinEntZapis, DamagedRecords)
{
    CTipskiLinEnt ispravan;
    // The undamaged record has to be readable first; otherwise the refusals below could come from
    // a mistake in Zapis and not from the damaged field.
    CUcitanFiler ulaz(Zapis(SZapis()));
    ASSERT_EQ(1, ispravan.FromFiler(ulaz));
    EXPECT_DOUBLE_EQ(5, ispravan.GetDobijenuKoordX(1));

    // Each case changes one field of the valid record. For example, {0, 2} starts a second
    // polyline at segment 2 when there is only one segment, and cutting 4 bytes removes the last
    // integer.
    const struct
    {
        const char* ime;
        SZapis zapis;
    } slucajevi[] = {
        {"negative segment count", {.brojSegmenata = -1}},
        {"huge polyline count", {.brojPocetaka = 1000000000}},
        {"projection index beyond the array", {.ndxX = {1}}},
        {"negative projection index", {.ndxX = {-1}}},
        {"polyline start beyond the segments", {.pocetci = {0, 2}}},
        {"polyline starts out of order", {.pocetci = {1, 0}}},
        {"marker beyond the far offset line", {.markeri = {0, 0, 4, 2}}},
        {"marker before the near offset line", {.markeri = {0, -2, 2, 2}}},
        {"positions not one more than projections", {.pozX = 3}},
        {"cut short", {.odseci = 4}},
    };
    for (auto const& c : slucajevi)
    {
        CTipskiLinEnt t = Pun();
        // The target is a fully filled shape, so a reader that stored some fields before finding
        // the damage would show up in the byte comparison.
        CUcitanFiler f(Zapis(c.zapis));
        EXPECT_EQ(0, t.FromFiler(f)) << c.ime;
        EXPECT_EQ(Bajtovi(Pun()), Bajtovi(t)) << c.ime;
    }
}

TEST(TipskiLinEntZapis, UnknownVersion)
{
    // Each number is one above the newest version of its type, and nothing follows it, so the
    // refusal has to come from the version alone.
    const struct
    {
        const char* ime;
        std::string bajtovi;
        const wchar_t* poruka;
        std::function<int(AFiler&)> citaj;
    } slucajevi[] = {
        {"shape", CZapis().I(5).Bajtovi(), L"Object version error! Version: 5",
         [](AFiler& f) { return CTipskiLinEnt().FromFiler(f); }},
        {"segment", CZapis().I(3).Bajtovi(), L"Object version error! Version: 3",
         [](AFiler& f) { return CSegmentTLE().FromFiler(f); }},
        {"projection", CZapis().I(2).Bajtovi(), L"Object version error! Version: 2",
         [](AFiler& f) { return CVrednostProjekcije().FromFiler(f); }},
    };
    for (auto const& c : slucajevi)
    {
        os::ClearMessageBoxLog();
        // The answer is queued before reading, because an unknown version opens a message box; it
        // is cleared afterwards so that it cannot reach the next case.
        os::PushMessageBoxAnswer(IDYES);
        CUcitanFiler f(c.bajtovi);
        EXPECT_EQ(0, c.citaj(f)) << c.ime;
        ASSERT_EQ(1u, os::MessageBoxLog().size()) << c.ime;
        std::wstring const& tekst = os::MessageBoxLog()[0].text;
        EXPECT_NE(std::wstring::npos, tekst.find(c.poruka)) << c.ime;
        // The message has to begin with this prefix, also when a segment or a projection was being
        // read.
        EXPECT_EQ(0u, tekst.find(L"[TipskiLinEnt : ")) << c.ime;
        os::ClearMessageBoxAnswers();
    }
    os::ClearMessageBoxLog();
}

TEST(TipskiLinEntZapis, ProjectionTexts)
{
    auto prom = [](int slovo, double koef)
    {
        CVrednostProjekcije p;
        p.Set_Prom(slovo, koef);
        return p;
    };
    CVrednostProjekcije konst, procL, celoL;
    konst.Set_Const(250);
    procL.Set_ProcL(0.25);
    celoL.Set_ProcL(1);
    // Index 30 is shown as x5 because numbered names start at 25. A coefficient of 1 is left out,
    // also when it is off by only 1e-7. Variables give an empty edit text, while constants and
    // shares of L can be edited as shown.
    const struct
    {
        CVrednostProjekcije p;
        const wchar_t *ispis, *edit;
    } slucajevi[] = {
        {prom(11, 1), L"M", L""},
        {prom(11, 2.5), L"2.5M", L""},
        {prom(30, 1 + 1e-7), L"x5", L""},
        {prom(28, 0.5), L"0.5x3", L""},
        {konst, L"250", L"250"},
        {procL, L"0.25L", L"0.25L"},
        {celoL, L"L", L"L"},
    };
    for (auto const& c : slucajevi)
    {
        EXPECT_EQ(c.ispis, std::wstring(c.p.GetStringZaIspis()));
        EXPECT_EQ(c.edit, std::wstring(c.p.GetStringZaEdit()));
        EXPECT_EQ(L"", std::wstring(c.p.GetStringZaLabelu()));
    }
}

TEST(TipskiLinEntZapis, SegmentTexts)
{
    // Unlike a projection, a segment keeps the 1 in "1L". Angles are stored in radians and shown
    // in whole degrees: 0.785398 gives 45, and -44.5 degrees gives -45. The prefix "a=" is for
    // display and is absent from the edit text.
    const struct
    {
        ESetovanPodatakSeg tip;
        double v;
        const wchar_t *ispis, *edit;
    } slucajevi[] = {
        {spsDuzina, 600, L"600", L"600"},
        {spsProcL, 1, L"1L", L"1L"},
        {spsProcL, 0.25, L"0.25L", L"0.25L"},
        {spsUgao, 0.785398, L"a=45", L"45"},
        {spsUgao, -44.5 * M_PI / 180, L"a=-45", L"-45"},
        {spsNista, 0, L"", L""},
    };
    for (auto const& c : slucajevi)
    {
        CSegmentTLE s;
        if (c.tip == spsDuzina) s.SetDuzina(c.v);
        if (c.tip == spsProcL) s.SetProcL(c.v);
        if (c.tip == spsUgao) s.SetUgao(c.v);
        EXPECT_EQ(c.ispis, std::wstring(s.GetStringZaIspis()));
        EXPECT_EQ(c.edit, std::wstring(s.GetStringZaEdit()));
    }
}
} // namespace

} // namespace TipskiLinEntZapisTests
