// Zoom to a window given by two corners; transparent, so it may run inside another command.
#pragma once

#include "gfxcontext/Cmnd.h"
#include "geometryzvx/primitives/Tacka.h"

class GFXCONTEXT_API CKomandaZoomIn : public CCmnd
{
public:
    explicit CKomandaZoomIn(CCmnd* parent);
    CKomandaZoomIn(CCmndOption const& option, CCmnd* parent);
    CKomandaZoomIn(CKomandaZoomIn const& other);

    void Init();
    void Copy(CKomandaZoomIn const& other);
    // The first corner is known: only the opposite one is asked.
    void SetTacka1(CTacka const& point);
    CCmnd* Clone() override { return new CKomandaZoomIn(*this); }
    void Delete() {}
    int Process(CCmndResult const& result, CCmndGfxContext* gc) override;
    void EndChildCommand(CCmnd* child) override;

protected:
    ~CKomandaZoomIn() override = default;

private:
    CTacka m_Tacka1;
    CTacka m_Tacka2;
    int m_bTacka1 = 0;
};
