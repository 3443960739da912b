/*
 * Checks the six series classes, constant and variable, each in plan, longitudinal section and
 * cross section: their type numbers, setter ranges, transforms, drawing, and saving. Two tables
 * drive most of it: KlaseSerija makes a series of each class, and Polja sets and tests the stored
 * fields on whichever series has them. SerijaZapisTest fills a drawing from both tables, and its
 * tests then save, reopen, edit, copy or alter the text of that drawing. Order and values in the
 * tables are therefore tied to list indices and to the pieces of saved text searched for further
 * down.
 */
#include "ProksiZapis.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/TempFolderTest.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/series/PodaciMedjukoteSerije.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>

namespace SerijaTests
{
namespace
{
// One row for each class, with what it is expected to answer. The row holds a function that makes
// a series and not a series itself, so each use gets a fresh object, which belongs to the caller.
struct SKlasaSerije
{
    const wchar_t *ime, *dxf;
    std::function<ASerija*()> napravi;
    int tipEntiteta;
    ETipInstance tipInstance;
    EKlasaStilaKotiranja klasaStila;
};

// The order matters: a row's index is its series type 0 to 5, and its entity type is the index
// plus 4. Row 3, the variable series in plan, thus has entity type 7. The saving tests also rely
// on it when they take series 0, 3 and 4 from the position's list.
const std::vector<SKlasaSerije>& KlaseSerija()
{
    static const std::vector<SKlasaSerije> klase = {
        {L"CKonstSerijaUosnovi", L"S4KONSTSERIJAOSNOVA", [] { return new CKonstSerijaUosnovi; }, 4,
         tiKonstSerijaUOsnovi, EKlasaStilaKotiranja::SerijaUOsnovi},
        {L"CKonstSerijaUpoduznomPreseku", L"S4KONSTSERIJAPODUZNIPRESEK",
         [] { return new CKonstSerijaUpoduznomPreseku; }, 5, tiKonstSerijaUPoduznomPreseku,
         EKlasaStilaKotiranja::SerijaUPoduznomPreseku},
        {L"CKonstSerijaUpoprecnomPreseku", L"S4KONSTSERIJAPOPRECNIPRESEK",
         [] { return new CKonstSerijaUpoprecnomPreseku; }, 6, tiKonstSerijaUPoprecnomPreseku,
         EKlasaStilaKotiranja::SerijaUPoprecnomPreseku},
        {L"CPromSerijaUosnovi", L"S4PROMSERIJAOSNOVA", [] { return new CPromSerijaUosnovi; }, 7,
         tiPromSerijaUOsnovi, EKlasaStilaKotiranja::SerijaUOsnovi},
        {L"CPromSerijaUpoduznomPreseku", L"S4PROMSERIJAPODUZNIPRESEK",
         [] { return new CPromSerijaUpoduznomPreseku; }, 8, tiPromSerijaUPoduznomPreseku,
         EKlasaStilaKotiranja::SerijaUPoduznomPreseku},
        {L"CPromSerijaUpoprecnomPreseku", L"S4PROMSERIJAPOPRECNIPRESEK",
         [] { return new CPromSerijaUpoprecnomPreseku; }, 9, tiPromSerijaUPoprecnomPreseku,
         EKlasaStilaKotiranja::SerijaUPoprecnomPreseku},
    };
    return klase;
}

TEST(SerijaTest, EachClassHasItsKindsAndDxfNameAndItsBase)
{
    const AcRxClass* kSerija = acrxFindClass(L"ASerija");
    const AcRxClass* kKonstPresek = acrxFindClass(L"AKonstSerijaPresek");
    const AcRxClass* kProm = acrxFindClass(L"APromSerija");
    ASSERT_TRUE(kSerija && kKonstPresek && kProm);
    for (const SKlasaSerije& k : KlaseSerija())
    {
        SCOPED_TRACE(CString(k.ime).GetString());
        std::unique_ptr<ASerija> s(k.napravi());
        EXPECT_EQ(k.tipEntiteta, s->TipEntiteta());
        EXPECT_EQ(k.tipInstance, s->TipInstance());
        EXPECT_EQ(S4Entity::ekInstanca, s->KarakterEntiteta());
        // Starts at a class that no row expects, so a call that returned true without writing its
        // result would still fail.
        EKlasaStilaKotiranja klasa = EKlasaStilaKotiranja::Mreza;
        EXPECT_TRUE(s->KlasaStilaKotiranja(&klasa));
        EXPECT_EQ(k.klasaStila, klasa);
        const AcRxClass* cls = acrxFindClassByDxfName(k.dxf);
        ASSERT_TRUE(cls);
        EXPECT_EQ(std::wstring(k.ime), cls->name());
        EXPECT_TRUE(cls->isDerivedFrom(kSerija));
        // The variable series in cross section belongs with the two constant section series and
        // not with the other variable ones: it derives from AKonstSerijaPresek, while only entity
        // types 7 and 8 derive from APromSerija. Code that looks for variable series by
        // APromSerija alone misses type 9.
        const bool konstPresek = k.tipInstance == tiKonstSerijaUPoduznomPreseku ||
                                 k.tipInstance == tiKonstSerijaUPoprecnomPreseku ||
                                 k.tipInstance == tiPromSerijaUPoprecnomPreseku;
        EXPECT_EQ(konstPresek, cls->isDerivedFrom(kKonstPresek));
        EXPECT_EQ(k.tipEntiteta == 7 || k.tipEntiteta == 8, cls->isDerivedFrom(kProm));
    }
}

// A rectangle from the origin, as wide as asked and 5 high. The first point is repeated at the end
// to close it, so five points give four sides.
COblastSerije Oblast(double sirina)
{
    COblastSerije o;
    o.Init(
        Poli({CTacka(0, 0, 0), CTacka(sirina, 0, 0), CTacka(sirina, 5, 0), CTacka(0, 5, 0), CTacka(0, 0, 0)}),
        0, CToler::gDefltTol);
    return o;
}

// The same series has a number in four schemes, joined by fixed offsets: series type 3 is edit
// type 5, instance type 5 and entity type 7. A number just outside the range gives null and not a
// neighbouring row.
TEST(SerijaTest, TheKindTableJoinsTheFourNumberings)
{
    for (int tip = 0; tip < 6; ++tip)
    {
        const SVrstaSerije* v = VrstaSerije(tip);
        ASSERT_TRUE(v);
        EXPECT_EQ(tip, (int)v->tipSerije);
        EXPECT_EQ(tip + 2, v->tipEditovanja);
        EXPECT_EQ(tip + 2, (int)v->tipInstance);
        EXPECT_EQ(tip + 4, v->tipEntiteta);
        // Compares pointers: both lookups must lead to the same table row, not to two rows with
        // equal contents.
        EXPECT_EQ(v, VrstaSerijePoEntitetu(tip + 4));
        std::unique_ptr<ASerija> s(KlaseSerija()[tip].napravi());
        EXPECT_EQ(tip, (int)s->TipSerije());
    }
    EXPECT_FALSE(VrstaSerije(-1));
    EXPECT_FALSE(VrstaSerije(6));
    EXPECT_FALSE(VrstaSerijePoEntitetu(3));
}

// Each setter takes the ends of its range and keeps its value for one step beyond either end.
TEST(SerijaTest, SettersKeepTheirRanges)
{
    CKonstSerijaUosnovi s;
    CPromSerijaUosnovi p;
    CPromSerijaUpoprecnomPreseku pp;
    CKonstSerijaUpoduznomPreseku kspod;
    CPromSerijaUpoduznomPreseku pspod;
    CArray<int> slojevi;
    CArray<CString> nazivi;
    ASipka::DajSpisakSlojevaZaIzbor(slojevi, nazivi);
    ASSERT_EQ(slojevi.GetSize(), nazivi.GetSize());
    std::vector<int> ponudjeni;
    for (int i = 0; i < slojevi.GetSize(); ++i)
        ponudjeni.push_back(slojevi[i]);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, -1, -2, -3, -4, -5}), ponudjeni);
    // One set-and-read step. Values travel as double so that integer and real setters fit one
    // list; the setters of integers cast back inside their lambdas.
    struct SKorak
    {
        const char* ime;
        std::function<void(double)> postavi;
        std::function<double()> daj;
        double vrednost, ocekivano;
    };
    // Gives the setter and getter of the crossing parameter at the start, middle or end. The
    // lambdas refer to the local series, which outlives the list of steps.
    auto parametar = [&](int i) -> std::pair<std::function<void(double)>, std::function<double()>>
    {
        if (i == 0)
            return {[&](double v) { s.SetParamPresekRepPoc(v); }, [&] { return s.GetParamPresekRepPoc(); }};
        if (i == 1)
            return {[&](double v) { s.SetParamPresekRepSred(v); }, [&] { return s.GetParamPresekRepSred(); }};
        return {[&](double v) { s.SetParamPresekRepKraj(v); }, [&] { return s.GetParamPresekRepKraj(); }};
    };
    using P = std::pair<double, double>;
    // The steps run in the order added and share their objects, so an expected value can come from
    // an earlier step: 0.25 is taken, then 1.5 is refused and 0.25 is still read. Moving a refused
    // value ahead of the accepted one before it breaks the expectation.
    std::vector<SKorak> koraci;
    for (int i : {0, 1, 2})
    {
        const auto [postavi, daj] = parametar(i);
        for (auto [v, o] : std::vector<P>{
                 {0.25, 0.25}, {1.5, 0.25}, {0.0, 0.0}, {-1e-9, 0.0}, {1.0, 1.0}, {1.0 + 1e-9, 1.0}})
            koraci.push_back({"crossing parameter", postavi, daj, v, o});
    }
    // The end number is captured by value because the returned functions are called long after
    // this call has ended; a reference to the parameter would dangle.
    auto pokazivac = [&](int kraj) -> std::pair<std::function<void(double)>, std::function<double()>>
    {
        return {[&s, kraj](double v) { s.PostaviTipPokazivaca(kraj, (int)v); },
                [&s, kraj] { return (double)s.DajTipPokazivaca(kraj); }};
    };
    for (int kraj : {1, 2})
    {
        const auto [postavi, daj] = pokazivac(kraj);
        for (auto [v, o] : std::vector<P>{{tpKruzic, tpKruzic},
                                          {tpPoslednjaSpojnica, tpPoslednjaSpojnica},
                                          {tpPoslednjaSpojnica + 1, tpPoslednjaSpojnica},
                                          {tpBezSimbola, tpBezSimbola},
                                          {tpBezSimbola - 1, tpBezSimbola}})
            koraci.push_back({"pointer kind", postavi, daj, v, o});
    }
    // A series has ends 1 and 2 only. Setting a kind at 0 or 3 does nothing, and reading there
    // gives the kind without a symbol.
    for (int kraj : {0, 3})
        koraci.push_back(
            {"pointer at no end", pokazivac(kraj).first, pokazivac(kraj).second, tpKruzic, tpBezSimbola});
    const auto sloj = std::pair<std::function<void(double)>, std::function<double()>>{
        [&](double v) { s.PostaviSlojSipke((int)v); }, [&] { return (double)s.DajSlojSipke(); }};
    // Whatever the selection list offers must be accepted by the setter, negative numbers
    // included, so the two can't drift apart.
    for (int i = 0; i < slojevi.GetSize(); ++i)
        koraci.push_back(
            {"a layer offered", sloj.first, sloj.second, (double)slojevi[i], (double)slojevi[i]});
    for (auto [v, o] : std::vector<P>{{5, 5}, {6, 5}, {-5, -5}, {-6, -5}, {-100, -5}})
        koraci.push_back({"a layer not offered", sloj.first, sloj.second, v, o});
    for (auto [v, o] : std::vector<P>{{1000, 1000}, {1001, 1000}, {1, 1}, {0, 1}, {-3, 1}})
    {
        koraci.push_back({"number of variable series in plan", [&](double b) { p.SetBrojSerija((int)b); },
                          [&] { return (double)p.GetBrojSerija(); }, v, o});
        koraci.push_back({"number of variable series in cross section",
                          [&](double b) { pp.SetBrojSerija((int)b); },
                          [&] { return (double)pp.GetBrojSerija(); }, v, o});
    }
    // The small circles setter belongs to a display class shared by the constant and the variable
    // longitudinal series, so both are driven through that base and must keep the same range 0 to
    // 3.
    for (CPrikazSerijePresek* presek :
         {static_cast<CPrikazSerijePresek*>(&kspod), static_cast<CPrikazSerijePresek*>(&pspod)})
        for (auto [v, o] : std::vector<P>{{2, 2}, {3, 3}, {4, 3}, {0, 0}, {-1, 0}})
            koraci.push_back({"small circles", [presek](double k) { presek->PostaviKruzicheOkoOse((int)k); },
                              [presek] { return (double)presek->DajKruzicheOkoOse(); }, v, o});
    // The lowest value is -1 and not 0, so -1 is stored and -2 leaves it standing.
    for (auto [v, o] : std::vector<P>{{3, 3}, {0, 0}, {-1, -1}, {-2, -1}})
        koraci.push_back({"segment of the representative",
                          [&](double i) { s.PostaviIndeksSegmentaZaRepr((int)i); },
                          [&] { return (double)s.DajIndeksSegmentaZaRepr(); }, v, o});
    // This flag isn't refused but reduced: a value other than 0 is stored as 1, so 5 reads back as
    // 1.
    for (auto [v, o] : std::vector<P>{{5, 1}, {0, 0}, {1, 1}})
        koraci.push_back({"turned over", [&](double b) { s.SetObrnutoKanonskoZ((int)b); },
                          [&] { return (double)s.GetObrnutoKanonskoZ(); }, v, o});
    for (const SKorak& k : koraci)
    {
        SCOPED_TRACE(testing::Message() << k.ime << " " << k.vrednost);
        k.postavi(k.vrednost);
        EXPECT_EQ(k.ocekivano, k.daj());
    }
    EXPECT_EQ(1, APromSerija::m_bCrtajKotnuLiniju);
}

