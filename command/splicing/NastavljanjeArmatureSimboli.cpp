/*
 * Moves the symbols of series apart until their boxes keep the distance razmak in one common
 * frame. UrediSimvoleDaSeNePreklapaju collects the pieces, takes the frame from the first usable
 * series, boxes the symbols in it, sorts them from left to right and hands crowded series to
 * PomeriKonstSeriju or PomeriPromSeriju. The vector of SKomad is the shared state: a mover writes
 * the new box back, so later pieces are measured against the place just taken. Single bars act as
 * obstacles and stay put. A series that finds no free place keeps its old one.
 */
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/PomocNastavljanja.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// A piece of the splicing: 0 a bar, 1 a constant series, 2 a variable series; its box in the
// frame of the pieces.
struct SKomad
{
    CId id;
    // Stays 0 also for a series that yields no representative or no usable area, and such a piece
    // is not moved.
    int vrsta = 0;
    // Unit direction, first in drawing coordinates and turned into the frame in the second pass;
    // the move of a constant series needs it there.
    CVektor pravac;
    CGabarit2d g;
};

// Takes p by value, so the caller's polyline stays in its own coordinates. The frame's z is
// dropped: spacing is judged in its x and y alone.
CGabarit2d GabaritUOkviru(CPoliLinija3d p, const CTransform& T, CToler const& tol)
{
    p.Transformisi(T);
    const CGabarit& g3 = p.GetGabarit();
    CGabarit2d g(CTacka2d(g3.GetMinTeme().GetX(), g3.GetMinTeme().GetY()),
                 CTacka2d(g3.GetMaxTeme().GetX(), g3.GetMaxTeme().GetY()));
    // A straight symbol along an axis gets a width of a tenth of its length.
    const CTacka2d c = g.GetCentar();
    if (CToler::Jednaki(g.GetDeltaX(), 0.0, tol))
    {
        // A vertical symbol 400 long gets d = 20, so its box reaches 20 to either side of the
        // centre and becomes 40 wide.
        const double d = g.GetDeltaY() / 20;
        g.SetTemena(CTacka2d(c.GetX() - d, g.GetMinTeme().GetY()),
                    CTacka2d(c.GetX() + d, g.GetMaxTeme().GetY()));
    }
    else if (CToler::Jednaki(g.GetDeltaY(), 0.0, tol))
    {
        const double d = g.GetDeltaX() / 20;
        g.SetTemena(CTacka2d(g.GetMinTeme().GetX(), c.GetY() - d),
                    CTacka2d(g.GetMaxTeme().GetX(), c.GetY() + d));
    }
    return g;
}

// Whether box g keeps razmak from the box of every piece but i.
bool Slobodan(const CGabarit2d& g, int i, const std::vector<SKomad>& komadi, double razmak, CToler const& tol)
{
    for (int j = 0; j < static_cast<int>(komadi.size()); j++)
    {
        // A gap of razmak along x or y already keeps the distance; only nearer boxes are measured.
        const CGabarit2d& b = komadi[j].g;
        // Negative when the two ranges overlap along x. With b from 0 to 10 and g from 15 to 20 it
        // is max(0 - 20, 15 - 10) = 5.
        const double gx = std::max(b.GetMinTeme().GetX() - g.GetMaxTeme().GetX(),
                                   g.GetMinTeme().GetX() - b.GetMaxTeme().GetX());
        const double gy = std::max(b.GetMinTeme().GetY() - g.GetMaxTeme().GetY(),
                                   g.GetMinTeme().GetY() - b.GetMaxTeme().GetY());
        if (gx >= razmak || gy >= razmak) continue;
        // The piece itself is left out by its index, because its old box is still in komadi while
        // new places are tried and would block every short move.
        if (j != i &&
            CToler::Manji(CGabarit2d::NajkraceOdstojanjeDvajuGabarita(g, komadi[j].g, tol), razmak, tol))
            return false;
    }
    return true;
}

CPoliLinija3d BezRazmereSerije(CPoliLinija3d p, const ASerija& s)
{
    // With a factor of 2 a point at 100 comes back to 50. A factor of 0 or less leaves the
    // polyline as it is, so the division below never meets a zero.
    const double r = s.GetScaleFactor();
    if (r > 0 && r != 1)
    {
        CTransform S;
        S.Skaliraj(CTacka(0, 0, 0), 1 / r);
        p.Transformisi(S);
    }
    return p;
}

