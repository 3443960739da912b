#include "settings/EntityPropertyGroups.h"
#include "settings/ZapisPolja.h"
#include "coresvc/Roman.h"
#include "hostcadsvc/FilerWithAcadPersistence.h"

#include <algorithm>

namespace
{
using namespace ZapisPolja;

// Sizes of the symbol sets.
const int kKrajeviLinijeSerije = 21;
const int kSimboliVeze = 11;
const int kBrojeviNavoja = 5;
const int kZavrseciPreseka = 11;
const int kLinijePreseka = 5;
const int kKrajeviKotneLinije = 21;
const int kSimboliTekstaKote = 9;

// Older end codes: the new kind of each stored code; codes past the table give 0 (none).
const int kStariKrajeviLinijeSerije[] = {3, 6, 5, 8, 1, 2, 9, 10};
const int kStariKrajeviKotneLinije[] = {2, 5, 0, 1, 8, 9, 10};

template <size_t N> int PrevediKod(int kod, const int (&tabela)[N])
{
    return kod >= 0 && kod < (int)N ? tabela[kod] : 0;
}
} // namespace

// Groups whose 2005 layout is their current one write it in both cases.

int epgLinijaSerije::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int epgLinijaSerije::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 2, m_nBoja, m_nTipSimbola, m_dVelicinaSimbola, m_dVelicinaGranicnika);
}

int epgLinijaSerije::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!Ucitaj(filer, verzija)) return 0;
    if (verzija == 2)
        return Ucitaj(filer, m_nBoja,
                      Vrsta(m_nTipSimbola, kKrajeviLinijeSerije, epgLinijaSerije().m_nTipSimbola),
                      m_dVelicinaSimbola, m_dVelicinaGranicnika);
    if (verzija != 1) return CZapisPolja::OdbijVerziju(verzija, __FILE__, __LINE__);
    int kod = 0;
    if (!Ucitaj(filer, m_nBoja, kod)) return 0;
    m_nTipSimbola = PrevediKod(kod, kStariKrajeviLinijeSerije);
    return Ucitaj(filer, m_dVelicinaSimbola, m_dVelicinaGranicnika);
}

int epgRibljaKost::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int epgRibljaKost::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 1, m_nBoja, m_dVelicinaSimbola, m_dVelicinaCrtica, m_dVelicinaTackica);
}

int epgRibljaKost::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__, m_nBoja, m_dVelicinaSimbola, m_dVelicinaCrtica,
                         m_dVelicinaTackica);
}

int epgVezaSipkeISerije::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int epgVezaSipkeISerije::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 1, m_nBoja, m_nTipSimbola, m_dVelicinaSimbola);
}

int epgVezaSipkeISerije::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__, m_nBoja,
                         Vrsta(m_nTipSimbola, kSimboliVeze, epgVezaSipkeISerije().m_nTipSimbola),
                         m_dVelicinaSimbola);
}

int epgPokazivac::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int epgPokazivac::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 1, m_bSopstvenaBoja, m_nBoja, m_dVelicina);
}

int epgPokazivac::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__, m_bSopstvenaBoja, m_nBoja, m_dVelicina);
}

int epgSimbolNavojaSpojnice::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_nIndeksBrojaNavoja, m_bSopstvenaBoja, m_nBoja, m_dVisina, m_dSirina);
}

int epgSimbolNavojaSpojnice::ToFiler2005(AFiler&) const
{
    return 1;
}

int epgSimbolNavojaSpojnice::FromFiler(AFiler& filer)
{
    return CitajVerziju1(
        filer, __FILE__, __LINE__,
        Vrsta(m_nIndeksBrojaNavoja, kBrojeviNavoja, epgSimbolNavojaSpojnice().m_nIndeksBrojaNavoja),
        m_bSopstvenaBoja, m_nBoja, m_dVisina, m_dSirina);
}

int epgSimbolSloja::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_bSopstvenaBoja, m_nBoja, m_dVisina, m_dSirina);
}

int epgSimbolSloja::ToFiler2005(AFiler&) const
{
    return 1;
}

int epgSimbolSloja::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__, m_bSopstvenaBoja, m_nBoja, m_dVisina, m_dSirina);
}

int epgBojaSipke::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_Tacka, m_PokazivacSipke, m_nBojaReprezentaUzengije, m_nBojaSipke,
                  m_nBojaUzengije, m_nBojaReprezentaSipke);
}

int epgBojaSipke::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 3, m_PokazivacSipke, m_nBojaReprezentaUzengije, m_nBojaSipke, m_nBojaUzengije,
                  m_nBojaReprezentaSipke);
}

