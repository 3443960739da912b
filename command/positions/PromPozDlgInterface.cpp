/*
 * Holds the dialog factory in one pointer, null before dynamic initialization, so an early
 * registration survives.
 */
#include "command/positions/PromPozDlgInterface.h"

APromPozDlgInterface::Fabrika APromPozDlgInterface::s_Factory = nullptr;

void APromPozDlgInterface::Register(Fabrika fabrika)
{
    s_Factory = fabrika;
}

APromPozDlgInterface* APromPozDlgInterface::Factory()
{
    return s_Factory ? s_Factory() : nullptr;
}
