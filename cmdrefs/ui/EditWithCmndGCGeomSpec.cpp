#include "cmdrefs/ui/EditWithCmndGCGeomSpec.h"
#include "cmdrefs/ui/DlgUregjivanjePojedinacnogaSpec.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Instanca.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Specifikator.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"

#include <numbers>

void CEditWithCmndGCGeomSpec::Draw()
{
    const CDlgUregjivanjePojedinacnogaSpec* d = m_pDlg;
    if (!d) return;
    CPoliLinija3d slika;
    const CToler& tol = CToler::gDefltTol;
    CBaseManager mgr;
    TOtvoreno<const CSpecifikator> s{mgr, d->m_idSpecifikatora};
    if (!s) return;
    TOtvoreno<const AInstanca> instanca{mgr, s->GetEntity()};
    TOtvoreno<const APozicijaSipke> pozicija{mgr, instanca ? instanca->GetParent() : CId()};
    CGeometrijaSipke g;
    if (!CSpecifikator::GetKanonskuGeometriju(g, instanca ? &*instanca : nullptr,
                                              pozicija ? &*pozicija : nullptr))
        return;
    g.Transformisi(d->m_trTekuca);
    if (g.GetTip() == tgsPoli && g.GetPoliLinija3d().DaLiJeLinija(tol)) g.SetNormala(CVektor::zVektor, tol);

    CTransform T;
    if (!d->m_b3D)
    {
        // The new turn about the centre of the picture as the specifier places it.
        T = s->GetTransform();
        CGeometrijaSipke postavljena = g;
        postavljena.PoliLinearizuj();
        postavljena.Transformisi(T);
        const CTacka centar = postavljena.GetPoliLinija3d().GetGabarit().GetCentar();
        T.Rotiraj(centar, CVektor::zVektor, d->m_dNoviUgao - d->m_dStariUgao);
        if ((d->m_bNoviObrt != 0) != (d->m_bStariObrt != 0))
            T.Rotiraj(centar, CVektor::xVektor, std::numbers::pi);
    }
    CSpecifikator::ModifikujGeometriju(g, s->GetEntity(), instanca ? instanca->GetPrikazZaobljen() : 0, T,
                                       nullptr, 0, nullptr);
    g.PoliLinearizuj();
    slika = g.GetPoliLinija3d();
    if (slika.BrojCvorova() == 0) return;
    CTransform u;
    u.Transliraj(d->m_centar - slika.GetGabarit().GetCentar());
    slika.Transformisi(u);
    Nacrtaj(slika, BojaSlike(pozicija ? &*pozicija : nullptr));
}
