#include "report/model/SpisakDatoteka.h"

#include <algorithm>

namespace
{
constexpr int kNajviseStavki = 1000;

CString Ime(int i)
{
    CString ime;
    ime.Format(L"File_%03d", i);
    return ime;
}
} // namespace

void CSpisakDatoteka::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    filer.writeInt(L"Count", (int)m_Fajlovi.GetSize());
    for (int i = 0; i < m_Fajlovi.GetSize(); ++i)
        filer.writeString(Ime(i), m_Fajlovi[i]);
}

void CSpisakDatoteka::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    const int broj = std::clamp(filer.readInt(L"Count", 0), 0, kNajviseStavki);
    m_Fajlovi.RemoveAll();
    for (int i = 0; i < broj; ++i)
    {
        const CString putanja = filer.readString(Ime(i), L"");
        if (!Sadrzi(putanja)) m_Fajlovi.Add(putanja);
    }
}

bool CSpisakDatoteka::Sadrzi(const CString& putanja) const
{
    for (int i = 0; i < m_Fajlovi.GetSize(); ++i)
        if (m_Fajlovi[i].CompareNoCase(putanja) == 0) return true;
    return false;
}

void CRecentFileSpisak::FromRegistry(CRegFiler& parent, const CString& section)
{
    CSpisakDatoteka::FromRegistry(parent, section);
    while (m_Fajlovi.GetSize() > kNajvise)
        m_Fajlovi.RemoveAt(m_Fajlovi.GetSize() - 1);
}

void CRecentFileSpisak::Dodaj(const CString& putanja)
{
    if (Sadrzi(putanja)) return;
    m_Fajlovi.InsertAt(0, putanja);
    while (m_Fajlovi.GetSize() > kNajvise)
        m_Fajlovi.RemoveAt(m_Fajlovi.GetSize() - 1);
}

void CRecentFileSpisak::DodajSpisak(const CStringArray& putanje)
{
    for (int i = (int)putanje.GetSize() - 1; i >= 0; --i)
        Dodaj(putanje[i]);
}

void CPodaciZbirneRekapitulacije::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    m_PrethodniSpisak.ToRegistry(filer, L"PrevList");
    m_SkorasnjiFajlovi.ToRegistry(filer, L"RecentList");
}

void CPodaciZbirneRekapitulacije::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    m_PrethodniSpisak.FromRegistry(filer, L"PrevList");
    m_SkorasnjiFajlovi.FromRegistry(filer, L"RecentList");
}

void CPodaciZbirneRekapitulacije::Procitaj()
{
    CRegFiler vrh(L"ZbirnaRekapitulacija", nullptr);
    m_PrethodniSpisak.FromRegistry(vrh, L"PrevList");
    m_SkorasnjiFajlovi.FromRegistry(vrh, L"RecentList");
}

void CPodaciZbirneRekapitulacije::Upisi() const
{
    CRegFiler vrh(L"ZbirnaRekapitulacija", nullptr);
    m_PrethodniSpisak.ToRegistry(vrh, L"PrevList");
    m_SkorasnjiFajlovi.ToRegistry(vrh, L"RecentList");
}
