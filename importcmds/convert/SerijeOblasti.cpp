// The completion of a slab area's missing direction with distribution bars.
#include "importcmds/convert/SerijeOblasti.h"

#include "importcmds/convert/OplataZaImport.h"
#include "importcmds/exchange/ImportPylomar5.h"

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"

namespace
{
bool Ima(double precnik, double razmak)
{
    return precnik > 0.0 && razmak > 0.0;
}
} // namespace

int PravciOblasti(CPodaciOblArm const& oblast)
{
    // Tested first, so an area with neither direction also gives 1.
    if (!Ima(oblast.m_dPrecnik2, oblast.m_dRazmak2)) return 1;
    if (!Ima(oblast.m_dPrecnik1, oblast.m_dRazmak1)) return 2;
    return 0;
}

void CPodaciZaImport::DopuniPodeonuSerije(CPodaciOblArm& oblast) const
{
    const double a = m_dPrecnikPodeone;
    const double b = m_dRazmakPodeone;
    const CToler& tol = CToler::gDefltTol;
    if (!CToler::Veci(a, 0.0, tol) || !CToler::Veci(b, 0.0, tol))
    {
        // With no distribution bar to add, an area that was to keep only distribution bars ends up
        // with no steel at all.
        if (oblast.m_bDopuniPodeonu && oblast.m_bSamoPodeona)
        {
            oblast.m_dPrecnik1 = oblast.m_dRazmak1 = 0.0;
            oblast.m_dPrecnik2 = oblast.m_dRazmak2 = 0.0;
        }
        return;
    }
    if ((oblast.m_dPrecnik1 != 0.0 && oblast.m_dPrecnik2 != 0.0) ||
        (!oblast.m_bDopuniPodeonu && !oblast.m_bSamoPodeona))
        return;

    // When both diameters are 0 this is false: direction 2 counts as the given one and direction 1
    // receives the distribution.
    const bool prvi = oblast.m_dPrecnik1 != 0.0;
    double& c = prvi ? oblast.m_dPrecnik1 : oblast.m_dPrecnik2;
    double& s = prvi ? oblast.m_dRazmak1 : oblast.m_dRazmak2;
    double& dPod = prvi ? oblast.m_dPrecnik2 : oblast.m_dPrecnik1;
    double& sPod = prvi ? oblast.m_dRazmak2 : oblast.m_dRazmak1;

    // A spacing that is not positive carries no steel: any distribution suffices.
    const double E = a * a;
    // Diameter squared over spacing stands for steel per metre, as pi / 4 cancels on both sides.
    // The target is 20% of the given direction: 0.012 at 0.10 gives 0.000288. A distribution bar
    // of 0.006 reaches 0.00024 at 0.15 and 0.00036 at 0.10, so 0.10 is taken.
    const double F = s > 0.0 ? 0.2 * c * c / s : 0.0;
    // The order matters: the set spacing b wins whenever it suffices, then the fixed ones from
    // wide to narrow.
    const double razmaci[] = {b, 0.20, 0.15, 0.10, 0.075};
    bool nadjen = false;
    for (double r : razmaci)
        if (E / r + 1e-6 > F)
        {
            dPod = a;
            sPod = r;
            nadjen = true;
            break;
        }
    if (!nadjen)
    {
        CString nazivCelika, nazivOblArm;
        // 0.44721 squared is about 0.2, so this diameter at the main spacing s meets the 20%
        // target.
        NadjiCelikIOblikovanje(c * 0.44721, oblast.m_dCelik, nazivCelika, nazivOblArm, &dPod);
        sPod = s;
    }
    // Cleared last, because c and s are references into the area and are read above.
    if (oblast.m_bSamoPodeona) c = s = 0.0;
}

void ZadrziSerije(CArray<CId>& serije)
{
    CBaseManager mgr;
    // Backwards, so that a removal does not shift the entries still to be visited.
    for (int i = serije.GetSize() - 1; i >= 0; --i)
    {
        const bool serija = !serije[i].IsNull() && TOtvoreno<const ASerija>(mgr, serije[i]);
        if (!serija) serije.RemoveAt(i);
    }
}

void CPodaciZaImport::KotirajSerije(CArray<CId> const& serije) const
{
    for (int i = 0; i < serije.GetSize(); ++i)
        CKota::KotirajSerijuUOsnovi(serije[i]);
}
