// Adapter capabilities of the default adapter, each asked once and then kept.
#pragma once

#include "classlib/Types.h"

extern "C" STV_EXPORT unsigned long GetDirectX9MultiSampleType();
extern "C" STV_EXPORT unsigned long GetDirectX9MultiSampleQuality();
extern "C" STV_EXPORT unsigned long GetDirectX9TextureAnisotropyQuality();
