/*
 * Computes the formwork outline in two variants, one for a series of stirrups and one for a
 * spiral, and both pass through the same optional slab step. The OplataZaJig functions return the
 * outline as computed, while the Napravi functions compute it afresh, transform it, write it
 * through MaterijalizujOplatu and then start the dimensioning. The bool handed between the steps
 * tells only whether a slab was attached; whether there is an outline at all is read from the
 * array's size. Dimensioning runs a second jig and passes its answers on through a replaceable
 * function pointer.
 */
#include "cmdsections/OplataVadjenihPreseka.h"
#include "cmdsections/VadjenjePresekaPoduznaSerijaDlg.h"
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "cmdsections/kernel/OplataOkoUzengija.h"
#include "cmdsections/kernel/OplataPreseka.h"
#include "command/core/DodavanjeUModelSpace.h"
#include "command/typical/KomandaTipskaSipka.h"
#include "command/core/PostavljanjePresecneGeomJig.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/S4Entity.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor2d.h"

namespace
{
typedef CVadjenjePresekaPoduznaSerijaDlg Dlg;

void Kotiraj(CKotiranjeOplate const& kote, SKoteOplateVadjenja const& v, OCArray<AcDbObjectId>& ids)
{
    kote.Kotiraj(v.m_dXofset, v.m_nSleva, v.m_dYofset, v.m_nOdozdo, v.m_bPoravnaj, v.m_bKrug, v.m_idStil,
                 v.m_dRazmera, v.m_nPolozajPloce, v.m_nStranePloce, &ids, CToler::gDefltTol, 0.0, 0);
}

// The slab of the dialog on a copy of the outlines, which replaces them when it is attached.
bool DodajPlocu(OCArray<CPoliLinija3d>& oplata)
{
    // False here does not mean failure: the outline stays as it was and is still drawn, only
    // without a slab.
    if (!Dlg::gm_bPloca || oplata.GetSize() == 0) return false;
    // The projection works on a copy, so whatever a failed call leaves there is dropped and the
    // plain outline survives.
    OCArray<CPoliLinija3d> saPlocom = oplata;
    if (!ProjektujPolilinijeNaRavan(saPlocom, Dlg::gm_dDplLevo, Dlg::gm_dDplDesno, Dlg::gm_nPolozajPloce,
                                    Dlg::gm_nStranePloce, CToler::gDefltTol))
        return false;
    oplata = saPlocom;
    return true;
}

bool OplataSerija(OCArray<CPodaciSerijeZaPresek> const& serije, Dlg const& dlg,
                  OCArray<CPoliLinija3d>& oplata)
{
    // Cleared before the test of gm_bCrtaSe, so that an array reused by the caller comes back
    // empty when no formwork is wanted.
    oplata.RemoveAll();
    if (!Dlg::gm_bCrtaSe) return false;
    if (!DajPresekOplateU2d(serije, oplata, dlg.DajRastojanjeOplate(), &dlg.m_pregled.DajOfsete(),
                            CToler::gDefltTol))
    {
        // False with an empty array means no formwork, false with a filled one means formwork
        // without a slab. Clearing here keeps the two apart.
        oplata.RemoveAll();
        return false;
    }
    return DodajPlocu(oplata);
}

// Follows the same contract as OplataSerija, but passes a single distance and no per-segment ones.
bool OplataSpirale(CId const& spirala, Dlg const& dlg, OCArray<CPoliLinija3d>& oplata)
{
    oplata.RemoveAll();
    if (!Dlg::gm_bCrtaSe) return false;
    if (!GetPresekSpiraleUPreseku(spirala, oplata, dlg.DajRastojanjeOplate(), CToler::gDefltTol))
    {
        oplata.RemoveAll();
        return false;
    }
    return DodajPlocu(oplata);
}

// The bar of the first series' position is a circle.
bool PrvaJeKruzna(OCArray<CPodaciSerijeZaPresek> const& serije)
{
    if (serije.GetSize() == 0) return false;
    CBaseManager mgr;
    // Goes from the series entity to its parent position and closes the first before opening the
    // second. A null id or a failed open at either step ends in false.
    S4Entity const* serija = serije[0].m_idSerije.IsNull() ? nullptr : mgr.getentR(serije[0].m_idSerije);
    CId const pozicija = serija ? serija->GetParent() : CId();
    if (serija) mgr.closeent(serija);
    if (pozicija.IsNull()) return false;
    S4Object const* o = mgr.getobjR(pozicija);
    auto const* p = dynamic_cast<APozicijaSipke const*>(o);
    // Evaluated while the object is still open, because p points into it. A parent that is not an
    // APozicijaSipke gives a null p and so false.
    bool const krug = p && p->GetGeometrijuSipke().GetTip() == tgsKrug;
    if (o) mgr.closeobj(o);
    return krug;
}

// Placed by P and then scaled, written, and dimensioned when the dialog asks for it.
void Napravi(OCArray<CPoliLinija3d>& oplata, bool ploca, bool krug, Dlg const& dlg,
             CPostavljanjePresecneGeomJig const& jig, CTransform const& razmera, OCArray<AcDbObjectId>& ids)
{
    // One transformation carries both the placement and the scale. It moves the outlines and is
    // also handed to the dimensioning, which receives the outlines already transformed.
    CTransform t(jig.GetTransform());
    t.DodajTransform(razmera);
    for (int i = 0; i < oplata.GetSize(); ++i)
    {
        oplata[i].Transformisi(t);
        MaterijalizujOplatu(oplata[i], ids, 0);
    }
    if (oplata.GetSize() == 0 || !Dlg::gm_bKote) return;
    CVektor2d pravac;
    pravac.SetPolar(1, 0);
    // The dialog keeps its slab settings even when no slab could be attached, so ploca decides
    // whether they or -1 are passed. The scale comes from razmera alone, not from the combined t.
    KotirajOplatuVadjenja(oplata, t, pravac, krug ? 1 : 0, nullptr, dlg.m_idStilDimenzija, razmera.GetScale(),
                          ploca ? Dlg::gm_nPolozajPloce : -1, ploca ? Dlg::gm_nStranePloce : -1, ids);
}
} // namespace

