// Section symbols placed by SPresek and by the placement other commands call: the proposed
// label and its alphabet, the keywords of the position prompt, the scale, the end marks and the
// gap from the settings, the start beside a drawn section, what Esc, Enter and Izlaz leave, and
// the settings kept in both registry branches.
#include "cmdsections/KomandePoprecnogPreseka.h"
#include "cmdsections/PodaciSimbolaPreseka.h"
#include "cmdsections/SimbolPresekaJig.h"
#include "BrojPojava.h"
#include "command/core/KotiranjeInterface.h"
#include "coresvc/RegUtility.h"
#include "coresvc/RegistryNames.h"
#include "host/AcEdJig.h"
#include "testkit/CrtezFixture.h"
#include "testkit/ScratchFolder.h"
#include "entitystore/Simbol.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDbLine.h"
#include "os/Registry.h"
#include "settings/Funkcionalnost.h"

#include "ZapisPreseka.h"
#include "host/AcGiWorldDraw.h"
#include "testkit/OpisPrimitiva.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace SimbolPresekaJigTests
{
namespace
{
CPodaciSimbolaPreseka& Podesavanja()
{
    return CPerzistentniPodaciSimbolaPreseka::Instance();
}

bool Isti(const CTacka& a, const CTacka& b)
{
    return a.IsEqual(b, CToler::gDefltTol);
}

struct SPar
{
    int brojIzvorista = 0, brojOdredista = 0;
    CId izvoriste, odrediste, vezaIzvorista, vezaOdredista;
    CDuz linija;
    int zavrsetak1 = -1, zavrsetak2 = -1;
    double pocetakRupe = 0, duzinaRupe = 0;
    CString labela, stil;
    CTacka pozicija;
    CVektor pravac, normala;
    double faktor = 0;
};

// A drawing of scale 50 and fresh settings.
class SimbolPresekaJigTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CrtezFixture::SetUp());
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetRazmera(50);
        m_strStil =
            d->GetStilKoteR().DajDefaultNazivStila(static_cast<int>(EKlasaStilaKotiranja::SimbolPreseka), 0);
        mgr.closeobj(d);
        Podesavanja() = CPodaciSimbolaPreseka();
        m_bOpcija = CFunkcionalnost::getR().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka;
    }
    void TearDown() override
    {
        CFunkcionalnost::getW().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka = m_bOpcija;
        AKotiranjeInterface::Register(nullptr);
        CrtezFixture::TearDown();
    }

    // The symbols of model space.
    SPar Par() const
    {
        SPar p;
        CBaseManager mgr;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
        {
            const S4Entity* e = mgr.getentR(CId(id));
            if (const auto* i = dynamic_cast<const CSimbolPresekaIzvoriste*>(e))
            {
                ++p.brojIzvorista;
                p.izvoriste = CId(id);
                p.vezaIzvorista = i->GetOdrediste();
                p.linija = i->GetIzvoriste();
                p.zavrsetak1 = i->GetZavrsetak1();
                p.zavrsetak2 = i->GetZavrsetak2();
                p.pocetakRupe = i->GetParamPocetkaRupe();
                p.duzinaRupe = i->GetParamDuzinaRupe();
            }
            else if (const auto* o = dynamic_cast<const CSimbolPresekaOdrediste*>(e))
            {
                ++p.brojOdredista;
                p.odrediste = CId(id);
                p.vezaOdredista = o->GetIzvoriste();
                p.labela = o->GetLabela();
                p.stil = o->GetStilKotiranja();
                p.pozicija = o->GetPozicijaOdredista();
                p.pravac = o->GetPravacOdredista();
                p.normala = o->GetNormala();
                p.faktor = o->GetScaleFactor();
            }
            mgr.closeent(e);
        }
        return p;
    }
    size_t BrojSimbola() const
    {
        const SPar p = Par();
        return p.brojIzvorista + p.brojOdredista;
    }
    static void SPresekSa(std::initializer_list<const wchar_t*> odgovori)
    {
        host::ClearCommandLineOutput();
        for (const wchar_t* o : odgovori)
            host::Input().Push(o);
        SPresek();
        EXPECT_TRUE(host::Input().Empty());
    }

    CString m_strStil;
    int m_bOpcija = 1;
};

