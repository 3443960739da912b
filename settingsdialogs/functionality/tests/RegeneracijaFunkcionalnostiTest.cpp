/*
 * Checks both comparison functions with settings objects built in memory, without a dialog or a
 * drawing. The first test runs a table in which a row prepares both sides alike, changes one side
 * and names the expected answer. The second walks the BAMTEC limits through member pointers and
 * then changes a neighbouring field that must not count.
 */
#include "settingsdialogs/functionality/RegeneracijaFunkcionalnosti.h"
#include "settings/PodaciFunkcionalnosti.h"

#include <gtest/gtest.h>

#include <functional>

namespace RegeneracijaFunkcionalnostiTests
{
namespace
{
using FIzmena = std::function<void(CPodaciFunkcionalnosti&, SGraniceObrtanja&)>;

// One row of the table. A setup step shared by both sides keeps the setup itself from being seen
// as a difference.
struct SSlucaj
{
    const char* ime;
    FIzmena pre; // applied to both before the change
    // Applied to the later settings only, so it is the sole difference between the two sides.
    FIzmena izmena;
    bool regenerise;
};

TEST(RegeneracijaFunkcionalnosti, EachChangeThatShowsInTheDrawingRegenerates)
{
    // Stands in for a step that does nothing, since the loop calls both functions of a row without
    // testing them for empty.
    const auto nista = [](CPodaciFunkcionalnosti&, SGraniceObrtanja&) {};
    // Rows that expect true for a mode rely on the default mode being different from the one they
    // set. Rows about diameters fix the mode first and then move a value by more or less than the
    // tolerance: 0.5 to 0.55 mm is a step of 5e-5 and stays below 1e-4, while 0.5 to 1 mm is 5e-4
    // and counts.
    const SSlucaj slucajevi[] = {
        {"nothing changed", nista, nista, false},
        {"segment rounding by 1e-9", nista, [](auto& f, auto&) { f.m_Sipka.m_dDuzinaSeg += 1e-9; }, true},
        {"out-of-date marking", nista, [](auto& f, auto&) { f.m_Izvestaj.m_bOznaciNeazurne = 1; }, true},
        {"bar mode", nista, [](auto& f, auto&) { f.m_Sipka.m_nPrikazSaDeb = 3; }, true},
        {"cross-section mode", nista, [](auto& f, auto&) { f.m_PoprecniPresek.m_nPrikazSaDeb = 1; }, true},
        {"series in plan mode", nista, [](auto& f, auto&) { f.m_SerijaUOsnovi.m_nPrikazSaDeb = 2; }, true},
        {"longitudinal mode", nista, [](auto& f, auto&) { f.m_SerijaUPoduznomPreseku.m_nPrikazSaDeb = 1; },
         true},
        {"cross series mode", nista, [](auto& f, auto&) { f.m_SerijaUPoprecnomPreseku.m_nPrikazSaDeb = 1; },
         true},
        {"specifier mode", nista, [](auto& f, auto&) { f.m_Specifikator.m_nPrikazSaDeb = 1; }, true},
        // The diameter of the live mode, against the point tolerance of 1e-4.
        {"mm in mode 1, 0.5 to 0.55 mm", [](auto& f, auto&) { f.m_Sipka.m_nPrikazSaDeb = 1; },
         [](auto& f, auto&) { f.m_Sipka.m_dDebljinaMM = 0.00055; }, false},
        {"mm in mode 2, 0.5 to 1 mm", [](auto& f, auto&) { f.m_Specifikator.m_nPrikazSaDeb = 2; },
         [](auto& f, auto&) { f.m_Specifikator.m_dDebljinaMM = 0.001; }, true},
        {"mm in mode 2 by 0.2 m", [](auto& f, auto&) { f.m_SerijaUOsnovi.m_nPrikazSaDeb = 2; },
         [](auto& f, auto&) { f.m_SerijaUOsnovi.m_dDebljinaMM += 0.2; }, true},
        {"ACU in mode 3 by 2e-4", [](auto& f, auto&) { f.m_PoprecniPresek.m_nPrikazSaDeb = 3; },
         [](auto& f, auto&) { f.m_PoprecniPresek.m_dDebljinaACU += 2e-4; }, true},
        {"ACU in mode 3 by 5e-5", [](auto& f, auto&) { f.m_SerijaUPoprecnomPreseku.m_nPrikazSaDeb = 3; },
         [](auto& f, auto&) { f.m_SerijaUPoprecnomPreseku.m_dDebljinaACU += 5e-5; }, false},
        // The diameter of a mode not shown does not count.
        {"ACU in mode 1", [](auto& f, auto&) { f.m_Sipka.m_nPrikazSaDeb = 1; },
         [](auto& f, auto&) { f.m_Sipka.m_dDebljinaACU = 5; }, false},
        {"mm in mode 3", [](auto& f, auto&) { f.m_SerijaUPoduznomPreseku.m_nPrikazSaDeb = 3; },
         [](auto& f, auto&) { f.m_SerijaUPoduznomPreseku.m_dDebljinaMM = 0.01; }, false},
        {"mm in mode 0", nista, [](auto& f, auto&) { f.m_Sipka.m_dDebljinaMM = 0.01; }, false},
        {"+Y limit by 1 degree", nista, [](auto&, auto& g) { g.m_dTg90 = 0.017455; }, true},
        {"-Y limit by 5e-5", nista, [](auto&, auto& g) { g.m_dTg270 = 5e-5; }, false},
        // What shows nowhere in the drawing.
        {"spacing rounding", nista, [](auto& f, auto&) { f.m_SveSerije.m_dRazmak = 0.05; }, false},
        {"DX9", nista, [](auto& f, auto&) { f.m_Generalno.m_bDX9 = 0; }, false},
    };
    for (const SSlucaj& s : slucajevi)
    {
        // Built anew for each row, so a change made by one case cannot leak into the next.
        CPodaciFunkcionalnosti pre, posle;
        SGraniceObrtanja granicePre, granicePosle;
        // Without this call on both sides the mode comparison would return true before the
        // diameters were reached, and the diameter rows would prove nothing.
        s.pre(pre, granicePre);
        s.pre(posle, granicePosle);
        s.izmena(posle, granicePosle);
        // The row's name is streamed into the failure message, because the line number is the same
        // for the whole table.
        EXPECT_EQ(gfnTrebaRegenerisati(pre, posle, granicePre, granicePosle), s.regenerise) << s.ime;
    }
}

TEST(RegeneracijaFunkcionalnosti, AnyBamTecLimitCounts)
{
    // Adding a limit to the comparison means adding its member pointer to this list.
    for (double CPodaciFunk_BamTec::*granica :
         {&CPodaciFunk_BamTec::m_dNajvecaSirina, &CPodaciFunk_BamTec::m_dNajvecaTezina,
          &CPodaciFunk_BamTec::m_dNajvecaTezinaPoMetru})
    {
        CPodaciFunkcionalnosti pre, posle;
        // Equal defaults must give false first, otherwise the true below could come from something
        // other than the changed limit.
        EXPECT_FALSE(gfnPromenjeneGraniceBamTec(pre, posle));
        // A step this small shows that the limits are compared exactly, unlike the diameters.
        posle.m_BamTec.*granica += 1e-9;
        EXPECT_TRUE(gfnPromenjeneGraniceBamTec(pre, posle));
    }
    CPodaciFunkcionalnosti pre, posle;
    // Belongs to the same BAMTEC group but is not one of the compared limits, so the answer must
    // stay false.
    posle.m_BamTec.m_nizBoja.Add(3);
    EXPECT_FALSE(gfnPromenjeneGraniceBamTec(pre, posle));
}
} // namespace
} // namespace RegeneracijaFunkcionalnostiTests
