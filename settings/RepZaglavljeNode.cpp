#include "settings/RepZaglavljeNode.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/RepZaglavljeNodeSplit.h"
#include "coresvc/Assert.h"
#include "hostcadsvc/ZapisPolja.h"

#include <algorithm>
#include <memory>

namespace
{
// The level of the node record being read: a hostile stream cannot nest deeper than the tree.
thread_local int tDubinaCitanja = 0;

class CDubinaCitanja
{
public:
    CDubinaCitanja() { ++tDubinaCitanja; }
    ~CDubinaCitanja() { --tDubinaCitanja; }
    CDubinaCitanja(const CDubinaCitanja&) = delete;
    CDubinaCitanja& operator=(const CDubinaCitanja&) = delete;
    bool Dozvoljena() const { return tDubinaCitanja <= CRepZaglavljeNode::kNajvecaDubina; }
};

// The type of a node record, told when it is no node's, or when the tree is too deep.
bool ProveriTip(int tip, const CDubinaCitanja& dubina)
{
    CString poruka;
    if (tip != CRepZaglavljeNode::entNone && !CRepZaglavljeNode::IsTypeOk(tip))
        poruka.Format(L"Page header: unknown node type %d.", tip);
    else if (tip != CRepZaglavljeNode::entNone && !dubina.Dozvoljena())
        poruka.Format(L"Page header: the layout is nested deeper than %d levels.",
                      CRepZaglavljeNode::kNajvecaDubina);
    else
        return true;
    gfnInternalWarning((const wchar_t*)poruka, __FILE__, __LINE__);
    return false;
}

int Tip(const CRepZaglavljeNode* node)
{
    return node ? (int)node->GetType() : (int)CRepZaglavljeNode::entNone;
}

// Reads the node of a record whose type was read: a new node whose levels citaj reads (its
// status); node takes it when they were read.
template <class Citaj> Acad::ErrorStatus NoviCvor(int tip, CRepZaglavljeNode*& node, Citaj citaj)
{
    std::unique_ptr<CRepZaglavljeNode> novi(CRepZaglavljeNode::CreateNodeFromType(tip));
    const Acad::ErrorStatus es = citaj(*novi);
    if (es == Acad::eOk) node = novi.release();
    return es;
}
} // namespace

// ---- the record of a node ----

int CRepZaglavljeNode::ToFiler(AFiler& filer) const
{
    return NivoUFiler(filer) ? 1 : 0;
}

int CRepZaglavljeNode::ToFiler2005(AFiler& filer) const
{
    return NivoUFiler(filer) ? 1 : 0;
}

int CRepZaglavljeNode::FromFiler(AFiler& filer)
{
    std::unique_ptr<CRepZaglavljeNode> procitan(CreateNodeFromType(GetType()));
    if (!procitan || !procitan->NivoIzFilera(filer)) return 0;
    Preuzmi(*procitan);
    return 1;
}

Acad::ErrorStatus CRepZaglavljeNode::WriteToDWG(AcDbDwgFiler* filer) const
{
    return NivoUDwg(filer);
}

Acad::ErrorStatus CRepZaglavljeNode::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return NivoUDwg(filer);
}

Acad::ErrorStatus CRepZaglavljeNode::ReadFromDWG(AcDbDwgFiler* filer)
{
    std::unique_ptr<CRepZaglavljeNode> procitan(CreateNodeFromType(GetType()));
    if (!procitan) return Acad::eInvalidInput;
    const Acad::ErrorStatus es = procitan->NivoIzDwg(filer);
    if (es == Acad::eOk) Preuzmi(*procitan);
    return es;
}

Acad::ErrorStatus CRepZaglavljeNode::WriteToDXF(AcDbDxfFiler* filer) const
{
    return NivoUDxf(filer);
}

Acad::ErrorStatus CRepZaglavljeNode::ReadFromDXF(AcDbDxfFiler* filer)
{
    std::unique_ptr<CRepZaglavljeNode> procitan(CreateNodeFromType(GetType()));
    if (!procitan) return Acad::eInvalidInput;
    const Acad::ErrorStatus es = procitan->NivoIzDxf(filer);
    if (es == Acad::eOk) Preuzmi(*procitan);
    return es;
}

// The node level holds its version only.
bool CRepZaglavljeNode::NivoUFiler(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, Verzija, [](auto&) { return true; }) != 0;
}

