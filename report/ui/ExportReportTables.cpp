#include "report/ui/ExportReportTables.h"
#include "report/model/Izvestaj.h"

SPredatIzvestaj& PredatNaCrtez()
{
    static SPredatIzvestaj predat;
    return predat;
}

SPredatIzvestaj& PredatBvbs()
{
    static SPredatIzvestaj predat;
    return predat;
}

void ExportReportTablesToDrawing(CIzvestaj& report, CReportSettings&)
{
    ++PredatNaCrtez().brojPoziva;
    PredatNaCrtez().brojTipova = report.m_tablesByType.GetSize();
}

void WriteBvbsFile(const CIzvestaj& report)
{
    ++PredatBvbs().brojPoziva;
    PredatBvbs().brojTipova = report.m_tablesByType.GetSize();
}