int epgBojaSipke::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!Ucitaj(filer, verzija)) return 0;
    switch (verzija)
    {
    case 4:
        if (!Ucitaj(filer, m_Tacka)) return 0;
        [[fallthrough]];
    case 3:
        if (!Ucitaj(filer, m_PokazivacSipke)) return 0;
        [[fallthrough]];
    case 2:
        if (!Ucitaj(filer, m_nBojaReprezentaUzengije)) return 0;
        [[fallthrough]];
    case 1:
        return Ucitaj(filer, m_nBojaSipke, m_nBojaUzengije, m_nBojaReprezentaSipke);
    default:
        return CZapisPolja::OdbijVerziju(verzija, __FILE__, __LINE__);
    }
}

int epgBojaMreze::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int epgBojaMreze::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 2, m_nBojaDijagonale, m_nBojaMreze, m_nBojaReprezenta, m_nBojaSimbolaUPreseku);
}

int epgBojaMreze::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!Ucitaj(filer, verzija)) return 0;
    switch (verzija)
    {
    case 2:
        if (!Ucitaj(filer, m_nBojaDijagonale)) return 0;
        [[fallthrough]];
    case 1:
        return Ucitaj(filer, m_nBojaMreze, m_nBojaReprezenta, m_nBojaSimbolaUPreseku);
    default:
        return CZapisPolja::OdbijVerziju(verzija, __FILE__, __LINE__);
    }
}

int epgJednaBoja::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int epgJednaBoja::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 1, m_nBoja);
}

int epgJednaBoja::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__, m_nBoja);
}

int epgPoprecniPresekKotnaLinijaBoja::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_dZazor, m_nBoja);
}

int epgPoprecniPresekKotnaLinijaBoja::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 1, m_nBoja);
}

int epgPoprecniPresekKotnaLinijaBoja::FromFiler(AFiler& filer)
{
    m_dZazor = epgPoprecniPresekKotnaLinijaBoja().m_dZazor;
    int verzija = 0;
    if (!Ucitaj(filer, verzija)) return 0;
    switch (verzija)
    {
    case 2:
        if (!Ucitaj(filer, m_dZazor)) return 0;
        [[fallthrough]];
    case 1:
        return Ucitaj(filer, m_nBoja);
    default:
        return CZapisPolja::OdbijVerziju(verzija, __FILE__, __LINE__);
    }
}

int epgPravacNosenjaMreze::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int epgPravacNosenjaMreze::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 1, m_nTipSimbola, m_nBoja, m_nZastavica, m_dVelicina);
}

int epgPravacNosenjaMreze::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__, m_nTipSimbola, m_nBoja, m_nZastavica, m_dVelicina);
}

int epgSimbolPresekaZavrsetak::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int epgSimbolPresekaZavrsetak::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 1, m_nTipSimbola, m_nBoja, m_dVisina, m_dSirina);
}

int epgSimbolPresekaZavrsetak::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__,
                         Vrsta(m_nTipSimbola, kZavrseciPreseka, epgSimbolPresekaZavrsetak().m_nTipSimbola),
                         m_nBoja, m_dVisina, m_dSirina);
}

int epgSimbolPresekaLinija::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int epgSimbolPresekaLinija::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 1, m_nTipLinije, m_nBoja, m_dRelGustina);
}

int epgSimbolPresekaLinija::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__,
                         Vrsta(m_nTipLinije, kLinijePreseka, epgSimbolPresekaLinija().m_nTipLinije), m_nBoja,
                         m_dRelGustina);
}

int epgFont::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int epgFont::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 3, m_dFaktorSirine, m_nKlasaFonta, m_strImeFonta, m_dVisina, m_nBoja, m_bPodebljan,
                  m_bKurziv, m_bPodvucen);
}

int epgFont::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!Ucitaj(filer, verzija)) return 0;
    switch (verzija)
    {
    case 3:
        if (!Ucitaj(filer, m_dFaktorSirine)) return 0;
        [[fallthrough]];
    case 2:
        if (!Ucitaj(filer, m_nKlasaFonta)) return 0;
        [[fallthrough]];
    case 1:
        return Ucitaj(filer, m_strImeFonta, m_dVisina, m_nBoja, m_bPodebljan, m_bKurziv, m_bPodvucen);
    default:
        return CZapisPolja::OdbijVerziju(verzija, __FILE__, __LINE__);
    }
}

int epgFormatPozicije::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_eDodatnaOznaka, m_bRimskiBrojevi, m_strSeparator,
                  m_bPrikazIndeksaSecenja);
}

int epgFormatPozicije::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 1, m_bRimskiBrojevi, m_strSeparator, m_bPrikazIndeksaSecenja);
}

