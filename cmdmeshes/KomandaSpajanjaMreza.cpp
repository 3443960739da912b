// The command UMreza: selected meshes of one position in one plane that overlap or contain one
// another become one mesh over the union of their areas; every selected mesh left is tiled anew.
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/MrezeURavni.h"
#include "command/core/SelectionCondition.h"
#include "command/core/SelectionSetIterator.h"
#include "coresvc/OCArray.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Mreza.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/OdnosPoliLinija.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"

#include <vector>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// One position and one plane; uRavanS gets the map of M's plane into S's.
bool MogucoSpajanje(const ::CMreza& S, const ::CMreza& M, CTransform& uRavanS)
{
    return S.GetParent() == M.GetParent() &&
           mrezeuravni::URavniMreze(M.GetOblast().GetPovrsinaPO().GetTransform(), S, uRavanS);
}

// The parts of the hole that the other area does not cover: outside its contour, or inside one
// of its holes.
void NepokriveniDelovi(const CPoliLinija2d& rupa, const CPovrsina2d& druga, OCArray<CPoliLinija2d>& delovi)
{
    OCArray<CPoliLinija2d> razlika;
    switch (CPoliLinija2d::RazlikaKontura(rupa, *druga.GetKontura(), razlika, Tol()))
    {
    case OPL_PREKLAPANJE:
        for (int i = 0; i < razlika.GetSize(); ++i)
            delovi.Add(razlika[i]);
        break;
    case OPL_DISJUNKTNE:
    case OPL_DRUGA_U_PRVOJ: // no hole has a hole: the hole stays whole
        delovi.Add(rupa);
        return;
    default:
        break;
    }
    for (int r = 0; r < druga.BrojRupa(); ++r)
    {
        OCArray<CPoliLinija2d> presek;
        switch (CPoliLinija2d::PresekKontura(rupa, *druga.GetRupu(r), presek, Tol()))
        {
        case OPL_PREKLAPANJE:
            for (int i = 0; i < presek.GetSize(); ++i)
                delovi.Add(presek[i]);
            break;
        case OPL_JEDNAKE:
        case OPL_PRVA_U_DRUGOJ:
            delovi.Add(rupa);
            break;
        case OPL_DRUGA_U_PRVOJ:
            delovi.Add(*druga.GetRupu(r));
            break;
        default:
            break;
        }
    }
}

// Cuts into N every hole of a that b does not cover, when it lies inside N.
void PrenesiRupe(const CPovrsina2d& a, const CPovrsina2d& b, CPovrsina2d& N)
{
    for (int i = 0; i < a.BrojRupa(); ++i)
    {
        OCArray<CPoliLinija2d> delovi;
        NepokriveniDelovi(*a.GetRupu(i), b, delovi);
        for (int k = 0; k < delovi.GetSize(); ++k)
        {
            OCArray<CPovrsina2d> rezultat;
            OdnosPoliLinija odnos = OPL_DISJUNKTNE;
            if (CPovrsina2d::DodajRupu(N, delovi[k], rezultat, odnos, Tol()) && odnos == OPL_DRUGA_U_PRVOJ &&
                rezultat.GetSize() > 0)
                N = rezultat[0];
        }
    }
}

// M joined into S: true with S's new area, M left for the caller to erase.
bool Spoji(::CMreza& S, const ::CMreza& M)
{
    CTransform uRavanS;
    if (!MogucoSpajanje(S, M, uRavanS)) return false;
    const CPovrsina2d& s = S.GetOblast().GetPovrsinaPO().GetPovrsina2d();
    CPovrsina2d m(M.GetOblast().GetPovrsinaPO().GetPovrsina2d());
    m.Transformisi(CTransform2d(uRavanS));
    CPoliLinija2d unija;
    OCArray<CPoliLinija2d> noveRupe;
    switch (CPoliLinija2d::UnijaKontura(*s.GetKontura(), *m.GetKontura(), unija, noveRupe, Tol()))
    {
    case OPL_PREKLAPANJE:
        break;
    case OPL_PRVA_U_DRUGOJ:
        unija = *m.GetKontura();
        noveRupe.RemoveAll();
        break;
    case OPL_DRUGA_U_PRVOJ:
        unija = *s.GetKontura();
        noveRupe.RemoveAll();
        break;
    default:
        return false;
    }
    int greska = 0;
    CPovrsina2d N(unija, greska);
    if (greska) return false;
    for (int i = 0; i < noveRupe.GetSize(); ++i)
        N.DodajRupu(noveRupe[i]);
    PrenesiRupe(s, m, N);
    PrenesiRupe(m, s, N);
    CPovrsina3d oblast = S.GetOblast().GetPovrsinaPO();
    oblast.SetPovrsina2d(N);
    S.GetOblast().SetPovrsinaPO(oblast);
    return true;
}
} // namespace

namespace KomandeMreza
{
void UMreza()
{
    std::vector<CId> ids;
    {
        const CSelectionConditionAMreza uslov;
        for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
            ids.push_back(it);
    }
    if (ids.size() < 2) return;
    CBaseManager mgr(nullptr, etlLevel1);
    const CDokument* d = CDokument::getR(mgr);
    const double u = d ? d->GetKolikoJeMetaraACADUnit() : 1.0;
    mgr.closeobj(d);
    // The meshes open for writing, each with its id; a joined one leaves the list.
    struct SOtvorena
    {
        CId id;
        ::CMreza* mreza;
    };
    std::vector<SOtvorena> mreze;
    for (const CId& id : ids)
        if (auto* m = dynamic_cast<::CMreza*>(mgr.getentW(id))) mreze.push_back({id, m});
    for (size_t i = 0; i < mreze.size(); ++i)
    {
        // The survivor by its id: a partner erased before it moves it in the list.
        const CId prezivela = mreze[i].id;
        for (size_t j = 0; j < mreze.size();)
        {
            size_t s = 0;
            while (mreze[s].id != prezivela)
                ++s;
            if (j == s || !Spoji(*mreze[s].mreza, *mreze[j].mreza))
            {
                ++j;
                continue;
            }
            mgr.closeent(mreze[j].mreza);
            mgr.removeent(mreze[j].id);
            mreze.erase(mreze.begin() + (std::ptrdiff_t)j);
        }
        size_t s = 0;
        while (mreze[s].id != prezivela)
            ++s;
        i = s;
    }
    for (const SOtvorena& o : mreze)
    {
        mrezeuravni::Preplocaj(mgr, *o.mreza, u);
        mgr.closeent(o.mreza);
    }
}
} // namespace KomandeMreza
