#include "settings/RepZaglavljeNodeSplit.h"
#include "settings/RepZaglavljeNodeTerm.h"
#include "gfx/CDC.h"
#include "hostcadsvc/ZapisPolja.h"
#include "ui/System.h"

#include <type_traits>

CRepZaglavljeNodeSplit::~CRepZaglavljeNodeSplit()
{
    DeleteSubNodes();
}

void CRepZaglavljeNodeSplit::DeleteSubNodes()
{
    delete m_pSubNode1;
    delete m_pSubNode2;
    m_pSubNode1 = m_pSubNode2 = nullptr;
}

CRepZaglavljeNodeTerm* CRepZaglavljeNodeSplit::GetFirstTermNode() const
{
    if (m_pSubNode1) return m_pSubNode1->GetFirstTermNode();
    return m_pSubNode2 ? m_pSubNode2->GetFirstTermNode() : nullptr;
}

void CRepZaglavljeNodeSplit::AddThisAndChildrenToList(CRepZaglavljeNodeList& list)
{
    list.AddTail(this);
    if (m_pSubNode1) m_pSubNode1->AddThisAndChildrenToList(list);
    if (m_pSubNode2) m_pSubNode2->AddThisAndChildrenToList(list);
}

namespace
{
bool Jednaki(const CRepZaglavljeNode* a, const CRepZaglavljeNode* b)
{
    return a ? b && a->IsEqualTo(b) : !b;
}
} // namespace

bool CRepZaglavljeNodeSplit::IsEqualTo(const CRepZaglavljeNode* other) const
{
    if (!other || other->GetType() != entSplit) return false;
    const auto* s = static_cast<const CRepZaglavljeNodeSplit*>(other);
    return m_dNode1Pct == s->m_dNode1Pct && m_bVertSplitLine == s->m_bVertSplitLine &&
           Jednaki(m_pSubNode1, s->m_pSubNode1) && Jednaki(m_pSubNode2, s->m_pSubNode2);
}

CRepZaglavljeNode* CRepZaglavljeNodeSplit::Clone() const
{
    auto* kopija = new CRepZaglavljeNodeSplit(m_dNode1Pct, m_bVertSplitLine);
    kopija->SetSubNode1(m_pSubNode1 ? m_pSubNode1->Clone() : nullptr);
    kopija->SetSubNode2(m_pSubNode2 ? m_pSubNode2->Clone() : nullptr);
    return kopija;
}

void CRepZaglavljeNodeSplit::DrawResizingGUI(CDC* dc, const CRect& r) const
{
    const int stanje = dc->SaveDC();
    {
        CPen tackasta(PS_DOT, 0, GetSysColor(COLOR_BTNFACE));
        dc->SelectObject(&tackasta);
        dc->SelectStockObject(NULL_BRUSH);
        dc->SetBkMode(TRANSPARENT);
        const CRect traka = GetSplitRect(r);
        if (traka.Width() > traka.Height())
        {
            dc->MoveTo(traka.left, traka.top);
            dc->LineTo(traka.right, traka.top);
            dc->MoveTo(traka.left, traka.bottom - 1);
            dc->LineTo(traka.right, traka.bottom - 1);
        }
        else
        {
            dc->MoveTo(traka.left, traka.top);
            dc->LineTo(traka.left, traka.bottom);
            dc->MoveTo(traka.right - 1, traka.top);
            dc->LineTo(traka.right - 1, traka.bottom);
        }
        dc->RestoreDC(stanje);
    }
    if (m_pSubNode1) m_pSubNode1->DrawResizingGUI(dc, r);
    if (m_pSubNode2) m_pSubNode2->DrawResizingGUI(dc, r);
}

CRepZaglavljeNode::ESplitOp CRepZaglavljeNodeSplit::SplitHitTest(const CRect& r, const CPoint& p) const
{
    if (!GetSplitRect(r).PtInRect(p)) return esoNone;
    return m_bVertSplitLine ? esoVerticalLine : esoHorizontalLine;
}