// The symbol of the constant series moved along its line to the first free place in steps of
// razmak / 10, forward and back alternately, within the margins of the box's height.
void PomeriKonstSeriju(CBaseManager& mgr, int i, std::vector<SKomad>& komadi, const CTransform& T,
                       double razmak, CToler const& tol)
{
    // Opened for writing, since a found place is stored in the series itself. From here on there
    // is one way out, at the bottom, where both the position and the series are closed whether or
    // not a place was found.
    auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(komadi[i].id));
    if (!s) return;
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(s->GetParent()));
    // A copy is turned into the frame to measure steps, while the series' own line stays as it is.
    // A parameter along a straight segment is the same on both, so N found here can be given to
    // the own line.
    CLinijaSerije uOkviru = s->GetLinijaSerije();
    uOkviru.Transformisi(T);
    const CPoliLinija3d& lp = uOkviru.GetPoli3d();
    const double h = razmak / 10;
    // A line along the frame's x gives no step across the symbols.
    const double t = lp.BrojCvorova() > 1 ? std::fabs(lp.GetCvor(1).GetY() - lp.GetCvor(0).GetY()) : 0;
    // t divides in u and in N, so a line level with the frame's x must not get past this test.
    if (poz && !CToler::Jednaki(t, 0.0, tol))
    {
        const CDuz prvi(lp.GetCvor(0), lp.GetCvor(1));
        const CGabarit2d& g = komadi[i].g;
        // The margin kept at each end of the line, as a parameter. A box 50 high on a line with t
        // = 600 gives u = 50 / 600 * 1.2 = 0.1, so N may run from 0.1 to 0.9.
        const double u = g.GetDeltaY() / t * 1.2;
        const double v = s->GetLinijaSerije().GetParamPresekaLS();
        CPoliLinija3d kanonska = poz->GetGeometrijuSipke().GetPoliLinija3d();
        CTransform K;
        // The crossings are recomputed from the bar in its canonical position. It does not depend
        // on N, so it is prepared once before the search.
        kanonska.GetTransformacijuUkanonskiPolozaj(K, tol, nullptr);
        kanonska.Transformisi(K);
        const double poc = s->GetParamPresekRepPoc(), m = s->GetParamPresekRepSred(),
                     kraj = s->GetParamPresekRepKraj(), r = s->GetDuzinaReprezenta();
        const CVektor& d = komadi[i].pravac;
        const CTacka Pv = prvi.Linear(v);
        const long L = static_cast<long>(t / h);
        // l = 2 is one step forward, l = 3 one step back, l = 4 two steps forward, and so on. The
        // present place is not tried, since the caller has already found it too close.
        for (long l = 2; l <= 2 * L + 2; l++)
        {
            const long k = l / 2;
            // Steps of h become parameters through t. With razmak = 100, h = 10 and t = 500 one
            // step is 0.02, so v = 0.5 is followed by 0.52, 0.48 and 0.54.
            const double N = l % 2 == 0 ? v + k * h / t : v - k * h / t;
            // The search goes on rather than stopping here, because the other direction may still
            // have room when this one has run into its margin.
            if (l % 2 == 0 ? N > 1 - u : N < u) continue;
            CArray<double, double> ls, o;
            ls.Add(N);
            // The crossing on the representative can change with N, so it is asked anew for every
            // place. The first value is used, and an empty answer rules the place out.
            s->GetLinijaSerije().GetParametrePresekaReprezenta(ls, o, poc, m, kraj, r, tol);
            if (o.GetSize() < 1) continue;
            const double O = o[0];
            const CTacka PN = prvi.Linear(N);
            // The end of the symbol lies r * (1 - parameter) from the crossing along the bar. With
            // d.x = 1, r = 1000, m = 0.5, O = 0.4 and PN.x equal to Pv.x, the end moves from 500
            // to 600 and dx = 100.
            const double dx = PN.GetX() + d.GetX() * r * (1 - O) - Pv.GetX() - d.GetX() * r * (1 - m);
            const double dy = PN.GetY() - Pv.GetY();
            // The symbol is shifted without changing its shape, so moving the old box is enough
            // and no geometry is built for places that turn out taken.
            const CGabarit2d novi(CTacka2d(g.GetMinTeme().GetX() + dx, g.GetMinTeme().GetY() + dy),
                                  CTacka2d(g.GetMaxTeme().GetX() + dx, g.GetMaxTeme().GetY() + dy));
            if (!Slobodan(novi, i, komadi, razmak, tol)) continue;
            CLinijaSerije linija = s->GetLinijaSerije();
            linija.SetParamPresekaLS(N);
            // Tested on the copy before anything is stored: a free place whose crossings are not
            // possible is passed over and the series still holds its old line and parameters.
            if (!linija.MoguBitiParametriPresekaReprezenta(poc, O, kraj, r, tol)) continue;
            // The crossings are worked out on the copy first, so the series receives the line
            // complete, followed by the middle parameter O that belongs to it.
            linija.SracunajPresekeSipke(kanonska, O, poc, kraj, s->GetReprPoX(), tol, -1);
            s->SetLinijaSerije(linija);
            s->SetParamPresekRepSred(O);
            komadi[i].g = novi;
            break;
        }
    }
    mgr.closeobj(poz);
    mgr.closeent(s);
}
// The bar of the variable position at the line parameter w, bent with its hooks, in place.
CPoliLinija3d SavijeniReprezent(const CVarPozicijaSipke& p, const CPromSerijaUosnovi& s, double w,
                                CToler const& tol)
{
    CPoliLinija3d ravan, savijen;
    CTransform polozaj;
    double osnovni = 0;
    p.GetReprezentaNaParam(w, s.GetOkoXose(), s.GetOkoYose(), ravan, osnovni, tol, &polozaj);
    // No bar at this parameter: the empty polyline goes back as it is and nothing is bent.
    if (ravan.BrojSegmenata() == 0) return ravan;
    // Bending takes place in canonical coordinates: the inverse of polozaj brings the flat bar
    // there, and polozaj itself puts the bent one back.
    CTransform uKanonski = polozaj;
    uKanonski.InvertujTransformaciju();
    ravan.Transformisi(uKanonski);
    // If bending fails or yields no segment, the flat bar is used, so the caller still has a shape
    // to box.
    if (!p.DajSavijenuPoliliniju(CGeometrijaSipke(ravan), savijen, nullptr, false, true, nullptr) ||
        savijen.BrojSegmenata() == 0)
        savijen = ravan;
    savijen.Transformisi(polozaj);
    return savijen;
}

