// 3D polylines from host lines and lightweight polylines, and back.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLineSeg3d.h"

CPoliLinija3d::CPoliLinija3d(AcDbPolyline const& hostPolilinija) : CPoliLinija3d()
{
    const CToler& tol = CToler::gDefltTol;
    // Segment i of the host polyline; an arc that is no arc comes as its chord, and a
    // segment without length is left out.
    auto dodaj = [&](unsigned i)
    {
        switch (hostPolilinija.segType(i))
        {
        case AcDbPolyline::kLine:
        {
            AcGeLineSeg3d linija;
            hostPolilinija.getLineSegAt(i, linija);
            const CDuz duz(linija);
            // DodajSegment would report an empty segment as an internal warning, so the length is
            // tested first.
            if (!duz.IsEmpty(tol)) DodajSegment(duz, TPL_BILO_KOJI, 1, tol);
            return;
        }
        case AcDbPolyline::kArc:
        {
            AcGeCircArc3d arc;
            hostPolilinija.getArcSegAt(i, arc);
            int err = 1;
            const CLuk luk(arc, err);
            if (err == 0)
            {
                DodajSegment(luk, TPL_BILO_KOJI, 1, tol);
                return;
            }
            const CDuz tetiva(arc.startPoint(), arc.endPoint());
            if (!tetiva.IsEmpty(tol)) DodajSegment(tetiva, TPL_BILO_KOJI, 1, tol);
            return;
        }
        default:
            return;
        }
    };
    const unsigned n = hostPolilinija.numVerts();
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap round for a host polyline
    // without vertices.
    for (unsigned i = 0; i + 1 < n; i++)
        dodaj(i);
    // The count is tested first because GetCvor(0) needs a node. When the last node already equals
    // the first, no closing segment is added.
    if (BrojSegmenata() == 0 || !hostPolilinija.isClosed() || GetCvor(0) == GetCvor(BrojCvorova() - 1))
        return;
    // The host keeps the closing segment under the index of the last vertex. Only an arc is read
    // from there; otherwise a line joins this polyline's own end nodes.
    if (hostPolilinija.segType(n - 1) == AcDbPolyline::kArc)
    {
        dodaj(n - 1);
        return;
    }
    const CDuz zatvaranje(GetCvor(BrojCvorova() - 1), GetCvor(0));
    if (!zatvaranje.IsEmpty(tol)) DodajSegment(zatvaranje, TPL_BILO_KOJI, 1, tol);
}

CPoliLinija3d::CPoliLinija3d(AcDbLine const& hostLinija) : CPoliLinija3d()
{
    const CTacka a = hostLinija.startPoint(), b = hostLinija.endPoint();
    if (a.IsNotEqual(b, CToler::gDefltTol)) DodajSegment(CDuz(a, b), TPL_BILO_KOJI, 1, CToler::gDefltTol);
}

int CPoliLinija3d::MakeAcDbPolyline(AcDbPolyline& pl, double sirina, CToler const& tol) const
{
    CTransform T;
    if (!Ravanska(T, tol)) return 0;
    pl.reset(false, 0);
    CPoliLinija3d ravna(*this);
    ravna.Transformisi(T);
    CDuz duz;
    CLuk luk;
    const int S = ravna.BrojSegmenata();
    // Each vertex carries the bulge of the segment that starts at it, so S segments need S + 1
    // vertices and the last one gets 0. A bulge is the tangent of a quarter of the arc's angle: a
    // half circle gives 1 in size.
    for (int i = 0; i < S; i++)
    {
        // The host's bulge is positive for a counter-clockwise arc.
        const double bulge =
            ravna.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D ? -luk.GetBulge() : 0.0;
        const CTacka& p = ravna.GetCvor(i);
        pl.addVertexAt(i, AcGePoint2d(p.GetX(), p.GetY()), bulge, sirina, sirina, 0);
    }
    const CTacka& kraj = ravna.GetCvor(S);
    pl.addVertexAt(S, AcGePoint2d(kraj.GetX(), kraj.GetY()), 0.0, sirina, sirina, 0);
    // The vertices are coordinates in the polyline's plane, and the inverse of T puts them back in
    // space. T is inverted in place, so the copy must have been flattened before this.
    T.InvertujTransformaciju();
    pl.transformBy(T.GetAcGeMatrix3d());
    return 1;
}
