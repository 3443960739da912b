// The run record of one placement of a single mesh sheet: metres per drawing unit, the step
// the run is at (its dialog writes the next one when it closes) and the reference sheet input.
#pragma once

#include "cmdmeshes/JigRefTabla.h"
#include "entitystore/Id.h"

class CBaseManager;
class COplata;
class CPozicijaMreze;
struct SZadnjiUnosMreza;

struct SKomandaPojedinacneMreze
{
    // The dialog's exits and the steps of the run.
    enum EKorak
    {
        ekPocetak = 0,
        ekOK = 1,
        ekOdustani = 2,
        ekKreiraj = 3,
        ekJigOtkazan = 4,
        ekKraj = 5,
        ekDijalog = 6,
        ekUzmiL = 7,
        ekUzmiB = 8,
        ekUzmiDL = 9,
        ekUzmiDB = 10,
        ekRefTabla = 11,
    };

    // ravanUProstor: from the plane of the current coordinate system to space.
    SKomandaPojedinacneMreze(const CTransform& ravanUProstor, double metaraPoJedinici)
        : m_dMetaraPoJedinici(metaraPoJedinici), m_jig(ravanUProstor, metaraPoJedinici)
    {
    }

    double m_dMetaraPoJedinici;
    int m_nKorak = ekPocetak;
    CJigRefTabla m_jig;
};

// Runs one placement from the dialog to the created mesh; every way out ends in ekKraj.
void PokreniPojedinacnuMrezu(SKomandaPojedinacneMreze& komanda);

// The formwork's position of the input's ordinal, else the new one of the input or, when the
// user takes it, an equal one; the null id when the formwork refuses the new one.
CId PozicijaZaMrezu(CBaseManager& mgr, COplata& oplata, const SZadnjiUnosMreza& z);
// The checks before a placement: typical meshes in the base and a formwork in the document,
// each refused with its message; the document's metres per unit go into the input.
bool MrezeSeMoguPostaviti(CBaseManager& mgr, SZadnjiUnosMreza& z);
// The x and y axes of the current coordinate system as they lie in the plane that uRavan takes
// space into: false when either is null or both lie in one line (then both are unit vectors
// when neither is null). On success x is a unit vector and y the unit vector square to it on
// y's side.
bool OsePogleda(CVektor2d& x, CVektor2d& y, const CTransform& uRavan = CTransform());
// The formwork of the input's index, open for write and made the current one; null when the
// document has no such formwork.
COplata* IzabranaOplata(CBaseManager& mgr, const SZadnjiUnosMreza& z);
// The input's typical meshes become the base's last chosen ones.
void ZapamtiTipove(const SZadnjiUnosMreza& z);
// A mesh just added to the position: the position becomes the current one and the mesh's
// cutting indices are numbered.
void NovaMrezaUCrtezu(CBaseManager& mgr, const CId& idPozicija, const CId& idMreza);
// Every typical mesh of the position is isotropic (a missing one counts as isotropic).
bool IzotropnaPozicija(const CPozicijaMreze& p);
