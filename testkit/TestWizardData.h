// Wizard data for the tests: kind 4, a number, a length and a name; version 1 in a filer, its
// 2005 layout the same. Another version is refused with the version warning.
#pragma once

#include "entitystore/WizardData.h"
#include "hostcadsvc/ZapisPolja.h"

#include <memory>

class CTestWizardData : public AWizardData
{
    template <class D> static auto Polja(D& d)
    {
        return [&d](auto& op) { return op(d.m_nBroj) && op(d.m_dDuzina) && op(d.m_strNaziv); };
    }

public:
    static constexpr int kVerzija = 1;

    int ToFiler(AFiler& filer) const override { return CZapisPolja::UFiler(filer, kVerzija, Polja(*this)); }
    int ToFiler2005(AFiler& filer) const override { return ToFiler(filer); }
    int FromFiler(AFiler& filer) override
    {
        return CZapisPolja::IzFilera(
            filer, *this, kVerzija, [](CTestWizardData& d, int, auto& op) { return Polja(d)(op); }, __FILE__,
            __LINE__);
    }
    EWizardID GetWizardID() const override { return ewiKontGreda; }

    static AWizardData* Napravi() { return new CTestWizardData; }

    int m_nBroj = 3;
    double m_dDuzina = 2.5;
    CString m_strNaziv = L"greda";
};

// The factory of the test kind, registered unless a factory of kind 4 lives already (null then).
inline std::unique_ptr<CRegisterWizardFactory> RegistrujTestniWizard()
{
    if (std::unique_ptr<AWizardData>(CRegisterWizardFactory::Napravi(ewiKontGreda))) return nullptr;
    return std::make_unique<CRegisterWizardFactory>(ewiKontGreda, &CTestWizardData::Napravi);
}
