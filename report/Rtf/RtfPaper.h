// The page geometry of an RTF document, taken from the report settings when the document is
// made, and the settings the RTF export reads.
#pragma once

#include "report/Rtf/RtfWriter.h"
#include "settings/ReportSettings.h"

// The settings of the open report window, or null; set by the window's floor.
extern const CReportSettings* (*g_pfnRtfReportSettings)();
// A copy of the open report window's settings, or the built-in settings while none is open.
CReportSettings RtfReportSettings();

class CRtfPaper : public CRtfObject
{
public:
    // Of the report window's settings.
    CRtfPaper();
    explicit CRtfPaper(const CReportSettings& settings);

    // Paper size, margins, orientation, header and footer positions; false at the first word that
    // cannot be written.
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 98; }

    // What the margins leave across the page.
    double GetTextWidth() const { return m_dWidth - m_dLeft - m_dRight; }
    // What the margins and the header leave along the page.
    double GetAvailableHeight() const { return m_dHeight - m_dTop - m_dBottom; }
    double GetHeaderHeight() const { return m_dHeader; }
    // The top margin: where the page header starts.
    double GetHeaderTop() const { return m_dTop - m_dHeader; }
    double GetBottom() const { return m_dBottom; }

protected:
    // Metres as the paper lies; top holds the top margin and the header height.
    double m_dWidth = 0;
    double m_dHeight = 0;
    double m_dLeft = 0;
    double m_dRight = 0;
    double m_dTop = 0;
    double m_dBottom = 0;
    double m_dHeader = 0;
    bool m_bLandscape = false;
};
