// The host's 256 colour indexes: their screen colours and the host's colour dialog.
#pragma once

#include "classlib/Types.h"

// The screen colour (0x00BBGGRR) of a colour index: 1 to 9 red, yellow, green, cyan, blue,
// magenta, white, grey (128) and light grey (192); 10 to 249 rows of ten shades for 24 hues 15
// degrees apart; 250 to 255 greys from dark to white. Black for 0, 256 and any other index.
DWORD acedGetRGB(int colorIndex);

// The colour index 1 to 255 whose screen colour lies nearest to the colour (0x00BBGGRR; sum of
// squared channel differences), the lowest such index on a tie.
int acedLookUpACI(DWORD rgb);

// The host's colour dialog, starting from the index: the driver picks an index
// (ui::Driver::OnColorIndexDialog) or cancels. 0 (by block) and 256 (by layer) are accepted only
// when allowMetaColor is true. True, with the index stored, when an index was picked; false,
// with the index unchanged, for Cancel, no driver, or an index that is not accepted.
bool acedSetColorDialog(int& colorIndex, bool allowMetaColor, int currentLayerColor);

namespace host
{
// The index may be picked in the host's colour dialog.
bool IsColorIndexChoosable(int colorIndex, bool allowMetaColor);
} // namespace host
