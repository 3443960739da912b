// The legacy cross-section element: the bars of one bar position cut by a section, drawn as
// circles of the bar's diameter, with the label of the cut bars along a second set of points.
#pragma once

#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/S3DbEntity.h"

#include "classlib/Types.h"
#include "host/AcArray.h"

#include <cstdint>
#include <string>
#include <vector>

// The base of the section elements: the third kind of drawn thing of a bar position beside the
// instances and the series.
class ClElemPPresekBase : public S3DbEntity
{
public:
    ACRX_DECLARE_MEMBERS(ClElemPPresekBase)
    // Registers the abstract class: no DXF name, no constructor.
    static bool rxInit();

    virtual void SetSpecifikacija(int specifikacija) = 0;
    virtual int GetSpecifikacija() const = 0;
    // The bars the element shows; 0 with onlyInSpecification set when they do not count there.
    virtual int GetBrojSipki(int onlyInSpecification) const = 0;
    int GetBarCount(int flag) const override { return GetBrojSipki(flag); }
    // Moves the element to the position of that number in the formwork: the new parent's id, the
    // null id (nothing changed) when the formwork has none.
    virtual AcDbObjectId& ChangePozicija(AcDbObjectId& out, const AcDbObjectId& formwork, int broj) = 0;

    // By the root's display-filter mode: 1 those counted in the specification, 2 and 5 none,
    // 3 those of a variable position, 4 those of a variable position whose series all keep
    // their segment functions, any other all.
    int IsShownByFilter() const override;
    void SetArraysOwner() override {}

    // Versions 1 and 2; the reserve number of version 2 is only filed.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // The host entity's audit: the element keeps nothing of its own to check.
    Acad::ErrorStatus audit(AcDbAuditInfo* info) override;

protected:
    // Erasing answers success whatever the host says.
    Acad::ErrorStatus subErase(bool erasing) override;
    // Only a primary clone is made; it joins the parent's element list.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   bool isPrimary) const override;

    int32_t m_nRezerva = 0;
};

class ClElemPPresek : public ClElemPPresekBase
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClElemPPresek)

    // The longest comment a record holds (its reader's buffer takes one more, the terminator).
    static constexpr int kMaxKomentar = 999;

    ClElemPPresek();

    void SetSpecifikacija(int specifikacija) override;
    int GetSpecifikacija() const override { return m_bSpecifikacija; }
    // The section points times the model-space insertions through which the element is seen
    // (1 when there are none).
    int GetBrojSipki(int onlyInSpecification) const override;
    AcDbObjectId& ChangePozicija(AcDbObjectId& out, const AcDbObjectId& formwork, int broj) override;

    const std::vector<AcGePoint3d>& GetPresek() const { return m_presek; }
    void SetPresek(const std::vector<AcGePoint3d>& tacke);
    int GetTipKote() const { return m_nTipKote; }
    AcGePoint3d GetKota1() const { return m_ptKota1; }
    AcGePoint3d GetKota2() const { return m_ptKota2; }
    const std::vector<AcGePoint3d>& GetKote() const { return m_kote; }
    // Kind 0 draws no label.
    void SetKota(int tip, const AcGePoint3d& kota1, const AcGePoint3d& kota2,
                 const std::vector<AcGePoint3d>& kote);
    // At most kMaxKomentar characters are kept.
    void SetKomentar(const std::wstring& komentar);
    const std::wstring& GetKomentarText() const { return m_strKomentar; }
    // Copies the comment with its terminator into a buffer of kMaxKomentar + 1 characters.
    void GetKomentar(wchar_t* buffer) const;
    // The section points placed by the entity matrix.
    AcGePoint3dArray GetWorldPoints() const;
    // What the element is drawn with, read from its parent position.
    struct SDrawData
    {
        double m_dPrecnik = 0;       // the bar diameter
        int m_bUzengija = 0;         // the position's bars are stirrups
        int m_nBroj = 0;             // the position's number
        double m_dCrtaniPrecnik = 0; // the bar diameter scaled by the entity matrix
        int m_nCelik = 0;            // the steel kind
        bool m_bSpirala = false;     // the position's bar is a spiral
        double m_dKorak = 0;         // its pitch
        int m_nBoja = 0;             // the legacy colour of kind 4 of the sub-kind
    };
    // The parent position's bar data for drawing, the colour of the given sub-kind; false (the
    // data left as they were) when the parent does not open.
    bool GetDrawData(int podvrsta, SDrawData& data) const;

    void TransformMatrix(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    // The box of the circles, flat at z 0; eDegenerateGeometry for an element without points.
    Acad::ErrorStatus GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const override;
    // The first and the last section point in the drawing.
    Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const override;
    // Filled circles of the drawn diameter about each section point and the label of its kind,
    // when visible.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
    // The circles once for each model-space insertion through which the element is seen.
    void DrawToDC(ClWorldDC& dc, const SLegacyDrawData& data) const override;
    // The centre and nearest snaps of selection marker 1: every section point in the drawing.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;

    // Versions 1 (points and flag), 2 (the label), 3 (the comment).
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // The plain host clone, and only a primary one.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   bool isPrimary) const override;

private:
    // The label of the bars in its form through the host drawing context.
    void CrtajKotu(AcGiWorldDraw* wd, const AcGePoint3dArray& tacke, const SDrawData& podaci) const;

    std::vector<AcGePoint3d> m_presek;
    int32_t m_bSpecifikacija = 0;
    int32_t m_nTipKote = 0;
    AcGePoint3d m_ptKota1;
    AcGePoint3d m_ptKota2;
    std::vector<AcGePoint3d> m_kote;
    std::wstring m_strKomentar;
};

// The module's set-up step of the legacy sections: the section element classes, parents first,
// each filing its record in DXF; classes already registered stay. Answers 1.
int RegisterLegacySectionElementClasses(SLegacyAppData* data, HINSTANCE instance);
// Its clean-up step: the section element classes leave, children first. Answers 1.
int UnregisterLegacySectionElementClasses();
