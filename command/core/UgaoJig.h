// An angle given in the drawing: its vertex, then the angle with a rubber band from it.
#pragma once

#include "command/CommandApi.h"
#include "geometryzvx/primitives/Tacka.h"
#include "host/AcEdJig.h"

class COMMAND_API CUgaoJig : public AcEdJig
{
public:
    CUgaoJig() = default;
    CUgaoJig(const CUgaoJig&) = delete;
    CUgaoJig& operator=(const CUgaoJig&) = delete;

    // 1 when the vertex and the angle were given, 0 when cancelled.
    int Unos();
    // Radians, as the host's angle input gives it.
    double GetUgao() const { return m_dUgao; }

private:
    int m_nStanje = 0;
    CTacka m_teme;
    double m_dUgao = 0.0;
};
