// The pictures of the option-picture buttons, drawn as simple line pictures: one-bit ones black
// on white, four-bit ones in the sixteen standard colours.
#pragma once

#include "uicontrols/UiControlsApi.h"

#include <vector>

struct SOptionPicture
{
    UINT id;
    int width;
    int height;
    int depth; // 1 or 4 bits a pixel
};

// Every stored picture, each id once.
UICONTROLS_API const std::vector<SOptionPicture>& OptionPictureList();
// Adds the pictures to the module's bitmap resources, each drawn at its first use; returns the
// number taken.
int RegisterOptionPictures(HINSTANCE module);
// The picture as indexes into the sixteen standard colours (15 white), rows top-down; empty for
// an unknown id.
UICONTROLS_API std::vector<BYTE> OptionPicturePixels(UINT id);
// The standard colour of an index 0 to 15, 0x00BBGGRR.
UICONTROLS_API COLORREF OptionPictureColour(int index);
