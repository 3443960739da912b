#include "entitystore/DobijeneSipkePravca.h"
#include "entitystore/NizkaOsaPravca.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Vektor2d.h"

void CDobijeneSipkePravca::PostaviSipke(const OCArray<SSipka>& sipke)
{
    CDobijeneSipkePravca nove;
    nove.m_sipke = sipke;
    nove.m_bSracunatiBamTeci = m_bSracunatiBamTeci;
    if (nove == *this) return;
    m_sipke = sipke;
    m_bSracunatiBamTeci = 0;
}

double CDobijeneSipkePravca::DajMasuSipaka(const CPropis& propis, const OCArray<CNizkaOsaPravca>& nizke,
                                           double u) const
{
    double masa = 0;
    for (int i = 0; i < m_sipke.GetSize(); ++i)
    {
        const SSipka& s = m_sipke[i];
        if (s.nizka >= nizke.GetSize()) continue;
        const CCelikItem* c = propis.GetCelik(nizke[s.nizka].DajStrCelik());
        const COblikovanjeArmatureItem* o = c ? c->GetOblArm(nizke[s.nizka].DajStrFiArm()) : nullptr;
        if (o) masa += (s.kraj - s.pocetak).Duzina() * u * o->GetMasa();
    }
    return masa;
}

bool CDobijeneSipkePravca::operator==(const CDobijeneSipkePravca& d) const
{
    if (m_bSracunatiBamTeci != d.m_bSracunatiBamTeci || m_sipke.GetSize() != d.m_sipke.GetSize())
        return false;
    for (int i = 0; i < m_sipke.GetSize(); ++i)
        if (!(m_sipke[i] == d.m_sipke[i])) return false;
    return true;
}
