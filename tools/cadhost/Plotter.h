// The host program's plot of model space into a PDF file (A3 landscape, vectors, text as text)
// or a PNG image (2000 pixels on the longer side): every entity as it draws itself, in its
// colours on white, fitted with a margin of 5 % or to a window of the drawing.
#pragma once

#include "host/DbDatabase.h"

#include <functional>
#include <string>

struct SPlotWindow
{
    bool given = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Plots into the file, whose name ends in ".pdf" or ".png" (any letter case). False with the
// reason when it cannot; the file is then left as it was.
bool PlotModelSpace(AcDbDatabase& db, const std::wstring& file, const SPlotWindow& window, std::wstring& why);

class AcDbEntity;

// Calls the visit with every entity of model space in turn, each open for reading.
void ForEachModelSpaceEntity(AcDbDatabase& db, const std::function<void(AcDbEntity&)>& visit);

// The host's regeneration: every entity of model space draws itself once, as on the screen;
// nothing of it is kept.
void RegenModelSpace(AcDbDatabase& db);
