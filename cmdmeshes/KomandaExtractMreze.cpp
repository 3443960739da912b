/*
 * Flips the diagonals of mesh sheets or takes sheets out of their meshes, for sheets picked one by
 * one or gathered by a window. Both commands ask for the mode first and then pass a small action
 * to one of two loops, which do the picking, open the mesh for writing, run the action and close
 * the mesh. The window loop gets sheet indices, the single loop a marker, so an action has to know
 * which of the two it receives. The loops go on until the user stops giving input.
 */
#include "cmdmeshes/KomandaExtractMreze.h"
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/MrezeURavni.h"
#include "command/core/AcadGlobalGraphObj.h"
#include "command/core/Ads.h"
#include "command/core/PravougaonikJig.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Mreza.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/OdnosPoliLinija.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// The values follow the order of the words in the option list of Operacija, so the two must change
// together.
enum EOperacija
{
    ekPojedinacno = 0,
    ekGrupno = 1,
};

// The operation chosen at the prompt; -1 when cancelled.
int Operacija(const wchar_t* prompt)
{
    int izbor = -1;
    if (!CAds::GetOption(prompt, ZA_PREVOD(L"Pojedinacno/Grupno"), izbor)) return -1;
    return izbor;
}

// The document's metres per drawing unit; a drawing without a document is an internal fault.
double MetaraPoJedinici(CBaseManager& mgr)
{
    const CDokument* pDoc = CDokument::getR(mgr);
    S4_ASSERT(pDoc);
    const double u = pDoc ? pDoc->GetKolikoJeMetaraACADUnit() : 1.0;
    mgr.closeobj(pDoc);
    return u;
}

// The mesh's sheets under the markers taken out; their outline shown wide in the graphics.
void Izvadi(::CMreza& m, const CArray<int, int>& markeri, double u, CAcadGlobalGraphObj& graf)
{
    const CPoliLinija3d obris = m.ExtractTabli(markeri);
    // The width is 0.08 m turned into drawing units: with 0.01 m per unit it is 8 units. An
    // outline of fewer than two vertices has no segment to draw.
    if (obris.BrojCvorova() > 1) graf.AddPolilinija3d_komplet(obris, 0.08 / u);
}

// Each window of the sheets; radi gets every mesh of the window open for writing with its list.
template <class F> void ZaSvakiProzor(F radi)
{
    // Only a missing window ends the loop. A window that meets no mesh, or holds no whole sheet,
    // leads to the next prompt.
    for (;;)
    {
        bool imaMreza = false;
        CMap<CId, CId, int, int> mreze;
        CArray<CArray<int, int>> liste;
        if (IzaberiTableProzorom(imaMreza, mreze, liste) != 0) return;
        if (!imaMreza) continue;
        CBaseManager mgr(nullptr, etlLevel1);
        const double u = MetaraPoJedinici(mgr);
        POSITION pos = mreze.GetStartPosition();
        while (pos)
        {
            CId id;
            int lista = 0;
            mreze.GetNextAssoc(pos, id, lista);
            if (auto* m = dynamic_cast<::CMreza*>(mgr.getentW(id)))
            {
                // The map holds the position of the mesh's list in liste, not the list itself.
                radi(*m, liste[lista], u);
                mgr.closeent(m);
            }
        }
    }
}

// Each picked sheet; radi gets its mesh open for writing and the marker.
template <class F> void ZaSvakuTablu(F radi)
{
    CId id;
    int marker = 0;
    while (mrezeuravni::IzaberiJedan(ZA_PREVOD(L"Selektujte tablu mreze"), id, marker))
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const double u = MetaraPoJedinici(mgr);
        if (S4Entity* e = mgr.getentW(id))
        {
            if (auto* m = dynamic_cast<::CMreza*>(e)) radi(*m, marker, u);
            // Closed through the base pointer, so an entity that is not a mesh is closed too.
            mgr.closeent(e);
        }
    }
}
} // namespace

