// Base of the commands that work on the preview itself rather than on a dialog's data.
#pragma once

#include "gfxcontext/Cmnd.h"

class GFXCONTEXT_API CBaznaKomandaVanDomenaEvaluatora : public CCmnd
{
public:
    explicit CBaznaKomandaVanDomenaEvaluatora(CCmnd* parent) : CCmnd(parent) {}
    CBaznaKomandaVanDomenaEvaluatora(CCmndOption const& option, CCmnd* parent) : CCmnd(option, parent) {}
    CBaznaKomandaVanDomenaEvaluatora(CBaznaKomandaVanDomenaEvaluatora const& other) = default;

    CCmnd* Clone() override { return new CBaznaKomandaVanDomenaEvaluatora(*this); }

protected:
    ~CBaznaKomandaVanDomenaEvaluatora() override = default;
};
