// Placing the dimension line of a variable series in longitudinal section, which belongs to
// its series area: the user drags it while the series in the drawing shows its dimension line
// through the cursor.
#pragma once

#include "cmdbarseries/jigs/UnosPozKotneLinKSPJig.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/series/OblastSerije.h"
#include "host/AcEdJig.h"

// The series' dimension line through the area's reference point.
class CUnosKotneLinOblastiSample : public CUnosKotneLinijeSample
{
public:
    COblastSerije m_oblast;

protected:
    void CrtajSeriju(S4Entity* serija, AcGiWorldDraw* wd) override;
};

class CUnosPozKotneLinOblastiJig : public TUnosPozKotneLinJig<CUnosKotneLinOblastiSample>
{
public:
    CUnosPozKotneLinOblastiJig(CId const& serija, COblastSerije const& oblast);

    Adesk::Boolean update() override;
};
