// The module interface of EntityStore: Setup registers the classes of the entity model.
#include "entitystore/S4Entity.h"
#include "entitystore/S4Object.h"
#include "tvdll/TvDllInterface.h"
#include "host/Arx.h"

namespace
{
struct SKlasa
{
    const wchar_t *ime, *roditelj, *dxfIme;
};
// The bases have no DXF names: no record is of their class alone.
const SKlasa kKlase[] = {
    {L"S4Object", L"AcDbObject", L""},
    {L"S4Entity", L"AcDbEntity", L""},
};

class CEntityStoreInterface : public TvDllInterface
{
public:
    int Setup(void*) override
    {
        for (const SKlasa& k : kKlase)
            if (!acrxFindClass(k.ime) &&
                !newAcRxClass(k.ime, k.roditelj, 0, 0, 0, nullptr, k.dxfIme, L"Stavrix7"))
                return 0;
        return 1;
    }
    void Cleanup(void*) override
    {
        for (const SKlasa& k : kKlase)
            if (AcRxClass* cls = acrxFindClass(k.ime)) deleteAcRxClass(cls);
    }
    void InitDocument(void*) override {}
    ACommandRegistry* GetCommandRegistry() override { return nullptr; }
    AClassRegistry* GetClassRegistry() override { return nullptr; }
};
} // namespace

TV_DLL_INTERFACE_EXPORT
{
    static CEntityStoreInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
