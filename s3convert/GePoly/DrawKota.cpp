/*
 * Lays out labels made of numbers, texts and outlines, then measures or draws them. Numbers and
 * texts of the circle labels are cut into runs, and one shared walk loads a style for each run, so
 * the measured widths match the drawn ones. A single label is placed in a frame with its corner at
 * the origin, one matrix then maps its points to the drawing, and that same step may reverse the
 * direction, so texts and outlines are drawn only after it. A row measures itself first, then
 * places its labels one by one. The radii of the last number style stay in a static cache between
 * calls.
 */
#include "s3convert/GePoly/DrawKota.h"

#include "s3convert/GePoly/GePoly3d.h"
#include "host/Abort.h"
#include "host/AcGiTextStyle.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "host/RxObject.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <string>
#include <vector>

namespace s3poly
{
namespace
{
AcGeMatrix3d Translation(double x, double y)
{
    AcGeMatrix3d m;
    m.setCoordSystem(AcGePoint3d(x, y, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                     AcGeVector3d(0, 0, 1));
    return m;
}

// Takes the point by value because transformBy changes the object it is called on; the caller's
// point stays as it was.
AcGePoint3d Moved(const AcGeMatrix3d& m, AcGePoint3d p)
{
    return p.transformBy(m);
}

// Compares the last three characters without regard to case and without looking for the dot; a
// name shorter than three characters is never TrueType.
bool EndsWithTtf(const std::wstring& file)
{
    if (file.size() < 3) return false;
    std::wstring end = file.substr(file.size() - 3);
    for (wchar_t& c : end)
        c = wchar_t(std::towupper(c));
    return end == L"TTF";
}

// Whether the direction points backwards: against X, or along -Y.
bool Backwards(const AcGeVector3d& d, double t)
{
    // The tolerance keeps a nearly vertical direction from flipping on a tiny x: with t = 0.0001,
    // (-0.00001, 1, 0) is not backwards, (0.00001, -1, 0) is.
    return d.x < -t || (std::fabs(d.x) < t && d.y < -t);
}

// The label's map to the drawing; direction reversed in place when the label is turned.
// vertical < 0: no vertical alignment.
AcGeMatrix3d Place(double W, double H, int horizontal, int vertical, const AcGePoint3d& anchor,
                   AcGeVector3d& direction)
{
    const double t = GetGlobalTolerance().equalPoint();
    double s = 1.0;
    AcGeMatrix3d F;
    if (Backwards(direction, t))
    {
        // The rotation below is taken from the reversed direction, so the text reads upright. The
        // shift by -W makes the label still extend from the anchor the way the caller pointed:
        // with W = 10 and direction (-1, 0, 0), a start-aligned label covers x from -10 to 0.
        direction = -direction;
        F = Translation(-W, 0);
        s = -1.0;
    }
    // The sign s undoes the turn for the horizontal shift. For W = 10 and a turned label, the end
    // code gives +10 here and -10 from F, so the label covers 0 to 10 along the reversed direction
    // and ends at the anchor as seen along the original one.
    AcGeMatrix3d Hm, Vm;
    if (horizontal == kKotaEnd)
        Hm = Translation(-s * W, 0);
    else if (horizontal == kKotaMiddle)
        Hm = Translation(-0.5 * s * W, 0);
    // The top code lowers the label by its full height, the middle code by half; any other value,
    // -1 included, leaves the bottom edge on the anchor.
    if (vertical == kKotaStart)
        Vm = Translation(0, -H);
    else if (vertical == kKotaMiddle)
        Vm = Translation(0, -0.5 * H);
    const AcGeMatrix3d R =
        AcGeMatrix3d::rotation(std::atan2(direction.y, direction.x), AcGeVector3d(0, 0, 1));
    AcGeMatrix3d T;
    T.setCoordSystem(anchor, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
    // Applied from right to left: alignment first, then the turn shift, the rotation and last the
    // move to the anchor. The alignment shifts run along the label's own axes, so they have to
    // come before the rotation.
    return T * R * F * Vm * Hm;
}

// The closed box of a text of that size from p along d.
void DrawBox(AcGiWorldDraw* wd, const AcGePoint3d& p, const AcGeVector3d& d, double w, double h)
{
    // Z crossed with the direction points to the label's upper side; the first corner is repeated
    // to close the box.
    const AcGeVector3d m = AcGeVector3d(0, 0, 1).crossProduct(d);
    const AcGePoint3d box[5] = {p, p + d * w, p + d * w + m * h, p + m * h, p};
    wd->geometry().polyline(5, box);
}

// Swaps the top and the bottom code.
int Swapped(int vertical)
{
    return vertical == kKotaEnd ? kKotaStart : vertical == kKotaStart ? kKotaEnd : vertical;
}

// The style properties that were last measured and the radii found for one to four digits. The
// starting values match only a style with an empty file name, all five flags set and zero sizes;
// any other style refills them on first use.
struct SRadiusCache
{
    std::wstring file;
    bool flags[5] = {true, true, true, true, true};
    double sizes[4] = {0, 0, 0, 0};
    double radii[4] = {1, 2, 3, 4};
};

// One entry shared by every caller and living as long as the program. It is handed out by
// reference so that GetNumberCircleRadius can refill it in place.
SRadiusCache& RadiusCache()
{
    static SRadiusCache cache;
    return cache;
}
} // namespace

// Finds the record by name, falls back to "standard", then copies its properties into the style.
// It opens the table and the record for reading and closes each after use, the table before the
// record is opened.
void LoadTextStyle(const CString& name, unsigned char charset, double factor, AcGiTextStyle& style)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbTextStyleTable* table = nullptr;
    // Having no working database is turned into an error status too, so it ends in the same abort
    // as a table that cannot be opened.
    const Acad::ErrorStatus es = db ? db->getTextStyleTable(table, AcDb::kForRead) : Acad::eNoDatabase;
    if (es != Acad::eOk) acrx_abort(L"ISE...!%s@%d: %s", L"GePoly\\DrawKota", 19, acadErrorStatusText(es));
    AcDbObjectId id;
    if (table->getAt(name, id) != Acad::eOk || id.isNull()) table->getAt(L"standard", id);
    table->close();
    AcDbTextStyleTableRecord* record = nullptr;
    // Nothing has been set yet at this point, so the caller's style keeps its values.
    if (id.isNull() || acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return;
    style.setTextSize(record->textSize() * factor);
    style.setObliquingAngle(record->obliquingAngle());
    style.setXScale(record->xScale());
    const wchar_t* file = nullptr;
    record->fileName(file);
    const bool trueType = file && EndsWithTtf(file);
    if (trueType) style.loadStyleRec();
    // The record may hand back no name; the style then gets an empty string instead of a null
    // pointer.
    style.setFileName(file ? file : L"");
    const wchar_t* bigFont = nullptr;
    record->bigFontFileName(bigFont);
    style.setBigFontFileName(bigFont ? bigFont : L"");
    if (trueType)
    {
        wchar_t* typeface = nullptr;
        bool bold = false, italic = false;
        int recordCharset = 0, pitch = 0;
        // The charset and pitch stored in the record are read only because the call returns them;
        // the caller's charset and the fixed 1 go into the style.
        if (record->font(typeface, bold, italic, recordCharset, pitch) == Acad::eOk)
            style.setFont(typeface ? typeface : L"", bold, italic, charset, 1);
        // The typeface string is allocated for the caller by font(), so it is released here once
        // setFont has used it.
        acutDelBuffer(typeface);
    }
    // Comes after all the setters, since loading is what makes the new fonts and sizes count for
    // later measuring.
    style.loadStyleRec();
    record->close();
}

// Cuts at each "%%" and takes it with the character after it. "a%%c12" gives "a", "%%c", "12";
// "%%c" alone gives "%%c" and an empty run; a text without codes gives one run, even when empty.
// The runs are added to whatever the array already holds.
void SplitControlCodes(CString text, CStringArray& runs)
{
    std::vector<CString> parts;
    std::wstring rest = text.Str();
    for (size_t a = rest.find(L"%%"); a != std::wstring::npos; a = rest.find(L"%%"))
    {
        if (a > 0) parts.emplace_back(rest.substr(0, a));
        parts.emplace_back(rest.substr(a, 3));
        // With fewer than three characters left from the code on, the rest becomes empty, which
        // ends the loop; each pass removes at least the two percent signs.
        rest = a + 3 < rest.size() ? rest.substr(a + 3) : std::wstring();
    }
    parts.emplace_back(rest);
    for (const CString& part : parts)
        runs.Add(part);
}

unsigned char GetSystemCharset()
{
    switch (host::SystemCodePage())
    {
    case CODE_PAGE_ANSI_1250:
        return 238;
    case CODE_PAGE_ANSI_1251:
        return 204;
    case CODE_PAGE_ANSI_1252:
        return 0;
    default:
        return 1;
    }
}

CString EncodeForCharset(CString text, unsigned char)
{
    return text;
}

namespace
{
// Calls visit(run, style) with each run and the style prepared for it.
template <class Visit>
void ForEachRun(const CString& text, const CString& styleName, double factor, unsigned char charset,
                Visit visit)
{
    CStringArray runs;
    SplitControlCodes(text, runs);
    for (int i = 0; i < runs.GetSize(); ++i)
    {
        CString run = runs.GetAt(i);
        if (run.IsEmpty() || run[0] != L'%') run = EncodeForCharset(run, charset);
        // A fresh style for each run, so nothing set for the run before, such as its charset,
        // carries over when the record cannot be loaded.
        AcGiTextStyle style;
        LoadTextStyle(styleName, run == L"%%c" ? 0 : charset, factor, style);
        visit(run, style);
    }
}
} // namespace

void DrawMixedText(AcGiWorldDraw* wd, const AcGePoint3d& position, const AcGeVector3d& normal,
                   const AcGeVector3d& direction, CString text, CString styleName, double factor,
                   unsigned char charset)
{
    AcGePoint3d at = position;
    ForEachRun(text, styleName, factor, charset,
               [&](const CString& run, const AcGiTextStyle& style)
               {
                   wd->geometry().text(at, normal, direction, run, -1, false, style);
                   // Moves on by the run's width, which is a distance in the drawing only when
                   // direction is a unit vector. The extents arguments must stay the same as in
                   // MeasureMixedText, or the text would no longer fill the width reserved for it.
                   at += direction * style.extents(run, true, -1, false).x;
               });
}

AcGePoint2d MeasureMixedText(CString text, CString styleName, double factor, unsigned char charset)
{
    AcGePoint2d size(0, 0);
    ForEachRun(text, styleName, factor, charset,
               [&](const CString& run, const AcGiTextStyle& style)
               {
                   const AcGePoint2d e = style.extents(run, true, -1, false);
                   size.x += e.x;
                   size.y = e.y;
               });
    return size;
}

// Compares the style with the cached one and measures the ten digits only when they differ. Radii
// depend on the number of digits, not on their values, so 11 and 88 get the same outline.
double GetNumberCircleRadius(int number, const AcGiTextStyle& style)
{
    const double t = GetGlobalTolerance().equalPoint();
    SRadiusCache& cache = RadiusCache();
    const bool flags[5] = {style.isBackward(), style.isOverlined(), style.isUnderlined(),
                           style.isUpsideDown(), style.isVertical()};
    const double sizes[4] = {style.obliquingAngle(), style.textSize(), style.trackingPercent(),
                             style.xScale()};
    // File name and flags must be equal, the four sizes only within the module tolerance; these
    // are the only properties compared.
    bool same = cache.file == style.fileName();
    for (int i = 0; i < 5; ++i)
        same = same && cache.flags[i] == flags[i];
    for (int i = 0; i < 4; ++i)
        same = same && std::fabs(cache.sizes[i] - sizes[i]) <= t;
    if (!same)
    {
        cache.file = style.fileName();
        std::copy(flags, flags + 5, cache.flags);
        std::copy(sizes, sizes + 4, cache.sizes);
        wchar_t widest = L'0';
        double largest = -1.0;
        for (wchar_t digit = L'0'; digit <= L'9'; ++digit)
        {
            const wchar_t one[2] = {digit, 0};
            const AcGePoint2d e = style.extents(one, false, -1, true);
            // Digits are ranked by the squared diagonal of their box, which needs no root; on a
            // tie the lower digit stays.
            if (const double q = e.x * e.x + e.y * e.y; q > largest) largest = q, widest = digit;
        }
        for (int k = 1; k <= 4; ++k)
        {
            const std::wstring digits(size_t(k), widest);
            const AcGePoint2d e = style.extents(digits.c_str(), false, -1, true);
            // The radius is 0.6 of the diagonal, a little more than the half that would just touch
            // the corners. A digit of 6 by 8 has the diagonal 10 and gets the radius 6; two of
            // them, 12 by 8, get about 8.65.
            cache.radii[k - 1] = 0.6 * std::sqrt(e.x * e.x + e.y * e.y);
        }
    }
    // Negative numbers fall under the first case, and numbers above 9999 take the four-digit
    // radius.
    return number < 10     ? cache.radii[0]
           : number < 100  ? cache.radii[1]
           : number < 1000 ? cache.radii[2]
                           : cache.radii[3];
}

// Works in stages that end early: size alone needs only the layout, matrix also the placement, and
// a world draw everything.
bool DrawDimensionText(AcGiWorldDraw* wd, int number, CString numberStyle, Adesk::UInt16 outlineColour,
                       Adesk::UInt16 numberColour, CString text, CString textStyle, Adesk::UInt16 textColour,
                       double factor, unsigned char charset, int horizontal, int vertical,
                       AcGePoint3d* anchor, AcGeVector3d* direction, AcGeVector3d* normal, bool keepVertical,
                       AcGeVector3d* size, AcGeMatrix3d* matrix)
{
    // The direction: a unit vector, X for none (Y when X lies along the normal).
    const AcGeVector3d z = normal ? *normal : AcGeVector3d(0, 0, 1);
    if (direction->isZeroLength())
        *direction = AcGeVector3d(1, 0, 0).crossProduct(z).isZeroLength() ? AcGeVector3d(0, 1, 0)
                                                                          : AcGeVector3d(1, 0, 0);
    else
        direction->normalize();

    const CString numberText = std::to_wstring(number);
    const AcGePoint2d n = MeasureMixedText(numberText, numberStyle, factor, 0);
    AcGiTextStyle style;
    LoadTextStyle(numberStyle, 0, factor, style);
    // Rn is half the outline's width, R1 half its height. The second call finds the style in the
    // cache, so the digits are measured at most once here.
    const double Rn = GetNumberCircleRadius(number, style), R1 = GetNumberCircleRadius(1, style);
    const bool withText = !text.IsEmpty();
    const AcGePoint2d t = withText ? MeasureMixedText(text, textStyle, factor, charset) : AcGePoint2d(0, 0);

    // u is the space between the number and the outline below it, v the outer margin. With a
    // number 6 by 8, Rn = R1 = 6 and a text 20 by 8: u = 2, v = 1, the centre is (7, 7), the
    // number starts at (4, 3), the text at (15, 3), and the label is 36 by 14. Number and text
    // share the height u + v, so they stand on one line.
    const double u = R1 - n.y / 2, v = u / 2;
    AcGePoint3d C(Rn + v, R1 + v, 0);
    AcGePoint3d numberAt(C.x - n.x / 2, C.y - n.y / 2, 0);
    AcGePoint3d textAt(2 * Rn + u + v, u + v, 0);
    double W = 2 * C.x, H = 2 * C.y;
    if (withText) W = 2 * Rn + u + 2 * v + t.x, H = std::max(2 * C.y, u + t.y + 2 * v);
    if (size) *size = AcGeVector3d(W, H, 0);
    if (!wd && !matrix) return true;

    // Half the length of the straight sides, 0 for one digit. P holds the four ends of the
    // straight sides counter-clockwise from the lower left, then the right and the left tip, which
    // serve as the arcs' middle points.
    const double d = Rn - R1;
    AcGePoint3d P[6] = {{C.x - d, C.y - R1, 0}, {C.x + d, C.y - R1, 0}, {C.x + d, C.y + R1, 0},
                        {C.x - d, C.y + R1, 0}, {C.x + Rn, C.y, 0},     {C.x - Rn, C.y, 0}};
    // Has to be tested before Place, which reverses the direction and so removes the sign of the
    // turn. Swapping keeps the label on the same side of the caller's direction; with keepVertical
    // the code counts from the reader's view instead.
    if (Backwards(*direction, GetGlobalTolerance().equalPoint()) && !keepVertical)
        vertical = Swapped(vertical);
    const AcGeMatrix3d M = Place(W, H, horizontal, vertical, *anchor, *direction);
    if (matrix) *matrix = M;
    if (!wd) return true;
    C = Moved(M, C), numberAt = Moved(M, numberAt), textAt = Moved(M, textAt);
    for (AcGePoint3d& p : P)
        p = Moved(M, p);

    // Texts and outline are drawn with the Z axis as normal; the caller's normal only helps to
    // choose a default direction above.
    const AcGeVector3d up(0, 0, 1);
    AcGiSubEntityTraits& traits = wd->subEntityTraits();
    if (!wd->isDragging())
    {
        traits.setColor(numberColour);
        DrawMixedText(wd, numberAt, up, *direction, numberText, numberStyle, factor, 0);
        if (withText)
        {
            traits.setColor(textColour);
            DrawMixedText(wd, textAt, up, *direction, text, textStyle, factor, charset);
        }
    }
    else if (withText)
    {
        // While dragging, a box stands in for the text and the number is left out; the outline
        // below is drawn either way.
        traits.setColor(textColour);
        DrawBox(wd, textAt, *direction, t.x, t.y);
    }
    traits.setColor(outlineColour);
    if (number < 10)
        wd->geometry().circle(C, Rn, up);
    else
    {
        ClGePolyline3d stadium;
        // The order matters: AppendSegment accepts only a segment that starts at the last vertex,
        // so the sides and arcs follow one another round the outline.
        stadium.AppendSegment(AcGeLineSeg3d(P[0], P[1]));
        stadium.AppendSegment(AcGeCircArc3d(P[1], P[4], P[2]));
        stadium.AppendSegment(AcGeLineSeg3d(P[2], P[3]));
        stadium.AppendSegment(AcGeCircArc3d(P[3], P[5], P[0]));
        stadium.WorldDraw(wd, 0);
    }
    return true;
}

bool DrawDimensionTextParts(AcGiWorldDraw* wd, const AcDbIntArray& numbers, CString numberStyle,
                            Adesk::UInt16 outlineColour, Adesk::UInt16 numberColour,
                            const CStringArray& texts, CString textStyle, Adesk::UInt16 textColour,
                            double factor, unsigned char charset, int horizontal, int vertical,
                            AcGePoint3d* anchor, AcGeVector3d* direction, AcGeVector3d* normal,
                            bool keepVertical, AcGeVector3d* size, AcGeMatrix3d* matrix)
{
    const int count = numbers.length();
    if (count != texts.GetSize() || count == 0) return false;
    AcGeVector3d row(0, 0, 0);
    // Drawing needs the row's total size before the first label can be aligned, so the function
    // calls itself once without a world draw. It passes copies because the measuring pass moves
    // the anchor and may change the direction.
    if (wd)
    {
        AcGePoint3d a = *anchor;
        AcGeVector3d d = *direction, n = normal ? *normal : AcGeVector3d(0, 0, 1);
        DrawDimensionTextParts(nullptr, numbers, numberStyle, outlineColour, numberColour, texts, textStyle,
                               textColour, factor, charset, kKotaStart, kKotaBottomFixed, &a, &d, &n,
                               keepVertical, &row);
    }
    if (!direction->isZeroLength()) direction->normalize();
    const bool backwards = Backwards(*direction, GetGlobalTolerance().equalPoint());
    const double s = backwards ? -1.0 : 1.0;
    if (backwards && !keepVertical) vertical = Swapped(vertical);
    // Points up for the reader, also in a turned row: for direction (-1, 0, 0) the product is
    // taken with (1, 0, 0) and gives (0, 1, 0).
    const AcGeVector3d u = AcGeVector3d(0, 0, 1).crossProduct(*direction * s);
    if (horizontal == kKotaEnd)
        *anchor -= *direction * (s * row.x);
    else if (horizontal == kKotaMiddle)
        *anchor -= *direction * (0.5 * s * row.x);
    if (vertical == kKotaStart)
        *anchor -= u * row.y;
    else if (vertical == kKotaMiddle)
        *anchor -= u * (0.5 * row.y);

    if (size) *size = AcGeVector3d(0, 0, 0);
    double width = 0.0;
    for (int k = 0; k < count; ++k)
    {
        // A backwards row is laid out from its last label to its first, because the anchor
        // advances to the reader's left. Three labels are drawn as 2, 1, 0 and still read 0, 1, 2.
        const int i = backwards ? count - 1 - k : k;
        CString text = texts.GetAt(i);
        // Tests the label's index, not the pass, so the label read last has no comma in either
        // order.
        if (i != count - 1) text += L", ";
        // DrawDimensionText may reverse the direction it is given. Working on copies keeps the
        // row's own direction for advancing the anchor and for the labels that follow.
        AcGePoint3d a = *anchor;
        AcGeVector3d d = *direction, n = normal ? *normal : AcGeVector3d(0, 0, 1), item(0, 0, 0);
        AcGeMatrix3d itemMatrix;
        // The start and fixed-bottom codes add no further alignment, since the anchor already
        // carries that of the whole row.
        DrawDimensionText(wd, numbers[i], numberStyle, outlineColour, numberColour, text, textStyle,
                          textColour, factor, charset, kKotaStart, kKotaBottomFixed, &a, &d, &n, keepVertical,
                          &item, &itemMatrix);
        // The caller gets the matrix of the label read first, which in a backwards row is the last
        // one drawn.
        if (i == 0 && matrix) *matrix = itemMatrix;
        *anchor += *direction * item.x;
        width += item.x;
        if (size) *size = AcGeVector3d(width, item.y, 0);
    }
    return true;
}

// Measures the three texts whole, without splitting them into runs, lays them out round the frame
// and places them with one matrix. Like DrawDimensionText, it stops after the size or the matrix
// when nothing more is asked for.
bool DrawDimensionTextAlongLine(AcGiWorldDraw* wd, CString mainText, CString mainStyle,
                                Adesk::UInt16 frameColour, Adesk::UInt16 mainColour, CString rightText,
                                CString rightStyle, Adesk::UInt16 rightColour, CString lowerText,
                                CString lowerStyle, Adesk::UInt16 lowerColour, double factor, unsigned char,
                                int horizontal, AcGePoint3d* anchor, AcGeVector3d* direction, AcGeVector3d*,
                                AcGeVector3d* size, AcGeMatrix3d* matrix)
{
    if (!direction->isZeroLength()) direction->normalize();
    AcGiTextStyle styles[3];
    const CString* names[3] = {&mainStyle, &rightStyle, &lowerStyle};
    const CString* texts[3] = {&mainText, &rightText, &lowerText};
    AcGePoint2d e[3];
    for (int i = 0; i < 3; ++i)
    {
        LoadTextStyle(*names[i], 0, factor, styles[i]);
        e[i] = styles[i].extents(*texts[i], true, -1, false);
    }
    const double W1 = e[0].x, H1 = e[0].y, W2 = e[1].x, H2 = e[1].y, W3 = e[2].x, H3 = e[2].y;
    // The unit for all the gaps. With heights of 10, g = 2; a main text 40 wide starts at (5, 3),
    // and a right text 30 wide at (53, 3), which makes the label 84 by 15.
    const double g = 0.2 * std::max(H1, H2);
    AcGePoint3d at[3] = {{2.5 * g, 1.5 * g, 0}, {W1 + 6.5 * g, 1.5 * g, 0}, {0, 0, 0}};
    double W = W1 + 6.5 * g, H = H1 + 3.5 * g;
    if (!rightText.IsEmpty()) W = W1 + W2 + 7 * g, H = std::max(H1, H2) + 2.5 * g;
    // Centred on the width and below y = 0, so the reported size does not include it. In the
    // example, a lower text 24 by 10 starts at (30, -13).
    at[2] = AcGePoint3d((W - W3) / 2, -(1.5 * g + H3), 0);
    if (size) *size = AcGeVector3d(W, H, 0);
    if (!wd && !matrix) return true;

    const AcGeMatrix3d M = Place(W, H, horizontal, -1, *anchor, *direction);
    if (matrix) *matrix = M;
    if (!wd) return true;
    for (AcGePoint3d& p : at)
        p = Moved(M, p);
    // Copied after Place, so d is the reading direction and m points to the upper side of the
    // text.
    const AcGeVector3d up(0, 0, 1), d = *direction, m = up.crossProduct(d);
    const Adesk::UInt16 colours[3] = {mainColour, rightColour, lowerColour};
    AcGiSubEntityTraits& traits = wd->subEntityTraits();
    for (int i = 0; i < 3; ++i)
    {
        if (i > 0 && texts[i]->IsEmpty()) continue;
        // The main text needs no box while dragging, because the frame drawn below already shows
        // where it is.
        if (wd->isDragging() && i == 0) continue;
        traits.setColor(colours[i]);
        if (wd->isDragging())
            DrawBox(wd, at[i], d, e[i].x, e[i].y);
        else
            wd->geometry().text(at[i], up, d, *texts[i], -1, false, styles[i]);
    }
    traits.setColor(frameColour);
    // Built from the main text's moved start, with margins of 2g at the sides and g above and
    // below. In the example's own frame, it runs from (1, 1) to (49, 15), which leaves 2g = 4
    // before the right text at 53.
    const AcGePoint3d c0 = at[0] - d * (2 * g) - m * g, c1 = c0 + d * (W1 + 4 * g),
                      c2 = c1 + m * (H1 + 2 * g), c3 = c2 - d * (W1 + 4 * g);
    ClGePolyline3d frame;
    frame.AppendSegment(AcGeLineSeg3d(c0, c1));
    frame.AppendSegment(AcGeLineSeg3d(c1, c2));
    frame.AppendSegment(AcGeLineSeg3d(c2, c3));
    frame.AppendSegment(AcGeLineSeg3d(c3, c0));
    frame.WorldDraw(wd, 0);
    return true;
}
} // namespace s3poly
