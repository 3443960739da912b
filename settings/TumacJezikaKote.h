// Label interpreters: an interpreter holds the values of one labelled entity and turns a
// label template of its language into pieces of label text.
#pragma once

#include "settings/FormatTekstaKote.h"
#include "settings/KlasaStilaKotiranja.h"
#include "settings/OznaceniTekst.h"

class CDokument;
class CFormatJedinice;
class epgFormatPozicije;

class SETTINGS_API ATumacJezikaKote
{
public:
    virtual ~ATumacJezikaKote() = default;
    // Fills the array with the pieces of the template. A template of another language: false,
    // the array untouched. A code the interpreter does not serve: false, the array emptied.
    // The document is not read.
    virtual bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                         const CDokument* dokument) const = 0;

    // The pieces joined into one line of text; empty when the template cannot be written.
    CString DajRed(const CFormatTekstaKote& format, const CDokument* dokument) const;

    // A new interpreter, which the caller deletes; null for a value without one.
    static ATumacJezikaKote* Factory(EJezikStilaKote jezik);
    static ATumacJezikaKote* Factory(EKlasaStilaKotiranja klasa, int podrazred);

protected:
    // What an item of a template gives.
    enum EDeo
    {
        edDeo,      // a piece
        edBezDela,  // no piece
        edNeusluzen // a code the interpreter does not serve
    };

    // The walk every interpreter shares: deo(item, text, mark) gives the piece of a code item.
    template <class FDeo>
    static bool Evaluiraj(EJezikStilaKote jezik, const CFormatTekstaKote& format,
                          OCArray<COznaceniTekst>& niz, FDeo deo);

    // The pieces the interpreters give alike; edNeusluzen for the other codes and for a code
    // whose field the interpreter lacks (PoljaTumacaJezikaKote.h). Mesh interpreters show their
    // sub-number. ukupno is the total count of the entity.
    template <class T>
    static EDeo ZajednickiDeo(const T& tumac, const CStavkaStilaKote& stavka, int ukupno, CString& tekst,
                              bool& oznacen);

    // The pieces of a mesh sheet (SPoljaTable): count, designation, length, width and overlaps;
    // with samoPozitivne a count or length not above 0 gives no piece. No Greek letter; the other
    // codes are the shared ones.
    template <class T>
    static EDeo DeoTable(const T& t, const CStavkaStilaKote& stavka, bool samoPozitivne, CString& tekst,
                         bool& oznacen)
    {
        auto duzina = [&](double x) -> EDeo
        {
            if (samoPozitivne && !(x > 0)) return edBezDela;
            tekst = t.m_FormatDuzine.Formatiraj(x);
            return edDeo;
        };
        switch (stavka.DajKod())
        {
        case eeskBrojKomada:
            if (samoPozitivne && t.m_nBrojKomada <= 0) return edBezDela;
            tekst.Format(L"%d", t.m_nBrojKomada);
            return edDeo;
        case eeskPrecnik:
            tekst = t.m_sOznakaMreze;
            return edDeo;
        case eeskDuzina:
            return duzina(t.m_dDuzinaTable);
        case eeskSirina:
            return duzina(t.m_dSirinaTable);
        case eeskDeltaL:
            return duzina(t.m_dPreklopPoDuzini);
        case eeskDeltaB:
            return duzina(t.m_dPreklopPoSirini);
        case eeskGrckoSlovo:
            return edNeusluzen;
        default:
            return ZajednickiDeo(t, stavka, t.m_nBrojKomada, tekst, oznacen);
        }
    }

    // The pieces of a series' length (as given, "~" for none) and of its law of length; the other
    // codes are the shared ones.
    template <class T>
    static EDeo DeoSerije(const T& t, const CStavkaStilaKote& stavka,
                          const CFormatJedinice& formatDuzineSerije, CString& tekst, bool& oznacen)
    {
        switch (stavka.DajKod())
        {
        case eeskDuzina:
            tekst = VrednostIliTilda(t.m_dDuzinaSerije, formatDuzineSerije);
            return edDeo;
        case eeskDeltaL:
            tekst = t.m_ZakonDuzine.Formatiraj(t.m_FormatDuzine, -1);
            return edDeo;
        default:
            return ZajednickiDeo(t, stavka, t.m_nBrojKomada, tekst, oznacen);
        }
    }

    // The walk of an interpreter that gives only the shared pieces, counting m_nBrojKomada.
    template <class T>
    static bool EvaluirajZajednicko(EJezikStilaKote jezik, const T& tumac, const CFormatTekstaKote& format,
                                    OCArray<COznaceniTekst>& niz)
    {
        return Evaluiraj(jezik, format, niz,
                         [&](const CStavkaStilaKote& stavka, CString& tekst, bool& oznacen)
                         { return ZajednickiDeo(tumac, stavka, tumac.m_nBrojKomada, tekst, oznacen); });
    }

    // A number below 1 gives an empty text.
    static CString Broj(int broj);
    // The mark, or the plus-minus sign when the mark is empty.
    static CString Obostrano(const CString& oznaka);
    // "#g", the letter, "#g": drawn as a Greek letter.
    static CString GrckoSlovo(uint32_t slovo);
    // "%%" and the letter: the host's special character.
    static CString SpecZnak(uint32_t slovo);
    // t x f, or an empty text for 0.
    static CString Ukupno(int ukupno, int brojOplata);
    // "2x10" (formwork factor first), t alone for one formwork, empty for 0.
    static CString UkupnoSaFaktorom(int ukupno, int brojOplata);
    // "~" for a value that was not given (-1).
    static CString VrednostIliTilda(double vrednost, const CFormatJedinice& format);
    // The different spacings joined by the separator, the unit symbol only after the last.
    static CString ListaRazmaka(const OCArray<double>& razmaci, const CFormatJedinice& format,
                                const CString& separator);
};

