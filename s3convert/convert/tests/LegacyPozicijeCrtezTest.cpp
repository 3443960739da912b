// A small drawing of the legacy generation written by the legacy classes and saved as the host
// saves (the fixture beside these tests and the example script's input), then opened and
// converted end to end: its report, formworks and positions, and the converted drawing saved and
// read again.
#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/convert/LegacyDrawing.h"
#include "s3convert/convert/Stavrix3InterfaceImp.h"
#include "s3convert/Config/ClSettings.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "testkit/CommandLineFixture.h"
#include "testkit/TestKlase.h"
#include "testkit/Uzorak.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/DxfDrawingReader.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace LegacyPozicijeCrtezTests
{
namespace
{
const char kFikstura[] = "s3convert/convert/tests/scripts/legacy-positions.dxf";
const char kDemo[] = "scripts/demo-s2000-positions.dxf";
// 1 January 2000, 00:00 UTC: the creation time of every legacy object of the fixture, so that
// the writer always writes the same drawing.
constexpr int32_t kVreme = 946684800;

// One legacy bar position: its number, steel of the standard, diameter, stirrup flag, hooks at
// its ends (kind and side) and its bar's points in centimetres.
struct SPozicija
{
    int broj, celik;
    const wchar_t* fi;
    double precnik, masa;
    int uzengija, kukaPocetak, kukaKraj;
    std::vector<AcGePoint3d> tacke;
};

class CPozicija : public ClPozicijaSipke
{
public:
    explicit CPozicija(const SPozicija& p)
    {
        m_nRedniBroj = p.broj;
        m_nCelik = p.celik;
        m_dPrecnik = p.precnik;
        m_Fi = ClFi(p.fi, p.precnik, p.masa);
        m_bUzengija = p.uzengija;
        m_nKukaPocetak = p.kukaPocetak;
        m_nKukaKraj = p.kukaKraj;
        for (const AcGePoint3d& t : p.tacke)
            m_Geometrija.AppendPoint(t);
    }
};

struct SOplata
{
    const wchar_t* naziv;
    int kolicina;
    std::vector<SPozicija> pozicije;
};

// Standard 4 (DIN 1045), scale 1:50; "Temelj" and "Zid", the second current as the last one
// made. Numbers repeat between the two formworks.
const std::vector<SOplata>& Oplate()
{
    static const std::vector<SOplata> oplate = {
        {L"Temelj",
         1,
         {{1, 1, L"12", 1.2, 0.888, 0, 0, 0, {{0, 0, 0}, {300, 0, 0}}},
          {2, 1, L"16", 1.6, 1.578, 0, 1, 0, {{0, 50, 0}, {200, 50, 0}, {200, 130, 0}}},
          {3, 2, L"10", 1.0, 0.617, 0, 1, 1, {{0, 200, 0}, {0, 160, 0}, {250, 160, 0}, {250, 200, 0}}}}},
        {L"Zid",
         2,
         {{1, 1, L"8", 0.8, 0.395, 1, 1, 1, {{400, 0, 0}, {400, 150, 0}}},
          {2, 2, L"14", 1.4, 1.208, 0, 0, 1, {{450, 0, 0}, {450, 250, 0}, {520, 250, 0}}},
          {4, 1, L"12", 1.2, 0.888, 0, 0, 0, {{550, 0, 0}, {550, 300, 0}}}}},
    };
    return oplate;
}

// Every legacy object's record with the fixed creation time (after the host's 8 bytes and the
// base's version); false for a record of another layout.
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

// The legacy drawing as the legacy product left it: its dictionaries, root, formworks and
// positions, its text styles.
void NapisiLegacyCrtez(AcDbDatabase& db)
{
    ASSERT_EQ(Acad::eOk, ClS3App::EnsureLegacyData(&db));
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, false, &db));
    auto* koren = static_cast<ClS3App*>(o);
    koren->SetMatrix(AcGeMatrix3d::scaling(1.0 / 50));
    ClIdArray* niz = koren->GetChildrenArray(ClOplata::desc());
    for (size_t i = 0; i < Oplate().size(); ++i)
    {
        const SOplata& s = Oplate()[i];
        ClOplata* oplata = nullptr;
        if (i == 0)
            ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, niz->GetAt(0), AcDb::kForWrite));
        else
        {
            oplata = new ClOplata;
            ASSERT_EQ(Acad::eOk, niz->Append(oplata));
        }
        oplata->SetNaziv(s.naziv);
        oplata->SetKolicina(s.kolicina);
        for (const SPozicija& sp : s.pozicije)
        {
            auto* p = new CPozicija(sp);
            ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
            p->close();
        }
        oplata->close();
    }
    koren->close();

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
        {
            AcDbObject* objekat = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(objekat, it->objectId(), AcDb::kForWrite));
            EXPECT_TRUE(FiksirajVreme(objekat));
            objekat->close();
        }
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

