// The reinforcement of one bar direction of a slab tiling. Lengths in metres, angles in radians.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CString.h"

class COMMAND_API CPodaciArmatureSerZaPopl
{
public:
    CPodaciArmatureSerZaPopl() = default;
    CPodaciArmatureSerZaPopl(CPodaciArmatureSerZaPopl const& p) = default;
    CPodaciArmatureSerZaPopl& operator=(CPodaciArmatureSerZaPopl const& p) = default;
    ~CPodaciArmatureSerZaPopl() = default;

    // A diameter of 0 leaves the direction untiled.
    void PostaviFi(double fi) { m_dFi = fi; }
    double DajFi() const { return m_dFi; }

    CString m_strOblArm;
    double m_dRazmak = 0.2;
    double m_dUgao = 0.0;
    double m_dSidrenje1A = 0.3;
    double m_dSidrenje1B = 0.2;
    double m_dSidrenje0A = 0.3;
    double m_dSidrenje0B = 0.2;
    // Pieces from this index on were made by splitting variable pieces.
    int m_nBrojNepodeljenih = -1;
    int m_bBezVarPoz = 0;
    double m_dKoefPovecPrekl = 1.5;
    int m_bKuke = 0;
    int m_nTipPokazivaca = 0;
    int m_nNastavljanje = 0;
    double m_dNabavnaDuzina = 12.0;
    double m_dDozvSmanjenje = 0.0;
    double m_dFi = 0.0;
};
