// The module interface of S3Convert.
#include "tvdll/TvDllInterface.h"
#include "host/Arx.h"

namespace
{
class CS3ConvertInterface : public TvDllInterface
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
    static CS3ConvertInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
