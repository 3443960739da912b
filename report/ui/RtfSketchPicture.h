// The bar and mesh sketches of RTF report tables drawn as metafile pictures.
#pragma once

#include "coresvc/OCArray.h"

class CEnhMetaFile;
class CKarikiranaMreza;
class ClKarikiranaSipka;

// Draws the bar sketch, else the mesh sketch, else nothing, into the metafile for the width
// (metres), with the height of the sketch's proportion, both enlarged so that the longer side
// comes near the picture's pixel extent, at most maximum times; returns that factor.
int RenderSketchToMetafile(ClKarikiranaSipka* bar, CKarikiranaMreza* mesh, double width,
                           CEnhMetaFile& metafile, int maximum);
// The sketch rendered for the width and recorded again at its own size with the pen widths in
// proportion: the bytes of the picture and its height in metres.
bool RtfSketchPicture(ClKarikiranaSipka* bar, CKarikiranaMreza* mesh, double width, int maximum,
                      OCArray<unsigned char>& bytes, double& height);
