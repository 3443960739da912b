#include "entitystore/S4Sadrzalac.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Instanca.h"

#include <memory>

CS4Sadrzalac::CS4Sadrzalac(std::vector<const wchar_t*> objekti, std::vector<const wchar_t*> entiteti)
{
    for (const wchar_t* klasa : objekti)
        m_objekti.push_back({klasa, CIdLista()});
    for (const wchar_t* klasa : entiteti)
        m_entiteti.push_back({klasa, CIdLista()});
}

AObjectIdArray* CS4Sadrzalac::ObjectArrayW(int k)
{
    if (k < 0 || k >= CountObjectArrays() || !isWriteEnabled()) return nullptr;
    return new AObjectIdArray(this, &m_objekti[k].ids, true, m_objekti[k].klasa);
}

AObjectIdArray* CS4Sadrzalac::ObjectArrayR(int k) const
{
    if (k < 0 || k >= CountObjectArrays()) return nullptr;
    auto* self = const_cast<CS4Sadrzalac*>(this);
    return new AObjectIdArray(self, &self->m_objekti[k].ids, false, m_objekti[k].klasa);
}

AEntityIdArray* CS4Sadrzalac::EntityArrayW(int k)
{
    if (k < 0 || k >= CountEntityArrays() || !isWriteEnabled()) return nullptr;
    return new AEntityIdArray(this, &m_entiteti[k].ids, true, m_entiteti[k].klasa);
}

AEntityIdArray* CS4Sadrzalac::EntityArrayR(int k) const
{
    if (k < 0 || k >= CountEntityArrays()) return nullptr;
    auto* self = const_cast<CS4Sadrzalac*>(this);
    return new AEntityIdArray(self, &self->m_entiteti[k].ids, false, m_entiteti[k].klasa);
}

// A list of the class (or a base) before a list of any class.
int CS4Sadrzalac::IndeksKlase(const std::vector<SLista>& liste, const AcRxClass* cls)
{
    if (!cls) return -1;
    for (size_t k = 0; k < liste.size(); ++k)
    {
        AcRxClass* klasa = liste[k].klasa ? acrxFindClass(liste[k].klasa) : nullptr;
        if (klasa && cls->isDerivedFrom(klasa)) return (int)k;
    }
    for (size_t k = 0; k < liste.size(); ++k)
        if (!liste[k].klasa) return (int)k;
    return -1;
}

int CS4Sadrzalac::ObjectClassIndex(const AcRxClass* cls) const
{
    return IndeksKlase(m_objekti, cls);
}

int CS4Sadrzalac::EntityClassIndex(const AcRxClass* cls) const
{
    return IndeksKlase(m_entiteti, cls);
}

void CS4Sadrzalac::SelfBind(CBaseManager& manager)
{
    for (const SLista& lista : m_objekti)
        for (int i = 0; i < lista.ids.Broj(); ++i)
            if (S4Object* objekat = manager.getobjW(lista.ids.Daj(i)))
            {
                objekat->SetParent(objectId());
                manager.closeobj(objekat);
            }
    for (const SLista& lista : m_entiteti)
        for (int i = 0; i < lista.ids.Broj(); ++i)
            if (S4Entity* entitet = manager.getentW(lista.ids.Daj(i)))
            {
                entitet->SetParent(objectId());
                manager.closeent(entitet);
            }
}

void CS4Sadrzalac::deepRedraw(CBaseManager& manager)
{
    for (const auto* liste : {&m_objekti, &m_entiteti})
        for (const SLista& lista : *liste)
            for (int i = 0; i < lista.ids.Broj(); ++i)
                manager.deepObjRedraw(lista.ids.Daj(i));
}

// Depth first: each object erases what it owns before it goes. The lists are emptied first, so
// that members leaving them find nothing to search; a member open elsewhere stays, in its list.
Acad::ErrorStatus CS4Sadrzalac::subErase(bool erasing)
{
    if (!erasing) return S4Object::subErase(erasing);
    for (auto* liste : {&m_objekti, &m_entiteti})
        for (SLista& lista : *liste)
        {
            CIdLista ids = lista.ids;
            lista.ids.UkloniSve();
            for (int i = 0; i < ids.Broj(); ++i)
            {
                AcDbObject* clan = nullptr;
                if (acdbOpenObject(clan, ids.Daj(i).GetObjectId(), AcDb::kForWrite) != Acad::eOk)
                {
                    lista.ids.Dodaj(ids.Daj(i));
                    continue;
                }
                clan->erase();
                clan->close();
            }
        }
    return S4Object::subErase(erasing);
}

int CS4Sadrzalac::BrojEntiteta() const
{
    int broj = 0;
    for (int k = 0; k < CountEntityArrays(); ++k)
    {
        std::unique_ptr<AEntityIdArray> lista(EntityArrayR(k));
        broj += lista ? lista->BrojElemenata() : 0;
    }
    return broj;
}

void CS4Sadrzalac::InstanceUSpecifikaciji(int brojLista, int& instanci, int64_t& komada) const
{
    for (int k = 0; k < brojLista && k < CountEntityArrays(); ++k)
    {
        std::unique_ptr<AEntityIdArray> lista(EntityArrayR(k));
        for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
        {
            auto* instanca = dynamic_cast<const AInstanca*>(lista->DajId(i).GetObjectId().object());
            if (!instanca || instanca->isErased() || !instanca->GetSpecifikacija()) continue;
            ++instanci;
            komada += instanca->KolicinaZaSpecifikaciju();
        }
    }
}
