#include "cmdsections/KomandaEditPoprecnogPresekaInterface.h"
#include "cmdsections/IzmenaPoprecnihPreseka.h"

#include <new>

bool CKomandaEditPoprecnogPresekaInterface::Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>&)
{
    IzmeniPoprecnePreseke(entiteti);
    return true;
}

AKomandaEditInterface* CKomandaEditPoprecnogPresekaInterface::Napravi()
{
    return new (std::nothrow) CKomandaEditPoprecnogPresekaInterface;
}

bool CKomandaEditSimbolaPresekaInterface::Edit(const OCArray<CId>&, const OCArray<SEditRefInfo>&)
{
    return true;
}

AKomandaEditInterface* CKomandaEditSimbolaPresekaInterface::Napravi()
{
    return new (std::nothrow) CKomandaEditSimbolaPresekaInterface;
}
