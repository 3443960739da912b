/*
 * Lets the series record be copied although it owns two 3D segments through pointers: copying
 * clones them and the destructor deletes them. The copy constructor relies on the null member
 * initializers, because assignment deletes the old segments.
 */
#include "command/tiling/PodaciSidrenjaSerije.h"

#include "geometryzvx/primitives/Luk.h"

namespace
{
// Whatever is not tagged SG_DUZ3D is cast to CLuk, so a segment must be one of these two classes.
ASegment3d* Kopija(ASegment3d const* s)
{
    if (!s) return nullptr;
    if (s->tip() == ASegment3d::SG_DUZ3D) return new CDuz(static_cast<CDuz const&>(*s));
    return new CLuk(static_cast<CLuk const&>(*s));
}
} // namespace

CPodaciSidrenjaSerije::CPodaciSidrenjaSerije(CPodaciSidrenjaSerije const& p)
{
    *this = p;
}

CPodaciSidrenjaSerije& CPodaciSidrenjaSerije::operator=(CPodaciSidrenjaSerije const& p)
{
    if (this == &p) return *this;
    m_id = p.m_id;
    m_arm1 = p.m_arm1;
    m_arm2 = p.m_arm2;
    m_bImaArm1 = p.m_bImaArm1;
    m_bImaArm2 = p.m_bImaArm2;
    m_dSvetliOtvor = p.m_dSvetliOtvor;
    m_nObrtanje1 = p.m_nObrtanje1;
    m_nObrtanje2 = p.m_nObrtanje2;
    m_bPocetak = p.m_bPocetak;
    m_bNaizmenicno = p.m_bNaizmenicno;
    m_bParan = p.m_bParan;
    m_duzBok1 = p.m_duzBok1;
    m_duzBok2 = p.m_duzBok2;
    ASegment3d* s1 = Kopija(p.m_pSegment1);
    ASegment3d* s2 = Kopija(p.m_pSegment2);
    delete m_pSegment1;
    delete m_pSegment2;
    m_pSegment1 = s1;
    m_pSegment2 = s2;
    return *this;
}

CPodaciSidrenjaSerije::~CPodaciSidrenjaSerije()
{
    delete m_pSegment1;
    delete m_pSegment2;
}
