// Runs the host selection of a condition and walks the selected entities. A stack object of a
// command, destroyed before its condition.
#pragma once

#include "command/CommandApi.h"
#include "entitystore/Id.h"
#include "host/EdInput.h"

class ASelectionCondition;

class COMMAND_API CSelectionSetIterator
{
public:
    // A cancelled or empty selection is done at once.
    explicit CSelectionSetIterator(const ASelectionCondition& uslov);
    ~CSelectionSetIterator();
    CSelectionSetIterator(const CSelectionSetIterator&) = delete;
    CSelectionSetIterator& operator=(const CSelectionSetIterator&) = delete;

    bool IsDone() const { return m_nTekuci >= m_nBroj; }
    void Next() { ++m_nTekuci; }
    // The current entity; the null id when done.
    operator CId() const;

private:
    ads_name m_skup = {0, 0}; // zero while the host made none
    mutable ads_name m_entitet = {0, 0};
    int m_nBroj = 0;
    int m_nTekuci = 0;
};
