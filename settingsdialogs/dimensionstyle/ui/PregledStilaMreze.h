// The preview of the mesh style page: a tiled mesh labelled per sheet (or once on the area's
// diagonal), a second mesh of one sheet beside it and the mesh in cross section below, labelled
// in the current mesh style of the working copy. The geometry, the label values, the pens and
// the copy of the mesh text are taken once, when the page is made.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"

#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "gfxcontext/CrtezMreze.h"
#include "settings/EntityPropertyGroups.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"

class CCmndGfxContext;
class CDokumentStilKote;
class APoznavalacTekuceKonfiguracije;

class SETTINGSDIALOGS_API CPregledStilaMreze
{
public:
    CPregledStilaMreze();
    CPregledStilaMreze(const CPregledStilaMreze&) = delete;
    CPregledStilaMreze& operator=(const CPregledStilaMreze&) = delete;

    // Nothing without a style at the current row; the zoom-all collection is left as found.
    void Crtaj(CCmndGfxContext* gc, const CDokumentStilKote* stilovi, APoznavalacTekuceKonfiguracije* tekuca);

    // Read back by the tests.
    const CCrtezMreze& Plan() const { return m_plan; }
    const CCrtezMreze& Druga() const { return m_druga; }
    const CPoliLinija2d& LinijaPreseka() const { return m_linijaPreseka; }
    const CGabarit2d& Gabarit() const { return m_gabarit; }
    const epgTekstKote& Tekst() const { return m_tekst; }
    const CCrtezKoteSipkeSpirala& KotaPlana() const { return m_kotaPlana; }
    const CCrtezKoteSipkeStd& KotaPreseka() const { return m_kotaPreseka; }
    const CTacka2d& TackaTekstaPreseka() const { return m_tackaTekstaPreseka; }
    const CTacka2d& TackaSimbolaPreseka() const { return m_tackaSimbolaPreseka; }

private:
    double m_dRazmera = 1.0;
    double m_dFaktorTeksta = 3.0;
    epgTekstKote m_tekst;
    CCrtezMreze m_plan;
    CCrtezKoteSipkeSpirala m_kotaPlana;
    OCArray<CTacka2d> m_tackeKota;
    OCArray<CVektor2d> m_pravciKota;
    OCArray<int> m_indeksiSecenja;
    CTumacJezikaKote_Mreza m_tumacPlana;
    CCrtezMreze m_druga;
    CCrtezKoteSipkeSpirala m_kotaDruge;
    CTacka2d m_tackaKoteDruge;
    CVektor2d m_pravacKoteDruge;
    CTumacJezikaKote_Mreza m_tumacDruge;
    CPoliLinija2d m_linijaPreseka;
    CTacka2d m_tackaSimbolaPreseka;
    CTacka2d m_tackaTekstaPreseka;
    CVektor2d m_pravacLinijePreseka;
    CVektor2d m_pravacTekstaPreseka;
    CCrtezKoteSipkeStd m_kotaPreseka;
    CTumacJezikaKote_MrezaUPoprecnomPreseku m_tumacPreseka;
    CGabarit2d m_gabarit;
};
