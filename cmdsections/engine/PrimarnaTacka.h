// A point where a row of bars meets a stirrup axis: its type (0 unclassified, 1 corner,
// 2 crossing, 3 on a side), the point, and the segments and stirrups it lies on (-1 none). For a
// corner the first segment ends at the point and the second starts there, both of one stirrup;
// for a crossing one segment of each stirrup; on a side only the first.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "geometryzvx/primitives/Tacka.h"

class CMDSECTIONS_API CPrimarnaTacka
{
public:
    int m_nTip = 0;
    CTacka m_tacka;
    int m_nPrviSegment = -1;
    int m_nDrugiSegment = -1;
    int m_nPrvaUzengija = -1;
    int m_nDrugaUzengija = -1;
};
