// A small legacy drawing of one mesh position with a mesh in plan (no sheets yet, as an old
// record reads) and a mesh in section, written by the legacy classes and saved as the host saves
// (the example script's input): drawn unconverted it tiles itself and draws its sheets, saved and
// read again it is the same; converted it becomes a tiled mesh and a mesh in section with its
// label. A section with two meshes, unconverted, is plotted.
#include "s3convert/convert/Stavrix3InterfaceImp.h"
#include "s3convert/convert/LegacyDrawing.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/S3DbObject.h"
#include "s3convert/Mesh/Mreza.h"
#include "s3convert/Mesh/MrezaUPreseku.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "s3convert/Mesh/Registracija.h"
#include "entitystore/Dokument.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/Referenca.h"
#include "testkit/CommandLineFixture.h"
#include "testkit/DodajUModel.h"
#include "testkit/SkriptaHosta.h"
#include "testkit/TestKlase.h"
#include "testkit/Uzorak.h"
#include "host/AcDbPolyline.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/DbSymbolTable.h"
#include "host/DxfDrawingReader.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace LegacyMrezeCrtezTests
{
namespace
{
const char kDemo[] = "scripts/demo-s2000-meshes.dxf";
// 1 January 2000, 00:00 UTC: the creation time of every legacy object and entity.
constexpr int32_t kVreme = 946684800;

// The record read back with the fixed creation time in place of its own: the first int32 equal
// to its time after the base's version (2 for an object, 4 for an entity).
bool FiksirajVreme(const AcDbObjectId& id)
{
    AcDbObject* o = nullptr;
    if (acdbOpenObject(o, id, AcDb::kForWrite) != Acad::eOk) return false;
    AcDbDwgFiler pisac;
    pisac.setDatabase(o->database());
    bool ok = o->dwgOutFields(&pisac) == Acad::eOk;
    std::vector<BYTE> bajtovi = pisac.bytes();
    const auto* e = dynamic_cast<const S3DbEntity*>(o);
    const auto* ob = dynamic_cast<const S3DbObject*>(o);
    const int32_t verzija = e ? 4 : 2, vreme = e ? e->GetCreationTime() : ob ? ob->GetCreationTime() : 0;
    bool nadjeno = false;
    for (size_t i = 0; ok && !nadjeno && i + 8 <= bajtovi.size(); ++i)
        if (std::memcmp(bajtovi.data() + i, &verzija, 4) == 0 &&
            std::memcmp(bajtovi.data() + i + 4, &vreme, 4) == 0)
        {
            std::memcpy(bajtovi.data() + i + 4, &kVreme, 4);
            nadjeno = true;
        }
    if (nadjeno)
    {
        AcDbDwgFiler citac(bajtovi);
        citac.setDatabase(o->database());
        ok = o->dwgInFields(&citac) == Acad::eOk;
    }
    o->close();
    return ok && nadjeno;
}

s3kernel::PolyLine Pravougaonik(double x0, double y0, double x1, double y1)
{
    int status = 0;
    return s3kernel::PolyLine(s3kernel::KernelBox2d{x0, y0, x1, y1}, status);
}

// Position IV of "Ploca" (R-126 sheets of 215 x 455, overlaps 15 and 25), a 700 x 500 slab with
// an opening under a mesh, and a mesh in section along the slab's edge below it.
void NapisiLegacyCrtez(AcDbDatabase& db)
{
    ASSERT_EQ(Acad::eOk, ClS3App::EnsureLegacyData(&db));
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, false, &db));
    auto* koren = static_cast<ClS3App*>(o);
    koren->SetMatrix(AcGeMatrix3d::scaling(1.0 / 50));
    ClOplata* oplata = nullptr;
    ASSERT_EQ(Acad::eOk,
              acdbOpenObject(oplata, koren->GetChildrenArray(ClOplata::desc())->GetAt(0), AcDb::kForWrite));
    oplata->SetNaziv(L"Ploca");
    auto* p = new ClPozicijaMreze;
    p->SetNumber(4);
    p->SetMeshTypes({ClTipMreze(TipskaMreza(), 2)});
    p->SetSheet(215, 455, 15, 25);
    ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaMreze::desc())->Append(p));
    const AcDbObjectId idPozicije = p->objectId();
    p->close();
    oplata->close();
    koren->close();

    auto* m = new ClMreza;
    int status = 0;
    s3kernel::EntPov ploca(Pravougaonik(0, 0, 700, 500), status);
    ploca.AddHole(Pravougaonik(300, 200, 400, 280));
    m->SetArea(ploca);
    m->SetTiling(15, 25, 1, 0, 0, 2);
    m->SetOptions(0, 0);
    m->SetParentId(idPozicije);
    auto* u = new ClMrezaUPreseku;
    s3poly::ClGePolyline3d trag;
    trag.AppendPoint(AcGePoint3d(0, -150, 0));
    trag.AppendPoint(AcGePoint3d(700, -150, 0));
    u->SetGeometry(trag);
    u->SetLabel(0.3, AcGePoint3d(150, -100, 0), AcGeVector3d(1, 0, 0));
    u->SetParentId(idPozicije);
    for (S3DbEntity* e : std::initializer_list<S3DbEntity*>{m, u})
    {
        const bool mreza = e == m;
        const AcDbObjectId id = DodajUModel(db, e);
        ClPozicijaMreze* pm = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(pm, idPozicije, AcDb::kForWrite));
        pm->GetChildrenArray(mreza ? ClMreza::desc() : ClMrezaUPreseku::desc())->AddUnique(id);
        pm->close();
        AcDbEntity* otvoren = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(otvoren, id, AcDb::kForWrite));
        otvoren->addPersistentReactor(idPozicije);
        otvoren->close();
        EXPECT_TRUE(FiksirajVreme(id));
    }
    // And every legacy object of the two dictionaries.
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(Acad::eOk, db.getNamedObjectsDictionary(named, AcDb::kForRead));
    for (const wchar_t* ime : {L"DictS3", L"DictS3Id"})
    {
        AcDbObjectId idRecnika;
        ASSERT_EQ(Acad::eOk, named->getAt(ime, idRecnika));
        AcDbDictionary* recnik = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(recnik, idRecnika, AcDb::kForRead));
        std::unique_ptr<AcDbDictionaryIterator> it(recnik->newIterator());
        for (; !it->done(); it->next())
            EXPECT_TRUE(FiksirajVreme(it->objectId()));
        recnik->close();
    }
    named->close();
}

