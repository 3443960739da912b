/*
 * Keeps a mesh as an outline area with a placement, and the sheets that tile it. The area and the
 * grid origin stay in local coordinates and m_Placement takes them to the world, while the sheets
 * are held already placed. Drawing compares m_Area with m_TiledArea and retiles when they differ,
 * taking the sheet size from the parent position. Picking maps a running segment marker back to a
 * sheet. The position and the formwork are reached through object ids, opened briefly and closed
 * again.
 */
#include "s3convert/Mesh/Mreza.h"

#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "host/Aced.h"
#include "host/Arx.h"
#include "host/HostAppServices.h"
#include "host/ge/AcGeCircArc3d.h"
#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/Mesh/KernelConvert.h"
#include "s3convert/Mesh/KotaMrezeString.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "s3convert/Mesh/TipMreze.h"

#include <memory>
#include <vector>
#include <string>

ACRX_DXF_DEFINE_MEMBERS(ClMreza, S3DbEntity, 0, L"DXFMREZA", L"Stavrix3")

namespace
{
const wchar_t kIzvor[] = L"Mesh\\Mreza";

// The status-bar meter of a tiling's phases.
void StatusBarPocetak(const char* tekst, int opseg)
{
    const std::string t = tekst ? tekst : "";
    acedSetStatusBarProgressMeter(std::wstring(t.begin(), t.end()).c_str(), 0, opseg);
}
void StatusBarKorak()
{
    // A negative position moves the meter on by that much instead of setting it.
    acedSetStatusBarProgressMeterPos(-1);
}
void StatusBarKraj()
{
    acedRestoreStatusBar();
}

// Restores the status bar however the tiling ends.
struct SStatusBar
{
    ~SStatusBar() { acedRestoreStatusBar(); }
};

// Opens an object and checks its class. On success the caller must close it through o; on failure
// the result and o are both null and nothing is left open, so there is nothing to close.
template <class T> T* Otvori(const AcDbObjectId& id, AcDb::OpenMode mode, AcDbObject*& o)
{
    o = nullptr;
    if (acdbOpenObject(o, id, mode) != Acad::eOk) return nullptr;
    if (auto* t = dynamic_cast<T*>(o)) return t;
    o->close();
    o = nullptr;
    return nullptr;
}
} // namespace

// Tiles the local area and appends the placed sheets to out, which is not emptied here. A zero
// result and a thrown kernel message both give false, with out untouched.
bool PoplocajMrezu(const ClMreza& mesh, double B, double L, s3kernel::ClCppArray<ClTabla>& out)
{
    s3kernel::ClCppArray<s3kernel::ClTablaBase> oblasti;
    const AcGePoint3d o = mesh.GetLocalOrigin();
    int uspeh = 0;
    {
        // Declared outside the try, so the bar is restored after a throw as well, when the kernel
        // may not have reached its closing callback.
        const SStatusBar statusBar;
        try
        {
            uspeh = mesh.GetArea().Tile(B, L, mesh.GetDB(), mesh.GetDL(), mesh.GetCikCak() != 0,
                                        s3kernel::KernelVector{o.x, o.y, o.z}, mesh.GetDoubleOption(),
                                        mesh.GetToler(), mesh.GetAuto() != 0, mesh.GetIntOptionB(),
                                        &StatusBarPocetak, &StatusBarKorak, &StatusBarKraj, oblasti);
        }
        catch (const char*)
        {
            uspeh = 0;
        }
    }
    if (!uspeh) return false;
    for (int i = 0; i < oblasti.GetSize(); ++i)
    {
        ClTabla t(oblasti.ElementAt(i));
        t.TransformBy(mesh.GetTransform());
        t.SetGridOrigin(o);
        t.SetGridAngle(mesh.GetDoubleOption());
        // Taken after TransformBy, so the label point lies on the placed sheet, in the middle of
        // the chosen diagonal.
        t.SetLabelPoint(t.GetDiagonal(mesh.GetIntOptionA()).midPoint());
        out.SetAtGrow(out.GetSize(), t);
    }
    return true;
}

