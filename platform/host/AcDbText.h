// Single-line text entity of the host's drawing database: the text at its position in a plane
// parallel to XY, with its height, rotation and text style.
#pragma once

#include "host/AcDbEntity.h"

#include <string>

class AcDbText : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbText)

    AcDbText() = default;
    AcDbText(const AcGePoint3d& position, const wchar_t* text, AcDbObjectId style = AcDbObjectId(),
             double height = 0.0, double rotation = 0.0);

    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    const wchar_t* textString() const { return m_text.c_str(); }
    Acad::ErrorStatus setTextString(const wchar_t* text);
    double height() const { return m_height; }
    // A negative height is refused (eInvalidInput).
    Acad::ErrorStatus setHeight(double height);
    double rotation() const { return m_rotation; }
    Acad::ErrorStatus setRotation(double rotation);
    // The style record of the entity's drawing with the style's name; null when it has none.
    AcDbObjectId textStyle() const;
    // eInvalidInput for an id that is not a text style record.
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);

    // Moves and turns about Z; another map is refused (eInvalidInput).
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

    // Text styles are kept by name, as files name them: the name of a style record, empty for
    // an id that is not one, and the record of a drawing with that name.
    static std::wstring styleNameOf(AcDbObjectId style);
    static AcDbObjectId styleIdOf(AcDbDatabase* database, const std::wstring& name);
    // The turn of a map that moves and turns about Z; false for another map.
    static bool turnAboutZ(const AcGeMatrix3d& xform, double& angle);

protected:
    // The text as one line at its position along its rotation.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    AcGePoint3d m_position;
    std::wstring m_text;
    double m_height = 0.0;
    double m_rotation = 0.0;
    std::wstring m_style = L"STANDARD";
};
