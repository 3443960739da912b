// The conversion report over a legacy drawing built here: grouping, the kept outcome, the
// lines and their descriptions; the status-bar progress.
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "entitystore/BaseManager.h"
#include "host/Aced.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/HostAppServices.h"
#include "testkit/MaliRecnik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace KonvGreskeTests
{
namespace
{
// The report's words in the second language.
const std::vector<SUlnEntry> kReci = {{L"Upozorenje", L"Warning"},
                                      {L"Greska", L"Error"},
                                      {L"konvertovao priblizno", L"converted approximately"},
                                      {L"konvertovao nepotpuno", L"converted incompletely"},
                                      {L"nije konvertovao", L"not converted"},
                                      {L"odbacio zbog ogranicenja", L"rejected by a limit"},
                                      {L"Oplata", L"Formwork"},
                                      {L"Pozicija", L"Position"},
                                      {L"Konverzija iz Stavrix 2000 formata", L"Converting drawing"}};

// A bar position with a fixed piece count of 1, so the tests need no real bar layout behind it.
class CPozicija : public ClPozicijaSipke
{
public:
    int GetPieceCount(int) const override { return 1; }
};

// A mesh position whose number is a plain field, so a test can pick values on both sides of the
// limit for Roman numerals, such as 0 and 4.
class CMreza : public ClPozicijaMrezeBase
{
public:
    int GetRedniBroj() const override { return m_nBroj; }
    int GetVidljiv() const override { return 1; }
    int m_nBroj = 0;
};

// Gives each test its own drawing with one formwork named "Ploca A", to which positions are added
// as children. The drawing is both the host's working one and EntityStore's default while the test
// runs.
class KonvGreskeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_recnik.Spreman());
        // The legacy classes have to be registered before the root, the formwork or a position is
        // created or opened.
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        // The working database is global to the process, so the previous one is kept here and put
        // back in TearDown.
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        m_pPodrazumevana = std::make_unique<CDefaultBaseAutoSwitch>(&m_db);
        AcDbObject* o = nullptr;
        // The drawing is new, yet the root obtained here already lists a formwork at index 0,
        // which serves as the parent for all the test positions.
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
        m_oplata = static_cast<ClS3App*>(o)->GetOplate().GetAt(0);
        o->close();
        ClOplata* oplata = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForWrite));
        oplata->SetNaziv(L"Ploca A");
        oplata->close();
    }
    void TearDown() override
    {
        // The default switch goes first, while the drawing it points to still exists; the rest of
        // SetUp is then undone in reverse order.
        m_pPodrazumevana.reset();
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        UnregisterLegacyClasses();
    }
    AcDbObjectId DodajPoziciju(int broj)
    {
        auto* p = new CPozicija;
        p->SetRedniBroj(broj);
        return Dodaj(p, ClPozicijaSipkeBase::desc());
    }
    AcDbObjectId DodajMrezu(int broj)
    {
        auto* m = new CMreza;
        m->m_nBroj = broj;
        return Dodaj(m, ClPozicijaMrezeBase::desc());
    }
    // An object of the drawing that is no legacy one.
    AcDbObjectId NamedId()
    {
        AcDbDictionary* d = nullptr;
        EXPECT_EQ(Acad::eOk, m_db.getNamedObjectsDictionary(d, AcDb::kForRead));
        const AcDbObjectId id = d ? d->objectId() : AcDbObjectId();
        if (d) d->close();
        return id;
    }
    // The class chooses which child array of the formwork receives the object, so bars and meshes
    // land in separate arrays. Both objects are closed before returning, since the report has to
    // open them itself; callers keep only the id.
    AcDbObjectId Dodaj(S3DbObject* p, AcRxClass* klasa)
    {
        ClOplata* oplata = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForWrite));
        EXPECT_EQ(Acad::eOk, oplata->GetChildrenArray(klasa)->Append(p));
        const AcDbObjectId id = p->objectId();
        p->close();
        oplata->close();
        return id;
    }

    CMaliRecnik m_recnik{kReci};
    // Declared before the switch, so it is destroyed after it even if TearDown did not run.
    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
    std::unique_ptr<CDefaultBaseAutoSwitch> m_pPodrazumevana;
    AcDbObjectId m_oplata;
};

