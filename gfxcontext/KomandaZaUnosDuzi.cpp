#include "gfxcontext/KomandaZaUnosDuzi.h"
#include "gfxcontext/CmndGfxContext.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "gfx/CPen.h"

CKomandaZaUnosDuzi::CKomandaZaUnosDuzi(CCmnd* parent) : CBaznaKomandaVanDomenaEvaluatora(parent)
{
    Init();
}

CKomandaZaUnosDuzi::CKomandaZaUnosDuzi(CCmndOption const& option, CCmnd* parent)
    : CBaznaKomandaVanDomenaEvaluatora(option, parent)
{
    Init();
}

void CKomandaZaUnosDuzi::Init()
{
    m_Prompt1 = gPyLang.Do(L"Prva tacka");
    m_Prompt2 = gPyLang.Do(L"Druga tacka");
    m_bPosebnaOlovka = 1;
    m_bOdRefTacke = 1;
    m_bOrtoKorekcija = 1;
}

int CKomandaZaUnosDuzi::Process(CCmndResult const& result, CCmndGfxContext* gc)
{
    CCmndResult known;
    switch (GetState())
    {
    case 0:
        if (m_Option.GetDefault(known))
        {
            m_Option.SetCmndLineDesc(m_Prompt2);
            m_Option.SetDefault();
            SetState(2, 0);
        }
        else
        {
            m_Option.SetCmndLineDesc(m_Prompt1);
            SetState(1, 0);
            if (m_bOdRefTacke && gc)
            {
                CCmndResult ref;
                ref.SetResultType(CCmndResult::rtPoint);
                ref.SetResult(gc->To3d(gc->GetRefPoint()));
                m_Option.SetDefault(ref);
            }
        }
        m_Option.AddNewRequest(CCmndResult::rtPoint);
        break;
    case 1:
        if (gc && gc->To3d(result, m_Tacka1))
        {
            m_Option.SetCmndLineDesc(m_Prompt2);
            m_Option.SetDefault();
            SetState(2, 0);
            gc->Invalidate(0);
        }
        break;
    case 2:
    {
        CCmndResult corrected(result);
        if (!gc) break;
        if (m_bOrtoKorekcija) gc->OrtoModKorekcija(m_Tacka1, corrected);
        CTacka second;
        if (gc->To3d(corrected, second))
        {
            m_Tacka2 = second;
            if (!(m_Tacka2 == m_Tacka1)) SetFinished();
        }
        break;
    }
    default:
        S4_FATAL(L"CKomandaZaUnosDuzi::Process\nNepostojece stanje komande!");
    }
    return GetState();
}

CPoint CKomandaZaUnosDuzi::SelectDragPen(CCmndGfxContext* gc, CDC* dc, int seed, CPen*& old) const
{
    old = dc->SelectObject(gc->CreateDragPen(m_bPosebnaOlovka ? seed : 0));
    return gc->ToDisplayDevice(gc->To2d(m_Tacka1));
}

void CKomandaZaUnosDuzi::ReleaseDragPen(CCmndGfxContext* gc, CDC* dc, CPen* old) const
{
    dc->SelectObject(old);
    gc->DestroyDragPen();
}

void CKomandaZaUnosDuzi::DragModeDraw(CPoint const& point, CCmndGfxContext* gc, CDC* dc)
{
    const int state = GetState();
    if (state < 0 || state > 2) S4_FATAL(L"CKomandaZaUnosDuzi::DragModeDraw\nNepostojece stanje komande!");
    if (state != 2) return;
    CPen* old = nullptr;
    const CPoint p1 = SelectDragPen(gc, dc, 1, old);
    CPoint end(point);
    gc->OrtoModKorekcija(p1, end);
    dc->MoveTo(p1);
    dc->LineTo(end);
    ReleaseDragPen(gc, dc, old);
}