// The kind's class gives the label height and gap; the working drawing its scale and unit.
TEST(SerijaTest, VerticalDimensionExtentFollowsTheKindsClassAndTheDrawing)
{
    // The drawing settings are global. A full copy is taken before the changes and written back at
    // the end, so later tests see the settings as they were.
    const CEntityPropertyDataSet sacuvana = gEntDrawSett.getR();
    CEntityPropertyDataSet& s = gEntDrawSett.getW();
    // Both fonts of the label get the same height, so the expected extent doesn't depend on which
    // of them is used.
    auto tekst = [](epgTekstKote& t, double visina)
    {
        t.m_FontKote.m_dVisina = visina;
        t.m_FontPozicije.m_dVisina = visina;
        t.m_dRelVelicinaSimbola = 1.0;
    };
    tekst(s.m_SerijaUOsnovi.m_TekstKote, 0.0025);
    s.m_SerijaUOsnovi.m_KotnaLinija.m_dZazor = 0.005;
    tekst(s.m_SerijaUPoduznomPreseku.m_TekstKote, 0.002);
    s.m_SerijaUPoduznomPreseku.m_KotnaLinija.m_dZazor = 0.003;
    tekst(s.m_SerijaUPoprecnomPreseku.m_TekstKote, 0.003);
    s.m_SerijaUPoprecnomPreseku.m_KotnaLinija.m_dZazor = 0.001;
    AcDbDatabase db;
    ASSERT_TRUE(CDokument::InitDocument(&db));
    {
        CBaseManager mgr(&db);
        CDokument* d = CDokument::getW(mgr);
        d->SetRazmera(50);
        d->SetKolikoJeMetaraACADUnit(0.01);
        mgr.closeobj(d);
    }
    AcDbDatabase* bio = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    // The values fit (text height + gap) * scale / unit. In plan that is (0.0025 + 0.005) * 50 /
    // 0.01 = 37.5, in longitudinal section (0.002 + 0.003) * 5000 = 25 and in cross section (0.003
    // + 0.001) * 5000 = 20. The second three repeat the first because constant and variable series
    // share a style class for each view.
    const double ocekivano[6] = {37.5, 25, 20, 37.5, 25, 20};
    for (int tip = 0; tip < 6; ++tip)
    {
        EXPECT_NEAR(ocekivano[tip], ASerija::VertGabKote(tip, 1.0), 1e-9) << tip;
        // The second argument multiplies the whole extent, gap included: at 2.0 the plan series
        // gives 75.
        EXPECT_NEAR(2 * ocekivano[tip], ASerija::VertGabKote(tip, 2.0), 1e-9) << tip;
    }
    // A type beyond the last one gives 0 and not an error.
    EXPECT_EQ(0.0, ASerija::VertGabKote(6, 1.0));
    acdbHostApplicationServices()->setWorkingDatabase(bio);
    gEntDrawSett.getW() = sacuvana;
}

