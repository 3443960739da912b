// Tolerances of the host geometry library: the equal-point and equal-vector values that
// every tolerant test of points and vectors takes.
#pragma once

class AcGeTol
{
public:
    AcGeTol() = default;

    double equalPoint() const { return m_equalPoint; }
    double equalVector() const { return m_equalVector; }
    void setEqualPoint(double val) { m_equalPoint = val; }
    void setEqualVector(double val) { m_equalVector = val; }

private:
    double m_equalPoint = 1e-10;
    double m_equalVector = 1e-12;
};

// The library's global context: the tolerance used where a caller gives none.
struct AcGeContext
{
    static AcGeTol gTol;
};
