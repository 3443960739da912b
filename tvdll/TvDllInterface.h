// The module protocol: every module library exports TvGetDllInterface, which returns the
// module's one static interface object.
#pragma once

#include "classlib/Types.h"

// The host command registry that one module offers (implemented by HostCadSvc).
class ACommandRegistry
{
public:
    virtual void Register() = 0;
    virtual void InvokeSubroutine() = 0;
    virtual void Unregister() = 0;
    virtual void SignalShutdown() = 0;
};

// Registers a module's classes through its first operation.
class AClassRegistry
{
public:
    virtual void RegisterClasses() = 0;
};

// No virtual destructor: the loader never deletes a module's interface object.
class TvDllInterface
{
public:
    virtual int Setup(void* appId) = 0;
    virtual void Cleanup(void* appId) = 0;
    virtual void InitDocument(void* appId) = 0;
    virtual ACommandRegistry* GetCommandRegistry() = 0;
    virtual AClassRegistry* GetClassRegistry() = 0;

protected:
    ~TvDllInterface() = default;
};

typedef TvDllInterface* (*TvGetDllInterfaceFn)();

// Declares the export of a module's interface object.
#define TV_DLL_INTERFACE_EXPORT extern "C" STV_EXPORT TvDllInterface* TvGetDllInterface()
