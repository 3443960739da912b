// The commands not built yet: each handler ends at once (CMreza is KomandaPojedinacneMreze.cpp,
// PozM and PMreza KomandaPozicijaMreza.cpp).
#include "cmdmeshes/KomandeMreza.h"

namespace KomandeMreza
{
void SMreza() {}
void Osvpls() {}
void TPMreza() {}
} // namespace KomandeMreza
