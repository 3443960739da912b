// The pad footing's reinforcement made in a drawing: positions per reserved mark in the chosen
// formwork, series in plan and in section, longitudinal bars with their quantities, what the
// display switches leave out, the chosen formwork's faults and the undo of the whole creation.
// The bars and section outlines the preview draws come from a fixture.
#include "elementwizards/footing/ArmaturaTemeljneStope.h"
#include "elementwizards/footing/KontekstTemeljneStope.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "elementwizards/footing/tests/EntitetiModela.h"
#include "elementwizards/footing/tests/ZauzetiBrojevi.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "coresvc/Assert.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/Funkcionalnost.h"
#include "host/Arx.h"
#include "entitystore/Referenca.h"
#include "host/AcDbDimension.h"
#include "host/DbSymbolTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace ArmaturaTemeljneStopeTests
{
namespace
{
constexpr double u = 0.01;

CPoliLinija3d Duz(double x0, double y0, double x1, double y1)
{
    CPoliLinija3d p;
    p.DodajSegment(CDuz(CTacka(x0, y0, 0), CTacka(x1, y1, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    return p;
}

// What one position holds.
struct SPozicija
{
    int broj = 0;
    int uOsnovi = 0, uPreseku = 0;
    std::vector<int> kolicine;
    CString oblArm, celik;
    std::array<int, 2> kuke{};
    int uzengija = -1;
    bool specifikacijaIspravna = true;
    bool wizardIspravan = true;
};

class ArmaturaTemeljneStopeTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, u);
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        m_tekuca = d->GetTekucaOplata();
        mgr.closeobj(d);
        gIdOplataTemeljnaStopa = m_tekuca;
    }
    void TearDown() override
    {
        gIdOplataTemeljnaStopa = CId();
        CCrtezSaLokalnimFolderomTest::TearDown();
    }

    // The built-in footing with the designations given, its marks reserved and the pictures of
    // the preview: each bar across the footing at the first bar of its series line, each section
    // outline a line within the covers.
    CWizardTemeljnaStopa Stopa(std::array<const wchar_t*, 3> t1, std::array<const wchar_t*, 3> t2)
    {
        CWizardTemeljnaStopa w = GetDefaultWizardTemeljnaStopa();
        EXPECT_TRUE(w.IzracunajSerije(false));
        for (int i = 0; i < 3; ++i)
        {
            w.m_serija1.m_segmenti[i].m_strOznaka = t1[i];
            w.m_serija2.m_segmenti[i].m_strOznaka = t2[i];
        }
        const CTacka p1 = w.m_serija1.m_linijaSerije.GetPoli3d().GetCvor(0);
        const CTacka p2 = w.m_serija2.m_linijaSerije.GetPoli3d().GetCvor(0);
        for (CPodaciSegmentaSerije& g : w.m_serija1.m_segmenti)
            g.m_sipka = Duz(p1.GetX(), 2, p1.GetX(), 198);
        for (CPodaciSegmentaSerije& g : w.m_serija2.m_segmenti)
            g.m_sipka = Duz(2, p2.GetY(), 198, p2.GetY());
        w.m_serija2.m_konturaUPreseku = Duz(2, 200 + 75 + 3, 198, 200 + 75 + 3);
        w.m_serija1.m_konturaUPreseku = Duz(-75 - 3, 2, -75 - 3, 198);
        return w;
    }

    bool Napravi(CWizardTemeljnaStopa& w)
    {
        SKontekstTemeljneStope k;
        k.m_pWizard = &w;
        CBaseManager mgr;
        return k.MaterijalizujTemeljnuStopu(mgr, CTacka(0, 0, 0));
    }

    // The positions of a formwork by number.
    std::vector<SPozicija> Pozicije(const CId& oplata)
    {
        std::vector<SPozicija> rezultat;
        CBaseManager mgr;
        TOtvoreno<const COplata> o(mgr, oplata);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
        const CId wizard = Wizardi(mgr).empty() ? CId() : Wizardi(mgr).back();
        for (int i = 0; i < lista->BrojElemenata(); ++i)
        {
            TOtvoreno<const APozicijaSipke> p(mgr, lista->DajId(i));
            SPozicija s;
            s.broj = p->GetRedniBroj();
            s.oblArm = p->GetStrOblArm();
            s.celik = p->GetStrCelik();
            s.kuke = {p->GetTipKuke(1), p->GetTipKuke(2)};
            s.uzengija = p->GetUzengija();
            std::unique_ptr<AEntityIdArray> serije(p->EntityArrayR(1)), reprezenti(p->EntityArrayR(0));
            for (int j = 0; j < serije->BrojElemenata(); ++j)
            {
                TOtvoreno<const ASerija> serija(mgr, serije->DajId(j));
                const bool uOsnovi = dynamic_cast<const CKonstSerijaUosnovi*>(serija.get()) != nullptr;
                (uOsnovi ? s.uOsnovi : s.uPreseku)++;
                s.specifikacijaIspravna &= serija->GetSpecifikacija() == (uOsnovi ? 1 : 0);
                s.wizardIspravan &= serija->GetWizard() == wizard;
            }
            for (int j = 0; j < reprezenti->BrojElemenata(); ++j)
            {
                TOtvoreno<const CReprezent> r(mgr, reprezenti->DajId(j));
                s.kolicine.push_back(r->GetKolicina());
                s.specifikacijaIspravna &= r->GetSpecifikacija() == 0;
                s.wizardIspravan &= r->GetWizard() == wizard;
            }
            rezultat.push_back(s);
        }
        std::sort(rezultat.begin(), rezultat.end(),
                  [](const SPozicija& a, const SPozicija& b) { return a.broj < b.broj; });
        return rezultat;
    }

    static std::vector<CId> Wizardi(CBaseManager& mgr)
    {
        std::vector<CId> ids;
        CId dok;
        CDokument::exists(mgr, dok);
        TOtvoreno<const CDokument> d(mgr, dok);
        std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(1));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            ids.push_back(lista->DajId(i));
        return ids;
    }

    CId m_tekuca;
};
} // namespace

