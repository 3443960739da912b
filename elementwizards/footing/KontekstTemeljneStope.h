// The context of a pad footing's creation: metres per drawing unit, the gap between the plan and
// its two sections, the stored input the created entities point to, the data and the map from the
// footing's plan frame (origin at a corner, X along a, Y along b, drawing units) into the drawing.
// The formwork is plain host geometry on the current layer: the outlines in plan and in the
// sections and the rotated dimensions of the plan and of the section along X.
#pragma once

#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Transform.h"

#include <vector>

class CBaseManager;
class CTacka;
class CWizardTemeljnaStopa;

// The last view gap a context worked out (drawing units); 0 until the first one.
extern double gRazmakPogledaTemeljnaStopa;

struct SKontekstTemeljneStope
{
    // From the drawing (read): u and the scale; the gap G = scale × h / u × 7.5 with h the height
    // of the dimension text of cross sections, also kept in gRazmakPogledaTemeljnaStopa; the
    // current 2D-to-3D map; no stored input yet.
    SKontekstTemeljneStope();

    // The stored input of the data: the first of the drawing equal to it, else a new one.
    bool NadjiIliNapraviWizard(CBaseManager& mgr);
    // The footing where the map (already moved to the picked point) puts it: the stored input,
    // the formwork with its dimensions when shown, then the reinforcement in one creation plan
    // (positions in the chosen formwork). False, with nothing of the reinforcement made, when a
    // bar or section outline the reinforcement needs was never drawn, or the plan was refused.
    bool MaterijalizujTemeljnuStopu(CBaseManager& mgr, const CTacka& tacka);
    // The outlines of the plan and of the sections that are on, in the plan frame, each of its
    // straight pieces (those of no length left out).
    std::vector<CPoliLinija3d> KontureOplate() const;
    // The outlines mapped into the drawing and added to model space.
    bool NacrtajOplatuTemeljneStope() const;
    // Sides a and b in plan, and height c and the rise d beside the section along X, 0.3 m in the
    // model off the outline, in the style named by the data (the current style when the drawing
    // lacks it).
    void KotirajOplatuTemeljneStope() const;
    // Host polylines of colour 256 in model space, in order, up to the first refused.
    static bool DodajPoliLinijeUModel(const std::vector<CPoliLinija3d>& konture);

    double m_dMetaraPoJedinici = 1.0;
    double m_dRazmakPogleda = 0.0;
    CId m_idWizard;
    // Not owned.
    CWizardTemeljnaStopa* m_pWizard = nullptr;
    CTransform m_transformacija;
};

// What the placement shows at the cursor: the plan rectangle and the outlines of the sections
// that are on, as the creation draws them, in the plan frame; no column or slope edges.
std::vector<CPoliLinija3d> KontureZaPostavljanje(const CWizardTemeljnaStopa& w, double u, double G);
