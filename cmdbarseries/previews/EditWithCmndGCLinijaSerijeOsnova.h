// The base of the series-line and series-area previews: the drawing cache of the line, the
// current segment and the candidates for the line's fixed point. A click on the bars makes their
// segment current; the mouse marks the candidate under it.
#pragma once

#include "classlib/CPoint.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/series/KeshZaCrtanjeLinijeSerije.h"
#include "gfxcontext/EditWithCmndGC.h"

class CCmndGfxContext;

class CEditWithCmndGCLinijaSerijeOsnova : public CEditWithCmndGC
{
public:
    virtual void IzaberiSegment(int i) = 0;

    // The segment whose bar range holds the cache point; -1 for none.
    static int SegmentNaTacki(CKeshZaCrtanjeLinijeSerije const& kesh, CTacka2d const& p);
    // The first candidate within the marker radius of the window point; -1 for none.
    static int KandidatNaTacki(CCmndGfxContext* gc, OCArray<CTacka2d> const& kandidati, CPoint point);

    CKeshZaCrtanjeLinijeSerije const& DajKesh() const { return m_kesh; }
    OCArray<CTacka2d> const& DajKandidate() const { return m_kandidati; }
    int DajKandidatPodKursorom() const { return m_nKandidat; }

    int m_nTekuciSegment = 0;

protected:
    // A click chooses a segment: with a dialog that edits one series.
    virtual bool BiraSegment() const = 0;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

    CKeshZaCrtanjeLinijeSerije m_kesh;
    int m_nKandidat = -1;
    OCArray<CTacka2d> m_kandidati;
};
