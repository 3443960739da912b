#include "settings/PodaciFunkcionalnosti.h"
#include "coresvc/Path.h"
#include "coresvc/Translator.h"

#include <cmath>

namespace
{
// A procedure outside 0 to 3 reads as by three points.
EProceduraKotiranja CitajProceduru(CRegFiler& filer, int podrazumevana)
{
    int v = filer.readInt(L"ProceduraKotiranja", podrazumevana);
    return (v < 0 || v > 3) ? epkTriTacke : (EProceduraKotiranja)v;
}

// Lengths and limits divide or round by these values: a value that is not positive and finite
// reads as the default.
double CitajPozitivan(CRegFiler& filer, const wchar_t* ime, double podrazumevana)
{
    double v = filer.readDouble(ime, podrazumevana);
    return v > 0.0 && std::isfinite(v) ? v : podrazumevana;
}
} // namespace

int CPodaciFunk_Generalno::GetLang() const
{
    return gPyLang.GetCurrentLanguage();
}

int CPodaciFunk_Generalno::GetSubLang() const
{
    return gPySubLang.GetCurrentLanguage();
}

bool CPodaciFunk_Generalno::IsModifiedLang() const
{
    if (m_nJezik == -1) return false;
    if (m_nJezik != GetLang()) return true;
    CRegFiler init(L"Init", nullptr);
    return init.readInt(L"Language", m_nJezik) != GetLang();
}

bool CPodaciFunk_Generalno::IsModifiedSubLang() const
{
    return m_nPodJezik != -1 && m_nPodJezik != GetSubLang();
}

void CPodaciFunk_Generalno::ReinitSubLang() const
{
    if (!IsModifiedSubLang()) return;
    CString put = GetExePath() + L"Stavrix7.uln";
    gPySubLang.Init(m_nPodJezik, put);
}

void CPodaciFunk_Generalno::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    filer.writeInt(L"DijalogRazmera", m_bDijalogRazmera);
    filer.writeInt(L"TultipEntiteta", m_bTultipEntiteta);
    filer.writeInt(L"ViseSegKota", m_bViseSegKota);
    filer.writeInt(L"FormatStavrix2005", m_bFormat2005);
    if (IsModifiedLang() || IsModifiedSubLang())
    {
        CRegFiler init(L"Init", nullptr);
        if (IsModifiedLang()) init.writeInt(L"Language", m_nJezik);
        if (IsModifiedSubLang()) init.writeInt(L"SubLanguage", m_nPodJezik);
    }
    filer.writeInt(L"ProvVelKoord", m_bProvVelKoord);
    filer.writeDouble(L"GranVelKoord", m_dGranVelKoord);
    filer.writeInt(L"OdvPoslKorUzeng", m_bOdvPoslKorUzeng);
    filer.writeInt(L"DX9", m_bDX9);
    filer.writeInt(L"VelikiOrbit", m_bVelikiOrbit);
    filer.writeInt(L"ProvIsprCrt", m_bProvIsprCrt);
}

void CPodaciFunk_Generalno::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    m_bDijalogRazmera = filer.readInt(L"DijalogRazmera", 1);
    m_bTultipEntiteta = filer.readInt(L"TultipEntiteta", 1);
    m_bViseSegKota = filer.readInt(L"ViseSegKota", 0);
    m_bFormat2005 = filer.readInt(L"FormatStavrix2005", 0);
    m_bProvVelKoord = filer.readInt(L"ProvVelKoord", 1);
    m_dGranVelKoord = CitajPozitivan(filer, L"GranVelKoord", 100000.0);
    m_bOdvPoslKorUzeng = filer.readInt(L"OdvPoslKorUzeng", 1);
    m_bDX9 = filer.readInt(L"DX9", 1);
    m_bVelikiOrbit = filer.readInt(L"VelikiOrbit", 1);
    m_bProvIsprCrt = filer.readInt(L"ProvIsprCrt", 1);
}

