/*
 * Holds the measurement units in one table, kind after kind, each with its factor to the base unit
 * of its kind. kPocetakVrste marks where the kinds begin, so its numbers must change whenever a
 * unit is added or moved.
 */
#include "coresvc/UnitsConvertor.h"

#include <numbers>

namespace
{
// Where each kind starts in the table.
const int kPocetakVrste[8] = {0, 6, 9, 13, 15, 18, 21, 23};
} // namespace

CUnitsConvertor CUnitsConvertor::Object;

AUnit::~AUnit() = default;

generic_unit::generic_unit(const wchar_t* symbol, double factor) : m_symbol(symbol), m_factor(factor) {}

CUnitsConvertor::CUnitsConvertor()
    : m_units{
          {L"m", 1},
          {L"cm", 0.01},
          {L"mm", 0.001},
          {L"yd", 0.9144},
          {L"ft", 0.3048},
          {L"in", 0.0254},
          {L"m2", 1},
          {L"cm2", 0.0001},
          {L"mm2", 1e-6},
          {L"m3", 1},
          {L"dm3", 0.001},
          {L"cm3", 1e-6},
          {L"mm3", 1e-9},
          {L"kg", 1},
          {L"t", 1000},
          {L"kN", 1},
          {L"N", 0.001},
          {L"MN", 1000},
          {L"rad", 1},
          {L"deg", std::numbers::pi / 180},
          {L"grad", std::numbers::pi / 200},
          {L"1", 1},
          {L"%", 0.01},
          {L"ACU", 1},
      }
{
}

const AUnit& CUnitsConvertor::Unit(int kind, int index) const
{
    // Neither argument is checked: kind must be 0 to 7 and index below UnitCount(kind).
    return m_units[kPocetakVrste[kind] + index];
}

int CUnitsConvertor::UnitCount(int kind)
{
    if (kind < 0 || kind > 7) return 0;
    // Kind 7 has no following start, so the table's size closes it; kind 1 gives 9 - 6 = 3.
    return (kind == 7 ? kUnitCount : kPocetakVrste[kind + 1]) - kPocetakVrste[kind];
}
