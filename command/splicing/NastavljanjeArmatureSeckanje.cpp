// A constant series in plan cut for splicing by the parts of a division: straight across, one
// new series a part on the source line moved to where the part lies, or staggered, the bars
// split alternately onto two lines cut by the two variants.
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "command/splicing/PomocNastavljanja.h"
#include "coresvc/Assert.h"
#include "entitystore/BaseManager.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/Oplata.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

using namespace PomocNastavljanja;

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// One part of a variant as its series is made: where its position lies in the plan, the
// segment that represents the bars' direction, whether it runs against them, its length along
// them and whether it crosses its series line.
struct SDeo
{
    // Points into the arrays of the division data, which must therefore outlive the parts.
    const CGeometrijaSipke* g = nullptr;
    CTransform polozaj;
    int k1 = 0, k2 = 0;
    // Index into novePozicije, or -1 when mapa has no entry for the part.
    int pozicija = -1;
    int s = -1, r = 0;
    double e = 0;
    // Stays 1 unless the search for the crossing with the series line fails; at 0 the symbol of
    // the new series is not aligned.
    int c = 1;
    CLinijaSerije linija;
};

double OpsegX(const CPoliLinija3d& p)
{
    return p.GetGabarit().GetDeltaX();
}

double MinX(const CGeometrijaSipke& g, const CTransform& T)
{
    // Works on a copy, so the part's own geometry stays in its own coordinates.
    CPoliLinija3d p = g.GetPoliLinija3d();
    p.Transformisi(T);
    return p.GetGabarit().GetMinTeme().GetX();
}

// The parts of a variant with their segment, direction flag and length along d0.
std::vector<SDeo> Delovi(const CPodaciZaDlgNastavljanjeArm& p, int druga, const CVektor& d0,
                         CArray<int, int> const& mapa)
{
    const OCArray<CGeometrijaSipke>& g = druga ? p.m_geomDelova2 : p.m_geomDelova;
    const OCArray<CTransform>& tr = druga ? p.m_trDelova2 : p.m_trDelova;
    const OCArray<ETipKuke>& k1 = druga ? p.m_kukePocetka2 : p.m_kukePocetka;
    const OCArray<ETipKuke>& k2 = druga ? p.m_kukeKraja2 : p.m_kukeKraja;
    // mapa lists the parts of the first variant and then those of the second. With three parts in
    // the first, part 0 of the second reads mapa[3].
    const int pomak = druga ? p.m_geomDelova.GetSize() : 0;
    std::vector<SDeo> delovi(g.GetSize());
    for (int j = 0; j < g.GetSize(); j++)
    {
        SDeo& d = delovi[j];
        d.g = &g[j];
        d.polozaj = tr[j];
        d.k1 = k1[j];
        d.k2 = k2[j];
        d.pozicija = pomak + j < mapa.GetSize() ? mapa[pomak + j] : -1;
        d.s = CPodaciZaDlgNastavljanjeArm::NagjiIndeksSegmentaZaRepr(d0, g[j], tr[j], d.r, Tol());
        CPoliLinija3d poli = g[j].GetPoliLinija3d();
        if (d.s >= 0)
        {
            // The part is turned so that its representative segment lies along X, which makes the
            // X extent its length along the bars. A segment from (0, 0) to (0, 500) has an angle
            // of 90 degrees, is turned by -90 and measures 500.
            const CVektor v(poli.GetCvor(d.s), poli.GetCvor(d.s + 1));
            CTransform okret;
            okret.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), -std::atan2(v.GetY(), v.GetX()));
            poli.Transformisi(okret);
        }
        // The extent covers the whole polyline, bends included, and not just the segment. A part
        // without a segment is measured unturned.
        d.e = OpsegX(poli);
    }
    return delovi;
}

