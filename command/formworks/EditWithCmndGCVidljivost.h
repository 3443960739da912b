// The preview of the entity visibility dialog: the bars or the meshes of the chosen formwork
// or of all formworks with the chosen positions highlighted, one sheet of a mesh position, or
// the geometry of one bar position. The dialog sets the members; the control only draws.
#pragma once

#include "command/core/EditWithCmndGCPreview.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "entitystore/Id.h"
#include "gfxcontext/CrtezMreze.h"

class CAcadDrawingSwitch_Vidljivost;

class COMMAND_API CEditWithCmndGCVidljivost : public CEditWithCmndGCPreview
{
public:
    enum
    {
        kGeometrija = 0,
        kSipke = 1,
        kMreze = 2,
    };

    CEditWithCmndGCVidljivost();
    ~CEditWithCmndGCVidljivost() override;

    // The sheet of the mesh position drawn alone (B by L).
    void PostaviTablu(double sirina, double visina);
    CAcadDrawingSwitch_Vidljivost* Prekidac() const { return m_pPrekidac; }

    void Draw() override;
    using CEditWithCmndGC::GetGC;
    using CEditWithCmndGC::GetRazmera;

    int m_nRezim = kGeometrija;
    int m_bGeometrijaPozicije = 0;
    int m_bImaPozicijaSipki = 0;
    int m_bImaPozicijaMreza = 0;
    // Bars: 0 the chosen formwork, 1 all; meshes: 1 the chosen formwork, 2 all.
    int m_nPrikazSipki = 0;
    int m_nPrikazMreza = 0;
    CId m_idOplata;
    CHighlightedRedrawUtility::CIstaknute m_mapIstaknuteSipke;
    CHighlightedRedrawUtility::CIstaknute m_mapIstaknuteMreze;
    CCrtezMreze m_CrtezMreze;
    double m_dMetaraPoJedinici = 1.0;

protected:
    void PreSubclassWindow() override;

private:
    void NacrtajGeometrijuPozicije();

    CAcadDrawingSwitch_Vidljivost* m_pPrekidac = nullptr;
};
