/*
 * Checks how a segment function is stored, in the binary filer and in the DWG and DXF records. Luk
 * supplies the sample, Zapis builds expected or deliberately bad binary records by hand, and Iste
 * compares the result field by field. Accepted records must restore the values, including version
 * 1, which lacks the kind. Refused ones must leave the target as it was, so those tests start from
 * a filled function rather than a default one. Message boxes and command line output are shared
 * logs, cleared around the checks that read them.
 */
#include "coresvc/Filer.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/Zapis.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace FunkcijaSegmentaZapisTests
{
// The five numbers all differ, so two fields swapped in a record cannot go unnoticed.
CFunkcijaSegmenta Luk()
{
    CFunkcijaSegmenta f;
    EXPECT_TRUE(f.Init(100, 140, 50, -10, 400, CToler::gDefltTol));
    return f;
}

bool Iste(CFunkcijaSegmenta const& a, CFunkcijaSegmenta const& b)
{
    // Exact equality is intended: doubles are stored in binary, so a round trip must not change
    // them at all.
    return a.GetTip() == b.GetTip() && a.GetDsp() == b.GetDsp() && a.GetDsk() == b.GetDsk() &&
           a.GetFna() == b.GetFna() && a.GetFnb() == b.GetFnb() && a.GetL() == b.GetL() &&
           a.Konstantna() == b.Konstantna();
}

std::string Bajtovi(CFunkcijaSegmenta const& f, bool u2005)
{
    return Slika([&](CFiler& filer) { EXPECT_EQ(1, u2005 ? f.ToFiler2005(filer) : f.ToFiler(filer)); });
}

// The binary record of the given values.
std::string Zapis(int32_t verzija, int32_t tip, std::vector<double> const& v, int32_t konstantna)
{
    // Field order is version, kind, five doubles, constant flag. Version 1 goes straight from the
    // version to the doubles.
    CZapis z;
    z.I(verzija);
    if (verzija != 1) z.I(tip);
    for (double d : v)
        z.D(d);
    return z.I(konstantna).Bajtovi();
}

int Procitaj(CFunkcijaSegmenta& f, std::string const& b)
{
    CUcitanFiler filer(b);
    return f.FromFiler(filer);
}

TEST(FunkcijaSegmentaZapis, BinaryRecord)
{
    const CFunkcijaSegmenta f = Luk();
    const std::string b = Bajtovi(f, false);
    EXPECT_EQ(Zapis(2, 0, {100, 140, 50, -10, 400}, 0), b);
    {
        // The block limits the life of the format object to this one write; the record must come
        // out the same under it.
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(b, Bajtovi(f, false));
    }
    EXPECT_EQ(b, Bajtovi(f, true));

    CFunkcijaSegmenta procitana;
    ASSERT_EQ(1, Procitaj(procitana, b));
    EXPECT_TRUE(Iste(f, procitana));

    // Version 1 has no kind: a percentage function becomes kind 0.
    CFunkcijaSegmenta stara;
    // Making it a percentage function first sets kind 1, so the 0 expected below proves that
    // reading resets the kind.
    stara.InitProcL(40);
    ASSERT_EQ(1, Procitaj(stara, Zapis(1, 0, {70, 80, 0, 0, 200}, 0)));
    EXPECT_EQ(0, stara.GetTip());
    EXPECT_EQ(70, stara.GetDsp());
    EXPECT_EQ(200, stara.GetL());
}

TEST(FunkcijaSegmentaZapis, BinaryRefusalsLeaveTheFunction)
{
    // One fault each: unknown version 3, unknown kind 2, zero length, a negative end value, an end
    // value of 100000, and a record cut to 40 bytes, which the five doubles alone would fill.
    const std::string zapisi[] = {
        Zapis(3, 0, {70, 80, 0, 0, 200}, 0),     Zapis(2, 2, {70, 80, 0, 0, 200}, 0),
        Zapis(2, 0, {70, 80, 0, 0, 0}, 0),       Zapis(2, 0, {-70, 80, 0, 0, 200}, 0),
        Zapis(2, 0, {70, 100000, 0, 0, 200}, 0), Zapis(2, 0, {70, 80, 0, 0, 200}, 0).substr(0, 40),
    };
    for (std::string const& z : zapisi)
    {
        os::ClearMessageBoxLog();
        // An answer is queued before each read because the unknown version raises a message box.
        os::PushMessageBoxAnswer(IDYES);
        CFunkcijaSegmenta f = Luk();
        EXPECT_EQ(0, Procitaj(f, z));
        EXPECT_TRUE(Iste(Luk(), f));
    }
    // Only the unknown version is told.
    os::ClearMessageBoxLog();
    os::PushMessageBoxAnswer(IDYES);
    CFunkcijaSegmenta f;
    Procitaj(f, zapisi[0]);
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"Object version error! Version: 3"));
    os::ClearMessageBoxLog();
}

std::vector<BYTE> Dwg(CFunkcijaSegmenta const& f)
{
    AcDbDwgFiler filer;
    EXPECT_EQ(Acad::eOk, f.WriteToDWG(&filer));
    return filer.bytes();
}

