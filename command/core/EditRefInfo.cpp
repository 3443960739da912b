/*
 * Reduces a drawn entity to a style class, an instance kind and a bar geometry kind, and maps that
 * record to and from a single edited kind. The entity constructor follows a dimension or specifier
 * to the instance it labels, and an instance to its parent position for the geometry. Tip() and
 * the constructor from ETip must be changed together, since both rely on runs of consecutive
 * values in the two enumerations.
 */
#include "EditRefInfo.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Instanca.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/Simbol.h"

#include <optional>

namespace
{
// The bar geometry kind of the instance's position; a polyline for any other parent.
ETipGeometrijeSipke TipGeometrijePozicije(CBaseManager& mgr, const AInstanca& instanca)
{
    ETipGeometrijeSipke tip = tgsPoli;
    S4Object* roditelj = mgr.getobjR(instanca.GetParent());
    // Only a bar position has a geometry to ask for; the cast gives null for another parent and
    // the polyline default stands.
    if (auto* pozicija = dynamic_cast<APozicijaSipke*>(roditelj))
        tip = pozicija->GetGeometrijuSipke().GetTip();
    mgr.closeobj(roditelj);
    return tip;
}

// The entity a reference labels; the null id for a reference of no other entity.
CId Oznaceni(const AReferenca& referenca, EKlasaStilaKotiranja& klasa)
{
    if (auto* kota = dynamic_cast<const CKota*>(&referenca))
    {
        klasa = kota->GetKlasaStilaKotiranja();
        return kota->GetEntity(0);
    }
    if (auto* specifikator = dynamic_cast<const CSpecifikator*>(&referenca))
    {
        klasa = specifikator->GetKlasaStilaKotiranja();
        return specifikator->GetEntity();
    }
    return CId();
}
} // namespace

SEditRefInfo::SEditRefInfo(const CId& entitet, CBaseManager* manager)
{
    if (entitet.IsNull()) return;
    // Declared at this level so that a manager made here outlives every entity opened through it.
    std::optional<CBaseManager> vlastiti;
    if (!manager) manager = &vlastiti.emplace(nullptr, etlLevel1);
    CBaseManager& mgr = *manager;
    S4Entity* e = mgr.getentR(entitet);
    if (auto* instanca = dynamic_cast<AInstanca*>(e))
    {
        instanca->KlasaStilaKotiranja(&klasa);
        tipInstance = instanca->TipInstance();
        tipGeometrije = TipGeometrijePozicije(mgr, *instanca);
    }
    else if (auto* referenca = dynamic_cast<AReferenca*>(e))
    {
        // Kept apart from the member until the labelled entity proves usable; otherwise the record
        // would keep a class without a matching instance.
        EKlasaStilaKotiranja klasaReference = Sipka;
        const CId oznaceni = Oznaceni(*referenca, klasaReference);
        S4Entity* o = oznaceni.IsNull() ? nullptr : mgr.getentR(oznaceni);
        // A damaged drawing may name an erased entity or one no reference labels.
        auto* instanca = dynamic_cast<AInstanca*>(o);
        if (instanca && instanca->TipInstance() >= tiSipka && instanca->TipInstance() <= tiMontArm)
        {
            klasa = klasaReference;
            tipInstance = instanca->TipInstance();
            // Instance kinds past this one keep the polyline default, as their parent is not
            // asked.
            if (tipInstance <= tiPromSerijaUPoprecnomPreseku)
                tipGeometrije = TipGeometrijePozicije(mgr, *instanca);
        }
        // Closed before the reference that led to it, the reverse of the order of opening.
        mgr.closeent(o);
    }
    else if (auto* simbol = dynamic_cast<ASimbol*>(e))
    {
        auto* saStilom = dynamic_cast<ASimbolSaStilomKotiranja*>(simbol);
        // A symbol that carries no style of its own falls back to the section symbol's class.
        klasa = saStilom ? saStilom->GetKlasaStilaKotiranja() : SimbolPreseka;
    }
    mgr.closeent(e);
}

SEditRefInfo::SEditRefInfo(ETip tip)
{
    switch (tip)
    {
    case etSpirala:
        tipGeometrije = tgsSpirala;
        break;
    case etSerijaUOsnovi:
    case etSerijaUPoduznomPreseku:
    case etSerijaUPoprecnomPreseku:
    case etPoprecniPresek:
        // Shifts from one enumeration to the other by the distance from the run's first member:
        // etPoprecniPresek is 5, 3 past etSerijaUOsnovi, so it gives the class 3 past
        // SerijaUOsnovi. A value inserted into only one of the runs would break this.
        klasa = static_cast<EKlasaStilaKotiranja>(tip - etSerijaUOsnovi + SerijaUOsnovi);
        break;
    case etSpecifikatorSipke:
        klasa = Specifikator;
        break;
    case etSpecifikatorSpirale:
        klasa = Specifikator;
        tipGeometrije = tgsSpirala;
        break;
    case etSpecifikatorSerije:
        klasa = Specifikator;
        // One kind stands for a whole range of series, so a representative is stored; Tip() maps
        // any member of that range back to etSpecifikatorSerije.
        tipInstance = tiKonstSerijaUOsnovi;
        break;
    case etMreza:
    case etSimbolPreseka:
    case etMontArm:
        klasa = static_cast<EKlasaStilaKotiranja>(tip - etMreza + Mreza);
        break;
    default:
        break;
    }
}

SEditRefInfo::ETip SEditRefInfo::Tip() const
{
    switch (klasa)
    {
    case Sipka:
        return tipGeometrije == tgsSpirala ? etSpirala : etSipka;
    case SerijaUOsnovi:
    case SerijaUPoduznomPreseku:
    case SerijaUPoprecnomPreseku:
    case PoprecniPresek:
        return static_cast<ETip>(klasa - SerijaUOsnovi + etSerijaUOsnovi);
    case Specifikator:
        if (tipInstance == tiSipka || tipInstance == tiPoprecniPresek)
            return tipGeometrije == tgsSpirala ? etSpecifikatorSpirale : etSpecifikatorSipke;
        if (tipInstance >= tiKonstSerijaUOsnovi && tipInstance <= tiPromSerijaUPoprecnomPreseku)
            return etSpecifikatorSerije;
        // A specifier on a mesh shares the kind of the mesh class, so the two records compare
        // equal although their classes differ.
        if (tipInstance == tiMreza || tipInstance == tiMrezaUPreseku) return etMreza;
        return etNema;
    case Mreza:
    case SimbolPreseka:
    case MontArm:
        return static_cast<ETip>(klasa - Mreza + etMreza);
    }
    return etNema;
}
