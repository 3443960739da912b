// The texts of the storey wizards' tables, labels and schemes: single-line host texts appended
// to model space of the working drawing, in the product's text style 13, with a font's height
// and colour; a column of lines centred on a point; a caption split into word lines first.
#pragma once

#include "settings/EntityPropertyGroups.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"

// Hanging from the position (top): centred on it for justification 1, right of it for 2, left of
// it for any other. When model space cannot be opened nothing is added.
void AddTextToModelSpace(const CString& text, CTacka2d position, int justification, epgFont font);
// The same half the font's height higher.
void AddTextToModelSpaceRaised(const CString& text, CTacka2d position, int justification, epgFont font);
// The lines centred on q, the first on top, 1.3 heights apart: each centred on its x and with its
// middle at its height.
void IspisiLinijeCentrirano(const OCArray<CString>& lines, CTacka2d q, epgFont font);
// The word lines of the text (WrapTextToLines with n) centred on q.
void IspisiPrelomljenTekst(const CString& text, CTacka2d q, epgFont font, int n);
