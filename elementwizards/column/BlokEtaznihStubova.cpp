#include "elementwizards/column/BlokEtaznihStubova.h"

CBlokEtaznihStubova& CBlokEtaznihStubova::operator=(const CBlokEtaznihStubova& other)
{
    if (this == &other) return *this;
    CObjectsAndLevels<CEtazniStub>::operator=(other);
    m_aNazivi.RemoveAll();
    m_aKolicine.RemoveAll();
    m_bUZidu = other.m_bUZidu;
    for (int i = 0; i < other.m_aKolicine.GetSize(); ++i)
        m_aKolicine.Add(other.m_aKolicine[i]);
    for (int i = 0; i < other.m_aNazivi.GetSize(); ++i)
        m_aNazivi.Add(other.m_aNazivi[i]);
    return *this;
}
