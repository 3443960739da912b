// The cross-section placement jig driven by prompt answers: section points given or picked,
// the dimension points of each type, ortho snapping, and the entity handed to the position.
#include "cmdsections/PoprecniPresekJig.h"
#include "cmdsections/PodaciPojedinacnogPreseka.h"
#include "BrojPojava.h"
#include "PresekFixture.h"
#include "command/core/Misc.h"
#include "geometryzvx/primitives/Toler.h"

#include "host/AcGiWorldDraw.h"
#include "testkit/OpisPrimitiva.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace PoprecniPresekJigTests
{
namespace
{
const wchar_t kPrvi[] = L"\nPolozaj poprecnog preseka sipke:";
const wchar_t kSledeci[] = L"\nPolozaj poprecnog preseka sipke [Nazad/Kraj] <Kraj>:";

bool Isti(const CTacka& a, const CTacka& b)
{
    return a.IsEqual(b, CToler::gDefltTol);
}

class PoprecniPresekJigTest : public PresekFixture
{
protected:
    CPodaciPojedinacnogPreseka Podaci(int tip = tkppZvezdasto)
    {
        CPodaciPojedinacnogPreseka p;
        p.m_idPozicije = m_pozicija;
        p.m_nTipKotiranja = tip;
        p.m_strKomentar = L"napomena";
        p.m_strStilKotiranja = L"Stil";
        p.m_dScaleFactor = 2;
        p.m_bSpecifikacija = 1;
        return p;
    }
    static OCArray<CTacka> Tacke(std::initializer_list<CTacka> t)
    {
        OCArray<CTacka> niz;
        for (const CTacka& p : t)
            niz.Add(p);
        return niz;
    }
    // The jig's temporary entity: the one entity of model space.
    template <class T> T Privremeni(std::function<T(const CPoprecniPresek&)> f)
    {
        const std::vector<AcDbObjectId> ids = ModelSpace(*m_db);
        EXPECT_EQ(1u, ids.size());
        CBaseManager mgr;
        auto* s = dynamic_cast<const CPoprecniPresek*>(mgr.getentR(CId(ids.back())));
        EXPECT_TRUE(s);
        T t = f(*s);
        mgr.closeent(s);
        return t;
    }
    // A jig on three bars along x.
    void TriSipke(CPoprecniPresekJig& jig)
    {
        const OCArray<CTacka> t = Tacke({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 1, 0)});
        ASSERT_EQ(0, jig.PomeriPresek(&t));
    }
};

TEST_F(PoprecniPresekJigTest, GivenPointsMakeTheSectionWithoutAPrompt)
{
    CPoprecniPresekJig jig(Podaci());
    EXPECT_FALSE(jig.ImaPreseka());
    const OCArray<CTacka> prazne;
    EXPECT_EQ(-4, jig.PomeriPresek(&prazne));
    EXPECT_FALSE(jig.ImaPreseka());
    const OCArray<CTacka> t = Tacke({CTacka(1, 2, 0), CTacka(3, 2, 0), CTacka(5, 2, 0)});
    const CVektor normala(0, 1, 0);
    EXPECT_EQ(0, jig.PomeriPresek(&t, &normala));
    EXPECT_TRUE(jig.ImaPreseka());
    EXPECT_EQ(3, Privremeni<int>([](const CPoprecniPresek& s) { return s.BrojPreseka(); }));
    EXPECT_TRUE(Privremeni<bool>(
        [](const CPoprecniPresek& s)
        { return Isti(CTacka(5, 2, 0), s.GetPresek(2)) && s.GetNormala() == CVektor(0, 1, 0); }));
    EXPECT_EQ(std::wstring::npos, Output().find(L"Polozaj"));
}

TEST_F(PoprecniPresekJigTest, PointsPickedOneByOneWithBackAndEnd)
{
    struct Slucaj
    {
        const char* ime;
        std::vector<const wchar_t*> odgovori;
        int rezultat;
        std::vector<CTacka> tacke;
        int prvih; // prompts without keywords
    };
    const std::vector<Slucaj> slucajevi = {
        {"two points and Enter", {L"drag 3,3", L"pt 1,1", L"pt 5,1", L"enter"}, 0, {{1, 1, 0}, {5, 1, 0}}, 1},
        {"Kraj", {L"pt 1,1", L"kw K"}, 0, {{1, 1, 0}}, 1},
        {"Nazad on the only point", {L"pt 1,1", L"kw N", L"pt 2,2", L"enter"}, 0, {{2, 2, 0}}, 2},
        {"Nazad on the second point", {L"pt 1,1", L"pt 2,2", L"kw N", L"enter"}, 0, {{1, 1, 0}}, 1},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        host::ClearCommandLineOutput();
        for (const wchar_t* o : s.odgovori)
            host::Input().Push(o);
        CPoprecniPresekJig jig(Podaci());
        EXPECT_EQ(s.rezultat, jig.PomeriPresek());
        const std::wstring izlaz = Output();
        EXPECT_EQ(s.prvih, Broj(izlaz, kPrvi));
        EXPECT_LE(1, Broj(izlaz, kSledeci));
        const auto tacke = Privremeni<std::vector<CTacka>>(
            [](const CPoprecniPresek& p)
            {
                std::vector<CTacka> t;
                for (int i = 0; i < p.BrojPreseka(); ++i)
                    t.push_back(p.GetPresek(i));
                return t;
            });
        ASSERT_EQ(s.tacke.size(), tacke.size());
        for (size_t i = 0; i < tacke.size(); ++i)
            EXPECT_TRUE(Isti(s.tacke[i], tacke[i])) << i;
    }
}

TEST_F(PoprecniPresekJigTest, TheActivePointModifierMovesThePickedPoints)
{
    struct SPomak : CPointModifierBase
    {
        double dx() override { return 1; }
        double dy() override { return 2; }
    } pomak;
    CMisc::pointModifier = &pomak;
    Answer({L"pt 1,1", L"enter"});
    CPoprecniPresekJig jig(Podaci());
    const int rezultat = jig.PomeriPresek();
    CMisc::pointModifier = nullptr;
    EXPECT_EQ(0, rezultat);
    EXPECT_TRUE(Privremeni<bool>([](const CPoprecniPresek& s)
                                 { return s.BrojPreseka() == 1 && Isti(CTacka(2, 3, 0), s.GetPresek(0)); }));
}

TEST_F(PoprecniPresekJigTest, EscapeLeavesNothingInTheDrawing)
{
    const size_t pre = ModelSpace(*m_db).size();
    {
        Answer({L"pt 1,1", L"drag 2,2", L"esc"});
        CPoprecniPresekJig jig(Podaci());
        EXPECT_EQ(-4, jig.PomeriPresek());
    }
    EXPECT_EQ(pre, ModelSpace(*m_db).size());
    EXPECT_EQ(-1, CAcadCrtezKotePoprecnogPreseka::gm_nTrenutnoDragovaniPresek);
}

TEST_F(PoprecniPresekJigTest, DimensionPointsOfEachType)
{
    struct Slucaj
    {
        const char* ime;
        int tip;
        std::vector<const wchar_t*> odgovori;
        int tipPosle;
        std::vector<CTacka> kote;
        const wchar_t* prompt;
        int prompta;
    };
    const std::vector<Slucaj> slucajevi = {
        {"none", tkppBezKote, {}, tkppBezKote, {}, L"Pocetna", 0},
        {"star",
         tkppZvezdasto,
         {L"pt 10,10", L"pt 20,20"},
         tkppZvezdasto,
         {{10, 10, 0}, {20, 20, 0}},
         L"\nPocetna tacka kotne linije [Zvezdasto/Paralelno/pOjedinacno/Nepovezano/Bez kote] <Zvezdasto>:",
         1},
        {"star: the label start",
         tkppZvezdasto,
         {L"pt 10,10", L"pt 20,20"},
         tkppZvezdasto,
         {{10, 10, 0}, {20, 20, 0}},
         L"\nPocetna tacka oznake [",
         1},
        {"one label per bar",
         tkppPojedinacno,
         {L"pt 1,5", L"pt 2,5", L"pt 3,5"},
         tkppPojedinacno,
         {{1, 5, 0}, {2, 5, 0}, {3, 5, 0}},
         L"\nPozicija oznake [",
         3},
        {"unconnected: 90 degrees",
         tkppNepovezano,
         {L"pt 10,10", L"angle 90"},
         tkppNepovezano,
         {{10, 10, 0}, {10, 11, 0}},
         L"\nUgao oznake:",
         1},
        // The stored angle starts at 0: a typed 0 still sets the label's direction.
        {"unconnected: 0 degrees at once",
         tkppNepovezano,
         {L"pt 10,10", L"angle 0"},
         tkppNepovezano,
         {{10, 10, 0}, {11, 10, 0}},
         L"\nUgao oznake:",
         1},
        {"pOjedinacno at the label start drops the points",
         tkppZvezdasto,
         {L"pt 10,10", L"kw O", L"pt 1,5", L"pt 2,5", L"pt 3,5"},
         tkppPojedinacno,
         {{1, 5, 0}, {2, 5, 0}, {3, 5, 0}},
         L"\nPozicija oznake [",
         3},
        {"Paralelno at the label start goes back",
         tkppZvezdasto,
         {L"pt 10,10", L"kw P", L"pt 8,8", L"pt 9,9"},
         tkppParalelno,
         {{8, 8, 0}, {9, 9, 0}},
         L"\nPocetna tacka kotne linije [",
         2},
        // Leaving the labels for a dimension line drops those placed; back to labels, each bar
        // takes one again.
        {"Paralelno after a label, then pOjedinacno again",
         tkppPojedinacno,
         {L"pt 1,5", L"kw P", L"kw O", L"pt 1,6", L"pt 2,6", L"pt 3,6"},
         tkppPojedinacno,
         {{1, 6, 0}, {2, 6, 0}, {3, 6, 0}},
         L"\nPozicija oznake [",
         5},
        // Enter finds no line start left from the labels either.
        {"Zvezdasto after two labels",
         tkppPojedinacno,
         {L"pt 1,5", L"pt 2,5", L"kw Z", L"enter", L"pt 10,10", L"pt 20,20"},
         tkppZvezdasto,
         {{10, 10, 0}, {20, 20, 0}},
         L"\nPocetna tacka kotne linije [",
         2},
        {"Bez kote while placing labels",
         tkppPojedinacno,
         {L"pt 1,5", L"kw B"},
         tkppBezKote,
         {},
         L"\nPozicija oznake [",
         2},
        {"Enter repeats the line start",
         tkppParalelno,
         {L"enter", L"pt 10,10", L"pt 20,20"},
         tkppParalelno,
         {{10, 10, 0}, {20, 20, 0}},
         L"\nPocetna tacka kotne linije [",
         2},
        {"Enter repeats the label start",
         tkppParalelno,
         {L"pt 10,10", L"enter", L"pt 20,20"},
         tkppParalelno,
         {{10, 10, 0}, {20, 20, 0}},
         L"\nPocetna tacka oznake [",
         2},
        {"Enter repeats a label",
         tkppPojedinacno,
         {L"pt 1,5", L"enter", L"pt 2,5", L"pt 3,5"},
         tkppPojedinacno,
         {{1, 5, 0}, {2, 5, 0}, {3, 5, 0}},
         L"\nPozicija oznake [",
         4},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        host::ClearCommandLineOutput();
        CPoprecniPresekJig jig(Podaci());
        TriSipke(jig);
        jig.SetTipKotiranja((ETipKotiranjaPoprecnogPreseka)s.tip);
        for (const wchar_t* o : s.odgovori)
            host::Input().Push(o);
        EXPECT_EQ(0, jig.Izvrsi());
        EXPECT_EQ(s.prompta, Broj(Output(), s.prompt));
        // No label is dragged once the last one is placed.
        if (s.tipPosle == tkppPojedinacno)
        {
            EXPECT_EQ(-1, CAcadCrtezKotePoprecnogPreseka::gm_nTrenutnoDragovaniPresek);
        }
        const CPoprecniPresek& p = jig.Presek();
        EXPECT_EQ(s.tipPosle, p.GetTipKotiranja());
        EXPECT_EQ(rcppSve, p.GetRezimCrtanja());
        ASSERT_EQ((int)s.kote.size(), p.BrojKota());
        for (int i = 0; i < p.BrojKota(); ++i)
            EXPECT_TRUE(Isti(s.kote[i], jig.GetKota(i))) << i;
        // The temporary entity takes the result.
        EXPECT_EQ(p.BrojKota(), Privremeni<int>([](const CPoprecniPresek& t) { return t.BrojKota(); }));
        EXPECT_EQ(s.tipPosle,
                  Privremeni<int>([](const CPoprecniPresek& t) { return (int)t.GetTipKotiranja(); }));
    }
}

// On four bars, three labels placed and then a dimension line: the line has its two points
// only, none of the labels is left behind.
TEST_F(PoprecniPresekJigTest, ALineAfterSomeLabelsKeepsNoneOfThem)
{
    for (const wchar_t* kw : {L"kw Z", L"kw P"})
    {
        SCOPED_TRACE(kw);
        CPoprecniPresekJig jig(Podaci(tkppPojedinacno));
        const OCArray<CTacka> t = Tacke({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 1, 0), CTacka(0, 1, 0)});
        ASSERT_EQ(0, jig.PomeriPresek(&t));
        for (const wchar_t* o : {L"pt 1,5", L"pt 2,5", L"pt 3,5", kw, L"pt 10,10", L"pt 20,20"})
            host::Input().Push(o);
        EXPECT_EQ(0, jig.Izvrsi());
        ASSERT_EQ(2, jig.Presek().BrojKota());
        EXPECT_TRUE(Isti(CTacka(10, 10, 0), jig.GetKota(0)));
        EXPECT_TRUE(Isti(CTacka(20, 20, 0), jig.GetKota(1)));
        EXPECT_EQ(2, Privremeni<int>([](const CPoprecniPresek& p) { return p.BrojKota(); }));
    }
}

