// What the polyline modifiers share inside the library (not exported).
#pragma once

#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"

#include <numbers>

class ASegment3d;
class CDuz;
class CLuk;
class CPoliLinija3d;
template <class T> class OCArray;

// Hook kinds 1 and 2 make a hook.
inline bool JeKuka(int vrsta)
{
    return vrsta == 1 || vrsta == 2;
}

// Sizes a bend can be made with: a positive scale and no negative mandrel or bar diameter.
inline bool IspravneVelicineSavijanja(double precnikTrna, double precnikSipke, double metaraPoJedinici)
{
    return metaraPoJedinici > 0 && precnikTrna >= 0 && precnikSipke >= 0;
}

// v turned by ugao about osa (right-hand rule).
inline CVektor Rotiran(CVektor v, double ugao, CVektor const& osa)
{
    v.Rotiranje(ugao, osa);
    return v;
}

// The end segment of p into duz or luk (returns which), its end point E at that end and the
// unit direction there pointing out of the polyline.
int KrajPoliLinije(CPoliLinija3d const& p, bool naPocetku, CDuz& duz, CLuk& luk, CTacka& E, CVektor& napolje);

// Attaches seg at that end of p, silently, and records kod in the map there; false when refused.
bool DodajNaKraj(CPoliLinija3d& p, OCArray<int>* mapa, ASegment3d const& seg, bool naPocetku, int kod);

// Puts seg in place of the end segment of p; its map entry stays. On false the end segment is
// gone: the caller restores the polyline.
bool ZameniKrajnji(CPoliLinija3d& p, ASegment3d const& seg, bool naPocetku);

// The bend circle of radius R that touches an end arc of the polyline from the side to which
// the turn about osa goes.
struct SKrugSavijanjaNaLuku
{
    int s = 1; // +1 on the concave side of the arc, -1 on the convex one
    CTacka K;  // centre of the bend circle
    CTacka T;  // where it touches the arc's circle
    CVektor e; // unit(s (K - centre of the arc)): from K toward T
};

// False when the bend circle does not fit inside the arc's circle.
bool NadjiKrugSavijanja(CLuk const& luk, double R, bool naPocetku, CVektor const& osa,
                        SKrugSavijanjaNaLuku& k);

// The side of the bend on an end arc: +1 when the turn about osa goes to its concave side.
int StranaSavijanjaNaLuku(CLuk const& luk, bool naPocetku, CVektor const& osa);

// The straight part after a hook arc: the hook length is measured as for a right-angled hook.
inline double DuzinaRepa(double duzina, double ugao, double R)
{
    return duzina - (ugao - std::numbers::pi / 2) * R;
}

// The end arc cut back to T, which must lie on it: T to the far end.
bool SkraceniLuk(CLuk const& luk, CTacka const& T, bool naPocetku, CLuk& skraceni);
