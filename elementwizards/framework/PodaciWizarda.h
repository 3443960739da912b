// The data kinds of the element wizards whose fields are not laid out yet: each is an empty
// record of version 1 (its 2005 layout the same) that answers its kind. A record of another
// version is refused with the version warning. (The continuous beam's and the column's data are
// in beam/, column/ and wall/.)
#pragma once

#include "entitystore/WizardData.h"
#include "hostcadsvc/ZapisPolja.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"

template <EWizardID ID> class TPrazniWizardData : public AWizardData
{
public:
    static constexpr int kVerzija = 1;

    int ToFiler(AFiler& filer) const override { return ToFiler2005(filer); }
    int ToFiler2005(AFiler& filer) const override
    {
        return CZapisPolja::UFiler(filer, kVerzija, [](auto&) { return true; });
    }
    int FromFiler(AFiler& filer) override
    {
        return CZapisPolja::IzFilera(
            filer, *this, kVerzija, [](auto&, int, auto&) { return true; }, __FILE__, __LINE__);
    }
    EWizardID GetWizardID() const override { return ID; }

    // The name of the default set that holds the data; not stored until the kind is laid out.
    CString m_strNaziv;
};

class CWizardTemeljnaStopa final : public TPrazniWizardData<ewiTemeljnaStopa>
{
};
class CWizardTemeljnaTraka final : public TPrazniWizardData<ewiTemeljnaTraka>
{
};
class CWizardJednokrakoStepeniste final : public TPrazniWizardData<ewiJednokrakoStepeniste>
{
};
class CWizardPotporniZid final : public TPrazniWizardData<ewiPotporniZid>
{
public:
    static constexpr int kBrojIvica = 8;

    // Edge tip (0 to 7) of the wall's cross-section outline, in the section's coordinates; another
    // number leaves the segment as it was.
    void GetEdge(CDuz2d& ivica, int tip) const;
    // The outline's edges sorted into the four groups that the section's dimension chains
    // measure, each in the order of the edge numbers, lifted to z = 0; edges 1 and 5 only when
    // they have a length. The arrays are emptied first.
    void DajIviceZaKotiranje(OCArray<CDuz>& grupa1, OCArray<CDuz>& grupa2, OCArray<CDuz>& grupa3,
                             OCArray<CDuz>& grupa4) const;

    // The outline until the wall's geometry fills it; not stored.
    CDuz2d m_iviceOplate[kBrojIvica];
};