std::string Procitaj(const std::string& putanja)
{
    std::ifstream ulaz(std::string(STV_SOURCE_DIR) + "/" + putanja, std::ios::binary);
    std::stringstream s;
    s << ulaz.rdbuf();
    return s.str();
}

// Each entity of model space, open for reading as the host draws it.
void ZaSvaki(AcDbDatabase& db, const std::function<void(AcDbEntity&)>& f)
{
    AcDbBlockTable* blokovi = nullptr;
    ASSERT_EQ(Acad::eOk, db.getBlockTable(blokovi, AcDb::kForRead));
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(Acad::eOk, blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead));
    blokovi->close();
    AcDbBlockTableRecordIterator* i = nullptr;
    model->newIterator(i);
    std::unique_ptr<AcDbBlockTableRecordIterator> it(i);
    for (; it && !it->done(); it->step())
    {
        AcDbEntity* e = nullptr;
        if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
        f(*e);
        e->close();
    }
    model->close();
}

class LegacyMrezeCrtezTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacyMeshClasses(&gLegacyAppData, nullptr));
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        UnregisterLegacyMeshClasses();
        UnregisterLegacyClasses();
        CommandLineFixture::TearDown();
    }
};
} // namespace

// The writer makes the example's input byte for byte (with STV_SNIMI_UZORKE=1 it writes it).
TEST_F(LegacyMrezeCrtezTest, TheWriterMakesTheExampleDrawing)
{
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbDatabase db;
    NapisiLegacyCrtez(db);
    uzorak::Proveri(kDemo, Tekst(db));
}