void (*gpfnKotirajOplatuVadjenja)(CKotiranjeOplate const&, SKoteOplateVadjenja const&,
                                  OCArray<AcDbObjectId>&) = Kotiraj;

void OplataZaJigSerija(OCArray<CPodaciSerijeZaPresek> const& serije,
                       CVadjenjePresekaPoduznaSerijaDlg const& dlg, OCArray<CPoliLinija3d>& oplata)
{
    // The slab flag is dropped, since the caller needs only the polylines.
    OplataSerija(serije, dlg, oplata);
}

void OplataZaJigSpirale(CId const& spirala, CVadjenjePresekaPoduznaSerijaDlg const& dlg,
                        OCArray<CPoliLinija3d>& oplata)
{
    OplataSpirale(spirala, dlg, oplata);
}

void NapraviOplatuSerija(OCArray<CPodaciSerijeZaPresek> const& serije,
                         CVadjenjePresekaPoduznaSerijaDlg const& dlg, CPostavljanjePresecneGeomJig const& jig,
                         CTransform const& razmera, OCArray<AcDbObjectId>& ids)
{
    OCArray<CPoliLinija3d> oplata;
    const bool ploca = OplataSerija(serije, dlg, oplata);
    if (oplata.GetSize() == 0) return;
    // Only the first series is examined. With a slab the outline is no longer a plain circle, so
    // the test is skipped and no entity is opened.
    const bool krug = !ploca && PrvaJeKruzna(serije);
    Napravi(oplata, ploca, krug, dlg, jig, razmera, ids);
}

void NapraviOplatuSpirale(CId const& spirala, CVadjenjePresekaPoduznaSerijaDlg const& dlg,
                          CPostavljanjePresecneGeomJig const& jig, CTransform const& razmera,
                          OCArray<AcDbObjectId>& ids)
{
    OCArray<CPoliLinija3d> oplata;
    const bool ploca = OplataSpirale(spirala, dlg, oplata);
    if (oplata.GetSize() == 0) return;
    // No lookup is needed for a spiral: its outline is a circle unless a slab has been joined to
    // it.
    Napravi(oplata, ploca, !ploca, dlg, jig, razmera, ids);
}

void KotirajOplatuVadjenja(OCArray<CPoliLinija3d> const& oplata, CTransform const& t, CVektor2d const& pravac,
                           int krug, OCArray<CPoliLinija3d> const* dodatne, AcDbObjectId const& stil,
                           double razmera, int polozajPloce, int stranePloce, OCArray<AcDbObjectId>& ids)
{
    // Built from the same outlines, transformation, direction and tolerance as the jig, so the
    // offsets and sides the user picks there apply to this object.
    const CKotiranjeOplate kote(oplata, t, pravac, CToler::gDefltTol);
    CKotiranjeOplateJig jig(oplata, t, pravac, krug, CToler::gDefltTol, dodatne);
    // A cancel loses only the dimensions. Outlines written earlier by Napravi stay in the model
    // and in ids.
    if (!jig.DoIt()) return;
    SKoteOplateVadjenja v;
    v.m_dXofset = jig.GetXofset();
    v.m_nSleva = jig.GetSleva();
    v.m_dYofset = jig.GetYofset();
    v.m_nOdozdo = jig.GetOdozdo();
    // The two flags exclude each other: krug 0 gives aligned 1 and circular 0, krug 1 gives
    // aligned 0 and circular 1.
    v.m_bPoravnaj = !krug;
    v.m_bKrug = krug;
    v.m_idStil = stil;
    v.m_dRazmera = razmera;
    v.m_nPolozajPloce = polozajPloce;
    v.m_nStranePloce = stranePloce;
    gpfnKotirajOplatuVadjenja(kote, v, ids);
}
