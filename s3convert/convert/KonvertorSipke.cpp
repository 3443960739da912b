/*
 * Converts a legacy bar entity into a new one: a representative keeps its own geometry and hooks,
 * while an instance is reduced to a transform from the geometry of its planned position. The
 * stored shape is converted first, and for an instance it is then matched against the position to
 * obtain that transform, corrected by a mirror for straight bars. Properties common to both kinds
 * follow, and the legacy matrix is applied last.
 */
#include "s3convert/convert/KonvertorSipke.h"

#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/convert/KonvertorGeometrije.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/S3BaseManager.h"
#include "entitystore/Id.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Matrica.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <cwchar>

namespace
{
// The pointer kind of an end without a hook: the side of its end mark, 0 without one.
int Pokazivac(const CKonvertovanaGeometrija& g, int naPocetku, int kuka, int oznaka, int strana)
{
    // A hook takes precedence over an end mark, so an end never gets both. A bending side other
    // than 1 or 2 counts as no pointer.
    if (kuka != 0 || oznaka == 0) return 0;
    const int s = g.OdrediStranuSavijanja(naPocetku, oznaka, strana);
    return s == 1 || s == 2 ? s : 0;
}

// A straight instance drawn mirrored against its legacy position: the mirror in the plane
// through its middle along the bar and its normal follows T.
void DodajOgledalo(const ClInstancaBase& stara, S3BaseManager& legacyMgr, const CGeometrijaSipke& geometrija,
                   CTransform& T)
{
    const CToler& tol = CToler::gDefltTol;
    const CPoliLinija3d& p = geometrija.GetPoliLinija3d();
    // Only a straight bar needs this: mirroring it in a plane that contains it leaves its points
    // where they are, so matching the geometries cannot reveal the mirroring.
    if (geometrija.GetTip() != tgsPoli || !p.DaLiJeLinija(tol) || p.BrojCvorova() < 2) return;
    ClPozicijaSipkeBase* pozicija = nullptr;
    if (!Strict_OpenObjectR(legacyMgr, CId(stara.GetParentId()), pozicija, "Convert\\KonvertorSipke",
                            __LINE__))
        return;
    // The determinant's sign tells the handedness of the coordinate system. The position is closed
    // as soon as the value is taken, so the returns below leave nothing open.
    const double legacy = CMatrica(pozicija->GetGeometry().GetLCS()).Determinanta();
    Strict_CloseObject(legacyMgr, pozicija, "Convert\\KonvertorSipke", __LINE__);
    s3poly::ClGePolyline3d oblik;
    stara.GetStoredGeometry(oblik);
    // Handedness differs only if the product is negative: 1 and -1 give -1 and go on to the
    // mirror, while -1 and -1 give 1 and leave T alone.
    if (!CToler::Manji(CMatrica(oblik.GetLCS()).Determinanta() * legacy, 0, tol)) return;
    int segment = 0, err = 0;
    double u = 0;
    const CTacka sredina = p.GetTackuOdParam(0.5, p.Duzina(), segment, u, tol);
    const CRavan ravan(sredina, CVektor(p.GetCvor(0), p.GetCvor(1)), geometrija.GetNormala(), err);
    // If the direction and the normal span no plane, T is left as the matching produced it.
    if (err) return;
    CTransform ogledalo;
    ogledalo.Simetrija(ravan);
    T.DodajTransform(ogledalo);
}
} // namespace

std::unique_ptr<ASipka> KonvertujSipku(const ClInstancaBase& stara, S3BaseManager& legacyMgr,
                                       const CPlanKreiranja& plan, const MapaIdova& pozicije)
{
    const bool instanca = stara.isKindOf(ClInstanca::desc());
    if (!instanca && !stara.isKindOf(ClReprezent::desc())) return nullptr;
    s3poly::ClGePolyline3d oblik;
    stara.GetStoredGeometry(oblik);
    const CKonvertovanaGeometrija geometrija(oblik);
    if (!geometrija.Uspela()) return nullptr;
    CTransform T;
    int h1 = 0, h2 = 0;
    std::unique_ptr<ASipka> nova;
    if (!instanca)
    {
        // A representative's hook sides come from its own legacy data, with 1 asking for the start
        // and 0 for the end.
        h1 = geometrija.OdrediStranuSavijanja(1, stara.GetTipKukePocetak(), stara.GetStranaPocetak());
        h2 = geometrija.OdrediStranuSavijanja(0, stara.GetTipKukeKraj(), stara.GetStranaKraj());
        auto reprezent = std::make_unique<CReprezent>();
        reprezent->SetPodatkeReprezenta(geometrija.GetGeometrija(), h1, h2);
        nova = std::move(reprezent);
    }
    else
    {
        // The new position is planned: read from the plan, never opened.
        int indeks = -1;
        // An instance whose position is not in the plan is still converted, with no hooks and with
        // T as constructed. If the index is found but the plan has no such position, the result is
        // null.
        if (pozicije.LookupPlan(CId(stara.GetParentId()), indeks))
        {
            const APozicijaSipke* pozicija = plan.Pozicija(indeks);
            if (!pozicija) return nullptr;
            h1 = pozicija->GetTipKuke(1);
            h2 = pozicija->GetTipKuke(2);
            // The match fills T with the transform between the position's geometry and this bar's.
            // Shapes that do not match give null, since the bar stores no geometry of its own
            // here.
            if (!CGeometrijaSipke::Podudarne(pozicija->GetGeometrijuSipke(), geometrija.GetGeometrija(), T,
                                             CToler::gDefltTol, 1))
                return nullptr;
            DodajOgledalo(stara, legacyMgr, geometrija.GetGeometrija(), T);
        }
        nova = std::make_unique<CSipka>();
    }
    nova->SetKolicina(stara.GetKolicina(0));
    nova->SetKomentar(stara.Tekst());
    nova->SetObostrano(stara.GetObostrano());
    nova->SetPrikazSaDebljinom(stara.GetPrikazSaDebljinom());
    nova->SetPrikazZaobljen(stara.GetPrikazZaobljen());
    // A quantity of 0 takes the bar out of the specification.
    nova->SetSpecifikacija(stara.GetKolicina(0) > 0);
    // The new entity numbers its ends 1 and 2, while the geometry's flag is 1 for the start and 0
    // for the end.
    nova->SetTipPokazivaca(
        1, Pokazivac(geometrija, 1, h1, stara.GetPokazivacPocetak(), stara.GetStranaPocetak()));
    nova->SetTipPokazivaca(2, Pokazivac(geometrija, 0, h2, stara.GetPokazivacKraj(), stara.GetStranaKraj()));
    nova->SetVidljiv(stara.IsVisible());
    // T is stored before the legacy matrix is applied, so the matrix acts on top of it.
    if (instanca) nova->SetTransform(T);
    nova->transformBy(stara.GetMatrix());
    return nova;
}
