/*
 * Holds the geometry, marking, filing and drawing of one sheet of a mesh. The sheet is a kernel
 * area in its own coordinates, and m_Matrix carries it into the world; the grid origin and angle
 * give the frame in which its B and L are measured. Picking, snapping and drawing share one
 * numbering of segments, counted from 1: the outline, then the holes in their order, then the
 * diagonal. A change to that order must be made in all of them. The diagonal's direction and part
 * of the label come from the owning mesh, which is opened by id when needed.
 */
#include "s3convert/Mesh/Tabla.h"

#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"
#include "host/HostAppServices.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLine3d.h"
#include "s3convert/Config/ClSettings.h"
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/GePoly/DrawKota.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/Mesh/KernelConvert.h"
#include "s3convert/Mesh/KotaMrezeString.h"
#include "s3convert/Mesh/Mreza.h"
#include "s3convert/Mesh/TipMreze.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
AcGeMatrix3d Pomak(const AcGeVector3d& v)
{
    AcGeMatrix3d m;
    // The fourth column holds the translation; the rest stays the identity.
    m(0, 3) = v.x, m(1, 3) = v.y, m(2, 3) = v.z;
    return m;
}

s3poly::ClGePolyline3d USvetu(const s3kernel::PolyLine& p, const AcGeMatrix3d& m)
{
    s3poly::ClGePolyline3d g;
    PolyLineToGePolyline(g, p);
    g.transformBy(m);
    return g;
}

// Two decimals rounded half up, then up to the whole unit.
double CelaMera(double x)
{
    // Rounding first keeps tiny numeric noise from adding a unit: 215.004 becomes 215.00 and stays
    // 215, while 215.01 goes up to 216.
    return std::ceil(s3kernel::RoundToDecimals(x, 2));
}
} // namespace

bool ReadAreaImage(AcDbDwgFiler* filer, s3kernel::EntPov& area)
{
    int32_t n = 0;
    if (filer->readInt32(&n) != Acad::eOk) return false;
    // The count comes from the record, so it is checked before it sizes the buffer: negative,
    // above kMaxSlika or more than the bytes left is refused.
    if (n < 0 || n > ClTabla::kMaxSlika || (size_t)n > BytesLeft(filer)) return false;
    std::vector<char> slika((size_t)n);
    if (n && filer->readBytes(slika.data(), slika.size()) != Acad::eOk) return false;
    // Parsed into a local area first, so the caller's area keeps its value when the image is
    // refused.
    s3kernel::EntPov procitana;
    if (!procitana.ReadFromBuffer(slika.data(), slika.size())) return false;
    area = procitana;
    return true;
}

void WriteAreaImage(AcDbDwgFiler* filer, const s3kernel::EntPov& area)
{
    // The byte count goes before the bytes, as ReadAreaImage expects; an empty area writes a zero
    // count.
    const int32_t n = area.GetBufferSize();
    std::vector<char> slika((size_t)n);
    if (n) area.WriteToBuffer(slika.data());
    filer->writeInt32(n);
    filer->writeBytes(slika.data(), slika.size());
}

bool ReadMatrix128(AcDbDwgFiler* filer, AcGeMatrix3d& m)
{
    AcGeMatrix3d procitana;
    // The sixteen doubles are read as one raw block, in the layout dwgOutFields writes.
    if (filer->readBytes(procitana.entry, sizeof procitana.entry) != Acad::eOk) return false;
    m = procitana;
    return true;
}

int ClTabla::TransformBy(const AcGeMatrix3d& m)
{
    // The new transformation is applied after the existing one. The area and the grid stay in
    // sheet coordinates, but the label point is kept in world coordinates and has to be moved
    // itself.
    m_Matrix = m * m_Matrix;
    m_LabelPoint.transformBy(m);
    return 0;
}

