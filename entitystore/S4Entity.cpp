#include "entitystore/S4Entity.h"
#include "entitystore/ArxSadrzalac.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Referenca.h"
#include "entitystore/S4Object.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

ACRX_DEFINE_MEMBERS(S4Entity)

S4Entity::FnPosleBrisanja S4Entity::gm_fnPosleBrisanja = nullptr;
S4Entity::EStatusSakrivanja S4Entity::gm_eStatusSakrivanja = S4Entity::essNeRadi;

void S4Entity::StatusSakrivanja(EStatusSakrivanja status, bool regen)
{
    const bool bilo = gm_eStatusSakrivanja == essOtkrivanje;
    gm_eStatusSakrivanja = status;
    if (regen && bilo != (status == essOtkrivanje)) RegenEntities(false);
}

int S4Entity::StatusSakrivanja() const
{
    if (m_bSakriven) return 1;
    auto* parent = dynamic_cast<const S4Object*>(m_idParent.GetObjectId().object());
    return parent && !parent->GetVidljiv() ? 2 : 0;
}

namespace
{
// An object switched invisible among the parents, up from the given one (position, formwork).
bool NevidljivRoditelj(CId roditelj)
{
    // The chain is short (position, formwork, document); the bound guards a corrupt cycle.
    for (int korak = 0; korak < 8 && !roditelj.IsNull(); ++korak)
    {
        auto* objekat = dynamic_cast<const S4Object*>(roditelj.GetObjectId().object());
        if (!objekat) return false;
        if (!objekat->GetVidljiv()) return true;
        roditelj = objekat->GetParent();
    }
    return false;
}
} // namespace

bool S4Entity::SakrivenSRoditeljem() const
{
    auto* referenca = dynamic_cast<const AReferenca*>(this);
    if (!referenca) return NevidljivRoditelj(m_idParent);
    // A reference goes with what it labels: hidden when every labelled entity is.
    const int broj = referenca->CountEntities();
    for (int i = 0; i < broj; ++i)
    {
        auto* entitet = dynamic_cast<const S4Entity*>(referenca->GetEntity(i).GetObjectId().object());
        if (!entitet || dynamic_cast<const AReferenca*>(entitet) || !entitet->SakrivenSRoditeljem())
            return false;
    }
    return broj > 0;
}

namespace
{
bool OtkljucajSloj(const AcDbObjectId& idSloja)
{
    AcDbLayerTableRecord* layer = nullptr;
    if (idSloja.isNull() || acdbOpenObject(layer, idSloja, AcDb::kForRead) != Acad::eOk) return false;
    bool locked = layer->isLocked();
    if (locked && layer->upgradeOpen() == Acad::eOk)
        layer->setIsLocked(false);
    else
        locked = false;
    layer->close();
    return locked;
}
} // namespace

bool S4Entity::UnlockCurrentLayer(AcDbDatabase* db)
{
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    return db && OtkljucajSloj(db->clayer());
}

bool unlock_entity_layer(const AcDbEntity* entity)
{
    return entity && OtkljucajSloj(entity->layerId());
}

Adesk::Boolean S4Entity::subWorldDraw(AcGiWorldDraw* wd)
{
    if (database() && !database()->productVisible()) return true;
    if (!SopstvenoVidljiv()) return true;
    if (m_bSakriven && gm_eStatusSakrivanja != essOtkrivanje) return true;
    if (SakrivenSRoditeljem()) return true;
    return Nacrtaj(wd);
}

Acad::ErrorStatus S4Entity::subErase(bool erasing)
{
    if (!erasing) return Acad::eOk;
    AArxSadrzalac::IzbaciIzRoditelja(m_idParent, objectId());
    if (gm_fnPosleBrisanja) gm_fnPosleBrisanja(database(), objectId());
    return Acad::eOk;
}

namespace
{
int gnBrojRegenerisanja = 0;
}

int BrojRegenerisanja()
{
    return gnBrojRegenerisanja;
}

namespace
{
// Every entity when sve, else the product's ones, those that may draw a text when texts.
void Regenerisi(bool sve, bool tekstovi)
{
    ++gnBrojRegenerisanja;
    CBaseManager manager(nullptr, etlLevel1);
    for (CEntityIterator it(manager.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        // One that draws no text is passed by without opening it.
        if (const AcDbObject* u = it.getId().GetObjectId().object(); tekstovi && u)
            if (const auto* s4 = dynamic_cast<const S4Entity*>(u); !s4 || !s4->CrtaTekst()) continue;
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, it.getId().GetObjectId(), AcDb::kForRead) != Acad::eOk) continue;
        const auto* s4 = dynamic_cast<S4Entity*>(entity);
        if (sve || (s4 && (!tekstovi || s4->CrtaTekst())))
        {
            AcGiWorldDraw wd;
            entity->worldDraw(&wd);
            CBaseManager::ZapisiPrecrtavanje(it.getId());
        }
        entity->close();
    }
}
} // namespace

void RegenEntities(bool sve)
{
    Regenerisi(sve, false);
}

void RegenEntitiesWithTexts()
{
    Regenerisi(false, true);
}
