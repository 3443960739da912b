// A grid cell that draws the shape of a bar position scaled to the cell, the polylines of its
// threaded ends, and small text boxes in the corners for the marks of the position.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "uicontrols/grid/GridCell.h"

class APozicijaSipke;
class CGfxContext;
struct SPozInfo;

class COMMAND_API CGridCellOblikPoz : public CGridCell
{
    DECLARE_DYNCREATE(CGridCellOblikPoz)

public:
    // The mark bits.
    enum
    {
        kOzn3d = 1,
        kOznPosebnoOblikovanje = 2,
        kOznPrekoracenaDuzina = 4,
        kOznZadataDuzina = 8,
        kOznGreskaOblikovanja = 16,
        kOznZadatPolozaj = 32,
        kOznPolarno = 64,
        kOznPrecnik = 128,
        kOznPopravkaDuzine = 256,
    };

    CGridCellOblikPoz();
    ~CGridCellOblikPoz() override;

    static void PozInfoToFlags(SPozInfo const& info, int& flags);
    void SetPoli(CPoliLinija3d const& shape, int flags);
    void PostaviPoli3dZaNavoje(OCArray<CPoliLinija3d> const& threads);
    // The position's shape in an isometric view on white, its thread and coupler symbols and
    // the marks 3D, special shaping, length over (staje false) or given (zadata), shaping error
    // and given schedule position, with dodatne added; returns the marks.
    int PostaviPoziciju(APozicijaSipke& p, bool staje, bool zadata, int dodatne);
    int DajOznake() const { return m_nOznake; }

    BOOL Draw(CDC* dc, int row, int column, CRect rect, BOOL erase = TRUE) override;

    // 1: a shape that does not lie in a plane is shown in its best 3D view.
    void SetCrtaj3DSipkeUIzometriji(int prostorni) { m_bProstorniPrikaz = prostorni; }
    int m_bProstorniPrikaz = 0;

private:
    void Crtaj(CGfxContext* gc);
    // Draws a mark box; false when the flag is not set, so nothing was drawn.
    void Oznaka(CGfxContext* gc, CString const& tekst, int mesto, int ugao);
    bool Izabrana() const;

    CGfxContext* m_pGC = nullptr;
    int m_nPozadina = -1;
    CPoliLinija3d m_oblik;
    OCArray<CPoliLinija3d> m_navoji;
    int m_nOznake = 0;
};