TEST(FunkcijaSegmentaZapis, DrawingRecords)
{
    CFunkcijaSegmenta f = Luk();
    const std::vector<BYTE> dwg = Dwg(f);
    // Version 2 bytes, kind 4, five doubles 40, flag 4: 50 bytes in all.
    ASSERT_EQ(2u + 4 + 40 + 4, dwg.size());
    // The version is stored low byte first, which the refusal cases rely on when they patch byte
    // 0.
    EXPECT_EQ(2, dwg[0] + 256 * dwg[1]);
    {
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(dwg, Dwg(f));
    }
    AcDbDwgFiler stari;
    ASSERT_EQ(Acad::eOk, f.WriteToDWG2005(&stari));
    EXPECT_EQ(dwg, stari.bytes());
    // Writing the 2005 form must not leave the shared format setting switched on for later writes.
    EXPECT_EQ(0, CFilerUser::GetSaveTo2005Format());

    CFunkcijaSegmenta izDwg;
    AcDbDwgFiler ulaz(dwg);
    ASSERT_EQ(Acad::eOk, izDwg.ReadFromDWG(&ulaz));
    // The reader must stop exactly at the record's end, or whatever follows on the same filer
    // would be read from the wrong place.
    EXPECT_EQ(dwg.size(), ulaz.position());
    EXPECT_TRUE(Iste(f, izDwg));

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, f.WriteToDXF(&dxf));
    std::vector<AcDbDxfFiler::SGroup> const& grupe = dxf.groups();
    // Code 70 carries the 16-bit version, 90 the 32-bit kind and flag, 40 each double. The size is
    // asserted first because the loop indexes this array.
    const short kodovi[] = {70, 90, 40, 40, 40, 40, 40, 90};
    ASSERT_EQ(8u, grupe.size());
    for (size_t k = 0; k < grupe.size(); ++k)
        EXPECT_EQ(kodovi[k], grupe[k].code) << k;
    CFunkcijaSegmenta izDxf;
    AcDbDxfFiler dxfUlaz(grupe);
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfUlaz));
    EXPECT_TRUE(dxfUlaz.atEOF());
    EXPECT_TRUE(Iste(f, izDxf));

    // Version 1: no kind.
    AcDbDwgFiler v1;
    v1.writeUInt16(1);
    for (double d : {70.0, 80.0, 0.0, 0.0, 200.0})
        v1.writeDouble(d);
    v1.writeInt32(0);
    CFunkcijaSegmenta stara;
    stara.InitProcL(30);
    AcDbDwgFiler v1Ulaz(v1.bytes());
    ASSERT_EQ(Acad::eOk, stara.ReadFromDWG(&v1Ulaz));
    EXPECT_EQ(0, stara.GetTip());
    EXPECT_EQ(80, stara.GetDsk());
}

TEST(FunkcijaSegmentaZapis, DrawingRefusalsLeaveTheFunction)
{
    const CFunkcijaSegmenta pre = Luk();
    const std::vector<BYTE> dobar = Dwg(pre);
    struct
    {
        // Offset of the single byte replaced in a good record.
        int bajt;
        BYTE vrednost;
        Acad::ErrorStatus odgovor;
    } const slucajevi[] = {
        {0, 3, Acad::eMakeMeProxy},
        {0, 0, Acad::eMakeMeProxy},
        // Kind 2.
        {2, 2, Acad::eInvalidInput},
        // The top byte of the length: negative.
        {2 + 4 + 39, 0xc0, Acad::eInvalidInput},
    };
    for (auto const& s : slucajevi)
    {
        host::ClearCommandLineOutput();
        std::vector<BYTE> b = dobar;
        b[s.bajt] = s.vrednost;
        CFunkcijaSegmenta f = pre;
        AcDbDwgFiler ulaz(b);
        EXPECT_EQ(s.odgovor, f.ReadFromDWG(&ulaz)) << s.bajt;
        EXPECT_TRUE(Iste(pre, f));
        // Both sides are truth values: the version cases must print the message, starting at the
        // first character, and the others must not.
        EXPECT_EQ(s.odgovor == Acad::eMakeMeProxy,
                  host::CommandLineOutput().find(L"!FunkcijaSegmenta@") == 0 &&
                      host::CommandLineOutput().find(L": Class Version Control Break\n") !=
                          std::wstring::npos);
    }
    // A short record.
    CFunkcijaSegmenta f = pre;
    // Dropping 4 bytes removes just the flag. All the doubles still read well, yet none of them
    // may reach f.
    AcDbDwgFiler kratak(std::vector<BYTE>(dobar.begin(), dobar.end() - 4));
    EXPECT_NE(Acad::eOk, f.ReadFromDWG(&kratak));
    EXPECT_TRUE(Iste(pre, f));

    // DXF: a wrong group code answers the stream's 52; an unknown version 301.
    AcDbDxfFiler dxf;
    pre.WriteToDXF(&dxf);
    std::vector<AcDbDxfFiler::SGroup> grupe = dxf.groups();
    // Group 3 is the second double, after version, kind and first double, so the failure comes
    // midway through the record.
    grupe[3].code = 90;
    AcDbDxfFiler pogresan(grupe);
    EXPECT_EQ(Acad::eInvalidDxfCode, f.ReadFromDXF(&pogresan));
    EXPECT_TRUE(Iste(pre, f));
    // The groups are copied afresh to undo the wrong code, leaving version 9 as the only fault.
    grupe = dxf.groups();
    grupe[0].integer = 9;
    AcDbDxfFiler verzija(grupe);
    EXPECT_EQ(Acad::eMakeMeProxy, f.ReadFromDXF(&verzija));
    EXPECT_TRUE(Iste(pre, f));
    host::ClearCommandLineOutput();
}
} // namespace FunkcijaSegmentaZapisTests
