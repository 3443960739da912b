#include "elementwizards/column/StubMaterijalizator.h"
#include "elementwizards/framework/ZapisnikUlaza.h"

CStubMaterijalizator::CStubMaterijalizator(CConfigSetStub* skupovi) : m_pWizard(&skupovi->getW()) {}

void MaterijalizujStubove(CStubMaterijalizator& kontekst)
{
    CZapisnikUlaza::Zabelezi("MaterijalizujStubove", kontekst.m_pWizard);
}

int (*CStubMaterijalizator::s_fnProveriOplate)(CStubMaterijalizator&) = nullptr;

int ProveriOplateStubova(CStubMaterijalizator& kontekst)
{
    return CStubMaterijalizator::s_fnProveriOplate ? CStubMaterijalizator::s_fnProveriOplate(kontekst) : 1;
}
