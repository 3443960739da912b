/*
 * Owns the tree of splits and cells that makes up a page header, and routes hit tests, edits and
 * storage through its root. Edits go to a node, which reports the nodes it deleted and any new
 * root; PreuzmiKoren then brings m_pRoot into line. Reads build a separate tree and swap it in
 * only on success. Each replacement of the tree deletes the old nodes, so node pointers kept
 * outside become stale and are checked with IsValidNode before an edit.
 */
#include "settings/RepZaglavlje.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/RepZaglavljeNodeSplit.h"
#include "hostcadsvc/ZapisPolja.h"

#include <vector>

CRepZaglavlje::CRepZaglavlje()
{
    Reset();
}

CRepZaglavlje::CRepZaglavlje(const CRepZaglavlje& other)
    : m_pRoot(other.m_pRoot ? other.m_pRoot->Clone() : nullptr)
{
    // A source without a root still gives a header with one cell.
    if (!m_pRoot) Reset();
}

CRepZaglavlje& CRepZaglavlje::operator=(const CRepZaglavlje& other)
{
    if (this == &other) return *this;
    // The clone is made before the old tree is deleted, so a failure while copying leaves this
    // header as it was.
    CRepZaglavljeNode* koren = other.m_pRoot ? other.m_pRoot->Clone() : new CRepZaglavljeNodeRichText;
    DeleteRootNode();
    m_pRoot = koren;
    return *this;
}

CRepZaglavlje::~CRepZaglavlje()
{
    DeleteRootNode();
}

void CRepZaglavlje::Reset()
{
    DeleteRootNode();
    m_pRoot = new CRepZaglavljeNodeRichText;
}

void CRepZaglavlje::DeleteRootNode()
{
    delete m_pRoot;
    // Cleared so that a second call, or the destructor after a failed allocation in Reset, does
    // not delete the tree twice.
    m_pRoot = nullptr;
}

bool CRepZaglavlje::AreEqual(const CRepZaglavlje& a, const CRepZaglavlje& b)
{
    if (&a == &b) return true;
    // Two headers without a root are equal; one with and one without are not.
    if (!a.m_pRoot || !b.m_pRoot) return !a.m_pRoot && !b.m_pRoot;
    return a.m_pRoot->IsEqualTo(b.m_pRoot);
}

CRepZaglavljeNodeTerm* CRepZaglavlje::GetFirstTermNode() const
{
    return m_pRoot ? m_pRoot->GetFirstTermNode() : nullptr;
}

bool CRepZaglavlje::IsValidNode(const CRepZaglavljeNode* node) const
{
    if (!node || !m_pRoot) return false;
    // The tree is searched: a pointer that is no longer in it is never followed.
    CRepZaglavljeNodeList cvorovi;
    // The list is gathered anew on each call, so the answer reflects the tree as it is now.
    m_pRoot->AddThisAndChildrenToList(cvorovi);
    return cvorovi.Find(const_cast<CRepZaglavljeNode*>(node)) != nullptr;
}

CRepZaglavljeNodeTerm* CRepZaglavlje::GetTermNodeAtPoint(const CRect& r, const CPoint& p) const
{
    return GetTermNodeAtPoint(r, p, m_pRoot);
}

CRepZaglavljeNodeTerm* CRepZaglavlje::GetTermNodeAtPoint(const CRect& r, const CPoint& p,
                                                         CRepZaglavljeNode* start) const
{
    if (!start) return nullptr;
    if (start->GetType() == CRepZaglavljeNode::entSplit)
    {
        auto* s = static_cast<CRepZaglavljeNodeSplit*>(start);
        // Splits only pass the question on; the first half is asked first and wins if both would
        // answer.
        if (CRepZaglavljeNodeTerm* t = GetTermNodeAtPoint(r, p, s->GetSubNode1())) return t;
        return GetTermNodeAtPoint(r, p, s->GetSubNode2());
    }
    // PtInRect leaves out the right and bottom edges, so for a cell spanning 0 to 100 the point
    // 100 is outside it.
    return start->GetNodeAbsRect(r).PtInRect(p) ? start->GetFirstTermNode() : nullptr;
}

CRepZaglavljeNode* CRepZaglavlje::GetSplitNodeAtPoint(const CRect& r, const CPoint& p,
                                                      CRepZaglavljeNode* start) const
{
    if (!start || start->GetType() != CRepZaglavljeNode::entSplit) return nullptr;
    auto* s = static_cast<CRepZaglavljeNodeSplit*>(start);
    // The split's own band is tested before its children, so where bands meet the upper split
    // answers.
    if (s->GetSplitRect(r).PtInRect(p)) return s;
    if (CRepZaglavljeNode* n = GetSplitNodeAtPoint(r, p, s->GetSubNode1())) return n;
    if (CRepZaglavljeNode* n = GetSplitNodeAtPoint(r, p, s->GetSubNode2())) return n;
    // Reached only when no split below answered, which makes the result the deepest split around
    // p.
    return s->GetNodeAbsRect(r).PtInRect(p) ? s : nullptr;
}

