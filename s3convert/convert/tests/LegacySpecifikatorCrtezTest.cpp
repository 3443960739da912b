// A small legacy drawing of one bar position with a drawn bar, a stirrup series and two
// specifiers that wait to re-attach to it from an older position, written by the legacy classes and saved as
// the host saves (the example script's input); the host program opens it without converting and regenerates.
// Converted whole, the specifiers land on the new bar and series of position 2; saved, their label
// points come back in order.
#include "s3convert/convert/LegacyDrawing.h"
#include "s3convert/convert/Stavrix3InterfaceImp.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/Series/SerijaUzengija.h"
#include "s3convert/Spector/Specifikator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Specifikator.h"
#include "entitystore/creation/Otvoreno.h"
#include "testkit/CommandLineFixture.h"
#include "testkit/DodajUModel.h"
#include "testkit/DrawingTestClasses.h"
#include "testkit/SkriptaHosta.h"
#include "testkit/TestKlase.h"
#include "testkit/Uzorak.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/DxfDrawingReader.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace LegacySpecifikatorCrtezTests
{
namespace
{
const char kDemo[] = "scripts/demo-s2000-specifiers.dxf";
// 1 January 2000, 00:00 UTC: the creation time of every legacy object and entity.
constexpr int32_t kVreme = 946684800;

using s3poly::ClGePolyline3d;

// An L of 300 along x and 100 up.
ClGePolyline3d Oblik()
{
    ClGePolyline3d g;
    g.AppendPoint(AcGePoint3d(0, 0, 0));
    g.AppendPoint(AcGePoint3d(300, 0, 0));
    g.AppendPoint(AcGePoint3d(300, 100, 0));
    return g;
}

AcGeMatrix3d Pomak(double x, double y)
{
    AcGeMatrix3d m;
    m.entry[0][3] = x;
    m.entry[1][3] = y;
    return m;
}

// Position 2 of the formwork: the L, 12 mm, with a hook at its start.
class CPozicija : public ClPozicijaSipke
{
public:
    explicit CPozicija(int broj = 2)
    {
        m_nRedniBroj = broj;
        m_nCelik = 1;
        m_dPrecnik = 1.2;
        m_Fi = ClFi(L"12", 1.2, 0.888);
        m_nKukaPocetak = 1;
        m_nKukaKraj = 0;
        m_Geometrija = Oblik();
    }
};

// The record with the fixed creation time (after the host's 8 bytes and the base's version 2,
// or the entity base's version 4).
bool FiksirajVreme(const AcDbObjectId& id)
{
    AcDbObject* o = nullptr;
    if (acdbOpenObject(o, id, AcDb::kForWrite) != Acad::eOk) return false;
    AcDbDwgFiler pisac;
    pisac.setDatabase(o->database());
    bool ok = o->dwgOutFields(&pisac) == Acad::eOk;
    std::vector<BYTE> bajtovi = pisac.bytes();
    // An object: its version 2 right after the host's 8 bytes; an entity: the first int32 4
    // after the host's fields, followed by its time.
    size_t mesto = 0;
    for (size_t i = 8; ok && i + 8 <= bajtovi.size() && i < 200; ++i)
    {
        int32_t v = 0;
        std::memcpy(&v, bajtovi.data() + i, 4);
        const bool entitet = dynamic_cast<AcDbEntity*>(o) != nullptr;
        if ((entitet && v == 4) || (!entitet && i == 8 && v == 2))
        {
            mesto = i + 4;
            break;
        }
    }
    ok = ok && mesto > 0;
    if (ok)
    {
        std::memcpy(bajtovi.data() + mesto, &kVreme, 4);
        AcDbDwgFiler citac(bajtovi);
        citac.setDatabase(o->database());
        ok = o->dwgInFields(&citac) == Acad::eOk;
    }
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
    oplata->SetNaziv(L"Zid");
    const AcDbObjectId idOplate = oplata->objectId();
    auto* p = new CPozicija;
    ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
    const AcDbObjectId idPozicije = p->objectId();
    p->close();
    // The position the specifiers were made for, before their bars went to position 2.
    auto* stara = new CPozicija(1);
    ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(stara));
    const AcDbObjectId idStare = stara->objectId();
    stara->close();
    oplata->close();
    koren->close();

    // The drawn bar, four of them.
    auto* sipka = new ClInstanca;
    sipka->SetParentId(idPozicije);
    sipka->SetGeometry(Oblik());
    sipka->SetBrojKomada(4);
    const AcDbObjectId idSipke = DodajUModel(db, sipka);
    // The stirrup series: two zones along 150, placed below the bar.
    auto* serija = new ClSerijaUzengija;
    {
        ClSegSer a, b;
        a.SetDuzina(60);
        a.SetRazmak(15);
        b.SetDuzina(90);
        b.SetRazmak(30);
        serija->SetSegments({a, b});
        ClGePolyline3d q;
        for (const AcGePoint3d& t :
             {AcGePoint3d(0, -150, 0), AcGePoint3d(150, -150, 0), AcGePoint3d(150, -50, 0),
              AcGePoint3d(0, -50, 0), AcGePoint3d(0, -150, 0)})
            q.AppendPoint(t);
        ClSegFunc f;
        f.SetFromPolyline(q);
        serija->SetSegFunc(f);
        serija->SetSpecifikacija(1);
    }
    serija->SetParentId(idPozicije);
    serija->TransformMatrix(Pomak(0, -400));
    const AcDbObjectId idSerije = DodajUModel(db, serija);
    {
        ClPozicijaSipke* pozicija = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(pozicija, idPozicije, AcDb::kForWrite));
        pozicija->GetChildrenArray(ClInstanca::desc())->AddUnique(idSipke);
        pozicija->GetChildrenArray(ClSerija::desc())->AddUnique(idSerije);
        pozicija->close();
    }
    // The two specifiers, the bar's shape beside the bar and at the series, still of
    // position 1, waiting to take their bars' position when first drawn.
    std::vector<AcDbObjectId> specifikatori;
    for (const auto& [cilj, pomak] : {std::pair{idSipke, Pomak(450, 0)}, std::pair{idSerije, Pomak(0, -400)}})
    {
        auto* s = new ClSpecifikator;
        s->SetParentId(idStare);
        s->SetTargetId(cilj);
        s->SetGeometry(Oblik());
        s->TransformMatrix(pomak);
        s->SetUpdatePending(1);
        specifikatori.push_back(DodajUModel(db, s));
    }
    for (const AcDbObjectId& id : {idKorena, idOplate, idPozicije, idStare, idSipke, idSerije})
        EXPECT_TRUE(FiksirajVreme(id));
    for (const AcDbObjectId& id : specifikatori)
        EXPECT_TRUE(FiksirajVreme(id));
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

// The byte counts of the graphics each specifier of the saved drawing carries (0 for none).
std::vector<long> GrafikaSpecifikatora(const std::vector<std::string>& l)
{
    std::vector<long> bajtova;
    for (size_t i = 0; i + 1 < l.size(); ++i)
    {
        if (l[i] != "  0" || l[i + 1] != "DXFSPECIFIKATOR") continue;
        long n = 0;
        for (size_t j = i + 2; j + 1 < l.size() && l[j] != "  0"; j += 2)
            if (l[j] == " 92") n = std::atol(l[j + 1].c_str());
        bajtova.push_back(n);
    }
    return bajtova;
}

std::string Procitaj(const std::string& putanja)
{
    std::ifstream ulaz(std::string(STV_SOURCE_DIR) + "/" + putanja, std::ios::binary);
    std::stringstream s;
    s << ulaz.rdbuf();
    return s.str();
}

// The legacy specifiers of model space, in drawing order.
std::vector<AcDbObjectId> LegacySpecifikatori(AcDbDatabase& db)
{
    std::vector<AcDbObjectId> ids;
    for (CEntityIterator it(&db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        AcDbObject* o = nullptr;
        if (acdbOpenObject(o, it.getId().GetObjectId(), AcDb::kForRead) != Acad::eOk) continue;
        if (ClSpecifikator::cast(o)) ids.push_back(it.getId().GetObjectId());
        o->close();
    }
    return ids;
}

// What each specifier of model space labels: the number of its entity's position, and whether
// that entity is a series or a bar ("?" when the entity does not open).
std::multiset<std::wstring> Specifikatori(AcDbDatabase& db)
{
    std::multiset<std::wstring> rezultat;
    CBaseManager mgr(&db);
    for (CEntityIterator it(&db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        const TOtvoreno<const CSpecifikator> s{mgr, it.getId()};
        if (!s) continue;
        const TOtvoreno<const AInstanca> sipka{mgr, s->GetEntity()};
        if (!sipka)
        {
            rezultat.insert(L"?");
            continue;
        }
        const TOtvoreno<const APozicijaSipke> p{mgr, sipka->GetParent()};
        rezultat.insert(std::to_wstring(p ? p->GetRedniBroj() : 0) +
                        (dynamic_cast<const ASerija*>(sipka.get()) ? L" serija" : L" sipka"));
    }
    return rezultat;
}

class LegacySpecifikatorCrtezTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySeriesClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySpecifier(&gLegacyAppData, nullptr));
        m_stariStandard = gLegacyAppData.m_nStandard;
        gLegacyAppData.m_nStandard = 4;
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        gLegacyAppData.m_nStandard = m_stariStandard;
        UnregisterLegacySpecifier();
        UnregisterLegacySeriesClasses();
        UnregisterLegacyClasses();
        CommandLineFixture::TearDown();
    }
    int m_stariStandard = 0;
};
} // namespace

