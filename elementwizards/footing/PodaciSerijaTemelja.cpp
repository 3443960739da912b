/*
 * Stores the bar series of one footing direction and turns its three segments into a series line.
 * The calculation converts metres to drawing units, builds the line in a local object, and only
 * when every step has succeeded writes lengths, counts and spacings back to the segments. The
 * results therefore replace the inputs, and a later call starts from them.
 */
#include "elementwizards/footing/PodaciSerijaTemelja.h"

#include "elementwizards/framework/BajtZastavica.h"
#include "geometryzvx/primitives/Duz.h"
#include "hostcadsvc/ZapisPolja.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr int kVerzijaSerije = 1;
// The source the version warning names.
constexpr const char* kIzvor = "WizardTemeljnaStopa";

template <class S, class Op> bool PoljaSegmenta(S& s, Op& op)
{
    // The same list serves writing, where s is const, and reading, so both keep one field order.
    return op(s.m_dDuzina) && op(s.m_strOznaka) && op(s.m_dPrecnik) && op(s.m_dRazmak) &&
           op(s.m_nBrojSipki) && op(s.m_nIskljuceno) && BajtZastavica(op, s.m_bProcentualno);
}

template <class S, class Op> bool PoljaSerije(S& s, Op& op)
{
    // All three segments are stored, even those without a length, so the layout does not depend on
    // which take part.
    return BajtZastavica(op, s.m_bGlavna) && op(s.m_segmenti[0]) && op(s.m_segmenti[1]) &&
           op(s.m_segmenti[2]);
}
} // namespace

int CPodaciSegmentaSerije::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int CPodaciSegmentaSerije::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzijaSerije, [&](auto& op) { return PoljaSegmenta(*this, op); });
}

int CPodaciSegmentaSerije::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(
        filer, *this, kVerzijaSerije,
        [](CPodaciSegmentaSerije& kopija, int, auto& op) { return PoljaSegmenta(kopija, op); }, kIzvor,
        __LINE__);
}

int CPodaciTriSegmentaSerije::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int CPodaciTriSegmentaSerije::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzijaSerije, [&](auto& op) { return PoljaSerije(*this, op); });
}

int CPodaciTriSegmentaSerije::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(
        filer, *this, kVerzijaSerije,
        [](CPodaciTriSegmentaSerije& kopija, int, auto& op) { return PoljaSerije(kopija, op); }, kIzvor,
        __LINE__);
}

void CPodaciTriSegmentaSerije::PostaviSegment(int k, double duzina, const CString& oznaka, double precnik,
                                              double razmak, int brojSipki, int iskljuceno, bool procentualno)
{
    if (k < 1 || k > 3) return;
    CPodaciSegmentaSerije& s = m_segmenti[k - 1];
    s.m_dDuzina = duzina;
    s.m_strOznaka = oznaka;
    s.m_dPrecnik = precnik;
    s.m_dRazmak = razmak;
    s.m_nBrojSipki = brojSipki;
    s.m_nIskljuceno = iskljuceno;
    s.m_bProcentualno = procentualno;
}

double CPodaciTriSegmentaSerije::DajNajveciPrecnik() const
{
    // The first segment counts without a length test. Diameters 12, 16 and 20 with lengths 1.2, 0
    // and 0.9 give 20, since the second segment is passed over.
    double d = m_segmenti[0].m_dPrecnik;
    for (int i = 1; i < 3; ++i)
        if (CToler::Veci(m_segmenti[i].m_dDuzina, 0.0, CToler::gDefltTol) &&
            CToler::Veci(m_segmenti[i].m_dPrecnik, d, CToler::gDefltTol))
            d = m_segmenti[i].m_dPrecnik;
    return d;
}

CString CPodaciTriSegmentaSerije::DajOznakuReprezenta() const
{
    const double d = DajNajveciPrecnik();
    for (int i = 0; i < 2; ++i)
        if (CToler::Jednaki(m_segmenti[i].m_dPrecnik, d, CToler::gDefltTol)) return m_segmenti[i].m_strOznaka;
    // The largest diameter comes from one of the three segments, so when neither of the first two
    // matches, it is the third's.
    return m_segmenti[2].m_strOznaka;
}

