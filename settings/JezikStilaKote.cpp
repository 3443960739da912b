#include "settings/JezikStilaKote.h"
#include "settings/FormatTekstaKote.h"
#include "settings/ObjektiStilaKote.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"

#include <algorithm>
#include <array>
#include <span>

namespace
{
// One allowed code of a language: the code, its description and its letter case.
struct SKodJezika
{
    EEscSekvencaStilaKote kod;
    const wchar_t* opis;
    EModifikacijaEscSekvence modifikacija = emesBezPromene;
};

// A table of codes as one piece of a language's table.
template <size_t N> using TDeo = std::array<SKodJezika, N>;

// The pieces joined in their order.
template <size_t... N> constexpr TDeo<(N + ...)> Spoji(const TDeo<N>&... delovi)
{
    TDeo<(N + ...)> tabela{};
    size_t i = 0;
    ((std::copy(delovi.begin(), delovi.end(), tabela.begin() + i), i += N), ...);
    return tabela;
}

// The codes the languages share, alone or in the runs in which they stand in every table that
// has them; the languages of bars and series differ in their count, length and spacing.
constexpr TDeo<1> kPozicija{{{eeskPozicija, ZA_PREVOD(L"redni broj pozicije")}}};
constexpr TDeo<1> kKomadaSipki{{{eeskBrojKomada, ZA_PREVOD(L"broj komada sipki")}}};
constexpr TDeo<1> kBrojSipki{{{eeskBrojKomada, ZA_PREVOD(L"broj sipki")}}};
constexpr TDeo<5> kUkupnoIVrstaSipki{{
    {eeskUkupanBroj, ZA_PREVOD(L"ukupan broj komada sipki")},
    {eeskUkupanBrojXFaktor, ZA_PREVOD(L"ukupan broj komada sipki (faktor op.)")},
    {eeskBrojOplata, ZA_PREVOD(L"broj oplata")},
    {eeskPrecnik, ZA_PREVOD(L"precnik sipke")},
    {eeskArmatura, ZA_PREVOD(L"vrsta armature")},
}};
constexpr TDeo<1> kDuzinaSipke{{{eeskDuzina, ZA_PREVOD(L"duzina sipke")}}};
constexpr TDeo<1> kDuzinaSerije{{{eeskDuzina, ZA_PREVOD(L"duzina serije")}}};
constexpr TDeo<1> kKomentar{{{eeskKomentar, ZA_PREVOD(L"proizvoljan komentar")}}};
constexpr TDeo<1> kObostrano{{{eeskObostrano, ZA_PREVOD(L"oznaka za obostrano")}}};
constexpr TDeo<1> kGrckoSlovo{{{eeskGrckoSlovo, ZA_PREVOD(L"oznaka za grcko slovo")}}};
constexpr TDeo<1> kUzengija{{{eeskUzengija, ZA_PREVOD(L"oznaka za uzengiju")}}};
constexpr TDeo<1> kHodSpirale{{{eeskRazmak, ZA_PREVOD(L"hod spirale")}}};
constexpr TDeo<1> kRazmakSipki{{{eeskRazmak, ZA_PREVOD(L"razmak sipki u seriji")}}};
constexpr TDeo<1> kDeltaLSipke{{{eeskDeltaL, ZA_PREVOD(L"duzina sipke")}}};
constexpr TDeo<1> kUkupnoNaCrtezu{{{eeskUkupnoNaCrtezu, ZA_PREVOD(L"ukupan broj komada sipki na crtezu")}}};
constexpr TDeo<1> kPreklopSpirale{{{eeskPreklopSpirale, ZA_PREVOD(L"ukupan preklop spirale")}}};
constexpr TDeo<1> kOznakaOplate{{{eeskOznakaOplate, ZA_PREVOD(L"oznaka oplate")}}};
constexpr TDeo<1> kFi{{{eeskSpecZnak, ZA_PREVOD(L"oznaka za fi")}}};
constexpr TDeo<1> kNavojSpirale{{{eeskSirina, ZA_PREVOD(L"precnik navoja spirale")}}};
constexpr TDeo<1> kNavojSpiraleMalimSlovima{
    {{eeskSirina, ZA_PREVOD(L"precnik navoja spirale"), emesMalaSlova}}};
// Meshes: the piece, its sheet and its overlaps.
constexpr TDeo<5> kKomadaIOznakaMreze{{
    {eeskBrojKomada, ZA_PREVOD(L"broj parcica mreze")},
    {eeskUkupanBroj, ZA_PREVOD(L"ukupan broj parcica mreze")},
    {eeskUkupanBrojXFaktor, ZA_PREVOD(L"broj parcica mreze x faktor oplate")},
    {eeskBrojOplata, ZA_PREVOD(L"broj oplata")},
    {eeskPrecnik, ZA_PREVOD(L"oznaka mreze")},
}};
constexpr TDeo<1> kDuzinaTable{{{eeskDuzina, ZA_PREVOD(L"duzina table")}}};
constexpr TDeo<3> kSirinaIPreklopiTable{{
    {eeskSirina, ZA_PREVOD(L"sirina table")},
    {eeskDeltaB, ZA_PREVOD(L"preklop u pravcu sirine")},
    {eeskDeltaL, ZA_PREVOD(L"preklop u pravcu duzine")},
}};
constexpr TDeo<1> kOpisPozicije{{{eeskOznakaOplate, ZA_PREVOD(L"opis pozicije")}}};
constexpr TDeo<1> kLabela{{{eeskPozicija, ZA_PREVOD(L"labela")}}};

constexpr auto kSipka =
    Spoji(kPozicija, kKomadaSipki, kUkupnoIVrstaSipki, kDuzinaSipke, kKomentar, kObostrano, kGrckoSlovo,
          kUzengija, kHodSpirale, kNavojSpiraleMalimSlovima, kOznakaOplate, kFi, kPreklopSpirale);
constexpr auto kSerija =
    Spoji(kPozicija, kBrojSipki, kUkupnoIVrstaSipki, kDuzinaSerije, kKomentar, kObostrano, kGrckoSlovo,
          kUzengija, kRazmakSipki, kDeltaLSipke, kOznakaOplate, kFi);
constexpr auto kPoprecniPresek = Spoji(kPozicija, kKomadaSipki, kUkupnoIVrstaSipki, kDuzinaSipke, kKomentar,
                                       kGrckoSlovo, kUzengija, kOznakaOplate, kFi);
constexpr auto kSpecifikatorSipka =
    Spoji(kPozicija, kKomadaSipki, kUkupnoIVrstaSipki, kDuzinaSipke, kObostrano, kGrckoSlovo, kUzengija,
          kHodSpirale, kUkupnoNaCrtezu, kNavojSpirale, kOznakaOplate, kFi, kPreklopSpirale);
constexpr auto kSpecifikatorSerija =
    Spoji(kPozicija, kBrojSipki, kUkupnoIVrstaSipki, kDuzinaSipke, kObostrano, kGrckoSlovo, kUzengija,
          kRazmakSipki, kUkupnoNaCrtezu, kOznakaOplate, kFi);
constexpr auto kMreza = Spoji(kPozicija, kKomadaIOznakaMreze, kDuzinaTable, kKomentar, kObostrano,
                              kSirinaIPreklopiTable, kOpisPozicije, kFi);
// Meshes in cross section and their specifier.
constexpr auto kMrezaUPoprecnomPreseku =
    Spoji(kPozicija, kKomadaIOznakaMreze, kDuzinaTable, kKomentar, kSirinaIPreklopiTable, kOznakaOplate, kFi);
constexpr auto kSimbolPresekaIzvoriste = kLabela;
constexpr auto kSimbolPresekaOdrediste = Spoji(kLabela, TDeo<1>{{{eeskPrecnik, ZA_PREVOD(L"razmera")}}});
constexpr auto kMontArm = Spoji(kBrojSipki, kUkupnoIVrstaSipki, kDuzinaSerije, kKomentar, kObostrano,
                                kGrckoSlovo, kRazmakSipki, kDeltaLSipke, kOznakaOplate, kFi);

constexpr TDeo<10> kSpecProizvogjackeSipke{{
    {eeskPrecnik, ZA_PREVOD(L"precnik sipke")},
    {eeskTransportnaDuzina, ZA_PREVOD(L"transportna duzina sipke")},
    {eeskArmatura, ZA_PREVOD(L"vrsta armature")},
    {eeskBrojKomada, ZA_PREVOD(L"redni broj nacina secenja")},
    {eeskBrojPonavljanja, ZA_PREVOD(L"broj ponavljanja nacina secenja")},
    {eeskIskorisceno, ZA_PREVOD(L"iskoriscena duzina")},
    {eeskPozicija, ZA_PREVOD(L"postotak iskoriscene duzine")},
    {eeskNeiskorisceno, ZA_PREVOD(L"neiskoriscena duzina")},
    {eeskProcenatNeiskoriscenog, ZA_PREVOD(L"postotak neiskoriscene duzine")},
    {eeskSpecZnak, ZA_PREVOD(L"oznaka za fi")},
}};

// The table of each language, by its value.
const std::span<const SKodJezika> kTabele[ejskBrojJezika] = {
    kSipka,
    kSerija,
    kPoprecniPresek,
    kSpecifikatorSipka,
    kSpecifikatorSerija,
    kMreza,
    kMrezaUPoprecnomPreseku,
    kSimbolPresekaIzvoriste,
    kSimbolPresekaOdrediste,
    kMontArm,
    kSpecProizvogjackeSipke,
    kMrezaUPoprecnomPreseku,
};

// The four lists of one language class, each filled from the table on its first request.
class CListe
{
public:
    explicit CListe(std::span<const SKodJezika> tabela) : m_tabela(tabela) {}

