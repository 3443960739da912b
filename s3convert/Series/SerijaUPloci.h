// The legacy slab series: one bar shape, the position's or its own, repeated at a spacing along
// a distribution segment, a line or a circular arc, seen in plan.
#pragma once

#include "s3convert/DbSys/Serija.h"

#include <cstdint>
#include <string>
#include <vector>

// The shape turned about its normal so that its dominant direction lies along x.
void MakeCanonicalShape(s3poly::ClGePolyline3d& out, const s3poly::ClGePolyline3d& oblik);
// The map from the shape's frame into its canonical one.
void GetCanonicalTransform(const s3poly::ClGePolyline3d& oblik, AcGeMatrix3d& out);

class ClVarPozicijaSipke;

class ClSerijaUPloci : public ClSerija
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClSerijaUPloci)

    // One stretch of length 100 and spacing 10 (11 bars).
    ClSerijaUPloci();

    double GetParamReprezenta() const { return m_dParamReprezenta; }
    // Kept within 0 to 1.
    void SetParamReprezenta(double t);
    double GetParamPresekaSred() const { return m_dParamPresekaSred; }
    void SetParamPresekaSred(double v) { m_dParamPresekaSred = v; }
    void GetParametrePreseka(double& sred, double& poc, double& kraj) const;
    double GetRefUgao() const { return m_dRefUgao; }
    void SetRefUgao(double v) { m_dRefUgao = v; }
    // A radial series answers the right angle nearer its stored angle (3 pi / 2 on a tie).
    double GetUgao() const;
    // An angle whose sine is within the tolerance of zero (bars along the distribution) is
    // refused.
    void SetUgao(double ugao);
    int GetRadijalno() const { return m_bRadijalno; }
    // Kept only over an arc.
    void SetRadijalno(int v);
    int GetObostrano() const { return m_bObostrano; }
    void SetObostrano(int v) { m_bObostrano = v; }
    int GetPunPrikaz() const { return m_bPunPrikaz; }
    int GetKrug() const { return m_bKrug; }
    int GetRezimReprezenta() const { return m_nRezimReprezenta; }
    int GetSopstveniOblik() const { return m_bSopstveniOblik; }
    int GetNoviStilOznake() const { return m_bNoviStilOznake; }
    int GetOblikSacuvan() const { return m_bOblikSacuvan; }
    int GetPresekNaSipki() const { return m_bPresekNaSipki; }
    int GetReferentnaLinija() const { return m_nReferentnaLinija; }
    AcGeVector3d GetRefSmer() const { return m_vRefSmer; }
    void SetRefSmer(const AcGeVector3d& v) { m_vRefSmer = v; }
    AcGeMatrix3d GetTransformacijuOblika() const { return m_mTransformacijaOblika; }
    void SetTransformacijuOblika(const AcGeMatrix3d& m) { m_mTransformacijaOblika = m; }
    AcGePoint3d GetTackaOznake() const { return m_tTackaOznake; }
    void SetTackaOznake(const AcGePoint3d& p) { m_tTackaOznake = p; }
    AcGeVector3d GetSmerOznake() const { return m_vSmerOznake; }
    void SetSmerOznake(const AcGeVector3d& v) { m_vSmerOznake = v; }
    // The parent position's stirrup flag; 0 when it does not open.
    int GetUzengijaPozicije() const;
    // The position's number and the series' label text (count, diameter, spacing, in the
    // drawing's standard; the bar length in style 6, the mean length for a variable position);
    // false when the root or the position does not open.
    bool GetTekstOznake(std::wstring& broj, std::wstring& tekst) const;

    // Along the distribution segment, t from 0 (the first bar) to 1 (the last): the point and
    // the unit direction of the distribution there; the series' own frame.
    AcGePoint3d GetTackaNaParametru(double t) const;
    AcGePoint3d GetTackaReprezenta() const { return GetTackaNaParametru(m_dParamReprezenta); }
    AcGeVector3d GetSmerNaParametru(double t) const;
    AcGeVector3d GetSmerReprezenta() const { return GetSmerNaParametru(m_dParamReprezenta); }
    // The width over which the bars are spread: the segment's length (the arc's for a radial
    // series, else the chord) times |sin| of the bar angle.
    double GetSirinaRaspodele() const;
    // Stores a distribution line in its own frame (its segment starting at the origin along x),
    // sets the radial flag for a half circle or more and clears it for a line, and fits the first
    // stretch to the new width.
    int SetLinijaRaspodele(const s3poly::ClGePolyline3d& linija);
    // The arc becomes the whole circle through the point less one bar step; 0, nothing changed,
    // for a spacing above 5 radii or fewer than 3 bars round it.
    int SetCircleRadius(const AcGePoint3d& tacka);

    // The turn of the bar shape into its place at t: by the bar angle less the reference angle
    // about the distribution's normal, then from the reference direction to the direction at t.
    AcGeMatrix3d GetRotacijuNaParametru(double t) const;
    AcGeMatrix3d GetRotacijuReprezenta() const { return GetRotacijuNaParametru(m_dParamReprezenta); }
    // The bar shape at t in the series' frame: its own, or its position's (the variable one's bar
    // at t) placed by the shape transform; empty when the position does not open.
    s3poly::ClGePolyline3d GetOblikNaParametru(double t) const;
    // The line across the shape's box in its canonical frame that the reference-line selector
    // names, and the perpendicular one through the box's middle, in the shape's frame.
    void GetReferenceSegments(const s3poly::ClGePolyline3d& oblik, AcGeLineSeg3d& ref,
                              AcGeLineSeg3d& popreko) const;
    // The shape's reference segment with its point at fraction a on P, turned by R about P.
    void PlaceReferenceSegment(AcGeLineSeg3d& out, const s3poly::ClGePolyline3d& oblik, const AcGePoint3d& P,
                               double a, const AcGeMatrix3d& R) const;
    // The representative bar's reference segment, placed.
    AcGeLineSeg3d& GetSegmentReprezenta(AcGeLineSeg3d& out) const;
    // The reference segment of the bar at t, placed: the end bars and the representative at
    // their stored crossings, a radial series' bars at the first one's, the others with their
    // starts (or ends) aligned with those three bars'; the crossing when asked for.
    AcGeLineSeg3d& GetSegmentSipke(AcGeLineSeg3d& out, double t, double* crossing = nullptr) const;

    int GetBrojSipki(int onlyInSpecification) const override;
    double GetUkupnaDuzina() const override;
    int GetBrojStrana() const override { return m_bObostrano ? 2 : 1; }
    // Moved into another position, the series keeps its bars where they lie: the new position's
    // shape is refitted onto them.
    AcDbObjectId& ChangePozicija(AcDbObjectId& out, const AcDbObjectId& oplata, int broj) override;
    int GetTipSerije() const override { return 0; }
    s3poly::ClGePolyline3d& GetGeometrija(s3poly::ClGePolyline3d& out) const override;
    void SetGeometrija(s3poly::ClGePolyline3d poly) override;
    s3poly::ClGePolyline3d& GetOblikSipke(s3poly::ClGePolyline3d& out, int& followsPosition) const override;
    int PrilagodiPoziciji(const ClPozicijaSipkeBase*, const AcGeMatrix3d&) override { return 0; }
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    // The whole bar shapes and the geometric questions of the host and the sections.
    //
    // The representative bar's shape placed at its point, the series' frame.
    s3poly::ClGePolyline3d& GetOblikReprezenta(s3poly::ClGePolyline3d& out) const;
    // The representative bar as drawn: rounded bends when shown so, and the position's hooks
    // unless the series has its own shape.
    s3poly::ClGePolyline3d& GetIscrtaniOblik(s3poly::ClGePolyline3d& out) const;
    // Where the shape crosses the distribution segment and the unit direction of the crossing
    // mark there (along the bisector of the obtuse angle); 0 when it does not cross.
    int GetPresekSaRaspodelom(const s3poly::ClGePolyline3d& oblik, AcGePoint3d& tacka,
                              AcGeVector3d& smer) const;
    // The whole shape placed as PlaceReferenceSegment places its reference segment; with the
    // crossing on the bar the point at fraction a is first moved onto the shape.
    void PlaceShape(s3poly::ClGePolyline3d& out, const s3poly::ClGePolyline3d& oblik, const AcGePoint3d& P,
                    double a, const AcGeMatrix3d& R) const;
    // The reference and perpendicular segments of the shape and of the other polyline, both in
    // the shape's canonical frame.
    void GetReferenceSegmentsPair(const s3poly::ClGePolyline3d& oblik, const s3poly::ClGePolyline3d& drugi,
                                  AcGeLineSeg3d& ref, AcGeLineSeg3d& popreko, AcGeLineSeg3d& drugiRef,
                                  AcGeLineSeg3d& drugiPopreko) const;
    // The crossing of the shape with segment 0 of the line where the most of the shape meets
    // it (its segments weighted by their chords); false when they do not meet.
    static bool FindCrossingPoint(const s3poly::ClGePolyline3d& oblik, const s3poly::ClGePolyline3d& linija,
                                  AcGePoint3d& out);
    // The box of the distribution line and the representative bar in the drawing.
    Acad::ErrorStatus GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const override;
    // The representative bar's vertices in the drawing (a ring's centre and seam); 0.
    virtual Acad::ErrorStatus GetTackeOblika(AcGePoint3dArray& points) const;
    // Markers 1 to n: the segments of the representative bar; n + 1: the distribution segment;
    // any other marker meets nothing.
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                       AcGePoint3dArray& points, Adesk::LongPtr thisMarker,
                                       Adesk::LongPtr otherMarker) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                       const AcGePlane& projPlane, AcGePoint3dArray& points,
                                       Adesk::LongPtr thisMarker, Adesk::LongPtr otherMarker) const override;
    // Markers 1 to n: the drawn segments; n + 1: the distribution segment; in full display
    // n + 3 and n + 5 the first and the last bar.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    // A cut along the bars within 2 degrees, crossing the distribution segment: the bar's
    // reference segment laid on the cut, the shape carried there.
    int PresekSaDuzi(const AcGeLineSeg3d& cut, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3, double& t,
                     AcGeMatrix3d& m) const override;
    // A cut across the bars within 2 degrees of the perpendicular that meets at least two bars:
    // the first stretch's spacing and the span from the first bar cut to the last.
    int PresekParametri(const AcGeLineSeg3d& cut, double& razmak, int& obostrano,
                        AcGeLineSeg3d& span) const override;

    // The editing of an unconverted drawing: the refits and the pieces of placement they use.
    //
    // Moves the representative bar to the relative position t (within 0.1 to 0.9), its start
    // kept on the line or arc of the bar starts and the label moved with it; nothing for mode
    // 100 or a radial series.
    void PomeriReprezent(double t);
    // Slides a straight distribution segment along the bars so that it crosses the
    // representative bar at c (mode 100: within 0.45 to 0.55 and onto its arc); nothing when
    // the first or last bar would no longer cross it.
    void PomeriRaspodelu(double c);
    // Refits the series to a new bar shape, oldFrame the frame the shape was in before; the
    // tolerant refit keeps a shape that no longer crosses the distribution segment beside it.
    // 1 when refitted, 0 with the series as it was.
    int PrilagodiObliku(const s3poly::ClGePolyline3d& oblik, const AcGeMatrix3d& stariOkvir, int tolerantno);
    // The shape transform for a new parent position: its shape laid onto the old one's place; 1,
    // or 0 with nothing changed when either position does not open.
    int PrilagodiNovojPoziciji(AcDbObjectId staraPozicija, AcDbObjectId novaPozicija);
    // Moves an arc distribution segment so that its centre lies at the point.
    int MoveArcCentre(const AcGePoint3d& tacka);
    // 1 when the arc of the distribution line is crossed by the bars at both its ends.
    int IsArcAcrossBars(s3poly::ClGePolyline3d linija) const;
    // The shape's reference segment through Q and its perpendicular through Q, across the
    // shape's canonical box.
    void GetReferenceSegmentsAt(const s3poly::ClGePolyline3d& oblik, const AcGePoint3d& Q, AcGeLineSeg3d& ref,
                                AcGeLineSeg3d& popreko) const;
    // The grip move with grip editing switched off: status 1, nothing moves.
    virtual Acad::ErrorStatus MoveGripPointsOff(const AcDbIntArray& indices, const AcGeVector3d& offset);

    // Versions 4 to 12; the older ones are repaired as they are read.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Acad::ErrorStatus subErase(bool erasing) override;
    // The representative bar, the distribution segment with its arrowheads and the crossing
    // mark, in full display the other bars, and the label; true.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
    // The grips are not listed (status 1): a caller names them by index.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    // Indices of the distribution line's vertices (d of them), then the representative bar's
    // ends, the label's point and end, the first and the last bar's ends; all d + 4 move the
    // whole series. 3 (nothing changed) for a move the series cannot take.
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // The record written and read back: the state before an edit that may be refused.
    std::vector<BYTE> Snimi() const;
    void Vrati(const std::vector<BYTE>& snimak);
    // A series that follows a constant position keeps the representative bar as its shape.
    void SacuvajOblik();
    // The length of the label along its direction.
    double DuzinaOznake() const;

    // Segment 0 of the distribution line: its ends, and for an arc the arc itself.
    bool Segment(AcGePoint3d& s, AcGePoint3d& e, AcGeCircArc3d* luk, bool& jeLuk) const;
    int32_t Komada() const;
    // The rounded length with hooks of each bar of the first stretch under a variable position.
    std::vector<double> DuzineSipki(const ClVarPozicijaSipke& pozicija, double kuke) const;
    int Umnozak() const;
    // The position's shape of the bar at t (the variable one's bar there), rounded as the
    // position draws it when asked; empty when the position does not open.
    s3poly::ClGePolyline3d OblikPozicije(double t, bool zaobljen) const;
    // The reference segments of a canonical box from (x0, y0) to (x1, y1) by the selector.
    void SegmentiOkvira(const AcGeLineSeg3d& okvir, AcGeLineSeg3d& ref, AcGeLineSeg3d& popreko) const;

    s3poly::ClGePolyline3d m_LinijaRaspodele;
    s3poly::ClGePolyline3d m_SopstveniOblik;
    double m_dParamReprezenta = 0;
    double m_dParamPresekaSred = 0;
    double m_dRefUgao = 0;
    double m_dUgao = 0;
    int32_t m_bRadijalno = 0;
    int32_t m_bObostrano = 0;
    int32_t m_bSopstveniOblik = 0;
    int32_t m_nRezimReprezenta = 0;
    AcGeVector3d m_vRefSmer{0, 0, 0};
    AcGeMatrix3d m_mTransformacijaOblika;
    int32_t m_bKrug = 0;
    int32_t m_nReferentnaLinija = 0;
    double m_dParamPresekaPoc = 0.5;
    double m_dParamPresekaKraj = 0.5;
    int32_t m_bPunPrikaz = 0;
    int32_t m_bNoviStilOznake = 1;
    int32_t m_bPresekNaSipki = 0;
    int32_t m_bOblikSacuvan = 0;
    AcGePoint3d m_tTackaOznake{0, 0, 0};
    AcGeVector3d m_vSmerOznake{0, 0, 0};
};
