// A legacy slab drawing written by the legacy classes (the example script's input): slab series
// under a constant and a variable position, a stirrup and a dot series; opened and converted
// end to end, saved and read again.
#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/convert/LegacyDrawing.h"
#include "s3convert/convert/Stavrix3InterfaceImp.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "s3convert/Series/SerijaUzengija.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "entitystore/creation/Otvoreno.h"
#include "testkit/CommandLineFixture.h"
#include "testkit/DodajUModel.h"
#include "testkit/TestKlase.h"
#include "testkit/Uzorak.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/DbSymbolTable.h"
#include "host/DxfDrawingReader.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <compare>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace LegacySerijeCrtezTests
{
namespace
{
using s3poly::ClGePolyline3d;
const char kDemo[] = "scripts/demo-s2000-slab.dxf";
// 1 January 2000, 00:00 UTC: the creation time of every legacy object and entity.
constexpr int32_t kVreme = 946684800;
constexpr double kPi = 3.14159265358979323846;

ClGePolyline3d Linije(std::initializer_list<AcGePoint3d> tacke)
{
    ClGePolyline3d p;
    for (const AcGePoint3d& t : tacke)
        p.AppendPoint(t);
    return p;
}

// A bar position of the formwork: its number, diameter and bar; variable with a segment
// function that grows the bar's one segment from its length to twice it.
class CPozicija : public ClPozicijaSipke
{
public:
    CPozicija(int broj, const wchar_t* fi, double precnik, double masa, int uzengija,
              const ClGePolyline3d& oblik)
    {
        m_nRedniBroj = broj;
        m_nCelik = 1;
        m_dPrecnik = precnik;
        m_Fi = ClFi(fi, precnik, masa);
        m_bUzengija = uzengija;
        m_nKukaPocetak = m_nKukaKraj = 0;
        m_Geometrija = oblik;
    }
};

class CVarPozicija : public ClVarPozicijaSipke
{
public:
    CVarPozicija(int broj, const ClGePolyline3d& oblik, double sirina)
    {
        m_nRedniBroj = broj;
        m_nCelik = 1;
        m_dPrecnik = 1.0;
        m_Fi = ClFi(L"10", 1.0, 0.617);
        m_nKukaPocetak = m_nKukaKraj = 0;
        const double l = oblik.GetTotalLength();
        ClSegFunc f;
        f.SetFromParams(l, kPi / 2, 2 * l, kPi / 2, 0, 0, sirina);
        SetGeometryAndSegFuncs(oblik, {f});
    }
};

// Bars across a distribution line from a to b, the representative at the middle, labelled.
class CPloca : public ClSerijaUPloci
{
public:
    CPloca(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& oznaka)
    {
        m_CreationTime = kVreme;
        m_vRefSmer = AcGeVector3d(1, 0, 0);
        m_dParamPresekaSred = 0.5;
        SetUgao(kPi / 2);
        SetLinijaRaspodele(Linije({a, b}));
        SetParamReprezenta(0.5);
        SetTackaOznake(oznaka);
        SetSmerOznake(AcGeVector3d(1, 0, 0));
    }
};

// Stirrups of 50 by 40 over a path of 50 in stretches of 20 and 30; a dot series of the same.
template <class T> class CUzengije : public T
{
public:
    explicit CUzengije(const AcGeVector3d& pomak)
    {
        T::m_CreationTime = kVreme;
        ClSegSer a, b;
        a.m_dDuzina = 20, a.m_dRazmak = 10, a.m_nBroj = 3;
        b.m_dDuzina = 30, b.m_dRazmak = 15, b.m_nBroj = 3;
        T::SetSegments({a, b});
        ClSegFunc f;
        f.SetFromPolyline(Linije({{0, 0, 0}, {50, 0, 0}, {50, 40, 0}, {0, 40, 0}, {0, 0, 0}}));
        T::SetSegFunc(f);
        AcGeMatrix3d m;
        m.entry[0][3] = pomak.x;
        m.entry[1][3] = pomak.y;
        T::TransformMatrix(m);
    }
};

bool FiksirajVreme(const AcDbObjectId& id)
{
    AcDbObject* o = nullptr;
    if (acdbOpenObject(o, id, AcDb::kForWrite) != Acad::eOk) return false;
    AcDbDwgFiler pisac;
    pisac.setDatabase(o->database());
    bool ok = o->dwgOutFields(&pisac) == Acad::eOk;
    std::vector<BYTE> bajtovi = pisac.bytes();
    int32_t verzija = 0;
    if (ok && bajtovi.size() >= 16) std::memcpy(&verzija, bajtovi.data() + 8, 4);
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

// A new position of the formwork; its id.
AcDbObjectId Dodaj(ClOplata& oplata, ClPozicijaSipkeBase* p)
{
    EXPECT_EQ(Acad::eOk, oplata.GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
    const AcDbObjectId id = p->objectId();
    p->close();
    return id;
}

// The series joins the position as the legacy product left it.
void Serija(const AcDbObjectId& pozicija, ClSerija* s)
{
    ClPozicijaSipkeBase* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForWrite));
    ASSERT_EQ(Acad::eOk, p->GetChildrenArray(ClSerija::desc())->AppendEntity(s));
    s->close();
    p->close();
}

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
    const AcDbObjectId donja =
        Dodaj(*oplata, new CPozicija(1, L"12", 1.2, 0.888, 0, Linije({{0, 0, 0}, {300, 0, 0}})));
    const AcDbObjectId uzengije =
        Dodaj(*oplata, new CPozicija(2, L"8", 0.8, 0.395, 1, Linije({{0, 0, 0}, {50, 0, 0}})));
    const AcDbObjectId tackice =
        Dodaj(*oplata, new CPozicija(3, L"10", 1.0, 0.617, 0, Linije({{0, 0, 0}, {400, 0, 0}})));
    const AcDbObjectId promenljiva =
        Dodaj(*oplata, new CVarPozicija(4, Linije({{0, 0, 0}, {100, 0, 0}}), 200));
    oplata->close();
    Serija(donja, new CPloca({0, 0, 0}, {0, 200, 0}, {150, 120, 0}));
    Serija(promenljiva, new CPloca({400, 0, 0}, {600, 0, 0}, {500, 120, 0}));
    Serija(uzengije, new CUzengije<ClSerijaUzengija>({0, -200, 0}));
    Serija(tackice, new CUzengije<ClSerijaTackica>({200, -200, 0}));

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

// The series of model space by their class names.
std::multiset<std::string> Serije(AcDbDatabase& db)
{
    std::multiset<std::string> rezultat;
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
        if (ASerija::cast(e)) rezultat.insert(typeid(*e).name());
        e->close();
    }
    model->close();
    return rezultat;
}

// A dimension of model space: the kinds of the series it names, its style class, where it
// attaches to its first entity and how far its text stands from there (rounded to 1e-6).
struct SOznaka
{
    std::vector<std::string> serije;
    int klasa;
    double sidroX, sidroY, tekstDx, tekstDy;
    auto operator<=>(const SOznaka&) const = default;
};

std::multiset<SOznaka> Oznake(AcDbDatabase& db)
{
    const auto zaokruzi = [](double v) { return std::round(v * 1e6) / 1e6; };
    std::multiset<SOznaka> rezultat;
    CBaseManager mgr(&db);
    for (CEntityIterator it(&db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        TOtvoreno<const CKota> k{mgr, it.getId()};
        if (!k) continue;
        SOznaka o{{}, (int)k->GetKlasaStilaKotiranja(), 0, 0, 0, 0};
        for (int i = 0; i < k->CountEntities(); ++i)
        {
            TOtvoreno<const ASerija> s{mgr, k->GetEntity(i)};
            const ASerija* serija = s.get();
            o.serije.push_back(serija ? typeid(*serija).name() : "");
        }
        const AcGePoint3d sidro = k->CountEntities() > 0 ? k->GetTacka(0) : AcGePoint3d();
        o.sidroX = zaokruzi(sidro.x);
        o.sidroY = zaokruzi(sidro.y);
        o.tekstDx = zaokruzi(k->GetPolozajTeksta().x - sidro.x);
        o.tekstDy = zaokruzi(k->GetPolozajTeksta().y - sidro.y);
        rezultat.insert(o);
    }
    return rezultat;
}

class LegacySerijeCrtezTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySeriesClasses(&gLegacyAppData, nullptr));
        m_stariStandard = gLegacyAppData.m_nStandard;
        gLegacyAppData.m_nStandard = 4;
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        gLegacyAppData.m_nStandard = m_stariStandard;
        UnregisterLegacySeriesClasses();
        UnregisterLegacyClasses();
        CommandLineFixture::TearDown();
    }
    int m_stariStandard = 0;
};
} // namespace

