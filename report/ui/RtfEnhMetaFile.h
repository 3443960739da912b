// Drawings embedded in an RTF document as enhanced-metafile pictures: the metafile re-recorded at
// the size it has in the document and the rules that size a drawing surface in pixels.
#pragma once

#include "gfxcontext/EnhMetaFile.h"

// The longest side of an embedded picture, in pixels.
constexpr int kMaxPictureExtent = 2048;

// Screen pixels that the length in metres covers, at most kMaxPictureExtent.
int GetPictureExtentPixels(double length);
// How many times a drawing of the length may be enlarged within kMaxPictureExtent; at least 1.
int GetMaxPictureEnlargement(double length);

class CRtfEnhMetaFile : public CEnhMetaFile
{
public:
    CRtfEnhMetaFile();

    // Records the source as it is to look at the target width in metres (-1: the source's own);
    // with n above 1 the frame is n times smaller. A source that cannot be played leaves an empty
    // metafile.
    void RecordFrom(const CEnhMetaFile& source, double targetWidth, int n);

    // A text height of -1 leaves the texts of the drawing as they are.
    pgTekstSaImenomFonta m_Tekst;
};
