// Drawing object of the class library: owns its handle and deletes it with itself.
#pragma once

#include "gfx/Gdi.h"

// Owns at most one handle and deletes it on destruction. Attach refuses a second handle, so call
// DeleteObject or Detach before giving the object another. Detach gives the handle up undeleted,
// which is how CDC keeps its borrowed objects from deleting what they do not own.
class CGdiObject
{
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject() { DeleteObject(); }

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    BOOL Attach(HGDIOBJ object)
    {
        if (m_hObject || !object) return FALSE;
        m_hObject = object;
        return TRUE;
    }
    HGDIOBJ Detach()
    {
        HGDIOBJ object = m_hObject;
        m_hObject = nullptr;
        return object;
    }
    BOOL DeleteObject()
    {
        if (!m_hObject) return FALSE;
        return ::DeleteObject(Detach());
    }
    BOOL CreateStockObject(int index) { return Attach(::GetStockObject(index)); }
    int GetObject(int size, void* buffer) const { return ::GetObjectW(m_hObject, size, buffer); }
    UINT GetObjectType() const { return ::GetObjectType(m_hObject); }

    HGDIOBJ m_hObject = nullptr;
};
