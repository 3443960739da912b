// A stamp of what an object files: it moves when the object's record changes, not with every
// write open and close (a write that sets the values an object already has keeps it), so that
// what is made from the record alone stays current across such writes.
#pragma once

#include "entitystore/EntityStoreApi.h"

#include <cstdint>
#include <vector>

class AcDbObject;

class ENTITYSTORE_API CPecatSadrzaja
{
public:
    CPecatSadrzaja() = default;
    // A copy of an object starts without it.
    CPecatSadrzaja(const CPecatSadrzaja&) {}
    CPecatSadrzaja& operator=(const CPecatSadrzaja&) { return *this; }

    // The stamp of the object's record as it is now; the object files its record again only
    // when its change stamp moved since the last call. 0 for an object open for writing or out
    // of a drawing.
    uint64_t Pecat(const AcDbObject& objekat) const;

private:
    mutable uint64_t m_pecatObjekta = 0;
    mutable uint64_t m_pecat = 0;
    mutable std::vector<unsigned char> m_zapis;
};
