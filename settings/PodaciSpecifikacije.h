// The data of schedules: the units in which a column shows its values, kept in settings files
// and drawings.
#pragma once

#include "settings/SettingsApi.h"
#include "coresvc/ComplexUnit.h"
#include "hostcadsvc/Zapis.h"

// One unit: its quantity, then its index within the quantity. A read refuses a quantity
// outside -1 to 7 and an index outside its quantity's units (any index of no quantity reads).
class SETTINGS_API CPersistentMeasurementUnit : public TZapis<CPersistentMeasurementUnit>
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;

    CPersistentMeasurementUnit() = default;
    CPersistentMeasurementUnit(const CMeasurementUnit& jedinica) : m_Jedinica(jedinica) {}
    CPersistentMeasurementUnit(const CPersistentMeasurementUnit& other) = default;
    CPersistentMeasurementUnit& operator=(const CPersistentMeasurementUnit& other) = default;

    // The same quantity and index.
    bool operator==(const CPersistentMeasurementUnit& other) const;

    static constexpr const wchar_t* kPodklasa = L"CPersistentMeasurementUnit";
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CMeasurementUnit m_Jedinica;
};

// A numerator and a denominator unit, each stored as a whole unit record.
class SETTINGS_API CPersistentComplexUnit : public TZapis<CPersistentComplexUnit>
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;

    CPersistentComplexUnit() = default;
    CPersistentComplexUnit(const CComplexUnit& jedinica) : m_Jedinica(jedinica) {}
    CPersistentComplexUnit(const CPersistentComplexUnit& other) = default;
    CPersistentComplexUnit& operator=(const CPersistentComplexUnit& other) = default;

    // Equal as complex units are.
    bool operator==(const CPersistentComplexUnit& other) const { return m_Jedinica == other.m_Jedinica; }

    static constexpr const wchar_t* kPodklasa = L"CPersistentComplexUnit";
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CComplexUnit m_Jedinica;
};

extern template class TZapis<CPersistentMeasurementUnit>;
extern template class TZapis<CPersistentComplexUnit>;