void CPodaciFunk_Sipka::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    filer.writeInt(L"PostojecaPozicija", m_bPostojecaPozicija);
    filer.writeInt(L"ProceduraKotiranja", m_eProceduraKotiranja);
    filer.writeInt(L"ProceduraKotiranjaSpirale", m_bProceduraKotiranjaSpirale);
    filer.writeInt(L"SpajanjeKota", m_bSpajanjeKota);
    filer.writeDouble(L"DuzinaSeg", m_dDuzinaSeg);
    filer.writeDouble(L"DebljinaMM", m_dDebljinaMM);
    filer.writeDouble(L"DebljinaACU", m_dDebljinaACU);
    filer.writeInt(L"PrikazSaDeb", m_nPrikazSaDeb);
}

void CPodaciFunk_Sipka::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    m_bPostojecaPozicija = filer.readInt(L"PostojecaPozicija", 1);
    m_eProceduraKotiranja = CitajProceduru(filer, 1);
    m_bProceduraKotiranjaSpirale = filer.readInt(L"ProceduraKotiranjaSpirale", 1);
    m_bSpajanjeKota = filer.readInt(L"SpajanjeKota", 1);
    m_dDuzinaSeg = CitajPozitivan(filer, L"DuzinaSeg", 0.01);
    m_dDebljinaMM = CitajPozitivan(filer, L"DebljinaMM", 0.0005);
    m_dDebljinaACU = CitajPozitivan(filer, L"DebljinaACU", 0.2);
    m_nPrikazSaDeb = filer.readInt(L"PrikazSaDeb", 0);
}

void CPodaciFunk_SveSerije::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    filer.writeDouble(L"Razmak", m_dRazmak);
}

void CPodaciFunk_SveSerije::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    m_dRazmak = CitajPozitivan(filer, L"Razmak", 0.025);
}

void CPodaciFunk_Serija::Pisi(CRegFiler& filer) const
{
    filer.writeDouble(L"DebljinaMM", m_dDebljinaMM);
    filer.writeDouble(L"DebljinaACU", m_dDebljinaACU);
    filer.writeInt(L"PrikazSaDeb", m_nPrikazSaDeb);
}

void CPodaciFunk_Serija::Citaj(CRegFiler& filer)
{
    m_dDebljinaMM = CitajPozitivan(filer, L"DebljinaMM", 0.0005);
    m_dDebljinaACU = CitajPozitivan(filer, L"DebljinaACU", 0.2);
    m_nPrikazSaDeb = filer.readInt(L"PrikazSaDeb", 0);
}

void CPodaciFunk_Serija::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    Pisi(filer);
}

void CPodaciFunk_Serija::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    Citaj(filer);
}

void CPodaciFunk_SerijaUOsnovi::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    Pisi(filer);
    filer.writeInt(L"ProceduraKotiranja", m_eProceduraKotiranja);
    filer.writeInt(L"GripGeomPoz", m_bGripGeomPoz);
}

void CPodaciFunk_SerijaUOsnovi::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    Citaj(filer);
    m_eProceduraKotiranja = CitajProceduru(filer, 1);
    m_bGripGeomPoz = filer.readInt(L"GripGeomPoz", 0) != 0 ? 1 : 0;
}

void CPodaciFunk_SerijaUPreseku::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    Pisi(filer);
    filer.writeInt(L"ProceduraKotiranja", m_eProceduraKotiranja);
}

void CPodaciFunk_SerijaUPreseku::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    Citaj(filer);
    m_eProceduraKotiranja = CitajProceduru(filer, 0);
}

void CPodaciFunk_PP_Ceo::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    filer.writeInt(L"Uzengije", m_bUzengije);
}

void CPodaciFunk_PP_Ceo::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    m_bUzengije = filer.readInt(L"Uzengije", 1);
}

void CPodaciFunk_PP_Vadjenje::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    filer.writeDouble(L"Tolerancija", m_dTolerancija);
    filer.writeInt(L"SimbolPreseka", m_bSimbolPreseka);
}

void CPodaciFunk_PP_Vadjenje::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    m_dTolerancija = CitajPozitivan(filer, L"Tolerancija", 0.1);
    m_bSimbolPreseka = filer.readInt(L"SimbolPreseka", 1);
}

void CPodaciFunk_PoprecniPresek::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    m_CeoPresek.ToRegistry(filer, L"CeoPresek");
    m_VadjenjePreseka.ToRegistry(filer, L"VadjenjePreseka");
    filer.writeDouble(L"DebljinaMM", m_dDebljinaMM);
    filer.writeDouble(L"DebljinaACU", m_dDebljinaACU);
    filer.writeInt(L"PrikazSaDeb", m_nPrikazSaDeb);
}

