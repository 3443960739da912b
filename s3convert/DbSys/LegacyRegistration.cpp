#include "s3convert/DbSys/LegacyRegistration.h"

SLegacyAppData gLegacyAppData;

// The legacy classes, settings and bar-diameter library are not part of the module yet: their
// steps keep the record and have nothing more to do.
namespace
{
const SLegacyAppData* gpZapis = nullptr;

int Zadrzi(SLegacyAppData* data)
{
    gpZapis = data;
    return 1;
}
} // namespace

int InitLegacySettings(SLegacyAppData* data, HINSTANCE)
{
    return Zadrzi(data);
}

int RegisterLegacyClasses(SLegacyAppData* data, HINSTANCE)
{
    return Zadrzi(data);
}

int RegisterLegacySeriesClasses(SLegacyAppData* data, HINSTANCE)
{
    return Zadrzi(data);
}

int RegisterLegacySectionClasses(SLegacyAppData* data, HINSTANCE)
{
    return Zadrzi(data);
}

int RegisterLegacySpecifierClasses(SLegacyAppData* data, HINSTANCE)
{
    return Zadrzi(data);
}

int RegisterLegacyMeshClasses(SLegacyAppData* data, HINSTANCE)
{
    return Zadrzi(data);
}

int UnregisterLegacyMeshClasses()
{
    return 1;
}

int UnregisterLegacySpecifierClasses()
{
    return 1;
}

int UnregisterLegacySectionClasses()
{
    return 1;
}

int UnregisterLegacySeriesClasses()
{
    return 1;
}

int UnregisterLegacyClasses()
{
    return 1;
}

int LegacyInitDocument()
{
    return 1;
}
