#include "cmdmeshes/MenadzerPozicijaMreza.h"

#include "coresvc/Translator.h"
#include "entitystore/PozicijaMreze.h"
#include "host/Arx.h"

namespace
{
CPodaciMreze Podaci(const CString& naziv, const CPodaciPozicije& red)
{
    return {naziv, red.m_dB, red.m_dL, red.m_dDB, red.m_dDL};
}
} // namespace

CMenadzerPozicijaMreza::CMenadzerPozicijaMreza()
{
    m_pozicije.SetSize(MAX_BROJ_POZICIJA_MREZA_U_OPLATI);
    for (int i = 0; i < MAX_BROJ_POZICIJA_MREZA_U_OPLATI; ++i)
        m_pozicije[i].m_nRedniBroj = i + 1;
}

void CMenadzerPozicijaMreza::ClearMeshTypes()
{
    m_tipovi.RemoveAll();
}

void CMenadzerPozicijaMreza::AddEntry(const CKarakteristikeMreze& tip)
{
    m_tipovi.Add({tip.GetNaziv(), tip.GetB(), tip.GetL(), tip.GetDB(), tip.GetDL()});
    m_bZastarelo = true;
}

void CMenadzerPozicijaMreza::ClearAll()
{
    for (int i = 0; i < m_pozicije.GetSize(); ++i)
    {
        CPodaciPozicije slobodan;
        slobodan.m_nRedniBroj = m_pozicije[i].m_nRedniBroj;
        m_pozicije[i] = slobodan;
    }
}

void CMenadzerPozicijaMreza::StorePosition(const CPozicijaMreze& pozicija)
{
    const int redniBroj = pozicija.GetRedniBroj();
    if (redniBroj < 1 || redniBroj > MAX_BROJ_POZICIJA_MREZA_U_OPLATI)
    {
        acutPrintf(
            gPyLang.Do(L"\nPozicija mreze sa rednim brojem %d je izostavljena: redni broj mora biti od 1 "
                       L"do 500.\n"),
            redniBroj);
        return;
    }
    CPodaciPozicije& red = m_pozicije[redniBroj - 1];
    red.m_strMreza1 = pozicija.GetKarakteristikeMreze1().GetNaziv();
    if (const CKarakteristikeMreze* m2 = pozicija.GetKarakteristikeMreze2()) red.m_strMreza2 = m2->GetNaziv();
    if (const CKarakteristikeMreze* m3 = pozicija.GetKarakteristikeMreze3()) red.m_strMreza3 = m3->GetNaziv();
    red.m_nIndeks1 = red.m_nIndeks2 = red.m_nIndeks3 = 0;
    red.m_nKolicina1 = pozicija.GetKolicina1();
    red.m_nKolicina2 = pozicija.GetKolicina2();
    red.m_nKolicina3 = pozicija.GetKolicina3();
    red.m_dB = pozicija.GetB();
    red.m_dL = pozicija.GetL();
    red.m_dDB = pozicija.GetDB();
    red.m_dDL = pozicija.GetDL();
    red.m_nSnimljena = 1;
}

int CMenadzerPozicijaMreza::FindPositionIndex(int redniBroj) const
{
    for (int i = 0; i < m_pozicije.GetSize(); ++i)
        if (m_pozicije[i].m_nRedniBroj == redniBroj) return i;
    return -1;
}

bool CMenadzerPozicijaMreza::SelectPositionByOrdinal(int redniBroj, bool osvezi)
{
    const int red = FindPositionIndex(redniBroj);
    if (red < 0) return false;
    SetSelPozicija(red, osvezi);
    return true;
}

void CMenadzerPozicijaMreza::SetSelPozicija(int red, bool osvezi)
{
    if (red < 0) return;
    m_nSelPozicija = red;
    if (osvezi) Refresh();
}

const CPodaciPozicije& CMenadzerPozicijaMreza::GetSelPozicija() const
{
    return m_pozicije.GetAt(m_nSelPozicija);
}

