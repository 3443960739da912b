// The module interface of GeometryZVX.
#include "tvdll/TvDllInterface.h"
#include "host/Arx.h"

namespace
{
// The library needs no set-up and registers no commands or classes.
class CGeometryInterface : public TvDllInterface
{
    int Setup(void*) override { return 1; }
    void Cleanup(void*) override {}
    void InitDocument(void*) override {}
    ACommandRegistry* GetCommandRegistry() override { return nullptr; }
    AClassRegistry* GetClassRegistry() override { return nullptr; }
};
} // namespace

TV_DLL_INTERFACE_EXPORT
{
    static CGeometryInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
