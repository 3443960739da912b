/*
 * Asks a freshly made provider for the spacing quantum and answers 2.5 when the factory is missing
 * or returns null.
 */
#include "geometryzvx/series/PoznavalacKvantaRazmaka.h"

#include <memory>

APoznavalacKvantaRazmaka::Fabrika APoznavalacKvantaRazmaka::m_factory = nullptr;

double APoznavalacKvantaRazmaka::Daj()
{
    const double bezPoznavaoca = 2.5;
    if (!m_factory) return bezPoznavaoca;
    std::unique_ptr<APoznavalacKvantaRazmaka> poznavalac(m_factory());
    return poznavalac ? poznavalac->DajKvantRazmaka() : bezPoznavaoca;
}
