// A small legacy drawing of drawn bars written by the legacy classes and saved as the host saves
// (the example script's input): instances of a straight and a bent position, a representative, a
// spiral and a bar label. Opened and converted: the bars in their positions, the label naming
// its converted bars, the spiral labelled; saved and read again, the same.
#include "s3convert/convert/LegacyDrawing.h"
#include "s3convert/convert/Stavrix3InterfaceImp.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/KotaSipke.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "testkit/CommandLineFixture.h"
#include "testkit/DodajUModel.h"
#include "testkit/SkriptaHosta.h"
#include "testkit/TestKlase.h"
#include "testkit/Uzorak.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/DxfDrawingReader.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <tuple>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace LegacySipkeCrtezTests
{
namespace
{
using s3poly::ClGePolyline3d;

const char kDemo[] = "scripts/demo-s2000-bars.dxf";
// 1 January 2000, 00:00 UTC: the creation time of every legacy object and entity.
constexpr int32_t kVreme = 946684800;

ClGePolyline3d Linija(const std::vector<AcGePoint3d>& tacke)
{
    ClGePolyline3d p;
    for (const AcGePoint3d& t : tacke)
        p.AppendPoint(t);
    return p;
}

// A spiral of radius 15 and pitch 10 along x over 100.
ClGePolyline3d Spirala()
{
    ClGePolyline3d p;
    p.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), 15, 10, AcGeVector3d(0, 0, 1));
    return p;
}

// One position of the formwork: number, steel, bar, hooks and shape.
class CPozicija : public ClPozicijaSipke
{
public:
    CPozicija(int broj, const wchar_t* fi, double precnik, double masa, int kukaPocetak, int kukaKraj,
              const ClGePolyline3d& oblik)
    {
        m_nRedniBroj = broj;
        m_nCelik = 1;
        m_dPrecnik = precnik;
        m_Fi = ClFi(fi, precnik, masa);
        m_nKukaPocetak = kukaPocetak;
        m_nKukaKraj = kukaKraj;
        m_Geometrija = oblik;
    }
};

// A drawn bar of the legacy classes, made at the fixed time.
template <class T> class TSipka : public T
{
public:
    TSipka(const ClGePolyline3d& oblik, double x, double y, int broj, const AcGeVector3d& oznaka)
    {
        this->m_CreationTime = kVreme;
        this->SetGeometry(oblik);
        AcGeMatrix3d pomak;
        pomak.entry[0][3] = x;
        pomak.entry[1][3] = y;
        this->TransformMatrix(pomak);
        this->SetBrojKomada(broj);
        this->SetPomakOznake(oznaka);
    }
};

class CStaraKota : public ClKotaSipke
{
public:
    CStaraKota(const std::vector<AcDbObjectId>& sipke, const AcGePoint3d& kota, const AcGePoint3d& tekst)
    {
        m_CreationTime = kVreme;
        SetSegments(sipke);
        SetKotaPoint(kota);
        SetTekstPoint(tekst);
        SetSmer(AcGeVector3d(1, 0, 0));
    }
};

// The record with the fixed creation time (after the host's 8 bytes and the base's version 2).
bool FiksirajVreme(const AcDbObjectId& id)
{
    AcDbObject* o = nullptr;
    if (acdbOpenObject(o, id, AcDb::kForWrite) != Acad::eOk) return false;
    AcDbDwgFiler pisac;
    pisac.setDatabase(o->database());
    bool ok = o->dwgOutFields(&pisac) == Acad::eOk;
    std::vector<BYTE> bajtovi = pisac.bytes();
    int32_t verzija = 0;
    ok = ok && bajtovi.size() >= 16;
    if (ok) std::memcpy(&verzija, bajtovi.data() + 8, 4);
    ok = ok && verzija == 2;
    if (ok)
    {
        std::memcpy(bajtovi.data() + 12, &kVreme, 4);
        AcDbDwgFiler citac(bajtovi);
        citac.setDatabase(o->database());
        ok = o->dwgInFields(&citac) == Acad::eOk;
    }
    o->close();
    return ok;
}

