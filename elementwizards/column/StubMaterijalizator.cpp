#include "elementwizards/column/StubMaterijalizator.h"
#include "elementwizards/framework/ZapisnikUlaza.h"

CStubMaterijalizator::CStubMaterijalizator(CConfigSetStub* skupovi) : m_pWizard(&skupovi->getW()) {}

void MaterijalizujStubove(CStubMaterijalizator& kontekst)
{
    CZapisnikUlaza::Zabelezi("MaterijalizujStubove", kontekst.m_pWizard);
}

int ProveriOplateStubova(CStubMaterijalizator&)
{
    return 1;
}
