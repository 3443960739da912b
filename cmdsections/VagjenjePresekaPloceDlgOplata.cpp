// The slab section's formwork after placement: its outline entity and dimensions.
#include "cmdsections/VagjenjePresekaPloceDlg.h"
#include "cmdsections/OplataVadjenihPreseka.h"
#include "command/core/DodavanjeUModelSpace.h"
#include "command/core/PostavljanjePresecneGeomJig.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

void CVagjenjePresekaPloceDlg::NapraviOplatu(CPostavljanjePresecneGeomJig const& jig,
                                             CTransform const& presek, CTransform const& razmera,
                                             OCArray<AcDbObjectId>& ids,
                                             OCArray<CPoliLinija3d>& oplateSerija) const
{
    if (!gm_bCrtaSe) return;
    CTransform t(jig.GetTransform());
    t.DodajTransform(razmera);
    OCArray<CPoliLinija3d> oplata;
    oplata.Add(CPoliLinija3d());
    DajKonturuOplate(oplata[0]);
    oplata[0].Transformisi(presek);
    oplata[0].Transformisi(t);
    MaterijalizujOplatu(oplata[0], ids, 0);
    for (int i = 0; i < oplateSerija.GetSize(); ++i)
        oplateSerija[i].Transformisi(t);
    if (!gm_bKote) return;
    CVektor2d pravac;
    pravac.SetPolar(1, 0);
    pravac.Transformisi(CTransform2d(presek));
    KotirajOplatuVadjenja(oplata, t, pravac, 0, &oplateSerija, m_idStilDimenzija, razmera.GetScale(), -1, -1,
                          ids);
}
