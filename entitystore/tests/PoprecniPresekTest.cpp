#include "CrtezTest.h"
#include "ProksiZapis.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/TekstUCrtezu.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/TempFolderTest.h"
#include "testkit/OpisPrimitiva.h"
#include "settings/KonfigListaStilaKote_PoprecniPresek.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace PoprecniPresekTests
{
namespace
{
// A drawing with one bar position B500B Ø12 holding one cross section of three points, labelled
// one by one.
class PoprecniPresekTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        auto* o = static_cast<COplata*>(mgr.getobjW(d->GetTekucaOplata()));
        mgr.closeobj(d);
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(4);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        m_pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* presek = new CPoprecniPresek;
        presek->DodajPresek(CTacka(1, 2, 0));
        presek->DodajPresek(CTacka(3, 2, 0));
        presek->DodajPresek(CTacka(5, 2.5, 0));
        presek->SetNormala(CVektor(0, 0, 1));
        presek->SetStilKotiranja(L"Presek A");
        presek->SetSopstvenaBoja(3);
        presek->SetKomentar(L"presek");
        presek->SetTipKotiranja(tkppPojedinacno);
        for (double x : {1.5, 3.5, 5.5})
            presek->DodajKotu(CTacka(x, 4, 0));
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
        m_presek = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(2))->DodajNovi(presek, mgr);
        mgr.closeobj(poz);
    }

    AcDbDatabase m_db;
    CId m_pozicija, m_presek;
};

TEST_F(PoprecniPresekTest, KindsAndDxfName)
{
    CPoprecniPresek p;
    EXPECT_EQ(3, p.TipEntiteta());
    EXPECT_EQ(tiPoprecniPresek, p.TipInstance());
    EXPECT_EQ(S4Entity::ekInstanca, p.KarakterEntiteta());
    EKlasaStilaKotiranja klasa = EKlasaStilaKotiranja::Sipka;
    EXPECT_TRUE(p.KlasaStilaKotiranja(&klasa));
    EXPECT_EQ(EKlasaStilaKotiranja::PoprecniPresek, klasa);
    const AcRxClass* cls = acrxFindClassByDxfName(L"S4POPRECNIPRESEK");
    ASSERT_TRUE(cls);
    EXPECT_EQ(std::wstring(L"CPoprecniPresek"), cls->name());
}

TEST_F(PoprecniPresekTest, SavingAndOpeningKeepsTheSectionWhole)
{
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("a.dxf")));
    AcDbDatabase db(false);
    ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("a.dxf")));
    ASSERT_EQ(Acad::eOk, db.dxfOut(WidePath("b.dxf")));
    EXPECT_EQ(ReadFile(Path("a.dxf")), ReadFile(Path("b.dxf")));

    CBaseManager mgr(&db);
    auto* s = PrviUModelu<CPoprecniPresek>(mgr);
    ASSERT_TRUE(s);
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(s->GetParent()));
    ASSERT_TRUE(p);
    EXPECT_EQ(&db, p->database());
    EXPECT_EQ(4, p->GetRedniBroj());
    std::unique_ptr<AEntityIdArray> lista(p->EntityArrayR(2));
    ASSERT_EQ(1, lista->BrojElemenata());
    EXPECT_EQ(s->objectId(), lista->DajId(0).GetObjectId());
    ASSERT_EQ(3, s->BrojPreseka());
    EXPECT_EQ(CTacka(5, 2.5, 0), s->GetPresek(2));
    EXPECT_EQ(CVektor(0, 0, 1), s->GetNormala());
    EXPECT_EQ(L"Presek A", s->GetStilKotiranja());
    EXPECT_EQ(3, s->GetSopstvenaBoja());
    EXPECT_EQ(3, s->KolicinaZaSpecifikaciju());
    EXPECT_EQ(tkppPojedinacno, s->GetTipKotiranja());
    ASSERT_EQ(3, s->BrojKota());
    EXPECT_EQ(CTacka(5.5, 4, 0), s->GetKota(2));
    mgr.closeent(s);
    mgr.closeobj(p);
}

// Moving the section moves its points and dimension points and keeps its normal a unit vector.
TEST_F(PoprecniPresekTest, MovingKeepsTheNormalAUnitVector)
{
    CBaseManager mgr(&m_db);
    auto* s = static_cast<CPoprecniPresek*>(mgr.getentW(m_presek));
    ASSERT_TRUE(s);
    s->transformBy(AcGeMatrix3d::scaling(2.0));
    EXPECT_EQ(CTacka(10, 5, 0), s->GetPresek(2));
    EXPECT_EQ(CTacka(11, 8, 0), s->GetKota(2));
    EXPECT_NEAR(1.0, s->GetNormala().Duzina(), 1e-12);
    mgr.closeent(s);
}

// A record of the first version, before the type and the dimension points, still reads.
TEST_F(PoprecniPresekTest, AFirstVersionRecordReadsWithoutDimensionPoints)
{
    std::string tekst = Tekst(m_db);
    const std::string v2 = "CPoprecniPresek\n 70\n2\n", v1 = "CPoprecniPresek\n 70\n1\n";
    size_t i = tekst.find(v2);
    ASSERT_NE(std::string::npos, i);
    tekst.replace(i, v2.size(), v1);
    const std::string kote = "\n 90\n2\n 90\n3\n";
    size_t pocetak = tekst.find(kote, i), kraj = tekst.find("\n 40\n5.5\n 40\n4\n 40\n0\n", i);
    ASSERT_TRUE(pocetak != std::string::npos && kraj != std::string::npos);
    tekst.erase(pocetak, kraj + strlen("\n 40\n5.5\n 40\n4\n 40\n0") - pocetak);
    std::ofstream(Path("v1.dxf"), std::ios::binary) << tekst;
    AcDbDatabase db(false);
    ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("v1.dxf")));
    CBaseManager mgr(&db);
    auto* s = PrviUModelu<CPoprecniPresek>(mgr);
    ASSERT_TRUE(s);
    EXPECT_EQ(3, s->BrojPreseka());
    EXPECT_EQ(L"Presek A", s->GetStilKotiranja());
    EXPECT_EQ(tkppZvezdasto, s->GetTipKotiranja());
    EXPECT_EQ(0, s->BrojKota());
    mgr.closeent(s);
}

