/*
 * Defines the stored layout of the small property groups, such as line ends, fonts, symbols and
 * colours, from which the larger data sets are built. One field list per group serves both writing
 * and reading, and an older version starts further down that list. Where an old record is not
 * simply the tail of the present list, the group has its own FromFiler, which handles version 1 by
 * hand and leaves later versions to CitajTekucu. Dimension lines and dimension texts also choose
 * or adapt their layout when writing for older formats. Formatting a position number and finding
 * the height of a dimension text work on the values alone.
 */
#include "settings/EntityPropertyGroups.h"
#include "settings/PoljaGrupe.h"
#include "coresvc/Roman.h"
#include "hostcadsvc/FilerWithAcadPersistence.h"

#include <algorithm>

namespace
{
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
// The position in the table is the old code: 0 becomes 2, 1 becomes 5 and 3 becomes 1. Old code 2
// becomes 0 through the table itself, while 7 becomes 0 because the table ends at 6.
const int kStariKrajeviKotneLinije[] = {2, 5, 0, 1, 8, 9, 10};

// The table length N is deduced from the argument, so a table can be extended without changing
// anything here. Negative codes give 0 too.
template <size_t N> int PrevediKod(int kod, const int (&tabela)[N])
{
    return kod >= 0 && kod < (int)N ? tabela[kod] : 0;
}
} // namespace

using namespace ListaPolja;

// Each group lists its fields once, newest first (see ListaPolja); its forwarders come from
// the list (GrupaPolja.h).

static bool Lista(Tip<epgLinijaSerije>, auto& g, int prvo, auto& op)
{
    // Version 1 used the same four fields in the same order and differed only in the meaning of
    // the end code. The last argument of Vrsta is taken from a freshly built group, so the default
    // kind is stated in one place, the group's own initial value.
    return CZapisPolja::Polja(prvo, op, g.m_nBoja,
                              Vrsta(g.m_nTipSimbola, kKrajeviLinijeSerije, epgLinijaSerije().m_nTipSimbola),
                              g.m_dVelicinaSimbola, g.m_dVelicinaGranicnika);
}
template class TGrupaPolja<epgLinijaSerije>;

static bool Lista(Tip<epgRibljaKost>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_nBoja, g.m_dVelicinaSimbola, g.m_dVelicinaCrtica,
                              g.m_dVelicinaTackica);
}
template class TGrupaPolja<epgRibljaKost>;

static bool Lista(Tip<epgVezaSipkeISerije>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_nBoja,
                              Vrsta(g.m_nTipSimbola, kSimboliVeze, epgVezaSipkeISerije().m_nTipSimbola),
                              g.m_dVelicinaSimbola);
}
template class TGrupaPolja<epgVezaSipkeISerije>;

static bool Lista(Tip<epgPokazivac>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_bSopstvenaBoja, g.m_nBoja, g.m_dVelicina);
}
template class TGrupaPolja<epgPokazivac>;

static bool Lista(Tip<epgSimbolNavojaSpojnice>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(
        prvo, op,
        Vrsta(g.m_nIndeksBrojaNavoja, kBrojeviNavoja, epgSimbolNavojaSpojnice().m_nIndeksBrojaNavoja),
        g.m_bSopstvenaBoja, g.m_nBoja, g.m_dVisina, g.m_dSirina);
}
template class TGrupaPolja<epgSimbolNavojaSpojnice>;

static bool Lista(Tip<epgSimbolSloja>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_bSopstvenaBoja, g.m_nBoja, g.m_dVisina, g.m_dSirina);
}
template class TGrupaPolja<epgSimbolSloja>;

static bool Lista(Tip<epgBojaSipke>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_Tacka, g.m_PokazivacSipke, g.m_nBojaReprezentaUzengije,
                              g.m_nBojaSipke, g.m_nBojaUzengije, g.m_nBojaReprezentaSipke);
}
template class TGrupaPolja<epgBojaSipke>;

static bool Lista(Tip<epgBojaMreze>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_nBojaDijagonale, g.m_nBojaMreze, g.m_nBojaReprezenta,
                              g.m_nBojaSimbolaUPreseku);
}
template class TGrupaPolja<epgBojaMreze>;

static bool Lista(Tip<epgJednaBoja>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_nBoja);
}
template class TGrupaPolja<epgJednaBoja>;

