// The command KMreza: a vertex added on a mesh's contour or hole, or a vertex deleted or an arc
// straightened, at points given on the command line.
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/MrezeURavni.h"
#include "command/core/Ads.h"
#include "command/core/SelectionCondition.h"
#include "command/core/SelectionSetIterator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Mreza.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/EdInput.h"

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// The polyline with its first arc through the point made a line; false when no arc has it.
bool IspraviLuk(const CPoliLinija2d& poli, const CTacka2d& tacka, CPoliLinija2d& ispravljena)
{
    for (int n = 0; n < poli.BrojSegmenata(); ++n)
    {
        CDuz2d duz;
        CLuk2d luk;
        if (poli.GetSegment(n, duz, luk, Tol()) != CSegment2d::SG_LUK2D || !luk.PripadaTacka(tacka, Tol()))
            continue;
        ispravljena = poli;
        return ispravljena.ZameniSegment(n, CDuz2d(luk.GetTeme1(), luk.GetTeme2()), Tol());
    }
    return false;
}

// The area with the contour k in place of its own, when every hole still fits into it.
bool ZameniKonturu(CPovrsina2d& povrsina, const CPoliLinija2d& kontura)
{
    int greska = 0;
    CPovrsina2d nova(kontura, greska);
    if (greska) return false;
    for (int i = 0; i < povrsina.BrojRupa(); ++i)
    {
        if (nova.MozeSeDodatiRupa(*povrsina.GetRupu(i), Tol()) != 1) return false;
        nova.DodajRupu(*povrsina.GetRupu(i));
    }
    povrsina = nova;
    return true;
}

// Deletes the vertex at the point, else straightens the contour's arc and then the first hole
// arc under it; true when the area changed.
bool Obrisi(CPovrsina2d& povrsina, const CTacka2d& tacka)
{
    int i = 0, j = 0;
    if (povrsina.IsCvor(tacka, i, j, Tol())) return povrsina.ObrisiCvor(tacka, Tol());
    bool promenjena = false;
    CPoliLinija2d ispravljena;
    if (IspraviLuk(*povrsina.GetKontura(), tacka, ispravljena))
        promenjena = ZameniKonturu(povrsina, ispravljena);
    for (int r = 0; r < povrsina.BrojRupa(); ++r)
    {
        if (!IspraviLuk(*povrsina.GetRupu(r), tacka, ispravljena)) continue;
        CPovrsina2d bezRupe(povrsina);
        bezRupe.BrisiRupu(r);
        if (bezRupe.MozeSeDodatiRupa(ispravljena, Tol()) == 1)
        {
            povrsina.BrisiRupu(r);
            povrsina.DodajRupu(ispravljena);
            promenjena = true;
        }
        break;
    }
    return promenjena;
}

void Upisi(::CMreza& m, const CPovrsina2d& povrsina)
{
    CPovrsina3d oblast = m.GetOblast().GetPovrsinaPO();
    oblast.SetPovrsina2d(povrsina);
    m.GetOblast().SetPovrsinaPO(oblast);
}
} // namespace

namespace KomandeMreza
{
void KMreza()
{
    int operacija = -1;
    if (!CAds::GetOption(ZA_PREVOD(L"Korekcija konture mreze. Izaberite vrstu operacije"),
                         ZA_PREVOD(L"Dodavanje/Brisanje"), operacija))
        return;
    const bool brisanje = operacija == 1;
    CBaseManager mgr(nullptr, etlLevel1);
    const CDokument* d = CDokument::getR(mgr);
    const double u = d ? d->GetKolikoJeMetaraACADUnit() : 1.0;
    mgr.closeobj(d);
    for (;;)
    {
        CTacka tacka;
        int kraj = 0;
        if (CAds::GetPoint3d(L"Izaberite tacku", ZA_PREVOD(L"Kraj"), kraj, tacka, nullptr) != RTNORM) return;
        const CSelectionConditionAperture uslov(tacka.GetAcGePoint());
        for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
        {
            S4Entity* e = mgr.getentW(it);
            auto* m = dynamic_cast<::CMreza*>(e);
            if (m)
            {
                CProveraVelikihKoordinata::Provera(tacka);
                CTacka uRavni(tacka);
                uRavni.Transformisi(m->GetOblast().GetPovrsinaPO().GetInvTransform());
                const CTacka2d t(uRavni.GetX(), uRavni.GetY());
                CPovrsina2d povrsina = m->GetOblast().GetPovrsinaPO().GetPovrsina2d();
                if (!brisanje)
                {
                    if (povrsina.UsitniSaTackom(t, Tol())) Upisi(*m, povrsina);
                }
                else if (Obrisi(povrsina, t))
                {
                    Upisi(*m, povrsina);
                    mrezeuravni::Preplocaj(mgr, *m, u);
                }
            }
            mgr.closeent(e);
        }
    }
}
} // namespace KomandeMreza