TEST(SerijaTest, TransformMovesTheLineAndTheAreaAndKeepsAUniformScale)
{
    AcGeMatrix3d pomak;
    pomak(0, 3) = 10;
    AcGeMatrix3d skala;
    for (int i = 0; i < 3; ++i)
        skala(i, i) = 2;
    AcGeMatrix3d razvuceno = skala;
    razvuceno(1, 1) = 3;
    // A uniform scale has three columns of one length at right angles to each other.
    auto matrica = [](std::initializer_list<std::initializer_list<double>> kolone)
    {
        AcGeMatrix3d m;
        int c = 0;
        for (const auto& kolona : kolone)
        {
            int r = 0;
            for (double v : kolona)
                m(r++, c) = v;
            ++c;
        }
        return m;
    };
    // Equal column lengths alone aren't enough. In the first skewed case the columns (1, 0, 0) and
    // (0.6, 0.8, 0) both have length 1, but their product is 0.6, so they aren't at right angles.
    // The zero matrix has equal lengths too and must be refused, while a mirror image counts as
    // uniform with factor 1.
    const struct
    {
        const char* ime;
        AcGeMatrix3d m;
        double skala; // 0: not uniform
    } slucajevi[] = {
        {"move", pomak, 1},
        {"scale 2", skala, 2},
        {"y stretched", razvuceno, 0},
        {"z stretched", matrica({{2, 0, 0}, {0, 2, 0}, {0, 0, 3}}), 0},
        {"nothing", matrica({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}), 0},
        {"x and y skewed", matrica({{1, 0, 0}, {0.6, 0.8, 0}, {0, 0, 1}}), 0},
        {"x and z skewed", matrica({{1, 0, 0}, {0, 1, 0}, {0.6, 0, 0.8}}), 0},
        {"y and z skewed", matrica({{1, 0, 0}, {0, 1, 0}, {0, 0.6, 0.8}}), 0},
        {"turned and scaled 3", matrica({{0, 3, 0}, {-3, 0, 0}, {0, 0, 3}}), 3},
        {"mirrored", matrica({{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), 1},
    };
    for (const auto& c : slucajevi)
    {
        double k = -1;
        EXPECT_EQ(c.skala != 0, ASerija::GetTransformSkal(c.m, k)) << c.ime;
        if (c.skala != 0)
        {
            EXPECT_EQ(c.skala, k) << c.ime;
        }
    }

    CPromSerijaUosnovi s;
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor::zVektor, CToler::gDefltTol);
    s.SetLinijaSerije(linija);
    s.SetOblastSerije(Oblast(10));
    s.transformBy(skala);
    s.transformBy(razvuceno);
    s.transformBy(pomak);
    // Only the first transform changes the factor: the stretched one isn't uniform and leaves it
    // at 2, and the move multiplies it by 1. The geometry takes part in all three.
    EXPECT_EQ(2.0, s.GetScaleFactor());
    // The scale as a transform, about the origin: a point off it goes twice as far.
    CTacka daleko(3, -4, 5);
    daleko.Transformisi(s.GetTransformSkal());
    EXPECT_TRUE(daleko.IsEqual(CTacka(6, -8, 10), CToler::gDefltTol));
    // The end at x = 100 becomes 200, then 400, then 410 after the move. The area's corners at 0
    // and 10 go the same way to 10 and 50.
    EXPECT_TRUE(s.GetLinijaSerije().GetPoli3d().GetCvor(1).IsEqual(CTacka(410, 0, 0), CToler::gDefltTol));
    CPoliLinija3d oblast;
    s.GetOblastSerije().GetKaoPoli3d(oblast, CToler::gDefltTol);
    EXPECT_NEAR(10, oblast.GetGabarit().GetMinTeme().GetX(), 1e-9);
    EXPECT_NEAR(50, oblast.GetGabarit().GetMaxTeme().GetX(), 1e-9);
}

// A variable series in plan draws the outline of its area, one in longitudinal section does not.
TEST(SerijaTest, AVariableSeriesInPlanDrawsTheOutlineOfItsArea)
{
    // Each side of the outline drawn as a line of its own.
    const auto obris = [](AcGiWorldDraw& wd, const COblastSerije& oblast)
    {
        CPoliLinija3d poli;
        oblast.GetKaoPoli3d(poli, CToler::gDefltTol);
        const auto tacka = [](const AcGePoint3d& p) { return CTacka(p.x, p.y, p.z); };
        int strana = 0;
        for (; strana < poli.BrojSegmenata(); ++strana)
            if (std::none_of(
                    wd.geometry().primitives().begin(), wd.geometry().primitives().end(),
                    [&](const auto& p)
                    {
                        return p.points.size() == 2 &&
                               tacka(p.points[0]).IsEqual(poli.GetCvor(strana), CToler::gDefltTol) &&
                               tacka(p.points[1]).IsEqual(poli.GetCvor(strana + 1), CToler::gDefltTol);
                    }))
                break;
        return strana == 4 && poli.BrojSegmenata() == 4;
    };
    CPromSerijaUosnovi uOsnovi;
    CPromSerijaUpoduznomPreseku uPreseku;
    const COblastSerije oblast = Oblast(10);
    for (APromSerija* s : {(APromSerija*)&uOsnovi, (APromSerija*)&uPreseku})
    {
        s->SetOblastSerije(oblast);
        AcGiWorldDraw wd;
        s->worldDraw(&wd);
        // The same area is given to both series, so the difference in the drawing comes from the
        // class alone.
        EXPECT_EQ(s == &uOsnovi, obris(wd, oblast));
    }
}

// While its place is picked, the area's dimension line runs through the cursor.
TEST(SerijaTest, TheAreaDimensionLinePreviewFollowsThePoint)
{
    CPromSerijaUpoduznomPreseku s;
    s.SetOblastSerije(Oblast(10));
    // One point lies above the area and one below it, as the area spans y from 0 to 5.
    for (const CTacka& tacka : {CTacka(4, 8, 0), CTacka(7, -3, 0)})
    {
        AcGiWorldDraw wd;
        s.PrevjuKotneLinije(&wd, tacka);
        ASSERT_EQ(1u, wd.geometry().primitives().size());
        ASSERT_GE(wd.geometry().primitives()[0].points.size(), 2u);
        const AcGePoint3d a = wd.geometry().primitives()[0].points.front();
        const AcGePoint3d b = wd.geometry().primitives()[0].points.back();
        // The point lies on the drawn line.
        const double cross = (b.x - a.x) * (tacka.GetY() - a.y) - (b.y - a.y) * (tacka.GetX() - a.x);
        EXPECT_NEAR(0, cross, 1e-6);
    }
    // The series keeps its own place.
    EXPECT_TRUE(s.GetOblastSerije().Jednake(Oblast(10), CToler::gDefltTol));
}

// With the drawing's document, the preview also writes the intermediate dimension of each
// segment of the area's series line on the dimension line: the bar count below the text line.
TEST(SerijaTest, TheAreaPreviewWritesTheIntermediateDimensionsOnItsLine)
{
    AcDbDatabase db;
    ASSERT_TRUE(CDokument::InitDocument(&db));
    AcDbDatabase* bio = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    CPromSerijaUpoduznomPreseku s;
    const COblastSerije oblast = Oblast(10);
    CLinijaSerije linija;
    // The series line is made from the area itself, so that its segments match those for which the
    // dimensions are computed below.
    ASSERT_TRUE(oblast.NapraviLinijuSerije(linija, -1.0, CToler::gDefltTol, 0));
    s.SetOblastSerije(oblast);
    s.SetLinijaSerije(linija);
    AcGiWorldDraw wd;
    s.PrevjuKotneLinije(&wd, CTacka(4, 8, 0));
    acdbHostApplicationServices()->setWorkingDatabase(bio);
    std::vector<AcGiWorldGeometry::Primitive> tekstovi;
    for (const auto& p : wd.geometry().primitives())
        if (p.kind == AcGiWorldGeometry::Primitive::kText) tekstovi.push_back(p);
    OCArray<CPodaciMedjukoteSerije> zapisi;
    // Asks the area for the same dimension data directly, which gives the number and the bar
    // counts to expect without repeating the computation in the test.
    oblast.GetPodatkeZaMedjukote(linija, linija, zapisi, CToler::gDefltTol);
    ASSERT_GT(zapisi.GetSize(), 0);
    // Each record is written as two texts in a row: record 0 gives texts 0 and 1, record 1 gives 2
    // and 3. The bar count is the odd one of each pair.
    ASSERT_EQ(2u * zapisi.GetSize(), tekstovi.size());
    for (int i = 0; i < zapisi.GetSize(); ++i)
    {
        EXPECT_EQ(std::to_wstring(zapisi[i].m_nBrojSipki), tekstovi[2 * i + 1].text) << i;
        // The rows stand on either side of the dimension line through the point (y = 8).
        EXPECT_LT((tekstovi[2 * i].points[0].y - 8) * (tekstovi[2 * i + 1].points[0].y - 8), 0) << i;
    }
}

// One field that a series keeps in the drawing: value 1 as the drawing keeps it, value 2 as a
// dialog changes it. A field of another class holds for every value.
struct SPolje
{
    const char* ime;
    std::function<void(ASerija&, int)> postavi;
    std::function<bool(const ASerija&, int)> ima;
};

// Builds a field from a setter and a getter of class T. On a series that isn't a T the setter does
// nothing and the check answers true, which lets one list serve all classes. Both values must have
// the same type V, hence CString() for the empty comment. The comparison is exact, so a real value
// has to come back from saving without any rounding difference.
template <class T, class S, class G, class V> SPolje Polje(const char* ime, S set, G get, V v1, V v2)
{
    return {ime,
            [=](ASerija& s, int v)
            {
                if (auto* t = dynamic_cast<T*>(&s)) (t->*set)(v == 1 ? v1 : v2);
            },
            [=](const ASerija& s, int v)
            {
                auto* t = dynamic_cast<const T*>(&s);
                return !t || (t->*get)() == (v == 1 ? v1 : v2);
            }};
}

// The names and values are used beyond this list. The first-version test finds fields by name and
// takes value 2 as the default of the display fields, so those must stay 0. The altered records
// search the saved text for value 1 of several fields, for example 1000 and 0.125, so changing a
// value here means changing those texts. The variable cross section series isn't an APromSerija,
// which is why it has entries of its own.
const std::vector<SPolje>& Polja()
{
    using K = CKonstSerijaUosnovi;
    using P = AKonstSerijaPresek;
    // The display fields every series in plan, and every section series, keeps.
    using KP = CPrikazSerijeUosnovi;
    using PP = CPrikazSerijePresek;
    using V = APromSerija;
    using VP = CPromSerijaUpoprecnomPreseku;
    static const std::vector<SPolje> polja = {
        {"line",
         [](ASerija& s, int v)
         {
             // The line carries no geometry, only a bar count on segment 0: 7 for value 1 and 8
             // for value 2.
             CLinijaSerije linija;
             linija.SetBrojKomadaNaSegmentu(0, 6 + v);
             s.SetLinijaSerije(linija);
         },
         [](const ASerija& s, int v)
         { return s.GetLinijaSerije().GetSegmenteLS()[0].GetBrojKomada() == 6 + v; }},
        Polje<ASerija>("style", &ASerija::SetStilKotiranja, &ASerija::GetStilKotiranja,
                       CString(L"Stil \"1\""), CString(L"drugi")),
        Polje<ASerija>("both sides", &ASerija::SetObostrano, &ASerija::GetObostrano, 1, 0),
        {"pointer kinds",
         [](ASerija& s, int v)
         {
             // The two ends get different kinds, so a mix-up of the ends would show. Value 1 uses
             // the highest kind at end 2, the limit that the altered record later exceeds by one.
             s.PostaviTipPokazivaca(1, v == 1 ? tpKruzic : 0);
             s.PostaviTipPokazivaca(2, v == 1 ? tpPoslednjaSpojnica : 10);
         },
         [](const ASerija& s, int v)
         {
             return s.DajTipPokazivaca(1) == (v == 1 ? tpKruzic : 0) &&
                    s.DajTipPokazivaca(2) == (v == 1 ? tpPoslednjaSpojnica : 10);
         }},
        Polje<ASerija>("schedule", &ASerija::SetSpecifikacija, &ASerija::GetSpecifikacija, 0, 1),
        Polje<ASerija>("comment", &ASerija::SetKomentar, &ASerija::GetKomentar, CString(L"serija"),
                       CString()),
        Polje<ASerija>("rounded", &ASerija::SetPrikazZaobljen, &ASerija::GetPrikazZaobljen, 1, 0),
        Polje<ASerija>("thickness", &ASerija::SetPrikazSaDebljinom, &ASerija::GetPrikazSaDebljinom, 2, 0),
        Polje<ASerija>("own colour", &ASerija::SetSopstvenaBoja, &ASerija::GetSopstvenaBoja, 3, -1),
        Polje<ASerija>("dimension size", &ASerija::SetKoefVelKote, &ASerija::GetKoefVelKote, 1.5, 1.0),
        Polje<ASerija>("frame", &ASerija::PostaviCrtajOkvir, &ASerija::DajCrtajOkvir, 1, 0),
        Polje<ASerija>("layer", &ASerija::PostaviSlojSipke, &ASerija::DajSlojSipke, -3, 0),
        {"representative",
         [](ASerija& s, int v)
         {
             // Value 2 means that there is no representative at all, so the cancelled edit also
             // has to bring back data that was deleted and not merely changed. The variable k
             // stays in scope for the else branch.
             if (auto* k = dynamic_cast<K*>(&s); k && v == 1)
                 k->SetPodatkeReprezenta(
                     CPodaciReprezentaZaSeriju(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(0, 30, 0)})),
                                               etkKuka, etkSpojnica, 0, 11));
             else if (k)
                 k->ObrisiPodatkeReprezenta();
         },
         [](const ASerija& s, int v)
         {
             auto* k = dynamic_cast<const K*>(&s);
             if (!k) return true;
             // For value 2 only the absence is checked; the data is read only when it is expected
             // to be there.
             if (v != 1) return !k->ImaPodatkeReprezenta();
             const CPodaciReprezentaZaSeriju& r = k->GetPodatkeReprezenta();
             return k->ImaPodatkeReprezenta() &&
                    r.GetGeometriju().GetPoliLinija3d().GetCvor(1).GetY() == 30 &&
                    r.GetTipKuke(1) == etkKuka && r.GetTipKuke(2) == etkSpojnica &&
                    r.GetTipPokazivaca(1) == 0 && r.GetTipPokazivaca(2) == 11;
         }},
        Polje<K>("section start", &K::SetParamPresekRepPoc, &K::GetParamPresekRepPoc, 0.1, 0.5),
        Polje<K>("section middle", &K::SetParamPresekRepSred, &K::GetParamPresekRepSred, 0.2, 0.5),
        Polje<K>("section end", &K::SetParamPresekRepKraj, &K::GetParamPresekRepKraj, 0.3, 0.5),
        Polje<K>("along x", &K::SetReprPoX, &K::GetReprPoX, 0, 1),
        Polje<K>("reversed z", &K::SetObrnutoKanonskoZ, &K::GetObrnutoKanonskoZ, 1, 0),
        Polje<K>("representative segment", &K::PostaviIndeksSegmentaZaRepr, &K::DajIndeksSegmentaZaRepr, 2,
                 -1),
        Polje<KP>("full display", &KP::SetPunPrikaz, &KP::GetPunPrikaz, 1, 0),
        Polje<KP>("sparse", &KP::SetRetko, &KP::GetRetko, 1, 0),
        Polje<K>("representative line", &K::SetReprezentskaDuz, &K::GetReprezentskaDuz, 1, 0),
        Polje<KP>("in-plane bending", &KP::PostaviJeLiPravaGeometrijaReprezenta,
                  &KP::DajJeLiPravaGeometrijaReprezenta, 1, 0),
        Polje<P>("view angle", &P::SetUgao, &P::GetUgao, 1.25, 0.0),
        Polje<P>("about y", &P::SetOkoYose, &P::GetOkoYose, 1, 0),
        Polje<PP>("small circles", &PP::PostaviKruzicheOkoOse, &PP::DajKruzicheOkoOse, 3, 0),
        Polje<P>("dimension line", &P::SetCrtajKotnuLiniju, &P::GetCrtajKotnuLiniju, 1, 0),
        Polje<PP>("manual display", &PP::PostaviRucnoPodesavanjePrikaza, &PP::DajRucnoPodesavanjePrikaza, 1,
                  0),
        {"area",
         [](ASerija& s, int v)
         {
             // The width follows the value, 10 or 20, so the two areas can't be taken for each
             // other.
             if (auto* p = dynamic_cast<V*>(&s)) p->SetOblastSerije(Oblast(10.0 * v));
         },
         [](const ASerija& s, int v)
         {
             auto* p = dynamic_cast<const V*>(&s);
             return !p || p->GetOblastSerije().Jednake(Oblast(10.0 * v), CToler::gDefltTol);
         }},
        Polje<V>("original", &V::SetOriginalna, &V::GetOriginalna, 1, 0),
        Polje<V>("about x", &V::SetOkoXose, &V::GetOkoXose, 1, 0),
        Polje<V>("variable about y", &V::SetOkoYose, &V::GetOkoYose, 1, 0),
        Polje<V>("variable angle", &V::SetUgao, &V::GetUgao, 0.75, 0.0),
        Polje<V>("series count", &V::SetBrojSerija, &V::GetBrojSerija, 1000, 1),
        Polje<V>("line parameter", &V::SetParamLS, &V::GetParamLS, 0.125, 0.5),
        Polje<V>("bar parameter", &V::SetParamSipke, &V::GetParamSipke, 0.375, 0.5),
        Polje<V>("single representative", &V::SetReprezent, &V::GetReprezent, 1, 0),
        Polje<VP>("cross original", &VP::SetOriginalna, &VP::GetOriginalna, 1, 0),
        Polje<VP>("cross series count", &VP::SetBrojSerija, &VP::GetBrojSerija, 7, 1),
    };
    return polja;
}