int IzaberiTableProzorom(bool& imaMreza, CMap<CId, CId, int, int>& mreze, CArray<CArray<int, int>>& liste)
{
    imaMreza = false;
    mreze.RemoveAll();
    liste.RemoveAll();
    CPravougaonikJig jig;
    if (jig.Do() != 0) return 1;
    CPovrsina3d prozor;
    if (!CAds::UPovrsinu(jig.GetPravougaonik(), prozor)) return 1;
    CBaseManager mgr(nullptr, etlLevel1);
    mrezeuravni::Obidji(
        mgr, prozor.GetTransform(),
        [&](const CId& id, const ::CMreza& m, const CTransform& uRavanMreze)
        {
            // A fresh copy for each mesh, because the transformation changes it in place and the
            // next mesh may have other axes in the same plane.
            CPovrsina2d oblast(prozor.GetPovrsina2d());
            oblast.Transformisi(CTransform2d(uRavanMreze));
            const CPoliLinija2d& kontura = *m.GetOblast().GetPovrsinaPO().GetPovrsina2d().GetKontura();
            const CGabarit2d g = oblast.GetGabarit();
            // The bounding boxes are compared first, which spares distant meshes the costlier
            // comparison of contours.
            if (CGabarit2d::Disjunktni(g, kontura.GetGabarit(), Tol())) return;
            switch (CPoliLinija2d::OdnosKontura(*oblast.GetKontura(), kontura, Tol()))
            {
            case OPL_PREKLAPANJE:
            case OPL_JEDNAKE:
            case OPL_PRVA_U_DRUGOJ:
            case OPL_DRUGA_U_PRVOJ:
                break;
            default:
                return;
            }
            // Set before the sheets are tested: a window that overlaps a mesh but holds no whole
            // sheet gives true with an empty map.
            imaMreza = true;
            CArray<int, int> uzete;
            for (int k = 0; k < m.GetBrojTabli(); ++k)
            {
                const CPovrsina2d tabla = m.GetArrTabli()[k].GetGeometrija(m.GetRefTablaR());
                const CGabarit2d t = tabla.GetGabarit();
                // A quick refusal by boxes: with a window box from 0 to 10 in x, a sheet from 8 to
                // 12 has its far corner outside and is skipped. The exact test on the contour
                // follows for the rest.
                if (!g.PripadaTacka(t.GetMinTeme(), Tol()) || !g.PripadaTacka(t.GetMaxTeme(), Tol()))
                    continue;
                if (oblast.PripadaPolilinija(*tabla.GetKontura(), Tol())) uzete.Add(k);
            }
            if (uzete.GetSize() == 0) return;
            // The size is read before the list is added, so it is the index the list is about to
            // get: 0 for the first mesh, 1 for the second.
            mreze.SetAt(id, liste.GetSize());
            liste.Add(uzete);
        });
    return 0;
}

namespace KomandeMreza
{
void DMreza()
{
    switch (Operacija(ZA_PREVOD(L"Promena orijentacije dijagonale. Izaberite operaciju")))
    {
    case ekPojedinacno:
        ZaSvakuTablu([](::CMreza& m, int marker, double) { m.ObrniDijagonalu(marker); });
        break;
    case ekGrupno:
        ZaSvakiProzor(
            [](::CMreza& m, const CArray<int, int>& table, double)
            {
                // With a common diagonal the whole mesh is flipped once, even if the window holds
                // only some of its sheets; flipping per sheet would not fit a shared setting.
                if (m.JeLiZajednickaDijagonala())
                {
                    m.ObrniGlavnuDijagonalu();
                    return;
                }
                for (int i = 0; i < table.GetSize(); ++i)
                {
                    CTabla& t = m.GetArrTabli()[table[i]];
                    t.SetDijagonala(t.GetDijagonala() == 0 ? 1 : 0);
                }
            });
        break;
    default:
        break;
    }
}

void EMreza()
{
    // Declared outside the loops so that one object gathers the outlines of all the picks in a
    // run.
    CAcadGlobalGraphObj graf;
    switch (Operacija(ZA_PREVOD(L"Extract tabli. Izaberite operaciju")))
    {
    case ekPojedinacno:
        ZaSvakuTablu(
            [&graf](::CMreza& m, int marker, double u)
            {
                CArray<int, int> markeri;
                // The pick already gives a marker, while the window gives indices that MarkerTable
                // must first convert; Izvadi takes markers only.
                markeri.Add(marker);
                Izvadi(m, markeri, u, graf);
            });
        break;
    case ekGrupno:
        ZaSvakiProzor(
            [&graf](::CMreza& m, const CArray<int, int>& table, double u)
            {
                CArray<int, int> markeri;
                for (int i = 0; i < table.GetSize(); ++i)
                    markeri.Add(::CMreza::MarkerTable(table[i]));
                Izvadi(m, markeri, u, graf);
            });
        break;
    default:
        break;
    }
}
} // namespace KomandeMreza
