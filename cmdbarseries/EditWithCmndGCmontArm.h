// The preview of the assembly reinforcement dialog: the working entity and, for an area, the
// area as entered, the area after the edge offsets and the selected or pointed segment; the
// label of an area or a section as the chosen style writes it. A click picks the pointed
// segment of the offset area for its offset.
#pragma once

#include "gfxcontext/EditWithCmndGC.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "settings/DrawPrimitives.h"

class CMontaznaArmaturaDlg;
class CGabarit2d;
class CPovrsina2d;
class CTacka;
class CTacka2d;

class CEditWithCmndGCmontArm : public CEditWithCmndGC
{
public:
    CEditWithCmndGCmontArm();
    ~CEditWithCmndGCmontArm() override;

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;

    // Segment 0 of the outer contour.
    void ResetujIzbor();
    void PostaviTransformaciju(CTransform2d const& t);
    // The segment of the area nearest to the point within the distance (contour -1 the outer
    // one); the later of two at the same distance. False, both -1, when none is that near.
    // Where the label of a drawing of that extent goes, h high: its first point (the text) and
    // its second point (the leader's end) in the lower left of the extent.
    static void PolozajNatpisa(CGabarit2d const& gabarit, double h, CTacka& prva, CTacka& druga);
    static bool NajbliziSegment(CPovrsina2d const& oblast, CTacka2d const& tacka, double granica, int& seg,
                                int& kontura);

    CMontaznaArmaturaDlg* m_pDlg = nullptr;
    // A colour index for the entity, -1 for its own or the settings' colour.
    int m_nBoja = -1;
    // Contour -1 is the outer one, 0 and up the openings.
    int m_nIzabraniSeg = 0;
    int m_nIzabranaKontura = -1;
    int m_nPokazaniSeg = -1;
    int m_nPokazanaKontura = -1;
    CTransform2d m_t2d;
    CTransform2d m_t2dInv;
    pgLinija m_penPokazani;
    pgLinija m_penIzabrani;

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    // The offset area as drawn: in the preview's plane, scaled.
    bool PomerenaUPrikazu(CPovrsina2d& oblast) const;
    // Whether the preview reacts to the mouse: one entity or a new one, of an area.
    bool MisAktivan() const;
};
