#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"

ACRX_DXF_DEFINE_MEMBERS(CPozicijaMreze, S4Object, 0, L"S4POZICIJAMREZE", L"Stavrix7")

CPozicijaMreze::CPozicijaMreze() : CS4Sadrzalac({}, {L"CMreza", L"CMrezaUPreseku"}) {}

bool CPozicijaMreze::SetRedniBroj(int redniBroj)
{
    if (redniBroj < 1 || redniBroj > kNajveciRedniBroj) return false;
    m_nRedniBroj = redniBroj;
    return true;
}

void CPozicijaMreze::SetKarakteristikeMreze2(const CKarakteristikeMreze* mreza)
{
    m_bImaMrezu[0] = mreza ? 1 : 0;
    m_mreze[1] = mreza ? *mreza : CKarakteristikeMreze();
    if (!mreza) SetKarakteristikeMreze3(nullptr);
}

void CPozicijaMreze::SetKarakteristikeMreze3(const CKarakteristikeMreze* mreza)
{
    if (mreza && !m_bImaMrezu[0]) return;
    m_bImaMrezu[1] = mreza ? 1 : 0;
    m_mreze[2] = mreza ? *mreza : CKarakteristikeMreze();
}

void CPozicijaMreze::PostaviKolicinu(int i, int kolicina)
{
    if (kolicina >= 0) m_nKolicina[i] = kolicina;
}

void CPozicijaMreze::PostaviStrDodatnuOznaku(const CString& oznaka)
{
    m_strDodatnaOznaka = oznaka.Left(APozicijaSipke::gm_cnNajvDuzinaDodatneOznake);
}

void CPozicijaMreze::PrekopirajBitneClanove(const CPozicijaMreze* other)
{
    if (!other || other == this) return;
    for (int i = 0; i < 3; ++i)
    {
        m_mreze[i] = other->m_mreze[i];
        m_nKolicina[i] = other->m_nKolicina[i];
    }
    m_bImaMrezu[0] = other->m_bImaMrezu[0];
    m_bImaMrezu[1] = other->m_bImaMrezu[1];
    m_dB = other->m_dB;
    m_dL = other->m_dL;
    m_dDB = other->m_dDB;
    m_dDL = other->m_dDL;
    m_bIdeUSpecifikaciju = other->m_bIdeUSpecifikaciju;
}