// A drawing with one bar position holding one series of every class, every field at value 1.
class SerijaZapisTest : public CTempFolderTest
{
protected:
    // Builds the chain from the top down: the document gives the current COplata, whose object
    // list 0 takes the position, whose entity list 1 takes the series. Each owner is open for
    // writing only while something is added to it.
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        CId oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(3);
        m_pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        for (const SKlasaSerije& k : KlaseSerija())
        {
            ASerija* s = k.napravi();
            // The fields are set before the series goes into the list, while it is still a free
            // object. After that it belongs to the drawing and would have to be opened through the
            // manager.
            for (const SPolje& polje : Polja())
                polje.postavi(*s, 1);
            auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
            std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(s, mgr);
            mgr.closeobj(poz);
        }
    }

    // The position of a drawing read back.
    static CId Pozicija(AcDbDatabase& db)
    {
        CBaseManager mgr(&db);
        CDokument* d = CDokument::getR(mgr);
        auto* o = static_cast<COplata*>(mgr.getobjR(d->GetTekucaOplata()));
        mgr.closeobj(d);
        // The drawing holds a single position, so index 0 is the one to find. The id is needed
        // again after reading because it belongs to the newly opened database.
        CId pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(0))->DajId(0);
        mgr.closeobj(o);
        return pozicija;
    }

    std::vector<CId> Serije(CBaseManager& mgr, const CId& pozicija)
    {
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
        std::unique_ptr<AEntityIdArray> lista(p->EntityArrayR(1));
        std::vector<CId> ids;
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            ids.push_back(lista->DajId(i));
        mgr.closeobj(p);
        return ids;
    }

    // Every series of the drawing holds every field at value v, in the order of the classes.
    void ProveriPolja(AcDbDatabase& db, const CId& pozicija, int v)
    {
        CBaseManager mgr(&db);
        std::vector<CId> serije = Serije(mgr, pozicija);
        // A failed ASSERT here leaves only this helper and not the calling test. The count is
        // checked first because the loop pairs the series with the class rows by index.
        ASSERT_EQ(KlaseSerija().size(), serije.size());
        for (size_t i = 0; i < serije.size(); ++i)
        {
            auto* s = dynamic_cast<ASerija*>(mgr.getentR(serije[i]));
            ASSERT_TRUE(s);
            EXPECT_EQ(KlaseSerija()[i].tipEntiteta, s->TipEntiteta());
            EXPECT_EQ(pozicija, s->GetParent());
            for (const SPolje& polje : Polja())
                EXPECT_TRUE(polje.ima(*s, v))
                    << CString(KlaseSerija()[i].ime).GetString() << ": " << polje.ime;
            mgr.closeent(s);
        }
    }

    AcDbDatabase m_db;
    CId m_pozicija;
};

