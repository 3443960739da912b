/*
 * Checks how a header's tree of splits and cells is written to filer bytes, DWG and DXF groups,
 * and read back. Expected images are composed field by field, so a layout change shows even when
 * writer and reader change together. Uzorak gives the sample image and UzorakZaglavlja reads it
 * into a header; the refusal tests then read bad images over that header through OcekujOdbijen,
 * which demands that the old tree stays. The bad images have wrong versions or values, are cut
 * short, or nest too deep.
 */
#include "settings/RepZaglavlje.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/RepZaglavljeNodeSplit.h"
#include "settings/tests/StabloZaglavlja.h"
#include "hostcadsvc/DxfWriteStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace RepZaglavljeZapisTests
{
namespace
{
using namespace StabloZaglavlja;

// A cell record in the filer: type, node level, cell level, rich-text level.
CZapis CelijaUFileru(CZapis z, unsigned maska, const std::string& tekst)
{
    // Mask 1 with "ab" gives the 32-bit numbers 2, 1, 2, 1, 1, then the byte count 2 and the two
    // bytes: 26 bytes. An empty cell takes 24.
    return z.i(2).i(1).i(2).i((int32_t)maska).i(1).s8(tekst);
}

// The header record of the sample: a vertical split at 0.25 of "ab" (mask 1) and an empty cell.
std::string Uzorak(double pct = 0.25, int vertikalna = 1)
{
    // The calls append from the inside out: header version, root type 1, node and split versions,
    // fraction, orientation, then the two cells. The first cell starts at byte 28 and the whole
    // sample has 78 bytes; the cuts in the damage tests rest on these offsets.
    return CelijaUFileru(CelijaUFileru(CZapis().i(1).i(1).i(1).i(1).d(pct).i(vertikalna), 1, "ab"), 0, "");
}

CRepZaglavlje UzorakZaglavlja()
{
    CRepZaglavlje z;
    // EXPECT and not ASSERT, because an ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(IzFilera(z, Uzorak()));
    return z;
}

// The three readers of a header, each expected to fail and to leave the header as it was.
void OcekujOdbijen(const std::string& filer, const std::vector<BYTE>* dwg = nullptr,
                   const std::vector<AcDbDxfFiler::SGroup>* dxf = nullptr)
{
    CRepZaglavlje z = UzorakZaglavlja(), pre(z);
    EXPECT_EQ(0, IzFilera(z, filer));
    EXPECT_TRUE(CRepZaglavlje::AreEqual(pre, z));
    // Null means that this medium is not tried. The filer image is read in every call, so it has
    // to be a bad one even when the caller is after dwg or dxf.
    if (dwg)
    {
        EXPECT_NE(Acad::eOk, IzDwg(z, *dwg));
        EXPECT_TRUE(CRepZaglavlje::AreEqual(pre, z));
    }
    if (dxf)
    {
        EXPECT_NE(Acad::eOk, IzDxf(z, *dxf));
        EXPECT_TRUE(CRepZaglavlje::AreEqual(pre, z));
    }
    // Besides equal content, the kept nodes must still point to their parents.
    ASSERT_NE(nullptr, z.GetRootNode());
    ProveriRoditelje(z.GetRootNode());
}
} // namespace

TEST(RepZaglavljeZapisTest, FilerLayoutOfATree)
{
    CRepZaglavlje z(Zaglavlje(Podela(0.25, true, Celija(1, "ab"), Celija(0, ""))));
    EXPECT_EQ(Uzorak(), Filer(z));
    // The 2005 layout is the same, and so is what the 2005 switch writes.
    EXPECT_EQ(Uzorak(), Filer(z, true));
    const SZapis2005<CRepZaglavlje> u2005(z);
    EXPECT_EQ(Uzorak(), u2005.filer);
    EXPECT_EQ(Dwg(z), u2005.dwg);
    // A new header: one cell holding the default text.
    CByteArray podrazumevani;
    CCell::DefaultText(podrazumevani);
    // Version 1 and a cell with mask 0. The text is built with its explicit size, so zero bytes in
    // it would not cut it short.
    EXPECT_EQ(CelijaUFileru(CZapis().i(1), 0,
                            std::string((const char*)podrazumevani.GetData(), podrazumevani.GetSize()))
                  .Bytes(),
              Filer(CRepZaglavlje()));
}

TEST(RepZaglavljeZapisTest, DwgAndDxfLayoutsOfATree)
{
    const CRepZaglavlje z = UzorakZaglavlja();
    // Versions take 16 bits here, while node types, mask and orientation take 32. Header and split
    // thus fill 2+4+2+2+8+4 = 22 bytes against 28 in the filer.
    AcDbDwgFiler o;
    o.writeUInt16(1);
    o.writeUInt32(1);
    o.writeUInt16(1);
    o.writeUInt16(1);
    o.writeDouble(0.25);
    o.writeUInt32(1);
    for (const auto& [maska, tekst] : {std::pair{1u, std::string("ab")}, std::pair{0u, std::string()}})
    {
        o.writeUInt32(2);
        o.writeUInt16(1);
        o.writeUInt16(2);
        o.writeUInt32(maska);
        o.writeUInt16(1);
        o.writeInt32((int)tekst.size());
        o.writeBytes(tekst.data(), tekst.size());
    }
    EXPECT_EQ(o.bytes(), Dwg(z));
    EXPECT_EQ(o.bytes(), Dwg(z, true));

    const std::vector<AcDbDxfFiler::SGroup> grupe = Dxf(z);
    // Pairs of group code and value as text. Group 100 opens a level with its class name and the
    // 70 after it is that level's version; a node's type, in group 90, comes before the node's own
    // marker.
    std::vector<std::pair<short, std::wstring>> ocekivano = {{100, L"CRepZaglavlje"},
                                                             {70, L"1"},
                                                             {90, L"1"},
                                                             {100, L"CRepZaglavljeNode"},
                                                             {70, L"1"},
                                                             {100, L"CRepZaglavljeNodeSplit"},
                                                             {70, L"1"},
                                                             {40, L"0.25"},
                                                             {90, L"1"}};
    for (const char* tekst : {"ab", ""})
    {
        const std::vector<std::pair<short, std::wstring>> celija = {{90, L"2"},
                                                                    {100, L"CRepZaglavljeNode"},
                                                                    {70, L"1"},
                                                                    {100, L"CRepZaglavljeNodeTerm"},
                                                                    {70, L"2"},
                                                                    {90, *tekst ? L"1" : L"0"},
                                                                    {100, L"CRepZaglavljeNodeRichText"},
                                                                    {70, L"1"},
                                                                    {90, *tekst ? L"2" : L"0"}};
        ocekivano.insert(ocekivano.end(), celija.begin(), celija.end());
        // This group 90 must be in its place, but its value is left open. The empty cell has it
        // too, yet no group 310, so the cells take 11 and 10 groups, and the list 30 with the 9
        // above.
        ocekivano.push_back({90, L"chunk"});
        if (*tekst) ocekivano.push_back({310, L"ab"});
    }
    ASSERT_EQ(ocekivano.size(), grupe.size());
    for (size_t i = 0; i < grupe.size(); ++i)
    {
        const AcDbDxfFiler::SGroup& g = grupe[i];
        EXPECT_EQ(ocekivano[i].first, g.code) << i;
        if (ocekivano[i].second == L"chunk") continue;
        // Values are brought to one text form: 0.25 becomes 0.250000 and is cut to four
        // characters, the bytes of group 310 are widened one by one, and codes 70 and 90 are
        // integers.
        const std::wstring vrednost = g.code == 100   ? g.text
                                      : g.code == 40  ? std::to_wstring(g.real[0]).substr(0, 4)
                                      : g.code == 310 ? std::wstring(g.binary.begin(), g.binary.end())
                                                      : std::to_wstring(g.integer);
        EXPECT_EQ(ocekivano[i].second, vrednost) << i;
    }
}

TEST(RepZaglavljeZapisTest, EveryMediumReadsBackAnEqualTreeWithItsParents)
{
    // 5 stands for a split with chains of 3 and 4 levels below it. The greatest depth is included
    // because the limit itself must still be readable.
    for (int nivoa : {1, 2, 5, CNode::kNajvecaDubina})
    {
        SCOPED_TRACE(nivoa);
        const CRepZaglavlje z =
            Zaglavlje(nivoa == 5 ? Podela(0.125, false, Lanac(3), Lanac(4)) : Lanac(nivoa));
        CRepZaglavlje f, dwg, dxf;
        ASSERT_TRUE(IzFilera(f, Filer(z)));
        ASSERT_EQ(Acad::eOk, IzDwg(dwg, Dwg(z)));
        ASSERT_EQ(Acad::eOk, IzDxf(dxf, Dxf(z)));
        for (const CRepZaglavlje* procitan : {&f, &dwg, &dxf})
        {
            EXPECT_TRUE(CRepZaglavlje::AreEqual(z, *procitan));
            EXPECT_EQ(nullptr, procitan->GetRootNode()->GetParent());
            ProveriRoditelje(procitan->GetRootNode());
        }
    }
}

TEST(RepZaglavljeZapisTest, ACellOfTheFirstCellLevelKeepsMaskZero)
{
    // Cell level version 1 has no mask: the rich-text level follows the version at once. The old
    // root is a split, so the read has to replace the whole tree.
    const std::string filer = CZapis().i(1).i(2).i(1).i(1).i(1).s8("{\\rtf1 x}");
    CRepZaglavlje z = UzorakZaglavlja();
    ASSERT_TRUE(IzFilera(z, filer));
    const auto* c = static_cast<CCell*>(z.GetRootNode());
    EXPECT_EQ(0u, c->GetBorderMask());
    EXPECT_EQ(9, c->GetRichText().GetSize());

    AcDbDwgFiler dwg;
    dwg.writeUInt16(1);
    dwg.writeUInt32(2);
    dwg.writeUInt16(1);
    dwg.writeUInt16(1);
    dwg.writeUInt16(1);
    dwg.writeInt32(1);
    dwg.writeBytes("y", 1);
    CRepZaglavlje d = UzorakZaglavlja();
    ASSERT_EQ(Acad::eOk, IzDwg(d, dwg.bytes()));
    EXPECT_EQ(0u, static_cast<CCell*>(d.GetRootNode())->GetBorderMask());
}

TEST(RepZaglavljeZapisTest, ARecordWithoutARootGivesOneDefaultCell)
{
    CRepZaglavlje z = UzorakZaglavlja();
    // Node type 0 means no node. At the root it is accepted and gives the default cell; below a
    // split it is refused, as the missing sub-node cases show.
    ASSERT_TRUE(IzFilera(z, CZapis().i(1).i(0)));
    EXPECT_TRUE(CRepZaglavlje::AreEqual(CRepZaglavlje(), z));
    z = UzorakZaglavlja();
    AcDbDwgFiler dwg;
    dwg.writeUInt16(1);
    dwg.writeUInt32(0);
    ASSERT_EQ(Acad::eOk, IzDwg(z, dwg.bytes()));
    EXPECT_TRUE(CRepZaglavlje::AreEqual(CRepZaglavlje(), z));
}

TEST(RepZaglavljeZapisTest, DamagedRecordsAreRefusedAndTheHeaderKeepsItsTree)
{
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    // poruka is a message expected exactly once; with null only the refusal is checked. Images cut
    // from the sample keep the good bytes behind the bad field: substr(4) skips the header
    // version, 8 also the root type, 12 the node version and 16 the split version. The refusal is
    // then due to that field and not to a short image.
    struct
    {
        const char* opis;
        std::string zapis;
        const wchar_t* poruka;
    } const slucajevi[] = {
        {"header version 2", CZapis().i(2).raw(Uzorak().substr(4)), L"Object version error! Version: 2"},
        {"header version 0", CZapis().i(0).raw(Uzorak().substr(4)), L"Object version error! Version: 0"},
        {"node level version 2", CZapis().i(1).i(1).i(2).raw(Uzorak().substr(12)), L"Object version error"},
        {"split version 2", CZapis().i(1).i(1).i(1).i(2).raw(Uzorak().substr(16)), L"Object version error"},
        {"cell level version 3", CZapis().i(1).i(2).i(1).i(3).i(0).i(1).s8(""),
         L"Object version error! Version: 3"},
        {"rich-text version 2", CZapis().i(1).i(2).i(1).i(2).i(0).i(2).s8(""),
         L"Object version error! Version: 2"},
        {"root type 3", CZapis().i(1).i(3).raw(Uzorak().substr(8)), L"unknown node type 3"},
        {"root type -1", CZapis().i(1).i(-1).raw(Uzorak().substr(8)), L"unknown node type -1"},
        {"fraction 0", Uzorak(0), nullptr},
        {"fraction 1", Uzorak(1), nullptr},
        {"fraction below 0", Uzorak(-0.5), nullptr},
        {"fraction NaN", Uzorak(kNaN), nullptr},
        {"orientation 2", Uzorak(0.25, 2), nullptr},
        {"a missing sub-node", CZapis().i(1).i(1).i(1).i(1).d(0.5).i(0).i(0).raw(Uzorak().substr(28)),
         nullptr},
        {"a missing second sub-node", CelijaUFileru(CZapis().i(1).i(1).i(1).i(1).d(0.5).i(0), 0, "").i(0),
         nullptr},
        {"negative byte count", CZapis().i(1).i(2).i(1).i(2).i(0).i(1).i(-1), nullptr},
        {"byte count past the end", CZapis().i(1).i(2).i(1).i(2).i(0).i(1).i(1000000).raw("abc"), nullptr},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        CPoruke poruke;
        OcekujOdbijen(s.zapis);
        if (s.poruka)
        {
            EXPECT_EQ(1, poruke.Broj(s.poruka));
        }
    }
    // Every truncation of a whole record.
    const std::string cela = Filer(Zaglavlje(Podela(0.125, false, Lanac(3), Lanac(2))));
    const CRepZaglavlje cele = Zaglavlje(Podela(0.125, false, Lanac(3), Lanac(2)));
    const std::vector<BYTE> dwg = Dwg(cele);
    const std::vector<AcDbDxfFiler::SGroup> dxf = Dxf(cele);
    for (size_t n = 0; n < cela.size(); ++n)
        OcekujOdbijen(cela.substr(0, n));
    for (size_t n = 0; n < dwg.size(); ++n)
    {
        const std::vector<BYTE> deo(dwg.begin(), dwg.begin() + n);
        // The helper needs a bad filer image as well; one byte is too short even for the version
        // number.
        OcekujOdbijen(cela.substr(0, 1), &deo);
    }
    for (size_t n = 0; n < dxf.size(); ++n)
    {
        const std::vector<AcDbDxfFiler::SGroup> deo(dxf.begin(), dxf.begin() + n);
        OcekujOdbijen(cela.substr(0, 1), nullptr, &deo);
    }
}

TEST(RepZaglavljeZapisTest, ATreeDeeperThanTheLimitIsRefusedAndNotGrown)
{
    // Written node by node: no operation builds such a tree.
    CNode* dubok = Lanac(CNode::kNajvecaDubina + 1);
    // The writers accept 65 levels; the limit is kept by the readers and by the split operation.
    // The header's version is put before the nodes by hand, as no header holds this tree.
    CFiler filer;
    filer.open(AFiler::omWrite);
    const int32_t verzija = 1;
    filer.write(&verzija, 4, 1);
    ASSERT_TRUE(CNode::NodeToFiler(filer, dubok));
    filer.close();
    std::string slika(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    filer.read(slika.data(), 1, filer.GetEOF());
    filer.close();
    AcDbDwgFiler dwg;
    dwg.writeUInt16(1);
    ASSERT_EQ(Acad::eOk, CNode::NodeToDWG(&dwg, dubok));
    AcDbDxfFiler dxf;
    // Adds the header's class marker and version before the nodes. Without the marker the read
    // would end with eInvalidDxfCode and not reach the depth check.
    CDxfWriteStream(&dxf, L"CRepZaglavlje", 1);
    ASSERT_EQ(Acad::eOk, CNode::NodeToDXF(&dxf, dubok));
    delete dubok;
    const std::vector<AcDbDxfFiler::SGroup> grupe = dxf.groups();
    CPoruke poruke;
    OcekujOdbijen(slika, &dwg.bytes(), &grupe);
    EXPECT_EQ(3, poruke.Broj(L"nested deeper than 64 levels"));

    // A cell on the last level is not split.
    CRepZaglavlje z = Zaglavlje(Lanac(CNode::kNajvecaDubina));
    CNode* n = z.GetRootNode();
    while (n->GetType() == CNode::entSplit)
        n = static_cast<CSplit*>(n)->GetSubNode2();
    ASSERT_EQ(CNode::kNajvecaDubina, n->GetLevel());
    CRepZaglavljeNodeList obrisani;
    CNode* izabrana = nullptr;
    const CRect r(0, 0, 1 << 20, 1 << 20);
    const CRect a = n->GetNodeAbsRect(r);
    // A split here would put cells on level 65, which the readers refuse, so a header could be
    // saved and then not read back.
    EXPECT_FALSE(z.PerformSplitOperation(n, CNode::esoVerticalSplit, r, a.TopLeft(), a.CenterPoint(),
                                         obrisani, izabrana));
}

TEST(RepZaglavljeZapisTest, UnknownDrawingVersionsAreToldAndRefused)
{
    const CRepZaglavlje z = UzorakZaglavlja();
    std::vector<BYTE> dwg = Dwg(z);
    std::vector<AcDbDxfFiler::SGroup> dxf = Dxf(z);
    // The header, the split level, the first cell level.
    for (const auto& [bajt, grupa] : {std::pair{0, 1}, std::pair{8, 6}, std::pair{28, 13}})
    {
        SCOPED_TRACE(bajt);
        std::vector<BYTE> d = dwg;
        d[bajt] = 9;
        std::vector<AcDbDxfFiler::SGroup> x = dxf;
        x[grupa].integer = 9;
        CRepZaglavlje procitan = UzorakZaglavlja();
        CPoruke poruke;
        // An unknown version has a status of its own: in ObjectARX eMakeMeProxy asks the host to
        // keep the object as a proxy.
        EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(procitan, d));
        EXPECT_EQ(1, poruke.Broj(L"Class Version Control Break"));
        EXPECT_EQ(Acad::eMakeMeProxy, IzDxf(procitan, x));
        EXPECT_TRUE(CRepZaglavlje::AreEqual(z, procitan));
    }
    // Without its subclass marker the record is not the header's.
    CRepZaglavlje procitan;
    EXPECT_EQ(Acad::eInvalidDxfCode,
              IzDxf(procitan, std::vector<AcDbDxfFiler::SGroup>(dxf.begin() + 1, dxf.end())));
}

TEST(RepZaglavljeZapisTest, AFailedWriteIsReported)
{
    const CRepZaglavlje z = UzorakZaglavlja();
    const size_t duzina = Filer(z).size();
    // Each limit below the 78 bytes makes the write fail at another place, and ToFiler has to pass
    // the failure up from there. With room for exactly the whole image, below, it succeeds.
    for (LONG granica = 0; granica < (LONG)duzina; ++granica)
    {
        COgranicenFiler filer(granica);
        filer.open(AFiler::omWrite);
        EXPECT_EQ(0, z.ToFiler(filer)) << granica;
        filer.close();
    }
    COgranicenFiler filer((LONG)duzina);
    filer.open(AFiler::omWrite);
    EXPECT_NE(0, z.ToFiler(filer));
    filer.close();
}
} // namespace RepZaglavljeZapisTests
