// The module interface of Command.
#include "command/NovaVerzija.h"
#include "tvdll/TvDllInterface.h"
#include "host/Arx.h"

namespace
{
class CCommandInterface : public TvDllInterface
{
public:
    int Setup(void*) override
    {
        NovaVerzija::Registruj();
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
    static CCommandInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