    const OCArray<CString>& Opisi()
    {
        return Popuni(m_opisi, [](const SKodJezika& k) { return CString(k.opis); });
    }
    const OCArray<EEscSekvencaStilaKote>& Sekvence()
    {
        return Popuni(m_sekvence, [](const SKodJezika& k) { return k.kod; });
    }
    // Only % proposes an argument: the letter of the diameter sign.
    const OCArray<int>& Argumenti()
    {
        return Popuni(m_argumenti,
                      [](const SKodJezika& k) { return k.kod == eeskSpecZnak ? (int)L'c' : -1; });
    }
    const OCArray<EModifikacijaEscSekvence>& Modifikacije()
    {
        return Popuni(m_modifikacije, [](const SKodJezika& k) { return k.modifikacija; });
    }

private:
    template <class T, class F> const OCArray<T>& Popuni(OCArray<T>& lista, F vrednost)
    {
        if (lista.IsEmpty())
            for (const SKodJezika& k : m_tabela)
                lista.Add(vrednost(k));
        return lista;
    }

    std::span<const SKodJezika> m_tabela;
    OCArray<CString> m_opisi;
    OCArray<EEscSekvencaStilaKote> m_sekvence;
    OCArray<int> m_argumenti;
    OCArray<EModifikacijaEscSekvence> m_modifikacije;
};

template <EJezikStilaKote Jezik> CListe& Liste()
{
    static CListe liste(kTabele[Jezik]);
    return liste;
}

wchar_t MaloSlovo(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? (wchar_t)(c - L'A' + L'a') : c;
}

bool IstoSlovo(wchar_t a, wchar_t b)
{
    return MaloSlovo(a) == MaloSlovo(b);
}

CString Primeni(const CString& tekst, EModifikacijaEscSekvence modifikacija)
{
    CString rezultat = tekst;
    if (modifikacija == emesMalaSlova) rezultat.MakeLower();
    if (modifikacija == emesVelikaSlova) rezultat.MakeUpper();
    return rezultat;
}
} // namespace

