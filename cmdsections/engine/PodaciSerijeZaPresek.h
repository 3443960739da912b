// One stirrup series cut by a cross section, with where its stirrup lies in the section plane:
// the series, for a variable series which of its bars is cut, the turns by π about X and then
// about Y, the translation applied last, and the series' spacing at the cut (drawing units).
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Vektor.h"

class CPoliLinija2d;
class CPoliLinija3d;

class CMDSECTIONS_API CPodaciSerijeZaPresek
{
public:
    CId m_idSerije;
    int m_nIndeksSipke = -1;
    CVektor m_translacija{0, 0, 0};
    int m_bRotiranOkoX = 0;
    int m_bRotiranOkoY = 0;
    double m_dRazmak = 0;

    // Shifts the translations so that the smallest X and the smallest Y among them are 0; Z
    // stays.
    static void NormalizujTranslacije(OCArray<CPodaciSerijeZaPresek>& podaci);

    // The stirrup of every record in the section plane: the straight polyline (its arcs kept,
    // a circle as a polyline bar) and the bent one (bends and hooks added when savij), the
    // bar position of each (may be null) and per record the straight segment of every bent
    // segment (mape: the first of one array per record, may be null). 0 when a record's id is
    // no series in longitudinal section or names a bar its variable position lacks; that
    // record's polylines stay empty.
    static int GetIzracunatePodatke(const OCArray<CPodaciSerijeZaPresek>& podaci,
                                    OCArray<CPoliLinija3d>& prave, OCArray<CPoliLinija3d>& savijene,
                                    OCArray<CId>* pozicije, OCArray<int>* mape, bool savij);
    // 1 when the straight stirrups form one chain. Otherwise 0 and, with premesti, every
    // record's translation is set so that its stirrup starts at the origin.
    static int ProveriPovezanost(OCArray<CPodaciSerijeZaPresek>& podaci, int premesti);
    // The flat images of the formwork outlines about the records' stirrups at cover 0; empty
    // when there is no outline.
    static void DajOplateU2d(const OCArray<CPodaciSerijeZaPresek>& podaci, OCArray<CPoliLinija2d>& oplate);
};
