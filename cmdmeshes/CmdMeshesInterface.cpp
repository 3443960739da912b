// The module interface of CmdMeshes.
#include "tvdll/TvDllInterface.h"
#include "host/Arx.h"

namespace
{
class CCmdMeshesInterface : public TvDllInterface
{
public:
    int Setup(void*) override { return 1; }
    void Cleanup(void*) override {}
    void InitDocument(void*) override {}
    ACommandRegistry* GetCommandRegistry() override { return nullptr; }
    AClassRegistry* GetClassRegistry() override { return nullptr; }
};
} // namespace

TV_DLL_INTERFACE_EXPORT
{
    static CCmdMeshesInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
