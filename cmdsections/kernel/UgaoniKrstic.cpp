/*
 * Holds a corner cross either as a stirrup node or as a crossing of two segments. Both
 * initialisers write all five indices, setting those of the other form to -1, so operator== sees
 * no leftovers from an earlier use.
 */
#include "cmdsections/kernel/UgaoniKrstic.h"

void CUgaoniKrstic::InitCvor(int uzengija, int cvor)
{
    m_nUzengija = uzengija;
    m_nCvor = cvor;
    m_nUzengija2 = -1;
    m_nSegment = -1;
    m_nSegment2 = -1;
}

void CUgaoniKrstic::InitPresek(int uzengija, int segment, int uzengija2, int segment2)
{
    m_nUzengija = uzengija;
    m_nSegment = segment;
    m_nUzengija2 = uzengija2;
    m_nSegment2 = segment2;
    m_nCvor = -1;
}

bool CUgaoniKrstic::operator==(CUgaoniKrstic const& k) const
{
    return m_nUzengija == k.m_nUzengija && m_nCvor == k.m_nCvor && m_nUzengija2 == k.m_nUzengija2 &&
           m_nSegment == k.m_nSegment && m_nSegment2 == k.m_nSegment2;
}

void CUgaoniKrstic::SetSipka(CTacka2d const& centar, double fi)
{
    m_Tacka = centar;
    m_dFi = fi;
}
