// The driver of slab content on a 6 x 4 m slab with a hole: meshes below, tiled series above,
// the progress meter of both passes, the methods per zone, the areas turned onto their typical
// mesh, the zone layers, the tiling input handed to the engine, and the ways out.
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/IdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbPolyline.h"
#include "host/Aced.h"
#include "host/DbSymbolTable.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "importcmds/ui/UvozPloce.h"
#include "settings/AcadLayers.h"
#include "testkit/CrtezFixture.h"
#include "testkit/PisacRazmene.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace UvozPloceTests
{
namespace
{
constexpr double pi = std::numbers::pi;

// What model space holds: series, meshes and dimensions by layer name, and polylines.
struct SPopis
{
    std::map<std::wstring, int> serije, mreze;
    int kote = 0, linije = 0;
};

class UvozPloceTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CrtezFixture::SetUp());
        m_baza = gBazaTipskihMreza;
        const std::string path = (m_folder.Path() / "ploca.ps4").string();
        const std::wstring wpath(path.begin(), path.end());
        ASSERT_EQ(AFiler::rOk, CPisacRazmene::Snimi(CPisacRazmene::PlocaZaUvoz(), wpath.c_str()));
        ASSERT_EQ(1, m_podaci.UcitajFajl(CString(wpath.c_str())));
        ASSERT_EQ(2, m_podaci.m_nizOblasti.GetSize());
        m_podaci.PostaviTipSidrenja(L"C25/30");
        m_podaci.m_nNacinDonje = 1;
        m_podaci.m_nNacinGornje = 0;
        host::ClearStatusBarCalls();
    }
    void TearDown() override
    {
        gBazaTipskihMreza = m_baza;
        gfnUlazPoplocavanja = nullptr;
        CrtezFixture::TearDown();
    }
    CTransform J() const
    {
        CTransform t;
        t.Transliraj(CVektor(CTacka::origin, CTacka(10, 5, 0)));
        return t;
    }
    SPopis Popis()
    {
        SPopis p;
        CBaseManager mgr(m_db.get());
        for (CEntityIterator it(m_db.get(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
        {
            if (S4Entity* e = mgr.getentR(it.getId()))
            {
                const std::wstring lejer = e->layer();
                if (dynamic_cast<ASerija*>(e)) ++p.serije[lejer];
                if (dynamic_cast<CMreza*>(e)) ++p.mreze[lejer];
                if (dynamic_cast<CKota*>(e)) ++p.kote;
                mgr.closeent(e);
            }
        }
        for (AcDbObjectId id : ModelSpace(*m_db))
        {
            AcDbPolyline* l = nullptr;
            if (acdbOpenObject(l, id, AcDb::kForRead) == Acad::eOk)
            {
                ++p.linije;
                l->close();
            }
        }
        return p;
    }
    static bool Iskljucen(ES4StandardniLejer lejer)
    {
        AcDbLayerTableRecord* z = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(z, StandardniLejerId(lejer), AcDb::kForRead));
        if (!z) return false;
        const bool off = z->isOff();
        z->close();
        return off;
    }
    static void Iskljuci(ES4StandardniLejer lejer, bool off)
    {
        AcDbLayerTableRecord* z = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(z, StandardniLejerId(lejer), AcDb::kForWrite));
        z->setIsOff(off);
        z->close();
    }

    CScratchFolder m_folder;
    CBazaTipskihMreza m_baza;
    CPodaciZaImport m_podaci;
};

TEST_F(UvozPloceTest, TwoZoneSlabBecomesMeshesBelowAndSeriesAbove)
{
    ASSERT_EQ(1, m_podaci.MaterijalizujPlocu(J()));
    SPopis p = Popis();
    EXPECT_EQ(8, p.linije); // the outline and the hole
    EXPECT_GT(p.mreze[L"S4_DZ"], 0);
    EXPECT_EQ(0, p.mreze[L"S4_GZ"]);
    // The main series and the distribution series of the upper area, every one dimensioned.
    EXPECT_GT(p.serije[L"S4_GZ"], 1);
    EXPECT_EQ(0, p.serije[L"S4_DZ"]);
    EXPECT_EQ(p.serije[L"S4_GZ"], p.kote);
    // Both zones imported, neither layer off before: the upper one is switched off.
    EXPECT_TRUE(Iskljucen(eslGornjaZona));
    EXPECT_FALSE(Iskljucen(eslDonjaZona));
    // The upper area was completed with the distribution bars before it was tiled.
    EXPECT_DOUBLE_EQ(0.008, m_podaci.m_nizOblasti[1].m_dPrecnik2);
    EXPECT_DOUBLE_EQ(0.25, m_podaci.m_nizOblasti[1].m_dRazmak2);
}

