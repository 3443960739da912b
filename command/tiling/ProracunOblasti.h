// Area computation of a slab tiling: for each bar direction of the input, the area in the
// working frame of that direction (bars along +y), its neighbouring segments of equal data
// merged, and its pieces to tile, bounded by Y limits (vertical cuts through the vertices and
// the x extremes of arcs) and by the boundary. Everything runs in the constructor and is
// written back into the input.
#pragma once

#include "command/CommandApi.h"
#include "command/tiling/GranicnaKontura.h"
#include "classlib/CArray.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <memory>
#include <utility>
#include <vector>

class CPodaciZaPoplSerSipki;
class CStabloGabarita;

class COMMAND_API CProracunOblasti
{
public:
    // bUspeh is false when the working frame of a tiled direction cannot be built; that
    // direction's pieces are then emptied.
    CProracunOblasti(bool& bUspeh, CPodaciZaPoplSerSipki* pPodaci);
    CProracunOblasti(CProracunOblasti const&) = delete;
    CProracunOblasti& operator=(CProracunOblasti const&) = delete;
    ~CProracunOblasti();

private:
    // Reads the limits in tests.
    friend struct ProracunOblastiUvid;

    bool Proracunaj();
    bool OrtoTransformisi();
    void IspeglajIsteSegmente();
    void NadjiYGranice();
    void NadjiSveGranicneKonture();
    // The union of the run of touching limits at the x of limit i; n counts them.
    CDuz2d NadjiUkupnuYGranicu(int i, int& n);
    void NadjiGrKonture(int i, CDuz2d const& granica, bool bUkupna, bool bMesovito, bool bObeUkupne);
    // bBezRupa: the piece is known to hold no node of a hole.
    bool DodajGrKont(CPoliLinija2d kontura, bool bBezRupa = false);
    bool ImaVarijabilne();

    // The boundary segments of m_povrsina (outline, then holes) and their box tree.
    void PripremiGranicu();
    // Indices of the boundary segments that touch or cross d, in boundary order.
    void SegmentiKojiDodiruju(CDuz2d const& d, std::vector<int>& nadjeni) const;
    // The candidate closed from the segments; false when one is refused, it stays open or
    // an arc holds an x extreme inside it.
    bool Kandidat(std::initializer_list<CSegment2d const*> segmenti, CPoliLinija2d& kontura) const;
    // A node of a hole lies inside the piece.
    bool SadrziRupu(CPoliLinija2d const& kontura) const;
    // Whether the piece shares interior with hole h.
    bool PreklapaRupu(CPoliLinija2d const& kontura, int h) const;
    void UkloniDuplikate();
    void PodeliPromenljive();

    CPovrsina2d m_povrsina;
    CVektor2d m_vekNormala;
    CVektor2d m_vekPravac;
    CTransform2d m_trOrto;
    double m_dYDole = 0.0;
    double m_dYGore = 0.0;
    CArray<CDuz2d, CDuz2d const&> m_arrYGranice;
    CArray<CGranicnaKontura, CGranicnaKontura const&>* m_pGrKont;
    CArray<CGranicnaKontura, CGranicnaKontura const&> m_arrGrKont1;
    CArray<CGranicnaKontura, CGranicnaKontura const&> m_arrGrKont2;
    OCArray<CGranicnaKontura>* m_pIzlaz;
    CPodaciZaPoplSerSipki* m_pPodaci;

    std::vector<std::unique_ptr<CSegment2d>> m_granica;
    std::unique_ptr<CStabloGabarita> m_stabloGranice;
    std::unique_ptr<CStabloGabarita> m_stabloRupa;
    // The total limits found so far by their first limit; a count of 0 when not yet found.
    std::vector<std::pair<int, CDuz2d>> m_ukupne;
};
