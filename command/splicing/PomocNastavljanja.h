// What the cuts of bars and series for splicing share: erasing the cut instance, the bar's
// placement without its scale, the canonical axis of a bar and the band of a series'
// representative crossings along its bars.
#pragma once

#include "entitystore/Id.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <vector>

class APozicijaSipke;
class CBaseManager;
class CLinijaSerije;
class CPodaciDelaPodeljeneSipke;
class CTacka;
class CPoliLinija3d;
template <class T> class OCArray;

namespace PomocNastavljanja
{
// Erases the instance of list lista; the position goes with its last instance (brojInstanci 1)
// and idPozicije is cleared.
void ObrisiInstancu(CBaseManager& mgr, const CId& id, int lista, CId& idPozicije, int brojInstanci);
// The ids of the position's drawn bars (ids[0]) and series (ids[1]); none for another object.
void InstancePozicije(const CId& idPozicije, std::vector<CId> ids[2]);
// The placement without its uniform scale, and the scale.
CTransform BezRazmere(const CTransform& T, double& razmera);
// The x axis of the canonical placement of p, in p's frame.
CVektor KanonskaOsa(const CPoliLinija3d& p);
// The direction of the bars of the line: its first key representative of length L, unit.
CVektor PravacSipki(const CLinijaSerije& linija, double L);

// The three representative crossings (start, middle, end) of a series as lengths along its
// bars, and the band they span.
struct SPojasPreseka
{
    SPojasPreseka(double L, double poc, double sred, double kraj);
    // Whether the band leaves room in a piece of length e.
    bool StajeU(double e) const;
    // How far the band's start moves when the band is centred on a piece of length e.
    double Pomak(double e) const { return (e - (hi - lo)) / 2 - lo; }
    // The crossings relative to a piece of length e on which the band is centred.
    void Relativni(double e, double out[3]) const;

    double x[3];
    double lo, hi;
};

// The mode of a variant (0 main, 1 second): the alternating modes pair as 2 (0, 1), 5 (3, 4),
// 6 (6, 1) and 7 (7, 0); every other mode is its own.
int NacinVarijante(int nacin, int varijanta);
// Modes 2, 5, 6 and 7.
bool Naizmenicno(int nacin);

// What the division of the bars of a position takes besides each bar: lengths in drawing units.
struct SPodelaSipki
{
    // The developed ends of the position's bars, and an end with the splice kind, from the
    // position at x drawing units per metre.
    SPodelaSipki(const APozicijaSipke& pozicija, int tipNastavka, double x);

    double x;
    double kuka1 = 0, kuka2 = 0, kukaNastavka = 0;
    int tip1 = 0, tip2 = 0, tipNastavka = 0;
    double preklop = 0, smanjenje = 0, nabavna = 0;
    int p1 = 0;
    // The splice segment of the series: that of its first bar.
    int f = -1;
};
// Divides one straight-drawn bar of a series (mode nacin) into delovi, each with its end kinds,
// the segment of the bar it begins on, its number among the parts and the segment at which it
// is joined: the series' splice segment when it lies in the part, else the part's own; bez is
// set when a part has none. The division's result.
int PodeliSipkuSerije(const SPodelaSipki& s, const CPoliLinija3d& B, int nacin,
                      OCArray<CPodaciDelaPodeljeneSipke>& delovi, int& bez);
// T := the map from the world into the frame with x along pravac, z along normala and its origin
// at o. False when the frame is degenerate.
bool SistemReda(const CVektor& pravac, const CVektor& normala, const CTacka& o, CTransform& T);
// The shadow of the placed part in the frame T: its x extent at y.
void PostaviSenku(CPodaciDelaPodeljeneSipke& deo, const CTransform& T, double y);
} // namespace PomocNastavljanja
