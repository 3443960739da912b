/*
 * Runs the module through a table of steps: Setup calls the set-up functions in order with the
 * legacy application record and the module instance, then registers the conversion factory, and
 * Cleanup calls the clean-up functions. The instance is kept when the process attaches the DLL, so
 * Setup has to come after that.
 */
#include "s3convert/S3ConvertInterface.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/Mesh/Registracija.h"
#include "s3convert/Presek/ElemPPresek.h"
#include "s3convert/Spector/Specifikator.h"
#include "s3convert/convert/LegacyDrawing.h"
#include "s3convert/convert/Stavrix3InterfaceImp.h"
#include "host/Arx.h"
#include "os/DllMain.h"

namespace
{
HINSTANCE gInstancaModula = nullptr;

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH) gInstancaModula = instance;
    return TRUE;
}
} // namespace

STV_DLL_ENTRY_POINT(DllMain);

// Classes are taken back in the reverse of the order in which they were registered, so the base
// classes go last. InitLegacySettings has no counterpart, hence six steps against five.
CS3ConvertInterface::CS3ConvertInterface()
    : m_koraci{
          {&InitLegacySettings, &RegisterLegacyClasses, &RegisterLegacySeriesClasses,
           &RegisterLegacySectionElementClasses, &RegisterLegacySpecifier, &RegisterLegacyMeshClasses},
          {&UnregisterLegacyMeshClasses, &UnregisterLegacySpecifier,
           &UnregisterLegacySectionElementClasses, &UnregisterLegacySeriesClasses, &UnregisterLegacyClasses},
          &LegacyInitDocument}
{
}

int CS3ConvertInterface::Setup(void*)
{
    for (SKoraciModula::Postavka korak : m_koraci.postavka)
        korak(&gLegacyAppData, gInstancaModula);
    AStavrix3Interface::RegisterFactory(&CStavrix3InterfaceImp::Create);
    return 1;
}

void CS3ConvertInterface::Cleanup(void*)
{
    for (SKoraciModula::Ciscenje korak : m_koraci.ciscenje)
        korak();
}

void CS3ConvertInterface::InitDocument(void*)
{
    if (IsLegacyDrawing(nullptr)) m_koraci.inicijalizacija();
}

TV_DLL_INTERFACE_EXPORT
{
    static CS3ConvertInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
