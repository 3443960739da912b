// The slab section extraction up to and around its dialog: the orientation of the line the
// dialog gets, the refusals before it (bars alone, scales, slopes), the records of a bar counted
// several times in the schedule, and the erasing of what a cancelled run made.
#include "cmdsections/VadjenjePresekaPloce.h"
#include "PresekFixture.h"
#include "host/DbExtents.h"
#include "cmdsections/OplataVadjenihPreseka.h"
#include "cmdsections/VagjenjePresekaPloceDlg.h"
#include "cmdsections/engine/ObrisiNapravljene.h"
#include "coresvc/Translator.h"
#include "command/core/KotiranjeInterface.h"
#include "entitystore/Dokument.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/Reprezent.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/areas/Povrsina2dSDuzimaSavijanja.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "entitystore/Tabla.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/Mreza.h"
#include "settings/Funkcionalnost.h"
#include "entitystore/Serija.h"
#include "entitystore/Simbol.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "host/AcDbPolyline.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "host/CoordSystems.h"
#include "host/ge/AcGeMatrix3d.h"
#include "testkit/VozacDijaloga.h"
#include "ui/TestDriver.h"

#include "host/AcEdJig.h"
#include "host/AcGiWorldDraw.h"
#include "testkit/OpisPrimitiva.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace VadjenjePresekaPloceTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CVagjenjePresekaPloceDlg Dlg;
typedef CPodaciVagjenjePresekaPloce Rec;

int gModul = 0;

// What the command gave the dialog, read through member pointers taken in a derived class (the
// dialog object itself is never cast to it).
class Otvoren : public Dlg
{
public:
    static const CDuz& Linija(const Dlg& d) { return d.*(&Otvoren::m_linija); }
    static int Obrnuta(const Dlg& d) { return d.*(&Otvoren::m_bObrnuta); }
};

// The plan: position 1 (Ø12) bars along x from 0 to 500 in a series at y 10..490 every 15.
class VadjenjePresekaPloceTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        Dlg::PonistiZapamceno();
        Dlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
        gPyLang.Do(L"Nijedan");
        gPyLang.Do(L"Preseceni objekti su u razlicitim razmerama.");
        gPyLang.Do(L"Nagibi moraju biti isti!");
        gPyLang.Do(L"Greska");
        m_poz1 = Pozicija(L"B500B", L"12", &m_ravna);
    }
    void TearDown() override
    {
        Dlg::PonistiZapamceno();
        PresekFixture::TearDown();
    }

    CId Serija(const CId& pozicija, const CDuz& lin, double razmak, double faktor = 1, double nagib = 0)
    {
        CLinijaSerije linija;
        linija.SetDuz(lin, CVektor::zVektor, CToler::gDefltTol);
        linija.SetUgao(std::numbers::pi / 2, -1, CToler::gDefltTol, 0);
        linija.SetRazmakNaSegmentu(0, razmak);
        linija.SetParamPresekaLS(0.5);
        linija.PostaviRedakPrikazNaPodrazumevano(0);
        if (nagib != 0)
        {
            CTransform t;
            t.Rotiraj(CTacka(0, 250, 0), CVektor(0, 1, 0), nagib * std::numbers::pi / 180);
            linija.Transformisi(t);
        }
        auto* s = new CKonstSerijaUosnovi;
        s->SetLinijaSerije(linija);
        s->SetScaleFactor(faktor);
        return U(pozicija, 1, s);
    }
    CId Sipka(double y, int komada, double faktor = 1)
    {
        auto* s = new CSipka;
        CTransform t;
        t.Transliraj(CVektor(100, y, 0));
        s->SetTransform(t);
        s->SetKolicina(komada);
        s->SetScaleFactor(faktor);
        return U(Pozicija(L"B500B", L"16", &m_ravna), 0, s);
    }
    // The dialog opens on the line drawn from pocetak, reversed or not.
    void OtvaraOrijentisanu(const CDuz& linija, const CTacka& pocetak, int obrnuta)
    {
        bool otvoren = false;
        EXPECT_EQ(1, Pokreni(linija,
                             [&](Dlg& dlg)
                             {
                                 otvoren = true;
                                 EXPECT_TRUE(
                                     Otvoren::Linija(dlg).GetTeme1().IsEqual(pocetak, CToler::gDefltTol));
                                 EXPECT_EQ(obrnuta, Otvoren::Obrnuta(dlg));
                             }));
        EXPECT_TRUE(otvoren);
    }

    int Pokreni(const CDuz& linija, std::function<void(Dlg&)> koraci)
    {
        m_vozac.m_koraci.push_back(
            [koraci](Dlg& d)
            {
                koraci(d);
                if (::IsWindow(d.m_hWnd)) uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
            });
        return VadjenjePresekaPloce(linija);
    }
    int UModelu() const { return (int)ModelSpace(*m_db).size(); }
    // Non-erased entities of model space.
    int Zivih(std::vector<AcDbObjectId>* ids = nullptr) const
    {
        int n = 0;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
            if (!id.isErased())
            {
                ++n;
                if (ids) ids->push_back(id);
            }
        return n;
    }

    const CGeometrijaSipke m_ravna{Poli({CTacka(0, 0, 0), CTacka(500, 0, 0)})};
    CId m_poz1;
    TVozac<Dlg> m_vozac{true};
};