// Saves, opens and saves again, then compares the two files byte by byte. That catches a value
// written differently the second time, while ProveriPolja catches one that is lost in the same way
// both times.
TEST_F(SerijaZapisTest, EveryFieldSurvivesSavingAndOpeningAndACancelledEdit)
{
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("a.dxf")));
    AcDbDatabase db(false);
    ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("a.dxf")));
    ASSERT_EQ(Acad::eOk, db.dxfOut(WidePath("b.dxf")));
    EXPECT_EQ(ReadFile(Path("a.dxf")), ReadFile(Path("b.dxf")));
    ProveriPolja(db, Pozicija(db), 1);

    // A dialog that changes every field and is cancelled leaves the series as they were.
    const std::string pre = Tekst(m_db);
    {
        // The outer manager is made first, so the writes of the inner one fall within its level.
        // Inside the block the new values can be read; commit(false) then takes them back although
        // each series was closed normally.
        CBaseManager nivo3(&m_db, etlLevel3);
        CBaseManager mgr(&m_db);
        for (const CId& id : Serije(mgr, m_pozicija))
        {
            auto* s = dynamic_cast<ASerija*>(mgr.getentW(id));
            ASSERT_TRUE(s);
            for (const SPolje& polje : Polja())
                polje.postavi(*s, 2);
            mgr.closeent(s);
        }
        ProveriPolja(m_db, m_pozicija, 2);
        nivo3.commit(false);
    }
    ProveriPolja(m_db, m_pozicija, 1);
    // The saved text is compared as well, since it also covers data that isn't listed in Polja.
    EXPECT_EQ(pre, Tekst(m_db));
}

