// The sketch of one cut mesh sheet in a cutting-plan cell: loaded from a cut sheet or the
// sample, laid out for a column width, then measured and drawn. This form keeps the sheet's size
// and count and lays itself out as a box 0.4 times as high as it is wide.
#pragma once

#include "classlib/Types.h"
#include "host/ge/AcGeLineSeg3d.h"

class AcDbObjectId;
class AcGiTextStyle;
class CDC;
class CGfxContext;
class CRect;
class CTablaIsecenaNaParcad;
struct SPlanSecenjaMreze;

class CKarikiranaMreza
{
public:
    void SetFromCutSheet(const SPlanSecenjaMreze& plan, const CTablaIsecenaNaParcad& tabla);
    void SetSample();

    // Exactly one of the device context and the text style is given; the width is in its units.
    int Layout(CDC* pDC, double sirina, double visinaTeksta, AcGiTextStyle* stil, int jedinica,
               int brojDecimala);

    // Of the last layout; 0 when empty or not laid out.
    double GetHeight() const;
    double GetWidth() const;

    // The rectangle's bottom follows from its width and the sketch's proportion; with a graphic
    // context its device context is borrowed and released here.
    void DrawInRect(CGfxContext* gc, CDC* pDC, CRect& rect, COLORREF boja1, COLORREF boja2, COLORREF bojaKote,
                    COLORREF bojaTeksta, int debljina1, int debljina2, int debljinaKote) const;
    void DrawMeshSketchToModelSpace(AcGiTextStyle& stil, AcGeLineSeg3d segment, AcDbObjectId slojTable,
                                    AcDbObjectId slojParcadi, AcDbObjectId slojGabarita, int boja1, int boja2,
                                    int bojaKote, int bojaTeksta, int flag1, int flag2) const;

    bool IsLoaded() const { return m_bUcitan; }
    int GetJedinica() const { return m_nJedinica; }
    int GetBrojDecimala() const { return m_nBrojDecimala; }

    double m_dDuzinaTable = 0;
    double m_dSirinaTable = 0;
    int m_nBrojTabli = 0;
    // 1: label lines show the second dimension first; set from the column before drawing.
    int m_bDrugaDimenzijaPrva = 1;

private:
    double m_dSirina = 0;
    int m_nJedinica = 0;
    int m_nBrojDecimala = 0;
    bool m_bRasporedjen = false;
    bool m_bUcitan = false;
};