// Finds the rectangle around the sheet along its grid, not along the axes: the area is taken into
// the grid frame, boxed there, and the corner and both sides are taken back. The result is in
// sheet coordinates unless inWorld is set.
void ClTabla::GetRectangle(AcGePoint3d& p, AcGeVector3d& sideB, AcGeVector3d& sideL, int inWorld,
                           int wholeSizes) const
{
    // The right factor acts first: the grid origin moves to zero, then the grid angle is turned
    // out.
    const AcGeMatrix3d u_mrezu =
        AcGeMatrix3d::rotation(-m_dGridAngle, AcGeVector3d(0, 0, 1)) * Pomak(AcGePoint3d() - m_GridOrigin);
    const AcGeMatrix3d nazad = u_mrezu.inverse();
    s3kernel::KernelMatrix km;
    s3kernel::EntPov u_resetki;
    Transform(u_resetki, KernelMatrixFromHost(km, u_mrezu));
    s3kernel::KernelBox2d okvir;
    u_resetki.GetBoundingBox(okvir);
    p = AcGePoint3d(okvir.x1, okvir.y1, 0);
    double w = okvir.x2 - okvir.x1, h = okvir.y2 - okvir.y1;
    // The sides grow from the corner p, which stays put: a width of 214.3 becomes 215 with the
    // lower corner unchanged.
    if (wholeSizes) w = CelaMera(w), h = CelaMera(h);
    sideB = AcGeVector3d(w, 0, 0), sideL = AcGeVector3d(0, h, 0);
    // The sides are vectors, so only the turn affects them, while the corner also gets the shift.
    p.transformBy(nazad), sideB.transformBy(nazad), sideL.transformBy(nazad);
    if (inWorld) p.transformBy(m_Matrix), sideB.transformBy(m_Matrix), sideL.transformBy(m_Matrix);
}

s3poly::ClGePolyline3d ClTabla::GetWorldOutline() const
{
    return USvetu(Outline(), m_Matrix);
}

std::vector<s3poly::ClGePolyline3d> ClTabla::GetWorldHoles() const
{
    std::vector<s3poly::ClGePolyline3d> rupe;
    for (int i = 0; i < Holes().GetSize(); ++i)
        rupe.push_back(USvetu(Holes().ElementAt(i), m_Matrix));
    return rupe;
}

AcGeLineSeg3d ClTabla::GetDiagonal(int direction) const
{
    AcGePoint3d p;
    AcGeVector3d b, l;
    GetRectangle(p, b, l, 1, 0);
    AcGePoint3d pocetak = p + l, kraj = p + b;
    // The flag swaps the meaning of direction. With it clear, 0 runs from p to the opposite corner
    // p + b + l and 1 from p + l to p + b; with it set, the two change places.
    if (direction == ((m_nFlags & kObrnutaDijagonala) ? 1 : 0)) pocetak = p, kraj = p + b + l;
    if (m_nFlags & kCeoPravougaonik) return AcGeLineSeg3d(pocetak, kraj);
    const double duzina = pocetak.distanceTo(kraj);
    // A degenerate rectangle gives no line to intersect with, so its ends are returned as they
    // are.
    if (duzina <= 0) return AcGeLineSeg3d(pocetak, kraj);
    AcGePoint3dArray tacke;
    // The line through both corners is cut with the outline only; holes do not shorten the
    // diagonal.
    GetWorldOutline().IntersectWith(AcGeLine3d(pocetak, kraj), tacke);
    auto Najbliza = [&](const AcGePoint3d& od)
    {
        // Starts from the corner itself, so a corner without a hit nearer than the full diagonal
        // length is kept. In a concave outline the outermost hits win, and the diagonal may cross
        // a notch.
        AcGePoint3d najbliza = od;
        double d = duzina;
        for (int i = 0; i < tacke.length(); ++i)
            if (const double di = od.distanceTo(tacke[i]); di < d) d = di, najbliza = tacke[i];
        return najbliza;
    };
    return AcGeLineSeg3d(Najbliza(pocetak), Najbliza(kraj));
}

int ClTabla::GetSegmentCount() const
{
    const int dijagonala = (m_nFlags & kDijagonala) ? 1 : 0;
    // An uncut sheet counts as four sides without building its outline. A cut one with 5 outline
    // segments, one hole of 4 and a diagonal gives 10.
    if (!IsCut()) return 4 + dijagonala;
    int n = Outline().GetSegmentCount();
    for (int i = 0; i < Holes().GetSize(); ++i)
        n += Holes().ElementAt(i).GetSegmentCount();
    return n + dijagonala;
}

