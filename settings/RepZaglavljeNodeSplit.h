// A split of the page-header layout: its area divided by a vertical line (widths) or a
// horizontal one (heights) at a fraction; the first part is the left or the upper one.
#pragma once

#include "settings/RepZaglavljeNode.h"

class SETTINGS_API CRepZaglavljeNodeSplit : public CRepZaglavljeNode
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    static constexpr const wchar_t* kPodklasa = L"CRepZaglavljeNodeSplit";

    CRepZaglavljeNodeSplit() = default;
    CRepZaglavljeNodeSplit(double node1Pct, bool vertical) : m_dNode1Pct(node1Pct), m_bVertSplitLine(vertical)
    {
    }
    // Deletes both sub-nodes.
    ~CRepZaglavljeNodeSplit() override;

    CRepZaglavljeNodeTerm* GetFirstTermNode() const override;
    void AddThisAndChildrenToList(CRepZaglavljeNodeList& list) override;
    bool IsEqualTo(const CRepZaglavljeNode* other) const override;
    CRepZaglavljeNode* Clone() const override;
    ENodeType GetType() const override { return entSplit; }
    // The line as two dotted lines of the band in the button-face colour, then the sub-nodes.
    void DrawResizingGUI(CDC* dc, const CRect& r) const override;
    ESplitOp SplitHitTest(const CRect& r, const CPoint& p) const override;
    CRect GetSplitDragRect(ESplitOp op, const CRect& r, const CPoint& press,
                           const CPoint& current) const override;
    // Moves the line to the current point (op is not consulted); at the first or last pixel the
    // split collapses (SetNode1Pct).
    bool PerformSplitOperation(ESplitOp op, const CRect& r, const CPoint& press, const CPoint& current,
                               CRepZaglavljeNodeList& deleted, CRepZaglavljeNode*& cell,
                               CRepZaglavljeNode*& newRoot) override;

    CRepZaglavljeNode* GetSubNode1() const { return m_pSubNode1; }
    CRepZaglavljeNode* GetSubNode2() const { return m_pSubNode2; }
    // Sets the sub-node's parent to this split; the node that was there, not deleted.
    CRepZaglavljeNode* SetSubNode1(CRepZaglavljeNode* node);
    CRepZaglavljeNode* SetSubNode2(CRepZaglavljeNode* node);
    double GetNode1Pct() const { return m_dNode1Pct; }
    void SetNode1Pct(double pct) { m_dNode1Pct = pct; }
    // Stores a fraction other than exactly 0 and 1. At 0 the first part vanishes, at 1 the
    // second: deleted receives the split and then the vanished nodes, cell the survivor's first
    // cell; the survivor takes the split's place (newRoot when the split was the root) and the
    // split deletes itself.
    void SetNode1Pct(double pct, CRepZaglavljeNodeList& deleted, CRepZaglavljeNode*& cell,
                     CRepZaglavljeNode*& newRoot);
    bool IsVertSplitLine() const { return m_bVertSplitLine; }
    void SetVertSplitLine(bool vertical) { m_bVertSplitLine = vertical; }
    void GetSubNodeRelRects(double& left1, double& top1, double& right1, double& bottom1, double& left2,
                            double& top2, double& right2, double& bottom2) const;
    void GetSubNodeAbsRects(const CRect& r, CRect& rect1, CRect& rect2) const;
    // The band of the line, two pixels across it.
    CRect GetSplitRect(const CRect& r) const;

protected:
    void DeleteSubNodes();

    bool NivoUFiler(AFiler& filer) const override;
    bool NivoIzFilera(AFiler& filer) override;
    Acad::ErrorStatus NivoUDwg(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus NivoIzDwg(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus NivoUDxf(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus NivoIzDxf(AcDbDxfFiler* filer) override;
    void Preuzmi(CRepZaglavljeNode& procitan) override;

private:
    // The fraction, the orientation and both sub-nodes, read into new sub-nodes that replace
    // the old ones only when the whole level was read. A fraction outside (0, 1), an
    // orientation other than 0 and 1 and a missing sub-node refuse it.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    double m_dNode1Pct = 0.5;
    bool m_bVertSplitLine = true;
    CRepZaglavljeNode* m_pSubNode1 = nullptr;
    CRepZaglavljeNode* m_pSubNode2 = nullptr;
};
