// The record kit: the forwarders that a field list generates write the fields in their order
// after the right version in every medium, read them back, check and repair what they read,
// refuse unknown versions and short records without changing the record.
#include "hostcadsvc/ZapisPolja.h"
#include "testkit/LoadedFiler.h"
#include "testkit/TempFolderTest.h"
#include "testkit/Zapis.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ZapisTests
{
namespace
{
// Stored as its number, 0 to 2. The field list of CProba states the count of three itself, so a
// new enumerator must be reflected there.
enum class EBoja : int32_t
{
    Crvena,
    Zelena,
    Plava,
};

// A member record: version 2 holds a and b, its 2005 layout (version 1) only a.
class CClan : public TZapis<CClan>
{
public:
    // Verzija numbers the filer format and kCurrentVersionNumber the drawing formats; they are
    // separate constants that happen to agree here. kVerzija2005 is the version written when the
    // 2005 layout is asked for.
    static const int Verzija = 2;
    static const unsigned short kCurrentVersionNumber = 2;
    static const int kVerzija2005 = 1;

    // One list serves for writing and reading: op decides what happens to a field and answers
    // false when it fails, and && then stops the walk. The order of the operands is the order in
    // the record. For version 1 the condition is true before b is reached, so b is skipped.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija)
    {
        return op(o.m_a) && (verzija < 2 || op(o.m_b));
    }
    bool operator==(const CClan&) const = default;

    // The defaults are not zero, so a member that was left unread can be told from one read as
    // zeros.
    int m_a = 1;
    int m_b = 2;
};

// Version 1: number and text; 2 adds a double, a kind and a switch; 3 a percentage and a member.
// Read from an older version, the percentage becomes 75.
class CProba : public TZapis<CProba>
{
public:
    static const int Verzija = 3;
    static const unsigned short kCurrentVersionNumber = 3;
    static const int kVerzija2005 = 2;
    // The name the DXF stream is opened with in front of the version. Member records are opened
    // with a null name instead.
    static constexpr const wchar_t* kPodklasa = L"CProba";

    // A later version may add fields only behind the existing ones, in a block of its own, because
    // older records are read with this same list. Vrsta replaces a kind outside 0 to 2 by Zelena
    // and goes on, while UOpsegu refuses a percentage outside 0 to 100 and ends the reading.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija)
    {
        return op(o.m_broj) && op(o.m_tekst) &&
               (verzija < 2 ||
                (op(o.m_realan) && op(Vrsta(o.m_boja, 3, EBoja::Zelena)) && op(o.m_prekidac))) &&
               (verzija < 3 || (op(UOpsegu(o.m_procenat, 0, 100)) && op(o.m_clan)));
    }
    // Wraps the field list when a record is read, so that values missing from older versions can
    // be filled in. The repair comes after the list has succeeded; the fields other than the
    // percentage keep what the record held before.
    template <class Op> static bool Citaj(CProba& o, Op& citac, int verzija)
    {
        if (!Polja(o, citac, verzija)) return false;
        if (verzija < 3) o.m_procenat = 75;
        return true;
    }
    bool operator==(const CProba&) const = default;

    int m_broj = 0;
    CString m_tekst;
    double m_realan = 0;
    EBoja m_boja = EBoja::Crvena;
    bool m_prekidac = false;
    int m_procenat = 0;
    CClan m_clan;
};
// A value that is no TZapis class: version 2 adds a byte and a list, its 2005 layout is
// version 1. A negative count of the list answers eInvalidInput; the drawing versions it does
// not know are noted.
struct SVrednost
{
    static const int Verzija = 2;
    static const unsigned short kCurrentVersionNumber = 2;
    static const int kVerzija2005 = 1;
    // Static, so the entries outlive a test; whoever compares the list must clear it first.
    static inline std::vector<int> nepoznate;
    static void NepoznataVerzija(int verzija) { nepoznate.push_back(verzija); }

    // Niz handles the count and then runs the lambda for each element. The status given last is
    // the answer to a negative count when reading from a drawing; a filer can only answer 0.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija)
    {
        return op(o.x) && (verzija < 2 || (op(o.bajt) && CZapisPolja::Niz(
                                                             op, o.niz, [&](auto& e) { return op(e); },
                                                             Acad::eInvalidInput)));
    }

    // A TZapis class inherits these forwarders; a plain value writes them out and passes itself to
    // ZapisVrednosti. Filer calls answer 1 or 0, drawing calls a status.
    int ToFiler(AFiler& f) const { return ZapisVrednosti::ToFiler(*this, f); }
    int ToFiler2005(AFiler& f) const { return ZapisVrednosti::ToFiler2005(*this, f); }
    int FromFiler(AFiler& f) { return ZapisVrednosti::FromFiler(*this, f); }
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* f) const { return ZapisVrednosti::WriteToDWG(*this, f); }
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* f) const
    {
        return ZapisVrednosti::WriteToDWG2005(*this, f);
    }
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* f) { return ZapisVrednosti::ReadFromDWG(*this, f); }
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* f) const { return ZapisVrednosti::WriteToDXF(*this, f); }
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* f) { return ZapisVrednosti::ReadFromDXF(*this, f); }

    bool operator==(const SVrednost& o) const
    {
        // The sizes are compared first, so the loop can use one index for both lists.
        if (x != o.x || bajt != o.bajt || niz.GetSize() != o.niz.GetSize()) return false;
        for (int i = 0; i < niz.GetSize(); ++i)
            if (niz[i] != o.niz[i]) return false;
        return true;
    }

    double x = 0;
    unsigned char bajt = 0;
    CArray<int> niz;
};
// A drawing record with a byte array between two numbers.
struct SBajtovi
{
    static const unsigned short kCurrentVersionNumber = 1;