AcGeCurve3d* ClTabla::GetSegmentGeometry(int k, int direction) const
{
    AcGeCurve3d* c = nullptr;
    // Segment 5 of an uncut sheet is the diagonal, so the polylines need not be built for it.
    if (k >= 1 && !(!IsCut() && k == 5))
    {
        std::vector<s3poly::ClGePolyline3d> linije{GetWorldOutline()};
        if (IsCut())
            for (s3poly::ClGePolyline3d& r : GetWorldHoles())
                linije.push_back(std::move(r));
        for (const s3poly::ClGePolyline3d& g : linije)
        {
            const int n = g.GetSegmentCount();
            if (k <= n)
            {
                g.SGetAt(k - 1, c);
                break;
            }
            // Makes k relative to the next polyline: with an outline of 5 segments, k = 7 becomes
            // 2, the second segment of the first hole.
            k -= n;
        }
    }
    if (c) return c;
    const AcGeLineSeg3d d = GetDiagonal(direction);
    // Reached when no polyline gave a curve. The line is allocated here and passes to the caller.
    return new AcGeLineSeg3d(d.startPoint(), d.endPoint());
}

// Gives the sheet its mark from a table shared by the sheets of a run, and adds the sheet to that
// table. The table is four parallel arrays, so an entry must be added or moved in all of them
// together. Mark 0 stands for uncut sheets; cut ones are numbered from 1.
void ClTabla::AssignMark(SOznakeTabli& t, int matchRotated, int countWhole, int twoSided)
{
    // With twoSided equal to 2 each sheet counts twice.
    const int32_t korak = twoSided == 2 ? 2 : 1;
    AcGePoint3d p;
    AcGeVector3d b, l;
    // The sizes are needed only for a table entry, so an uncut sheet that is not counted skips the
    // work.
    if (IsCut() || countWhole) GetRectangle(p, b, l, 0, 1);
    const double c = b.length(), d = l.length();
    auto Dodaj = [&](int32_t oznaka)
    { t.mark.push_back(oznaka), t.B.push_back(c), t.L.push_back(d), t.count.push_back(korak); };
    if (IsCut())
    {
        const double tol = gLegacyTol.equalPoint();
        int32_t najveca = 0;
        bool nadjena = false;
        for (size_t i = 0; i < t.mark.size() && !nadjena; ++i)
        {
            // Without a match the loop sees every entry, so najveca is then the highest mark used
            // and the next one is free.
            najveca = std::max(najveca, t.mark[i]);
            if (t.mark[i] == 0) continue;
            const bool po_b = std::fabs(t.B[i] - c) < tol || (matchRotated && std::fabs(t.B[i] - d) < tol);
            const bool po_l = std::fabs(t.L[i] - d) < tol || (matchRotated && std::fabs(t.L[i] - c) < tol);
            if (po_b && po_l)
            {
                m_nMark = t.mark[i];
                t.count[i] += korak;
                nadjena = true;
            }
        }
        if (!nadjena)
        {
            m_nMark = najveca + 1;
            Dodaj(m_nMark);
        }
    }
    else
    {
        m_nMark = 0;
        if (!countWhole) return;
        // All uncut sheets share one entry, which keeps the size of the first one counted. Looking
        // at the first place alone is enough because the table is left sorted.
        if (!t.mark.empty() && t.mark[0] == 0)
            t.count[0] += korak;
        else
            Dodaj(0);
    }
    // Sorts by mark, ascending, and keeps entry 0 in front for the test above: marks 1, 2 with a
    // new 0 at the end become 0, 1, 2.
    for (size_t i = 0; i < t.mark.size(); ++i)
        for (size_t j = i + 1; j < t.mark.size(); ++j)
            if (t.mark[j] < t.mark[i])
            {
                std::swap(t.mark[i], t.mark[j]), std::swap(t.B[i], t.B[j]);
                std::swap(t.L[i], t.L[j]), std::swap(t.count[i], t.count[j]);
            }
}

Acad::ErrorStatus ClTabla::dwgOutFields(AcDbDwgFiler* filer) const
{
    // Writes the newest layout, version 5; the order of fields must stay in step with dwgInFields.
    filer->writeInt32(5);
    filer->writePoint3d(m_GridOrigin);
    filer->writeDouble(m_dGridAngle);
    filer->writeHardPointerId(m_MeshId);
    filer->writePoint3d(m_LabelPoint);
    filer->writeInt32(m_nFlags);
    filer->writeInt32(m_nMark);
    filer->writeInt32(GetColumn());
    filer->writeInt32(GetRow());
    filer->writeInt32(IsCut());
    filer->writePoint2d(AcGePoint2d(GetOrigin().x, GetOrigin().y));
    WriteAreaImage(filer, *this);
    filer->writeBytes(m_Matrix.entry, sizeof m_Matrix.entry);
    return filer->filerStatus();
}

