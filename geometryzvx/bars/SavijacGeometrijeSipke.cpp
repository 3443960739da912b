/*
 * Fills in default hook sizes and applies hooks and end marks to a copy of a bar geometry. The
 * members hold hook sizes in drawing units, while the bending modifier wants metres, so Modifikuj
 * converts them as it sets up the chain. The source is first turned into a polyline; the chain
 * then works on that polyline, which is put back into the result. Sizes and kinds must be set
 * before Modifikuj is called, by PopuniDefault or directly.
 */
#include "geometryzvx/bars/SavijacGeometrijeSipke.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3dInterno.h"

#include <cmath>
#include <numbers>

bool CSavijacGeometrijeSipke::PopuniDefault(int saKukama, double metaraPoJedinici, double razmera,
                                            double duzinaPokazivaca)
{
    // Every size would be infinite or negative.
    if (!(metaraPoJedinici > 0) || !std::isfinite(metaraPoJedinici)) return false;
    m_eKukaPocetak = m_eKukaKraj = saKukama ? 1 : 0;
    m_ePokazivacPocetak = m_ePokazivacKraj = 0;
    m_dUgaoKuke = 3 * std::numbers::pi / 4;
    // With 0.001 m per unit the hook is 100 units long, the mandrel 50 and the bar 10.
    m_dDuzinaKuke = 0.1 / metaraPoJedinici;
    m_dPrecnikTrna = 0.05 / metaraPoJedinici;
    m_dPrecnikSipke = 0.01 / metaraPoJedinici;
    m_dDuzinaPokazivaca = duzinaPokazivaca;
    m_dMetaraPoJedinici = metaraPoJedinici;
    m_dRazmera = razmera;
    return true;
}

bool CSavijacGeometrijeSipke::Modifikuj(int& uspeh, CGeometrijaSipke const& izvor, CGeometrijaSipke& rezultat,
                                        OCArray<int>* mapa) const
{
    CMarkiranjePoliLinije3d markiranje;
    markiranje.m_ePokazivacPocetak = m_ePokazivacPocetak;
    markiranje.m_ePokazivacKraj = m_ePokazivacKraj;
    markiranje.m_dDuzinaPokazivaca = m_dDuzinaPokazivaca;
    markiranje.m_dMetaraPoJedinici = m_dMetaraPoJedinici;
    markiranje.m_dRazmera = m_dRazmera;

    CSavijanjePoliLinije3d savijanje(&markiranje);
    savijanje.m_eKukaPocetak = m_eKukaPocetak;
    savijanje.m_eKukaKraj = m_eKukaKraj;
    savijanje.m_dUgaoKuke = m_dUgaoKuke;
    // Back to metres, because the modifier divides by the scale itself: 100 units at 0.001 become
    // 0.1 again. The angle and the paper length of the marks need no such step.
    savijanje.m_dDuzinaKuke = m_dDuzinaKuke * m_dMetaraPoJedinici;
    savijanje.m_dPrecnikTrna = m_dPrecnikTrna * m_dMetaraPoJedinici;
    savijanje.m_dPrecnikSipke = m_dPrecnikSipke * m_dMetaraPoJedinici;
    savijanje.m_dMetaraPoJedinici = m_dMetaraPoJedinici;

    rezultat = izvor;
    rezultat.PoliLinearizuj();
    // Hooks of sizes that cannot be: nothing is bent or marked.
    if ((JeKuka(m_eKukaPocetak) || JeKuka(m_eKukaKraj)) &&
        !IspravneVelicineSavijanja(m_dPrecnikTrna, m_dPrecnikSipke, m_dMetaraPoJedinici))
    {
        uspeh = 0;
        return true;
    }
    CToler const& tol = CToler::gDefltTol;
    CPoliLinija3d p(rezultat.GetPoliLinija3d());
    // A straight bar has no plane of its own to bend in, so the normal is taken from the geometry.
    const CVektor normala = p.DaLiJeLinija(tol) ? rezultat.GetNormala() : CVektor();
    const bool rezultatLanca = savijanje.Modifikuj(uspeh, p, normala, mapa);
    // Stored whatever the chain returned, so a partly finished bar also reaches the result.
    rezultat.SetPoliLinija3d(p, tol);
    return rezultatLanca;
}
