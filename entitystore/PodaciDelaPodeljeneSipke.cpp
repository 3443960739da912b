#include "entitystore/PodaciDelaPodeljeneSipke.h"

void CPodaciDelaPodeljeneSipke::TransformisiGeometriju()
{
    m_Geometrija.Transformisi(m_trPolozaj);
    m_trPolozaj.SetJed();
}
