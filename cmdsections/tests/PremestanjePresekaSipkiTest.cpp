// The command that moves bar sections into a picked cross section, on sections S1 (2 bars) and S2
// (2 bars) of position 1 (16 mm at 0.01 m per unit: a hit radius of 0.8) and S3 of position 2:
// the precondition, the position check, the hit radius, the nearer bar, the erased empty section
// and the label point of a receiving section with one label per bar.
#include "cmdsections/PremestanjePresekaSipki.h"
#include "cmdsections/DlgPoprecniPresek.h"
#include "cmdsections/KomandePoprecnogPreseka.h"
#include "cmdsections/tests/PresekFixture.h"
#include "entitystore/PoprecniPresek.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/VozacDijaloga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace PremestanjePresekaSipkiTests
{
namespace
{
// The tests count prompts by searching the output for these literals, so a changed wording in the
// command has to be repeated here.
const wchar_t kPrijem[] = L"Odabir poprecnog preseka u koji se ubacuje";
const wchar_t kDrugi[] = L"Odabir tacke sa drugog poprecnog preseka";
const wchar_t kKota[] = L"Izaberite tacku za kotu";

size_t Broj(const std::wstring& tekst, const wchar_t* deo)
{
    size_t n = 0;
    for (size_t i = tekst.find(deo); i != std::wstring::npos; i = tekst.find(deo, i + 1))
        ++n;
    return n;
}

class PremestanjePresekaSipkiTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        // A failed ASSERT inside the base SetUp returns from that function alone; this wrapper
        // stops the derived one too, before it builds sections on a half-made fixture.
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        m_prva = Pozicija(L"B500B", L"16");
        // Same steel and diameter as the first position, so the refusal of S3 can rest on nothing
        // but which position it belongs to.
        m_druga = Pozicija(L"B500B", L"16");
        m_s1 = Presek(m_prva, {{0, 0, 0}, {10, 0, 0}});
        m_s2 = Presek(m_prva, {{20, 0, 0}, {30, 0, 0}});
        m_s3 = Presek(m_druga, {{40, 0, 0}});
        // The untranslated notice comes once, before any run.
        gPyLang.Do(L"Greska");
        m_vozac.m_poruke.clear();
        // Output() hands over what was printed since its previous call; dropping that here keeps
        // the setup's text out of the later prompt counts.
        Output();
    }
    // Puts the section into list 2 of the position, the list the erasing test reads back. With the
    // default type there are no labels, so a move into such a section asks for no label point.
    static CId Presek(const CId& pozicija, const std::vector<CTacka>& tacke, int tip = tkppBezKote)
    {
        auto* p = new CPoprecniPresek;
        for (const CTacka& t : tacke)
            p->DodajPresek(t);
        p->SetTipKotiranja((ETipKotiranjaPoprecnogPreseka)tip);
        return U(pozicija, 2, p);
    }
    // The section's points, or nothing when it is gone.
    static std::vector<CTacka> Tacke(const CId& id, bool kote = false)
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<CPoprecniPresek*>(mgr.getentR(id));
        std::vector<CTacka> t;
        // For an erased section p is null and the loop does not start, so the result is empty and
        // a comparison fails on its size.
        for (int i = 0; p && i < (kote ? p->BrojKota() : p->BrojPreseka()); ++i)
            t.push_back(kote ? p->GetKota(i) : p->GetPresek(i));
        mgr.closeent(p);
        return t;
    }
    static void MenjajTip(const CId& id, int tip)
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<CPoprecniPresek*>(mgr.getentW(id));
        ASSERT_TRUE(p);
        p->SetTipKotiranja((ETipKotiranjaPoprecnogPreseka)tip);
        mgr.closeent(p);
    }
    static bool Postoji(const CId& id)
    {
        CBaseManager mgr;
        S4Entity* e = mgr.getentR(id);
        mgr.closeent(e);
        return e != nullptr;
    }
    // Builds the scripted answer from the entity's handle and the clicked point; the point after
    // the @ decides which bar is hit.
    static std::wstring Pick(const CId& id, const std::wstring& tacka)
    {
        return std::wstring(L"pick ").append(id.GetObjectId().handle().text()).append(L" @").append(tacka);
    }
    // The answers are queued before the command starts, because it reads them while it runs. The
    // list has to end with an answer that stops the picking, such as "kw Kraj" or "esc".
    void Pokreni(std::initializer_list<std::wstring> odgovori)
    {
        for (const std::wstring& o : odgovori)
            host::Input().Push(o);
        KomandaPremestanjaPresekaSipki();
    }
    static void Iste(const std::vector<CTacka>& ocekivane, const std::vector<CTacka>& tacke, const char* sta)
    {
        // Stops before the loop when the sizes differ, so no index runs past the shorter list.
        // Points are compared in order, which also checks that a moved bar is appended at the end.
        ASSERT_EQ(ocekivane.size(), tacke.size()) << sta;
        for (size_t i = 0; i < tacke.size(); ++i)
            EXPECT_TRUE(ocekivane[i].IsEqual(tacke[i], CToler::gDefltTol)) << sta << " " << i;
    }

    vozacdijaloga::TVozac<CDlgPoprecniPresek> m_vozac{true};
    CId m_prva, m_druga, m_s1, m_s2, m_s3;
};

