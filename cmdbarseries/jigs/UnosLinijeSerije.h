// The command-line input of a series line: a line, an arc or a circle. What was entered is
// kept, so that the input can resume at its last step.
#pragma once

#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/LinijaSerije.h"

struct SUnosLinijeSerije
{
    // 1 when a series line was built, 0 when cancelled or refused. Fresh starts at the first
    // point; otherwise the input resumes at the kept line, arc or circle.
    int Unesi(bool svez);

    // 0 first point, 1 end point, 2 arc, 3 circle centre, 4 point on the circle.
    int m_nKorak = 0;
    CTacka m_prvaTacka;
    CTacka m_krajnjaTacka;
    CLuk m_luk;
    CTacka m_centarKruga;
    CTacka m_tackaNaKrugu;
    CLinijaSerije m_linija;
};

// The Z axis of the current user coordinate system: the normal of what the series input builds.
CVektor gfnZosaUcs();