    // The version has no name because there is just one layout so far.
    template <class O, class Op> static bool Polja(O& o, Op& op, int)
    {
        return op(o.pre) && op(o.bajtovi) && op(o.posle);
    }
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* f) const { return ZapisVrednosti::WriteToDWG(*this, f); }
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* f) { return ZapisVrednosti::ReadFromDWG(*this, f); }
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* f) const { return ZapisVrednosti::WriteToDXF(*this, f); }
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* f) { return ZapisVrednosti::ReadFromDXF(*this, f); }

    // Makes two records comparable as text. The array is copied by its bounds, not up to a
    // terminator, so zero bytes inside it count too.
    std::string Tekst() const
    {
        return std::to_string(pre) + "|" +
               std::string(bajtovi.GetData(), bajtovi.GetData() + bajtovi.GetSize()) + "|" +
               std::to_string(posle);
    }

    int pre = 0;
    CByteArray bajtovi;
    int posle = 0;
};
} // namespace
} // namespace ZapisTests

// An explicit instantiation has to stand in a namespace that encloses the template, hence the
// break in ZapisTests. It compiles the members of TZapis for both records, even those that no test
// calls, and needs the complete classes above.
template class TZapis<ZapisTests::CClan>;
template class TZapis<ZapisTests::CProba>;

