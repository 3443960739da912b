// The entities of a block in the order they were appended, erased ones skipped. The ids are
// taken when the iterator is made; an entity erased meanwhile is skipped when reached.
#pragma once

#include "entitystore/Id.h"

#include <vector>

class AcDbBlockTableRecord;

class ENTITYSTORE_API CEntityIterator
{
public:
    // A null drawing is the working drawing; an unknown block gives no entities.
    CEntityIterator(AcDbDatabase* db, const wchar_t* block);
    explicit CEntityIterator(const AcDbBlockTableRecord* block);

    bool is_done() const { return m_nTekuci >= m_ids.size(); }
    CId getId() const { return is_done() ? CId() : m_ids[m_nTekuci]; }
    void next();
    // Moves to an entity of the block; an id the block does not hold, or erased, ends the walk.
    void seek(const CId& id);

private:
    void Uzmi(const AcDbBlockTableRecord* block);
    void Preskoci();

    std::vector<CId> m_ids;
    size_t m_nTekuci = 0;
};