// A mostly horizontal line reaches the dialog left to right with the reversed flag, whichever
// way it was drawn; a steeper one as it was given; Cancel creates nothing.
TEST_F(VadjenjePresekaPloceTest, TheDialogGetsTheLineOrientedAndCancelCreatesNothing)
{
    Serija(m_poz1, CDuz(CTacka(250, 10, 0), CTacka(250, 490, 0)), 15);
    const CTacka l(-20, 250, 0), d(520, 250, 0), dole(250, -20, 0), gore(250, 520, 0);
    struct
    {
        const char* ime;
        CDuz linija;
        CTacka pocetak;
        int obrnuta;
    } const slucajevi[] = {
        {"right to left", CDuz(d, l), l, 1},
        {"left to right", CDuz(l, d), l, 0},
        {"upward", CDuz(dole, gore), dole, 0},
        {"downward", CDuz(gore, dole), gore, 0},
        {"45 degrees from the right", CDuz(CTacka(400, 400, 0), CTacka(100, 100, 0)), CTacka(100, 100, 0), 1},
        {"just steeper than 45, from the right", CDuz(CTacka(400, 400.01, 0), CTacka(100, 100, 0)),
         CTacka(400, 400.01, 0), 0},
    };
    const int pre = UModelu();
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        OtvaraOrijentisanu(s.linija, s.pocetak, s.obrnuta);
        EXPECT_EQ(pre, UModelu());
    }
}

// The line is oriented in the current UCS: with its x axis along the world y axis a world
// vertical line is the horizontal one, and a world horizontal one goes as given.
TEST_F(VadjenjePresekaPloceTest, TheLineIsOrientedInTheCurrentUcs)
{
    Serija(m_poz1, CDuz(CTacka(250, 10, 0), CTacka(250, 490, 0)), 15);
    const AcGeMatrix3d okrenut = AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1), AcGePoint3d(),
        AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1));
    ASSERT_EQ(Acad::eOk, acedSetCurrentUCS(okrenut));
    const CTacka l(-20, 250, 0), d(520, 250, 0), dole(250, -20, 0), gore(250, 520, 0);
    struct
    {
        const char* ime;
        CDuz linija;
        CTacka pocetak;
        int obrnuta;
    } const slucajevi[] = {
        {"upward", CDuz(dole, gore), dole, 0},
        {"downward", CDuz(gore, dole), dole, 1},
        {"downward near the end", CDuz(CTacka(450, 520, 0), CTacka(450, -20, 0)), CTacka(450, -20, 0), 1},
        {"right to left", CDuz(d, l), d, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        OtvaraOrijentisanu(s.linija, s.pocetak, s.obrnuta);
    }
    acedSetCurrentUCS(AcGeMatrix3d());
}

// Refusals before the dialog, in their order: bars alone make nothing and say nothing; a scale
// difference met before any series ends silently, after one it is told (objects all of one scale
// other than 1 are no difference); series in planes 5°
// apart are told. A bar counted three times in the schedule gives three records.
TEST_F(VadjenjePresekaPloceTest, RefusalsBeforeTheDialogAndTheRecordsOfABar)
{
    const CDuz linija(CTacka(250, -20, 0), CTacka(250, 520, 0));
    struct
    {
        const char* ime;
        std::function<void()> crtez;
        int rezultat;
        const wchar_t* poruka;
        int zapisa; // -1: no dialog
    } const slucajevi[] = {
        {"bars alone", [&] { Sipka(500, 1); }, 0, nullptr, -1},
        {"a bar and then a series of another scale",
         [&]
         {
             Sipka(500, 1);
             Serija(m_poz1, CDuz(CTacka(250, 10, 0), CTacka(250, 490, 0)), 15, 2);
         },
         0, nullptr, -1},
        {"a series and then a bar of another scale",
         [&]
         {
             Serija(m_poz1, CDuz(CTacka(250, 10, 0), CTacka(250, 490, 0)), 15);
             Sipka(500, 1, 2);
         },
         1, L"Preseceni objekti su u razlicitim razmerama.", -1},
        {"a series and a bar both at scale 2",
         [&]
         {
             Serija(m_poz1, CDuz(CTacka(250, 10, 0), CTacka(250, 490, 0)), 15, 2);
             Sipka(500, 1, 2);
         },
         1, nullptr, 2},
        {"slopes 5 degrees apart",
         [&]
         {
             Serija(m_poz1, CDuz(CTacka(250, 10, 0), CTacka(250, 490, 0)), 15);
             Serija(Pozicija(L"B500B", L"10", &m_ravna), CDuz(CTacka(250, 10, 0), CTacka(250, 490, 0)), 20, 1,
                    5);
         },
         0, L"Nagibi moraju biti isti!", -1},
        {"a bar of three pieces",
         [&]
         {
             Serija(m_poz1, CDuz(CTacka(250, 10, 0), CTacka(250, 490, 0)), 15);
             Sipka(500, 3);
         },
         1, nullptr, 4},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // A fresh model space for each case.
        for (const AcDbObjectId& id : ModelSpace(*m_db))
        {
            AcDbEntity* e = nullptr;
            if (acdbOpenAcDbEntity(e, id, AcDb::kForWrite) != Acad::eOk) continue;
            e->erase();
            e->close();
        }
        s.crtez();
        m_vozac.m_poruke.clear();
        int zapisa = -1;
        EXPECT_EQ(s.rezultat,
                  Pokreni(linija, [&](Dlg& d) { zapisa = d.m_presek.Raspored().Podaci().GetSize(); }));
        EXPECT_EQ(s.zapisa, zapisa);
        if (s.zapisa < 0) m_vozac.m_koraci.clear();
        if (!s.poruka)
        {
            EXPECT_TRUE(m_vozac.m_poruke.empty());
            continue;
        }
        ASSERT_EQ(1u, m_vozac.m_poruke.size());
        EXPECT_EQ(std::wstring(s.poruka), m_vozac.m_poruke[0].first);
        EXPECT_EQ(std::wstring(L"Greska"), m_vozac.m_poruke[0].second);
    }
}

