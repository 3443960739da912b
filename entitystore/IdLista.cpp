#include "entitystore/IdLista.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <algorithm>

namespace
{
// Bytes of one id in the DWG medium.
const size_t kVelicinaIdUDwg = 8;

bool JeIdGrupa(int code)
{
    return code >= 330 && code <= 369;
}
} // namespace

int CIdLista::Nadji(const CId& id) const
{
    auto it = std::find(m_ids.begin(), m_ids.end(), id);
    return it == m_ids.end() ? -1 : (int)(it - m_ids.begin());
}

bool CIdLista::Dodaj(const CId& id)
{
    if (id.IsNull() || Puna()) return false;
    m_ids.push_back(id);
    return true;
}

bool CIdLista::Ukloni(const CId& id)
{
    int i = Nadji(id);
    if (i < 0) return false;
    m_ids.erase(m_ids.begin() + i);
    return true;
}

std::set<CId> CIdLista::Ukloni(const std::set<CId>& ids)
{
    std::set<CId> uklonjeni;
    auto kraj = std::remove_if(m_ids.begin(), m_ids.end(),
                               [&](const CId& id) { return ids.count(id) && uklonjeni.insert(id).second; });
    m_ids.erase(kraj, m_ids.end());
    return uklonjeni;
}

Acad::ErrorStatus CIdLista::WriteToDWG(AcDbDwgFiler* filer) const
{
    filer->writeInt32((Adesk::Int32)m_ids.size());
    for (const CId& id : m_ids)
        id.WriteToDWG(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus CIdLista::WriteToDXF(AcDbDxfFiler* filer) const
{
    filer->writeInt32(90, (Adesk::Int32)m_ids.size());
    // Ids hold no reals: a check of what an object saves need not walk a long list.
    if (filer->checkOnly()) return filer->filerStatus();
    for (const CId& id : m_ids)
        id.WriteToDXF(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus CIdLista::ReadFromDWG(AcDbDwgFiler* filer)
{
    Adesk::Int32 n = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&n)) return es;
    if (n < 0 || (size_t)n > (filer->bytes().size() - filer->position()) / kVelicinaIdUDwg)
        return Acad::eBadDxfSequence;
    std::vector<CId> ids(n);
    for (CId& id : ids)
        if (Acad::ErrorStatus es = id.ReadFromDWG(filer)) return es;
    m_ids.swap(ids);
    return Acad::eOk;
}

Acad::ErrorStatus CIdLista::ReadFromDXF(AcDbDxfFiler* filer)
{
    resbuf rb;
    if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
    if (rb.restype != 90) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    Adesk::Int32 n = rb.resval.rlong;
    if (n < 0 || (size_t)n > filer->groupsLeft()) return Acad::eBadDxfSequence;
    std::vector<CId> ids(n);
    for (CId& id : ids)
    {
        // A group that is no id: the count claims more ids than the record holds.
        if (!JeIdGrupa(filer->peekCode())) return Acad::eBadDxfSequence;
        if (Acad::ErrorStatus es = id.ReadFromDXF(filer)) return es;
    }
    m_ids.swap(ids);
    return Acad::eOk;
}
