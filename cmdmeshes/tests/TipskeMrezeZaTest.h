// The typical meshes the mesh dialog and command tests put into the base, in a centimetre
// drawing (0.01 m per unit).
#pragma once

#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/PozicijaMreze.h"

namespace tipskemreze
{
inline const double kU = 0.01;
inline const CKarakteristikeMreze kQ188(L"Q188", 2.15, 6.0, 0.3, 0.25);
inline const CKarakteristikeMreze kR131(L"R131", 2.0, 5.0, 0.2, 0.15);
inline const CKarakteristikeMreze kQ257(L"Q257", 2.3, 6.5, 0.35, 0.3);

// A new position of Q188 sheets 2.15 x 6.00 with the laps 0.15 and 0.30, in no formwork yet.
inline CPozicijaMreze* NovaPozicijaQ188(int redniBroj)
{
    auto* p = new CPozicijaMreze;
    p->SetRedniBroj(redniBroj);
    p->SetKarakteristikeMreze1(kQ188);
    p->SetB(2.15);
    p->SetL(6.0);
    p->SetDB(0.15);
    p->SetDL(0.30);
    return p;
}
} // namespace tipskemreze
