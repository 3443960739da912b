/*
 * Makes an entity out of a polyline, circle or spiral stored in its own coordinates and placed by
 * the entity matrix. Moving the whole entity changes only the matrix; changing the shape brings
 * the input back through the inverse matrix first. Curve queries and grips work on the stored
 * shape carried into the drawing, whereas drawing, snapping and extents start from GetGeometry.
 * Along the curve, parameter and distance are the same number, measured in drawing units.
 */
#include "s3convert/DbSys/S3DbPoly.h"

#include "host/AcDbBlockReference.h"
#include "s3convert/Common/WorldDC.h"
#include "s3convert/DbSys/LegacyRecord.h"

#include <algorithm>
#include <vector>

ACRX_DEFINE_MEMBERS(S3DbPoly)

bool S3DbPoly::rxInit()
{
    return newAcRxClass(L"S3DbPoly", L"S3DbEntity", 0, 0, 0, nullptr, nullptr, nullptr) != nullptr;
}

S3DbPoly::S3DbPoly() = default;

void S3DbPoly::SetGeometry(const s3poly::ClGePolyline3d& geometry)
{
    assertWriteEnabled();
    m_Geometry = geometry;
}

void S3DbPoly::GetStoredGeometry(s3poly::ClGePolyline3d& geometry) const
{
    geometry = m_Geometry;
}

void S3DbPoly::GetWorldGeometry(s3poly::ClGePolyline3d& geometry) const
{
    geometry = m_Geometry;
    // The caller's copy is transformed; the stored shape stays in its own coordinates.
    geometry.transformBy(m_Matrix);
}

bool S3DbPoly::IsSpiral() const
{
    return m_Geometry.GetType() == s3poly::ClGePolyline3d::typeSpirala;
}

void S3DbPoly::CopyPolyData(const S3DbPoly& other)
{
    assertWriteEnabled();
    CopyEntityData(other);
    m_Geometry = other.m_Geometry;
}

void S3DbPoly::GetDisplayGeometry(s3poly::ClGePolyline3d& geometry) const
{
    // Asks GetGeometry and not the stored member, so what is drawn, snapped to and measured for
    // the box follows whatever shape that method gives.
    GetGeometry(geometry);
    geometry.transformBy(m_Matrix);
}

void S3DbPoly::TransformMatrix(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    S3DbEntity::TransformMatrix(xform);
}

Acad::ErrorStatus S3DbPoly::transformBy(const AcGeMatrix3d& xform)
{
    // Goes through the virtual method, so a derived class that reacts to a new matrix is reached
    // by host transforms too. The shape itself is not recalculated.
    TransformMatrix(xform);
    return Acad::eOk;
}

Acad::ErrorStatus S3DbPoly::GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const
{
    s3poly::ClGePolyline3d prikaz;
    GetDisplayGeometry(prikaz);
    // Without segments there is no box; both corners are left as the caller had them.
    if (prikaz.GetSegmentCount() == 0) return Acad::eDegenerateGeometry;
    // The box comes as a segment that runs from its lower to its upper corner.
    const AcGeLineSeg3d box = prikaz.GetExtents();
    lower = box.startPoint();
    upper = box.endPoint();
    return Acad::eOk;
}

void S3DbPoly::DrawToDC(ClWorldDC& dc, const SLegacyDrawData& data) const
{
    s3poly::ClGePolyline3d prikaz;
    GetDisplayGeometry(prikaz);
    for (const AcGeMatrix3d& m : ModelSpaceTransforms())
    {
        // Each insertion starts from a fresh copy; transforming one shape in turn would pile the
        // insertions' transforms on each other.
        s3poly::ClGePolyline3d uModelu = prikaz;
        uModelu.transformBy(m);
        dc.DrawPolyline(uModelu, data.m_nColour, data.m_dWidth);
    }
}

Adesk::Boolean S3DbPoly::subWorldDraw(AcGiWorldDraw* wd)
{
    s3poly::ClGePolyline3d prikaz;
    GetDisplayGeometry(prikaz);
    prikaz.DrawSegments(wd, 1);
    return true;
}

Adesk::Boolean S3DbPoly::DrawWithWidth(AcGiWorldDraw* wd, double width)
{
    s3poly::ClGePolyline3d prikaz;
    GetDisplayGeometry(prikaz);
    // The shape is already in drawing units, so the width must be brought there as well: 5 at a
    // matrix scale of 2 is drawn 10 wide.
    prikaz.DrawWithWidth(wd, ScaleValue(width), 1);
    return true;
}

