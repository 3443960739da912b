// The layout of a report page's header: a rectangle as wide as the printable width and as high
// as the header margin, divided into cells of formatted text by a tree of splits.
#pragma once

#include "settings/RepZaglavljeNode.h"

class SETTINGS_API CRepZaglavlje : public CFilerUser, public AAcadFilerUser
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    static constexpr const wchar_t* kPodklasa = L"CRepZaglavlje";

    // One cell holding the default text.
    CRepZaglavlje();
    CRepZaglavlje(const CRepZaglavlje& other);
    CRepZaglavlje& operator=(const CRepZaglavlje& other);
    ~CRepZaglavlje() override;

    // Back to one cell holding the default text.
    void Reset();
    static bool AreEqual(const CRepZaglavlje& a, const CRepZaglavlje& b);

    CRepZaglavljeNode* GetRootNode() const { return m_pRoot; }
    CRepZaglavljeNodeTerm* GetFirstTermNode() const;
    // Whether the node is the root or lies below it.
    bool IsValidNode(const CRepZaglavljeNode* node) const;
    // The cell under p of the header drawn in r, or null.
    CRepZaglavljeNodeTerm* GetTermNodeAtPoint(const CRect& r, const CPoint& p) const;
    // What p touches, and in node the node that answers for it.
    CRepZaglavljeNode::ESplitOp SplitHitTest(const CRect& r, const CPoint& p, CRepZaglavljeNode*& node) const;
    // The operation of node dragged from press to current; deleted receives every node deleted,
    // cell the cell to select (left as it was when none is proposed). A node of another tree,
    // or esoNone, changes nothing: false.
    bool PerformSplitOperation(CRepZaglavljeNode* node, CRepZaglavljeNode::ESplitOp op, const CRect& r,
                               const CPoint& press, const CPoint& current, CRepZaglavljeNodeList& deleted,
                               CRepZaglavljeNode*& cell);
    // The node's new relative width (true) or height, as CRepZaglavljeNode::SetNodeRelWidthOrHeight.
    // When the change would remove cells, confirm (if given) is asked first; its false changes
    // nothing and gives false.
    bool SetNodeRelWidthOrHeight(CRepZaglavljeNode* node, double size, bool width,
                                 CRepZaglavljeNodeList& deleted, CRepZaglavljeNode*& cell,
                                 bool (*confirm)() = nullptr);
    void SetBorderMaskForAllNodes(unsigned mask);
    // Split lines and cell handles of the whole tree.
    void DrawResizingGUI(CDC* dc, const CRect& r) const;

    // The version, then the root's node record. Non-zero on success, 0 at the first transfer
    // that failed. A read builds a new tree and replaces the old one only when the whole record
    // was read; a record without a root gives one cell holding the default text.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

protected:
    void DeleteRootNode();
    CRepZaglavljeNodeTerm* GetTermNodeAtPoint(const CRect& r, const CPoint& p,
                                              CRepZaglavljeNode* start) const;
    // The split whose band holds p, the one met first from the top; else the deepest split
    // around p; else null.
    CRepZaglavljeNode* GetSplitNodeAtPoint(const CRect& r, const CPoint& p, CRepZaglavljeNode* start) const;
    void SetBorderMaskForNodeAndAllSubNodes(CRepZaglavljeNode* node, unsigned mask);

private:
    // Takes the result of an operation: a new root, or one cell after the root was deleted.
    void PreuzmiKoren(CRepZaglavljeNode* stari, CRepZaglavljeNodeList& deleted, CRepZaglavljeNode* newRoot);
    // Takes a tree that was read (null: none stored).
    void PreuzmiProcitan(CRepZaglavljeNode* koren);

    CRepZaglavljeNode* m_pRoot = nullptr;
};