struct SLazniKotiranje : AKotiranjeInterface
{
    static inline int s_nVrsta = -100;
    static inline CString s_strPre;
    void Kotiraj(const CId&, bool) override {}
    bool IzaberiStilKote(SEditRefInfo* tip, CString* stil) override
    {
        s_nVrsta = tip->Tip();
        s_strPre = *stil;
        *stil = L"Drugi";
        return true;
    }
    static AKotiranjeInterface* Napravi() { return new SLazniKotiranje; }
};
} // namespace

// Two points, a point and an angle: a linked pair in model space, the target at the point
// turned by the angle, labelled with the proposal "1"; the next run proposes "2".
TEST_F(SimbolPresekaJigTest, SPresekPlacesALinkedPair)
{
    SPresekSa({L"pt 0,0", L"pt 100,0", L"pt 50,30", L"angle 30"});
    const std::wstring izlaz = Output();
    EXPECT_EQ(1, Broj(izlaz, L"\nPozicija teksta [Set/Izlaz/Razmera<1:50>/Labela<1>] <Izlaz>:"));
    EXPECT_EQ(1, Broj(izlaz, L"Pravac teksta:"));
    const SPar p = Par();
    ASSERT_EQ(1, p.brojIzvorista);
    ASSERT_EQ(1, p.brojOdredista);
    EXPECT_EQ(p.odrediste, p.vezaIzvorista);
    EXPECT_EQ(p.izvoriste, p.vezaOdredista);
    EXPECT_TRUE(Isti(CTacka(100, 0, 0), p.linija.GetTeme1()));
    EXPECT_TRUE(Isti(CTacka(0, 0, 0), p.linija.GetTeme2()));
    EXPECT_TRUE(Isti(CTacka(50, 30, 0), p.pozicija));
    const double ugao = std::numbers::pi / 6;
    EXPECT_TRUE(p.pravac.IsEqual(CVektor(std::cos(ugao), std::sin(ugao), 0), CToler::gDefltTol));
    EXPECT_TRUE(p.normala == CVektor::zVektor);
    EXPECT_EQ(CString(L"1"), p.labela);
    EXPECT_EQ(m_strStil, p.stil);
    EXPECT_EQ(ezSimbol, p.zavrsetak1);
    EXPECT_EQ(ezSimbol, p.zavrsetak2);
    EXPECT_DOUBLE_EQ(-1, p.pocetakRupe);
    EXPECT_DOUBLE_EQ(1, p.faktor);
    EXPECT_EQ(CString(L"1"), Podesavanja().m_strLabela);

    SPresekSa({L"pt 0,0", L"pt 0,100", L"enter"});
    EXPECT_EQ(1, Broj(Output(), L"Labela<2>] <Izlaz>:"));
    EXPECT_EQ(2u, BrojSimbola());
    // The proposal follows the remembered label only, not the labels in the drawing.
    Podesavanja().m_strLabela.Empty();
    SPresekSa({L"pt 0,0", L"pt 0,100", L"kw I"});
    EXPECT_EQ(1, Broj(Output(), L"Labela<1>] <Izlaz>:"));

    // The saved drawing holds the pair, linked.
    std::unique_ptr<AcDbDatabase> procitan = SavedAndRead();
    int izvorista = 0, odredista = 0;
    CBaseManager mgr(procitan.get());
    for (const AcDbObjectId& id : ModelSpace(*procitan))
    {
        const S4Entity* e = mgr.getentR(CId(id));
        if (const auto* i = dynamic_cast<const CSimbolPresekaIzvoriste*>(e))
        {
            ++izvorista;
            const S4Entity* o = mgr.getentR(i->GetOdrediste());
            EXPECT_TRUE(dynamic_cast<const CSimbolPresekaOdrediste*>(o));
            mgr.closeent(o);
        }
        odredista += dynamic_cast<const CSimbolPresekaOdrediste*>(e) != nullptr;
        mgr.closeent(e);
    }
    EXPECT_EQ(1, izvorista);
    EXPECT_EQ(1, odredista);
}

