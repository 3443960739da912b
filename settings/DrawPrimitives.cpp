#include "settings/DrawPrimitives.h"
#include "hostcadsvc/ZapisPolja.h"

using namespace ZapisPolja;

pgLinija& pgPersistentLinija::operator=(const pgLinija& linija)
{
    if (static_cast<const pgLinija*>(this) != &linija) pgLinija::operator=(linija);
    return *this;
}

bool pgPersistentLinija::ToFiler(AFiler& filer) const
{
    return Zapisi(filer, s_Verzija, m_nTip, m_dDebljina, m_bDebljinaUPikselima, (int)m_crBoja) != 0;
}

bool pgPersistentLinija::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!Ucitaj(filer, verzija) || verzija != s_Verzija) return false;
    pgLinija procitana;
    int boja = 0;
    if (!Ucitaj(filer, procitana.m_nTip, procitana.m_dDebljina, procitana.m_bDebljinaUPikselima, boja))
        return false;
    procitana.m_crBoja = (COLORREF)boja;
    pgLinija::operator=(procitana);
    return true;
}

bool pgTekstSaImenomFonta::operator==(const pgTekstSaImenomFonta& other) const
{
    return pgTekst::operator==(other) && m_strImeFonta.Compare(other.m_strImeFonta) == 0;
}

bool pgTekstSaImenomFonta::ToFiler(AFiler& filer) const
{
    return Zapisi(filer, s_verzija, m_dFaktorSirine, m_dVisina, m_bVisinaUPikselima, (int)m_crBoja, m_bBold,
                  m_bItalic, m_bUnderline, m_strImeFonta) != 0;
}

bool pgTekstSaImenomFonta::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!Ucitaj(filer, verzija) || (verzija != 1 && verzija != 2)) return false;
    pgTekstSaImenomFonta procitan;
    procitan.m_dFaktorSirine = 1.0;
    if (verzija == 2 && !Ucitaj(filer, procitan.m_dFaktorSirine)) return false;
    int boja = 0;
    if (!Ucitaj(filer, procitan.m_dVisina, procitan.m_bVisinaUPikselima, boja, procitan.m_bBold,
                procitan.m_bItalic, procitan.m_bUnderline, procitan.m_strImeFonta))
        return false;
    procitan.m_crBoja = (COLORREF)boja;
    *this = procitan;
    return true;
}
