// The accessor of an entity list of a container (see IdArray.h).
#pragma once

#include "entitystore/IdArray.h"

class S4Entity;

class ENTITYSTORE_API AEntityIdArray : public AIdArray
{
public:
    AEntityIdArray(S4Object* vlasnik, CIdLista* lista, bool upis, const wchar_t* klasa)
        : AIdArray(vlasnik, lista, upis, klasa)
    {
    }
    // Adds the id of an entity of the drawing and makes the container its parent.
    bool DodajId(const CId& id, CBaseManager& manager);
    // Adds the new entity to model space with the container as parent and answers its id (the
    // entity is closed). A refused entity is deleted and the answer is the null id. The flag some
    // callers pass changes nothing.
    CId DodajNovi(S4Entity* entitet, CBaseManager& manager, int = 1);
};
