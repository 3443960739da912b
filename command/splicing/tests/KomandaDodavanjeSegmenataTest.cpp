// The command Dodseg: segments at the end of a bar nearer to the pick, on the whole position, on
// a representative alone or on a mesh in section, and the picks it passes by.
#include "testkit/ArmaturaFixture.h"
#include "command/splicing/KomandaDodavanjeSegmenata.h"
#include "entitystore/Reprezent.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace KomandaDodavanjeSegmenataTests
{
namespace
{
const wchar_t kIzbor[] = L"\nSelektovanje sipke ili mreze u preseku:";
const wchar_t kPogresna[] = L"\nPogresna selekcija.";

std::vector<CTacka> Cvorovi(const CGeometrijaSipke& g)
{
    std::vector<CTacka> cvorovi;
    for (int i = 0; i < g.GetPoliLinija3d().BrojCvorova(); ++i)
        cvorovi.push_back(g.GetPoliLinija3d().GetCvor(i));
    return cvorovi;
}

void OcekujCvorove(const std::vector<CTacka>& ocekivani, const std::vector<CTacka>& cvorovi, const char* opis)
{
    ASSERT_EQ(ocekivani.size(), cvorovi.size()) << opis;
    for (size_t i = 0; i < cvorovi.size(); ++i)
        EXPECT_TRUE(ocekivani[i].IsEqual(cvorovi[i], CToler::gDefltTol))
            << opis << " node " << i << ": " << cvorovi[i].GetX() << "," << cvorovi[i].GetY();
}

size_t Prebroj(const std::wstring& tekst, const std::wstring& deo)
{
    size_t broj = 0;
    for (size_t i = tekst.find(deo); i != std::wstring::npos; i = tekst.find(deo, i + deo.size()))
        ++broj;
    return broj;
}

// Position 7 of three straight bars (0, 0)-(1200, 0).
class KomandaDodavanjeSegmenataTest : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ArmaturaFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        {
            CBaseManager mgr(&m_db);
            auto* p = static_cast<CPozicijaSipke*>(mgr.getobjW(m_poli));
            p->SetRedniBr(7);
            p->SetGeometrijuSipke(Ravna(1200));
            mgr.closeobj(p);
        }
        for (CId& s : m_sipke)
            s = U(m_poli, 0, new CSipka);
    }
    // Along x, from 0 to the length.
    static CGeometrijaSipke Ravna(double duzina)
    {
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(duzina, 0, 0)}), CToler::gDefltTol);
        return g;
    }
    // The pick line of the entity at the point "x,y".
    static std::wstring Pick(const CId& id, const std::wstring& tacka)
    {
        return std::wstring(L"pick ").append(id.GetObjectId().handle().text()).append(L" @").append(tacka);
    }
    void Pokreni(const std::vector<std::wstring>& odgovori)
    {
        for (const std::wstring& o : odgovori)
            host::Input().Push(o);
        KomandaDodavanjeSegmenata();
    }
    CGeometrijaSipke Pozicije(const CId& id)
    {
        CBaseManager mgr(&m_db);
        const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(id));
        const CGeometrijaSipke g = p->GetGeometrijuSipke();
        mgr.closeobj(p);
        return g;
    }
    size_t BrojEntiteta()
    {
        size_t broj = 0;
        for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
            ++broj;
        return broj;
    }

    CId m_sipke[3];
};

