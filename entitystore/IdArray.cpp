#include "entitystore/BaseManager.h"
#include "entitystore/BaseManagerIzvadjeni.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "host/DbDatabase.h"

#include <set>

// Positions, series and bars taken out stay readable until the managers end.
namespace
{
void ZapamtiIzvadjen(const CId& id)
{
    const AcDbObject* o = id.GetObjectId().object();
    if (dynamic_cast<const APozicijaSipke*>(o) || dynamic_cast<const ASipka*>(o) ||
        dynamic_cast<const ASerija*>(o))
        BaseManagerIzvadjeni::Izvadjen(id);
}
} // namespace

bool AIdArray::UkloniId(const CId& id, CBaseManager&)
{
    if (!IzbaciId(id)) return false;
    ZapamtiIzvadjen(id);
    return true;
}

std::vector<CId> AIdArray::UkloniIdove(const std::vector<CId>& ids, CBaseManager&)
{
    std::vector<CId> izvadjeni;
    if (!m_bUpis || ids.empty()) return izvadjeni;
    std::set<CId> uklonjeni = m_pLista->Ukloni(std::set<CId>(ids.begin(), ids.end()));
    for (const CId& id : ids)
        if (uklonjeni.erase(id))
        {
            izvadjeni.push_back(id);
            ZapamtiIzvadjen(id);
        }
    Promenjena(!izvadjeni.empty());
    return izvadjeni;
}

void AIdArray::UkloniSve()
{
    if (!m_bUpis || m_pLista->Broj() == 0) return;
    m_pLista->UkloniSve();
    Promenjena(true);
}

void AIdArray::PostaviKapacitet(int kapacitet)
{
    if (m_bUpis) m_pLista->PostaviKapacitet(kapacitet);
}

bool AIdArray::MozeDaPrimi(const AcDbObject* objekat) const
{
    if (!m_bUpis || !objekat || m_pLista->Puna()) return false;
    if (m_strKlasa.IsEmpty()) return true;
    AcRxClass* klasa = acrxFindClass(m_strKlasa);
    return klasa && objekat->isA() && objekat->isA()->isDerivedFrom(klasa);
}

bool AObjectIdArray::DodajId(const CId& id, CBaseManager&)
{
    AcDbObject* objekat = id.GetObjectId().object();
    if (!dynamic_cast<S4Object*>(objekat) || objekat->isErased() || !MozeDaPrimi(objekat) ||
        !m_pLista->Dodaj(id))
        return false;
    BaseManagerIzvadjeni::Dodat(id, m_pVlasnik->objectId());
    return true;
}

CId AObjectIdArray::DodajNovi(S4Object* objekat, CBaseManager&)
{
    AcDbDatabase* db = m_pVlasnik->database();
    AcDbObjectId id;
    if (objekat && objekat->database()) return CId(); // in a drawing already: not the caller's to give
    if (!objekat || !db || !MozeDaPrimi(objekat) || db->addAcDbObject(id, objekat) != Acad::eOk)
    {
        delete objekat;
        return CId();
    }
    objekat->setOwnerId(m_pVlasnik->objectId());
    objekat->SetParent(m_pVlasnik->objectId());
    m_pLista->Dodaj(id);
    objekat->close();
    return id;
}

bool AEntityIdArray::DodajId(const CId& id, CBaseManager& manager)
{
    auto* entitet = dynamic_cast<S4Entity*>(id.GetObjectId().object());
    if (!entitet || entitet->isErased() || !MozeDaPrimi(entitet)) return false;
    // An entity open for writing (just added) takes its parent in place.
    if (entitet->isWriteEnabled())
        entitet->SetParent(m_pVlasnik->objectId());
    else
    {
        S4Entity* otvoren = manager.getentW(id);
        if (!otvoren) return false;
        otvoren->SetParent(m_pVlasnik->objectId());
        manager.closeent(otvoren);
    }
    if (!Promenjena(m_pLista->Dodaj(id))) return false;
    BaseManagerIzvadjeni::Dodat(id, m_pVlasnik->objectId());
    return true;
}

CId AEntityIdArray::DodajNovi(S4Entity* entitet, CBaseManager& manager, int)
{
    CId id;
    if (entitet && entitet->database()) return CId(); // in a drawing already: not the caller's to give
    if (!entitet || !MozeDaPrimi(entitet) || !manager.addent(id, entitet))
    {
        delete entitet;
        return CId();
    }
    entitet->SetParent(m_pVlasnik->objectId());
    m_pLista->Dodaj(id);
    manager.closeent(entitet);
    Promenjena(true);
    return id;
}
