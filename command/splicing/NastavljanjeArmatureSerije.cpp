/*
 * Cleans up and adjusts series by lists of ids. Erasing a series also removes its position once
 * that is left empty. Turning works on the shape of the symbol: the segment suited for splicing
 * and the one beside it tell which side the symbol faces, and the series is flipped when that side
 * matches the flag. Constant and variable series share this test but get their symbol, and store
 * their flip, in different ways.
 */
#include "command/splicing/NastavljanjeArmature.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"

#include <cmath>

void CNastavljanjeArmature::ObrisiSerije(OCArray<CId> const& ids)
{
    if (ids.GetSize() == 0) return;
    CBaseManager mgr(nullptr, etlLevel1);
    for (int i = 0; i < ids.GetSize(); i++)
    {
        S4Entity* e = mgr.getentR(ids[i]);
        auto* serija = dynamic_cast<ASerija*>(e);
        // The parent is read before the erase, while the series can still be asked for it.
        const CId idPozicije = serija ? serija->GetParent() : CId();
        mgr.closeent(e);
        if (!serija) continue;
        // Erasing takes the series out of its position's list.
        mgr.removeent(ids[i]);
        auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(idPozicije));
        const bool prazna = poz && poz->BrojEntiteta() == 0;
        mgr.closeobj(poz);
        if (prazna) mgr.removeobj(idPozicije);
    }
}

namespace
{
// 1 when the symbol, in plan, turns towards the side of the segment next to its splice segment,
// 0 when it does not, -1 when it has no such side (straight, or no splice segment).
int OkrenutKaSusednom(CPoliLinija3d const& simbol, CToler const& tol)
{
    if (simbol.BrojSegmenata() <= 1) return -1;
    const int s = CGeometrijaSipke(simbol).PogodnaZaNastavljanje(0, 0);
    if (s < 0) return -1;
    auto uOsnovi = [](CVektor const& v) { return CVektor(v.GetX(), v.GetY(), 0); };
    const CVektor v = uOsnovi(simbol.GetCvor(s + 1) - simbol.GetCvor(s));
    if (v.IsNull(tol)) return -1;
    // Both choices point away from the splice segment, along the segment before it or, when it is
    // the first, the one after it.
    const CVektor w =
        uOsnovi(s > 0 ? simbol.GetCvor(s - 1) - simbol.GetCvor(s) : simbol.GetCvor(2) - simbol.GetCvor(1));
    if (w.IsNull(tol)) return -1;
    // The normal is flipped to the neighbour's side, and 1 then means right or down. A splice
    // segment (1, 0) with a neighbour (0, 1) gives (0, -1), flipped to (0, 1), so the result is 0.
    double nx = v.GetY(), ny = -v.GetX();
    if (w.GetX() * nx + w.GetY() * ny < 0)
    {
        nx = -nx;
        ny = -ny;
    }
    if (CToler::VeciJednak(std::fabs(nx), std::fabs(ny), tol)) return nx > 0 ? 1 : 0;
    return ny < 0 ? 1 : 0;
}
} // namespace

void CNastavljanjeArmature::PodesiObrtanjaSimvolovSerija(CArray<CId, const CId&> const& ids, int flag,
                                                         CToler const& tol)
{
    if (ids.GetSize() == 0) return;
    CBaseManager mgr(nullptr, etlLevel1);
    for (int i = 0; i < ids.GetSize(); i++)
    {
        S4Entity* e = mgr.getentW(ids[i]);
        auto* konst = dynamic_cast<CKonstSerijaUosnovi*>(e);
        auto* prom = dynamic_cast<CPromSerijaUosnovi*>(e);
        if (!konst && !prom)
        {
            mgr.closeent(e);
            continue;
        }
        // Stays empty when the parent is not of the expected kind, and the series is then left as
        // it is.
        CPoliLinija3d simbol;
        S4Object* o = mgr.getobjR(static_cast<ASerija*>(e)->GetParent());
        if (konst)
        {
            if (auto* poz = dynamic_cast<APozicijaSipke*>(o))
                simbol = konst->GetGeometrijuSimbolaSipke(0, nullptr, poz, 0, -1, -1, 1, 0);
        }
        else if (auto* poz = dynamic_cast<CVarPozicijaSipke*>(o))
        {
            double osnovni = 0;
            poz->GetReprezentaNaParam(prom->GetParamSipke(), prom->GetOkoXose(), prom->GetOkoYose(), simbol,
                                      osnovni, tol);
        }
        mgr.closeobj(o);
        const int ka = OkrenutKaSusednom(simbol, tol);
        // A nonzero flag flips the symbols facing right or down, a zero flag the others; -1 is
        // never flipped.
        if (ka >= 0 && ka == (flag ? 1 : 0))
        {
            if (konst)
                konst->SetObrnutoKanonskoZ(!konst->GetObrnutoKanonskoZ());
            else
                prom->SetOkoYose(!prom->GetOkoYose());
        }
        mgr.closeent(e);
    }
}
