/*
 * Turns report settings into page geometry and writes it as RTF control words. RtfReportSettings
 * gets the settings through a hook that may be unset or return null, the constructor lays out the
 * paper in metres, and Write converts each measure to twips.
 */
#include "report/Rtf/RtfPaper.h"

const CReportSettings* (*g_pfnRtfReportSettings)() = nullptr;

CReportSettings RtfReportSettings()
{
    if (const CReportSettings* settings = g_pfnRtfReportSettings ? g_pfnRtfReportSettings() : nullptr)
        return *settings;
    return CReportSettings();
}

CRtfPaper::CRtfPaper() : CRtfPaper(RtfReportSettings()) {}

CRtfPaper::CRtfPaper(const CReportSettings& settings)
{
    const CPaperSize& size = settings.m_Format.GetSize();
    const bool portrait = settings.m_Format.GetOrientation() == epoPortrait;
    // The sides swap unless the orientation is portrait: a size of 0.210 by 0.297 gives a page
    // 0.297 wide and 0.210 high.
    m_dWidth = portrait ? size.GetWidth() : size.GetHeight();
    m_dHeight = portrait ? size.GetHeight() : size.GetWidth();
    const CPaperMargins& margins = settings.m_Margine;
    m_dLeft = margins.GetLeft();
    m_dRight = margins.GetRight();
    // A top margin of 0.020 and a header of 0.015 start the body at 0.035; GetHeaderTop subtracts
    // the header again and gives 0.020.
    m_dTop = margins.GetTop() + margins.GetHeader();
    m_dBottom = margins.GetBottom();
    m_dHeader = margins.GetHeader();
    m_bLandscape = settings.m_Format.GetOrientation() == epoLandscape;
}

bool CRtfPaper::Write(CRtfWriter& writer)
{
    return writer.ControlWordN(L"paperw", RtfTwips(m_dWidth)) &&
           writer.ControlWordN(L"paperh", RtfTwips(m_dHeight)) &&
           writer.ControlWordN(L"margl", RtfTwips(m_dLeft)) &&
           writer.ControlWordN(L"margr", RtfTwips(m_dRight)) &&
           writer.ControlWordN(L"margt", RtfTwips(m_dTop)) &&
           writer.ControlWordN(L"margb", RtfTwips(m_dBottom)) &&
           (!m_bLandscape || writer.ControlWord(L"landscape")) &&
           writer.ControlWordN(L"headery", RtfTwips(GetHeaderTop())) &&
           writer.ControlWordN(L"footery", RtfTwips(m_dBottom));
}
