// The dimension jig driven through the host's input queue on bars along x in a drawing of 1:50
// and 0.01 m per unit: picking at a point, fences with and without merging, the text angle
// against the fence, exclusion, the preset forms and what stays after a cancel.
#include "cmdrefs/dimensioning/KotiranjeEntiteta.h"
#include "cmdrefs/ui/DlgIzborStilaKote.h"
#include "cmdrefs/ui/KotaJig.h"
#include "cmdrefs/ui/StatusJiga.h"
#include "cmdrefs/ui/tests/KoteFixture.h"
#include "entitystore/creation/Otvoreno.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "host/ScriptInput.h"
#include "ui/Driver.h"
#include "settings/Funkcionalnost.h"
#include "testkit/ArmaturaFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace KotaJigTests
{
namespace
{
using KotaJigTest = KoteFixture;

TEST_F(KotaJigTest, TwoBarsOnTopOfEachOtherMakeOneDimensionAtThePick)
{
    const CId a = NovaSipka(m_pozicija, 0), b = NovaSipka(m_pozicija, 0);
    Answer({L"pt 30,0", L"drag 40,45", L"pt 40,50", L"angle 0", L"kw Izlaz"});
    CKotaJig jig;
    EXPECT_EQ(0, jig.Pokreni());
    EXPECT_EQ(std::wstring(L"\nPocetna tacka kote [Set/Izlaz/isKljucivanje] <Izlaz>:"
                           L"\nPozicija teksta [Set/Izlaz] <Izlaz>:\nUgao teksta:"
                           L"\nPocetna tacka kote [Set/Izlaz/isKljucivanje] <Izlaz>:"),
              Output());
    const std::vector<CId> kote = Kote();
    ASSERT_EQ(1u, kote.size());
    const SKota k = Procitaj(m_db, kote[0]);
    ASSERT_EQ(2u, k.ids.size());
    EXPECT_TRUE(std::find(k.ids.begin(), k.ids.end(), a) != k.ids.end());
    EXPECT_TRUE(std::find(k.ids.begin(), k.ids.end(), b) != k.ids.end());
    OcekujTacku(CTacka(30, 0, 0), k.tacke[0]);
    OcekujTacku(CTacka(30, 0, 0), k.tacke[1]);
    OcekujTacku(CTacka(40, 50, 0), k.tekst);
    OcekujTacku(CTacka(1, 0, 0), CTacka::origin + k.pravac);
    EXPECT_EQ(int(Sipka), k.klasa);
    CBaseManager mgr(&m_db);
    EXPECT_EQ(DefaultStilPrvogEntiteta(mgr, a), k.stil);
    EXPECT_FALSE(k.stil.IsEmpty());
    // The drag drew the candidate: its underline from the dragged text point, no pointer yet.
    const auto crtezi = host::TakeJigDrawings();
    ASSERT_EQ(1u, crtezi.size());
    bool podvlaka = false, krug = false;
    for (const auto& p : crtezi[0])
    {
        podvlaka |= p.kind == AcGiWorldGeometry::Primitive::kPolyline && !p.points.empty() &&
                    p.points[0].isEqualTo(AcGePoint3d(40, 45, 0));
        krug |= p.kind == AcGiWorldGeometry::Primitive::kCircle;
    }
    EXPECT_TRUE(podvlaka);
    EXPECT_FALSE(krug);
}

TEST_F(KotaJigTest, AnEmptyAnswerAtTheStartEndsLikeIzlaz)
{
    NovaSipka(m_pozicija, 0);
    Answer({L"enter"});
    CKotaJig jig;
    EXPECT_EQ(kPrazanOdgovor, jig.Pokreni());
    EXPECT_TRUE(Kote().empty());
}

// Three parallel bars at y = 0, 10, 20, the fence from (50, -10) to T = (50, 40).
TEST_F(KotaJigTest, AFenceStacksOneDimensionPerBarAlongTheFenceOrMergesThem)
{
    struct Slucaj
    {
        int spajanje;
        bool dvePozicije;
        size_t kota;
    };
    for (const Slucaj s : {Slucaj{0, false, 3}, Slucaj{1, false, 1}, Slucaj{1, true, 3}})
    {
        SCOPED_TRACE(s.spajanje * 10 + s.dvePozicije);
        host::Input().Clear();
        for (const CId& k : Kote())
        {
            CBaseManager mgr(&m_db);
            mgr.removeent(k);
        }
        const CId druga = s.dvePozicije ? NovaPozicija() : m_pozicija;
        const CId bare[3] = {NovaSipka(m_pozicija, 0), NovaSipka(druga, 10), NovaSipka(m_pozicija, 20)};
        CFunkcionalnost::getW().m_Sipka.m_bSpajanjeKota = s.spajanje;
        Answer({L"pt 50,-10", L"pt 50,40", L"angle 0", L"kw Izlaz"});
        CKotaJig jig;
        EXPECT_EQ(0, jig.Pokreni());
        const std::vector<CId> kote = Kote();
        ASSERT_EQ(s.kota, kote.size());
        if (s.kota == 1)
        {
            EXPECT_EQ(3u, Procitaj(m_db, kote[0]).ids.size());
            OcekujTacku(CTacka(50, 40, 0), Procitaj(m_db, kote[0]).tekst);
        }
        else
        {
            // The farthest bar's text at T, the next ones a step of 25 beyond it (one non-empty
            // format in the default bar style: 2 · 2.5 mm · 50 / 0.01 m).
            for (const CId& k : kote)
            {
                const SKota d = Procitaj(m_db, k);
                ASSERT_EQ(1u, d.ids.size());
                const int i = int(std::find(std::begin(bare), std::end(bare), d.ids[0]) - std::begin(bare));
                ASSERT_LT(i, 3);
                OcekujTacku(CTacka(50, 40 + 25.0 * i, 0), d.tekst);
                OcekujTacku(CTacka(50, 10.0 * i, 0), d.tacke[0]);
            }
        }
        for (const CId& b : bare)
        {
            CBaseManager mgr(&m_db);
            mgr.removeent(b);
        }
    }
}

// Two bars at y = 0 and 10, the fence from (50, -10) to T = (50, 40) along y: 80 and 100 degrees
// (10 to the fence) are refused and the texts keep x and their places along the fence; 0 (90 to
// the fence) keeps the step s, 30 and 150 (60 to it) turn them and stack them by s / sin 60.
TEST_F(KotaJigTest, ATextNearlyAlongTheFenceIsRefusedAndTheStackFollowsTheDirection)
{
    NovaSipka(m_pozicija, 0), NovaSipka(NovaPozicija(), 10);
    CFunkcionalnost::getW().m_Sipka.m_bSpajanjeKota = 0;
    struct Slucaj
    {
        const wchar_t* ugao;
        double stepeni, korak;
    };
    // The default bar style has one non-empty format: 2 · 2.5 mm · 50 / 0.01 m.
    const double s = 25;
    for (const Slucaj& c : {Slucaj{L"angle 80", 0, s}, Slucaj{L"angle 30", 30, s / std::sin(M_PI / 3)},
                            Slucaj{L"angle 0", 0, s}, Slucaj{L"angle 100", 0, s},
                            Slucaj{L"angle 150", 150, s / std::sin(M_PI / 3)}})
    {
        SCOPED_TRACE(c.stepeni);
        for (const CId& k : Kote())
        {
            CBaseManager mgr(&m_db);
            mgr.removeent(k);
        }
        host::Input().Clear();
        Answer({L"pt 50,-10", L"pt 50,40", c.ugao, L"kw Izlaz"});
        CKotaJig jig;
        EXPECT_EQ(0, jig.Pokreni());
        const std::vector<CId> kote = Kote();
        ASSERT_EQ(2u, kote.size());
        for (const CId& k : kote)
        {
            const SKota d = Procitaj(m_db, k);
            EXPECT_NEAR(std::cos(c.stepeni * M_PI / 180), d.pravac.GetX(), 1e-9);
            // The bar at y = 0 is the farther one from T.
            const int i = d.tacke.at(0).GetY() > 5 ? 1 : 0;
            OcekujTacku(CTacka(50, 40 + i * c.korak, 0), d.tekst);
        }
    }
}

TEST_F(KotaJigTest, AnExcludedBarIsSkippedByAFenceButTakenAtAPoint)
{
    const CId a = NovaSipka(m_pozicija, 0), b = NovaSipka(NovaPozicija(), 10);
    CFunkcionalnost::getW().m_Sipka.m_bSpajanjeKota = 0;
    Answer({L"kw isKljucivanje", (L"select " + std::wstring(b.GetObjectId().handle().text())).c_str(),
            L"pt 50,-10", L"pt 50,40", L"angle 90", L"pt 20,10", L"pt 20,60", L"angle 0", L"kw Izlaz"});
    CKotaJig jig;
    EXPECT_EQ(0, jig.Pokreni());
    ASSERT_EQ(1, jig.Iskljuceni().GetSize());
    EXPECT_EQ(b, jig.Iskljuceni()[0]);
    const std::vector<CId> kote = Kote();
    ASSERT_EQ(2u, kote.size());
    EXPECT_EQ(a, Procitaj(m_db, kote[0]).ids.at(0));
    EXPECT_EQ(b, Procitaj(m_db, kote[1]).ids.at(0));
}

TEST_F(KotaJigTest, DimensionsMadeStayAfterACancel)
{
    NovaSipka(m_pozicija, 0);
    Answer({L"pt 30,0", L"pt 40,50", L"angle 0"});
    CKotaJig jig;
    EXPECT_EQ(AcEdJig::kCancel, jig.Pokreni());
    EXPECT_EQ(1u, Kote().size());
}

TEST_F(KotaJigTest, PresetForms)
{
    const CId a = NovaSipka(m_pozicija, 0);
    CPodaciFunk_Sipka& f = CFunkcionalnost::getW().m_Sipka;
    const CPodaciFunk_Sipka sacuvana = f;
    // Procedure 2 of bars, and procedure 0 forced to 3: one pick for the text, the dimension at
    // the nearest or the orthogonal point, then the angle, and the end.
    struct Slucaj
    {
        EProceduraKotiranja procedura;
        bool forsirano;
        const wchar_t* tekst;
        CTacka prikacena;
    };
    for (const Slucaj& c : {Slucaj{epkDveTackeNajbliza, false, L"pt 130,20", CTacka(100, 0, 0)},
                            Slucaj{epkNema, true, L"pt 30,20", CTacka(30, 0, 0)}})
    {
        SCOPED_TRACE(int(c.procedura));
        for (const CId& k : Kote())
        {
            CBaseManager mgr(&m_db);
            mgr.removeent(k);
        }
        host::Input().Clear();
        Output();
        f.m_eProceduraKotiranja = c.procedura;
        Answer({c.tekst, L"angle 90"});
        std::unique_ptr<CKotaJig> jig(c.forsirano ? new CKotaJig(a, 3) : new CKotaJig(a));
        EXPECT_EQ(0, jig->Pokreni());
        EXPECT_EQ(std::wstring(L"\nPozicija teksta [Set/Izlaz/isKljucivanje] <Izlaz>:\nUgao teksta:"),
                  Output());
        const std::vector<CId> kote = Kote();
        ASSERT_EQ(1u, kote.size());
        const SKota k = Procitaj(m_db, kote[0]);
        OcekujTacku(c.prikacena, k.tacke.at(0));
        OcekujTacku(CTacka(std::wcstod(c.tekst + 3, nullptr), 20, 0), k.tekst);
        EXPECT_NEAR(1, k.pravac.GetY(), 1e-9);
    }
    f.m_eProceduraKotiranja = epkTriTacke;
    {
        // A spiral without the spiral procedure, not forced; a position is no instance.
        f.m_bProceduraKotiranjaSpirale = 0;
        const CId spirala = U(m_spirala, 0, new CSipka);
        CKotaJig jig(spirala);
        EXPECT_EQ(AcEdJig::kCancel, jig.Pokreni());
        CKotaJig pozicija(m_pozicija);
        EXPECT_EQ(AcEdJig::kCancel, pozicija.Pokreni());
        EXPECT_EQ(std::wstring(), Output());
    }
    f = sacuvana;
}

// Answers dialogs from the input queue and notes the mode of each style dialog.
struct SVozac : host::ScriptDriver
{
    std::vector<int> modovi;
    void OnDialog(CDialog& d) override
    {
        if (d.GetTemplateId() == CDlgIzborStilaKote::IDD)
            modovi.push_back(static_cast<CDlgIzborStilaKote&>(d).m_nMod);
        host::ScriptDriver::OnDialog(d);
    }
};

// "Set" without a candidate shows the current styles (mode 0), with one the style of its class
// (mode 1); the style chosen there is the one the dimension gets.
TEST_F(KotaJigTest, SetChoosesTheCurrentStyles)
{
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(Sipka);
        ASSERT_TRUE(lista->Add(0));
        ASSERT_TRUE(lista->SetName(lista->Count() - 1, L"Drugi"));
        mgr.closeobj(d);
    }
    const CString bio = CDefaultStilKoteEntiteta::Objekat().Daj(Sipka, 0);
    SVozac vozac;
    ui::Driver* pre = ui::GetDriver();
    ui::SetDriver(&vozac);
    NovaSipka(m_pozicija, 0);
    const std::wstring izbor =
        L"item " + std::to_wstring(CDlgIzborStilaKote::kGrupe[Sipka].idKombo) + L" \"Drugi\"";
    for (const wchar_t* l : {L"kw Set", L"dialog 1004", L"ok", L"pt 30,0", L"kw Set", L"dialog 1004",
                             izbor.c_str(), L"ok", L"pt 40,50", L"angle 0", L"kw Izlaz"})
        host::Input().Push(l, 1);
    CKotaJig jig;
    EXPECT_EQ(0, jig.Pokreni());
    EXPECT_FALSE(host::Input().Failed()) << host::Input().Failure();
    ui::SetDriver(pre);
    CDefaultStilKoteEntiteta::Objekat().Postavi(Sipka, bio, 0);
    EXPECT_EQ((std::vector<int>{0, 1}), vozac.modovi);
    const std::vector<CId> kote = Kote();
    ASSERT_EQ(1u, kote.size());
    EXPECT_EQ(CString(L"Drugi"), Procitaj(m_db, kote[0]).stil);
}

} // namespace
} // namespace KotaJigTests
