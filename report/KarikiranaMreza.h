// The sketch of one cutting pattern of a mesh sheet in a cutting-plan cell: the sheet, the pieces
// cut from it with their marks and strokes, beside it one label line per piece and above it the
// number of sheets cut alike. Loaded from a cut sheet or the sample, laid out for a column width,
// then measured and drawn.
//
// Layout coordinates: x to the right, y up. The sheet is the rectangle (0, 0)-(S, -S / m_dOdnos)
// with S = (m_dSirina - 3 m_dMargina) 0.667; a piece point (x, y) lies at (y k, -x k) with
// k = S / (m_dDuzinaTable / m_dMetaraPoJedinici); the label list starts at (S + m_dMargina, 0).
#pragma once

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "classlib/Types.h"
#include "geometryzvx/areas/Povrsina2dSDuzimaSavijanja.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "host/ge/AcGeLineSeg3d.h"

#include <utility>

class AcDbObjectId;
class AcGiTextStyle;
class CDC;
class CDuz2d;
class CGfxContext;
class CMappingWorldDevice;
class CPoliLinija2d;
class CRect;
class CTablaIsecenaNaParcad;
struct SPlanSecenjaMreze;
struct LOGFONTW;

// One piece of the sheet: its area with bend lines (drawing units of the cutting plan, x across
// the sheet width, y along its length), mark, two dimensions (metres) and sub-number; m_nBroj -1,
// or a zero-based number that the label line shows plus 1.
struct CPovrsinaIDvaStringa
{
    CPovrsina2dSDuzimaSavijanja m_Povrsina;
    CString m_strOznaka;
    double m_dDimenzija1 = 0;
    double m_dDimenzija2 = 0;
    int m_nPodbroj = 0;
    int m_nBroj = -1;
};

class CKarikiranaMreza
{
public:
    // Appends the pieces of the cut sheet to the sketch. A plan whose sheet width, length or
    // metres per unit is not positive leaves the sketch unloaded; a piece whose id has no entry
    // in the plan is left out. Either is reported once on the command line.
    void SetFromCutSheet(const SPlanSecenjaMreze& plan, const CTablaIsecenaNaParcad& tabla);
    // The sheet 2.15 x 6.05 with the pieces "I-1" and "I-2".
    void SetSample();

    // Exactly one of the device context and the text style is given; the width is in its units
    // (a device context is laid out 2000 wide). The text size is not used. Returns 1.
    int Layout(CDC* pDC, double sirina, double visinaTeksta, AcGiTextStyle* stil, int jedinica,
               int brojDecimala);

    // Of the last layout, in the units of its width; 0 when not loaded and laid out.
    double GetHeight() const;
    double GetWidth() const;
    const CGabarit2d& GetExtents() const { return m_Gabarit; }

    // The rectangle keeps its top and width and gets the sketch's proportion. With a graphic
    // context its device context is used (pDC is ignored) and the pieces are drawn; without one
    // only the sheet, the count, the label list and the marks. Nothing for a sketch not laid out.
    void DrawInRect(CGfxContext* gc, CDC* pDC, CRect& rect, COLORREF bojaTable, COLORREF bojaParcadi,
                    COLORREF bojaKote, COLORREF bojaTeksta, int debljinaTable, int debljinaParcadi,
                    int debljinaKote) const;
    // Into the working drawing's model space, the extents' centre on the segment's midpoint: the
    // sheet on its layer, each piece's extents rectangle (unless the better plans are on) on the
    // extents layer, its contour, holes, stroke, mark and bend lines on the piece layer, then the
    // count and the label lines. The options and the dash scale of the bend lines are read from
    // the document; the style gets the text height. The current layer is the same afterwards.
    // Nothing for a sketch not loaded and laid out.
    void DrawMeshSketchToModelSpace(AcGiTextStyle& stil, AcGeLineSeg3d segment, AcDbObjectId slojTable,
                                    AcDbObjectId slojParcadi, AcDbObjectId slojGabarita, int bojaTable,
                                    int bojaParcadi, int bojaKote, int bojaTeksta) const;

    // The label line of piece i: mark, the two dimensions in the layout's unit and decimals.
    CString LabelLine(int i) const;

    bool IsLoaded() const { return m_bUcitan; }
    int GetJedinica() const { return m_nJedinica; }
    int GetBrojDecimala() const { return m_nBrojDecimala; }

    CArray<CPovrsinaIDvaStringa, const CPovrsinaIDvaStringa&> m_aParcad;
    double m_dDuzinaTable = 0;
    double m_dSirinaTable = 0;
    double m_dMetaraPoJedinici = 0;
    double m_dOdnos = 0;
    double m_dVisinaTeksta = 0;
    double m_dVisinaReda = 0;
    double m_dSirina = 0;
    double m_dVisina = 0;
    // 1: label lines show the second dimension first; set from the column before drawing.
    int m_bDrugaDimenzijaPrva = 1;
    CGabarit2d m_Gabarit;
    double m_dRazmera = 1.0;
    double m_dMargina = 0;
    double m_dRazmak = 0;
    int m_nBrojDecimala = 0;
    int m_nJedinica = 0;
    int m_nBrojTabli = 0;
    bool m_bRasporedjen = false;
    bool m_bUcitan = false;
    // The document's options, read when loaded and at every layout, so that drawing (also on
    // the page thread) reads no document: the better but slower cutting plans, bent meshes.
    int m_bBoljiPlan = 0;
    int m_bSavijanjeMreza = 0;

private:
    void CitajOpcijeDokumenta();
    // S and k of the layout.
    double SirinaTable() const;
    double RazmeraParcadi() const;

    void DrawSheetOutline(CDC* pDC, const CRect& rect, COLORREF boja, int debljina) const;
    void DrawPieces(CGfxContext* gc, const CRect& rect, COLORREF bojaParcadi, int debljinaParcadi,
                    COLORREF bojaKote, int debljinaKote) const;
    void DrawLabels(CDC* pDC, const CRect& rect, const LOGFONTW* font, COLORREF bojaOlovke,
                    COLORREF bojaTeksta, int debljina) const;
    void DrawPolyline2d(CDC* pDC, const CPoliLinija2d& poli, const CMappingWorldDevice& mapa, double k) const;
};

// Width and height of the text: with a device context its extent in the selected font (each at
// least 1), else with the text style (each at least 0.001).
std::pair<double, double> MeasureSketchText(CDC* pDC, const wchar_t* text, AcGiTextStyle* stil);

// The two strokes of a piece: the diagonals of its extents, from (min x, min y) to (max x, max y)
// and from (max x, min y) to (min x, max y), each from its first to its last crossing with the
// outline.
void GetPieceDiagonal(const CPoliLinija2d& kontura, CDuz2d& prvi, CDuz2d& drugi);
