/*
 * Cuts bars, bar series and mesh sheets with a line and keeps the result in section coordinates, x
 * along the line and y the height in the section. Okvir sets the shared frame (m_O, m_u, m_v,
 * m_normala) that the cuts are measured in, and PostaviPoDuzini relies on an earlier call having
 * set it. Bars that cross the line become points; only when none does is the nearest bar running
 * along it laid out as a polyline. Sheets become cut lines stacked in layers. The last methods
 * thin out or measure what was stored.
 */
#include "entitystore/PodaciVagjenjePresekaPloce.h"

#include "entitystore/DokumentSavijanja.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kEps = 1e-9;

// Values within kEps of zero give 0, so a node practically on the line belongs to neither side and
// is not counted as a crossing through rounding.
int Znak(double v)
{
    return v > kEps ? 1 : (v < -kEps ? -1 : 0);
}

// The index of the first node of the longest piece (its chord), -1 for a polyline of no length.
int NajduziKomad(CPoliLinija3d const& s)
{
    int j = -1;
    // Starting at kEps keeps pieces of no length from winning; the strict comparison below keeps
    // the first of equally long pieces.
    double najduzi = kEps;
    for (int k = 0; k + 1 < s.BrojCvorova(); ++k)
    {
        double const l = CVektor(s.GetCvor(k), s.GetCvor(k + 1)).Duzina();
        if (l > najduzi) najduzi = l, j = k;
    }
    return j;
}

// The parts of p within kraj of either end (dva), else p; in order along x and each running
// along it (p runs against x when obrnuto).
void DelimicniKomadi(CPoliLinija3d const& p, double kraj, bool dva, bool obrnuto, OCArray<CPoliLinija3d>& out)
{
    out.RemoveAll();
    if (p.BrojCvorova() < 2) return;
    double const L = p.Duzina();
    std::vector<CPoliLinija3d> komadi;
    // With L = 10 and kraj = 2 the parts are 0 to 2 and 8 to 10. At L = 4 or less the two ends
    // would touch or overlap, so the whole line is given instead.
    if (dva && L > 2 * kraj)
    {
        for (double od : {0.0, L - kraj})
        {
            CPoliLinija3d deo;
            if (p.DajPodPoliLiniju3d(od, od + kraj, deo, CToler::gDefltTol) && deo.BrojCvorova() > 1)
                komadi.push_back(deo);
        }
    }
    else
        komadi.push_back(p);
    // Both the order of the parts and the direction of each must be turned; turning only one would
    // leave x running backwards within or between the parts.
    if (obrnuto)
    {
        std::reverse(komadi.begin(), komadi.end());
        for (CPoliLinija3d& k : komadi)
            k.Obrni();
    }
    for (CPoliLinija3d const& k : komadi)
        out.Add(k);
}
} // namespace

CPodaciVagjenjePresekaPloce::CPodaciVagjenjePresekaPloce()
{
    // The list of transformations starts with one default entry, so it is not empty after
    // construction.
    m_aTransformacije.Add(CTransform());
}

void CPodaciVagjenjePresekaPloce::SetObostrano(int obostrano)
{
    // Any non-zero value is stored as 1, and the zone is overwritten on each call to match.
    m_bObostrano = obostrano ? 1 : 0;
    m_nZona = m_bObostrano ? 3 : 1;
}

void CPodaciVagjenjePresekaPloce::SetPrecniciZica(double d1, double d2)
{
    // The sum is the height of one sheet, by which PresekTabli stacks lapped sheets, so it has to
    // be set before that call. Wires of 6 and 5 give a diameter of 6 and a sheet height of 11.
    m_dPrecnik = std::max(d1, d2);
    m_dDebljinaZica = d1 + d2;
}

void CPodaciVagjenjePresekaPloce::SetPoliLinije(CPoliLinija3d const& nesavijena,
                                                CPoliLinija3d const& savijena)
{
    m_poliLinija = nesavijena;
    m_poliLinijaSav = savijena;
}

