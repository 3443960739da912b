// The module's shared constants and the lock of the drawing threads, made when the module is
// loaded and destroyed when it is unloaded.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CCriticalSection.h"
#include "gfx/Icon.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"

// The offset of the text forms that take none.
GFXCONTEXT_API extern const CVektor2d g_vNultiVektor2d;
// The tolerance of the drawing symbols, 0.0001 throughout.
GFXCONTEXT_API extern const CToler g_tolSimbola;
// The tolerance that normalises the normals of thick lines, 0.0001 throughout.
GFXCONTEXT_API extern const CToler g_tolNormaleDebeleLinije;

// Cursor handles of the previews, zero until loaded.
constexpr int kBrojKurzoraPregleda = 20;
GFXCONTEXT_API extern HCURSOR g_hKurzoriPregleda[kBrojKurzoraPregleda];

// Taken by the drawing threads for every drawing pass and while they record metafiles, so
// that passes of all threads run one at a time.
GFXCONTEXT_API CCriticalSection& gfnGfxDrawingLock();
