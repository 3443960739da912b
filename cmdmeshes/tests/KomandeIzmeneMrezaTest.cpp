// The commands that edit placed meshes from the command line (OMreza, DMreza, EMreza, KMreza),
// run headless in a centimetre drawing on a 10.00 x 6.00 m mesh of a Q188 position (2.15 x 6.00,
// dB 0.15, dL 0.30) with its reference sheet at the corner (0, 0): five sheets from x 0, 2.00,
// 4.00, 6.00 and 8.00.
#include "cmdmeshes/KomandaExtractMreze.h"
#include "cmdmeshes/KomandaOtvorMreze.h"
#include "cmdmeshes/KomandaSidrenjaMreze.h"
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/MrezeURavni.h"
#include "cmdmeshes/ResursiMreza.h"
#include "cmdmeshes/SidrenjeMrezeDlg.h"
#include "cmdmeshes/tests/TipskeMrezeZaTest.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbSymbolTable.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_Mreza.h"
#include "testkit/CrtezFixture.h"
#include "testkit/VozacDijaloga.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace KomandeIzmeneMrezaTests
{
namespace
{
using namespace tipskemreze;

// A closed polyline through the points; a point with an arc point (has) bends the segment that
// ends in it through that point.
struct STacka
{
    double x, y;
    bool luk = false;
    double lx = 0, ly = 0;
};
CPoliLinija2d Kontura(const std::vector<STacka>& tacke)
{
    CPoliLinija2d p;
    const CToler& tol = CToler::gDefltTol;
    for (size_t i = 1; i < tacke.size(); ++i)
    {
        const CTacka2d a(tacke[i - 1].x, tacke[i - 1].y), b(tacke[i].x, tacke[i].y);
        if (tacke[i].luk)
        {
            int greska = 0;
            const CLuk2d luk(a, CTacka2d(tacke[i].lx, tacke[i].ly), b, greska);
            EXPECT_EQ(0, greska);
            EXPECT_TRUE(p.DodajSegment(luk, tol, false));
        }
        else
            EXPECT_TRUE(p.DodajSegment(CDuz2d(a, b), tol, false));
    }
    return p;
}
CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return Kontura({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

// A mesh as read back: its area's x extents (m), its holes and its sheets ("b x l" in metres,
// "*" whole, ":d" its diagonal), and the cutting indices.
struct SMreza
{
    CId id;
    double x0 = 0, x1 = 0;
    int rupa = 0;
    std::string table;
    std::vector<int> indeksi;
    CPovrsina2d povrsina;
};

std::wstring Pt(double x, double y)
{
    wchar_t buf[64];
    std::swprintf(buf, 64, L"pt %g,%g", x, y);
    return buf;
}

// The corners of a rectangle given point by point, Enter closing it.
std::vector<std::wstring> Otvor(double x0, double y0, double x1, double y1)
{
    return {Pt(x0, y0), Pt(x1, y0), Pt(x1, y1), Pt(x0, y1), L"enter"};
}

// The window of the sheet commands: two opposite corners.
std::vector<std::wstring> Prozor(double x0, double y0, double x1, double y1)
{
    return {Pt(x0, y0), Pt(x1, y1)};
}

std::vector<std::wstring> operator+(std::vector<std::wstring> a, const std::vector<std::wstring>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class KomandeIzmeneMrezaTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        CSidrenjeMrezeDlg::RegistrujResurse((HINSTANCE)&kModul);
        m_hModul = ghCmdMeshesInstance;
        ghCmdMeshesInstance = (HINSTANCE)&kModul;
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            ASSERT_TRUE(d && d->SetKolikoJeMetaraACADUnit(kU));
            m_oplata = d->GetTekucaOplata();
            mgr.closeobj(d);
        }
        m_pozicija = NovaPozicija(1);
    }

    // A mesh of the position over the area, placed by t, tiled and numbered.
    CId DodajMrezu(const CPovrsina2d& povrsina, const CTransform& t = CTransform(), CId pozicija = CId())
    {
        if (pozicija.IsNull()) pozicija = m_pozicija;
        CBaseManager mgr;
        auto* m = new ::CMreza;
        m->GetOblast().SetPovrsinaPO(CPovrsina3d(povrsina, t));
        m->GetRefTablaW().SetRefTacka(CTacka2d(0, 0));
        m->GetRefTablaW().SetOrijentacija(CVektor(215, 0, 0));
        m->GetRefTablaW().SetUpravan(CVektor(0, 600, 0));
        m->GetPoplocavanje().SetDB(0.15);
        m->GetPoplocavanje().SetDL(0.30);
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(m, mgr);
        mgr.closeobj(p);
        auto* w = static_cast<::CMreza*>(mgr.getentW(id));
        EXPECT_TRUE(mrezeuravni::Preplocaj(mgr, *w, kU));
        mgr.closeent(w);
        return id;
    }
    CId DodajDeset(const std::vector<CPoliLinija2d>& rupe = {})
    {
        int greska = 0;
        CPovrsina2d p(Pravougaonik(0, 0, 1000, 600), greska);
        for (const CPoliLinija2d& r : rupe)
            p.DodajRupu(r);
        return DodajMrezu(p);
    }

    // A position of the formwork: Q188 2.15 x 6.00, laps 0.15 and 0.30.
    CId NovaPozicija(int redniBroj)
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        const CId id =
            std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(NovaPozicijaQ188(redniBroj), mgr);
        mgr.closeobj(o);
        return id;
    }

    // Erases every mesh of the position.
    void ObrisiMreze(CId pozicija = CId())
    {
        for (const SMreza& m : Mreze(pozicija))
        {
            CBaseManager mgr;
            mgr.removeent(m.id);
        }
    }

    std::vector<SMreza> Mreze(CId pozicija = CId())
    {
        if (pozicija.IsNull()) pozicija = m_pozicija;
        std::vector<SMreza> out;
        CBaseManager mgr;
        const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(pozicija));
        std::unique_ptr<AEntityIdArray> lista(p->EntityArrayR(0));
        mgr.closeobj(p);
        for (int i = 0; i < lista->BrojElemenata(); ++i)
        {
            const auto* m = static_cast<const ::CMreza*>(mgr.getentR(lista->DajId(i)));
            SMreza s;
            s.id = lista->DajId(i);
            s.povrsina = m->GetOblast().GetPovrsinaPO().GetPovrsina2d();
            const CGabarit2d g = s.povrsina.GetGabarit();
            s.x0 = g.GetMinTeme().GetX() * kU;
            s.x1 = g.GetMaxTeme().GetX() * kU;
            s.rupa = s.povrsina.BrojRupa();
            for (int k = 0; k < m->GetBrojTabli(); ++k)
            {
                const CTabla& t = m->GetArrTabli()[k];
                char buf[64];
                std::snprintf(buf, sizeof buf, "%s%.2fx%.2f%s:%d", k ? " " : "", t.GetB() * kU, t.GetL() * kU,
                              t.IsCelaTabla() ? "*" : "", t.GetDijagonala());
                s.table += buf;
                s.indeksi.push_back(t.GetIndexSecenja());
            }
            mgr.closeent(m);
            out.push_back(s);
        }
        return out;
    }

    void Pokreni(void (*komanda)(), const std::vector<std::wstring>& odgovori)
    {
        for (const std::wstring& o : odgovori)
            host::Input().Push(o);
        komanda();
        EXPECT_TRUE(host::Input().Empty()) << "answers left";
        m_izlaz = Output();
    }

    static AcDbObjectId Sloj0(AcDbDatabase& db)
    {
        AcDbLayerTable* t = nullptr;
        db.getLayerTable(t, AcDb::kForRead);
        AcDbObjectId id;
        t->getAt(L"0", id);
        t->close();
        return id;
    }

    void TearDown() override
    {
        ghCmdMeshesInstance = m_hModul;
        CrtezFixture::TearDown();
    }

    static inline const int kModul = 0;
    HINSTANCE m_hModul = nullptr;
    CId m_oplata, m_pozicija, m_druga;
    std::wstring m_izlaz;
};

