#include "gfxcontext/KomandaZaUnosProzora.h"
#include "gfxcontext/CmndGfxContext.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"

CKomandaZaUnosProzora::CKomandaZaUnosProzora(CCmnd* parent) : CKomandaZaUnosDuzi(parent)
{
    Init();
}

CKomandaZaUnosProzora::CKomandaZaUnosProzora(CCmndOption const& option, CCmnd* parent)
    : CKomandaZaUnosDuzi(option, parent)
{
    Init();
}

void CKomandaZaUnosProzora::Init()
{
    m_Prompt1 = gPyLang.Do(L"Prvi ugao prozora");
    m_Prompt2 = gPyLang.Do(L"Suprotni ugao prozora");
    m_bOrtoKorekcija = 0;
}

void CKomandaZaUnosProzora::DragModeDraw(CPoint const& point, CCmndGfxContext* gc, CDC* dc)
{
    const int state = GetState();
    if (state < 0 || state > 2) S4_FATAL(L"CKomandaZaUnosProzora::DragModeDraw\nNepostojece stanje komande!");
    if (state != 2) return;
    CPen* old = nullptr;
    const CPoint p1 = SelectDragPen(gc, dc, 3, old);
    const CPoint one[3] = {p1, CPoint(p1.x, point.y), point};
    const CPoint other[3] = {p1, CPoint(point.x, p1.y), point};
    dc->Polyline(one, 3);
    dc->Polyline(other, 3);
    ReleaseDragPen(gc, dc, old);
}
