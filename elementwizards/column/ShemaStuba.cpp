#include "elementwizards/column/ShemaStuba.h"
#include "elementwizards/framework/ZapisnikUlaza.h"

CShemaStuba::CShemaStuba(CConfigSetStub* skupovi) : m_pWizard(&skupovi->getW()) {}

void MaterijalizujShemuStuba(CShemaStuba& shema)
{
    CZapisnikUlaza::Zabelezi("MaterijalizujShemuStuba", shema.m_pWizard);
}