// Both passes show "Import armature" over the areas, and the status bar is restored after each.
TEST_F(UvozPloceTest, ProgressMeterOfBothPasses)
{
    m_podaci.m_nNacinDonje = m_podaci.m_nNacinGornje = -1;
    ASSERT_EQ(1, m_podaci.MaterijalizujPlocu(J()));
    std::vector<std::wstring> zapis;
    for (const host::SStatusBarCall& c : host::StatusBarCalls())
        zapis.push_back(c.kind == L"meter" ? c.kind + L" " + c.text + L" " + std::to_wstring(c.a) + L".." +
                                                 std::to_wstring(c.b)
                        : c.kind == L"pos" ? c.kind + L" " + std::to_wstring(c.a)
                                           : c.kind);
    const std::vector<std::wstring> ocekivano = {
        L"restore", L"meter Import armature 0..2", L"pos 0", L"pos 1",
        L"restore", L"meter Import armature 0..2", L"pos 0", L"pos 1",
        L"restore"};
    EXPECT_EQ(ocekivano, zapis);
    // Method -1 for both zones: nothing is meshed or tiled.
    SPopis p = Popis();
    EXPECT_TRUE(p.mreze.empty());
    EXPECT_TRUE(p.serije.empty());
}

// The method of each zone and, for method 2, the mesh set of the area decide what it becomes.
TEST_F(UvozPloceTest, MethodPerZoneAndMeshSet)
{
    struct Case
    {
        const char* name;
        int nacinGornje, skupGornje, nacinDonje, mrezaSkupaDonje;
        bool serijeGore, mrezeDole, serijeDole;
    } cases[] = {
        {"series above, meshes below", 0, -1, 1, 0, true, true, false},
        {"above per set without a set: series", 2, -1, -1, 0, true, false, false},
        {"below per set, the set meshed", -1, -1, 2, 1, false, true, false},
        // The lower area's distribution series lie on the upper layer.
        {"below per set, the set as series", -1, -1, 2, 0, true, false, true},
        {"below as series", -1, -1, 0, 0, true, false, true},
        {"methods outside 0..2", 3, -1, -2, 0, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        m_podaci.m_nNacinGornje = c.nacinGornje;
        m_podaci.m_nNacinDonje = c.nacinDonje;
        m_podaci.m_nizSkupGornje[1] = c.skupGornje;
        ASSERT_EQ(1, m_podaci.m_nizSkupovaDonje.GetSize());
        ASSERT_EQ(0, m_podaci.m_nizSkupDonje[0]);
        m_podaci.m_nizSkupovaDonje[0].PostaviMrezu(c.mrezaSkupaDonje);
        ASSERT_EQ(1, m_podaci.MaterijalizujPlocu(J()));
        SPopis p = Popis();
        EXPECT_EQ(c.serijeGore, p.serije[L"S4_GZ"] > 0);
        EXPECT_EQ(c.mrezeDole, p.mreze[L"S4_DZ"] > 0);
        EXPECT_EQ(c.serijeDole, p.serije[L"S4_DZ"] > 0);
    }
}

// A mesh area stronger in the other direction than its typical mesh turns a quarter before the
// mesh's bars replace its own; an isotropic area or mesh never turns.
TEST_F(UvozPloceTest, MeshAreaTurnsOntoTheStrongerDirectionOfItsMesh)
{
    struct Case
    {
        const char* mreza;
        double d1, s1, d2, s2;
        bool okrenuta;
        double ocekD1, ocekS1, ocekD2, ocekS2;
    } cases[] = {
        // R188 is 6/150 along and 5/250 across.
        {"R188", 0.005, 0.25, 0.006, 0.15, true, 0.006, 0.15, 0.005, 0.25},
        {"R188", 0.006, 0.15, 0.005, 0.25, false, 0.006, 0.15, 0.005, 0.25},
        {"Q188", 0.005, 0.25, 0.006, 0.15, false, 0.006, 0.15, 0.006, 0.15},
        {"R188", 0.006, 0.15, 0.006, 0.15, false, 0.006, 0.15, 0.005, 0.25},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.mreza << " " << c.d1 << "/" << c.s1 << " " << c.d2 << "/" << c.s2);
        TearDown();
        SetUp();
        m_podaci.m_nNacinGornje = -1;
        CPodaciOblArm& o = m_podaci.m_nizOblasti[0];
        o.m_strMreza = c.mreza;
        o.PostaviArmaturuPravca1(c.d1, c.s1);
        o.PostaviArmaturuPravca2(c.d2, c.s2);
        ASSERT_EQ(1, m_podaci.MaterijalizujPlocu(J()));
        EXPECT_NEAR(c.okrenuta ? pi / 2 : 0.0, o.m_dUgao1, 1e-9);
        EXPECT_NEAR(c.okrenuta ? pi : pi / 2, o.m_dUgao2, 1e-9);
        EXPECT_DOUBLE_EQ(c.ocekD1, o.m_dPrecnik1);
        EXPECT_DOUBLE_EQ(c.ocekS1, o.m_dRazmak1);
        EXPECT_DOUBLE_EQ(c.ocekD2, o.m_dPrecnik2);
        EXPECT_DOUBLE_EQ(c.ocekS2, o.m_dRazmak2);
        EXPECT_GT(Popis().mreze[L"S4_DZ"], 0);
    }
}