bool CPodaciTriSegmentaSerije::IzracunajLinijuSerije(double x0, double y0, double pocetak, double kraj,
                                                     double visina, int orijentacija, bool fiksniBroj,
                                                     double u)
{
    const CToler& tol = CToler::gDefltTol;
    if (u <= 0) return false;
    // The segments that take part, in order: the first always, the others when they have a length.
    std::vector<int> delovi{0};
    // A length of exactly 0 leaves a segment out. A negative one gets in and then fails the room
    // test below.
    for (int i = 1; i < 3; ++i)
        if (m_segmenti[i].m_dDuzina != 0.0) delovi.push_back(i);
    const int n = static_cast<int>(delovi.size());
    double ukupno = 0.0;
    std::vector<double> duzine(n);
    for (int k = 0; k < n; ++k)
    {
        const double L = m_segmenti[delovi[k]].m_dDuzina / u;
        ukupno += L;
        // The start offset shortens the first part and the end offset the last; a single part
        // loses both. Lengths 0.6, 0.8 and 0.6 with u = 0.01 and offsets of 5 give 55, 80 and 55,
        // and ukupno is 200.
        duzine[k] = L - (k == 0 ? pocetak : 0.0) - (k == n - 1 ? kraj : 0.0);
        // A segment shortened to nothing by an offset leaves the bars no room.
        if (duzine[k] <= 0) return false;
    }

    const CTacka A(x0, y0, 0);
    // The end is measured from the origin and not from the start point, so the line matches the
    // sum of the parts only when its start coordinate equals pocetak: 195 - 5 = 190 = 55 + 80 +
    // 55.
    const CTacka B = orijentacija == 0 ? CTacka(ukupno - kraj, y0, 0) : CTacka(x0, ukupno - kraj, 0);
    CLinijaSerije linija;
    if (!linija.SetDuz(CDuz(A, B), CVektor::zVektor, tol) ||
        !linija.SetDuzinaVisine(visina, eKonstSerijaUPoduznomPreseku, tol))
        return false;
    linija.SetBrojKomadaNaSegmentu(0, 10);
    for (int k = 1; k < n; ++k)
    {
        int novi = -1;
        if (!linija.DodajSegment(k - 1, novi, 0, tol)) return false;
    }
    // A provisional spacing while the lengths are set; the loop after next gives each segment its
    // real count or spacing.
    for (int k = 0; k < n; ++k)
        linija.SetRazmakNaSegmentu(k, 1.0);
    // The last segment gets no length of its own: it ends where the line ends and takes the rest,
    // 190 - 55 - 80 = 55.
    for (int k = 0; k + 1 < n; ++k)
        if (!linija.SetDuzinaSegmenta(k, duzine[k], 0, 0, tol)) return false;
    for (int k = 0; k < n; ++k)
    {
        const CPodaciSegmentaSerije& s = m_segmenti[delovi[k]];
        if (fiksniBroj)
            linija.SetBrojKomadaNaSegmentu(k, s.m_nBrojSipki);
        else
            linija.SetRazmakNaSegmentu(k, s.m_dRazmak / u);
    }

    // Every failing return lies above this point, so the members may change from here on. The
    // input lengths are saved because the loop clears them, and segments that took no part keep
    // length and counts of 0 but retain their item, diameter and spacing.
    const double duzineUlaz[3] = {m_segmenti[0].m_dDuzina, m_segmenti[1].m_dDuzina, m_segmenti[2].m_dDuzina};
    for (int i = 0; i < 3; ++i)
    {
        CPodaciSegmentaSerije& s = m_segmenti[i];
        s.m_dDuzina = 0.0;
        s.m_nBrojSipki = 0;
        s.m_nIskljuceno = 0;
    }
    // A value the line kept (up to the rounding of the way to drawing units and back) stays as
    // the data held it, so that computing again changes nothing stored.
    const auto vrati = [](double staro, double novo)
    { return std::abs(novo - staro) <= 1e-12 * std::max(1.0, std::abs(staro)) ? staro : novo; };
    // The offsets taken off before are added back, so the first segment returns to (55 + 5) * 0.01
    // = 0.6. The spacing was not cleared above, so it still holds the input that vrati compares
    // with.
    for (int k = 0; k < n; ++k)
    {
        CPodaciSegmentaSerije& s = m_segmenti[delovi[k]];
        const CSegmentLinijeSerije& segment = linija.GetSegmenteLS()[k];
        s.m_dDuzina = vrati(
            duzineUlaz[delovi[k]],
            (linija.GetDuzinaSegmenta(k, 0, tol) + (k == 0 ? pocetak : 0.0) + (k == n - 1 ? kraj : 0.0)) * u);
        s.m_nBrojSipki = segment.GetBrojKomada();
        s.m_nIskljuceno = segment.GetBrojIskljucenihSipkiIzBroja();
        s.m_dRazmak = vrati(s.m_dRazmak, segment.GetRazmak() * u);
    }
    m_linijaSerije = linija;
    return true;
}
