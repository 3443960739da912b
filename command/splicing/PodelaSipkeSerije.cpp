/*
 * Moves the pieces of both variants together with the representative, and recomputes their shadows
 * in a group's frame.
 */
#include "command/splicing/PodelaSipkeSerije.h"
#include "command/splicing/PomocNastavljanja.h"
#include "geometryzvx/primitives/Transform.h"

void CPodelaSipkeSerije::PrimeniTransform(CTransform const& T)
{
    for (OCArray<CPodaciDelaPodeljeneSipke>* delovi : {&m_arrDelovi1, &m_arrDelovi2})
        for (int i = 0; i < delovi->GetSize(); i++)
            (*delovi)[i].m_trPolozaj.DodajTransform(T);
    m_Reprezent.Transformisi(T);
}

void CPodelaSipkeSerije::PostaviSenke(CTransform const& T)
{
    // Comes before the loop because the moved representative supplies the y of the shadows; the
    // pieces' placements stay as they are.
    m_Reprezent.Transformisi(T);
    const double y = m_Reprezent.GetTeme1().GetY();
    for (OCArray<CPodaciDelaPodeljeneSipke>* delovi : {&m_arrDelovi1, &m_arrDelovi2})
        for (int i = 0; i < delovi->GetSize(); i++)
            PomocNastavljanja::PostaviSenku((*delovi)[i], T, y);
}