// What the engine reports goes to the command line in its own words, for each area it tiles.
TEST_F(UvozPloceTest, EngineMessagesArePrintedInTheirOrder)
{
    m_podaci.m_nNacinDonje = 0;
    m_podaci.PostaviTipSidrenja(L"C99/99");
    Output();
    ASSERT_EQ(1, m_podaci.MaterijalizujPlocu(J()));
    const std::wstring izlaz = Output();
    const std::wstring poruka = L"\nCelik ili beton za sidrenje ne postoji u propisu: C99/99\n";
    const size_t prva = izlaz.find(poruka);
    ASSERT_NE(std::wstring::npos, prva) << izlaz;
    EXPECT_NE(std::wstring::npos, izlaz.find(poruka, prva + 1)) << izlaz;
    EXPECT_EQ(std::wstring::npos, izlaz.find(L"$$")) << izlaz;
    EXPECT_TRUE(Popis().serije.empty());
}

// Without typical meshes a mesh area gets none and one line naming its mesh; the run goes on.
TEST_F(UvozPloceTest, EmptyTypicalMeshBaseLeavesTheMeshAreaBare)
{
    gBazaTipskihMreza.BrisiSve();
    Output();
    ASSERT_EQ(1, m_podaci.MaterijalizujPlocu(J()));
    SPopis p = Popis();
    EXPECT_TRUE(p.mreze.empty());
    EXPECT_GT(p.serije[L"S4_GZ"], 0);
    const std::wstring izlaz = Output();
    EXPECT_NE(std::wstring::npos, izlaz.find(L"\"Q188\"")) << izlaz;
    // The area keeps its own bars.
    EXPECT_DOUBLE_EQ(0.006, m_podaci.m_nizOblasti[0].m_dPrecnik1);
}

