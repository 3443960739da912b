// A small legacy drawing of one bar position cut by a cross section with a ladder label, written
// by the legacy classes and saved as the host saves (the example script's input), then opened
// and converted: the section in the drawing with its bars and label, saved and read again.
#include "s3convert/convert/Stavrix3InterfaceImp.h"
#include "s3convert/convert/LegacyDrawing.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/Presek/ElemPPresek.h"
#include "entitystore/Dokument.h"
#include "entitystore/PoprecniPresek.h"
#include "testkit/CommandLineFixture.h"
#include "testkit/DodajUModel.h"
#include "testkit/TestKlase.h"
#include "testkit/Uzorak.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/DbSymbolTable.h"
#include "host/DxfDrawingReader.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace LegacyPresekCrtezTests
{
namespace
{
const char kDemo[] = "scripts/demo-s2000-section.dxf";
// 1 January 2000, 00:00 UTC: the creation time of every legacy object and entity.
constexpr int32_t kVreme = 946684800;

// Position 1 of the formwork: a bar of diameter 1.6 along x.
class CPozicija : public ClPozicijaSipke
{
public:
    CPozicija()
    {
        m_nRedniBroj = 1;
        m_nCelik = 1;
        m_dPrecnik = 1.6;
        m_Fi = ClFi(L"16", 1.6, 1.578);
        m_Geometrija.AppendPoint(AcGePoint3d(0, 0, 0));
        m_Geometrija.AppendPoint(AcGePoint3d(300, 0, 0));
    }
};

// The section of four bars 10 apart with its ladder label and a comment.
class CPresek : public ClElemPPresek
{
public:
    explicit CPresek(const AcDbObjectId& pozicija)
    {
        m_CreationTime = kVreme;
        SetParentId(pozicija);
        SetPresek({AcGePoint3d(100, 100, 0), AcGePoint3d(110, 100, 0), AcGePoint3d(120, 100, 0),
                   AcGePoint3d(130, 100, 0)});
        SetKota(2, AcGePoint3d(115, 130, 0), AcGePoint3d(150, 130, 0), {});
        SetKomentar(L"gornja zona");
        SetSpecifikacija(1);
    }
};

// The record with the fixed creation time (after the host's 8 bytes and the base's version 2).
bool FiksirajVreme(AcDbObject* o)
{
    AcDbDwgFiler pisac;
    pisac.setDatabase(o->database());
    if (o->dwgOutFields(&pisac) != Acad::eOk) return false;
    std::vector<BYTE> bajtovi = pisac.bytes();
    int32_t verzija = 0;
    if (bajtovi.size() < 16) return false;
    std::memcpy(&verzija, bajtovi.data() + 8, 4);
    if (verzija != 2) return false;
    std::memcpy(bajtovi.data() + 12, &kVreme, 4);
    AcDbDwgFiler citac(bajtovi);
    citac.setDatabase(o->database());
    return o->dwgInFields(&citac) == Acad::eOk;
}

bool FiksirajVreme(const AcDbObjectId& id)
{
    AcDbObject* o = nullptr;
    if (acdbOpenObject(o, id, AcDb::kForWrite) != Acad::eOk) return false;
    const bool ok = FiksirajVreme(o);
    o->close();
    return ok;
}

void NapisiLegacyCrtez(AcDbDatabase& db)
{
    ASSERT_EQ(Acad::eOk, ClS3App::EnsureLegacyData(&db));
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, false, &db));
    auto* koren = static_cast<ClS3App*>(o);
    koren->SetMatrix(AcGeMatrix3d::scaling(1.0 / 50));
    const AcDbObjectId idKorena = koren->objectId();
    ClOplata* oplata = nullptr;
    ASSERT_EQ(Acad::eOk,
              acdbOpenObject(oplata, koren->GetChildrenArray(ClOplata::desc())->GetAt(0), AcDb::kForWrite));
    oplata->SetNaziv(L"Greda");
    const AcDbObjectId idOplate = oplata->objectId();
    auto* p = new CPozicija;
    ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
    const AcDbObjectId idPozicije = p->objectId();
    p->close();
    oplata->close();
    koren->close();
    const AcDbObjectId idPreseka = DodajUModel(db, new CPresek(idPozicije));
    ASSERT_FALSE(idPreseka.isNull());
    ClPozicijaSipke* pozicija = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(pozicija, idPozicije, AcDb::kForWrite));
    pozicija->GetChildrenArray(ClElemPPresekBase::desc())->AddUnique(idPreseka);
    pozicija->close();
    for (const AcDbObjectId& id : {idKorena, idOplate, idPozicije})
        EXPECT_TRUE(FiksirajVreme(id));
    // And every other legacy object of the two dictionaries (the id counter among them).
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