ClMreza::ClMreza()
{
    m_Sheets.SetSize(0, 8);
}

// transformBy changes its own object, so the placement is applied to a copy and m_Origin stays
// local.
AcGePoint3d ClMreza::GetOrigin() const
{
    return AcGePoint3d(m_Origin).transformBy(m_Placement);
}

bool ClMreza::GetWorldArea(s3kernel::EntPov& out) const
{
    out = s3kernel::EntPov();
    try
    {
        s3kernel::KernelMatrix m;
        m_Area.Transform(out, KernelMatrixFromHost(m, m_Placement));
        return true;
    }
    catch (const char*)
    {
        // The transform may have filled part of out before it threw; the caller gets an empty area
        // with the false.
        out = s3kernel::EntPov();
        return false;
    }
}

// Only stores the values. subWorldDraw compares areas, not these settings, so a mesh that has
// sheets keeps them until Retile or RetileFromPosition is called. assertWriteEnabled stands before
// the change because it records the old state for undo.
void ClMreza::SetTiling(double db, double dl, double toler, int automatic, int zigzag, int pocetniPreklop)
{
    assertWriteEnabled();
    m_dDB = db, m_dDL = dl, m_dToler = toler;
    m_nAuto = automatic, m_nCikCak = zigzag, m_nPocetniPreklop = pocetniPreklop;
}

void ClMreza::SetOptions(int obostrano, int dijagonal)
{
    assertWriteEnabled();
    m_nObostrano = obostrano, m_nDijagonal = dijagonal;
}

void ClMreza::SetGrid(const AcGePoint3d& origin, double ugao)
{
    assertWriteEnabled();
    m_Origin = origin, m_dUgao = ugao;
}

// The sheets and m_TiledArea are left alone; the difference between the two areas is what makes
// the next draw retile.
void ClMreza::SetArea(const s3kernel::EntPov& area)
{
    assertWriteEnabled();
    m_Area = area;
}

// Replaces the placement without moving the sheets; TransformMatrix is the one that moves both.
void ClMreza::SetTransform(const AcGeMatrix3d& m)
{
    assertWriteEnabled();
    m_Placement = m;
}

// Two vertices are the least that subWorldDraw needs, as it reads Vertex(0) and Vertex(1) after
// this check.
bool ClMreza::HasUsableOutline() const
{
    return m_Area.Outline().GetCount() >= 2 && m_Area.Outline().IsWellFormed();
}

int ClMreza::Retile(double B, double L)
{
    assertWriteEnabled();
    m_Sheets.SetSize(0);
    const int uspeh = TileLegacyMesh(*this, B, L, m_Sheets);
    SetSheetOwner();
    // Recorded whether or not the tiling succeeded, so that a failed area is not taken for a
    // changed one at the next draw.
    m_TiledArea = m_Area;
    return uspeh;
}

// Retiles with the sheet size of the parent position, then renumbers. The result is nonzero only
// when there are sheets to show: a tiling that succeeds with none counts as a failure for the
// caller.
int ClMreza::RetileFromPosition()
{
    assertWriteEnabled();
    AcDbObject* o = nullptr;
    const ClPozicijaMreze* p = Otvori<ClPozicijaMreze>(GetParentId(), AcDb::kForRead, o);
    if (!p)
    {
        LegacyCheckFailed(kIzvor, __LINE__, L"ClMreza::RetileFromPosition: the mesh position does not open");
        return 0;
    }
    // The size is copied out because p may not be used after the close; RenumberSheets opens the
    // position again for itself.
    const double B = p->GetB(), L = p->GetL();
    o->close();
    if (!Retile(B, L)) return 0;
    RenumberSheets();
    return HasSheets();
}

void ClMreza::RenumberSheets()
{
    assertWriteEnabled();
    AcDbObject* o = nullptr;
    const ClPozicijaMreze* p = Otvori<ClPozicijaMreze>(GetParentId(), AcDb::kForRead, o);
    if (!p)
    {
        LegacyCheckFailed(kIzvor, __LINE__, L"ClMreza::RenumberSheets: the mesh position does not open");
        return;
    }
    p->RenumberSheets(this);
    o->close();
}

