// The labels the legacy entities draw themselves: a bar-position number in a circle or a
// stadium followed by a free text, a row of such labels, and a framed text with a text beside
// and below it. Each is laid out in its own frame, turned to read from left to right or upwards,
// aligned to its anchor and drawn, or only measured when no world draw is given.
#pragma once

#include "classlib/CString.h"
#include "classlib/CStringArray.h"
#include "host/AcArray.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"

class AcGiTextStyle;
class AcGiWorldDraw;

namespace s3poly
{
// Horizontal codes: the anchor at the start (0, and any other), at the end (2) or the middle
// (6); vertical codes: at the top (0), the bottom (2), the middle (6), or the bottom never
// swapped (8, and any other).
enum
{
    kKotaStart = 0,
    kKotaEnd = 2,
    kKotaMiddle = 6,
    kKotaBottomFixed = 8,
};

// The drawing's text style of that name (else "standard", names compared without case) with its
// size times factor; a TrueType font gets the typeface with this charset. The style stays as it
// is when the drawing has neither; a text-style table that cannot be opened stops the host.
void LoadTextStyle(const CString& name, unsigned char charset, double factor, AcGiTextStyle& style);
// Plain runs and the three-character "%%" code runs of the text, in order; with any code the
// rest after the last one ends the array, even when empty.
void SplitControlCodes(CString text, CStringArray& runs);
// The Windows character set of the host's system code page: 238, 204, 0, else 1.
unsigned char GetSystemCharset();
// The text as it is: the system is of the NT family, where the host takes every charset.
CString EncodeForCharset(CString text, unsigned char charset);
// The runs one after the other from position along direction; "%%c" in charset 0.
void DrawMixedText(AcGiWorldDraw* wd, const AcGePoint3d& position, const AcGeVector3d& normal,
                   const AcGeVector3d& direction, CString text, CString styleName, double factor,
                   unsigned char charset);
// The sum of the run widths and the height of the last run.
AcGePoint2d MeasureMixedText(CString text, CString styleName, double factor, unsigned char charset);
// The radius of the circle (one digit) or the half-width of the stadium around the number, for
// up to four digits, from the style's widest digit; kept for the last style measured.
double GetNumberCircleRadius(int number, const AcGiTextStyle& style);

// The direction is normalised in place, and reversed in place when the label is turned (only
// when it is drawn or its matrix asked for); size gets the label's width and height in its own
// frame, matrix the map from that frame to the drawing. Colours are host colour indexes.
bool DrawDimensionText(AcGiWorldDraw* wd, int number, CString numberStyle, Adesk::UInt16 outlineColour,
                       Adesk::UInt16 numberColour, CString text, CString textStyle, Adesk::UInt16 textColour,
                       double factor, unsigned char charset, int horizontal, int vertical,
                       AcGePoint3d* anchor, AcGeVector3d* direction, AcGeVector3d* normal, bool keepVertical,
                       AcGeVector3d* size = nullptr, AcGeMatrix3d* matrix = nullptr);
// numbers[i] with texts[i] and ", " (but the last), read from left to right; the anchor moves
// along the direction by each label's width. False, nothing touched, for arrays of different
// length or none.
bool DrawDimensionTextParts(AcGiWorldDraw* wd, const AcDbIntArray& numbers, CString numberStyle,
                            Adesk::UInt16 outlineColour, Adesk::UInt16 numberColour,
                            const CStringArray& texts, CString textStyle, Adesk::UInt16 textColour,
                            double factor, unsigned char charset, int horizontal, int vertical,
                            AcGePoint3d* anchor, AcGeVector3d* direction, AcGeVector3d* normal,
                            bool keepVertical, AcGeVector3d* size = nullptr, AcGeMatrix3d* matrix = nullptr);
// The main text in a frame, the right text beside it and the lower text centred below; the
// charset and the normal are not used.
bool DrawDimensionTextAlongLine(AcGiWorldDraw* wd, CString mainText, CString mainStyle,
                                Adesk::UInt16 frameColour, Adesk::UInt16 mainColour, CString rightText,
                                CString rightStyle, Adesk::UInt16 rightColour, CString lowerText,
                                CString lowerStyle, Adesk::UInt16 lowerColour, double factor,
                                unsigned char charset, int horizontal, AcGePoint3d* anchor,
                                AcGeVector3d* direction, AcGeVector3d* normal, AcGeVector3d* size = nullptr,
                                AcGeMatrix3d* matrix = nullptr);
} // namespace s3poly
