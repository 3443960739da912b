// Holds a critical section for the life of a scope.
#pragma once

#include "classlib/CCriticalSection.h"

struct Zakljucano
{
    explicit Zakljucano(CCriticalSection& lock) : m_Lock(lock) { m_Lock.Lock(); }
    ~Zakljucano() { m_Lock.Unlock(); }
    Zakljucano(const Zakljucano&) = delete;
    Zakljucano& operator=(const Zakljucano&) = delete;
    CCriticalSection& m_Lock;
};