namespace ZapisTests
{
namespace
{
// Every field differs from its default, and the percentage also from the 75 used for old versions,
// so a field that gets lost on the way shows up in a comparison.
CProba Uzorak()
{
    CProba p;
    p.m_broj = -7;
    p.m_tekst = L"\u0160ipka";
    p.m_realan = 0.125;
    p.m_boja = EBoja::Plava;
    p.m_prekidac = true;
    p.m_procenat = 42;
    p.m_clan.m_a = 11;
    p.m_clan.m_b = 12;
    return p;
}

// Returns the bytes of the written record. The filer is closed and opened again for reading, which
// starts from the beginning; GetEOF gives the length. EXPECT is used because ASSERT does not
// compile in a function that returns a value.
std::string Filer(const CProba& p, bool u2005)
{
    CFiler filer;
    filer.open(AFiler::omWrite);
    EXPECT_EQ(1, u2005 ? p.ToFiler2005(filer) : p.ToFiler(filer));
    filer.close();
    std::string b(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    filer.read(b.data(), 1, filer.GetEOF());
    return b;
}

// Answers what FromFiler answers, 1 or 0, and leaves the judgement to the caller, since many tests
// want the refusal.
int IzFilera(CProba& p, const std::string& b)
{
    CLoadedFiler filer;
    filer.Load(b);
    filer.open(AFiler::omRead);
    return p.FromFiler(filer);
}

std::vector<BYTE> Dwg(const CProba& p, bool u2005)
{
    AcDbDwgFiler filer;
    EXPECT_EQ(Acad::eOk, u2005 ? p.WriteToDWG2005(&filer) : p.WriteToDWG(&filer));
    return filer.bytes();
}

Acad::ErrorStatus IzDwg(CProba& p, const std::vector<BYTE>& b)
{
    AcDbDwgFiler filer(b);
    return p.ReadFromDWG(&filer);
}

// The fields of the sample up to the member, as the drawing streams write them.
template <class Stream> void PisiPolja(Stream&& s, bool do3)
{
    // Kind and switch are written as whole ints, 2 for Plava and 1 for true, so the generated
    // writers must store the enumeration and the bool in that form too.
    s << -7 << CString(L"\u0160ipka") << 0.125 << 2 << 1;
    if (do3) s << 42;
}

// The warnings of unknown versions go to the log of a temporary folder.
class ZapisTest : public CTempFolderTest
{
};

TEST_F(ZapisTest, EachMediumWritesTheFieldsInTheirOrderAfterTheVersion)
{
    const CProba p = Uzorak();
    // A member record carries its own version: after the 42 come a 2 and then 11 and 12.
    EXPECT_EQ(CZapis().I(3).I(-7).S(u"\u0160ipka").D(0.125).I(2).I(1).I(42).I(2).I(11).I(12).Bajtovi(),
              Filer(p, false));

    AcDbDwgFiler dwg;
    PisiPolja(CDwgWriteStream(&dwg, 3), true);
    // The member is a second stream on the same filer, which puts its version in the middle of the
    // record.
    CDwgWriteStream(&dwg, 2) << 11 << 12;
    EXPECT_EQ(dwg.bytes(), Dwg(p, false));

    AcDbDxfFiler dxf;
    PisiPolja(CDxfWriteStream(&dxf, L"CProba", 3), true);
    CDxfWriteStream(&dxf, nullptr, 2) << 11 << 12;
    AcDbDxfFiler dxfZapisa;
    ASSERT_EQ(Acad::eOk, p.WriteToDXF(&dxfZapisa));
    EXPECT_EQ(dxf.toText(), dxfZapisa.toText());

    CProba izFilera, izDwg, izDxf;
    EXPECT_EQ(1, IzFilera(izFilera, Filer(p, false)));
    EXPECT_EQ(Acad::eOk, IzDwg(izDwg, Dwg(p, false)));
    // The groups go into a new filer, so reading starts at the first one.
    AcDbDxfFiler dxfIn(dxfZapisa.groups());
    EXPECT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfIn));
    EXPECT_EQ(p, izFilera);
    EXPECT_EQ(p, izDwg);
    EXPECT_EQ(p, izDxf);
}

TEST_F(ZapisTest, The2005LayoutWritesItsVersionAndTheMembersIn2005)
{
    const CProba p = Uzorak();
    // Version 2 ends with the switch. Percentage and member are missing altogether, so no member
    // version follows either.
    const std::string filer2005 = CZapis().I(2).I(-7).S(u"\u0160ipka").D(0.125).I(2).I(1).Bajtovi();
    EXPECT_EQ(filer2005, Filer(p, true));
    AcDbDwgFiler dwg;
    PisiPolja(CDwgWriteStream(&dwg, 2), false);
    EXPECT_EQ(dwg.bytes(), Dwg(p, true));
    {
        // The switch makes the plain writers write the 2005 layout.
        CPrebacivacFileraNaFormat2005 format2005;
        // The plain writer is called here, not the 2005 one, and must still give the 2005 bytes.
        // The switch object lives until the closing brace, so what follows is written normally
        // again.
        EXPECT_EQ(filer2005, Filer(p, false));
        EXPECT_EQ(dwg.bytes(), Dwg(p, false));
    }
    // Read back, the fields of version 2 come back and the percentage is repaired.
    CProba procitan;
    ASSERT_EQ(1, IzFilera(procitan, filer2005));
    // Start from the sample and change what version 2 does not hold: the percentage becomes 75,
    // and the member keeps the 1 and 2 that the new record was made with.
    CProba ocekivan = p;
    ocekivan.m_procenat = 75;
    ocekivan.m_clan = CClan();
    EXPECT_EQ(ocekivan, procitan);

    // The member's own 2005 layout: a alone.
    CClan clan;
    clan.m_a = 5;
    CFiler f;
    f.open(AFiler::omWrite);
    {
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(1, clan.ToFiler(f));
    }
    // Four bytes for the version and four for a; with b it would be twelve.
    EXPECT_EQ(8, f.GetEOF());
}

TEST_F(ZapisTest, ChecksKeepValuesInRangeAndRepairOrRefuseTheRest)
{
    // The percentage must lie in 0..100; a kind outside 0..2 becomes Zelena.
    const struct
    {
        // The first two columns are written, cita says whether reading succeeds, and the last two
        // give the values expected afterwards. 0 and 100 are the ends of the range, -1 and 101 the
        // first values outside it.
        int procenat;
        int boja;
        bool cita;
        int procitanProcenat;
        EBoja procitanaBoja;
    } kSlucajevi[] = {
        {0, 0, true, 0, EBoja::Crvena},   {100, 2, true, 100, EBoja::Plava}, {-1, 1, false, 0, {}},
        {101, 1, false, 0, {}},           {50, -1, true, 50, EBoja::Zelena}, {50, 3, true, 50, EBoja::Zelena},
        {50, 1, true, 50, EBoja::Zelena},
    };
    for (const auto& s : kSlucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.procenat << " " << s.boja);
        // The fields stand in the order of the list; the 2 near the end is the member's version,
        // followed by its a and b.
        const std::string filer =
            CZapis().I(3).I(1).S(u"x").D(1).I(s.boja).I(0).I(s.procenat).I(2).I(3).I(4).Bajtovi();
        AcDbDwgFiler dwg;
        CDwgWriteStream(&dwg, 3) << 1 << CString(L"x") << 1.0 << s.boja << 0 << s.procenat;
        CDwgWriteStream(&dwg, 2) << 3 << 4;

        // Reading starts from a filled record, so a refused read that had changed a field would be
        // noticed.
        const CProba pre = Uzorak();
        CProba izFilera = pre, izDwg = pre;
        EXPECT_EQ(s.cita ? 1 : 0, IzFilera(izFilera, filer));
        EXPECT_EQ(s.cita ? Acad::eOk : Acad::eInvalidInput, IzDwg(izDwg, dwg.bytes()));
        if (!s.cita)
        {
            // The percentage comes sixth, so five fields had already been read when it was
            // refused. None of them may show in the record.
            EXPECT_EQ(pre, izFilera);
            EXPECT_EQ(pre, izDwg);
            continue;
        }
        for (const CProba* p : {&izFilera, &izDwg})
        {
            EXPECT_EQ(s.procitanProcenat, p->m_procenat);
            EXPECT_EQ(s.procitanaBoja, p->m_boja);
            // The member lies behind the repaired kind, so a 3 here shows that reading went on to
            // the end.
            EXPECT_EQ(3, p->m_clan.m_a);
        }
    }
}

