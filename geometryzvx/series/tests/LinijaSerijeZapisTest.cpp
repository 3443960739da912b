/*
 * Checks that a line survives being written to DWG and DXF, that older layouts still load with
 * defaults for what they lack, and that a bad record is refused without touching the line. Good
 * records come from the line's own writers; older and damaged ones are put together by hand
 * through Dwg, Linija and Segment, whose write order has to follow the reader's. Reads that should
 * fail go into a copy of the filled line from Bogata, and Razlike then has to find no difference.
 * Refusals answer with different codes for an unknown version, an impossible value and a record
 * that ends early.
 */
#include "coresvc/FilerUser.h"
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace LinijaSerijeZapisTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// A line with a value other than the default in every member.
CLinijaSerije Bogata()
{
    CLinijaSerije l = Polukrug(1);
    Podeli(l, {0.0, 0.25, 0.5}, {4, 7, 9});
    // Podeli has to run first, since it creates the three segments indexed here. The reference
    // leads into l itself, so the changes below land in the line that is returned.
    OCArray<CSegmentLinijeSerije>& s = LinijaSerijeStanje::Segmenti(l);
    s[1].SetPodatkeMedjukote(0.3, -2.5);
    s[1].SetParamTackeNaSeg(0.7);
    s[1].PostaviNagibLinijeTeksta(0.125);
    s[1].PostaviNacinCrtanjaLinijeKote((CSegmentLinijeSerije::ENacinCrtanjaVezneLinije)2);
    s[1].PostaviOdrzavajBrojKomada(1);
    // The last of the nine bars has index 8, so this list reaches the upper limit.
    s[2].PostaviNizIndeksovZaRedakPrikaz(Indeksi({1, 8}));
    LinijaSerijeStanje::Zastavice(s[2], 0x0a);
    LinijaSerijeStanje::PostaviSve(l, 12.5, 3 * kPi / 2, 0.4, -7, 0.2);
    l.SetParamPresekaSipkeSred(0.6);
    l.SetParamPresekaSipkePoc(0.1);
    l.SetParamPresekaSipkeKraj(0.9);
    l.SetParamKL2(4);
    l.SetUodnosuNaLS(0);
    l.SetIndexFiksneTacke(3);
    return l;
}

// Collects what the callback writes. Since the pieces are callbacks too, a segment can be written
// in the middle of a line record.
std::vector<BYTE> Dwg(std::function<void(AcDbDwgFiler&)> const& pisi)
{
    AcDbDwgFiler f;
    pisi(f);
    return f.bytes();
}

// A segment record of the given version, its values in stored order.
// brojIndeksa -1 writes the size of indeksi.
void Segment(AcDbDwgFiler& f, int verzija, int komada, std::vector<int> const& indeksi = {},
             double pocetak = 0.0, int brojIndeksa = -1, double pTSG = 0.75)
{
    f.writeUInt16((Adesk::UInt16)verzija);
    // Fields added by later versions stand nearer the front, so the order of these checks is
    // itself the layout: 5 adds a real and an integer, 4 the index list and 2 the text point.
    // Version 3 adds no field and differs only in how the flag word is read.
    if (verzija >= 5)
    {
        f.writeDouble(0.5);
        f.writeInt32(1);
    }
    if (verzija >= 4)
    {
        // A count that disagrees with the list makes a damaged record. As -1 means the true size,
        // a negative count needs another number, such as the -5 used below.
        f.writeInt32(brojIndeksa == -1 ? (int)indeksi.size() : brojIndeksa);
        for (int i : indeksi)
            f.writeInt32(i);
    }
    if (verzija >= 2) f.writeDouble(pTSG);
    f.writeDouble(pocetak);
    f.writeInt32(komada);
    f.writeDouble(10);
    // The keep-count bit is set in this word. Versions from 3 on read it as -1; 1 and 2 give 0 for
    // the same word.
    f.writeInt32(0x13);
    f.writeDouble(0.5);
    f.writeDouble(0);
}