// While the text's direction is dragged, the target drawn turns with the cursor: the same
// direction from two points draws the same, a quarter turn draws otherwise.
TEST_F(SimbolPresekaJigTest, TheDraggedDirectionTurnsTheTargetDrawn)
{
    host::TakeJigDrawings();
    SPresekSa({L"pt 0,0", L"pt 100,0", L"pt 50,30", L"drag 50,60", L"drag 80,30", L"drag 50,100",
               L"drag 90,30", L"angle 30"});
    const auto slike = host::TakeJigDrawings();
    ASSERT_EQ(4u, slike.size());
    std::vector<std::string> opisi;
    for (const auto& s : slike)
        opisi.push_back(uzorak::Opis(s));
    EXPECT_EQ(opisi[0], opisi[2]);
    EXPECT_EQ(opisi[1], opisi[3]);
    EXPECT_NE(opisi[0], opisi[1]);
    // The typed angle ends it: the placed target points at 30 degrees.
    const double ugao = std::numbers::pi / 6;
    EXPECT_TRUE(Par().pravac.IsEqual(CVektor(std::cos(ugao), std::sin(ugao), 0), CToler::gDefltTol));
}

// Letters propose the first letter of the interface alphabet, then the second.
TEST_F(SimbolPresekaJigTest, LettersProposeAThenB)
{
    Podesavanja().m_nTipAlfabeta = 1;
    SPresekSa({L"pt 0,0", L"pt 100,0", L"pt 50,30", L"angle 0"});
    EXPECT_EQ(CString(L"A"), Par().labela);
    SPresekSa({L"pt 0,0", L"pt 100,0", L"kw I"});
    EXPECT_EQ(1, Broj(Output(), L"Labela<B>]"));
}

// Razmera 25 in a drawing of 50 scales the target by 2 about its position; values outside 0.01
// to 10000 and a cancelled answer leave the scale and ask the position again.
TEST_F(SimbolPresekaJigTest, ScaleOfTheSection)
{
    SPresekSa({L"pt 0,0", L"pt 100,0", L"kw R", L"real 0.005", L"kw R", L"real 20000", L"kw R", L"esc",
               L"kw R", L"real 0.01", L"kw R", L"real 10000", L"kw R", L"real 25", L"pt 10,10", L"angle 0"});
    const std::wstring izlaz = Output();
    EXPECT_EQ(4, Broj(izlaz, L"Razmera<1:50>/"));
    EXPECT_EQ(1, Broj(izlaz, L"Razmera<1:0.01>/"));
    EXPECT_EQ(1, Broj(izlaz, L"Razmera<1:10000>/"));
    EXPECT_EQ(1, Broj(izlaz, L"Razmera <10000>"));
    EXPECT_EQ(1, Broj(izlaz, L"Razmera<1:25>/"));
    const SPar p = Par();
    EXPECT_DOUBLE_EQ(2, p.faktor);
    EXPECT_TRUE(Isti(CTacka(10, 10, 0), p.pozicija));
}

// A typed label: C gives letters, A-1 is still given to the symbol but the remembered label
// returns to the saved one; an empty answer takes the default.
TEST_F(SimbolPresekaJigTest, TypedLabels)
{
    struct Slucaj
    {
        const char* ime;
        const wchar_t* tekst;
        const wchar_t* zapamcena;
        int tip;
    };
    const Slucaj slucajevi[] = {
        {"letter", L"text C", L"C", 1},
        {"neither", L"text A-1", L"7", 0},
        {"number", L"text 12", L"12", 0},
        {"empty: the default", L"enter", L"8", 0},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Podesavanja() = CPodaciSimbolaPreseka();
        Podesavanja().m_strLabela = L"7";
        SPresekSa({L"pt 0,0", L"pt 100,0", L"kw L", s.tekst, L"kw I"});
        EXPECT_EQ(1, Broj(Output(), L"Labela<8>: "));
        EXPECT_EQ(CString(s.zapamcena), Podesavanja().m_strLabela);
        EXPECT_EQ(s.tip, Podesavanja().m_nTipAlfabeta);
        EXPECT_EQ(0u, BrojSimbola());
    }
    Podesavanja() = CPodaciSimbolaPreseka();
    SPresekSa({L"pt 0,0", L"pt 100,0", L"kw L", L"text C", L"pt 5,5", L"angle 0"});
    EXPECT_EQ(CString(L"C"), Par().labela);
    EXPECT_EQ(1, Broj(Output(), L"/Labela<C>] <Izlaz>:"));
}

