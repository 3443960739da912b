// The command CPresek: the whole beam section chosen in its dialog, placed by the user and
// written into the drawing as representative stirrups, the concrete outline with its
// dimensions and the sections of the assigned bars.
#include "cmdsections/CeoPresekDlg.h"
#include "cmdsections/KomandePoprecnogPreseka.h"
#include "cmdsections/engine/MaterijalizujReprezenta.h"
#include "cmdsections/kernel/AutomatskiKotirajSipke.h"
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "command/core/PostavljanjePresecneGeomJig.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"

namespace
{
double RazmeraDokumenta()
{
    double razmera = 0;
    CBaseManager mgr;
    if (const CDokument* d = CDokument::getR(mgr))
    {
        razmera = d->GetRazmera();
        mgr.closeobj(d);
    }
    return razmera;
}

// The bar geometry of a stirrup polyline; a single straight tie gets the z axis as its plane.
CGeometrijaSipke Geometrija(const CPoliLinija3d& poli, const CToler& tol)
{
    CGeometrijaSipke g(poli);
    CDuz duz;
    CLuk luk;
    if (poli.BrojSegmenata() == 1 && poli.GetSegment(0, duz, luk, tol) == ASegment3d::SG_DUZ3D &&
        duz.GetVektor().Ortogonalan(CVektor::zVektor, tol))
        g.SetNormala(CVektor::zVektor, tol);
    return g;
}
} // namespace

void CPresek()
{
    CCeoPresekDlg dlg;
    if (dlg.Prikazi() != IDOK || !dlg.ImaUzengiju() || !(CCeoPresekDlg::gm_dRazmera > 0)) return;
    const CToler tol;
    const double k = RazmeraDokumenta() / CCeoPresekDlg::gm_dRazmera;
    if (!(k > 0)) return;

    CTransform presek(dlg.m_pregled.DajTransformaciju());
    OCArray<CPoliLinija3d> ose, savijene, oplata;
    OCArray<CId> pozicije;
    dlg.m_pregled.DajRaspored().DajUzengijeZaPrikaz(presek, ose, savijene, pozicije, tol);
    dlg.DajOplatuZaPostavljanje(presek, oplata);

    CPostavljanjePresecneGeomJig jig(savijene, oplata, k);
    if (!jig.DoIt()) return;
    CTransform razmera;
    razmera.Skaliraj(jig.GetTacku(), k);
    const CTransform polozaj = jig.GetTransform();

    OCArray<AcDbObjectId> ids;
    for (int i = 0; i < ose.GetSize() && i < pozicije.GetSize(); ++i)
    {
        CGeometrijaSipke g = Geometrija(ose[i], tol);
        g.Transformisi(polozaj);
        // No spacing comment: the scale reaches the stirrup through the scaling transform.
        MaterijalizujReprezenta(g, pozicije[i], 0, dlg.m_bSpecifikacija, razmera, ids, 1);
    }
    const OCArray<AcDbObjectId> uzengije = ids;
    dlg.MaterijalizujOplatuPreseka(presek, polozaj, razmera, ids);
    presek.DodajTransform(polozaj);
    if (!dlg.NapraviPreseke(presek, razmera, ids)) return;
    AutomatskiKotirajSipke(uzengije, 1);
}