TEST_F(ZapisTest, UnknownVersionsAndShortRecordsLeaveTheRecordAsItWas)
{
    const CProba pre = Uzorak();
    for (int verzija : {0, 4, -1})
    {
        SCOPED_TRACE(verzija);
        // Cleared for each version, so that exactly one warning is counted for each refused filer.
        os::ClearMessageBoxLog();
        CProba p = pre;
        EXPECT_EQ(0, IzFilera(p, CZapis().I(verzija).I(1).S(u"x").Bajtovi()));
        EXPECT_EQ(pre, p);
        EXPECT_EQ(1u, os::MessageBoxLog().size());

        AcDbDwgFiler dwg;
        // The drawing version is an unsigned short, so -1 is written as 65535, which like 4 lies
        // above the current 3.
        CDwgWriteStream(&dwg, (unsigned short)verzija) << 1 << CString(L"x");
        if (verzija != 0)
        {
            EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(p, dwg.bytes()));
        }
        AcDbDxfFiler dxf;
        CDxfWriteStream(&dxf, L"CProba", (unsigned short)verzija) << 1 << CString(L"x");
        AcDbDxfFiler dxfIn(dxf.groups());
        if (verzija != 0)
        {
            EXPECT_EQ(Acad::eMakeMeProxy, p.ReadFromDXF(&dxfIn));
        }
        EXPECT_EQ(pre, p);
    }

    // Version 1 holds number and text alone.
    CProba p = pre;
    ASSERT_EQ(1, IzFilera(p, CZapis().I(1).I(9).S(u"y").Bajtovi()));
    // Fields that version 1 does not know keep the sample's values, and so does the member. The
    // percentage alone is set, to 75.
    CProba ocekivan = pre;
    ocekivan.m_broj = 9;
    ocekivan.m_tekst = L"y";
    ocekivan.m_procenat = 75;
    EXPECT_EQ(ocekivan, p);

    // Every shorter piece of a whole record is refused.
    const std::string filer = Filer(Uzorak(), false);
    const std::vector<BYTE> dwg = Dwg(Uzorak(), false);
    CProba prazan;
    // Stops one byte before the full length, because the whole record would be accepted.
    for (size_t n = 0; n < filer.size(); ++n)
    {
        CProba q = prazan;
        EXPECT_EQ(0, IzFilera(q, filer.substr(0, n))) << n;
        EXPECT_EQ(prazan, q) << n;
    }
    for (size_t n = 0; n < dwg.size(); ++n)
    {
        CProba q = prazan;
        // No particular status is demanded, merely that a record cut short is not reported as
        // read.
        EXPECT_NE(Acad::eOk, IzDwg(q, std::vector<BYTE>(dwg.begin(), dwg.begin() + n))) << n;
        EXPECT_EQ(prazan, q) << n;
    }
}

