// Runs every contour Boolean on one pair and checks what must hold between their results,
// whatever the pair: the areas add up, every output contour is closed and simple, and the
// relations of the operations agree.
#pragma once

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The relation each operation answered, the areas worked out from the results, and in greske one
// line for each rule that did not hold; an empty greske means that all of them did.
struct IshodBulove
{
    OdnosPoliLinija odnos = OPL_NEMA_REZULTATA, presek = OPL_NEMA_REZULTATA, razlika = OPL_NEMA_REZULTATA,
                    razlaganje = OPL_NEMA_REZULTATA, unija = OPL_NEMA_REZULTATA;
    double a = 0, b = 0;
    // Areas of a - b, b - a, a & b and a | b as the results give them; -1 where no result
    // gives one.
    double aMinusB = -1, bMinusA = -1, aIb = -1, aIliB = -1;
    std::string greske;
};

// The table is indexed by the relation's value, so its order must follow OdnosPoliLinija. A value
// outside 0 to 6, such as the -1 of a relation not given, answers "?".
inline char const* ImeOdnosa(int odnos)
{
    static char const* const imena[] = {"OPL_PREKLAPANJE",   "OPL_DISJUNKTNE",    "OPL_JEDNAKE",
                                        "OPL_PRVA_U_DRUGOJ", "OPL_DRUGA_U_PRVOJ", "OPL_NIJE_KONTURA",
                                        "OPL_NEMA_REZULTATA"};
    return odnos >= 0 && odnos <= 6 ? imena[odnos] : "?";
}

inline double ZbirPovrsina(OCArray<CPoliLinija2d> const& niz)
{
    double s = 0;
    // Absolute values, so that contours running in opposite directions add up and do not cancel.
    for (int i = 0; i < niz.GetSize(); i++)
        s += std::abs(niz[i].Povrsina(CToler::gDefltTol));
    return s;
}

inline double Obim(CPoliLinija2d const& p)
{
    return p.Duzina();
}