// Set asks the style of the section symbol kind with the current name; without a registered
// interface the keyword does nothing.
TEST_F(SimbolPresekaJigTest, SetChoosesTheStyle)
{
    SPresekSa({L"pt 0,0", L"pt 100,0", L"kw S", L"kw I"});
    EXPECT_EQ(2, Broj(Output(), L"Pozicija teksta"));
    AKotiranjeInterface::Register(&SLazniKotiranje::Napravi);
    SPresekSa({L"pt 0,0", L"pt 100,0", L"kw S", L"pt 5,5", L"angle 0"});
    EXPECT_EQ(SEditRefInfo::etSimbolPreseka, SLazniKotiranje::s_nVrsta);
    EXPECT_EQ(m_strStil, SLazniKotiranje::s_strPre);
    EXPECT_EQ(CString(L"Drugi"), Par().stil);
}

// What leaving at each step adds and remembers: nothing added; Esc at the position restores the
// saved label, Esc at the direction and Izlaz or Enter keep the proposal.
TEST_F(SimbolPresekaJigTest, LeavingAddsNothing)
{
    struct Slucaj
    {
        const char* ime;
        std::vector<const wchar_t*> odgovori;
        const wchar_t* zapamcena;
    };
    const std::vector<Slucaj> slucajevi = {
        {"Enter at the position", {L"pt 0,0", L"pt 100,0", L"enter"}, L"4"},
        {"Izlaz", {L"pt 0,0", L"pt 100,0", L"kw I"}, L"4"},
        {"Esc at the position", {L"pt 0,0", L"pt 100,0", L"esc"}, L"3"},
        {"Esc at the direction", {L"pt 0,0", L"pt 100,0", L"pt 5,5", L"esc"}, L"4"},
        {"Esc at the line", {L"pt 0,0", L"esc"}, L"3"},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Podesavanja().m_strLabela = L"3";
        host::ClearCommandLineOutput();
        for (const wchar_t* o : s.odgovori)
            host::Input().Push(o);
        SPresek();
        EXPECT_EQ(0u, BrojSimbola());
        EXPECT_EQ(CString(s.zapamcena), Podesavanja().m_strLabela);
    }
}

