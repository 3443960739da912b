// The contour Booleans on the pairs of tests/data/OperacijeKontura.txt: each pair's stored
// relations and areas, and the invariants every pair must keep.
#include "geometryzvx/areas/tests/PoliLinija2dBulovePomoc.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace PoliLinija2dBuloveSlucajeviTests
{
namespace
{
struct SlucajIzDatoteke
{
    std::string ime;
    int red = 0;
    // 0 stands for the default tolerance.
    double tol = 0;
    std::string a, b;
    // A fault known and not yet mended: the case runs and its findings are printed, not failed.
    std::string otvoreno;
    // -1 means not given. The relation is required, a missing intersection takes the relation's
    // value, and a missing union is not compared.
    int odnos = -1, presek = -1, unija = -1;
    std::optional<std::array<double, 4>> povrsine;
};

int OdnosPoImenu(std::string const& ime)
{
    for (int o = 0; o <= 6; o++)
        if (ime == ImeOdnosa(o)) return o;
    return -1;
}

// Reads the cases; a line it cannot use fails the test with its number.
std::vector<SlucajIzDatoteke> Ucitaj(std::filesystem::path const& put)
{
    std::vector<SlucajIzDatoteke> slucajevi;
    std::ifstream in(put);
    EXPECT_TRUE(in) << put;
    std::string linija;
    int red = 0;
    std::optional<SlucajIzDatoteke> s;
    while (std::getline(in, linija))
    {
        red++;
        // A '#' cuts the line wherever it stands, so no name or note can contain one.
        const auto komentar = linija.find('#');
        if (komentar != std::string::npos) linija.erase(komentar);
        std::istringstream l(linija);
        std::string kljuc;
        if (!(l >> kljuc)) continue;
        std::string ostatak;
        // The rest of the line stays whole, so names and node lists may hold spaces. Nothing trims
        // its end, and a relation name must match to the last character.
        std::getline(l >> std::ws, ostatak);
        auto odnos = [&](int& u)
        {
            u = OdnosPoImenu(ostatak);
            EXPECT_GE(u, 0) << "line " << red << ": no relation \"" << ostatak << "\"";
        };
        if (kljuc == "case")
        {
            // Ucitaj returns a value, which rules out the ASSERT macros; it reports and reads on.
            // A case without end is dropped when the next one starts.
            EXPECT_FALSE(s) << "line " << red << ": case without end";
            s = SlucajIzDatoteke();
            s->ime = ostatak;
            s->red = red;
        }
        else if (!s)
            ADD_FAILURE() << "line " << red << ": \"" << kljuc << "\" outside a case";
        else if (kljuc == "tol")
            EXPECT_TRUE(std::istringstream(ostatak) >> s->tol) << "line " << red;
        else if (kljuc == "open")
            s->otvoreno = ostatak;
        else if (kljuc == "a")
            s->a = ostatak;
        else if (kljuc == "b")
            s->b = ostatak;
        else if (kljuc == "relation")
            odnos(s->odnos);
        else if (kljuc == "intersection")
            odnos(s->presek);
        else if (kljuc == "union")
            odnos(s->unija);
        else if (kljuc == "areas")
        {
            std::array<double, 4> p{};
            std::istringstream v(ostatak);
            EXPECT_TRUE(v >> p[0] >> p[1] >> p[2] >> p[3]) << "line " << red;
            s->povrsine = p;
        }
        else if (kljuc == "end")
        {
            EXPECT_GE(s->odnos, 0) << "case at line " << s->red << " has no relation";
            // The intersection mostly answers as the relation does, so the file needs its own key
            // only where the two differ.
            if (s->presek < 0) s->presek = s->odnos;
            slucajevi.push_back(*s);
            s.reset();
        }
        else
            ADD_FAILURE() << "line " << red << ": unknown key \"" << kljuc << "\"";
    }
    EXPECT_FALSE(s) << "the last case has no end";
    return slucajevi;
}
} // namespace

TEST(PoliLinija2dBulove, SlucajeviIzDatoteke)
{
    const auto slucajevi =
        Ucitaj(std::filesystem::path(STV_SOURCE_DIR) / "geometryzvx/areas/tests/data/OperacijeKontura.txt");
    // An empty list would let the loop pass without testing anything.
    ASSERT_FALSE(slucajevi.empty());
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE("case \"" + s.ime + "\" at line " + std::to_string(s.red));
        std::unique_ptr<CToler> vlastita;
        // The tolerance carries a second one ten times finer: 0.001 brings 0.0001 with it.
        if (s.tol > 0)
            vlastita = std::make_unique<CToler>(s.tol, s.tol, s.tol,
                                                new CToler(s.tol / 10, s.tol / 10, s.tol / 10, nullptr));
        CToler const& tol = vlastita ? *vlastita : CToler::gDefltTol;
        CPoliLinija2d a, b;
        std::string greska;
        // A contour that cannot be built ends the whole test, so the cases after it do not run.
        ASSERT_TRUE(KonturaIzTeksta(s.a, a, greska)) << "a: " << greska;
        ASSERT_TRUE(KonturaIzTeksta(s.b, b, greska)) << "b: " << greska;

        // The log is shared, so it is emptied first to count only the boxes of this pair. The
        // count is checked for open cases too.
        os::ClearMessageBoxLog();
        const IshodBulove r = ProveriBulove(a, b, tol);
        // What happened is the relation's to say, not a message box's.
        EXPECT_EQ(0u, os::MessageBoxLog().size());
        os::ClearMessageBoxLog();
        if (!s.otvoreno.empty())
        {
            std::printf("open fault \"%s\" (%s): %s, %s\n%s", s.ime.c_str(), s.otvoreno.c_str(),
                        ImeOdnosa(r.razlaganje), ImeOdnosa(r.unija), r.greske.c_str());
            // Skips the invariants' findings and the stored values, which an open case need not
            // meet.
            continue;
        }
        EXPECT_EQ(r.greske, "");
        // One stored relation serves both OdnosKontura and the decomposition. Comparing names
        // instead of numbers makes a failure readable.
        EXPECT_STREQ(ImeOdnosa(s.odnos), ImeOdnosa(r.odnos));
        EXPECT_STREQ(ImeOdnosa(s.odnos), ImeOdnosa(r.razlaganje));
        EXPECT_STREQ(ImeOdnosa(s.presek), ImeOdnosa(r.presek));
        if (s.unija >= 0)
        {
            EXPECT_STREQ(ImeOdnosa(s.unija), ImeOdnosa(r.unija));
        }
        if (s.povrsine)
        {
            auto const& p = *s.povrsine;
            // The bound is relative: for two areas of 100 it is 0.0002, which leaves room for
            // rounded numbers in the file. An area that no result gives is -1, and the file would
            // have to state that value.
            const double eps = 1e-6 * (r.a + r.b);
            EXPECT_NEAR(p[0], r.aMinusB, eps) << "a - b";
            EXPECT_NEAR(p[1], r.bMinusA, eps) << "b - a";
            EXPECT_NEAR(p[2], r.aIb, eps) << "a & b";
            EXPECT_NEAR(p[3], r.aIliB, eps) << "a | b";
        }
    }
}

} // namespace PoliLinija2dBuloveSlucajeviTests
