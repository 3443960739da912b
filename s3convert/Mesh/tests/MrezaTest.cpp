// The legacy mesh: its records of every version, damaged records refused, the tiling at the
// first draw and after a change of the area, a failed tiling, the numbering of the position's
// sheets, selection markers, the regeneration of a position's children, the audit and the
// registration of the mesh classes.
#include "host/AcDbAuditInfo.h"
#include "host/AcEditor.h"
#include "host/Aced.h"
#include "host/AcDbLine.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/EdReactor.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/Mesh/Mreza.h"
#include "s3convert/Mesh/MrezaUPreseku.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "s3convert/Mesh/Registracija.h"
#include "s3convert/kernel/KernelGeometry.h"
#include "testkit/DodajUModel.h"
#include "testkit/LegacyZapis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace MrezaTests
{
namespace
{
s3kernel::EntPov Pravougaonik(double w, double h)
{
    int status = 0;
    s3kernel::EntPov a(s3kernel::PolyLine(s3kernel::KernelBox2d{0, 0, w, h}, status), status);
    return a;
}

std::string Slika(const s3kernel::EntPov& a)
{
    std::string s((size_t)a.GetBufferSize(), '\0');
    a.WriteToBuffer(s.data());
    return CLegacyZapis().I((int32_t)s.size()).R(s).Bajtovi();
}

// The entity base of a mesh as a drawing holds it.
std::string Baza()
{
    ClMreza m;
    AcDbDwgFiler f;
    m.S3DbEntity::dwgOutFields(&f);
    return std::string(f.bytes().begin(), f.bytes().end());
}

// A mesh record of a version: start overlap 2 (from version 2), DB 15, DL 25, tolerance 1,
// automatic, not zigzag, two-sided, diagonal 1, origin (5, 5), angle 0, a 500 x 300 area, the
// identity, then the sheets given (count first).
std::string MrezaZapis(int verzija, const std::string& tabele = CLegacyZapis().I(0).Bajtovi(),
                       const std::string& slika = Slika(Pravougaonik(500, 300)))
{
    CLegacyZapis z;
    z.R(Baza()).I(verzija);
    if (verzija >= 2) z.I(2);
    z.D(15).D(25).D(1).I(1).I(0).I(1).I(1).P(5, 5, 0).V(1, 0, 0).V(0, 1, 0).D(0);
    return z.R(slika).M().R(tabele).Bajtovi();
}

Acad::ErrorStatus Procitaj(ClMreza& m, const std::string& bajtovi)
{
    AcDbDwgFiler f(std::vector<BYTE>(bajtovi.begin(), bajtovi.end()));
    return m.dwgInFields(&f);
}

std::string Zapis(const ClMreza& m)
{
    AcDbDwgFiler f;
    EXPECT_EQ(Acad::eOk, m.dwgOutFields(&f));
    return std::string(f.bytes().begin(), f.bytes().end());
}

int Pocetaka(const wchar_t* vrsta)
{
    const auto& pozivi = host::StatusBarCalls();
    return (int)std::count_if(pozivi.begin(), pozivi.end(),
                              [&](const host::SStatusBarCall& p) { return p.kind == vrsta; });
}

class MrezaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacyMeshClasses(&gLegacyAppData, nullptr));
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
        m_oplata = static_cast<ClS3App*>(o)->GetOplate().GetAt(0);
        o->close();
        m_pozicija = Pozicija(215, 455, {TipskaMreza()});
        host::ClearCommandLineOutput();
        host::ClearStatusBarCalls();
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        UnregisterLegacyMeshClasses();
        UnregisterLegacyClasses();
    }

    AcDbObjectId Pozicija(double b, double l, const std::vector<TipskaMreza>& tipovi)
    {
        auto* p = new ClPozicijaMreze;
        p->SetSheet(b, l, 15, 25);
        std::vector<ClTipMreze> t;
        for (const TipskaMreza& tip : tipovi)
            t.emplace_back(tip, 1);
        p->SetMeshTypes(t);
        ClOplata* o = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(o, m_oplata, AcDb::kForWrite));
        EXPECT_EQ(Acad::eOk, o->GetChildrenArray(ClPozicijaMreze::desc())->Append(p));
        o->close();
        const AcDbObjectId id = p->objectId();
        p->close();
        return id;
    }
    // A mesh read from the record, in model space under the position.
    AcDbObjectId Mreza(const std::string& zapis, AcDbObjectId pozicija = {})
    {
        if (pozicija.isNull()) pozicija = m_pozicija;
        auto* m = new ClMreza;
        EXPECT_EQ(Acad::eOk, Procitaj(*m, zapis));
        m->SetParentId(pozicija);
        const AcDbObjectId id = DodajUModel(m_db, m);
        ClPozicijaMreze* p = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForWrite));
        p->GetChildrenArray(ClMreza::desc())->AddUnique(id);
        p->close();
        ClMreza* otvorena = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(otvorena, id, AcDb::kForWrite));
        otvorena->addPersistentReactor(pozicija);
        otvorena->close();
        return id;
    }
    // The mesh drawn once as the host draws it: open for reading.
    AcGiWorldDraw& Nacrtaj(const AcDbObjectId& id)
    {
        m_wd.clear();
        ClMreza* m = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(m, id, AcDb::kForRead));
        m->worldDraw(&m_wd);
        m->close();
        return m_wd;
    }
    template <class F> void Citaj(const AcDbObjectId& id, F f)
    {
        ClMreza* m = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(m, id, AcDb::kForRead));
        f(*m);
        m->close();
    }

    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
    AcDbObjectId m_oplata, m_pozicija;
    AcGiWorldDraw m_wd;
};
} // namespace