// For other commands: with ids and the option off nothing runs; fixed ends give both marks,
// turned with the flag; Jednodelan 0 gives the gap; the target starts above the drawn section;
// a given label sets the alphabet by its kind, an empty one takes the proposal.
TEST_F(SimbolPresekaJigTest, PlacementForOtherCommands)
{
    CId linija;
    {
        CBaseManager mgr;
        AcDbBlockTable* blokovi = nullptr;
        m_db->getBlockTable(blokovi, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blokovi->close();
        auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 40, 0));
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(id, l));
        l->close();
        model->close();
        linija = CId(id);
    }
    OCArray<AcDbObjectId> ids;
    ids.Add(linija.GetObjectId());
    const CDuz rez(CTacka(50, -10, 0), CTacka(50, 50, 0));

    CFunkcionalnost::getW().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka = 0;
    host::ClearCommandLineOutput();
    RunSimbolPresekaJig(0, 0, rez, ids, 25, 0, CString());
    EXPECT_EQ(0, Broj(Output(), L"Pozicija teksta"));
    Answer({L"kw I"});
    RunSimbolPresekaJig(0, 0, rez, OCArray<AcDbObjectId>(), 25, 0, CString());
    EXPECT_EQ(1, Broj(Output(), L"Pozicija teksta"));
    CFunkcionalnost::getW().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka = 1;

    struct Slucaj
    {
        const char* ime;
        int fiksni, obrnuto, zavrsetak, jednodelan;
        int zadata;
        const wchar_t* labela;
        int ocekivan1, ocekivan2;
        double pocetakRupe, duzinaRupe;
        const wchar_t* naSimbolu;
        const wchar_t* zapamcena;
        int tip;
    };
    const Slucaj slucajevi[] = {
        {"settings", 0, 0, 0, 0, 0, L"", 0, 0, 0.2, 0.6, L"1", L"1", 0},
        {"settings turned", 0, 1, 2, 1, 0, L"", 2, 2, -1, 0, L"1", L"1", 0},
        {"fixed", 1, 0, 0, 1, 1, L"12", 1, 1, -1, 0, L"12", L"12", 0},
        {"fixed and flipped", 1, 1, 0, 1, 1, L"C", 2, 2, -1, 0, L"C", L"C", 1},
        {"label of neither kind", 0, 0, 1, 1, 1, L"A-1", 1, 1, -1, 0, L"A-1", L"1", 0},
        {"empty label", 0, 0, 1, 1, 1, L"", 1, 1, -1, 0, L"1", L"1", 0},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Podesavanja() = CPodaciSimbolaPreseka();
        Podesavanja().m_nZavrsetak1 = Podesavanja().m_nZavrsetak2 = s.zavrsetak;
        Podesavanja().m_bJednodelan = s.jednodelan;
        host::ClearCommandLineOutput();
        Answer({L"enter"});
        CSimbolPresekaJig jig(s.fiksni, s.obrnuto, rez, ids, 25);
        EXPECT_EQ(2, jig.Pokreni(s.zadata, s.labela));
        EXPECT_EQ(1, Broj(Output(), L"\nPozicija teksta [Set/Izlaz/Labela<"));
        const CSimbolPresekaIzvoriste& i = *jig.Sample().Izvoriste();
        const CSimbolPresekaOdrediste& o = *jig.Sample().Odrediste();
        EXPECT_EQ(s.ocekivan1, i.GetZavrsetak1());
        EXPECT_EQ(s.ocekivan2, i.GetZavrsetak2());
        EXPECT_DOUBLE_EQ(s.pocetakRupe, i.GetParamPocetkaRupe());
        EXPECT_DOUBLE_EQ(s.duzinaRupe, i.GetParamDuzinaRupe());
        EXPECT_EQ(CString(s.naSimbolu), o.GetLabela());
        EXPECT_EQ(CString(s.zapamcena), Podesavanja().m_strLabela);
        EXPECT_EQ(s.tip, Podesavanja().m_nTipAlfabeta);
        double a = 0, b = 0;
        o.GetGabaritOdredista(a, b);
        EXPECT_GT(a, 0);
        EXPECT_TRUE(Isti(CTacka(50 - b / 2, 40 + a / 2, 0), o.GetPozicijaOdredista()));
        EXPECT_TRUE(o.GetPravacOdredista() == CVektor::xVektor);
    }
    EXPECT_EQ(0u, BrojSimbola());

    // An empty line places nothing.
    host::ClearCommandLineOutput();
    CSimbolPresekaJig prazan(0, 0, CDuz(CTacka(1, 1, 0), CTacka(1, 1, 0)), ids, 25);
    EXPECT_EQ(-4, prazan.Pokreni(0, CString()));
    EXPECT_EQ(0, Broj(Output(), L"Pozicija teksta"));
}