TEST_F(UvozPloceTest, ZoneLayersAfterwards)
{
    struct Case
    {
        const char* name;
        int gornja, donja;
        bool gzPre, dzPre; // off before
        bool gzPosle, dzPosle;
    } cases[] = {
        {"both, neither off", 1, 1, false, false, true, false},
        {"both, the lower off", 1, 1, false, true, false, true},
        {"both, the upper off", 1, 1, true, false, true, false},
        {"only the lower", 0, 1, false, true, true, false},
        {"only the lower, already so", 0, 1, true, false, true, false},
        {"only the upper", 1, 0, true, false, false, true},
        {"neither", 0, 0, true, true, true, true},
        {"neither, both on", 0, 0, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        m_podaci.m_nNacinDonje = m_podaci.m_nNacinGornje = -1;
        m_podaci.m_bGornjaZona = c.gornja;
        m_podaci.m_bDonjaZona = c.donja;
        Iskljuci(eslGornjaZona, c.gzPre);
        Iskljuci(eslDonjaZona, c.dzPre);
        ASSERT_EQ(1, m_podaci.MaterijalizujPlocu(J()));
        EXPECT_EQ(c.gzPosle, Iskljucen(eslGornjaZona));
        EXPECT_EQ(c.dzPosle, Iskljucen(eslDonjaZona));
    }
}

TEST_F(UvozPloceTest, EmptyContentAndRefusedFormwork)
{
    const SPopis pre = Popis();
    {
        CPodaciZaImport prazan;
        EXPECT_EQ(0, prazan.MaterijalizujPlocu(J()));
        EXPECT_EQ(pre.linije, Popis().linije);
        EXPECT_TRUE(host::StatusBarCalls().empty());
    }
    // No room for another formwork: only the outline lines are drawn.
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayW(0));
        ASSERT_TRUE(oplate);
        oplate->PostaviKapacitet(oplate->BrojElemenata());
        mgr.closeobj(d);
    }
    EXPECT_EQ(0, m_podaci.MaterijalizujPlocu(J()));
    SPopis p = Popis();
    EXPECT_EQ(pre.linije + 8, p.linije);
    EXPECT_TRUE(p.mreze.empty());
    EXPECT_TRUE(p.serije.empty());
    EXPECT_TRUE(host::StatusBarCalls().empty());
}

// Content without width lands 0.01 m right of the pick, in drawing units.
TEST_F(UvozPloceTest, ContentWithoutWidthLandsRightOfThePick)
{
    CPodaciZaImport linija;
    linija.m_nTip = 1;
    CSegment s;
    s.m_duz.SetTemena(CTacka(3, 1, 0), CTacka(3, 3, 0));
    linija.m_nizSegmenataOplate.Add(s);
    const double m = []
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        const double v = d->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(d);
        return v;
    }();
    ASSERT_EQ(1, linija.MaterijalizujPlocu(J()));
    bool nadjena = false;
    for (AcDbObjectId id : ModelSpace(*m_db))
    {
        AcDbPolyline* l = nullptr;
        if (acdbOpenObject(l, id, AcDb::kForRead) != Acad::eOk) continue;
        AcGePoint3d a;
        l->getPointAt(0, a);
        EXPECT_NEAR(10 + 0.01 / m, a.x, 1e-9);
        EXPECT_NEAR(5, a.y, 1e-9);
        nadjena = true;
        l->close();
    }
    EXPECT_TRUE(nadjena);
}