// The copy of series id (of class T) that kopiraj makes holds every field but the parent.
template <class T, class F> void ProveriKopiju(CBaseManager& mgr, const CId& id, F kopiraj)
{
    auto* izvor = dynamic_cast<T*>(mgr.getentR(id));
    ASSERT_TRUE(izvor);
    T kopija;
    (kopija.*kopiraj)(izvor);
    EXPECT_EQ(CId(), kopija.GetParent());
    for (const SPolje& polje : Polja())
        EXPECT_TRUE(polje.ima(kopija, 1)) << polje.ime;
    mgr.closeent(izvor);
}

// Indices 0, 3 and 4 are the constant series in plan, the variable one in plan and the variable
// one in longitudinal section, in the order of KlaseSerija.
TEST_F(SerijaZapisTest, CopyingParametersTakesAllButTheParent)
{
    CBaseManager mgr(&m_db);
    std::vector<CId> serije = Serije(mgr, m_pozicija);
    ProveriKopiju<CKonstSerijaUosnovi>(mgr, serije[0], &CKonstSerijaUosnovi::PrekopirajParametre);
    ProveriKopiju<CPromSerijaUosnovi>(mgr, serije[3], &CPromSerijaUosnovi::PrekopirajBitneClanove);
    ProveriKopiju<CPromSerijaUpoduznomPreseku>(mgr, serije[4],
                                               &CPromSerijaUpoduznomPreseku::PrekopirajBitneClanove);
}