void ClMreza::ClearSheetMarks()
{
    assertWriteEnabled();
    for (int i = 0; i < m_Sheets.GetSize(); ++i)
        m_Sheets.ElementAt(i).SetMark(0);
}

void ClMreza::AssignSheetMarks(SOznakeTabli& table, int matchRotated)
{
    assertWriteEnabled();
    for (int i = 0; i < m_Sheets.GetSize(); ++i)
        m_Sheets.ElementAt(i).AssignMark(table, matchRotated, 0, m_nObostrano ? 2 : 1);
}

void ClMreza::SetSheetOwner()
{
    if (GetParentId().isNull()) return;
    for (int i = 0; i < m_Sheets.GetSize(); ++i)
        m_Sheets.ElementAt(i).SetMeshId(objectId());
}

// The position fills the label first and the two-sided flag is set last, so this mesh's own value
// stands. The flag is set even when the position does not open.
void ClMreza::FillLabelText(ClKotaMrezeString* label) const
{
    if (!label) return;
    AcDbObject* o = nullptr;
    if (const ClPozicijaMreze* p = Otvori<ClPozicijaMreze>(GetParentId(), AcDb::kForRead, o))
    {
        p->FillLabelText(label);
        o->close();
    }
    label->SetTwoSided(m_nObostrano);
}

// Turns a marker that runs through all the sheets from 1 into a sheet index and a marker within
// that sheet. With sheets of 4 and 6 segments, marker 7 passes the first, becomes 3 and gives
// index 1. The argument is changed even when the result is -1, so callers pass a copy. A marker of
// 0 matches the first sheet and stays 0.
int ClMreza::FindSheetOfMarker(Adesk::LongPtr& marker) const
{
    for (int i = 0; i < m_Sheets.GetSize(); ++i)
    {
        const int c = m_Sheets.ElementAt(i).GetSegmentCount();
        if (c >= marker) return i;
        marker -= c;
    }
    return -1;
}

void ClMreza::CopyFrom(const ClMreza& other)
{
    assertWriteEnabled();
    CopyEntityData(other);
    m_dDB = other.m_dDB, m_dDL = other.m_dDL, m_dToler = other.m_dToler;
    m_nAuto = other.m_nAuto, m_nCikCak = other.m_nCikCak, m_nObostrano = other.m_nObostrano;
    m_nDijagonal = other.m_nDijagonal, m_Origin = other.m_Origin, m_XAxis = other.m_XAxis;
    m_YAxis = other.m_YAxis, m_dUgao = other.m_dUgao, m_Placement = other.m_Placement;
    m_Area = other.m_Area, m_TiledArea = other.m_TiledArea, m_nPocetniPreklop = other.m_nPocetniPreklop;
    m_Sheets.SetSize(0);
    for (int i = 0; i < other.m_Sheets.GetSize(); ++i)
        m_Sheets.SetAtGrow(i, other.m_Sheets.ElementAt(i));
    m_DragSheets = other.m_DragSheets;
    // The copied sheets come from the other mesh; once this one has a parent they must name this
    // mesh's id instead.
    SetSheetOwner();
}

// Gives 1 only when the position and the formwork above it are both shown. A parent that does not
// open is reported and counts as hidden.
int MeshPositionShown(const AcDbObjectId& pozicija)
{
    AcDbObject* o = nullptr;
    const ClPozicijaMreze* p = Otvori<ClPozicijaMreze>(pozicija, AcDb::kForRead, o);
    if (!p)
    {
        LegacyCheckFailed(kIzvor, __LINE__, L"IsVisible: the mesh position does not open");
        return 0;
    }
    // Both values are read before the close, since p may not be used after it and o is then reused
    // for the formwork.
    const int prikazana = p->IsShown();
    const AcDbObjectId oplataId = p->GetParentId();
    o->close();
    const ClOplata* f = Otvori<ClOplata>(oplataId, AcDb::kForRead, o);
    if (!f)
    {
        LegacyCheckFailed(kIzvor, __LINE__, L"IsVisible: the formwork does not open");
        return 0;
    }
    const int oplata = f->GetVidljiv();
    o->close();
    return oplata && prikazana ? 1 : 0;
}

