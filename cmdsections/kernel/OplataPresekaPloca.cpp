// The slab drawn into a section's outline, worked out with the slab on top.
#include "cmdsections/kernel/OplataPreseka.h"

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The map that turns slab side strana to the top.
CTransform PlocaNaVrh(int strana)
{
    // The coefficients give x' = xx * x + xy * y and y' = yx * x + yy * y. For side 2 the point
    // (-5, 2) goes to (2, 5), and for side 3 the point (5, 2) goes there, so the chosen side ends
    // up on top.
    double xx = 1, xy = 0, yx = 0, yy = 1;
    switch (strana)
    {
    case 1: // half-turn, then mirrored in the yz plane
        yy = -1;
        break;
    case 2: // a quarter turn clockwise
        xx = yy = 0;
        xy = 1;
        yx = -1;
        break;
    case 3: // a quarter turn counter-clockwise, then mirrored in the yz plane
        xx = yy = 0;
        xy = yx = 1;
        break;
    default:
        break;
    }
    CTransform t;
    t.SetKoef(0, 0, xx);
    t.SetKoef(0, 1, xy);
    t.SetKoef(1, 0, yx);
    t.SetKoef(1, 1, yy);
    return t;
}

CPoliLinija2d Ravna(CPoliLinija3d const& p, CTransform const& t, CToler const& tol)
{
    CPoliLinija3d kopija(p);
    kopija.Transformisi(t);
    CPoliLinija2d ravna;
    kopija.GetProjektovanuPoli2dSaLukovima(ravna, tol);
    return ravna;
}

CPoliLinija2d Vodoravna(double x0, double x1, double y, CToler const& tol)
{
    return CPoliLinija2d(CDuz2d(CTacka2d(x0, y), CTacka2d(x1, y)), tol);
}

// The slab line cut where the outline meets it; false when it does not.
bool Iseci(CPoliLinija2d const& oplata, CPoliLinija2d& linija, CToler const& tol)
{
    // The splitting changes both polylines, so the outline is passed as a copy and the line alone
    // keeps its cut points. An uncut line has two vertices, hence the test for more than two.
    CPoliLinija2d kopija(oplata);
    CPoliLinija2d::UzajamnoUsitnjavanje(kopija, linija, tol);
    return linija.BrojCvorova() > 2;
}

// Marks as dropped the part of the outline between the top and the depth crossing that holds the
// half-depth crossing.
void Izbaci(CPoliLinija2d const& oplata, CTacka2d const& vrh, CTacka2d const& pola, CTacka2d const& dno,
            std::vector<char>& izbacen, CToler const& tol)
{
    // The points are already vertices of the outline, so their parameters are whole numbers apart
    // from rounding; the added 0.05 keeps 2.9999 from being cut down to 2.
    int const h = static_cast<int>(oplata.ParamTacke(vrh, tol) + 0.05);
    int const m = static_cast<int>(oplata.ParamTacke(pola, tol) + 0.05);
    int const l = static_cast<int>(oplata.ParamTacke(dno, tol) + 0.05);
    int const j = std::min(h, l);
    int const i = std::max(h, l);
    int const n = static_cast<int>(izbacen.size());
    for (int s = 0; s < n; ++s)
    {
        bool const unutra = s >= j && s < i;
        // Two paths join the crossings on a closed outline, and the half-depth point picks one.
        // With 10 segments, crossings 2 and 4 and half-depth 3, segments 2 and 3 go; with
        // crossings 1 and 8 and half-depth 0, segments 8, 9 and 0 go, through the closing vertex.
        if ((j < m && m < i) == unutra) izbacen[s] = 1;
    }
}