const char kDeset[] = "2.15x6.00*:0 2.15x6.00*:0 2.15x6.00*:0 2.15x6.00*:0 2.00x6.00:0";
const char kDesetSaRupom[] = "2.15x6.00*:0 2.15x6.00*:0 2.15x6.00:0 2.15x6.00*:0 2.00x6.00:0";

// The opening input on its own: the prompts and keywords, a circle, the contour checks and
// the steps back.
TEST_F(KomandeIzmeneMrezaTest, OpeningInput)
{
    struct SSlucaj
    {
        const char* opis;
        std::vector<std::wstring> odgovori;
        int rezultat;
        int segmenata;
        const wchar_t* poruka;
    };
    const SSlucaj slucajevi[] = {
        {"a rectangle point by point, Enter closes", Otvor(0, 0, 100, 50), 1, 4, L"Zatvori"},
        {"the last point closes", {Pt(0, 0), Pt(100, 0), Pt(100, 50), Pt(0, 0)}, 1, 3, nullptr},
        {"a circle is two half arcs", {L"kw Krug", Pt(50, 50), Pt(80, 50)}, 1, 2, nullptr},
        {"a zero radius cancels", {L"kw Krug", Pt(50, 50), Pt(50, 50)}, 3, 0, nullptr},
        {"a crossing segment is undone",
         {Pt(0, 0), Pt(100, 0), Pt(100, 100), Pt(0, -50), Pt(0, 100), L"enter"},
         1,
         4,
         L"Greska. Polilinija ima samopresecanja !"},
        {"a point off the plane is undone",
         {Pt(0, 0), Pt(100, 0), Pt(100, 100), L"pt 0,100,50", Pt(0, 100), L"enter"},
         1,
         4,
         L"Greska. Polilinija nije ravanska !"},
        {"back after the first segment keeps the first point",
         {Pt(0, 0), Pt(100, 0), L"kw Nazad", Pt(100, 100), Pt(0, 100), L"enter"},
         1,
         3,
         L"Luk/Nazad/Zatvori"},
        {"back at the second point asks the first again",
         {Pt(0, 0), L"kw Nazad", Pt(10, 10), Pt(110, 10), Pt(110, 110), L"enter"},
         1,
         3,
         L"Pravougaonik/Krug/Brisanje"},
        {"Esc at the first point", {L"esc"}, 3, 0, nullptr},
        {"Enter at the second point", {Pt(0, 0), L"enter"}, 3, 0, nullptr},
    };
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        for (const std::wstring& o : c.odgovori)
            host::Input().Push(o);
        CPovrsina3d otvor;
        EXPECT_EQ(c.rezultat, UnesiOtvor(otvor));
        EXPECT_TRUE(host::Input().Empty());
        const std::wstring izlaz = Output();
        EXPECT_NE(std::wstring::npos, izlaz.find(L"Prva tacka")) << izlaz;
        if (c.poruka)
        {
            EXPECT_NE(std::wstring::npos, izlaz.find(c.poruka)) << izlaz;
        }
        if (c.rezultat == 1)
        {
            EXPECT_EQ(c.segmenata, otvor.GetPovrsina2d().GetKontura()->BrojSegmenata());
        }
        host::Input().Clear();
    }
    // The circle's two arcs share the radius.
    for (const wchar_t* o : {L"kw Krug", L"pt 50,50", L"pt 80,50"})
        host::Input().Push(o);
    CPovrsina3d krug;
    ASSERT_EQ(1, UnesiOtvor(krug));
    const CPoliLinija2d& k = *krug.GetPovrsina2d().GetKontura();
    for (int n = 0; n < 2; ++n)
    {
        CDuz2d duz;
        CLuk2d luk;
        ASSERT_EQ(CSegment2d::SG_LUK2D, k.GetSegment(n, duz, luk, CToler::gDefltTol));
        EXPECT_NEAR(std::numbers::pi * 30, luk.Duzina(), 1e-6);
    }
    Output();
}

TEST_F(KomandeIzmeneMrezaTest, AnOpeningInsideGivesOneMeshWithTheHole)
{
    const CId prvobitna = DodajDeset();
    Pokreni(KomandeMreza::OMreza, Otvor(450, 250, 550, 350) + std::vector<std::wstring>{L"enter"});
    const auto m = Mreze();
    ASSERT_EQ(1u, m.size());
    EXPECT_NE(prvobitna, m[0].id);
    EXPECT_EQ(1, m[0].rupa);
    EXPECT_EQ(kDesetSaRupom, m[0].table) << "5 sheets, 3 whole";
    EXPECT_NE(std::wstring::npos, m_izlaz.find(L"Duzina ofseta")) << m_izlaz;
    EXPECT_EQ(std::wstring::npos, m_izlaz.find(L"Strana ofseta")) << m_izlaz;
    EXPECT_EQ(1u, ModelSpace(*m_db).size()) << "the opening's outline is gone";
}

