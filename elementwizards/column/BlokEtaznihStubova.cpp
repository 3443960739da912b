#include "elementwizards/column/BlokEtaznihStubova.h"
#include "elementwizards/column/WizardStub.h"
#include "classlib/CException.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>

CBlokEtaznihStubova& CBlokEtaznihStubova::operator=(const CBlokEtaznihStubova& other)
{
    if (this == &other) return *this;
    CObjectsAndLevels<CEtazniStub>::operator=(other);
    m_aNazivi.RemoveAll();
    m_aKolicine.RemoveAll();
    m_bUZidu = other.m_bUZidu;
    for (int i = 0; i < other.m_aKolicine.GetSize(); ++i)
        m_aKolicine.Add(other.m_aKolicine[i]);
    for (int i = 0; i < other.m_aNazivi.GetSize(); ++i)
        m_aNazivi.Add(other.m_aNazivi[i]);
    return *this;
}

int BrojEtazaGrupe(const CObjectsAndLevels<CEtazniStub>& grupa)
{
    return std::max(0, std::min(grupa.m_Nivoi.m_aKote.GetSize() - 1, grupa.m_aObjekti.GetSize()));
}

void CBlokEtaznihStubova::PostaviIzGrupe(int red, const CWizardStub& data, CNizLokacije& lokacije)
{
    if (red < 0 || red >= data.m_stubovi.GetSize()) AfxThrowInvalidArgException();
    CObjectsAndLevels<CEtazniStub>::operator=(data.m_stubovi[red]);
    m_aNazivi.RemoveAll();
    m_aKolicine.RemoveAll();
    m_aNazivi.Add(GetNaziv());
    m_aKolicine.Add(m_nKomada);
    if (BrojEtazaGrupe(*this) == 0) return;
    m_bUZidu = m_aObjekti[0].m_bUZidu;
    for (int j = 0; j < data.m_stubovi.GetSize() && j < lokacije.BrojRedova(); ++j)
    {
        if (j == red || BrojEtazaGrupe(data.m_stubovi[j]) == 0) continue;
        if (lokacije.DajLokaciju(j, 2).first != red) continue;
        m_aNazivi.Add(data.m_stubovi[j].GetNaziv());
        m_aKolicine.Add(data.m_stubovi[j].m_nKomada);
        lokacije.PostaviLokaciju(j, 2, {-3, -3, 1});
    }
    lokacije.PostaviLokaciju(red, 2, {-3, -3, 1});
}

void CBlokEtaznihStubova::PostaviIzReda(int red, const CWizardStub& data, CNizLokacije& lokacije)
{
    if (red < 0 || red >= data.m_stubovi.GetSize()) AfxThrowInvalidArgException();
    CObjectsAndLevels<CEtazniStub>::operator=(data.m_stubovi[red]);
    m_aNazivi.RemoveAll();
    m_aKolicine.RemoveAll();
    m_aNazivi.Add(GetNaziv());
    m_aKolicine.Add(m_nKomada);
    if (BrojEtazaGrupe(*this) == 0) return;
    m_bUZidu = m_aObjekti[0].m_bUZidu;
    lokacije.PostaviLokaciju(red, 2, {-3, -3, 1});
}

int CBlokEtaznihStubova::UkupnaKolicina() const
{
    int ukupno = 0;
    for (int i = 0; i < m_aKolicine.GetSize(); ++i)
        ukupno += m_aKolicine[i];
    return ukupno;
}

void CBlokEtaznihStubova::DajOznake(OCArray<CString>& oznake) const
{
    oznake.RemoveAll();
    for (int i = 0; i < m_aNazivi.GetSize(); ++i)
        oznake.Add(m_aNazivi[i]);
    CString ukupno;
    ukupno.Format(L"%d %s", UkupnaKolicina(), gPyLang.Do(L"kom"));
    oznake.Add(ukupno);
}

void CNizLokacije::Napuni(const CWizardStub& data)
{
    m_redovi.clear();
    for (int i = 0; i < data.m_stubovi.GetSize(); ++i)
        m_redovi.emplace_back(data.m_stubovi[i].m_Nivoi.m_aKote.GetSize() + 1);
}

CLokacija CNizLokacije::DajLokaciju(int red, int kolona) const
{
    if (red < 0 || red >= BrojRedova() || kolona < 0 || kolona >= static_cast<int>(m_redovi[red].size()))
        AfxThrowInvalidArgException();
    return m_redovi[red][kolona];
}

void CNizLokacije::PostaviLokaciju(int red, int kolona, const CLokacija& lokacija)
{
    if (red < 0 || red >= BrojRedova() || kolona < 0 || kolona >= static_cast<int>(m_redovi[red].size()))
        AfxThrowInvalidArgException();
    m_redovi[red][kolona] = lokacija;
}

namespace
{
bool JednakeEtaze(const CObjectsAndLevels<CEtazniStub>& a, const CObjectsAndLevels<CEtazniStub>& b)
{
    const int n = BrojEtazaGrupe(a);
    if (n != BrojEtazaGrupe(b)) return false;
    for (int k = 0; k < n; ++k)
    {
        const double ha = a.m_Nivoi.m_aKote[k + 1] - a.m_Nivoi.m_aKote[k];
        const double hb = b.m_Nivoi.m_aKote[k + 1] - b.m_Nivoi.m_aKote[k];
        if (!CToler::Jednaki(ha, hb, CToler::gDefltTol) || !(a.m_aObjekti[k] == b.m_aObjekti[k]))
            return false;
    }
    return true;
}
} // namespace

void GrupisiEtazneStubove(const CWizardStub& data, int porediKolicine, CNizLokacije& lokacije)
{
    lokacije.Napuni(data);
    const int grupa = data.m_stubovi.GetSize();
    for (int i = 0; i < grupa; ++i)
    {
        const auto& gi = data.m_stubovi[i];
        if (BrojEtazaGrupe(gi) == 0) continue;
        for (int n = i + 1; n < grupa; ++n)
        {
            const auto& gn = data.m_stubovi[n];
            if (BrojEtazaGrupe(gn) == 0 || lokacije.DajLokaciju(n, 2).first != -1) continue;
            if (porediKolicine && gi.m_nKomada != gn.m_nKomada) continue;
            if (!JednakeEtaze(gi, gn)) continue;
            for (int l = 2; l <= gn.m_Nivoi.m_aKote.GetSize(); ++l)
            {
                lokacije.PostaviLokaciju(i, l, {-2, -2, 0});
                lokacije.PostaviLokaciju(n, l, {i, l, 1});
            }
        }
    }
}

void NapraviBlokove(const CWizardStub& data, CNizLokacije& lokacije, std::vector<CBlokEtaznihStubova>& grupni,
                    std::vector<CBlokEtaznihStubova>& pojedinacni)
{
    grupni.clear();
    pojedinacni.clear();
    const auto prvi = [&](int oznaka)
    {
        for (int i = 0; i < data.m_stubovi.GetSize(); ++i)
            if (BrojEtazaGrupe(data.m_stubovi[i]) > 0 && lokacije.DajLokaciju(i, 2).first == oznaka) return i;
        return -1;
    };
    for (int i = prvi(-2); i >= 0; i = prvi(-2))
        grupni.emplace_back().PostaviIzGrupe(i, data, lokacije);
    for (int i = prvi(-1); i >= 0; i = prvi(-1))
        pojedinacni.emplace_back().PostaviIzReda(i, data, lokacije);
}
