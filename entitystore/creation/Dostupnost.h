// Whether the positions a command works on open as what they are. A drawing that did not read
// whole keeps records unread, or pointers that are none, dangling or name an object of another
// class; the dialogs and managers open positions strictly, so commands ask here first.
#pragma once

#include "entitystore/EntityStoreApi.h"

class CBaseManager;
class CId;

// Every formwork of the document, and each bar and mesh position of a formwork, opens as its
// class and names that formwork as its parent. The counts, when asked, are of all formworks.
ENTITYSTORE_API bool PozicijeDostupne(CBaseManager& mgr, int* brojPozicijaSipki = nullptr,
                                      int* brojPozicijaMreza = nullptr);

// An instance's container (bar or mesh position, or formwork) opens as its class and is named by
// the container above it; a position's formwork is one of the document's. Other entities: true.
ENTITYSTORE_API bool InstancaDostupna(CBaseManager& mgr, const CId& entitet);

// The positions of the drawing and each instance of the list (its own manager).
ENTITYSTORE_API bool InstanceDostupne(const CId* entiteti, int broj);

// The pair of a section symbol's part: both parts open as their classes and name each other.
ENTITYSTORE_API bool ParSimbolaPreseka(CBaseManager& mgr, const CId& deo, CId& izvoriste, CId& odrediste);
// Every entity of the list that is a section symbol's part is of such a pair (its own manager).
ENTITYSTORE_API bool SimboliUParu(const CId* entiteti, int broj);