// The writer makes the example's input byte for byte (with STV_SNIMI_UZORKE=1 it writes it).
TEST_F(LegacySpecifikatorCrtezTest, TheWriterMakesTheExampleDrawing)
{
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbDatabase db;
    NapisiLegacyCrtez(db);
    uzorak::Proveri(kDemo, Tekst(db));
}

// Opened without conversion: the first drawing of the specifiers (the first save's) draws
// nothing while they re-attach; after two regenerations they draw their shapes and labels, in
// the plot and in the saved drawing, which an independent reader takes.
TEST_F(LegacySpecifikatorCrtezTest, OpenedUnconvertedTheLabelsShowOnTheSecondPass)
{
    CScratchFolder folder;
    std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / kDemo,
                               folder.Path() / "demo-s2000-specifiers.dxf");
    setenv("STV_LEGACY_NO_CONVERT", "1", 1);
    int kod = -1;
    const std::string out =
        PokreniSkriptuHosta(folder, "s3convert/convert/tests/scripts/legacy-specifiers.scr", kod);
    unsetenv("STV_LEGACY_NO_CONVERT");
    ASSERT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing plotted: legacy-specifiers.png")) << out;
    EXPECT_EQ(std::string::npos, out.find("Konverzija")) << out;
    EXPECT_EQ(std::string::npos, out.find("Script line")) << out;
    // Re-attaching reads the target and its position while both are open for reading.
    EXPECT_EQ(std::string::npos, out.find("does not open")) << out;
    EXPECT_EQ(std::string::npos, out.find("S3 WARNING")) << out;
    const std::vector<long> prvi =
        GrafikaSpecifikatora(RedoviFajla(folder.Path() / "legacy-specifiers-first.dxf"));
    const std::vector<long> drugi =
        GrafikaSpecifikatora(RedoviFajla(folder.Path() / "legacy-specifiers.dxf"));
    ASSERT_EQ(2u, prvi.size());
    ASSERT_EQ(2u, drugi.size());
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(0, prvi[i]) << i;
        EXPECT_GT(drugi[i], 200) << i;
    }
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "legacy-specifiers.png"), 1000u);
    std::string greske;
    if (!AuditWithIndependentReader((folder.Path() / "legacy-specifiers.dxf").string(), greske))
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ("", greske);
}

