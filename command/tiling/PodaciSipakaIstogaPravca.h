// Bars of one direction that the tiling may re-arrange together: their pieces and the frame in
// which every bar runs along x and y tells how far a bar lies across the bars.
#pragma once

#include "command/CommandApi.h"
#include "command/splicing/PodelaSipkeSerije.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

class COMMAND_API CPodaciSipakaIstogaPravca
{
public:
    CPodaciSipakaIstogaPravca() = default;
    CPodaciSipakaIstogaPravca(CPodaciSipakaIstogaPravca const&) = default;
    CPodaciSipakaIstogaPravca& operator=(CPodaciSipakaIstogaPravca const&) = default;
    ~CPodaciSipakaIstogaPravca() = default;

    // The position of the series that opened the group.
    CId m_idPozicija;
    // The unit direction of the group's bars.
    CVektor m_vPravac;
    OCArray<CPodelaSipkeSerije> m_arrSipke;
    // From the world into the group's frame.
    CTransform m_trSistem;
};