// What the driver hands the engine for the upper area: its segments' keys, its directions as
// the file gave them, the zone and layer of the engine, the record's bending and steel choices.
TEST_F(UvozPloceTest, TilingInputHandedToTheEngine)
{
    struct SVideno
    {
        std::vector<unsigned long> kljucevi;
        int pravci, zona, povijanje, povGore;
        CId lejer;
        CString oblArm1, oblArm2, celik;
        double fi1, fi2, razmak2, nabavna1;
    };
    static std::vector<SVideno> videno;
    videno.clear();
    gfnUlazPoplocavanja = [](CPodaciZaPoplSerSipki const& u)
    {
        SVideno v{};
        POSITION pos = u.m_mapSegmenti.GetStartPosition();
        while (pos)
        {
            unsigned long k = 0;
            CPodaciSegmentaOblArm s;
            u.m_mapSegmenti.GetNextAssoc(pos, k, s);
            v.kljucevi.push_back(k);
        }
        std::sort(v.kljucevi.begin(), v.kljucevi.end());
        v.pravci = u.m_nPravci;
        v.zona = u.m_nZona;
        v.povijanje = u.m_nVarijantaPovijanja;
        v.povGore = u.m_nPovGore;
        v.lejer = u.m_idLejer;
        v.oblArm1 = u.m_Armatura1.m_strOblArm;
        v.oblArm2 = u.m_Armatura2.m_strOblArm;
        v.celik = u.m_strCelik;
        v.fi1 = u.m_Armatura1.DajFi();
        v.fi2 = u.m_Armatura2.DajFi();
        v.razmak2 = u.m_Armatura2.m_dRazmak;
        v.nabavna1 = u.m_Armatura1.m_dNabavnaDuzina;
        videno.push_back(v);
    };
    m_podaci.m_nNacinDonje = 0;
    m_podaci.m_nPovijanjeDonje = 4;
    m_podaci.m_nPovijanjeGornje = 0;
    m_podaci.m_dNabavnaDuzina = 9.0;
    ASSERT_EQ(1, m_podaci.MaterijalizujPlocu(J()));
    ASSERT_EQ(2u, videno.size());
    const std::vector<unsigned long> kljucevi = {0, 1, 2, 3, 65536, 65537, 65538, 65539};
    // The lower area first (file order), then the upper one.
    EXPECT_EQ(0, videno[0].zona);
    EXPECT_EQ(CId(StandardniLejerId(eslDonjaZona)), videno[0].lejer);
    EXPECT_EQ(0, videno[0].pravci);
    EXPECT_EQ(1, videno[1].zona);
    EXPECT_EQ(CId(StandardniLejerId(eslGornjaZona)), videno[1].lejer);
    // Direction 2 missing in the file: 1, though the completion gave it the distribution bars.
    EXPECT_EQ(1, videno[1].pravci);
    EXPECT_DOUBLE_EQ(0.008, videno[1].fi2);
    EXPECT_DOUBLE_EQ(0.25, videno[1].razmak2);
    for (const SVideno& v : videno)
    {
        EXPECT_EQ(kljucevi, v.kljucevi);
        EXPECT_EQ(4, v.povijanje);
        EXPECT_EQ(0, v.povGore);
        EXPECT_EQ(L"B500B", v.celik);
        EXPECT_DOUBLE_EQ(9.0, v.nabavna1);
    }
    EXPECT_EQ(L"10", videno[1].oblArm1);
    EXPECT_DOUBLE_EQ(0.010, videno[1].fi1);
    EXPECT_EQ(L"8", videno[1].oblArm2);
    EXPECT_EQ(L"C25/30", CPodaciZaPoplSerSipki::m_strTipSidrenja);
}

