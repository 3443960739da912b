/*
 * Cuts a drawn opening out of meshes, or removes holes from picked meshes. The command object runs
 * as a chain of steps, where each step returns the next one: input of the opening, offset length,
 * offset side, cutting. The steps share the drawn opening, which fixes the plane, and a separate
 * contour, which the offset may replace and which is what gets cut. Cutting first collects the
 * pieces from all meshes in the plane, then builds the new meshes and removes the old ones last.
 * Hole removal is reached from the opening input and leads back to it.
 */
#include "cmdmeshes/KomandaOtvorMreze.h"
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/MrezeURavni.h"
#include "classlib/CPoint.h"
#include "command/core/AcadGlobalGraphObj.h"
#include "command/core/Ads.h"
#include "coresvc/OCArray.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/Aced.h"
#include "host/Arx.h"
#include "host/EdInput.h"

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// An opening must be larger than this in both directions of its plane (metres).
const double kNajmanjiOtvor = 0.03;

double MetaraPoJedinici(CBaseManager& mgr)
{
    const CDokument* d = CDokument::getR(mgr);
    const double u = d ? d->GetKolikoJeMetaraACADUnit() : 1.0;
    mgr.closeobj(d);
    return u;
}

// The world width of the pick box.
double SirinaOdabira()
{
    resbuf rb{};
    // Falls back to 3 pixels when the variable cannot be read as a short integer. At 0.5 drawing
    // units per pixel along x, a box of 3 gives a width of 1.5.
    const int pickbox = acedGetVar(L"PICKBOX", &rb) == RTNORM && rb.restype == RTSHORT ? rb.resval.rint : 3;
    AcGePoint3d a, b;
    acedCoordFromPixelToWorld(CPoint(0, 0), a);
    acedCoordFromPixelToWorld(CPoint(pickbox, pickbox), b);
    return std::fabs(b.x - a.x);
}

// Where the line through the pick point (UCS) along the UCS z axis meets the plane of the
// mesh's area, in that plane; false when it does not meet it in one point.
bool ProbodUOblasti(const ::CMreza& m, const CTacka& tackaUcs, CTacka2d& probod)
{
    const CTransform uSvet = CTransform::GetConvert2dTo3d();
    const CTransform& uRavan = m.GetOblast().GetPovrsinaPO().GetInvTransform();
    // Two points one unit apart along the UCS z axis define the line; both go through the same two
    // transformations into the coordinates of the area's plane, where the plane is z = 0.
    CTacka a(tackaUcs), b(tackaUcs.GetX(), tackaUcs.GetY(), tackaUcs.GetZ() + 1.0);
    a.Transformisi(uSvet);
    b.Transformisi(uSvet);
    a.Transformisi(uRavan);
    b.Transformisi(uRavan);
    const double dz = b.GetZ() - a.GetZ();
    // Equal z values mean the line runs parallel to the plane, and the division below would fail.
    if (std::fabs(dz) <= Tol().GetVektorToler()) return false;
    // The parameter at which z becomes 0. For z values 6 and 4, dz is -2 and t is 3, since 6 + 3 *
    // (-2) = 0.
    const double t = -a.GetZ() / dz;
    probod.Set(a.GetX() + t * (b.GetX() - a.GetX()), a.GetY() + t * (b.GetY() - a.GetY()));
    return true;
}

// The holes of the mesh that pass within sirina of the point, removed from the last to the
// first; true when one was.
bool ObrisiRupeKod(::CMreza& m, const CTacka2d& tacka, double sirina)
{
    CPovrsina2d povrsina = m.GetOblast().GetPovrsinaPO().GetPovrsina2d();
    bool obrisana = false;
    // Going backwards keeps the indices of the holes still to be tested valid after a removal.
    for (int i = povrsina.BrojRupa() - 1; i >= 0; --i)
    {
        CTacka2d najbliza;
        int segment = 0;
        // The distance is to the hole's edge, so a pick deep inside a large hole does not remove
        // it.
        const double d = povrsina.GetRupu(i)->NajblizaTackaNaPoliliniji(tacka, najbliza, segment, Tol());
        if (d <= sirina)
        {
            povrsina.BrisiRupu(i);
            obrisana = true;
        }
    }
    if (!obrisana) return false;
    // Only the flat area is replaced; the copy of the 3D area keeps the mesh's plane.
    CPovrsina3d oblast = m.GetOblast().GetPovrsinaPO();
    oblast.SetPovrsina2d(povrsina);
    m.GetOblast().SetPovrsinaPO(oblast);
    return true;
}

// The command's steps.
enum EKorak
{
    ekOtvor = 0,
    ekDuzinaOfseta = 1,
    ekStranaOfseta = 2,
    ekSecenje = 3,
    ekKraj = 4,
    ekOtkazano = 5,
};