namespace
{
// Builds a new transformed copy at each call. The queries below can therefore take and give
// drawing coordinates, at the cost of one copy per question.
s3poly::ClGePolyline3d World(const S3DbPoly& e)
{
    s3poly::ClGePolyline3d g;
    e.GetWorldGeometry(g);
    return g;
}
} // namespace

Acad::ErrorStatus S3DbPoly::getStartPoint(AcGePoint3d& p) const
{
    return World(*this).GetStartPoint(p);
}
Acad::ErrorStatus S3DbPoly::getEndPoint(AcGePoint3d& p) const
{
    return World(*this).GetEndPoint(p);
}
Acad::ErrorStatus S3DbPoly::getStartParam(double& param) const
{
    return World(*this).GetStartParam(param);
}
Acad::ErrorStatus S3DbPoly::getEndParam(double& param) const
{
    return World(*this).GetEndParam(param);
}

Acad::ErrorStatus S3DbPoly::getDistAtParam(double param, double& dist) const
{
    // The parameter is the length along the curve, so parameter 250 is the point 250 drawing units
    // from the start. The methods for parameters and for distances share their calculations for
    // this reason, and must keep doing so. No range is checked here.
    dist = param;
    return Acad::eOk;
}

Acad::ErrorStatus S3DbPoly::getParamAtDist(double dist, double& param) const
{
    param = dist;
    return Acad::eOk;
}

Acad::ErrorStatus S3DbPoly::getPointAtParam(double param, AcGePoint3d& p) const
{
    return World(*this).GetPointAtDistance(param, p);
}

Acad::ErrorStatus S3DbPoly::getPointAtDist(double dist, AcGePoint3d& p) const
{
    return World(*this).GetPointAtDistance(dist, p);
}

Acad::ErrorStatus S3DbPoly::getDistAtPoint(const AcGePoint3d& p, double& dist) const
{
    return World(*this).DistAtPoint(p, dist);
}

Acad::ErrorStatus S3DbPoly::getParamAtPoint(const AcGePoint3d& p, double& param) const
{
    return World(*this).DistAtPoint(p, param);
}

Acad::ErrorStatus S3DbPoly::getFirstDeriv(double param, AcGeVector3d& deriv) const
{
    return World(*this).GetFirstDeriv(param, deriv);
}

Acad::ErrorStatus S3DbPoly::getFirstDeriv(const AcGePoint3d& p, AcGeVector3d& deriv) const
{
    return World(*this).GetTangentAt(p, deriv);
}

Acad::ErrorStatus S3DbPoly::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve) const
{
    return World(*this).GetClosestPointTo(given, onCurve);
}

Acad::ErrorStatus S3DbPoly::getArea(double& area) const
{
    return World(*this).GetArea(area);
}

Acad::ErrorStatus S3DbPoly::getSecondDeriv(double param, AcGeVector3d& deriv) const
{
    return World(*this).GetSecondDeriv(param, deriv);
}

Acad::ErrorStatus S3DbPoly::getSecondDeriv(const AcGePoint3d& p, AcGeVector3d& deriv) const
{
    return World(*this).GetSecondDerivAtPoint(p, deriv);
}

Acad::ErrorStatus S3DbPoly::getClosestPointTo(const AcGePoint3d& given, const AcGeVector3d& direction,
                                              AcGePoint3d& onCurve) const
{
    return World(*this).GetClosestPointToAlong(given, direction, onCurve);
}

Acad::ErrorStatus S3DbPoly::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& curves) const
{
    return World(*this).GetOffsetCurves(offsetDist, curves);
}

Adesk::Boolean S3DbPoly::isPlanar() const
{
    return World(*this).IsPlanar() != 0;
}

Acad::ErrorStatus S3DbPoly::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const
{
    int planar = 0;
    const Acad::ErrorStatus es = World(*this).GetPlane(plane, planar);
    // A failed call leaves the flag at 0 unless it was set, so the answer is then non-planar,
    // along with the error status.
    planarity = planar ? AcDb::kPlanar : AcDb::kNonPlanar;
    return es;
}

Acad::ErrorStatus S3DbPoly::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curves) const
{
    AcGeDoubleArray params;
    for (int i = 0; i < points.length(); ++i)
    {
        double param = 0;
        // One point that gives no parameter refuses the whole split, before anything is cut.
        if (getParamAtPoint(points[i], param) != Acad::eOk) return Acad::eInvalidInput;
        params.append(param);
    }
    return getSplitCurves(params, curves);
}