// The variable series moved by its bar parameter to the first free place, in the same steps and
// margins as a constant series.
void PomeriPromSeriju(CBaseManager& mgr, int i, std::vector<SKomad>& komadi, const CTransform& T,
                      double razmak, CToler const& tol)
{
    auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentW(komadi[i].id));
    if (!s) return;
    const auto* poz = dynamic_cast<const CVarPozicijaSipke*>(mgr.getobjR(s->GetParent()));
    if (poz)
    {
        // Here the line is the position's, not the series'. Its rise in the frame turns a distance
        // across the symbols into a step of the bar parameter.
        CLinijaSerije uOkviru = poz->GetLinijaSerije();
        uOkviru.Transformisi(T);
        const CPoliLinija3d& lp = uOkviru.GetPoli3d();
        const double h = razmak / 10;
        const double t = lp.BrojCvorova() > 1 ? std::fabs(lp.GetCvor(1).GetY() - lp.GetCvor(0).GetY()) : 0;
        if (!CToler::Jednaki(t, 0.0, tol))
        {
            const double u = komadi[i].g.GetDeltaY() / t * 1.2;
            const double p = s->GetParamSipke();
            const long L = static_cast<long>(t / h);
            for (long l = 2; l <= 2 * L + 2; l++)
            {
                const long k = l / 2;
                const double w = l % 2 == 0 ? p + k * h / t : p - k * h / t;
                if (l % 2 == 0 ? w > 1 - u : w < u) continue;
                // Unlike a constant series, the bar itself changes with w, so the box has to be
                // built anew from the bent bar at each place tried.
                const CGabarit2d novi = GabaritUOkviru(SavijeniReprezent(*poz, *s, w, tol), T, tol);
                if (!Slobodan(novi, i, komadi, razmak, tol)) continue;
                // Storing the parameter is enough, because the symbol is derived from it; the
                // position's line and area remain untouched.
                s->SetParamSipke(w);
                komadi[i].g = novi;
                break;
            }
        }
        mgr.closeobj(poz);
    }
    mgr.closeent(s);
}
} // namespace