// A line record of version 2 with the given kind and segments.
std::vector<BYTE> Linija(int tip, int brojSegmenata, std::function<void(AcDbDwgFiler&)> const& segmenti)
{
    return Dwg(
        [&](AcDbDwgFiler& f)
        {
            // The version comes first, low byte first, so a test can change it by overwriting byte
            // 0.
            f.writeUInt16(2);
            f.writeDouble(0.1);
            f.writeDouble(0.9);
            f.writeInt32(tip);
            // The polyline of a default line is sound, which leaves the kind, the count and the
            // segments as the only things a caller can spoil.
            CLinijaSerije().GetPoli3d().WriteToDWG(&f);
            // Written apart from the segments themselves, so a record can announce more than it
            // holds.
            f.writeInt32(brojSegmenata);
            segmenti(f);
            f.writeInt32(0);
            f.writeDouble(0);
            CVektor(0, 0, 1).WriteToDWG(&f);
            for (int i = 0; i < 3; ++i)
                f.writeDouble(0);
            f.writeInt32(0);
            f.writeDouble(0);
            f.writeDouble(0);
            f.writeInt32(1);
            f.writeDouble(0);
        });
}

CLinijaSerije ProcitajDwg(std::vector<BYTE> const& bajtovi, Acad::ErrorStatus ocekivano)
{
    // The target is already filled: a member overwritten before the refusal would show up as a
    // difference, which a default line could hide.
    CLinijaSerije l = Bogata();
    AcDbDwgFiler ulaz(bajtovi);
    EXPECT_EQ(ocekivano, l.ReadFromDWG(&ulaz));
    return l;
}

TEST(LinijaSerijeZapis, RoundTripKeepsEveryMember)
{
    const CLinijaSerije l = Bogata();
    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, l.WriteToDWG(&dwg));
    // The version is a 16-bit number stored low byte first.
    EXPECT_EQ(2, dwg.bytes()[0] + 256 * dwg.bytes()[1]);
    // Starts from the defaults, so a member that was not stored would come out different from the
    // one in l.
    CLinijaSerije izDwg;
    AcDbDwgFiler ulaz(dwg.bytes());
    ASSERT_EQ(Acad::eOk, izDwg.ReadFromDWG(&ulaz));
    EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(l, izDwg));
    // The reader has to consume exactly what was written, or whatever follows in the same filer
    // would be read from the wrong place.
    EXPECT_EQ(dwg.bytes().size(), ulaz.position());

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, l.WriteToDXF(&dxf));
    // No subclass marker; the polyline nested in it writes its arc flags as 280.
    std::set<short> kodovi;
    for (auto const& g : dxf.groups())
        kodovi.insert(g.code);
    // 70 carries the 16-bit version, 90 the integers and 40 the reals; a field written under a
    // further code would fail here.
    EXPECT_EQ(std::set<short>({70, 90, 40, 280}), kodovi);
    EXPECT_EQ(2, dxf.groups()[0].integer);
    CLinijaSerije izDxf;
    AcDbDxfFiler dxfUlaz(dxf.groups());
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfUlaz));
    EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(l, izDxf));
    EXPECT_TRUE(dxfUlaz.atEOF());

    // The segment record on its own: version 5.
    AcDbDxfFiler segment;
    l.GetSegmenteLS()[1].WriteToDXF(&segment);
    EXPECT_EQ(5, segment.groups()[0].integer);
}

