// The rule of a database file of the local folder that exists but does not read: it is set aside
// at once as "<path>.damaged" (file_util::SetAsideDamaged), so that the next save writes a fresh
// file; one that cannot be set aside is never saved over.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "classlib/CString.h"

class ENTITYSTORE_API CFajlBaze
{
public:
    // After a read of the file: one that did not read is set aside, or remembered as not to be
    // saved over when it cannot be; one that read is free again.
    void PosleCitanja(const CString& path, bool procitan);
    // Whether a save may replace the file.
    bool SmeSeSnimiti(const CString& path) const
    {
        return m_strNeprepisiv.IsEmpty() || m_strNeprepisiv != path;
    }

private:
    // A damaged file that could not be set aside.
    CString m_strNeprepisiv;
};