// What the cut reads of the source series and its position before anything changes.
struct SIzvor
{
    // A copy of the source series, which still serves as the template after the source has been
    // erased.
    std::optional<CKonstSerijaUosnovi> sablon;
    CLinijaSerije linija;
    CId idOplate;
    int brojInstanci = 0;
    int uzengija = 0;
    CString celik, oblArm;
    CVektor d0, pravac;
    double L = 0, poc = 0, sred = 0, kraj = 0;
    int pravaGeometrija = 0;
    CTransform Ts;
};

// Steps every cut shares: the refusals 14, 13, 10 and 11 and what the cut needs of the source.
// 0 with greska set when refused.
int Procitaj(CBaseManager& mgr, const CId& idSerije, const OCArray<CId>& novePozicije,
             CArray<int, int> const& reprezenti, CId& idPozicije, int& greska, SIzvor& o)
{
    auto* serija = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(idSerije));
    S4Object* pozO = nullptr;
    // Each refusal leaves through here, so that what was opened gets closed and greska is set
    // before the 0 is returned.
    auto odbij = [&](int kod)
    {
        mgr.closeobj(pozO);
        mgr.closeent(serija);
        greska = kod;
        return 0;
    };
    // 13 stands for a source that is not a constant series in plan or whose parent is not a bar
    // position, 14 for one with representative data of its own, 10 for a formwork without room and
    // 11 for a radial line.
    if (!serija) return odbij(13);
    if (serija->ImaPodatkeReprezenta()) return odbij(14);
    // Written before the later refusals, so the caller may get the parent's id even when the cut
    // is refused.
    idPozicije = serija->GetParent();
    pozO = mgr.getobjR(idPozicije);
    auto* poz = dynamic_cast<CPozicijaSipke*>(pozO);
    if (!poz) return odbij(13);
    o.d0 = KanonskaOsa(poz->GetGeometrijuSipke().GetPoliLinija3d());
    o.brojInstanci = poz->BrojEntiteta();
    o.idOplate = poz->GetParent();
    // Room matters only while the positions are still to be made; a later series of the same
    // position finds them in novePozicije and skips the question.
    if (novePozicije.GetSize() == 0)
    {
        TOtvoreno<COplata> oplata(mgr, o.idOplate);
        if (oplata && !oplata->ImaMestaZaPozicije(reprezenti.GetSize())) return odbij(10);
    }
    o.linija = serija->GetLinijaSerije();
    if (o.linija.GetRadijalno()) return odbij(11);
    o.uzengija = poz->GetUzengija();
    o.celik = poz->GetStrCelik();
    o.oblArm = poz->GetStrOblArm();
    o.sablon.emplace(*serija);
    o.L = serija->GetDuzinaReprezenta();
    o.poc = serija->GetParamPresekRepPoc();
    o.sred = serija->GetParamPresekRepSred();
    o.kraj = serija->GetParamPresekRepKraj();
    o.pravac = PravacSipki(o.linija, o.L);
    o.pravaGeometrija = serija->DajJeLiPravaGeometrijaReprezenta();
    serija->GetTransformKanonToSimvolSipke(o.Ts, 0, poz);
    // The scale is taken out of the map: a factor of 50 is undone by scaling with 0.02. A factor
    // of zero or less is left alone, which also avoids the division by zero.
    if (serija->GetScaleFactor() > 0) o.Ts.Skaliraj(CTacka(0, 0, 0), 1 / serija->GetScaleFactor());
    mgr.closeobj(pozO);
    mgr.closeent(serija);
    return 1;
}

bool Staje(const std::vector<SDeo>& delovi, const SPojasPreseka& pojas)
{
    // One part that does not fit refuses the whole cut, so a series is never left partly cut for
    // want of length.
    for (const SDeo& d : delovi)
        if (!pojas.StajeU(d.e)) return false;
    return true;
}

