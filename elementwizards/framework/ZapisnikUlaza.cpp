#include "elementwizards/framework/ZapisnikUlaza.h"
#include "entitystore/WizardData.h"

#include <utility>

namespace
{
std::vector<SPozivUlaza>& Pozivi()
{
    static std::vector<SPozivUlaza> pozivi;
    return pozivi;
}
void Dodaj(SPozivUlaza poziv)
{
    Pozivi().push_back(std::move(poziv));
    if (CZapisnikUlaza::s_fnPosle) CZapisnikUlaza::s_fnPosle(Pozivi().back());
}
} // namespace

void (*CZapisnikUlaza::s_fnPosle)(const SPozivUlaza&) = nullptr;

void CZapisnikUlaza::Zabelezi(const char* ulaz, const CFilerUser* podaci)
{
    std::string opis = std::string(ulaz) + "(";
    if (const auto* wizard = dynamic_cast<const AWizardData*>(podaci))
        opis += std::to_string((int)wizard->GetWizardID());
    else if (podaci)
        opis += "?";
    else
        opis += "null";
    Dodaj({opis + ")", podaci});
}

std::vector<SPozivUlaza> CZapisnikUlaza::Uzmi()
{
    return std::exchange(Pozivi(), {});
}