Acad::ErrorStatus S3DbPoly::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const
{
    // One parameter cuts the curve in two; with two of them, the stretch between is handled by
    // ReplaceStretchByChord. Either way two shapes result, which the two copies below take.
    if (params.length() != 1 && params.length() != 2) return Acad::eInvalidInput;
    // The cut is made on the shape in the drawing, because the parameters are lengths measured
    // there.
    const s3poly::ClGePolyline3d svet = World(*this);
    s3poly::ClGePolyline3d delovi[2];
    const int uspeh = params.length() == 1
                          ? svet.SplitAtParam(params[0], delovi[0], delovi[1])
                          : svet.ReplaceStretchByChord(params[0], params[1], delovi[0], delovi[1]);
    if (!uspeh) return Acad::eInvalidInput;
    // The entity is written to memory and read back into each copy. As the writing is virtual,
    // fields of a derived class come along without this code knowing them.
    AcDbDwgFiler pisac(AcDb::kDHL_CURRENT, AcDb::kCopyFiler);
    if (Acad::ErrorStatus es = dwgOutFields(&pisac)) return es;
    S3DbPoly* kopije[2] = {};
    for (S3DbPoly*& k : kopije)
    {
        k = dynamic_cast<S3DbPoly*>(isA() ? isA()->create() : nullptr);
        // Each copy needs its own reader that starts at the first byte, since reading moves on
        // through the record.
        AcDbDwgFiler citac(pisac.bytes(), AcDb::kDHL_CURRENT, AcDb::kCopyFiler);
        if (!k || k->dwgInFields(&citac) != Acad::eOk)
        {
            // Both are released, whichever failed; one not yet made is null, which delete accepts.
            // The caller's array has received nothing at this point.
            delete kopije[0];
            delete kopije[1];
            return Acad::eNotApplicable;
        }
    }
    // The copies took over the entity matrix with the record, so the pieces must go back to own
    // coordinates or the matrix would act twice. With a matrix that moves by 100 along x, a piece
    // that starts at 150 in the drawing is stored from 50.
    const AcGeMatrix3d uLokalno = m_Matrix.inverse();
    for (int i = 0; i < 2; ++i)
    {
        delovi[i].transformBy(uLokalno);
        kopije[i]->m_Geometry = delovi[i];
        // From here the new entities belong to the caller through the array.
        curves.append(kopije[i]);
    }
    return Acad::eOk;
}

Acad::ErrorStatus S3DbPoly::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint)
{
    if (IsSpiral()) return Acad::eNotApplicable;
    assertWriteEnabled();
    // The target comes in drawing coordinates and the stored shape has its own. A copy of the
    // point is transformed, as the argument is constant.
    return m_Geometry.ExtendToPoint(extendStart ? 1 : 0,
                                    AcGePoint3d(toPoint).transformBy(m_Matrix.inverse()));
}

Acad::ErrorStatus S3DbPoly::extend(double)
{
    return Acad::eNotApplicable;
}

namespace
{
AcGeMatrix3d Pomak(const AcGeVector3d& v)
{
    // Starts as the identity, so filling the last column gives a pure shift.
    AcGeMatrix3d m;
    m.entry[0][3] = v.x;
    m.entry[1][3] = v.y;
    m.entry[2][3] = v.z;
    return m;
}

// The grips of the shape in the drawing: the vertices of a polyline, the centre and seam of a
// circle, the two axis points of a spiral; false for a circle or spiral that does not fit its
// type.
bool Hvataljke(const s3poly::ClGePolyline3d& g, AcGePoint3dArray& points)
{
    AcGePoint3d a, b;
    AcGeVector3d normala;
    double x = 0, y = 0;
    switch (g.GetType())
    {
    case s3poly::ClGePolyline3d::typeKrug:
        if (!g.GetCircleData(a, b, x, normala)) return false;
        break;
    case s3poly::ClGePolyline3d::typeSpirala:
        if (!g.GetSpiralData(a, b, x, y, normala)) return false;
        break;
    default:
        for (int i = 0; i < g.GetVertexCount(); ++i)
            if (g.PGetAt(i, a)) points.append(a);
        return true;
    }
    // The order matters: subMoveGripPointsAt takes index 0 for the first point and 1 for the
    // second.
    points.append(a);
    points.append(b);
    return true;
}
} // namespace

