// End markers of the continuous beam's bars after generation: an end without a hook that another
// bar touches (the end runs on along it within 0.005 m) gets marker type 1, or 2 on a straight
// top bar. gornje holds 1 for each top bar (span and support top bars), 0 for a bottom bar. The
// order of the bars does not change the result.
#pragma once

#include "entitystore/Id.h"

#include <vector>

class APozicijaSipke;
class ASipka;
class CToler;

// Bars not in the drawing, each with its position.
void gfnPostaviPokazivace(const std::vector<ASipka*>& sipke, const std::vector<int>& gornje,
                          const std::vector<const APozicijaSipke*>& pozicije, const CToler& tol);
// Bars of the working drawing, read with their positions; a bar is opened for writing only to
// take a marker. Ids that open no bar are left out.
void gfnPostaviPokazivaceUCrtezu(const std::vector<CId>& sipke, const std::vector<int>& gornje,
                                 const CToler& tol);
