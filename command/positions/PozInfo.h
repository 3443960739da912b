// The display record of one bar position in grids: what a row shows, and the marks that the
// shape cell draws in its corners.
#pragma once

#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"

struct SPozInfo
{
    CId m_idPozicije;
    int m_nRedniBroj = 0;
    CPoliLinija3d m_poliOblik;
    OCArray<CPoliLinija3d> m_poliNavoji;
    int m_bUzengija = 0;
    CString m_strCelik;
    CString m_strOblArm;
    int m_bVarijabilna = 0;
    // Drawing entities that use the position.
    int m_nBrojPostavljenih = 0;
    int m_nBrojZaSpecifikaciju = 0;
    int m_b3d = 0;
    int m_bPosebnoOblikovanje = 0;
    int m_bPrekoracenaDuzinaZaPrevoz = 0;
    int m_bZadataDuzinaZaPrevoz = 0;
    int m_bIspravnoOblikovanje = 1;
    int m_bZadatPolozajUIzvestaju = 0;
    int m_bPopravkaDuzine = 0;
    int m_bPolarnoObelezavanje = 0;
    int m_bObelezavanjePrecnika = 0;
};
