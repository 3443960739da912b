// The multipliers that correct a bar's length for its bends: whether they are in use, whether
// they are determined automatically, Kr (by the hook bend radius) and Kd (by the bar diameter).
#pragma once

#include "entitystore/EntityStoreApi.h"

class ENTITYSTORE_API CMnoziociPopravkeDuzineSipke
{
public:
    int DajKoristeSeMnozioci() const { return m_bKoristeSe; }
    void PostaviKoristeSeMnozioci(int koristeSe) { m_bKoristeSe = koristeSe; }
    int DajAutomatskoOdregjivanje() const { return m_bAutomatsko; }
    void PostaviAutomatskoOdregjivanje(int automatsko) { m_bAutomatsko = automatsko; }
    double DajMnozilacUzPoluprecnikKrivineKuke() const { return m_dKr; }
    void PostaviMnozilacUzPoluprecnikKrivineKuke(double kr) { m_dKr = kr; }
    double DajMnozilacUzPrecnikSipke() const { return m_dKd; }
    void PostaviMnozilacUzPrecnikSipke(double kd) { m_dKd = kd; }

    // Every field exactly.
    bool operator==(const CMnoziociPopravkeDuzineSipke& other) const = default;

    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return op(o.m_bKoristeSe) && op(o.m_bAutomatsko) && op(o.m_dKr) && op(o.m_dKd);
    }

private:
    int m_bKoristeSe = 0;
    int m_bAutomatsko = 1;
    double m_dKr = 0;
    double m_dKd = 0;
};
