// A block of column groups drawn with one storey layout: the storeys and levels of the layout,
// and the names and quantities of the groups it stands for.
#pragma once

#include "elementwizards/column/EtazniStub.h"
#include "elementwizards/framework/ObjectsAndLevels.h"
#include "coresvc/OCArray.h"
#include "classlib/CString.h"

#include <cstdint>

class CBlokEtaznihStubova : public CObjectsAndLevels<CEtazniStub>
{
public:
    CBlokEtaznihStubova() = default;
    CBlokEtaznihStubova(const CBlokEtaznihStubova& other) { *this = other; }
    // The layout, the wall flag and exactly the source's names and quantities.
    CBlokEtaznihStubova& operator=(const CBlokEtaznihStubova& other);

    OCArray<CString> m_aNazivi;
    OCArray<int> m_aKolicine;
    uint8_t m_bUZidu = 0;
};