// A run to its end at scale 1:25 in a 1:50 drawing, without dimensions and symbols: the formwork
// outline and the series in cross section of position 1 (33 bars) in its list 1, scaled by 2
// about the picked point; with a single bar cut as well, a cancel in its section jig erases all
// the run made.
TEST_F(VadjenjePresekaPloceTest, ARunMakesTheFormworkAndTheSeriesSectionOrErasesAllOnACancel)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetRazmera(50);
        mgr.closeobj(d);
    }
    int& simbol = CFunkcionalnost::getW().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka;
    const int simbolPre = simbol;
    simbol = 0;
    Dlg::gm_bKote = 0;
    Serija(m_poz1, CDuz(CTacka(250, 10, 0), CTacka(250, 490, 0)), 15);
    const CDuz linija(CTacka(250, -20, 0), CTacka(250, 520, 0));
    auto ok = [](Dlg& d)
    {
        uit::ReplaceText(Item(d, Dlg::kRazmera), L"25");
        uit::Click(Item(d, IDOK));
    };
    const size_t serijaPre = Lista(m_poz1, 1).size();
    const int pre = Zivih();
    Answer({L"pt 800,0", L"angle 0"});
    EXPECT_EQ(1, Pokreni(linija, ok));
    EXPECT_TRUE(host::Input().Empty());
    std::vector<AcDbObjectId> ids;
    EXPECT_EQ(pre + 2, Zivih(&ids));
    const std::vector<CId> serije = Lista(m_poz1, 1);
    ASSERT_EQ(serijaPre + 1, serije.size());
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUpoprecnomPreseku*>(mgr.getentR(serije.back()));
        ASSERT_TRUE(s);
        std::vector<CTacka> centri;
        double r = 0;
        s->DajKruzice(centri, r);
        EXPECT_EQ(33u, centri.size());
        EXPECT_DOUBLE_EQ(2, s->GetScaleFactor());
        mgr.closeent(s);
    }
    int oplata = 0;
    for (const AcDbObjectId& id : ids)
    {
        AcDbEntity* e = nullptr;
        if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) continue;
        oplata += dynamic_cast<AcDbPolyline*>(e) != nullptr;
        e->close();
    }
    EXPECT_EQ(1, oplata);

    // A single bar across the line too: its section jig cancelled.
    Sipka(500, 1);
    const int pre2 = Zivih();
    Answer({L"pt 800,0", L"angle 0", L"esc"});
    EXPECT_EQ(1, Pokreni(linija, ok));
    host::Input().Clear();
    EXPECT_EQ(pre2, Zivih());
    simbol = simbolPre;
}

std::vector<CId> gKotirane;

class CBeleznik : public AKotiranjeInterface
{
public:
    void Kotiraj(const CId& entitet, bool) override { gKotirane.push_back(entitet); }
    bool IzaberiStilKote(SEditRefInfo*, CString*) override { return false; }
};

// Along the bars (a line at y 250 meets the bar there): a cancelled placement creates nothing;
// placed, the bar is a representative of position 1 in its length, straight with a normal, the
// spacing as its comment, and it alone is dimensioned.
TEST_F(VadjenjePresekaPloceTest, BarsAlongBecomeARepresentativeThatIsDimensioned)
{
    int& simbol = CFunkcionalnost::getW().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka;
    const int simbolPre = simbol;
    simbol = 0;
    Dlg::gm_bKote = 0;
    AKotiranjeInterface::Register([] { return static_cast<AKotiranjeInterface*>(new CBeleznik); });
    gKotirane.clear();
    Serija(m_poz1, CDuz(CTacka(250, 10, 0), CTacka(250, 490, 0)), 15);
    const CDuz linija(CTacka(-20, 250, 0), CTacka(520, 250, 0));
    auto ok = [](Dlg& d)
    {
        uit::ReplaceText(Item(d, Dlg::kRazmera), L"25");
        uit::Click(Item(d, IDOK));
    };
    const int pre = Zivih();
    const size_t reprezenataPre = Lista(m_poz1, 0).size();
    Answer({L"esc"});
    EXPECT_EQ(1, Pokreni(linija, ok));
    host::Input().Clear();
    EXPECT_EQ(pre, Zivih());
    EXPECT_TRUE(gKotirane.empty());

    Answer({L"pt 800,0", L"angle 0"});
    EXPECT_EQ(1, Pokreni(linija, ok));
    host::Input().Clear();
    const std::vector<CId> lista = Lista(m_poz1, 0);
    ASSERT_EQ(reprezenataPre + 1, lista.size());
    ASSERT_EQ(1u, gKotirane.size());
    EXPECT_EQ(lista.back(), gKotirane[0]);
    CBaseManager mgr;
    auto* rep = dynamic_cast<CReprezent*>(mgr.getentR(lista.back()));
    ASSERT_TRUE(rep);
    EXPECT_EQ(L'/', rep->GetKomentar().GetString()[0]);
    const CGeometrijaSipke g = rep->GetGeometrijuSipke();
    EXPECT_TRUE(g.GetPoliLinija3d().DaLiJeLinija(CToler::gDefltTol));
    EXPECT_NEAR(1, g.GetNormala().Duzina(), 1e-9);
    mgr.closeent(rep);
    AKotiranjeInterface::Register(nullptr);
    simbol = simbolPre;
}

