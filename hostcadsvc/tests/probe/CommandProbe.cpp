// A module for the host program's test: in the loader's chain it hands the command registry
// two commands, whose handlers say on the command line that they ran.
#include "hostcadsvc/AcadCmndRegistry.h"
#include "tvdll/TvDllInterface.h"
#include "host/Arx.h"

namespace
{
void Proba()
{
    acutPrintf(L"Proba ran\n");
}

void Druga()
{
    acutPrintf(L"Druga ran\n");
}

class CProbeInterface : public TvDllInterface
{
public:
    int Setup(void*) override
    {
        CAcadCmndInfo proba, druga;
        proba.m_strName = L"Proba";
        proba.m_pfnHandler = Proba;
        druga.m_strName = L"Druga";
        druga.m_pfnHandler = Druga;
        druga.m_bTransparent = 1;
        CAcadMenuInfo item = {L"", L"Proba", 10, 1};
        CAcadCmndRegistry::Instance()->Add(&proba, &item, nullptr);
        CAcadCmndRegistry::Instance()->Add(&druga, nullptr, nullptr);
        return 1;
    }
    void Cleanup(void*) override {}
    void InitDocument(void*) override {}
    ACommandRegistry* GetCommandRegistry() override { return nullptr; }
    AClassRegistry* GetClassRegistry() override { return nullptr; }
};
} // namespace

TV_DLL_INTERFACE_EXPORT
{
    static CProbeInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
