/*
 * Resolves a legacy specifier's target through the entity map, proves by congruence that its
 * polyline matches that bar's position, and builds the new specifier from the result. The target
 * is either an entity still in the plan, known by index, or one already in the drawing, known by
 * id. That split runs through to the planning step, which links a planned bar by a callback. Bars
 * must therefore be in the map before their specifiers are converted.
 */
#include "s3convert/convert/KonvertorSpecifikatora.h"

#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/convert/KonvertorGeometrije.h"
#include "s3convert/Spector/Specifikator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Instanca.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Specifikator.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

namespace
{
// The bar geometry of the position of the new entity: planned, or of the drawing.
bool GeometrijaPozicije(const CId& stariCilj, CBaseManager& mgr, const CPlanKreiranja& plan,
                        const MapaIdova& entiteti, CGeometrijaSipke& geometrija, int& planiran, CId& novi)
{
    planiran = -1;
    // Asked first because an entity that is only planned has a null id in the map until the plan
    // is applied, so Lookup would miss it.
    if (entiteti.LookupPlan(stariCilj, planiran))
    {
        const auto* instanca = dynamic_cast<const AInstanca*>(plan.Entitet(planiran));
        const APozicijaSipke* pozicija = instanca ? plan.Pozicija(plan.PozicijaEntiteta(planiran)) : nullptr;
        // planiran keeps its index here, yet the caller's result still counts as empty, since its
        // bool tests only the specifier pointer.
        if (!pozicija) return false;
        geometrija = pozicija->GetGeometrijuSipke();
        return true;
    }
    if (!entiteti.Lookup(stariCilj, novi) || novi.IsNull()) return false;
    const TOtvoreno<const AInstanca> instanca(mgr, novi);
    if (!instanca) return false;
    const TOtvoreno<const APozicijaSipke> pozicija(mgr, instanca->GetParent());
    if (!pozicija) return false;
    geometrija = pozicija->GetGeometrijuSipke();
    return true;
}
} // namespace

SKonvertovanSpecifikator KonvertujSpecifikator(const ClSpecifikator& stari, CBaseManager& mgr,
                                               const CPlanKreiranja& plan, const MapaIdova& entiteti)
{
    SKonvertovanSpecifikator rezultat;
    CGeometrijaSipke pozicija;
    CId novi;
    if (!GeometrijaPozicije(CId(stari.GetTargetId()), mgr, plan, entiteti, pozicija, rezultat.entitet, novi))
        return rezultat;
    s3poly::ClGePolyline3d oblik;
    stari.GetStoredGeometry(oblik);
    const CKonvertovanaGeometrija geometrija(oblik);
    CTransform T;
    // Uspela comes first so that a failed conversion's geometry is never compared; a match fills
    // T.
    if (!geometrija.Uspela() ||
        !CGeometrijaSipke::Podudarne(pozicija, geometrija.GetGeometrija(), T, CToler::gDefltTol, 1))
    {
        rezultat.entitet = -1;
        return rezultat;
    }
    auto nova = std::make_unique<CSpecifikator>();
    if (const CDokument* dokument = CDokument::getR(mgr))
    {
        nova->SetStilKotiranja(
            dokument->GetStilKoteR().DajDefaultNazivStila(nova->GetKlasaStilaKotiranja(), 0));
        mgr.closeobj(dokument);
    }
    nova->SetTransform(T);
    nova->SetPrikazZaobljen(stari.GetPrikazZaobljen());
    nova->SetPrikazSaDebljinom(stari.GetPrikazSaDebljinom());
    // A negative index means novi was filled from the drawing; a planned bar has no id to set yet.
    if (rezultat.entitet < 0) nova->SetEntity(novi);
    // Follows SetTransform so that the legacy matrix acts on top of T.
    nova->transformBy(stari.GetMatrix());
    rezultat.specifikator = std::move(nova);
    return rezultat;
}

bool PlanirajSpecifikator(const ClSpecifikator& stari, CBaseManager& mgr, CPlanKreiranja& plan,
                          const MapaIdova& entiteti)
{
    SKonvertovanSpecifikator novi = KonvertujSpecifikator(stari, mgr, plan, entiteti);
    if (!novi) return false;
    const int indeks = plan.DodajEntitet(CId(), 0, std::move(novi.specifikator), CId(stari.layerId()));
    if (indeks < 0) return false;
    // With the bar planned at 4 and the specifier at 9, entry 9 receives the id made for entry 4.
    if (novi.entitet >= 0)
        plan.ImenujEntitet(indeks, novi.entitet,
                           [](S4Entity& specifikator, const CId& sipka)
                           { static_cast<CSpecifikator&>(specifikator).SetEntity(sipka); });
    return true;
}