TEST(PoprecniPresekSetTest, PointsAndTypeKeepTheirRules)
{
    CPoprecniPresek p;
    EXPECT_EQ(tkppZvezdasto, p.GetTipKotiranja());
    for (int tip : {-1, 5})
    {
        p.SetTipKotiranja((ETipKotiranjaPoprecnogPreseka)tip);
        EXPECT_EQ(tkppZvezdasto, p.GetTipKotiranja()) << tip;
    }
    p.SetTipKotiranja(tkppBezKote);
    EXPECT_EQ(tkppBezKote, p.GetTipKotiranja());
    for (double x : {1.0, 2.0, 3.0})
        p.DodajPresek(CTacka(x, 0, 0));
    EXPECT_FALSE(p.BrisiPresek(3));
    EXPECT_FALSE(p.BrisiPresek(-1));
    EXPECT_TRUE(p.BrisiPresek(1));
    ASSERT_EQ(2, p.BrojPreseka());
    EXPECT_EQ(CTacka(3, 0, 0), p.GetPresek(1));
    p.DodajKotu(CTacka(0, 1, 0));
    p.BrisiSveKote();
    EXPECT_EQ(0, p.BrojKota());
}

// A section record whose point counts cannot fit in what is left, of an unknown dimensioning
// type or with a scale factor not above 0, stays a proxy.
TEST_F(PoprecniPresekTest, ARecordWithAnImpossibleCountOrTypeStaysAProxy)
{
    const std::string tekst = Tekst(m_db);
    ZapisiOstajuProksi(
        m_dir, tekst,
        {
            {"point count beyond the record", "Presek A\n 90\n3\n", "Presek A\n 90\n300000\n"},
            {"point count below 0", "Presek A\n 90\n3\n", "Presek A\n 90\n-1\n"},
            {"dimensioning type 7", "\n 90\n2\n 90\n3\n 70\n1\n 40\n1.5\n",
             "\n 90\n7\n 90\n3\n 70\n1\n 40\n1.5\n"},
            {"dimension point count beyond the record", "\n 90\n2\n 90\n3\n 70\n1\n 40\n1.5\n",
             "\n 90\n2\n 90\n300000\n 70\n1\n 40\n1.5\n"},
            {"scale factor 0", "presek\n 90\n1\n 90\n3\n 90\n0\n 90\n0\n330\n0\n 40\n1\n",
             "presek\n 90\n1\n 90\n3\n 90\n0\n 90\n0\n330\n0\n 40\n0\n"},
            {"scale factor below 0", "presek\n 90\n1\n 90\n3\n 90\n0\n 90\n0\n330\n0\n 40\n1\n",
             "presek\n 90\n1\n 90\n3\n 90\n0\n 90\n0\n330\n0\n 40\n-2\n"},
        });
}

// Position 1 of B500B Ø16 at 0.01 m per unit (Φ = 1.6) and its cross sections of three bars.
class PresekPozicijeTest : public CCrtezTest
{
protected:
    void SetUp() override
    {
        CCrtezTest::SetUp();
        m_pozicija = NovaPozicija(1, L"B500B", L"16");
    }

    static CPoprecniPresek* TriSipke(ETipKotiranjaPoprecnogPreseka tip)
    {
        auto* s = new CPoprecniPresek;
        for (const CTacka& t : {CTacka(1, 2, 0), CTacka(3, 2, 0), CTacka(5, 2.5, 0)})
            s->DodajPresek(t);
        s->SetTipKotiranja(tip);
        if (tip == tkppPojedinacno)
            for (int i = 0; i < 3; ++i)
                s->DodajKotu(s->GetPresek(i) + CVektor(0, 3, 0));
        else if (tip != tkppBezKote)
        {
            s->DodajKotu(CTacka(3, 6, 0));
            s->DodajKotu(CTacka(8, 6, 0));
        }
        return s;
    }

    // Added to list 2 of the position; the answer is its id.
    CId Dodaj(const CId& pozicija, CPoprecniPresek* s)
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(2))->DodajNovi(s, mgr);
        mgr.closeobj(p);
        return id;
    }

    CId m_pozicija;
};

using Prim = AcGiWorldGeometry::Primitive;

bool Linija(const Prim& p, const CTacka& a, const CTacka& b)
{
    return p.kind == Prim::kPolyline && p.points.size() == 2 &&
           CTacka(p.points[0]).IsEqual(a, CToler::gDefltTol) &&
           CTacka(p.points[1]).IsEqual(b, CToler::gDefltTol);
}

bool ImaLiniju(const std::vector<Prim>& prim, const CTacka& a, const CTacka& b)
{
    for (const Prim& p : prim)
        if (Linija(p, a, b)) return true;
    return false;
}