TEST_F(KomandeIzmeneMrezaTest, AStripSplitsTheMeshInTwoAndACoverRemovesIt)
{
    DodajDeset();
    Pokreni(KomandeMreza::OMreza, Otvor(400, -100, 500, 700) + std::vector<std::wstring>{L"enter"});
    auto m = Mreze();
    ASSERT_EQ(2u, m.size());
    if (m[0].x0 > m[1].x0) std::swap(m[0], m[1]);
    EXPECT_NEAR(0, m[0].x0, 1e-9);
    EXPECT_NEAR(4, m[0].x1, 1e-9);
    EXPECT_EQ("2.15x6.00*:0 2.00x6.00:0", m[0].table);
    EXPECT_NEAR(5, m[1].x0, 1e-9);
    EXPECT_NEAR(10, m[1].x1, 1e-9);
    EXPECT_EQ("1.15x6.00:0 2.15x6.00*:0 2.00x6.00:0", m[1].table);
    EXPECT_EQ(2u, ModelSpace(*m_db).size());

    Pokreni(KomandeMreza::OMreza, Otvor(-100, -100, 1100, 700) + std::vector<std::wstring>{L"enter"});
    EXPECT_TRUE(Mreze().empty());
    EXPECT_TRUE(ModelSpace(*m_db).empty());
}

// Length 10 with the side point inside makes the hole 0.80 wide, outside 1.20; a length
// refused or Esc leaves the mesh.
TEST_F(KomandeIzmeneMrezaTest, TheOffsetMovesEverySideToTheSidePoint)
{
    struct SSlucaj
    {
        const char* opis;
        std::vector<std::wstring> ofset;
        double sirina; // 0: no cut
    };
    const SSlucaj slucajevi[] = {
        {"inside", {L"dist 10", L"enter", Pt(500, 300)}, 80},
        {"outside", {L"dist 10", Pt(0, 0)}, 120},
        {"a negative length is refused", {L"dist -10", L"dist 0"}, 100},
        {"Esc at the length", {L"esc"}, 0},
        {"Esc at the side", {L"dist 10", L"esc"}, 0},
    };
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        ObrisiMreze();
        DodajDeset();
        Pokreni(KomandeMreza::OMreza, Otvor(450, 250, 550, 350) + c.ofset);
        const auto m = Mreze();
        ASSERT_EQ(1u, m.size());
        if (c.sirina == 0)
        {
            EXPECT_EQ(0, m[0].rupa);
            continue;
        }
        ASSERT_EQ(1, m[0].rupa);
        const CGabarit2d g = m[0].povrsina.GetRupu(0)->GetGabarit();
        EXPECT_NEAR(c.sirina, g.GetMaxTeme().GetX() - g.GetMinTeme().GetX(), 1e-6);
        EXPECT_NEAR(c.sirina, g.GetMaxTeme().GetY() - g.GetMinTeme().GetY(), 1e-6);
        EXPECT_NEAR(500, (g.GetMaxTeme().GetX() + g.GetMinTeme().GetX()) / 2, 1e-6);
    }
}

// Meshes in another plane, hidden, or on a layer off or frozen keep their area.
TEST_F(KomandeIzmeneMrezaTest, MeshesNotShownOrInAnotherPlaneAreLeftAlone)
{
    enum ESlucaj
    {
        ekRavan,
        ekSakrivena,
        ekIskljucen,
        ekZamrznut,
    };
    for (const ESlucaj slucaj : {ekRavan, ekSakrivena, ekIskljucen, ekZamrznut})
    {
        SCOPED_TRACE(slucaj);
        ObrisiMreze();
        CTransform gore;
        gore.Transliraj(CVektor(0, 0, slucaj == ekRavan ? 100 : 0));
        int greska = 0;
        const CId id = DodajMrezu(CPovrsina2d(Pravougaonik(0, 0, 1000, 600), greska), gore);
        AcDbLayerTableRecord* sloj = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(sloj, Sloj0(*m_db), AcDb::kForWrite));
        sloj->setIsOff(slucaj == ekIskljucen);
        sloj->setIsFrozen(slucaj == ekZamrznut);
        sloj->close();
        {
            CBaseManager mgr;
            auto* m = static_cast<::CMreza*>(mgr.getentW(id));
            m->SetSakriven(slucaj == ekSakrivena);
            mgr.closeent(m);
        }
        Pokreni(KomandeMreza::OMreza, Otvor(450, 250, 550, 350) + std::vector<std::wstring>{L"enter"});
        const auto m = Mreze();
        ASSERT_EQ(1u, m.size());
        EXPECT_EQ(id, m[0].id);
        EXPECT_EQ(0, m[0].rupa);
        ASSERT_EQ(Acad::eOk, acdbOpenObject(sloj, Sloj0(*m_db), AcDb::kForWrite));
        sloj->setIsOff(false);
        sloj->setIsFrozen(false);
        sloj->close();
    }
}

// A wall mesh in the plane of world x and z: the opening is measured in its own plane, so a
// 1.00 x 1.00 opening cuts it; 0.03 in either direction is too small, 0.031 in both is not.
TEST_F(KomandeIzmeneMrezaTest, TheSizeCheckMeasuresTheOpeningInItsPlane)
{
    CTransform zid;
    zid.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), std::numbers::pi / 2);
    struct SSlucaj
    {
        double a, b;
        bool sece;
    };
    const SSlucaj slucajevi[] = {{100, 100, true}, {3, 100, false}, {100, 3, false}, {3.1, 3.1, true}};
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.a << " x " << c.b);
        ObrisiMreze();
        int greska = 0;
        DodajMrezu(CPovrsina2d(Pravougaonik(0, 0, 1000, 600), greska), zid);
        auto pt = [](double x, double z)
        {
            wchar_t buf[64];
            std::swprintf(buf, 64, L"pt %g,0,%g", x, z);
            return std::wstring(buf);
        };
        Pokreni(KomandeMreza::OMreza, {pt(450, 250), pt(450 + c.a, 250), pt(450 + c.a, 250 + c.b),
                                       pt(450, 250 + c.b), L"enter", L"enter"});
        const auto m = Mreze();
        ASSERT_EQ(1u, m.size());
        EXPECT_EQ(c.sece ? 1 : 0, m[0].rupa);
        EXPECT_EQ(!c.sece, m_izlaz.find(L"Otvor je previse mali.") != std::wstring::npos) << m_izlaz;
    }
}