// One area's input: the directions the file gives, the spacing that carries no steel, the
// cutting plan's stock length when it has one.
TEST_F(UvozPloceTest, TilingInputOfOneArea)
{
    struct Case
    {
        const char* name;
        double d1, s1, d2, s2;
        int samo;
        int pravci;
        double fi1, fi2;
    } cases[] = {
        {"both", 0.010, 0.20, 0.008, 0.25, 0, 0, 0.010, 0.008},
        {"direction 2 missing", 0.010, 0.20, 0.0, 0.0, 0, 1, 0.010, 0.008},
        {"direction 1 missing", 0.0, 0.0, 0.012, 0.15, 0, 2, 0.008, 0.012},
        {"the distribution only", 0.010, 0.20, 0.0, 0.0, 1, 1, 0.0, 0.008},
        // A diameter without a spacing is no direction to tile; the other is left alone.
        {"spacing 0 in direction 2", 0.010, 0.20, 0.008, 0.0, 0, 1, 0.010, 0.0},
        {"spacing 0 in both", 0.010, 0.0, 0.008, 0.0, 0, 1, 0.0, 0.0},
        {"negative spacing in both", 0.010, -0.1, 0.008, -0.1, 0, 1, 0.0, 0.0},
    };
    CTransform2d t;
    t.Skaliraj(CTacka2d(0, 0), 100);
    const CTransform postavljanje;
    const SMestoPloce mesto{0.01,
                            t,
                            postavljanje,
                            CId(),
                            CId(StandardniLejerId(eslGornjaZona)),
                            CId(StandardniLejerId(eslDonjaZona))};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPodaciOblArm o = m_podaci.m_nizOblasti[1];
        o.PostaviArmaturuPravca1(c.d1, c.s1);
        o.PostaviArmaturuPravca2(c.d2, c.s2);
        o.m_bSamoPodeona = c.samo;
        CPodaciZaPoplSerSipki ulaz;
        const bool tiled = c.fi1 > 0 || c.fi2 > 0;
        EXPECT_EQ(tiled, NapuniUlazPoplocavanja(m_podaci, o, mesto, ulaz));
        if (!tiled) continue;
        EXPECT_EQ(c.pravci, ulaz.m_nPravci);
        EXPECT_DOUBLE_EQ(c.fi1, ulaz.m_Armatura1.DajFi());
        EXPECT_DOUBLE_EQ(c.fi2, ulaz.m_Armatura2.DajFi());
        EXPECT_TRUE(std::isfinite(ulaz.m_Armatura1.m_dRazmak) && std::isfinite(ulaz.m_Armatura2.m_dRazmak));
        // The area placed in drawing units.
        EXPECT_NEAR(600, ulaz.m_Povrsina.GetGabarit().GetDeltaX(), 1e-6);
    }

    // The cutting plan's length for the grade and item of direction 1 only.
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        CPodaciSipkiPlanaSecenja plan = d->DajPodatkePlanaSecenja();
        ASSERT_TRUE(plan.PostaviDuzinu(L"B500B", L"10", 6.5));
        d->PostaviPodatkePlanaSecenja(plan);
        mgr.closeobj(d);
    }
    for (int koristi : {0, 1})
    {
        SCOPED_TRACE(koristi);
        m_podaci.m_bKoristitiPlanSecenja = koristi;
        m_podaci.m_dNabavnaDuzina = 12.0;
        CPodaciOblArm o = m_podaci.m_nizOblasti[1];
        CPodaciZaPoplSerSipki ulaz;
        ASSERT_TRUE(NapuniUlazPoplocavanja(m_podaci, o, mesto, ulaz));
        EXPECT_DOUBLE_EQ(koristi ? 6.5 : 12.0, ulaz.m_Armatura1.m_dNabavnaDuzina);
        EXPECT_DOUBLE_EQ(12.0, ulaz.m_Armatura2.m_dNabavnaDuzina);
    }
}

// A foundation slab's area: its distribution series lie on the layer the engine gives them
// ("S4_DZ") while they join the upper collection, which is adjusted and dimensioned with the rest.
TEST_F(UvozPloceTest, FoundationSlabDistributionSeriesJoinTheUpperCollection)
{
    const CTransform2d t = []
    {
        CTransform2d s;
        s.Skaliraj(CTacka2d(0, 0), 100);
        return s;
    }();
    const CTransform postavljanje;
    CId oplata;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    const SMestoPloce mesto{0.01,
                            t,
                            postavljanje,
                            oplata,
                            CId(StandardniLejerId(eslGornjaZona)),
                            CId(StandardniLejerId(eslDonjaZona))};
    CPodaciOblArm o = m_podaci.m_nizOblasti[1];
    o.m_bTemeljnaPloca = 1;
    SSerijeZone gornje, donje;
    PoplocajOblast(m_podaci, o, mesto, gornje, donje);
    EXPECT_EQ(0, donje.m_ids.GetSize());
    std::map<AcDbObjectId, int> poLejeru;
    {
        CBaseManager mgr;
        for (int i = 0; i < gornje.m_ids.GetSize(); ++i)
        {
            S4Entity* e = mgr.getentR(gornje.m_ids[i]);
            ASSERT_TRUE(e);
            ++poLejeru[e->layerId()];
            mgr.closeent(e);
        }
    }
    EXPECT_GT(poLejeru[StandardniLejerId(eslGornjaZona)], 0);
    EXPECT_GT(poLejeru[StandardniLejerId(eslDonjaZona)], 0);
    const int kotePre = Popis().kote;
    ZavrsiSerije(m_podaci, gornje, donje);
    EXPECT_EQ(kotePre + gornje.m_ids.GetSize(), Popis().kote);
}
} // namespace
} // namespace UvozPloceTests