// Opened and converted whole: the report lists nothing, nothing legacy is left, and both
// specifiers, made for the old position 1, label the new bar and series of position 2; saved
// and read again, the same.
TEST_F(LegacySpecifikatorCrtezTest, ConvertedOntoTheNewBarsSavedAndReadAgain)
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
    EXPECT_EQ(L"Konverzija baze iz Stavrix 2000 u Stavrix 7 format zavrsena uspesno.\n",
              host::CommandLineOutput());
    EXPECT_FALSE(IsLegacyDrawing(&db));
    const std::multiset<std::wstring> specifikatori = Specifikatori(db);
    EXPECT_EQ((std::multiset<std::wstring>{L"2 sipka", L"2 serija"}), specifikatori);

    AcDbDatabase opet(false);
    ASSERT_EQ(Acad::eOk, DxfDrawingReader(opet).read(Tekst(db), &zasto)) << zasto;
    acdbHostApplicationServices()->setWorkingDatabase(&opet);
    host::ClearCommandLineOutput();
    ASSERT_TRUE(CDokument::InitDocument(&opet));
    EXPECT_EQ(L"", host::CommandLineOutput());
    EXPECT_EQ(specifikatori, Specifikatori(opet));
}

// The label points of a laid-out specifier (the start hook's and the two segments'), each moved
// to a place of its own, come back in their order from the saved drawing read again.
TEST_F(LegacySpecifikatorCrtezTest, LabelPointsKeepTheirOrderThroughASaveAndAnOpen)
{
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    NapisiLegacyCrtez(db);
    const std::vector<AcDbObjectId> ids = LegacySpecifikatori(db);
    ASSERT_EQ(2u, ids.size());
    const std::vector<AcGePoint3d> tacke = {AcGePoint3d(5, 6, 0), AcGePoint3d(-1, 2, 0),
                                            AcGePoint3d(3, -4, 0)};
    {
        ClSpecifikator* s = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(s, ids[0], AcDb::kForWrite));
        s->LayoutLabels();
        const int n = s->GetSegmentLabelPointCount();
        for (int i = 0; i < n && i < 3; ++i)
            s->SetSegmentLabelPoint(i, tacke[i]);
        s->close();
        ASSERT_EQ(3, n);
    }
    AcDbDatabase opet(false);
    std::wstring zasto;
    ASSERT_EQ(Acad::eOk, DxfDrawingReader(opet).read(Tekst(db), &zasto)) << zasto;
    acdbHostApplicationServices()->setWorkingDatabase(&opet);
    const std::vector<AcDbObjectId> procitani = LegacySpecifikatori(opet);
    ASSERT_EQ(2u, procitani.size());
    ClSpecifikator* s = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(s, procitani[0], AcDb::kForRead));
    std::vector<AcGePoint3d> dobijene;
    for (int i = 0; i < s->GetSegmentLabelPointCount(); ++i)
        dobijene.push_back(s->GetSegmentLabelPoint(i));
    s->close();
    ASSERT_EQ(tacke.size(), dobijene.size());
    for (size_t i = 0; i < tacke.size(); ++i)
        EXPECT_TRUE(dobijene[i].isEqualTo(tacke[i])) << i;
}