bool CPodaciVagjenjePresekaPloce::Okvir(std::vector<CPoliLinija3d> const& objekti, CVektor const& normala,
                                        CDuz const& linija, CDuz& linijaUravni)
{
    // The section plane goes through the first node of the first object, at right angles to the
    // normal. The frame members are written only after all the checks, so a failed call leaves the
    // former frame in place.
    if (objekti.empty() || objekti.front().BrojCvorova() == 0) return false;
    CVektor n = normala;
    n.Normalizuj(CToler::gDefltTol);
    if (n.Duzina() < kEps) return false;
    CVektor d = linija.GetTeme2() - linija.GetTeme1();
    // Takes out the part of the line along the normal. A line parallel to the normal has nothing
    // left and is refused; an inclined one is shortened to its projection, which is the length the
    // cuts are limited to.
    d = d - n * CVektor::SkalarniProizvod(d, n);
    if (d.Duzina() < CToler::gDefltTol.GetTackaToler()) return false;
    m_normala = n;
    m_u = d / d.Duzina();
    m_v = n * m_u;
    // Moves the start of the line along the normal into the plane. With the normal along z, a
    // first node at z = 0 and a line from (1, 2, 5) to (4, 2, 5), m_O is (1, 2, 0), m_u is (1, 0,
    // 0) and the length is 3.
    m_O =
        linija.GetTeme1() - n * CVektor::SkalarniProizvod(linija.GetTeme1() - objekti.front().GetCvor(0), n);
    linijaUravni = CDuz(m_O, m_O + d);
    return true;
}

int CPodaciVagjenjePresekaPloce::PresekPopreko(std::vector<CPoliLinija3d> const& sipke,
                                               CVektor const& normala, CDuz const& linija, double tolUgla,
                                               CDuz& linijaUravni)
{
    // The kind is set and the old points are dropped before the frame is tried, so a failed cut
    // leaves no points of an earlier one.
    m_nVrsta = evPopreko;
    m_aTacke.RemoveAll();
    if (!Okvir(sipke, normala, linija, linijaUravni)) return 0;
    double const L = linijaUravni.Duzina();
    double const sinTol = std::sin(tolUgla);
    std::vector<double> xs;
    for (CPoliLinija3d const& s : sipke)
    {
        int const n = s.BrojCvorova();
        std::vector<double> u(n), v(n);
        for (int i = 0; i < n; ++i)
        {
            // From here u is the position along the line and v the signed distance from it, so a
            // bar crosses where v changes sign.
            CVektor r = s.GetCvor(i) - m_O;
            u[i] = CVektor::SkalarniProizvod(r, m_u);
            v[i] = CVektor::SkalarniProizvod(r, m_v);
        }
        auto dodaj = [&](double x, double du, double dv)
        {
            // |dv| / len is the sine of the angle between the piece and the line. Pieces within
            // tolUgla of the line are left to the cut along the bar; the others count only between
            // the ends of the line.
            double const len = std::hypot(du, dv);
            if (len < kEps || std::fabs(dv) / len <= sinTol) return;
            if (x >= -kEps && x <= L + kEps) xs.push_back(x);
        };
        for (int i = 0; i + 1 < n; ++i)
        {
            int const a = Znak(v[i]), b = Znak(v[i + 1]);
            if (a * b < 0)
            {
                // Linear interpolation to v = 0; opposite signs keep the divisor from being zero.
                // For v going from -1 to 3, t = -1 / -4 = 0.25.
                double const t = v[i] / (v[i] - v[i + 1]);
                dodaj(u[i] + t * (u[i + 1] - u[i]), u[i + 1] - u[i], v[i + 1] - v[i]);
            }
            // A corner on the line counts when the bar passes through it; an end point never.
            if (b == 0 && i + 2 < n && a * Znak(v[i + 2]) < 0)
                dodaj(u[i + 1], u[i + 2] - u[i], v[i + 2] - v[i]);
        }
    }
    // The bars may come in any order, while GetDelimicneTacke and JednakKorak need the points
    // ascending in x. Equal positions are kept, one point per crossing.
    std::sort(xs.begin(), xs.end());
    for (double x : xs)
        m_aTacke.Add(CTacka(x, 0.0, 0.0));
    return m_aTacke.GetSize() > 0 ? 1 : 0;
}