SVrednost Vrednost()
{
    SVrednost v;
    v.x = 2.5;
    // Above 127, so a byte that was treated as signed on the way would come back as another value.
    v.bajt = 0xfe;
    v.niz.Add(7);
    v.niz.Add(-3);
    return v;
}

TEST_F(ZapisTest, ValuesThatAreNoTZapisClassWriteTheirFieldsAndReadThemBack)
{
    const SVrednost v = Vrednost();
    // The byte takes one byte, not an int. The list is its count, 2, followed by the elements; the
    // negative element must not be mistaken for a bad count.
    const std::string filer = CZapis().I(2).D(2.5).B(0xfe).I(2).I(7).I(-3).Bajtovi();
    std::string b;
    for (bool u2005 : {false, true})
    {
        CFiler f;
        f.open(AFiler::omWrite);
        ASSERT_EQ(1, u2005 ? v.ToFiler2005(f) : v.ToFiler(f));
        f.close();
        b.assign(f.GetEOF(), '\0');
        f.open(AFiler::omRead);
        f.read(b.data(), 1, f.GetEOF());
        // The 2005 layout of this value is version 1 and x alone, without byte and list.
        EXPECT_EQ(u2005 ? CZapis().I(1).D(2.5).Bajtovi() : filer, b) << u2005;
    }
    SVrednost p;
    CLoadedFiler in;
    in.Load(filer);
    in.open(AFiler::omRead);
    ASSERT_EQ(1, p.FromFiler(in));
    EXPECT_EQ(v, p);

    AcDbDwgFiler dwg, dwg2005, ocekivan, ocekivan2005;
    ASSERT_EQ(Acad::eOk, v.WriteToDWG(&dwg));
    ASSERT_EQ(Acad::eOk, v.WriteToDWG2005(&dwg2005));
    CDwgWriteStream(&ocekivan, 2) << 2.5 << (unsigned char)0xfe << 2 << 7 << -3;
    CDwgWriteStream(&ocekivan2005, 1) << 2.5;
    EXPECT_EQ(ocekivan.bytes(), dwg.bytes());
    EXPECT_EQ(ocekivan2005.bytes(), dwg2005.bytes());
    SVrednost q;
    AcDbDwgFiler dwgIn(dwg.bytes());
    ASSERT_EQ(Acad::eOk, q.ReadFromDWG(&dwgIn));
    EXPECT_EQ(v, q);

    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, v.WriteToDXF(&dxf));
    SVrednost r;
    AcDbDxfFiler dxfIn(dxf.groups());
    ASSERT_EQ(Acad::eOk, r.ReadFromDXF(&dxfIn));
    EXPECT_EQ(v, r);
}

