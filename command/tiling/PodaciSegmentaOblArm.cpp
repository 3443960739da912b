/*
 * Compares the data of two edge segments and fills new records with the widths held in the static
 * defaults. operator== builds on UporediSveSemOffseta, so a field added to the latter counts in
 * both comparisons.
 */
#include "command/tiling/PodaciSegmentaOblArm.h"

#include "geometryzvx/primitives/Toler.h"

double CPodaciSegmentaOblArm::s_dDefaultSirinaOslUnutra = 0.1;
double CPodaciSegmentaOblArm::s_dDefaultSirinaOslSpolja = 0.1;

// The widths are copied at construction; changing the defaults later leaves existing records as
// they were.
CPodaciSegmentaOblArm::CPodaciSegmentaOblArm()
    : m_dSirinaOslUnutra(s_dDefaultSirinaOslUnutra), m_dSirinaOslSpolja(s_dDefaultSirinaOslSpolja)
{
}

bool CPodaciSegmentaOblArm::UporediSveSemOffseta(CPodaciSegmentaOblArm const& p) const
{
    CToler const& tol = CToler::gDefltTol;
    return m_bDodir == p.m_bDodir && m_bOslonac == p.m_bOslonac &&
           !CToler::Razliciti(m_dSirinaOslUnutra, p.m_dSirinaOslUnutra, tol) &&
           !CToler::Razliciti(m_dSirinaOslSpolja, p.m_dSirinaOslSpolja, tol) && m_bIvica == p.m_bIvica &&
           m_bUnutar == p.m_bUnutar && m_bSmanjenaDebljina == p.m_bSmanjenaDebljina;
}

bool CPodaciSegmentaOblArm::operator==(CPodaciSegmentaOblArm const& p) const
{
    return UporediSveSemOffseta(p) && !CToler::Razliciti(m_dOfset, p.m_dOfset, CToler::gDefltTol) &&
           m_bBezKonstruktivne == p.m_bBezKonstruktivne;
}