// The end nearer to the pick takes the segment, on the position: all three bars change, inside
// the series refit, with the position and its bars redrawn; the highlight is gone afterwards and
// nothing is left open.
TEST_F(KomandaDodavanjeSegmenataTest, EndNearerToThePickOnTheWholePosition)
{
    const CTacka A(0, 0, 0), B(1200, 0, 0);
    const struct
    {
        const wchar_t* pick;
        const wchar_t* tacka;
        std::vector<CTacka> cvorovi;
    } slucajevi[] = {
        {L"10,0", L"0,300", {CTacka(0, 300, 0), A, B}},
        {L"599,0", L"0,300", {CTacka(0, 300, 0), A, B}},
        {L"601,0", L"1200,300", {A, B, CTacka(1200, 300, 0)}},
        {L"1190,0", L"1200,300", {A, B, CTacka(1200, 300, 0)}},
    };
    const size_t entiteta = BrojEntiteta();
    for (const auto& s : slucajevi)
    {
        const std::string opis(s.pick, s.pick + std::wcslen(s.pick));
        {
            CBaseManager mgr(&m_db);
            auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_poli));
            p->SetGeometrijuSipke(Ravna(1200));
            mgr.closeobj(p);
        }
        CBaseManager::ClearRedrawLog();
        Output();
        Pokreni({Pick(m_sipke[1], s.pick), std::wstring(L"pt ") + s.tacka, L"kw Kraj", L"esc"});
        OcekujCvorove(s.cvorovi, Cvorovi(Pozicije(m_poli)), opis.c_str());
        const std::wstring izlaz = Output();
        EXPECT_EQ(0u, izlaz.find(kIzbor)) << opis;
        EXPECT_EQ(2u, Prebroj(izlaz, kIzbor)) << opis;
        EXPECT_NE(std::wstring::npos, izlaz.find(L"Sledeca tacka")) << opis;
        const std::vector<CId>& log = CBaseManager::RedrawLog();
        for (const CId& sipka : m_sipke)
        {
            EXPECT_NE(log.end(), std::find(log.begin(), log.end(), sipka)) << opis;
            CBaseManager mgr(&m_db);
            const auto* b = static_cast<const CSipka*>(mgr.getentR(sipka));
            OcekujCvorove(s.cvorovi, Cvorovi(b->GetGeometrijuSipke()), opis.c_str());
            EXPECT_EQ(m_poli, b->GetParent()) << opis;
            mgr.closeent(b);
        }
        EXPECT_EQ(entiteta, BrojEntiteta()) << opis;
    }
    CBaseManager mgr(&m_db);
    SveSeOtvaraZaPisanje(mgr);
}

// A bar moved in the drawing: the pick is taken in the drawing, the segment goes back into the
// position's frame.
TEST_F(KomandaDodavanjeSegmenataTest, PlacedBarTakesTheSegmentInItsOwnFrame)
{
    {
        CBaseManager mgr(&m_db);
        auto* b = static_cast<CSipka*>(mgr.getentW(m_sipke[2]));
        CTransform t;
        t.Transliraj(CVektor(0, 1000, 0));
        b->SetTransform(t);
        mgr.closeent(b);
    }
    Pokreni({Pick(m_sipke[2], L"1190,1000"), L"pt 1200,1300", L"kw Kraj", L"esc"});
    OcekujCvorove({CTacka(0, 0, 0), CTacka(1200, 0, 0), CTacka(1200, 300, 0)}, Cvorovi(Pozicije(m_poli)),
                  "moved");
}

// Wrong picks print the text and ask again; Esc at the point leaves the position as it was.
TEST_F(KomandaDodavanjeSegmenataTest, WrongPickAsksAgainAndEscKeepsTheBar)
{
    Pokreni({L"pick none", Pick(m_sipke[0], L"10,0"), L"esc", L"esc"});
    const std::wstring izlaz = Output();
    EXPECT_EQ(0u, izlaz.find(std::wstring(kIzbor) + kPogresna + kIzbor)) << testing::PrintToString(izlaz);
    EXPECT_EQ(3u, Prebroj(izlaz, kIzbor));
    OcekujCvorove({CTacka(0, 0, 0), CTacka(1200, 0, 0)}, Cvorovi(Pozicije(m_poli)), "esc");
}