// The older layout, chosen by the switch or asked for, and what reading it back gives.
TEST(LinijaSerijeZapis, Layout2005)
{
    const CLinijaSerije l = Bogata();
    AcDbDwgFiler stari, prebaceni;
    ASSERT_EQ(Acad::eOk, l.WriteToDWG2005(&stari));
    // Asking for the older layout directly leaves the global switch off.
    EXPECT_EQ(0, CFilerUser::GetSaveTo2005Format());
    {
        // The switch is on only while this object lives; the braces end it before the reading
        // below.
        CPrebacivacFileraNaFormat2005 format2005;
        ASSERT_EQ(Acad::eOk, l.WriteToDWG(&prebaceni));
    }
    EXPECT_EQ(stari.bytes(), prebaceni.bytes());
    EXPECT_EQ(1, stari.bytes()[0]);

    // Filled beforehand, so the values below have to be set by the reader and cannot be leftovers:
    // the crossings were 0.1 and 0.9 and come back as -1.
    CLinijaSerije p = Bogata();
    AcDbDwgFiler ulaz(stari.bytes());
    ASSERT_EQ(Acad::eOk, p.ReadFromDWG(&ulaz));
    EXPECT_EQ(stari.bytes().size(), ulaz.position());
    EXPECT_EQ(-1.0, p.GetParamPresekaSipkePoc());
    EXPECT_EQ(-1.0, p.GetParamPresekaSipkeKraj());
    for (int i = 0; i < 3; ++i)
    {
        CSegmentLinijeSerije const& s = p.GetSegmenteLS()[i];
        EXPECT_EQ(0.0, s.DajNagibLinijeTeksta());
        EXPECT_EQ(0, s.DajNacinCrtanjaLinijeKote());
        EXPECT_EQ(0, s.DajOdrzavajBrojKomada());
        // The expected list is made on a copy of the segment just read, so it rests on the same
        // count of bars.
        CSegmentLinijeSerije podrazumevan = s;
        podrazumevan.PodrazumevaneVrednostiIndeksovZaRedakPrikaz(0);
        EXPECT_EQ(Niz(podrazumevan.DajNizIndeksovZaRedakPrikaz()), Niz(s.DajNizIndeksovZaRedakPrikaz())) << i;
        EXPECT_EQ(l.GetSegmenteLS()[i].GetParamTackeNaSeg(), s.GetParamTackeNaSeg());
    }
    // Eight own bars from bar 1: the segment does not own its bar 0.
    EXPECT_EQ(std::vector<int>({1, 4, 5, 8}), Niz(p.GetSegmenteLS()[2].DajNizIndeksovZaRedakPrikaz()));
    // What this layout loses is not printed, so the dumps agree although the lines differ.
    EXPECT_EQ(l.Dump(0), p.Dump(0));
}

// What each older segment version keeps.
TEST(LinijaSerijeZapis, SegmentVersions)
{
    // The record holds three bars, the index list {2} and, from version 2 on, the text point 0.75.
    // Versions without a list get the default for three bars, {0, 1, 2}. The keep-count flag
    // appears from version 3, and a missing text point leaves the 0.5 of a new segment.
    struct
    {
        int verzija;
        int odrzavaBroj;
        std::vector<int> indeksi;
        double pTSG;
    } slucajevi[] = {
        {1, 0, {0, 1, 2}, 0.5}, // the text point keeps the value it had
        {2, 0, {0, 1, 2}, 0.75}, {3, -1, {0, 1, 2}, 0.75}, {4, -1, {2}, 0.75}, {5, -1, {2}, 0.75},
    };
    for (auto const& c : slucajevi)
    {
        CSegmentLinijeSerije s;
        // A slope of 3 set beforehand shows that versions below 5 reset it to 0, unlike the text
        // point, which version 1 leaves alone.
        s.PostaviNagibLinijeTeksta(3);
        AcDbDwgFiler ulaz(Dwg([&](AcDbDwgFiler& f) { Segment(f, c.verzija, 3, {2}); }));
        ASSERT_EQ(Acad::eOk, s.ReadFromDWG(&ulaz)) << c.verzija;
        EXPECT_EQ(c.odrzavaBroj, s.DajOdrzavajBrojKomada()) << c.verzija;
        EXPECT_EQ(c.indeksi, Niz(s.DajNizIndeksovZaRedakPrikaz())) << c.verzija;
        EXPECT_EQ(c.pTSG, s.GetParamTackeNaSeg()) << c.verzija;
        EXPECT_EQ(c.verzija == 5 ? 0.5 : 0.0, s.DajNagibLinijeTeksta()) << c.verzija;
    }
}