// "Brisanje" removes the holes within the pick box of the pick, re-tiles, and the input starts
// again at the first point; a pick farther off changes nothing.
TEST_F(KomandeIzmeneMrezaTest, HoleRemovalTakesTheHolesUnderThePick)
{
    DodajDeset({Pravougaonik(450, 250, 550, 350), Pravougaonik(700, 250, 750, 350)});
    {
        CBaseManager mgr;
        const auto m = Mreze();
        auto* w = static_cast<::CMreza*>(mgr.getentW(m[0].id));
        w->GetArrTabli()[0].SetDijagonala(1);
        mgr.closeent(w);
    }
    Pokreni(KomandeMreza::OMreza, {L"kw Brisanje", L"pick @0,300", L"pick @452,300", L"enter", L"esc"});
    const auto m = Mreze();
    ASSERT_EQ(1u, m.size());
    ASSERT_EQ(1, m[0].rupa);
    EXPECT_NEAR(700, m[0].povrsina.GetRupu(0)->GetGabarit().GetMinTeme().GetX(), 1e-9);
    EXPECT_EQ("2.15x6.00*:0 2.15x6.00*:0 2.15x6.00*:0 2.15x6.00:0 2.00x6.00:0", m[0].table) << "tiled anew";
    const size_t brisanje = m_izlaz.find(L"Selektujte rupu mreze");
    ASSERT_NE(std::wstring::npos, brisanje) << m_izlaz;
    EXPECT_NE(std::wstring::npos, m_izlaz.find(L"Prva tacka", brisanje)) << m_izlaz;
}

// Sheet k of the ten-metre mesh: the middle of its diagonal.
std::wstring NaTabli(int k)
{
    return L"pick @" + std::to_wstring(200 * k + 107.5) + L",300";
}

TEST_F(KomandeIzmeneMrezaTest, DiagonalsTurnOnPickedSheetsOrOnTheSheetsInsideAWindow)
{
    DodajDeset();
    const std::vector<int> indeksi = Mreze()[0].indeksi;
    Pokreni(KomandeMreza::DMreza, {L"kw Pojedinacno", NaTabli(1), NaTabli(3), L"enter"});
    EXPECT_EQ("2.15x6.00*:0 2.15x6.00*:1 2.15x6.00*:0 2.15x6.00*:1 2.00x6.00:0", Mreze()[0].table);
    // A window over x 3.90 to 8.30 holds sheets 2 and 3 whole and cuts 1 and 4; one over 1.00
    // to 3.00 cuts sheets 0 and 1 only and takes nothing.
    Pokreni(KomandeMreza::DMreza, std::vector<std::wstring>{L"kw Grupno"} + Prozor(390, -10, 830, 610) +
                                      Prozor(100, -10, 300, 610) + std::vector<std::wstring>{L"esc"});
    const auto m = Mreze();
    ASSERT_EQ(1u, m.size());
    EXPECT_EQ("2.15x6.00*:0 2.15x6.00*:1 2.15x6.00*:1 2.15x6.00*:0 2.00x6.00:0", m[0].table);
    EXPECT_EQ(indeksi, m[0].indeksi);
    EXPECT_NE(std::wstring::npos, m_izlaz.find(L"Promena orijentacije dijagonale")) << m_izlaz;
}

// With a common diagonal the mesh turns its main diagonal once for the window, whatever number
// of its sheets lie inside.
TEST_F(KomandeIzmeneMrezaTest, ACommonDiagonalTurnsOncePerWindow)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_Mreza*>(
            d->GetStilKoteW().ConfigListW((int)EKlasaStilaKotiranja::Mreza));
        ASSERT_TRUE(lista && lista->Count() > 0);
        lista->DataSetW(0).PostaviJeLiZajednickaDijag(1);
        mgr.closeobj(d);
    }
    const CId id = DodajDeset();
    auto glavna = [&id]
    {
        CBaseManager mgr;
        const auto* m = static_cast<const ::CMreza*>(mgr.getentR(id));
        const int d = m->GetDijagonala();
        mgr.closeent(m);
        return d;
    };
    const int pre = glavna();
    Pokreni(KomandeMreza::DMreza, std::vector<std::wstring>{L"kw Grupno"} + Prozor(190, -10, 830, 610) +
                                      std::vector<std::wstring>{L"esc"});
    EXPECT_NE(pre, glavna());
    EXPECT_EQ("2.15x6.00*:1 2.15x6.00*:1 2.15x6.00*:1 2.15x6.00*:1 2.00x6.00:1", Mreze()[0].table);
    Pokreni(KomandeMreza::DMreza, std::vector<std::wstring>{L"kw Grupno"} + Prozor(190, -10, 830, 610) +
                                      Prozor(390, -10, 620, 610) + std::vector<std::wstring>{L"esc"});
    EXPECT_NE(pre, glavna()) << "two windows turn it twice";
}

TEST_F(KomandeIzmeneMrezaTest, TheWindowTakesOnlySheetsWhollyInside)
{
    DodajDeset({Pravougaonik(650, 250, 700, 300)});
    int greska = 0;
    DodajMrezu(CPovrsina2d(Pravougaonik(0, 1000, 1000, 1600), greska));
    struct SSlucaj
    {
        double x0, y0, x1, y1;
        bool ima;
        std::vector<int> table;
    };
    const SSlucaj slucajevi[] = {
        {390, -10, 830, 610, true, {2, 3}}, {400, 0, 615, 600, true, {2}},    {401, 0, 615, 600, true, {}},
        {100, -10, 300, 610, true, {}},     {-10, 700, 1010, 900, false, {}},
    };
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.x0 << ".." << c.x1);
        for (const std::wstring& o : Prozor(c.x0, c.y0, c.x1, c.y1))
            host::Input().Push(o);
        bool ima = false;
        CMap<CId, CId, int, int> mreze;
        CArray<CArray<int, int>> liste;
        EXPECT_EQ(0, IzaberiTableProzorom(ima, mreze, liste));
        EXPECT_EQ(c.ima, ima);
        std::vector<int> uzete;
        int lista = -1;
        if (mreze.Lookup(Mreze()[0].id, lista))
            for (int i = 0; i < liste[lista].GetSize(); ++i)
                uzete.push_back(liste[lista][i]);
        EXPECT_EQ(c.table, uzete);
        EXPECT_EQ(c.table.empty() ? 0 : 1, mreze.GetCount());
    }
    host::Input().Push(L"esc");
    bool ima = true;
    CMap<CId, CId, int, int> mreze;
    CArray<CArray<int, int>> liste;
    EXPECT_NE(0, IzaberiTableProzorom(ima, mreze, liste));
    EXPECT_FALSE(ima);
    Output();
}

