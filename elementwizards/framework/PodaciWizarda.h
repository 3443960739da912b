// The data kinds of the element wizards whose fields are not laid out yet: each is an empty
// record of version 1 (its 2005 layout the same) that answers its kind. A record of another
// version is refused with the version warning. (The continuous beam's and the column's data are
// in beam/, column/ and wall/, the retaining wall's in retainingwall/, the stair's in stair/.)
#pragma once

#include "entitystore/WizardData.h"
#include "hostcadsvc/ZapisPolja.h"
#include "classlib/CString.h"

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

class CWizardTemeljnaTraka final : public TPrazniWizardData<ewiTemeljnaTraka>
{
};
