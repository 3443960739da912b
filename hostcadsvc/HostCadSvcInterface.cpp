// The module interface of HostCadSvc.
#include "hostcadsvc/AcadCmndRegistry.h"
#include "coresvc/ModuleInterface.h"
#include "host/Arx.h"

namespace
{
class CHostCadSvcInterface : public CModuleInterface
{
public:
    ACommandRegistry* GetCommandRegistry() override { return CAcadCmndRegistry::Instance(); }
};
} // namespace

TV_DLL_INTERFACE_EXPORT
{
    static CHostCadSvcInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
