// The module interface of ReportZVX: its Setup installs the specifier and BAMTEC table providers
// and the formwork browser's report hook, and registers the report commands "Izv" and "ZbRek".
#pragma once

#include "report/ReportZVXApi.h"
#include "tvdll/TvDllInterface.h"

class CId;

class REPORTZVX_API CReportInterface : public TvDllInterface
{
public:
    CReportInterface();
    // Always 1.
    int Setup(void*) override;
    void Cleanup(void*) override;
    void InitDocument(void*) override;
    // Both null: the loader keeps the other modules' registries.
    ACommandRegistry* GetCommandRegistry() override;
    AClassRegistry* GetClassRegistry() override;
};

// The command "Izv": the drawing prepared, the report window opened; false when none opened.
REPORTZVX_API bool Izvestaj();
void Izv();
// The report of one formwork, from the formwork browser; jedanKomad is the quantity flag.
REPORTZVX_API void PokreniIzvestajOplate(const CId& oplata, int jedanKomad);