// Each bar a filled disc of Φ/2 in the settings' colour; then the dimension of each type: the
// lines from d0 (3, 6) and the label at d1 (8, 6), the perpendiculars to a line along x, the
// leaders to each label point, the loose label at d0, nothing.
TEST_F(PresekPozicijeTest, TheFiveTypesDrawTheirDimensionsOverFilledBars)
{
    const CTacka bar[3] = {CTacka(1, 2, 0), CTacka(3, 2, 0), CTacka(5, 2.5, 0)};
    const CTacka d0(3, 6, 0), d1(8, 6, 0);
    auto obod = [](const CTacka& c, const CTacka& ka)
    { return c + (ka - c).Normal(CToler::gDefltTol) * 0.8; };
    struct
    {
        ETipKotiranjaPoprecnogPreseka tip;
        std::vector<std::pair<CTacka, CTacka>> linije;
        std::vector<CTacka> oznake;
    } const slucajevi[] = {
        {tkppZvezdasto,
         {{d0, obod(bar[0], d0)}, {d0, obod(bar[1], d0)}, {d0, obod(bar[2], d0)}, {d0, d1}},
         {d1}},
        {tkppParalelno,
         {{CTacka(1, 2.8, 0), CTacka(1, 6, 0)},
          {CTacka(3, 2.8, 0), CTacka(3, 6, 0)},
          {CTacka(5, 3.3, 0), CTacka(5, 6, 0)},
          {CTacka(1, 6, 0), CTacka(5, 6, 0)},
          {d0, d1}},
         {d1}},
        {tkppPojedinacno,
         {{CTacka(1, 2.8, 0), CTacka(1, 5, 0)},
          {CTacka(3, 2.8, 0), CTacka(3, 5, 0)},
          {CTacka(5, 3.3, 0), CTacka(5, 5.5, 0)}},
         {CTacka(1, 5, 0), CTacka(3, 5, 0), CTacka(5, 5.5, 0)}},
        {tkppNepovezano, {}, {d0}},
        {tkppBezKote, {}, {}},
    };
    const int bojaSipke = gEntDrawSett.getR().m_PoprecniPresek.m_BojaSipke.m_nBoja;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.tip);
        const std::vector<Prim> prim = Primitivi(Dodaj(m_pozicija, TriSipke(c.tip)));
        const std::vector<Prim> krugovi = Vrste(prim, Prim::kCircle), linije = Vrste(prim, Prim::kPolyline),
                                tekstovi = Vrste(prim, Prim::kText);
        ASSERT_EQ(3u, krugovi.size());
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_TRUE(CTacka(krugovi[i].points[0]) == bar[i]);
            EXPECT_NEAR(0.8, krugovi[i].radius, 1e-9);
            EXPECT_EQ(kAcGiFillAlways, krugovi[i].fillType);
            EXPECT_EQ(bojaSipke, krugovi[i].color);
            EXPECT_EQ(i + 1, krugovi[i].selectionMarker);
            EXPECT_TRUE(CVektor(krugovi[i].normal) == CVektor(0, 0, 1));
        }
        EXPECT_EQ(c.linije.size(), linije.size());
        for (const auto& [a, b] : c.linije)
            EXPECT_TRUE(ImaLiniju(linije, a, b))
                << a.GetX() << "," << a.GetY() << " - " << b.GetX() << "," << b.GetY();
        // One row per label, its pieces one after the other: the built-in style has no second
        // row; the marked 1 stands inside its mark, past the label point.
        ASSERT_EQ(3 * c.oznake.size(), tekstovi.size());
        for (size_t i = 0; i < c.oznake.size(); ++i)
        {
            std::wstring red;
            for (size_t j = 0; j < 3; ++j)
            {
                const Prim& t = tekstovi[3 * i + j];
                red += t.text;
                EXPECT_GT(t.points[0].y, c.oznake[i].GetY());
                EXPECT_GT(t.points[0].x, c.oznake[i].GetX());
                if (j > 0)
                {
                    EXPECT_GT(t.points[0].x, tekstovi[3 * i + j - 1].points[0].x);
                }
            }
            EXPECT_EQ(L"1%%c16", red);
        }
    }
}

// The discs take the bar's diameter in the units of the drawing's document: Φ16 is a radius of
// 0.8 cm, 8 mm or 0.008 m.
TEST_F(PresekPozicijeTest, TheBarsDiscsFollowTheDocumentsUnits)
{
    for (const auto& [metara, poluprecnik] :
         std::vector<std::pair<double, double>>{{0.001, 8}, {1, 0.008}, {0.01, 0.8}})
    {
        SCOPED_TRACE(metara);
        {
            CBaseManager mgr(&m_db);
            CDokument* d = CDokument::getW(mgr);
            d->SetKolikoJeMetaraACADUnit(metara);
            mgr.closeobj(d);
        }
        const std::vector<Prim> krugovi =
            Vrste(Primitivi(Dodaj(m_pozicija, TriSipke(tkppBezKote))), Prim::kCircle);
        ASSERT_EQ(3u, krugovi.size());
        for (const Prim& k : krugovi)
            EXPECT_NEAR(poluprecnik, k.radius, 1e-9);
    }
}

// A label template with the formwork's mark writes the name and number of its position's formwork.
TEST_F(PresekPozicijeTest, TheLabelWritesTheFormworksMark)
{
    CString oznaka;
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        o->SetNaziv(L"Ploca");
        o->SetRedniBroj(7);
        oznaka = o->GetNazivSaRbr();
        mgr.closeobj(o);
        CDokument* d = CDokument::getW(mgr);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_PoprecniPresek*>(
            d->GetStilKoteW().ConfigListW(EKlasaStilaKotiranja::PoprecniPresek));
        ASSERT_TRUE(lista && lista->Count() > 0);
        ASSERT_TRUE(lista->DataSetW(0).m_kota.m_prviFormat.Postavi(ejskPoprecniPresek, L"%p %w"));
        mgr.closeobj(d);
    }
    ASSERT_NE(std::wstring::npos, std::wstring(oznaka.GetString()).find(L"Ploca"));
    std::wstring red;
    for (const Prim& t : Vrste(Primitivi(Dodaj(m_pozicija, TriSipke(tkppNepovezano))), Prim::kText))
        red += t.text;
    EXPECT_EQ(L"1 " + std::wstring(oznaka.GetString()), red);
}