// Versions 1 and 2 drop their sheets (version 1 also has no start overlap); version 3 keeps
// them and writes back as it was read; the area read is the area tiled.
TEST_F(MrezaTest, OldRecordsDropTheirSheetsTheNewestKeepsThem)
{
    ClTabla list;
    list.SetMark(3);
    AcDbDwgFiler f;
    list.dwgOutFields(&f);
    const std::string jedna =
        CLegacyZapis().I(1).R(std::string(f.bytes().begin(), f.bytes().end())).Bajtovi();
    struct SSlucaj
    {
        int verzija, preklop, tabli;
    } slucajevi[] = {{1, 0, 0}, {2, 2, 0}, {3, 2, 1}};
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.verzija);
        ClMreza m;
        const std::string zapis = MrezaZapis(s.verzija, jedna);
        ASSERT_EQ(Acad::eOk, Procitaj(m, zapis));
        EXPECT_EQ(s.preklop, m.GetPocetniPreklop());
        EXPECT_EQ(s.tabli, m.GetSheets().GetSize());
        EXPECT_EQ(15, m.GetDB());
        EXPECT_EQ(25, m.GetDL());
        EXPECT_EQ(1, m.GetObostrano());
        EXPECT_EQ(1, m.GetDijagonal());
        EXPECT_TRUE(m.GetArea().IsSameShape(Pravougaonik(500, 300)));
        if (s.verzija == 3)
        {
            EXPECT_EQ(zapis, Zapis(m));
            EXPECT_EQ(3, m.GetSheets().ElementAt(0).GetMark());
        }
    }
}

// A damaged record is refused and the mesh stays as it was.
TEST_F(MrezaTest, DamagedRecordsAreRefused)
{
    const std::string prava = MrezaZapis(3);
    struct SSlucaj
    {
        const char* ime;
        std::string zapis;
    } slucajevi[] = {
        {"version 4", MrezaZapis(4)},
        {"version 0", MrezaZapis(0)},
        {"a sheet count past the bytes", MrezaZapis(3, CLegacyZapis().I(1000).Bajtovi())},
        {"a negative sheet count", MrezaZapis(3, CLegacyZapis().I(-1).Bajtovi())},
        {"a sheet refused", MrezaZapis(3, CLegacyZapis().I(1).I(9).R(std::string(200, '\0')).Bajtovi())},
        {"an image past the end",
         MrezaZapis(3, CLegacyZapis().I(0).Bajtovi(), CLegacyZapis().I(1 << 20).Bajtovi())},
        {"cut short", prava.substr(0, prava.size() - 3)},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        ClMreza m;
        ASSERT_EQ(Acad::eOk, Procitaj(m, MrezaZapis(2)));
        const std::string pre = Zapis(m);
        EXPECT_NE(Acad::eOk, Procitaj(m, s.zapis));
        EXPECT_EQ(pre, Zapis(m));
    }
}

