// The representative bar a constant series in plan was made from: its geometry, the hook kind
// and the pointer kind of each end.
#pragma once

#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"

class ENTITYSTORE_API CPodaciReprezentaZaSeriju
{
public:
    CPodaciReprezentaZaSeriju() = default;
    // Kinds outside their ranges are taken as free ends and no pointer.
    CPodaciReprezentaZaSeriju(const CGeometrijaSipke& geometrija, int tipKuke1, int tipKuke2,
                              int tipPokazivaca1, int tipPokazivaca2);

    const CGeometrijaSipke& GetGeometriju() const { return m_geometrija; }
    // End 1 the start, 2 the end; a free end / no pointer for another end.
    int GetTipKuke(int kraj) const { return kraj == 1 || kraj == 2 ? m_nTipKuke[kraj - 1] : etkSlobodan; }
    int GetTipPokazivaca(int kraj) const
    {
        return kraj == 1 || kraj == 2 ? m_nTipPokazivaca[kraj - 1] : tpBezSimbola;
    }

    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return op(o.m_geometrija) && op(o.m_nTipKuke[0]) && op(o.m_nTipKuke[1]) &&
               op(o.m_nTipPokazivaca[0]) && op(o.m_nTipPokazivaca[1]) &&
               op.Uslov(APozicijaSipke::IspravanTipKuke(o.m_nTipKuke[0]) &&
                        APozicijaSipke::IspravanTipKuke(o.m_nTipKuke[1]) &&
                        ASipka::IspravanPokazivac(o.m_nTipPokazivaca[0]) &&
                        ASipka::IspravanPokazivac(o.m_nTipPokazivaca[1]));
    }

private:
    CGeometrijaSipke m_geometrija;
    int m_nTipKuke[2] = {etkSlobodan, etkSlobodan};
    int m_nTipPokazivaca[2] = {tpBezSimbola, tpBezSimbola};
};
