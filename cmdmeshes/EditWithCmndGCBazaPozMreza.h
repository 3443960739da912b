// The preview of the mesh positions dialog: the sheet of the chosen mesh type (a B x L
// rectangle with its diagonal), or the meshes of the selected formwork or of every formwork as
// they lie in the drawing, those of the selected positions drawn last and highlighted.
#pragma once

#include "command/core/EditWithCmndGCPreview.h"
#include "entitystore/Id.h"
#include "classlib/CMap.h"
#include "gfxcontext/CrtezMreze.h"

class CAcadDrawingSwitch_BazaPozMreza;

class CEditWithCmndGCBazaPozMreza : public CEditWithCmndGCPreview
{
public:
    CEditWithCmndGCBazaPozMreza();
    ~CEditWithCmndGCBazaPozMreza() override;

    // Null until the control is subclassed.
    CAcadDrawingSwitch_BazaPozMreza* DajPrekidac() const { return m_pPrekidac; }

    // The formwork whose meshes mode 1 draws.
    CId m_idOplate;
    // The sheet in mode 0 (m_dSirina x m_dVisina, metres), each mesh in modes 1 and 2.
    CCrtezMreze m_crtezMreze;
    // The selected formwork has positions; nothing is drawn otherwise.
    int m_bImaSadrzaj = 1;
    // Mode 0: the sheet of the mesh type.
    int m_bGeometrija = 1;
    // Keys: the ids of the selected positions.
    CMap<__int64, __int64, int, int> m_mapIstaknute;
    // 0 the sheet, 1 the meshes of the formwork, 2 those of every formwork.
    int m_nRezimPrikaza = 0;

protected:
    void PreSubclassWindow() override;
    void PreDraw() override;
    void Draw() override;

private:
    CAcadDrawingSwitch_BazaPozMreza* m_pPrekidac = nullptr;
};
