#include "settings/BrojKomadaSipki.h"

#include <algorithm>
#include <numeric>
#include <vector>

const CBrojKomadaSipki& CBrojKomadaSipki::operator=(const CBrojKomadaSipki& other)
{
    if (this != &other)
    {
        m_arrBrojKomada = other.m_arrBrojKomada;
        m_arrRedosled = other.m_arrRedosled;
    }
    return *this;
}

void CBrojKomadaSipki::Dodaj(int brojKomada, double redosled)
{
    m_arrBrojKomada.Add(brojKomada);
    m_arrRedosled.Add(redosled);
}

void CBrojKomadaSipki::PostaviJedan(int brojKomada)
{
    BrisiSve();
    Dodaj(brojKomada, 0);
}

void CBrojKomadaSipki::BrisiSve()
{
    m_arrBrojKomada.RemoveAll();
    m_arrRedosled.RemoveAll();
}

int CBrojKomadaSipki::DajUkupanBrojKomada() const
{
    return std::accumulate(m_arrBrojKomada.begin(), m_arrBrojKomada.end(), 0);
}

bool CBrojKomadaSipki::_IstiBrojKomada() const
{
    return std::all_of(m_arrBrojKomada.begin(), m_arrBrojKomada.end(),
                       [this](int broj) { return broj == m_arrBrojKomada[0]; });
}

CString CBrojKomadaSipki::Tekst(bool grupisi, bool nx1KaoN) const
{
    CString tekst;
    int n = m_arrBrojKomada.GetSize();
    if (n == 0) return tekst;
    if (n == 1)
    {
        if (m_arrBrojKomada[0] > 0) tekst.Format(L"%d", m_arrBrojKomada[0]);
        return tekst;
    }
    if (grupisi && _IstiBrojKomada())
    {
        int c = m_arrBrojKomada[0];
        if (c == 1 && nx1KaoN)
            tekst.Format(L"%d", n);
        else if (c != 0)
            tekst.Format(L"%dx%d", n, c);
        return tekst;
    }
    std::vector<int> redosled(n);
    std::iota(redosled.begin(), redosled.end(), 0);
    std::stable_sort(redosled.begin(), redosled.end(),
                     [this](int a, int b) { return m_arrRedosled[a] < m_arrRedosled[b]; });
    int napisano = 0;
    for (int i : redosled)
    {
        if (m_arrBrojKomada[i] <= 0) continue;
        if (napisano++) tekst += L"+";
        tekst.AppendFormat(L"%d", m_arrBrojKomada[i]);
    }
    if (napisano > 1) tekst = L"(" + tekst + L")";
    return tekst;
}
