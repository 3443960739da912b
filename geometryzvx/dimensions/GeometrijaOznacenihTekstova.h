// The geometry of texts with marked pieces (a position number inside a circle, a frame, a
// diamond or an octagon): the room the marks need along and across the text, the height of a
// marked text line and the outlines of the marks.
#pragma once

#include "classlib/CArray.h"
#include "geometryzvx/dimensions/GeometrijaFonta.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/dimensions/PravciTekstova.h"
#include "settings/TipSimbolaTekstaKote.h"

class CPoliLinija2d;
class CTacka2d;

class GEOMETRYZVX_API CGeometrijaOznacenihTekstova : public CPravciTekstova
{
public:
    // The height of the marked font that a mark encloses; any other value counts as 0.
    enum EMetodOznacavanja
    {
        eVisinaVelikihSlova = 0, // ascent less internal leading
        eVisinaCeleLinije = 1,   // ascent and descent
    };

    // faktor scales the mark against one character cell of the marked font.
    CGeometrijaOznacenihTekstova(CGeometrijaFonta const& normalni, CGeometrijaFonta const& oznaceni,
                                 CVektor2d const& pravac, bool strana, double faktor, int citljiv);
    CGeometrijaOznacenihTekstova(CGeometrijaOznacenihTekstova const&) = default;
    CGeometrijaOznacenihTekstova& operator=(CGeometrijaOznacenihTekstova const&) = default;

    double RazmakHorz() const { return m_dRazmakHorz; }
    double RazmakVertNormal() const { return m_dRazmakVertNormal; }
    double RazmakVertOznacen() const { return m_dRazmakVertOznacen; }
    // The mark's radius and a tenth of it.
    double PomerajCentraKruga() const;
    // The extent of a marked text line on the side of the side flag.
    double VertikalniGabarit() const;
    // The outline of the mark around a piece from pocetak to kraj, n marked characters long,
    // and for the crossed kinds a line through it; false, nothing, for a kind without a mark.
    bool PoliLinijaOznake(STipSimbolaTekstaKote::ETipSimbola tip, double n, CTacka2d const& pocetak,
                          CTacka2d const& kraj, CArray<CPoliLinija2d, CPoliLinija2d const&>& oznake) const;

private:
    static const double s_FaktorHorzRazmaka;
    static const double s_FaktorVertRazmaka;

    static double DajPoluprecnikKruga(double h, double w, double k, double f);
    static double DajVisinuOznacenogFonta(CGeometrijaFonta const& font, EMetodOznacavanja metod);
    static void DajRazmakeZbogOznacavanja(CGeometrijaFonta const& normalni, CGeometrijaFonta const& oznaceni,
                                          bool strana, EMetodOznacavanja metod, double f, double& horz,
                                          double& vertNormal, double& vertOznacen, double& pomerajCentra);
    static bool DajPoliLinijuOznake(STipSimbolaTekstaKote::ETipSimbola tip, CTacka2d const& centar,
                                    CVektor2d const& pravac, double h, double w, double n, double f,
                                    CArray<CPoliLinija2d, CPoliLinija2d const&>& oznake);

    CGeometrijaFonta m_NormalniFont;
    CGeometrijaFonta m_OznaceniFont;
    double m_dFaktor;
    EMetodOznacavanja m_eMetod;
    double m_dRazmakHorz;
    double m_dRazmakVertNormal;
    double m_dRazmakVertOznacen;
    double m_dPomerajCentra;
};