// Drawn unconverted, open for reading as a regeneration draws, the mesh tiles itself, numbers
// its cut sheets and draws them; the mesh in section draws its trace and label. Saved and read
// again, the drawing keeps the sheets and draws the same.
TEST_F(LegacyMrezeCrtezTest, DrawnUnconvertedTheMeshTilesItselfAndKeepsItsSheets)
{
    AcDbDatabase db(false);
    std::wstring zasto;
    ASSERT_EQ(Acad::eOk, DxfDrawingReader(db).read(Procitaj(kDemo), &zasto)) << zasto;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    auto Nacrtaj = [](AcDbDatabase& crtez)
    {
        std::vector<size_t> primitiva;
        int tabli = -1;
        ZaSvaki(crtez,
                [&](AcDbEntity& e)
                {
                    AcGiWorldDraw wd;
                    e.worldDraw(&wd);
                    primitiva.push_back(wd.geometry().primitives().size());
                    if (const auto* m = dynamic_cast<const ClMreza*>(&e)) tabli = m->GetSheets().GetSize();
                });
        return std::pair{primitiva, tabli};
    };
    const auto [primitiva, tabli] = Nacrtaj(db);
    ASSERT_EQ(2u, primitiva.size());
    EXPECT_GT(tabli, 4);
    EXPECT_GT(primitiva[0], (size_t)tabli * 4);
    EXPECT_GT(primitiva[1], 3u);
    EXPECT_EQ(std::wstring::npos, host::CommandLineOutput().find(L"warning")) << host::CommandLineOutput();

    const std::string sacuvan = Tekst(db);
    AcDbDatabase opet(false);
    ASSERT_EQ(Acad::eOk, DxfDrawingReader(opet).read(sacuvan, &zasto)) << zasto;
    acdbHostApplicationServices()->setWorkingDatabase(&opet);
    EXPECT_EQ(sacuvan, Tekst(opet));
    EXPECT_EQ(Nacrtaj(opet), std::pair(primitiva, tabli));
}

// Converted, the drawing holds a tiled mesh and a mesh in section of the converted position, and
// nothing legacy is left.
TEST_F(LegacyMrezeCrtezTest, ConvertedIntoATiledMeshAndAMeshInSection)
{
    AcDbDatabase db(false);
    std::wstring zasto;
    ASSERT_EQ(Acad::eOk, DxfDrawingReader(db).read(Procitaj(kDemo), &zasto)) << zasto;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    ASSERT_TRUE(IsLegacyDrawing(&db));
    ASSERT_TRUE(CDokument::InitDocument(&db));
    host::ClearCommandLineOutput();
    CStavrix3InterfaceImp imp;
    imp.Convert();
    const std::wstring ispis = host::CommandLineOutput();
    EXPECT_NE(std::wstring::npos,
              ispis.find(L"Konverzija baze iz Stavrix 2000 u Stavrix 7 format zavrsena uspesno.\n"))
        << ispis;
    EXPECT_FALSE(IsLegacyDrawing(&db));
    int mreza = 0, uPreseku = 0, tabli = 0;
    AcDbObjectId idUPreseku;
    std::vector<std::pair<int, CId>> kote;
    ZaSvaki(db,
            [&](AcDbEntity& e)
            {
                if (const auto* m = dynamic_cast<const CMreza*>(&e))
                    ++mreza, tabli = m->GetArrTabli().GetSize();
                if (dynamic_cast<const CMrezaUPreseku*>(&e)) ++uPreseku, idUPreseku = e.objectId();
                if (const auto* k = dynamic_cast<const CKota*>(&e))
                    kote.emplace_back((int)k->GetKlasaStilaKotiranja(),
                                      k->CountEntities() == 1 ? k->GetEntity(0) : CId());
            });
    EXPECT_EQ(1, mreza);
    EXPECT_EQ(1, uPreseku);
    EXPECT_GT(tabli, 4);
    // The mesh in section carries its label, a dimension of the mesh-in-section class.
    EXPECT_EQ((std::vector<std::pair<int, CId>>{{6, CId(idUPreseku)}}), kote);
}

