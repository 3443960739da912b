// The entry point of a library: called with DLL_PROCESS_ATTACH while the library is loaded,
// before any of its exports is used, and with DLL_PROCESS_DETACH when it is unloaded or the
// process ends. A library cannot refuse to load here: the result of the attach is not used.
#pragma once

#include "os/System.h"

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

#define WINAPI

namespace os
{
class CDllEntryPoint
{
public:
    typedef BOOL(WINAPI* Fn)(HINSTANCE, DWORD, void*);

    CDllEntryPoint(Fn fn, HINSTANCE instance) : m_fn(fn), m_instance(instance)
    {
        m_fn(m_instance, DLL_PROCESS_ATTACH, nullptr);
    }
    ~CDllEntryPoint() { m_fn(m_instance, DLL_PROCESS_DETACH, nullptr); }
    CDllEntryPoint(const CDllEntryPoint&) = delete;
    CDllEntryPoint& operator=(const CDllEntryPoint&) = delete;

private:
    Fn m_fn;
    HINSTANCE m_instance;
};
} // namespace os

// Hooks the library's entry point to its loading. Objects defined before it in the same
// file are built before the attach and destroyed after the detach.
#define STV_DLL_ENTRY_POINT(fn) static os::CDllEntryPoint stvDllEntryPoint(fn, AfxGetInstanceHandle())