int CPodaciVagjenjePresekaPloce::NajblizaSipkaUzLiniju(std::vector<CPoliLinija3d> const& nesavijene,
                                                       std::vector<double> const& granice,
                                                       CVektor const& normala, CDuz const& linija,
                                                       double tolUgla, CDuz& linijaUravni)
{
    // This call also sets the frame that PostaviPoDuzini uses afterwards for the bar found.
    if (!Okvir(nesavijene, normala, linija, linijaUravni)) return -1;
    double const L = linijaUravni.Duzina();
    double const sinTol = std::sin(tolUgla);
    int najbliza = -1;
    double najmanje = 0.0;
    // granice holds the largest allowed distance for each bar, under the same index as the bar. A
    // negative limit such as -1 excludes the bar, since a distance is at least 0.
    for (size_t i = 0; i < nesavijene.size() && i < granice.size(); ++i)
    {
        CPoliLinija3d const& s = nesavijene[i];
        int const j = NajduziKomad(s);
        if (j < 0) continue;
        CVektor const d(s.GetCvor(j), s.GetCvor(j + 1));
        double const du = CVektor::SkalarniProizvod(d, m_u), dv = CVektor::SkalarniProizvod(d, m_v);
        double const len = std::hypot(du, dv);
        // The reverse of the angle test in PresekPopreko: here only bars whose longest piece runs
        // within tolUgla of the line stay.
        if (len < kEps || std::fabs(dv) / len > sinTol) continue;
        // Only a bar that reaches over the line's stretch.
        double lo = 1e300, hi = -1e300;
        for (int k = 0; k < s.BrojCvorova(); ++k)
        {
            double const x = CVektor::SkalarniProizvod(CVektor(m_O, s.GetCvor(k)), m_u);
            lo = std::min(lo, x), hi = std::max(hi, x);
        }
        if (hi < -kEps || lo > L + kEps) continue;
        // A bar slightly inclined to the line has no single distance from it, so the middle of its
        // longest piece stands for the whole bar.
        CTacka const sredina = s.GetCvor(j) + d * 0.5;
        double const rastojanje = std::fabs(CVektor::SkalarniProizvod(CVektor(m_O, sredina), m_v));
        if (rastojanje > granice[i] + kEps) continue;
        // A later bar must be nearer by more than kEps, so of equally near bars the first is kept.
        if (najbliza < 0 || rastojanje < najmanje - kEps)
            najbliza = static_cast<int>(i), najmanje = rastojanje;
    }
    return najbliza;
}