CRect CRepZaglavljeNodeSplit::GetSplitDragRect(ESplitOp op, const CRect& r, const CPoint&,
                                               const CPoint& current) const
{
    return CalcSplitDragRect(r, current, op == esoVerticalLine);
}

bool CRepZaglavljeNodeSplit::PerformSplitOperation(ESplitOp, const CRect& r, const CPoint& press,
                                                   const CPoint& current, CRepZaglavljeNodeList& deleted,
                                                   CRepZaglavljeNode*& cell, CRepZaglavljeNode*& newRoot)
{
    double pct = 0;
    GetSplitDragDecisiton(GetNodeAbsRect(r), press, current, m_bVertSplitLine, pct);
    SetNode1Pct(pct, deleted, cell, newRoot);
    return true;
}

CRepZaglavljeNode* CRepZaglavljeNodeSplit::SetSubNode1(CRepZaglavljeNode* node)
{
    CRepZaglavljeNode* bio = m_pSubNode1;
    m_pSubNode1 = node;
    if (node) node->SetParent(this);
    return bio;
}

CRepZaglavljeNode* CRepZaglavljeNodeSplit::SetSubNode2(CRepZaglavljeNode* node)
{
    CRepZaglavljeNode* bio = m_pSubNode2;
    m_pSubNode2 = node;
    if (node) node->SetParent(this);
    return bio;
}

void CRepZaglavljeNodeSplit::SetNode1Pct(double pct, CRepZaglavljeNodeList& deleted, CRepZaglavljeNode*& cell,
                                         CRepZaglavljeNode*& newRoot)
{
    if (pct != 0 && pct != 1)
    {
        m_dNode1Pct = pct;
        return;
    }
    CRepZaglavljeNode* ostaje = pct == 0 ? m_pSubNode2 : m_pSubNode1;
    CRepZaglavljeNode* nestaje = pct == 0 ? m_pSubNode1 : m_pSubNode2;
    deleted.AddTail(this);
    if (nestaje) nestaje->AddThisAndChildrenToList(deleted);
    m_pSubNode1 = m_pSubNode2 = nullptr;
    if (ostaje) cell = ostaje->GetFirstTermNode();
    if (CRepZaglavljeNodeSplit* roditelj = GetParent())
    {
        if (roditelj->GetSubNode1() == this)
            roditelj->SetSubNode1(ostaje);
        else
            roditelj->SetSubNode2(ostaje);
    }
    else
    {
        if (ostaje) ostaje->SetParent(nullptr);
        newRoot = ostaje;
    }
    delete nestaje;
    delete this;
}

void CRepZaglavljeNodeSplit::GetSubNodeRelRects(double& left1, double& top1, double& right1, double& bottom1,
                                                double& left2, double& top2, double& right2,
                                                double& bottom2) const
{
    double l, t, r, b;
    GetNodeRelRect(l, t, r, b);
    left1 = left2 = l;
    top1 = top2 = t;
    right1 = right2 = r;
    bottom1 = bottom2 = b;
    if (m_bVertSplitLine)
        right1 = left2 = l + (r - l) * m_dNode1Pct;
    else
        bottom1 = top2 = t + (b - t) * m_dNode1Pct;
}