TEST_F(KomandeIzmeneMrezaTest, ExtractMakesTheSheetAMeshOfItsOwn)
{
    DodajDeset();
    Pokreni(KomandeMreza::EMreza, {L"kw Pojedinacno", NaTabli(1), L"enter"});
    auto m = Mreze();
    ASSERT_EQ(3u, m.size()) << "the sheet, and the two parts of the mesh beside it";
    std::sort(m.begin(), m.end(), [](const SMreza& a, const SMreza& b) { return a.x0 < b.x0; });
    EXPECT_EQ("2.15x6.00*:0", m[1].table);
    EXPECT_NEAR(2, m[1].x0, 1e-9);
    EXPECT_NEAR(4.15, m[1].x1, 1e-9);
    EXPECT_EQ(3u, ModelSpace(*m_db).size()) << "the outline is gone with the command";

    Pokreni(KomandeMreza::EMreza, std::vector<std::wstring>{L"kw Grupno"} + Prozor(400, -10, 1010, 610) +
                                      std::vector<std::wstring>{L"esc"});
    m = Mreze();
    EXPECT_EQ(3u, m.size()) << "all the sheets of a part are no extraction";
    Pokreni(KomandeMreza::EMreza, std::vector<std::wstring>{L"kw Grupno"} + Prozor(590, -10, 820, 610) +
                                      std::vector<std::wstring>{L"esc"});
    EXPECT_EQ(5u, Mreze().size()) << "a middle sheet leaves the parts before and after it";
}

// The outer contour with an arc bulging to x 11.00 on the right.
CPoliLinija2d SaLukom()
{
    return Kontura({{0, 0}, {1000, 0}, {1000, 600, true, 1100, 300}, {0, 600}, {0, 0}});
}

TEST_F(KomandeIzmeneMrezaTest, ContourCorrectionAddsAndDeletesVertices)
{
    DodajDeset();
    Pokreni(KomandeMreza::KMreza, {L"kw Dodavanje", Pt(500, 0), Pt(500, 300), L"enter"});
    auto m = Mreze();
    ASSERT_EQ(1u, m.size());
    EXPECT_EQ(5, m[0].povrsina.GetKontura()->BrojSegmenata());
    EXPECT_EQ(kDeset, m[0].table);

    {
        CBaseManager mgr;
        auto* w = static_cast<::CMreza*>(mgr.getentW(m[0].id));
        w->GetArrTabli()[0].SetDijagonala(1);
        mgr.closeent(w);
    }
    // A point that is neither a vertex nor on an arc leaves the mesh untiled.
    Pokreni(KomandeMreza::KMreza, {L"kw Brisanje", Pt(250, 0), L"kw Kraj"});
    m = Mreze();
    EXPECT_EQ(5, m[0].povrsina.GetKontura()->BrojSegmenata());
    EXPECT_EQ("2.15x6.00*:1", m[0].table.substr(0, 12));

    Pokreni(KomandeMreza::KMreza, {L"kw Brisanje", Pt(500, 0), Pt(1000, 600), L"enter"});
    m = Mreze();
    EXPECT_EQ(3, m[0].povrsina.GetKontura()->BrojSegmenata()) << "a triangle is left";
    EXPECT_EQ(":0", m[0].table.substr(m[0].table.find(':'), 2)) << "tiled anew";
}

TEST_F(KomandeIzmeneMrezaTest, ContourCorrectionStraightensArcsThatMay)
{
    // A hole with an arc bent in towards a small hole that its chord would cross.
    const CPoliLinija2d saUdubljenjem =
        Kontura({{400, 200}, {600, 200}, {600, 400}, {400, 400, true, 500, 300}, {400, 200}});
    struct SSlucaj
    {
        const char* opis;
        CPoliLinija2d kontura;
        std::vector<CPoliLinija2d> rupe;
        CTacka2d tacka;
        int lukovaKonture, lukovaRupa;
    };
    const SSlucaj slucajevi[] = {
        {"the contour's arc", SaLukom(), {}, CTacka2d(1100, 300), 0, 0},
        {"the contour's arc kept for a hole its chord would cross",
         SaLukom(),
         {Pravougaonik(980, 280, 1040, 320)},
         CTacka2d(1100, 300),
         1,
         0},
        {"a hole's arc kept when its chord crosses another hole",
         Pravougaonik(0, 0, 1000, 600),
         {saUdubljenjem, Pravougaonik(480, 330, 520, 380)},
         CTacka2d(500, 300),
         0,
         1},
        {"a hole's arc", Pravougaonik(0, 0, 1000, 600), {saUdubljenjem}, CTacka2d(500, 300), 0, 0},
    };
    auto lukova = [](const CPoliLinija2d& p)
    {
        int n = 0;
        for (int i = 0; i < p.BrojSegmenata(); ++i)
        {
            CDuz2d d;
            CLuk2d l;
            n += p.GetSegment(i, d, l, CToler::gDefltTol) == CSegment2d::SG_LUK2D;
        }
        return n;
    };
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        ObrisiMreze();
        int greska = 0;
        CPovrsina2d p(c.kontura, greska);
        for (const CPoliLinija2d& r : c.rupe)
            p.DodajRupu(r);
        DodajMrezu(p);
        Pokreni(KomandeMreza::KMreza, {L"kw Brisanje", Pt(c.tacka.GetX(), c.tacka.GetY()), L"enter"});
        const auto m = Mreze();
        ASSERT_EQ(1u, m.size());
        EXPECT_EQ(c.lukovaKonture, lukova(*m[0].povrsina.GetKontura()));
        int rupa = 0;
        for (int i = 0; i < m[0].povrsina.BrojRupa(); ++i)
            rupa += lukova(*m[0].povrsina.GetRupu(i));
        EXPECT_EQ(c.lukovaRupa, rupa);
        EXPECT_EQ((int)c.rupe.size(), m[0].rupa);
    }
}

