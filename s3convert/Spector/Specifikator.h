// The legacy specifier: a drawn label of one bar position pointing at one drawn entity of it (an
// instance, a representative bar, a series or a section element), showing the bar's shape with
// the length of every segment and one main label with the position's data, length and count.
#pragma once

#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/SpecifikatorBase.h"

#include "host/ge/AcGeLineSeg3d.h"

#include "host/AcArray.h"

#include <cstdint>
#include <functional>
#include <vector>

class ClKotaSipkeString;
class ClPozicijaSipkeBase;
class ClSerija;

class CTreeCtrl;
typedef struct _TREEITEM* HTREEITEM;

class ClSpecifikator : public ClSpecifikatorBase
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClSpecifikator)

    // The item of the tree window of the legacy objects: "ClSpecifikator [handle], date".
    CString GetTreeText() const;
    HTREEITEM AddToTree(CTreeCtrl* tree, HTREEITEM parent);

    // Label points above this count refuse a record.
    static constexpr int32_t kMaxLabelPoints = 100000;

    // The piece count stored at the last attachment (the instance base's own count aside).
    virtual void SetBrojKomada(int broj);
    virtual int GetBrojKomada() const { return m_pieceCount; }
    // Appends " l=<length>" (constant positions) and "(<count>)" to the label as its closing
    // text, and the target series' spacings to its spacing list; the label stays as it was when
    // the target does not open, or a representative bar of a variable position has no
    // specified series.
    virtual void FillLabelText(ClKotaSipkeString& label, int useStoredCount) const;
    // Label points of hooks that come or go, or move with their side.
    virtual void UpdateHookLabelPoints(int startHook, int endHook);
    virtual void UpdateHookLabelPositions(int startParam, int endParam);
    // One flag a label point: 0 for the labels a stirrup does not show.
    virtual void GetSegmentLabelFlags(AcDbIntArray& flags) const;
    virtual int IsCircle() const;
    virtual void DrawLabels(AcGiWorldDraw* wd) const;
    virtual void DrawMainLabel(AcGiWorldDraw* wd) const;
    virtual void DrawSegmentLabels(AcGiWorldDraw* wd) const;
    virtual void DrawTextBox(const AcGePoint3d& corner, const AcGeVector3d& direction, double width,
                             double height, AcGiWorldDraw* wd) const;
    virtual void DrawInstanceLabels(AcGiWorldDraw* wd) const;
    virtual void DrawSectionLabels(AcGiWorldDraw* wd) const;
    virtual void DrawSeriesLabels(AcGiWorldDraw* wd) const;
    // The segments of a variable position whose functions are not degenerate, and a letter for
    // each: segments that change alike share one. Both empty for a constant position.
    virtual void GetShapeLetters(AcDbIntArray& segments, std::vector<char>& letters) const;

    // The target's visibility; 0 when it does not open.
    int IsVisible() const override;
    int IsShownByFilter() const override;
    Acad::ErrorStatus GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const override;
    // The bar shape the specifier shows, by its target's class; empty when the target does not
    // open or is of another class.
    void GetGeometry(s3poly::ClGePolyline3d& geometry) const override;
    // The position's hook at that end; without one the own end mark.
    int AddStartHook(s3poly::ClGePolyline3d& poly) const override;
    int AddEndHook(s3poly::ClGePolyline3d& poly) const override;
    // The position's hook kinds; 0 when it does not open.
    int GetTipKukePocetak() const override;
    int GetTipKukeKraj() const override;
    AcDbObjectId ChangePozicija(const AcDbObjectId&, int) override { return AcDbObjectId(); }
    AcDbObjectId GetEntityId() const override { return m_targetId; }
    void SetEntityId(const AcDbObjectId& id) override { SetTargetId(id); }
    AcDbObjectId GetTargetId() const { return m_targetId; }
    void SetTargetId(const AcDbObjectId& id);
    AcDbObjectId GetPozicijaId() const { return m_ParentId; }
    // The matrix goes to the entity matrix; a scale other than 1 lays the labels out anew.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    void SetLabelPoint(const AcGePoint3d& p);
    AcGePoint3d GetLabelPoint() const { return m_labelPoint; }
    AcGePoint3d GetWorldLabelPoint() const;
    void SetDirection(const AcGeVector3d& d);
    AcGeVector3d GetDirection() const { return m_direction; }
    int GetSegmentLabelPointCount() const { return m_segmentLabelPoints.length(); }
    void SetSegmentLabelPoint(int i, const AcGePoint3d& p);
    AcGePoint3d GetSegmentLabelPoint(int i) const { return m_segmentLabelPoints[i]; }
    AcGePoint3d GetWorldSegmentLabelPoint(int i) const;
    void SetUpdatePending(int pending);
    int IsUpdatePending() const { return m_updatePending; }
    int GetSavedRoundedFlag() const { return m_savedRoundedFlag; }
    // The stored shape (the position's shape placed along it when drawn rounded) with the hooks.
    void GetGeometryWithHooks(s3poly::ClGePolyline3d& geometry) const;
    // The box of the shown shape in the drawing, as its diagonal.
    AcGeLineSeg3d GetWorldExtents() const;

    // Re-attaches to the target's position, taking its shape, flags and count; 1 when done. It
    // changes nothing when the target, the old position or the new one does not open.
    int AttachToTarget();
    // Places the main label and one label point for every labelled item.
    void LayoutLabels();
    AcGePoint3d GetDefaultLabelPoint() const;
    // The main label's width and height.
    AcGeVector3d GetLabelExtents() const;

    // A pending re-attachment is run instead of a drawing (not in a save's graphics, which then
    // are empty); else the shape and the labels.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
    // The erased position takes its specifiers with it (not while its erasure is undone).
    void erased(const AcDbObject* dbObj, bool erasing) override;

    // Version 4; versions 1 to 3 lack the pending flag, the count and the saved rounded flag.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;

private:
    // The series whose spacings and functions describe the bars: the specified series of a
    // representative bar's position, the target series; null otherwise. The caller closes it.
    const ClSerija* NadjiSeriju(const AcDbObject* target, const ClPozicijaSipkeBase* pozicija) const;
    // How many segments each hook of the position puts before (after) the bar.
    void SegmentiKuka(int& naPocetku, int& naKraju) const;
    // The label's text height at the drawing's scale.
    double VisinaTeksta() const;
    AcGePoint3d Lokalna(const AcGePoint3d& world) const;
    // A hook's label point: off the middle of the end segment, away from its neighbour.
    AcGePoint3d TackaKuke(const s3poly::ClGePolyline3d& g, int atStart) const;

    AcDbObjectId m_targetId;
    AcGePoint3d m_labelPoint;
    AcGeVector3d m_direction{0, 0, 0};
    AcGePoint3dArray m_segmentLabelPoints;
    int32_t m_pieceCount = 0;
    int32_t m_savedRoundedFlag = 0;
    int32_t m_updatePending = 0;
};

// Group numbers 0, 1, ... of segments by their length along a series (t = 0 the first bar, 1 the
// last): two are alike when their lengths relative to their first bar's agree at t = 0, 0.2,
// 0.4, 0.6 and 0.8; each takes the group of the first segment it is alike with.
void GroupLikeSegments(const std::vector<std::function<double(double)>>& lengths, std::vector<int>& groups);

// The set-up step of the specifier: the bases' step, then the class; 1.
int RegisterLegacySpecifier(SLegacyAppData* data, HINSTANCE instance);
int UnregisterLegacySpecifier();
