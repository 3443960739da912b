// One place of a remembered row: its point type (4 secondary), its offset along the row, and
// the kind of bar laid there (formwork and position numbers, steel, shaping; formwork -1 for
// an empty place) with its label group.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "classlib/CString.h"

class CMDSECTIONS_API CPodaciTackeSipkeRasporeda
{
public:
    void PostaviPodatke(int tip, double ofset, int oplata, int pozicija, const CString& celik,
                        const CString& oblik, int skupina);
    int DajTipTacke() const { return m_nTip; }
    double DajOfset() const { return m_dOfset; }
    int DajIndeksSkupine() const { return m_nSkupina; }
    int JeLiTackaPrazna() const { return m_nOplata == -1; }

    // Same point type and offsets within the default tolerance.
    int Uporedivi(const CPodaciTackeSipkeRasporeda& o) const;
    // The same bar kind: formwork, position, steel and shaping.
    int IstiPodaciSipke(const CPodaciTackeSipkeRasporeda& o) const;
    int JednakaSipka(const CPodaciTackeSipkeRasporeda& o) const { return IstiPodaciSipke(o); }
    int operator==(const CPodaciTackeSipkeRasporeda& o) const { return Uporedivi(o) && IstiPodaciSipke(o); }

private:
    int m_nTip = 0;
    double m_dOfset = 0;
    int m_nOplata = 0;
    int m_nPozicija = 0;
    int m_nSkupina = 0;
    CString m_strCelik;
    CString m_strOblik;
};
