// The drawing's text styles as the legacy drawing code takes them.
#pragma once

#include "host/DbObject.h"

class AcGiTextStyle;

// Fills the graphics style from the text style record: font file, big-font file, size, width
// factor and obliquing angle, then loads its font. The host's open status.
Acad::ErrorStatus LoadTextStyleFromId(AcGiTextStyle& style, AcDbObjectId recordId);

// The text style of that name, else "standard"; null when the drawing (the working one when
// none is given) has neither or its table does not open.
AcDbObjectId GetLegacyTextStyleId(const wchar_t* name, AcDbDatabase* db = nullptr);

// The graphics style of the drawing's style of that name with its size times factor, named so.
// Nothing changes when the drawing has no such style nor "standard".
void SetTextStyleFont(const wchar_t* name, AcGiTextStyle& style, double factor, AcDbDatabase* db = nullptr);