// The new positions first (when still to be made), then the source goes: a formwork without
// room keeps the series. 0, or the code of the positions not made.
int NapraviPozicijeIObrisi(CBaseManager& mgr, const CId& idSerije, const CPodaciZaDlgNastavljanjeArm& p,
                           const SIzvor& o, CId& idPozicije, OCArray<CId>& novePozicije,
                           CArray<int, int> const& reprezenti, CArray<int, int> const& mapa,
                           OCArray<CPozicijaSipke*>* uMemorijiPoz, int obrisiIzvor)
{
    if (novePozicije.GetSize() == 0)
    {
        // The source position is opened just for making the new ones and closed again before the
        // erase below, which may remove it.
        auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(idPozicije));
        const int r =
            p.NapraviNoveKonstPozicije(o.idOplate, poz, reprezenti, mapa, novePozicije, 0, uMemorijiPoz, 1);
        mgr.closeobj(poz);
        if (r) return r;
    }
    // Results kept in memory leave the source in the store whatever obrisiIzvor says.
    if (!uMemorijiPoz && obrisiIzvor) ObrisiInstancu(mgr, idSerije, 1, idPozicije, o.brojInstanci);
    return 0;
}

// The canonical-to-symbol map of the series (unscaled), moved from its first key
// representative to its second, and further by dalje.
CTransform MestoSimbola(const CKonstSerijaUosnovi& s, const APozicijaSipke* pozicija, const CVektor& dalje)
{
    CTransform R;
    s.GetTransformKanonToSimvolSipke(R, 0, pozicija);
    if (s.GetScaleFactor() > 0) R.Skaliraj(CTacka(0, 0, 0), 1 / s.GetScaleFactor());
    OCArray<CDuz> kljucne;
    // The cut parameters go in as middle, start, end, unlike the start, middle, end order used
    // elsewhere here.
    s.GetLinijaSerije().GetKljucneReprezente(s.GetDuzinaReprezenta(), s.GetParamPresekRepSred(),
                                             s.GetParamPresekRepPoc(), s.GetParamPresekRepKraj(), kljucne,
                                             Tol());
    CTransform pomak;
    CVektor v = dalje;
    // With fewer than two key representatives there is no step to add, and the symbol moves by
    // dalje alone.
    if (kljucne.GetSize() >= 2) v = v + CVektor(kljucne[0].GetTeme1(), kljucne[1].GetTeme1());
    pomak.Transliraj(v);
    R.DodajTransform(pomak);
    return R;
}

// The new series moved so that its symbol falls where the part lies on the template's.
void PoravnajSimbol(CBaseManager& mgr, const SIzvor& o, const SDeo& d, const CVektor& dalje,
                    const CId& idSerije, CKonstSerijaUosnovi* uMemoriji,
                    const APozicijaSipke* pozicijaUMemoriji)
{
    // A series in memory is used directly and stays with the caller; otherwise the stored one is
    // opened for writing here and closed at the end.
    CKonstSerijaUosnovi* s = uMemoriji;
    APozicijaSipke* citana = nullptr;
    if (!s)
    {
        s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(idSerije));
        if (!s) return;
        citana = dynamic_cast<APozicijaSipke*>(mgr.getobjR(s->GetParent()));
    }
    // The source and its position may already be erased, so the template is read without a
    // position.
    const CTransform R0 = MestoSimbola(*o.sablon, nullptr, dalje);
    const CTransform R1 = MestoSimbola(*s, uMemoriji ? pozicijaUMemoriji : citana, CVektor(0, 0, 0));
    mgr.closeobj(citana);
    // The same node of the part is followed along two ways: A through the part's place and the
    // template's map, where it should fall, and B through the new series' map, where it falls now.
    // With A at (120, 40) and B at (100, 40) the series moves by (20, 0).
    const CTacka cvor = d.g->GetPoliLinija3d().GetCvor(0);
    CTacka A = cvor, B = cvor;
    A.Transformisi(d.polozaj);
    A.Transformisi(R0);
    B.Transformisi(R1);
    // Both maps are unscaled while the series is moved at its drawn size, so the points are scaled
    // before the difference is taken. At a factor of 2 a gap of 20 becomes a move of 40.
    CTransform razmera;
    razmera.Skaliraj(CTacka(0, 0, 0), s->GetScaleFactor());
    A.Transformisi(razmera);
    B.Transformisi(razmera);
    CTransform pomak;
    pomak.Transliraj(CVektor(B, A));
    s->transformBy(pomak.GetAcGeMatrix3d());
    if (!uMemoriji) mgr.closeent(s);
}

