// The stock-bar interpreter as another module takes it: from the report module's library.
#include "report/cutting/TumacJezikaKote_SpecProizvodgjackaSipka.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <string>

namespace TumacJezikaKote_SpecProizvodgjackaSipkaIzModulaTests
{
namespace
{
// The file of the library that holds the code at p.
std::string Biblioteka(const void* p)
{
    Dl_info info{};
    return dladdr(p, &info) && info.dli_fname ? info.dli_fname : "";
}

TEST(TumacJezikaKote_SpecProizvodgjackaSipkaIzModulaTest, MadeAndUsedFromTheLibrary)
{
    std::unique_ptr<ATumacJezikaKote> tumac = std::make_unique<CTumacJezikaKote_SpecProizvodgjackaSipka>();
    auto& t = dynamic_cast<CTumacJezikaKote_SpecProizvodgjackaSipka&>(*tumac);
    // Its table of virtual functions, and so its code, is the library's.
    const std::string biblioteka = Biblioteka(*reinterpret_cast<void* const*>(tumac.get()));
    EXPECT_NE(std::string::npos, biblioteka.find("ReportZVX.so")) << biblioteka;

    t.m_strOblikovanje = L"16";
    t.m_strVrstaCelika = L"B500B";
    t.m_nRedniBrojPopune = 3;
    CFormatTekstaKote format;
    ASSERT_TRUE(format.Postavi(ejskSpecProizvogjackeSipke, L"%n: %%c%f - %a"));
    EXPECT_EQ(L"3: %%c16 - B500B", tumac->DajRed(format, nullptr).Str());

    const CTumacJezikaKote_SpecProizvodgjackaSipka kopija(t);
    OCArray<COznaceniTekst> niz;
    ASSERT_TRUE(kopija.DajNizOznacenihTekstova(format, niz, nullptr));
    EXPECT_EQ(6, niz.GetSize());
}
} // namespace
} // namespace TumacJezikaKote_SpecProizvodgjackaSipkaIzModulaTests
