#include "command/splicing/PodelaSipkeSerije.h"
#include "geometryzvx/primitives/Gabarit.h"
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
    m_Reprezent.Transformisi(T);
    const double y = m_Reprezent.GetTeme1().GetY();
    for (OCArray<CPodaciDelaPodeljeneSipke>* delovi : {&m_arrDelovi1, &m_arrDelovi2})
        for (int i = 0; i < delovi->GetSize(); i++)
        {
            CPodaciDelaPodeljeneSipke& deo = (*delovi)[i];
            CPoliLinija3d poli = deo.m_Geometrija.GetPoliLinija3d();
            poli.Transformisi(deo.m_trPolozaj);
            poli.Transformisi(T);
            const CGabarit& g = poli.GetGabarit();
            deo.m_Senka = CDuz2d(CTacka2d(g.GetMinTeme().GetX(), y), CTacka2d(g.GetMaxTeme().GetX(), y));
        }
}