// Findings are gathered as text and fail nothing here; the caller decides what they mean.
// proveriUniju false drops only the final sum check on the union's area: the union still runs, and
// its other checks still report.
inline IshodBulove ProveriBulove(CPoliLinija2d const& a, CPoliLinija2d const& b, CToler const& tol,
                                 bool proveriUniju = true)
{
    IshodBulove r;
    std::ostringstream g;
    // The area of a crossing outline means nothing (and its orientation asks for a message).
    r.a = a.IspravnaKontura(tol) ? std::abs(a.Povrsina(tol)) : 0;
    r.b = b.IspravnaKontura(tol) ? std::abs(b.Povrsina(tol)) : 0;
    // Snapping to the tolerance may move a crossing by the tolerance along either outline.
    const double eps = 1e-9 * (r.a + r.b) + 2 * tol.GetTackaToler() * (Obim(a) + Obim(b));
    // For two 10 by 10 squares and a point tolerance t, eps is 1e-9 * 200 + 2 * t * 80, so the
    // slack grows with the length of the outlines.
    auto jednako = [&](char const* sta, double x, double y)
    {
        if (std::abs(x - y) > eps) g << sta << ": " << x << " != " << y << "\n";
    };
    auto ispravne = [&](char const* sta, OCArray<CPoliLinija2d> const& niz)
    {
        for (int i = 0; i < niz.GetSize(); i++)
            if (!niz[i].IspravnaKontura(tol)) g << sta << "[" << i << "] is not a closed simple contour\n";
    };
    // An answer without a result must leave its output arrays empty.
    auto prazne = [&](char const* sta, OdnosPoliLinija o, OCArray<CPoliLinija2d> const& niz)
    {
        if ((o == OPL_NIJE_KONTURA || o == OPL_NEMA_REZULTATA) && niz.GetSize() != 0)
            g << sta << " answers " << ImeOdnosa(o) << " with " << niz.GetSize() << " contours\n";
    };

    OCArray<CPoliLinija2d> amb, bma, aib, presek, razlika, rupe;
    CPoliLinija2d unija;
    r.odnos = CPoliLinija2d::OdnosKontura(a, b, tol);
    r.razlaganje = CPoliLinija2d::RazlaganjeKonture(a, b, amb, bma, aib, tol);
    r.presek = CPoliLinija2d::PresekKontura(a, b, presek, tol);
    r.razlika = CPoliLinija2d::RazlikaKontura(a, b, razlika, tol);
    r.unija = CPoliLinija2d::UnijaKontura(a, b, unija, rupe, tol);
    // The first entry spells out std::pair to give the list its element type. The arrays go in by
    // address, so none is copied.
    for (auto [sta, niz] : {std::pair{"a - b", &amb},
                            {"b - a", &bma},
                            {"a & b", &aib},
                            {"intersection", &presek},
                            {"difference", &razlika},
                            {"holes", &rupe}})
        ispravne(sta, *niz);
    prazne("decomposition", r.razlaganje, amb);
    prazne("decomposition", r.razlaganje, bma);
    prazne("decomposition", r.razlaganje, aib);
    prazne("intersection", r.presek, presek);
    prazne("difference", r.razlika, razlika);
    if ((r.unija == OPL_NIJE_KONTURA || r.unija == OPL_NEMA_REZULTATA) &&
        unija.BrojCvorova() + rupe.GetSize() != 0)
        g << "union answers " << ImeOdnosa(r.unija) << " with a result\n";
    // An outline without nodes passes here; only a union that has some must be closed and simple.
    if (unija.BrojCvorova() != 0 && !unija.IspravnaKontura(tol))
        g << "the union is not a closed simple contour\n";
    // The relation, the decomposition and the difference must name the same relation. The
    // intersection's answer is not held to it.
    if (r.odnos != r.razlaganje)
        g << "relation " << ImeOdnosa(r.odnos) << ", decomposition " << ImeOdnosa(r.razlaganje) << "\n";
    if (r.razlika != r.razlaganje)
        g << "difference " << ImeOdnosa(r.razlika) << ", decomposition " << ImeOdnosa(r.razlaganje) << "\n";

    // The areas each answer stands for.
    switch (r.razlaganje)
    {
    case OPL_PREKLAPANJE:
        r.aMinusB = ZbirPovrsina(amb);
        r.bMinusA = ZbirPovrsina(bma);
        r.aIb = ZbirPovrsina(aib);
        break;
    // The whole contours are the differences, and the output arrays must carry them too. aIb still
    // comes from the results, so the sums below hold only if it is about 0.
    case OPL_DISJUNKTNE:
        r.aMinusB = r.a;
        r.bMinusA = r.b;
        r.aIb = ZbirPovrsina(aib);
        jednako("a - b of disjoint contours", ZbirPovrsina(amb), r.a);
        jednako("b - a of disjoint contours", ZbirPovrsina(bma), r.b);
        break;
    case OPL_JEDNAKE:
        r.aMinusB = ZbirPovrsina(amb);
        r.bMinusA = ZbirPovrsina(bma);
        r.aIb = ZbirPovrsina(aib);
        break;
    // Here b - a is found by subtraction: with a of 4 inside b of 100, aIb is 4 and bMinusA 96.
    // The sum for b then holds by construction, and the sum for a is what tests aIb.
    case OPL_PRVA_U_DRUGOJ:
        r.aMinusB = 0;
        r.aIb = ZbirPovrsina(aib);
        r.bMinusA = r.b - r.aIb;
        break;
    case OPL_DRUGA_U_PRVOJ:
        r.bMinusA = 0;
        r.aIb = ZbirPovrsina(aib);
        r.aMinusB = r.a - r.aIb;
        break;
    default:
        break;
    }
    // aIb is still -1 when the decomposition gave no result, and then there is nothing to add up.
    if (r.aIb >= 0)
    {
        jednako("area(a - b) + area(a & b) vs area(a)", r.aMinusB + r.aIb, r.a);
        jednako("area(b - a) + area(a & b) vs area(b)", r.bMinusA + r.aIb, r.b);
        // The last two relations are passed over, as prazne has already asked for an empty array
        // there.
        if (r.presek <= OPL_DRUGA_U_PRVOJ)
            jednako("intersection vs decomposition", ZbirPovrsina(presek), r.aIb);
        if (r.razlika == OPL_PREKLAPANJE)
            jednako("difference vs decomposition", ZbirPovrsina(razlika), r.aMinusB);
    }
    switch (r.unija)
    {
    case OPL_PREKLAPANJE:
        // The outline encloses the holes, so their areas come off: an outline of 120 with a hole
        // of 5 gives 115.
        r.aIliB = std::abs(unija.Povrsina(tol)) - ZbirPovrsina(rupe);
        break;
    case OPL_DISJUNKTNE:
        r.aIliB = r.a + r.b;
        break;
    // When the contours are equal or b lies in a, the union is a itself, and its outline must have
    // that area.
    case OPL_JEDNAKE:
    case OPL_DRUGA_U_PRVOJ:
        r.aIliB = r.a;
        jednako("union of nested contours", std::abs(unija.Povrsina(tol)), r.a);
        break;
    case OPL_PRVA_U_DRUGOJ:
        r.aIliB = r.b;
        jednako("union of nested contours", std::abs(unija.Povrsina(tol)), r.b);
        break;
    default:
        break;
    }
    // What both contours cover is counted twice in a + b: two areas of 100 sharing 25 must give a
    // union of 175.
    if (proveriUniju && r.aIliB >= 0 && r.aIb >= 0)
        jednako("area(a | b) vs area(a) + area(b) - area(a & b)", r.aIliB, r.a + r.b - r.aIb);
    r.greske = g.str();
    return r;
}