// Type 1 turns its dimension line along y when the bars spread further along y; type 3 reads
// along d1 - d0.
TEST_F(PresekPozicijeTest, TheParallelLineFollowsTheWiderSpreadAndTheLooseLabelItsDirection)
{
    auto* s = new CPoprecniPresek;
    for (const CTacka& t : {CTacka(0, 0, 0), CTacka(0.5, 4, 0)})
        s->DodajPresek(t);
    s->SetTipKotiranja(tkppParalelno);
    s->DodajKotu(CTacka(-3, 1, 0));
    s->DodajKotu(CTacka(-3, 8, 0));
    const std::vector<Prim> linije = Vrste(Primitivi(Dodaj(m_pozicija, s)), Prim::kPolyline);
    EXPECT_TRUE(ImaLiniju(linije, CTacka(-0.8, 0, 0), CTacka(-3, 0, 0)));
    EXPECT_TRUE(ImaLiniju(linije, CTacka(-3, 0, 0), CTacka(-3, 4, 0)));

    auto* n = TriSipke(tkppNepovezano);
    n->SetKota(1, CTacka(3, 7, 0));
    const std::vector<Prim> tekst = Vrste(Primitivi(Dodaj(m_pozicija, n)), Prim::kText);
    ASSERT_EQ(3u, tekst.size());
    for (const Prim& t : tekst)
        EXPECT_TRUE(CVektor(t.direction) == CVektor(0, 1, 0));
}

// The scale factor widens the bars but not the text; the label's pieces are those of the
// built-in template for position 1 in Ø16; drawing mode 1 shows the bars only, mode 2 the labels
// of a type-2 section up to the dragged one, and labels without a bar are never drawn.
TEST_F(PresekPozicijeTest, ScaleModesAndLabelPieces)
{
    auto* s = TriSipke(tkppPojedinacno);
    s->SetScaleFactor(2);
    s->DodajKotu(CTacka(9, 9, 0));
    const CId id = Dodaj(m_pozicija, s);
    const std::vector<Prim> prim = Primitivi(id);
    const std::vector<Prim> krugovi = Vrste(prim, Prim::kCircle), tekstovi = Vrste(prim, Prim::kText);
    ASSERT_EQ(3u, krugovi.size());
    EXPECT_NEAR(1.6, krugovi[0].radius, 1e-9);
    ASSERT_EQ(9u, tekstovi.size());
    auto* bez = TriSipke(tkppPojedinacno);
    const std::vector<Prim> tekstoviBez = Vrste(Primitivi(Dodaj(m_pozicija, bez)), Prim::kText);
    ASSERT_EQ(9u, tekstoviBez.size());
    EXPECT_DOUBLE_EQ(tekstoviBez[0].height, tekstovi[0].height);
    EXPECT_GT(tekstovi[0].height, 0);

    CBaseManager mgr(&m_db);
    auto* w = static_cast<CPoprecniPresek*>(mgr.getentW(id));
    OCArray<COznaceniTekst> prvi, drugi;
    w->DajTekstoveKote(1, prvi, drugi);
    ASSERT_EQ(3, prvi.GetSize());
    EXPECT_EQ(L"1", prvi[0].m_sTekst);
    EXPECT_EQ(L"%%c", prvi[1].m_sTekst);
    EXPECT_EQ(L"16", prvi[2].m_sTekst);
    EXPECT_EQ(0, drugi.GetSize());
    // Asked again into the same rows: they are replaced; out of a drawing there are none.
    w->DajTekstoveKote(1, prvi, drugi);
    EXPECT_EQ(3, prvi.GetSize());
    EXPECT_EQ(0, drugi.GetSize());
    drugi.Add(prvi[0]);
    CPoprecniPresek van;
    van.DajTekstoveKote(1, prvi, drugi);
    EXPECT_EQ(0, prvi.GetSize());
    EXPECT_EQ(0, drugi.GetSize());

    w->SetRezimCrtanja(rcppSamoPreseci);
    AcGiWorldDraw samo;
    w->worldDraw(&samo);
    EXPECT_EQ(3u, samo.geometry().primitives().size());
    w->SetRezimCrtanja(rcppPostojeceTacke);
    CAcadCrtezKotePoprecnogPreseka::gm_nTrenutnoDragovaniPresek = 1;
    AcGiWorldDraw dva;
    w->worldDraw(&dva);
    CAcadCrtezKotePoprecnogPreseka::gm_nTrenutnoDragovaniPresek = -1;
    EXPECT_EQ(6u, Vrste(dva.geometry().primitives(), Prim::kText).size());
    EXPECT_EQ(2u, Vrste(dva.geometry().primitives(), Prim::kPolyline).size());
    mgr.closeent(w);
}

// The label's length covers every drawn piece of the row past its start (each piece as wide as
// the host boxes its text); outside a drawing it is 0.
TEST_F(PresekPozicijeTest, TheLabelLengthReachesTheEndOfItsLongerRow)
{
    std::unique_ptr<CPoprecniPresek> van(TriSipke(tkppParalelno));
    EXPECT_EQ(0, van->DuzinaTekstaKote());
    const CId id = Dodaj(m_pozicija, TriSipke(tkppParalelno));
    CBaseManager mgr(&m_db);
    auto* s = static_cast<CPoprecniPresek*>(mgr.getentR(id));
    const double duzina = s->DuzinaTekstaKote();
    mgr.closeent(s);
    const std::vector<Prim> tekstovi = Vrste(Primitivi(id), Prim::kText);
    ASSERT_FALSE(tekstovi.empty());
    double kraj = 8;
    for (const Prim& t : tekstovi)
        kraj = std::max(kraj,
                        t.points[0].x + TekstUCrtezu::SirinaTeksta(t.text.c_str(), t.height, t.widthFactor));
    EXPECT_GT(duzina, 0);
    EXPECT_NEAR(kraj - 8, duzina, 0.05 * duzina);
}

