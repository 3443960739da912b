// The preview of the mesh series and mesh anchorage dialogs. Normal mode: every mesh's initial
// outline, its current area with its sheets and diagonals, with one mesh its reference sheet and
// the picked side; a left click with one mesh picks the nearest side. It takes the dialog's
// values (gZadnjiUnosSerijeMreza) into its meshes, tiles them, moves the sides of a ring by the
// stored offsets, and writes a notice when a tiling misses a condition or a changed contour is
// invalid. Highlight mode shows the drawing's meshes; the anchorage display an arrow.
#pragma once

#include "cmdmeshes/EditMrezeData.h"
#include "command/core/EditWithCmndGCPreview.h"
#include "command/core/HighlightedMrezaRedrawUtility.h"
#include "entitystore/Id.h"
#include "gfxcontext/CrtezMreze.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "settings/DrawPrimitives.h"

class CAcadDrawingSwitch_SerijaMreze;
class CGCSerijaMrezaNotifier;

class CEditWithCmndGCSerijaMreze : public CEditWithCmndGCPreview
{
public:
    // The key of a side: ring (0 the outer contour, k hole k) high, segment low.
    static constexpr unsigned Kljuc(unsigned prsten, unsigned segment) { return (prsten << 16) + segment; }

    CEditWithCmndGCSerijaMreze();
    ~CEditWithCmndGCSerijaMreze() override;

    void SetShowSheets(bool prikazi) { m_crtez.m_bCrtajTable = prikazi; }
    bool GetShowSheets() const { return m_crtez.m_bCrtajTable; }

    // The values whose apply flags are set, into every mesh; the sheets are hidden until Retile.
    void ApplyValues();
    // Every mesh tiled anew on a mesh and a position of its own that never enter the drawing.
    void Retile();
    // With its apply flag, the dialog's diagonal into every mesh and every sheet.
    void ApplyDiagonal();
    // The selected ring of the first mesh moved by the stored offsets (absolute, from the initial
    // ring); on failure the current area stays and the valid switch is 0.
    void ApplySideOffsets();
    // The side of the first mesh's initial area nearest to the world point; false when the
    // outer contour is empty.
    bool FindNearestSide(CTacka2d const& tacka, unsigned& kljuc, int& krug) const;

    CAcadDrawingSwitch_SerijaMreze* GetPrekidac() const { return m_pPrekidac; }

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;

    CGCSerijaMrezaNotifier* m_pNotifier = nullptr;
    CCrtezMreze m_crtez;
    CArray<CEditMrezeData, CEditMrezeData const&> m_mreze;
    pgLinija m_olovkaMreze;
    pgLinija m_olovkaObrisa;
    pgLinija m_olovkaRefTable;
    int m_bIspravnaGeometrija = 1;
    CMap<unsigned, unsigned, double, double> m_ofseti{10};
    unsigned m_nIzabraniSegment = 0;
    int m_bSidrenje = 0;
    // 1 along B, 0 along L.
    int m_nPravacSidrenja = 1;
    CVektor2d m_pravacB;
    CVektor2d m_pravacL;
    int m_nRezimIsticanja = 0;
    CId m_idOplate;
    CHighlightedMrezaRedrawUtility::CIstaknute m_istaknute;

protected:
    void PreSubclassWindow() override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void NacrtajMreze(CCmndGfxContext* gc);
    void NacrtajIzabraniSegment(CCmndGfxContext* gc) const;
    void NacrtajStrelicu();

    CAcadDrawingSwitch_SerijaMreze* m_pPrekidac = nullptr;
};
