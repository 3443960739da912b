/*
 * Holds the tables that tell which request codes of a dialog mean a pick in the drawing, and
 * carries out that pick. UnesiTrazenuVrednost looks the code up in the table handed to it, runs
 * the length or the angle jig and writes the value only when the pick succeeds. The tables use
 * codes from 2 up, because the dialog loops read 0 as OK and 1 as Cancel.
 */
#include "cmdbarseries/PetljaDijaloga.h"

#include "command/core/DuzinaJig.h"
#include "command/core/UgaoJig.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr SZahtevZaUnos kUosnovi[] = {
    {2, EVrstaUnosa::Duzina, true},
    {3, EVrstaUnosa::Duzina, false},
    {4, EVrstaUnosa::Ugao, false},
};
constexpr SZahtevZaUnos kUpoduznom[] = {
    {2, EVrstaUnosa::Duzina, true},  {3, EVrstaUnosa::Duzina, false}, {4, EVrstaUnosa::Duzina, false},
    {5, EVrstaUnosa::Duzina, false}, {6, EVrstaUnosa::Ugao, false},
};
// Same codes as kUpoduznom, but code 5 accepts a zero length here.
constexpr SZahtevZaUnos kUpoprecnom[] = {
    {2, EVrstaUnosa::Duzina, true}, {3, EVrstaUnosa::Duzina, false}, {4, EVrstaUnosa::Duzina, false},
    {5, EVrstaUnosa::Duzina, true}, {6, EVrstaUnosa::Ugao, false},
};
// The lengths of the law of change: its rises may be zero.
constexpr SZahtevZaUnos kPromSerija[] = {
    {2, EVrstaUnosa::Duzina, false}, {3, EVrstaUnosa::Duzina, false}, {4, EVrstaUnosa::Duzina, false},
    {5, EVrstaUnosa::Duzina, true},  {6, EVrstaUnosa::Duzina, true},
};
// Besides the law: the rise or radius of the line and h1 may be zero, Suma L not; a1 is an angle.
constexpr SZahtevZaUnos kPromSerijaUpoprecnom[] = {
    {2, EVrstaUnosa::Duzina, false}, {3, EVrstaUnosa::Duzina, false}, {4, EVrstaUnosa::Duzina, false},
    {5, EVrstaUnosa::Duzina, true},  {6, EVrstaUnosa::Duzina, true},  {7, EVrstaUnosa::Duzina, true},
    {8, EVrstaUnosa::Duzina, true},  {9, EVrstaUnosa::Duzina, false}, {10, EVrstaUnosa::Ugao, false},
};
// Code 3 has to stay equal to eIzlazSirina, the one exit state for which the loop looks in this
// table.
constexpr SZahtevZaUnos kMontaznaArmatura[] = {{3, EVrstaUnosa::Duzina, false}};
} // namespace

const std::span<const SZahtevZaUnos> gZahteviKonstSerijeUosnovi = kUosnovi;
const std::span<const SZahtevZaUnos> gZahteviKonstSerijeUpoduznom = kUpoduznom;
const std::span<const SZahtevZaUnos> gZahteviKonstSerijeUpoprecnom = kUpoprecnom;
const std::span<const SZahtevZaUnos> gZahteviPromSerije = kPromSerija;
const std::span<const SZahtevZaUnos> gZahteviPromSerijeUpoprecnom = kPromSerijaUpoprecnom;
const std::span<const SZahtevZaUnos> gZahteviMontazneArmature = kMontaznaArmatura;

double SaviUgaoNagibaSipki(double ugao)
{
    // 120 degrees has the cosine -0.5, whose absolute value folds it to 60; 200 degrees folds to
    // 20. At 89.5 degrees the cosine 0.0087 lies under the limit 0.0175, so the result is 0.
    const double a = std::acos(std::fabs(std::cos(ugao)));
    return CToler::Manji(std::cos(a), 0.0175, CToler::gDefltTol) ? 0.0 : a;
}

int UnesiTrazenuVrednost(std::span<const SZahtevZaUnos> zahtevi, int kod, double (*preobrazajUgla)(double),
                         double& vrednost)
{
    const auto zahtev =
        std::find_if(zahtevi.begin(), zahtevi.end(), [kod](const SZahtevZaUnos& z) { return z.nKod == kod; });
    if (zahtev == zahtevi.end()) return kod;
    if (zahtev->vrsta == EVrstaUnosa::Duzina)
    {
        CDuzinaJig jig;
        // A cancelled jig returns before vrednost is written, so the old value survives. The loops
        // test for Cancel right after DoModal, so this 1 shows the dialog again instead of ending
        // it.
        if (!jig.Unos(zahtev->bNulaDozvoljena ? 1 : 0)) return 1;
        vrednost = jig.GetDuzina();
        return kod;
    }
    CUgaoJig jig;
    if (!jig.Unos()) return 1;
    vrednost = preobrazajUgla ? preobrazajUgla(jig.GetUgao()) : jig.GetUgao();
    return kod;
}