// The position number of a drawn label stands inside the style's mark, drawn in the mark's
// colour; the rest of the row follows past the mark; a style without a mark writes the texts only.
// Each text takes the colour of its font.
TEST_F(PresekPozicijeTest, TheLabelFramesThePositionNumberByTheStylesMark)
{
    using ETip = STipSimbolaTekstaKote::ETipSimbola;
    const CEntityPropertyDataSet sacuvana = gEntDrawSett.getR();
    epgTekstKote& stil = gEntDrawSett.getW().m_PoprecniPresek.m_TekstKote;
    stil.m_nBojaSimbola = 3;
    stil.m_FontPozicije.m_nBoja = 2;
    stil.m_FontKote.m_nBoja = 4;
    const CId dvanaest = NovaPozicija(12, L"B500B", L"16");
    struct
    {
        ETip tip;
        bool dveCifre;
        size_t lukova, linija;
    } const slucajevi[] = {
        {ETip::etsKrug, false, 2, 0},
        {ETip::etsKrug, true, 2, 2},
        {ETip::etsPravougaonik, false, 0, 1},
        {ETip::etsRomb, false, 0, 1},
        {ETip::etsOsmougao, true, 0, 1},
        {ETip::etsPrecrtanKrug, false, 2, 1},
        {ETip::etsPrecrtanPravougaonik, true, 0, 2},
        {ETip::etsBezSimbola, false, 0, 0},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.tip << (c.dveCifre ? " 12" : " 1"));
        stil.m_eTipSimbola = c.tip;
        auto* s = TriSipke(tkppNepovezano);
        s->SetKota(1, s->GetKota(0));
        const std::vector<Prim> prim = Primitivi(Dodaj(c.dveCifre ? dvanaest : m_pozicija, s));
        const std::vector<Prim> tekstovi = Vrste(prim, Prim::kText), lukovi = Vrste(prim, Prim::kCircularArc),
                                linije = Vrste(prim, Prim::kPolyline);
        ASSERT_EQ(3u, tekstovi.size());
        EXPECT_EQ(c.dveCifre ? L"12" : L"1", tekstovi[0].text);
        // The number in the position font's colour, the rest in the dimension font's.
        EXPECT_EQ(2, tekstovi[0].color);
        EXPECT_EQ(4, tekstovi[1].color);
        EXPECT_EQ(4, tekstovi[2].color);
        EXPECT_EQ(c.lukova, lukovi.size());
        EXPECT_EQ(c.linija, linije.size());
        if (c.tip == ETip::etsBezSimbola) continue;
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const std::vector<Prim>* v : {&lukovi, &linije})
            for (const Prim& p : *v)
            {
                EXPECT_EQ(3, p.color);
                for (const AcGePoint3d& t : p.points)
                    x0 = std::min(x0, t.x), x1 = std::max(x1, t.x), y0 = std::min(y0, t.y),
                    y1 = std::max(y1, t.y);
            }
        const Prim& broj = tekstovi[0];
        const double sirina = broj.text.size() * broj.height * 0.9;
        EXPECT_LT(x0, broj.points[0].x);
        EXPECT_GT(x1, broj.points[0].x + sirina);
        EXPECT_LT(y0, broj.points[0].y);
        EXPECT_GT(y1, broj.points[0].y + broj.height);
        EXPECT_GT(y0, 6.0);
        EXPECT_GT(tekstovi[1].points[0].x, x1);
    }
    gEntDrawSett.getW() = sacuvana;
}

// A loose label reads along d1 - d0 unless that reads upside down by the readable-text limits
// (none set: turned from straight down to just short of straight up): then it reads the other
// way over the same stretch, above the line as read.
TEST_F(PresekPozicijeTest, ALabelThatWouldReadUpsideDownIsTurned)
{
    const CTacka d0(3, 6, 0);
    struct
    {
        CVektor pravac;
        bool obrnut;
    } const slucajevi[] = {
        {CVektor(1, 0, 0), false}, {CVektor(-1, 0, 0), true}, {CVektor(0, 1, 0), false},
        {CVektor(0, -1, 0), true}, {CVektor(-1, 1, 0), true}, {CVektor(1, -1, 0), false},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.pravac.GetX() << "," << c.pravac.GetY());
        auto* s = TriSipke(tkppNepovezano);
        s->SetKota(1, d0 + c.pravac);
        const std::vector<Prim> tekstovi = Vrste(Primitivi(Dodaj(m_pozicija, s)), Prim::kText);
        ASSERT_EQ(3u, tekstovi.size());
        const CVektor u = c.pravac.Normal(CToler::gDefltTol);
        const CVektor citljiv = c.obrnut ? -u : u;
        // Across the line towards the upper side as read.
        const CVektor gore = CVektor::CrossProductNorm(CVektor(0, 0, 1), citljiv);
        const double kraj = CVektor::SkalarniProizvod(CTacka(tekstovi[2].points[0]) - d0, u);
        for (const Prim& t : tekstovi)
        {
            EXPECT_TRUE(CVektor(t.direction) == citljiv);
            const CVektor v = CTacka(t.points[0]) - d0;
            EXPECT_GT(CVektor::SkalarniProizvod(v, gore), 0);
            // Along the line: from d0 on, on the side the line runs to.
            EXPECT_GT(CVektor::SkalarniProizvod(v, u), 0);
        }
        EXPECT_EQ(c.obrnut, kraj < CVektor::SkalarniProizvod(CTacka(tekstovi[0].points[0]) - d0, u));
    }
}

