// The set-up and clean-up steps of the concrete legacy series.
#include "host/Arx.h"
#include "host/RxObject.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "s3convert/Series/SerijaUzengija.h"
#include <iterator>

namespace
{
struct SKlasa
{
    const wchar_t* ime;
    bool (*rxInit)();
};
// Parents before children.
const SKlasa kSerije[] = {
    {L"ClSerijaUPloci", &ClSerijaUPloci::rxInit},
    {L"ClSerijaUzengija", &ClSerijaUzengija::rxInit},
    {L"ClSerijaTackica", &ClSerijaTackica::rxInit},
};
} // namespace

int RegisterLegacySeriesClasses(SLegacyAppData* data, HINSTANCE instance)
{
    InitLegacySettings(data, instance);
    // The series base comes with the base classes.
    if (!acrxFindClass(L"ClSerija")) return 1;
    for (const SKlasa& k : kSerije)
        if (!acrxFindClass(k.ime) && k.rxInit()) host::FileDwgRecordInDxf(acrxFindClass(k.ime));
    acrxBuildClassHierarchy();
    return 1;
}

int UnregisterLegacySeriesClasses()
{
    for (auto k = std::rbegin(kSerije); k != std::rend(kSerije); ++k)
        if (AcRxClass* cls = acrxFindClass(k->ime)) deleteAcRxClass(cls);
    return 1;
}