// One run of the command. The steps depend on their order: Otvor fills the opening and the
// contour, which StranaOfseta and Seci then read.
class CKomandaOtvora
{
public:
    void Izvrsi()
    {
        int korak = ekOtvor;
        while (korak != ekKraj && korak != ekOtkazano)
            korak = Korak(korak);
    }

private:
    int Korak(int korak)
    {
        switch (korak)
        {
        case ekOtvor:
            return Otvor();
        case ekDuzinaOfseta:
            return DuzinaOfseta();
        case ekStranaOfseta:
            return StranaOfseta();
        case ekSecenje:
            Seci();
            return ekKraj;
        default:
            return ekOtkazano;
        }
    }

    int Otvor()
    {
        const int rezultat = UnesiOtvor(m_otvor);
        // Holes were removed instead of an opening being drawn, so the input is asked for again.
        if (rezultat == 11) return ekOtvor;
        if (rezultat != 1) return ekOtkazano;
        CPoliLinija3d obris;
        m_otvor.GetKaoPoli3d(-1, obris, Tol());
        m_graf.AddPoliLiniju3d(obris);
        if (!CProveraVelikihKoordinata::Provera(m_otvor.GetGabarit())) return ekOtkazano;
        // The contour is copied out because the offset changes only this copy; m_otvor stays as
        // drawn for its plane, the side test and the size test.
        m_kontura = *m_otvor.GetPovrsina2d().GetKontura();
        return ekDuzinaOfseta;
    }

    int DuzinaOfseta()
    {
        CString prompt;
        prompt.Format(L"\n%s:", gPyLang.Do(L"Duzina ofseta"));
        // Negative lengths are refused at the prompt, since the side is asked for separately.
        // Plain Enter returns RTNONE, counts as 0 and skips the side step.
        acedInitGet(RSG_NONEG, nullptr);
        m_dOfset = 0;
        const int rc = acedGetDist(nullptr, prompt, &m_dOfset);
        if (rc == RTNONE) m_dOfset = 0;
        if (rc != RTNORM && rc != RTNONE) return ekOtkazano;
        return m_dOfset == 0 ? ekSecenje : ekStranaOfseta;
    }

    int StranaOfseta()
    {
        CTacka tacka;
        int opcija = -1;
        int rc = RTNONE;
        // Enter without a point only repeats the prompt; a point or a cancel ends the loop.
        while ((rc = CAds::GetPoint3d(L"Strana ofseta", L"", opcija, tacka, nullptr)) == RTNONE)
            opcija = -1;
        if (rc != RTNORM) return ekOtkazano;
        tacka.Transformisi(m_otvor.GetInvTransform());
        const CTacka2d uRavni(tacka.GetX(), tacka.GetY());
        // The sign carries the chosen side: a length of 5 becomes 5 for a point inside the opening
        // and -5 for one outside, the same for every segment.
        const double d = m_otvor.GetPovrsina2d().PripadaTacka(uRavni, Tol()) ? m_dOfset : -m_dOfset;
        CArray<double, double> ofseti;
        for (int i = 0; i < m_kontura.BrojSegmenata(); ++i)
            ofseti.Add(d);
        CPoliLinija2d pomerena;
        if (!m_kontura.AdvancedOffsetKonture(ofseti, pomerena, Tol())) return ekOtkazano;
        m_kontura = pomerena;
        return ekSecenje;
    }

