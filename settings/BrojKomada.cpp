#include "settings/BrojKomada.h"

SBrojKomada::SBrojKomada(int broj) : m_iBroj(broj) {}

int SBrojKomada::Ukupno() const
{
    return m_iFaktor * m_iBroj;
}

CString SBrojKomada::Formatiraj() const
{
    CString text;
    if (m_iOblik == 1)
        text.Format(L"%d x %d", m_iFaktor, m_iBroj);
    else
        text.Format(L"%d", Ukupno());
    return text;
}

bool SBrojKomada::operator==(const SBrojKomada& other) const
{
    return m_iBroj == other.m_iBroj && m_iFaktor == other.m_iFaktor;
}

bool SBrojKomada::operator!=(const SBrojKomada& other) const
{
    return !(*this == other);
}

bool SBrojKomada::operator==(int broj) const
{
    return Ukupno() == broj;
}

bool SBrojKomada::operator!=(int broj) const
{
    return !(*this == broj);
}

bool SBrojKomada::operator<(int broj) const
{
    return Ukupno() < broj;
}

bool SBrojKomada::operator>(int broj) const
{
    return Ukupno() > broj;
}

bool SBrojKomada::operator<=(int broj) const
{
    return !(*this > broj);
}

bool SBrojKomada::operator>=(int broj) const
{
    return !(*this < broj);
}

SBrojKomada& SBrojKomada::operator+=(const SBrojKomada& other)
{
    if (other.Ukupno() == 0) return *this;
    if (Ukupno() == 0)
        *this = other;
    else if (m_iBroj == other.m_iBroj)
        m_iFaktor += other.m_iFaktor;
    else
        *this = SBrojKomada(Ukupno() + other.Ukupno());
    return *this;
}

SBrojKomada& SBrojKomada::operator+=(int n)
{
    if (n != 0) *this = SBrojKomada(Ukupno() + n);
    return *this;
}

SBrojKomada& SBrojKomada::operator*=(int n)
{
    m_iFaktor *= n;
    return *this;
}
