// The compass ring of the orbit glyph: a flat or slightly conical annulus of quadrilaterals with
// a circle at each edge and radial ticks.
#pragma once

struct SOrbitRing
{
    int nQuads = 0;
    // 4 vertices (x, y, z) per quadrilateral.
    float* pQuads = nullptr;
    // One normal (x, y, z) per vertex, in the same order.
    float* pNormals = nullptr;
    int nLines = 0;
    int* pLineCounts = nullptr;
    float** pLines = nullptr;

    // For the current OpenGL context.
    void DrawFaces() const;
    void DrawOutlines() const;
    void Free();
};

// Fills the ring from the inner edge (radius inner, z = height) down to the outer edge (radius
// outer, z = 0) in sectors x (ticks + 1) x (segments + 1) segments; the outlines lie lift above
// it. A tick's reach runs from the outer edge (0) to the inner one (1). Counts that make no mesh
// leave it empty.
SOrbitRing& BuildOrbitRing(SOrbitRing& ring, double inner, double outer, double lift, int sectors,
                           int ticksPerSector, int segmentsPerTick, double majorReach, double minorReach,
                           double height);
