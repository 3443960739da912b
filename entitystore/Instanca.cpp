#include "entitystore/Instanca.h"
#include "entitystore/PozicijaSipke.h"

ACRX_DEFINE_MEMBERS(AInstanca)

const APozicijaSipke* AInstanca::Pozicija() const
{
    auto* pozicija = dynamic_cast<const APozicijaSipke*>(GetParent().GetObjectId().object());
    return pozicija && !pozicija->isErased() ? pozicija : nullptr;
}
