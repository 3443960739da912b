// The overlay of two closed kernel outlines: cut at their crossings into one-segment pieces, each
// marked outside or inside the other outline, and joined end to end into the regions of the first
// outside the second, of the second outside the first, and of both; and the union of two outlines.
#pragma once

#include "s3convert/kernel/EntPov.h"

namespace s3kernel
{
// Kinds of a piece.
enum : int32_t
{
    kPieceFirstOutside = 1,  // of the first outline, outside the second
    kPieceSecondOutside = 2, // of the second outline, outside the first
    kPieceShared = 3,        // on both outlines (its twin removed)
    kPieceSharedUsed = 4,    // shared, used once
    kPieceUsed = 10,         // inside, used by a difference pass; for the union, shared
    kPieceFirstInside = 12,  // of the first outline, inside or on the second
    kPieceSecondInside = 21, // of the second outline, inside or on the first
};

// One segment of an outline: 2 vertices (a line) or 3 (point, marker, point), and its kind.
struct BoundaryPiece
{
    PolyLine polyline;
    int32_t kind = 0;

    BoundaryPiece() = default;
    BoundaryPiece(PolyLine const& p, int32_t k) : polyline(p), kind(k) {}
};

class BoundaryPieceList
{
public:
    ClCppArray<BoundaryPiece>& Pieces() { return m_pieces; }

    // Fills the list with the pieces of both outlines cut at their crossings; the number of
    // crossing and contact points (0: the list stays empty).
    int SplitIntoPieces(PolyLine const& first, PolyLine const& second);
    // The first piece of the kind that starts at p, or that ends there (then reversed); -1 when
    // none.
    int FindPieceFrom(int32_t kind, KernelPoint const& p);
    // Of pieces of the same shape one is kept, of the kind given.
    void MarkSharedPieces(int32_t kind = kPieceUsed);
    // Drops the inside pieces; the others but the shared become kPieceFirstOutside.
    void KeepOutsidePieces();

private:
    ClCppArray<BoundaryPiece> m_pieces;
};

// lists[0] the first outline's region outside the second, lists[1] the second's outside the
// first, lists[2] the common part, each as closed simple polylines appended. 1 when the outlines
// have the same shape or yield closed pieces, else 0. The piece list is scratch storage.
int OverlayOutlines(PolyLine const& first, PolyLine const& second, ClCppArray<PolyLine> lists[3],
                    BoundaryPieceList& pieces);
// The outline of the union of two closed polylines into out: 1 when they have the same shape,
// one lies inside the other, or they overlap and their outside pieces close around both; else 0
// (out then unusable).
int MergeOutlines(PolyLine const& first, PolyLine const& second, PolyLine& out, BoundaryPieceList& pieces);

} // namespace s3kernel

namespace s3kernel
{
// Areas holding more holes between them than this are refused by AreaBoolean, which recurses
// over holes.
inline constexpr int kMaxBooleanHoles = 1000;
// Nor does it go deeper than this in its inner operations: a deeper one answers 0.
inline constexpr int kMaxBooleanDepth = 8;

// Sorts what A and B cover into out[0] (A outside B), out[1] (B outside A) and out[2] (both),
// appending pieces; then every area of the lists whose net area is not above the tolerance is
// dropped. 0 when the areas do not overlap (nothing appended) or hold more than
// kMaxBooleanHoles holes (the lists unchanged); else 1 when any list holds an area.
// Its depth is counted per thread.
int AreaBoolean(EntPov const& a, EntPov const& b, TOblasti out[3]);
} // namespace s3kernel
