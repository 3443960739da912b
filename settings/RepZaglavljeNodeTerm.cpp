#include "settings/RepZaglavljeNodeTerm.h"
#include "settings/RepZaglavljeNodeSplit.h"
#include "gfx/CDC.h"
#include "hostcadsvc/ZapisPolja.h"

CRepZaglavljeNodeTerm* CRepZaglavljeNodeTerm::GetFirstTermNode() const
{
    return const_cast<CRepZaglavljeNodeTerm*>(this);
}

void CRepZaglavljeNodeTerm::AddThisAndChildrenToList(CRepZaglavljeNodeList& list)
{
    list.AddTail(this);
}

namespace
{
// A handle that does not lie wholly inside the cell moves by (dx, dy) and is clipped to it.
CRect Rucka(CRect rucka, const CRect& a, int dx, int dy)
{
    if (rucka.left >= a.left && rucka.top >= a.top && rucka.right <= a.right && rucka.bottom <= a.bottom)
        return rucka;
    rucka.OffsetRect(dx, dy);
    CRect unutra;
    unutra.IntersectRect(rucka, a);
    return unutra;
}
} // namespace

void CRepZaglavljeNodeTerm::GetSplitRects(const CRect& r, CRect& rect1, CRect& rect2) const
{
    const CRect a = GetNodeAbsRect(r);
    rect1 = Rucka(CRect(a.right - 11, a.top + 3, a.right - 3, a.top + 8), a, 3, -3);
    rect2 = Rucka(CRect(a.left + 3, a.bottom - 11, a.left + 8, a.bottom - 3), a, -3, 3);
}

CRepZaglavljeNode::ESplitOp CRepZaglavljeNodeTerm::SplitHitTest(const CRect& r, const CPoint& p) const
{
    CRect prva, druga;
    GetSplitRects(r, prva, druga);
    if (prva.PtInRect(p)) return esoHorizontalSplit;
    if (druga.PtInRect(p)) return esoVerticalSplit;
    return esoNone;
}

CRect CRepZaglavljeNodeTerm::GetSplitDragRect(ESplitOp op, const CRect& r, const CPoint&,
                                              const CPoint& current) const
{
    return CalcSplitDragRect(r, current, op == esoVerticalSplit);
}

bool CRepZaglavljeNodeTerm::PerformSplitOperation(ESplitOp op, const CRect& r, const CPoint& press,
                                                  const CPoint& current, CRepZaglavljeNodeList&,
                                                  CRepZaglavljeNode*&, CRepZaglavljeNode*& newRoot)
{
    if (GetLevel() >= kNajvecaDubina) return false;
    const bool vertikalna = op == esoVerticalSplit;
    double pct = 0;
    GetSplitDragDecisiton(GetNodeAbsRect(r), press, current, vertikalna, pct);
    if (pct == 0 || pct == 1) return false;
    auto* nova = static_cast<CRepZaglavljeNodeTerm*>(Clone());
    nova->SetEmpty();
    auto* split = new CRepZaglavljeNodeSplit(pct, vertikalna);
    if (CRepZaglavljeNodeSplit* roditelj = GetParent())
    {
        if (roditelj->GetSubNode1() == this)
            roditelj->SetSubNode1(split);
        else
            roditelj->SetSubNode2(split);
    }
    else
        newRoot = split;
    split->SetSubNode1(this);
    split->SetSubNode2(nova);
    return true;
}

void CRepZaglavljeNodeTerm::DrawSplitRects(CDC* dc, const CRect& r) const
{
    CRect prva, druga;
    GetSplitRects(r, prva, druga);
    dc->DrawEdge(prva, EDGE_BUMP, BF_RECT);
    dc->DrawEdge(druga, EDGE_BUMP, BF_RECT);
}

// ---- the cell level of the record: the border mask (none in version 1) ----

bool CRepZaglavljeNodeTerm::NivoUFiler(AFiler& filer) const
{
    return CRepZaglavljeNode::NivoUFiler(filer) &&
           CZapisPolja::UFiler(filer, Verzija, [this](auto& op) { return op(m_nBorderMask); });
}

bool CRepZaglavljeNodeTerm::NivoIzFilera(AFiler& filer)
{
    return CRepZaglavljeNode::NivoIzFilera(filer) &&
           CZapisPolja::IzFileraUMestu(
               filer, *this, Verzija,
               [](auto& o, int v, auto& citac) { return v < 2 || citac(o.m_nBorderMask); }, __FILE__,
               __LINE__);
}

Acad::ErrorStatus CRepZaglavljeNodeTerm::NivoUDwg(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = CRepZaglavljeNode::NivoUDwg(filer)) return es;
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, [this](auto& op) { return op(m_nBorderMask); });
}

Acad::ErrorStatus CRepZaglavljeNodeTerm::NivoIzDwg(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = CRepZaglavljeNode::NivoIzDwg(filer)) return es;
    CRepZaglavljeNodeTerm* o = this;
    return CZapisPolja::IzDwg(
        filer, o, kCurrentVersionNumber,
        [](auto t, int v, auto& citac) { return v < 2 || citac(t->m_nBorderMask); }, __FILE__, __LINE__);
}

Acad::ErrorStatus CRepZaglavljeNodeTerm::NivoUDxf(AcDbDxfFiler* filer) const
{
    if (Acad::ErrorStatus es = CRepZaglavljeNode::NivoUDxf(filer)) return es;
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber,
                             [this](auto& op) { return op(m_nBorderMask); });
}

Acad::ErrorStatus CRepZaglavljeNodeTerm::NivoIzDxf(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = CRepZaglavljeNode::NivoIzDxf(filer)) return es;
    CRepZaglavljeNodeTerm* o = this;
    return CZapisPolja::IzDxf(filer, kPodklasa, o, kCurrentVersionNumber,
                              [](auto t, int v, auto& citac) { return v < 2 || citac(t->m_nBorderMask); });
}
