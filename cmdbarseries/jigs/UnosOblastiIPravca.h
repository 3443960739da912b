// The command-line input of an area and of a bar direction given by two points. The area's
// outer contour stays highlighted for as long as the record lives.
#pragma once

#include "command/core/AcadGlobalGraphObj.h"
#include "geometryzvx/primitives/Tacka.h"

class CDuz;
class CPovrsina3d;

struct SUnosOblastiIPravca
{
    // 1 when an area and two distinct points were given, with the direction from the first
    // point to the end point; 0 otherwise, direction unchanged, area as the area input left it.
    int Unesi(CDuz& pravac, CPovrsina3d& oblast);

    CTacka m_prvaTacka;
    CTacka m_krajnjaTacka;
    // 0 area, 1 first point, 2 end point, 7 finished.
    int m_nKorak = 0;
    // Declared last, so that it goes first and erases the contour.
    CAcadGlobalGraphObj m_isticanje;
};
