// The record of one series made by a slab tiling that its end shaping works from.
#pragma once

#include "command/CommandApi.h"
#include "command/tiling/PodaciSegmentaOblArm.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Duz.h"

class ASegment3d;

class COMMAND_API CPodaciSidrenjaSerije
{
public:
    CPodaciSidrenjaSerije() = default;
    CPodaciSidrenjaSerije(CPodaciSidrenjaSerije const& p);
    CPodaciSidrenjaSerije& operator=(CPodaciSidrenjaSerije const& p);
    ~CPodaciSidrenjaSerije();

    CId m_id;
    // Edge data at the start and at the finish of the bars.
    CPodaciSegmentaOblArm m_arm1;
    CPodaciSegmentaOblArm m_arm2;
    bool m_bImaArm1 = true;
    bool m_bImaArm2 = true;
    double m_dSvetliOtvor = 0.0;
    // Turn sides of the bar legs at the start and at the finish.
    int m_nObrtanje1 = 0;
    int m_nObrtanje2 = 0;
    // The end being shaped: 1 the start, 0 the finish.
    int m_bPocetak = 1;
    // The series ends alternate, with this parity.
    bool m_bNaizmenicno = false;
    int m_bParan = 0;
    CDuz m_duzBok1;
    CDuz m_duzBok2;
    // Owned: the start and finish sides in 3D, a line or an arc.
    ASegment3d* m_pSegment1 = nullptr;
    ASegment3d* m_pSegment2 = nullptr;
};
