#include "CrtezTest.h"
#include "entitystore/Simbol.h"
#include "geometryzvx/primitives/Toler.h"
#include "ProksiZapis.h"
#include "entitystore/BaseManager.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "settings/EntityDrawSettings.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/Arx.h"
#include "testkit/OpisPrimitiva.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace SimbolTests
{
namespace
{
TEST(SimbolTest, BothSectionSymbolsAreSymbolsOnlyTheTargetHasAStyle)
{
    const AcRxClass* kSimbol = acrxFindClass(L"ASimbol");
    const AcRxClass* kSaStilom = acrxFindClass(L"ASimbolSaStilomKotiranja");
    ASSERT_TRUE(kSimbol && kSaStilom);
    struct
    {
        const wchar_t *ime, *dxf;
        int tip;
        bool saStilom;
    } const klase[] = {{L"CSimbolPresekaIzvoriste", L"S4SIMBOLPRESEKAIZVORISTE", 16, false},
                       {L"CSimbolPresekaOdrediste", L"S4SIMBOLPRESEKAODREDISTE", 18, true}};
    for (const auto& k : klase)
    {
        SCOPED_TRACE(CString(k.ime).GetString());
        const AcRxClass* cls = acrxFindClassByDxfName(k.dxf);
        ASSERT_TRUE(cls);
        EXPECT_EQ(std::wstring(k.ime), cls->name());
        EXPECT_TRUE(cls->isDerivedFrom(kSimbol));
        EXPECT_EQ(k.saStilom, cls->isDerivedFrom(kSaStilom));
        std::unique_ptr<S4Entity> s(dynamic_cast<S4Entity*>(cls->create()));
        ASSERT_TRUE(s);
        EXPECT_EQ(k.tip, s->TipEntiteta());
        EXPECT_EQ(S4Entity::ekSimbol, s->KarakterEntiteta());
    }
    EXPECT_EQ(SimbolPreseka, CSimbolPresekaOdrediste().GetKlasaStilaKotiranja());
}

class SimbolCrtezTest : public CCrtezTest
{
};

TEST_F(SimbolCrtezTest, ALinkedPairKeepsItsLinksLabelAndStyle)
{
    CId izvoriste = Dodaj(new CSimbolPresekaIzvoriste);
    auto* o = new CSimbolPresekaOdrediste;
    o->SetIzvoriste(izvoriste);
    o->SetLabela(L"A");
    o->SetStilKotiranja(L"Presek 1:50");
    CId odrediste = Dodaj(o);
    {
        CBaseManager mgr(&m_db);
        auto* i = static_cast<CSimbolPresekaIzvoriste*>(mgr.getentW(izvoriste));
        i->SetOdrediste(odrediste);
    }
    AcDbDatabase db(false);
    SnimiIOtvori(db);

    CBaseManager mgr(&db);
    auto* i = Prvi<CSimbolPresekaIzvoriste>(mgr);
    auto* t = Prvi<CSimbolPresekaOdrediste>(mgr);
    ASSERT_TRUE(i && t);
    EXPECT_EQ(L"A", t->GetLabela());
    EXPECT_EQ(L"Presek 1:50", t->GetStilKotiranja());
    EXPECT_EQ(t->objectId(), i->GetOdrediste().GetObjectId());
    EXPECT_EQ(i->objectId(), t->GetIzvoriste().GetObjectId());
}

// A linked pair in a drawing of 1:50 at 0.01 m per unit, every field set: a gap, both marks,
// upright texts, the target scaled by 2 about its position.
class SimbolParTest : public CCrtezTest
{
protected:
    void SetUp() override
    {
        CCrtezTest::SetUp();
        {
            CBaseManager mgr(&m_db);
            CDokument* d = CDokument::getW(mgr);
            d->SetRazmera(50);
            mgr.closeobj(d);
        }
        auto* i = new CSimbolPresekaIzvoriste;
        i->SetIzvoriste(CDuz(CTacka(0, 0, 0), CTacka(10, 0, 0)));
        i->SetZavrsetak1(ezSimbol);
        i->SetZavrsetak2(ezObrnutSimbol);
        i->SetUpravanTekst(1);
        EXPECT_TRUE(i->SetParamRupe(0.25, 0.5));
        i->SetNormala(CVektor(0, 0, 1));
        m_izvoriste = Dodaj(i);
        auto* o = new CSimbolPresekaOdrediste;
        o->SetIzvoriste(m_izvoriste);
        o->SetLabela(L"A");
        o->SetPozicijaOdredista(CTacka(2, 5, 0));
        o->SetPravacOdredista(CVektor(1, 0, 0));
        o->transformBy(AcGeMatrix3d::scaling(2.0, AcGePoint3d(2, 5, 0)));
        m_odrediste = Dodaj(o);
        CBaseManager mgr(&m_db);
        auto* w = static_cast<CSimbolPresekaIzvoriste*>(mgr.getentW(m_izvoriste));
        w->SetOdrediste(m_odrediste);
        mgr.closeent(w);
    }

    CId m_izvoriste, m_odrediste;
};

using Prim = AcGiWorldGeometry::Primitive;

TEST_F(SimbolParTest, EveryPropertyAndTheLinksSaveTheSameBytesAfterOpening)
{
    AcDbDatabase db(false);
    SnimiIOtvori(db);
    // The pair and nothing else in model space.
    CBaseManager mgr(&db);
    const CSimbolPresekaIzvoriste* i = nullptr;
    const CSimbolPresekaOdrediste* t = nullptr;
    int entiteta = 0;
    for (CEntityIterator it(&db, ACDB_MODEL_SPACE); !it.is_done(); it.next(), ++entiteta)
    {
        const S4Entity* e = mgr.getentR(it.getId());
        if (auto* s = dynamic_cast<const CSimbolPresekaIzvoriste*>(e))
            i = s;
        else
            t = dynamic_cast<const CSimbolPresekaOdrediste*>(e);
    }
    EXPECT_EQ(2, entiteta);
    ASSERT_TRUE(i && t);
    EXPECT_EQ(t->objectId(), i->GetOdrediste().GetObjectId());
    EXPECT_EQ(i->objectId(), t->GetIzvoriste().GetObjectId());
    EXPECT_TRUE(i->GetIzvoriste().GetTeme2() == CTacka(10, 0, 0));
    EXPECT_EQ(ezSimbol, i->GetZavrsetak1());
    EXPECT_EQ(ezObrnutSimbol, i->GetZavrsetak2());
    EXPECT_EQ(1, i->GetUpravanTekst());
    EXPECT_TRUE(i->ImaRupu());
    EXPECT_EQ(0.25, i->GetParamPocetkaRupe());
    EXPECT_EQ(0.5, i->GetParamDuzinaRupe());
    EXPECT_TRUE(i->GetNormala() == CVektor(0, 0, 1));
    EXPECT_EQ(L"A", t->GetLabela());
    EXPECT_TRUE(t->GetPozicijaOdredista() == CTacka(2, 5, 0));
    EXPECT_TRUE(t->GetPravacOdredista() == CVektor(1, 0, 0));
    EXPECT_TRUE(t->GetNormala() == CVektor(0, 0, 1));
    EXPECT_EQ(2.0, t->GetScaleFactor());
    mgr.closeent(i);
    mgr.closeent(t);
}

// A gap lies within the line and is not empty; without arguments it goes.
TEST(SimbolRupaTest, TheGapStaysWithinTheLine)
{
    struct
    {
        double pocetak, duzina;
        bool prima;
    } const slucajevi[] = {{0, 0.5, true},     {0.5, 0.5, true},   {-0.01, 0.5, false}, {0.2, 0, false},
                           {0.2, -0.1, false}, {0.6, 0.41, false}, {0.2, 0.6, true}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.pocetak);
        SCOPED_TRACE(c.duzina);
        CSimbolPresekaIzvoriste s;
        ASSERT_TRUE(s.SetParamRupe(0.1, 0.1));
        EXPECT_EQ(c.prima, s.SetParamRupe(c.pocetak, c.duzina));
        EXPECT_EQ(c.prima ? c.pocetak : 0.1, s.GetParamPocetkaRupe());
        EXPECT_EQ(c.prima ? c.duzina : 0.1, s.GetParamDuzinaRupe());
    }
    CSimbolPresekaIzvoriste s;
    EXPECT_FALSE(s.ImaRupu());
    s.SetParamRupe(0.2, 0.6);
    s.SetParamRupe();
    EXPECT_FALSE(s.ImaRupu());
    EXPECT_EQ(-1.0, s.GetParamPocetkaRupe());
    s.SetZavrsetak1((EZavrsetakIzvorista)3);
    s.SetZavrsetak2((EZavrsetakIzvorista)-1);
    EXPECT_EQ(ezSimbol, s.GetZavrsetak1());
    EXPECT_EQ(ezSimbol, s.GetZavrsetak2());
}

// The target writes "A-A" over "R=1:25" (1:50 scaled by 2) at its position, its line as long as
// the wider row; the source draws its line in two parts around the gap and "A" at each marked
// end with the filled marks of the built-in ending.
TEST_F(SimbolParTest, BothDrawTheirLabelsFromTheTargetsStyle)
{
    const std::vector<Prim> odr = Primitivi(m_odrediste);
    std::vector<std::wstring> tekstovi;
    for (const Prim& p : odr)
        if (p.kind == Prim::kText) tekstovi.push_back(p.text);
    EXPECT_EQ((std::vector<std::wstring>{L"A-A", L"R=1:25"}), tekstovi);
    double a = 0, b = 0;
    {
        CBaseManager mgr(&m_db);
        auto* t = static_cast<const CSimbolPresekaOdrediste*>(mgr.getentR(m_odrediste));
        t->GetGabaritOdredista(a, b);
        mgr.closeent(t);
    }
    ASSERT_FALSE(odr.empty());
    ASSERT_EQ(Prim::kPolyline, odr[0].kind);
    EXPECT_NEAR(b, odr[0].points[0].distanceTo(odr[0].points[1]), 1e-9);
    EXPECT_TRUE(CTacka(odr[0].points[0]) == CTacka(2, 5, 0));
    // The font of 0.002 m at 1:50, 0.01 m per unit, twice: 20 units each row.
    EXPECT_NEAR(20.0, odr[1].height, 1e-9);
    EXPECT_GT(a, 2 * 20.0);
    EXPECT_GT(b, 0);

    const std::vector<Prim> izv = Primitivi(m_izvoriste);
    std::vector<Prim> linije, ispune, oznake;
    for (const Prim& p : izv)
        (p.kind == Prim::kText ? oznake : p.kind == Prim::kPolygon ? ispune : linije).push_back(p);
    ASSERT_GE(linije.size(), 2u);
    EXPECT_TRUE(CTacka(linije[0].points[1]) == CTacka(2.5, 0, 0));
    EXPECT_TRUE(CTacka(linije[1].points[0]) == CTacka(7.5, 0, 0));
    ASSERT_EQ(2u, ispune.size());
    EXPECT_EQ(kAcGiFillAlways, ispune[0].fillType);
    // The second mark turned to the other side of the line.
    EXPECT_LT(ispune[0].points[0].y * ispune[1].points[0].y, 0);
    ASSERT_EQ(2u, oznake.size());
    for (const Prim& p : oznake)
        EXPECT_EQ(L"A", p.text);
}

// Every kind of end mark of the settings, and a kind out of the range that draws none: the cutting
// line with its gap, each end's mark (the second turned to the other side) in the mark colour,
// outlined or filled, and the end texts.
TEST_F(SimbolParTest, EveryKindOfEndMarkDrawsItsRecord)
{
    const CEntityPropertyDataSet sacuvana = gEntDrawSett.getR();
    epgSimbolPresekaIzvoriste& podesavanja = gEntDrawSett.getW().m_SimbolPreseka.m_Izvoriste;
    podesavanja.m_Linija.m_nBoja = 5;
    podesavanja.m_Zavrsetak.m_nBoja = 3;
    std::string zapis;
    for (int vrsta = 0; vrsta <= 11; ++vrsta)
    {
        podesavanja.m_Zavrsetak.m_nTipSimbola = vrsta;
        zapis += "== mark kind " + std::to_string(vrsta) + "\n" + uzorak::Opis(Primitivi(m_izvoriste));
    }
    gEntDrawSett.getW() = sacuvana;
    uzorak::Proveri("entitystore/tests/uzorci/SimbolIzvoriste.txt", zapis);
}

// A cutting line set anywhere is kept end to end and drawn there, in two parts around its gap.
TEST_F(SimbolParTest, TheCuttingLineIsKeptAndDrawnWhereItWasSet)
{
    const CEntityPropertyDataSet sacuvana = gEntDrawSett.getR();
    gEntDrawSett.getW().m_SimbolPreseka.m_Izvoriste.m_Linija.m_nBoja = 5;
    gEntDrawSett.getW().m_SimbolPreseka.m_Izvoriste.m_Zavrsetak.m_nBoja = 3;
    const struct
    {
        CTacka a, b;
    } slucajevi[] = {{CTacka(3, 4, 0), CTacka(13, 4, 0)}, {CTacka(-2, 6, 0), CTacka(-2, -2, 0)}};
    for (const auto& c : slucajevi)
    {
        {
            CBaseManager mgr(&m_db);
            auto* w = static_cast<CSimbolPresekaIzvoriste*>(mgr.getentW(m_izvoriste));
            w->SetIzvoriste(CDuz(c.a, c.b));
            mgr.closeent(w);
            auto* r = static_cast<const CSimbolPresekaIzvoriste*>(mgr.getentR(m_izvoriste));
            EXPECT_TRUE(r->GetIzvoriste().GetTeme1() == c.a);
            EXPECT_TRUE(r->GetIzvoriste().GetTeme2() == c.b);
            mgr.closeent(r);
        }
        // The gap from a quarter to three quarters of the line.
        const CVektor d(c.a, c.b);
        const CTacka delovi[2][2] = {{c.a, c.a + d * 0.25}, {c.a + d * 0.75, c.b}};
        std::vector<Prim> linije;
        for (const Prim& p : Primitivi(m_izvoriste))
            if (p.kind == Prim::kPolyline && p.points.size() == 2 && p.color == 5) linije.push_back(p);
        EXPECT_EQ(2u, linije.size());
        for (int i = 0; i < 2 && linije.size() == 2; ++i)
            for (int k = 0; k < 2; ++k)
            {
                EXPECT_NEAR(delovi[i][k].GetX(), linije[i].points[k].x, 1e-9) << i << k;
                EXPECT_NEAR(delovi[i][k].GetY(), linije[i].points[k].y, 1e-9) << i << k;
            }
    }
    gEntDrawSett.getW() = sacuvana;
}

// Erasing either symbol erases its partner.
TEST_F(SimbolParTest, ErasingEitherErasesItsPartner)
{
    for (bool odrediste : {true, false})
    {
        SCOPED_TRACE(odrediste);
        SetUp();
        CBaseManager mgr(&m_db);
        mgr.removeent(odrediste ? m_odrediste : m_izvoriste);
        EXPECT_TRUE(m_izvoriste.GetObjectId().isErased());
        EXPECT_TRUE(m_odrediste.GetObjectId().isErased());
    }
}

// Changing the target's label or style, or moving it, asks the source to be drawn anew, and the
// source draws the new label while the target is still open.
TEST_F(SimbolParTest, ChangingTheTargetRedrawsTheSource)
{
    CBaseManager mgr(&m_db);
    auto* i = static_cast<CSimbolPresekaIzvoriste*>(mgr.getentW(m_izvoriste));
    auto* t = static_cast<CSimbolPresekaOdrediste*>(mgr.getentW(m_odrediste));
    const int pre = i->graphicsModifiedCount();
    t->SetLabela(L"B");
    t->SetStilKotiranja(L"S");
    EXPECT_EQ(pre + 2, i->graphicsModifiedCount());
    AcGiWorldDraw wd;
    i->worldDraw(&wd);
    int b = 0;
    for (const Prim& p : wd.geometry().primitives())
        b += p.kind == Prim::kText && p.text == L"B";
    EXPECT_EQ(2, b);
    // Turning the target too.
    t->transformBy(AcGeMatrix3d::rotation(0.5, AcGeVector3d(0, 0, 1), AcGePoint3d(10, 20, 0)));
    EXPECT_EQ(pre + 3, i->graphicsModifiedCount());
    mgr.closeent(i);
    mgr.closeent(t);
}

// A pair whose target is not in the file opens with a null link, told once; records with a mark
// outside 0..2, a gap outside the line or a scale factor not above 0 stay proxies.
TEST_F(SimbolParTest, AMissingPartnerAndBadRecords)
{
    const std::string tekst = Tekst(m_db);
    const std::string odrediste = "\n  0\nS4SIMBOLPRESEKAODREDISTE\n";
    const size_t pocetak = tekst.find(odrediste);
    ASSERT_NE(std::string::npos, pocetak);
    const size_t kraj = tekst.find("\n  0\n", pocetak + 1);
    std::string bez = tekst;
    bez.erase(pocetak, kraj - pocetak);
    std::ofstream(Path("bez.dxf"), std::ios::binary) << bez;
    {
        AcDbDatabase db(false);
        host::ClearCommandLineOutput();
        ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("bez.dxf")));
        const std::wstring izlaz = host::CommandLineOutput();
        const size_t prvi = izlaz.find(L"no object has the handle");
        EXPECT_NE(std::wstring::npos, prvi) << izlaz;
        EXPECT_EQ(std::wstring::npos, izlaz.find(L"no object has the handle", prvi + 1)) << izlaz;
        CBaseManager mgr(&db);
        auto* i = Prvi<CSimbolPresekaIzvoriste>(mgr);
        ASSERT_TRUE(i);
        EXPECT_TRUE(i->GetOdrediste().IsNull());
        mgr.closeent(i);
    }
    ZapisiOstajuProksi(
        m_dir, tekst,
        {
            {"end mark 3", "\n 90\n1\n 90\n2\n 90\n1\n 40\n0.25\n", "\n 90\n1\n 90\n3\n 90\n1\n 40\n0.25\n"},
            {"end mark below 0", "\n 90\n1\n 90\n2\n 90\n1\n 40\n0.25\n",
             "\n 90\n-1\n 90\n2\n 90\n1\n 40\n0.25\n"},
            {"upright 2", "\n 90\n2\n 90\n1\n 40\n0.25\n", "\n 90\n2\n 90\n2\n 40\n0.25\n"},
            {"gap past the end", "\n 40\n0.25\n 40\n0.5\n", "\n 40\n0.75\n 40\n0.5\n"},
            {"gap before the start", "\n 40\n0.25\n 40\n0.5\n", "\n 40\n-0.25\n 40\n0.5\n"},
            {"empty gap", "\n 40\n0.25\n 40\n0.5\n", "\n 40\n0.25\n 40\n0\n"},
            {"scale factor 0", "\n 40\n1\n 40\n2\n  0\nENDSEC\n", "\n 40\n1\n 40\n0\n  0\nENDSEC\n"},
            {"scale factor below 0", "\n 40\n1\n 40\n2\n  0\nENDSEC\n", "\n 40\n1\n 40\n-2\n  0\nENDSEC\n"},
        });
}

