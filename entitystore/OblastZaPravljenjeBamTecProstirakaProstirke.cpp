// The carpets of a BAMTEC area: forming them of the bars of a direction, their unrolling sides,
// binding strips and element numbers.
#include "entitystore/BaseManager.h"
#include "entitystore/NizkaOsaPravca.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Oplata.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace
{
// Slack on the limit comparisons, so that a width, mass or gap lying exactly on its limit is not
// refused through rounding.
constexpr double kEps = 1e-6;

// A row of bars at one coordinate across the direction (the direction's frame).
struct SRed
{
    // The y of the row's first bar; it stays put while later bars join.
    double y = 0;
    double xMin = 0;
    double xMax = 0;
    // Stays 0 when Redovi is given no masses.
    double masa = 0;
    // The longest single bar, not the extent of the row: bars over x 0..4 and 5..11 give 6, while
    // xMax - xMin is 11.
    double najduza = 0;
    std::vector<int> sipke;
};

using Sipke = OCArray<CDobijeneSipkePravca::SSipka>;

// The rows of the given bars in rising y, bars within a row in rising x; bars within the row
// tolerance (drawing units) of a row's first bar join it.
std::vector<SRed> Redovi(const Sipke& sipke, const std::vector<int>& indeksi, const CTransform2d& t,
                         double tolReda, const std::vector<double>& masaPoJedinici)
{
    struct SKomad
    {
        int i;
        double y, x1, x2;
    };
    std::vector<SKomad> komadi;
    komadi.reserve(indeksi.size());
    for (int i : indeksi)
    {
        CTacka2d a = sipke[i].pocetak, b = sipke[i].kraj;
        a.Transformisi(t);
        b.Transformisi(t);
        // The mean y lets a slightly tilted bar count as lying in one row, and the ordered x
        // values make the result independent of the end a bar was drawn from.
        komadi.push_back(
            {i, (a.GetY() + b.GetY()) / 2, std::min(a.GetX(), b.GetX()), std::max(a.GetX(), b.GetX())});
    }
    // With y rising, a bar can only join the row opened last or start a new one, so one pass is
    // enough.
    std::sort(komadi.begin(), komadi.end(),
              [](const SKomad& a, const SKomad& b) { return a.y != b.y ? a.y < b.y : a.x1 < b.x1; });
    std::vector<SRed> redovi;
    for (const SKomad& k : komadi)
    {
        // Measured from the row's first bar, not from the previous one, so a row cannot creep:
        // with a tolerance of 5, bars at y 0, 4 and 8 give the rows {0, 4} and {8}.
        if (redovi.empty() || k.y - redovi.back().y > tolReda)
        {
            redovi.emplace_back();
            redovi.back().y = k.y;
            redovi.back().xMin = k.x1;
            redovi.back().xMax = k.x2;
        }
        SRed& r = redovi.back();
        r.xMin = std::min(r.xMin, k.x1);
        r.xMax = std::max(r.xMax, k.x2);
        r.najduza = std::max(r.najduza, k.x2 - k.x1);
        const int n = sipke[k.i].nizka;
        // A band beyond the table adds no mass; callers that need only the geometry pass an empty
        // table.
        if (n < (int)masaPoJedinici.size()) r.masa += (k.x2 - k.x1) * masaPoJedinici[n];
        r.sipke.push_back(k.i);
    }
    return redovi;
}

// The mass per drawing unit of each band's bars (0 for a steel or item the standard lacks).
std::vector<double> MasePoJedinici(const OCArray<CNizkaOsaPravca>& nizke, const CPropis& propis, double u)
{
    std::vector<double> mase(nizke.GetSize(), 0.0);
    // The factor u (metres per drawing unit) lets Redovi multiply a length in drawing units
    // directly: 0.9 kg/m at u = 0.001 becomes 0.0009 per unit.
    for (int n = 0; n < nizke.GetSize(); ++n)
        mase[n] = u * CDobijeneSipkePravca::DajMasuPoMetru(propis, nizke[n]);
    return mase;
}

// Drops indices at or past the current bar count, because Redovi indexes the bars without
// checking.
std::vector<int> IndeksiBamTeca(const CBamTecProstirka& b, int brojSipaka)
{
    std::vector<int> v;
    const CArray<int, int>& indeksi = b.DajNizIndeksovSipaka();
    for (int k = 0; k < indeksi.GetSize(); ++k)
        if (indeksi[k] < brojSipaka) v.push_back(indeksi[k]);
    return v;
}

// Projects p on the line a-b and clamps the foot to the segment; with a and b equal, t stays 0 and
// the result is the distance to a.
double OdstojanjeTackeDoDuzi(const CTacka2d& p, const CTacka2d& a, const CTacka2d& b)
{
    const double dx = b.GetX() - a.GetX(), dy = b.GetY() - a.GetY();
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.GetX() - a.GetX()) * dx + (p.GetY() - a.GetY()) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.GetX() - a.GetX() - t * dx, p.GetY() - a.GetY() - t * dy);
}

