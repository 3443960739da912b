// The slab section's plan preview: the reinforcement of the drawing in plan (only the cut
// objects, or all of it) in the secondary line colour, the selected object in its own colours,
// the cutting line dashed and two arrows beside its ends on the side from which the section is
// seen.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "geometryzvx/primitives/Duz.h"

class CVektor;
class IDijalogPresekPloce;

class CMDSECTIONS_API CEditWithCmndGCploce : public CEditWithCmndGC
{
public:
    enum
    {
        kPresecene = 0, // the cut objects only
        kSve = 1,       // all bars and meshes of the drawing
    };

    CEditWithCmndGCploce();
    ~CEditWithCmndGCploce() override;

    void PostaviNacinPrikaza(int nacin) { m_nNacinPrikaza = nacin; }
    int DajNacinPrikaza() const { return m_nNacinPrikaza; }
    // The line as the command keeps it; obrnuta: the user gave it from its second point.
    void PostaviLinijuPreseka(CDuz const& linija, int obrnuta);

    void PreDraw() override;
    // Nothing while the owner is null.
    void Draw() override;

    // The corners A, B, C of the arrow at the first end (strelice[0]) and at the second end
    // (strelice[1]), beside the line on the side of z x v (the other side when obrniStranu),
    // v the user's direction of the line; false for a line of no length.
    static bool Strelice(CDuz const& linija, int obrnuta, int obrniStranu, CVektor const& z,
                         CTacka strelice[2][3]);

    IDijalogPresekPloce* m_pDijalog = nullptr;

private:
    int m_nNacinPrikaza = kPresecene;
    CDuz m_linija;
    int m_bObrnuta = 0;
};
