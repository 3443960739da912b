// The base of the entity model's objects: a parent (soft id), visibility and locks, and the
// record of each class level (ZAPIS_NIVOA, hostcadsvc/ZapisPolja.h). A record that cannot be
// read leaves the object as it was.
#pragma once

#include "entitystore/Id.h"
#include "entitystore/EntityStoreApi.h"
#include "hostcadsvc/ZapisPolja.h"

class CBaseManager;

class ENTITYSTORE_API S4Object : public TZapisObjekta<AcDbObject>
{
public:
    ACRX_DECLARE_MEMBERS(S4Object)

    static constexpr wchar_t kPodklasa[] = L"S4Object";
    static constexpr unsigned short kVerzija = 1;

    CId GetParent() const { return m_idParent; }
    void SetParent(const CId& parent) { m_idParent = parent; }
    int GetVidljiv() const { return m_bVidljiv; }
    void SetVidljiv(int vidljiv) { m_bVidljiv = vidljiv; }
    int GetZakljucan() const { return m_bZakljucan; }
    void SetZakljucan(int zakljucan) { m_bZakljucan = zakljucan; }
    int GetKoteZakljucane() const { return m_bKoteZakljucane; }
    void SetKoteZakljucane(int zakljucane) { m_bKoteZakljucane = zakljucane; }

    // Redraws the entities that depend on the object; the base has none.
    virtual void deepRedraw(CBaseManager& manager);

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        op(o.m_idParent) && op(o.m_bVidljiv) && op(o.m_bZakljucan) && op(o.m_bKoteZakljucane);
    }

protected:
    S4Object() = default;

    ZAPIS_NIVOA(S4Object, TZapisObjekta<AcDbObject>)

private:
    CId m_idParent;
    int m_bVidljiv = 1;
    int m_bZakljucan = 0;
    int m_bKoteZakljucane = 0;
};
