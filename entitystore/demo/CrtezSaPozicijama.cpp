// Writes the example script's drawing with bar positions (scripts/demo-positions.dxf) on
// standard output: the entity samples' document at the example's scale.
#include "testkit/TestKlase.h"
#include "testkit/UzorciEntiteta.h"

#include <iostream>

int main()
{
    if (!RegistrujKlase())
    {
        std::cerr << "EntityStore does not set up\n";
        return 1;
    }
    const UzorciEntiteta::CUzorci uzorci(true);
    for (const UzorciEntiteta::SZapis& z : uzorci.zapisi)
        if (z.ime == "positions.dxf") std::cout << z.bajtovi;
    return 0;
}