// A drawn bar appended to model space as a child of the position; its id.
template <class T>
AcDbObjectId DodajSipku(const AcDbObjectId& pozicija, const ClGePolyline3d& oblik, double x, double y,
                        int broj, const AcGeVector3d& pomak = AcGeVector3d())
{
    ClPozicijaSipke* p = nullptr;
    EXPECT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForWrite));
    if (!p) return AcDbObjectId();
    auto* e = new TSipka<T>(oblik, x, y, broj, pomak);
    EXPECT_EQ(Acad::eOk, p->GetChildrenArray(T::desc())->AppendEntity(e));
    p->close();
    const AcDbObjectId id = e->objectId();
    e->close();
    return id;
}

// Standard 4 (DIN 1045), scale 1:50, the formwork "Ploca": position 1 straight with an end hook
// (12 mm, two instances), 2 bent with hooks at both ends (16 mm), 3 a spiral (10 mm), 4 straight
// (8 mm) drawn by a representative of its own length; one label over the two instances of 1, one
// over 2, one over the representative; the spiral's own label is shown 40 above its axis.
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
    koren->close();
    oplata->SetNaziv(L"Ploca");
    const ClGePolyline3d ravna = Linija({{0, 0, 0}, {300, 0, 0}});
    const ClGePolyline3d savijena = Linija({{0, 0, 0}, {200, 0, 0}, {200, 80, 0}});
    const ClGePolyline3d kratka = Linija({{0, 0, 0}, {200, 0, 0}});
    std::vector<AcDbObjectId> pozicije;
    for (auto* p : {new CPozicija(1, L"12", 1.2, 0.888, 0, 1, ravna),
                    new CPozicija(2, L"16", 1.6, 1.578, 1, 1, savijena),
                    new CPozicija(3, L"10", 1.0, 0.617, 0, 0, Spirala()),
                    new CPozicija(4, L"8", 0.8, 0.395, 0, 0, kratka)})
    {
        ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        pozicije.push_back(p->objectId());
        p->close();
    }
    oplata->close();

    const AcDbObjectId a = DodajSipku<ClInstanca>(pozicije[0], ravna, 0, 0, 5);
    const AcDbObjectId b = DodajSipku<ClInstanca>(pozicije[0], ravna, 0, 40, 5);
    const AcDbObjectId c = DodajSipku<ClInstanca>(pozicije[1], savijena, 0, 120, 3);
    const AcDbObjectId s = DodajSipku<ClInstanca>(pozicije[2], Spirala(), 0, 260, 1, AcGeVector3d(0, 40, 0));
    const AcDbObjectId r = DodajSipku<ClReprezent>(pozicije[3], Linija({{0, 0, 0}, {150, 0, 0}}), 0, 340, 4);
    const AcDbObjectId k1 =
        DodajUModel(db, new CStaraKota({a, b}, AcGePoint3d(150, 40, 0), AcGePoint3d(170, 70, 0)));
    const AcDbObjectId k2 =
        DodajUModel(db, new CStaraKota({c}, AcGePoint3d(100, 120, 0), AcGePoint3d(110, 160, 0)));
    const AcDbObjectId k3 =
        DodajUModel(db, new CStaraKota({r}, AcGePoint3d(75, 340, 0), AcGePoint3d(90, 370, 0)));
    for (const AcDbObjectId& id : {a, b, c, s, r, k1, k2, k3})
        ASSERT_FALSE(id.isNull());

    // Every legacy object of the two dictionaries at the fixed time (the id counter among them).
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

// What the converted drawing holds: per bar its position's number, count and kind, per
// dimension the numbers of the positions of the bars it names.
struct SStanje
{
    std::multiset<std::wstring> sipke;
    std::multiset<std::vector<int>> kote;
    bool operator==(const SStanje&) const = default;
};

SStanje Stanje(AcDbDatabase& db)
{
    SStanje stanje;
    CBaseManager mgr(&db);
    const auto broj = [&](const CId& sipka)
    {
        TOtvoreno<const ASipka> s{mgr, sipka};
        if (!s) return -1;
        TOtvoreno<const CPozicijaSipke> p{mgr, s->GetParent()};
        return p ? p->GetRedniBroj() : 0;
    };
    for (CEntityIterator it(&db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        if (TOtvoreno<const ASipka> s{mgr, it.getId()})
            stanje.sipke.insert(std::to_wstring(broj(it.getId())) + L" x" +
                                std::to_wstring(s->GetKolicina()) +
                                (dynamic_cast<const CReprezent*>(s.get()) ? L" reprezent" : L""));
        else if (TOtvoreno<const CKota> k{mgr, it.getId()})
        {
            std::vector<int> brojevi;
            for (int i = 0; i < k->CountEntities(); ++i)
                brojevi.push_back(broj(k->GetEntity(i)));
            stanje.kote.insert(brojevi);
        }
    }
    return stanje;
}

class LegacySipkeCrtezTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        m_stariStandard = gLegacyAppData.m_nStandard;
        gLegacyAppData.m_nStandard = 4;
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        gLegacyAppData.m_nStandard = m_stariStandard;
        UnregisterLegacyClasses();
        CommandLineFixture::TearDown();
    }
    int m_stariStandard = 0;
};
} // namespace

