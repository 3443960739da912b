// The preview of the mesh pages: a sample mesh tiled with two sheets (the second cut by a
// slanted edge), a representative sheet beside it and the mesh drawn in cross section below,
// each labelled. The geometry and the copy of the drawing's default mesh style are built once,
// when the page is made; every paint takes the current mesh colours, dimension line and text.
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
#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"

class CCmndGfxContext;

namespace sp
{
class SETTINGSDIALOGS_API CPregledMreze
{
public:
    // Tiles the sample of the catalogue's first typical mesh (a default one without a
    // catalogue) and copies the drawing's default mesh style (the list's first without the
    // name; the built-in style without a drawing).
    CPregledMreze();
    CPregledMreze(const CPregledMreze&) = delete;
    CPregledMreze& operator=(const CPregledMreze&) = delete;

    // Draws the sample with the zoom-all collection off and offers its extents, widened by 5 %.
    void Crtaj(CCmndGfxContext* gc);

    // Read back by the tests.
    const CCrtezMreze& Plan() const { return m_plan; }
    const CCrtezMreze& Reprezent() const { return m_reprezent; }
    const CPoliLinija2d& LinijaPreseka() const { return m_linijaPreseka; }
    const CGabarit2d& Gabarit() const { return m_gabarit; }
    const epgTekstKote& RadniTekst() const { return m_radniTekst; }
    const CCrtezKoteSipkeStd& KotaPreseka() const { return m_kotaPreseka; }

private:
    double m_dRazmera = 1.0;
    double m_dFaktorTeksta = 2.0;
    epgTekstKote m_radniTekst;
    CPodaciStilaKote_Mreza m_stil;
    CGabarit2d m_gabarit;
    CCrtezMreze m_plan;
    CCrtezKoteSipkeSpirala m_kotaPlana;
    OCArray<CTacka2d> m_tackeKota;
    OCArray<CVektor2d> m_pravciKota;
    OCArray<int> m_indeksiSecenja;
    CTumacJezikaKote_Mreza m_tumacPlana;
    CCrtezMreze m_reprezent;
    CCrtezKoteSipkeSpirala m_kotaReprezenta;
    CTacka2d m_tackaKoteReprezenta;
    CVektor2d m_pravacKoteReprezenta;
    CTumacJezikaKote_Mreza m_tumacReprezenta;
    CPoliLinija2d m_linijaPreseka;
    CTacka2d m_tackaSimbolaPreseka;
    CTacka2d m_tackaTekstaPreseka;
    CVektor2d m_pravacLinijePreseka;
    CVektor2d m_pravacTekstaPreseka;
    CCrtezKoteSipkeStd m_kotaPreseka;
    CTumacJezikaKote_MrezaUPoprecnomPreseku m_tumacPreseka;
};
} // namespace sp
