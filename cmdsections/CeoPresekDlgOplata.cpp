// What the whole-section dialog gives the command after OK: the concrete outline for placing
// the section, the outline entities with their dimensions, and the bar sections.
#include "cmdsections/CeoPresekDlg.h"
#include "cmdsections/kernel/OplataOkoUzengija.h"
#include "cmdsections/kernel/OplataPreseka.h"
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "command/core/DodavanjeUModelSpace.h"
#include "command/typical/KomandaTipskaSipka.h"
#include "entitystore/PoprecniPresek.h"
#include "geometryzvx/primitives/Vektor2d.h"

// The return value counts only the outline itself: it is 1 even when the slab could not be added,
// so a caller that needs to know about the slab must read ploca.
int CCeoPresekDlg::DajOplatuZaPostavljanje(const CTransform& presek, OCArray<CPoliLinija3d>& oplata,
                                           bool* ploca) const
{
    oplata.RemoveAll();
    if (ploca) *ploca = false;
    const CRasporedSipkiPreseka& r = m_pregled.DajRaspored();
    if (!gm_bCrtaSe || r.m_aUzengije.GetSize() == 0) return 0;
    // The per-segment covers as the preview numbers them over its outline.
    CArray<double, double> ofseti;
    // The covers form one flat list, outline by outline and segment by segment, so the order of
    // the two loops matters. With outlines of 4 and 3 segments, segment 1 of the second outline
    // lands at index 5.
    const OCArray<CPoliLinija3d>& prikazana = m_pregled.DajOplatuBezPloce();
    for (int p = 0; p < prikazana.GetSize(); ++p)
        for (int s = 0; s < prikazana[p].BrojSegmenata(); ++s)
            ofseti.Add(m_pregled.DajOfsetSegmenta(p, s));
    if (!DajOplatuOkoUzengija(r.m_aUzengije, r.m_aPozicije, oplata, gm_dRastojanje, r.m_nTip, &ofseti, m_tol))
    {
        // Cleared so that a return of 0 goes with an empty oplata, whatever the failed call left
        // in it.
        oplata.RemoveAll();
        return 0;
    }
    for (int i = 0; i < oplata.GetSize(); ++i)
        oplata[i].Transformisi(presek);
    if (!gm_bPloca || oplata.GetSize() == 0) return 1;
    // The slab is tried on a copy, so a failed projection leaves the plain outline untouched.
    OCArray<CPoliLinija3d> saPlocom = oplata;
    if (ProjektujPolilinijeNaRavan(saPlocom, gm_dDebljinaPloce, gm_dDebljinaPloce, gm_nStranaPloce,
                                   gm_nObimPloce, m_tol))
    {
        oplata = saPlocom;
        if (ploca) *ploca = true;
    }
    return 1;
}

void CCeoPresekDlg::MaterijalizujOplatuPreseka(const CTransform& presek, const CTransform& polozaj,
                                               const CTransform& razmera, OCArray<AcDbObjectId>& ids) const
{
    OCArray<CPoliLinija3d> oplata;
    bool ploca = false;
    if (!gm_bCrtaSe || !DajOplatuZaPostavljanje(presek, oplata, &ploca) || oplata.GetSize() == 0) return;
    const CRasporedSipkiPreseka& r = m_pregled.DajRaspored();
    // The dialog's arrangement of a circular stirrup holds that one position.
    const bool krug = !ploca && r.m_bKruzna != 0;
    // The same t moves the outline and is handed to the dimensioning, so the two must not be given
    // different transforms.
    CTransform t(polozaj);
    t.DodajTransform(razmera);
    for (int i = 0; i < oplata.GetSize(); ++i)
    {
        oplata[i].Transformisi(t);
        MaterijalizujOplatu(oplata[i], ids, 0);
    }
    if (!gm_bKote) return;
    const CVektor2d pravac(1, 0);
    const CKotiranjeOplate kote(oplata, t, pravac, m_tol);
    CKotiranjeOplateJig jig(oplata, t, pravac, krug, m_tol, nullptr);
    // Cancelling here drops the dimensions only; the outline is already written and its ids stay
    // in ids.
    if (!jig.DoIt()) return;
    // The slab's side and extent are passed only when the slab was really added, not merely
    // switched on; -1 stands in otherwise.
    kote.Kotiraj(jig.GetXofset(), jig.GetSleva(), jig.GetYofset(), jig.GetOdozdo(), !krug, krug,
                 m_idStilDimenzija, razmera.GetScale(), ploca ? gm_nStranaPloce : -1,
                 ploca ? gm_nObimPloce : -1, &ids, m_tol, 0.0, 0);
}

bool CCeoPresekDlg::NapraviPreseke(const CTransform& presek, const CTransform& razmera,
                                   OCArray<AcDbObjectId>& ids) const
{
    CArray<AcDbObjectId> sve;
    for (int i = 0; i < ids.GetSize(); ++i)
        sve.Add(ids[i]);
    const bool uspeh = m_pregled.DajRaspored().NapraviPreseke(
        presek, razmera, (ETipKotiranjaPoprecnogPreseka)gm_nTipKotiranja, m_bSpecifikacija, gm_bGrupisi,
        m_strStilKote, sve, m_tol);
    // The engine appends behind the ids copied in. If 3 came in and sve ends with 5, only indices
    // 3 and 4 are added here.
    for (int i = ids.GetSize(); i < sve.GetSize(); ++i)
        ids.Add(sve[i]);
    return uspeh;
}
