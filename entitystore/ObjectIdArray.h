// The accessor of an object list of a container (see IdArray.h).
#pragma once

#include "entitystore/IdArray.h"

class ENTITYSTORE_API AObjectIdArray : public AIdArray
{
public:
    AObjectIdArray(S4Object* vlasnik, CIdLista* lista, bool upis, const wchar_t* klasa)
        : AIdArray(vlasnik, lista, upis, klasa)
    {
    }
    // Adds the id of an object that is in the drawing.
    bool DodajId(const CId& id, CBaseManager& manager);
    // Adds the new object to the drawing, owned by the container, whose id becomes its parent,
    // and answers its id (the object is closed). A refused object (a full list, a read
    // accessor, another class) is deleted and the answer is the null id.
    CId DodajNovi(S4Object* objekat, CBaseManager& manager);
};