// The settings' kind of the section line picks the drawing's line type record of that kind; a
// drawing without the record, or the continuous kind, leaves the entity's own.
TEST_F(SimbolParTest, TheSectionLineTakesTheLineTypeOfTheSettings)
{
    AcDbObjectId isprekidana;
    {
        AcDbLinetypeTable* tabela = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getLinetypeTable(tabela, AcDb::kForWrite));
        auto* zapis = new AcDbLinetypeTableRecord;
        zapis->setName(L"DASHED");
        ASSERT_EQ(Acad::eOk, tabela->add(isprekidana, zapis));
        zapis->close();
        tabela->close();
    }
    const CEntityPropertyDataSet sacuvana = gEntDrawSett.getR();
    for (int vrsta : {0, 1, 2})
    {
        SCOPED_TRACE(vrsta);
        gEntDrawSett.getW().m_SimbolPreseka.m_Izvoriste.m_Linija.m_nTipLinije = vrsta;
        const std::vector<Prim> prim = Primitivi(m_izvoriste);
        ASSERT_GE(prim.size(), 2u);
        EXPECT_EQ(vrsta == 1 ? isprekidana : AcDbObjectId(), prim[0].linetype);
        EXPECT_EQ(vrsta == 1 ? isprekidana : AcDbObjectId(), prim[1].linetype);
        for (size_t i = 2; i < prim.size(); ++i)
            EXPECT_EQ(AcDbObjectId(), prim[i].linetype);
    }
    gEntDrawSett.getW() = sacuvana;
}