// Puts an entity back into its position's list when it is missing there. The position is opened
// for reading and raised to writing only for the repair, so a sound drawing is not modified. The
// message is printed even if the upgrade is refused.
void CheckMeshInPosition(const S3DbEntity& e, AcRxClass* cls, const wchar_t* lista)
{
    AcDbObject* o = nullptr;
    ClPozicijaMreze* p = Otvori<ClPozicijaMreze>(e.GetParentId(), AcDb::kForRead, o);
    if (!p)
    {
        LegacyCheckFailed(kIzvor, __LINE__, L"CheckParentLinks: the mesh position does not open");
        return;
    }
    ClIdArray* niz = p->GetChildrenArray(cls);
    if (niz && niz->Find(e.objectId()) < 0)
    {
        acutPrintf(L"\nC&R: %s missing in %s.\n", e.isA()->name(), lista);
        if (p->upgradeOpen() == Acad::eOk)
        {
            niz->AddUnique(e.objectId());
            p->downgradeOpen();
        }
    }
    o->close();
}

Acad::ErrorStatus AuditMeshEntity(AcDbEntity& e, AcDbAuditInfo* info)
{
    if (const Acad::ErrorStatus es = e.assertWriteEnabled(); es != Acad::eOk) return es;
    // The qualified name bypasses virtual dispatch; a plain e.audit(info) would come back through
    // ClMreza::audit and recurse without end.
    return e.AcDbEntity::audit(info);
}

// Enters a clone in the list of the source's position and makes that position its only persistent
// reactor. This happens only when the position belongs to the working database; otherwise the
// clone is left as it is.
void AddCloneToPosition(const S3DbEntity& e, AcDbObject* clone, AcRxClass* cls)
{
    AcDbObject* o = nullptr;
    ClPozicijaMreze* p = Otvori<ClPozicijaMreze>(e.GetParentId(), AcDb::kForRead, o);
    if (!p) return;
    if (p->database() == acdbHostApplicationServices()->workingDatabase() && p->upgradeOpen() == Acad::eOk)
    {
        if (ClIdArray* niz = p->GetChildrenArray(cls)) niz->AddUnique(clone->objectId());
        // Loops over a copy because each removal changes the clone's own reactor list.
        for (const AcDbObjectId& r : std::vector<AcDbObjectId>(clone->persistentReactors()))
            clone->removePersistentReactor(r);
        clone->addPersistentReactor(p->objectId());
        p->downgradeOpen();
    }
    o->close();
}

int ClMreza::IsShownByFilter() const
{
    return MeshPositionShown(GetParentId());
}

void ClMreza::TransformMatrix(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    S3DbEntity::TransformMatrix(xform);
    for (int i = 0; i < m_Sheets.GetSize(); ++i)
        m_Sheets.ElementAt(i).TransformBy(xform);
    // The new transformation goes on the left, so it acts after the old placement. With a
    // placement that shifts by (10, 0) and a quarter turn about the origin, local (0, 0) goes to
    // (10, 0) and then to (0, 10); the other order would leave it at (10, 0). The sheets are
    // already placed and take xform alone.
    m_Placement = xform * m_Placement;
}

Acad::ErrorStatus ClMreza::transformBy(const AcGeMatrix3d& xform)
{
    TransformMatrix(xform);
    return Acad::eOk;
}

Acad::ErrorStatus ClMreza::getStartPoint(AcGePoint3d& p) const
{
    p = GetOrigin();
    return Acad::eOk;
}

Acad::ErrorStatus ClMreza::getEndPoint(AcGePoint3d& p) const
{
    p = GetOrigin();
    return Acad::eOk;
}

