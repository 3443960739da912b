// The module interface of HostCadSvc.
#include "hostcadsvc/AcadCmndRegistry.h"
#include "tvdll/TvDllInterface.h"
#include "host/Arx.h"

namespace
{
class CHostCadSvcInterface : public TvDllInterface
{
public:
    int Setup(void*) override { return 1; }
    void Cleanup(void*) override {}
    void InitDocument(void*) override {}
    ACommandRegistry* GetCommandRegistry() override { return CAcadCmndRegistry::Instance(); }
    AClassRegistry* GetClassRegistry() override { return nullptr; }
};
} // namespace

TV_DLL_INTERFACE_EXPORT
{
    static CHostCadSvcInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