CRepZaglavljeNode::ESplitOp CRepZaglavlje::SplitHitTest(const CRect& r, const CPoint& p,
                                                        CRepZaglavljeNode*& node) const
{
    // Splits are asked before cells, so a split line takes precedence over the cell beneath it.
    // When neither answers, node keeps the caller's value.
    if (CRepZaglavljeNode* s = GetSplitNodeAtPoint(r, p, m_pRoot))
        if (CRepZaglavljeNode::ESplitOp op = s->SplitHitTest(r, p))
        {
            node = s;
            return op;
        }
    if (CRepZaglavljeNodeTerm* t = GetTermNodeAtPoint(r, p))
        if (CRepZaglavljeNode::ESplitOp op = t->SplitHitTest(r, p))
        {
            node = t;
            return op;
        }
    return CRepZaglavljeNode::esoNone;
}

void CRepZaglavlje::PreuzmiKoren(CRepZaglavljeNode* stari, CRepZaglavljeNodeList& deleted,
                                 CRepZaglavljeNode* newRoot)
{
    // Three cases: a new root is taken over, a deleted root is replaced by a fresh cell, and
    // otherwise m_pRoot stays. Nothing is deleted here, and stari may already be gone, so it
    // serves only as an address to look up.
    if (newRoot)
        m_pRoot = newRoot;
    else if (deleted.Find(stari))
    {
        // The root went without a successor: the header keeps one cell.
        m_pRoot = new CRepZaglavljeNodeRichText;
    }
}

bool CRepZaglavlje::PerformSplitOperation(CRepZaglavljeNode* node, CRepZaglavljeNode::ESplitOp op,
                                          const CRect& r, const CPoint& press, const CPoint& current,
                                          CRepZaglavljeNodeList& deleted, CRepZaglavljeNode*& cell)
{
    // The check comes before any call through node, which may be left over from an earlier tree.
    if (op == CRepZaglavljeNode::esoNone || !IsValidNode(node)) return false;
    CRepZaglavljeNodeList obrisani;
    // The root is remembered beforehand, because the operation may delete it while m_pRoot still
    // points to it.
    CRepZaglavljeNode *celija = nullptr, *koren = nullptr, *stari = m_pRoot;
    if (!node->PerformSplitOperation(op, r, press, current, obrisani, celija, koren)) return false;
    PreuzmiKoren(stari, obrisani, koren);
    // The operation fills a local list, so PreuzmiKoren sees only this operation's nodes and not
    // those the caller had already collected.
    deleted.AddTail(&obrisani);
    if (celija) cell = celija;
    return true;
}

bool CRepZaglavlje::SetNodeRelWidthOrHeight(CRepZaglavljeNode* node, double size, bool width,
                                            CRepZaglavljeNodeList& deleted, CRepZaglavljeNode*& cell,
                                            bool (*confirm)())
{
    if (!IsValidNode(node)) return false;
    if (confirm)
    {
        // The change tried on a copy tells whether cells would go.
        std::vector<bool> put;
        // Records the way from the node up to the root, true for a first half. For the second half
        // of the root's first half, put is {false, true}.
        for (const CRepZaglavljeNode* n = node; n->GetParent(); n = n->GetParent())
            put.push_back(n->GetParent()->GetSubNode1() == n);
        CRepZaglavlje proba(*this);
        CRepZaglavljeNode* isti = proba.m_pRoot;
        // Walking put backwards leads down from the root of the copy: in that example first to
        // GetSubNode1, then to GetSubNode2, the twin of node.
        for (auto it = put.rbegin(); it != put.rend() && isti; ++it)
        {
            auto* s = static_cast<CRepZaglavljeNodeSplit*>(isti);
            isti = *it ? s->GetSubNode1() : s->GetSubNode2();
        }
        CRepZaglavljeNodeList nestali;
        CRepZaglavljeNode* probna = nullptr;
        // The trial passes no confirm, so it does not start another trial. If it fails, the user
        // is not asked and the real tree is untouched.
        if (!isti || !proba.SetNodeRelWidthOrHeight(isti, size, width, nestali, probna)) return false;
        // The listed nodes belonged to the copy, so only whether there are any matters; they must
        // not reach the caller's deleted list.
        if (!nestali.IsEmpty() && !confirm()) return false;
    }
    CRepZaglavljeNodeList obrisani;
    CRepZaglavljeNode *celija = nullptr, *koren = nullptr, *stari = m_pRoot;
    // The real change starts only here, after any question has been answered, and repeats on node
    // what was tried on its twin.
    if (!node->SetNodeRelWidthOrHeight(size, width, obrisani, celija, koren)) return false;
    PreuzmiKoren(stari, obrisani, koren);
    deleted.AddTail(&obrisani);
    if (celija) cell = celija;
    return true;
}

void CRepZaglavlje::SetBorderMaskForAllNodes(unsigned mask)
{
    SetBorderMaskForNodeAndAllSubNodes(m_pRoot, mask);
}