TEST_F(PremestanjePresekaSipkiTest, WithoutAPositionOfTwoSectionsNothingIsAsked)
{
    // S2 erased: every position has one section.
    {
        // S1 keeps its two bars, so the check below depends on the number of sections in a
        // position, not of bars.
        CBaseManager mgr;
        ASSERT_TRUE(mgr.removeent(m_s2));
    }
    EXPECT_FALSE(ImaPozicijuSaDvaPreseka());
    Pokreni({});
    ASSERT_EQ(1u, m_vozac.m_poruke.size());
    EXPECT_EQ(L"Ne postoji ni jedan entitet sipki u poprecnom preseku.", m_vozac.m_poruke[0].first);
    EXPECT_EQ(L"Greska", m_vozac.m_poruke[0].second);
    // Both section prompts begin with this word, so its absence shows that neither was printed.
    EXPECT_EQ(std::wstring::npos, Output().find(L"Odabir"));
}

TEST_F(PremestanjePresekaSipkiTest, ABarMovesIntoTheReceivingSectionOfTheSamePositionOnly)
{
    ASSERT_TRUE(ImaPozicijuSaDvaPreseka());
    // S1 receives, S2 gives its bar at 20, S3 is refused for its position, and the receiving
    // section picked again changes nothing.
    Pokreni({Pick(m_s1, L"0,0"), Pick(m_s2, L"20,0"), Pick(m_s3, L"40,0"), Pick(m_s1, L"10,0"), L"kw Kraj"});
    Iste({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, Tacke(m_s1), "S1");
    Iste({{30, 0, 0}}, Tacke(m_s2), "S2");
    Iste({{40, 0, 0}}, Tacke(m_s3), "S3");
    // The single message belongs to S3; picking S1 again is passed over without one.
    ASSERT_EQ(1u, m_vozac.m_poruke.size());
    EXPECT_EQ(L"Odabrani poprecni preseci sipke moraju pripadati istoj poziciji.", m_vozac.m_poruke[0].first);
    EXPECT_EQ(L"Greska", m_vozac.m_poruke[0].second);
    const std::wstring izlaz = Output();
    EXPECT_EQ(1u, Broj(izlaz, kPrijem));
    // After the move, after S3 and after S1 picked again.
    EXPECT_EQ(4u, Broj(izlaz, kDrugi));
}

// The module's EPresek command is this command: S1 takes S2's bar.
TEST_F(PremestanjePresekaSipkiTest, TheEditSectionCommandMovesTheBar)
{
    // The answers are queued by hand because Pokreni would call the other command function
    // directly.
    host::Input().Push(Pick(m_s1, L"0,0"));
    host::Input().Push(Pick(m_s2, L"20,0"));
    host::Input().Push(L"kw Kraj");
    EPresek();
    Iste({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, Tacke(m_s1), "S1");
    Iste({{30, 0, 0}}, Tacke(m_s2), "S2");
    EXPECT_EQ(1u, Broj(Output(), kPrijem));
}

TEST_F(PremestanjePresekaSipkiTest, AClickCountsWithinTheBarRadiusAndTheNearerBarWins)
{
    // The radius is half of 1.6 units. The click at (20.6, 0.6) is within 0.8 along each axis but
    // 0.849 away, so the hit area is a circle. The click at 20.6 is 0.6 from the bar at 20 and 0.4
    // from the one at 21: both are hit and the nearer moves.
    struct
    {
        const char* ime;
        std::vector<CTacka> s2;
        const wchar_t* klik;
        int premesten; // index in S2, -1 none
    } const slucajevi[] = {
        {"on the bar", {{20, 0, 0}, {30, 0, 0}}, L"20,0", 0},
        {"at the radius", {{20, 0, 0}, {30, 0, 0}}, L"20.8,0", 0},
        {"at the radius, left", {{20, 0, 0}, {30, 0, 0}}, L"19.2,0", 0},
        {"just outside", {{20, 0, 0}, {30, 0, 0}}, L"20.81,0", -1},
        {"diagonal outside", {{20, 0, 0}, {30, 0, 0}}, L"20.6,0.6", -1},
        {"the nearer, second", {{20, 0, 0}, {21, 0, 0}}, L"20.6,0", 1},
        {"the nearer, first", {{20, 0, 0}, {21, 0, 0}}, L"20.4,0", 0},
        {"equal distance: the earlier", {{20, 0, 0}, {21, 0, 0}}, L"20.5,0", 0},
        {"equal distance, reversed", {{21, 0, 0}, {20, 0, 0}}, L"20.5,0", 0},
    };
    for (const auto& s : slucajevi)
    {
        // Each case gets its own pair of sections, so a bar moved in one case cannot change the
        // next.
        const CId s1 = Presek(m_prva, {{0, 0, 0}});
        const CId s2 = Presek(m_prva, s.s2);
        Pokreni({Pick(s1, L"0,0"), Pick(s2, s.klik), L"kw Kraj"});
        std::vector<CTacka> ostali = s.s2, primljeni = {{0, 0, 0}};
        if (s.premesten >= 0)
        {
            primljeni.push_back(s.s2[s.premesten]);
            ostali.erase(ostali.begin() + s.premesten);
        }
        Iste(primljeni, Tacke(s1), s.ime);
        Iste(ostali, Tacke(s2), s.ime);
        EXPECT_TRUE(m_vozac.m_poruke.empty()) << s.ime;
    }
}

TEST_F(PremestanjePresekaSipkiTest, MovingTheLastBarErasesTheSection)
{
    Pokreni({Pick(m_s1, L"0,0"), Pick(m_s2, L"20,0"), Pick(m_s2, L"30,0"), L"esc"});
    Iste({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, Tacke(m_s1), "S1");
    EXPECT_FALSE(Postoji(m_s2));
    const std::vector<CId> lista = Lista(m_prva, 2);
    EXPECT_EQ(lista.end(), std::find(lista.begin(), lista.end(), m_s2));
}

TEST_F(PremestanjePresekaSipkiTest, AReceivingSectionWithALabelPerBarAsksForTheLabel)
{
    MenjajTip(m_s1, tkppPojedinacno);
    Pokreni({Pick(m_s1, L"0,0"), Pick(m_s2, L"20,0"), L"pt 20,5", L"kw Kraj"});
    Iste({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, Tacke(m_s1), "S1");
    Iste({{20, 5, 0}}, Tacke(m_s1, true), "label");
    Iste({{30, 0, 0}}, Tacke(m_s2), "S2");
    EXPECT_EQ(1u, Broj(Output(), kKota));

    // Anything but a point ends with both sections as they were.
    for (const wchar_t* kraj : {L"enter", L"kw Kraj", L"esc"})
    {
        // The refused answer also ends the command, as no further one is queued. S2 has one bar
        // left here, so moving it before the label point is known would erase the section.
        Pokreni({Pick(m_s1, L"0,0"), Pick(m_s2, L"30,0"), kraj});
        Iste({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, Tacke(m_s1), "S1 kept");
        Iste({{20, 5, 0}}, Tacke(m_s1, true), "label kept");
        Iste({{30, 0, 0}}, Tacke(m_s2), "S2 kept");
        EXPECT_EQ(1u, Broj(Output(), kKota));
    }
}
} // namespace
} // namespace PremestanjePresekaSipkiTests
