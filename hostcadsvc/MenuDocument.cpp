#include "hostcadsvc/MenuDocument.h"

CMenuDocument::~CMenuDocument()
{
    gfnObrisiSve(m_toolbars);
    delete m_pRoot;
}

CMenuDocument& GetMenuDocument()
{
    static CMenuDocument document;
    return document;
}