// An unknown version is reported and refused; the line stays as it was.
TEST(LinijaSerijeZapis, UnknownVersions)
{
    const CLinijaSerije pre = Bogata();
    for (int verzija : {0, 3})
    {
        // The output gathers over several reads, so it is emptied to show only the message of this
        // one.
        host::ClearCommandLineOutput();
        // The record is sound apart from the version, so nothing else can cause the refusal. The
        // values 0 and 3 lie just outside the known 1 and 2.
        std::vector<BYTE> zapis = Linija(0, 1, [](AcDbDwgFiler& f) { Segment(f, 5, 2); });
        zapis[0] = (BYTE)verzija;
        const CLinijaSerije l = ProcitajDwg(zapis, Acad::eMakeMeProxy);
        EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(pre, l));
        EXPECT_EQ(0u, host::CommandLineOutput().find(L"!LinijaSerije@")) << verzija;
        EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L": Class Version Control Break\n"));
    }
    host::ClearCommandLineOutput();
    // Here the line record is good and its segment is one version too new. The segment's answer
    // has to come up through the line, which must drop what it had read by then.
    const CLinijaSerije l =
        ProcitajDwg(Linija(0, 1, [](AcDbDwgFiler& f) { Segment(f, 6, 2); }), Acad::eMakeMeProxy);
    EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(pre, l));
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Class Version Control Break"));

    AcDbDxfFiler dxf;
    pre.WriteToDXF(&dxf);
    std::vector<AcDbDxfFiler::SGroup> grupe = dxf.groups();
    // The first group holds the version, as the first bytes do in DWG.
    grupe[0].integer = 7;
    CLinijaSerije izDxf = pre;
    AcDbDxfFiler ulaz(grupe);
    EXPECT_EQ(Acad::eMakeMeProxy, izDxf.ReadFromDXF(&ulaz));
    EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(pre, izDxf));
}

