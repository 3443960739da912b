// The pieces of one bar of a series divided for splicing: one list per variant, where the bar
// is in its series and the line that represents it in plan.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/OCArray.h"
#include "entitystore/PodaciDelaPodeljeneSipke.h"
#include "geometryzvx/primitives/Duz.h"

class CTransform;

class COMMAND_API CPodelaSipkeSerije
{
public:
    CPodelaSipkeSerije() = default;
    CPodelaSipkeSerije(CPodelaSipkeSerije const&) = default;
    CPodelaSipkeSerije& operator=(CPodelaSipkeSerije const&) = default;
    ~CPodelaSipkeSerije() = default;

    // Appends T to the placement of every piece and moves the representative by it.
    void PrimeniTransform(CTransform const& T);
    // Brings the representative into the frame T of a group of bars and gives every piece its
    // shadow: the x extent of the placed piece in that frame at the representative's y.
    void PostaviSenke(CTransform const& T);

    // The pieces in the first variant, in order along the bar.
    OCArray<CPodaciDelaPodeljeneSipke> m_arrDelovi1;
    // The pieces in the second variant (alternating modes only).
    OCArray<CPodaciDelaPodeljeneSipke> m_arrDelovi2;
    int m_nIndeksSerije = -1;
    int m_nIndeksSipke = -1;
    CDuz m_Reprezent;
};
