// The step in which series spacings are expressed, answered by a provider that another module
// installs.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"

class GEOMETRYZVX_API APoznavalacKvantaRazmaka
{
public:
    typedef APoznavalacKvantaRazmaka* (*Fabrika)();

    // Makes a new provider; null until a module installs one.
    static Fabrika m_factory;

    virtual ~APoznavalacKvantaRazmaka() = default;
    virtual double DajKvantRazmaka() = 0;

    // The quantum: 2.5 without a provider, else the answer of a provider made for this call
    // and destroyed after it.
    static double Daj();

protected:
    APoznavalacKvantaRazmaka() = default;
    APoznavalacKvantaRazmaka(APoznavalacKvantaRazmaka const&) {}
    APoznavalacKvantaRazmaka& operator=(APoznavalacKvantaRazmaka const&) { return *this; }
};
