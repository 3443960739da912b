// One cell of a shape matrix: a small preview that draws its shape as a bar with the shape's
// name in its upper left corner, marks the active cell by its background and reports clicks,
// double clicks, focus and the navigation keys to its dialog. The dialog writes the members.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/OCArray.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "geometryzvx/contours/PoliLinija2d.h"

class CCrtezSipke;
class CGCMatrixNotifier;

class COMMAND_API CEditWithCmndGCTipskaGeometrija : public CEditWithCmndGCAndContextMenu
{
public:
    CEditWithCmndGCTipskaGeometrija();
    ~CEditWithCmndGCTipskaGeometrija() override;

    // The background of an active cell on the preview background: 70 lighter per channel on a
    // dark one, 70 darker on a light one, clamped; its cursor black on a light background.
    static void BojeAktivne(COLORREF pozadina, COLORREF& pomerena, COLORREF& kursor);
    // The size unit of the hooks: the larger side of the first polyline's extents over 70 for a
    // stirrup, 100 otherwise; 1 without a shape.
    double JedinicaKuka() const;
    // Everything of the cell's bar drawing but its geometry.
    void PostaviCrtez(CCrtezSipke& crtez) const;

    // The dialog polylines of the shape; none for an empty cell.
    OCArray<CPoliLinija2d> m_poliLinije;
    COLORREF m_bojaLinije;
    CGCMatrixNotifier* m_pNotifier = nullptr;
    // Empty: "MS Shell Dlg".
    CString m_strFont;
    // Tenths of a point.
    int m_nVelicinaFonta = 90;
    int m_nIndex = -1;
    int m_bAktivna = 0;
    // Toggled by the dialog on the active cell; the drawing does not show it.
    int m_bTreptanje = 0;
    CString m_strNaziv;
    int m_bUzengija = 0;

protected:
    CGfxContext::Type TipGrafickogKonteksta() const override;
    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;
    void LeftMouseButton(CTacka2d const& point) override;
    void KeyPressed(unsigned long long key) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
};