// Cross product of o-a and o-b: positive when b lies to the left of the direction from o to a, 0
// when the three are collinear.
double Vektorski(const CTacka2d& o, const CTacka2d& a, const CTacka2d& b)
{
    return (a.GetX() - o.GetX()) * (b.GetY() - o.GetY()) - (a.GetY() - o.GetY()) * (b.GetX() - o.GetX());
}

// True only for a proper crossing. Segments that merely touch or overlap give false here, and
// OdstojanjeDuzi then gets their 0 from the end point distances.
bool SeSeku(const CTacka2d& a, const CTacka2d& b, const CTacka2d& c, const CTacka2d& d)
{
    const double d1 = Vektorski(c, d, a), d2 = Vektorski(c, d, b), d3 = Vektorski(a, b, c),
                 d4 = Vektorski(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

double OdstojanjeDuzi(const CTacka2d& a, const CTacka2d& b, const CTacka2d& c, const CTacka2d& d)
{
    // Has to come first: the end points of two crossing segments all lie off the other segment, so
    // the minimum below would be above 0.
    if (SeSeku(a, b, c, d)) return 0;
    return std::min({OdstojanjeTackeDoDuzi(a, c, d), OdstojanjeTackeDoDuzi(b, c, d),
                     OdstojanjeTackeDoDuzi(c, a, b), OdstojanjeTackeDoDuzi(d, a, b)});
}

// Whether p lies inside the closed polyline of the nodes.
bool Unutar(const CTacka2d& p, const CPoliLinija2d& l)
{
    // Even-odd count of the edges to the right of p. The strict comparison on both ends counts a
    // shared node once and skips horizontal edges, which also keeps the divisor from being 0.
    bool unutra = false;
    const int n = l.BrojCvorova();
    for (int i = 0, j = n - 1; i < n; j = i++)
    {
        const CTacka2d a = l.GetCvor(i), b = l.GetCvor(j);
        if ((a.GetY() > p.GetY()) != (b.GetY() > p.GetY()) &&
            p.GetX() < (b.GetX() - a.GetX()) * (p.GetY() - a.GetY()) / (b.GetY() - a.GetY()) + a.GetX())
            unutra = !unutra;
    }
    return unutra;
}

// The distance of the bar a-b from the polyline (0 when it crosses it or lies inside it, closed).
double OdstojanjeOdLinije(const CTacka2d& a, const CTacka2d& b, const CPoliLinija2d& l, bool zatvorena)
{
    const int n = l.BrojCvorova();
    // A line without nodes is infinitely far for practical purposes, so it blocks nothing.
    if (n == 0) return 1e300;
    // One end inside is enough; a bar with both ends outside that runs through the outline crosses
    // an edge and gets 0 from the loop below.
    if (zatvorena && (Unutar(a, l) || Unutar(b, l))) return 0;
    double d = n == 1 ? OdstojanjeTackeDoDuzi(l.GetCvor(0), a, b) : 1e300;
    for (int i = 0; i + 1 < n; ++i)
        d = std::min(d, OdstojanjeDuzi(a, b, l.GetCvor(i), l.GetCvor(i + 1)));
    // The closing edge; with two nodes it would only repeat the single edge.
    if (zatvorena && n > 2) d = std::min(d, OdstojanjeDuzi(a, b, l.GetCvor(n - 1), l.GetCvor(0)));
    return d;
}

using Interval = std::pair<double, double>;

// The y range of the vertical line at x within d of the segment a-b (empty: first > second).
Interval UKapsuli(double x, const CTacka2d& a, const CTacka2d& b, double d)
{
    // Starts reversed, which is the empty range. The shape is convex (two discs joined by a
    // rectangle), so the vertical line cuts it in one piece and the outermost hits describe it
    // fully.
    Interval r{1e300, -1e300};
    auto dodaj = [&](double lo, double hi)
    {
        r.first = std::min(r.first, lo);
        r.second = std::max(r.second, hi);
    };
    for (const CTacka2d& c : {a, b})
    {
        const double dx = x - c.GetX();
        if (std::abs(dx) < d)
        {
            // Half the chord of the end disc: d = 5 and dx = 3 give h = 4.
            const double h = std::sqrt(d * d - dx * dx);
            dodaj(c.GetY() - h, c.GetY() + h);
        }
    }
    const double ux = b.GetX() - a.GetX(), uy = b.GetY() - a.GetY(), l = std::hypot(ux, uy);
    if (l <= 0) return r;
    const double nx = -uy / l * d, ny = ux / l * d;
    // The rectangle's corners, the segment's ends shifted by d to both sides along the normal.
    const CTacka2d k[4] = {CTacka2d(a.GetX() + nx, a.GetY() + ny), CTacka2d(b.GetX() + nx, b.GetY() + ny),
                           CTacka2d(b.GetX() - nx, b.GetY() - ny), CTacka2d(a.GetX() - nx, a.GetY() - ny)};
    for (int i = 0; i < 4; ++i)
    {
        const CTacka2d &c = k[i], &e = k[(i + 1) % 4];
        // A vertical rectangle edge can be skipped, since its two corners are also ends of the
        // neighbouring edges and are added there.
        if ((c.GetX() - x) * (e.GetX() - x) > 0 || c.GetX() == e.GetX()) continue;
        const double y = c.GetY() + (x - c.GetX()) * (e.GetY() - c.GetY()) / (e.GetX() - c.GetX());
        dodaj(y, y);
    }
    return r;
}

// The y ranges of the vertical line at x inside the closed outline or within d of it.
void ZauzetoPrepreku(double x, const std::vector<CTacka2d>& k, double d, std::vector<Interval>& zauzeto)
{
    const size_t n = k.size();
    std::vector<double> preseci;
    for (size_t i = 0; i < n; ++i)
    {
        const CTacka2d &a = k[i], &b = k[(i + 1) % n];
        const Interval c = UKapsuli(x, a, b, d);
        // Drops empty ranges and those of a single point.
        if (c.first < c.second) zauzeto.push_back(c);
        if ((a.GetX() > x) != (b.GetX() > x))
            preseci.push_back(a.GetY() + (x - a.GetX()) * (b.GetY() - a.GetY()) / (b.GetX() - a.GetX()));
    }
    // A closed outline is crossed an even number of times, so sorted crossings pair up into the
    // inside spans: 2, 5, 8, 9 give 2..5 and 8..9. The ranges added may overlap; the caller merges
    // them.
    std::sort(preseci.begin(), preseci.end());
    for (size_t i = 0; i + 1 < preseci.size(); i += 2)
        zauzeto.push_back({preseci[i], preseci[i + 1]});
}
} // namespace

// Each zone has its own flag for which of its two directions lies lower: set gives the zone's
// first direction, clear the second.
int COblastZaPravljenjeBamTecProstiraka::DajDonjiPravacZone(int donjaZona) const
{
    const int x = donjaZona ? m_bXPravacJeDonji : m_bXPravacJeDonjiUGornjojZoni;
    return (donjaZona ? eppDonjaZonaPravac1 : eppGornjaZonaPravac1) + (x ? 0 : 1);
}

// Recomputes the bars of the direction, gathers them into rows and packs the rows greedily in
// rising y into carpets, then numbers and stores these. A row that breaks a limit on its own still
// gets a carpet, marked with an error flag.
bool COblastZaPravljenjeBamTecProstiraka::OdrediDobSipkeBamTecePravca(int pravac, const CPropis& propis,
                                                                      double u,
                                                                      const OCArray<CTacka2d>* stareTezista,
                                                                      const CId& oplata, const CToler& tol)
{
    if (pravac < 0 || pravac >= eppBrojPravaca || u <= 0) return false;
    OdrediDobSipkePravca(pravac, propis, u, tol);
    CDobijeneSipkePravca& dobijene = m_sipke[pravac];
    const Sipke& sipke = dobijene.DajSipke();
    const CTransform2d t = DajTransformZaPrelazUPov2dOsnove(pravac);
    std::vector<int> sve(sipke.GetSize());
    std::iota(sve.begin(), sve.end(), 0);
    const std::vector<SRed> redovi = Redovi(sipke, sve, t, kTolerancijaReda / u,
                                            MasePoJedinici(m_pravci[pravac].DajNizNizkiOsa(), propis, u));
    const double tx = tol.GetTackaToler();
    OCArray<CBamTecProstirka> bamteci;
    CArray<int, int> indeksi;
    size_t prvi = 0;
    double masa = 0;
    int greska = 0;
    // Closes the carpet of rows prvi up to but not including kraj and resets the running state;
    // with no rows pending it adds nothing, which makes the final call harmless for a direction
    // without bars.
    auto zavrsi = [&](size_t kraj)
    {
        if (kraj == prvi) return;
        // Only a carpet of a single row can be over the limit here, because the joining test
        // refuses a row that would push the sum past it.
        if (masa > kNajvecaMasaBamTeca + kEps) greska |= CBamTecProstirka::egPrevelikaMasa;
        CBamTecProstirka b;
        b.PostaviNizIndeksovSipaka(indeksi);
        b.PostaviGresku(greska);
        bamteci.Add(b);
        indeksi.RemoveAll();
        prvi = kraj;
        masa = 0;
        greska = 0;
    };
    for (size_t r = 0; r < redovi.size(); ++r)
    {
        const SRed& red = redovi[r];
        if (r > prvi)
        {
            const SRed& pre = redovi[r - 1];
            // A row joins only if the width from the carpet's first row, the total mass and the
            // gap to the previous row stay within limits and the two rows overlap in x by more
            // than the tolerance.
            const bool pridruzi = (red.y - redovi[prvi].y) * u <= kNajvecaSirinaBamTeca + kEps &&
                                  masa + red.masa <= kNajvecaMasaBamTeca + kEps &&
                                  (red.y - pre.y) * u <= kNajveciRazmakRedova + kEps &&
                                  std::min(red.xMax, pre.xMax) - std::max(red.xMin, pre.xMin) > tx;
            if (!pridruzi)
                zavrsi(r);
            else if ((red.y - pre.y) * u < kNajmanjiRazmakRedova - kEps)
                greska |= CBamTecProstirka::egMaliRazmak;
        }
        // Tested after a possible zavrsi, so that the flag lands on the carpet which takes this
        // row.
        if (red.najduza * u > kNajduzaSipkaBamTeca + kEps) greska |= CBamTecProstirka::egSipkaPreduga;
        for (int i : red.sipke)
            indeksi.Add(i);
        masa += red.masa;
    }
    zavrsi(redovi.size());

    if (stareTezista && stareTezista->GetSize() > 0)
    {
        // The first point given must already be in the direction's frame, as only the area is
        // transformed. If it lies nearer the area's upper y edge, the order is reversed and
        // numbering starts there: area 0..10 and y 8 give 2 < 8, so reversed; a tie keeps the
        // order.
        CPovrsina2d oblast = m_oblast.GetPovrsina2d();
        oblast.Transformisi(t);
        const CGabarit2d g = oblast.GetGabarit();
        const double y = (*stareTezista)[0].GetY();
        if (!g.IsEmptyPoY() && std::abs(g.GetMaxTeme().GetY() - y) < std::abs(y - g.GetMinTeme().GetY()))
            for (int i = 0, j = bamteci.GetSize() - 1; i < j; ++i, --j)
                std::swap(bamteci[i], bamteci[j]);
    }

    int prviBroj = 1;
    if (!oplata.IsNull())
    {
        CBaseManager mgr(database());
        S4Object* o = mgr.getobjR(oplata);
        if (auto* op = dynamic_cast<const COplata*>(o))
        {
            const int donja = pravac >= eppDonjaZonaPravac1;
            int redni = 0;
            // Passing this area's own id stops the count at this direction's place, so carpets
            // numbered later do not shift the start.
            prviBroj = op->DajPocetniBrojBamTecaZaNovuOblast(donja, DajDonjiPravacZone(donja) == pravac,
                                                             objectId(), redni);
        }
        mgr.closeobj(o);
    }
    for (int i = 0; i < bamteci.GetSize(); ++i)
        bamteci[i].PostaviSerialElementNo(prviBroj + i);
    dobijene.PostaviNizDobijenihBamTecov(bamteci);
    dobijene.PostaviSracunatiBamTeci(1);
    return true;
}

// Sets prvi and drugi to 1 when the first or last row in y is clear of obstacles. False means bad
// arguments or a carpet without bars; true with both at 0 means that both sides are blocked.
bool COblastZaPravljenjeBamTecProstiraka::OdrediSlobodnePravceZaOdmotavanje(int pravac, int i, int& prvi,
                                                                            int& drugi, double u,
                                                                            const CToler& tol) const
{
    prvi = drugi = 0;
    if (pravac < 0 || pravac >= eppBrojPravaca || u <= 0) return false;
    const CDobijeneSipkePravca& dobijene = m_sipke[pravac];
    if (i < 0 || i >= dobijene.DajNizDobijenihBamTecov().GetSize()) return false;
    const Sipke& sipke = dobijene.DajSipke();
    const std::vector<SRed> redovi =
        Redovi(sipke, IndeksiBamTeca(dobijene.DajNizDobijenihBamTecov()[i], sipke.GetSize()),
               DajTransformZaPrelazUPov2dOsnove(pravac), kTolerancijaReda / u, {});
    if (redovi.empty()) return false;
    auto slobodan = [&](const SRed& red)
    {
        for (int p = 0; p < m_prepreke.GetSize(); ++p)
        {
            const CKonturaPrepreke& k = m_prepreke[p];
            // Obstacles not set for this direction and those of kind evpRupa do not block
            // unrolling.
            if (!k.JeLiOdabranPravac(pravac) || k.DajVrstuPrepreke() == CKonturaPrepreke::evpRupa) continue;
            const bool zatvorena = k.JeLiZatvorena();
            const CPoliLinija2d& l =
                zatvorena ? *k.DajProsirenuKonturu().GetKontura() : k.DajPoli2dZadateIvice();
            // One bar too near is enough to block the whole row. Bars and outlines are compared
            // untransformed, unlike in DajVezneTrakeBamTeca.
            for (int s : red.sipke)
                if (OdstojanjeOdLinije(sipke[s].pocetak, sipke[s].kraj, l, zatvorena) * u <
                    kSlobodnoOdPrepreke - tol.GetTackaToler())
                    return 0;
        }
        return 1;
    };
    prvi = slobodan(redovi.front());
    drugi = slobodan(redovi.back());
    return true;
}

void COblastZaPravljenjeBamTecProstiraka::DajVezneTrakeBamTeca(int pravac, int i, double u,
                                                               OCArray<CDuz2d>& trake) const
{
    trake.RemoveAll();
    if (pravac < 0 || pravac >= eppBrojPravaca || u <= 0) return;
    const CDobijeneSipkePravca& dobijene = m_sipke[pravac];
    if (i < 0 || i >= dobijene.DajNizDobijenihBamTecov().GetSize()) return;
    const CTransform2d t = DajTransformZaPrelazUPov2dOsnove(pravac);
    const std::vector<SRed> redovi =
        Redovi(dobijene.DajSipke(),
               IndeksiBamTeca(dobijene.DajNizDobijenihBamTecov()[i], dobijene.DajSipke().GetSize()), t,
               kTolerancijaReda / u, {});
    if (redovi.empty()) return;
    // Narrowed to the x range shared by all rows, so that a strip meets each row's extent: 0..10
    // and 2..12 leave 2..10.
    double a = redovi[0].xMin, b = redovi[0].xMax;
    for (const SRed& r : redovi)
    {
        a = std::max(a, r.xMin);
        b = std::min(b, r.xMax);
    }
    const double od = kVezneTrakeOdKraja / u;
    a += od;
    b -= od;
    // Too little shared length for both end distances leaves one strip in the middle: a = 3 and b
    // = 1 give 2.
    if (b < a) a = b = (a + b) / 2;
    // Fewest strips that keep the spacing within the limit: 3.2 m at a limit of 1.5 m gives
    // ceil(2.13) + 1 = 4. The slack keeps exactly 3.0 m at 3 strips instead of 4.
    const int n = b - a > kEps ? (int)std::ceil((b - a) * u / kNajveciRazmakVeznihTraka - kEps) + 1 : 1;
    // Closed obstacles of the direction, in its frame: the strips keep clear of them.
    std::vector<std::vector<CTacka2d>> prepreke;
    for (int p = 0; p < m_prepreke.GetSize(); ++p)
    {
        const CKonturaPrepreke& k = m_prepreke[p];
        // Kind is not tested here, so closed obstacles of kind evpRupa interrupt the strips too;
        // open ones do not.
        if (!k.JeLiOdabranPravac(pravac) || !k.JeLiZatvorena()) continue;
        const CPoliLinija2d& l = *k.DajProsirenuKonturu().GetKontura();
        std::vector<CTacka2d> cvorovi;
        for (int c = 0; c < l.BrojCvorova(); ++c)
        {
            CTacka2d tacka = l.GetCvor(c);
            tacka.Transformisi(t);
            cvorovi.push_back(tacka);
        }
        if (cvorovi.size() > 2) prepreke.push_back(std::move(cvorovi));
    }
    const double slobodno = kSlobodnoOdPrepreke / u;
    CTransform2d nazad(t);
    nazad.InvertujTransformaciju();
    std::vector<Interval> zauzeto;
    for (int k = 0; k < n; ++k)
    {
        // A single strip is handled apart, since n - 1 would be a division by 0.
        const double x = n == 1 ? a : a + (b - a) * k / (n - 1);
        zauzeto.clear();
        for (const auto& cvorovi : prepreke)
            ZauzetoPrepreku(x, cvorovi, slobodno, zauzeto);
        std::sort(zauzeto.begin(), zauzeto.end());
        // A piece of the strip; without obstacles on its line the whole strip, a single row's too.
        auto dodaj = [&](double y1, double y2)
        {
            if (!zauzeto.empty() && (y2 - y1) * u <= kEps) return;
            CTacka2d p(x, y1), q(x, y2);
            p.Transformisi(nazad);
            q.Transformisi(nazad);
            trake.Add(CDuz2d(p, q));
        };
        // Sweeps upwards, y being the end of what is already dealt with. Rows over 0..10 with
        // occupied 2..5 and 4..6 give the pieces 0..2 and 6..10.
        double y = redovi.front().y;
        for (const Interval& z : zauzeto)
        {
            if (z.first > y) dodaj(y, std::min(z.first, redovi.back().y));
            // The maximum is needed because occupied ranges may overlap or lie inside one another.
            y = std::max(y, z.second);
        }
        // If an obstacle covers the last row, y is at or past the end and dodaj drops the piece.
        dodaj(y, redovi.back().y);
    }
}

// Builds texts such as "3/D1-7": formwork ordinal 2 counted from 0, an even pravac from
// eppDonjaZonaPravac1 on, serial number 7. A carpet that does not exist gives an empty text.
CString COblastZaPravljenjeBamTecProstiraka::DajStrElementNumber(int pravac, int i, const CId& oplata,
                                                                 const COplata* pOplata) const
{
    CString s;
    if (pravac < 0 || pravac >= eppBrojPravaca || i < 0 ||
        i >= m_sipke[pravac].DajNizDobijenihBamTecov().GetSize())
        return s;
    // Stays negative when no formwork can be read, and the prefix is then left out.
    int redni = -1;
    if (pOplata)
        redni = pOplata->GetRedniBroj();
    else if (!oplata.IsNull())
    {
        CBaseManager mgr(database());
        S4Object* o = mgr.getobjR(oplata);
        if (auto* op = dynamic_cast<const COplata*>(o)) redni = op->GetRedniBroj();
        mgr.closeobj(o);
    }
    s.Format(L"%s%d-%d", pravac >= eppDonjaZonaPravac1 ? L"D" : L"G", pravac % 2 + 1,
             m_sipke[pravac].DajNizDobijenihBamTecov()[i].DajSerialElementNo());
    if (redni >= 0)
    {
        CString p;
        p.Format(L"%d/", redni + 1);
        s = p + s;
    }
    return s;
}
