// The command Sidmr: a picked mesh extended by a length along or across its reference sheet on
// the side of a point, confirmed in the anchorage dialog, and tiled anew.
#include "cmdmeshes/KomandaSidrenjaMreze.h"
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/MrezeURavni.h"
#include "cmdmeshes/ResursiMreza.h"
#include "cmdmeshes/SidrenjeMrezeDlg.h"
#include "command/core/Ads.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Mreza.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/EdInput.h"
#include "settings/EntityDrawSettings.h"

#include <cmath>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// The picked mesh's id; null when nothing or no mesh was picked.
CId IzaberiMrezu()
{
    CId id;
    int marker = 0;
    if (!mrezeuravni::IzaberiJedan(ZA_PREVOD(L"Odaberite mrezu"), id, marker)) return CId();
    CBaseManager mgr(nullptr, etlLevel1);
    S4Entity* e = mgr.getentW(id);
    // The picker can return an entity of another class, so the class is tested here and anything
    // but a mesh becomes the null id.
    const bool mreza = dynamic_cast<::CMreza*>(e) != nullptr;
    mgr.closeent(e);
    return mreza ? id : CId();
}
} // namespace

// Works by turning the contour and the point until the sheet's orientation lies along x. B and L
// are then plain x and y, and the chosen unit directions are turned back at the end.
int OdrediPravacSidrenja(const CTacka& tacka, const ::CMreza& m, CVektor2d& dirB, CVektor2d& dirL)
{
    const CPovrsina3d& oblast = m.GetOblast().GetPovrsinaPO();
    CTacka t(tacka);
    t.Transformisi(oblast.GetInvTransform());
    // Dropping z projects the point onto the area's plane, so a point picked above or below it
    // still gives a side.
    CTacka2d p(t.GetX(), t.GetY());
    // A copy, because the turning below must not reach the mesh's own contour.
    CPoliLinija2d kontura(*oblast.GetPovrsina2d().GetKontura());
    const CVektor o = m.GetRefTablaR().GetOrijentacija();
    double a = 0;
    CVektor2d(o.GetX(), o.GetY()).GetAlfa(a, Tol());
    CTransform2d okret;
    okret.Rotiraj(CTacka2d(0, 0), -a);
    kontura.Transformisi(okret);
    p.Transformisi(okret);
    // Taken after the turn, so the box is aligned with the sheet and not with the axes of the
    // plane.
    const CGabarit2d g = kontura.GetGabarit();
    // Example: for a box from (0,0) to (6,4) and the point (7,1), dx = 7 - 3 = 4 and dy = 1 - 2 =
    // -1. B then points to +x, L to -y, and the result is 1.
    const double dx = p.GetX() - (g.GetMinTeme().GetX() + g.GetMaxTeme().GetX()) / 2;
    const double dy = p.GetY() - (g.GetMinTeme().GetY() + g.GetMaxTeme().GetY()) / 2;
    CTransform2d nazad;
    nazad.Rotiraj(CTacka2d(0, 0), a);
    // A point exactly on a centre line counts as the negative side.
    CTacka2d b(dx > 0 ? 1 : -1, 0), l(0, dy > 0 ? 1 : -1);
    CTacka2d nula(0, 0);
    b.Transformisi(nazad);
    l.Transformisi(nazad);
    nula.Transformisi(nazad);
    dirB = CVektor2d(nula, b);
    dirL = CVektor2d(nula, l);
    // The distances are compared as they are, not in proportion to the box; equal ones give 0,
    // that is L.
    return std::fabs(dx) > std::fabs(dy) ? 1 : 0;
}