template <EJezikStilaKote Jezik> const OCArray<CString>& TJezikStilaKote<Jezik>::DajOpise() const
{
    return Liste<Jezik>().Opisi();
}

template <EJezikStilaKote Jezik>
const OCArray<EEscSekvencaStilaKote>& TJezikStilaKote<Jezik>::DajEscapeSekvence() const
{
    return Liste<Jezik>().Sekvence();
}

template <EJezikStilaKote Jezik> const OCArray<int>& TJezikStilaKote<Jezik>::DajArgumente() const
{
    return Liste<Jezik>().Argumenti();
}

template <EJezikStilaKote Jezik>
const OCArray<EModifikacijaEscSekvence>& TJezikStilaKote<Jezik>::DajModifikacije() const
{
    return Liste<Jezik>().Modifikacije();
}

template class TJezikStilaKote<ejskSipka>;
template class TJezikStilaKote<ejskSerija>;
template class TJezikStilaKote<ejskPoprecniPresek>;
template class TJezikStilaKote<ejskSpecifikatorSipka>;
template class TJezikStilaKote<ejskSpecifikatorSerija>;
template class TJezikStilaKote<ejskMreza>;
template class TJezikStilaKote<ejskMrezaUPoprecnomPreseku>;
template class TJezikStilaKote<ejskSimbolPresekaIzvoriste>;
template class TJezikStilaKote<ejskSimbolPresekaOdrediste>;
template class TJezikStilaKote<ejskMontArm>;
template class TJezikStilaKote<ejskSpecProizvogjackeSipke>;
template class TJezikStilaKote<ejskSpecMrezeUPoprecnomPreseku>;