// Works in two passes, since the frame T is known only after the first: that one sorts the pieces
// by kind and notes their directions, the second builds the symbols and their boxes. Without a
// usable series, or when SistemReda fails, it returns before anything has moved.
void CNastavljanjeArmature::UrediSimvoleDaSeNePreklapaju(OCArray<CId> const& ids, double razmak,
                                                         CToler const& tol)
{
    // No clear distance, no step.
    if (!(razmak > 0) || ids.GetSize() == 0) return;
    CBaseManager mgr(nullptr, etlLevel1);
    std::vector<SKomad> komadi(ids.GetSize());
    CVektor X0, Z0;
    bool imaSeriju = false;
    for (int i = 0; i < ids.GetSize(); i++)
    {
        komadi[i].id = ids[i];
        S4Entity* e = mgr.getentR(ids[i]);
        if (auto* s = dynamic_cast<CKonstSerijaUosnovi*>(e))
        {
            OCArray<CDuz> rep;
            s->GetReprezente(s->GetDuzinaReprezenta(), s->GetParamPresekRepSred(), s->GetParamPresekRepPoc(),
                             s->GetParamPresekRepKraj(), rep, tol);
            if (rep.GetSize() > 0)
            {
                komadi[i].vrsta = 1;
                komadi[i].pravac = rep[0].GetVektor();
                komadi[i].pravac.Normalizuj(tol);
                // The first usable series fixes the frame for all pieces, so the order of ids
                // matters: its bar direction becomes X0 and the normal of its plane Z0.
                if (!imaSeriju)
                {
                    X0 = komadi[i].pravac;
                    Z0 = s->GetLinijaSerije().GetNormaluNaRavan();
                    imaSeriju = true;
                }
            }
        }
        else if (auto* v = dynamic_cast<CPromSerijaUosnovi*>(e))
        {
            // The direction of the area's side from its node 1 to node 2.
            const auto* poz = dynamic_cast<const CVarPozicijaSipke*>(mgr.getobjR(v->GetParent()));
            if (poz)
            {
                CPoliLinija3d oblast;
                poz->GetOblastSerije().GetKaoPoli3d(oblast, tol);
                // Nodes 1 and 2 are read below, so at least three nodes are needed.
                if (oblast.BrojCvorova() > 2)
                {
                    komadi[i].vrsta = 2;
                    komadi[i].pravac = oblast.GetCvor(2) - oblast.GetCvor(1);
                    komadi[i].pravac.Normalizuj(tol);
                    if (!imaSeriju)
                    {
                        X0 = komadi[i].pravac;
                        Z0 = CVektor::zVektor;
                        Z0.Transformisi(poz->GetOblastSerije().GetTransform());
                        imaSeriju = true;
                    }
                }
                mgr.closeobj(poz);
            }
        }
        mgr.closeent(e);
    }
    CTransform T;
    if (!imaSeriju || !PomocNastavljanja::SistemReda(X0, Z0, CTacka(0, 0, 0), T)) return;
    for (auto& k : komadi)
    {
        // Turned only now, after X0 has been taken from the drawing's coordinates; dx in
        // PomeriKonstSeriju mixes this vector with points of the frame.
        k.pravac.Transformisi(T);
        S4Entity* e = mgr.getentR(k.id);
        CPoliLinija3d simbol;
        if (auto* s = dynamic_cast<CKonstSerijaUosnovi*>(e); s && k.vrsta == 1)
        {
            auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(s->GetParent()));
            // The representative (-1): the symbol that follows the line's crossing parameter.
            simbol = BezRazmereSerije(s->GetGeometrijuSimbolaSipke(-1, nullptr, poz, 0, -1, -1, 1, 0), *s);
            mgr.closeobj(poz);
        }
        else if (auto* v = dynamic_cast<CPromSerijaUosnovi*>(e); v && k.vrsta == 2)
        {
            if (const auto* poz = dynamic_cast<const CVarPozicijaSipke*>(mgr.getobjR(v->GetParent())))
            {
                simbol = SavijeniReprezent(*poz, *v, v->GetParamSipke(), tol);
                mgr.closeobj(poz);
            }
        }
        else if (auto* b = dynamic_cast<ASipka*>(e))
        {
            CGeometrijaSipke g;
            b->DajSavijenuGeometriju(g, nullptr);
            simbol = g.GetPoliLinija3d();
            double razmera = 1;
            // The bar is placed without its scale, in line with the constant series above, whose
            // scale factor is divided out.
            simbol.Transformisi(PomocNastavljanja::BezRazmere(b->GetTransform(), razmera));
        }
        mgr.closeent(e);
        k.g = GabaritUOkviru(simbol, T, tol);
    }
    // From left to right, the earlier of equal centres first.
    for (size_t i = 0; i + 1 < komadi.size(); i++)
    {
        size_t n = i;
        for (size_t j = i + 1; j < komadi.size(); j++)
            if (komadi[j].g.GetCentar().GetX() < komadi[n].g.GetCentar().GetX()) n = j;
        std::swap(komadi[i], komadi[n]);
    }
    // The order must be final before this loop, as i names the piece in Slobodan and in the
    // movers. Each test sees the current boxes: if two symbols collide and the left one moves
    // away, the right one is found free and stays.
    for (int i = 0; i < static_cast<int>(komadi.size()); i++)
        if (komadi[i].vrsta != 0 && !Slobodan(komadi[i].g, i, komadi, razmak, tol))
        {
            if (komadi[i].vrsta == 1)
                PomeriKonstSeriju(mgr, i, komadi, T, razmak, tol);
            else
                PomeriPromSeriju(mgr, i, komadi, T, razmak, tol);
        }
}
