#include "cmdmeshes/KukicaUredjivanjaMreza.h"

namespace
{
eEntityEditingType gPoslednjiTip = 0;

OCArray<CId>& Entiteti()
{
    static OCArray<CId> entiteti;
    return entiteti;
}
} // namespace

bool CKukicaUredjivanjaMreza::Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>&)
{
    gPoslednjiTip = m_tip;
    Entiteti() = entiteti;
    return true;
}

AKomandaEditInterface* CKukicaUredjivanjaMreza::NapraviZaMrezeUPreseku()
{
    return new CKukicaUredjivanjaMreza(10);
}

eEntityEditingType CKukicaUredjivanjaMreza::PoslednjiTip()
{
    return gPoslednjiTip;
}

const OCArray<CId>& CKukicaUredjivanjaMreza::PoslednjiEntiteti()
{
    return Entiteti();
}
