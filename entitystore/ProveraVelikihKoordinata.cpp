#include "entitystore/ProveraVelikihKoordinata.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Tacka.h"
#include "settings/Funkcionalnost.h"
#include "host/Arx.h"

#include <cmath>
#include <initializer_list>

int CProveraVelikihKoordinata::m_bIskljuciProveru = 0;

namespace
{
bool UGranicama(std::initializer_list<const CTacka*> tacke)
{
    const CPodaciFunk_Generalno& opcije = CFunkcionalnost::getR().m_Generalno;
    if (CProveraVelikihKoordinata::m_bIskljuciProveru || !opcije.JeLiProveraVelikihKoord()) return true;
    double granica = opcije.DajGranicuVelikihKoordACU();
    for (const CTacka* t : tacke)
        for (double k : {t->GetX(), t->GetY(), t->GetZ()})
            if (!(std::fabs(k) <= granica))
            {
                acutPrintf(L"\n%s\n",
                           gPyLang.Do(L"Upozorenje: koordinate su vece od granice velikih koordinata."));
                return false;
            }
    return true;
}
} // namespace

bool CProveraVelikihKoordinata::Provera(const CTacka& tacka)
{
    return UGranicama({&tacka});
}

bool CProveraVelikihKoordinata::Provera(const CGabarit& gabarit)
{
    return UGranicama({&gabarit.GetMinTeme(), &gabarit.GetMaxTeme()});
}