CTabeleJezikaKote::CTabeleJezikaKote()
{
    static const wchar_t* const kKodovi[eeskBrojSekvenci] = {
        L"p",  L"n", L"f",  L"a", L"L", L"c", L"+", L"g", L"u",  L"e",  L"zn", L"B", L"dL",
        L"dB", L"%", L"dT", L"k", L"i", L"s", L"h", L"w", L"mn", L"mx", L"m1", L"zd"};
    for (int kod = 0; kod < eeskBrojSekvenci; ++kod)
    {
        m_tekstovi[kod] = kKodovi[kod];
        m_argumenti[kod] = kod == eeskGrckoSlovo || kod == eeskSpecZnak ? 1 : 0;
    }

    for (auto& red : m_matrica)
        for (auto& modifikacija : red)
            modifikacija = emesBezPromene;
    for (int jezik = 0; jezik < ejskBrojJezika; ++jezik)
    {
        AJezikStilaKote* pJezik = AJezikStilaKote::Factory((EJezikStilaKote)jezik);
        const OCArray<EEscSekvencaStilaKote>& arrEscSekv = pJezik->DajEscapeSekvence();
        const OCArray<EModifikacijaEscSekvence>& arrMod = pJezik->DajModifikacije();
        S4_ASSERT((int)arrMod.GetSize() == (int)arrEscSekv.GetSize());
        for (int k = 0; k < arrEscSekv.GetSize(); ++k)
            m_matrica[jezik][arrEscSekv[k]] = arrMod[k];
        delete pJezik;
    }
}

const CTabeleJezikaKote& CTabeleJezikaKote::Objekat()
{
    return CObjektiStilaKote::Objekat().TabeleJezika();
}

EModifikacijaEscSekvence CTabeleJezikaKote::Modifikacija(EJezikStilaKote jezik,
                                                         EEscSekvencaStilaKote kod) const
{
    if (jezik < 0 || jezik >= ejskBrojJezika) return emesBezPromene;
    return m_matrica[jezik][kod];
}

