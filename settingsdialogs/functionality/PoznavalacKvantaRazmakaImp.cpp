/*
 * Converts the spacing setting from metres to drawing units at each request, falls back to a fixed
 * quantum when no usable value results, and registers the factory that creates this provider.
 */
#include "settingsdialogs/functionality/PoznavalacKvantaRazmakaImp.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "settings/Funkcionalnost.h"
#include "host/Arx.h"

#include <cmath>

namespace
{
constexpr double kBezPoznavaoca = 2.5;
}

double CPoznavalacKvantaRazmakaImp::DajKvantRazmaka()
{
    double metara = 0;
    {
        CBaseManager manager(nullptr, etlLevel1);
        if (const CDokument* dokument = CDokument::getR(manager))
        {
            metara = dokument->GetKolikoJeMetaraACADUnit();
            manager.closeobj(dokument);
        }
    }
    // A setting of 0.2 m with 0.01 m per unit gives 20. Metres of 0 or less give 0, which avoids
    // the division and leads to the fallback.
    const double kvant = metara > 0 ? CFunkcionalnost::getR().m_SveSerije.m_dRazmak / metara : 0;
    if (std::isfinite(kvant) && kvant > 0) return kvant;
    static bool receno = false;
    if (!receno)
    {
        receno = true;
        acutPrintf(L"\nKvant razmaka nije odredjen iz crteza; vazi %g.\n", kBezPoznavaoca);
    }
    return kBezPoznavaoca;
}

APoznavalacKvantaRazmaka* NapraviPoznavalacKvantaRazmaka()
{
    return new CPoznavalacKvantaRazmakaImp;
}

void InstalirajPoznavalacKvantaRazmaka()
{
    APoznavalacKvantaRazmaka::m_factory = &NapraviPoznavalacKvantaRazmaka;
}