bool CRepZaglavljeNode::NivoIzFilera(AFiler& filer)
{
    return CZapisPolja::IzFileraUMestu(
               filer, *this, Verzija, [](auto&, int, auto&) { return true; }, __FILE__, __LINE__) != 0;
}

Acad::ErrorStatus CRepZaglavljeNode::NivoUDwg(AcDbDwgFiler* filer) const
{
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, [](auto&) { return true; });
}

Acad::ErrorStatus CRepZaglavljeNode::NivoIzDwg(AcDbDwgFiler* filer)
{
    CRepZaglavljeNode* o = this;
    return CZapisPolja::IzDwg(
        filer, o, kCurrentVersionNumber, [](auto, int, auto&) { return true; }, __FILE__, __LINE__);
}

Acad::ErrorStatus CRepZaglavljeNode::NivoUDxf(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber, [](auto&) { return true; });
}

Acad::ErrorStatus CRepZaglavljeNode::NivoIzDxf(AcDbDxfFiler* filer)
{
    CRepZaglavljeNode* o = this;
    return CZapisPolja::IzDxf(filer, kPodklasa, o, kCurrentVersionNumber,
                              [](auto, int, auto&) { return true; });
}

// ---- node records ----

int CRepZaglavljeNode::NodeToFiler(AFiler& filer, const CRepZaglavljeNode* node)
{
    if (!ZapisPolja::Zapisi(filer, Tip(node))) return 0;
    return node ? node->ToFiler(filer) : 1;
}

int CRepZaglavljeNode::NodeToFiler2005(AFiler& filer, const CRepZaglavljeNode* node)
{
    if (!ZapisPolja::Zapisi(filer, Tip(node))) return 0;
    return node ? node->ToFiler2005(filer) : 1;
}

int CRepZaglavljeNode::NodeFromFiler(AFiler& filer, CRepZaglavljeNode*& node)
{
    CDubinaCitanja dubina;
    int tip = 0;
    if (!ZapisPolja::Ucitaj(filer, tip) || !ProveriTip(tip, dubina)) return 0;
    if (tip == entNone)
    {
        node = nullptr;
        return 1;
    }
    auto citaj = [&](CRepZaglavljeNode& n)
    { return n.NivoIzFilera(filer) ? Acad::eOk : Acad::eInvalidInput; };
    return NoviCvor(tip, node, citaj) == Acad::eOk ? 1 : 0;
}

Acad::ErrorStatus CRepZaglavljeNode::NodeToDWG(AcDbDwgFiler* filer, const CRepZaglavljeNode* node)
{
    CDwgWriteStream tip(filer, 0);
    if (Acad::ErrorStatus es = (tip << (unsigned)Tip(node)).Status()) return es;
    return node ? node->WriteToDWG(filer) : filer->filerStatus();
}

Acad::ErrorStatus CRepZaglavljeNode::NodeToDWG2005(AcDbDwgFiler* filer, const CRepZaglavljeNode* node)
{
    CDwgWriteStream tip(filer, 0);
    if (Acad::ErrorStatus es = (tip << (unsigned)Tip(node)).Status()) return es;
    return node ? node->WriteToDWG2005(filer) : filer->filerStatus();
}

Acad::ErrorStatus CRepZaglavljeNode::NodeFromDWG(AcDbDwgFiler* filer, CRepZaglavljeNode*& node)
{
    CDubinaCitanja dubina;
    unsigned tip = 0;
    CDwgReadStream citac(filer, nullptr);
    if (Acad::ErrorStatus es = (citac >> tip).Status()) return es;
    if (tip > (unsigned)entRichText || !ProveriTip((int)tip, dubina)) return Acad::eInvalidInput;
    if (tip == entNone)
    {
        node = nullptr;
        return Acad::eOk;
    }
    return NoviCvor((int)tip, node, [&](CRepZaglavljeNode& n) { return n.NivoIzDwg(filer); });
}

Acad::ErrorStatus CRepZaglavljeNode::NodeToDXF(AcDbDxfFiler* filer, const CRepZaglavljeNode* node)
{
    CDxfWriteStream tip(filer, nullptr, 0);
    if (Acad::ErrorStatus es = (tip << (unsigned)Tip(node)).Status()) return es;
    return node ? node->WriteToDXF(filer) : filer->filerStatus();
}

