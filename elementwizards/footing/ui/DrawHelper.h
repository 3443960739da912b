// Draws the schematic sections of the footing previews into a preview's context: outlines, bars
// of a shape with their bends and hooks, and the bars of a three-segment series seen end-on.
#pragma once

#include "elementwizards/footing/FootingSketch.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "gfxcontext/CrtezMultikote.h"
#include "gfxcontext/CrtezSipke.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityPropertyGroups.h"

#include <memory>

class APodaciOblikSipke;
class CCmndGfxContext;
class CGeometrijskiPodaciZaKotiranjeSerije;
class CGeometrijaSipke;
class CLinijaSerije;
class COblikovanjeArmatureItem;
class CPodaciTriSegmentaSerije;
class CTacka;

// A label drawing with its own copies of the settings it points to.
template <class TCrtez> struct SCrtezOznake
{
    epgKotnaLinija m_linija;
    epgTekstKote m_tekst;
    TCrtez m_crtez;
};

// One series label: its dimensioning numbers, style name, the two names it shows, the bar
// length in metres, the position number, the size factor, the dimensioned point, the text start,
// the text direction and the element direction.
struct SOznakaSerije
{
    const CGeometrijskiPodaciZaKotiranjeSerije* m_pKotiranje = nullptr;
    CString m_strStil;
    CString m_strOznakaCelika;
    CString m_strOznaka;
    double m_dDuzinaSipke = 0;
    int m_nPozicija = 0;
    double m_dFaktor = 1;
    CTacka m_tA;
    CTacka m_tB;
    CVektor m_vPravac{1, 0, 0};
    CVektor m_vSmer{1, 0, 0};
};

// The bar labels of one multi-leader label: one row a point.
struct SOznakeSipki
{
    double m_dFaktor = 1;
    // Text heights from the first point up to the text line.
    double m_dPomak = 0;
    CString m_strStil;
    CString m_strOznakaCelika;
    OCArray<CString> m_oznake;
    OCArray<int> m_pozicije;
    OCArray<int> m_komadi;
    OCArray<double> m_duzine;
    OCArray<CTacka> m_tacke;
};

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

    // The label of a series in cross section and in plan: the standard bar dimension between
    // the two points, its lines from the style's templates (the pair with intermediate
    // dimensions when the style writes them). Nothing without a document or a style.
    void DrawSeriesLabelSection(const SOznakaSerije& o);
    void DrawSeriesLabelPlan(const SOznakaSerije& o);
    // The labels of bar positions, one leader from each point, under the named bar style (the
    // first when the name is not there). A style that joins labels labels equal positions once,
    // with the pieces of all of them.
    void DrawBarLabels(const SOznakeSipki& o);
    // What the label functions draw.
    std::unique_ptr<SCrtezOznake<CCrtezKoteSipkeStd>> SeriesLabelDrawing(const SOznakaSerije& o,
                                                                         bool presek) const;
    std::unique_ptr<SCrtezOznake<CCrtezMultikote>> BarLabelsDrawing(const SOznakeSipki& o) const;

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
    void CrtajOznakuSerije(const SOznakaSerije& o, bool presek);
};
