#include "s3convert/convert/KonvGreske.h"

#include <algorithm>

void CKonvGreske::Dodaj(CId id, EKonvGreska vrsta)
{
    EKonvGreska postojeca;
    if (!DajVrstu(id, postojeca)) m_zapisi.emplace_back(id, vrsta);
}

bool CKonvGreske::DajVrstu(CId id, EKonvGreska& vrsta) const
{
    const auto it =
        std::find_if(m_zapisi.begin(), m_zapisi.end(), [&](const auto& z) { return z.first == id; });
    if (it == m_zapisi.end()) return false;
    vrsta = it->second;
    return true;
}

bool CKonvGreske::ImaGresaka() const
{
    return std::any_of(m_zapisi.begin(), m_zapisi.end(),
                       [](const auto& z)
                       { return z.second == ekgNijeKonvertovan || z.second == ekgOdbacenZbogOgranicenja; });
}

CString CKonvGreske::DajTekst() const
{
    // The lines need the descriptions of the legacy objects, which come with their classes.
    return CString();
}

void CStatusBarProgressController::Start(int brojKoraka)
{
    m_nUkupno = brojKoraka;
    m_nUradjeno = 0;
}

void CStatusBarProgressController::Step()
{
    ++m_nUradjeno;
}
