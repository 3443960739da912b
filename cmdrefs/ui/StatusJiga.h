// The drag statuses that the jigs of the reference commands read.
#pragma once

#include "host/AcEdJig.h"

// An empty answer (Enter) at a prompt that accepts one.
inline constexpr int kPrazanOdgovor = AcEdJig::kNull;