    void Seci()
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const double u = MetaraPoJedinici(mgr);
        const CGabarit2d g = m_otvor.GetPovrsina2d().GetGabarit();
        // The small addition makes a size of exactly the limit fail despite rounding: 30 units at
        // 0.001 m per unit give 0.03 m, which is refused.
        const double prag = kNajmanjiOtvor + 1e-9;
        if ((g.GetMaxTeme().GetX() - g.GetMinTeme().GetX()) * u <= prag ||
            (g.GetMaxTeme().GetY() - g.GetMinTeme().GetY()) * u <= prag)
        {
            acutPrintf(L"%s\n", gPyLang.Do(L"Otvor je previse mali."));
            return;
        }
        OCArray<NovaPovrsina> nove;
        std::vector<CId> isecene;
        // The walk only records pieces and ids. Meshes are added and removed after it, so the
        // drawing does not change while it is being walked.
        mrezeuravni::Obidji(mgr, m_otvor.GetTransform(),
                            [&](const CId& id, const ::CMreza& m, const CTransform& uRavanMreze)
                            {
                                CPoliLinija2d rupa(m_kontura);
                                // The contour is in the opening's plane coordinates and is moved
                                // into those of the mesh, on a copy, for each mesh anew.
                                rupa.Transformisi(CTransform2d(uRavanMreze));
                                const CPovrsina2d& oblast = m.GetOblast().GetPovrsinaPO().GetPovrsina2d();
                                if (CGabarit2d::Disjunktni(rupa.GetGabarit(), oblast.GetGabarit(), Tol()))
                                    return;
                                OCArray<CPovrsina2d> delovi;
                                OdnosPoliLinija odnos = OPL_DISJUNKTNE;
                                if (!CPovrsina2d::DodajRupu(oblast, rupa, delovi, odnos, Tol())) return;
                                isecene.push_back(id);
                                // A successful cut without pieces means nothing of the mesh is
                                // left; the entry without area creates no mesh, but the id above
                                // still has the old one removed.
                                if (delovi.GetSize() == 0) nove.Add(NovaPovrsina{CPovrsina2d(), id, false});
                                for (int i = 0; i < delovi.GetSize(); ++i)
                                    nove.Add(NovaPovrsina{delovi[i], id, true});
                            });
        // The new meshes come first because NapraviMrezu reads the data, plane and parent of the
        // cut mesh, which the second loop removes. A mesh cut into two pieces gives two entries
        // with the same id.
        for (int i = 0; i < nove.GetSize(); ++i)
            if (nove[i].m_bImaPovrsinu) NapraviMrezu(mgr, nove[i], u);
        for (const CId& id : isecene)
            mgr.removeent(id);
    }

    // A new mesh of the cut mesh's position over the piece, tiled and numbered.
    static void NapraviMrezu(CBaseManager& mgr, const NovaPovrsina& komad, double u)
    {
        const auto* isecena = dynamic_cast<const ::CMreza*>(mgr.getentR(komad.m_idMreze));
        if (!isecena) return;
        auto* p = dynamic_cast<CPozicijaMreze*>(mgr.getobjW(isecena->GetParent()));
        if (!p)
        {
            mgr.closeent(isecena);
            return;
        }
        auto* nova = new CMreza;
        nova->IskopirajBitnePodatke(*isecena);
        // The piece is in the plane coordinates of the cut mesh, so it must take over that mesh's
        // transformation to stay in place.
        nova->SetOblast(CPoplocanaOblast(
            CPovrsina3d(komad.m_povrsina, isecena->GetOblast().GetPovrsinaPO().GetTransform())));
        CPoplocavanje(*nova, *p, u, CPozicijaMreze::kTolerancijaPoplocavanja)
            .Poplocaj(nullptr, nullptr, nullptr);
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(nova, mgr);
        mgr.closeobj(p);
        mgr.closeent(isecena);
        // The section indices are generated on the mesh reopened by its new id, after the position
        // and the cut mesh are closed.
        if (auto* m = dynamic_cast<::CMreza*>(mgr.getentW(id)))
        {
            m->GenerisiIndexeSecenja();
            mgr.closeent(m);
        }
    }

    // The opening as drawn, never offset; its transformation defines the plane of the cut.
    CPovrsina3d m_otvor;
    CPoliLinija2d m_kontura;
    // The offset length as entered, in drawing units and without sign; 0 means no offset.
    double m_dOfset = 0;
    CAcadGlobalGraphObj m_graf;
};
} // namespace

int UnesiOtvor(CPovrsina3d& out)
{
    switch (CAds::GetPovrsina3d_ili_Opcija(out, ZA_PREVOD(L"Pravougaonik/Krug/Brisanje")))
    {
    case 1:
        return 1;
    case 2:
        // The removal's own result is dropped; 11 tells the caller to ask for an opening once
        // more.
        ObrisiRupeMreze();
        return 11;
    default:
        return 3;
    }
}

int ObrisiRupeMreze()
{
    OCArray<AcRxClass*> klase;
    klase.Add(::CMreza::desc());
    for (;;)
    {
        CTacka tacka;
        const CId id = CAds::SelectEntity(ZA_PREVOD(L"Selektujte rupu mreze"), klase, tacka);
        if (id.IsNull()) return 10;
        // Measured at each pick, because the user may have zoomed between two picks.
        const double sirina = SirinaOdabira();
        CBaseManager mgr(nullptr, etlLevel1);
        auto* m = dynamic_cast<::CMreza*>(mgr.getentW(id));
        if (!m) continue;
        CTacka2d probod;
        // Re-tiling follows only when a hole really went; a pick that misses leaves the mesh as it
        // was.
        if (ProbodUOblasti(*m, tacka, probod) && ObrisiRupeKod(*m, probod, sirina))
            mrezeuravni::Preplocaj(mgr, *m, MetaraPoJedinici(mgr));
        mgr.closeent(m);
    }
}

namespace KomandeMreza
{
void OMreza()
{
    CKomandaOtvora().Izvrsi();
}
} // namespace KomandeMreza
