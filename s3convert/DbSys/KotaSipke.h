// The legacy bar dimension label: a text block at a point along a direction, a leader to a point
// on the labelled bars, and a tick on each of them.
#pragma once

#include "s3convert/DbSys/S3DbEntity.h"

#include "host/AcDb.h"

#include <vector>

class ClKotaSipke : public S3DbEntity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClKotaSipke)

    ClKotaSipke();

    AcGePoint3d GetTekstPoint() const;
    AcGeVector3d GetSmer() const;
    AcGePoint3d GetKotaPoint() const;
    void SetTekstPoint(const AcGePoint3d& p);
    void SetSmer(const AcGeVector3d& v);
    void SetKotaPoint(const AcGePoint3d& p);
    int GetTip() const { return m_nTip; }
    std::vector<AcDbObjectId> GetSegments() const;
    void SetSegments(const std::vector<AcDbObjectId>& ids);

    // The tick on a bar whose direction at the label point is d: through the label point along
    // the bisector of d and the leader's direction (towards the text), h to either side. A leader
    // along the bar either way takes the leader turned a right angle about +Z. False, nothing
    // touched, for a leader or direction of no length.
    static bool TickLine(const AcGePoint3d& tekst, const AcGePoint3d& kota, AcGeVector3d d, double h,
                         AcGePoint3d& start, AcGePoint3d& end);

    // The width and height of the text block: the label texts and position numbers of the shown
    // labelled bars, in list order; zero without any.
    AcGeVector3d GetTekstExtents() const;
    // The text start moved along the text direction by the block's width.
    AcGePoint3d GetTekstEnd() const;
    // While shown: the text block, a line under it, the leader to the label point and a tick on
    // each labelled bar there.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

    // Moves the label's frame in the drawing.
    void TransformMatrix(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    // Whether the labelled entity at the index is shown; 0 beyond the list, and 0 with the
    // internal error told when it does not open.
    int IsEntityVisible(int index) const;
    // Shown while one of its entities is.
    int IsVisible() const override;
    void SetArraysOwner() override {}
    int IsShownByFilter() const override { return 1; }
    // The box of the text start, the text block's end and the label point, in the drawing.
    Acad::ErrorStatus GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const override;
    Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const override;

    // A labelled entity erased leaves the list; the label whose list empties erases itself.
    void erased(const AcDbObject* dbObj, bool erasing) override;
    // A labelled drawn bar changed: the label is drawn anew.
    void modified(const AcDbObject* dbObj) override;

    // Version 1 only. The write-block filer writes no ids: the copy's list is rebuilt by the
    // editor reactor.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    // The block drawn (or measured without a world draw); its size.
    AcGeVector3d TekstBlok(AcGiWorldDraw* wd) const;

    AcGePoint3d m_ptTekst;
    AcGeVector3d m_vSmer;
    AcGePoint3d m_ptKota;
    int32_t m_nTip = 0;
    std::vector<AcDbObjectId> m_ids;
};
