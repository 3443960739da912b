// What a caller adding formworks and positions asks first: room, names and free numbers.
#pragma once

#include "entitystore/Id.h"
#include "classlib/CString.h"

class CBaseManager;
class CDokument;

namespace insert_api
{
// Whether the document's formwork list takes one more.
ENTITYSTORE_API bool DaLiImaSlobodnihOplata(CBaseManager& manager, const CDokument& dokument);
// The name kept when no formwork of the document has it, else the first of "<name> 2",
// "<name> 3", ... that none has; an empty name stands for "Oplata".
ENTITYSTORE_API CString SmisliImeZaOplatu(CBaseManager& manager, const CDokument& dokument,
                                          const CString& ime);
// The ordinal a formwork joining the end of the document's list gets.
ENTITYSTORE_API int SmisliRedniBrojOplate(CBaseManager& manager, const CDokument& dokument,
                                          const CString& ime);

// The formwork by id; false, 0 or false when it is none.
ENTITYSTORE_API bool DaLiImaSlobodnihPozicijaSipke(CBaseManager& manager, const CId& oplata);
ENTITYSTORE_API bool IsPozicijaSipkeFree(CBaseManager& manager, const CId& oplata, int broj);
// The smallest free bar-position number; 0 when none is free or the list is full.
ENTITYSTORE_API int GetPrvaSlobodnaPozicijaSipke(CBaseManager& manager, const CId& oplata);
ENTITYSTORE_API bool DaLiImaSlobodnihPozicijaMreze(CBaseManager& manager, const CId& oplata);
ENTITYSTORE_API bool IsPozicijaMrezeFree(CBaseManager& manager, const CId& oplata, int broj);
ENTITYSTORE_API int GetPrvaSlobodnaPozicijaMreze(CBaseManager& manager, const CId& oplata);
} // namespace insert_api
