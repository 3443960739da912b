#include "host/RxObject.h"
#include "host/AcDb3dPolyline.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDimension.h"
#include "host/AcDbBlockReference.h"
#include "host/AcDbLine.h"
#include "host/AcDbMline.h"
#include "host/AcDbMText.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbSequenceEnd.h"
#include "host/AcDbText.h"
#include "host/DbDictionary.h"

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>

void* AcHeapOperators::operator new(size_t size)
{
    return ::operator new(size);
}

void AcHeapOperators::operator delete(void* p)
{
    ::operator delete(p);
}

namespace
{
// Counts the changes of the registry; 0 is never current, so a new cache looks the class up.
std::atomic<unsigned> gGeneration{1};

// A class names itself in 63 characters at most.
const size_t kLongestName = 63;

struct SEntry
{
    std::unique_ptr<AcRxClass> cls;
    int children = 0;
};

// Names ordered by their length first: most names compare without looking at their characters.
struct SShorterFirst
{
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const
    {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};

// Both maps are keyed by the names the classes hold.
struct SRegistry
{
    std::map<std::wstring_view, SEntry, SShorterFirst> byName;
    std::map<std::wstring_view, AcRxClass*, SShorterFirst> byDxfName;

    AcRxClass* add(const wchar_t* name, const wchar_t* parent, AcRxPseudoConstructor ctor, const wchar_t* dxf,
                   const wchar_t* app, int flags, bool sharesDxf = false)
    {
        SEntry* up = nullptr;
        if (parent)
        {
            auto it = byName.find(std::wstring_view(parent));
            if (it == byName.end()) return nullptr;
            up = &it->second;
        }
        if (!name || !*name) return nullptr;
        const std::wstring_view nameView(name);
        if (nameView.size() > kLongestName) return nullptr;
        // Each name is looked up once: where it is, or where it goes.
        const auto nameAt = byName.lower_bound(nameView);
        if (nameAt != byName.end() && nameAt->first == nameView) return nullptr;
        const bool hasDxf = dxf && *dxf;
        auto dxfAt = byDxfName.end();
        bool dxfTaken = false;
        if (hasDxf)
        {
            const std::wstring_view dxfView(dxf);
            if (dxfView.size() > kLongestName) return nullptr;
            dxfAt = byDxfName.lower_bound(dxfView);
            dxfTaken = dxfAt != byDxfName.end() && dxfAt->first == dxfView;
            if (dxfTaken && !sharesDxf) return nullptr;
        }
        auto cls = std::make_unique<AcRxClass>(name, up ? up->cls.get() : nullptr, ctor, dxf, app, flags);
        AcRxClass* raw = cls.get();
        byName.emplace_hint(nameAt, std::wstring_view(raw->name(), nameView.size()), SEntry{std::move(cls)});
        // A shared DXF name stays with the class it names.
        if (hasDxf && !dxfTaken) byDxfName.emplace_hint(dxfAt, raw->dxfName(), raw);
        if (up) ++up->children;
        gGeneration.fetch_add(1, std::memory_order_acq_rel);
        return raw;
    }
};

AcRxObject* NoObject()
{
    return nullptr;
}

// The host's own classes, registered before any module's.
SRegistry& Registry()
{
    static SRegistry registry = []
    {
        SRegistry r;
        struct SBuiltIn
        {
            const wchar_t *name, *parent, *dxf;
            AcRxPseudoConstructor make = NoObject;
            // The kinds of one record type (DIMENSION): the reader tells them apart.
            bool sharesDxf = false;
        };
        const SBuiltIn builtIns[] = {
            {L"AcRxObject", nullptr, L""},
            {L"AcDbObject", L"AcRxObject", L""},
            {L"AcDbEntity", L"AcDbObject", L""},
            {L"AcDbCurve", L"AcDbEntity", L""},
            {L"AcDbLine", L"AcDbCurve", L"LINE", []() -> AcRxObject* { return new AcDbLine; }},
            {L"AcDbArc", L"AcDbCurve", L"ARC", []() -> AcRxObject* { return new AcDbArc; }},
            {L"AcDbPolyline", L"AcDbCurve", L"LWPOLYLINE", []() -> AcRxObject* { return new AcDbPolyline; }},
            {L"AcDbCircle", L"AcDbCurve", L"CIRCLE", []() -> AcRxObject* { return new AcDbCircle; }},
            {L"AcDbText", L"AcDbEntity", L"TEXT", []() -> AcRxObject* { return new AcDbText; }},
            {L"AcDbMline", L"AcDbEntity", L"MLINE", []() -> AcRxObject* { return new AcDbMline; }},
            {L"AcDb3dPolyline", L"AcDbCurve", L"POLYLINE",
             []() -> AcRxObject* { return new AcDb3dPolyline; }},
            {L"AcDb3dPolylineVertex", L"AcDbEntity", L"VERTEX",
             []() -> AcRxObject* { return new AcDb3dPolylineVertex; }},
            {L"AcDbSequenceEnd", L"AcDbEntity", L"SEQEND",
             []() -> AcRxObject* { return new AcDbSequenceEnd; }},
            {L"AcDbMText", L"AcDbEntity", L"MTEXT", []() -> AcRxObject* { return new AcDbMText; }},
            {L"AcDbBlockReference", L"AcDbEntity", L"INSERT",
             []() -> AcRxObject* { return new AcDbBlockReference; }},
            {L"AcDbDimension", L"AcDbEntity", L""},
            {L"AcDbAlignedDimension", L"AcDbDimension", L"DIMENSION",
             []() -> AcRxObject* { return new AcDbAlignedDimension; }},
            {L"AcDbRotatedDimension", L"AcDbDimension", L"DIMENSION",
             []() -> AcRxObject* { return new AcDbRotatedDimension; }, true},
            {L"AcDbDictionary", L"AcDbObject", L"DICTIONARY",
             []() -> AcRxObject* { return new AcDbDictionary; }},
            {L"AcDbProxyObject", L"AcDbObject", L""},
            {L"AcDbProxyEntity", L"AcDbEntity", L""},
            {L"AcDbSymbolTable", L"AcDbObject", L""},
            {L"AcDbSymbolTableRecord", L"AcDbObject", L""},
            {L"AcDbLayerTableRecord", L"AcDbSymbolTableRecord", L""},
            {L"AcDbLinetypeTableRecord", L"AcDbSymbolTableRecord", L""},
            {L"AcDbTextStyleTableRecord", L"AcDbSymbolTableRecord", L""},
            {L"AcDbBlockTableRecord", L"AcDbSymbolTableRecord", L""},
        };
        for (const SBuiltIn& b : builtIns)
            r.add(b.name, b.parent, b.make, b.dxf, L"", 0, b.sharesDxf);
        return r;
    }();
    return registry;
}

// At most 63 characters; the rest of the array is zero already.
void Copy(wchar_t (&to)[64], const wchar_t* from)
{
    if (from) std::wmemcpy(to, from, std::min(std::wcslen(from), kLongestName));
}
} // namespace

AcRxClass::AcRxClass(const wchar_t* name, AcRxClass* parent, AcRxPseudoConstructor constructor,
                     const wchar_t* dxfName, const wchar_t* appName, int proxyFlags)
    : m_parent(parent), m_constructor(constructor), m_proxyFlags(proxyFlags)
{
    Copy(m_name, name);
    Copy(m_dxfName, dxfName);
    Copy(m_appName, appName);
}

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const
{
    for (const AcRxClass* c = this; c; c = c->m_parent)
        if (c == other) return true;
    return false;
}

AcRxClass* AcRxObject::desc()
{
    static AcRxClassCache cache;
    return acrxFindClass(L"AcRxObject", cache);
}

AcRxClass* AcRxObject::isA() const
{
    return desc();
}

bool AcRxObject::isKindOf(const AcRxClass* cls) const
{
    const AcRxClass* mine = isA();
    return cls && mine && mine->isDerivedFrom(cls);
}

AcRxClass* newAcRxClass(const wchar_t* className, const wchar_t* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor pseudoConstructor,
                        const wchar_t* dxfName, const wchar_t* appName)
{
    if (!parentClassName) return nullptr;
    AcRxClass* cls =
        Registry().add(className, parentClassName, pseudoConstructor, dxfName, appName, proxyFlags);
    if (cls)
    {
        cls->m_dwgVersion = dwgVersion;
        cls->m_maintenanceVersion = maintenanceVersion;
    }
    return cls;
}

void deleteAcRxClass(AcRxClass* cls)
{
    SRegistry& r = Registry();
    if (!cls) return;
    auto it = r.byName.find(std::wstring_view(cls->name()));
    if (it == r.byName.end() || it->second.cls.get() != cls || it->second.children > 0)
        return; // a class with children stays
    // A DXF name that classes share stays with the one it names.
    if (auto dxf = r.byDxfName.find(std::wstring_view(cls->dxfName()));
        dxf != r.byDxfName.end() && dxf->second == cls)
        r.byDxfName.erase(dxf);
    if (AcRxClass* parent = cls->myParent())
        --r.byName.find(std::wstring_view(parent->name()))->second.children;
    r.byName.erase(it);
    gGeneration.fetch_add(1, std::memory_order_acq_rel);
}

AcRxClass* acrxFindClass(const wchar_t* className)
{
    SRegistry& r = Registry();
    auto it = className ? r.byName.find(std::wstring_view(className)) : r.byName.end();
    return it == r.byName.end() ? nullptr : it->second.cls.get();
}

AcRxClass* acrxFindClass(const wchar_t* className, AcRxClassCache& cache)
{
    // The registry made first, so that its own classes count in the generation read.
    SRegistry& r = Registry();
    const unsigned now = gGeneration.load(std::memory_order_acquire);
    if (cache.generation.load(std::memory_order_acquire) == now)
        return cache.cls.load(std::memory_order_relaxed);
    auto it = className ? r.byName.find(std::wstring_view(className)) : r.byName.end();
    AcRxClass* cls = it == r.byName.end() ? nullptr : it->second.cls.get();
    cache.cls.store(cls, std::memory_order_relaxed);
    cache.generation.store(now, std::memory_order_release);
    return cls;
}

AcRxClass* acrxFindClassByDxfName(const wchar_t* dxfName)
{
    SRegistry& r = Registry();
    auto it = dxfName ? r.byDxfName.find(std::wstring_view(dxfName)) : r.byDxfName.end();
    return it == r.byDxfName.end() ? nullptr : it->second;
}

const wchar_t* acadErrorStatusText(Acad::ErrorStatus status)
{
    switch (status)
    {
    case Acad::eOk:
        return L"eOk";
    case Acad::eNotImplementedYet:
        return L"eNotImplementedYet";
    case Acad::eNotApplicable:
        return L"eNotApplicable";
    case Acad::eInvalidInput:
        return L"eInvalidInput";
    case Acad::eBufferTooSmall:
        return L"eBufferTooSmall";
    case Acad::eInvalidDxfCode:
        return L"eInvalidDxfCode";
    case Acad::eInvalidIndex:
        return L"eInvalidIndex";
    case Acad::eEndOfFile:
        return L"eEndOfFile";
    case Acad::eAlreadyInDb:
        return L"eAlreadyInDb";
    case Acad::eNotInDatabase:
        return L"eNotInDatabase";
    case Acad::eWasErased:
        return L"eWasErased";
    case Acad::eOnLockedLayer:
        return L"eOnLockedLayer";
    case Acad::eFileNotFound:
        return L"eFileNotFound";
    case Acad::eFileSharingViolation:
        return L"eFileSharingViolation";
    case Acad::eNullObjectId:
        return L"eNullObjectId";
    case Acad::eRefused:
        return L"eRefused";
    case Acad::eNotThatKindOfClass:
        return L"eNotThatKindOfClass";
    case Acad::eNegativeValue:
        return L"eNegativeValue";
    case Acad::eNotOpenForWrite:
        return L"eNotOpenForWrite";
    case Acad::eWasOpenForWrite:
        return L"eWasOpenForWrite";
    case Acad::eWasOpenForRead:
        return L"eWasOpenForRead";
    case Acad::eWasNotOpenForWrite:
        return L"eWasNotOpenForWrite";
    case Acad::eHadMultipleReaders:
        return L"eHadMultipleReaders";
    case Acad::eBadDxfSequence:
        return L"eBadDxfSequence";
    case Acad::eNonPlanarEntity:
        return L"eNonPlanarEntity";
    case Acad::eDegenerateGeometry:
        return L"eDegenerateGeometry";
    case Acad::eCannotExtend:
        return L"eCannotExtend";
    case Acad::eNoDatabase:
        return L"eNoDatabase";
    case Acad::eLockViolation:
        return L"eLockViolation";
    case Acad::eMakeMeProxy:
        return L"eMakeMeProxy";
    case Acad::eKeyNotFound:
        return L"eKeyNotFound";
    case Acad::eDuplicateKey:
        return L"eDuplicateKey";
    }
    return L"Unknown error";
}

void acrxBuildClassHierarchy() {}