// How the series of a variant are made: whether the bar sections use the part's representative
// segment, and whether it is the second line of a staggered cut (its representatives all
// shift, by 3/8 or 1/4 of the line, and its symbols align one bar further along the template).
struct SNacinVarijante
{
    bool saSegmentom;
    bool drugaLinija;
    // On the first line, or in a straight cut, the parts alternate 0, 1, 0, 1, so neighbouring
    // parts are told apart; on the second line it stays 0.
    int Pomeren(int j) const { return drugaLinija ? 0 : j % 2; }
    // Counted in eighths of the line: on the second line part 0 gets 3 (3/8), part 1 gets 2 (1/4),
    // part 2 gets 3 again.
    double Faktor(int j) const { return drugaLinija ? (j % 2 ? 2.0 : 3.0) : 1.0; }
};

// The series of the parts of one variant along the line: placed, made, aligned and recorded.
void NapraviSerijeVarijante(CBaseManager& mgr, const SIzvor& o, std::vector<SDeo>& delovi,
                            const CLinijaSerije& osnova, const SPojasPreseka& pojas,
                            const SNacinVarijante& nacin, int lucni, const OCArray<CId>& novePozicije,
                            OCArray<CId>& noveSerije, OCArray<CKonstSerijaUosnovi*>* uMemorijiSer,
                            bool uMemoriji)
{
    const int n = static_cast<int>(delovi.size());
    if (n == 0) return;
    // Parts are placed relative to the first one. If part 0 starts at X 0 and part 1 at 2000, the
    // line of part 1 moves 2000 along the bars, plus what the band adds for its length.
    const double min0 = MinX(*delovi[0].g, delovi[0].polozaj);
    // The first pass places the line of each part and finds its angle; the second makes the series
    // from those lines.
    for (int j = 0; j < n; j++)
    {
        SDeo& d = delovi[j];
        CVektor pomak = o.pravac * (pojas.Pomak(d.e) + MinX(*d.g, d.polozaj) - min0);
        if (j == n - 1 && n >= 2)
        {
            // If the placing shortens the last part's X extent, its line is drawn back by the
            // difference: an extent of 500 in its own coordinates and 300 when placed gives 200. A
            // single part is not corrected.
            CPoliLinija3d postavljen = d.g->GetPoliLinija3d();
            postavljen.Transformisi(d.polozaj);
            const double razlika = OpsegX(d.g->GetPoliLinija3d()) - OpsegX(postavljen);
            if (CToler::Veci(razlika, 0.0, Tol())) pomak = pomak - o.pravac * razlika;
        }
        CTransform T;
        T.Transliraj(pomak);
        d.linija = osnova;
        d.linija.Transformisi(T);
        // Without straight representative geometry the line keeps the angle of the source, and the
        // second pass skips the alignment too.
        if (!o.pravaGeometrija) continue;
        CPoliLinija3d deo = d.g->GetPoliLinija3d();
        // M carries the part to its place in the plan and then onto the first node of the line.
        // The last move is applied to both deo and M, because the crossing search takes the two
        // together and they must agree.
        CTransform M = d.polozaj;
        M.DodajTransform(o.Ts);
        deo.Transformisi(M);
        const CPoliLinija3d& l = d.linija.GetPoli3d();
        if (deo.BrojCvorova() > 0 && l.BrojCvorova() > 0)
        {
            CTransform naLiniju;
            naLiniju.Transliraj(CVektor(deo.GetCvor(0), l.GetCvor(0)));
            deo.Transformisi(naLiniju);
            M.DodajTransform(naLiniju);
        }
        double ugao = 0, p = 0, tLS = 0, tSipka = 0;
        CDuz reprezent;
        int poX = 0, ogledalo = 0;
        // When no crossing is found the inherited angle stays, and the cleared flag keeps the
        // symbol from being aligned to a place that is not known.
        if (d.linija.ProveriPresekSaSipkom_NadjiUgao(deo, M, -1, ugao, p, reprezent, tLS, tSipka, poX,
                                                     ogledalo, Tol()))
            d.linija.SetUgao(ugao, 0, Tol(), 0);
        else
            d.c = 0;
    }

    for (int j = 0; j < n; j++)
    {
        SDeo& d = delovi[j];
        double r[3];
        pojas.Relativni(d.e, r);
        CLinijaSerije linija = d.linija;
        // A part running against the bars has its line turned by half a turn, and its fractions
        // are mirrored to keep the same physical cuts: 0.2 becomes 0.8 while 0.5 stays.
        if (d.r)
        {
            linija.SetUgao(linija.GetUgao() + std::numbers::pi, -1, Tol(), 1);
            for (double& x : r)
                x = 1 - x;
        }
        const CPoliLinija3d& poli = d.g->GetPoliLinija3d();
        linija.SracunajPresekeSipke(poli, r[1], r[0], r[1], o.sablon->GetReprPoX(), Tol(),
                                    nacin.saSegmentom ? d.s : -1);
        int pomeren = nacin.Pomeren(j);
        // In the store each part needs a valid index by now; in memory there are no stored
        // positions and the id stays null.
        S4_ASSERT(uMemoriji || (d.pozicija >= 0 && d.pozicija < novePozicije.GetSize()));
        CId idPoz = uMemoriji ? CId() : novePozicije[d.pozicija];
        CId idSerije;
        CKonstSerijaUosnovi* serija = nullptr;
        CPozicijaSipke* pozicija = nullptr;
        // The new series comes back as an id in the store or as a pointer in memory, never both
        // asked for. The comparisons with 0 and n - 1 mark the parts that hold the outer ends of
        // the bar.
        CNastavljanjeArmature::NapraviSerijuIpoziciju2(
            &*o.sablon, linija, r[0], r[1], r[2], poli, pomeren, o.idOplate, o.uzengija, (ETipKuke)d.k1,
            (ETipKuke)d.k2, o.celik, o.oblArm, idPoz, idSerije, nacin.Faktor(j),
            uMemoriji ? &serija : nullptr, uMemoriji ? &pozicija : nullptr, j == 0, j == n - 1, d.s, lucni);
        if (!uMemoriji && !idSerije.IsNull()) noveSerije.Add(idSerije);
        if (o.pravaGeometrija && lucni && d.c && (serija || !idSerije.IsNull()))
        {
            CVektor dalje(0, 0, 0);
            // The second line starts one bar further along the template, so its symbols are
            // shifted by the step between the template's first two bars.
            if (nacin.drugaLinija)
            {
                OCArray<CDuz> sipke;
                o.sablon->GetReprezente(o.L, r[1], r[0], r[2], sipke, Tol());
                if (sipke.GetSize() >= 2) dalje = CVektor(sipke[0].GetTeme1(), sipke[1].GetTeme1());
            }
            PoravnajSimbol(mgr, o, d, dalje, idSerije, serija, pozicija);
        }
        // The position made in memory serves the alignment alone and is freed here; in the store
        // the pointer is null and the delete does nothing. The series passes to uMemorijiSer,
        // which must be given whenever uMemorijiPoz is.
        delete pozicija;
        if (serija) uMemorijiSer->Add(serija);
    }
}
} // namespace

