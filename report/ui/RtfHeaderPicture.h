// The report's page header drawn for the RTF export.
#pragma once

#include "classlib/CStringArray.h"
#include "coresvc/OCArray.h"

#include <cstdint>
#include <string>

// The open report window's page header drawn over the text width by the header height (metres)
// on the view's header render thread, with the dates of the time, as the bytes of a metafile
// re-recorded at that width. Cells with page fields stay blank. Without a report window, view or
// render thread the picture is blank.
bool RtfHeaderPicture(double width, double height, int64_t time, OCArray<unsigned char>& bytes);
// The plain text of a header cell's rich text, without its last line end, and the alignment of
// its first paragraph (0 left, 1 centred, 2 right, 3 justified).
bool RtfHeaderCellText(const CByteArray& rich, std::wstring& text, int& align);