// The first draw of a mesh read without sheets tiles it from its position's sheet, the meter
// showing the phases and restored, numbers the sheets and draws them; drawing it again does not
// tile; moving a vertex of the area tiles again.
TEST_F(MrezaTest, TheFirstDrawTilesAnUnchangedAreaDrawsAsItIs)
{
    const AcDbObjectId id = Mreza(MrezaZapis(1));
    Nacrtaj(id);
    int tabli = 0;
    Citaj(id,
          [&](const ClMreza& m)
          {
              tabli = m.GetSheets().GetSize();
              ASSERT_GT(tabli, 1);
              bool secen = false;
              for (int i = 0; i < tabli; ++i)
              {
                  const ClTabla& t = m.GetSheets().ElementAt(i);
                  EXPECT_EQ(id, t.GetMeshId());
                  secen = secen || t.IsCut();
                  EXPECT_EQ(t.IsCut() ? 1 : 0, t.GetMark() > 0 ? 1 : 0);
              }
              EXPECT_TRUE(secen);
          });
    EXPECT_GE(Pocetaka(L"meter"), 1);
    ASSERT_FALSE(host::StatusBarCalls().empty());
    EXPECT_EQ(L"restore", host::StatusBarCalls().back().kind);
    EXPECT_FALSE(m_wd.geometry().primitives().empty());
    EXPECT_EQ(L"", host::CommandLineOutput());

    host::ClearStatusBarCalls();
    Nacrtaj(id);
    EXPECT_EQ(0, Pocetaka(L"meter"));

    {
        ClMreza* m = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(m, id, AcDb::kForWrite));
        s3kernel::EntPov a = m->GetArea();
        a.Outline().Vertices().ElementAt(2).x += 300;
        m->SetArea(a);
        m->close();
    }
    Nacrtaj(id);
    EXPECT_GE(Pocetaka(L"meter"), 1);
    Citaj(id, [&](const ClMreza& m) { EXPECT_NE(tabli, m.GetSheets().GetSize()); });
}

// A tiling that fails (a sheet no larger than its overlap) keeps the mesh without sheets, draws
// its outline and says so once.
TEST_F(MrezaTest, AFailedTilingKeepsTheMeshAndWarnsOnce)
{
    const AcDbObjectId id = Mreza(MrezaZapis(1), Pozicija(10, 10, {TipskaMreza()}));
    Nacrtaj(id);
    // The meter, when it showed, is restored on this path too.
    if (!host::StatusBarCalls().empty())
    {
        EXPECT_EQ(L"restore", host::StatusBarCalls().back().kind);
    }
    Nacrtaj(id);
    EXPECT_EQ(L"mesh: warning 016\n", host::CommandLineOutput());
    Citaj(id,
          [&](const ClMreza& m)
          {
              EXPECT_FALSE(m.isErased());
              EXPECT_EQ(0, m.HasSheets());
          });
    EXPECT_FALSE(m_wd.geometry().primitives().empty());
}

// The marks of cut sheets run over all meshes of the position: equal sheets of two meshes share
// their marks.
TEST_F(MrezaTest, SheetsAreNumberedAcrossThePositionsMeshes)
{
    const AcDbObjectId prva = Mreza(MrezaZapis(1));
    const AcDbObjectId druga = Mreza(MrezaZapis(1));
    Nacrtaj(prva);
    Nacrtaj(druga);
    std::vector<int32_t> oznake[2];
    int i = 0;
    for (const AcDbObjectId& id : {prva, druga})
        Citaj(id,
              [&](const ClMreza& m)
              {
                  for (int k = 0; k < m.GetSheets().GetSize(); ++k)
                      oznake[i].push_back(m.GetSheets().ElementAt(k).GetMark());
              }),
            ++i;
    EXPECT_EQ(oznake[0], oznake[1]);
    EXPECT_NE(std::vector<int32_t>(oznake[0].size(), 0), oznake[0]);
}