// Formworks come first whatever the order of recording, then positions, then entities, numbered
// across the groups; mesh numbers are Roman, those below 1 plain; a position whose formwork does
// not open has an empty formwork name; an id recorded twice is one line.
TEST_F(KonvGreskeTest, LinesByGroupWithTheirDescriptions)
{
    const AcDbObjectId sipka = DodajPoziciju(7);
    const AcDbObjectId nulta = DodajMrezu(0);
    const AcDbObjectId cetvrta = DodajMrezu(4);
    const AcDbObjectId bezOplate = DodajPoziciju(2);
    CPozicija* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, bezOplate, AcDb::kForWrite));
    // The named-object dictionary is a real object but no formwork, so opening the parent as a
    // formwork fails and the line shows "<>".
    p->SetParentId(NamedId());
    p->close();

    CKonvGreske izvestaj;
    izvestaj.Dodaj(sipka, ekgNijeKonvertovan);
    izvestaj.Dodaj(nulta, ekgNepotpuno);
    izvestaj.Dodaj(m_oplata, ekgOdbacenZbogOgranicenja);
    izvestaj.Dodaj(cetvrta, ekgPriblizno);
    izvestaj.Dodaj(bezOplate, ekgNijeKonvertovan);
    izvestaj.Dodaj(sipka, ekgOdbacenZbogOgranicenja);
    EXPECT_EQ(std::wstring(L"1.Error-rejected by a limit: Formwork, <Ploca A>\n"
                           L"2.Error-not converted: Position, <Ploca A>[7]\n"
                           L"3.Warning-converted incompletely: Position, <Ploca A>[0]\n"
                           L"4.Warning-converted approximately: Position, <Ploca A>[IV]\n"
                           L"5.Error-not converted: Position, <>[2]\n"),
              izvestaj.DajTekst().GetString());
    EXPECT_TRUE(izvestaj.ImaGresaka());
}

// An error replaces a warning recorded before it (a series converted approximately whose
// conversion then failed is lost); among warnings and among errors the first stays. An id that
// is no legacy object or entity is not recorded.
TEST_F(KonvGreskeTest, AnErrorOverridesAWarningAndTheFirstStaysAmongEquals)
{
    // Each row records "prva" and then "druga" for one id; "ostaje" is the kind that must be left
    // and "greska" whether that kind is an error. The rows cover a warning before an error, an
    // error before a warning, two errors and two warnings.
    const struct
    {
        EKonvGreska prva, druga, ostaje;
        bool greska;
    } slucajevi[] = {
        {ekgPriblizno, ekgNijeKonvertovan, ekgNijeKonvertovan, true},
        {ekgNepotpuno, ekgOdbacenZbogOgranicenja, ekgOdbacenZbogOgranicenja, true},
        {ekgNijeKonvertovan, ekgPriblizno, ekgNijeKonvertovan, true},
        {ekgOdbacenZbogOgranicenja, ekgNijeKonvertovan, ekgOdbacenZbogOgranicenja, true},
        {ekgNijeKonvertovan, ekgOdbacenZbogOgranicenja, ekgNijeKonvertovan, true},
        {ekgPriblizno, ekgNepotpuno, ekgPriblizno, false},
        {ekgNepotpuno, ekgPriblizno, ekgNepotpuno, false},
    };
    const AcDbObjectId id = DodajPoziciju(1);
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.prva << " " << s.druga);
        // A fresh report for each row, because all rows use the same id and an earlier outcome
        // would decide the next one.
        CKonvGreske izvestaj;
        izvestaj.Dodaj(id, s.prva);
        izvestaj.Dodaj(id, s.druga);
        EKonvGreska vrsta = ekgPriblizno;
        ASSERT_TRUE(izvestaj.DajVrstu(id, vrsta));
        EXPECT_EQ(s.ostaje, vrsta);
        EXPECT_EQ(s.greska, izvestaj.ImaGresaka());
        const std::wstring tekst = izvestaj.DajTekst().GetString();
        // Every line of the report ends with a newline, so one newline means the two records
        // became a single line.
        EXPECT_EQ(1, std::count(tekst.begin(), tekst.end(), L'\n'));
    }

    CKonvGreske izvestaj;
    // Two ways of not being legacy: an id that opens as a different kind of object, and a null id
    // that opens nothing.
    izvestaj.Dodaj(NamedId(), ekgNijeKonvertovan);
    izvestaj.Dodaj(AcDbObjectId(), ekgNijeKonvertovan);
    EKonvGreska vrsta;
    EXPECT_FALSE(izvestaj.DajVrstu(NamedId(), vrsta));
    EXPECT_FALSE(izvestaj.ImaGresaka());
    EXPECT_EQ(L"", std::wstring(izvestaj.DajTekst().GetString()));
}

