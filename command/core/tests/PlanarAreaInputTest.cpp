#include <algorithm>
#include "testkit/Uzorak.h"
#include "command/core/Ads.h"
#include "testkit/CrtezFixture.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace PlanarAreaInputTests
{
namespace
{
class PlanarAreaInputTest : public CrtezFixture
{
protected:
    int Live()
    {
        int n = 0;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
            n += !id.isErased();
        return n;
    }
    static void Answers(const std::vector<const wchar_t*>& answers)
    {
        host::Input().Clear();
        for (const wchar_t* a : answers)
            host::Input().Push(a);
    }
};

double Area(const CPovrsina3d& area)
{
    return std::fabs(area.GetPovrsina2d().Povrsina(CToler::gDefltTol));
}

// Every way to a closed outline; the outline's area tells its shape. A segment that leaves the
// plane or crosses the outline is taken back with its message and the input goes on.
TEST_F(PlanarAreaInputTest, ClosedOutlines)
{
    const struct
    {
        const char* name;
        std::vector<const wchar_t*> answers;
        double area;
        int arcs;
        const wchar_t* output; // a part of the command line
    } cases[] = {
        {"rectangle", {L"kw Pravougaonik", L"pt 0,0", L"pt 4,3"}, 12, 0, L"Prva tacka [Pravougaonik/Krug]:"},
        {"circle", {L"kw Krug", L"pt 1,1", L"pt 3,1"}, 4 * std::numbers::pi, 2, L"\nCentar:"},
        {"enter closes",
         {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"enter"},
         6,
         0,
         L"\nSledeca tacka [Luk/Nazad]:\nSledeca tacka [Luk/Nazad/Zatvori] <Zatvori>:"},
        {"first point again", {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"pt 0,0"}, 6, 0, L"<Zatvori>:"},
        {"not planar",
         {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"pt 0,3,5", L"pt 0,3", L"enter"},
         12,
         0,
         L"\nGreska. Polilinija nije ravanska !\n"},
        {"crossing",
         {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"pt 2,-1", L"pt 0,3", L"enter"},
         12,
         0,
         L"\nGreska. Polilinija ima samopresecanja !\n"},
        {"arc",
         {L"pt 0,0", L"pt 4,0", L"kw Luk", L"pt 6,2", L"pt 4,4", L"enter"},
         8 + 2 * std::numbers::pi,
         1,
         L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Answers(c.answers);
        Output();
        CPovrsina3d area;
        EXPECT_TRUE(CAds::GetPovrsina3d(area, L""));
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_NEAR(c.area, Area(area), 1e-6);
        EXPECT_EQ(c.arcs, area.GetPovrsina2d().GetKontura()->BrojLukova());
        const std::wstring out = Output();
        EXPECT_NE(std::wstring::npos, out.find(c.output)) << out;
        EXPECT_EQ(0, Live());
    }
}

// The placement takes the outline back where it was drawn.
TEST_F(PlanarAreaInputTest, ThePlacementTakesTheAreaToItsPlace)
{
    Answers({L"pt 10,20", L"pt 14,20", L"pt 14,23", L"enter"});
    CPovrsina3d area;
    ASSERT_TRUE(CAds::GetPovrsina3d(area, L""));
    CPoliLinija3d placed;
    area.GetKaoPoli3d(-1, placed, CToler::gDefltTol);
    std::vector<CTacka> expected = {CTacka(10, 20, 0), CTacka(14, 20, 0), CTacka(14, 23, 0)};
    for (const CTacka& e : expected)
        EXPECT_TRUE(placed.PripadaTacka(e, CToler::gDefltTol)) << e.GetX() << "," << e.GetY();
}

TEST_F(PlanarAreaInputTest, APrefixLeadsThePointPrompts)
{
    Answers({L"pt 0,0", L"esc"});
    CPovrsina3d area;
    EXPECT_FALSE(CAds::GetPovrsina3d(area, L"Ploca"));
    EXPECT_EQ(L"\nPloca - Prva tacka [Pravougaonik/Krug]:\nPloca - Sledeca tacka [Luk/Nazad]:", Output());
}

TEST_F(PlanarAreaInputTest, EnterEndsWithTheOpenPolylineWhereAllowed)
{
    Answers({L"pt 0,0", L"pt 4,0", L"pt 4,3", L"enter"});
    CPoliLinija2d outline;
    CTransform toPlane;
    EXPECT_TRUE(CAds::GetPovrsina3d_ili_Poli3d(outline, toPlane));
    EXPECT_EQ(3, outline.BrojCvorova());
    EXPECT_NE(std::wstring::npos, Output().find(L"\nSledeca tacka [Luk/Nazad/Zatvori/Kraj] <Kraj>:"));
    CPoliLinija3d back(outline, CToler::gDefltTol);
    back.Transformisi(toPlane);
    EXPECT_TRUE(back.PripadaTacka(CTacka(4, 0, 0), CToler::gDefltTol));
    EXPECT_EQ(0, Live());

    Answers({L"pt 0,0", L"pt 4,0", L"pt 4,3", L"kw Zatvori"});
    EXPECT_TRUE(CAds::GetPovrsina3d_ili_Poli3d(outline, toPlane));
    EXPECT_EQ(4, outline.BrojCvorova());
}

// A cancel at each prompt, and an arc jig cancelled before any segment, end without an area
// and leave no temporary entity.
TEST_F(PlanarAreaInputTest, CancelAnywhereGivesNothing)
{
    const std::vector<std::vector<const wchar_t*>> cases = {
        {L"esc"},
        {L"enter"},
        {L"pt 0,0", L"esc"},
        {L"pt 0,0", L"kw Nazad", L"esc"},
        {L"pt 0,0", L"kw Luk", L"esc"},
        {L"pt 0,0", L"pt 4,0", L"esc"},
        {L"pt 0,0", L"pt 4,0", L"kw Luk", L"pt 5,1", L"esc", L"esc"},
        {L"pt 0,0", L"pt 4,0", L"kw Nazad", L"kw Nazad", L"esc"},
        {L"kw Pravougaonik", L"esc"},
        {L"kw Krug", L"esc"},
        {L"kw Krug", L"pt 0,0", L"esc"},
    };
    for (const auto& answers : cases)
    {
        SCOPED_TRACE(testing::PrintToString(answers.size()));
        Answers(answers);
        CPovrsina3d area;
        EXPECT_FALSE(CAds::GetPovrsina3d(area, L""));
        EXPECT_EQ(0, area.GetPovrsina2d().GetKontura()->BrojCvorova());
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_EQ(0, Live());
    }
}
// The area input over a table of sessions, each entry point and keyword: the result, the
// outline in its plane with its arcs, the outline placed back, the prompts and what is left, as
// one record.
TEST_F(PlanarAreaInputTest, EverySessionRecorded)
{
    const auto broj = [](double x)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", std::abs(x) < 5e-9 ? 0.0 : x);
        return std::string(b);
    };
    const auto kontura = [&](const CPoliLinija2d& k)
    {
        std::string s =
            "outline nodes " + std::to_string(k.BrojCvorova()) + " arcs " + std::to_string(k.BrojLukova());
        for (int i = 0; i < k.BrojCvorova(); ++i)
            s += " " + broj(k.GetCvor(i).GetX()) + "," + broj(k.GetCvor(i).GetY());
        return s + "\n";
    };
    const auto mesto = [&](const CPoliLinija3d& p)
    {
        std::string s = "placed";
        for (int i = 0; i < p.BrojCvorova(); ++i)
            s += " " + broj(p.GetCvor(i).GetX()) + "," + broj(p.GetCvor(i).GetY()) + "," +
                 broj(p.GetCvor(i).GetZ());
        return s + "\n";
    };
    enum
    {
        kPovrsina,
        kSaPrefiksom,
        kIliOpcija,
        kIliPoli
    };
    const struct
    {
        int nacin;
        std::vector<const wchar_t*> odgovori;
    } sesije[] = {
        {kPovrsina, {L"kw Pravougaonik", L"pt 0,0", L"pt 4,3"}},
        {kPovrsina, {L"kw Krug", L"pt 1,1", L"pt 3,1"}},
        {kPovrsina, {L"pt 10,20", L"pt 14,20", L"pt 14,23", L"enter"}},
        {kPovrsina, {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"pt 0,0"}},
        {kPovrsina, {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"pt 0,3,5", L"pt 0,3", L"enter"}},
        {kPovrsina, {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"pt 2,-1", L"pt 0,3", L"enter"}},
        {kPovrsina, {L"pt 0,0", L"pt 4,0", L"kw Luk", L"pt 6,2", L"pt 4,4", L"enter"}},
        {kPovrsina, {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"kw Nazad", L"pt 2,5", L"kw Zatvori"}},
        {kPovrsina, {L"pt 0,0,0", L"pt 4,0,0", L"pt 4,0,3", L"enter"}},
        {kPovrsina, {L"pt 0,0", L"pt 4,0", L"enter", L"esc"}},
        {kPovrsina, {L"pt 0,0", L"kw Luk", L"esc", L"esc"}},
        {kPovrsina, {L"esc"}},
        {kSaPrefiksom, {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"enter"}},
        {kSaPrefiksom, {L"pt 0,0", L"esc"}},
        {kIliOpcija, {L"kw Postojeca"}},
        {kIliOpcija, {L"kw Pravougaonik", L"pt 0,0", L"pt 2,2"}},
        {kIliOpcija, {L"esc"}},
        {kIliPoli, {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"enter"}},
        {kIliPoli, {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"kw Zatvori"}},
        {kIliPoli, {L"pt 0,0", L"pt 4,0", L"kw Kraj"}},
        {kIliPoli, {L"pt 0,0", L"esc"}},
    };
    const char* const nacini[] = {"area", "area with prefix", "area or option", "area or polyline"};
    std::string zapis;
    for (const auto& s : sesije)
    {
        Answers(s.odgovori);
        Output();
        zapis += std::string("== ") + nacini[s.nacin];
        for (const wchar_t* a : s.odgovori)
            zapis += " [" + uzorak::Utf8(a) + "]";
        zapis += "\n";
        CPovrsina3d povrsina;
        int rezultat = 0;
        if (s.nacin == kIliPoli)
        {
            CPoliLinija2d k;
            CTransform uRavan;
            rezultat = CAds::GetPovrsina3d_ili_Poli3d(k, uRavan);
            if (rezultat)
            {
                zapis += kontura(k);
                CPoliLinija3d nazad(k, CToler::gDefltTol);
                nazad.Transformisi(uRavan);
                zapis += mesto(nazad);
            }
        }
        else
        {
            rezultat = s.nacin == kIliOpcija
                           ? CAds::GetPovrsina3d_ili_Opcija(povrsina, L"Pravougaonik/Krug/Postojeca")
                           : CAds::GetPovrsina3d(povrsina, s.nacin == kSaPrefiksom ? L"Ploca" : L"");
            if (rezultat == 1)
            {
                zapis +=
                    "area " + broj(Area(povrsina)) + "\n" + kontura(*povrsina.GetPovrsina2d().GetKontura());
                CPoliLinija3d p;
                povrsina.GetKaoPoli3d(-1, p, CToler::gDefltTol);
                zapis += mesto(p);
            }
        }
        std::wstring izlaz = Output();
        std::replace(izlaz.begin(), izlaz.end(), L'\n', L'|');
        zapis += "result " + std::to_string(rezultat) +
                 " left answers=" + std::to_string(!host::Input().Empty()) +
                 " entities=" + std::to_string(Live()) + "\nprompts " + uzorak::Utf8(izlaz) + "\n";
    }
    uzorak::Proveri("command/core/tests/uzorci/UnosPovrsine.txt", zapis);
}

} // namespace

} // namespace PlanarAreaInputTests