// Regenerating a position's children renumbers its meshes' sheets and opens its meshes in
// section for writing, so that they draw again; a child on a locked layer stops it all.
TEST_F(MrezaTest, RegeneratingThePositionsChildren)
{
    AcDbLayerTable* slojevi = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getLayerTable(slojevi, AcDb::kForWrite));
    auto* zakljucan = new AcDbLayerTableRecord;
    zakljucan->setName(L"K");
    zakljucan->setIsLocked(true);
    ASSERT_EQ(Acad::eOk, slojevi->add(zakljucan));
    zakljucan->close();
    slojevi->close();
    const AcDbObjectId mreza = Mreza(MrezaZapis(1));
    Nacrtaj(mreza);
    auto Oznake = [&]
    {
        std::vector<int32_t> o;
        Citaj(mreza,
              [&](const ClMreza& m)
              {
                  for (int k = 0; k < m.GetSheets().GetSize(); ++k)
                      o.push_back(m.GetSheets().ElementAt(k).GetMark());
              });
        return o;
    };
    const std::vector<int32_t> oznake = Oznake();
    ASSERT_NE(std::vector<int32_t>(oznake.size(), 0), oznake);
    auto* u = new ClMrezaUPreseku;
    s3poly::ClGePolyline3d trag;
    trag.AppendPoint(AcGePoint3d(0, 0, 0));
    trag.AppendPoint(AcGePoint3d(100, 0, 0));
    u->SetGeometry(trag);
    u->SetParentId(m_pozicija);
    const AcDbObjectId uPreseku = DodajUModel(m_db, u);
    {
        ClPozicijaMreze* p = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(p, m_pozicija, AcDb::kForWrite));
        p->GetChildrenArray(ClMrezaUPreseku::desc())->AddUnique(uPreseku);
        p->close();
    }
    for (bool naZakljucanom : {true, false})
    {
        SCOPED_TRACE(naZakljucanom);
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(e, uPreseku, AcDb::kForWrite));
        ASSERT_EQ(Acad::eOk, e->setLayer(naZakljucanom ? L"K" : L"0"));
        e->close();
        ClMreza* m = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(m, mreza, AcDb::kForWrite));
        m->ClearSheetMarks();
        m->close();
        ASSERT_EQ(Acad::eOk, acdbOpenObject(e, uPreseku, AcDb::kForRead));
        const uint64_t pre = e->changeStamp();
        e->close();
        ClPozicijaMreze* p = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(p, m_pozicija, AcDb::kForRead));
        p->RegenerateChildren();
        p->close();
        EXPECT_EQ(naZakljucanom ? std::vector<int32_t>(oznake.size(), 0) : oznake, Oznake());
        ASSERT_EQ(Acad::eOk, acdbOpenObject(e, uPreseku, AcDb::kForRead));
        EXPECT_EQ(!naZakljucanom, e->changeStamp() != pre);
        e->close();
    }
    EXPECT_EQ(L"", host::CommandLineOutput());
}

// Markers run over the sheets in order: 0 is the first sheet's diagonal, a marker past the last
// sheet finds none and snaps nothing.
TEST_F(MrezaTest, SelectionMarkersRunOverTheSheets)
{
    const AcDbObjectId id = Mreza(MrezaZapis(1));
    Nacrtaj(id);
    Citaj(id,
          [&](const ClMreza& m)
          {
              int ukupno = 0;
              for (int k = 0; k < m.GetSheets().GetSize(); ++k)
                  ukupno += m.GetSheets().ElementAt(k).GetSegmentCount();
              const int prvi = m.GetSheets().ElementAt(0).GetSegmentCount();
              struct
              {
                  Adesk::LongPtr marker;
                  int list;
                  Adesk::LongPtr lokalni;
              } slucajevi[] = {
                  {0, 0, 0},
                  {1, 0, 1},
                  {prvi, 0, prvi},
                  {prvi + 1, 1, 1},
                  {ukupno, m.GetSheets().GetSize() - 1, -1},
                  {ukupno + 1, -1, -1},
              };
              for (const auto& s : slucajevi)
              {
                  SCOPED_TRACE(s.marker);
                  Adesk::LongPtr marker = s.marker;
                  EXPECT_EQ(s.list, m.FindSheetOfMarker(marker));
                  if (s.lokalni >= 0)
                  {
                      EXPECT_EQ(s.lokalni, marker);
                  }
              }
              AcGePoint3dArray tacke;
              AcDbIntArray ids;
              EXPECT_EQ(Acad::eOk, m.getOsnapPoints(AcDb::kOsModeEnd, ukupno + 1, AcGePoint3d(),
                                                    AcGePoint3d(), AcGeMatrix3d(), tacke, ids));
              EXPECT_EQ(0, tacke.length());
              EXPECT_EQ(Acad::eOk, m.getOsnapPoints(AcDb::kOsModeEnd, 1, AcGePoint3d(), AcGePoint3d(),
                                                    AcGeMatrix3d(), tacke, ids));
              EXPECT_GT(tacke.length(), 0);
          });
}

