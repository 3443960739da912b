// The commands not built yet: each handler ends at once (CMreza is KomandaPojedinacneMreze.cpp,
// PozM, PMreza and Osvpls KomandaPozicijaMreza.cpp).
#include "cmdmeshes/KomandeMreza.h"

namespace KomandeMreza
{
void SMreza() {}
void OMreza() {}
void DMreza() {}
void EMreza() {}
void UMreza() {}
void KMreza() {}
void Sidmr() {}
void TPMreza() {}
} // namespace KomandeMreza
