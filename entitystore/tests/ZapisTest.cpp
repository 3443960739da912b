/*
 * Writes a test object to DXF groups and DWG bytes and reads it back through in-memory filers,
 * comparing text dumps rather than single fields. The damage tests alter one place in a good
 * record, read it over a second object and expect both a given status and an unchanged dump. The
 * last test takes the same path through real DXF files, where a record of an unknown version must
 * survive load and save. Objects opened through the manager are closed through it, while those
 * made with new are deleted by the test.
 */
#include "testkit/TestKlase.h"
#include "testkit/TempFolderTest.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <functional>

namespace ZapisTests
{
namespace
{
using Grupe = std::vector<AcDbDxfFiler::SGroup>;

Grupe Dxf(const AcDbObject* o)
{
    AcDbDxfFiler filer;
    o->dxfOutFields(&filer);
    return filer.groups();
}

std::string Tekst(const AcDbObject* o)
{
    AcDbDxfFiler filer(Dxf(o));
    return filer.toText();
}

// The groups of the entity model's classes, without the handle and owner.
std::string Polja(const AcDbObject* o)
{
    std::string tekst = Tekst(o);
    // Fails with std::out_of_range when the text has no S4Object marker, since find then gives
    // npos.
    return tekst.substr(tekst.find("S4Object"));
}

// The index of a group after the subclass marker of the class.
size_t Posle(const Grupe& g, const wchar_t* podklasa, size_t pomak)
{
    // The sum is not checked against the size, so the record must hold at least pomak groups after
    // the marker.
    for (size_t i = 0; i < g.size(); ++i)
        if (g[i].code == 100 && g[i].text == podklasa) return i + pomak;
    ADD_FAILURE() << "no marker";
    // ADD_FAILURE does not stop the test, so the caller goes on with group 0.
    return 0;
}

// An object with a value in every field: number, text, real and a list of two ids.
CTestObjekat* Popuni(CBaseManager& mgr, SCrtez& c)
{
    // The object is returned still open; the caller has to hand it to closeobj.
    auto* o = dynamic_cast<CTestObjekat*>(mgr.getobjW(c.objekat));
    o->m_nBroj = -12;
    o->m_strNaziv = L"Šipka \"1\"";
    o->m_dVelicina = 0.1;
    o->m_lista.Dodaj(c.prvi);
    o->m_lista.Dodaj(c.drugi);
    o->SetVidljiv(0);
    o->SetKoteZakljucane(1);
    return o;
}

TEST(ZapisTest, BothMediaGiveTheObjectBack)
{
    SCrtez c;
    CBaseManager mgr(&c.db);
    CTestObjekat* o = Popuni(mgr, c);
    // While o is open, a second getobjW has to return null; only then is the copy made, so the
    // assert below also tests this.
    auto* kopija = dynamic_cast<CTestObjekat*>(mgr.getobjW(c.objekat) ? nullptr : new CTestObjekat);
    ASSERT_NE(nullptr, kopija);

    AcDbDxfFiler dxf(Dxf(o));
    dxf.setDatabase(&c.db);
    ASSERT_EQ(Acad::eOk, kopija->dxfInFields(&dxf));
    EXPECT_EQ(Polja(o), Polja(kopija));
    EXPECT_EQ(c.drugi, kopija->m_lista.Daj(1));
    // Polja leaves the owner out, so the comparison above would not notice a lost one.
    EXPECT_EQ(c.kontejner, kopija->GetParent());

    AcDbDwgFiler dwg;
    dwg.setDatabase(&c.db);
    o->dwgOutFields(&dwg);
    auto* iz = new CTestObjekat;
    AcDbDwgFiler citac(dwg.bytes());
    citac.setDatabase(&c.db);
    ASSERT_EQ(Acad::eOk, iz->dwgInFields(&citac));
    EXPECT_EQ(Polja(o), Polja(iz));
    delete iz;
    delete kopija;
    mgr.closeobj(o);
}

struct SLosZapis
{
    const char* ime;
    // Changes the good groups in place, before a filer is built from them.
    std::function<void(Grupe&)> pokvari;
    Acad::ErrorStatus status;
};

TEST(ZapisTest, ABadRecordLeavesTheObjectAsItWas)
{
    // Offsets from the marker at 0: version 1, number 2, text 3, real 4, list count 5, so the ids
    // start at 6.
    const size_t kVerzija = 1, kBroj = 2, kNaziv = 3, kDuzinaListe = 5;
    const std::vector<SLosZapis> slucajevi = {
        {"version 2", [&](Grupe& g) { g[Posle(g, L"CTestObjekat", kVerzija)].integer = 2; },
         Acad::eMakeMeProxy},
        {"count -1", [&](Grupe& g) { g[Posle(g, L"CTestObjekat", kDuzinaListe)].integer = -1; },
         Acad::eBadDxfSequence},
        {"count 5 with 2 ids", [&](Grupe& g) { g[Posle(g, L"CTestObjekat", kDuzinaListe)].integer = 5; },
         Acad::eBadDxfSequence},
        {"count 3 with 2 ids and the end of the record",
         [&](Grupe& g)
         {
             g[Posle(g, L"CTestObjekat", kDuzinaListe)].integer = 3;
             // An integer group now follows the last group, so a reader that wants a third id
             // meets a group of another kind instead of the end of the data.
             g.push_back(g[Posle(g, L"CTestObjekat", kBroj)]);
         },
         Acad::eBadDxfSequence},
        {"text in an int group",
         [&](Grupe& g) { g[Posle(g, L"CTestObjekat", kBroj)] = g[Posle(g, L"CTestObjekat", kNaziv)]; },
         Acad::eInvalidDxfCode},
        {"an int in the text group", [&](Grupe& g) { g[Posle(g, L"CTestObjekat", kNaziv)].code = 90; },
         Acad::eInvalidDxfCode},
        {"a base field of the wrong kind", [&](Grupe& g) { g[Posle(g, L"S4Object", 3)].code = 1; },
         Acad::eInvalidDxfCode},
        {"no subclass marker", [&](Grupe& g) { g[Posle(g, L"CTestObjekat", 0)].text = L"Drugi"; },
         Acad::eInvalidDxfCode},
        {"cut short", [&](Grupe& g) { g.resize(Posle(g, L"CTestObjekat", kNaziv)); }, Acad::eEndOfFile},
    };
    for (const SLosZapis& s : slucajevi)
    {
        // Each case gets its own drawing and a fresh record, so one case's damage cannot reach the
        // next.
        SCrtez c;
        CBaseManager mgr(&c.db);
        CTestObjekat* o = Popuni(mgr, c);
        Grupe g = Dxf(o);
        // What the record is read over: another object, which must stay as it was.
        auto* drugi = new CTestObjekat;
        // These values differ from the record's -12 and two ids, so anything taken over before the
        // failure shows in the dump.
        drugi->m_nBroj = 5;
        drugi->m_lista.Dodaj(c.objekat);
        const std::string pre = Tekst(drugi);
        s.pokvari(g);
        AcDbDxfFiler filer(g);
        filer.setDatabase(&c.db);
        EXPECT_EQ(s.status, drugi->dxfInFields(&filer)) << s.ime;
        // Compares the full text, not Polja, so a changed owner would show too.
        EXPECT_EQ(pre, Tekst(drugi)) << s.ime;
        delete drugi;
        mgr.closeobj(o);
    }
}

TEST(ZapisTest, ABadDwgCountLeavesTheObjectAsItWas)
{
    SCrtez c;
    CBaseManager mgr(&c.db);
    CTestObjekat* o = Popuni(mgr, c);
    AcDbDwgFiler dwg;
    o->dwgOutFields(&dwg);
    mgr.closeobj(o);
    std::vector<BYTE> bajtovi = dwg.bytes();
    // The count stands before the two ids at the end.
    const size_t kBroj = bajtovi.size() - 2 * 8 - 4;
    // The list holds two ids: -1 is negative, 3 is one too many, and 0x7fffffff times 8 bytes an
    // id no longer fits in 32 bits.
    for (int32_t broj : {-1, 3, 0x7fffffff})
    {
        std::vector<BYTE> b = bajtovi;
        // Copied bytewise because the count need not lie on a 4-byte boundary.
        memcpy(&b[kBroj], &broj, 4);
        auto* drugi = new CTestObjekat;
        const std::string pre = Tekst(drugi);
        AcDbDwgFiler filer(b);
        filer.setDatabase(&c.db);
        EXPECT_EQ(Acad::eBadDxfSequence, drugi->dwgInFields(&filer)) << broj;
        EXPECT_EQ(pre, Tekst(drugi));
        delete drugi;
    }

    // An unknown class version is told to the user (who goes on) and answers 301.
    const size_t kVerzija = 8 + 2 + 8 + 3 * 4; // after the owner and the base's record
    std::vector<BYTE> b = bajtovi;
    // The offset comes to 30. If the fields before it change size, the test stops here instead of
    // altering some other field.
    ASSERT_EQ(1, b[kVerzija]);
    b[kVerzija] = 2;
    auto* drugi = new CTestObjekat;
    const std::string pre = Tekst(drugi);
    AcDbDwgFiler filer(b);
    // Emptied so that the count of one below covers this read alone.
    os::ClearMessageBoxLog();
    EXPECT_EQ(Acad::eMakeMeProxy, drugi->dwgInFields(&filer));
    EXPECT_EQ(pre, Tekst(drugi));
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"Class Version Control Break"));
    delete drugi;
}

