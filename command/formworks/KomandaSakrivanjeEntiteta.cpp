#include "command/formworks/KomandaSakrivanjeEntiteta.h"
#include "command/core/Ads.h"
#include "command/core/SelectionCondition.h"
#include "command/core/SelectionSetIterator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/S4Entity.h"

namespace
{
bool gbSakrivanjeRadi = false;

enum EIzbor
{
    eiSakrivanje,
    eiOtkrivanje,
    eiInverzija,
    eiSveSakriveno,
    eiSveOtkriveno,
    eiKraj,
};

// The new hidden state of an entity for the choice.
int NoviSakriven(EIzbor izbor, int sakriven)
{
    switch (izbor)
    {
    case eiSakrivanje:
    case eiSveSakriveno:
        return 1;
    case eiInverzija:
        return sakriven ? 0 : 1;
    default:
        return 0;
    }
}

void Postavi(CBaseManager& mgr, const CId& id, EIzbor izbor)
{
    S4Entity* e = mgr.getentW(id);
    if (!e) return;
    e->SetSakriven(NoviSakriven(izbor, e->GetSakriven()));
    mgr.closeent(e);
}

// Hides or reveals the entities the user selects.
void Izabrane(EIzbor izbor)
{
    S4Entity::StatusSakrivanja(izbor == eiSakrivanje ? S4Entity::essSakrivanje : S4Entity::essOtkrivanje,
                               true);
    CSelectionConditionS4Entity uslov;
    CSelectionSetIterator it(uslov);
    CBaseManager mgr(nullptr, etlLevel1);
    for (; !it.IsDone(); it.Next())
        Postavi(mgr, it, izbor);
}

void Sve(EIzbor izbor)
{
    CBaseManager mgr(nullptr, etlLevel1);
    for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
        Postavi(mgr, it.getId(), izbor);
}
} // namespace

void KomandaSakrivanjeEntiteta()
{
    if (gbSakrivanjeRadi) return;
    gbSakrivanjeRadi = true;
    for (;;)
    {
        S4Entity::StatusSakrivanja(S4Entity::essIzbor, true);
        int izbor = eiKraj;
        if (!CAds::GetOption(L"Sakrivanje entiteta",
                             L"Sakrivanje/Otkrivanje/Inverzija/sve sAkriveno/sve oTkriveno/Kraj", izbor) ||
            izbor == eiKraj)
            break;
        if (izbor <= eiOtkrivanje)
            Izabrane(static_cast<EIzbor>(izbor));
        else
            Sve(static_cast<EIzbor>(izbor));
    }
    S4Entity::StatusSakrivanja(S4Entity::essNeRadi, true);
    gbSakrivanjeRadi = false;
}
