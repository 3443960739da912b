// What the report window hands on once it is done with a report: the tables placed into the
// drawing page by page (on copies, the window closed) and the bar schedule written as a BVBS file.
#pragma once

#include "classlib/CString.h"

class CIzvestaj;
class CReportSettings;
class CTacka;
class CVektor2d;

// Every shown table, page by page at the picked top-left corners; each placed page registered.
void ExportReportTablesToDrawing(CIzvestaj& report, CReportSettings& settings);
// The page outline follows the cursor; 5100 with the point, 5000 empty, -5002 cancelled, -5005
// a keyword (its index in keyword).
int PickTableInsertionPoint(const CString& prompt, const CString& keywords, int& keyword, CTacka& point,
                            const CVektor2d& size);
// Asks for the file and the marks (the drawing's name with ".bvbs" proposed) and writes the bar
// schedule's records; Cancel writes nothing, a file that cannot be written says so in a box.
void WriteBvbsFile(const CIzvestaj& report, const CReportSettings& settings);

struct SPredatIzvestaj
{
    int brojPoziva = 0;
    int brojTipova = 0; // table lists of the last report
};
SPredatIzvestaj& PredatNaCrtez();
