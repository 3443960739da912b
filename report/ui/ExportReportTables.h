// What the report window hands on once it is done with a report: the tables placed into the
// drawing (on copies, the window closed; for now it only counts its runs and keeps the sizes of
// the report it was given) and the bar schedule written as a BVBS file.
#pragma once

class CIzvestaj;
class CReportSettings;

void ExportReportTablesToDrawing(CIzvestaj& report, CReportSettings& settings);
// Asks for the file and the marks (the drawing's name with ".bvbs" proposed) and writes the bar
// schedule's records; Cancel writes nothing, a file that cannot be written says so in a box.
void WriteBvbsFile(const CIzvestaj& report, const CReportSettings& settings);

struct SPredatIzvestaj
{
    int brojPoziva = 0;
    int brojTipova = 0; // table lists of the last report
};
SPredatIzvestaj& PredatNaCrtez();