// Returns 1 when cut, 0 with greska set when refused, or the code of positions that could not be
// made. Reading and the fit check come first, so a refusal leaves the store as it was; the new
// series are made last, from the copied template.
int CNastavljanjeArmature::SeckanjeSerijeZaNastavljanje(
    CId idSerije, const CPodaciZaDlgNastavljanjeArm& p, int& greska, CId& idPozicije,
    OCArray<CId>& noveSerije, OCArray<CId>& novePozicije, CArray<int, int> const& reprezenti,
    CArray<int, int> const& mapa, OCArray<CPozicijaSipke*>* uMemorijiPoz,
    OCArray<CKonstSerijaUosnovi*>* uMemorijiSer, int obrisiIzvor)
{
    CBaseManager mgr(nullptr, etlLevel1);
    SIzvor o;
    if (!Procitaj(mgr, idSerije, novePozicije, reprezenti, idPozicije, greska, o)) return 0;
    std::vector<SDeo> delovi = Delovi(p, 0, o.d0, mapa);
    const SPojasPreseka pojas(o.L, o.poc, o.sred, o.kraj);
    if (!Staje(delovi, pojas))
    {
        greska = 15;
        return 0;
    }
    if (const int r = NapraviPozicijeIObrisi(mgr, idSerije, p, o, idPozicije, novePozicije, reprezenti, mapa,
                                             uMemorijiPoz, obrisiIzvor))
        return r;
    NapraviSerijeVarijante(mgr, o, delovi, o.linija, pojas, {true, false}, p.JeLiGlavniSegmentLucni(),
                           novePozicije, noveSerije, uMemorijiSer, uMemorijiPoz != nullptr);
    return 1;
}