TEST_F(PoprecniPresekJigTest, EscapeWhilePlacingLabelsEndsWithoutATemporaryCircle)
{
    struct Slucaj
    {
        const char* ime;
        std::vector<const wchar_t*> odgovori;
        bool krug;
    };
    for (const Slucaj& s :
         {Slucaj{"before a sample", {L"esc"}, false}, Slucaj{"after a label", {L"pt 1,5", L"esc"}, true}})
    {
        SCOPED_TRACE(s.ime);
        CPoprecniPresekJig jig(Podaci(tkppPojedinacno));
        TriSipke(jig);
        const size_t uModelu = ModelSpace(*m_db).size();
        const AcDbHandle pre = m_db->handseed();
        for (const wchar_t* o : s.odgovori)
            host::Input().Push(o);
        EXPECT_EQ(-4, jig.Izvrsi());
        EXPECT_EQ(s.krug, pre != m_db->handseed());
        EXPECT_EQ(uModelu, ModelSpace(*m_db).size());
        // The entity keeps what it had.
        EXPECT_EQ(0, Privremeni<int>([](const CPoprecniPresek& t) { return t.BrojKota(); }));
    }
}

TEST_F(PoprecniPresekJigTest, OrthoSnapsTheLineStartToTheBarsAndTheLabelToTheLine)
{
    struct Slucaj
    {
        const char* ime;
        bool orto;
        int tip;
        CTacka pocetak, oznaka;
    };
    // Bars (0, 0), (4, 0), (4, 1); cursor (2, 3) then (7, 4), or (3, 9) for the centroid.
    const Slucaj slucajevi[] = {
        {"off", false, tkppParalelno, {2, 3, 0}, {7, 4, 0}},
        {"parallel: the x or y line of a bar", true, tkppParalelno, {0, 3, 0}, {7, 3, 0}},
        {"star: the centroid", true, tkppZvezdasto, {8.0 / 3, 3, 0}, {7, 3, 0}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        m_db->setOrthomode(s.orto);
        CPoprecniPresekJig jig(Podaci(s.tip));
        TriSipke(jig);
        Answer({L"pt 2,3", L"pt 7,4"});
        ASSERT_EQ(0, jig.Izvrsi());
        ASSERT_EQ(2, jig.Presek().BrojKota());
        if (s.tip == tkppZvezdasto)
        {
            // The centroid (8/3, 1/3) is nearer along y than along x from (2, 3).
            EXPECT_TRUE(Isti(CTacka(8.0 / 3, 3, 0), jig.GetKota(0)));
            EXPECT_TRUE(Isti(CTacka(7, 3, 0), jig.GetKota(1)));
            continue;
        }
        EXPECT_TRUE(Isti(s.pocetak, jig.GetKota(0)));
        EXPECT_TRUE(Isti(s.oznaka, jig.GetKota(1)));
    }
    m_db->setOrthomode(false);
}

TEST_F(PoprecniPresekJigTest, TheSectionGoesToItsPositionAndBecomesCurrent)
{
    for (int specifikacija : {1, 0})
    {
        SCOPED_TRACE(specifikacija);
        const size_t pre = ModelSpace(*m_db).size();
        const int osvezavanja = [this]
        {
            CBaseManager mgr;
            auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(m_pozicija));
            const int n = p->BrojOsvezavanjaZapisaTabele();
            mgr.closeobj(p);
            return n;
        }();
        CId id;
        {
            CPodaciPojedinacnogPreseka podaci = Podaci(tkppBezKote);
            podaci.m_bSpecifikacija = specifikacija;
            CPoprecniPresekJig jig(podaci);
            TriSipke(jig);
            ASSERT_EQ(0, jig.Izvrsi());
            id = jig.GetPresekId();
            ASSERT_FALSE(id.IsNull());
        }
        EXPECT_EQ(pre + 1, ModelSpace(*m_db).size());
        const std::vector<CId> lista = Lista(m_pozicija, 2);
        ASSERT_FALSE(lista.empty());
        EXPECT_EQ(id, lista.back());
        CBaseManager mgr;
        auto* s = dynamic_cast<const CPoprecniPresek*>(mgr.getentR(id));
        ASSERT_TRUE(s);
        EXPECT_EQ(m_pozicija, s->GetParent());
        EXPECT_EQ(3, s->BrojPreseka());
        EXPECT_EQ(CString(L"napomena"), s->GetKomentar());
        EXPECT_EQ(CString(L"Stil"), s->GetStilKotiranja());
        EXPECT_EQ(2, s->GetScaleFactor());
        mgr.closeent(s);
        auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(m_pozicija));
        // A section outside the schedule adds without refreshing the position's record.
        EXPECT_EQ(osvezavanja + specifikacija, p->BrojOsvezavanjaZapisaTabele());
        // And the position refreshes it again for what comes after.
        EXPECT_EQ(0, p->GetSkipZapTab());
        mgr.closeobj(p);
        const CDokument* d = CDokument::getR(mgr);
        EXPECT_EQ(m_pozicija, d->GetTekucaPozicija());
        mgr.closeobj(d);
    }
}

