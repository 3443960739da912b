/*
 * Gives a bar position its place, either one already in the formwork or one in the creation plan,
 * so that equal shapes share a position. SmestiPoziciju fills an SMestoPozicije, and the multimap
 * of planned lengths carries its results from one call to the next. DodajUPoziciju then uses that
 * place to attach entities. The vector helper stands apart and keeps no state.
 */
#include "importcmds/convert/PozicijaUvoza.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/S4Entity.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

bool SmestiPoziciju(CBaseManager& mgr, COplata const& o, CId const& oplata, CToler const& radna,
                    std::unique_ptr<CPozicijaSipke> p, TPlaniranePozicije& planirane, CPlanKreiranja& plan,
                    SMestoPozicije& mesto)
{
    mesto = SMestoPozicije();
    const int idx = o.NadjiJednakuPozicijuSipke(p.get(), nullptr, nullptr, radna);
    if (idx >= 0)
    {
        std::unique_ptr<AObjectIdArray> niz{o.ObjectArrayR(0)};
        if (!niz) return false;
        mesto.postojeca = niz->DajId(idx);
        return true;
    }
    // Rigidly equal geometries have equal lengths; the window allows the tolerance per node.
    const CGeometrijaSipke& g = p->GetGeometrijuSipke();
    const double duzina = g.Duzina();
    // A 2-node bar at tolerance 0.005 gives (2 + 2) * 2 * 0.005 = 0.04, so a length of 3.00 meets
    // planned lengths from 2.96 to 3.04.
    const double prozor = (g.GetPoliLinija3d().BrojCvorova() + 2) * 2.0 * radna.GetTackaToler();
    for (auto it = planirane.lower_bound(duzina - prozor);
         it != planirane.end() && it->first <= duzina + prozor; ++it)
    {
        // The map runs by length, not by plan order, so higher indices are skipped to end with the
        // lowest equal one.
        if (mesto.planirana >= 0 && it->second > mesto.planirana) continue;
        const APozicijaSipke* x = plan.Pozicija(it->second);
        if (x && p->JednakaSa(x, nullptr, nullptr, radna, 1)) mesto.planirana = it->second;
    }
    if (mesto.planirana >= 0) return true;
    if (!plan.ImaMestaZaPoziciju(mgr, oplata)) return false;
    mesto.planirana = plan.DodajPoziciju(oplata, std::move(p));
    planirane.emplace(duzina, mesto.planirana);
    return true;
}

int DodajUPoziciju(CPlanKreiranja& plan, SMestoPozicije const& mesto, int lista, std::unique_ptr<S4Entity> e,
                   CId const& lejer)
{
    return mesto.planirana >= 0 ? plan.DodajEntitet(mesto.planirana, lista, std::move(e), lejer)
                                : plan.DodajEntitet(mesto.postojeca, lista, std::move(e), lejer);
}

CVektor SlikaVektora(CTransform const& t, CVektor const& v)
{
    // Subtracting the image of the origin cancels the translation and keeps rotation and scale.
    CTacka a = CTacka::origin, b = CTacka::origin + v;
    a.Transformisi(t);
    b.Transformisi(t);
    return b - a;
}
