// The menu-customisation document of the process: the product's pop-up menu tree and the
// product toolbars, which the menu and toolbar implementations fill and the customisation
// file writer reads.
#pragma once

#include "hostcadsvc/Tool.h"

class CMenuDocument
{
public:
    CMenuDocument() = default;
    CMenuDocument(const CMenuDocument&) = delete;
    CMenuDocument& operator=(const CMenuDocument&) = delete;
    ~CMenuDocument();

    // Deletes the root and every node below it. Menu bars and menus that point into the tree
    // compare the count of deleted roots with the one they saw to learn that it is gone.
    void DeleteRoot();
    unsigned RootsDeleted() const { return m_nRootsDeleted; }

    AMenuNode* m_pRoot = nullptr;   // owned; a sub-menu when present
    OCArray<CTool_Bar*> m_toolbars; // owned, in creation order

private:
    unsigned m_nRootsDeleted = 0;
};

// The one document, made at the first call and destroyed when the module unloads.
CMenuDocument& GetMenuDocument();