// The lines and arcs of a closed contour given by its text: nodes "x,y", a node "x,y,bulge"
// whose next segment is an arc of that bulge (positive counter-clockwise), and "@x,y" before a
// node for an arc through that middle point. The last node joins the first.
inline bool KonturaIzTeksta(std::string const& tekst, CPoliLinija2d& p, std::string& greska)
{
    // A node together with the shape of the segment that leaves it: izboc is the bulge, and mx, my
    // count only when sredina is set.
    struct Cvor
    {
        double x, y, izboc;
        bool sredina;
        double mx, my;
    };
    std::vector<Cvor> cvorovi;
    std::istringstream in(tekst);
    std::string rec;
    // A middle point comes before the node that ends its segment, so it is held here until it can
    // be stored on the node that starts it.
    bool imaSredinu = false;
    double mx = 0, my = 0;
    while (in >> rec)
    {
        const bool sredina = rec[0] == '@';
        std::istringstream br(sredina ? rec.substr(1) : rec);
        double v[3] = {0, 0, 0};
        char zarez = 0;
        int n = 0;
        // Reads up to three numbers with a comma between them. Another separator, as in "1;2",
        // sets n to -1, which the test below rejects.
        while (n < 3 && br >> v[n])
        {
            n++;
            if (!(br >> zarez)) break;
            if (zarez != ',')
            {
                n = -1;
                break;
            }
        }
        // The end of the text must have been reached, so a fourth number as in "1,2,3,4" is
        // refused. A middle point takes exactly two numbers, with no bulge.
        if (n < 2 || (sredina && n != 2) || !br.eof())
        {
            greska = "bad node \"" + rec + "\"";
            return false;
        }
        if (sredina)
        {
            imaSredinu = true;
            mx = v[0];
            my = v[1];
            continue;
        }
        if (imaSredinu && cvorovi.empty())
        {
            greska = "a middle point before the first node";
            return false;
        }
        if (imaSredinu)
        {
            cvorovi.back().sredina = true;
            cvorovi.back().mx = mx;
            cvorovi.back().my = my;
        }
        imaSredinu = false;
        cvorovi.push_back({v[0], v[1], v[2], false, 0, 0});
    }
    if (imaSredinu)
    {
        cvorovi.back().sredina = true;
        cvorovi.back().mx = mx;
        cvorovi.back().my = my;
    }
    // Two nodes are enough, because two arcs can close a contour: "0,0,1 2,0,1" is a circle of
    // radius 1.
    if (cvorovi.size() < 2)
    {
        greska = "fewer than two nodes";
        return false;
    }
    // A text that cannot be parsed has returned by now with p as it came. A segment that fails
    // below leaves p with the ones added before it.
    p.BrisiSve();
    for (size_t i = 0; i < cvorovi.size(); i++)
    {
        Cvor const& c = cvorovi[i];
        Cvor const& d = cvorovi[(i + 1) % cvorovi.size()];
        const CTacka2d t1(c.x, c.y), t2(d.x, d.y);
        bool dodat;
        // A middle point wins over a bulge given on the same node.
        if (!c.sredina && c.izboc == 0)
            dodat = p.DodajDuzBezProvereSamopresec(CDuz2d(t1, t2), CToler::gDefltTol, false);
        else
        {
            CTacka2d m(c.mx, c.my);
            if (!c.sredina)
            {
                // The middle point lies off the chord's midpoint by half the chord times the
                // bulge, to the right of the chord for a counter-clockwise arc.
                const double dx = d.x - c.x, dy = d.y - c.y;
                // From (0,0) to (2,0) with bulge 1, dx is 2 and dy 0, so m is (1,-1), the lowest
                // point of a half circle run counter-clockwise.
                m = CTacka2d((c.x + d.x) / 2 + dy * c.izboc / 2, (c.y + d.y) / 2 - dx * c.izboc / 2);
            }
            // err starts as a failure, so the arc is added only when the constructor has set it to
            // 0.
            int err = 1;
            const CLuk2d luk(t1, m, t2, err);
            dodat = err == 0 && p.DodajLukBezProvereSamopresec(luk, CToler::gDefltTol, false);
        }
        if (!dodat)
        {
            greska = "segment " + std::to_string(i) + " does not attach";
            return false;
        }
    }
    return true;
}