Acad::ErrorStatus CRepZaglavljeNode::NodeFromDXF(AcDbDxfFiler* filer, CRepZaglavljeNode*& node)
{
    CDubinaCitanja dubina;
    unsigned tip = 0;
    CDxfReadStream citac(filer, nullptr, nullptr);
    if (Acad::ErrorStatus es = (citac >> tip).Status()) return es;
    if (tip > (unsigned)entRichText || !ProveriTip((int)tip, dubina)) return Acad::eBadDxfSequence;
    if (tip == entNone)
    {
        node = nullptr;
        return Acad::eOk;
    }
    return NoviCvor((int)tip, node, [&](CRepZaglavljeNode& n) { return n.NivoIzDxf(filer); });
}

// ---- place in the tree ----

bool CRepZaglavljeNode::IsChildOf(const CRepZaglavljeNode* node) const
{
    for (const CRepZaglavljeNode* p = m_pParent; p; p = p->m_pParent)
        if (p == node) return true;
    return false;
}

int CRepZaglavljeNode::GetLevel() const
{
    int nivo = 1;
    for (const CRepZaglavljeNode* p = m_pParent; p; p = p->m_pParent)
        ++nivo;
    return nivo;
}

void CRepZaglavljeNode::GetNodeRelRect(double& left, double& top, double& right, double& bottom) const
{
    if (!m_pParent)
    {
        left = top = 0;
        right = bottom = 1;
        return;
    }
    double r[8];
    m_pParent->GetSubNodeRelRects(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
    const double* moj = m_pParent->GetSubNode1() == this ? r : r + 4;
    left = moj[0];
    top = moj[1];
    right = moj[2];
    bottom = moj[3];
}

void CRepZaglavljeNode::GetNodeRelWH(double& width, double& height) const
{
    width = height = 1;
    const CRepZaglavljeNode* dete = this;
    for (const CRepZaglavljeNodeSplit* s = m_pParent; s; dete = s, s = s->GetParent())
    {
        const double deo = s->GetSubNode1() == dete ? s->GetNode1Pct() : 1 - s->GetNode1Pct();
        (s->IsVertSplitLine() ? width : height) *= deo;
    }
}

CRect CRepZaglavljeNode::GetNodeAbsRect(const CRect& r) const
{
    double left, top, right, bottom;
    GetNodeRelRect(left, top, right, bottom);
    return GetSubRect(r, left, top, right, bottom);
}

void CRepZaglavljeNode::GetNodeRelWHLimits(double& minWidth, double& maxWidth, double& minHeight,
                                           double& maxHeight) const
{
    if (!m_pParent)
    {
        minWidth = maxWidth = minHeight = maxHeight = 1;
        return;
    }
    m_pParent->GetNodeRelWHLimits(minWidth, maxWidth, minHeight, maxHeight);
    double w, h, sw, sh;
    GetNodeRelWH(w, h);
    m_pParent->GetNodeRelWH(sw, sh);
    const bool vertikalna = m_pParent->IsVertSplitLine();
    double& najmanja = vertikalna ? minWidth : minHeight;
    double& najveca = vertikalna ? maxWidth : maxHeight;
    if (m_pParent->GetSubNode1() == this)
    {
        najmanja = 0;
        najveca = vertikalna ? sw : sh;
        return;
    }
    const double moja = vertikalna ? w : h;
    if (const CRepZaglavljeNodeSplit* g = GetParentNodeForRightOrBottomEdge(vertikalna))
    {
        double gw, gh;
        g->GetNodeRelWH(gw, gh);
        najmanja = 0;
        najveca = moja + (1 - g->GetNode1Pct()) * (vertikalna ? gw : gh);
    }
    else
        najmanja = najveca = moja;
}

CRepZaglavljeNodeSplit* CRepZaglavljeNode::GetParentNodeForRightOrBottomEdge(bool right) const
{
    const CRepZaglavljeNode* dete = this;
    for (CRepZaglavljeNodeSplit* s = m_pParent; s; dete = s, s = s->GetParent())
        if (s->IsVertSplitLine() == right && s->GetSubNode1() == dete) return s;
    return nullptr;
}

namespace
{
// A fraction this near 0 or 1 collapses the split.
double Zaokruzi(double x)
{
    return x < 0.001 ? 0 : x > 0.999 ? 1 : x;
}
} // namespace

bool CRepZaglavljeNode::SetNodeRelWidthOrHeight(double size, bool width, CRepZaglavljeNodeList& deleted,
                                                CRepZaglavljeNode*& cell, CRepZaglavljeNode*& newRoot)
{
    if (!(size >= 0 && size <= 1)) return false;
    CRepZaglavljeNode* c = this;
    CRepZaglavljeNodeSplit* s = m_pParent;
    while (s && s->IsVertSplitLine() != width)
    {
        c = s;
        s = s->GetParent();
    }
    if (!s) return false;
    double cw, ch, sw, sh;
    c->GetNodeRelWH(cw, ch);
    s->GetNodeRelWH(sw, sh);
    const double a = width ? cw : ch, b = width ? sw : sh;
    if (s->GetSubNode1() == c)
    {
        s->SetNode1Pct(Zaokruzi(size / b), deleted, cell, newRoot);
        return true;
    }
    // The second part: the split itself grows by the change first, so that its first part keeps
    // its size and this part absorbs the change.
    CRepZaglavljeNodeList sveze;
    CRepZaglavljeNode *svezaCelija = nullptr, *svezKoren = nullptr;
    if (!s->SetNodeRelWidthOrHeight(b - a + size, width, sveze, svezaCelija, svezKoren)) return false;
    if (sveze.Find(c))
    {
        // This part went with the split's own resize.
        deleted.AddTail(&sveze);
        if (svezaCelija) cell = svezaCelija;
        if (svezKoren) newRoot = svezKoren;
        return true;
    }
    CRepZaglavljeNode *celija = nullptr, *koren = nullptr;
    s->SetNode1Pct(Zaokruzi((b - a) / (b - a + size)), deleted, celija, koren);
    deleted.AddTail(&sveze);
    if (!celija) celija = svezaCelija;
    if (!koren) koren = svezKoren;
    if (celija) cell = celija;
    if (koren) newRoot = koren;
    return true;
}

CRect CRepZaglavljeNode::CalcSplitDragRect(const CRect& r, const CPoint& q, bool vertical) const
{
    const CRect a = GetNodeAbsRect(r);
    CRect bar =
        vertical ? CRect(q.x - 1, a.top, q.x + 3, a.bottom) : CRect(a.left, q.y - 1, a.right, q.y + 3);
    if (bar.right > a.right) bar.OffsetRect(a.right - bar.right, 0);
    if (bar.left < a.left) bar.OffsetRect(a.left - bar.left, 0);
    if (bar.bottom > a.bottom) bar.OffsetRect(0, a.bottom - bar.bottom);
    if (bar.top < a.top) bar.OffsetRect(0, a.top - bar.top);
    CRect unutra;
    unutra.IntersectRect(bar, a);
    return unutra;
}

bool CRepZaglavljeNode::IsOkRelWH(double width, double height)
{
    return width >= 0 && width <= 1 && height >= 0 && height <= 1;
}

bool CRepZaglavljeNode::IsOkRelRect(double left, double top, double right, double bottom)
{
    return IsOkRelWH(left, top) && IsOkRelWH(right, bottom) && left < right && top < bottom;
}

CRepZaglavljeNode* CRepZaglavljeNode::CreateNodeFromType(int type)
{
    switch (type)
    {
    case entSplit:
        return new CRepZaglavljeNodeSplit;
    case entRichText:
        return new CRepZaglavljeNodeRichText;
    default:
        return nullptr;
    }
}

CRect CRepZaglavljeNode::GetSubRect(const CRect& r, double left, double top, double right, double bottom)
{
    auto x = [&](double v) { return r.left + (int)(r.Width() * v + 0.5); };
    auto y = [&](double v) { return r.top + (int)(r.Height() * v + 0.5); };
    return CRect(x(left), y(top), x(right), y(bottom));
}

void CRepZaglavljeNode::GetSplitDragDecisiton(const CRect& a, const CPoint&, const CPoint& current,
                                              bool vertical, double& fraction)
{
    const int lo = vertical ? a.left : a.top, hi = (vertical ? a.right : a.bottom) - 1;
    const int c = std::clamp(vertical ? current.x : current.y, lo, std::max(lo, hi));
    fraction = c == lo ? 0 : c == hi ? 1 : (double)(c - lo) / (hi - lo);
}
