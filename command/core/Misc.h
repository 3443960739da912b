// Utilities that Command hands to every command module: the point modifier of interactive
// input, entities written straight into model space, the scale and reinforcement combo boxes,
// bending of a bar geometry and the tilt limits of readable texts with their registry
// persistence.
#pragma once

#include "command/CommandApi.h"
#include "settings/AcadTextStyle.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "host/AcDbMText.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGePoint3d.h"

class AcDbArc;
class AcGiWorldDraw;
class CComboBox;
class COblikovanjeArmatureItem;
class CPoliLinija3d;
class CPropis;
class CString;
template <class T> class OCArray;
enum ETipKuke : int;

// Shifts every point the user gives: its offsets in x and y.
class COMMAND_API CPointModifierBase
{
public:
    virtual ~CPointModifierBase() = default;
    virtual double dx() = 0;
    virtual double dy() = 0;
};

class COMMAND_API CMisc
{
public:
    // Null until a module installs one.
    static CPointModifierBase* pointModifier;

    // The point moved by the modifier's offsets (taken in the current UCS when ucs is
    // non-zero); the point itself without a modifier.
    static AcGePoint3d GMP(AcGePoint3d p, int ucs);
    // A jig's new point: p moved by the modifier (as GMP) becomes last; false, last unchanged,
    // when it is last already.
    static bool TakeModifiedPoint(AcGePoint3d p, int ucs, AcGePoint3d& last);

    // The point of the arc halfway between its start and end parameters.
    static AcGePoint3d GetMidPoint(AcDbArc const* arc);
    // Through the arc's start point, midpoint and end point.
    static AcGeCircArc3d DbArcToGeArc(AcDbArc const* arc);

    // Entities appended to model space of the working drawing; a colour of 0 leaves the
    // drawing's default. When the drawing cannot take the entity nothing is added and the id
    // is null.
    static AcDbObjectId DrawLine(AcGeLineSeg3d seg, int colour);
    static AcDbObjectId DrawArc(AcGeCircArc3d arc, int colour);
    // A multiline text in the font of the style, with the height of the host text style.
    static void DrawTextW(wchar_t const* text, AcGePoint3d const& position, AcCmColor const& colour,
                          double rotation, ES4StilTeksta style, AcDbMText::AttachmentPoint attachment);
    // Lines as two-point polylines, arcs through their midpoints; with a non-zero marker,
    // segment i gets the selection marker marker + i. The answer of the last primitive.
    static int polyWorldDraw(CPoliLinija3d const& polyline, AcGiWorldDraw* wd, int marker);

    // The standard scales; a scale below 0 is first the drawing's. A standard one is selected
    // (and the scale takes its exact value), another is shown as typed text.
    static void PostaviPoljeZaRazmeru(CComboBox& box, double& scale);
    // The grades of the standard, the shaping items of the chosen grade and the three end kinds.
    // End kind -1: a hook when the grade's hook flag is set, free otherwise; -100 leaves that
    // combo untouched. A name matching nothing chooses the first grade or item.
    static void SetKontroleArmature(CPropis const& propis, CString steel, CString kind, int startKind,
                                    int endKind, CComboBox& steelBox, CComboBox& kindBox, CComboBox& startBox,
                                    CComboBox& endBox, double& diameter);
    // The shaping item of that grade and name (the last match, else the first grade or item);
    // item is untouched when the standard has no grade or the grade no item.
    static void GetOblArm(CPropis const& propis, CString steel, CString kind, COblikovanjeArmatureItem& item);
    // The drawn polyline of the bar: marked, rounded and bent with the item's values. The
    // segment map (output segment to input segment) is given only for a polyline bar.
    static void SaviProizvoljnuSipku(CGeometrijaSipke const& g, ETipPokazivaca pointerStart,
                                     ETipPokazivaca pointerEnd, ETipKuke hookStart, ETipKuke hookEnd,
                                     CPoliLinija3d& out, int stirrup, COblikovanjeArmatureItem const& item,
                                     bool flag, OCArray<int>* segments);

    // Tilt limits of readable texts, kept in the registry section "ParamPrikaza".
    // A stored value outside 0..1 leaves the limit as it is.
    static void UcitajPodatkeOtklonaCitljivihTekstovaIzReg();
    // A limit outside 0..1 is written as 0.
    static void SnimiPodatkeOtklonaCitljivihTekstovaUReg();
    // Asks for both limits in degrees at the command line; when one was accepted, regenerates
    // the drawing and writes them.
    static void UnosPodatakaOtklonaCitljivihTekstovaUReg();
};