// Later polylines joined to earlier ones in either direction while any pair joins.
void Spoji(OCArray<CPoliLinija2d>& delovi, CToler const& tol)
{
    // A joined polyline has new ends that may meet a part already passed over, so the passes
    // repeat until one joins nothing.
    bool spojeno = true;
    while (spojeno)
    {
        spojeno = false;
        for (int a = 0; a < delovi.GetSize(); ++a)
        {
            for (int b = a + 1; b < delovi.GetSize();)
            {
                bool uspeh = false;
                // The two bits of nacin reverse the second and the first polyline, which covers
                // the four ways two ends can meet. Copies are used so that a failed attempt leaves
                // the parts unchanged.
                for (int nacin = 0; nacin < 4 && !uspeh; ++nacin)
                {
                    CPoliLinija2d prvi(delovi[a]);
                    CPoliLinija2d drugi(delovi[b]);
                    if (nacin & 1) drugi.ObrniPoligon();
                    if (nacin & 2) prvi.ObrniPoligon();
                    if (prvi.GetZadnjiCvor().IsEqual(drugi.GetCvor(0), tol) &&
                        prvi.NadoveziPoliliniju(drugi, false, tol))
                    {
                        delovi[a] = prvi;
                        uspeh = true;
                    }
                }
                if (uspeh)
                {
                    // b is not advanced, because the next part has moved into its place.
                    delovi.RemoveAt(b);
                    spojeno = true;
                }
                else
                    ++b;
            }
        }
    }
}
} // namespace

bool UkljuciPlocu(CPoliLinija2d const& oplata, OCArray<CPoliLinija2d>& izlaz, int obim, double levo,
                  double desno, CGabarit2d const& gabarit, CToler const& tol)
{
    if (!oplata.IspravnaKontura(tol)) return false;
    izlaz.RemoveAll();
    // The top is that of all outlines together, so an outline that stays below it is not crossed
    // by the line and is refused, leaving the caller to try the next one.
    double const vrh = gabarit.GetMaxTeme().GetY();
    double const sirina = gabarit.GetDeltaX();
    // The lines stick out by 0.4 of the width on both sides, which sets how much slab is drawn:
    // extents from 0 to 30 give lines from -12 to 42.
    double const x0 = gabarit.GetMinTeme().GetX() - 0.4 * sirina;
    double const x1 = gabarit.GetMaxTeme().GetX() + 0.4 * sirina;
    bool const saLeve = obim == 0 || obim == 1;
    bool const saDesne = obim == 0 || obim == 2;

    CPoliLinija2d gornja = Vodoravna(x0, x1, vrh, tol);
    // The lines at half depth serve just to tell which part of the outline is the side face; they
    // are not drawn.
    CPoliLinija2d levaPola = Vodoravna(x0, x1, vrh - levo / 2, tol);
    CPoliLinija2d levaDno = Vodoravna(x0, x1, vrh - levo, tol);
    CPoliLinija2d desnaPola = Vodoravna(x0, x1, vrh - desno / 2, tol);
    CPoliLinija2d desnaDno = Vodoravna(x0, x1, vrh - desno, tol);

    CPoliLinija2d radna(oplata);
    CTacka2d E, F, G, H, M, L;
    if (saLeve)
    {
        if (!Iseci(oplata, gornja, tol) || !Iseci(oplata, levaPola, tol) || !Iseci(oplata, levaDno, tol))
            return false;
        // Vertex 0 is the free end of the line, so vertex 1 is the leftmost crossing; on the right
        // side the last but one vertex is used in the same way.
        E = gornja.GetCvor(1);
        F = levaPola.GetCvor(1);
        G = levaDno.GetCvor(1);
        radna.UsitniSaTackom(E, tol);
        radna.UsitniSaTackom(F, tol);
        radna.UsitniSaTackom(G, tol);
    }
    if (saDesne)
    {
        if (!Iseci(oplata, gornja, tol) || !Iseci(oplata, desnaPola, tol) || !Iseci(oplata, desnaDno, tol))
            return false;
        H = gornja.GetCvor(gornja.BrojCvorova() - 2);
        M = desnaPola.GetCvor(desnaPola.BrojCvorova() - 2);
        L = desnaDno.GetCvor(desnaDno.BrojCvorova() - 2);
        radna.UsitniSaTackom(H, tol);
        radna.UsitniSaTackom(M, tol);
        radna.UsitniSaTackom(L, tol);
    }

    // Counted after both sides have put in their points, since each new vertex renumbers the
    // segments that Izbaci marks.
    int const n = radna.BrojSegmenata();
    std::vector<char> izbacen(n, 0);
    if (saDesne) Izbaci(radna, H, M, L, izbacen, tol);
    if (saLeve) Izbaci(radna, E, F, G, izbacen, tol);

    OCArray<CPoliLinija2d> delovi;
    CPoliLinija2d deo;
    // Neighbouring segments that remain are gathered into one part, and a dropped one ends it. A
    // stretch running through the first vertex therefore comes out as two parts, which Spoji joins
    // again.
    for (int s = 0; s < n; ++s)
    {
        if (izbacen[s])
        {
            if (deo.BrojSegmenata() > 0) delovi.Add(deo);
            deo.BrisiSve();
            continue;
        }
        CSegment2d* seg = nullptr;
        radna.GetSegment(s, seg);
        deo.DodajSegmentBezProvereSamopresec(*seg, tol, false);
        // GetSegment hands over a new segment that must be deleted here, as are those collected in
        // lica further down.
        delete seg;
    }
    if (deo.BrojSegmenata() > 0) delovi.Add(deo);

    // The slab's faces beyond the outline: the first or last segment of the cut lines.
    std::vector<CSegment2d*> lica;
    auto lice = [&lica](CPoliLinija2d const& linija, bool prvi)
    {
        CSegment2d* seg = nullptr;
        linija.GetSegment(prvi ? 0 : linija.BrojSegmenata() - 1, seg);
        lica.push_back(seg);
    };
    // The order of these calls matters: the top face is index 0, and also 2 when both sides are
    // present, which the test for jeGornja relies on.
    if (saLeve)
    {
        lice(gornja, true);
        lice(levaDno, true);
    }
    if (saDesne)
    {
        lice(gornja, false);
        lice(desnaDno, false);
    }
    bool gornjaUzeta = false;
    for (int d = 0; d < delovi.GetSize(); ++d)
    {
        for (size_t k = 0; k < lica.size(); ++k)
        {
            bool const jeGornja = saLeve ? k == 0 || k == 2 : k == 0;
            // Each face is offered to each part and is added where the part accepts it.
            if (delovi[d].DodajSegmentBezProvereSamopresec(*lica[k], tol, false) && jeGornja)
                gornjaUzeta = true;
        }
        delovi[d].Peglanje(tol);
        izlaz.Add(delovi[d]);
    }
    for (CSegment2d* seg : lica)
        delete seg;
    // When no part took a top face, the whole top line is added as a part of its own so that the
    // slab keeps its upper edge.
    if (!gornjaUzeta)
    {
        gornja.Peglanje(tol);
        izlaz.Add(gornja);
    }
    Spoji(izlaz, tol);
    return true;
}

