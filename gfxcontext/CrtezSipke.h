// A reinforcement bar in a preview, as it looks in the drawing: hooks, end pointers with their
// labels, end circles, thread and coupler symbols and the layer symbol, sized from the bar
// settings.
#pragma once

#include "gfxcontext/CrtezEntiteta.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/DrawPrimitives.h"

#include <vector>

class CPoliLinija3d;

class GFXCONTEXT_API CCrtezSipke : public ACrtezEntiteta
{
public:
    CCrtezSipke();
    CCrtezSipke(CCrtezSipke const&) = default;
    CCrtezSipke& operator=(CCrtezSipke const&) = default;
    ~CCrtezSipke() override = default;

    // The geometry as drawn before the transform: made into lines, then bent with its hooks and
    // end pointers (not bent with a map of segments, which then holds).
    struct SSavijena
    {
        CGeometrijaSipke prava;
        CGeometrijaSipke savijena;
        OCArray<int> mapa;
        // The chord ends of the bent polyline, cut at the division angle ugaoTetiva: each bar
        // moves these under its transform rather than cutting its own arcs again.
        std::vector<CTacka> tetive;
        double ugaoTetiva = 0;
    };

    // Nothing without a context or a geometry.
    void Crtaj(CCmndGfxContext* gc) const override;
    // The bending Crtaj does for this drawing (a spiral is drawn unbent).
    void Savij(SSavijena& out) const;
    // True when the other drawing bends the same geometry object the same way, so that one
    // bending serves both.
    bool IstoSavijanje(CCrtezSipke const& drugi) const;
    void PostaviOlovku(int colorIndex);

    // Thread and coupler symbols drawn straight into a preview are sized from its extents
    // divided by this.
    static double DajDelilacGabaritaZaCrtanjeSimbola() { return 25; }
    // 10, 11 and 12 give thread kinds 1, 2 and 3; anything else 0.
    static int DajVrstuPokazivacaZaCrtanjeNavojaSpojnice(int tipPokazivaca);

    CGeometrijaSipke const* m_pGeometrija = nullptr;
    CTransform m_transform;
    // Divides every size from settings and from the hook fields.
    double m_dRazmera = 1.0;
    // Multiplies the symbol sizes from settings.
    double m_dFaktorSimbola = 1.0;
    // 0 straight, 1 and 2 hooks to opposite sides, 3 thread, 4 coupler.
    int m_eZavrsetakPocetka = 0;
    int m_ePokazivacPocetka = 0;
    int m_eZavrsetakKraja = 0;
    int m_ePokazivacKraja = 0;
    // The bending of this drawing made before (Savij), used in its place while set.
    SSavijena const* m_pSavijena = nullptr;
    // A map of a geometry already bent and marked: no hooks or pointers are added then.
    OCArray<int> const* m_pMapaSegmenata = nullptr;
    double m_dUgaoKuke = 0;
    double m_dDuzinaKuke = 0;
    double m_dPoluprecnikSipke = 0;
    double m_dPoluprecnikSavijanja = 0;
    // |n| layer marks, on one side for n > 0 and the other for n < 0.
    int m_nSlojSipke = 0;
    // Fraction of the length; negative: the geometry's default place.
    double m_dParametarSimvolaSloja = -1.0;
    pgLinija m_olovka;
    int m_bojaPokazivaca = 0xFFFFFF;
    int m_bPokazivacUSvojojBoji = 0;
    // Extents from the geometry with room for the end symbols, not from the drawing.
    int m_bRacunajGabarit = 0;
    int m_bojaSimbolaSloja = 0xFFFFFF;
    int m_bSimbolSlojaUSvojojBoji = 0;

private:
    void NacrtajSimvolSloja(CCmndGfxContext* gc, double k, CGeometrijaSipke const& geometrija) const;
    // The mark of the end P0, P1 the node next to it.
    void _NacrtajOznakuKraja(CCmndGfxContext* gc, CTacka const& P0, CTacka const& P1, int pokazivac,
                             double k) const;
    void _NacrtajNavojSpojnicu(CCmndGfxContext* gc, CGeometrijaSipke const& geometrija, bool naPocetku,
                               int zavrsetak, int pokazivac, double k) const;
    void _RacunajGabarit(CCmndGfxContext* gc, double k) const;
};