static bool Lista(Tip<epgPoprecniPresekKotnaLinijaBoja>, auto& g, int prvo, auto& op)
{
    // The gap came after the colour, so the oldest records hold m_nBoja alone; FromFiler provides
    // for that.
    return CZapisPolja::Polja(prvo, op, g.m_dZazor, g.m_nBoja);
}
template class TGrupaPolja<epgPoprecniPresekKotnaLinijaBoja>;

static bool Lista(Tip<epgPravacNosenjaMreze>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_nTipSimbola, g.m_nBoja, g.m_nZastavica, g.m_dVelicina);
}
template class TGrupaPolja<epgPravacNosenjaMreze>;

static bool Lista(Tip<epgSimbolPresekaZavrsetak>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(
        prvo, op, Vrsta(g.m_nTipSimbola, kZavrseciPreseka, epgSimbolPresekaZavrsetak().m_nTipSimbola),
        g.m_nBoja, g.m_dVisina, g.m_dSirina);
}
template class TGrupaPolja<epgSimbolPresekaZavrsetak>;

static bool Lista(Tip<epgSimbolPresekaLinija>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op,
                              Vrsta(g.m_nTipLinije, kLinijePreseka, epgSimbolPresekaLinija().m_nTipLinije),
                              g.m_nBoja, g.m_dRelGustina);
}
template class TGrupaPolja<epgSimbolPresekaLinija>;

static bool Lista(Tip<epgFont>, auto& g, int prvo, auto& op)
{
    // Fonts are nested in dimension texts, section symbols and the specifier. A change to this
    // list therefore changes the records of all of these, even though their own lists stay the
    // same.
    return CZapisPolja::Polja(prvo, op, g.m_dFaktorSirine, g.m_nKlasaFonta, g.m_strImeFonta, g.m_dVisina,
                              g.m_nBoja, g.m_bPodebljan, g.m_bKurziv, g.m_bPodvucen);
}
template class TGrupaPolja<epgFont>;

static bool Lista(Tip<epgFormatPozicije>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_eDodatnaOznaka, g.m_bRimskiBrojevi, g.m_strSeparator,
                              g.m_bPrikazIndeksaSecenja);
}
template class TGrupaPolja<epgFormatPozicije>;

static bool Lista(Tip<epgKotnaLinija>, auto& g, int prvo, auto& op)
{
    // Only the last three fields go back to version 1; the ones in front came later. The numbers 2
    // and 3 in ToFiler and ToFiler2005 select starting points in this list, so new fields may only
    // be added at the front.
    return CZapisPolja::Polja(prvo, op, g.m_dZazor, g.m_nBojaPokazivaca, g.m_dUgaoStrelice, g.m_nBoja,
                              Vrsta(g.m_nTipSimbola, kKrajeviKotneLinije, epgKotnaLinija().m_nTipSimbola),
                              g.m_dVelicinaSimbola);
}

static bool Lista(Tip<epgTekstKote>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_dRelVelicinaMalogSimbola, g.m_dRelRazmakSimbola,
                              g.m_FormatPozicije, g.m_dRelVelicinaSimbola, g.m_FontPozicije,
                              Vrsta(g.m_eTipSimbola, kSimboliTekstaKote, STipSimbolaTekstaKote::etsKrug),
                              g.m_nBojaSimbola, g.m_FontKote);
}
template class TGrupaPolja<epgTekstKote>;

static bool Lista(Tip<epgSimbolPresekaIzvoriste>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_Font, g.m_Zavrsetak, g.m_Linija);
}
template class TGrupaPolja<epgSimbolPresekaIzvoriste>;

static bool Lista(Tip<epgSimbolPresekaOdrediste>, auto& g, int prvo, auto& op)
{
    // Only the tail logic of version 2 and later applies to this list: a version 1 record has a
    // font in front too, but then quite different content, which FromFiler takes apart.
    return CZapisPolja::Polja(prvo, op, g.m_Font, g.m_nBojaLinije);
}
template class TGrupaPolja<epgSimbolPresekaOdrediste>;

static bool Lista(Tip<epgSpecifikatorSipke>, auto& g, int prvo, auto& op)
{
    // The two colours came with version 2, in front of the font that version 1 held alone.
    return CZapisPolja::Polja(prvo, op, g.m_nBojaSpecifikatoraSipke, g.m_nBojaSpecifikatoraUzengije,
                              g.m_Font);
}
template class TGrupaPolja<epgSpecifikatorSipke>;