// A specifier whose bar is no longer named is not converted: the report gives it its line of
// an error and the conversion is partial; the other specifier converts onto the series.
TEST_F(LegacySpecifikatorCrtezTest, ASpecifierWithoutItsBarIsReportedNotConverted)
{
    AcDbDatabase db(false);
    std::wstring zasto;
    ASSERT_EQ(Acad::eOk, DxfDrawingReader(db).read(Procitaj(kDemo), &zasto)) << zasto;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const std::vector<AcDbObjectId> ids = LegacySpecifikatori(db);
    ASSERT_EQ(2u, ids.size());
    {
        ClSpecifikator* s = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(s, ids[0], AcDb::kForWrite));
        s->SetTargetId(AcDbObjectId());
        s->close();
    }
    ASSERT_TRUE(CDokument::InitDocument(&db));
    host::ClearCommandLineOutput();
    CStavrix3InterfaceImp imp;
    imp.Convert();
    const std::wstring ispis = host::CommandLineOutput();
    EXPECT_NE(std::wstring::npos, ispis.find(L"Uradjena delimicna konverzija Stavrix baze.")) << ispis;
    const size_t red = ispis.find(L"1.Greska-nije konvertovao: ");
    EXPECT_NE(std::wstring::npos, red) << ispis;
    EXPECT_EQ(std::wstring::npos, ispis.find(L"2.", red)) << ispis;
    EXPECT_EQ((std::multiset<std::wstring>{L"2 serija"}), Specifikatori(db));
}
} // namespace LegacySpecifikatorCrtezTests