void CPodaciFunk_PoprecniPresek::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    m_CeoPresek.FromRegistry(filer, L"CeoPresek");
    m_VadjenjePreseka.FromRegistry(filer, L"VadjenjePreseka");
    m_dDebljinaMM = CitajPozitivan(filer, L"DebljinaMM", 0.0005);
    m_dDebljinaACU = CitajPozitivan(filer, L"DebljinaACU", 0.2);
    m_nPrikazSaDeb = filer.readInt(L"PrikazSaDeb", 0);
}

void CPodaciFunk_Mreza::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    filer.writeInt(L"PostojecaPozicija", m_bPostojecaPozicija);
}

void CPodaciFunk_Mreza::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    m_bPostojecaPozicija = filer.readInt(L"PostojecaPozicija", 1);
}

void CPodaciFunk_MrezaUPoprecnomPreseku::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    filer.writeInt(L"ProceduraKotiranja", m_eProceduraKotiranja);
}

void CPodaciFunk_MrezaUPoprecnomPreseku::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    m_eProceduraKotiranja = CitajProceduru(filer, 1);
}

void CPodaciFunk_Podupiraci::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    filer.writeInt(L"Snimanje", m_nSnimanje);
}

void CPodaciFunk_Podupiraci::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    int v = filer.readInt(L"Snimanje", 1);
    m_nSnimanje = (v < 0 || v > 1) ? 1 : v;
}

void CPodaciFunk_Izvestaj::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    filer.writeInt(L"OznaciNeazurne", m_bOznaciNeazurne);
}

void CPodaciFunk_Izvestaj::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    m_bOznaciNeazurne = filer.readInt(L"OznaciNeazurne", 0);
}

CPodaciFunk_BamTec::CPodaciFunk_BamTec()
{
    for (int i = 0; i < 13; ++i)
    {
        m_nizPrecnika.Add(0.008 + 0.002 * i);
        m_nizBoja.Add(5);
    }
}

void CPodaciFunkcionalnosti::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    m_Generalno.ToRegistry(filer, L"Generalno");
    m_Sipka.ToRegistry(filer, L"Sipka");
    m_SveSerije.ToRegistry(filer, L"SveSerije");
    m_SerijaUOsnovi.ToRegistry(filer, L"SerijaUOsnovi");
    m_Specifikator.ToRegistry(filer, L"Specifikator");
    m_SerijaUPoduznomPreseku.ToRegistry(filer, L"SerijaUPoduznomPreseku");
    m_SerijaUPoprecnomPreseku.ToRegistry(filer, L"SerijaUPoprecnomPreseku");
    m_PoprecniPresek.ToRegistry(filer, L"PoprecniPresek");
    m_Mreza.ToRegistry(filer, L"Mreza");
    m_MrezaUPoprecnomPreseku.ToRegistry(filer, L"MrezaUPoprecnomPreseku");
    m_Podupiraci.ToRegistry(filer, L"Podupiraci");
    m_Izvestaj.ToRegistry(filer, L"Izvestaj");
    m_BamTec.ToRegistry(filer, L"BamTec");
}

void CPodaciFunkcionalnosti::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    m_Generalno.FromRegistry(filer, L"Generalno");
    m_Sipka.FromRegistry(filer, L"Sipka");
    m_SveSerije.FromRegistry(filer, L"SveSerije");
    m_SerijaUOsnovi.FromRegistry(filer, L"SerijaUOsnovi");
    m_Specifikator.FromRegistry(filer, L"Specifikator");
    m_SerijaUPoduznomPreseku.FromRegistry(filer, L"SerijaUPoduznomPreseku");
    m_SerijaUPoprecnomPreseku.FromRegistry(filer, L"SerijaUPoprecnomPreseku");
    m_PoprecniPresek.FromRegistry(filer, L"PoprecniPresek");
    m_Mreza.FromRegistry(filer, L"Mreza");
    m_MrezaUPoprecnomPreseku.FromRegistry(filer, L"MrezaUPoprecnomPreseku");
    m_Podupiraci.FromRegistry(filer, L"Podupiraci");
    m_Izvestaj.FromRegistry(filer, L"Izvestaj");
    m_BamTec.FromRegistry(filer, L"BamTec");
}