Acad::ErrorStatus ClTabla::dwgInFields(AcDbDwgFiler* filer)
{
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 1 || verzija > 5) return RefuseLegacyRecord(filer);
    // Everything is read into a local sheet, so a refused or broken record leaves this one
    // unchanged.
    ClTabla t;
    // Later versions put their new fields in front, so the tests run from the newest down. A
    // version 3 record starts at the label point and leaves the grid and the mesh id at their
    // defaults.
    if (verzija >= 5)
    {
        filer->readPoint3d(&t.m_GridOrigin);
        filer->readDouble(&t.m_dGridAngle);
    }
    if (verzija >= 4) filer->readHardPointerId(&t.m_MeshId);
    if (verzija >= 3)
    {
        filer->readPoint3d(&t.m_LabelPoint);
        filer->readInt32(&t.m_nFlags);
    }
    if (verzija >= 2) filer->readInt32(&t.m_nMark);
    int32_t odbacen = 0, kolona = 0, red = 0, secena = 0;
    // Versions 1 to 3 carry one more integer here; it must be read to stay in step, and its value
    // is dropped.
    if (verzija <= 3) filer->readInt32(&odbacen);
    filer->readInt32(&kolona);
    filer->readInt32(&red);
    filer->readInt32(&secena);
    AcGePoint2d ishodiste;
    filer->readPoint2d(&ishodiste);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // False can mean a failed read or bad content: the filer's own error is passed on if there is
    // one, otherwise the record is refused.
    if (!ReadAreaImage(filer, t))
        return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : RefuseLegacyRecord(filer);
    if (!ReadMatrix128(filer, t.m_Matrix)) return filer->filerStatus();
    // Records without flags get the diagonal switched on and no other flag.
    if (verzija < 3) t.m_nFlags = kDijagonala;
    if (verzija < 2) t.m_nMark = 0;
    t.SetColumn(kolona), t.SetRow(red), t.SetCut(secena);
    t.SetOrigin(s3kernel::KernelPoint{ishodiste.x, ishodiste.y});
    *this = t;
    return Acad::eOk;
}

namespace
{
// The dijagonal option of the sheet's mesh; false when the mesh does not open.
bool OpcijaMreze(const AcDbObjectId& id, int& dijagonal)
{
    AcDbObject* o = nullptr;
    if (id.isNull() || acdbOpenObject(o, id, AcDb::kForRead) != Acad::eOk) return false;
    // An object of another class gives null here but was still opened, so the close below runs in
    // either case.
    const ClMreza* m = ClMreza::cast(o);
    if (m) dijagonal = m->GetDijagonal();
    o->close();
    return m != nullptr;
}

void PodesiBoju(AcGiWorldDraw* wd, int boja)
{
    wd->subEntityTraits().setColor((Adesk::UInt16)boja);
}
} // namespace

Acad::ErrorStatus ClTabla::GetOsnapPoints(AcDb::OsnapMode mode, int k, const AcGePoint3d& pick,
                                          const AcGePoint3d& last, const AcGeMatrix3d& view,
                                          AcGePoint3dArray& points, AcDbIntArray& ids) const
{
    std::vector<s3poly::ClGePolyline3d> linije{GetWorldOutline()};
    for (s3poly::ClGePolyline3d& r : GetWorldHoles())
        linije.push_back(std::move(r));
    for (const s3poly::ClGePolyline3d& g : linije)
    {
        const int n = g.GetSegmentCount();
        if (k >= 1 && k <= n) return g.GetOsnapPoints(mode, k, pick, last, view, points, ids);
        // After the last polyline a remaining k of 1 means the diagonal, the segment that follows
        // them all.
        k -= n;
    }
    int dijagonal = 0;
    if (k == 1 && (m_nFlags & kDijagonala) && OpcijaMreze(m_MeshId, dijagonal))
    {
        const AcGeLineSeg3d d = GetDiagonal(dijagonal);
        // Wrapping the diagonal in a polyline of one segment lets it use the same snap code as the
        // edges.
        s3poly::ClGePolyline3d g;
        g.AppendSegment(d);
        return g.GetOsnapPoints(mode, 1, pick, last, view, points, ids);
    }
    return Acad::eOk;
}

