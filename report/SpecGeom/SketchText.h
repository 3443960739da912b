// Small text and size rules that the bar and mesh sketches share.
#pragma once

#include "classlib/CString.h"
#include "host/ge/AcGePoint3d.h"

class AcCmColor;
class AcDbEntity;
class AcDbObjectId;

// Appends "." to a number that reads as another one upside down (made of 6 and 9 only, one to
// three digits, not 69 or 96), so that "9" shows as "9."; any other text stays. The buffer
// form needs room for one more character.
void MarkUpsideDownNumber(wchar_t* text);
void MarkUpsideDownNumber(CString& text);

// A text line of a sketch that starts with the group marker "$": the group number after it, to
// the second "$", which becomes ".", or until the number has taken as many characters as are
// left after it. Answers where the text after the number starts (at most length); 0 with no
// number for a line without the marker.
int SplitGroupMarker(const wchar_t* line, int length, CString& number);

// The box of a bar shape of spans dx and dy in a sketch of the given width with labels of
// textHeight: always 0.17 of the width left beside the labels high, as wide as that width for a
// shape wider than 1 / 0.17 of its height, else keeping the shape's proportions.
void FitShapeBox(double dx, double dy, double width, double textHeight, double& boxWidth, double& boxHeight);

// text in the font of the sketches' text style as a multiline text of the drawing: a font group
// with face, bold, italic and underlining. "\", "{" and "}" in text stay plain characters.
CString FormatSketchMText(const wchar_t* text);

// Appends the new entity, which the call takes, to the working drawing's model space on the
// current layer and closes it; its colour stays as it was set. When the block table or model
// space cannot be opened, or the drawing refuses it, the entity is deleted.
void AppendToModelSpace(AcDbEntity* entity);

// A multiline text of a sketch into model space through AppendToModelSpace: FormatSketchMText of
// text, in colour (also for sub-entities), with the attachment (1 to 9), height and rotation, and
// the text style unless style is null.
void AddSketchMTextToModelSpace(const wchar_t* text, const AcGePoint3d& location, double height,
                                double rotation, int attachment, const AcCmColor& colour,
                                const AcDbObjectId& style);
