// Draws the schematic sections of the footing previews into a preview's context: outlines, bars
// of a shape with their bends and hooks, and the bars of a three-segment series seen end-on.
#pragma once

#include "elementwizards/footing/FootingSketch.h"
#include "gfxcontext/CrtezSipke.h"
#include "settings/DrawPrimitives.h"

class APodaciOblikSipke;
class CCmndGfxContext;
class CGeometrijaSipke;
class CLinijaSerije;
class COblikovanjeArmatureItem;
class CPodaciTriSegmentaSerije;
class CTacka;

class CDrawHelper
{
public:
    // Reads the drawing's scale from the document (1 without one). The context and the pen are
    // not owned.
    CDrawHelper(CCmndGfxContext* gc, const pgLinija* olovka, double razmera);
    virtual ~CDrawHelper() = default;

    void DrawRectangle(double x, double y, double sirina, double visina);
    void DrawPadFootingOutline(const SFootingSketch& s);
    void DrawStripFootingOutline(const SFootingSketch& s);
    void DrawBarShape(const COblikovanjeArmatureItem& item, const APodaciOblikSipke& oblik,
                      const CPoliLinija2d& skica, bool sirinaPoPrecniku);
    // The bar drawing DrawBarShape draws, its geometry held in geometrija.
    CCrtezSipke BarShapeDrawing(const COblikovanjeArmatureItem& item, const APodaciOblikSipke& oblik,
                                const CPoliLinija2d& skica, bool sirinaPoPrecniku,
                                CGeometrijaSipke& geometrija) const;
    // The developed length in metres, the bent polyline in rezultat.
    double GetBarShapeLength(const CPoliLinija2d& skica, const COblikovanjeArmatureItem& item,
                             bool kaoUzengija, int kukaPocetak, int kukaKraj, CPoliLinija3d& rezultat) const;
    // The bars of each segment of the series line as dots, beside the base point by half their
    // diameter (to the other side with the record's direction flag).
    void DrawFootingCrossSectionSketch(const CTacka& baza, const CLinijaSerije& linija,
                                       const CPodaciTriSegmentaSerije& serija);
    // The centres DrawFootingCrossSectionSketch draws, one array per segment of the line.
    std::vector<OCArray<CTacka>> CrossSectionCentres(const CTacka& baza, const CLinijaSerije& linija,
                                                     const CPodaciTriSegmentaSerije& serija) const;

    double DrawingScale() const { return m_dRazmeraCrteza; }

protected:
    CCmndGfxContext* m_pGc;
    // Metres per drawing unit of the sketch.
    double m_dRazmera;
    const pgLinija* m_pOlovka;
    // The top line of an outline; none unless a derived drawer sets it.
    const pgLinija* m_pDrugaOlovka = nullptr;
    double m_dRazmeraCrteza = 1.0;

private:
    void Crtaj(const CPoliLinija2d& poli);
};
