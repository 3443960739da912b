// Linear dimensions of the host's drawing database: the distance between two extension-line
// points, measured along the line between them (aligned) or along a rotation (rotated), shown at
// a dimension line through a given point. The dimensions lie in planes parallel to XY. What a
// dimension shows is kept, as the host keeps it, in an anonymous block "*D<n>" that its write
// close makes or brings up to date: the extension lines, the dimension line, the arrowheads and
// the text of the measurement times its linear factor (DIMLFAC).
#pragma once

#include "host/AcDbEntity.h"
#include "host/ge/AcGeVector3d.h"

#include <memory>
#include <string>
#include <vector>

class AcDbDimension : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbDimension)

    // The sizes of what every dimension draws, in drawing units.
    static constexpr double kArrowSize = 2.5;
    static constexpr double kTextHeight = 2.5;
    static constexpr double kExtensionOffset = 0.625; // the gap between a point and its line
    static constexpr double kExtensionBeyond = 1.25;  // past the dimension line
    static constexpr double kTextGap = 0.625;         // between the dimension line and the text

    // Empty (or "<>") shows the measurement; "<>" in a longer text stands for it.
    const wchar_t* dimensionText() const { return m_text.c_str(); }
    Acad::ErrorStatus setDimensionText(const wchar_t* text);
    // The record of the drawing's dimension styles with the style's name; null when it has none.
    AcDbObjectId dimensionStyle() const;
    // eInvalidInput for an id that is not a dimension style record; the null id clears it.
    Acad::ErrorStatus setDimensionStyle(AcDbObjectId style);
    // The linear factor: the override when one is set, else the style's 1.
    double dimlfac() const { return m_hasDimlfac ? m_dimlfac : 1.0; }
    // Sets the override (saved as the style override of the dimension's extended data).
    Acad::ErrorStatus setDimlfac(double factor);
    bool hasDimlfacOverride() const { return m_hasDimlfac; }
    // The overall scale of the sizes above (DIMSCALE): the override when one is set, else 1.
    double dimscale() const { return m_hasDimscale ? m_dimscale : 1.0; }
    // A scale that is not finite or not above 0 is refused (eInvalidInput).
    Acad::ErrorStatus setDimscale(double scale);
    bool hasDimscaleOverride() const { return m_hasDimscale; }
    // The anonymous block of what the dimension shows; null before its first write close.
    AcDbObjectId dimBlockId() const;
    const wchar_t* dimBlockName() const { return m_blockName.c_str(); }

    // The measured distance, without the linear factor.
    virtual double measurement() const = 0;
    // The shown text: the measurement times the linear factor with at most four decimals and no
    // trailing zeros, in place of "<>" of the dimension's text.
    std::wstring formattedText() const;
    // What the block holds, outside any database: lines, arrowheads (closed polylines) and the
    // text (a multiline text centred above the dimension line).
    std::vector<std::unique_ptr<AcDbEntity>> shownEntities() const;

    // Points move; the direction turns with the map. A map that takes a dimension out of the
    // planes parallel to XY is refused (eInvalidInput).
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    AcDbDimension() = default;
    AcDbDimension(const AcGePoint3d& xLine1, const AcGePoint3d& xLine2, const AcGePoint3d& dimLine,
                  const wchar_t* text, AcDbObjectId style);

    // The unit direction along which the distance is measured, in XY.
    virtual AcGeVector3d direction() const = 0;
    // The type of the DXF record (group 70, without its flags): 0 rotated, 1 aligned.
    virtual int dxfType() const = 0;
    // The groups after the extension-line points: the rotation of a rotated dimension.
    virtual void dxfOutOwn(AcDbDxfFiler*) const {}
    virtual bool dxfInOwn(AcDbDxfFiler*) { return true; }
    virtual void turn(const AcGeMatrix3d&) {}
    // Whether the numbers of its own groups are finite.
    virtual bool ownFinite() const { return true; }

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
    // eInvalidInput when a number it would save is not finite, told without writing its groups.
    Acad::ErrorStatus writeCloseRefusal() const override;
    // Makes the block, or puts what the dimension shows now into it.
    void subClose() override;

    void changed() { m_blockStale = true; }

    AcGePoint3d m_xLine1, m_xLine2, m_dimLine;

private:
    // The middle of the dimension line, where group 11 puts the text.
    AcGePoint3d textMiddle() const;

    std::wstring m_text;
    std::wstring m_style; // kept by name, as files name it
    double m_dimlfac = 1.0;
    bool m_hasDimlfac = false;
    double m_dimscale = 1.0;
    bool m_hasDimscale = false;
    std::wstring m_blockName;
    bool m_blockStale = true; // what it shows changed since the block was made
};

class AcDbAlignedDimension : public AcDbDimension
{
public:
    ACRX_DECLARE_MEMBERS(AcDbAlignedDimension)

    AcDbAlignedDimension() = default;
    AcDbAlignedDimension(const AcGePoint3d& xLine1, const AcGePoint3d& xLine2, const AcGePoint3d& dimLine,
                         const wchar_t* text = nullptr, AcDbObjectId style = AcDbObjectId());

    AcGePoint3d xLine1Point() const { return m_xLine1; }
    AcGePoint3d xLine2Point() const { return m_xLine2; }
    AcGePoint3d dimLinePoint() const { return m_dimLine; }
    double measurement() const override;

protected:
    AcGeVector3d direction() const override;
    int dxfType() const override { return 1; }
};

class AcDbRotatedDimension : public AcDbDimension
{
public:
    ACRX_DECLARE_MEMBERS(AcDbRotatedDimension)

    AcDbRotatedDimension() = default;
    AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1, const AcGePoint3d& xLine2,
                         const AcGePoint3d& dimLine, const wchar_t* text = nullptr,
                         AcDbObjectId style = AcDbObjectId());

    AcGePoint3d xLine1Point() const { return m_xLine1; }
    AcGePoint3d xLine2Point() const { return m_xLine2; }
    AcGePoint3d dimLinePoint() const { return m_dimLine; }
    // Radians from the X axis, as given.
    double rotation() const { return m_rotation; }
    Acad::ErrorStatus setRotation(double rotation);
    double measurement() const override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
    AcGeVector3d direction() const override;
    int dxfType() const override { return 0; }
    void dxfOutOwn(AcDbDxfFiler* filer) const override;
    bool dxfInOwn(AcDbDxfFiler* filer) override;
    void turn(const AcGeMatrix3d& xform) override;
    bool ownFinite() const override;

private:
    double m_rotation = 0.0;
};

namespace host
{
// The class of a DIMENSION record of that type (group 70, flags included); null for the kinds
// the host does not read.
AcRxClass* DimensionClassOfType(int type);
} // namespace host
