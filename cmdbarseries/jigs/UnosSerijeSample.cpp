#include "cmdbarseries/jigs/UnosSerijeSample.h"
#include "host/AcGiWorldDraw.h"

Adesk::Boolean CUnosSerijeSample::subWorldDraw(AcGiWorldDraw* wd)
{
    wd->subEntityTraits().setColor(4);
    for (int i = 0; i < m_nizPoli.GetSize(); ++i)
        m_nizPoli[i].worldDraw(wd, 0);
    return true;
}
