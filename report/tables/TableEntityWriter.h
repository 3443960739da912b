// A table page laid out in its flat plane (paper metres times the drawing scale) turned into
// lines, single-line texts and multiline texts of the drawing's model space, through a mapping of
// the plane into the current user coordinate system. A measuring pass creates nothing and only
// gathers the extent of the lines.
#pragma once

#include "classlib/CString.h"
#include "classlib/CStringArray.h"
#include "geometryzvx/contours/CoordMapping.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "settings/EntityPropertyGroups.h"

class AcDbDatabase;
class AcDbEntity;
class CGabarit2d;

class CTableEntityWriter
{
public:
    // Reads the document's scale and metres per drawing unit of the drawing (the working one
    // for null).
    CTableEntityWriter(const CCoordMapping& mapping, AcDbDatabase* drawing = nullptr);

    CTacka To3d(const CTacka2d& p) const { return m_mapping.To3d(p); }
    CVektor To3d(const CVektor2d& v) const { return m_mapping.To3d(v); }

    // mode 0 measures: no line, the extents grow by both points in the plane.
    void AddLine(const CTacka2d& p, const CTacka2d& q, int mode, CGabarit2d& extents);
    // Alignment 0 left, 1 centre, 2 right (others left), hung from the top; role 0 cells, 1
    // titles, 2 heads.
    void AddText(const CString& text, const CTacka2d& point, int alignment, int role);
    void AddMText(const CString& text, const CTacka2d& point, int alignment, int role);
    // Nothing when measuring or for an empty text; a multiline text for an underlined font or
    // when the report language's character set is not the display's.
    void WriteText(int mode, const CString& text, const CTacka2d& point, int alignment, int role);
    // The lines one line step apart, the block centred on the point from the top of its first line.
    void WriteTextLines(int mode, const CStringArray& lines, const CTacka2d& point, int alignment);
    // The text broken into lines that fit between the x of left and right, at blanks where it
    // can; appended to lines.
    void WrapText(const CTacka2d& left, const CTacka2d& right, const CString& text,
                  CStringArray& lines) const;

    AcDbDatabase* m_pDrawing = nullptr;
    CCoordMapping m_mapping;
    double m_dScale = 1.0; // drawing units per paper metre
    epgFont m_font;
    int m_nLineColor = 7;

private:
    // Appended to model space and closed, or deleted when model space cannot be had.
    void Append(AcDbEntity* entity, int color) const;
};

// Where a cell's text is anchored: 0.6 mm inside the left or right edge, the middle for centre,
// the left edge for other alignments.
CTacka2d CellTextAnchor(const CTacka2d& left, const CTacka2d& right, int alignment, double scale);