// Erasing what a run made: every listed object goes, a locked current layer is locked again,
// an unlocked one stays unlocked, an empty list touches nothing.
TEST_F(VadjenjePresekaPloceTest, ErasingTheCreatedKeepsTheLayerLock)
{
    auto zakljucan = [&]
    {
        AcDbLayerTableRecord* sloj = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(sloj, m_db->clayer(), AcDb::kForRead));
        const bool z = sloj && sloj->isLocked();
        if (sloj) sloj->close();
        return z;
    };
    auto zakljucaj = [&](bool z)
    {
        AcDbLayerTableRecord* sloj = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(sloj, m_db->clayer(), AcDb::kForWrite));
        sloj->setIsLocked(z);
        sloj->close();
    };
    for (bool bio : {true, false})
    {
        SCOPED_TRACE(bio);
        OCArray<AcDbObjectId> ids;
        ids.Add(Sipka(500, 1).GetObjectId());
        ids.Add(Sipka(600, 1).GetObjectId());
        ids.Add(AcDbObjectId());
        ASSERT_NO_FATAL_FAILURE(zakljucaj(bio));
        ObrisiNapravljene(ids);
        EXPECT_EQ(bio, zakljucan());
        for (int i = 0; i < 2; ++i)
        {
            AcDbObject* o = nullptr;
            EXPECT_NE(Acad::eOk, acdbOpenObject(o, ids[i], AcDb::kForRead));
            if (o) o->close();
        }
    }
    ASSERT_NO_FATAL_FAILURE(zakljucaj(true));
    ObrisiNapravljene(OCArray<AcDbObjectId>());
    EXPECT_TRUE(zakljucan());
    ASSERT_NO_FATAL_FAILURE(zakljucaj(false));
}

// Full runs: the symbol option and "Kote" off unless a test turns them on.
class VadjenjePresekaPloceRunTest : public VadjenjePresekaPloceTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(VadjenjePresekaPloceTest::SetUp());
        m_nSimbol = Simbol();
        Simbol() = 0;
        Dlg::gm_bKote = 0;
    }
    void TearDown() override
    {
        Simbol() = m_nSimbol;
        VadjenjePresekaPloceTest::TearDown();
    }
    static int& Simbol()
    {
        return CFunkcionalnost::getW().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka;
    }
    void Razmera50()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetRazmera(50);
        mgr.closeobj(d);
    }
    // The plan series of position 1, cut across by the vertical line at x 250.
    void SerijaPlana() { Serija(m_poz1, CDuz(CTacka(250, 10, 0), CTacka(250, 490, 0)), 15); }
    // Scale 25, then OK.
    static void Ok25(Dlg& d)
    {
        uit::ReplaceText(Item(d, Dlg::kRazmera), L"25");
        uit::Click(Item(d, IDOK));
    }

    int m_nSimbol = 0;
};

std::vector<SKoteOplateVadjenja> gKoteOplate;

void BeleziKoteOplate(CKotiranjeOplate const&, SKoteOplateVadjenja const& v, OCArray<AcDbObjectId>&)
{
    gKoteOplate.push_back(v);
}

// The run with Dpl 20, covers 2 and scale 25 in a 1:50 drawing: the formwork outline of the
// outer bars' extents (480 + 1.2) and the covers by the thickness 20, 485.2 x 20 drawn twice as
// large, along the line as in the plan at 0 degrees and lying with the slab's faces horizontal
// at -90; with "Kote" the dimension jig gets it at scale factor 2, not circular, without a slab.
TEST_F(VadjenjePresekaPloceRunTest, TheFormworkOutlineIsScaledTurnedAndDimensioned)
{
    Razmera50();
    auto* const pravo = gpfnKotirajOplatuVadjenja;
    gpfnKotirajOplatuVadjenja = BeleziKoteOplate;
    SerijaPlana();
    const CDuz linija(CTacka(250, -20, 0), CTacka(250, 520, 0));
    struct
    {
        const char* ime;
        const wchar_t* ugao;
        int kote;
        double sirina, visina;
    } const slucajevi[] = {
        {"at 0 degrees", L"angle 0", 0, 40, 970.4},
        {"at -90 degrees", L"angle -90", 0, 970.4, 40},
        {"with dimensions", L"angle 0", 1, 40, 970.4},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        gKoteOplate.clear();
        Dlg::gm_bKote = c.kote;
        std::vector<AcDbObjectId> pre;
        Zivih(&pre);
        if (c.kote)
            Answer({L"pt 800,0", c.ugao, L"pt 780,-20"});
        else
            Answer({L"pt 800,0", c.ugao});
        EXPECT_EQ(1, Pokreni(linija,
                             [](Dlg& d)
                             {
                                 uit::ReplaceText(Item(d, Dlg::kRazmera), L"25");
                                 Kucaj(d, Dlg::kRastojanje, L"2", Dlg::kLabela);
                                 Kucaj(d, Dlg::kDebljina, L"20", Dlg::kLabela);
                                 uit::Click(Item(d, IDOK));
                             }));
        EXPECT_TRUE(host::Input().Empty());
        host::Input().Clear();
        std::vector<AcDbObjectId> posle;
        Zivih(&posle);
        int oplata = 0;
        for (const AcDbObjectId& id : posle)
        {
            if (std::find(pre.begin(), pre.end(), id) != pre.end()) continue;
            AcDbEntity* e = nullptr;
            if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) continue;
            if (auto* p = dynamic_cast<AcDbPolyline*>(e))
            {
                ++oplata;
                AcDbExtents ext;
                ASSERT_EQ(Acad::eOk, p->getGeomExtents(ext));
                EXPECT_NEAR(c.sirina, ext.maxPoint().x - ext.minPoint().x, 1e-6);
                EXPECT_NEAR(c.visina, ext.maxPoint().y - ext.minPoint().y, 1e-6);
            }
            e->close();
        }
        EXPECT_EQ(1, oplata);
        ASSERT_EQ(c.kote ? 1u : 0u, gKoteOplate.size());
        if (!c.kote) continue;
        EXPECT_EQ(0, gKoteOplate[0].m_bKrug);
        EXPECT_DOUBLE_EQ(2, gKoteOplate[0].m_dRazmera);
        EXPECT_EQ(-1, gKoteOplate[0].m_nPolozajPloce);
        EXPECT_EQ(-1, gKoteOplate[0].m_nStranePloce);
    }
    gpfnKotirajOplatuVadjenja = pravo;
}

