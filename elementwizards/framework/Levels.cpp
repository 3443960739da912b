#include "elementwizards/framework/Levels.h"
#include "geometryzvx/primitives/Toler.h"
#include "hostcadsvc/ZapisPolja.h"

#include <utility>

namespace
{
constexpr int kVerzija = 1;
}

template <class O, class Op> bool CDblLevelArray::Polja(O& o, Op& op)
{
    return CZapisPolja::Niz(op, o.m_aKote, [&](auto& kota) { return op(kota); });
}

CDblLevelArray::CDblLevelArray()
{
    for (double kota : {0.0, 1.0})
    {
        bool ima = false;
        for (double k : m_aKote)
            ima = ima || k == kota;
        if (!ima) m_aKote.Add(kota);
        Sort();
    }
}

CDblLevelArray& CDblLevelArray::operator=(const CDblLevelArray& other)
{
    if (this != &other) m_aKote.Copy(other.m_aKote);
    return *this;
}

int CDblLevelArray::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(*this, op); });
}

int CDblLevelArray::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(
        filer, kVerzija, [&](auto& op) { return Polja(*this, op); }, true);
}

int CDblLevelArray::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(
        filer, *this, kVerzija, [](CDblLevelArray& n, int, auto& op) { return Polja(n, op); }, __FILE__,
        __LINE__);
}

double CDblLevelArray::GetStoreyHeight(int nivo) const
{
    if (nivo <= 2) return m_aKote[1] - m_aKote[0];
    return m_aKote[nivo - 1] - m_aKote[nivo - 2];
}

void CDblLevelArray::Sort()
{
    const int n = m_aKote.GetSize();
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (CToler::Veci(m_aKote[i], m_aKote[j], CToler::gDefltTol)) std::swap(m_aKote[i], m_aKote[j]);
}

bool CDblLevelArray::JeIspravan() const
{
    if (m_aKote.GetSize() < 2) return false;
    for (int i = 0; i + 1 < m_aKote.GetSize(); ++i)
        if (CToler::Veci(m_aKote[i], m_aKote[i + 1], CToler::gDefltTol)) return false;
    return true;
}
