// A cell of the page-header layout: a leaf of the tree with the mask of the borders drawn
// around it and two handles that split it.
#pragma once

#include "settings/RepZaglavljeNode.h"

class SETTINGS_API CRepZaglavljeNodeTerm : public CRepZaglavljeNode
{
public:
    static const int Verzija = 2;
    static const unsigned short kCurrentVersionNumber = 2;
    static constexpr const wchar_t* kPodklasa = L"CRepZaglavljeNodeTerm";

    // Bits of the border mask.
    enum EBorder : unsigned
    {
        ebTop = 1,
        ebLeft = 2,
        ebRight = 4,
        ebBottom = 8,
    };

    CRepZaglavljeNodeTerm* GetFirstTermNode() const override;
    void AddThisAndChildrenToList(CRepZaglavljeNodeList& list) override;
    ESplitOp SplitHitTest(const CRect& r, const CPoint& p) const override;
    CRect GetSplitDragRect(ESplitOp op, const CRect& r, const CPoint& press,
                           const CPoint& current) const override;
    // Splits the cell at the current point: vertically for esoVerticalSplit, horizontally for
    // any other op. The cell stays the first part, an emptied copy becomes the second, and the
    // new split takes the cell's place (newRoot for the root). False, changing nothing, at the
    // first or last pixel and for a cell on the last level of the tree.
    bool PerformSplitOperation(ESplitOp op, const CRect& r, const CPoint& press, const CPoint& current,
                               CRepZaglavljeNodeList& deleted, CRepZaglavljeNode*& cell,
                               CRepZaglavljeNode*& newRoot) override;
    // Back to the default contents; the mask stays.
    virtual void SetEmpty() = 0;

    unsigned GetBorderMask() const { return m_nBorderMask; }
    void SetBorderMask(unsigned mask) { m_nBorderMask = mask; }
    // The handles: 8 x 5 in the upper right corner, 5 x 8 in the lower left one.
    void GetSplitRects(const CRect& r, CRect& rect1, CRect& rect2) const;

protected:
    void DrawSplitRects(CDC* dc, const CRect& r) const;

    bool NivoUFiler(AFiler& filer) const override;
    bool NivoIzFilera(AFiler& filer) override;
    Acad::ErrorStatus NivoUDwg(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus NivoIzDwg(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus NivoUDxf(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus NivoIzDxf(AcDbDxfFiler* filer) override;

    unsigned m_nBorderMask = 0;
};
