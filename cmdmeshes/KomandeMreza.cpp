// The commands are not built yet: each handler ends at once.
#include "cmdmeshes/KomandeMreza.h"

namespace KomandeMreza
{
void CMreza() {}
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
