// One report table made ready to be placed into the drawing page by page: a copy of the table
// broken into pages without paper limits, each page measured and written in the current UCS.
#pragma once

#include "report/model/Izvestaj.h"
#include "report/model/PrelomTabele.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include "geometryzvx/contours/CoordMapping.h"

class AcDbDatabase;
class AProgressController;
class CGabarit2d;
class CReportSettings;

// The current user coordinate system as a mapping of its plane.
CCoordMapping MapiranjeTekucegUcs();

class CTableDrawingExport
{
public:
    CTableDrawingExport() = default;
    CTableDrawingExport(const CTableDrawingExport&) = delete;
    CTableDrawingExport& operator=(const CTableDrawingExport&) = delete;

    // Copies the table, lays out its sketches for the free width and breaks it into pages.
    void Prepare(const CTabela& source, CReportSettings* settings, AProgressController* progress = nullptr);
    // Width and height of the page's lines in drawing units; (0, 0) for nothing.
    CVektor2d MeasurePage(int page);
    // mode 0 only gathers the extent of the lines in the UCS plane; otherwise the page is written
    // into model space with its top-left corner at the world point.
    void WritePage(const CTacka& point, CGabarit2d& extents, int mode, AcDbDatabase* drawing, int page);
    // The SNiP recapitulation in one band: every steel-class block and the concrete block beside
    // the element column; only the title in the title style.
    void WriteSnipPage(const CTacka& point, CGabarit2d& extents, int mode, AcDbDatabase* drawing, int page);

    bool m_bPrepared = false;
    bool m_bValid = false;
    CTabela m_tabela;
    CReportSettings* m_pSettings = nullptr;
    CTableBreak m_break;
};