// The writer makes the example's input byte for byte (with STV_SNIMI_UZORKE=1 it writes it).
TEST_F(LegacySipkeCrtezTest, TheWriterMakesTheExampleDrawing)
{
    AcDbDatabase db;
    // The labels measure their texts in the drawing's text styles.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    NapisiLegacyCrtez(db);
    uzorak::Proveri(kDemo, Tekst(db));
}

// Opened and converted: the five bars in their positions (the representative one of its own),
// the labels over the instances of position 1, over the bent bar and over the representative,
// the spiral with its own label; nothing legacy is left. Saved and read again, the drawing holds the same.
TEST_F(LegacySipkeCrtezTest, ConvertedSavedAndReadAgain)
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
    const SStanje stanje = Stanje(db);
    EXPECT_EQ((std::multiset<std::wstring>{L"1 x5", L"1 x5", L"2 x3", L"3 x1", L"4 x4 reprezent"}),
              stanje.sipke);
    EXPECT_EQ((std::multiset<std::vector<int>>{{1, 1}, {2}, {3}, {4}}), stanje.kote);

    AcDbDatabase opet(false);
    ASSERT_EQ(Acad::eOk, DxfDrawingReader(opet).read(Tekst(db), &zasto)) << zasto;
    acdbHostApplicationServices()->setWorkingDatabase(&opet);
    host::ClearCommandLineOutput();
    ASSERT_TRUE(CDokument::InitDocument(&opet));
    EXPECT_EQ(L"", host::CommandLineOutput());
    EXPECT_EQ(stanje, Stanje(opet));
}

// Opened by the host program's script and converted, the drawing's schedule (its XML export)
// lists the fixture's bars: per position of the formwork "Ploca" its count, steel and diameter.
TEST(LegacySipkeRasporedTest, TheScheduleOfTheConvertedDrawingListsTheFixturesBars)
{
    CScratchFolder folder;
    std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / kDemo,
                               folder.Path() / "demo-s2000-bars.dxf");
    int kod = -1;
    const std::string out =
        PokreniSkriptuHosta(folder, "s3convert/convert/tests/scripts/legacy-bars-schedule.scr", kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos,
              out.find("Konverzija baze iz Stavrix 2000 u Stavrix 7 format zavrsena uspesno."))
        << out;
    EXPECT_EQ(std::string::npos, out.find("Script line")) << out;
    std::string xml;
    for (const std::string& red : RedoviFajla(folder.Path() / "legacy-bars.xml"))
        xml += red + "\n";
    ASSERT_NE(std::string::npos, xml.find("<descElement>Ploca</descElement>")) << xml.substr(0, 400);
    using SStavka = std::tuple<int, int, std::string, std::string>;
    std::vector<SStavka> stavke;
    const std::regex stavka("<Items>\\s*<idElement>\\d+</idElement>\\s*<idItem>(\\d+)</idItem>\\s*"
                            "<qtyItem>(\\d+)</qtyItem>\\s*<typeItem>([^<]*)</typeItem>\\s*"
                            "<typeFiOrNet>([^<]*)</typeFiOrNet>");
    for (std::sregex_iterator it(xml.begin(), xml.end(), stavka), kraj; it != kraj; ++it)
        stavke.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]), (*it)[3], (*it)[4]);
    // Position 1 of two drawn bars of 5, the bent bar of 3, the spiral, the representative of 4.
    EXPECT_EQ((std::vector<SStavka>{{1, 10, "RA400/500", "12"},
                                    {2, 3, "RA400/500", "16"},
                                    {3, 1, "RA400/500", "10"},
                                    {4, 4, "RA400/500", "8"}}),
              stavke);
}
} // namespace LegacySipkeCrtezTests
