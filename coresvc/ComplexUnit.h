// A unit named by its kind and its index within the kind, and a ratio of two such units
// (for example kN/m) with its conversion and symbol.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CString.h"

#include <cstdint>

class CORESVC_API CMeasurementUnit
{
public:
    CMeasurementUnit() = default;
    CMeasurementUnit(int unit, int kind) : m_unit(unit), m_kind(kind) {}

    int32_t m_unit = 0;
    // 0 length, 1 area, 2 volume, 3 mass, 4 force, 5 angle, 6 ratio, 7 drawing unit; -1 none.
    int32_t m_kind = -1;
};

class CORESVC_API CComplexUnit
{
public:
    CComplexUnit() = default;
    CComplexUnit(const CMeasurementUnit& up) : m_up(up) {}
    CComplexUnit(const CMeasurementUnit& up, const CMeasurementUnit& down) : m_up(up), m_down(down) {}

    void Set(const CMeasurementUnit& up, const CMeasurementUnit& down)
    {
        m_up = up;
        m_down = down;
    }
    void SetUp(const CMeasurementUnit& up) { m_up = up; }
    void SetDown(const CMeasurementUnit& down) { m_down = down; }
    const CMeasurementUnit& GetUp() const { return m_up; }
    const CMeasurementUnit& GetDown() const { return m_down; }

    // Equal kinds and, where a kind is set, equal indices.
    bool operator==(const CComplexUnit& other) const;
    bool operator!=(const CComplexUnit& other) const { return !(*this == other); }
    // Equal kinds only.
    bool IsSamePhysicalUnit(const CComplexUnit& other) const;

    // A part without a unit counts as 1.
    double ToLocal(double global) const;
    double ToGlobal(double local) const;
    // "kN/m", "1/m" without an upper unit, "m" without a lower one, "" without either.
    CString Symbol() const;

private:
    CMeasurementUnit m_up;
    CMeasurementUnit m_down;
};
