// Values of the segment group that the series dialogs share.
#pragma once

#include "classlib/CString.h"

class CLinijaSerije;

// The effective spacing of segment k under its label, "(%.*f)" with the given decimals: the
// segment's length along the slope over the gaps between its bars (one bar less on the last
// segment of a circle). Empty when the segment has no bars or no gap.
CString TekstEfektivnogRazmaka(CLinijaSerije const& linija, int k, int decimale);
// The typed spacing of segment k; it becomes the spacing new series start from only when the
// line accepts it.
bool PostaviRazmakSegmenta(CLinijaSerije& linija, int k, double razmak);
