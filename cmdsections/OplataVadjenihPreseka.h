// The formwork of sections extracted from drawn reinforcement: the outline about the cut
// stirrups or the spiral (with the slab when it can be attached) that the placement jig shows,
// and the outline entities with their dimensions after placement.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"
#include "host/DbObject.h"

class CId;
class CKotiranjeOplate;
class CPodaciSerijeZaPresek;
class CPoliLinija3d;
class CPostavljanjePresecneGeomJig;
class CTransform;
class CVadjenjePresekaPoduznaSerijaDlg;
class CVektor2d;

// The outline about the stirrups of the series at the dialog's distance and per-segment
// distances, with the slab when the dialog asks for one and it can be attached; empty when the
// formwork is not drawn or none results.
CMDSECTIONS_API void OplataZaJigSerija(OCArray<CPodaciSerijeZaPresek> const& serije,
                                       CVadjenjePresekaPoduznaSerijaDlg const& dlg,
                                       OCArray<CPoliLinija3d>& oplata);
// The circle about the spiral's section at the dialog's distance, with the slab as above.
CMDSECTIONS_API void OplataZaJigSpirale(CId const& spirala, CVadjenjePresekaPoduznaSerijaDlg const& dlg,
                                        OCArray<CPoliLinija3d>& oplata);

// The outline placed by the jig and scaled, written into model space (ids appended) and, when
// the dialog asks for dimensions, dimensioned after the dimension jig. A single circular
// stirrup without slab is dimensioned as a circle.
CMDSECTIONS_API void NapraviOplatuSerija(OCArray<CPodaciSerijeZaPresek> const& serije,
                                         CVadjenjePresekaPoduznaSerijaDlg const& dlg,
                                         CPostavljanjePresecneGeomJig const& jig, CTransform const& razmera,
                                         OCArray<AcDbObjectId>& ids);
// The same about a spiral, a circle exactly when no slab is attached.
CMDSECTIONS_API void NapraviOplatuSpirale(CId const& spirala, CVadjenjePresekaPoduznaSerijaDlg const& dlg,
                                          CPostavljanjePresecneGeomJig const& jig, CTransform const& razmera,
                                          OCArray<AcDbObjectId>& ids);

// What the formwork dimensioning is given after its jig: the jig's two offsets and sides, the
// flags of aligned and of circular dimensioning, the host style, the scale factor and the slab's
// position and sides (-1 without a slab).
struct SKoteOplateVadjenja
{
    double m_dXofset = 0.0;
    int m_nSleva = 0;
    double m_dYofset = 0.0;
    int m_nOdozdo = 0;
    int m_bPoravnaj = 0;
    int m_bKrug = 0;
    AcDbObjectId m_idStil;
    double m_dRazmera = 1.0;
    int m_nPolozajPloce = -1;
    int m_nStranePloce = -1;
};

// Runs the dimension jig over the created outlines (with the further polylines, may be null) and,
// when the user placed the lines, dimensions them; nothing on a cancel.
CMDSECTIONS_API void KotirajOplatuVadjenja(OCArray<CPoliLinija3d> const& oplata, CTransform const& t,
                                           CVektor2d const& pravac, int krug,
                                           OCArray<CPoliLinija3d> const* dodatne, AcDbObjectId const& stil,
                                           double razmera, int polozajPloce, int stranePloce,
                                           OCArray<AcDbObjectId>& ids);

// The dimensioning itself (`CKotiranjeOplate::Kotiraj` with the values); tests replace it.
extern CMDSECTIONS_API void (*gpfnKotirajOplatuVadjenja)(CKotiranjeOplate const& kote,
                                                         SKoteOplateVadjenja const& vrednosti,
                                                         OCArray<AcDbObjectId>& ids);
