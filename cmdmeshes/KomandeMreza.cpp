// The commands not built yet: each handler ends at once (CMreza is KomandaPojedinacneMreze.cpp).
#include "cmdmeshes/KomandeMreza.h"

namespace KomandeMreza
{
void SMreza() {}
void OMreza() {}
void PozM() {}
void DMreza() {}
void EMreza() {}
void UMreza() {}
void KMreza() {}
void Sidmr() {}
void Osvpls() {}
void PMreza() {}
void TPMreza() {}
} // namespace KomandeMreza