// The box comes from the placed area, not from the sheets, and lies at z = 0. An unusable outline
// or a kernel failure gives eInvalidInput and leaves both points unset.
Acad::ErrorStatus ClMreza::GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const
{
    s3kernel::EntPov svet;
    if (!HasUsableOutline() || !GetWorldArea(svet)) return Acad::eInvalidInput;
    s3kernel::KernelBox2d b;
    try
    {
        svet.GetBoundingBox(b);
    }
    catch (const char*)
    {
        return Acad::eInvalidInput;
    }
    lower = AcGePoint3d(b.x1, b.y1, 0), upper = AcGePoint3d(b.x2, b.y2, 0);
    return Acad::eOk;
}

void ClMreza::CheckParentLinks()
{
    S3DbEntity::CheckParentLinks();
    // An erased mesh must not be entered in the list again.
    if (!isErased()) CheckMeshInPosition(*this, ClMreza::desc(), L"aMreza");
}

Acad::ErrorStatus ClMreza::audit(AcDbAuditInfo* info)
{
    return AuditMeshEntity(*this, info);
}

Acad::ErrorStatus ClMreza::subErase(bool erasing)
{
    S3DbEntity::subErase(erasing);
    return Acad::eOk;
}

void ClMreza::DrawOutline(AcGiWorldDraw* wd) const
{
    s3poly::ClGePolyline3d g;
    // The conversion gives local points at z = 0, so the placement follows it. It also empties g
    // first, which lets the holes reuse the same object.
    PolyLineToGePolyline(g, m_Area.Outline()).transformBy(m_Placement);
    g.WorldDraw(wd, 1);
    for (int i = 0; i < m_Area.Holes().GetSize(); ++i)
    {
        PolyLineToGePolyline(g, m_Area.Holes().ElementAt(i)).transformBy(m_Placement);
        g.WorldDraw(wd, 1);
    }
}

// Draws the sheets, or the outline when there are none, and first retiles if the area has changed.
// Returning true for a hidden mesh tells the host that no per-viewport drawing is needed.
Adesk::Boolean ClMreza::subWorldDraw(AcGiWorldDraw* wd)
{
    if (!IsVisible()) return true;
    if (!HasUsableOutline()) return false;
    // Segment markers count from 1, as FindSheetOfMarker expects.
    int brojac = 1;
    // While dragging, the sheets are drawn as they stand beside the outline; tiling waits for the
    // first draw after the drag.
    if (wd->isDragging())
    {
        DrawOutline(wd);
        for (int i = 0; i < m_Sheets.GetSize(); ++i)
            m_Sheets.ElementAt(i).WorldDraw(wd, i, m_DragSheets, brojac);
        return false;
    }
    m_DragSheets.clear();
    bool isti = false;
    try
    {
        // A comparison that throws leaves isti false, so the area counts as changed.
        isti = m_TiledArea.IsSameShape(m_Area);
    }
    catch (const char*)
    {
    }
    // A changed area deserves a new attempt even if the last one failed.
    if (!isti) m_bNeuspeh = false;
    const s3kernel::KernelPoint p0 = m_Area.Outline().Vertex(0), p1 = m_Area.Outline().Vertex(1);
    // Saving the drawing's proxy graphics changes nothing.
    const bool cuva = wd->regenType() == kAcGiSaveWorldDrawForProxy;
    // Retiling needs a changed area, or no sheets and no failure noted yet. An outline whose first
    // two vertices coincide is not tiled.
    if (!cuva && (!isti || (!HasSheets() && !m_bNeuspeh)) && s3kernel::PointsDiffer(p0, p1))
    {
        // The mesh may come here open for reading only. It is raised for the retiling and lowered
        // again only if it was raised here, so a caller that had it open for writing keeps that.
        const bool bioPisiv = isWriteEnabled();
        if (bioPisiv || upgradeOpen() == Acad::eOk)
        {
            if (!RetileFromPosition())
            {
                // The mesh stays for the conversion to read; its outline shows where it lies.
                acutPrintf(L"mesh: warning 016\n");
                // Without this mark an unchanged area that cannot be tiled would be tiled again,
                // with its warning, at each redraw.
                m_bNeuspeh = true;
            }
            if (!bioPisiv) downgradeOpen();
        }
    }
    if (!HasSheets())
    {
        DrawOutline(wd);
        return false;
    }
    for (int i = 0; i < m_Sheets.GetSize(); ++i)
        m_Sheets.ElementAt(i).WorldDraw(wd, i, m_DragSheets, brojac);
    return false;
}