// Direction 2 takes the first mark; each designation one position; a run of segments one series
// in plan and one in the section; one longitudinal bar per run with the run's bars.
TEST_F(ArmaturaTemeljneStopeTest, PositionsSeriesAndBarsPerMark)
{
    struct
    {
        const char* sta;
        std::array<const wchar_t*, 3> t1, t2;
        std::vector<int> brojevi, uOsnovi, uPreseku;
        std::vector<std::vector<int>> kolicine;
    } const slucajevi[] = {
        // 15 bars each way: 3 + 9 + 3 counted.
        {"one designation", {L"a", L"a", L"a"}, {L"a", L"a", L"a"}, {1, 2}, {1, 1}, {1, 1}, {{15}, {15}}},
        // Direction 1: a | b | a: three series on two positions, the third on the first.
        {"t1 t2 t1",
         {L"a", L"b", L"a"},
         {L"a", L"a", L"a"},
         {1, 2, 3},
         {1, 2, 1},
         {1, 2, 1},
         {{15}, {3, 3}, {9}}},
        {"t1 t2 t2",
         {L"a", L"b", L"b"},
         {L"c", L"c", L"c"},
         {1, 2, 3},
         {1, 1, 1},
         {1, 1, 1},
         {{15}, {3}, {12}}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CWizardTemeljnaStopa w = Stopa(c.t1, c.t2);
        ASSERT_TRUE(w.DodeliPozicije());
        ASSERT_TRUE(Napravi(w));
        const std::vector<SPozicija> p = Pozicije(m_tekuca);
        ASSERT_EQ(c.brojevi.size(), p.size());
        for (size_t i = 0; i < p.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(c.brojevi[i], p[i].broj);
            EXPECT_EQ(c.uOsnovi[i], p[i].uOsnovi);
            EXPECT_EQ(c.uPreseku[i], p[i].uPreseku);
            EXPECT_EQ(c.kolicine[i], p[i].kolicine);
            EXPECT_TRUE(p[i].specifikacijaIspravna);
            EXPECT_TRUE(p[i].wizardIspravan);
            EXPECT_EQ(w.m_strCelik, p[i].celik);
            EXPECT_EQ((std::array<int, 2>{w.m_oblik1.m_eKukaPocetak, w.m_oblik1.m_eKukaKraj}), p[i].kuke);
            EXPECT_EQ(0, p[i].uzengija);
        }
        // The designations of direction 2 first, then of direction 1.
        EXPECT_EQ(CString(c.t2[0]), p[0].oblArm);
        EXPECT_EQ(CString(c.t1[0]), p[1].oblArm);
        // The next case in a fresh formwork.
        CBaseManager mgr;
        TOtvoreno<CDokument> d(
            mgr,
            [&]
            {
                CId id;
                CDokument::exists(mgr, id);
                return id;
            }(),
            true);
        m_tekuca = d->DodajOplatu(mgr, new COplata);
        d->SetTekucaOplata(m_tekuca);
        gIdOplataTemeljnaStopa = m_tekuca;
    }
}

// Marks reserved in the current formwork, positions found or made in the chosen one: a position
// of the chosen formwork with a reserved mark takes the series unchanged, a new one keeps its
// mark though the chosen formwork's first free number is lower.
TEST_F(ArmaturaTemeljneStopeTest, TheChosenFormworkTakesTheReservedMarks)
{
    ZauzmiBrojeve(m_db, {1, 2});
    CId izabrana;
    {
        CBaseManager mgr;
        TOtvoreno<CDokument> d(
            mgr,
            [&]
            {
                CId id;
                CDokument::exists(mgr, id);
                return id;
            }(),
            true);
        izabrana = d->DodajOplatu(mgr, new COplata);
        TOtvoreno<COplata> o(mgr, izabrana, true);
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(4);
        p->SetStrOblArm(L"postojeca");
        ASSERT_FALSE(std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr).IsNull());
    }
    CWizardTemeljnaStopa w = Stopa({L"a", L"a", L"a"}, {L"a", L"a", L"a"});
    ASSERT_TRUE(w.DodeliPozicije());
    EXPECT_EQ(3, w.m_serija2.m_segmenti[0].m_nPozicija);
    EXPECT_EQ(4, w.m_serija1.m_segmenti[0].m_nPozicija);
    gIdOplataTemeljnaStopa = izabrana;
    ASSERT_TRUE(Napravi(w));
    const std::vector<SPozicija> p = Pozicije(izabrana);
    ASSERT_EQ(2u, p.size());
    EXPECT_EQ(3, p[0].broj);
    EXPECT_EQ(1, p[0].uOsnovi);
    EXPECT_EQ(4, p[1].broj);
    EXPECT_EQ(CString(L"postojeca"), p[1].oblArm);
    EXPECT_EQ(1, p[1].uOsnovi);
    EXPECT_EQ(2u, Pozicije(m_tekuca).size());
    // The longitudinal bars made the chosen formwork the current one.
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(izabrana, d->GetTekucaOplata());
    mgr.closeobj(d);
}