// Values that cannot make a line are refused whole: nothing of the record is taken.
TEST(LinijaSerijeZapis, RefusesValuesThatMakeNoLine)
{
    auto segmenti = [](std::vector<double> pocetci)
    {
        // The starts are captured by value, because pocetci is gone by the time the returned
        // callback runs.
        return [=](AcDbDwgFiler& f)
        {
            for (double p : pocetci)
                Segment(f, 5, 2, {}, p);
        };
    };
    // Apart from one value or the order of the starts, the records are sound. The kind must be 0
    // to 2, the starts must lie within 0 to 1 without going back, and a segment needs at least two
    // bars. The 10001 segments are announced but not present, so the count alone has to be
    // refused, before any segment is looked for.
    struct
    {
        const char* sta;
        std::vector<BYTE> zapis;
    } slucajevi[] = {
        {"kind 3", Linija(3, 1, segmenti({0}))},
        {"kind -1", Linija(-1, 1, segmenti({0}))},
        {"no segments", Linija(0, 0, segmenti({}))},
        {"negative segment count", Linija(0, -5, segmenti({}))},
        {"too many segments", Linija(0, 10001, segmenti({}))},
        {"starts going back", Linija(0, 2, segmenti({0.5, 0.25}))},
        {"start beyond the end", Linija(0, 2, segmenti({0, 1.5}))},
        {"negative start", Linija(0, 1, segmenti({-0.1}))},
        {"count 1", Linija(0, 1, [](AcDbDwgFiler& f) { Segment(f, 5, 1); })},
        {"count 0 of an old record", Linija(0, 1, [](AcDbDwgFiler& f) { Segment(f, 2, 0); })},
        {"huge count", Linija(0, 1, [](AcDbDwgFiler& f) { Segment(f, 5, 1000001); })},
        {"more indices than bars", Linija(0, 1,
                                          [](AcDbDwgFiler& f) {
                                              // Both numbers are valid bars; three entries for two
                                              // bars are what is wrong.
                                              Segment(f, 5, 2, {0, 1, 1});
                                          })},
        {"index past the last bar", Linija(0, 1,
                                           [](AcDbDwgFiler& f) {
                                               // Three bars are numbered 0 to 2, and the older
                                               // version checks its list too.
                                               Segment(f, 4, 3, {0, 3});
                                           })},
        {"negative index", Linija(0, 1, [](AcDbDwgFiler& f) { Segment(f, 5, 3, {-1}); })},
        {"negative index count", Linija(0, 1, [](AcDbDwgFiler& f) { Segment(f, 5, 3, {}, 0, -5); })},
        {"index count beyond any count",
         Linija(0, 1, [](AcDbDwgFiler& f) { Segment(f, 5, 3, {}, 0, 2000000); })},
    };

    const CLinijaSerije pre = Bogata();
    for (auto const& c : slucajevi)
    {
        const CLinijaSerije l = ProcitajDwg(c.zapis, Acad::eInvalidInput);
        EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(pre, l)) << c.sta;
    }
    // The same records with sound values read.
    ProcitajDwg(Linija(0, 2, segmenti({0, 0.5})), Acad::eOk);
    // Index 2 is the last of three bars and still allowed, next to the refused 3 above.
    ProcitajDwg(Linija(0, 1, [](AcDbDwgFiler& f) { Segment(f, 5, 3, {0, 2}); }), Acad::eOk);
}

// A damaged record stops at the first failure and answers it; the line stays as it was.
TEST(LinijaSerijeZapis, StopsAtFirstFailure)
{
    const CLinijaSerije pre = Bogata();
    AcDbDxfFiler dxf;
    pre.WriteToDXF(&dxf);
    const std::vector<AcDbDxfFiler::SGroup> grupe = dxf.groups();
    // A real in an integer's place (the kind) and an integer in a real's place (near the end).
    for (size_t mesto : {size_t(3), grupe.size() - 2})
    {
        std::vector<AcDbDxfFiler::SGroup> pokvarene = grupe;
        // Swapping the codes 40 and 90 changes only the type of the value. Group 3 is the kind, as
        // the version and two reals come before it.
        pokvarene[mesto].code = pokvarene[mesto].code == 40 ? 90 : 40;
        CLinijaSerije l = pre;
        AcDbDxfFiler ulaz(pokvarene);
        EXPECT_EQ(Acad::eInvalidDxfCode, l.ReadFromDXF(&ulaz)) << mesto;
        EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(pre, l));
    }
    // Without its last group the record ends early; this check asks only that the read fails, not
    // for a particular code.
    std::vector<AcDbDxfFiler::SGroup> kratke(grupe.begin(), grupe.end() - 1);
    CLinijaSerije l = pre;
    AcDbDxfFiler ulaz(kratke);
    EXPECT_NE(Acad::eOk, l.ReadFromDXF(&ulaz));
    EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(pre, l));

    AcDbDwgFiler dwg;
    CLinijaSerije().WriteToDWG(&dwg);
    // The cuts fall in the middle of the version, inside the polyline, which starts after 22
    // bytes, and one byte before the end, where nearly everything has been read and still must not
    // be kept.
    for (size_t duzina : {size_t(1), size_t(30), dwg.bytes().size() - 1})
    {
        const CLinijaSerije procitana = ProcitajDwg(
            std::vector<BYTE>(dwg.bytes().begin(), dwg.bytes().begin() + duzina), Acad::eEndOfFile);
        EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(pre, procitana)) << duzina;
    }
}
} // namespace

} // namespace LinijaSerijeZapisTests