// Esc in the section jig of a single bar cut with the series erases all the run made: the saved
// drawing equals the one before the command but for the handle seed, which the host never moves
// back.
TEST_F(VadjenjePresekaPloceRunTest, ACancelledSectionJigLeavesTheSavedDrawingAsItWas)
{
    SerijaPlana();
    Sipka(500, 1);
    // The current dimension style set, as a saved drawing has it (OK makes its choice current).
    ASSERT_EQ(Acad::eOk, m_db->setDimstyle(m_db->dimstyle()));
    auto sacuvano = [&]
    {
        std::wstring why;
        const std::wstring file = (m_folder.Path() / "ploca.dxf").wstring();
        EXPECT_EQ(Acad::eOk, m_db->dxfOut(file.c_str(), &why));
        std::ifstream f(m_folder.Path() / "ploca.dxf", std::ios::binary);
        std::string tekst;
        int preskoci = 0;
        for (std::string red; std::getline(f, red);)
        {
            if (preskoci > 0)
                --preskoci;
            else
                tekst += red + "\n";
            // The group code and the value of the handle seed.
            if (red == "$HANDSEED") preskoci = 2;
        }
        return tekst;
    };
    const std::string pre = sacuvano();
    Answer({L"pt 800,0", L"angle 0", L"esc"});
    EXPECT_EQ(1, Pokreni(CDuz(CTacka(250, -20, 0), CTacka(250, 520, 0)), Ok25));
    host::Input().Clear();
    EXPECT_TRUE(pre == sacuvano());
}

// Two bars cut along the line whose ends run on into each other: the representatives get
// pointers at those ends, 2 on a straight piece, 1 on a bent one, none at a hooked end.
TEST_F(VadjenjePresekaPloceRunTest, BarsThatContinueEachOtherGetPointersAtTheirJoin)
{
    SerijaPlana();
    struct
    {
        const char* ime;
        bool savijenaB, kukaA;
        int pokazivacA, pokazivacB;
    } const slucajevi[] = {
        {"both straight", false, false, 2, 2},
        {"the second bent", true, false, 2, 1},
        {"the first hooked at its end", false, true, 0, 2},
    };
    const CDuz linija(CTacka(250, -20, 0), CTacka(250, 520, 0));
    double x = 250;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        // Along x = 250 + 0.1 k, from y 0 to 260 and from 240 to 500.
        x += 0.1;
        const CGeometrijaSipke ga(Poli({CTacka(0, 0, 0), CTacka(0, 260, 0)}));
        const CGeometrijaSipke gb(c.savijenaB ? Poli({CTacka(0, 0, 0), CTacka(0, 260, 0), CTacka(30, 260, 0)})
                                              : Poli({CTacka(0, 0, 0), CTacka(0, 260, 0)}));
        const CId pa = Pozicija(L"B500B", L"16", &ga), pb = Pozicija(L"B500B", L"16", &gb);
        if (c.kukaA)
        {
            CBaseManager mgr;
            auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pa));
            p->SetTipKuke(2, etkKuka);
            mgr.closeobj(p);
        }
        for (const auto& [poz, y] : {std::pair{pa, 0.0}, std::pair{pb, 240.0}})
        {
            auto* b = new CSipka;
            CTransform t;
            t.Transliraj(CVektor(x, y, 0));
            b->SetTransform(t);
            b->SetKolicina(1);
            U(poz, 0, b);
        }
        Answer({L"pt 800,0", L"angle 0"});
        EXPECT_EQ(1, Pokreni(linija, Ok25));
        host::Input().Clear();
        auto pokazivaci = [&](const CId& poz)
        {
            const std::vector<CId> l = Lista(poz, 0);
            std::pair<int, int> p{-1, -1};
            if (l.empty()) return p;
            CBaseManager mgr;
            auto* r = dynamic_cast<CReprezent*>(mgr.getentR(l.back()));
            if (!r) return p;
            p = {r->GetTipPokazivaca(1), r->GetTipPokazivaca(2)};
            mgr.closeent(r);
            return p;
        };
        EXPECT_EQ(std::make_pair(0, c.pokazivacA), pokazivaci(pa));
        EXPECT_EQ(std::make_pair(c.pokazivacB, 0), pokazivaci(pb));
        // The bars go for the next case.
        for (const CId& poz : {pa, pb})
            for (const CId& id : Lista(poz, 0))
            {
                CBaseManager mgr;
                if (S4Entity* e = mgr.getentW(id))
                {
                    e->erase();
                    mgr.closeent(e);
                }
            }
    }
}

