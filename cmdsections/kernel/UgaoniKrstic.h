// One corner cross of a whole beam section: a stirrup node or the crossing of two stirrup
// segments, with the centre and diameter of its corner bar.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "geometryzvx/primitives/Tacka2d.h"

class CMDSECTIONS_API CUgaoniKrstic
{
public:
    CUgaoniKrstic() = default;

    void InitCvor(int uzengija, int cvor);
    void InitPresek(int uzengija, int segment, int uzengija2, int segment2);

    // The centre and the diameter are not compared.
    bool operator==(CUgaoniKrstic const& k) const;
    bool operator!=(CUgaoniKrstic const& k) const { return !(*this == k); }

    void SetSipka(CTacka2d const& centar, double fi);
    CTacka2d const& GetTacka() const { return m_Tacka; }
    double GetFi() const { return m_dFi; }
    int GetUzengija() const { return m_nUzengija; }
    int GetCvor() const { return m_nCvor; }
    int GetUzengija2() const { return m_nUzengija2; }
    int GetSegment() const { return m_nSegment; }
    int GetSegment2() const { return m_nSegment2; }

private:
    int m_nUzengija = -1;
    int m_nCvor = -1;
    int m_nUzengija2 = -1;
    int m_nSegment = -1;
    int m_nSegment2 = -1;
    CTacka2d m_Tacka{0, 0};
    double m_dFi = 0;
};