// A segment whose bars are all counted with its neighbour makes no position (no number -1).
TEST_F(ArmaturaTemeljneStopeTest, ASegmentWithoutBarsMakesNothing)
{
    CWizardTemeljnaStopa w = Stopa({L"a", L"b", L"c"}, {L"a", L"a", L"a"});
    w.m_serija1.m_segmenti[2].m_nBrojSipki = 1;
    w.m_serija1.m_segmenti[2].m_nIskljuceno = 1;
    ASSERT_TRUE(w.DodeliPozicije());
    EXPECT_EQ(-1, w.m_serija1.m_segmenti[2].m_nPozicija);
    ASSERT_TRUE(Napravi(w));
    const std::vector<SPozicija> p = Pozicije(m_tekuca);
    ASSERT_EQ(3u, p.size());
    for (const SPozicija& s : p)
        EXPECT_GE(s.broj, 1);
}

// The switches: no reinforcement makes no position; both sections off keep the plan's series.
TEST_F(ArmaturaTemeljneStopeTest, TheSwitches)
{
    CWizardTemeljnaStopa w = Stopa({L"a", L"a", L"a"}, {L"a", L"a", L"a"});
    ASSERT_TRUE(w.DodeliPozicije());
    w.m_bArmatura = false;
    ASSERT_TRUE(Napravi(w));
    EXPECT_TRUE(Pozicije(m_tekuca).empty());

    w.m_bArmatura = true;
    w.m_bHorizontalniPresek = w.m_bVertikalniPresek = false;
    ASSERT_TRUE(Napravi(w));
    const std::vector<SPozicija> p = Pozicije(m_tekuca);
    ASSERT_EQ(2u, p.size());
    for (const SPozicija& s : p)
    {
        EXPECT_EQ(1, s.uOsnovi);
        EXPECT_EQ(0, s.uPreseku);
        EXPECT_TRUE(s.kolicine.empty());
    }

    // A preview that never drew: nothing of the reinforcement.
    CWizardTemeljnaStopa prazna = w;
    prazna.m_serija1.m_segmenti[1].m_sipka = CPoliLinija3d();
    EXPECT_FALSE(Napravi(prazna));
    EXPECT_EQ(2u, Pozicije(m_tekuca).size());
}