// An interpreter D that gives only the shared pieces of its language J, counting m_nBrojKomada.
template <EJezikStilaKote J, class D> class TTumacZajednickihDelova : public ATumacJezikaKote
{
public:
    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument*) const override
    {
        return EvaluirajZajednicko(J, static_cast<const D&>(*this), format, niz);
    }
};

template <class FDeo>
bool ATumacJezikaKote::Evaluiraj(EJezikStilaKote jezik, const CFormatTekstaKote& format,
                                 OCArray<COznaceniTekst>& niz, FDeo deo)
{
    if (format.DajJezik() != jezik) return false;
    niz.SetSize(format.BrojStavki());
    int k = 0;
    for (int i = 0; i < format.BrojStavki(); ++i)
    {
        const CStavkaStilaKote& stavka = format.Stavka(i);
        CString tekst;
        bool oznacen = false;
        EDeo ishod = edNeusluzen;
        if (stavka.DajKod() == eeskTekst)
        {
            // A stored template may name a text it lacks.
            if (stavka.DajArgument() < (uint32_t)format.BrojTekstovaStavki())
            {
                tekst = format.TekstStavke((int)stavka.DajArgument());
                ishod = edDeo;
            }
        }
        else
            ishod = deo(stavka, tekst, oznacen);
        if (ishod == edNeusluzen)
        {
            niz.RemoveAll();
            return false;
        }
        if (ishod == edBezDela) continue;
        niz[k].m_sTekst = tekst;
        niz[k].m_bOznacen = oznacen;
        ++k;
    }
    niz.SetSize(k);
    return true;
}

