// One sheet of the report drawn with a graphic context: the page header, the footer line with
// the version stamp and the maker's text, and the part of a table that falls on the page. The
// view's printing draws each printed page with it; the screen's drawing uses it for every shown
// sheet.
#pragma once

#include "classlib/CString.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <cstdint>

class CGfxContext;
class CReportView;

// The product's version stamp, printed at the left of every page footer.
CString GetReportVersionStamp();
// The maker's text, printed at the right of every page footer and given to page headers as the
// user name.
CString GetReportMakerText();

class CReportPageDrawer
{
public:
    // The header's time and date fields print the time stamp.
    CReportPageDrawer(CGfxContext& gc, int64_t timeStamp) : m_gc(gc), m_nTimeStamp(timeStamp) {}

    // Page k (from 0) of the report window's view with its paper's lower left corner at v.
    void DrawPage(int k, const CVektor2d& v);

private:
    void DrawHeader(CReportView& view, int k, const CVektor2d& v);

    CGfxContext& m_gc;
    int64_t m_nTimeStamp;
};
