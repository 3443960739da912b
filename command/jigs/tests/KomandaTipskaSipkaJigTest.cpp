#include "command/jigs/KomandaTipskaSipkaJig.h"
#include "command/KomandaTipskaSipka.h"
#include "command/typical/DlgTipska.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "coresvc/RegUtility.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "os/MessageBox.h"
#include "settings/Funkcionalnost.h"
#include "uicontrols/StavrixMessageBox.h"
#include "testkit/DokumentFixture.h"
#include "testkit/ScratchFolder.h"
#include "ui/TestDriver.h"

#include <memory>

namespace KomandaTipskaSipkaJigTests
{
namespace
{
// A straight bar whose length is free along X.
CTipskiLinEnt Prava()
{
    CPoliLinija2d poli;
    poli.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), CToler::gDefltTol, false);
    OCArray<CPoliLinija2d> polies;
    polies.Add(poli);
    CTipskiLinEnt t;
    t.Init(polies, 1, CToler::gDefltTol);
    t.SetIme(L"S");
    return t;
}

class KomandaTipskaSipkaJigTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        m_buf.m_idOplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        m_buf.m_nBrojPozicije = 1;
        m_buf.m_nKolicina = 2;
        m_buf.m_strCelik = L"B500B";
        m_buf.m_strOblArm = L"12";
    }
    // The positions of the formwork with the world polyline of their first bar.
    struct SPostavljena
    {
        int broj = 0;
        int kolicina = 0;
        CPoliLinija3d poli;
    };
    std::vector<SPostavljena> Postavljene(CId& tekuca)
    {
        std::vector<SPostavljena> v;
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        tekuca = d->GetTekucaPozicija();
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_buf.m_idOplata));
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
        for (int i = 0; i < pozicije->BrojElemenata(); ++i)
        {
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicije->DajId(i)));
            SPostavljena s;
            s.broj = p->GetRedniBroj();
            std::unique_ptr<AEntityIdArray> sipke(p->EntityArrayR(0));
            if (sipke->BrojElemenata() > 0)
                if (auto* b = dynamic_cast<ASipka*>(mgr.getentR(sipke->DajId(0))))
                {
                    s.kolicina = b->GetKolicina();
                    s.poli = p->GetGeometrijuSipke().GetPoliLinija3d();
                    s.poli.Transformisi(b->GetTransform());
                    mgr.closeent(b);
                }
            mgr.closeobj(p);
            v.push_back(s);
        }
        mgr.closeobj(o);
        mgr.closeobj(d);
        return v;
    }
    STipskaTrBuffer m_buf;
    CSavijacGeometrijeSipke m_savijac;
};

// The free length follows the second point; a second point on the insertion point is not taken.
TEST_F(KomandaTipskaSipkaJigTest, TheSecondPointSetsTheFreeLengthAndTheNewPositionIsCurrent)
{
    const struct
    {
        std::initializer_list<const wchar_t*> odgovori;
        CTacka kraj;
    } slucajevi[] = {
        {{L"pt 0,0", L"pt 250,0"}, CTacka(250, 0, 0)},
        {{L"pt 10,10", L"pt 10,10", L"drag 40,10", L"pt 10,90"}, CTacka(10, 90, 0)},
    };
    int n = 0;
    for (const auto& c : slucajevi)
    {
        Answer(c.odgovori);
        CKomandaTipskaSipkaJig jig(Prava(), m_buf, CKomandaTipskaSipkaJig::evSipka, m_savijac);
        ASSERT_EQ(1, jig.DoIt(nullptr));
        ++n;
        CId tekuca;
        const auto v = Postavljene(tekuca);
        ASSERT_EQ((size_t)n, v.size());
        EXPECT_EQ(2, v.back().kolicina);
        ASSERT_EQ(2, v.back().poli.BrojCvorova());
        const CTacka pocetak = n == 1 ? CTacka(0, 0, 0) : CTacka(10, 10, 0);
        EXPECT_LT(v.back().poli.GetCvor(0).GetAcGePoint().distanceTo(pocetak.GetAcGePoint()), 1e-4) << n;
        EXPECT_LT(v.back().poli.GetCvor(1).GetAcGePoint().distanceTo(c.kraj.GetAcGePoint()), 1e-4) << n;
    }
    EXPECT_NE(std::wstring::npos, Output().find(L"\nTacka 1:\nTacka 2:"));
}

