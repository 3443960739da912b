#include "entitystore/VirtualInterface.h"
#include "entitystore/PozicijaSipke.h"

int CVirtualInterface::Konstantna(const APozicijaSipke* pozicija)
{
    return pozicija && pozicija->Konstantna() ? 1 : 0;
}

int CVirtualInterface::BrojKomadaZaSpecifikaciju(const APozicijaSipke* pozicija)
{
    return pozicija ? pozicija->BrojKomadaZaSpecifikaciju() : 0;
}

SZakonPromene CVirtualInterface::DuzinaGeometrijeZaSpecifikaciju(const APozicijaSipke* pozicija, int k)
{
    return pozicija ? pozicija->DuzinaGeometrijeZaSpecifikaciju(k) : SZakonPromene();
}
