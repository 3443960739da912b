// The commands not built yet: each handler ends at once (CMreza is KomandaPojedinacneMreze.cpp,
// SMreza KomandaSerijeMreza.cpp, PozM, PMreza and Osvpls KomandaPozicijaMreza.cpp; the mesh
// editing commands each their own file).
#include "cmdmeshes/KomandeMreza.h"

namespace KomandeMreza
{
void TPMreza() {}
} // namespace KomandeMreza
