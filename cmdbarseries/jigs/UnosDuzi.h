// The step and the two points of a two-point input, kept by the command that runs it.
#pragma once

#include "geometryzvx/primitives/Tacka.h"

struct SUnosDuzi
{
    // The input sets it to 0 before it starts.
    int m_nKorak = 0;
    CTacka m_prvaTacka;
    CTacka m_krajnjaTacka;
};