Acad::ErrorStatus ClMreza::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                             const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                             const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                             AcDbIntArray& geomIds) const
{
    // FindSheetOfMarker reduces the marker to one within the sheet, so it works on a copy. A
    // marker beyond the last sheet adds no points and is no error.
    Adesk::LongPtr marker = gsSelectionMark;
    const int i = FindSheetOfMarker(marker);
    if (i >= 0)
        m_Sheets.ElementAt(i).GetOsnapPoints(osnapMode, (int)marker, pickPoint, lastPoint, viewXform,
                                             snapPoints, geomIds);
    return Acad::eOk;
}

// Intersects only the one segment under thisMarker, by building a temporary line or arc for it and
// letting the host do the work. Other curve kinds and unmatched markers give eOk without points.
Acad::ErrorStatus ClMreza::subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                            AcGePoint3dArray& points, Adesk::LongPtr thisMarker,
                                            Adesk::LongPtr otherMarker) const
{
    Adesk::LongPtr marker = thisMarker;
    const int i = FindSheetOfMarker(marker);
    if (i < 0) return Acad::eOk;
    // The returned curve is owned here and freed on each way out.
    const std::unique_ptr<AcGeCurve3d> c(m_Sheets.ElementAt(i).GetSegmentGeometry((int)marker, m_nDijagonal));
    if (!c) return Acad::eOk;
    if (c->type() == AcGe::kCircArc3d)
    {
        const auto& arc = static_cast<const AcGeCircArc3d&>(*c);
        // The arc is built about the origin in the XY plane, where its angles count from the X
        // axis. okvir then takes X to refVec and Z to the normal, because the geometry's angles
        // count from refVec; without that step a turned or tilted arc would be cut in the wrong
        // place.
        AcDbArc a(AcGePoint3d(), arc.radius(), arc.startAng(), arc.endAng());
        AcGeMatrix3d okvir;
        okvir.setCoordSystem(arc.center(), arc.refVec(), arc.normal().crossProduct(arc.refVec()),
                             arc.normal());
        a.transformBy(okvir);
        a.intersectWith(other, kind, points, 0, otherMarker);
        return Acad::eOk;
    }
    if (c->type() != AcGe::kLineSeg3d) return Acad::eOk;
    const auto& seg = static_cast<const AcGeLineSeg3d&>(*c);
    AcDbLine l(seg.startPoint(), seg.endPoint());
    l.intersectWith(other, kind, points, 0, otherMarker);
    return Acad::eOk;
}

Acad::ErrorStatus ClMreza::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                        bool isPrimary) const
{
    // A mesh reached only through its owner's cloning is not cloned here, and clone stays as the
    // caller passed it.
    if (!isPrimary) return Acad::eOk;
    const Acad::ErrorStatus es = S3DbEntity::subDeepClone(owner, clone, idMap, isPrimary);
    if (es != Acad::eOk || !clone) return es;
    AddCloneToPosition(*this, clone, ClMreza::desc());
    return es;
}

// Writes record version 3. The order must match dwgInFields field by field; a new field needs a
// new version there. m_TiledArea is not written, since reading sets it from the area.
Acad::ErrorStatus ClMreza::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbEntity::dwgOutFields(filer)) return es;
    filer->writeInt32(3);
    filer->writeInt32(m_nPocetniPreklop);
    filer->writeDouble(m_dDB);
    filer->writeDouble(m_dDL);
    filer->writeDouble(m_dToler);
    filer->writeInt32(m_nAuto);
    filer->writeInt32(m_nCikCak);
    filer->writeInt32(m_nObostrano);
    filer->writeInt32(m_nDijagonal);
    filer->writePoint3d(m_Origin);
    filer->writeVector3d(m_XAxis);
    filer->writeVector3d(m_YAxis);
    filer->writeDouble(m_dUgao);
    WriteAreaImage(filer, m_Area);
    filer->writeBytes(m_Placement.entry, sizeof m_Placement.entry);
    filer->writeInt32(m_Sheets.GetSize());
    for (int i = 0; i < m_Sheets.GetSize(); ++i)
        if (Acad::ErrorStatus es = m_Sheets.ElementAt(i).dwgOutFields(filer)) return es;
    return filer->filerStatus();
}

