#include "gfxcontext/KomandaZoomPrethodni.h"
#include "gfxcontext/CmndGfxContext.h"
#include "coresvc/Assert.h"

CKomandaZoomPrethodni::CKomandaZoomPrethodni(CCmndGfxContext* gc, CCmnd* parent) : CCmnd(parent), m_pGC(gc)
{
    S4_ASSERT(m_pGC);
    SetTransparent(1);
}

CKomandaZoomPrethodni::CKomandaZoomPrethodni(CCmndGfxContext* gc, CCmndOption const& option, CCmnd* parent)
    : CCmnd(option, parent), m_pGC(gc)
{
    S4_ASSERT(m_pGC);
    SetTransparent(1);
}

CKomandaZoomPrethodni::CKomandaZoomPrethodni(CCmnd* parent) : CCmnd(parent)
{
    Init();
}

CKomandaZoomPrethodni::CKomandaZoomPrethodni(CCmndOption const& option, CCmnd* parent) : CCmnd(option, parent)
{
    Init();
}

CKomandaZoomPrethodni::CKomandaZoomPrethodni(CKomandaZoomPrethodni const& other) : CCmnd(other)
{
    Copy(other);
}

void CKomandaZoomPrethodni::Init()
{
    S4_FATAL(L"CKomandaZoomPrethodni::Init\nZabrana kreiranja preko konstruktora generisanih makroom!");
}

int CKomandaZoomPrethodni::Process(CCmndResult const&, CCmndGfxContext*)
{
    if (GetState() != 0) S4_FATAL(L"CKomandaZoomPrethodni::Process\nNepostojece stanje komande!");
    S4_ASSERT(m_pGC);
    if (!m_pGC->GabaritStackEmpty())
    {
        m_pGC->SetWorldWindow(m_pGC->GabaritStackPop());
        m_pGC->Invalidate(1);
    }
    SetFinished();
    return GetState();
}
