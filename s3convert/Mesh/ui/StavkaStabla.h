// Items of the tree window of the legacy objects.
#pragma once

#include "classlib/CString.h"
#include "classlib/Types.h"

class AcDbObject;
class CTreeCtrl;
typedef struct _TREEITEM* HTREEITEM;

// An item inserted last under the parent, carrying the given data.
HTREEITEM StavkaStabla(CTreeCtrl* tree, const CString& tekst, HTREEITEM parent, DWORD_PTR podatak = 0);

// An object's item with its handle as data; " stat: " and the host's text when it cannot be made
// writable (a write opening that succeeds is undone). Null without a tree.
HTREEITEM StavkaObjekta(CTreeCtrl* tree, AcDbObject& o, CString tekst, HTREEITEM parent);