// The section symbol after the run: both ends marked whatever the settings say, turned when
// "Obrni stranu" was ticked in the dialog, on the line as it was given (right to left here, while
// the dialog got it left to right).
TEST_F(VadjenjePresekaPloceRunTest, TheSymbolHasFixedEndsTurnedByTheDialogOnTheLineAsGiven)
{
    Simbol() = 1;
    SerijaPlana();
    const CDuz linija(CTacka(520, 250, 0), CTacka(-20, 250, 0));
    for (int obrni : {0, 1})
    {
        SCOPED_TRACE(obrni);
        const size_t pre = ModelSpace(*m_db).size();
        Answer({L"pt 800,0", L"angle 0", L"pt 900,40", L"pt 950,40"});
        EXPECT_EQ(1, Pokreni(linija,
                             [obrni](Dlg& d)
                             {
                                 EXPECT_EQ(1, Otvoren::Obrnuta(d));
                                 uit::ReplaceText(Item(d, Dlg::kRazmera), L"25");
                                 if (obrni) uit::Click(Item(d, Dlg::kObrniStranu));
                                 uit::Click(Item(d, IDOK));
                             }));
        EXPECT_TRUE(host::Input().Empty());
        host::Input().Clear();
        int izvorista = 0;
        const std::vector<AcDbObjectId> ids = ModelSpace(*m_db);
        for (size_t i = pre; i < ids.size(); ++i)
        {
            CBaseManager mgr;
            auto* iz = dynamic_cast<const CSimbolPresekaIzvoriste*>(mgr.getentR(CId(ids[i])));
            if (!iz) continue;
            ++izvorista;
            const EZavrsetakIzvorista z = obrni ? ezObrnutSimbol : ezSimbol;
            EXPECT_EQ(z, iz->GetZavrsetak1());
            EXPECT_EQ(z, iz->GetZavrsetak2());
            EXPECT_TRUE(iz->GetIzvoriste().GetTeme1().IsEqual(linija.GetTeme1(), CToler::gDefltTol));
            EXPECT_TRUE(iz->GetIzvoriste().GetTeme2().IsEqual(linija.GetTeme2(), CToler::gDefltTol));
            mgr.closeent(iz);
        }
        EXPECT_EQ(1, izvorista);
    }
}

CPovrsina2d Pravougaonik(double a, double b)
{
    CPoliLinija2d kontura;
    Poli({CTacka(0, 0, 0), CTacka(a, 0, 0), CTacka(a, b, 0), CTacka(0, b, 0), CTacka(0, 0, 0)})
        .GetProjektovanuPoli2d(kontura, CToler::gDefltTol);
    int greska = 0;
    return CPovrsina2d(kontura, greska);
}

// A mesh of two sheets 2.15 x 6.00 m overlapping 0.15 m, cut across at y 300: one mesh in cross
// section per cut line, in list 1 of the mesh position (the schedule's mesh tables not marked for
// renewal), each dimensioned; the position's lists gain nothing else.
TEST_F(VadjenjePresekaPloceRunTest, AMeshCutAcrossGivesAMeshInSectionPerSheet)
{
    AKotiranjeInterface::Register([] { return static_cast<AKotiranjeInterface*>(new CBeleznik); });
    gKotirane.clear();
    CId poz;
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        auto* p = new CPozicijaMreze;
        CKarakteristikeMreze q;
        q.SetSipke1(0.008, 0.15);
        q.SetSipke2(0.006, 0.15);
        p->SetKarakteristikeMreze1(q);
        poz = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
    }
    auto* m = new CMreza;
    m->SetOblast(CPovrsina3d(Pravougaonik(415, 600), CTransform()));
    for (double x : {0.0, 200.0})
    {
        CTabla tabla;
        CPovrsina2dSDuzimaSavijanja povrsina;
        povrsina.PostaviPovrsinu2d(Pravougaonik(215, 600));
        tabla.SetPovrsina(povrsina);
        tabla.SetRefTacka(CTacka2d(x, 0));
        m->GetArrTabli().Add(tabla);
    }
    U(poz, 0, m);
    auto tabliceMreza = [&](bool ocisti)
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        const int z = o->SuZaprljaneTablice(COplata::evtMreze);
        if (ocisti) o->OcistiZaprljaneTablice(COplata::evtMreze);
        mgr.closeobj(o);
        return z;
    };
    tabliceMreza(true);
    const size_t pre = Lista(poz, 1).size();
    Answer({L"pt 800,0", L"angle 0"});
    EXPECT_EQ(1, Pokreni(CDuz(CTacka(-20, 300, 0), CTacka(450, 300, 0)), Ok25));
    EXPECT_TRUE(host::Input().Empty());
    host::Input().Clear();
    const std::vector<CId> lista = Lista(poz, 1);
    ASSERT_EQ(pre + 2, lista.size());
    EXPECT_EQ(1u, Lista(poz, 0).size());
    // Added with the schedule's tables left alone.
    EXPECT_EQ(0, tabliceMreza(false));
    ASSERT_EQ(2u, gKotirane.size());
    for (size_t i = 0; i < 2; ++i)
    {
        CBaseManager mgr;
        auto* u = dynamic_cast<CMrezaUPreseku*>(mgr.getentR(lista[pre + i]));
        ASSERT_TRUE(u) << i;
        EXPECT_EQ(0, u->GetSpecifikacija());
        mgr.closeent(u);
        EXPECT_EQ(lista[pre + i], gKotirane[i]);
    }
    AKotiranjeInterface::Register(nullptr);
}

