// A node of the page-header layout: the header's rectangle is a binary tree whose splits divide
// their area at a fraction and whose leaves are cells. All geometry is relative to the header
// (the root is (0, 0, 1, 1)); absolute rectangles come from the device rectangle of the whole
// header that the caller passes in.
#pragma once

#include "settings/SettingsApi.h"
#include "classlib/CPoint.h"
#include "classlib/CRect.h"
#include "classlib/CTypedPtrList.h"
#include "coresvc/FilerUser.h"
#include "hostcadsvc/AcadFilerUser.h"

class CDC;
class CRepZaglavljeNode;
class CRepZaglavljeNodeSplit;
class CRepZaglavljeNodeTerm;

// Nodes that an operation deleted: the caller must forget them.
typedef CTypedPtrList<CPtrList, CRepZaglavljeNode*> CRepZaglavljeNodeList;

class SETTINGS_API CRepZaglavljeNode : public CFilerUser, public AAcadFilerUser
{
public:
    enum ENodeType : int
    {
        // In streams only: no node.
        entNone = 0,
        entSplit = 1,
        entRichText = 2,
    };

    // What a mouse position over the header means.
    enum ESplitOp : int
    {
        esoNone = 0,
        // The line of a horizontal split: moving it changes heights.
        esoHorizontalLine = 1,
        // The line of a vertical split: moving it changes widths.
        esoVerticalLine = 2,
        // The upper right handle of a cell: dragging it splits the cell horizontally.
        esoHorizontalSplit = 3,
        // The lower left handle of a cell: dragging it splits the cell vertically.
        esoVerticalSplit = 4,
    };

    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    static constexpr const wchar_t* kPodklasa = L"CRepZaglavljeNode";
    // The deepest tree: the root is on level 1. Reading refuses a deeper one and a cell on the
    // last level is not split.
    static constexpr int kNajvecaDubina = 64;

    CRepZaglavljeNode() = default;
    CRepZaglavljeNode(const CRepZaglavljeNode&) = delete;
    CRepZaglavljeNode& operator=(const CRepZaglavljeNode&) = delete;
    ~CRepZaglavljeNode() override = default;

    // The record of every level of the node, the base level first; non-zero on success. A read
    // that fails leaves the node as it was.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    virtual CRepZaglavljeNodeTerm* GetFirstTermNode() const = 0;
    // The node, then (depth first, a split before its sub-nodes, first before second) those
    // below it.
    virtual void AddThisAndChildrenToList(CRepZaglavljeNodeList& list) = 0;
    virtual bool IsEqualTo(const CRepZaglavljeNode* other) const = 0;
    // A deep copy without a parent.
    virtual CRepZaglavljeNode* Clone() const = 0;
    virtual ENodeType GetType() const = 0;
    // Split lines and cell handles of the node and those below it, in the header drawn in r.
    virtual void DrawResizingGUI(CDC* dc, const CRect& r) const = 0;
    virtual ESplitOp SplitHitTest(const CRect& r, const CPoint& p) const = 0;
    // The feedback bar while op is dragged from press to current.
    virtual CRect GetSplitDragRect(ESplitOp op, const CRect& r, const CPoint& press,
                                   const CPoint& current) const = 0;
    // Performs op dragged from press to current. deleted receives every node deleted, cell the
    // cell to select, newRoot a node that replaces the root; they are left as they were when
    // nothing is proposed. This node may be among the deleted.
    virtual bool PerformSplitOperation(ESplitOp op, const CRect& r, const CPoint& press,
                                       const CPoint& current, CRepZaglavljeNodeList& deleted,
                                       CRepZaglavljeNode*& cell, CRepZaglavljeNode*& newRoot) = 0;

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

    CRepZaglavljeNodeSplit* GetParent() const { return m_pParent; }
    void SetParent(CRepZaglavljeNodeSplit* parent) { m_pParent = parent; }
    // Whether node is a proper ancestor of this one.
    bool IsChildOf(const CRepZaglavljeNode* node) const;
    // The level of the node: 1 for the root.
    int GetLevel() const;