// Under a level-3 manager, a commit with false takes back everything, the stored input too.
TEST_F(ArmaturaTemeljneStopeTest, AnUndoneCreationLeavesNothing)
{
    CWizardTemeljnaStopa w = Stopa({L"a", L"b", L"a"}, {L"a", L"a", L"a"});
    ASSERT_TRUE(w.DodeliPozicije());
    {
        CBaseManager mgr(nullptr, etlLevel3);
        SKontekstTemeljneStope k;
        k.m_pWizard = &w;
        ASSERT_TRUE(k.MaterijalizujTemeljnuStopu(mgr, CTacka(0, 0, 0)));
        EXPECT_EQ(3u, Pozicije(m_tekuca).size());
        mgr.commit(false);
    }
    EXPECT_TRUE(Pozicije(m_tekuca).empty());
    CBaseManager mgr;
    EXPECT_TRUE(Wizardi(mgr).empty());
}

namespace
{
struct SKotaCrteza
{
    int klasa;
    int entiteta;
    CTacka tacka, tekst;
};

// The entity dimensions of model space, in order.
std::vector<SKotaCrteza> Kote(AcDbDatabase& db)
{
    std::vector<SKotaCrteza> kote;
    CBaseManager mgr(&db);
    for (const AcDbObjectId& id : EntitetiModela(db))
        if (TOtvoreno<const CKota> k(mgr, CId(id)); k)
            kote.push_back({(int)k->GetKlasaStilaKotiranja(), k->CountEntities(), k->GetEntityPos(0),
                            CTacka(k->GetPolozajTeksta())});
    return kote;
}
} // namespace

// Class 1 on each series in plan at 6/7 of its piece, class 3 on each in section, class 0 on all
// the bars of a section; each switched off on its own.
TEST_F(ArmaturaTemeljneStopeTest, TheDimensionsOfTheReinforcement)
{
    CWizardTemeljnaStopa w = Stopa({L"a", L"b", L"a"}, {L"a", L"a", L"a"});
    ASSERT_TRUE(w.DodeliPozicije());
    w.m_bKoteSerijeUPreseku = true;
    w.m_bPrikaziOplatu = false;
    ASSERT_TRUE(Napravi(w));
    std::map<int, std::vector<int>> poKlasi;
    std::vector<SKotaCrteza> kote = Kote(m_db);
    for (const SKotaCrteza& k : kote)
        poKlasi[k.klasa].push_back(k.entiteta);
    // Four series in plan, four in the sections, one dimension per section over its bars.
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1}), poKlasi[1]);
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1}), poKlasi[3]);
    EXPECT_EQ((std::vector<int>{1, 3}), poKlasi[0]);
    // The first series in plan: along X, its text 3.5 × 50 × 0.002 / 0.01 below.
    ASSERT_EQ(1, kote[0].klasa);
    EXPECT_NEAR(kote[0].tacka.GetY() - 35, kote[0].tekst.GetY(), 1e-9);
    EXPECT_NEAR(kote[0].tacka.GetX(), kote[0].tekst.GetX(), 1e-9);
    EXPECT_NEAR(0.27 * 200, kote[0].tacka.GetY(), 1e-9);

    // No host dimension of the formwork without the formwork.
    size_t hostKota = 0;
    for (const AcDbObjectId& id : EntitetiModela(m_db))
    {
        AcDbEntity* e = nullptr;
        if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) continue;
        if (AcDbRotatedDimension::cast(e)) ++hostKota;
        e->close();
    }
    EXPECT_EQ(0u, hostKota);

    const size_t pre = Kote(m_db).size();
    w.m_bKoteSerijeUOsnovi = w.m_bKoteSerijeUPreseku = w.m_bKotePoduzneSipke = false;
    ASSERT_TRUE(Napravi(w));
    EXPECT_EQ(pre, Kote(m_db).size());
}