// The writer makes the example's input byte for byte (with STV_SNIMI_UZORKE=1 it writes it).
TEST_F(LegacySerijeCrtezTest, TheWriterMakesTheExampleDrawing)
{
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbDatabase db;
    NapisiLegacyCrtez(db);
    uzorak::Proveri(kDemo, Tekst(db));
}

// Opened and converted whole: the report lists nothing, nothing legacy is left, and the four
// series land in their kinds; saved and read again, the same series.
TEST_F(LegacySerijeCrtezTest, ConvertedSavedAndReadAgain)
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
    const std::multiset<std::string> serije = Serije(db);
    const std::multiset<std::string> ocekivane = {
        typeid(CKonstSerijaUosnovi).name(), typeid(CPromSerijaUosnovi).name(),
        typeid(CKonstSerijaUpoduznomPreseku).name(), typeid(CKonstSerijaUpoprecnomPreseku).name()};
    EXPECT_EQ(ocekivane, serije);
    // Each slab series carries its label, of the series' class, attached at its label point. The
    // legacy labels are of the new style: the text is moved across the label's direction (x), along
    // y, to where a centred label stood, by the same amount for both (their text styles agree);
    // that amount against the fonts is the label converter's own test.
    const std::multiset<SOznaka> oznake = Oznake(db);
    ASSERT_EQ(2u, oznake.size());
    const double dy = oznake.begin()->tekstDy;
    EXPECT_LT(dy, 0);
    EXPECT_GT(dy, -20);
    const std::multiset<SOznaka> ocekivaneOznake = {
        {{typeid(CKonstSerijaUosnovi).name()}, 1, 150, 120, 0, dy},
        {{typeid(CPromSerijaUosnovi).name()}, 1, 500, 120, 0, dy}};
    EXPECT_EQ(ocekivaneOznake, oznake);

    AcDbDatabase opet(false);
    ASSERT_EQ(Acad::eOk, DxfDrawingReader(opet).read(Tekst(db), &zasto)) << zasto;
    acdbHostApplicationServices()->setWorkingDatabase(&opet);
    ASSERT_TRUE(CDokument::InitDocument(&opet));
    EXPECT_EQ(serije, Serije(opet));
    EXPECT_EQ(oznake, Oznake(opet));
}
} // namespace LegacySerijeCrtezTests