void ClTabla::FillLabelText(ClKotaMrezeString* label) const
{
    if (!label) return;
    AcGePoint3d p;
    AcGeVector3d b, l;
    // Measured without m_Matrix and in whole units, the same sizes that AssignMark enters in its
    // table.
    GetRectangle(p, b, l, 0, 1);
    label->SetSheetMark(m_nMark);
    label->SetB(b.length());
    label->SetL(l.length());
    AcDbObject* o = nullptr;
    // When the mesh cannot be opened the label keeps just the mark, B and L set above.
    if (m_MeshId.isNull() || acdbOpenObject(o, m_MeshId, AcDb::kForRead) != Acad::eOk) return;
    if (const ClMreza* m = ClMreza::cast(o)) m->FillLabelText(label);
    o->close();
}

int ClTabla::WorldDraw(AcGiWorldDraw* wd, int index, std::vector<int> dragSheets, int& counter) const
{
    // While dragging, the edges are left out, and only the sheets listed in dragSheets show their
    // diagonal and label.
    const bool vuce = wd->isDragging();
    if (!vuce)
    {
        PodesiBoju(wd, (m_nFlags & kBoja1) ? 1 : ClSettings::GetValue(5, 0));
        std::vector<s3poly::ClGePolyline3d> linije{GetWorldOutline()};
        for (s3poly::ClGePolyline3d& r : GetWorldHoles())
            linije.push_back(std::move(r));
        for (const s3poly::ClGePolyline3d& g : linije)
        {
            g.WorldDraw(wd, counter);
            // The counter belongs to the caller and moves on by the segments drawn, so that each
            // drawn segment has its own number.
            counter += g.GetSegmentCount();
        }
    }
    int dijagonal = 0;
    if (!(m_nFlags & kDijagonala) || !OpcijaMreze(m_MeshId, dijagonal)) return 0;
    if (vuce && std::find(dragSheets.begin(), dragSheets.end(), index) == dragSheets.end()) return 0;
    const AcGeLineSeg3d d = GetDiagonal(dijagonal);
    if (!vuce)
    {
        PodesiBoju(wd, ClSettings::GetValue(7, 0));
        s3poly::ClGePolyline3d g;
        g.AppendSegment(d);
        g.WorldDraw(wd, counter);
        counter += 1;
    }
    if (m_nFlags & kCeoPravougaonik)
    {
        AcGePoint3d p;
        AcGeVector3d b, l;
        GetRectangle(p, b, l, 1, 0);
        const AcGePoint3d temena[5] = {p, p + b, p + b + l, p + l, p};
        // The full rectangle is drawn under marker 0 and does not advance the counter, as it is
        // not one of the numbered segments.
        wd->subEntityTraits().setSelectionMarker(0);
        wd->geometry().polyline(5, temena);
    }
    // The label's texts are measured with the working drawing's text styles.
    if (!acdbHostApplicationServices()->workingDatabase()) return 0;
    ClKotaMrezeString kota;
    FillLabelText(&kota);
    kota.Format();
    // The anchor is passed by address, so a copy is used and the member is not exposed.
    AcGePoint3d sidro = m_LabelPoint;
    AcGeVector3d pravac = d.endPoint() - d.startPoint();
    // A zero vector has no direction to normalize and is passed as it is.
    if (!pravac.isZeroLength()) pravac.normalize();
    AcGeVector3d normala(0, 0, 1);
    s3poly::DrawDimensionTextAlongLine(wd, kota.GetPositionText(), L"S3TS1",
                                       (Adesk::UInt16)ClSettings::GetValue(8, 0),
                                       (Adesk::UInt16)ClSettings::GetValue(10, 0), kota.GetText(), L"S3TS2",
                                       (Adesk::UInt16)ClSettings::GetValue(9, 0), kota.GetSizeText(),
                                       L"S3TS2", (Adesk::UInt16)ClSettings::GetValue(9, 0),
                                       ClS3App::GetDrawingScale(nullptr), 0, 6, &sidro, &pravac, &normala);
    return 0;
}
