// The display record of one bar position in the shape cells: the marks drawn in its corners.
#pragma once

struct SPozInfo
{
    int m_b3d = 0;
    int m_bPosebnoOblikovanje = 0;
    int m_bPrekoracenaDuzinaZaPrevoz = 0;
    int m_bZadataDuzinaZaPrevoz = 0;
    int m_bIspravnoOblikovanje = 0;
    int m_bZadatPolozajUIzvestaju = 0;
    int m_bPopravkaDuzine = 0;
    int m_bPolarnoObelezavanje = 0;
    int m_bObelezavanjePrecnika = 0;
};
