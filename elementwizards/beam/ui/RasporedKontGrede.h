// The layout around the drawn beam: the specifiers of its bars under it, clear of each other, a
// row of stirrup specifiers, and the frame around everything with the title of the formwork.
#pragma once

#include "entitystore/Id.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Transform.h"

#include <vector>

class AcDbEntity;
class CToler;
class CWizardKontGreda;

// Appends the entity to model space of the working drawing and closes it unless told to leave it
// open; false when it was not taken (the entity is then the caller's).
bool DodajUModel(AcDbEntity* entitet, bool zatvori = true);

// What the layout reads once and the extents it grows. Lengths in drawing units unless said.
struct SRasporedKontGrede
{
    double u = 1;  // drawing units per metre
    double s = 1;  // drawing scale
    double h5 = 0; // text heights of the specifier and section-symbol classes (paper)
    double h7 = 0;
    double D0 = 0; // end width of section marks (paper)
    double k = 0;  // specifier clearance: 1.5 h5 s u
    double g = 0;  // gap: 0.3 of the largest height
    double H = 0;  // height of the outline as placed
    CString stil;  // the drawing's default specifier style
    CTransform V;  // the vertical shift
    CTransform P;  // the placement
    // Metres, beam frame (the top face at y = 0).
    CGabarit2d L;

    // Reads the drawing's factor, scale, style and the settings' heights; k and g from them.
    void Citaj(const CWizardKontGreda& greda);
};

// The overall scale of the host dimensions the beam draws: their sizes, millimetres on paper,
// in drawing units at the drawing's scale.
double RazmeraKota();
// A text of product style 13, left and bottom aligned at the point, turned by the angle, then
// moved by the transform; its height s * (font height of the style) * u * faktor. Its height
// in drawing units, 0 when model space does not take it (the text is then deleted).
double NapraviTekst(CString const& tekst, CTacka const& tacka, double ugao, CTransform const& transform,
                    double faktor);

// A specifier per bar, under the beam, each moved down until its hull crosses no earlier one.
// The answer is the room they take (metres, beam frame; empty for none).
CGabarit2d PostaviSpecifikatoreSipki(const CWizardKontGreda& greda, const std::vector<CId>& sipke,
                                     const SRasporedKontGrede& r, const CToler& tol);

// One specifier per stirrup position in a row with the gap g: under the bar specifiers S, or
// right of the beam and the sections R when the sections stand there. The room of the row
// (metres, beam frame; empty for none).
CGabarit2d PostaviSpecifikatoreUzengija(const CWizardKontGreda& greda, const std::vector<CId>& serije,
                                        const CGabarit2d& S, const CGabarit2d& R, const SRasporedKontGrede& r,
                                        const CToler& tol);

// The title of the beam: the formwork's name, five blanks and the count.
CString NaslovGrede(const CString& oplata, int brojGreda);

// The frame around L (grown by the gap) with the title and the title line, as formwork lines.
// Nothing for an empty L.
void NapraviOkvirINaslov(const CWizardKontGreda& greda, SRasporedKontGrede& r, const CToler& tol);