TEST(TekstVrsteTest, EveryKindAndOneOutside)
{
    CMaliRecnik recnik(kReci);
    ASSERT_TRUE(recnik.Spreman());
    const struct
    {
        // An int rather than the enum, so the table can also hold 4 and -1, just outside the four
        // kinds. The rows fix the numeric values too: 0 and 1 are warnings, 2 and 3 errors.
        int vrsta;
        const wchar_t* tekst;
    } slucajevi[] = {{0, L"Warning-converted approximately"},
                     {1, L"Warning-converted incompletely"},
                     {2, L"Error-not converted"},
                     {3, L"Error-rejected by a limit"},
                     {4, L"???"},
                     {-1, L"???"}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(std::wstring(s.tekst), TekstVrste(static_cast<EKonvGreska>(s.vrsta)).GetString());
}

// The meter moves every twentieth of the steps (at least every step) and is restored when it
// was shown; no steps show nothing, restore nothing, and steps beyond the total still count.
TEST(ProgressTest, TheMeterMovesEveryTwentiethAndIsRestored)
{
    CMaliRecnik recnik(kReci);
    ASSERT_TRUE(recnik.Spreman());
    const struct
    {
        // "svaki" is the expected distance between two moves: the total divided by 20, rounded
        // down, but at least 1. So 45 gives 2, 39 gives 1, 19 gives 0 and is raised to 1, and 100
        // gives 5. It is 0 where no meter is expected.
        int ukupno, koraka, svaki;
    } slucajevi[] = {{45, 45, 2}, {40, 40, 2}, {39, 39, 1}, {19, 19, 1},
                     {1, 1, 1},   {100, 7, 5}, {0, 5, 0},   {-3, 2, 0}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ukupno);
        // The call log is shared by all rows, so it is emptied before each one.
        host::ClearStatusBarCalls();
        {
            // The inner scope ends the controller's life before the log is read, because the
            // restoring call comes from its destructor.
            CStatusBarProgressController progres;
            progres.Start(s.ukupno);
            for (int i = 0; i < s.koraka; ++i)
                progres.Step();
        }
        const auto& pozivi = host::StatusBarCalls();
        if (s.ukupno <= 0)
        {
            EXPECT_TRUE(pozivi.empty());
            // Skipping the rest is also needed for the loop below, which would never end with a
            // "svaki" of 0.
            continue;
        }
        // The first and the last call are checked separately, so there must be at least two;
        // otherwise both checks would look at the same entry.
        ASSERT_GE(pozivi.size(), 2u);
        EXPECT_EQ(L"meter", pozivi.front().kind);
        EXPECT_EQ(L"Converting drawing", pozivi.front().text);
        EXPECT_EQ(0, pozivi.front().a);
        EXPECT_EQ(s.ukupno, pozivi.front().b);
        EXPECT_EQ(L"restore", pozivi.back().kind);
        std::vector<int> polozaji;
        // Everything between the opening and the restoring call must be a move.
        for (size_t i = 1; i + 1 < pozivi.size(); ++i)
        {
            EXPECT_EQ(L"pos", pozivi[i].kind);
            polozaji.push_back(pozivi[i].a);
        }
        std::vector<int> ocekivani;
        // The multiples of "svaki" up to the steps made: for 45 steps by 2 these are 2, 4 and so
        // on to 44, with no move at 45; for 7 steps of 100 it is 5 alone.
        for (int k = s.svaki; k <= s.koraka; k += s.svaki)
            ocekivani.push_back(k);
        EXPECT_EQ(ocekivani, polozaji);
    }
}
} // namespace
} // namespace KonvGreskeTests