TEST_F(KomandaTipskaSipkaJigTest, CancelInAnyStageMakesNothing)
{
    for (auto odgovori : {std::initializer_list<const wchar_t*>{L"esc"}, {L"pt 0,0", L"esc"}, {L"pt 0,0"}})
    {
        Answer(odgovori);
        CKomandaTipskaSipkaJig jig(Prava(), m_buf, CKomandaTipskaSipkaJig::evSipka, m_savijac);
        EXPECT_EQ(0, jig.DoIt(nullptr));
        CId tekuca;
        EXPECT_TRUE(Postavljene(tekuca).empty());
    }
}

// A formwork placement writes its outline and fills the reference points and lengths.
TEST_F(KomandaTipskaSipkaJigTest, AFormworkFillsItsDimensionData)
{
    Answer({L"pt 0,0", L"pt 0,120"});
    CKomandaTipskaSipkaJig jig(Prava(), m_buf, CKomandaTipskaSipkaJig::evOplata, m_savijac);
    SDimensionData data;
    ASSERT_EQ(1, jig.DoIt(&data));
    EXPECT_TRUE(data.m_tIshodiste.GetAcGePoint().isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(data.m_tPravacX.GetAcGePoint().isEqualTo(AcGePoint3d(0, 120, 0)));
    ASSERT_EQ(1, data.m_nizX.GetSize());
    EXPECT_NEAR(120, data.m_nizX[0], 1e-6);
    EXPECT_EQ(0, data.m_nizY.GetSize());
    CId tekuca;
    EXPECT_TRUE(Postavljene(tekuca).empty());
}

// The command refuses an empty database, a full current formwork and a document without one,
// before the dialog opens.
class KomandaTipskaSipkaOdbijanjeTest : public KomandaTipskaSipkaJigTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KomandaTipskaSipkaJigTest::SetUp());
        wchar_t lokalni[260];
        CRegUtility().ReadText(L"Path", L"LocalPath", lokalni, 260, L"", 1);
        m_strLokalni = lokalni;
        const std::wstring folder = m_folder.Path().wstring() + L"/";
        ASSERT_TRUE(CRegUtility().WriteText(L"Path", L"LocalPath", folder.c_str(), 2, 1));
    }
    void TearDown() override
    {
        CRegUtility().WriteText(L"Path", L"LocalPath", m_strLokalni, 2, 1);
        KomandaTipskaSipkaJigTest::TearDown();
    }
    CScratchFolder m_folder;
    CString m_strLokalni;
};

TEST_F(KomandaTipskaSipkaOdbijanjeTest, EmptyDatabaseFullOrMissingFormworkAreRefused)
{
    enum EStanje
    {
        PraznaBaza,
        PunaOplata,
        BezOplate
    };
    const struct
    {
        EStanje stanje;
        const wchar_t* tekst;
        const wchar_t* naslov;
        unsigned ikona;
    } slucajevi[] = {
        {PraznaBaza, L"Baza tipskih sipki je prazna.", L"Upozorenje", MB_ICONWARNING},
        {BezOplate, L"$$U tekucoj oplati nema mesta za novu poziciju.", L"Greska", MB_ICONERROR},
        {PunaOplata, L"$$U tekucoj oplati nema mesta za novu poziciju.", L"Greska", MB_ICONERROR},
    };
    for (const auto& c : slucajevi)
    {
        CBazaTipskihObjekata baza;
        if (c.stanje != PraznaBaza) baza.m_niz.Add(Prava());
        ASSERT_EQ(1, baza.Save(etoSipka));
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            d->SetTekucaOplata(c.stanje == BezOplate ? CId() : m_buf.m_idOplata);
            mgr.closeobj(d);
        }
        if (c.stanje == PunaOplata)
        {
            CBaseManager mgr;
            auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_buf.m_idOplata));
            ASSERT_TRUE(o);
            std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
            for (int broj = 1; broj <= COplata::m_cnMaxPozPoOplati; ++broj)
            {
                auto* p = new CPozicijaSipke;
                p->SetRedniBr(broj);
                ASSERT_FALSE(pozicije->DodajNovi(p, mgr).IsNull());
            }
            mgr.closeobj(o);
        }
        int prikazano = 0;
        ui::test::Driver vozac;
        vozac.ExpectDialog(CStavrixMessageBoxA::IDD,
                           [&](CDialog& d)
                           {
                               ++prikazano;
                               auto& box = static_cast<CStavrixMessageBoxA&>(d);
                               EXPECT_EQ(box.m_strPoruka, CString(c.tekst)) << c.stanje;
                               EXPECT_EQ(box.m_strNaslov, CString(c.naslov)) << c.stanje;
                               EXPECT_EQ(box.m_nStilIkone, c.ikona) << c.stanje;
                               d.EndDialog(IDOK);
                           });
        KomandaTipskaSipka();
        EXPECT_EQ(1, prikazano) << c.stanje;
        // The dialog never opens: it would not match what the driver expects.
        EXPECT_TRUE(vozac.Failures().empty()) << c.stanje;
    }
}