// Without a target in the drawing the source writes the label of its temporary target; turning
// and moving the pair turns the target's direction and keeps its scale factor.
TEST_F(SimbolParTest, TheTemporaryTargetAndATurn)
{
    CSimbolPresekaOdrediste privremeno;
    privremeno.SetLabela(L"7");
    auto* i = new CSimbolPresekaIzvoriste;
    i->SetIzvoriste(CDuz(CTacka(0, 0, 0), CTacka(10, 0, 0)));
    i->SetPrivremenoOdrediste(&privremeno);
    std::vector<std::wstring> tekstovi;
    for (const Prim& p : Primitivi(Dodaj(i)))
        if (p.kind == Prim::kText) tekstovi.push_back(p.text);
    EXPECT_EQ((std::vector<std::wstring>{L"7", L"7"}), tekstovi);

    CBaseManager mgr(&m_db);
    auto* t = static_cast<CSimbolPresekaOdrediste*>(mgr.getentW(m_odrediste));
    t->transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d(0, 0, 1)));
    EXPECT_TRUE(t->GetPravacOdredista().IsEqual(CVektor(0, 1, 0), CToler::gDefltTol));
    EXPECT_TRUE(t->GetPozicijaOdredista().IsEqual(CTacka(-5, 2, 0), CToler::gDefltTol));
    EXPECT_EQ(2.0, t->GetScaleFactor());
    mgr.closeent(t);
}