// What the sections of model space draw: per section its circles and its other primitives.
std::vector<std::pair<int, int>> Preseci(AcDbDatabase& db)
{
    std::vector<std::pair<int, int>> rezultat;
    AcDbBlockTable* blokovi = nullptr;
    if (db.getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk) return rezultat;
    AcDbBlockTableRecord* model = nullptr;
    const Acad::ErrorStatus es = blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blokovi->close();
    if (es != Acad::eOk) return rezultat;
    AcDbBlockTableRecordIterator* i = nullptr;
    model->newIterator(i);
    std::unique_ptr<AcDbBlockTableRecordIterator> it(i);
    for (; it && !it->done(); it->step())
    {
        AcDbEntity* e = nullptr;
        if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
        if (CPoprecniPresek::cast(e))
        {
            AcGiWorldDraw wd;
            e->worldDraw(&wd);
            int krugova = 0, ostalih = 0;
            for (const auto& p : wd.geometry().primitives())
                (p.kind == AcGiWorldGeometry::Primitive::kCircle ? krugova : ostalih)++;
            rezultat.push_back({krugova, ostalih});
        }
        e->close();
    }
    model->close();
    return rezultat;
}

class LegacyPresekCrtezTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySectionElementClasses(&gLegacyAppData, nullptr));
        m_stariStandard = gLegacyAppData.m_nStandard;
        gLegacyAppData.m_nStandard = 4;
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        gLegacyAppData.m_nStandard = m_stariStandard;
        UnregisterLegacySectionElementClasses();
        UnregisterLegacyClasses();
        CommandLineFixture::TearDown();
    }
    int m_stariStandard = 0;
};
} // namespace

// The writer makes the example's input byte for byte (with STV_SNIMI_UZORKE=1 it writes it).
TEST_F(LegacyPresekCrtezTest, TheWriterMakesTheExampleDrawing)
{
    // Without a working drawing the section's stored graphics hold no texts, which the fonts
    // of the machine would measure.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbDatabase db;
    NapisiLegacyCrtez(db);
    uzorak::Proveri(kDemo, Tekst(db));
}

// Opened and converted, the drawing holds one section of four bars, drawn with its ladder
// label; saved and read again, it draws the same, and nothing legacy is left.
TEST_F(LegacyPresekCrtezTest, ConvertedSavedAndReadAgain)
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
    const std::vector<std::pair<int, int>> crtano = Preseci(db);
    ASSERT_EQ(1u, crtano.size());
    EXPECT_EQ(4, crtano[0].first);
    EXPECT_GT(crtano[0].second, 0);

    AcDbDatabase opet(false);
    ASSERT_EQ(Acad::eOk, DxfDrawingReader(opet).read(Tekst(db), &zasto)) << zasto;
    acdbHostApplicationServices()->setWorkingDatabase(&opet);
    ASSERT_TRUE(CDokument::InitDocument(&opet));
    EXPECT_EQ(crtano, Preseci(opet));
}
} // namespace LegacyPresekCrtezTests