// A series record holding a value no drawing holds stays a proxy and is saved back unchanged.
TEST_F(SerijaZapisTest, ARecordWithImpossibleValuesStaysAProxy)
{
    // Each case gives a name, a piece of the text as saved and the same piece with one value
    // changed. The values around it are those of Polja and serve to find the right spot: the layer
    // -3 just before the class name becomes -100. The limits are those of the setters, such as
    // 1000 series or 3 small circles. One piece runs into the next entity's name, so it also
    // depends on the order of the series.
    ZapisiOstajuProksi(
        m_dir, Tekst(m_db),
        {
            {"parameter above 1", "CKonstSerijaUosnovi\n 70\n1\n 40\n0.1\n",
             "CKonstSerijaUosnovi\n 70\n1\n 40\n1.1\n"},
            {"parameter below 0", "\n 40\n0.3\n 90\n1\n 90\n0\n", "\n 40\n-0.3\n 90\n1\n 90\n0\n"},
            {"reversed flag 2", "\n 40\n0.3\n 90\n1\n 90\n0\n", "\n 40\n0.3\n 90\n2\n 90\n0\n"},
            {"representative segment -2", "\n 90\n1\n 90\n0\n 90\n2\n", "\n 90\n1\n 90\n0\n 90\n-2\n"},
            {"representative pointer kind 13", "\n 90\n0\n 90\n11\n  0\nS4KONSTSERIJAPODUZNI",
             "\n 90\n0\n 90\n13\n  0\nS4KONSTSERIJAPODUZNI"},
            {"pointer kind 13", "\n 90\n9\n 90\n12\n 90\n1\n 90\n-3\n100\nCKonstSerijaUosnovi",
             "\n 90\n9\n 90\n13\n 90\n1\n 90\n-3\n100\nCKonstSerijaUosnovi"},
            {"frame flag 2", "\n 90\n12\n 90\n1\n 90\n-3\n100\nCKonstSerijaUosnovi",
             "\n 90\n12\n 90\n2\n 90\n-3\n100\nCKonstSerijaUosnovi"},
            {"layer not offered", "\n 90\n-3\n100\nCKonstSerijaUosnovi",
             "\n 90\n-100\n100\nCKonstSerijaUosnovi"},
            {"small circles 4", "AKonstSerijaPresek\n 70\n1\n 40\n1.25\n 90\n1\n 90\n3\n",
             "AKonstSerijaPresek\n 70\n1\n 40\n1.25\n 90\n1\n 90\n4\n"},
            {"series count 1001", "\n 90\n1000\n 40\n0.125\n", "\n 90\n1001\n 40\n0.125\n"},
            {"cross series count 0", "CPromSerijaUpoprecnomPreseku\n 70\n1\n 90\n1\n 90\n7\n",
             "CPromSerijaUpoprecnomPreseku\n 70\n1\n 90\n1\n 90\n0\n"},
            {"variable full display 2", "CPromSerijaUosnovi\n 70\n2\n 90\n1\n",
             "CPromSerijaUosnovi\n 70\n2\n 90\n2\n"},
            {"variable in-plane bending -1", "CPromSerijaUosnovi\n 70\n2\n 90\n1\n 90\n1\n 90\n1\n",
             "CPromSerijaUosnovi\n 70\n2\n 90\n1\n 90\n1\n 90\n-1\n"},
            {"variable small circles 4", "CPromSerijaUpoduznomPreseku\n 70\n2\n 90\n3\n",
             "CPromSerijaUpoduznomPreseku\n 70\n2\n 90\n4\n"},
            {"variable manual display 2", "CPromSerijaUpoduznomPreseku\n 70\n2\n 90\n3\n 90\n1\n",
             "CPromSerijaUpoduznomPreseku\n 70\n2\n 90\n3\n 90\n2\n"},
        });
}

