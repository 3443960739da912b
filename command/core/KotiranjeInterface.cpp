/*
 * Holds one creating function in a shared static pointer, set by Register and called by Factory
 * for each new interface.
 */
#include "command/core/KotiranjeInterface.h"

namespace
{
AKotiranjeInterface::Fabrika& FabrikaKotiranja()
{
    static AKotiranjeInterface::Fabrika fabrika = nullptr;
    return fabrika;
}
} // namespace

void AKotiranjeInterface::Register(Fabrika fabrika)
{
    FabrikaKotiranja() = fabrika;
}

AKotiranjeInterface* AKotiranjeInterface::Factory()
{
    return FabrikaKotiranja() ? FabrikaKotiranja()() : nullptr;
}