// The mesh classes under their DXF names, application, DWG version and release; a second set-up
// sets the kernel's tolerance again, keeps the classes and adds no second reactor; another class under one of
// the names registers nothing; the clean-up takes them away.
TEST_F(MrezaTest, RegistrationOfTheMeshClasses)
{
    for (auto [ime, roditelj, dxf] :
         {std::tuple{L"ClPozicijaMreze", L"ClPozicijaMrezeBase", L"DXFPOZICIJAMREZE"},
          std::tuple{L"ClMreza", L"S3DbEntity", L"DXFMREZA"},
          std::tuple{L"ClMrezaUPreseku", L"S3DbPoly", L"DXFMREZAUPRESEKU"}})
    {
        SCOPED_TRACE(testing::Message() << ime);
        AcRxClass* k = acrxFindClass(ime);
        ASSERT_NE(nullptr, k);
        EXPECT_STREQ(roditelj, k->myParent()->name());
        EXPECT_EQ(k, acrxFindClassByDxfName(dxf));
        EXPECT_STREQ(L"Stavrix3", k->appName());
        EXPECT_EQ(0, k->proxyFlags());
        EXPECT_EQ(29, k->dwgVersion());
        EXPECT_EQ(6, k->maintenanceVersion());
    }
    // The kernel takes the module's equal-point tolerance at every set-up.
    s3kernel::SetKernelTolerance(1e-2);
    AcRxClass* mreza = acrxFindClass(L"ClMreza");
    ASSERT_EQ(1, RegisterLegacyMeshClasses(&gLegacyAppData, nullptr));
    EXPECT_EQ(gLegacyTol.equalPoint(), s3kernel::KernelTolerance());
    EXPECT_EQ(1e-4, s3kernel::KernelTolerance());
    EXPECT_EQ(mreza, acrxFindClass(L"ClMreza"));
    int reaktora = 0;
    for (AcEditorReactor* r : acedEditor->reactors())
        reaktora += r == &LegacyMeshEdReactor();
    EXPECT_EQ(1, reaktora);
    EXPECT_EQ(L"", host::CommandLineOutput());

    UnregisterLegacyMeshClasses();
    EXPECT_EQ(nullptr, acrxFindClass(L"ClMreza"));
    EXPECT_EQ(nullptr, acrxFindClass(L"ClPozicijaMreze"));
    EXPECT_EQ(nullptr, acrxFindClass(L"ClMrezaUPreseku"));
    for (AcEditorReactor* r : acedEditor->reactors())
        EXPECT_NE(r, &LegacyMeshEdReactor());

    // Another class under the mesh's name.
    AcRxClass* tudja = newAcRxClass(L"ClMreza", L"S3DbPoly", 0, 0, 0, nullptr, L"DXFMREZA", L"Stavrix3");
    ASSERT_NE(nullptr, tudja);
    RegisterLegacyMeshClasses(&gLegacyAppData, nullptr);
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Class mismatch"));
    EXPECT_EQ(tudja, acrxFindClass(L"ClMreza"));
    EXPECT_EQ(nullptr, acrxFindClass(L"ClPozicijaMreze"));
    UnregisterLegacyMeshClasses();
    EXPECT_EQ(tudja, acrxFindClass(L"ClMreza"));
    deleteAcRxClass(tudja);
    ASSERT_EQ(1, RegisterLegacyMeshClasses(&gLegacyAppData, nullptr));
}