void CPodaciVagjenjePresekaPloce::PostaviPoDuzini(CPoliLinija3d const& savijena,
                                                  CPoliLinija3d const& nesavijena, CVektor const& osa,
                                                  int kukaPoc, int kukaKraj, double metaraPoJedinici)
{
    m_nVrsta = evPoDuzini;
    m_aDelimicne.RemoveAll();
    m_aDelimicneSav.RemoveAll();
    if (nesavijena.BrojCvorova() == 0) return;
    // Only the part of the axis within the section plane gives a direction; an axis along the
    // normal has none, and the direction of the line is used.
    CVektor d = osa - m_normala * CVektor::SkalarniProizvod(osa, m_normala);
    if (d.Duzina() < kEps) d = m_u;
    d = d / d.Duzina();
    // A bar running against the line gets smer = -1, which turns both its x and its z. Both frames
    // stay right-handed, so the bar is turned and not mirrored, and its bend side still points to
    // positive y.
    double const smer = CVektor::SkalarniProizvod(d, m_u) >= 0 ? 1.0 : -1.0;
    CTacka const W0 = nesavijena.GetCvor(0);
    double const x0 = CVektor::SkalarniProizvod(CVektor(m_O, W0), m_u);
    // The bar's frame (axis, its bend side, the normal) onto the section's, turned about y when
    // the bar runs against the line.
    CVektor const uSipki[3] = {d, m_normala * d, m_normala};
    CVektor const uPreseku[3] = {CVektor(smer, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, smer)};
    CTransform T;
    T.SetJed();
    T.PrevediSistemUSistem(uPreseku, CTacka(x0, 0, 0), uSipki, W0);
    m_poliLinija = nesavijena;
    m_poliLinija.Transformisi(T);
    // Without a bent shape the straight one stands in for it. Both get the same transformation, so
    // they stay in place relative to each other.
    m_poliLinijaSav = savijena.BrojCvorova() ? savijena : nesavijena;
    m_poliLinijaSav.Transformisi(T);
    bool const obrnuto =
        m_poliLinija.GetCvor(m_poliLinija.BrojCvorova() - 1).GetX() < m_poliLinija.GetCvor(0).GetX();
    // The hooks are stored by their place in the section, so the start hook is the one at the
    // smaller x even when the bar runs backwards.
    m_nKukaPoc = obrnuto ? kukaKraj : kukaPoc;
    m_nKukaKraj = obrnuto ? kukaPoc : kukaKraj;
    // Half a metre in drawing units: at 0.001 metres per unit kraj is 500, and a bar longer than
    // 1500 units is reduced to its two ends. The choice is made on the straight bar;
    // DelimicniKomadi still leaves a bent line whole when it is no longer than both ends together.
    double const kraj = metaraPoJedinici > 0 ? 0.5 / metaraPoJedinici : 0.0;
    bool const dva = metaraPoJedinici > 0 && m_poliLinija.Duzina() > 1.5 / metaraPoJedinici;
    DelimicniKomadi(m_poliLinija, kraj, dva, obrnuto, m_aDelimicne);
    DelimicniKomadi(m_poliLinijaSav, kraj, dva, obrnuto, m_aDelimicneSav);
}

double CPodaciVagjenjePresekaPloce::PostaviObjekat(CId const& entitet, CId const& pozicija,
                                                   APozicijaSipke const* p, int konstSerija)
{
    m_idEntiteta = entitet;
    m_idPoz = pozicija;
    m_bKonstSerija = konstSerija ? 1 : 0;
    m_dPrecnik = 0.0;
    // A result of 0 tells the caller that there is no position or no usable scale; the diameter
    // then stays 0.
    if (!p) return 0.0;
    SDokumentSavijanja const d = SDokumentSavijanja::Procitaj(*p);
    if (d.metaraPoJedinici <= 0) return 0.0;
    // Metres to drawing units: a 0.012 m bar at 0.001 metres per unit gives 12.
    m_dPrecnik = d.Oblikovanje(*p).GetPrecnik() / d.metaraPoJedinici;
    return d.metaraPoJedinici;
}

void CPodaciVagjenjePresekaPloce::RazmaciSipki(CLinijaSerije const& linija, std::vector<double>& razmaci)
{
    razmaci.clear();
    CArray<double, double> ls, poli;
    linija.GetParametrePresekaZaCrtanje(ls, 0, nullptr, 0);
    // The segment search below works with parameters of the polyline, so the drawing parameters
    // are converted first.
    linija.ConvertParamLS_toParamPoli(ls, poli, CToler::gDefltTol);
    OCArray<CSegmentLinijeSerije> const& segmenti = linija.GetSegmenteLS();
    for (int i = 0; i < poli.GetSize(); ++i)
    {
        int const s = linija.NadjiSegmentOdParamPoli(poli[i], CToler::gDefltTol);
        // A parameter that falls in no segment still adds an entry, 0, so that razmaci keeps one
        // spacing per parameter in the same order.
        razmaci.push_back(s >= 0 && s < segmenti.GetSize() ? segmenti[s].GetRazmak() : 0.0);
    }
}

