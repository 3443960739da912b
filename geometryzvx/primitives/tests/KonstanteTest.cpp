/*
 * Checks the shared constants of the geometry library (model limits, tolerances, axes, base
 * planes) and then the exported entry point of the built module. The constants are read directly
 * from the linked code, whereas the entry point is looked up by name in the module loaded at run
 * time.
 */
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "os/System.h"
#include "tvdll/TvDllInterface.h"

#include <gtest/gtest.h>

namespace KonstanteTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

TEST(Konstante, Values)
{
    EXPECT_TRUE(CGabarit::gMaxModelGabarit.GetMinTeme().IsEqual(CTacka(-15000, -15000, -15000), tol));
    EXPECT_TRUE(CGabarit::gMaxModelGabarit.GetMaxTeme().IsEqual(CTacka(15000, 15000, 15000), tol));
    // The chain of tolerances ends in an object that returns itself, not in null, so code walking
    // it has to stop on a repeated pointer.
    CToler const* visa = CToler::gDefltTol.GetHigherTolerance();
    ASSERT_NE(visa, &CToler::gDefltTol);
    EXPECT_EQ(1e-5, visa->GetTackaToler());
    EXPECT_EQ(visa, visa->GetHigherTolerance());
    EXPECT_TRUE(CVektor::zVektor.Istosmeran(CVektor::xVektor * CVektor::yVektor, tol));
    EXPECT_TRUE(CTacka::origin.IsEqual(CTacka(0, 0, 0), tol));
    EXPECT_TRUE(CTacka2d::origin.IsEqual(CTacka2d(0, 0), tol));
    EXPECT_TRUE(CVektor2d::yVektor.IsEqual(CVektor2d(0, 1), tol));
    EXPECT_TRUE(CPrava::zOsa.PripadaTacka(CTacka(0, 0, -7), tol));
    EXPECT_TRUE(CPrava::zOsa.GetVektor().Istosmeran(CVektor::zVektor, tol));
    EXPECT_TRUE(CPrava2d::yOsa.PripadaTacka(CTacka2d(0, 3), tol));
    EXPECT_FALSE(CPrava2d::xOsa.PripadaTacka(CTacka2d(0, 3), tol));
    // Each plane's normal follows its two axes in their order.
    EXPECT_TRUE(CRavan::ravanxy.GetNormal().IsEqual(CVektor(0, 0, 1), tol));
    EXPECT_TRUE(CRavan::ravanyz.GetNormal().IsEqual(CVektor(1, 0, 0), tol));
    // x cross z is -y, hence the negative component.
    EXPECT_TRUE(CRavan::ravanxz.GetNormal().IsEqual(CVektor(0, -1, 0), tol));
}

TEST(Konstante, ModuleInterface)
{
    // The empty wide literal makes the whole concatenated path wide.
    HMODULE module = LoadLibraryW(L"" STV_BIN_DIR "/GeometryZVX.so");
    ASSERT_NE(module, nullptr);
    auto get = (TvGetDllInterfaceFn)GetProcAddress(module, "TvGetDllInterface");
    ASSERT_NE(get, nullptr);
    TvDllInterface* modul = get();
    // Repeated calls must yield the same object, and its Setup must succeed again when called
    // twice.
    EXPECT_EQ(modul, get());
    EXPECT_EQ(modul->Setup(nullptr), 1);
    EXPECT_EQ(modul->Setup(nullptr), 1);
    EXPECT_EQ(modul->GetCommandRegistry(), nullptr);
    EXPECT_EQ(modul->GetClassRegistry(), nullptr);
    // The function pointer get is invalid from here on.
    FreeLibrary(module);
}
} // namespace

} // namespace KonstanteTests