Acad::ErrorStatus S3DbPoly::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                              const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                              const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                              AcDbIntArray& geomIds) const
{
    s3poly::ClGePolyline3d prikaz;
    GetDisplayGeometry(prikaz);
    return prikaz.GetOsnapPoints(osnapMode, (int)gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                                 geomIds);
}

Acad::ErrorStatus S3DbPoly::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const
{
    // A shape that does not fit its type gives no grips, which is not reported as an error.
    Hvataljke(World(*this), points);
    return Acad::eOk;
}

Acad::ErrorStatus S3DbPoly::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    const int tip = m_Geometry.GetType();
    // Must match the number of grips that Hvataljke gives: one per vertex for a polyline, two for
    // a circle or spiral.
    const int hvataljki = tip == s3poly::ClGePolyline3d::typePoliLinija ? m_Geometry.GetVertexCount() : 2;
    // Flags instead of the index list make a repeated index harmless: with 2 given twice, vertex 2
    // still moves once.
    std::vector<bool> pomerena((size_t)hvataljki, false);
    for (int i = 0; i < indices.length(); ++i)
    {
        // All indices are checked before anything is changed.
        if (indices[i] < 0 || indices[i] >= hvataljki) return Acad::eInvalidIndex;
        pomerena[(size_t)indices[i]] = true;
    }
    if (indices.isEmpty()) return Acad::eOk;
    // When no grip stays behind, the shape is merely shifted. The matrix takes the offset, on the
    // left because it is given in drawing coordinates, and the stored shape stays exact.
    if (std::find(pomerena.begin(), pomerena.end(), false) == pomerena.end())
    {
        m_Matrix = Pomak(offset) * m_Matrix;
        return Acad::eOk;
    }
    // Brings the offset into own units; as a vector it ignores the matrix's shift. At a matrix
    // scale of 2, a move of 10 along x becomes 5.
    const AcGeVector3d pomak = AcGeVector3d(offset).transformBy(m_Matrix.inverse());
    // The edit is made on a copy that is stored at the end, so a shape that cannot be built leaves
    // the entity as it was.
    s3poly::ClGePolyline3d nova = m_Geometry;
    AcGePoint3d a, b;
    AcGeVector3d normala;
    double x = 0, y = 0;
    switch (tip)
    {
    case s3poly::ClGePolyline3d::typeKrug:
        // Centre and seam together were handled above, so here just one of them moves. The centre
        // carries the whole circle along; the seam rebuilds the circle about the unmoved centre.
        if (pomerena[0])
        {
            nova.transformBy(Pomak(pomak));
            break;
        }
        if (!nova.GetCircleData(a, b, x, normala) || !nova.MakeCircle(a, b + pomak, x, normala))
            return Acad::eInvalidInput;
        break;
    case s3poly::ClGePolyline3d::typeSpirala:
        if (!nova.GetSpiralData(a, b, x, y, normala)) return Acad::eInvalidInput;
        // Either axis point moves alone while the other values are handed back as read, so the
        // spiral is stretched or tilted between its ends.
        if (!nova.MakeSpiral(pomerena[0] ? a + pomak : a, pomerena[1] ? b + pomak : b, x, y, normala))
            return Acad::eInvalidInput;
        break;
    default:
        for (size_t i = 0; i < pomerena.size(); ++i)
            if (pomerena[i] && (!nova.PGetAt((int)i, a) || !nova.PSetAt((int)i, a + pomak)))
                return Acad::eInvalidInput;
    }
    m_Geometry = nova;
    return Acad::eOk;
}

bool S3DbPoly::isClosed() const
{
    // The matrix has no say in whether the shape closes, so the stored one is asked without a
    // transformed copy.
    return m_Geometry.IsClosed() != 0;
}
bool S3DbPoly::isPeriodic() const
{
    return m_Geometry.IsPeriodic() != 0;
}

Acad::ErrorStatus S3DbPoly::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbEntity::dwgOutFields(filer)) return es;
    // The shape has a version number of its own, apart from the one in the base record before it,
    // so either can change without the other.
    filer->writeInt32(1);
    return m_Geometry.dwgOutFields(filer);
}

Acad::ErrorStatus S3DbPoly::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbEntity::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija != 1) return RefuseLegacyRecord(filer);
    // Read aside and stored only when complete, so a failure here keeps the old shape. The base
    // class has taken its new values by then.
    s3poly::ClGePolyline3d geometrija;
    if (Acad::ErrorStatus es = geometrija.dwgInFields(filer)) return es;
    m_Geometry = geometrija;
    return Acad::eOk;
}
