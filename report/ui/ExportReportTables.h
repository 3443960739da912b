// What the report window hands on once it is done with a report: the tables placed into the
// drawing (on copies, the window closed) and the bar schedule written as a BVBS file. For now
// each only counts its runs and keeps the sizes of the report it was given.
#pragma once

class CIzvestaj;
class CReportSettings;

void ExportReportTablesToDrawing(CIzvestaj& report, CReportSettings& settings);
void WriteBvbsFile(const CIzvestaj& report);

struct SPredatIzvestaj
{
    int brojPoziva = 0;
    int brojTipova = 0; // table lists of the last report
};
SPredatIzvestaj& PredatNaCrtez();
SPredatIzvestaj& PredatBvbs();
