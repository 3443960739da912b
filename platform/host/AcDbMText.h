// Multiline text entity of the host's drawing database. Its contents keep their format codes
// ("{\f...;", "\L", "\P") as given; location, height, attachment and text style, in the plane of
// its normal along its direction (the rotation from the normal's x axis by the arbitrary-axis
// rule).
#pragma once

#include "host/AcDbText.h"

#include <string>

class AcDbMText : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbMText)

    enum AttachmentPoint
    {
        kTopLeft = 1,
        kTopCenter = 2,
        kTopRight = 3,
        kMiddleLeft = 4,
        kMiddleCenter = 5,
        kMiddleRight = 6,
        kBottomLeft = 7,
        kBottomCenter = 8,
        kBottomRight = 9,
    };

    AcDbMText() = default;

    AcGePoint3d location() const { return m_place.point; }
    Acad::ErrorStatus setLocation(const AcGePoint3d& location);
    const wchar_t* contents() const { return m_contents.c_str(); }
    // The number of characters taken.
    int setContents(const wchar_t* contents);
    double textHeight() const { return m_place.height; }
    // A height not above 0 is refused (eInvalidInput).
    Acad::ErrorStatus setTextHeight(double height);
    double rotation() const { return m_place.rotation; }
    Acad::ErrorStatus setRotation(double rotation) { return m_place.setRotation(rotation); }
    AttachmentPoint attachment() const { return m_attachment; }
    // A value outside 1 to 9 is refused (eInvalidInput).
    Acad::ErrorStatus setAttachment(AttachmentPoint attachment);
    AcDbObjectId textStyle() const { return m_place.styleId(database()); }
    // eInvalidInput for an id that is not a text style record.
    Acad::ErrorStatus setTextStyle(AcDbObjectId style) { return m_place.setStyle(style); }

    AcGeVector3d normal() const { return m_normal; }
    // A null vector is refused (eInvalidInput); others are made unit. The direction keeps its
    // rotation.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // The unit direction of the lines, in the plane of the normal.
    AcGeVector3d direction() const { return m_place.direction(m_normal); }
    // Projected into the plane of the normal; eInvalidInput for a direction along the normal.
    Acad::ErrorStatus setDirection(const AcGeVector3d& direction)
    {
        return m_place.setDirection(direction, m_normal);
    }

    // Moves, turns and scales evenly, the normal with the text; a mirror or an uneven scale is
    // refused (eInvalidInput).
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override
    {
        return m_place.transformBy(xform, m_normal);
    }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    // Each paragraph as a line of its plain text below the one before, placed by the attachment.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    host::TextPlacement m_place{AcGePoint3d(), 1.0};
    std::wstring m_contents;
    AttachmentPoint m_attachment = kTopLeft;
    AcGeVector3d m_normal{0, 0, 1};
};
