#include "settings/PodaciSpecifikacije.h"
#include "hostcadsvc/ZapisPolja.h"
#include "coresvc/UnitsConvertor.h"

#include <type_traits>

bool CPersistentMeasurementUnit::operator==(const CPersistentMeasurementUnit& other) const
{
    return m_Jedinica.m_kind == other.m_Jedinica.m_kind && m_Jedinica.m_unit == other.m_Jedinica.m_unit;
}

template <class O, class Op> bool CPersistentMeasurementUnit::Polja(O& o, Op& op, int)
{
    if (!op(UOpsegu(o.m_Jedinica.m_kind, -1, 7))) return false;
    if (o.m_Jedinica.m_kind == -1) return op(o.m_Jedinica.m_unit);
    return op(UOpsegu(o.m_Jedinica.m_unit, 0, CUnitsConvertor::UnitCount(o.m_Jedinica.m_kind) - 1));
}

template class TZapis<CPersistentMeasurementUnit>;

template <class O, class Op> bool CPersistentComplexUnit::Polja(O& o, Op& op, int)
{
    CPersistentMeasurementUnit gore(o.m_Jedinica.GetUp()), dole(o.m_Jedinica.GetDown());
    if (!op(gore) || !op(dole)) return false;
    if constexpr (!std::is_const_v<O>) o.m_Jedinica.Set(gore.m_Jedinica, dole.m_Jedinica);
    return true;
}

template class TZapis<CPersistentComplexUnit>;
