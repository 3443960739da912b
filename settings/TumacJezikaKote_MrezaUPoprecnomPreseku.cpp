#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"

bool CTumacJezikaKote_MrezaUPoprecnomPreseku::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                                      OCArray<COznaceniTekst>& niz,
                                                                      const CDokument*) const
{
    return Tumaci(ejskMrezaUPoprecnomPreseku, format, niz);
}

bool CTumacJezikaKote_MrezaUPoprecnomPreseku::Tumaci(EJezikStilaKote jezik, const CFormatTekstaKote& format,
                                                     OCArray<COznaceniTekst>& niz) const
{
    // A length that is not above 0 (or not a number) gives no piece.
    auto pozitivna = [this](double x, CString& tekst)
    {
        if (!(x > 0)) return edBezDela;
        tekst = m_FormatDuzine.Formatiraj(x);
        return edDeo;
    };
    return Evaluiraj(jezik, format, niz,
                     [&](const CStavkaStilaKote& stavka, CString& tekst, bool& oznacen)
                     {
                         switch (stavka.DajKod())
                         {
                         case eeskBrojKomada:
                             if (m_nBrojKomada <= 0) return edBezDela;
                             tekst.Format(L"%d", m_nBrojKomada);
                             return edDeo;
                         case eeskPrecnik:
                             tekst = m_sOznakaMreze;
                             return edDeo;
                         case eeskDuzina:
                             return pozitivna(m_dDuzinaTable, tekst);
                         case eeskSirina:
                             return pozitivna(m_dSirinaTable, tekst);
                         case eeskDeltaL:
                             return pozitivna(m_dPreklopPoDuzini, tekst);
                         case eeskDeltaB:
                             return pozitivna(m_dPreklopPoSirini, tekst);
                         case eeskGrckoSlovo:
                             return edNeusluzen;
                         default:
                             return ZajednickiDeo(*this, stavka, m_nBrojKomada, tekst, oznacen);
                         }
                     });
}
