// The handlers of the module's twelve commands.
#pragma once

namespace KomandeMreza
{
void CMreza();
void SMreza();
void OMreza();
void PozM();
void DMreza();
void EMreza();
void UMreza();
void KMreza();
void Sidmr();
void Osvpls();
void PMreza();
void TPMreza();
} // namespace KomandeMreza