CString CTabeleJezikaKote::IspisKoda(EJezikStilaKote jezik, EEscSekvencaStilaKote kod) const
{
    return Primeni(TekstKoda(kod), Modifikacija(jezik, kod));
}

AJezikStilaKote* AJezikStilaKote::Factory(EJezikStilaKote jezik)
{
    switch (jezik)
    {
    case ejskSipka:
        return new CJezikKoteSipka;
    case ejskSerija:
        return new CJezikKoteSerija;
    case ejskPoprecniPresek:
        return new CJezikKotePoprecniPresek;
    case ejskSpecifikatorSipka:
        return new CJezikKoteSpecifikatorSipka;
    case ejskSpecifikatorSerija:
        return new CJezikKoteSpecifikatorSerija;
    case ejskMreza:
        return new CJezikKoteMreza;
    case ejskMrezaUPoprecnomPreseku:
        return new CJezikKoteMrezaUPoprecnomPreseku;
    case ejskSimbolPresekaIzvoriste:
        return new CJezikKoteSimbolPresekaIzvoriste;
    case ejskSimbolPresekaOdrediste:
        return new CJezikKoteSimbolPresekaOdrediste;
    case ejskMontArm:
        return new CJezikKoteMontArm;
    case ejskSpecProizvogjackeSipke:
        return new CJezikKoteSpecProizvogjackeSipke;
    case ejskSpecMrezeUPoprecnomPreseku:
        return new CJezikKoteSpecMrezeUPoprecnomPreseku;
    default:
        return nullptr;
    }
}

bool AJezikStilaKote::TokenizujTekst(const CString& tekst, OCArray<CStavkaStilaKote>& stavke,
                                     OCArray<CString>& tekstovi, CString& greska) const
{
    stavke.RemoveAll();
    tekstovi.RemoveAll();
    greska.Empty();

    const CTabeleJezikaKote& tabele = CTabeleJezikaKote::Objekat();
    const OCArray<EEscSekvencaStilaKote>& kodovi = DajEscapeSekvence();
    enum
    {
        kPocetak,    // at the start or after a code
        kTekst,      // in literal text
        kPosleZnaka, // after "%"
        kDrugoSlovo, // after the first letter of a two-letter code
        kArgument,   // awaiting the argument of a code
    } stanje = kPocetak;
    CString bafer;
    EEscSekvencaStilaKote kodSaArgumentom = eeskNista;
    wchar_t prvoSlovo = 0;
    int pozicijaPretrage = 0;

    auto dodajTekst = [&]()
    {
        stavke.Add(CStavkaStilaKote(eeskTekst, (uint32_t)tekstovi.Add(bafer)));
        bafer.Empty();
    };
    auto neuspeh = [&](const CString& sekvenca, const wchar_t* razlog)
    {
        stavke.RemoveAll();
        tekstovi.RemoveAll();
        greska = sekvenca + L" - " + gPyLang.Do(razlog);
        return false;
    };

    for (int i = 0; i < tekst.GetLength(); ++i)
    {
        const wchar_t c = tekst[i];
        switch (stanje)
        {
        case kPocetak:
        case kTekst:
            if (c == L'%')
            {
                if (stanje == kTekst) dodajTekst();
                stanje = kPosleZnaka;
            }
            else
            {
                bafer += c;
                stanje = kTekst;
            }
            break;
        case kPosleZnaka:
        {
            int k = 0;
            while (k < kodovi.GetSize() && !IstoSlovo(tabele.TekstKoda(kodovi[k])[0], c))
                ++k;
            if (k == kodovi.GetSize())
            {
                bafer = CString(L'%') + c;
                stanje = kTekst;
            }
            else if (tabele.TekstKoda(kodovi[k]).GetLength() > 1)
            {
                prvoSlovo = c;
                pozicijaPretrage = k;
                stanje = kDrugoSlovo;
            }
            else if (tabele.BrojZnakovaArgumenta(kodovi[k]) > 0)
            {
                kodSaArgumentom = kodovi[k];
                stanje = kArgument;
            }
            else
            {
                stavke.Add(CStavkaStilaKote(kodovi[k], 0));
                stanje = kPocetak;
            }
            break;
        }
        case kDrugoSlovo:
        {
            int k = pozicijaPretrage;
            for (; k < kodovi.GetSize(); ++k)
            {
                const CString& kod = tabele.TekstKoda(kodovi[k]);
                if (kod.GetLength() > 1 && IstoSlovo(kod[0], prvoSlovo) && IstoSlovo(kod[1], c)) break;
            }
            if (k == kodovi.GetSize())
                return neuspeh(CString(L'%') + prvoSlovo + c, ZA_PREVOD(L"nepoznata escape sekvenca"));
            stavke.Add(CStavkaStilaKote(kodovi[k], 0));
            stanje = kPocetak;
            break;
        }
        case kArgument:
            if (kodSaArgumentom != eeskSpecZnak && c == L'%')
                return neuspeh(L"%" + tabele.TekstKoda(kodSaArgumentom),
                               ZA_PREVOD(L"nedostaje argument escape sekvence"));
            stavke.Add(CStavkaStilaKote(kodSaArgumentom, (uint32_t)c));
            stanje = kPocetak;
            break;
        }
    }

    switch (stanje)
    {
    case kTekst:
        dodajTekst();
        return true;
    case kPosleZnaka:
        return neuspeh(L"%", ZA_PREVOD(L"nezavrsena escape sekvenca"));
    case kDrugoSlovo:
        return neuspeh(CString(L'%') + prvoSlovo, ZA_PREVOD(L"nezavrsena escape sekvenca"));
    case kArgument:
        return neuspeh(L"%" + tabele.TekstKoda(kodSaArgumentom),
                       ZA_PREVOD(L"nedostaje argument escape sekvence"));
    default:
        return true;
    }
}

