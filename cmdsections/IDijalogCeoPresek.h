// What the whole-section preview asks of its dialog and tells it.
#pragma once

#include "entitystore/Id.h"

class IDijalogCeoPresek
{
public:
    virtual ~IDijalogCeoPresek() = default;

    // A stirrup leg was chosen: the leg fields are refreshed and "n =" takes the focus.
    virtual void IzabranaLinija() = 0;
    // The chosen formwork.
    virtual CId DajOplatu() = 0;
    // An outline segment was chosen or unchosen: "a seg =" is refreshed, with the focus when asked.
    virtual void IzabranSegmentOplate(bool fokus) = 0;
    // Whether the slab is on.
    virtual bool PlocaUkljucena() = 0;
    // The position under the cursor, null for none.
    virtual void PrikaziPoziciju(CId const& pozicija) = 0;
};
