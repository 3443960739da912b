// The drawing's display with thickness: for bars, cross sections, the three series kinds and
// specifiers the mode (0 actual diameter, 1 minimum diameter, 2 uniform diameter, 3 uniform
// width in drawing units), the line thickness "DebljinaMM" in metres (modes 1 and 2) and
// "DebljinaACU" in drawing units (mode 3), as the functionality settings hold them.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "hostcadsvc/ZapisPolja.h"

#include <cmath>

class CPodaciFunkcionalnosti;

class ENTITYSTORE_API CPodaciPrikazaSaDebljinom
{
public:
    struct SPrikaz
    {
        int m_nPrikazSaDeb = 0;
        double m_dDebljinaMM = 0.0005;
        double m_dDebljinaACU = 0.2;
        bool operator==(const SPrikaz&) const = default;

        // A mode outside 0 to 3 or a thickness that is not a number at least 0 refuses the record.
        template <class O, class Op> static bool Polja(O& o, Op& op)
        {
            return op(o.m_nPrikazSaDeb) && op(o.m_dDebljinaMM) && op(o.m_dDebljinaACU) &&
                   op.Uslov(o.m_nPrikazSaDeb >= 0 && o.m_nPrikazSaDeb <= 3 &&
                            std::isfinite(o.m_dDebljinaMM) && o.m_dDebljinaMM >= 0 &&
                            std::isfinite(o.m_dDebljinaACU) && o.m_dDebljinaACU >= 0);
        }
    };
    // The groups in the order the record holds them.
    enum EGrupa
    {
        egSipka,
        egPoprecniPresek,
        egSerijaUOsnovi,
        egSerijaUPoduznomPreseku,
        egSerijaUPoprecnomPreseku,
        egSpecifikator,
        kBrojGrupa
    };

    // The values of the functionality settings given.
    static CPodaciPrikazaSaDebljinom Iz(const CPodaciFunkcionalnosti& funkcionalnost);

    // Writes the drawing's values into the functionality settings (the live ones, which the
    // functionality dialog then shows and writes to the registry).
    void SnimiPodatkeURegistri(CPodaciFunkcionalnosti& funkcionalnost) const;
    // Takes the values of the functionality settings (as just written to the registry).
    void PreuzmiPodatkeIzRegistrija(const CPodaciFunkcionalnosti& funkcionalnost);

    // Outside the groups the first group's.
    const SPrikaz& Grupa(int grupa) const { return m_grupe[grupa >= 0 && grupa < kBrojGrupa ? grupa : 0]; }
    SPrikaz& GrupaP(int grupa) { return m_grupe[grupa >= 0 && grupa < kBrojGrupa ? grupa : 0]; }
    bool operator==(const CPodaciPrikazaSaDebljinom&) const = default;

    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        bool procitano = true;
        for (auto& grupa : o.m_grupe)
            procitano = procitano && SPrikaz::Polja(grupa, op);
        return procitano;
    }

private:
    SPrikaz m_grupe[kBrojGrupa];
};