// A formwork's name and quantity, its positions by number with steel, diameter and hooks.
struct SNova
{
    std::wstring naziv;
    int kolicina;
    std::map<int, std::wstring> pozicije;
    bool operator==(const SNova&) const = default;
};

class LegacyPozicijeCrtezTest : public CommandLineFixture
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
    // The document's formworks, the current one's index.
    static std::vector<SNova> Nove(int& tekuca)
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        std::vector<SNova> rezultat;
        if (!d) return rezultat;
        std::unique_ptr<AObjectIdArray> niz(d->ObjectArrayR(0));
        for (int i = 0; i < niz->BrojElemenata(); ++i)
        {
            TOtvoreno<const COplata> o(mgr, niz->DajId(i));
            if (!o) continue;
            // Each formwork's ordinal is its place in the list.
            EXPECT_EQ(i, o->GetRedniBroj());
            SNova s{o->GetNaziv().GetString(), o->GetKolicina(), {}};
            std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
            for (int j = 0; j < pozicije->BrojElemenata(); ++j)
                if (TOtvoreno<const CPozicijaSipke> p{mgr, pozicije->DajId(j)})
                    s.pozicije[p->GetRedniBroj()] = std::wstring(p->GetStrCelik().GetString()) + L" " +
                                                    p->GetStrOblArm().GetString() + L" " +
                                                    std::to_wstring(p->GetTipKuke(1) != 0) +
                                                    std::to_wstring(p->GetTipKuke(2) != 0);
            rezultat.push_back(s);
            if (niz->DajId(i) == d->GetTekucaOplata()) tekuca = i;
        }
        mgr.closeobj(d);
        return rezultat;
    }
    int m_stariStandard = 0;
};
} // namespace

// The writer makes the committed fixture and the example's input, byte for byte (with
// STV_SNIMI_UZORKE=1 it writes them).
TEST_F(LegacyPozicijeCrtezTest, TheWriterMakesTheCommittedDrawing)
{
    AcDbDatabase db;
    NapisiLegacyCrtez(db);
    const std::string tekst = Tekst(db);
    uzorak::Proveri(kFikstura, tekst);
    uzorak::Proveri(kDemo, tekst);
    EXPECT_EQ(Procitaj(kFikstura), Procitaj(kDemo));
}

// Opened, the drawing is legacy; converted, its two formworks come with their positions under
// their own numbers, steels mapped onto the regulation, diameters and hooks; the second is the
// current one; the report says it went well and nothing legacy is left. Saved and read again,
// the converted drawing holds the same and opens without repairs.
TEST_F(LegacyPozicijeCrtezTest, OpenedConvertedSavedAndReadAgain)
{
    AcDbDatabase db(false);
    std::wstring zasto;
    ASSERT_EQ(Acad::eOk, DxfDrawingReader(db).read(Procitaj(kFikstura), &zasto)) << zasto;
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

    int tekuca = -1;
    const std::vector<SNova> nove = Nove(tekuca);
    ASSERT_GE(nove.size(), 2u);
    const std::vector<SNova> ocekivane(nove.end() - 2, nove.end());
    ASSERT_EQ(3u, ocekivane[0].pozicije.size());
    EXPECT_EQ(L"Temelj", ocekivane[0].naziv);
    EXPECT_EQ(1, ocekivane[0].kolicina);
    EXPECT_EQ(L"Zid", ocekivane[1].naziv);
    EXPECT_EQ(2, ocekivane[1].kolicina);
    EXPECT_EQ((int)nove.size() - 1, tekuca);
    for (size_t i = 0; i < 2; ++i)
    {
        std::vector<int> brojevi;
        for (const SPozicija& p : Oplate()[i].pozicije)
        {
            brojevi.push_back(p.broj);
            ASSERT_TRUE(ocekivane[i].pozicije.count(p.broj));
            const std::wstring& opis = ocekivane[i].pozicije.at(p.broj);
            EXPECT_NE(std::wstring::npos, opis.find(std::wstring(L" ") + p.fi + L" "));
            EXPECT_EQ(std::to_wstring(p.kukaPocetak != 0) + std::to_wstring(p.kukaKraj != 0),
                      opis.substr(opis.size() - 2));
        }
    }

    AcDbDatabase opet(false);
    ASSERT_EQ(Acad::eOk, DxfDrawingReader(opet).read(Tekst(db), &zasto)) << zasto;
    acdbHostApplicationServices()->setWorkingDatabase(&opet);
    host::ClearCommandLineOutput();
    ASSERT_TRUE(CDokument::InitDocument(&opet));
    EXPECT_EQ(L"", host::CommandLineOutput());
    int tekucaOpet = -1;
    EXPECT_EQ(nove, Nove(tekucaOpet));
    EXPECT_EQ(tekuca, tekucaOpet);
    EXPECT_FALSE(IsLegacyDrawing(&opet));
}
} // namespace LegacyPozicijeCrtezTests
