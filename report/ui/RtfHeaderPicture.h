// The report's page header drawn for the RTF export.
#pragma once

#include "coresvc/OCArray.h"

#include <cstdint>

// The open report window's page header drawn over the text width by the header height (metres)
// on the view's header render thread, with the dates of the time, as the bytes of a metafile
// re-recorded at that width. Cells with page fields stay blank. Without a report window, view or
// render thread the picture is blank.
bool RtfHeaderPicture(double width, double height, int64_t time, OCArray<unsigned char>& bytes);
