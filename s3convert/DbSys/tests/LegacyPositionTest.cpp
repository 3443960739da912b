// The legacy bar and mesh positions: their records of every version, their lengths and hooks
// from the drawing's standard, and their place in the formwork's tree.
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "testkit/LegacyZapis.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <string>

namespace LegacyPositionTests
{
namespace
{
using s3poly::ClGePolyline3d;

// A position whose children stand for a given number of bars.
class CPozicija : public ClPozicijaSipke
{
public:
    int GetPieceCount(int) const override { return m_nKomada; }
    int m_nKomada = 0;
};

// A concrete mesh position.
class CMreza : public ClPozicijaMrezeBase
{
public:
    int GetRedniBroj() const override { return m_nBroj; }
    int m_nBroj = 3;
    int GetVidljiv() const override { return 1; }
};

ClGePolyline3d Duz(double duzina)
{
    ClGePolyline3d p;
    p.AppendPoint(AcGePoint3d(0, 0, 0));
    p.AppendPoint(AcGePoint3d(duzina, 0, 0));
    return p;
}

std::string Bajtovi(const ClGePolyline3d& p)
{
    AcDbDwgFiler f;
    p.dwgOutFields(&f);
    return std::string(f.bytes().begin(), f.bytes().end());
}

class LegacyPositionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
        static_cast<ClS3App*>(o)->m_Standard.SetStandard(6);
        const AcDbObjectId oplata = static_cast<ClS3App*>(o)->GetOplate().GetAt(0);
        o->close();
        ASSERT_EQ(Acad::eOk, acdbOpenObject(m_pOplata, oplata, AcDb::kForWrite));
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        if (m_pOplata) m_pOplata->close();
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        UnregisterLegacyClasses();
    }
    // A new bar position of the formwork, open for writing.
    template <class T = CPozicija> T* Dodaj()
    {
        auto* p = new T;
        EXPECT_EQ(Acad::eOk, m_pOplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        return p;
    }
    // The base's record of a version with the given fields.
    static CLegacyZapis Zapis(int verzija, double precnik, int celik = 0,
                              AcDbObjectId reaktor = AcDbObjectId())
    {
        CLegacyZapis z;
        z.Id(0).I(2).I(1000).Id(0).I(verzija);
        if (verzija >= 8) z.A(L"12", 16).D(1.2).D(0.5);
        if (verzija == 6) z.I(1).Id(0).I(1).Id(reaktor).I(0); // one reactor id
        if (verzija >= 5) z.I(0);
        z.I(-1).I(7).I(celik).D(precnik).I(0).I(1).I(0).I(0).I(0).I(2);
        const std::string prazan = CLegacyZapis().I(1).Id(0).I(0).I(-1).Bajtovi();
        return z.R(prazan).R(prazan).R(prazan).R(Bajtovi(Duz(100)));
    }

    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
    ClOplata* m_pOplata = nullptr;
};

// Versions 4 to 8: version 4 is visible, version 6 drops its reactor ids, a version before 8
// makes its diameter record from the filed diameter with the drawing standard's mass (when
// first asked), version 8 keeps its own; others are refused.
TEST_F(LegacyPositionTest, RecordVersions)
{
    const struct
    {
        int verzija, vidljiv;
        const wchar_t* fi;
        double masa;
    } redovi[] = {
        {4, 1, L"12", 0.888}, {5, 0, L"12", 0.888}, {6, 0, L"12", 0.888},
        {7, 0, L"12", 0.888}, {8, 0, L"12", 0.5},
    };
    for (const auto& r : redovi)
    {
        CPozicija* p = Dodaj();
        const AcDbObjectId oplata = m_pOplata->objectId();
        EXPECT_TRUE(p->hasPersistentReactor(oplata));
        auto f = Zapis(r.verzija, 1.2, 0, oplata).I(1).I(1).Id(0).I(0).I(-1).Filer(&m_db);
        ASSERT_EQ(Acad::eOk, p->dwgInFields(&f)) << r.verzija;
        EXPECT_EQ(f.bytes().size(), f.position()) << r.verzija;
        EXPECT_EQ(r.vidljiv, p->GetVidljiv()) << r.verzija;
        EXPECT_EQ(r.verzija != 6, p->hasPersistentReactor(oplata)) << r.verzija;
        EXPECT_EQ(7, p->GetRedniBroj());
        EXPECT_EQ(2, p->GetDeltaKomada());
        EXPECT_EQ(1, p->GetKukaPocetak());
        EXPECT_EQ(0, p->GetKukaKraj());
        EXPECT_EQ(1.2, p->GetPrecnik());
        EXPECT_STREQ(r.fi, p->GetFi().GetName());
        EXPECT_EQ(r.masa, p->GetFi().GetMass()) << r.verzija;
        EXPECT_NEAR(100.0, p->GetGeometry().GetTotalLength(), 1e-9);
        p->close();
    }
    for (int v : {3, 9})
    {
        CPozicija p;
        auto f = Zapis(v, 1.2).I(1).I(1).Id(0).I(0).I(-1).Filer(&m_db);
        EXPECT_EQ(Acad::eMakeMeProxy, p.dwgInFields(&f)) << v;
        EXPECT_EQ(0, p.GetRedniBroj());
    }
    // The derived part of another version.
    CPozicija p;
    auto f = Zapis(8, 1.2).I(2).I(1).Id(0).I(0).I(-1).Filer(&m_db);
    EXPECT_EQ(Acad::eMakeMeProxy, p.dwgInFields(&f));

    // Written and read back; the write-block filer leaves the children behind.
    CPozicija* izvor = Dodaj();
    auto g = Zapis(7, 1.2).I(1).I(1).Id(0).I(0).I(-1).Filer(&m_db);
    ASSERT_EQ(Acad::eOk, izvor->dwgInFields(&g));
    const_cast<ClObjIdArray&>(izvor->GetSerije()).AddUnique(m_pOplata->objectId());
    for (AcDb::FilerType tip : {AcDb::kFileFiler, AcDb::kWblockCloneFiler})
    {
        AcDbDwgFiler pisac(AcDb::kDHL_CURRENT, tip);
        ASSERT_EQ(Acad::eOk, izvor->dwgOutFields(&pisac));
        CPozicija opet;
        AcDbDwgFiler citac(pisac.bytes());
        citac.setDatabase(&m_db);
        ASSERT_EQ(Acad::eOk, opet.dwgInFields(&citac));
        EXPECT_EQ(tip == AcDb::kFileFiler ? 1 : 0, opet.GetSerije().GetCount());
        EXPECT_EQ(0.888, opet.GetFi().GetMass());
        EXPECT_EQ(1, opet.GetGeometry().IsEqual(izvor->GetGeometry()));
    }
    izvor->close();
}

// The hook's straight length is added as the integer part of (length + 0.499); the total is the
// length times the bars and the piece-count difference.
TEST_F(LegacyPositionTest, LengthsWithHooks)
{
    // Standard 6, plain grade, bar hooks: L = max(7.5 d, 7.5).
    const struct
    {
        double d;
        int kp, kk;
        double duzina;
    } redovi[] = {{1.0, 1, 0, 107}, {1.0, 1, 1, 114}, {7.6 / 7.5, 0, 1, 108}, {1.0, 0, 0, 100}};
    for (const auto& r : redovi)
    {
        CPozicija* q = Dodaj();
        CLegacyZapis zapis;
        zapis.Id(0).I(2).I(1000).Id(0).I(7).I(0).I(-1).I(7).I(0).D(r.d).I(0).I(r.kp).I(r.kk).I(0).I(0).I(-1);
        const std::string prazan = CLegacyZapis().I(1).Id(0).I(0).I(-1).Bajtovi();
        zapis.R(prazan).R(prazan).R(prazan).R(Bajtovi(Duz(100))).I(1).R(prazan);
        auto g = zapis.Filer(&m_db);
        ASSERT_EQ(Acad::eOk, q->dwgInFields(&g));
        EXPECT_NEAR(r.duzina, q->GetLength(), 1e-9) << r.d << " " << r.kp << r.kk;
        q->m_nKomada = 3;
        EXPECT_NEAR(2 * r.duzina, q->GetTotalLength(), 1e-9);
        ClGePolyline3d poli = Duz(100);
        EXPECT_EQ(1, q->GetGeometryWithStartHook(poli));
        EXPECT_EQ(1, q->GetGeometryWithEndHook(poli));
        if (!r.kp && !r.kk)
        {
            EXPECT_EQ(1, poli.IsEqual(Duz(100)));
        }
        else
        {
            EXPECT_GT(poli.GetSegmentCount(), 1);
        }
        q->close();
    }
}

// A position without its root is not shaped and says so once.
TEST(LegacyPositionOrphanTest, WithoutTheRootNothingIsShaped)
{
    ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
    AcDbDatabase db;
    AcDbDictionary* glavni = nullptr;
    db.getNamedObjectsDictionary(glavni, AcDb::kForWrite);
    auto* d = new AcDbDictionary;
    AcDbObjectId id;
    glavni->setAt(L"DictS3Id", d, id);
    d->close();
    auto* p = new CPozicija;
    glavni->setAt(L"P", p, id);
    glavni->close();
    host::ClearCommandLineOutput();
    ClGePolyline3d poli = Duz(10);
    EXPECT_EQ(0, p->GetGeometryWithStartHook(poli));
    EXPECT_EQ(0, p->GetGeometryWithStartHook(poli));
    EXPECT_EQ(1, poli.IsEqual(Duz(10)));
    const std::wstring izlaz = host::CommandLineOutput();
    EXPECT_NE(std::wstring::npos, izlaz.find(L"not shaped"));
    EXPECT_EQ(izlaz.find(L"not shaped"), izlaz.rfind(L"not shaped"));
    p->close();
    UnregisterLegacyClasses();
}

// Erasing the formwork erases its bar positions and then its mesh positions; an erased
// position leaves the formwork's array.
TEST_F(LegacyPositionTest, TheFormworkTree)
{
    CPozicija* prva = Dodaj();
    CPozicija* druga = Dodaj();
    auto* mreza = new CMreza;
    ASSERT_EQ(Acad::eOk, m_pOplata->GetChildrenArray(ClPozicijaMrezeBase::desc())->Append(mreza));
    EXPECT_EQ(m_pOplata->objectId(), mreza->GetParentId());
    const AcDbObjectId idPrve = prva->objectId(), idDruge = druga->objectId(), idMreze = mreza->objectId();
    prva->close();
    mreza->close();
    const AcDbObjectId idOplate = m_pOplata->objectId();
    m_pOplata->close();
    EXPECT_EQ(0, ClOplata::IsPositionNumberFree(idOplate, 3));
    EXPECT_EQ(1, ClOplata::IsPositionNumberFree(idOplate, 4));
    ASSERT_EQ(Acad::eOk, acdbOpenObject(m_pOplata, idOplate, AcDb::kForWrite));

    // The parent links repaired: another parent id, a missing reactor; a sound link is left.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(prva, idPrve, AcDb::kForRead));
    host::ClearCommandLineOutput();
    prva->CheckParentId(m_pOplata->objectId());
    EXPECT_EQ(L"", host::CommandLineOutput());
    prva->CheckParentId(idMreze);
    EXPECT_EQ(idMreze, prva->GetParentId());
    EXPECT_TRUE(prva->hasPersistentReactor(idMreze));
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"wrong Parent Id."));
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"bad reactor link."));
    EXPECT_FALSE(prva->isWriteEnabled());
    prva->CheckParentId(m_pOplata->objectId());
    prva->close();
    ASSERT_EQ(Acad::eOk, druga->erase());
    druga->close();
    EXPECT_EQ(1, m_pOplata->GetPozicijeSipki().GetCount());
    EXPECT_EQ(idPrve, m_pOplata->GetPozicijeSipki().GetAt(0));
    EXPECT_EQ(nullptr, m_pOplata->GetChildrenArray(ClS3App::desc()));
    ASSERT_EQ(Acad::eOk, m_pOplata->erase());
    EXPECT_TRUE(idPrve.isErased());
    EXPECT_TRUE(idMreze.isErased());
    EXPECT_TRUE(idDruge.isErased());

    // The mesh position base: only version 1, the object base's fields kept.
    CMreza m;
    auto f = CLegacyZapis().Id(0).I(2).I(4321).Id(0).I(1).Filer();
    ASSERT_EQ(Acad::eOk, m.dwgInFields(&f));
    EXPECT_EQ(4321, m.GetCreationTime());
    AcDbDwgFiler pisac;
    m.dwgOutFields(&pisac);
    EXPECT_EQ(f.bytes(), pisac.bytes());
    auto g = CLegacyZapis().Id(0).I(2).I(4321).Id(0).I(2).Filer();
    EXPECT_EQ(Acad::eMakeMeProxy, m.dwgInFields(&g));
}
} // namespace
} // namespace LegacyPositionTests
