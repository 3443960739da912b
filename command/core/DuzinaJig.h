// A length picked in the drawing: two points asked in turn, the second with a rubber band from
// the first.
#pragma once

#include "command/CommandApi.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Tacka.h"

class COMMAND_API CDuzinaJig
{
public:
    CDuzinaJig() = default;
    CDuzinaJig(const CDuzinaJig&) = delete;
    CDuzinaJig& operator=(const CDuzinaJig&) = delete;

    // 1 when both points were given, 0 when cancelled. With jednake zero a second point equal to
    // the first (within the default tolerance) is asked again; Enter asks a point again.
    int Unos(int jednake);
    // 0 for equal points when they were allowed, else the distance of the points.
    double GetDuzina() const;
    CDuz const GetDuz() const;

private:
    int m_bJednake = 0;
    int m_nStanje = 0;
    CTacka m_prva;
    CTacka m_druga;
};