static bool Lista(Tip<epgBojaBamTeca>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_nBoja1, g.m_nBoja2, g.m_nBoja3, g.m_nBoja4, g.m_nBoja5);
}
template class TGrupaPolja<epgBojaBamTeca>;

static bool Lista(Tip<epgSimvolBamTeca>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_nBoja1, g.m_nBoja2, g.m_Tekst, g.m_nBoja3);
}
template class TGrupaPolja<epgSimvolBamTeca>;

static bool Lista(Tip<epgBamTecVelicinaSimvola>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_nBoja, g.m_dVelicina1, g.m_dVelicina2);
}
template class TGrupaPolja<epgBamTecVelicinaSimvola>;

static bool Lista(Tip<epgBamTecRadionickiCrtez>, auto& g, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, g.m_nBoja, g.m_dVelicina1, g.m_dVelicina2, g.m_Tekst);
}
template class TGrupaPolja<epgBamTecRadionickiCrtez>;

int epgLinijaSerije::FromFiler(AFiler& filer)
{
    // The lambda gets the stored version and a reader that takes one value after another;
    // returning false from it makes the whole read fail.
    return Procitaj(*this, filer, __FILE__, __LINE__,
                    [](epgLinijaSerije& g, int verzija, auto& citac)
                    {
                        if (verzija > 1) return CitajTekucu(g, verzija, citac);
                        // Version 1 stored an older end code.
                        int kod = 0;
                        // The code goes into a local first, so an old number never stands in
                        // m_nTipSimbola, where it would mean another end.
                        if (!citac(g.m_nBoja) || !citac(kod)) return false;
                        // For example, old code 3 becomes 8, and code 8, just past the table,
                        // becomes 0.
                        g.m_nTipSimbola = PrevediKod(kod, kStariKrajeviLinijeSerije);
                        return citac(g.m_dVelicinaSimbola) && citac(g.m_dVelicinaGranicnika);
                    });
}

int epgPoprecniPresekKotnaLinijaBoja::FromFiler(AFiler& filer)
{
    // A record from before the gap existed does not mention it. Without this reset, reading such a
    // record into a group already in use would keep the gap of its previous contents.
    m_dZazor = epgPoprecniPresekKotnaLinijaBoja().m_dZazor;
    return Procitaj(*this, filer, __FILE__, __LINE__);
}

bool epgFormatPozicije::operator==(const epgFormatPozicije& other) const
{
    // Covers the same four fields as the list. A field added there has to be added here as well,
    // or two formats that differ only in it would count as equal.
    return m_bRimskiBrojevi == other.m_bRimskiBrojevi && m_strSeparator == other.m_strSeparator &&
           m_bPrikazIndeksaSecenja == other.m_bPrikazIndeksaSecenja &&
           m_eDodatnaOznaka == other.m_eDodatnaOznaka;
}

bool epgFormatPozicije::operator!=(const epgFormatPozicije& other) const
{
    return !(*this == other);
}