// The target's label follows its scale down to a text height below one unit: halved (10 units a
// row) and then a twentieth of that (0.5 units) it still draws its line and both rows, the scale
// shown anew each time.
TEST_F(SimbolParTest, ATargetScaledDownBelowAUnitStillDrawsItsLabel)
{
    for (const double skala : {0.5, 0.05})
    {
        SCOPED_TRACE(skala);
        {
            CBaseManager mgr(&m_db);
            auto* t = static_cast<CSimbolPresekaOdrediste*>(mgr.getentW(m_odrediste));
            ASSERT_TRUE(t);
            t->transformBy(AcGeMatrix3d::scaling(skala, AcGePoint3d(2, 5, 0)));
            mgr.closeent(t);
        }
        const std::vector<Prim> odr = Primitivi(m_odrediste);
        std::vector<const Prim*> tekstovi;
        for (const Prim& p : odr)
            if (p.kind == Prim::kText) tekstovi.push_back(&p);
        ASSERT_EQ(2u, tekstovi.size());
        EXPECT_EQ(L"A-A", tekstovi[0]->text);
        const double visina = skala == 0.5 ? 10.0 : 0.5;
        for (const Prim* p : tekstovi)
            EXPECT_NEAR(visina, p->height, 1e-9);
        EXPECT_EQ(skala == 0.5 ? L"R=1:50" : L"R=1:1000", tekstovi[1]->text);
        ASSERT_FALSE(odr.empty());
        EXPECT_EQ(Prim::kPolyline, odr[0].kind);
    }
}
} // namespace

} // namespace SimbolTests
