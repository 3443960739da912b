#include "elementwizards/column/WizardStubSettings.h"
#include "hostcadsvc/ZapisPolja.h"

namespace
{
constexpr int kVerzija = 1;
}

template <class O, class Op> bool CWizardStubSettings::Polja(O& o, Op& op)
{
    return op(o.m_dVisinaZaglavlja) && op(o.m_dVisinaTabele) && op(o.m_dSirinaTabele) &&
           op(o.m_dVisinaKolone) && op(o.m_dProcenatSkaliranjaSipki) && op(o.m_dRastojanjeKote) &&
           op(o.m_fmtGlavna1) && op(o.m_fmtGlavna2) && op(o.m_fmtUzengije1) && op(o.m_fmtUzengije2) &&
           op(o.m_fmtS1) && op(o.m_fmtS2) && op(o.m_nGrupisanjeOplata) && op(o.m_bPrikazSheme) &&
           op(o.m_dA) && op(o.m_dB);
}

CWizardStubSettings::CWizardStubSettings()
{
    m_fmtGlavna1.Postavi(ejskSipka, L"%n%a%u%%c%f L=%L");
    m_fmtGlavna2.Postavi(ejskSipka, L"");
    m_fmtUzengije1.Postavi(ejskSerija, L"%n%a%u%%c%f/%e");
    m_fmtUzengije2.Postavi(ejskSerija, L"");
    m_fmtS1.Postavi(ejskSerija, L"%n%a%u%%c%f/%e");
    m_fmtS2.Postavi(ejskSerija, L"");
}

CWizardStubSettings& CWizardStubSettings::operator=(const CWizardStubSettings& other)
{
    if (this == &other) return *this;
    m_dVisinaZaglavlja = other.m_dVisinaZaglavlja;
    m_dVisinaTabele = other.m_dVisinaTabele;
    m_dSirinaTabele = other.m_dSirinaTabele;
    m_dVisinaKolone = other.m_dVisinaKolone;
    m_bPrikazSheme = other.m_bPrikazSheme;
    m_fmtGlavna1 = other.m_fmtGlavna1;
    m_fmtGlavna2 = other.m_fmtGlavna2;
    m_fmtUzengije1 = other.m_fmtUzengije1;
    m_fmtUzengije2 = other.m_fmtUzengije2;
    m_fmtS1 = other.m_fmtS1;
    m_fmtS2 = other.m_fmtS2;
    m_nGrupisanjeOplata = other.m_nGrupisanjeOplata;
    m_dProcenatSkaliranjaSipki = other.m_dProcenatSkaliranjaSipki;
    m_dRastojanjeKote = other.m_dRastojanjeKote;
    m_dA = other.m_dA;
    m_dB = other.m_dB;
    return *this;
}

int CWizardStubSettings::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(*this, op); });
}

int CWizardStubSettings::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(
        filer, kVerzija, [&](auto& op) { return Polja(*this, op); }, true);
}

int CWizardStubSettings::FromFiler(AFiler& filer)
{
    // Read into a copy, which the record takes by assignment: the working state stays.
    return CZapisPolja::IzFilera(
        filer, *this, kVerzija, [](CWizardStubSettings& s, int, auto& op) { return Polja(s, op); }, __FILE__,
        __LINE__);
}