int CPodaciVagjenjePresekaPloce::PresekSerije(std::vector<CPoliLinija3d> const& sipke,
                                              std::vector<double> const& razmaci, CVektor const& normala,
                                              CDuz const& linija, double tolUgla, PoDuzini const& poDuzini,
                                              int kuka1, int kuka2, double metaraPoJedinici,
                                              CDuz& linijaUravni)
{
    m_dRazmak = 0.0;
    m_aTacke.RemoveAll();
    if (!Okvir(sipke, normala, linija, linijaUravni)) return 0;
    // A bar whose axis (its longest piece) lies within the tolerance of the line is cut along
    // only, whatever its legs cross; the others across.
    double const sinTol = std::sin(tolUgla);
    std::vector<CPoliLinija3d> popreko;
    // The limit of -1 stays for bars that cross the line or have no length, which keeps them out
    // of the later search along the line, while the indices still match those of sipke.
    std::vector<double> razmaciPopreko, granice(sipke.size(), -1.0);
    for (size_t i = 0; i < sipke.size() && i < razmaci.size(); ++i)
    {
        int const j = NajduziKomad(sipke[i]);
        if (j < 0) continue;
        CVektor const d(sipke[i].GetCvor(j), sipke[i].GetCvor(j + 1));
        double const du = CVektor::SkalarniProizvod(d, m_u), dv = CVektor::SkalarniProizvod(d, m_v);
        double const len = std::hypot(du, dv);
        if (len < kEps) continue;
        // A bar along the line is taken only within half its spacing: at a spacing of 200 it may
        // lie up to 100 away.
        if (std::fabs(dv) / len <= sinTol)
            granice[i] = 0.5 * razmaci[i];
        else
            popreko.push_back(sipke[i]), razmaciPopreko.push_back(razmaci[i]);
    }
    if (!popreko.empty() && PresekPopreko(popreko, normala, linija, tolUgla, linijaUravni))
    {
        // The bar whose crossing is the middle point gives the spacing.
        double const x = m_aTacke[m_aTacke.GetSize() / 2].GetX();
        for (size_t i = 0; i < popreko.size(); ++i)
        {
            CPodaciVagjenjePresekaPloce jedna;
            CDuz uRavni;
            // Each bar is cut again on its own to find whose point this is. The plane may differ
            // from the common one, but the start is moved only along the normal, so x means the
            // same in both.
            if (!jedna.PresekPopreko({popreko[i]}, normala, linija, tolUgla, uRavni)) continue;
            bool nadjena = false;
            for (int k = 0; k < jedna.m_aTacke.GetSize() && !nadjena; ++k)
                nadjena = std::fabs(jedna.m_aTacke[k].GetX() - x) <= kEps;
            if (!nadjena) continue;
            m_dRazmak = razmaciPopreko[i];
            break;
        }
        return 1;
    }
    // No bar crosses, so the nearest one along the line is tried; its index refers to sipke and is
    // passed on to poDuzini and razmaci.
    int const k = NajblizaSipkaUzLiniju(sipke, granice, normala, linija, tolUgla, linijaUravni);
    CPoliLinija3d savijena, nesavijena;
    CVektor osa;
    if (k < 0 || !poDuzini || !poDuzini(k, savijena, nesavijena, osa)) return 0;
    PostaviPoDuzini(savijena, nesavijena, osa, kuka1, kuka2, metaraPoJedinici);
    m_dRazmak = razmaci[k];
    return 1;
}

int CPodaciVagjenjePresekaPloce::VagjenjePresekaSipke(CSipka const& sipka, CDuz const& linija)
{
    APozicijaSipke const* pozicija = sipka.Pozicija();
    double const metaraPoJedinici = PostaviObjekat(CId(sipka.objectId()), sipka.GetParent(), pozicija, 0);
    CPoliLinija3d osa = sipka.GetGeometrijuSipke().GetPoliLinija3d();
    osa.Transformisi(sipka.GetTransform());
    CVektor n(0.0, 0.0, 1.0);
    n.Transformisi(sipka.GetTransform());
    CDuz uRavni;
    // A crossing has priority; the cut along the bar is tried only when there is none.
    if (PresekPopreko({osa}, n, linija, kTolUgla, uRavni)) return 1;
    // The limit is 0.05 m in drawing units, 50 at 0.001 metres per unit. Without a scale it can't
    // be worked out, so the cut gives 0.
    if (metaraPoJedinici <= 0 ||
        NajblizaSipkaUzLiniju({osa}, {0.05 / metaraPoJedinici}, n, linija, kTolUgla, uRavni) < 0)
        return 0;
    CPoliLinija3d savijena;
    if (pozicija)
        pozicija->DajSavijenuPoliliniju(sipka.GetGeometrijuSipke(), savijena, nullptr, true, true, nullptr);
    savijena.Transformisi(sipka.GetTransform());
    // The index can't be -1 here, because the search above accepts only a bar with a longest
    // piece.
    int const j = NajduziKomad(osa);
    PostaviPoDuzini(savijena, osa, CVektor(osa.GetCvor(j), osa.GetCvor(j + 1)),
                    pozicija ? pozicija->GetTipKuke(1) : 0, pozicija ? pozicija->GetTipKuke(2) : 0,
                    metaraPoJedinici);
    return 1;
}

