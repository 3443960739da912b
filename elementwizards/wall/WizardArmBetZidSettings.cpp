#include "elementwizards/wall/WizardArmBetZidSettings.h"
#include "hostcadsvc/ZapisPolja.h"

namespace
{
constexpr int kVerzija = 1;
}

template <class O, class Op> bool CWizardArmBetZidSettings::Polja(O& o, Op& op)
{
    return op(o.m_dVisinaZaglavlja) && op(o.m_dVisinaTabele) && op(o.m_dSirinaTabele) && op(o.m_dHc) &&
           op(o.m_dProcenatSkaliranja) && op(o.m_formatHV1) && op(o.m_formatHV2) && op(o.m_formatS1) &&
           op(o.m_formatS2) && op(o.m_nGrupisanjeOplata) && op(o.m_bPrikazSheme);
}

CWizardArmBetZidSettings::CWizardArmBetZidSettings()
{
    m_formatHV1.Postavi(ejskSerija, L"%+%n%a%%c%f/%e L=%dL");
    m_formatHV2.Postavi(ejskSerija, L"");
    m_formatS1.Postavi(ejskSerija, L"%n%a%u%%c%f/%e");
    m_formatS2.Postavi(ejskSerija, L"");
}

CWizardArmBetZidSettings& CWizardArmBetZidSettings::operator=(const CWizardArmBetZidSettings& other)
{
    if (this == &other) return *this;
    m_dProcenatSkaliranja = other.m_dProcenatSkaliranja;
    m_dVisinaZaglavlja = other.m_dVisinaZaglavlja;
    m_dVisinaTabele = other.m_dVisinaTabele;
    m_dSirinaTabele = other.m_dSirinaTabele;
    m_dHc = other.m_dHc;
    m_formatHV1 = other.m_formatHV1;
    m_formatHV2 = other.m_formatHV2;
    m_formatS1 = other.m_formatS1;
    m_formatS2 = other.m_formatS2;
    m_nGrupisanjeOplata = other.m_nGrupisanjeOplata;
    m_bPrikazSheme = other.m_bPrikazSheme;
    return *this;
}

int CWizardArmBetZidSettings::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(*this, op); });
}

int CWizardArmBetZidSettings::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(
        filer, kVerzija, [&](auto& op) { return Polja(*this, op); }, true);
}

int CWizardArmBetZidSettings::FromFiler(AFiler& filer)
{
    // Read into a copy, which the record takes by assignment: the working state stays.
    return CZapisPolja::IzFilera(
        filer, *this, kVerzija, [](CWizardArmBetZidSettings& s, int, auto& op) { return Polja(s, op); },
        __FILE__, __LINE__);
}
