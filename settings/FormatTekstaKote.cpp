#include "settings/FormatTekstaKote.h"
#include "hostcadsvc/ZapisPolja.h"

#include <memory>

template <class O, class Op> bool CStavkaStilaKote::Polja(O& o, Op& op, int)
{
    return op(o.m_kod) && op(o.m_argument);
}

template class TZapis<CStavkaStilaKote>;

// The lists grow with each element read, so a damaged count cannot claim more memory than the
// data holds: reading stops at its end.
template <class O, class Op> bool CFormatTekstaKote::Polja(O& o, Op& op, int)
{
    auto element = [&op](auto& e) { return op(e); };
    return op(o.m_jezik) && CZapisPolja::Niz(op, o.m_stavke, element) &&
           CZapisPolja::Niz(op, o.m_tekstovi, element);
}

template class TZapis<CFormatTekstaKote>;

bool CFormatTekstaKote::operator==(const CFormatTekstaKote& other) const
{
    if (m_jezik != other.m_jezik || m_stavke.GetSize() != other.m_stavke.GetSize() ||
        m_tekstovi.GetSize() != other.m_tekstovi.GetSize())
        return false;
    for (int i = 0; i < m_stavke.GetSize(); ++i)
        if (m_stavke[i] != other.m_stavke[i]) return false;
    for (int i = 0; i < m_tekstovi.GetSize(); ++i)
        if (m_tekstovi[i].Compare(other.m_tekstovi[i]) != 0) return false;
    return true;
}

bool CFormatTekstaKote::Postavi(EJezikStilaKote jezik, const CString& tekst, CString* greska)
{
    std::unique_ptr<AJezikStilaKote> pJezik(AJezikStilaKote::Factory(jezik));
    if (!pJezik) return false;
    OCArray<CStavkaStilaKote> stavke;
    OCArray<CString> tekstovi;
    CString poruka;
    if (!pJezik->TokenizujTekst(tekst, stavke, tekstovi, poruka))
    {
        if (greska) *greska = poruka;
        return false;
    }
    m_jezik = jezik;
    m_stavke = stavke;
    m_tekstovi = tekstovi;
    return true;
}

CString CFormatTekstaKote::DajTekst() const
{
    CString tekst;
    if (!AJezikStilaKote::RekonstruisiTekst(m_jezik, m_stavke, m_tekstovi, tekst)) tekst.Empty();
    return tekst;
}

CFormatTekstaKote CFormatTekstaKote::BezKoda(EEscSekvencaStilaKote kod) const
{
    CFormatTekstaKote bez = *this;
    bez.m_stavke.RemoveAll();
    for (const CStavkaStilaKote& stavka : m_stavke)
        if (stavka.DajKod() != kod) bez.m_stavke.Add(stavka);
    return bez;
}

void CFormatTekstaKote::ZaTestiranje(OCArray<CStavkaStilaKote>& stavke, OCArray<CString>& tekstovi) const
{
    stavke = m_stavke;
    tekstovi = m_tekstovi;
}
