// A series line of several segments cut into separate straight series lines: one per segment,
// laid along an axis, for the preview of the bar positions; one per run of consecutive segments
// with the same bar, each change of spacing within a run a segment of its own, for the series the
// footing creates. The source line is not changed; the array is emptied first.
#pragma once

#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <vector>

// Each segment with bars from its first to its last bar, along X (or Y) from the source's first
// node, with the source's height and the segment's counted bars.
void SplitSeriesLineAlongAxis(const CLinijaSerije& izvor, bool poY, OCArray<CLinijaSerije>& linije);

// One line per run of segments whose bar names (one per segment) are equal. A segment without a
// name starts a line of its own. prvi, when given, gets the first segment of each line.
void SplitSeriesLineBySegments(const CLinijaSerije& izvor, const OCArray<CString>& nazivi,
                               OCArray<CLinijaSerije>& linije, std::vector<int>* prvi = nullptr);
