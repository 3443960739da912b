// The typical meshes the mesh dialog and command tests put into the base, in a centimetre
// drawing (0.01 m per unit).
#pragma once

#include "entitystore/BazaTipskihMreza.h"

namespace tipskemreze
{
inline const double kU = 0.01;
inline const CKarakteristikeMreze kQ188(L"Q188", 2.15, 6.0, 0.3, 0.25);
inline const CKarakteristikeMreze kR131(L"R131", 2.0, 5.0, 0.2, 0.15);
inline const CKarakteristikeMreze kQ257(L"Q257", 2.3, 6.5, 0.35, 0.3);
} // namespace tipskemreze