// Builds the label in three steps: number, additional mark, cutting index. With number 4, mark "a"
// placed by edoIza, separator "/" and index 2 the result is "4a/2"; with Roman numerals it is
// "IVa/2".
CString epgFormatPozicije::Formatiraj(int nBroj, int nIndeks, const CString& strOznaka) const
{
    CString text;
    // Roman numerals have no zero or negative numbers: those stay decimal.
    if (m_bRimskiBrojevi && nBroj > 0)
        text = CRomanNumber(nBroj).GetRomanValue();
    else
        text.Format(L"%d", nBroj);
    // An empty mark leaves the number alone even for edoUmesto, which would otherwise produce an
    // empty label.
    if (!strOznaka.IsEmpty())
    {
        // For number 4 and mark "a" the three places give "a4", "4a" and "a". Any other value
        // leaves the mark out.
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
    // Zero is a valid index and is shown; a negative one means there is none. The index is
    // appended last, so it follows the mark even where the mark has replaced the number.
    if (m_bPrikazIndeksaSecenja && nIndeks >= 0)
    {
        CString indeks;
        indeks.Format(L"%d", nIndeks);
        text += m_strSeparator + indeks;
    }
    return text;
}

// A drawing of the 2004 format or older takes the version 2 layout of a dimension line.

int epgKotnaLinija::ToFiler(AFiler& filer) const
{
    // This test must come first: an old drawing takes version 2 whether or not saving to the 2005
    // format is on.
    if (CFilerWithAcadPersistence::isVersion2004orOlder(filer)) return Upisi(*this, filer, 2);
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Upisi(*this, filer, Verzija);
}

int epgKotnaLinija::ToFiler2005(AFiler& filer) const
{
    // The drawing version is tested again because this method can also be called directly, without
    // passing through ToFiler.
    return Upisi(*this, filer, CFilerWithAcadPersistence::isVersion2004orOlder(filer) ? 2 : 3);
}

int epgKotnaLinija::FromFiler(AFiler& filer)
{
    return Procitaj(*this, filer, __FILE__, __LINE__,
                    [](epgKotnaLinija& g, int verzija, auto& citac)
                    {
                        // Later versions are tails of the present list and need no translation.
                        if (verzija > 1) return CitajTekucu(g, verzija, citac);
                        // Version 1 stored an older end code.
                        int kod = 0;
                        if (!citac(g.m_nBoja) || !citac(kod)) return false;
                        // Old code 4 becomes 8, for example; a code outside the table gives an end
                        // without a symbol.
                        g.m_nTipSimbola = PrevediKod(kod, kStariKrajeviKotneLinije);
                        return citac(g.m_dVelicinaSimbola);
                    });
}

int epgTekstKote::ToFiler2005(AFiler& filer) const
{
    // Works on a copy, because the method is const and the group in memory must keep its real
    // symbol kind.
    epgTekstKote tekst(*this);
    // The version 3 layout gets no crossed kinds. Kinds from etsPrecrtanKrug upwards are moved
    // down by that value to their plain counterparts: etsPrecrtanKrug itself becomes 0, the next
    // one 1. Reading the record back therefore gives the plain symbol.
    if (tekst.m_eTipSimbola >= etsPrecrtanKrug)
        tekst.m_eTipSimbola = ETipSimbola(m_eTipSimbola - etsPrecrtanKrug);
    return Upisi(tekst, filer, 3, true);
}

double epgTekstKote::VisinaKote() const
{
    // The symbol is sized relative to the position font, and the taller of symbol and dimension
    // text decides. With a position font of 2.0 and a factor of 1.5 the symbol is 3.0 high: a
    // dimension font of 2.5 gives 3.0, one of 3.5 gives 3.5.
    return std::max(m_FontKote.m_dVisina, m_dRelVelicinaSimbola * m_FontPozicije.m_dVisina);
}

int epgSimbolPresekaOdrediste::FromFiler(AFiler& filer)
{
    return Procitaj(*this, filer, __FILE__, __LINE__,
                    [](epgSimbolPresekaOdrediste& g, int verzija, auto& citac)
                    {
                        if (verzija > 1) return CitajTekucu(g, verzija, citac);
                        // Version 1 held a second font and a whole line group; only the line
                        // colour stays.
                        epgFont drugiFont;
                        // Both locals exist to move the reader past the old content. Each has to
                        // be read in full, although the font is then dropped, because the values
                        // that follow are found only by their order.
                        epgSimbolPresekaLinija linija;
                        if (!citac(g.m_Font) || !citac(drugiFont) || !citac(linija)) return false;
                        // Reached only when all three parts were read, so the colour never comes
                        // from a half-read line.
                        g.m_nBojaLinije = linija.m_nBoja;
                        return true;
                    });
}

int epgSpecifikatorSipke::FromFiler(AFiler& filer)
{
    return Procitaj(*this, filer, __FILE__, __LINE__,
                    [](epgSpecifikatorSipke& g, int verzija, auto& citac)
                    {
                        // From version 2 on the colours are in the record, so the fixed values
                        // below must not be applied to it.
                        if (verzija > 1) return CitajTekucu(g, verzija, citac);
                        // Version 1 held the font only, and these colours.
                        if (!citac(g.m_Font)) return false;
                        // Set explicitly because the group may already be in use: otherwise a
                        // version 1 record would leave the colours of the previous contents in
                        // place. They are set only after the font was read successfully.
                        g.m_nBojaSpecifikatoraSipke = 5;
                        g.m_nBojaSpecifikatoraUzengije = 4;
                        return true;
                    });
}