// Arbitrary sections go 2Φ along the plane's x from the last bar; in type 2 each brings its label
// at the last label's offset, and every removal takes the label of its bar.
TEST_F(PresekPozicijeTest, ArbitrarySectionsAndRemovalsKeepEachLabelWithItsBar)
{
    auto* s = TriSipke(tkppPojedinacno);
    ASSERT_EQ(3, s->BrojKota());
    // Only the points that are there take a place: the first and the last too.
    for (auto [i, moze] : {std::pair{-1, false}, {0, true}, {2, true}, {3, false}})
    {
        const CTacka staro = s->GetKota(std::clamp(i, 0, 2));
        EXPECT_EQ(moze, s->SetKota(i, CTacka(40 + i, 1, 0))) << i;
        if (moze)
        {
            EXPECT_TRUE(s->GetKota(i) == CTacka(40 + i, 1, 0)) << i;
            s->SetKota(i, staro);
        }
    }
    s->SetKota(2, CTacka(6, 6, 0));
    const CId id = Dodaj(m_pozicija, s);
    CBaseManager mgr(&m_db);
    auto* w = static_cast<CPoprecniPresek*>(mgr.getentW(id));
    w->DodajProizvoljanPresek();
    ASSERT_EQ(4, w->BrojPreseka());
    EXPECT_TRUE(w->GetPresek(3) == CTacka(8.2, 2.5, 0));
    ASSERT_EQ(4, w->BrojKota());
    EXPECT_TRUE(w->GetKota(3) == CTacka(9.2, 6, 0));
    EXPECT_TRUE(w->BrisiPresek(0));
    ASSERT_EQ(3, w->BrojKota());
    EXPECT_TRUE(w->GetKota(0) == CTacka(3, 5, 0));
    EXPECT_TRUE(w->BrisiProizvoljanPresek());
    EXPECT_EQ(2, w->BrojPreseka());
    EXPECT_EQ(2, w->BrojKota());
    EXPECT_TRUE(w->BrisiPoslednjiPresek());
    EXPECT_TRUE(w->BrisiPoslednjiPresek());
    EXPECT_FALSE(w->BrisiPoslednjiPresek());
    EXPECT_EQ(0, w->BrojKota());
    // With no bar the first goes to the origin; another type adds no label.
    w->SetTipKotiranja(tkppZvezdasto);
    w->DodajProizvoljanPresek();
    w->DodajProizvoljanPresek();
    EXPECT_TRUE(w->GetPresek(0) == CTacka(0, 0, 0));
    EXPECT_TRUE(w->GetPresek(1) == CTacka(3.2, 0, 0));
    EXPECT_EQ(0, w->BrojKota());
    EXPECT_FALSE(w->SetKota(0, CTacka()));
    mgr.closeent(w);
}

// A copy takes every stored field and the parent, not the drawing mode.
TEST_F(PresekPozicijeTest, CopiesTakeEveryStoredFieldAndTheParent)
{
    auto* s = TriSipke(tkppParalelno);
    s->SetScaleFactor(2);
    s->SetKomentar(L"k");
    s->SetStilKotiranja(L"S");
    s->SetNormala(CVektor(0, 1, 0));
    const CId id = Dodaj(m_pozicija, s);
    CBaseManager mgr(&m_db);
    auto* w = static_cast<CPoprecniPresek*>(mgr.getentW(id));
    w->SetRezimCrtanja(rcppPostojeceTacke);
    std::unique_ptr<CPoprecniPresek> kopija(w->clone());
    ASSERT_EQ(3, kopija->BrojPreseka());
    EXPECT_TRUE(kopija->GetPresek(2) == w->GetPresek(2));
    ASSERT_EQ(2, kopija->BrojKota());
    EXPECT_TRUE(kopija->GetKota(1) == w->GetKota(1));
    EXPECT_EQ(tkppParalelno, kopija->GetTipKotiranja());
    EXPECT_TRUE(kopija->GetNormala() == CVektor(0, 1, 0));
    EXPECT_EQ(L"S", kopija->GetStilKotiranja());
    EXPECT_EQ(L"k", kopija->GetKomentar());
    EXPECT_EQ(2.0, kopija->GetScaleFactor());
    EXPECT_EQ(m_pozicija, kopija->GetParent());
    EXPECT_EQ(rcppSve, kopija->GetRezimCrtanja());
    CSipka sipka;
    EXPECT_EQ(Acad::eNotThatKindOfClass, kopija->copyFrom(&sipka));
    // Outside the drawing (a jig's copy) it draws with its position's drawing.
    AcGiWorldDraw wd;
    kopija->worldDraw(&wd);
    const std::vector<Prim> krugovi = Vrste(wd.geometry().primitives(), Prim::kCircle);
    ASSERT_EQ(3u, krugovi.size());
    EXPECT_NEAR(1.6, krugovi[0].radius, 1e-9);
    EXPECT_EQ(3u, Vrste(wd.geometry().primitives(), Prim::kText).size());
    mgr.closeent(w);
}