// The five values are read at first use and written to both branches when the module goes,
// changed or not; the label is not stored. The settings live in a process of their own, which
// sees the registry folder of this one.
TEST(SimbolPresekaPodesavanjaTest, SettingsInBothRegistryBranches)
{
    std::optional<CScratchFolder> folder;
    if (!std::getenv("STV_SIMBOL_REGISTAR"))
    {
        folder.emplace();
        setenv("STV_SIMBOL_REGISTAR", (folder->Path() / "registry").c_str(), 1);
    }
    const std::string registar = std::getenv("STV_SIMBOL_REGISTAR");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("STV_REGISTRY_DIR", registar.c_str(), 1);
            CRegUtility().WriteInt(CPerzistentniPodaciSimbolaPreseka::kSekcija, L"Zavrsetak1", 2, 2, 1);
            CPerzistentniPodaciSimbolaPreseka& p = CPerzistentniPodaciSimbolaPreseka::Instance();
            if (p.m_nZavrsetak1 != 2 || p.m_nZavrsetak2 != 1 || !p.m_strLabela.IsEmpty()) std::exit(3);
            p.m_bUpravanTekst = 1;
            p.m_strLabela = L"Q";
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    unsetenv("STV_SIMBOL_REGISTAR");
    setenv("STV_REGISTRY_DIR", registar.c_str(), 1);
    const CString kljuc = gstrProductKey + L"\\SimbolPreseka";
    struct SVrednost
    {
        const wchar_t* ime;
        DWORD vrednost;
    };
    const SVrednost ocekivane[] = {{L"Zavrsetak1", 2},
                                   {L"Zavrsetak2", 1},
                                   {L"Jednodelan", 1},
                                   {L"UpravanTekst", 1},
                                   {L"TipAlfabeta", 0}};
    for (HKEY grana : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
    {
        HKEY k = nullptr;
        ASSERT_EQ(0, RegOpenKeyExW(grana, kljuc, 0, KEY_READ, &k));
        for (const SVrednost& v : ocekivane)
        {
            DWORD vrednost = 0, velicina = sizeof vrednost, tip = 0;
            EXPECT_EQ(
                0, RegQueryValueExW(k, v.ime, nullptr, &tip, reinterpret_cast<BYTE*>(&vrednost), &velicina))
                << std::wstring(v.ime);
            EXPECT_EQ(v.vrednost, vrednost) << std::wstring(v.ime);
        }
        DWORD velicina = 0;
        EXPECT_NE(0, RegQueryValueExW(k, L"Labela", nullptr, nullptr, nullptr, &velicina));
        RegCloseKey(k);
    }
}
// What a placed pair draws, its source and its target, for a table of settings: both end marks,
// none at the start, turned at the end, a two-part line, upright text and letters.
TEST_F(SimbolPresekaJigTest, WhatAPlacedPairDrawsForEachSetting)
{
    struct Slucaj
    {
        const char* ime;
        std::function<void(CPodaciSimbolaPreseka&)> f;
    };
    const std::vector<Slucaj> slucajevi = {
        {"defaults", [](CPodaciSimbolaPreseka&) {}},
        {"no start mark", [](CPodaciSimbolaPreseka& p) { p.m_nZavrsetak1 = 0; }},
        {"end mark turned", [](CPodaciSimbolaPreseka& p) { p.m_nZavrsetak2 = 2; }},
        {"two-part line", [](CPodaciSimbolaPreseka& p) { p.m_bJednodelan = 0; }},
        {"upright text", [](CPodaciSimbolaPreseka& p) { p.m_bUpravanTekst = 1; }},
        {"letters", [](CPodaciSimbolaPreseka& p) { p.m_nTipAlfabeta = 1; }},
    };
    std::string zapis;
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        for (const AcDbObjectId& id : ModelSpace(*m_db))
        {
            // Erasing one of a pair erases its partner.
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) continue;
            e->erase();
            e->close();
        }
        Podesavanja() = CPodaciSimbolaPreseka();
        s.f(Podesavanja());
        SPresekSa({L"pt 0,0", L"pt 100,0", L"pt 50,30", L"angle 30"});
        const SPar p = Par();
        zapis += std::string("=== ") + s.ime + " label \"" + uzorak::Utf8(p.labela.GetString()) +
                 "\" marks " + std::to_string(p.zavrsetak1) + "/" + std::to_string(p.zavrsetak2) + " gap " +
                 zapispreseka::Broj(p.pocetakRupe) + "+" + zapispreseka::Broj(p.duzinaRupe) + "\n";
        for (const CId& id : {p.izvoriste, p.odrediste})
        {
            AcDbEntity* e = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id.GetObjectId(), AcDb::kForRead));
            AcGiWorldDraw crtez;
            e->worldDraw(&crtez);
            e->close();
            zapis +=
                (id == p.izvoriste ? "source\n" : "target\n") + uzorak::Opis(crtez.geometry().primitives());
        }
    }
    uzorak::Proveri("cmdsections/tests/uzorci/SimbolPresekaJig.txt", zapis);
}

} // namespace SimbolPresekaJigTests