void CMenadzerPozicijaMreza::Refresh()
{
    m_m1.RemoveAll();
    m_m2.RemoveAll();
    m_m3.RemoveAll();
    if (m_nSelPozicija < 0 || m_pozicije[m_nSelPozicija].m_nSnimljena != 1)
    {
        m_m2.Add(m_prazna);
        m_m3.Add(m_prazna);
        for (int i = 0; i < m_tipovi.GetSize(); ++i)
        {
            m_m1.Add(m_tipovi[i]);
            m_m2.Add(m_tipovi[i]);
            m_m3.Add(m_tipovi[i]);
        }
    }
    else
    {
        const CPodaciPozicije& red = m_pozicije[m_nSelPozicija];
        m_m1.Add(Podaci(red.m_strMreza1, red));
        m_m2.Add(red.m_strMreza2.IsEmpty() ? m_prazna : Podaci(red.m_strMreza2, red));
        m_m3.Add(red.m_strMreza3.IsEmpty() ? m_prazna : Podaci(red.m_strMreza3, red));
    }
    m_nSelM1 = m_nSelM2 = m_nSelM3 = 0;
    m_bZastarelo = false;
}

void CMenadzerPozicijaMreza::OsveziAkoTreba()
{
    if (m_bZastarelo) Refresh();
}

const OCArray<CPodaciMreze>& CMenadzerPozicijaMreza::GetM1Data()
{
    OsveziAkoTreba();
    return m_m1;
}

const OCArray<CPodaciMreze>& CMenadzerPozicijaMreza::GetM2Data()
{
    OsveziAkoTreba();
    return m_m2;
}

const OCArray<CPodaciMreze>& CMenadzerPozicijaMreza::GetM3Data()
{
    OsveziAkoTreba();
    return m_m3;
}

const CPodaciMreze& CMenadzerPozicijaMreza::GetSelM1()
{
    OsveziAkoTreba();
    return m_m1.GetAt(m_nSelM1);
}

const CPodaciMreze& CMenadzerPozicijaMreza::GetSelM2()
{
    OsveziAkoTreba();
    return m_m2.GetAt(m_nSelM2);
}

const CPodaciMreze& CMenadzerPozicijaMreza::GetSelM3()
{
    OsveziAkoTreba();
    return m_m3.GetAt(m_nSelM3);
}

void CMenadzerPozicijaMreza::SetSelM1(int indeks)
{
    if (indeks >= 0) m_nSelM1 = indeks;
}

void CMenadzerPozicijaMreza::SetSelM2(int indeks)
{
    if (indeks >= 0 && m_m2.GetSize() > 0) m_nSelM2 = indeks;
}

void CMenadzerPozicijaMreza::SetSelM3(int indeks)
{
    if (indeks < 0 || m_m3.GetSize() == 0) return;
    const bool prvaPrazna = m_m2.GetAt(0).m_strNaziv.IsEmpty();
    if (indeks > 0 && prvaPrazna)
    {
        m_m2.RemoveAt(0);
        if (m_nSelM2 > 0) --m_nSelM2;
    }
    else if (indeks == 0 && !prvaPrazna)
    {
        m_m2.InsertAt(0, m_prazna);
        ++m_nSelM2;
    }
    m_nSelM3 = indeks;
}

void CMenadzerPozicijaMreza::SelectM1ByName(const CString& naziv)
{
    const int i = Nadji(m_m1, naziv);
    if (i >= 0) SetSelM1(i);
}

void CMenadzerPozicijaMreza::SelectM3ByName(const CString& naziv)
{
    const int i = Nadji(m_m3, naziv);
    if (i >= 0) SetSelM3(i);
}

int CMenadzerPozicijaMreza::FindData(int lista, const CString& naziv) const
{
    return Nadji(lista == 1 ? m_m1 : lista == 2 ? m_m2 : m_m3, naziv);
}

int CMenadzerPozicijaMreza::Nadji(const OCArray<CPodaciMreze>& lista, const CString& naziv)
{
    for (int i = 0; i < lista.GetSize(); ++i)
        if (lista[i].m_strNaziv == naziv) return i;
    return -1;
}
