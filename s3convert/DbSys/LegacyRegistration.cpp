/*
 * Makes the legacy classes known to the host and takes them away again, driven by one table.
 * Registration first checks every row for a clash, then registers the missing classes, builds the
 * class hierarchy and attaches the editor reactor. Clean-up detaches the reactor and walks the
 * table backwards. The section and specifier steps register nothing here and only keep the record
 * pointer.
 */
#include "s3convert/DbSys/LegacyRegistration.h"

#include "host/Arx.h"
#include "host/RxObject.h"
#include "host/AcEditor.h"
#include "s3convert/Config/ClSettings.h"
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/EdReactor.h"
#include "s3convert/DbSys/FiLib.h"
#include "s3convert/DbSys/IdArray.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/KotaSipke.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/S3DbEntity.h"
#include "s3convert/DbSys/S3DbPoly.h"
#include "s3convert/DbSys/S3DbObject.h"
#include "s3convert/DbSys/SpecifikatorBase.h"
#include "s3convert/DbSys/Serija.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"

#include <cwchar>
#include <iterator>

SLegacyAppData gLegacyAppData;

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

namespace
{
// A legacy class as the step registers it: its parent and DXF name (none for an abstract one).
struct SLegacyKlasa
{
    const wchar_t* ime;
    const wchar_t* roditelj;
    const wchar_t* dxf;
    bool (*rxInit)();
};

// Order matters: a parent has to stand above its children, because registration runs down the
// table and removal runs up it. The parent and DXF texts are also what Zauzeta compares with the
// registered class.
const SLegacyKlasa kOsnovneKlase[] = {
    {L"S3DbObject", L"AcDbObject", L"DXFS3OBJ", &S3DbObject::rxInit},
    {L"ClS3App", L"S3DbObject", L"DXFS3APP", &ClS3App::rxInit},
    {L"ClOplata", L"S3DbObject", L"DXFOPLATA", &ClOplata::rxInit},
    {L"ClPozicijaSipkeBase", L"S3DbObject", nullptr, &ClPozicijaSipkeBase::rxInit},
    {L"ClPozicijaSipke", L"ClPozicijaSipkeBase", L"DXFPOZICIJASIPKE", &ClPozicijaSipke::rxInit},
    {L"ClVarPozicijaSipke", L"ClPozicijaSipkeBase", L"DXFVARPOZICIJASIPKE", &ClVarPozicijaSipke::rxInit},
    {L"ClPozicijaMrezeBase", L"S3DbObject", nullptr, &ClPozicijaMrezeBase::rxInit},
    {L"ClId", L"S3DbObject", L"DXFID", &ClId::rxInit},
    {L"S3DbEntity", L"AcDbCurve", nullptr, &S3DbEntity::rxInit},
    {L"S3DbPoly", L"S3DbEntity", nullptr, &S3DbPoly::rxInit},
    {L"ClInstancaBase", L"S3DbPoly", nullptr, &ClInstancaBase::rxInit},
    {L"ClInstanca", L"ClInstancaBase", L"DXFINSTANCA", &ClInstanca::rxInit},
    {L"ClReprezent", L"ClInstancaBase", L"DXFREPREZENT", &ClReprezent::rxInit},
    {L"ClSpecifikatorBase", L"ClInstancaBase", nullptr, &ClSpecifikatorBase::rxInit},
    {L"ClSerija", L"S3DbEntity", nullptr, &ClSerija::rxInit},
    {L"ClKotaSipke", L"S3DbEntity", L"DXFKOTASIPKE", &ClKotaSipke::rxInit},
};

// Whether a class of that name or DXF name is registered as something else.
bool Zauzeta(const SLegacyKlasa& k)
{
    // A name not yet registered is free, unless its DXF name already belongs to some class. A
    // registered name is accepted only with the same parent and DXF name; for a row without a DXF
    // name the registered one must be empty. So a class registered earlier from the same row does
    // not count as a clash.
    AcRxClass* po_imenu = acrxFindClass(k.ime);
    AcRxClass* po_dxf = k.dxf ? acrxFindClassByDxfName(k.dxf) : nullptr;
    if (po_dxf && po_dxf != po_imenu) return true;
    if (!po_imenu) return false;
    const bool isti_roditelj =
        po_imenu->myParent() && std::wcscmp(po_imenu->myParent()->name(), k.roditelj) == 0;
    const bool isti_dxf = k.dxf ? po_dxf == po_imenu : po_imenu->dxfName()[0] == 0;
    return !isti_roditelj || !isti_dxf;
}
} // namespace

// The base classes of the legacy objects and entities, parents before children. Classes
// already registered stay as they are; a name held by another class registers nothing.
int RegisterLegacyClasses(SLegacyAppData* data, HINSTANCE)
{
    SetUpLegacyTol();
    // ClSettings gets the drawing scale through this callback, which asks ClS3App for the given
    // database.
    ClSettings::SetDrawingScaleSource([](AcDbDatabase* db) { return ClS3App::GetDrawingScale(db); });
    // All rows are checked before the first is registered, so a clash adds no class at all. The
    // answer is 1 even then; only the command line tells of it.
    for (const SLegacyKlasa& k : kOsnovneKlase)
        if (Zauzeta(k))
        {
            acutPrintf(L"\nClass mismatch\n");
            return Zadrzi(data);
        }
    for (const SLegacyKlasa& k : kOsnovneKlase)
        if (!acrxFindClass(k.ime) && k.rxInit()) host::FileDwgRecordInDxf(acrxFindClass(k.ime));
    // Has to follow the registrations, since it links the new classes into the host's runtime
    // class tree.
    acrxBuildClassHierarchy();
    if (acedEditor) acedEditor->addReactor(&LegacyEdReactor());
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

int UnregisterLegacySpecifierClasses()
{
    return 1;
}

int UnregisterLegacySectionClasses()
{
    return 1;
}

int UnregisterLegacyClasses()
{
    if (acedEditor) acedEditor->removeReactor(&LegacyEdReactor());
    S3DbEntity::ForgetHiddenWarnings();
    // Children go before their parents. A name held by a class that does not match its row is left
    // registered.
    for (auto k = std::rbegin(kOsnovneKlase); k != std::rend(kOsnovneKlase); ++k)
        if (AcRxClass* cls = acrxFindClass(k->ime); cls && !Zauzeta(*k)) deleteAcRxClass(cls);
    return 1;
}

int LegacyInitDocument()
{
    gFiLib.Load();
    return 1;
}
