#include "gfxcontext/KomandaZoomIn.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/KomandaZaUnosProzora.h"
#include "coresvc/Assert.h"

CKomandaZoomIn::CKomandaZoomIn(CCmnd* parent) : CCmnd(parent)
{
    Init();
}

CKomandaZoomIn::CKomandaZoomIn(CCmndOption const& option, CCmnd* parent) : CCmnd(option, parent)
{
    Init();
}

CKomandaZoomIn::CKomandaZoomIn(CKomandaZoomIn const& other) : CCmnd(other)
{
    Copy(other);
}

void CKomandaZoomIn::Init()
{
    SetTransparent(1);
    SetChangeRefPoint(0);
    SetOsnap(0);
    m_bTacka1 = 0;
}

void CKomandaZoomIn::Copy(CKomandaZoomIn const& other)
{
    m_Tacka1 = other.m_Tacka1;
    m_Tacka2 = other.m_Tacka2;
    m_bTacka1 = other.m_bTacka1;
}

void CKomandaZoomIn::SetTacka1(CTacka const& point)
{
    m_Tacka1 = point;
    m_bTacka1 = 1;
}

int CKomandaZoomIn::Process(CCmndResult const&, CCmndGfxContext* gc)
{
    switch (GetState())
    {
    case 0:
    {
        CKomandaZaUnosProzora* child = nullptr;
        if (m_bTacka1)
        {
            CCmndResult first;
            first.SetResultType(CCmndResult::rtPoint);
            first.SetResult(m_Tacka1);
            CCmndOption option;
            option.SetDefault(first);
            child = new CKomandaZaUnosProzora(option, this);
            child->SetTacka1(m_Tacka1);
        }
        else
            child = new CKomandaZaUnosProzora(this);
        child->SetOsnap(0);
        child->SetChangeRefPoint(0);
        child->SetPosebnaOlovka(0);
        child->SetOdRefTacke(0);
        SetNewCommand(child, 0);
        SetState(1, 0);
        break;
    }
    case 1:
    {
        S4_ASSERT(gc);
        gc->GabaritStackPush(gc->GetWorldWindow());
        CGabarit2d box;
        box.ProsiriZaTacku(gc->To2d(m_Tacka1));
        box.ProsiriZaTacku(gc->To2d(m_Tacka2));
        gc->SetWorldWindow(box);
        gc->Invalidate(1);
        SetFinished();
        break;
    }
    default:
        S4_FATAL(L"CKomandaZoomIn::Process\nNepostojece stanje komande!");
    }
    return GetState();
}

void CKomandaZoomIn::EndChildCommand(CCmnd* child)
{
    switch (GetState())
    {
    case 0:
        break;
    case 1:
    {
        CKomandaZaUnosProzora const* window = static_cast<CKomandaZaUnosProzora const*>(child);
        m_Tacka1 = window->GetTacka1();
        m_Tacka2 = window->GetTacka2();
        break;
    }
    default:
        S4_FATAL(L"CKomandaZoomIn::EndChildCommand\nNepostojece stanje komande!");
    }
}