// A variable series saved before it kept its display fields reads them at their defaults and
// every other field as saved.
TEST_F(SerijaZapisTest, AFirstVersionVariableSeriesReadsWithDefaultDisplay)
{
    // A piece of the current record, the same piece in its older form, the index of the series in
    // the list and the names of the fields the older form lacks. For the series in plan, version 2
    // with three display values shrinks to version 1 with none.
    struct SStari
    {
        const char *zapis, *stari;
        size_t indeks;
        std::vector<std::string> nova;
    };
    const SStari stari[] = {
        {"CPromSerijaUosnovi\n 70\n2\n 90\n1\n 90\n1\n 90\n1\n",
         "CPromSerijaUosnovi\n 70\n1\n",
         3,
         {"full display", "sparse", "in-plane bending"}},
        {"CPromSerijaUpoduznomPreseku\n 70\n2\n 90\n3\n 90\n1\n",
         "CPromSerijaUpoduznomPreseku\n 70\n1\n",
         4,
         {"small circles", "manual display"}},
    };
    for (const SStari& s : stari)
    {
        SCOPED_TRACE(s.stari);
        std::string tekst = Tekst(m_db);
        const size_t i = tekst.find(s.zapis);
        ASSERT_NE(std::string::npos, i);
        // Both the version number and the display values go. Changing only one of them would leave
        // a record whose contents don't match its version.
        tekst.replace(i, strlen(s.zapis), s.stari);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is opened below. Binary mode keeps the line ends as they are in the text.
        std::ofstream(Path("v1.dxf"), std::ios::binary) << tekst;
        AcDbDatabase db(false);
        ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("v1.dxf")));
        const CId pozicija = Pozicija(db);
        CBaseManager mgr(&db);
        std::vector<CId> serije = Serije(mgr, pozicija);
        ASSERT_EQ(KlaseSerija().size(), serije.size());
        auto* serija = dynamic_cast<ASerija*>(mgr.getentR(serije[s.indeks]));
        ASSERT_TRUE(serija);
        for (const SPolje& polje : Polja())
        {
            // Fields named in the row must read as value 2, which equals their default; the rest
            // must still hold value 1. This shows that the shorter record doesn't shift the values
            // read after it.
            const bool novo = std::find(s.nova.begin(), s.nova.end(), polje.ime) != s.nova.end();
            EXPECT_TRUE(polje.ima(*serija, novo ? 2 : 1)) << polje.ime;
        }
        mgr.closeent(serija);
    }
}
} // namespace

} // namespace SerijaTests
