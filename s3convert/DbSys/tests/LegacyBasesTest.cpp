// The legacy bases, the counter and the id arrays: their old records of every version, the
// refusal of records they cannot take, the array rules, and their registration.
#include "s3convert/DbSys/IdArray.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/S3DbEntity.h"
#include "s3convert/DbSys/S3DbObject.h"
#include "testkit/LegacyZapis.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/DbSymbolTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace LegacyBasesTests
{
namespace
{
// A concrete legacy entity.
class CProbniEntitet : public S3DbEntity
{
public:
    void SetArraysOwner() override {}
    Acad::ErrorStatus GetExtents(AcGePoint3d&, AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus getStartPoint(AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus getEndPoint(AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
};

// A drawing whose objects the ids of the records name.
AcDbDatabase* Crtez()
{
    static AcDbDatabase* crtez = []
    {
        auto* db = new AcDbDatabase;
        AcDbDictionary* named = nullptr;
        db->getNamedObjectsDictionary(named, AcDb::kForWrite);
        for (int i = 0; i < 12; ++i)
        {
            auto* d = new AcDbDictionary;
            AcDbObjectId id;
            named->setAt((L"D" + std::to_wstring(i)).c_str(), d, id);
            d->close();
        }
        named->close();
        return db;
    }();
    return crtez;
}
// The n-th object of the drawing (0: none).
AcDbObjectId Id(uint64_t n)
{
    if (!n) return AcDbObjectId();
    AcDbDictionary* named = nullptr;
    Crtez()->getNamedObjectsDictionary(named, AcDb::kForRead);
    AcDbObjectId id;
    named->getAt((L"D" + std::to_wstring(n)).c_str(), id);
    named->close();
    return id;
}

// The host's own fields of an object and of an entity, as a fresh one writes them.
std::string HostObjectFields()
{
    return CLegacyZapis().Id(0).Bajtovi();
}
std::string HostEntityFields()
{
    CProbniEntitet e;
    AcDbDwgFiler f;
    e.AcDbCurve::dwgOutFields(&f);
    return std::string(f.bytes().begin(), f.bytes().end());
}

class LegacyBasesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ")) m_tz = tz, m_imaTz = true;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        UnregisterLegacyClasses();
        if (m_imaTz)
            setenv("TZ", m_tz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::string m_tz;
    bool m_imaTz = false;
    static int32_t Datum1997() { return 872434800; } // 1997-08-24 17:00:00 CEST
    static bool Odbijeno()
    {
        return host::CommandLineOutput().find(L"Class Version Control Break") != std::wstring::npos;
    }
};

TEST_F(LegacyBasesTest, RegistrationRegistersOnceAndIsTakenBack)
{
    ASSERT_NE(nullptr, S3DbObject::desc());
    ASSERT_NE(nullptr, ClId::desc());
    ASSERT_NE(nullptr, S3DbEntity::desc());
    EXPECT_TRUE(ClId::desc()->isDerivedFrom(S3DbObject::desc()));
    EXPECT_TRUE(S3DbEntity::desc()->isDerivedFrom(AcDbCurve::desc()));
    EXPECT_EQ(S3DbObject::desc(), acrxFindClassByDxfName(L"DXFS3OBJ"));
    EXPECT_EQ(ClId::desc(), acrxFindClassByDxfName(L"DXFID"));
    AcRxClass* prva = ClId::desc();
    EXPECT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
    EXPECT_EQ(prva, ClId::desc());

    ClId preziveo;
    UnregisterLegacyClasses();
    EXPECT_EQ(nullptr, preziveo.isA());
    EXPECT_EQ(nullptr, S3DbEntity::desc());
    RegisterLegacyClasses(&gLegacyAppData, nullptr);
    EXPECT_EQ(ClId::desc(), preziveo.isA());
    EXPECT_NE(nullptr, preziveo.isA());
}

// A class name or a DXF name held by another class registers none of the classes.
TEST_F(LegacyBasesTest, ANameHeldByAnotherClassRegistersNothing)
{
    UnregisterLegacyClasses();
    ASSERT_EQ(nullptr, S3DbObject::desc());
    struct
    {
        const wchar_t* ime;
        const wchar_t* dxf;
    } tudje[] = {
        {L"ClId", L"DXFID"},      // the name, another parent
        {L"Tudja", L"DXFS3OBJ"},  // the DXF name
        {L"S3DbEntity", L"DXFE"}, // an abstract class's name with a DXF name
    };
    for (const auto& t : tudje)
    {
        AcRxClass* tudja = newAcRxClass(t.ime, L"AcDbObject", 0, 0, 0, nullptr, t.dxf, L"Drugi");
        ASSERT_NE(nullptr, tudja);
        host::ClearCommandLineOutput();
        EXPECT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        EXPECT_EQ(tudja, acrxFindClass(t.ime));
        EXPECT_EQ(nullptr, S3DbObject::desc());
        EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Class mismatch"));
        UnregisterLegacyClasses();
        EXPECT_EQ(tudja, acrxFindClass(t.ime));
        deleteAcRxClass(tudja);
    }
}

// Object base: version 1 is dated 1997, version 2 keeps its time, others are refused and change
// nothing.
TEST_F(LegacyBasesTest, ObjectRecordVersions)
{
    const std::string host = HostObjectFields();
    {
        S3DbObject o;
        auto f = CLegacyZapis().R(host).I(1).Id(Id(7)).Filer(Crtez());
        ASSERT_EQ(Acad::eOk, o.dwgInFields(&f));
        EXPECT_EQ(Datum1997(), o.GetCreationTime());
        EXPECT_EQ(Id(7), o.GetParentId());
    }
    {
        S3DbObject o;
        auto f = CLegacyZapis().R(host).I(2).I(123456).Id(Id(9)).Filer(Crtez());
        ASSERT_EQ(Acad::eOk, o.dwgInFields(&f));
        EXPECT_EQ(123456, o.GetCreationTime());
        AcDbDwgFiler pisac;
        o.dwgOutFields(&pisac);
        S3DbObject opet;
        AcDbDwgFiler citac(pisac.bytes());
        citac.setDatabase(Crtez());
        ASSERT_EQ(Acad::eOk, opet.dwgInFields(&citac));
        EXPECT_EQ(123456, opet.GetCreationTime());
        EXPECT_EQ(Id(9), opet.GetParentId());
    }
    for (int verzija : {0, 3})
    {
        host::ClearCommandLineOutput();
        S3DbObject o;
        const int32_t vreme = o.GetCreationTime();
        auto f = CLegacyZapis().R(host).I(verzija).I(5).Id(Id(9)).Filer(Crtez());
        EXPECT_EQ(Acad::eMakeMeProxy, o.dwgInFields(&f)) << verzija;
        EXPECT_TRUE(Odbijeno());
        EXPECT_EQ(vreme, o.GetCreationTime());
        EXPECT_TRUE(o.GetParentId().isNull());
    }
    // Cut short: the filer's status, nothing taken.
    S3DbObject o;
    auto f = CLegacyZapis().R(host).I(2).I(5).Filer(Crtez());
    EXPECT_NE(Acad::eOk, o.dwgInFields(&f));
    EXPECT_NE(5, o.GetCreationTime());
}

TEST_F(LegacyBasesTest, CounterRecordVersions)
{
    const std::string base = HostObjectFields() + CLegacyZapis().I(2).I(1).Id(0).Bajtovi();
    struct
    {
        std::string zapis;
        Acad::ErrorStatus es;
        int sledeci;
    } slucajevi[] = {
        {CLegacyZapis().R(base).I(1).I(42).Bajtovi(), Acad::eOk, 42},
        {CLegacyZapis().R(base).I(2).Id(Id(3)).I(17).Bajtovi(), Acad::eOk, 17},
        {CLegacyZapis().R(base).I(0).I(42).Bajtovi(), Acad::eMakeMeProxy, 1},
        {CLegacyZapis().R(base).I(3).Id(Id(3)).I(17).Bajtovi(), Acad::eMakeMeProxy, 1},
    };
    for (const auto& s : slucajevi)
    {
        ClId id;
        AcDbDwgFiler f(std::vector<BYTE>(s.zapis.begin(), s.zapis.end()));
        EXPECT_EQ(s.es, id.dwgInFields(&f));
        EXPECT_EQ(s.sledeci, id.GetId());
    }
    ClId id;
    id.Increment();
    AcDbDwgFiler pisac;
    id.dwgOutFields(&pisac);
    ClId opet;
    AcDbDwgFiler citac(pisac.bytes());
    citac.setDatabase(Crtez());
    ASSERT_EQ(Acad::eOk, opet.dwgInFields(&citac));
    EXPECT_EQ(2, opet.GetId());
}

// Entity base: version 2 is shown and dated 1997, 3 reads the flag, 4 the time as well; 1 and 5
// are refused and change nothing.
TEST_F(LegacyBasesTest, EntityRecordVersions)
{
    const std::string host = HostEntityFields();
    const double pomeren[16] = {1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 0, 0, 0, 0, 1};
    struct
    {
        int verzija;
        Acad::ErrorStatus es;
        int shown;
        int32_t vreme;
    } slucajevi[] = {
        {1, Acad::eMakeMeProxy, 1, 0}, {2, Acad::eOk, 1, Datum1997()}, {3, Acad::eOk, 0, Datum1997()},
        {4, Acad::eOk, 0, 999},        {5, Acad::eMakeMeProxy, 1, 0},
    };
    for (const auto& s : slucajevi)
    {
        host::ClearCommandLineOutput();
        CLegacyZapis z;
        z.R(host).I(s.verzija);
        if (s.verzija >= 4) z.I(999);
        if (s.verzija >= 3) z.I(0);
        z.M(pomeren).M().Id(Id(11));
        CProbniEntitet e;
        const int32_t pre = e.GetCreationTime();
        auto f = z.Filer(Crtez());
        ASSERT_EQ(s.es, e.dwgInFields(&f)) << s.verzija;
        EXPECT_EQ(s.shown, e.GetShown());
        if (s.es == Acad::eOk)
        {
            EXPECT_EQ(s.vreme, e.GetCreationTime());
            EXPECT_EQ(5.0, e.GetMatrix()(0, 3));
            EXPECT_EQ(Id(11), e.GetParentId());
        }
        else
        {
            EXPECT_TRUE(Odbijeno());
            EXPECT_EQ(pre, e.GetCreationTime());
            EXPECT_TRUE(e.GetParentId().isNull());
        }
    }
}

// Nothing but the host's fields goes through DXF: a record read back gives the constructor's
// values.
TEST_F(LegacyBasesTest, DxfCarriesNoLegacyField)
{
    ClId id;
    id.Increment();
    id.SetParentId(Id(5));
    AcDbDxfFiler pisac;
    ASSERT_EQ(Acad::eOk, id.dxfOutFields(&pisac));
    EXPECT_NE(std::string::npos, pisac.toText().find("S3DbObject"));
    AcDbDxfFiler citac(pisac.groups());
    ClId opet;
    ASSERT_EQ(Acad::eOk, opet.dxfInFields(&citac));
    EXPECT_EQ(1, opet.GetId());
    EXPECT_TRUE(opet.GetParentId().isNull());

    CProbniEntitet e;
    e.SetShown(0);
    AcDbDxfFiler ePisac;
    ASSERT_EQ(Acad::eOk, e.dxfOutFields(&ePisac));
    EXPECT_NE(std::string::npos, ePisac.toText().find("S3DbEntity"));
    AcDbDxfFiler eCitac(ePisac.groups());
    CProbniEntitet eOpet;
    ASSERT_EQ(Acad::eOk, eOpet.dxfInFields(&eCitac));
    EXPECT_EQ(1, eOpet.GetShown());
}

// RemoveAt moves the current index back when an element before it goes, or when the current
// one was the last.
TEST(ClIdArrayTest, RemoveAtKeepsTheCurrentIndex)
{
    struct
    {
        int tekuci, indeks, uspeh, posle, broj;
    } slucajevi[] = {
        {2, 2, 1, 1, 2},  // the last, current: back by one
        {1, 2, 1, 1, 2},  // after the current: unchanged
        {2, 0, 1, 1, 2},  // before the current: back by one
        {1, 1, 1, 1, 2},  // the current, not the last: unchanged
        {0, 0, 1, 0, 2},  // the first, current, not the last
        {1, -1, 0, 1, 3}, // outside: nothing
        {1, 3, 0, 1, 3},
    };
    for (const auto& s : slucajevi)
    {
        // Three ids, the wanted one current.
        ClIdArray niz;
        auto f = CLegacyZapis().I(1).Id(0).I(3).Id(Id(1)).Id(Id(2)).Id(Id(3)).I(s.tekuci).Filer(Crtez());
        ASSERT_EQ(Acad::eOk, niz.dwgInFields(&f));
        EXPECT_EQ(s.uspeh, niz.RemoveAt(s.indeks)) << s.indeks;
        EXPECT_EQ(s.posle, niz.GetCurrent()) << s.tekuci << " " << s.indeks;
        EXPECT_EQ(s.broj, niz.GetCount());
    }
}

TEST(ClIdArrayTest, AddUniqueFindRemoveAndIndexError)
{
    ClIdArray niz;
    niz.AddUnique(Id(1));
    niz.AddUnique(Id(2));
    niz.RemoveAt(1);
    niz.AddUnique(Id(3));
    niz.RemoveAt(0); // current back to 0
    EXPECT_EQ(0, niz.GetCurrent());
    niz.AddUnique(Id(3));
    EXPECT_EQ(0, niz.GetCurrent());
    EXPECT_EQ(1, niz.GetCount());
    EXPECT_EQ(1, niz.Contains(Id(3)));
    EXPECT_EQ(-1, niz.Find(Id(1)));
    EXPECT_EQ(0, niz.Remove(Id(1)));

    host::ClearCommandLineOutput();
    EXPECT_TRUE(niz.GetAt(1).isNull());
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Index Error."));
    AcDbObject* o = nullptr;
    EXPECT_EQ(Acad::eInvalidInput, niz.OpenObjectAt(-1, o));
    EXPECT_EQ(nullptr, o);
    AcDbObjectIdArray svi;
    niz.AppendTo(svi);
    EXPECT_EQ(1, svi.length());
    niz.RemoveAll();
    EXPECT_EQ(0, niz.GetCount());
    EXPECT_EQ(-1, niz.GetCurrent());
}

// The array's record: read in order, a write-block filer writes it empty, bad versions and
// counts are refused before anything is allocated, and nothing changes then.
TEST(ClIdArrayTest, Record)
{
    ClIdArray niz;
    {
        auto f = CLegacyZapis().I(1).Id(Id(4)).I(2).Id(Id(7)).Id(Id(8)).I(1).Filer(Crtez());
        ASSERT_EQ(Acad::eOk, niz.dwgInFields(&f));
    }
    EXPECT_EQ(Id(4), niz.GetOwner());
    ASSERT_EQ(2, niz.GetCount());
    EXPECT_EQ(Id(8), niz.GetAt(1));
    EXPECT_EQ(1, niz.GetCurrent());

    AcDbDwgFiler pisac;
    niz.dwgOutFields(&pisac);
    EXPECT_EQ(CLegacyZapis().I(1).Id(Id(4)).I(2).Id(Id(7)).Id(Id(8)).I(1).Bajtovi(),
              std::string(pisac.bytes().begin(), pisac.bytes().end()));
    AcDbDwgFiler wblock(AcDb::kDHL_CURRENT, AcDb::kWblockCloneFiler);
    niz.dwgOutFields(&wblock);
    EXPECT_EQ(CLegacyZapis().I(1).Id(Id(4)).I(0).I(-1).Bajtovi(),
              std::string(wblock.bytes().begin(), wblock.bytes().end()));

    const std::string losi[] = {
        CLegacyZapis().I(2).Id(Id(4)).I(0).I(-1).Bajtovi(),                    // version
        CLegacyZapis().I(1).Id(Id(4)).I(-1).I(-1).Bajtovi(),                   // negative count
        CLegacyZapis().I(1).Id(Id(4)).I(3).Id(Id(1)).Id(Id(2)).I(0).Bajtovi(), // beyond the bytes left
        CLegacyZapis().I(1).Id(Id(4)).I(0x7fffffff).Bajtovi(),
        CLegacyZapis().I(1).Id(Id(4)).I(1).Id(Id(1)).Bajtovi(), // cut short
    };
    for (const std::string& z : losi)
    {
        AcDbDwgFiler f(std::vector<BYTE>(z.begin(), z.end()));
        f.setDatabase(Crtez());
        EXPECT_NE(Acad::eOk, niz.dwgInFields(&f));
        EXPECT_EQ(2, niz.GetCount());
        EXPECT_EQ(1, niz.GetCurrent());
    }
}
} // namespace
} // namespace LegacyBasesTests

namespace LegacyBasesTests
{
namespace
{
// The layer queries of an entity in the drawing, one layer of each state, and of an entity
// without a drawing.
TEST(S3DbEntityLayerTest, FrozenLockedAndOff)
{
    AcDbDatabase crtez;
    struct
    {
        const wchar_t* sloj;
        bool zamrznut, zakljucan, iskljucen;
        bool zamrznutIliZakljucan, iskljucenOdgovor;
    } slucajevi[] = {
        {L"Z", true, false, false, true, false},
        {L"K", false, true, false, true, false},
        {L"I", false, false, true, false, true},
        {L"0", false, false, false, false, false},
    };
    AcDbLayerTable* slojevi = nullptr;
    ASSERT_EQ(Acad::eOk, crtez.getLayerTable(slojevi, AcDb::kForWrite));
    for (const auto& s : slucajevi)
    {
        AcDbLayerTableRecord* z = nullptr;
        if (slojevi->getAt(s.sloj, z, AcDb::kForWrite) != Acad::eOk)
        {
            z = new AcDbLayerTableRecord;
            z->setName(s.sloj);
            slojevi->add(z);
        }
        z->setIsFrozen(s.zamrznut);
        z->setIsLocked(s.zakljucan);
        z->setIsOff(s.iskljucen);
        z->close();
    }
    slojevi->close();
    AcDbBlockTable* blokovi = nullptr;
    crtez.getBlockTable(blokovi, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blokovi->close();
    for (const auto& s : slucajevi)
    {
        auto* e = new CProbniEntitet;
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(id, e));
        e->setLayer(s.sloj);
        EXPECT_EQ(s.zamrznutIliZakljucan, e->IsOnFrozenOrLockedLayer()) << s.sloj;
        EXPECT_EQ(s.iskljucenOdgovor, e->IsOnLayerOff()) << s.sloj;
        e->close();
    }
    model->close();
    CProbniEntitet van;
    EXPECT_FALSE(van.IsOnFrozenOrLockedLayer());
    EXPECT_FALSE(van.IsOnLayerOff());
}
} // namespace
} // namespace LegacyBasesTests