// The selection of the meshes, in the order given.
std::wstring Izbor(const std::vector<CId>& ids)
{
    std::wstring s = L"select";
    for (const CId& id : ids)
        s += L" " + std::wstring(id.GetObjectId().handle().text());
    return s;
}

CPovrsina2d Oblast(const CPoliLinija2d& kontura, const std::vector<CPoliLinija2d>& rupe = {})
{
    int greska = 0;
    CPovrsina2d p(kontura, greska);
    for (const CPoliLinija2d& r : rupe)
        p.DodajRupu(r);
    return p;
}

TEST_F(KomandeIzmeneMrezaTest, JoiningTwoOverlappingMeshesKeepsTheFirstAndTilesItAnew)
{
    const CId a = DodajDeset();
    const CId b = DodajMrezu(Oblast(Pravougaonik(500, 0, 1500, 600)));
    Pokreni(KomandeMreza::UMreza, {Izbor({a, b})});
    const auto m = Mreze();
    ASSERT_EQ(1u, m.size());
    EXPECT_EQ(a, m[0].id);
    EXPECT_NEAR(0, m[0].x0, 1e-9);
    EXPECT_NEAR(15, m[0].x1, 1e-9);
    EXPECT_EQ("2.15x6.00*:0 2.15x6.00*:0 2.15x6.00*:0 2.15x6.00*:0 2.15x6.00*:0 2.15x6.00*:0 2.15x6.00*:0 "
              "1.00x6.00:0",
              m[0].table);
    EXPECT_EQ(1u, ModelSpace(*m_db).size());
}

// Which pairs join: the meshes (x extents of their rectangles 0..6 m high, the position, a lift
// out of the plane), the selection order, and the x extents of the meshes left, in that order.
TEST_F(KomandeIzmeneMrezaTest, OnlyMeshesOfOnePositionAndPlaneThatOverlapOrContainJoin)
{
    struct SDeo
    {
        double x0, x1, y0 = 0, y1 = 600;
        bool drugaPozicija = false;
        double z = 0;
    };
    struct SSlucaj
    {
        const char* opis;
        std::vector<SDeo> mreze;
        std::vector<int> redosled;
        std::vector<std::pair<double, double>> ostale; // by selection order of the survivors
    };
    const SSlucaj slucajevi[] = {
        {"identical contours", {{0, 1000}, {0, 1000}}, {0, 1}, {{0, 10}, {0, 10}}},
        {"another position", {{0, 1000}, {500, 1500, 0, 600, true}}, {0, 1}, {{0, 10}}},
        {"another plane", {{0, 1000}, {500, 1500, 0, 600, false, 1}}, {0, 1}, {{0, 10}, {5, 15}}},
        {"a plane within the tolerance", {{0, 1000}, {500, 1500, 0, 600, false, 1e-12}}, {0, 1}, {{0, 15}}},
        {"touching at a corner", {{0, 1000}, {1000, 2000, 600, 1200}}, {0, 1}, {{0, 10}, {10, 20}}},
        {"one inside the other", {{0, 1000}, {200, 400, 100, 300}}, {1, 0}, {{0, 10}}},
        {"A, C, B all end in A", {{0, 400}, {600, 1000}, {300, 700}}, {0, 2, 1}, {{0, 10}}},
        {"A, B, C all end in B", {{0, 400}, {600, 1000}, {300, 700}}, {0, 1, 2}, {{0, 10}}},
        {"one mesh only", {{0, 400}}, {0}, {{0, 4}}},
    };
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        for (const CId& poz : {m_pozicija, m_druga.IsNull() ? (m_druga = NovaPozicija(2)) : m_druga})
            ObrisiMreze(poz);
        std::vector<CId> ids;
        for (const SDeo& d : c.mreze)
        {
            CTransform t;
            t.Transliraj(CVektor(0, 0, d.z));
            ids.push_back(DodajMrezu(Oblast(Pravougaonik(d.x0, d.y0, d.x1, d.y1)), t,
                                     d.drugaPozicija ? m_druga : CId()));
            // Each mesh shows the sheet of its own when it is left untouched by the tiling.
            CBaseManager mgr;
            auto* w = static_cast<::CMreza*>(mgr.getentW(ids.back()));
            w->GetArrTabli()[0].SetDijagonala(1);
            mgr.closeent(w);
        }
        std::vector<CId> izbor;
        for (int i : c.redosled)
            izbor.push_back(ids[i]);
        Pokreni(KomandeMreza::UMreza, {Izbor(izbor)});
        std::vector<std::pair<double, double>> ostale;
        const auto m = Mreze();
        for (const CId& id : izbor)
            for (const SMreza& s : m)
                if (s.id == id) ostale.emplace_back(s.x0, s.x1);
        ASSERT_EQ(c.ostale.size(), ostale.size());
        for (size_t i = 0; i < ostale.size(); ++i)
        {
            EXPECT_NEAR(c.ostale[i].first, ostale[i].first, 1e-6) << i;
            EXPECT_NEAR(c.ostale[i].second, ostale[i].second, 1e-6) << i;
        }
        // Every selected mesh left was tiled anew, also where nothing joined; fewer than two
        // meshes change nothing.
        for (const SMreza& s : m)
            EXPECT_EQ(c.redosled.size() < 2 ? ":1" : ":0", s.table.substr(s.table.find(':'), 2)) << s.table;
    }
    // The survivor is the first of the order whose mesh absorbs the rest.
    const auto m = Mreze();
    ASSERT_EQ(1u, m.size());
}