// A shape of two polylines makes two positions; the second takes the first free number above
// the first one's, so that the marks stay unique.
TEST_F(KomandaTipskaSipkaJigTest, TwoPolylinesGiveTwoPositionsOfDifferentNumbers)
{
    CPoliLinija2d a, b;
    a.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), CToler::gDefltTol, false);
    b.DodajSegment(CDuz2d(CTacka2d(0, 100), CTacka2d(100, 100)), CToler::gDefltTol, false);
    OCArray<CPoliLinija2d> polies;
    polies.Add(a);
    polies.Add(b);
    CTipskiLinEnt t;
    t.Init(polies, 1, CToler::gDefltTol);
    // The polylines are equal: with the option on the second asks for the first's position.
    const struct
    {
        int postojeca;
        int odgovor;
        std::vector<int> brojevi;
    } slucajevi[] = {{0, 0, {1, 2}}, {1, IDNO, {1, 2}}, {1, IDYES, {1}}};
    const int bilo = CFunkcionalnost::getR().m_Sipka.m_bPostojecaPozicija;
    for (const auto& c : slucajevi)
    {
        CFunkcionalnost::getW().m_Sipka.m_bPostojecaPozicija = c.postojeca;
        os::ClearMessageBoxLog();
        if (c.odgovor) os::PushMessageBoxAnswer(c.odgovor);
        Answer({L"pt 0,0", L"pt 200,0"});
        CKomandaTipskaSipkaJig jig(t, m_buf, CKomandaTipskaSipkaJig::evSipka, m_savijac);
        ASSERT_EQ(1, jig.DoIt(nullptr));
        CId tekuca;
        auto v = Postavljene(tekuca);
        std::vector<int> brojevi;
        for (const auto& p : v)
            brojevi.push_back(p.broj);
        EXPECT_EQ(c.brojevi, brojevi) << c.postojeca << " " << c.odgovor;
        std::vector<std::wstring> pitanja;
        for (const auto& m : os::MessageBoxLog())
            if (m.text.find(L"Zadata pozicija") != std::wstring::npos) pitanja.push_back(m.text);
        EXPECT_EQ(c.postojeca
                      ? std::vector<std::wstring>{L"Zadata pozicija vec postoji, broj 1.\r\nDa li zelite da "
                                                  L"iskoristite postojecu poziciju ?"}
                      : std::vector<std::wstring>{},
                  pitanja);
        // A fresh formwork for the next case.
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_buf.m_idOplata));
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
        while (pozicije->BrojElemenata() > 0)
            pozicije->UkloniId(pozicije->DajId(0), mgr);
        pozicije.reset();
        mgr.closeobj(o);
    }
    CFunkcionalnost::getW().m_Sipka.m_bPostojecaPozicija = bilo;
}
} // namespace
} // namespace KomandaTipskaSipkaJigTests