// In the section along Y each series of the upper layer lies on the main layer by its own
// diameter, a thin bar as a thick one.
TEST_F(ArmaturaTemeljneStopeTest, UpperLayerBarsOfTwoDiametersLieOnTheMainLayer)
{
    CWizardTemeljnaStopa w = Stopa({L"a", L"a", L"a"}, {L"10", L"16", L"10"});
    const double precnici[3] = {0.010, 0.016, 0.010};
    for (int i = 0; i < 3; ++i)
        w.m_serija2.m_segmenti[i].m_dPrecnik = precnici[i];
    ASSERT_TRUE(w.m_serija1.m_bGlavna);
    ASSERT_TRUE(w.DodeliPozicije());
    ASSERT_TRUE(Napravi(w));
    const double G = 75, AH = 2, D1 = w.m_serija1.DajNajveciPrecnik() / u;
    std::map<int, double> precnikPozicije = {{w.m_serija2.m_segmenti[0].m_nPozicija, 1.0},
                                             {w.m_serija2.m_segmenti[1].m_nPozicija, 1.6}};
    CBaseManager mgr;
    TOtvoreno<const COplata> o(mgr, m_tekuca);
    std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
    int provereno = 0;
    for (int i = 0; i < lista->BrojElemenata(); ++i)
    {
        TOtvoreno<const APozicijaSipke> p(mgr, lista->DajId(i));
        const auto it = precnikPozicije.find(p->GetRedniBroj());
        if (it == precnikPozicije.end()) continue;
        std::unique_ptr<AEntityIdArray> serije(p->EntityArrayR(1));
        for (int j = 0; j < serije->BrojElemenata(); ++j)
            if (TOtvoreno<const CKonstSerijaUpoprecnomPreseku> s(mgr, serije->DajId(j)); s)
            {
                const double x = s->GetLinijaSerije().GetPoli3d().GetCvor(0).GetX();
                // From the section's bottom to the bar's lower face: the cover and the main layer.
                EXPECT_NEAR(AH + D1, -G - x - it->second / 2, 1e-9) << it->second;
                ++provereno;
            }
    }
    EXPECT_EQ(3, provereno);
}

// A picked point beyond the large-coordinate limit is told, and the footing is made all the same.
TEST_F(ArmaturaTemeljneStopeTest, ALargeCoordinateIsToldAndDoesNotStopTheCreation)
{
    CPodaciFunk_Generalno& opcije = CFunkcionalnost::getW().m_Generalno;
    const CPodaciFunk_Generalno bile = opcije;
    opcije.PostaviGranicuVelikihKoordACU(100);
    opcije.PostaviProveruVelikihKoord(1);
    CWizardTemeljnaStopa w = Stopa({L"a", L"a", L"a"}, {L"a", L"a", L"a"});
    ASSERT_TRUE(w.DodeliPozicije());
    host::ClearCommandLineOutput();
    {
        SKontekstTemeljneStope k;
        k.m_pWizard = &w;
        CBaseManager mgr;
        EXPECT_TRUE(k.MaterijalizujTemeljnuStopu(mgr, CTacka(1000, 0, 0)));
    }
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"granice velikih koordinata"));
    EXPECT_EQ(2u, Pozicije(m_tekuca).size());
    opcije = bile;
}

// A chosen formwork that is no formwork is an internal error.
TEST_F(ArmaturaTemeljneStopeTest, AChosenIdThatIsNoFormworkIsAnAssertion)
{
    CWizardTemeljnaStopa w = Stopa({L"a", L"a", L"a"}, {L"a", L"a", L"a"});
    ASSERT_TRUE(w.DodeliPozicije());
    {
        CBaseManager mgr;
        CDokument::exists(mgr, gIdOplataTemeljnaStopa);
    }
    EXPECT_EXIT(Napravi(w), ::testing::ExitedWithCode(kAssertExitCode), "ASSERT\\(pOplata\\)");
    EXPECT_EXIT(Napravi(w), ::testing::ExitedWithCode(kAssertExitCode), "KomandaTemeljnaStopaWizard");
}

// A mark with no position in the chosen formwork when the sections are made is one as well.
TEST_F(ArmaturaTemeljneStopeTest, AMarkWithoutItsPositionIsAnAssertion)
{
    CWizardTemeljnaStopa w = Stopa({L"a", L"a", L"a"}, {L"a", L"a", L"a"});
    ASSERT_TRUE(w.DodeliPozicije());
    SKontekstTemeljneStope k;
    k.m_pWizard = &w;
    CArmaturaTemeljneStope armatura(k);
    EXPECT_EXIT(armatura.NapraviSerijeUPreseku(w.m_serija1, 1), ::testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(false\\)");
    EXPECT_EXIT(armatura.NapraviPoduzneSipke(w.m_serija2, w.m_oblik2, 1),
                ::testing::ExitedWithCode(kAssertExitCode), "ASSERT\\(false\\)");
}
} // namespace ArmaturaTemeljneStopeTests
