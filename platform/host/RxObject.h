// Run-time classes of the host: every database object knows its class, a class its parent,
// and custom classes are registered by their DXF names.
#pragma once

#include "host/AcDb.h"

#include <atomic>
#include <cstddef>

// Allocation of host objects through the host's heap.
class AcHeapOperators
{
public:
    static void* operator new(size_t size);
    static void operator delete(void* p);
};

class AcRxClass;

class AcRxObject : public AcHeapOperators
{
public:
    virtual ~AcRxObject() = default;
    static AcRxClass* desc();
    virtual AcRxClass* isA() const;
    bool isKindOf(const AcRxClass* cls) const;
    static AcRxObject* cast(const AcRxObject* p) { return const_cast<AcRxObject*>(p); }
};

typedef AcRxObject* (*AcRxPseudoConstructor)();

class AcRxClass
{
public:
    AcRxClass(const wchar_t* name, AcRxClass* parent, AcRxPseudoConstructor constructor,
              const wchar_t* dxfName, const wchar_t* appName, int proxyFlags);
    AcRxClass(const AcRxClass&) = delete;
    AcRxClass& operator=(const AcRxClass&) = delete;

    const wchar_t* name() const { return m_name; }
    const wchar_t* dxfName() const { return m_dxfName; }
    const wchar_t* appName() const { return m_appName; }
    AcRxClass* myParent() const { return m_parent; }
    int proxyFlags() const { return m_proxyFlags; }
    // The DWG version and maintenance release a module registered the class with; 0 for the
    // host's own classes.
    int dwgVersion() const { return m_dwgVersion; }
    int maintenanceVersion() const { return m_maintenanceVersion; }
    // Whether a saved drawing carries the binary record of the class's objects after their groups.
    bool filesDwgRecordInDxf() const { return m_dwgRecordInDxf; }
    void setFilesDwgRecordInDxf(bool on) { m_dwgRecordInDxf = on; }
    bool isDerivedFrom(const AcRxClass* other) const;
    // A new object of the class; null for a class without a pseudo-constructor.
    AcRxObject* create() const { return m_constructor ? m_constructor() : nullptr; }

private:
    friend AcRxClass* newAcRxClass(const wchar_t*, const wchar_t*, int, int, int, AcRxPseudoConstructor,
                                   const wchar_t*, const wchar_t*);
    wchar_t m_name[64] = {};
    wchar_t m_dxfName[64] = {};
    wchar_t m_appName[64] = {};
    AcRxClass* m_parent;
    AcRxPseudoConstructor m_constructor;
    int m_proxyFlags;
    int m_dwgVersion = 0;
    int m_maintenanceVersion = 0;
    bool m_dwgRecordInDxf = false;
};

// Registers a class under its C++ name and its DXF name; null when the parent is unknown or
// either name is taken or longer than 63 characters.
AcRxClass* newAcRxClass(const wchar_t* className, const wchar_t* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor pseudoConstructor,
                        const wchar_t* dxfName, const wchar_t* appName);
// Removes a class that newAcRxClass made.
void deleteAcRxClass(AcRxClass* cls);
AcRxClass* acrxFindClass(const wchar_t* className);
// A class found by name once, kept until a class is registered or removed.
struct AcRxClassCache
{
    std::atomic<unsigned> generation{0};
    std::atomic<AcRxClass*> cls{nullptr};
};
AcRxClass* acrxFindClass(const wchar_t* className, AcRxClassCache& cache);
AcRxClass* acrxFindClassByDxfName(const wchar_t* dxfName);
// Links the classes registered since the last call to their parents; here each class is linked
// as it is registered, so nothing is left to do.
void acrxBuildClassHierarchy();

namespace host
{
// The subclass marker of the binary record in a record's groups.
inline constexpr const wchar_t* kDwgRecordMarker = L"HostDwgRecord";
inline constexpr const char* kDwgRecordMarkerBytes = "HostDwgRecord";
// Marks a class whose objects keep data only in their binary record: a saved drawing writes that
// record after the object's groups (subclass "HostDwgRecord": 90 the byte count, 310 the bytes)
// and reading it replays the bytes into the object's binary reader.
inline void FileDwgRecordInDxf(AcRxClass* cls)
{
    if (cls) cls->setFilesDwgRecordInDxf(true);
}
} // namespace host

// The class members of a class: desc() finds the class by name (looked up again after a class
// is registered or removed), so that a class removed and registered again is found anew.
#define ACRX_DECLARE_MEMBERS(CLASS)                                                                          \
    static AcRxClass* desc();                                                                                \
    AcRxClass* isA() const override;                                                                         \
    static CLASS* cast(const AcRxObject* p)                                                                  \
    {                                                                                                        \
        return p && p->isKindOf(desc()) ? static_cast<CLASS*>(const_cast<AcRxObject*>(p)) : nullptr;         \
    }

#define ACRX_DEFINE_MEMBERS(CLASS)                                                                           \
    AcRxClass* CLASS::desc()                                                                                 \
    {                                                                                                        \
        static AcRxClassCache cache;                                                                         \
        return acrxFindClass(L## #CLASS, cache);                                                             \
    }                                                                                                        \
    AcRxClass* CLASS::isA() const                                                                            \
    {                                                                                                        \
        return desc();                                                                                       \
    }

// A custom class with a DXF name: rxInit() registers it (false when refused).
#define ACRX_DXF_DECLARE_MEMBERS(CLASS)                                                                      \
    ACRX_DECLARE_MEMBERS(CLASS)                                                                              \
    static bool rxInit();                                                                                    \
    static AcRxObject* pseudoConstructor();

#define ACRX_DXF_DEFINE_MEMBERS(CLASS, PARENT, PROXY_FLAGS, DXF_NAME, APP_NAME)                              \
    ACRX_DEFINE_MEMBERS(CLASS)                                                                               \
    AcRxObject* CLASS::pseudoConstructor()                                                                   \
    {                                                                                                        \
        return new CLASS;                                                                                    \
    }                                                                                                        \
    bool CLASS::rxInit()                                                                                     \
    {                                                                                                        \
        return newAcRxClass(L## #CLASS, L## #PARENT, 0, 0, PROXY_FLAGS, &CLASS::pseudoConstructor, DXF_NAME, \
                            APP_NAME) != nullptr;                                                            \
    }