// Return values are those of the straight cut. The parts of the first variant go on line A, those
// of the second on line B, and both draw on the same list of new positions.
int CNastavljanjeArmature::SeckanjeSerijeZaNastavljanjeCikCak(
    CId idSerije, const CPodaciZaDlgNastavljanjeArm& p, OCArray<CId>& noveSerije, OCArray<CId>& novePozicije,
    CId& idPozicije, CArray<int, int> const& reprezenti, CArray<int, int> const& mapa, int& greska,
    OCArray<CPozicijaSipke*>* uMemorijiPoz, OCArray<CKonstSerijaUosnovi*>* uMemorijiSer, int obrisiIzvor)
{
    CBaseManager mgr(nullptr, etlLevel1);
    SIzvor o;
    if (!Procitaj(mgr, idSerije, novePozicije, reprezenti, idPozicije, greska, o)) return 0;
    CLinijaSerije A, B;
    // The first three values are the cut parameters of the source; the split fills 3 to 5 for line
    // A and 6 to 8 for line B.
    double io[9] = {o.poc, o.sred, o.kraj, 0, 0, 0, 0, 0, 0};
    // A line that cannot be split is cut straight instead. Procitaj has closed the series and
    // nothing has been erased, so the other cut can start from the beginning.
    if (!o.linija.PodeliLinijuSerijeNaCikCak(A, B, io, o.L, Tol()))
        return SeckanjeSerijeZaNastavljanje(idSerije, p, greska, idPozicije, noveSerije, novePozicije,
                                            reprezenti, mapa, uMemorijiPoz, uMemorijiSer, obrisiIzvor);
    std::vector<SDeo> delovi[2] = {Delovi(p, 0, o.d0, mapa), Delovi(p, 1, o.d0, mapa)};
    const SPojasPreseka pojas[2] = {SPojasPreseka(o.L, io[3], io[4], io[5]),
                                    SPojasPreseka(o.L, io[6], io[7], io[8])};
    // Both variants have to fit before anything changes, since the source is erased once for the
    // two of them.
    if (!Staje(delovi[0], pojas[0]) || !Staje(delovi[1], pojas[1]))
    {
        greska = 15;
        return 0;
    }
    if (const int r = NapraviPozicijeIObrisi(mgr, idSerije, p, o, idPozicije, novePozicije, reprezenti, mapa,
                                             uMemorijiPoz, obrisiIzvor))
        return r;
    const int lucni = p.JeLiGlavniSegmentLucni();
    const CLinijaSerije* linije[2] = {&A, &B};
    for (int v = 0; v < 2; v++)
        NapraviSerijeVarijante(mgr, o, delovi[v], *linije[v], pojas[v], {false, v == 1}, lucni, novePozicije,
                               noveSerije, uMemorijiSer, uMemorijiPoz != nullptr);
    return 1;
}
