// The preview of the slab tiling dialog: the area as picked with its openings, the area to tile
// (moved by the segment offsets) marked by each segment's edge condition, and the selected
// segment; a click selects the nearest segment of the picked outline.
#pragma once

#include "command/core/EditWithCmndGCPreview.h"
#include "settings/DrawPrimitives.h"

class CAcadDrawingSwitch_Poplocavanje;
class CEditWithCmndGCPoplocavanjeNotifier;
class CPodaciZaPoplSerSipki;

class CEditWithCmndGCPoplocavanje : public CEditWithCmndGCPreview
{
public:
    CEditWithCmndGCPoplocavanje(CPodaciZaPoplSerSipki* podaci, CEditWithCmndGCPoplocavanjeNotifier* notifier);
    ~CEditWithCmndGCPoplocavanje() override;

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;

    // The area to tile anew from the picked area and the offsets of the selected contour.
    void PreracunajOfset();
    // The switch state into the registry.
    void SnimiPozadinu();

    CAcadDrawingSwitch_Poplocavanje* GetPrekidac() const { return m_pPrekidac; }

    CPodaciZaPoplSerSipki* m_pPodaci;
    CEditWithCmndGCPoplocavanjeNotifier* m_pNotifier;
    pgLinija m_penKontura;
    int m_bIspravna = 1;
    int m_nIzabraniSegment = 0;

protected:
    void PreSubclassWindow() override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    CAcadDrawingSwitch_Poplocavanje* m_pPrekidac = nullptr;
};
