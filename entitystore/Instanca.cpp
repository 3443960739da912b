#include "entitystore/Instanca.h"
#include "entitystore/PozicijaSipke.h"
#include "host/DwgFiler.h"

ACRX_DEFINE_MEMBERS(AInstanca)

const APozicijaSipke* AInstanca::Pozicija() const
{
    auto* pozicija = dynamic_cast<const APozicijaSipke*>(GetParent().GetObjectId().object());
    return pozicija && !pozicija->isErased() ? pozicija : nullptr;
}

void AInstanca::PrebaciSopstvenePodatkePrikaza(const AInstanca& izvor)
{
    PrebaciSopstveneBoje(izvor);
}

void AInstanca::PrekopirajZapis(const AInstanca& izvor)
{
    if (&izvor == this || izvor.isA() != isA()) return;
    AcDbDwgFiler pisac;
    if (izvor.UpisiPolja(&pisac) != Acad::eOk) return;
    const CId roditelj = GetParent();
    AcDbDwgFiler citac(pisac.bytes());
    CitajPolja(&citac);
    SetParent(roditelj);
}
