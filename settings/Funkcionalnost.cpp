#include "settings/Funkcionalnost.h"

CFunkcionalnost CFunkcionalnost::s_Funkcionalnost;

CFunkcionalnost::CFunkcionalnost()
{
    CRegFiler koren(L"", nullptr);
    FromRegistry(koren, L"Funkcionalnost");
}

CFunkcionalnost::~CFunkcionalnost()
{
    CRegFiler koren(L"", nullptr);
    ToRegistry(koren, L"Funkcionalnost");
}

EProceduraKotiranja GetProceduraKotiranja(EKlasaStilaKotiranja klasa)
{
    const CPodaciFunkcionalnosti& f = CFunkcionalnost::getR();
    switch (klasa)
    {
    case Sipka:
        return f.m_Sipka.m_eProceduraKotiranja;
    case SerijaUOsnovi:
    case MontArm:
        return f.m_SerijaUOsnovi.m_eProceduraKotiranja;
    case SerijaUPoduznomPreseku:
        return f.m_SerijaUPoduznomPreseku.m_eProceduraKotiranja;
    case SerijaUPoprecnomPreseku:
        return f.m_SerijaUPoprecnomPreseku.m_eProceduraKotiranja;
    case Mreza:
        return f.m_MrezaUPoprecnomPreseku.m_eProceduraKotiranja;
    default:
        return epkNema;
    }
}