namespace KomandeMreza
{
void Sidmr()
{
    const CId id = IzaberiMrezu();
    if (id.IsNull()) return;
    CTacka tacka;
    int kraj = 0;
    // Every result but a plain point ends the command, with the mesh untouched.
    if (CAds::GetPoint3d(L"Izaberite tacku", ZA_PREVOD(L"Kraj"), kraj, tacka, nullptr) != RTNORM) return;
    CBaseManager mgr(nullptr, etlLevel1);
    const CDokument* d = CDokument::getR(mgr);
    const double u = d ? d->GetKolikoJeMetaraACADUnit() : 1.0;
    mgr.closeobj(d);

    CSidrenjeMrezeDlg dlg(nullptr);
    dlg.m_idMreze = id;
    {
        // The mesh is open only for reading here and is closed before the dialog; it is opened
        // again for writing once the dialog is confirmed.
        const auto* m = dynamic_cast<const ::CMreza*>(mgr.getentR(id));
        if (!m) return;
        CEditWithCmndGCSerijaMreze& pregled = dlg.m_pregled;
        pregled.m_bSidrenje = 1;
        pregled.m_nPravacSidrenja = OdrediPravacSidrenja(tacka, *m, pregled.m_pravacB, pregled.m_pravacL);
        // The overlaps are kept in metres and the dialog gets drawing units: 0.2 m at 0.001 m per
        // unit becomes 200.
        dlg.m_dPreklopB = m->GetPoplocavanje().GetDB() / u;
        dlg.m_dPreklopL = m->GetPoplocavanje().GetDL() / u;
        // The length offered first is the overlap of the direction just chosen, B or L.
        dlg.m_dDuzina = pregled.m_nPravacSidrenja == 1 ? dlg.m_dPreklopB : dlg.m_dPreklopL;
        pregled.m_nRezimIsticanja = 0;
        // Without a readable position the preview gets no mesh record, but the command goes on.
        if (const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(m->GetParent())))
        {
            pregled.m_istaknute.SetAt(m->GetParent().AsInt64(), 0);
            CEditMrezeData zapis(*m, p->GetB(), p->GetL());
            zapis.m_nKolicina1 = p->GetKolicina1();
            zapis.m_nKolicina2 = p->GetKolicina2();
            zapis.m_nKolicina3 = p->GetKolicina3();
            zapis.m_strStilKotiranja = m->GetStilKotiranja();
            // A negative own colour means that the mesh has none, so the general mesh colour from
            // the settings is shown.
            zapis.m_nBoja = m->GetSopstvenaBoja() >= 0 ? m->GetSopstvenaBoja()
                                                       : gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaMreze;
            pregled.m_mreze.Add(zapis);
            mgr.closeobj(p);
        }
        mgr.closeent(m);
    }
    // A zero length would change nothing, so it ends the command like a cancelled dialog.
    if (PrikaziDijalogMreza(dlg) != IDOK || dlg.m_dDuzina == 0) return;
    auto* m = dynamic_cast<::CMreza*>(mgr.getentW(id));
    if (!m) return;
    CPovrsina2d povrsina = m->GetOblast().GetPovrsinaPO().GetPovrsina2d();
    // The direction is read back from the preview, not from a value kept before the dialog, so the
    // state it has on closing decides.
    CVektor2d pravac =
        dlg.m_pregled.m_nPravacSidrenja == 1 ? dlg.m_pregled.m_pravacB : dlg.m_pregled.m_pravacL;
    double duzina = dlg.m_dDuzina;
    if (duzina < 0)
    {
        // A negative length means the opposite side: -150 along (1,0) becomes 150 along (-1,0), so
        // the extension gets a positive length.
        pravac = pravac * -1.0;
        duzina = -duzina;
    }
    if (povrsina.ProduziUZadatomPravcu(pravac, duzina, Tol()))
    {
        // Only the flat area is replaced in this copy, which keeps the mesh in its plane in space.
        CPovrsina3d oblast = m->GetOblast().GetPovrsinaPO();
        oblast.SetPovrsina2d(povrsina);
        m->GetOblast().SetPovrsinaPO(oblast);
        // Tiling comes after the new area is set, since the sheets have to cover the extended
        // contour; a failed extension leaves both the area and the sheets as they were.
        mrezeuravni::Preplocaj(mgr, *m, u);
    }
    mgr.closeent(m);
}
} // namespace KomandeMreza