// The section takes the schedule flag and the appearance the data set; an unset value (-1)
// leaves the entity's own, and the own colour only when it is to be painted with it.
TEST_F(PoprecniPresekJigTest, TheSectionTakesTheAppearanceSetInItsData)
{
    const struct
    {
        const char* ime;
        int specifikacija, debljina, zaobljen;
        double koef;
        int farbaj, boja;
        int uDebljina, uZaobljen;
        double uKoef;
        int uBoja;
    } slucajevi[] = {
        {"nothing set", 0, -1, -1, -1.0, -1, -1, 0, 0, 1.0, -1},
        {"all set", 1, 1, 1, 1.5, 1, 3, 1, 1, 1.5, 3},
        {"a colour not painted", 1, 0, 1, 0.5, 0, 3, 0, 1, 0.5, -1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPodaciPojedinacnogPreseka podaci = Podaci(tkppBezKote);
        podaci.m_bSpecifikacija = s.specifikacija;
        podaci.m_parametriPrikaza.m_nPrikazSaDebljinom = s.debljina;
        podaci.m_parametriPrikaza.m_bPrikazZaobljen = s.zaobljen;
        podaci.m_parametriPrikaza.m_dKoefVelKote = s.koef;
        podaci.m_parametriPrikaza.m_bFarbajSopstvenomBojom = s.farbaj;
        podaci.m_parametriPrikaza.m_nSopstvenaBoja = s.boja;
        CId id;
        {
            CPoprecniPresekJig jig(podaci);
            TriSipke(jig);
            ASSERT_EQ(0, jig.Izvrsi());
            id = jig.GetPresekId();
            ASSERT_FALSE(id.IsNull());
        }
        CBaseManager mgr;
        auto* p = dynamic_cast<const CPoprecniPresek*>(mgr.getentR(id));
        ASSERT_TRUE(p);
        EXPECT_EQ(s.specifikacija, p->GetSpecifikacija());
        EXPECT_EQ(tkppBezKote, p->GetTipKotiranja());
        EXPECT_EQ(s.uDebljina, p->GetPrikazSaDebljinom());
        EXPECT_EQ(s.uZaobljen, p->GetPrikazZaobljen());
        EXPECT_DOUBLE_EQ(s.uKoef, p->GetKoefVelKote());
        EXPECT_EQ(s.uBoja, p->GetSopstvenaBoja());
        mgr.closeent(p);
    }
}

TEST_F(PoprecniPresekJigTest, AnErasedPositionTakesNothing)
{
    const size_t pre = ModelSpace(*m_db).size();
    {
        CPoprecniPresekJig jig(Podaci(tkppBezKote));
        TriSipke(jig);
        {
            CBaseManager mgr;
            ASSERT_TRUE(mgr.removeobj(m_pozicija));
        }
        EXPECT_TRUE(jig.GetPresekId().IsNull());
    }
    EXPECT_EQ(pre, ModelSpace(*m_db).size());
}
// What the section placed by the jig draws for each kind of dimensioning, three bars along x:
// the temporary entity's primitives after the points are answered.
TEST_F(PoprecniPresekJigTest, WhatTheSectionDrawsForEachDimensioningKind)
{
    struct Slucaj
    {
        const char* ime;
        int tip;
        std::vector<const wchar_t*> odgovori;
    };
    const std::vector<Slucaj> slucajevi = {
        {"none", tkppBezKote, {}},
        {"star", tkppZvezdasto, {L"pt 10,10", L"pt 20,20"}},
        {"parallel", tkppParalelno, {L"pt 10,10", L"pt 20,20"}},
        {"one label per bar", tkppPojedinacno, {L"pt 1,5", L"pt 2,5", L"pt 3,5"}},
        {"unconnected at 90 degrees", tkppNepovezano, {L"pt 10,10", L"angle 90"}},
    };
    std::string zapis;
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPoprecniPresekJig jig(Podaci());
        TriSipke(jig);
        jig.SetTipKotiranja((ETipKotiranjaPoprecnogPreseka)s.tip);
        for (const wchar_t* o : s.odgovori)
            host::Input().Push(o);
        EXPECT_EQ(0, jig.Izvrsi());
        zapis += std::string("=== ") + s.ime + "\n" +
                 Privremeni<std::string>(
                     [](const CPoprecniPresek& t)
                     {
                         AcGiWorldDraw crtez;
                         const_cast<CPoprecniPresek&>(t).worldDraw(&crtez);
                         return uzorak::Opis(crtez.geometry().primitives());
                     });
    }
    uzorak::Proveri("cmdsections/tests/uzorci/PoprecniPresekJig.txt", zapis);
}

} // namespace
} // namespace PoprecniPresekJigTests
