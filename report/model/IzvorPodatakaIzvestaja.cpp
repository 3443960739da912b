#include "report/model/IzvorPodatakaIzvestaja.h"
#include "report/model/Izvestaj.h"
#include "classlib/CStringArray.h"

#include <algorithm>

AIzvorPodatakaIzvestaja::AIzvorPodatakaIzvestaja() : m_pOplateZaIzvestaj(nullptr) {}

AIzvorPodatakaIzvestaja::~AIzvorPodatakaIzvestaja()
{
    m_pOplateZaIzvestaj = nullptr;
}

void AIzvorPodatakaIzvestaja::DajNedostupne(std::vector<CString>& opisi) const
{
    opisi.insert(opisi.end(), m_nedostupni.begin(), m_nedostupni.end());
}

void AIzvorPodatakaIzvestaja::NijeDostupan(const CId& id)
{
    NijeDostupan(id.GetDesc());
}

void AIzvorPodatakaIzvestaja::NijeDostupan(const CString& opis)
{
    if (std::find(m_nedostupni.begin(), m_nedostupni.end(), opis) == m_nedostupni.end())
        m_nedostupni.push_back(opis);
}

void AIzvorPodatakaIzvestaja::DajNaziveCelika(CStringArray&) {}

int AIzvorPodatakaIzvestaja::DajBrojOplata()
{
    return 0;
}

CId AIzvorPodatakaIzvestaja::DajIdOplate(int)
{
    return CId();
}

void AIzvorPodatakaIzvestaja::CitajSpecifikacijuSipki(CPoglavlje&, unsigned, int, const CReportSettings*) {}

void AIzvorPodatakaIzvestaja::CitajSpecifikacijuMreza(int, CPoglavlje&, unsigned, const CReportSettings*) {}

bool AIzvorPodatakaIzvestaja::CitajRekapitulacijuSipki(int, CPoglavlje&, const OCArray<CDobijeneProizvSipke>&,
                                                       const CString&, bool, int, int, double, int, int, int,
                                                       const CReportSettings*)
{
    return false;
}

bool AIzvorPodatakaIzvestaja::CitajPlanSecenja(const CId&, OCArray<CPoglavlje>&,
                                               OCArray<CDobijeneProizvSipke>&, OCArray<CId>&,
                                               const CReportSettings*, int, bool)
{
    return false;
}

void AIzvorPodatakaIzvestaja::CitajPlanSecenjaIRekapitulacijuMreza(CTabela&, CTabela&, const CId&, int) {}
