#include "entitystore/ArxSadrzalac.h"

#include <memory>

void AArxSadrzalac::IzbaciEntitet(const CId& id)
{
    for (int k = 0; k < CountEntityArrays(); ++k)
    {
        std::unique_ptr<AEntityIdArray> lista(EntityArrayW(k));
        if (lista) lista->IzbaciId(id);
    }
}