void CRepZaglavljeNodeSplit::GetSubNodeAbsRects(const CRect& r, CRect& rect1, CRect& rect2) const
{
    double d[8];
    GetSubNodeRelRects(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
    rect1 = GetSubRect(r, d[0], d[1], d[2], d[3]);
    rect2 = GetSubRect(r, d[4], d[5], d[6], d[7]);
}

CRect CRepZaglavljeNodeSplit::GetSplitRect(const CRect& r) const
{
    CRect a1, a2;
    GetSubNodeAbsRects(r, a1, a2);
    if (m_bVertSplitLine) return CRect(a1.right - 1, a1.top, a2.left + 1, a1.bottom);
    return CRect(a1.left, a1.bottom - 1, a1.right, a2.top + 1);
}

// ---- the split level of the record ----

template <class O, class Op> bool CRepZaglavljeNodeSplit::Polja(O& o, Op& op, int)
{
    if constexpr (std::is_const_v<O>)
    {
        CRepZaglavljeNode *prvi = o.m_pSubNode1, *drugi = o.m_pSubNode2;
        const SZapisCvora a{prvi}, b{drugi};
        return op(o.m_dNode1Pct) && op(o.m_bVertSplitLine) && op(a) && op(b);
    }
    else
    {
        double pct = 0;
        int vertikalna = 0;
        CRepZaglavljeNode *prvi = nullptr, *drugi = nullptr;
        SZapisCvora a{prvi}, b{drugi};
        const bool procitan = op(pct) && op.Uslov(pct > 0 && pct < 1) && op(UOpsegu(vertikalna, 0, 1)) &&
                              op(a) && op.Uslov(prvi != nullptr) && op(b) && op.Uslov(drugi != nullptr);
        if (!procitan)
        {
            delete prvi;
            delete drugi;
            return false;
        }
        o.DeleteSubNodes();
        o.m_dNode1Pct = pct;
        o.m_bVertSplitLine = vertikalna != 0;
        o.SetSubNode1(prvi);
        o.SetSubNode2(drugi);
        return true;
    }
}

bool CRepZaglavljeNodeSplit::NivoUFiler(AFiler& filer) const
{
    return CRepZaglavljeNode::NivoUFiler(filer) &&
           CZapisPolja::UFiler(filer, Verzija, [this](auto& op) { return Polja(*this, op, Verzija); });
}

bool CRepZaglavljeNodeSplit::NivoIzFilera(AFiler& filer)
{
    return CRepZaglavljeNode::NivoIzFilera(filer) &&
           CZapisPolja::IzFileraUMestu(
               filer, *this, Verzija, [](auto& o, int v, auto& citac) { return Polja(o, citac, v); },
               __FILE__, __LINE__);
}

Acad::ErrorStatus CRepZaglavljeNodeSplit::NivoUDwg(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = CRepZaglavljeNode::NivoUDwg(filer)) return es;
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber,
                             [this](auto& op) { return Polja(*this, op, kCurrentVersionNumber); });
}

Acad::ErrorStatus CRepZaglavljeNodeSplit::NivoIzDwg(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = CRepZaglavljeNode::NivoIzDwg(filer)) return es;
    CRepZaglavljeNodeSplit* o = this;
    return CZapisPolja::IzDwg(
        filer, o, kCurrentVersionNumber, [](auto s, int v, auto& citac) { return Polja(*s, citac, v); },
        __FILE__, __LINE__);
}

Acad::ErrorStatus CRepZaglavljeNodeSplit::NivoUDxf(AcDbDxfFiler* filer) const
{
    if (Acad::ErrorStatus es = CRepZaglavljeNode::NivoUDxf(filer)) return es;
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber,
                             [this](auto& op) { return Polja(*this, op, kCurrentVersionNumber); });
}

Acad::ErrorStatus CRepZaglavljeNodeSplit::NivoIzDxf(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = CRepZaglavljeNode::NivoIzDxf(filer)) return es;
    CRepZaglavljeNodeSplit* o = this;
    return CZapisPolja::IzDxf(filer, kPodklasa, o, kCurrentVersionNumber,
                              [](auto s, int v, auto& citac) { return Polja(*s, citac, v); });
}

void CRepZaglavljeNodeSplit::Preuzmi(CRepZaglavljeNode& procitan)
{
    auto& s = static_cast<CRepZaglavljeNodeSplit&>(procitan);
    DeleteSubNodes();
    m_dNode1Pct = s.m_dNode1Pct;
    m_bVertSplitLine = s.m_bVertSplitLine;
    SetSubNode1(s.SetSubNode1(nullptr));
    SetSubNode2(s.SetSubNode2(nullptr));
}