void CRepZaglavlje::SetBorderMaskForNodeAndAllSubNodes(CRepZaglavljeNode* node, unsigned mask)
{
    if (!node) return;
    // Only cells receive the mask; a split hands it to both halves. Any node that is not a split
    // is cast to a cell, so a new node type would need its own branch.
    if (node->GetType() == CRepZaglavljeNode::entSplit)
    {
        auto* s = static_cast<CRepZaglavljeNodeSplit*>(node);
        SetBorderMaskForNodeAndAllSubNodes(s->GetSubNode1(), mask);
        SetBorderMaskForNodeAndAllSubNodes(s->GetSubNode2(), mask);
    }
    else
        static_cast<CRepZaglavljeNodeTerm*>(node)->SetBorderMask(mask);
}

void CRepZaglavlje::DrawResizingGUI(CDC* dc, const CRect& r) const
{
    if (m_pRoot) m_pRoot->DrawResizingGUI(dc, r);
}

// ---- the record ----

void CRepZaglavlje::PreuzmiProcitan(CRepZaglavljeNode* koren)
{
    DeleteRootNode();
    // Ownership of koren passes to the header, so the caller must not delete it afterwards.
    m_pRoot = koren ? koren : new CRepZaglavljeNodeRichText;
}

int CRepZaglavlje::ToFiler(AFiler& filer) const
{
    // Both formats share one record, so a change in ToFiler2005 alters both.
    return ToFiler2005(filer);
}

int CRepZaglavlje::ToFiler2005(AFiler& filer) const
{
    // The record type works through a pointer variable that a read can fill, so this const method
    // gives it a local copy instead of m_pRoot.
    CRepZaglavljeNode* koren = m_pRoot;
    const CRepZaglavljeNode::SZapisCvora zapis{koren};
    return CZapisPolja::UFiler(filer, Verzija, [&zapis](auto& pisac) { return pisac(zapis); });
}

int CRepZaglavlje::FromFiler(AFiler& filer)
{
    // The read fills koren through zapis, while m_pRoot is left alone until the whole record has
    // arrived.
    CRepZaglavljeNode* koren = nullptr;
    CRepZaglavljeNode::SZapisCvora zapis{koren};
    int mesto = 0;
    if (!CZapisPolja::IzFileraUMestu(
            filer, mesto, Verzija, [&zapis](int&, int, auto& citac) { return citac(zapis); }, __FILE__,
            __LINE__))
    {
        // A failed read may leave a partly built tree, which is owned here; if nothing was built,
        // deleting null does nothing.
        delete koren;
        return 0;
    }
    PreuzmiProcitan(koren);
    return 1;
}

Acad::ErrorStatus CRepZaglavlje::WriteToDWG(AcDbDwgFiler* filer) const
{
    return WriteToDWG2005(filer);
}

Acad::ErrorStatus CRepZaglavlje::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CRepZaglavljeNode* koren = m_pRoot;
    const CRepZaglavljeNode::SZapisCvora zapis{koren};
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, [&zapis](auto& pisac) { return pisac(zapis); });
}

Acad::ErrorStatus CRepZaglavlje::ReadFromDWG(AcDbDwgFiler* filer)
{
    CRepZaglavljeNode* koren = nullptr;
    CRepZaglavljeNode::SZapisCvora zapis{koren};
    int mesto = 0;
    // The reader lambda ignores the place and version it is given, since the result arrives
    // through koren; mesto only fills the helper's parameter.
    const Acad::ErrorStatus es = CZapisPolja::IzDwg(
        filer, mesto, kCurrentVersionNumber, [&zapis](int, int, auto& citac) { return citac(zapis); },
        __FILE__, __LINE__);
    if (es != Acad::eOk)
    {
        delete koren;
        return es;
    }
    PreuzmiProcitan(koren);
    return es;
}

Acad::ErrorStatus CRepZaglavlje::WriteToDXF(AcDbDxfFiler* filer) const
{
    CRepZaglavljeNode* koren = m_pRoot;
    const CRepZaglavljeNode::SZapisCvora zapis{koren};
    // The subclass name goes with the record here, and ReadFromDXF passes the same kPodklasa, so
    // the two must stay the same.
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber,
                             [&zapis](auto& pisac) { return pisac(zapis); });
}

Acad::ErrorStatus CRepZaglavlje::ReadFromDXF(AcDbDxfFiler* filer)
{
    CRepZaglavljeNode* koren = nullptr;
    CRepZaglavljeNode::SZapisCvora zapis{koren};
    int mesto = 0;
    const Acad::ErrorStatus es = CZapisPolja::IzDxf(filer, kPodklasa, mesto, kCurrentVersionNumber,
                                                    [&zapis](int, int, auto& citac) { return citac(zapis); });
    // As with the other reads, the old header survives an error and the status goes back to the
    // caller unchanged.
    if (es != Acad::eOk)
    {
        delete koren;
        return es;
    }
    PreuzmiProcitan(koren);
    return es;
}