// A hooked bar 5 m long cut along: whole, one representative with both hooks; with "Parcijalni
// presek" its two end pieces, each with the hook of its outer end only.
TEST_F(VadjenjePresekaPloceRunTest, APartialSectionDrawsTheEndPiecesWithTheirOuterHooks)
{
    SerijaPlana();
    const CGeometrijaSipke g(Poli({CTacka(0, 0, 0), CTacka(0, 500, 0)}));
    const CId poz = Pozicija(L"B500B", L"16", &g);
    {
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(poz));
        p->SetTipKuke(1, etkKuka);
        p->SetTipKuke(2, etkKuka);
        mgr.closeobj(p);
    }
    auto* b = new CSipka;
    CTransform t;
    t.Transliraj(CVektor(250.2, 0, 0));
    b->SetTransform(t);
    b->SetKolicina(1);
    const CId sipka = U(poz, 0, b);
    struct
    {
        const char* ime;
        int delimicno;
        std::vector<std::pair<int, int>> kuke;
    } const slucajevi[] = {
        {"whole", 0, {{etkKuka, etkKuka}}},
        {"partial", 1, {{etkKuka, etkSlobodan}, {etkSlobodan, etkKuka}}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        const std::vector<CId> pre = Lista(poz, 0);
        Answer({L"pt 800,0", L"angle 0"});
        EXPECT_EQ(1, Pokreni(CDuz(CTacka(250, -20, 0), CTacka(250, 520, 0)),
                             [&c](Dlg& d)
                             {
                                 uit::ReplaceText(Item(d, Dlg::kRazmera), L"25");
                                 if (c.delimicno != Dlg::gm_bParcijalniPresek)
                                     uit::Click(Item(d, Dlg::kParcijalni));
                                 uit::Click(Item(d, IDOK));
                             }));
        host::Input().Clear();
        std::vector<std::pair<int, int>> kuke;
        for (const CId& id : Lista(poz, 0))
        {
            if (id == sipka || std::find(pre.begin(), pre.end(), id) != pre.end()) continue;
            CBaseManager mgr;
            auto* r = dynamic_cast<CReprezent*>(mgr.getentR(id));
            ASSERT_TRUE(r);
            kuke.push_back({r->GetTipKuke(1), r->GetTipKuke(2)});
            // Whole or in pieces, the representative is drawn with sharp bends, out of the schedule.
            EXPECT_EQ(0, r->GetPrikazZaobljen());
            EXPECT_EQ(0, r->GetSpecifikacija());
            mgr.closeent(r);
        }
        std::sort(kuke.begin(), kuke.end());
        std::vector<std::pair<int, int>> ocekivane = c.kuke;
        std::sort(ocekivane.begin(), ocekivane.end());
        EXPECT_EQ(ocekivane, kuke);
    }
}

// A single bar cut across with the series becomes a single-bar section placed with its jig,
// labelled in the document's default style of cross sections, scaled with the run.
TEST_F(VadjenjePresekaPloceRunTest, ASingleBarCutAcrossBecomesASectionInTheDefaultStyle)
{
    Razmera50();
    SerijaPlana();
    const CId sipka = Sipka(500, 1);
    CId pozicija;
    CString stil;
    {
        CBaseManager mgr;
        const S4Entity* e = mgr.getentR(sipka);
        pozicija = e->GetParent();
        mgr.closeent(e);
        const CDokument* d = CDokument::getR(mgr);
        stil = d->GetStilKoteR().DajDefaultNazivStila(4, 0);
        mgr.closeobj(d);
    }
    ASSERT_FALSE(stil.IsEmpty());
    const size_t pre = ModelSpace(*m_db).size();
    Answer({L"pt 800,0", L"angle 0", L"pt 820,1100", L"pt 860,1100"});
    EXPECT_EQ(1, Pokreni(CDuz(CTacka(250, -20, 0), CTacka(250, 520, 0)), Ok25));
    EXPECT_TRUE(host::Input().Empty());
    host::Input().Clear();
    int preseka = 0;
    const std::vector<AcDbObjectId> ids = ModelSpace(*m_db);
    for (size_t i = pre; i < ids.size(); ++i)
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<const CPoprecniPresek*>(mgr.getentR(CId(ids[i])));
        if (!p) continue;
        ++preseka;
        EXPECT_EQ(stil, p->GetStilKotiranja());
        EXPECT_EQ(pozicija, p->GetParent());
        EXPECT_EQ(1, p->BrojPreseka());
        EXPECT_DOUBLE_EQ(2, p->GetScaleFactor());
        mgr.closeent(p);
    }
    EXPECT_EQ(1, preseka);
}
// While the section is placed, the jig drags the formwork outline and the outline of each
// series cut across with it: one frame at the dragged point.
TEST_F(VadjenjePresekaPloceRunTest, ThePlacementJigDragsTheFormworkAndTheCutSeries)
{
    Razmera50();
    SerijaPlana();
    host::TakeJigDrawings();
    Answer({L"drag 800,0", L"pt 800,0", L"angle 0"});
    EXPECT_EQ(1, Pokreni(CDuz(CTacka(250, -20, 0), CTacka(250, 520, 0)), Ok25));
    host::Input().Clear();
    const auto slike = host::TakeJigDrawings();
    ASSERT_EQ(1u, slike.size());
    // By layer: the outline of the bars' extents at scale 2, then the series' bar line in its
    // middle, the bars' 480 drawn 960 long.
    EXPECT_EQ("polyline c256 m0 810.4,0,0 810.4,970.4,0\n"
              "polyline c256 m0 810.4,970.4,0 800,970.4,0\n"
              "polyline c256 m0 800,970.4,0 800,0,0\n"
              "polyline c256 m0 800,0,0 810.4,0,0\n"
              "polyline c256 m0 805.2,5.2,0 805.2,965.2,0\n",
              uzorak::Opis(slike[0]));
}

// What a run draws for a plan series and a single bar cut across, placed at 0 degrees in a 1:50
// drawing at scale 25: every new entity's kind and primitives.
TEST_F(VadjenjePresekaPloceRunTest, WhatARunDrawsForASeriesAndABarCutAcross)
{
    Razmera50();
    SerijaPlana();
    Sipka(500, 1);
    const size_t pre = ModelSpace(*m_db).size();
    Answer({L"pt 800,0", L"angle 0", L"pt 820,1100", L"pt 860,1100"});
    EXPECT_EQ(1, Pokreni(CDuz(CTacka(250, -20, 0), CTacka(250, 520, 0)), Ok25));
    EXPECT_TRUE(host::Input().Empty());
    host::Input().Clear();
    std::string zapis;
    zapis += OpisOd(*m_db, pre);
    uzorak::Proveri("cmdsections/tests/uzorci/VadjenjePresekaPloce.txt", zapis);
}

