#include "entitystore/BamTecPodaciZaIspis.h"
#include "entitystore/FajlBaze.h"
#include "coresvc/FileUtil.h"
#include "coresvc/FilerUser.h"
#include "coresvc/Path.h"

#include <utility>

namespace
{
const wchar_t* const kNazivi[CBamTecPodaciZaIspis::kBrojPodataka] = {
    L"Naziv projekta",
    L"Broj projekta",
    L"Investitor",
    L"Lokacija",
    L"Objekat",
    L"Deo objekta",
    L"Etaza",
    L"Napomena",
    L"Projektant",
    L"Adresa projektanta",
    L"Telefon projektanta",
    L"Odgovorni projektant",
    L"Broj licence",
    L"Crtao",
    L"Kontrolisao",
    L"Datum projekta",
    L"Izvodjac",
    L"Adresa izvodjaca",
    L"Telefon izvodjaca",
    L"Rukovodilac gradilista",
    L"Broj ugovora",
    L"Broj narudzbe",
    L"Datum isporuke",
    L"Mesto isporuke",
    L"Proizvodjac",
    L"Adresa proizvodjaca",
    L"Telefon proizvodjaca",
    L"Pogon",
    L"Masina",
    L"Serija",
    L"Oznaka naloga",
    L"Napomena proizvodjaca",
    L"Oznaka plana",
    L"Revizija",
};

// The list of the file: its version, the count, then the sets.
class CListaPodataka : public CFilerUser
{
public:
    static const int Verzija = 1;
    explicit CListaPodataka(OCArray<CBamTecPodaciZaIspis>& lista) : m_lista(lista) {}

    int ToFiler(AFiler& filer) const override
    {
        return CZapisPolja::UFiler(filer, Verzija,
                                   [this](auto& pisac) { return Polja(std::as_const(m_lista), pisac); });
    }
    int ToFiler2005(AFiler& filer) const override { return ToFiler(filer); }
    int FromFiler(AFiler& filer) override
    {
        return CZapisPolja::IzFilera(
            filer, m_lista, Verzija,
            [](OCArray<CBamTecPodaciZaIspis>& l, int, auto& citac) { return Polja(l, citac); }, __FILE__,
            __LINE__);
    }

private:
    template <class L, class Op> static bool Polja(L& lista, Op& op)
    {
        return CZapisPolja::Niz(op, lista, [&op](auto& p) { return CBamTecPodaciZaIspis::Polja(p, op); });
    }

    OCArray<CBamTecPodaciZaIspis>& m_lista;
};

CFajlBaze& Fajl()
{
    static CFajlBaze fajl;
    return fajl;
}
} // namespace

int CBamTecPodaciZaIspis::BrojStavki(int grupa)
{
    return grupa >= 0 && grupa < 4 ? 8 : grupa == 4 ? 2 : 0;
}

int CBamTecPodaciZaIspis::Indeks(int grupa, int stavka)
{
    return stavka >= 0 && stavka < BrojStavki(grupa) ? grupa * 8 + stavka : -1;
}

CString CBamTecPodaciZaIspis::DajPodatak(int grupa, int stavka) const
{
    const int i = Indeks(grupa, stavka);
    return i >= 0 ? m_podaci[i] : CString();
}

bool CBamTecPodaciZaIspis::DozvoljenTekst(const CString& tekst)
{
    for (int i = 0; i < tekst.GetLength(); ++i)
        if ((unsigned)tekst[i] > 255) return false;
    return true;
}

bool CBamTecPodaciZaIspis::PostaviPodatak(int grupa, int stavka, const CString& tekst)
{
    const int i = Indeks(grupa, stavka);
    if (i < 0 || !DozvoljenTekst(tekst)) return false;
    m_podaci[i] = tekst;
    return true;
}

CString CBamTecPodaciZaIspis::DajNazivZaIspis(int grupa, int stavka)
{
    const int i = Indeks(grupa, stavka);
    return i >= 0 ? CString(kNazivi[i]) : CString();
}

bool CBamTecPodaciZaIspis::Jednaki(const CBamTecPodaciZaIspis& p) const
{
    for (int i = 0; i < kBrojPodataka; ++i)
        if (m_podaci[i] != p.m_podaci[i]) return false;
    return true;
}

CString CBamTecPodaciZaIspis::ImeFajla()
{
    return GetLocalPath() + L"Stavrix7.$btc";
}

bool CBamTecPodaciZaIspis::Ucitaj(OCArray<CBamTecPodaciZaIspis>& lista)
{
    return Ucitaj(lista, ImeFajla());
}

bool CBamTecPodaciZaIspis::Snimi(const OCArray<CBamTecPodaciZaIspis>& lista)
{
    return Snimi(lista, ImeFajla());
}

bool CBamTecPodaciZaIspis::Ucitaj(OCArray<CBamTecPodaciZaIspis>& lista, const CString& path)
{
    if (!file_util::Exist(path))
    {
        lista.RemoveAll();
        Fajl().PosleCitanja(path, true);
        return true;
    }
    OCArray<CBamTecPodaciZaIspis> procitana;
    CListaPodataka fajl(procitana);
    const bool procitan = fajl.LoadFromFile(path);
    Fajl().PosleCitanja(path, procitan);
    if (procitan) lista = procitana;
    return procitan;
}

bool CBamTecPodaciZaIspis::Snimi(const OCArray<CBamTecPodaciZaIspis>& lista, const CString& path)
{
    if (!Fajl().SmeSeSnimiti(path)) return false;
    OCArray<CBamTecPodaciZaIspis> kopija(lista);
    return CListaPodataka(kopija).SaveToFile(path);
}
