// One piece of a bar divided for splicing: its geometry in its own frame, the kinds of its two
// ends, the placement that puts it on the bar, and where it sits among the bar's pieces.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "entitystore/Id.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Transform.h"

class ENTITYSTORE_API CPodaciDelaPodeljeneSipke
{
public:
    CPodaciDelaPodeljeneSipke() = default;
    CPodaciDelaPodeljeneSipke(CPodaciDelaPodeljeneSipke const&) = default;
    CPodaciDelaPodeljeneSipke& operator=(CPodaciDelaPodeljeneSipke const&) = default;
    ~CPodaciDelaPodeljeneSipke() = default;

    // Moves the geometry onto the bar by the placement, which becomes the identity.
    void TransformisiGeometriju();

    CGeometrijaSipke m_Geometrija;
    ETipKuke m_eKukaPocetak = etkSlobodan;
    ETipKuke m_eKukaKraj = etkSlobodan;
    CTransform m_trPolozaj;
    // The segment of the undivided bar on which the piece begins.
    int m_nPrviSegment = 0;
    // The piece's own segment at which it may be joined to others; -1 none.
    int m_nSegmentZaNastavljanje = -1;
    // The row among the pieces of a group of bars; -1 not assigned.
    int m_nRed = -1;
    CId m_idSerije;
    int m_nSipka = -1;
    int m_nDeo = 0;
    int m_nBrojDelova = 0;
    // 1 when the piece runs against the series' first representative.
    int m_bObrnut = 0;
    CDuz2d m_Senka;
};
