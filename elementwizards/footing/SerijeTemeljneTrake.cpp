// The strip footing's series records: their stored form and their series lines.
#include "elementwizards/footing/PodaciSerijaTemelja.h"

#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "hostcadsvc/ZapisPolja.h"

#include <vector>

namespace
{
constexpr int kVerzija = 1;
// The source the version warning names.
constexpr const char* kIzvor = "WizardTemeljnaTraka";

template <class S, class Op> bool PoljaUzn(S& s, Op& op)
{
    return op(s.m_dRastojanjePocetak) && op(s.m_dRastojanjeKraj) && op(s.m_strOblArm) && op(s.m_dPrecnik) &&
           op(s.m_dRazmak) && op(s.m_nBrojKomada) && op(s.m_nRezervisano) && op(s.m_bRezervisano);
}

template <class S, class Op> bool PoljaPoduzne(S& s, Op& op)
{
    return op(s.m_strOblArm) && op(s.m_dPrecnik) && op(s.m_dRazmak) && op(s.m_nBrojKomada) &&
           op(s.m_nUkupnoSipki) && op(s.m_dLs);
}

// One zone of a series line: its length and either its count or its spacing (drawing units).
struct SZona
{
    double duzina;
    bool brojKomada;
};

// A series line from start to end with the given height and kind, cut into the zones; each zone
// then gets count n or spacing e. False when the line cannot be made.
bool NapraviLiniju(CLinijaSerije& linija, const CTacka& pocetak, const CTacka& kraj, double visina,
                   EtipSerije vrsta, const std::vector<SZona>& zone, int n, double e)
{
    const CToler& tol = CToler::gDefltTol;
    if (!linija.SetDuz(CDuz(pocetak, kraj), CVektor::zVektor, tol)) return false;
    // Straight transverse bars have no height: the line keeps none and shows them cut.
    linija.SetDuzinaVisine(visina, vrsta, tol);
    linija.SetBrojKomadaNaSegmentu(0, 10);
    const int broj = static_cast<int>(zone.size());
    for (int k = 1; k < broj; ++k)
    {
        int novi = -1;
        if (!linija.DodajSegment(k - 1, novi, 0, tol)) return false;
    }
    if (broj > 1)
    {
        for (int k = 0; k < broj; ++k)
            linija.SetRazmakNaSegmentu(k, 1.0);
        for (int k = 0; k + 1 < broj; ++k)
            if (!linija.SetDuzinaSegmenta(k, zone[k].duzina, 0, 0, tol)) return false;
    }
    for (int k = 0; k < broj; ++k)
        if (zone[k].brojKomada)
            linija.SetBrojKomadaNaSegmentu(k, n);
        else
            linija.SetRazmakNaSegmentu(k, e);
    return true;
}

// All bars of the line: each segment's count less the end bars it does not own.
int UkupnoSipki(const CLinijaSerije& linija)
{
    const OCArray<CSegmentLinijeSerije>& segmenti = linija.GetSegmenteLS();
    if (segmenti.GetSize() == 1) return segmenti[0].GetBrojKomada();
    int ukupno = 0;
    for (int k = 0; k < segmenti.GetSize(); ++k)
        ukupno += segmenti[k].GetBrojKomada() - segmenti[k].GetBrojIskljucenihSipkiIzBroja();
    return ukupno;
}
} // namespace

int CPodaciSerijeUzn::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int CPodaciSerijeUzn::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return PoljaUzn(*this, op); });
}

int CPodaciSerijeUzn::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(
        filer, *this, kVerzija, [](CPodaciSerijeUzn& kopija, int, auto& op) { return PoljaUzn(kopija, op); },
        kIzvor, __LINE__);
}

bool CPodaciSerijeUzn::IzracunajLinijuSerije(double x0, double y0, double duzina, double visina,
                                             bool fiksniBroj, double u)
{
    if (!(u > 0)) return false;
    const double len = duzina - (m_dRastojanjePocetak + m_dRastojanjeKraj) / u;
    if (!CToler::Veci(len, 0.0, CToler::gDefltTol)) return false;
    CLinijaSerije linija;
    if (!NapraviLiniju(linija, CTacka(x0, y0, 0), CTacka(x0 + len, y0, 0), visina,
                       eKonstSerijaUPoduznomPreseku, {{len, fiksniBroj}}, m_nBrojKomada, m_dRazmak / u))
        return false;
    const CSegmentLinijeSerije& segment = linija.GetSegmenteLS()[0];
    m_nBrojKomada = segment.GetBrojKomada();
    m_dRazmak = segment.GetRazmak() * u;
    m_linijaSerije = linija;
    return true;
}

int CPodaciSerijePoduzne::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int CPodaciSerijePoduzne::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return PoljaPoduzne(*this, op); });
}

int CPodaciSerijePoduzne::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(
        filer, *this, kVerzija,
        [](CPodaciSerijePoduzne& kopija, int, auto& op) { return PoljaPoduzne(kopija, op); }, kIzvor,
        __LINE__);
}

bool CPodaciSerijePoduzne::IzracunajDonjuSeriju(const CTacka& pocetak, const CTacka& kraj, double levo,
                                                double sredina, double desno, double u)
{
    if (!(u > 0)) return false;
    const CToler& tol = CToler::gDefltTol;
    const bool imaLevo = !CToler::Jednaki(levo, 0.0, tol), imaDesno = !CToler::Jednaki(desno, 0.0, tol);
    // The zone under the wall keeps its count, the outer zones their spacing.
    std::vector<SZona> zone;
    if (imaLevo) zone.push_back({levo, false});
    zone.push_back({sredina, true});
    if (imaDesno) zone.push_back({desno, false});
    const int srednja = imaLevo ? 1 : 0;
    CLinijaSerije linija;
    if (!NapraviLiniju(linija, pocetak, kraj, 0.0, eKonstSerijaUPoprecnomPreseku, zone, m_nBrojKomada,
                       m_dRazmak / u))
        return false;
    const OCArray<CSegmentLinijeSerije>& segmenti = linija.GetSegmenteLS();
    m_nBrojKomada = segmenti[srednja].GetBrojKomada();
    if (zone.size() > 1) m_dRazmak = segmenti[srednja == 0 ? 1 : 0].GetRazmak() * u;
    m_nUkupnoSipki = UkupnoSipki(linija);
    m_linijaSerije = linija;
    return true;
}

bool CPodaciSerijePoduzne::IzracunajSerijuNaSegmentu(const CTacka& pocetak, const CTacka& kraj, double duzina,
                                                     bool fiksniBroj, double u)
{
    if (!(u > 0)) return false;
    CLinijaSerije linija;
    if (!NapraviLiniju(linija, pocetak, kraj, 0.0, eKonstSerijaUPoprecnomPreseku, {{duzina, fiksniBroj}},
                       m_nBrojKomada, m_dRazmak / u))
        return false;
    const CSegmentLinijeSerije& segment = linija.GetSegmenteLS()[0];
    m_nBrojKomada = m_nUkupnoSipki = segment.GetBrojKomada();
    m_dRazmak = segment.GetRazmak() * u;
    m_linijaSerije = linija;
    return true;
}
