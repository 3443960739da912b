#include "s3convert/DbSys/S3DbPoly.h"

#include "s3convert/DbSys/LegacyRecord.h"

#include <algorithm>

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
    TransformMatrix(xform);
    return Acad::eOk;
}

Acad::ErrorStatus S3DbPoly::GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const
{
    s3poly::ClGePolyline3d prikaz;
    GetDisplayGeometry(prikaz);
    if (prikaz.GetSegmentCount() == 0) return Acad::eDegenerateGeometry;
    const AcGeLineSeg3d box = prikaz.GetExtents();
    lower = box.startPoint();
    upper = box.endPoint();
    return Acad::eOk;
}

Adesk::Boolean S3DbPoly::subWorldDraw(AcGiWorldDraw* wd)
{
    s3poly::ClGePolyline3d prikaz;
    GetDisplayGeometry(prikaz);
    prikaz.DrawSegments(wd, 1);
    return true;
}

namespace
{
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

Acad::ErrorStatus S3DbPoly::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const
{
    if (params.length() != 1 && params.length() != 2) return Acad::eInvalidInput;
    const s3poly::ClGePolyline3d svet = World(*this);
    s3poly::ClGePolyline3d delovi[2];
    const int uspeh = params.length() == 1
                          ? svet.SplitAtParam(params[0], delovi[0], delovi[1])
                          : svet.ReplaceStretchByChord(params[0], params[1], delovi[0], delovi[1]);
    if (!uspeh) return Acad::eInvalidInput;
    AcDbDwgFiler pisac(AcDb::kDHL_CURRENT, AcDb::kCopyFiler);
    if (Acad::ErrorStatus es = dwgOutFields(&pisac)) return es;
    S3DbPoly* kopije[2] = {};
    for (S3DbPoly*& k : kopije)
    {
        k = dynamic_cast<S3DbPoly*>(isA() ? isA()->create() : nullptr);
        AcDbDwgFiler citac(pisac.bytes(), AcDb::kDHL_CURRENT, AcDb::kCopyFiler);
        if (!k || k->dwgInFields(&citac) != Acad::eOk)
        {
            delete kopije[0];
            delete kopije[1];
            return Acad::eNotApplicable;
        }
    }
    const AcGeMatrix3d uLokalno = m_Matrix.inverse();
    for (int i = 0; i < 2; ++i)
    {
        delovi[i].transformBy(uLokalno);
        kopije[i]->m_Geometry = delovi[i];
        curves.append(kopije[i]);
    }
    return Acad::eOk;
}

bool S3DbPoly::isClosed() const
{
    return m_Geometry.IsClosed() != 0;
}
bool S3DbPoly::isPeriodic() const
{
    return m_Geometry.IsPeriodic() != 0;
}

Acad::ErrorStatus S3DbPoly::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbEntity::dwgOutFields(filer)) return es;
    filer->writeInt32(1);
    return m_Geometry.dwgOutFields(filer);
}

Acad::ErrorStatus S3DbPoly::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbEntity::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija != 1) return RefuseLegacyRecord(filer);
    s3poly::ClGePolyline3d geometrija;
    if (Acad::ErrorStatus es = geometrija.dwgInFields(filer)) return es;
    m_Geometry = geometrija;
    return Acad::eOk;
}