// Holes: one inside the joined area stays, one crossing the joined contour goes; a patch over a
// hole closes it, and one over half of it leaves the other half.
TEST_F(KomandeIzmeneMrezaTest, JoinedHolesKeepOnlyWhatNeitherMeshCovers)
{
    struct SSlucaj
    {
        const char* opis;
        CPovrsina2d s, m;
        std::vector<double> rupe; // the x extents' widths of the holes left
    };
    const SSlucaj slucajevi[] = {
        {"a hole inside stays",
         Oblast(Pravougaonik(0, 0, 1000, 600), {Pravougaonik(100, 100, 200, 200)}),
         Oblast(Pravougaonik(500, 0, 1500, 600)),
         {100}},
        {"a hole of the second inside stays",
         Oblast(Pravougaonik(0, 0, 1000, 600)),
         Oblast(Pravougaonik(500, 0, 1500, 600), {Pravougaonik(1200, 100, 1300, 200)}),
         {100}},
        {"a patch over a hole closes it",
         Oblast(Pravougaonik(0, 0, 1000, 600), {Pravougaonik(450, 250, 550, 350)}),
         Oblast(Pravougaonik(400, 200, 600, 400)),
         {}},
        {"a patch over half of it halves it",
         Oblast(Pravougaonik(0, 0, 1000, 600), {Pravougaonik(450, 250, 550, 350)}),
         Oblast(Pravougaonik(500, 200, 700, 400)),
         {50}},
        {"a hole the second mesh covers where it has a hole of its own",
         Oblast(Pravougaonik(0, 0, 1000, 600), {Pravougaonik(450, 250, 550, 350)}),
         Oblast(Pravougaonik(400, 200, 1200, 400), {Pravougaonik(450, 250, 550, 350)}),
         {100}},
        {"a hole half under a hole of the second keeps the common half",
         Oblast(Pravougaonik(0, 0, 1000, 600), {Pravougaonik(450, 250, 550, 350)}),
         Oblast(Pravougaonik(400, 200, 1200, 400), {Pravougaonik(500, 250, 600, 350)}),
         {50}},
        {"a hole of the second within a hole of the first stays",
         Oblast(Pravougaonik(0, 0, 1000, 600), {Pravougaonik(400, 200, 600, 400)}),
         Oblast(Pravougaonik(300, 100, 1200, 500), {Pravougaonik(450, 250, 550, 350)}),
         {100}},
        {"the joined contour closes a ring round a new hole",
         Oblast(Kontura({{0, 0},
                         {1000, 0},
                         {1000, 600},
                         {800, 600},
                         {800, 200},
                         {200, 200},
                         {200, 600},
                         {0, 600},
                         {0, 0}})),
         Oblast(Pravougaonik(0, 500, 1000, 700)),
         {600}},
    };
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        ObrisiMreze();
        const CId a = DodajMrezu(c.s);
        const CId b = DodajMrezu(c.m);
        Pokreni(KomandeMreza::UMreza, {Izbor({a, b})});
        const auto m = Mreze();
        ASSERT_EQ(1u, m.size());
        std::vector<double> rupe;
        for (int i = 0; i < m[0].rupa; ++i)
        {
            const CGabarit2d g = m[0].povrsina.GetRupu(i)->GetGabarit();
            rupe.push_back(std::round(g.GetMaxTeme().GetX() - g.GetMinTeme().GetX()));
        }
        EXPECT_EQ(c.rupe, rupe);
    }
}

// The side of the point from the centre (5.00, 3.00) of the mesh in its sheet's frame: B when
// it lies farther along x than along y, a tie L; each direction to the point's side, -x at the
// centre's x.
TEST_F(KomandeIzmeneMrezaTest, TheAnchorageDirectionFollowsThePoint)
{
    const CId id = DodajDeset();
    struct SSlucaj
    {
        double x, y;
        int pravac;
        double bx, ly;
    };
    const SSlucaj slucajevi[] = {
        {1100, 300, 1, 1, -1}, {-100, 300, 1, -1, -1}, {500, 900, 0, -1, 1}, {500, -100, 0, -1, -1},
        {800, 600, 0, 1, 1},   {801, 600, 1, 1, 1},    {800, 601, 0, 1, 1},  {500, 300, 0, -1, -1},
    };
    CBaseManager mgr;
    const auto* m = static_cast<const ::CMreza*>(mgr.getentR(id));
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        CVektor2d b, l;
        EXPECT_EQ(c.pravac, OdrediPravacSidrenja(CTacka(c.x, c.y, 0), *m, b, l));
        EXPECT_NEAR(c.bx, b.GetX(), 1e-9);
        EXPECT_NEAR(0, b.GetY(), 1e-9);
        EXPECT_NEAR(0, l.GetX(), 1e-9);
        EXPECT_NEAR(c.ly, l.GetY(), 1e-9);
    }
    mgr.closeent(m);
}

// A sheet turned a quarter (B along y): the point's side is decided in the sheet's frame, so the
// centre is that of the turned contour, and the directions come back turned.
TEST_F(KomandeIzmeneMrezaTest, TheAnchorageDirectionOfATurnedSheetIsDecidedInItsFrame)
{
    const CId id = DodajDeset();
    {
        CBaseManager mgr;
        auto* w = static_cast<::CMreza*>(mgr.getentW(id));
        w->GetRefTablaW().SetOrijentacija(CVektor(0, 215, 0));
        w->GetRefTablaW().SetUpravan(CVektor(-600, 0, 0));
        mgr.closeent(w);
    }
    struct SSlucaj
    {
        double x, y;
        int pravac;
        double bx, by, lx, ly;
    };
    const SSlucaj slucajevi[] = {
        {1100, 350, 0, 0, 1, 1, 0},
        {-100, 250, 0, 0, -1, -1, 0},
        {450, 900, 1, 0, 1, -1, 0},
        {550, -100, 1, 0, -1, 1, 0},
    };
    CBaseManager mgr;
    const auto* m = static_cast<const ::CMreza*>(mgr.getentR(id));
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        CVektor2d b, l;
        EXPECT_EQ(c.pravac, OdrediPravacSidrenja(CTacka(c.x, c.y, 0), *m, b, l));
        EXPECT_NEAR(c.bx, b.GetX(), 1e-9);
        EXPECT_NEAR(c.by, b.GetY(), 1e-9);
        EXPECT_NEAR(c.lx, l.GetX(), 1e-9);
        EXPECT_NEAR(c.ly, l.GetY(), 1e-9);
    }
    mgr.closeent(m);
}