// A line meets the mesh where it crosses the segment a marker names: the first sheet's first
// side, or its diagonal; a marker past the last sheet meets nothing.
TEST_F(MrezaTest, IntersectionThroughTheSegmentOfAMarker)
{
    const AcDbObjectId id = Mreza(MrezaZapis(1));
    Nacrtaj(id);
    Citaj(id,
          [&](const ClMreza& m)
          {
              const ClTabla& prvi = m.GetSheets().ElementAt(0);
              std::unique_ptr<AcGeCurve3d> strana(prvi.GetSegmentGeometry(1, m.GetDijagonal()));
              ASSERT_EQ(AcGe::kLineSeg3d, strana->type());
              const auto& s = static_cast<const AcGeLineSeg3d&>(*strana);
              const AcGePoint3d sredina = s.midPoint();
              const AcGeVector3d d = s.endPoint() - s.startPoint();
              const AcGeVector3d popreko = AcGeVector3d(-d.y, d.x, 0).normal() * 10;
              AcDbLine linija(sredina - popreko, sredina + popreko);
              int ukupno = 0;
              for (int k = 0; k < m.GetSheets().GetSize(); ++k)
                  ukupno += m.GetSheets().ElementAt(k).GetSegmentCount();
              for (auto [marker, tacaka] : {std::pair{1, 1}, {ukupno + 1, 0}})
              {
                  SCOPED_TRACE(marker);
                  AcGePoint3dArray tacke;
                  EXPECT_EQ(Acad::eOk, m.intersectWith(&linija, AcDb::kOnBothOperands, tacke, marker, 0));
                  ASSERT_EQ(tacaka, tacke.length());
                  if (tacaka)
                  {
                      EXPECT_TRUE(tacke[0].isEqualTo(sredina));
                  }
              }
          });
}

// A mesh missing from its position's list is put back by its check, which tells it; one listed
// is left alone.
TEST_F(MrezaTest, CheckPutsTheMeshBackIntoItsPositionsList)
{
    const AcDbObjectId id = Mreza(MrezaZapis(1));
    {
        ClPozicijaMreze* p = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(p, m_pozicija, AcDb::kForWrite));
        p->GetChildrenArray(ClMreza::desc())->Remove(id);
        p->close();
    }
    for (int krug : {0, 1})
    {
        SCOPED_TRACE(krug);
        host::ClearCommandLineOutput();
        ClMreza* m = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(m, id, AcDb::kForRead));
        m->CheckParentLinks();
        m->close();
        EXPECT_EQ(krug == 0, host::CommandLineOutput().find(L"C&R") != std::wstring::npos)
            << host::CommandLineOutput();
        ClPozicijaMreze* p = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(p, m_pozicija, AcDb::kForRead));
        EXPECT_EQ(0, p->GetChildrenArray(ClMreza::desc())->Find(id));
        p->close();
    }
}

// An audit of the drawing finds a plan mesh and a mesh in section sound when it opens them for
// writing; open for reading, their audit is refused and changes nothing.
TEST_F(MrezaTest, AuditAsksForWriteAccess)
{
    auto* uPreseku = new ClMrezaUPreseku;
    s3poly::ClGePolyline3d trag;
    trag.AppendPoint(AcGePoint3d(0, 0, 0));
    trag.AppendPoint(AcGePoint3d(100, 0, 0));
    uPreseku->SetGeometry(trag);
    uPreseku->SetParentId(m_pozicija);
    for (const AcDbObjectId& id : {Mreza(MrezaZapis(3)), DodajUModel(m_db, uPreseku)})
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForRead));
        SCOPED_TRACE(testing::Message() << o->isA()->name());
        AcDbAuditInfo info(true);
        const uint64_t pre = o->changeStamp();
        EXPECT_EQ(Acad::eNotOpenForWrite, o->audit(&info));
        EXPECT_EQ(pre, o->changeStamp());
        ASSERT_EQ(Acad::eOk, o->upgradeOpen());
        EXPECT_EQ(Acad::eOk, o->audit(&info));
        EXPECT_EQ(0, info.numErrors());
        EXPECT_EQ(0, info.numFixes());
        EXPECT_EQ(Acad::eOk, o->close());
    }
}
} // namespace MrezaTests
