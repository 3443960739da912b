// One bar of a variable series divided for splicing: its parts, its representative line and the
// result of its division; with the frame in which the parts of the bars line up and their rows.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/OCArray.h"
#include "entitystore/PodaciDelaPodeljeneSipke.h"
#include "geometryzvx/primitives/Duz.h"

class CToler;
class CTransform;
class CVektor;

class COMMAND_API CVraceniPodaciPodeleSipke
{
public:
    CVraceniPodaciPodeleSipke() = default;
    CVraceniPodaciPodeleSipke(CVraceniPodaciPodeleSipke const&) = default;
    CVraceniPodaciPodeleSipke& operator=(CVraceniPodaciPodeleSipke const&) = default;
    ~CVraceniPodaciPodeleSipke() = default;

    // tr takes the world into the frame whose x runs along the first representative, z along
    // the normal and whose origin is the first representative's start. Each part's shadow runs
    // from its least to its greatest x there, at the y of its bar's representative start.
    static void OdrediNormalizovane2dDuziProjReprezenata(const CVektor& normala,
                                                         const OCArray<CDuz>& reprezenti, CTransform& tr,
                                                         OCArray<CVraceniPodaciPodeleSipke>& podaci,
                                                         const CToler& tol);
    // The row of every part (one row becomes one new series): the first parts row 0, the last
    // ones the last row, the inner parts of a bar with the most parts their own index, and the
    // inner parts of the others the row of the neighbour's part they overlap most, taken from a
    // neighbour already placed with at least as many parts.
    static void OdrediKojimRedovomPripadajuDelici(OCArray<CVraceniPodaciPodeleSipke>& podaci,
                                                  const CToler& tol);

    // The parts in order along the bar.
    OCArray<CPodaciDelaPodeljeneSipke> m_delovi;
    CDuz m_reprezent;
    int m_nRezultat = 0;
};
