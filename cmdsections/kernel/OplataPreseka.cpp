/*
 * Supplies the steps around an outline that do not depend on how it was found: the circle about a
 * spiral, the extra cover of single segments, the release of host curves and two tests on bar
 * positions. The extra cover is applied side by side, each offset starting from the result of the
 * one before. The position tests open the object, take a yes or no from it and close it again, so
 * no pointer leaves them.
 */
#include "cmdsections/kernel/OplataPreseka.h"

#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcDbEntity.h"

#include <cmath>

bool GetPresekSpiraleUPreseku(CId const& spirala, OCArray<CPoliLinija3d>& izlaz, double ofset,
                              CToler const& tol)
{
    CPoliLinija3d presek;
    double fi = 0;
    CPreseciSipkiSaUzengijom::GetGeometrijuPresekaSpirale(spirala, presek, fi);
    // The section is taken as centred on the origin, so its first vertex gives the radius; with no
    // vertices the radius is 0 and ofset alone decides.
    double const r = presek.BrojCvorova() > 0 ? CVektor(presek.GetCvor(0)).Duzina() : 0;
    izlaz.RemoveAll();
    double const a = r + ofset;
    if (a < tol.GetTackaToler()) return false;
    int err = 0;
    // Each half is fixed by three points, and the second starts where the first ends, so together
    // they close the circle.
    CLuk const gornji(CTacka(a, 0, 0), CTacka(0, a, 0), CTacka(-a, 0, 0), err);
    if (err != 0) return false;
    CLuk const donji(CTacka(-a, 0, 0), CTacka(0, -a, 0), CTacka(a, 0, 0), err);
    if (err != 0) return false;
    CPoliLinija3d krug;
    if (!krug.DodajSegment(gornji, TPL_KRAJ, 0, tol) || !krug.DodajSegment(donji, TPL_KRAJ, 0, tol))
        return false;
    izlaz.Add(krug);
    return true;
}

bool PrimeniOfsetSegmenata(OCArray<CPoliLinija3d>& oplate, CArray<double, double> const& ofseti,
                           CToler const& tol)
{
    // Runs on across the outlines: with two outlines of four segments, value 5 belongs to the
    // second segment of the second outline.
    int i = 0;
    for (int p = 0; p < oplate.GetSize(); ++p)
    {
        int const n = oplate[p].BrojSegmenata();
        for (int k = 0; k < n; ++k, ++i)
        {
            if (i >= ofseti.GetSize()) return false;
            double const v = ofseti[i];
            if (v == 0) continue;
            CPoliLinija2d ravna;
            oplate[p].GetProjektovanuPoli2dSaLukovima(ravna, tol);
            if (ravna.BrojSegmenata() != oplate[p].BrojSegmenata()) return false;
            CArray<double, double> pomeraji;
            pomeraji.SetSize(n);
            for (int s = 0; s < n; ++s)
                pomeraji[s] = 0;
            // One side moves at a time while the others keep a zero shift; the minus sign turns
            // positive cover into the direction the offset routines expect for outward.
            pomeraji[k] = -v;
            CPoliLinija2d rezultat;
            int status = 0;
            int const uspeh = ravna.Zatvoren(tol) && !ravna.ImaSamopresecanja(tol)
                                  ? ravna.AdvancedOffsetKonture(pomeraji, rezultat, tol)
                                  : ravna.AdvancedOffset(pomeraji, status, rezultat, 0, 0, 1, tol);
            if (!uspeh) return false;
            oplate[p] = CPoliLinija3d(rezultat, tol);
        }
    }
    return true;
}

void OslobodiKrive(CArray<AcDbCurve*, AcDbCurve*>& krive)
{
    for (int i = 0; i < krive.GetSize(); ++i)
        delete krive[i];
    // The array is emptied so that no deleted pointer stays reachable through it.
    krive.SetSize(0);
}

bool DaLiJeUzengijaZaPresek(CId const& pozicija)
{
    CBaseManager mgr(nullptr, etlLevel1);
    S4Object const* o = mgr.getobjR(pozicija);
    bool rezultat = false;
    if (auto const* p = dynamic_cast<APozicijaSipke const*>(o))
    {
        CGeometrijaSipke const& g = p->GetGeometrijuSipke();
        CTransform T;
        // Planarity is asked of polyline bars alone; other shapes, apart from the spiral, pass
        // once the position is constant.
        rezultat = p->Konstantna() && g.GetTip() != tgsSpirala &&
                   (g.GetTip() != tgsPoli || g.GetPoliLinija3d().Ravanska(T, CToler::gDefltTol));
    }
    mgr.closeobj(o);
    return rezultat;
}

bool OtvoriPozicijuSipke(CId const& pozicija)
{
    CBaseManager mgr(nullptr, etlLevel1);
    S4Object const* o = mgr.getobjR(pozicija);
    bool const rezultat = dynamic_cast<APozicijaSipke const*>(o) != nullptr;
    mgr.closeobj(o);
    return rezultat;
}