bool ProjektujPolilinijeNaRavan(OCArray<CPoliLinija3d>& oplate, double levo, double desno, int strana,
                                int obim, CToler const& tol)
{
    double const e = tol.GetTackaToler();
    bool const imaLevo = std::fabs(levo) > e;
    bool const imaDesno = std::fabs(desno) > e;
    // Thickness is required just for the sides asked for: obim 1 ignores desno, obim 2 ignores
    // levo and obim 0 needs both.
    if (obim == 0 ? !(imaLevo && imaDesno) : obim == 1 ? !imaLevo : obim == 2 ? !imaDesno : false)
        return false;

    CTransform const T = PlocaNaVrh(strana);
    CGabarit2d gabarit;
    bool prvi = true;
    // The extents are gathered in the turned position over all outlines, empty ones skipped,
    // before any outline is tried, because UkljuciPlocu takes the slab's top and width from them.
    for (int p = 0; p < oplate.GetSize(); ++p)
    {
        CGabarit2d const g = Ravna(oplate[p], T, tol).GetGabarit();
        if (g.IsEmpty(tol)) continue;
        if (prvi)
            gabarit = g;
        else
            CGabarit2d::Unija(gabarit, g, gabarit);
        prvi = false;
    }
    CTransform nazad(T);
    nazad.InvertujTransformaciju();
    for (int p = 0; p < oplate.GetSize(); ++p)
    {
        OCArray<CPoliLinija2d> delovi;
        if (!UkljuciPlocu(Ravna(oplate[p], T, tol), delovi, obim, levo, desno, gabarit, tol)) continue;
        // The outline is removed once the slab has been worked out, and its parts go to the end of
        // the array. This changes the order in which PrimeniOfsetSegmenata would count segments
        // afterwards. Returning right away keeps the loop from running over the shifted indices.
        oplate.RemoveAt(p);
        for (int d = 0; d < delovi.GetSize(); ++d)
        {
            CPoliLinija3d deo(delovi[d], tol);
            deo.Transformisi(nazad);
            oplate.Add(deo);
        }
        return true;
    }
    return false;
}
