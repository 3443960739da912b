/*
 * Asks for two points in a loop driven by a small state, 0 for the first and 1 for the second, and
 * then answers with their distance or the line between them. Each call of Unos() starts again from
 * the first point.
 */
#include "command/core/DuzinaJig.h"
#include "command/core/Ads.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/EdInput.h"

int CDuzinaJig::Unos(int jednake)
{
    m_nStanje = 0;
    m_bJednake = jednake;
    for (;;)
    {
        int bezKljucne = -1;
        if (m_nStanje == 0)
        {
            const int rc = CAds::GetPoint3d(L"Prva tacka", L"", bezKljucne, m_prva, nullptr);
            if (rc == RTCAN) return 0;
            if (rc == RTNORM) m_nStanje = 1;
            // Whatever is neither a point nor a cancel leaves the state alone, so the same
            // question comes again.
            continue;
        }
        const int rc = CAds::GetPoint3d(L"Druga tacka", L"", bezKljucne, m_druga, &m_prva);
        if (rc == RTCAN) return 0;
        if (rc == RTNORM && (m_bJednake || m_druga.IsNotEqual(m_prva, CToler::gDefltTol))) return 1;
    }
}

double CDuzinaJig::GetDuzina() const
{
    // Points that differ by less than the tolerance give an exact 0, not a tiny remainder a caller
    // would have to compare with care.
    if (m_bJednake && m_prva.IsEqual(m_druga, CToler::gDefltTol)) return 0.0;
    return CTacka::OdstojanjeTacaka(m_prva, m_druga);
}

CDuz const CDuzinaJig::GetDuz() const
{
    return CDuz(m_prva, m_druga);
}