// A variable position of Ø12 bars along y over the trapezoid (0,0) (500,0) (500,450) (0,300),
// its series line at y 150 spaced 50, with its series in plan cut across at y 100, whole and
// partial: a series in cross section in list 1 of the position (out of the schedule, not the
// original one) and what the run draws, every new entity's kind and primitives.
TEST_F(VadjenjePresekaPloceRunTest, WhatARunDrawsForAVariableSeriesCutAcross)
{
    Razmera50();
    COblastSerije oblast;
    ASSERT_TRUE(oblast.Init(
        Poli({CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 450, 0), CTacka(0, 300, 0), CTacka(0, 0, 0)}),
        1, CToler::gDefltTol));
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(500, 150, 0), CTacka(0, 150, 0)), CVektor::zVektor, CToler::gDefltTol);
    ASSERT_TRUE(oblast.NapraviLinijuSerije(linija, -1, CToler::gDefltTol, 0));
    ASSERT_TRUE(linija.SetRazmakNaSegmentu(0, 50));
    auto* p = new CVarPozicijaSipke;
    p->SetRedniBr(m_nSledeciBroj++);
    p->SetStrCelik(L"B500B");
    p->SetStrOblArm(L"12");
    p->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(0, 300, 0)})));
    p->SetOblastLinijuSerije(oblast, linija, 1, 0);
    CId poz;
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        poz = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
    }
    auto* s = new CPromSerijaUosnovi;
    s->SetOblastSerije(oblast);
    s->SetLinijaSerije(linija);
    U(poz, 1, s);
    std::string zapis;
    for (int delimicno : {0, 1})
    {
        SCOPED_TRACE(delimicno);
        const size_t pre = ModelSpace(*m_db).size();
        const size_t serijaPre = Lista(poz, 1).size();
        Answer({L"pt 800,0", L"angle 0"});
        EXPECT_EQ(1, Pokreni(CDuz(CTacka(-20, 100, 0), CTacka(520, 100, 0)),
                             [delimicno](Dlg& d)
                             {
                                 uit::ReplaceText(Item(d, Dlg::kRazmera), L"25");
                                 if (delimicno != Dlg::gm_bParcijalniPresek)
                                     uit::Click(Item(d, Dlg::kParcijalni));
                                 uit::Click(Item(d, IDOK));
                             }));
        EXPECT_TRUE(host::Input().Empty());
        host::Input().Clear();
        const std::vector<CId> serije = Lista(poz, 1);
        ASSERT_EQ(serijaPre + 1, serije.size());
        {
            CBaseManager mgr;
            auto* u = dynamic_cast<CPromSerijaUpoprecnomPreseku*>(mgr.getentR(serije.back()));
            ASSERT_TRUE(u);
            EXPECT_EQ(0, u->GetSpecifikacija());
            EXPECT_EQ(0, u->GetOriginalna());
            mgr.closeent(u);
        }
        zapis += delimicno ? "== partial\n" : "== whole\n";
        zapis += OpisOd(*m_db, pre);
    }
    uzorak::Proveri("cmdsections/tests/uzorci/VadjenjePresekaPloceVarijabilna.txt", uzorak::BezSitnih(zapis));
}

// The plan normal comes from the first cut series or mesh only: a plan series tilted 10 degrees
// about y alone, the same series drawn before a flat mesh (its tilt holds) and after it (the
// mesh's plane and the line as picked hold), cut across by the line at x 250; what each run
// draws, every new entity's kind and primitives.
TEST_F(VadjenjePresekaPloceRunTest, TheFirstCutSeriesOrMeshGivesThePlanNormal)
{
    Razmera50();
    CId pozMreze;
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        auto* p = new CPozicijaMreze;
        CKarakteristikeMreze q;
        q.SetSipke1(0.008, 0.15);
        q.SetSipke2(0.006, 0.15);
        p->SetKarakteristikeMreze1(q);
        pozMreze = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
    }
    const auto mreza = [&]
    {
        auto* m = new CMreza;
        m->SetOblast(CPovrsina3d(Pravougaonik(415, 600), CTransform()));
        CTabla tabla;
        CPovrsina2dSDuzimaSavijanja povrsina;
        povrsina.PostaviPovrsinu2d(Pravougaonik(415, 600));
        tabla.SetPovrsina(povrsina);
        m->GetArrTabli().Add(tabla);
        return U(pozMreze, 0, m);
    };
    const auto serija = [&]
    { return Serija(m_poz1, CDuz(CTacka(250, 10, 0), CTacka(250, 490, 0)), 15, 1, 10); };
    const struct
    {
        const char* ime;
        std::function<std::vector<CId>()> crtez;
    } slucajevi[] = {
        {"tilted series alone", [&] { return std::vector<CId>{serija()}; }},
        {"tilted series, then a flat mesh",
         [&] {
             return std::vector<CId>{serija(), mreza()};
         }},
        {"a flat mesh, then the tilted series",
         [&] {
             return std::vector<CId>{mreza(), serija()};
         }},
    };
    std::string zapis;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        for (const AcDbObjectId& id : ModelSpace(*m_db))
        {
            AcDbEntity* e = nullptr;
            if (acdbOpenAcDbEntity(e, id, AcDb::kForWrite) != Acad::eOk) continue;
            e->erase();
            e->close();
        }
        c.crtez();
        const size_t pre = ModelSpace(*m_db).size();
        Answer({L"pt 800,0", L"angle 0"});
        EXPECT_EQ(1, Pokreni(CDuz(CTacka(250, -20, 0), CTacka(250, 520, 0)), Ok25));
        EXPECT_TRUE(host::Input().Empty());
        host::Input().Clear();
        zapis += std::string("== ") + c.ime + "\n";
        zapis += OpisOd(*m_db, pre);
    }
    uzorak::Proveri("cmdsections/tests/uzorci/VadjenjePresekaPloceNormala.txt", uzorak::BezSitnih(zapis));
}

} // namespace
} // namespace VadjenjePresekaPloceTests
