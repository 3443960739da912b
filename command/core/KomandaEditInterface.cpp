/*
 * Keeps a table from editing type to creating function, which Register fills and Factory looks up
 * to make an interface.
 */
#include "command/core/KomandaEditInterface.h"

#include <map>

namespace
{
std::map<eEntityEditingType, AKomandaEditInterface::Fabrika>& Fabrike()
{
    // Built on first use, so modules can register during static initialisation in whatever order.
    static std::map<eEntityEditingType, AKomandaEditInterface::Fabrika> fabrike;
    return fabrike;
}
} // namespace

void AKomandaEditInterface::Register(eEntityEditingType tip, Fabrika fabrika)
{
    Fabrike()[tip] = fabrika;
}

AKomandaEditInterface* AKomandaEditInterface::Factory(eEntityEditingType tip)
{
    const auto it = Fabrike().find(tip);
    return it == Fabrike().end() || !it->second ? nullptr : it->second();
}