// A record of a version the drawing does not know stays a proxy and is saved back unchanged.
TEST_F(CTempFolderTest, AnUnknownVersionInAFileStaysAProxy)
{
    SCrtez c;
    const CString fajl = WidePath("crtez.dxf");
    ASSERT_EQ(Acad::eOk, c.db.dxfOut(fajl));
    std::string tekst = ReadFile(Path("crtez.dxf"));
    // Must match the writer's spacing exactly, including the blank before 70; the marker in front
    // keeps other classes' version groups out of the match.
    const std::string zapis = "100\nCTestObjekat\n 70\n1\n";
    size_t i = tekst.find(zapis);
    ASSERT_NE(std::string::npos, i) << tekst;
    tekst.replace(i, zapis.size(), "100\nCTestObjekat\n 70\n2\n");
    WriteFile(Path("izmenjen.dxf"), tekst);

    // With false the database starts without default contents, as dxfIn needs.
    AcDbDatabase db(false);
    host::ClearCommandLineOutput();
    // One record of an unknown version must not fail the whole load; it is only reported on the
    // command line.
    ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("izmenjen.dxf")));
    EXPECT_NE(std::wstring::npos,
              host::CommandLineOutput().find(L"S4TESTOBJEKAT " + c.objekat.GetObjectId().handle().text() +
                                             L": status 301"));
    AcDbObjectId id;
    ASSERT_EQ(Acad::eOk, db.getAcDbObjectId(id, false, c.objekat.GetObjectId().handle()));
    // The handle still leads to an object, but not to one of the entity model's classes.
    EXPECT_EQ(nullptr, dynamic_cast<S4Object*>(id.object()));
    ASSERT_EQ(Acad::eOk, db.dxfOut(WidePath("nazad.dxf")));
    // Compared with the altered text, so the proxy has to give back version 2 and every other
    // group as read.
    EXPECT_EQ(tekst, ReadFile(Path("nazad.dxf")));
}
} // namespace

} // namespace ZapisTests