TEST_F(ZapisTest, ValuesRefuseUnknownDrawingVersionsWithoutAWarningAndNegativeCountsAsTheyChoose)
{
    const SVrednost pre = Vrednost();
    os::ClearMessageBoxLog();
    // The list is shared by the whole process, and the test compares all of it.
    SVrednost::nepoznate.clear();
    // The neighbours on either side of the known versions 1 and 2.
    for (int verzija : {0, 3})
    {
        SCOPED_TRACE(verzija);
        SVrednost p = pre;
        AcDbDwgFiler dwg;
        CDwgWriteStream(&dwg, (unsigned short)verzija) << 1.0;
        AcDbDwgFiler dwgIn(dwg.bytes());
        EXPECT_EQ(Acad::eMakeMeProxy, p.ReadFromDWG(&dwgIn));
        AcDbDxfFiler dxf;
        CDxfWriteStream(&dxf, nullptr, (unsigned short)verzija) << 1.0;
        AcDbDxfFiler dxfIn(dxf.groups());
        // The DXF stream itself refuses a version 0.
        if (verzija != 0)
        {
            EXPECT_EQ(Acad::eMakeMeProxy, p.ReadFromDXF(&dxfIn));
        }
        EXPECT_EQ(pre, p);
    }
    // Version 0 is noted once, from the DWG, because the DXF is not read for it; 3 is noted by the
    // DWG and then by the DXF. The message box log stays empty, unlike with a TZapis class.
    EXPECT_EQ(std::vector<int>({0, 3, 3}), SVrednost::nepoznate);
    EXPECT_EQ(0u, os::MessageBoxLog().size());

    // A negative count: the status the value chose in a drawing, 0 in a filer.
    AcDbDwgFiler dwg;
    // The -1 stands where the count of the list belongs, after x and the byte, so both had already
    // been read when the record was refused.
    CDwgWriteStream(&dwg, 2) << 1.0 << (unsigned char)1 << -1;
    SVrednost p = pre;
    AcDbDwgFiler dwgIn(dwg.bytes());
    EXPECT_EQ(Acad::eInvalidInput, p.ReadFromDWG(&dwgIn));
    CLoadedFiler in;
    in.Load(CZapis().I(2).D(1).B(1).I(-1).Bajtovi());
    in.open(AFiler::omRead);
    EXPECT_EQ(0, p.FromFiler(in));
    EXPECT_EQ(pre, p);

    // Every shorter piece of a whole record is refused.
    AcDbDwgFiler cela;
    ASSERT_EQ(Acad::eOk, pre.WriteToDWG(&cela));
    for (size_t n = 0; n < cela.bytes().size(); ++n)
    {
        SVrednost q;
        AcDbDwgFiler kratka(std::vector<BYTE>(cela.bytes().begin(), cela.bytes().begin() + n));
        EXPECT_NE(Acad::eOk, q.ReadFromDWG(&kratka)) << n;
        EXPECT_EQ(SVrednost(), q) << n;
    }
}
// Byte arrays of every length around the DXF chunk: the streams' forms, read back whole; a DWG
// count that cannot fit, or a record cut short, is refused and leaves the record as it was.
TEST_F(ZapisTest, ByteArraysTravelInTheStreamsFormsAndOnlyWhole)
{
    // The DXF writes chunks of 64 bytes: the lengths are none, one, just below, exactly and just
    // above a chunk, and 130 for two full chunks and a rest of two.
    for (int n : {0, 1, 63, 64, 65, 130})
    {
        SCOPED_TRACE(n);
        SBajtovi v;
        v.pre = 7;
        v.posle = -1;
        // The cast keeps the low byte, so i = 7 gives 259 - 256 = 3. As 37 is odd, no value
        // repeats within 256 bytes, and a chunk lost or out of place would show.
        for (int i = 0; i < n; ++i)
            v.bajtovi.Add((BYTE)(i * 37));
        AcDbDwgFiler dwg, ocekivan;
        ASSERT_EQ(Acad::eOk, v.WriteToDWG(&dwg));
        CDwgWriteStream(&ocekivan, 1) << 7 << v.bajtovi << -1;
        EXPECT_EQ(ocekivan.bytes(), dwg.bytes());
        SBajtovi izDwg;
        AcDbDwgFiler dwgIn(dwg.bytes());
        ASSERT_EQ(Acad::eOk, izDwg.ReadFromDWG(&dwgIn));
        EXPECT_EQ(v.Tekst(), izDwg.Tekst());

        AcDbDxfFiler dxf;
        // Five groups are fixed and the chunks are rounded up: 65 bytes give (65 + 63) / 64 = 2
        // chunks and 7 groups, an empty array no chunk and 5 groups.
        ASSERT_EQ(Acad::eOk, v.WriteToDXF(&dxf));
        // Version, the number, the count and chunk size, the chunks, the number.
        EXPECT_EQ(1 + 1 + 2 + (n + 63) / 64 + 1, (int)dxf.groups().size());
        SBajtovi izDxf;
        AcDbDxfFiler dxfIn(dxf.groups());
        ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfIn));
        EXPECT_EQ(v.Tekst(), izDxf.Tekst());

        // Offset of the array's count in the DWG: two bytes of version and the four bytes of the
        // first number.
        const size_t kBroj = 2 + 4;
        SBajtovi pre;
        pre.pre = 3;
        // Behind the count lie n bytes and the four of the last number, so n + 5 is one more than
        // the record can give. The other two are a negative count and the largest int.
        for (int32_t los : {-1, n + 5, 0x7fffffff})
        {
            std::vector<BYTE> b = dwg.bytes();
            // Overwrites the count in a fresh copy of the good record. It is copied bytewise
            // because offset 6 is not aligned for an int.
            std::memcpy(&b[kBroj], &los, 4);
            SBajtovi p = pre;
            AcDbDwgFiler in(b);
            EXPECT_EQ(Acad::eBadDxfSequence, p.ReadFromDWG(&in)) << los;
            EXPECT_EQ(pre.Tekst(), p.Tekst());
        }
        // Cuts the good record at every place short of its end: inside the version, the numbers,
        // the count and the bytes.
        for (size_t k = 0; k < dwg.bytes().size(); ++k)
        {
            SBajtovi p = pre;
            AcDbDwgFiler kratka(std::vector<BYTE>(dwg.bytes().begin(), dwg.bytes().begin() + k));
            EXPECT_NE(Acad::eOk, p.ReadFromDWG(&kratka)) << k;
            EXPECT_EQ(pre.Tekst(), p.Tekst()) << k;
        }
    }
}
} // namespace
} // namespace ZapisTests