int CPodaciVagjenjePresekaPloce::PresekTabli(std::vector<CPoliLinija3d> const& table, CVektor const& normala,
                                             CDuz const& linija, CDuz& linijaUravni)
{
    m_nVrsta = evMreza;
    m_aDuzi.RemoveAll();
    if (!Okvir(table, normala, linija, linijaUravni)) return 0;
    double const L = linijaUravni.Duzina();
    for (CPoliLinija3d const& t : table)
    {
        int const n = t.BrojCvorova();
        double lo = 1e300, hi = -1e300;
        for (int i = 0; i < n; ++i)
        {
            // The index wraps round, so the edge from the last node back to the first is cut too.
            CVektor p = t.GetCvor(i) - m_O, q = t.GetCvor((i + 1) % n) - m_O;
            double const up = CVektor::SkalarniProizvod(p, m_u), vp = CVektor::SkalarniProizvod(p, m_v);
            double const uq = CVektor::SkalarniProizvod(q, m_u), vq = CVektor::SkalarniProizvod(q, m_v);
            // An edge lying on the line is skipped, as vp - vq would be zero or nearly so; its
            // neighbours give the crossings at its ends.
            if (Znak(vp) * Znak(vq) > 0 || (Znak(vp) == 0 && Znak(vq) == 0)) continue;
            double const x = up + (uq - up) * (vp / (vp - vq));
            lo = std::min(lo, x), hi = std::max(hi, x);
        }
        // The sheet gives one stretch from its first to its last crossing, cut to the line. A
        // sheet without a crossing or wholly beyond the ends has hi below lo and is dropped.
        lo = std::max(lo, 0.0), hi = std::min(hi, L);
        if (hi - lo <= kEps) continue;
        // A sheet lapped over cut lines already laid lies a layer of wires higher than they.
        auto zauzet = [&](int sloj)
        {
            double const y = sloj * m_dDebljinaZica;
            for (int k = 0; k < m_aDuzi.GetSize(); ++k)
            {
                CDuz const& d = m_aDuzi[k];
                if (std::fabs(d.GetTeme1().GetY() - y) <= kEps && d.GetTeme1().GetX() < hi - kEps &&
                    d.GetTeme2().GetX() > lo + kEps)
                    return true;
            }
            return false;
        };
        // The lowest free layer is taken, so the order of the sheets matters. With sheets at 0 to
        // 5, 4.8 to 10 and 9.8 to 15, the second goes to layer 1 and the third back to layer 0,
        // where it meets only the first. At a wire thickness of 0 each layer would have the same y
        // and the search would not end, hence the check.
        int sloj = 0;
        while (m_dDebljinaZica > 0 && zauzet(sloj))
            ++sloj;
        double const y = sloj * m_dDebljinaZica;
        m_aDuzi.Add(CDuz(CTacka(lo, y, 0.0), CTacka(hi, y, 0.0)));
    }
    return m_aDuzi.GetSize() > 0 ? 1 : 0;
}

int CPodaciVagjenjePresekaPloce::ProveriModifikujZbogNagibaKSO(
    OCArray<CPodaciVagjenjePresekaPloce> const& podaci)
{
    CVektor const* prva = nullptr;
    for (int i = 0; i < podaci.GetSize(); ++i)
    {
        CPodaciVagjenjePresekaPloce const& p = podaci[i];
        // Meshes and objects that are not constant series don't take part; with fewer than two
        // left the result is 1.
        if (!p.m_bKonstSerija || p.m_nVrsta == evMreza) continue;
        if (!prva)
            prva = &p.m_normala;
        else if (!prva->Kolinearan(p.m_normala, CToler::gDefltTol))
            return 0;
    }
    return 1;
}

