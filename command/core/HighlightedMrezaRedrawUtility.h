// Drawing of welded meshes that exist in the drawing into a preview's context: a given list,
// or every mesh position of the drawing with some highlighted (drawn last) and the rest dimmed.
// Meshes in plan go through the caller's mesh drawing, meshes in section as a bar drawing of
// the section's line, with their cut wires as dots when asked.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CArray.h"
#include "classlib/CMap.h"

class CCmndGfxContext;
class CCrtezMreze;
class CGeometrijaSipke;
class CId;
class CMreza;

class COMMAND_API CHighlightedMrezaRedrawUtility
{
public:
    using CIstaknute = CMap<long long, long long, int, int>;

    static void Redraw(CCmndGfxContext* gc, CArray<CId> const& ids, CCrtezMreze& crtez);
    // eTipPrikazaMreza 0 nothing, 1 the meshes of the formwork oplata, 2 those of all formworks.
    // Meshes in section listed in saBocnimTackama take brojBocnihTacaka (when not below 0) as
    // their side-point setting.
    static void HighlightedRedraw(CCmndGfxContext* gc, int eTipPrikazaMreza, CId& oplata,
                                  CIstaknute const& istaknute, CCrtezMreze& crtez,
                                  CArray<CId> const* saBocnimTackama, int brojBocnihTacaka);

    // The side points of a line in section (CMrezaUPreseku::DajPodatkeZaCrtanjeBocnihTacaka with
    // the factor) as filled dots of the RGB colour, at least 2 device units in radius; each widens
    // the zoom-all extents.
    static void NacrtajBocneTacke(CCmndGfxContext* gc, CGeometrijaSipke const& geometrija, double faktor,
                                  int bocneTacke, unsigned long boja);

private:
    // The mesh's area, tiling state and sheets into the drawing.
    static void PopuniCrtez(CMreza const& mreza, CCrtezMreze& crtez);
};
