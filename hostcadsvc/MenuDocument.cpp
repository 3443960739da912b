/*
 * Frees the menu tree and toolbars the document owns and hands out its single instance.
 */
#include "hostcadsvc/MenuDocument.h"

CMenuDocument::~CMenuDocument()
{
    gfnObrisiSve(m_toolbars);
    delete m_pRoot;
}

void CMenuDocument::DeleteRoot()
{
    delete m_pRoot;
    // The destructor deletes this pointer too, so it must not be left dangling.
    m_pRoot = nullptr;
    ++m_nRootsDeleted;
}

CMenuDocument& GetMenuDocument()
{
    static CMenuDocument document;
    return document;
}
