// Which stirrup position a remembered section uses: the ordinal numbers of its formwork and of
// the position in it.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"

class CPodaciSerijeZaPresek;

class CMDSECTIONS_API CPodaciUzengijeRasporeda
{
public:
    CPodaciUzengijeRasporeda() = default;
    CPodaciUzengijeRasporeda(int oplata, int pozicija) : m_nOplata(oplata), m_nPozicija(pozicija) {}

    void PostaviPodatke(int oplata, int pozicija)
    {
        m_nOplata = oplata;
        m_nPozicija = pozicija;
    }
    int DajBrojOplate() const { return m_nOplata; }
    int DajBrojPozicije() const { return m_nPozicija; }
    int operator==(const CPodaciUzengijeRasporeda& o) const
    {
        return m_nOplata == o.m_nOplata && m_nPozicija == o.m_nPozicija;
    }

    // One record per series record, in order, read from the series' position and its formwork
    // in the working drawing; -1 where a step of that reading finds nothing.
    static void Napravi(OCArray<CPodaciUzengijeRasporeda>& uzengije,
                        const OCArray<CPodaciSerijeZaPresek>& serije);
    // 1 when both lists hold the same records as multisets.
    static int IstiSkupovi(const OCArray<CPodaciUzengijeRasporeda>& a,
                           const OCArray<CPodaciUzengijeRasporeda>& b);

private:
    int m_nOplata = -1;
    int m_nPozicija = -1;
};
