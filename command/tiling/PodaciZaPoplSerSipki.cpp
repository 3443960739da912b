/*
 * Sets the starting angle of the tiling record and turns its two option numbers into bending
 * flags.
 */
#include "command/tiling/PodaciZaPoplSerSipki.h"

#include <cmath>

CString CPodaciZaPoplSerSipki::m_strTipSidrenja;

CPodaciZaPoplSerSipki::CPodaciZaPoplSerSipki()
{
    // The other direction stays at 0, so the two start at right angles, as m_nVezaUglova = 2 asks.
    m_Armatura1.m_dUgao = M_PI / 2.0;
}

CPodaciZaPoplSerSipki::~CPodaciZaPoplSerSipki() = default;

void CPodaciZaPoplSerSipki::EnumToFlags()
{
    struct Red
    {
        bool a, b, c;
        int dole;
    };
    static const Red varijante[] = {
        {false, false, false, 0}, {false, true, false, 1}, {true, false, false, 1},
        {false, false, false, 1}, {false, false, true, 1}, {true, false, false, 0},
    };
    // A number outside 0 to 5 leaves the flags as they were. The default variant 1 sets
    // m_bPovijanjeB and m_bPovijanjeDole.
    if (m_nVarijantaPovijanja >= 0 && m_nVarijantaPovijanja <= 5)
    {
        const Red& r = varijante[m_nVarijantaPovijanja];
        m_bPovijanjeA = r.a;
        m_bPovijanjeB = r.b;
        m_bPovijanjeC = r.c;
        m_bPovijanjeDole = r.dole;
    }
    if (m_nPovGore == 0 || m_nPovGore == 1) m_bPovijanjeGore = m_nPovGore;
}
