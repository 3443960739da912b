// Zoom back to the previous world window of one context.
#pragma once

#include "gfxcontext/Cmnd.h"

class GFXCONTEXT_API CKomandaZoomPrethodni : public CCmnd
{
public:
    CKomandaZoomPrethodni(CCmndGfxContext* gc, CCmnd* parent);
    CKomandaZoomPrethodni(CCmndGfxContext* gc, CCmndOption const& option, CCmnd* parent);
    // Not allowed: a context is needed.
    explicit CKomandaZoomPrethodni(CCmnd* parent);
    CKomandaZoomPrethodni(CCmndOption const& option, CCmnd* parent);
    CKomandaZoomPrethodni(CKomandaZoomPrethodni const& other);

    void Copy(CKomandaZoomPrethodni const& other) { m_pGC = other.m_pGC; }
    CCmnd* Clone() override { return new CKomandaZoomPrethodni(*this); }
    void Delete() {}
    int Process(CCmndResult const& result, CCmndGfxContext* gc) override;

protected:
    ~CKomandaZoomPrethodni() override = default;

private:
    void Init();

    CCmndGfxContext* m_pGC = nullptr;
};