    void GetNodeRelRect(double& left, double& top, double& right, double& bottom) const;
    // The products of the fractions along the path from the root.
    void GetNodeRelWH(double& width, double& height) const;
    CRect GetNodeAbsRect(const CRect& r) const;
    // The least and greatest relative width, then height, that SetNodeRelWidthOrHeight can give.
    void GetNodeRelWHLimits(double& minWidth, double& maxWidth, double& minHeight, double& maxHeight) const;
    // The split whose line is the node's right (true) or bottom (false) edge, or null.
    CRepZaglavljeNodeSplit* GetParentNodeForRightOrBottomEdge(bool right) const;
    // Gives the node a new relative width (true) or height through the nearest ancestor split
    // that divides it; a size that small collapses that split. False when there is no such
    // split, or for a size outside [0, 1]. Out-arguments as PerformSplitOperation's.
    bool SetNodeRelWidthOrHeight(double size, bool width, CRepZaglavljeNodeList& deleted,
                                 CRepZaglavljeNode*& cell, CRepZaglavljeNode*& newRoot);
    // The four-pixel feedback bar of a line (vertical: true) through q, kept inside the node.
    CRect CalcSplitDragRect(const CRect& r, const CPoint& q, bool vertical) const;

    static bool IsOkRelWH(double width, double height);
    static bool IsOkRelRect(double left, double top, double right, double bottom);
    static bool IsTypeOk(int type) { return type == entSplit || type == entRichText; }
    // A new default node of the type; null for any other.
    static CRepZaglavljeNode* CreateNodeFromType(int type);
    // The part of r at the relative rectangle; neighbours share their borders exactly.
    static CRect GetSubRect(const CRect& r, double left, double top, double right, double bottom);
    // The fraction of a in the direction of the line (vertical: true) at the current point: 0
    // at its first pixel, 1 at its last.
    static void GetSplitDragDecisiton(const CRect& a, const CPoint& press, const CPoint& current,
                                      bool vertical, double& fraction);

    // A node record: the type (0 for none), then the node. The readers make the node; they
    // refuse an unknown type and a tree deeper than kNajvecaDubina, and leave node as it was
    // when they fail.
    static int NodeToFiler(AFiler& filer, const CRepZaglavljeNode* node);
    static int NodeToFiler2005(AFiler& filer, const CRepZaglavljeNode* node);
    static int NodeFromFiler(AFiler& filer, CRepZaglavljeNode*& node);
    static Acad::ErrorStatus NodeToDWG(AcDbDwgFiler* filer, const CRepZaglavljeNode* node);
    static Acad::ErrorStatus NodeToDWG2005(AcDbDwgFiler* filer, const CRepZaglavljeNode* node);
    static Acad::ErrorStatus NodeFromDWG(AcDbDwgFiler* filer, CRepZaglavljeNode*& node);
    static Acad::ErrorStatus NodeToDXF(AcDbDxfFiler* filer, const CRepZaglavljeNode* node);
    static Acad::ErrorStatus NodeFromDXF(AcDbDxfFiler* filer, CRepZaglavljeNode*& node);

    // A node record as a member of another record.
    struct SZapisCvora
    {
        CRepZaglavljeNode*& cvor;
        int ToFiler(AFiler& filer) const { return NodeToFiler(filer, cvor); }
        int ToFiler2005(AFiler& filer) const { return NodeToFiler2005(filer, cvor); }
        int FromFiler(AFiler& filer) { return NodeFromFiler(filer, cvor); }
        Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const { return NodeToDWG(filer, cvor); }
        Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) { return NodeFromDWG(filer, cvor); }
        Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const { return NodeToDXF(filer, cvor); }
        Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) { return NodeFromDXF(filer, cvor); }
    };

protected:
    // The record of each class level, the base level first: a level writes or reads its base's
    // levels, then its own. The readers read into the node itself.
    virtual bool NivoUFiler(AFiler& filer) const;
    virtual bool NivoIzFilera(AFiler& filer);
    virtual Acad::ErrorStatus NivoUDwg(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus NivoIzDwg(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus NivoUDxf(AcDbDxfFiler* filer) const;
    virtual Acad::ErrorStatus NivoIzDxf(AcDbDxfFiler* filer);
    // Takes the contents of a node of the same class that was read; the parent stays.
    virtual void Preuzmi(CRepZaglavljeNode& procitan) = 0;

private:
    CRepZaglavljeNodeSplit* m_pParent = nullptr;
};
