// Input of a window given by two corners.
#pragma once

#include "gfxcontext/KomandaZaUnosDuzi.h"

class GFXCONTEXT_API CKomandaZaUnosProzora : public CKomandaZaUnosDuzi
{
public:
    explicit CKomandaZaUnosProzora(CCmnd* parent);
    CKomandaZaUnosProzora(CCmndOption const& option, CCmnd* parent);
    CKomandaZaUnosProzora(CKomandaZaUnosProzora const& other) = default;

    CCmnd* Clone() override { return new CKomandaZaUnosProzora(*this); }
    // Two polylines from the first corner round the box to the cursor.
    void DragModeDraw(CPoint const& point, CCmndGfxContext* gc, CDC* dc) override;

protected:
    ~CKomandaZaUnosProzora() override = default;

private:
    void Init();
};
