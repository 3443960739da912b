// The cross sections of the drawn beam: a magnified section drawing per cut with its bars, the
// stirrup as a representative, an optional stirrup label, dimension chains, and the linked pair
// of the cut mark on the elevation and the numbered label over the section.
#pragma once

#include "elementwizards/beam/RezoviGrede.h"
#include "elementwizards/beam/ui/RasporedKontGrede.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Tacka.h"

#include <vector>

class AcDbObjectId;
class CPodaciSerijeZaPresek;

// What one section reads of the drawing and the settings (drawing units unless said).
struct SPreseciKontGrede
{
    double rho = 1; // magnification s / section scale
    double h0 = 0;  // text heights (paper): stirrup label, section labels (bars kind)
    double h4 = 0;
    double gm = 0; // room for the section dimensions
    double o = 0;  // h7 s u
    double d = 0;  // h0 s u
    double f = 0;  // s D0 u
    CString stil0; // default styles of the stirrup label, section labels and section symbols
    CString stil4;
    CString stil7;

    void Citaj(const CWizardKontGreda& greda, const SRasporedKontGrede& r);
};

// The two chains of a section: a rotated dimension per pair of neighbouring horizontal points
// under them and per pair of vertical points left of them, at the beam's dimension distance
// after magnification; each magnified, then placed, showing its true length. The new ids are
// appended when a list is given.
void KotirajPresekGrede(const std::vector<CTacka>& kotaH, const std::vector<CTacka>& kotaV,
                        const CTransform& polozaj, const CTransform& uvecanje, const CWizardKontGreda& greda,
                        OCArray<AcDbObjectId>* ids);

// One section of the cut: made, placed clear of the sections placed before and added to them.
// A cut the section engine gives no section for adds nothing.
void NapraviPresekGrede(const SRezGrede& rez, const CWizardKontGreda& greda, const CTransform& T,
                        const CId& wizard, CPostavljeniPreseci& postavljeni, double H0,
                        const SRasporedKontGrede& r, const SPreseciKontGrede& p, const CToler& tol);

// Every section the cuts ask for, numbered in creation order; the room they take (metres, beam
// frame; empty for none).
CGabarit2d PostaviPresekeGrede(const CWizardKontGreda& greda, const SProlazGrede prolazi[4],
                               const CId& wizard, double H0, const SRasporedKontGrede& r, const CToler& tol);
