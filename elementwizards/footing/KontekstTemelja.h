// The context of a footing command: metres per drawing unit, the scale value of its views, the
// id it works on (none at first) and the current view's 2D-to-3D transform. Each footing kind
// has its initialiser; one release serves both.
#pragma once

#include "entitystore/Id.h"
#include "geometryzvx/primitives/Transform.h"

struct SKontekstTemelja
{
    double m_dMetaraPoJedinici = 1.0;
    double m_dRazmera = 1.0;
    CId m_id;
    CTransform m_2dU3d;
};

// From the drawing's document (read): metres per unit and the drawing scale as the scale value;
// a drawing without a document keeps the defaults.
void PostaviKontekstTemeljneStope(SKontekstTemelja& kontekst);
void PostaviKontekstTemeljneTrake(SKontekstTemelja& kontekst);
void OslobodiKontekstTemelja(SKontekstTemelja& kontekst);

// A context built by its kind's initialiser for the life of the holder and released at its end,
// also when an exception passes.
class CKontekstTemeljaUOpsegu
{
public:
    explicit CKontekstTemeljaUOpsegu(void (*postavi)(SKontekstTemelja&)) { postavi(m_kontekst); }
    ~CKontekstTemeljaUOpsegu() { OslobodiKontekstTemelja(m_kontekst); }
    CKontekstTemeljaUOpsegu(const CKontekstTemeljaUOpsegu&) = delete;
    CKontekstTemeljaUOpsegu& operator=(const CKontekstTemeljaUOpsegu&) = delete;

    SKontekstTemelja& Daj() { return m_kontekst; }

private:
    SKontekstTemelja m_kontekst;
};
