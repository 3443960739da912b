// Single-line text entity of the host's drawing database: the text at its position in the plane
// of its normal, with its height, rotation (from the x axis of the normal's object coordinate
// system, the arbitrary-axis rule) and text style. Left on its baseline it stands at its
// position; in any other mode it stands on its alignment point.
#pragma once

#include "host/AcDb.h"
#include "host/AcDbEntity.h"
#include "host/ge/AcGeVector3d.h"

#include <string>

namespace host
{
// What the text entities share: the point they stand at, their height, rotation about their
// normal and text style. Text styles are kept by name, as files name them.
struct TextPlacement
{
    AcGePoint3d point;
    double height = 0.0;
    double rotation = 0.0;
    std::wstring style = L"STANDARD";

    Acad::ErrorStatus setRotation(double turn);
    // The record of the drawing with the style's name; null when it has none.
    AcDbObjectId styleId(AcDbDatabase* database) const;
    // eInvalidInput for an id that is not a text style record.
    Acad::ErrorStatus setStyle(AcDbObjectId id);
    // Moves, turns and scales evenly, the normal with the text; a mirror or an uneven scale is
    // refused (eInvalidInput).
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform, AcGeVector3d& normal);
    // The direction of the text's baseline: the rotation from the normal's x axis.
    AcGeVector3d direction(const AcGeVector3d& normal) const;
    // The rotation that gives the direction projected into the plane of the normal; eInvalidInput
    // for a direction along the normal.
    Acad::ErrorStatus setDirection(const AcGeVector3d& direction, const AcGeVector3d& normal);
    // The point, height and rotation of a binary filer.
    void dwgOut(AcDbDwgFiler* filer) const;
    void dwgIn(AcDbDwgFiler* filer);
};

// The normal of a file's group 210 (finite, not zero): a unit vector stays as written, so a
// drawing read and saved again writes the same digits; any other is made one.
AcGeVector3d NormalAsRead(const AcGeVector3d& read);
} // namespace host

class AcDbText : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbText)

    AcDbText() = default;
    AcDbText(const AcGePoint3d& position, const wchar_t* text, AcDbObjectId style = AcDbObjectId(),
             double height = 0.0, double rotation = 0.0);

    AcGePoint3d position() const { return m_place.point; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    const wchar_t* textString() const { return m_text.c_str(); }
    Acad::ErrorStatus setTextString(const wchar_t* text);
    double height() const { return m_place.height; }
    // A negative height is refused (eInvalidInput).
    Acad::ErrorStatus setHeight(double height);
    double rotation() const { return m_place.rotation; }
    Acad::ErrorStatus setRotation(double rotation) { return m_place.setRotation(rotation); }
    // The style record of the entity's drawing with the style's name; null when it has none.
    AcDbObjectId textStyle() const { return m_place.styleId(database()); }
    // eInvalidInput for an id that is not a text style record.
    Acad::ErrorStatus setTextStyle(AcDbObjectId style) { return m_place.setStyle(style); }

    // Values outside the modes are refused (eInvalidInput).
    AcDb::TextHorzMode horizontalMode() const { return m_horizontal; }
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
    AcDb::TextVertMode verticalMode() const { return m_vertical; }
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
    AcGePoint3d alignmentPoint() const { return m_alignment; }
    Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& point);
    // True for left on the baseline: the alignment point is then not used.
    bool isDefaultAlignment() const
    {
        return m_horizontal == AcDb::kTextLeft && m_vertical == AcDb::kTextBase;
    }
    AcGeVector3d normal() const { return m_normal; }
    // A null vector is refused (eInvalidInput); others are made unit.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    // Moves, turns and scales evenly, the alignment point and the normal with the position; a
    // mirror or an uneven scale is refused (eInvalidInput).
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    // The text as one line at its position along its rotation.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    host::TextPlacement m_place;
    std::wstring m_text;
    AcDb::TextHorzMode m_horizontal = AcDb::kTextLeft;
    AcDb::TextVertMode m_vertical = AcDb::kTextBase;
    AcGePoint3d m_alignment;
    AcGeVector3d m_normal{0, 0, 1};
};
