// Opens and closes legacy objects directly in the drawing or through the transaction manager of
// the current document. A misuse (an unknown mode, a second close) or a failed open or close is a
// programming error and ends the host.
#pragma once

#include "host/DbObject.h"

class Manipulator
{
public:
    // transakcija 0: direct opens; 1: through the current document's transactions.
    explicit Manipulator(int transakcija) : m_bTransakcija(transakcija) {}

    // Mode 0 for reading, 1 for writing; never an erased object.
    void Open(AcDbObjectId id, AcDbObject*& object, int mode);
    // The pointer becomes null; under a transaction the transaction closes the object.
    void Close(AcDbObject*& object);

protected:
    int m_bTransakcija;
};
