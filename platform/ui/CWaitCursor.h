// The wait cursor shown for the life of the object; nothing shows a cursor here, so it does
// nothing.
#pragma once

class CWaitCursor
{
public:
    CWaitCursor() {}
    ~CWaitCursor() {}
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore() {}
};