// A representative: only its own geometry changes.
TEST_F(KomandaDodavanjeSegmenataTest, RepresentativeChangesAlone)
{
    auto* r = new CReprezent;
    r->SetPodatkeReprezenta(Ravna(500), etkKuka, etkSlobodan);
    const CId reprezent = U(m_poli, 0, r);
    Pokreni({Pick(reprezent, L"490,0"), L"pt 500,200", L"kw Kraj", L"esc"});
    CBaseManager mgr(&m_db);
    const auto* procitan = static_cast<const CReprezent*>(mgr.getentR(reprezent));
    OcekujCvorove({CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 200, 0)},
                  Cvorovi(procitan->GetGeometrijuSipke()), "representative");
    EXPECT_EQ(etkKuka, procitan->GetTipKuke(1));
    EXPECT_EQ(etkSlobodan, procitan->GetTipKuke(2));
    mgr.closeent(procitan);
    OcekujCvorove({CTacka(0, 0, 0), CTacka(1200, 0, 0)}, Cvorovi(Pozicije(m_poli)), "position");
}

// A mesh in section is extended and loses its sheets; Esc at the point keeps both.
TEST_F(KomandaDodavanjeSegmenataTest, MeshInSectionLosesItsSheetsOnlyWhenExtended)
{
    auto* m = new CMrezaUPreseku;
    m->SetGeometriju(Ravna(1000));
    m->GetArrayTabli().Add(CTabla());
    m->GetArrayTabli().Add(CTabla());
    const CId mreza = U(m_mreze, 1, m);
    const auto stanje = [&](std::vector<CTacka>& cvorovi)
    {
        CBaseManager mgr(&m_db);
        const auto* procitana = static_cast<const CMrezaUPreseku*>(mgr.getentR(mreza));
        cvorovi = Cvorovi(procitana->GetGeometriju());
        const int tabli = (int)procitana->GetArrayTabli().GetSize();
        mgr.closeent(procitana);
        return tabli;
    };
    std::vector<CTacka> cvorovi;
    Pokreni({Pick(mreza, L"10,0"), L"esc", L"esc"});
    EXPECT_EQ(2, stanje(cvorovi));
    OcekujCvorove({CTacka(0, 0, 0), CTacka(1000, 0, 0)}, cvorovi, "cancelled");

    Pokreni({Pick(mreza, L"10,0"), L"pt 0,-150", L"kw Kraj", L"esc"});
    EXPECT_EQ(0, stanje(cvorovi));
    OcekujCvorove({CTacka(0, -150, 0), CTacka(0, 0, 0), CTacka(1000, 0, 0)}, cvorovi, "extended");
}

// Circular and spiral bars, a dimension and a specifier: nothing changes and the next entity is
// asked for, without the wrong-selection text.
TEST_F(KomandaDodavanjeSegmenataTest, OtherKindsPassSilently)
{
    CGeometrijaSipke krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(200, 0, 0), 5, CVektor::zVektor));
    CId krugPozicija;
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        auto* p = new CPozicijaSipke;
        p->SetGeometrijuSipke(krug);
        krugPozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
    }
    const CId kruzna = U(krugPozicija, 0, new CSipka);
    const CId spiralna = U(m_spirala, 0, new CSipka);
    const CId kota = Kota(EKlasaStilaKotiranja::Sipka, m_sipke[0]);
    const CId specifikator = Spec(m_sipke[0], 0);
    const CGeometrijaSipke spiralaPre = Pozicije(m_spirala);
    Output();
    Pokreni({Pick(kruzna, L"200,0"), Pick(spiralna, L"0,0"), Pick(kota, L"0,0"), Pick(specifikator, L"0,0"),
             L"esc"});
    EXPECT_EQ(5u, Prebroj(Output(), kIzbor));
    EXPECT_TRUE(Pozicije(krugPozicija).GetTip() == krug.GetTip());
    EXPECT_EQ(krug.GetPoliLinija3d().BrojCvorova(), Pozicije(krugPozicija).GetPoliLinija3d().BrojCvorova());
    EXPECT_TRUE(Pozicije(m_spirala).GetTip() == spiralaPre.GetTip());
    OcekujCvorove({CTacka(0, 0, 0), CTacka(1200, 0, 0)}, Cvorovi(Pozicije(m_poli)), "bars");
}
} // namespace
} // namespace KomandaDodavanjeSegmenataTests