// With Specifikacija on a section adds its bars to the position's count. Adding and removing
// through the position's list refreshes its schedule record, except under SetSkipZapTab(1);
// the count is right either way. Erasing a section shortens list 2 and the count; a section
// moved to another position keeps its id; emptying the list refreshes the record.
TEST_F(PresekPozicijeTest, SectionsCountInTheScheduleOfTheirPosition)
{
    auto stanje = [this](const CId& pozicija, int& komada, int& osvezavanja, int& zapis, int& uListi)
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(pozicija));
        komada = p->BrojKomadaZaSpecifikaciju();
        osvezavanja = p->BrojOsvezavanjaZapisaTabele();
        zapis = p->GetZapisTabele();
        uListi = std::unique_ptr<AEntityIdArray>(p->EntityArrayR(2))->BrojElemenata();
        mgr.closeobj(p);
    };
    int komada, osvezavanja, zapis, uListi;
    const CId prvi = Dodaj(m_pozicija, TriSipke(tkppZvezdasto));
    stanje(m_pozicija, komada, osvezavanja, zapis, uListi);
    EXPECT_EQ(3, komada);
    EXPECT_EQ(1, osvezavanja);
    EXPECT_EQ(3, zapis);

    // Out of the schedule: no pieces.
    auto* van = TriSipke(tkppBezKote);
    van->SetSpecifikacija(0);
    const CId izvan = Dodaj(m_pozicija, van);
    stanje(m_pozicija, komada, osvezavanja, zapis, uListi);
    EXPECT_EQ(3, komada);
    EXPECT_EQ(2, osvezavanja);
    EXPECT_EQ(3, zapis);
    // Added through a list handed out under SetSkipZapTab(1): counted, the record not refreshed.
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
        p->SetSkipZapTab(1);
        std::unique_ptr<AEntityIdArray> lista(p->EntityArrayW(2));
        p->SetSkipZapTab(0);
        EXPECT_FALSE(lista->DodajNovi(TriSipke(tkppBezKote), mgr).IsNull());
        mgr.closeobj(p);
    }
    stanje(m_pozicija, komada, osvezavanja, zapis, uListi);
    EXPECT_EQ(6, komada);
    EXPECT_EQ(2, osvezavanja);
    EXPECT_EQ(3, zapis);
    EXPECT_EQ(3, uListi);
    {
        CBaseManager mgr(&m_db);
        mgr.removeent(izvan);
    }

    // A refused entity is deleted and answers the null id.
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
        EXPECT_TRUE(std::unique_ptr<AEntityIdArray>(p->EntityArrayW(2))->DodajNovi(new CSipka, mgr).IsNull());
        mgr.closeobj(p);
    }

    const CId druga = NovaPozicija(2, L"B500B", L"16");
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
        EXPECT_TRUE(std::unique_ptr<AEntityIdArray>(p->EntityArrayW(2))->UkloniId(prvi, mgr));
        mgr.closeobj(p);
        auto* q = static_cast<APozicijaSipke*>(mgr.getobjW(druga));
        std::unique_ptr<AEntityIdArray> lista(q->EntityArrayW(2));
        EXPECT_TRUE(lista->DodajId(prvi, mgr));
        EXPECT_EQ(prvi, lista->DajId(0));
        lista.reset();
        mgr.closeobj(q);
    }
    stanje(m_pozicija, komada, osvezavanja, zapis, uListi);
    EXPECT_EQ(3, komada);
    EXPECT_EQ(4, osvezavanja);
    EXPECT_EQ(3, zapis);
    EXPECT_EQ(1, uListi);
    stanje(druga, komada, osvezavanja, zapis, uListi);
    EXPECT_EQ(3, komada);
    EXPECT_EQ(3, zapis);
    {
        CBaseManager mgr(&m_db);
        auto* s = static_cast<CPoprecniPresek*>(mgr.getentR(prvi));
        EXPECT_EQ(druga, s->GetParent());
        mgr.closeent(s);
        mgr.removeent(prvi);
    }
    stanje(druga, komada, osvezavanja, zapis, uListi);
    EXPECT_EQ(0, komada);
    EXPECT_EQ(0, uListi);
    EXPECT_EQ(0, zapis);

    // Emptying the list at once refreshes the record once; emptying it again changes nothing.
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
        std::unique_ptr<AEntityIdArray> lista(p->EntityArrayW(2));
        lista->UkloniSve();
        lista->UkloniSve();
        lista.reset();
        mgr.closeobj(p);
    }
    stanje(m_pozicija, komada, osvezavanja, zapis, uListi);
    EXPECT_EQ(0, komada);
    EXPECT_EQ(5, osvezavanja);
    EXPECT_EQ(0, zapis);
    EXPECT_EQ(0, uListi);
}