bool AJezikStilaKote::RekonstruisiTekst(EJezikStilaKote jezik, const OCArray<CStavkaStilaKote>& stavke,
                                        const OCArray<CString>& tekstovi, CString& tekst)
{
    const CTabeleJezikaKote& tabele = CTabeleJezikaKote::Objekat();
    for (const CStavkaStilaKote& stavka : stavke)
    {
        const EEscSekvencaStilaKote kod = stavka.DajKod();
        if (kod == eeskNista || kod == eeskBrojSekvenci) continue;
        if (kod == eeskTekst)
        {
            if (stavka.DajArgument() >= (uint32_t)tekstovi.GetSize()) return false;
            tekst += tekstovi[(int)stavka.DajArgument()];
            continue;
        }
        if (kod < 0 || kod >= eeskBrojSekvenci) return false;
        tekst += L"%" + tabele.IspisKoda(jezik, kod);
        if (tabele.BrojZnakovaArgumenta(kod) > 0) tekst += (wchar_t)(stavka.DajArgument() & 0xFFFF);
    }
    return true;
}

void AJezikStilaKote::EnumerisiEscapeSekvence(OCArray<CString>& sekvence, OCArray<CString>& opisi) const
{
    const CTabeleJezikaKote& tabele = CTabeleJezikaKote::Objekat();
    const EJezikStilaKote jezik = DajJezik();
    const OCArray<EEscSekvencaStilaKote>& kodovi = DajEscapeSekvence();
    const OCArray<CString>& opisiKodova = DajOpise();
    const OCArray<int>& argumenti = DajArgumente();
    sekvence.SetSize(kodovi.GetSize());
    opisi.SetSize(kodovi.GetSize());
    for (int i = 0; i < kodovi.GetSize(); ++i)
    {
        sekvence[i] = L"%" + tabele.IspisKoda(jezik, kodovi[i]);
        if (argumenti[i] != -1) sekvence[i] += (wchar_t)argumenti[i];
        opisi[i] = gPyLang.Do(opisiKodova[i]);
    }
}
