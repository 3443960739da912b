// The dome of the orbit glyph: a hemisphere of triangles and quadrilaterals with meridians and
// parallels drawn slightly outside it; drawn twice, mirrored, it gives the globe.
#pragma once

struct SOrbitDome
{
    int nCapTriangles = 0;
    // 3 vertices (x, y, z) per triangle.
    float* pCap = nullptr;
    int nQuads = 0;
    // 4 vertices (x, y, z) per quadrilateral.
    float* pQuads = nullptr;
    int nLines = 0;
    int* pLineCounts = nullptr;
    float** pLines = nullptr;

    // Upper or lower (z mirrored) hemisphere, for the current OpenGL context.
    void DrawFaces(bool upper) const;
    void DrawLines(bool upper) const;
    void Free();
};

// Fills the dome of the radius: meridians x (segments + 1) segments around the vertical axis,
// (parallels + 1) x (steps + 1) latitude steps; the wire lines lie lift outside the surface.
// Counts that make no mesh leave it empty.
SOrbitDome& BuildOrbitDome(SOrbitDome& dome, double radius, double lift, int meridians, int parallels,
                           int segmentsPerMeridian, int stepsPerParallel);
