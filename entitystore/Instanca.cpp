#include "entitystore/Instanca.h"
#include "entitystore/PozicijaSipke.h"

ACRX_DEFINE_MEMBERS(AInstanca)

const APozicijaSipke* AInstanca::Pozicija() const
{
    auto* pozicija = dynamic_cast<const APozicijaSipke*>(GetParent().GetObjectId().object());
    return pozicija && !pozicija->isErased() ? pozicija : nullptr;
}

void AInstanca::PrebaciSopstvenePodatkePrikaza(const AInstanca& izvor)
{
    m_nSopstvenaBoja = izvor.m_nSopstvenaBoja;
    m_bSopstvenaBojaRBRPoz = izvor.m_bSopstvenaBojaRBRPoz;
    m_nSopstvenaBojaRBRPoz = izvor.m_nSopstvenaBojaRBRPoz;
    m_bSopstvenaVrstaSimbola = izvor.m_bSopstvenaVrstaSimbola;
    m_nVrstaSimbola = izvor.m_nVrstaSimbola;
    m_bSopstvenaBojaSimbola = izvor.m_bSopstvenaBojaSimbola;
    m_nSopstvenaBojaSimbola = izvor.m_nSopstvenaBojaSimbola;
    m_bSopstvenaBojaTekstaKote = izvor.m_bSopstvenaBojaTekstaKote;
    m_nSopstvenaBojaTekstaKote = izvor.m_nSopstvenaBojaTekstaKote;
}