int epgFormatPozicije::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!Ucitaj(filer, verzija)) return 0;
    switch (verzija)
    {
    case 2:
        if (!Ucitaj(filer, m_eDodatnaOznaka)) return 0;
        [[fallthrough]];
    case 1:
        return Ucitaj(filer, m_bRimskiBrojevi, m_strSeparator, m_bPrikazIndeksaSecenja);
    default:
        return CZapisPolja::OdbijVerziju(verzija, __FILE__, __LINE__);
    }
}

bool epgFormatPozicije::operator==(const epgFormatPozicije& other) const
{
    return m_bRimskiBrojevi == other.m_bRimskiBrojevi && m_strSeparator == other.m_strSeparator &&
           m_bPrikazIndeksaSecenja == other.m_bPrikazIndeksaSecenja &&
           m_eDodatnaOznaka == other.m_eDodatnaOznaka;
}

bool epgFormatPozicije::operator!=(const epgFormatPozicije& other) const
{
    return !(*this == other);
}

CString epgFormatPozicije::Formatiraj(int nBroj, int nIndeks, const CString& strOznaka) const
{
    CString text;
    // Roman numerals have no zero or negative numbers: those stay decimal.
    if (m_bRimskiBrojevi && nBroj > 0)
        text = CRomanNumber(nBroj).GetRomanValue();
    else
        text.Format(L"%d", nBroj);
    if (!strOznaka.IsEmpty())
    {
        switch (m_eDodatnaOznaka)
        {
        case edoIspred:
            text = strOznaka + text;
            break;
        case edoIza:
            text += strOznaka;
            break;
        case edoUmesto:
            text = strOznaka;
            break;
        default:
            break;
        }
    }
    if (m_bPrikazIndeksaSecenja && nIndeks >= 0)
    {
        CString indeks;
        indeks.Format(L"%d", nIndeks);
        text += m_strSeparator + indeks;
    }
    return text;
}

namespace
{
// The layout of the 2004 drawing format.
int ZapisiKotnuLinijuVerzije2(const epgKotnaLinija& linija, AFiler& filer)
{
    return Zapisi(filer, 2, linija.m_nBoja, linija.m_nTipSimbola, linija.m_dVelicinaSimbola);
}
} // namespace

int epgKotnaLinija::ToFiler(AFiler& filer) const
{
    if (CFilerWithAcadPersistence::isVersion2004orOlder(filer))
        return ZapisiKotnuLinijuVerzije2(*this, filer);
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_dZazor, m_nBojaPokazivaca, m_dUgaoStrelice, m_nBoja, m_nTipSimbola,
                  m_dVelicinaSimbola);
}

int epgKotnaLinija::ToFiler2005(AFiler& filer) const
{
    if (CFilerWithAcadPersistence::isVersion2004orOlder(filer))
        return ZapisiKotnuLinijuVerzije2(*this, filer);
    return Zapisi(filer, 3, m_dUgaoStrelice, m_nBoja, m_nTipSimbola, m_dVelicinaSimbola);
}

int epgKotnaLinija::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!Ucitaj(filer, verzija)) return 0;
    switch (verzija)
    {
    case 5:
        if (!Ucitaj(filer, m_dZazor)) return 0;
        [[fallthrough]];
    case 4:
        if (!Ucitaj(filer, m_nBojaPokazivaca)) return 0;
        [[fallthrough]];
    case 3:
        if (!Ucitaj(filer, m_dUgaoStrelice)) return 0;
        [[fallthrough]];
    case 2:
        return Ucitaj(filer, m_nBoja,
                      Vrsta(m_nTipSimbola, kKrajeviKotneLinije, epgKotnaLinija().m_nTipSimbola),
                      m_dVelicinaSimbola);
    case 1:
    {
        int kod = 0;
        if (!Ucitaj(filer, m_nBoja, kod)) return 0;
        m_nTipSimbola = PrevediKod(kod, kStariKrajeviKotneLinije);
        return Ucitaj(filer, m_dVelicinaSimbola);
    }
    default:
        return CZapisPolja::OdbijVerziju(verzija, __FILE__, __LINE__);
    }
}

int epgTekstKote::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_dRelVelicinaMalogSimbola, m_dRelRazmakSimbola, m_FormatPozicije,
                  m_dRelVelicinaSimbola, m_FontPozicije, m_eTipSimbola, m_nBojaSimbola, m_FontKote);
}

int epgTekstKote::ToFiler2005(AFiler& filer) const
{
    int tip = m_eTipSimbola >= etsPrecrtanKrug ? m_eTipSimbola - etsPrecrtanKrug : m_eTipSimbola;
    return Zapisi(filer, 3, S2005{m_FormatPozicije}, m_dRelVelicinaSimbola, S2005{m_FontPozicije}, tip,
                  m_nBojaSimbola, S2005{m_FontKote});
}