// SAVEAS and a fresh open of a section of each type with every field set save the same bytes
// again.
TEST_F(PresekPozicijeTest, EveryTypeSavesTheSameBytesAfterOpening)
{
    for (int tip = tkppZvezdasto; tip <= tkppBezKote; ++tip)
    {
        auto* s = TriSipke((ETipKotiranjaPoprecnogPreseka)tip);
        s->SetNormala(CVektor(0, 0, -1));
        s->SetStilKotiranja(L"Presek");
        s->SetScaleFactor(2);
        s->SetKomentar(L"k");
        s->SetSopstvenaBoja(5);
        s->SetSpecifikacija(tip % 2);
        s->SetPrikazZaobljen(1);
        s->SetKoefVelKote(1.5);
        Dodaj(m_pozicija, s);
    }
    AcDbDatabase db(false);
    SnimiIOtvori(db);
    CBaseManager mgr(&db);
    int tip = 0;
    for (CEntityIterator it(&db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
        if (auto* s = dynamic_cast<const CPoprecniPresek*>(mgr.getentR(it.getId())))
        {
            EXPECT_EQ(tip++, s->GetTipKotiranja());
            EXPECT_EQ(2.0, s->GetScaleFactor());
            EXPECT_EQ(-1, CAcadCrtezKotePoprecnogPreseka::gm_nTrenutnoDragovaniPresek);
            mgr.closeent(s);
        }
    EXPECT_EQ(5, tip);
}
std::string Redovi(const OCArray<COznaceniTekst>& red)
{
    std::string r;
    for (int i = 0; i < red.GetSize(); ++i)
        r += std::string(" [") + (red[i].m_bOznacen ? "*" : "") + uzorak::Utf8(red[i].m_sTekst.GetString()) +
             "]";
    return r;
}

// Every type in each drawing mode and the variants of colour, scale, normal, missing points and
// a label template that prints the comment, drawn whole.
// The bars take the section's own colour, ByBlock (0) included, and the settings' colour only
// without one; the label keeps its own colours.
TEST_F(PresekPozicijeTest, TheBarsTakeTheOwnColourOrElseTheSettings)
{
    const CEntityPropertyDataSet sacuvana = gEntDrawSett.getR();
    gEntDrawSett.getW().m_PoprecniPresek.m_BojaSipke.m_nBoja = 5;
    for (const auto& [sopstvena, ocekivana] : {std::pair{-1, 5}, {0, 0}, {1, 1}, {7, 7}})
    {
        SCOPED_TRACE(sopstvena);
        CPoprecniPresek* s = TriSipke(tkppBezKote);
        s->SetSopstvenaBoja(sopstvena);
        const CId id = Dodaj(m_pozicija, s);
        CBaseManager mgr(&m_db);
        auto* w = static_cast<CPoprecniPresek*>(mgr.getentW(id));
        AcGiWorldDraw wd;
        w->worldDraw(&wd);
        int krugova = 0;
        for (const Prim& p : wd.geometry().primitives())
            if (p.kind == Prim::kCircle)
            {
                ++krugova;
                EXPECT_EQ(ocekivana, p.color);
            }
        EXPECT_EQ(3, krugova);
        mgr.closeent(w);
    }
    gEntDrawSett.getW() = sacuvana;
}

TEST_F(PresekPozicijeTest, EveryTypeModeAndVariantDrawsItsRecord)
{
    std::string zapis;
    const char* const tipovi[] = {"star", "parallel", "single", "loose", "none"};
    const char* const rezimi[] = {"all", "bars only", "existing points"};
    auto nacrtaj =
        [&](const std::string& ime, CPoprecniPresek* s, ERezimCrtanjaPoprecnogPreseka rezim, int vuceni)
    {
        const CId id = Dodaj(m_pozicija, s);
        CBaseManager mgr(&m_db);
        auto* w = static_cast<CPoprecniPresek*>(mgr.getentW(id));
        w->SetRezimCrtanja(rezim);
        CAcadCrtezKotePoprecnogPreseka::gm_nTrenutnoDragovaniPresek = vuceni;
        AcGiWorldDraw wd;
        w->worldDraw(&wd);
        CAcadCrtezKotePoprecnogPreseka::gm_nTrenutnoDragovaniPresek = -1;
        OCArray<COznaceniTekst> prvi, drugi;
        w->DajTekstoveKote(w->BrojPreseka(), prvi, drugi);
        char b[64];
        std::snprintf(b, sizeof b, "%.6g", w->DuzinaTekstaKote());
        zapis += "== " + ime + " (" + rezimi[rezim] +
                 (vuceni >= 0 ? ", dragging " + std::to_string(vuceni) : "") + "): type " +
                 std::to_string(w->GetTipKotiranja()) + " bars " + std::to_string(w->BrojPreseka()) +
                 " points " + std::to_string(w->BrojKota()) + " label length " + b + " rows" + Redovi(prvi) +
                 " |" + Redovi(drugi) + "\n";
        zapis += uzorak::Opis(wd.geometry().primitives());
        for (const Prim& p : wd.geometry().primitives())
            if (p.kind == Prim::kCircle)
            {
                std::snprintf(b, sizeof b, "%.6g,%.6g,%.6g", p.normal.x, p.normal.y, p.normal.z);
                zapis += std::string("circle normal ") + b + "\n";
            }
        mgr.closeent(w);
    };
    for (int t = tkppZvezdasto; t <= tkppBezKote; ++t)
        for (int r = rcppSve; r <= rcppPostojeceTacke; ++r)
            nacrtaj(tipovi[t], TriSipke((ETipKotiranjaPoprecnogPreseka)t), (ERezimCrtanjaPoprecnogPreseka)r,
                    -1);
    nacrtaj("single", TriSipke(tkppPojedinacno), rcppPostojeceTacke, 0);
    nacrtaj("single", TriSipke(tkppPojedinacno), rcppPostojeceTacke, 5);
    nacrtaj("single, dragging outside its mode", TriSipke(tkppPojedinacno), rcppSve, 0);
    {
        auto* s = TriSipke(tkppZvezdasto);
        s->SetSopstvenaBoja(3);
        s->SetScaleFactor(2);
        nacrtaj("star, own colour 3, scale 2", s, rcppSve, -1);
    }
    {
        auto* s = TriSipke(tkppParalelno);
        s->SetPresek(2, CTacka(2, 9, 0));
        nacrtaj("parallel, spread along y", s, rcppSve, -1);
    }
    {
        auto* s = TriSipke(tkppZvezdasto);
        s->BrisiSveKote();
        s->DodajKotu(CTacka(3, 6, 0));
        nacrtaj("star, start point only", s, rcppSve, -1);
    }
    {
        auto* s = TriSipke(tkppParalelno);
        s->BrisiSveKote();
        nacrtaj("parallel, no points", s, rcppSve, -1);
    }
    {
        auto* s = TriSipke(tkppNepovezano);
        s->SetKota(1, CTacka(3, 9, 0));
        nacrtaj("loose, reading along y", s, rcppSve, -1);
    }
    {
        auto* s = TriSipke(tkppNepovezano);
        s->BrisiSveKote();
        s->DodajKotu(CTacka(3, 6, 0));
        nacrtaj("loose, base only", s, rcppSve, -1);
    }
    {
        auto* s = TriSipke(tkppPojedinacno);
        s->BrisiPresek(2);
        nacrtaj("single, last bar removed", s, rcppSve, -1);
    }
    {
        auto* s = TriSipke(tkppZvezdasto);
        s->SetNormala(CVektor(0, -2, 0));
        nacrtaj("star, normal -y", s, rcppSve, -1);
    }
    nacrtaj("star, no bars", new CPoprecniPresek, rcppSve, -1);
    {
        auto* s = TriSipke(tkppZvezdasto);
        s->SetKomentar(L"gornja zona");
        s->SetStilKotiranja(L"nepostojeci");
        nacrtaj("star, commented, unknown style", s, rcppSve, -1);
    }
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_PoprecniPresek*>(
            d->GetStilKoteW().ConfigListW(EKlasaStilaKotiranja::PoprecniPresek));
        ASSERT_TRUE(lista && lista->Count() > 0);
        ASSERT_TRUE(lista->DataSetW(0).m_kota.m_prviFormat.Postavi(ejskPoprecniPresek, L"%n%p%%c%f (%c)"));
        ASSERT_TRUE(lista->DataSetW(0).m_kota.m_drugiFormat.Postavi(ejskPoprecniPresek, L"%c"));
        mgr.closeobj(d);
    }
    for (int t : {tkppZvezdasto, tkppPojedinacno, tkppNepovezano})
    {
        auto* s = TriSipke((ETipKotiranjaPoprecnogPreseka)t);
        s->SetKomentar(L"gornja zona");
        nacrtaj(std::string(tipovi[t]) + ", template with the comment", s, rcppSve, -1);
    }
    uzorak::Proveri("entitystore/tests/uzorci/PoprecniPresek.txt", zapis);
}
} // namespace

} // namespace PoprecniPresekTests