// Sidmr on the mesh with a point right of it: the dialog offers 15 along B; OK with a length
// extends that side, a negative one the opposite side; 0 or Cancel change nothing.
TEST_F(KomandeIzmeneMrezaTest, AnchorageExtendsTheMeshOnThePointsSide)
{
    typedef CSidrenjeMrezeDlg Dlg;
    using namespace vozacdijaloga;
    struct SSlucaj
    {
        const char* opis;
        std::function<void(Dlg&)> korak;
        double x0, x1;
        const char* table; // null: unchanged
    };
    const auto duzina = [](const wchar_t* d)
    {
        return [d](Dlg& dlg)
        {
            Kucaj(dlg, 2041, d, 2085);
            Klik(dlg, IDOK);
        };
    };
    const SSlucaj slucajevi[] = {
        {"the offered length", [](Dlg& d) { Klik(d, IDOK); }, 0, 10.15,
         "2.15x6.00*:0 2.15x6.00*:0 2.15x6.00*:0 2.15x6.00*:0 2.15x6.00*:0"},
        {"30", duzina(L"30"), 0, 10.30,
         "2.15x6.00*:0 2.15x6.00*:0 2.15x6.00*:0 2.15x6.00*:0 2.15x6.00*:0 0.30x6.00:0"},
        {"-30", duzina(L"-30"), -0.30, 10, nullptr},
        {"0", duzina(L"0"), 0, 10, kDeset},
        {"Cancel", [](Dlg& d) { Klik(d, IDCANCEL); }, 0, 10, kDeset},
        {"a click on the chosen direction resets a typed length",
         [](Dlg& d)
         {
             Kucaj(d, 2041, L"40", 2087);
             Klik(d, 2085);
             EXPECT_NEAR(15, d.m_edDuzina.GetValue(), 1e-9);
             Klik(d, IDOK);
         },
         0, 10.15, nullptr},
        {"L then 10 extends across",
         [](Dlg& d)
         {
             Klik(d, 2087);
             EXPECT_NEAR(30, d.m_edDuzina.GetValue(), 1e-9);
             Kucaj(d, 2041, L"10", 2085);
             Klik(d, IDOK);
         },
         0, 10, nullptr},
    };
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        ObrisiMreze();
        DodajDeset();
        TVozac<Dlg> vozac(false);
        vozac.m_koraci = {[&c](Dlg& d)
                          {
                              EXPECT_NEAR(15, d.m_edDuzina.GetValue(), 1e-9);
                              EXPECT_EQ(L"B (215.00)", Tekst(d, 2085));
                              EXPECT_EQ(L"L (600.00)", Tekst(d, 2087));
                              EXPECT_EQ(BST_CHECKED, d.m_rbB.GetCheck());
                              c.korak(d);
                          }};
        Pokreni(KomandeMreza::Sidmr, {NaTabli(1), Pt(1100, 300)});
        EXPECT_TRUE(vozac.m_koraci.empty()) << "the dialog opened";
        const auto m = Mreze();
        ASSERT_EQ(1u, m.size());
        EXPECT_NEAR(c.x0, m[0].x0, 1e-9);
        EXPECT_NEAR(c.x1, m[0].x1, 1e-9);
        if (c.table)
        {
            EXPECT_EQ(c.table, m[0].table);
        }
        if (std::string(c.opis) == "L then 10 extends across")
        {
            const CGabarit2d g = m[0].povrsina.GetGabarit();
            EXPECT_NEAR(-10, g.GetMinTeme().GetY(), 1e-9) << "the point lies below the centre";
        }
    }
}

// Without a mesh picked or a point given nothing opens.
TEST_F(KomandeIzmeneMrezaTest, AnchorageNeedsAMeshAndAPoint)
{
    DodajDeset();
    typedef CSidrenjeMrezeDlg Dlg;
    vozacdijaloga::TVozac<Dlg> vozac(false);
    vozac.m_koraci = {[](Dlg& d)
                      {
                          ADD_FAILURE() << "the dialog opened";
                          d.EndDialog(IDCANCEL);
                      }};
    for (const std::vector<std::wstring>& odgovori : {std::vector<std::wstring>{L"pick @2000,2000"},
                                                      {L"enter"},
                                                      {NaTabli(1), L"kw Kraj"},
                                                      {NaTabli(1), L"enter"},
                                                      {NaTabli(1), L"esc"}})
    {
        Pokreni(KomandeMreza::Sidmr, odgovori);
        EXPECT_EQ(kDeset, Mreze()[0].table);
        EXPECT_NEAR(10, Mreze()[0].x1, 1e-9);
    }
    EXPECT_NE(std::wstring::npos, m_izlaz.find(L"Odaberite mrezu")) << m_izlaz;
}

// The anchorage preview shows the picked mesh in its own colour, else in the mesh colour of the
// drawing, with its position's counts and its dimension style.
TEST_F(KomandeIzmeneMrezaTest, TheAnchoragePreviewShowsTheMeshInItsColourWithItsCounts)
{
    typedef CSidrenjeMrezeDlg Dlg;
    const int podrazumevana = gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaMreze;
    for (int sopstvena : {-1, 0, 5})
    {
        SCOPED_TRACE(sopstvena);
        ObrisiMreze();
        const CId id = DodajDeset();
        {
            CBaseManager mgr;
            auto* m = static_cast<::CMreza*>(mgr.getentW(id));
            m->SetSopstvenaBoja(sopstvena);
            m->SetStilKotiranja(L"S1");
            mgr.closeent(m);
            auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(m_pozicija));
            p->SetKolicina1(2);
            mgr.closeobj(p);
        }
        vozacdijaloga::TVozac<Dlg> vozac(false);
        vozac.m_koraci = {[&](Dlg& d)
                          {
                              ASSERT_EQ(1, d.m_pregled.m_mreze.GetSize());
                              const CEditMrezeData& z = d.m_pregled.m_mreze[0];
                              EXPECT_EQ(sopstvena >= 0 ? sopstvena : podrazumevana, z.m_nBoja);
                              EXPECT_EQ(2, z.m_nKolicina1);
                              EXPECT_EQ(0, z.m_nKolicina2);
                              EXPECT_EQ(0, z.m_nKolicina3);
                              EXPECT_EQ(L"S1", std::wstring(z.m_strStilKotiranja.GetString()));
                              EXPECT_EQ(0, d.m_pregled.m_nRezimIsticanja);
                              vozacdijaloga::Klik(d, IDCANCEL);
                          }};
        Pokreni(KomandeMreza::Sidmr, {NaTabli(1), Pt(1100, 300)});
        EXPECT_TRUE(vozac.m_koraci.empty()) << "the dialog opened";
    }
}
} // namespace
} // namespace KomandeIzmeneMrezaTests