template <class T>
ATumacJezikaKote::EDeo ATumacJezikaKote::ZajednickiDeo(const T& t, const CStavkaStilaKote& stavka, int ukupno,
                                                       CString& tekst, bool& oznacen)
{
    switch (stavka.DajKod())
    {
    case eeskPozicija:
        if constexpr (requires { t.m_nPodbroj; })
            tekst = t.m_FormatPozicije.Formatiraj(t.m_nPozicija, t.m_nPodbroj, t.m_sTekstPozicije);
        else
            tekst = t.m_FormatPozicije.Formatiraj(t.m_nPozicija, -1, t.m_sTekstPozicije);
        oznacen = true;
        return edDeo;
    case eeskBrojKomada:
        if constexpr (!requires { t.m_nBrojKomada; })
            return edNeusluzen;
        else
        {
            tekst = Broj(t.m_nBrojKomada);
            return edDeo;
        }
    case eeskDuzina:
        if constexpr (!requires { t.m_ZakonDuzine; })
            return edNeusluzen;
        else
        {
            tekst = t.m_ZakonDuzine.Formatiraj(t.m_FormatDuzine, -1);
            return edDeo;
        }
    case eeskKomentar:
        if constexpr (!requires { t.m_sKomentar; })
            return edNeusluzen;
        else
        {
            tekst = t.m_sKomentar;
            return edDeo;
        }
    case eeskRazmak:
        if constexpr (requires { t.m_dHodSpirale; })
        {
            tekst = t.m_FormatDuzine.Formatiraj(t.m_dHodSpirale);
            return edDeo;
        }
        else if constexpr (requires { t.m_arrRazmaci; })
        {
            tekst = ListaRazmaka(t.m_arrRazmaci, t.m_FormatRazmaka, t.m_sSeparatorRazmaka);
            return edDeo;
        }
        else
            return edNeusluzen;
    case eeskSirina:
        if constexpr (!requires { t.m_dPrecnikNavoja; })
            return edNeusluzen;
        else
        {
            tekst = t.m_FormatDuzine.Formatiraj(t.m_dPrecnikNavoja);
            return edDeo;
        }
    case eeskPreklopSpirale:
        if constexpr (!requires { t.m_dPreklopSpirale; })
            return edNeusluzen;
        else
        {
            tekst = t.m_FormatDuzine.Formatiraj(t.m_dPreklopSpirale);
            return edDeo;
        }
    case eeskUkupnoNaCrtezu:
        if constexpr (!requires { t.m_nUkupnoNaCrtezu; })
            return edNeusluzen;
        else
        {
            tekst.Format(L"%d", t.m_nUkupnoNaCrtezu);
            return edDeo;
        }
    case eeskPrecnik:
        if constexpr (!requires { t.m_sPrecnik; })
            return edNeusluzen;
        else
        {
            tekst = t.m_sPrecnik;
            return edDeo;
        }
    case eeskArmatura:
        if constexpr (!requires { t.m_sVrstaArmature; })
            return edNeusluzen;
        else
        {
            tekst = t.m_sVrstaArmature;
            return edDeo;
        }
    case eeskObostrano:
        if constexpr (!requires { t.m_bObostrano; })
            return edNeusluzen;
        else
        {
            if (!t.m_bObostrano) return edBezDela;
            tekst = Obostrano(t.m_sOznakaObostrano);
            return edDeo;
        }
    case eeskGrckoSlovo:
        tekst = GrckoSlovo(stavka.DajArgument());
        return edDeo;
    case eeskUzengija:
        if constexpr (!requires { t.m_bUzengija; })
            return edNeusluzen;
        else
        {
            if (!t.m_bUzengija) return edBezDela;
            tekst = t.m_sOznakaUzengije;
            return edDeo;
        }
    case eeskSpecZnak:
        tekst = SpecZnak(stavka.DajArgument());
        return edDeo;
    case eeskOznakaOplate:
        if constexpr (!requires { t.m_sOznakaOplate; })
            return edNeusluzen;
        else
        {
            tekst = t.m_sOznakaOplate;
            return edDeo;
        }
    case eeskUkupanBroj:
        tekst = Ukupno(ukupno, t.m_nBrojOplata);
        return edDeo;
    case eeskUkupanBrojXFaktor:
        tekst = UkupnoSaFaktorom(ukupno, t.m_nBrojOplata);
        return edDeo;
    case eeskBrojOplata:
        tekst.Format(L"%d", t.m_nBrojOplata);
        return edDeo;
    default:
        return edNeusluzen;
    }
}
