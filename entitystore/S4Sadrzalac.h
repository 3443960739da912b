// An object of the entity model with lists of objects and of entities, each for one class
// (any class when none is named). Erasing it erases what its lists hold, depth first; it
// redraws the entities of its lists. The lists are stored after the object's fields.
#pragma once

#include "entitystore/ArxSadrzalac.h"
#include "entitystore/S4Object.h"
#include "entitystore/EntityStoreApi.h"
#include "hostcadsvc/ZapisPolja.h"

#include <cstdint>

#include <vector>

class ENTITYSTORE_API CS4Sadrzalac : public S4Object, public AArxSadrzalac
{
public:
    static constexpr wchar_t kPodklasa[] = L"CS4Sadrzalac";
    static constexpr unsigned short kVerzija = 1;

    int CountObjectArrays() const override { return (int)m_objekti.size(); }
    AObjectIdArray* ObjectArrayW(int k) override;
    AObjectIdArray* ObjectArrayR(int k) const override;
    int ObjectClassIndex(const AcRxClass* cls) const override;
    int CountEntityArrays() const override { return (int)m_entiteti.size(); }
    AEntityIdArray* EntityArrayW(int k) override;
    AEntityIdArray* EntityArrayR(int k) const override;
    int EntityClassIndex(const AcRxClass* cls) const override;
    void SelfBind(CBaseManager& manager) override;

    void deepRedraw(CBaseManager& manager) override;

    // The number of entities of all its entity lists.
    int BrojEntiteta() const;

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        bool dalje = true;
        for (auto& lista : o.m_objekti)
            dalje = dalje && op(lista.ids);
        for (size_t k = 0; k < o.m_entiteti.size() && k < o.m_nEntitetaUZapisu; ++k)
            dalje = dalje && op(o.m_entiteti[k].ids);
    }

protected:
    // The class names of the object lists and of the entity lists (null: any class).
    CS4Sadrzalac(std::vector<const wchar_t*> objekti, std::vector<const wchar_t*> entiteti);

    Acad::ErrorStatus subErase(bool erasing) override;
    // Adds the instances of entity lists 0..brojLista-1 that are in the schedule (not erased) to
    // instanci and their pieces (KolicinaZaSpecifikaciju) to komada, summed in 64 bits.
    void InstanceUSpecifikaciji(int brojLista, int& instanci, int64_t& komada) const;
    // A count of pieces as a schedule holds it: one past the range of int is none at all.
    static int KomadaZaSpecifikaciju(int64_t komada)
    {
        return komada > 0 && komada <= INT32_MAX ? (int)komada : 0;
    }
    // The room limit of object list k.
    void PostaviKapacitet(int k, int kapacitet) { m_objekti[k].ids.PostaviKapacitet(kapacitet); }
    // Only the first n entity lists are stored here; a derived level stores the others itself.
    void OstaviEntitetaUZapisu(size_t n) { m_nEntitetaUZapisu = n; }
    CIdLista& IdoviEntiteta(int k) { return m_entiteti[k].ids; }
    const CIdLista& IdoviEntiteta(int k) const { return m_entiteti[k].ids; }

    ZAPIS_NIVOA(CS4Sadrzalac, S4Object)

private:
    struct SLista
    {
        const wchar_t* klasa;
        CIdLista ids;
    };
    static int IndeksKlase(const std::vector<SLista>& liste, const AcRxClass* cls);

    std::vector<SLista> m_objekti;
    std::vector<SLista> m_entiteti;
    size_t m_nEntitetaUZapisu = (size_t)-1;
};