// A slab 400 x 20 cut by a section, its lower mesh (position I) and its upper mesh (position II)
// in section, opened without conversion and plotted: both traces show along the slab and
// their leaders run from their anchors to labels put below and above the slab.
TEST_F(LegacyMrezeCrtezTest, TwoMeshesInASectionPlotted)
{
    // Each mesh's position number, the height of its trace, its label's fraction and point.
    struct SMreza
    {
        int broj;
        double y, udeo;
        AcGePoint3d oznaka;
    } mreze[] = {{1, 3, 0.25, AcGePoint3d(40, -40, 0)}, {2, 17, 0.7, AcGePoint3d(240, 60, 0)}};
    CScratchFolder folder;
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        AcDbDatabase db;
        ASSERT_EQ(Acad::eOk, ClS3App::EnsureLegacyData(&db));
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, false, &db));
        auto* koren = static_cast<ClS3App*>(o);
        koren->SetMatrix(AcGeMatrix3d::scaling(1.0 / 20));
        ClOplata* oplata = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, koren->GetChildrenArray(ClOplata::desc())->GetAt(0),
                                            AcDb::kForWrite));
        std::vector<AcDbObjectId> pozicije;
        for (const SMreza& m : mreze)
        {
            auto* p = new ClPozicijaMreze;
            p->SetNumber(m.broj);
            p->SetMeshTypes({ClTipMreze(TipskaMreza(), 1)});
            p->SetSheet(215, 455, 15, 25);
            ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaMreze::desc())->Append(p));
            pozicije.push_back(p->objectId());
            p->close();
        }
        oplata->close();
        koren->close();
        auto* ploca = new AcDbPolyline;
        for (auto [x, y] : {std::pair{0.0, 0.0}, {400.0, 0.0}, {400.0, 20.0}, {0.0, 20.0}})
            ploca->addVertexAt(ploca->numVerts(), AcGePoint2d(x, y));
        ploca->setClosed(true);
        DodajUModel(db, ploca);
        for (size_t i = 0; i < std::size(mreze); ++i)
        {
            auto* u = new ClMrezaUPreseku;
            s3poly::ClGePolyline3d trag;
            for (double x : {3.0, 397.0})
                trag.AppendPoint(AcGePoint3d(x, mreze[i].y, 0));
            u->SetGeometry(trag);
            u->SetLabel(mreze[i].udeo, mreze[i].oznaka, AcGeVector3d(1, 0, 0));
            u->SetParentId(pozicije[i]);
            const AcDbObjectId id = DodajUModel(db, u);
            ClPozicijaMreze* pm = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(pm, pozicije[i], AcDb::kForWrite));
            pm->GetChildrenArray(ClMrezaUPreseku::desc())->AddUnique(id);
            pm->close();
        }
        std::ofstream(folder.Path() / "legacy-section-meshes.dxf") << Tekst(db);
    }
    std::ofstream(folder.Path() / "meshes.scr")
        << "OPEN legacy-section-meshes.dxf\nPLOT legacy-section-meshes.png -20,-80 420,100\n";
    setenv("STV_LEGACY_NO_CONVERT", "1", 1);
    int kod = -1;
    const std::string out =
        RunProgram("cd '" + folder.Path().string() + "' && STV_REGISTRY_DIR='" + folder.Path().string() +
                       "/registry' " + STV_BIN_DIR + "/cadhost meshes.scr 2>&1",
                   kod);
    unsetenv("STV_LEGACY_NO_CONVERT");
    ASSERT_EQ(0, kod) << out;
    ASSERT_NE(std::string::npos, out.find("Drawing plotted: legacy-section-meshes.png")) << out;
    cairo_surface_t* png =
        cairo_image_surface_create_from_png((folder.Path() / "legacy-section-meshes.png").c_str());
    ASSERT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(png));
    cairo_surface_flush(png);
    // Whether a pixel within two of the point is of the kind (the window of 440 x 180 fills the
    // picture but its margin of 100 pixels).
    const double s = (cairo_image_surface_get_width(png) - 200) / 440.0;
    auto Ima = [&](double x, double y, auto vrsta)
    {
        const int cx = (int)std::lround(100 + (x + 20) * s), cy = (int)std::lround(100 + (100 - y) * s);
        for (int py = cy - 2; py <= cy + 2; ++py)
            for (int px = cx - 2; px <= cx + 2; ++px)
            {
                const unsigned char* red =
                    cairo_image_surface_get_data(png) + (size_t)py * cairo_image_surface_get_stride(png);
                const uint32_t c = ((const uint32_t*)red)[px] & 0xFFFFFF;
                if (vrsta(c >> 16, (c >> 8) & 0xFF, c & 0xFF)) return true;
            }
        return false;
    };
    // The thin traces blend with the paper: red and blue well above green.
    auto Ljubicasta = [](unsigned r, unsigned g, unsigned b) { return r > g + 0x40 && b > g + 0x40; };
    auto Tamna = [](unsigned r, unsigned g, unsigned b) { return r < 0x60 && g < 0x60 && b < 0x60; };
    for (const SMreza& m : mreze)
    {
        SCOPED_TRACE(m.broj);
        for (double x : {20.0, 200.0, 380.0})
            EXPECT_TRUE(Ima(x, m.y, Ljubicasta)) << x;
        // The leader half-way from its anchor on the trace to the label.
        const AcGePoint3d sidro(3 + m.udeo * 394, m.y, 0);
        EXPECT_TRUE(Ima((sidro.x + m.oznaka.x) / 2, (sidro.y + m.oznaka.y) / 2, Tamna));
    }
    EXPECT_FALSE(Ima(200, 10, Ljubicasta));
    EXPECT_FALSE(Ima(200, 10, Tamna));
    cairo_surface_destroy(png);
}
} // namespace LegacyMrezeCrtezTests