// Reads versions 1 to 3 into locals and assigns this class's members only at the end, so a refused
// or cut-off record leaves them as they were.
Acad::ErrorStatus ClMreza::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbEntity::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 1 || verzija > 3) return RefuseLegacyRecord(filer);
    int32_t preklop = 0, automatski = 0, cikCak = 0, obostrano = 0, dijagonal = 0;
    double db = 0, dl = 0, toler = 0, ugao = 0;
    AcGePoint3d origin;
    AcGeVector3d x, y;
    // Version 1 has no overlap field; reading one would shift all that follows.
    if (verzija >= 2) filer->readInt32(&preklop);
    filer->readDouble(&db);
    filer->readDouble(&dl);
    filer->readDouble(&toler);
    filer->readInt32(&automatski);
    filer->readInt32(&cikCak);
    filer->readInt32(&obostrano);
    filer->readInt32(&dijagonal);
    filer->readPoint3d(&origin);
    filer->readVector3d(&x);
    filer->readVector3d(&y);
    filer->readDouble(&ugao);
    // One check covers the reads above, as a filer keeps its error status once a read has failed.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    s3kernel::EntPov area;
    // A filer error is passed on as it is; an area image that is bad although the filer is fine
    // refuses the record.
    if (!ReadAreaImage(filer, area))
        return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : RefuseLegacyRecord(filer);
    AcGeMatrix3d placement;
    if (!ReadMatrix128(filer, placement)) return filer->filerStatus();
    int32_t m = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&m)) return es;
    // The shortest sheet: version 1 with an empty area image.
    constexpr size_t kNajmanjiList = 4 * 5 + 16 + 4 + 128;
    // Checks the count before any sheet is read. The least sheet takes 20 + 16 + 4 + 128 = 168
    // bytes, so a count of 1000 needs 168000 bytes left. The negative test comes first, as the
    // cast would turn -1 into a huge number.
    if (m < 0 || m > kMaxTabli || (size_t)m * kNajmanjiList > BytesLeft(filer))
        return RefuseLegacyRecord(filer);
    s3kernel::ClCppArray<ClTabla> tabele;
    tabele.SetSize(0, 8);
    for (int32_t i = 0; i < m; ++i)
    {
        ClTabla t;
        if (Acad::ErrorStatus es = t.dwgInFields(filer)) return es;
        tabele.SetAtGrow(i, t);
    }
    if (verzija < 2) preklop = 0;
    // Sheets of versions 1 and 2 are read all the same, to bring the filer past them, and then
    // dropped. With no sheets and no failure noted, the next draw tiles the mesh anew.
    if (verzija < 3) tabele.SetSize(0);
    m_nPocetniPreklop = preklop, m_dDB = db, m_dDL = dl, m_dToler = toler;
    m_nAuto = automatski, m_nCikCak = cikCak, m_nObostrano = obostrano, m_nDijagonal = dijagonal;
    m_Origin = origin, m_XAxis = x, m_YAxis = y, m_dUgao = ugao;
    m_Area = area;
    // Marks the sheets just read as belonging to this area; otherwise the first draw would retile
    // each mesh that was loaded.
    m_TiledArea = area;
    m_Placement = placement;
    m_Sheets.SetSize(0);
    for (int i = 0; i < tabele.GetSize(); ++i)
        m_Sheets.SetAtGrow(i, tabele.ElementAt(i));
    m_bNeuspeh = false;
    return Acad::eOk;
}

CString ClMreza::GetTreeText() const
{
    CString tekst;
    // The time pattern is a separate argument, so its percent signs are not taken for fields of
    // this format.
    tekst.Format(L"ClMreza [%s], %s", getDbHandle().text().c_str(),
                 (const wchar_t*)FormatTimeText(GetTimeStamp(), L"%d %B %Y"));
    return tekst;
}