void CPodaciVagjenjePresekaPloce::GetDelimicneTacke(OCArray<CTacka>& out) const
{
    out.RemoveAll();
    int const n = m_aTacke.GetSize();
    // Up to 4 points are all kept; of more, the first two and last two, so 7 points give indices
    // 0, 1, 5 and 6.
    for (int i = 0; i < n; ++i)
        if (n <= 4 || i < 2 || i >= n - 2) out.Add(m_aTacke[i]);
}

void CPodaciVagjenjePresekaPloce::GetNizDuziDelimicni(OCArray<CDuz>& out, double metaraPoJedinici) const
{
    out.RemoveAll();
    int const n = m_aDuzi.GetSize();
    if (n == 0 || metaraPoJedinici <= 0.0) return;
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < n; ++i)
    {
        lo = std::min({lo, m_aDuzi[i].GetTeme1().GetX(), m_aDuzi[i].GetTeme2().GetX()});
        hi = std::max({hi, m_aDuzi[i].GetTeme1().GetX(), m_aDuzi[i].GetTeme2().GetX()});
    }
    double const kraj = 0.5 / metaraPoJedinici;
    for (int i = 0; i < n; ++i)
    {
        double const a = std::min(m_aDuzi[i].GetTeme1().GetX(), m_aDuzi[i].GetTeme2().GetX());
        double const b = std::max(m_aDuzi[i].GetTeme1().GetX(), m_aDuzi[i].GetTeme2().GetX());
        // Lines are kept or dropped whole. At 0.001 metres per unit and a range of 0 to 10000, a
        // line from 400 to 3000 stays and one from 600 to 9000 goes.
        if (a < lo + kraj || b > hi - kraj) out.Add(m_aDuzi[i]);
    }
}

bool CPodaciVagjenjePresekaPloce::JednakKorak(double& korak) const
{
    int const n = m_aTacke.GetSize();
    if (n < 2) return false;
    // The mean spacing comes from the outer points, and each gap must differ from it by less than
    // 1%. Points 0, 100, 200.5 and 300 give 100, while 202 in place of 200.5 is refused. On
    // refusal korak is left as it was.
    double const mean = (m_aTacke[n - 1].GetX() - m_aTacke[0].GetX()) / (n - 1);
    if (mean <= kEps) return false;
    for (int i = 0; i + 1 < n; ++i)
        if (std::fabs(m_aTacke[i + 1].GetX() - m_aTacke[i].GetX() - mean) >= 0.01 * mean) return false;
    korak = mean;
    return true;
}

double CPodaciVagjenjePresekaPloce::GetDebljinaPloce() const
{
    if (m_nVrsta == evMreza)
    {
        // Layers start at y = 0, so the range can start there too. Two layers of 12 give 12 - 0 +
        // 12 = 24, as the y of a line is that of its layer and the last layer adds its own height.
        double lo = 0, hi = 0;
        for (int i = 0; i < m_aDuzi.GetSize(); ++i)
        {
            lo = std::min(lo, m_aDuzi[i].GetTeme1().GetY());
            hi = std::max(hi, m_aDuzi[i].GetTeme1().GetY());
        }
        return hi - lo + m_dDebljinaZica;
    }
    if (m_nVrsta == evPopreko || m_poliLinijaSav.BrojCvorova() == 0) return m_dPrecnik;
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < m_poliLinijaSav.BrojCvorova(); ++i)
    {
        lo = std::min(lo, m_poliLinijaSav.GetCvor(i).GetY());
        hi = std::max(hi, m_poliLinijaSav.GetCvor(i).GetY());
    }
    // The polyline is the axis of the bar, so half a diameter is added on each side: an axis from
    // y = 0 to 100 with a diameter of 12 gives 112.
    return hi - lo + m_dPrecnik;
}
