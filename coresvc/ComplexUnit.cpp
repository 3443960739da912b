#include "coresvc/ComplexUnit.h"
#include "coresvc/UnitsConvertor.h"

namespace
{
bool ImaJedinicu(const CMeasurementUnit& unit)
{
    return unit.m_kind >= 0 && unit.m_kind <= 7;
}

double UGlobalnu(const CMeasurementUnit& unit)
{
    return ImaJedinicu(unit) ? CUnitsConvertor::Object.Unit(unit.m_kind, unit.m_unit).ToGlobal(1) : 1;
}

double ULokalnu(const CMeasurementUnit& unit)
{
    return ImaJedinicu(unit) ? CUnitsConvertor::Object.Unit(unit.m_kind, unit.m_unit).ToLocal(1) : 1;
}

CString Simbol(const CMeasurementUnit& unit)
{
    return ImaJedinicu(unit) ? CUnitsConvertor::Object.Unit(unit.m_kind, unit.m_unit).Symbol()
                             : CString(L"1");
}

bool Jednake(const CMeasurementUnit& a, const CMeasurementUnit& b)
{
    return a.m_kind == b.m_kind && (a.m_kind == -1 || a.m_unit == b.m_unit);
}
} // namespace

bool CComplexUnit::operator==(const CComplexUnit& other) const
{
    return Jednake(m_up, other.m_up) && Jednake(m_down, other.m_down);
}

bool CComplexUnit::IsSamePhysicalUnit(const CComplexUnit& other) const
{
    return m_up.m_kind == other.m_up.m_kind && m_down.m_kind == other.m_down.m_kind;
}

double CComplexUnit::ToLocal(double global) const
{
    return ULokalnu(m_up) * global / ULokalnu(m_down);
}

double CComplexUnit::ToGlobal(double local) const
{
    return UGlobalnu(m_up) * local / UGlobalnu(m_down);
}

CString CComplexUnit::Symbol() const
{
    if (m_down.m_kind != -1) return Simbol(m_up) + L"/" + Simbol(m_down);
    return m_up.m_kind == -1 ? CString() : Simbol(m_up);
}