int epgTekstKote::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!Ucitaj(filer, verzija)) return 0;
    switch (verzija)
    {
    case 5:
        if (!Ucitaj(filer, m_dRelVelicinaMalogSimbola)) return 0;
        [[fallthrough]];
    case 4:
        if (!Ucitaj(filer, m_dRelRazmakSimbola)) return 0;
        [[fallthrough]];
    case 3:
        if (!Ucitaj(filer, m_FormatPozicije)) return 0;
        [[fallthrough]];
    case 2:
        if (!Ucitaj(filer, m_dRelVelicinaSimbola)) return 0;
        [[fallthrough]];
    case 1:
        return Ucitaj(filer, m_FontPozicije, Vrsta(m_eTipSimbola, kSimboliTekstaKote, etsKrug),
                      m_nBojaSimbola, m_FontKote);
    default:
        return CZapisPolja::OdbijVerziju(verzija, __FILE__, __LINE__);
    }
}

double epgTekstKote::VisinaKote() const
{
    return std::max(m_FontKote.m_dVisina, m_dRelVelicinaSimbola * m_FontPozicije.m_dVisina);
}

int epgSimbolPresekaIzvoriste::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_Font, m_Zavrsetak, m_Linija);
}

int epgSimbolPresekaIzvoriste::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 1, S2005{m_Font}, S2005{m_Zavrsetak}, S2005{m_Linija});
}

int epgSimbolPresekaIzvoriste::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__, m_Font, m_Zavrsetak, m_Linija);
}

int epgSimbolPresekaOdrediste::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_Font, m_nBojaLinije);
}

int epgSimbolPresekaOdrediste::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 2, S2005{m_Font}, m_nBojaLinije);
}

int epgSimbolPresekaOdrediste::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!Ucitaj(filer, verzija)) return 0;
    if (verzija == 2) return Ucitaj(filer, m_Font, m_nBojaLinije);
    if (verzija != 1) return CZapisPolja::OdbijVerziju(verzija, __FILE__, __LINE__);
    // Version 1 held a second font and a whole line group; only the line colour stays.
    epgFont drugiFont;
    epgSimbolPresekaLinija linija;
    if (!Ucitaj(filer, m_Font, drugiFont, linija)) return 0;
    m_nBojaLinije = linija.m_nBoja;
    return 1;
}

int epgSpecifikatorSipke::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_nBojaSpecifikatoraSipke, m_nBojaSpecifikatoraUzengije, m_Font);
}

int epgSpecifikatorSipke::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 2, m_nBojaSpecifikatoraSipke, m_nBojaSpecifikatoraUzengije, S2005{m_Font});
}

int epgSpecifikatorSipke::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!Ucitaj(filer, verzija)) return 0;
    if (verzija == 2) return Ucitaj(filer, m_nBojaSpecifikatoraSipke, m_nBojaSpecifikatoraUzengije, m_Font);
    if (verzija != 1) return CZapisPolja::OdbijVerziju(verzija, __FILE__, __LINE__);
    if (!Ucitaj(filer, m_Font)) return 0;
    // The colours of version 1.
    m_nBojaSpecifikatoraSipke = 5;
    m_nBojaSpecifikatoraUzengije = 4;
    return 1;
}

// The BAMTEC groups have no 2005 layout: they write nothing and fail, and the writer of
// whatever holds them fails in turn.

int epgBojaBamTeca::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_nBoja1, m_nBoja2, m_nBoja3, m_nBoja4, m_nBoja5);
}

int epgBojaBamTeca::ToFiler2005(AFiler&) const
{
    return 0;
}

int epgBojaBamTeca::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__, m_nBoja1, m_nBoja2, m_nBoja3, m_nBoja4, m_nBoja5);
}

int epgSimvolBamTeca::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_nBoja1, m_nBoja2, m_Tekst, m_nBoja3);
}

int epgSimvolBamTeca::ToFiler2005(AFiler&) const
{
    return 0;
}

int epgSimvolBamTeca::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__, m_nBoja1, m_nBoja2, m_Tekst, m_nBoja3);
}

int epgBamTecVelicinaSimvola::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_nBoja, m_dVelicina1, m_dVelicina2);
}

int epgBamTecVelicinaSimvola::ToFiler2005(AFiler&) const
{
    return 0;
}

int epgBamTecVelicinaSimvola::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__, m_nBoja, m_dVelicina1, m_dVelicina2);
}

int epgBamTecRadionickiCrtez::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_nBoja, m_dVelicina1, m_dVelicina2, m_Tekst);
}

int epgBamTecRadionickiCrtez::ToFiler2005(AFiler&) const
{
    return 0;
}

int epgBamTecRadionickiCrtez::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__, m_nBoja, m_dVelicina1, m_dVelicina2, m_Tekst);
}
