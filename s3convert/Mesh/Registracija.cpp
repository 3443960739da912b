/*
 * Adds the three legacy mesh classes to the host's class system and takes them out again. Both
 * directions run over the table kKlase. Registration checks each row for a conflicting class
 * before it adds the first one, then rebuilds the class tree and attaches the editor reactor; the
 * clean-up goes the opposite way. Both functions return 1 on every path.
 */
#include "s3convert/Mesh/Registracija.h"

#include "host/AcEditor.h"
#include "host/Arx.h"
#include "host/RxObject.h"
#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/EdReactor.h"
#include "s3convert/Mesh/Mreza.h"
#include "s3convert/Mesh/MrezaUPreseku.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "s3convert/kernel/KernelGeometry.h"

#include <cwchar>
#include <iterator>

namespace
{
struct SKlasaMreze
{
    const wchar_t* ime;
    const wchar_t* roditelj;
    const wchar_t* dxf;
    AcRxPseudoConstructor konstruktor;
    bool (*jeTa)(const AcRxObject*);
};

template <class T> bool JeKlase(const AcRxObject* o)
{
    // A null object gives false, so a class whose create() yields nothing does not pass as this
    // one.
    return dynamic_cast<const T*>(o) != nullptr;
}

const SKlasaMreze kKlase[] = {
    {L"ClPozicijaMreze", L"ClPozicijaMrezeBase", L"DXFPOZICIJAMREZE", &ClPozicijaMreze::pseudoConstructor,
     &JeKlase<ClPozicijaMreze>},
    {L"ClMreza", L"S3DbEntity", L"DXFMREZA", &ClMreza::pseudoConstructor, &JeKlase<ClMreza>},
    {L"ClMrezaUPreseku", L"S3DbPoly", L"DXFMREZAUPRESEKU", &ClMrezaUPreseku::pseudoConstructor,
     &JeKlase<ClMrezaUPreseku>},
};

// The class registered under the name is this one: its parent, its DXF name, and it makes
// objects of this class.
bool Ista(const AcRxClass* k, const SKlasaMreze& s)
{
    if (!k || !k->myParent() || std::wcscmp(k->myParent()->name(), s.roditelj) != 0 ||
        std::wcscmp(k->dxfName(), s.dxf) != 0)
        return false;
    // Matching names do not prove the same class, so a trial object is made and its C++ type
    // tested; nothing else holds it, hence the delete.
    AcRxObject* o = k->create();
    const bool ta = s.jeTa(o);
    delete o;
    return ta;
}

// A class held under the name or the DXF name that is not this one.
bool Zauzeta(const SKlasaMreze& s)
{
    AcRxClass* po_imenu = acrxFindClass(s.ime);
    AcRxClass* po_dxf = acrxFindClassByDxfName(s.dxf);
    // A DXF name held by some other class is a conflict even when the class name itself is free.
    if (po_dxf && po_dxf != po_imenu) return true;
    return po_imenu && !Ista(po_imenu, s);
}
} // namespace

int RegisterLegacyMeshClasses(SLegacyAppData*, HINSTANCE)
{
    s3kernel::SetKernelTolerance(gLegacyTol.equalPoint());
    for (const SKlasaMreze& s : kKlase)
        if (Zauzeta(s))
        {
            LegacyCheckFailed(L"Mesh\\Mreza", __LINE__, L"Class mismatch");
            return 1;
        }
    // A name already present passed the check above, so its class is kept and not made twice.
    for (const SKlasaMreze& s : kKlase)
        if (!acrxFindClass(s.ime))
            if (AcRxClass* k = newAcRxClass(s.ime, s.roditelj, 29, 6, 0, s.konstruktor, s.dxf, L"Stavrix3"))
                host::FileDwgRecordInDxf(k);
    acrxBuildClassHierarchy();
    if (acedEditor) acedEditor->addReactor(&LegacyMeshEdReactor());
    return 1;
}

int UnregisterLegacyMeshClasses()
{
    if (acedEditor) acedEditor->removeReactor(&LegacyMeshEdReactor());
    // Ista is asked again here, so a foreign class under the same name is left in place.
    for (auto s = std::rbegin(kKlase); s != std::rend(kKlase); ++s)
        if (AcRxClass* k = acrxFindClass(s->ime); k && Ista(k, *s)) deleteAcRxClass(k);
    return 1;
}
