/*
 * Joins an anchorage polyline to one end of the bars of a series and moves the series to a
 * position of the lengthened shape. ApplyAnchorage first tries the joint on each computed bar to
 * see which side of the series area grows, and widens the area and its line.
 * MoveSeriesToAnchoredPosition then makes the position on the first call, merging the segments at
 * the joint where they run on, and swaps the series through a creation plan. The id it hands back
 * lets further series join the same position. At the end an emptied old position is removed and
 * its number passed on.
 */
#include "command/splicing/ApplyAnchorage.h"

#include "entitystore/BaseManager.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

#include <memory>
#include <vector>

namespace
{
// Bounds the lengthening loop in BuildAnchoredPositionPolyline. One segment doubled 32 times is
// about 4.3 billion times as long.
constexpr int kNajviseUdvostrucenja = 32;

// Segment i of p, filled into duz or luk.
const ASegment3d& Segment(const CPoliLinija3d& p, int i, CDuz& duz, CLuk& luk, const CToler& tol)
{
    // The result refers to the caller's own duz or luk, so it holds only while they live and until
    // the pair is filled again.
    if (p.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D) return luk;
    return duz;
}

// The tangent of segment i at its start (kraj 0) or end (kraj 1), as a unit vector.
CVektor Tangenta(const CPoliLinija3d& p, int i, int kraj, const CToler& tol)
{
    CDuz duz;
    CLuk luk;
    const ASegment3d& seg = Segment(p, i, duz, luk, tol);
    CVektor v = seg.TangentaNaTacku(kraj ? seg.GetTeme2() : seg.GetTeme1(), tol);
    v.Normalizuj(tol);
    return v;
}

// Moves a copy of p so that its first vertex falls on na. With a first vertex at (1,0,0) and na at
// (5,2,0) the shift is (4,2,0).
CPoliLinija3d Pomerena(const CPoliLinija3d& p, const CTacka& na)
{
    CPoliLinija3d out(p);
    CTransform t;
    t.Transliraj(na - p.GetCvor(0));
    out.Transformisi(t);
    return out;
}

CTransform Inverz(const CTransform& t)
{
    CTransform i(t);
    i.InvertujTransformaciju();
    return i;
}

CTransform KanonskiPolozaj(const CPoliLinija3d& p, const CToler& tol)
{
    CTransform t;
    p.GetTransformacijuUkanonskiPolozaj(t, tol, nullptr);
    return t;
}

// The bar geometry of p, with the normal Z for a straight line.
CGeometrijaSipke GeometrijaOd(CGeometrijaSipke g, const CPoliLinija3d& p, const CToler& tol)
{
    g.SetPoliLinija3d(p, tol);
    // A straight line fixes no plane from which a normal could follow, so one is set here.
    if (p.DaLiJeLinija(tol)) g.SetNormala(CVektor::zVektor, tol);
    return g;
}

// Swaps hook types 1 and 2 and returns other values as they are, so 0 stays 0.
int ZamenjenaKuka(int tip)
{
    return tip == 1 ? 2 : tip == 2 ? 1 : tip;
}

// The laws of the position, null where a segment has none (owned by the caller).
void KopijeFunkcija(const CVarPozicijaSipke& p, CArray<CFunkcijaSegmenta*>& out)
{
    // RemoveAll drops pointers without deleting what they point to, so the array must own nothing
    // on entry. Null entries are kept so that an index in the array is also the segment index.
    out.RemoveAll();
    for (int j = 0; j < p.GetBrojFunSeg(); j++)
        out.Add(p.GetFunSeg(j) ? new CFunkcijaSegmenta(*p.GetFunSeg(j)) : nullptr);
}
} // namespace

// Joins the anchorage to the canonical polyline of the position, then lengthens bar segments until
// the canonical transformation no longer turns the X axis. spoj receives the index of the last
// segment before the joint. After false the two outputs may be partly set and must not be used.
bool BuildAnchoredPositionPolyline(const SAnchorageRequest& zahtev, CPoliLinija3d& spojena, int& spoj,
                                   CToler const& tol)
{
    CBaseManager mgr(nullptr, etlLevel1);
    TOtvoreno<const CPromSerijaUosnovi> serija(mgr, zahtev.m_idSerije);
    if (!serija) return false;
    TOtvoreno<const CVarPozicijaSipke> pozicija(mgr, serija->GetParent());
    serija.Zatvori();
    if (!pozicija) return false;
    CPoliLinija3d osnova;
    pozicija->DajKanonizovanuPolilinijuPozicije(osnova);
    const int a = zahtev.m_poliRazlika.BrojSegmenata(), b = osnova.BrojSegmenata();
    // Segments whose length may change: no law or a varying one.
    std::vector<char> slobodan(b);
    for (int i = 0; i < b; i++)
        slobodan[i] = !pozicija->GetFunSeg(i) || !pozicija->GetFunSeg(i)->Konstantna();
    // From here on only the copied polyline and the flags are used, so the position can be closed.
    pozicija.Zatvori();
    if (a == 0 || b == 0) return false;

    int prvi = 0;
    if (zahtev.m_bPocetak)
    {
        // The anchorage runs away from the bar, so at the start it is reversed to end where the
        // bar begins. With 2 anchorage and 3 bar segments, the bar takes segments 2 to 4 and spoj
        // is 1.
        spojena = zahtev.m_poliRazlika;
        spojena.Obrni();
        if (!spojena.DodajNaKraj(Pomerena(osnova, spojena.GetCvor(spojena.BrojCvorova() - 1)), tol))
            return false;
        prvi = a;
        spoj = a - 1;
    }
    else
    {
        // At the end the bar keeps its indices from 0. With 3 bar segments spoj is 2 and the
        // anchorage starts at segment 3.
        spojena = osnova;
        if (!spojena.DodajNaKraj(Pomerena(zahtev.m_poliRazlika, osnova.GetCvor(osnova.BrojCvorova() - 1)),
                                 tol))
            return false;
        spoj = b - 1;
    }

    // Each round tests the shape and, if X is still turned, doubles the first suitable bar
    // segment, so a length of 3 becomes 6, then 12. It gives up when no segment can be lengthened
    // or the limit is reached. The anchorage segments keep their lengths.
    for (int udvostruceno = 0;; udvostruceno++)
    {
        CVektor x = CVektor::xVektor;
        x.Transformisi(KanonskiPolozaj(spojena, tol));
        // Only X is tested. Z may still be turned over, which MoveSeriesToAnchoredPosition handles
        // through the series flag.
        if (x.IsEqual(CVektor::xVektor, tol)) return true;
        if (udvostruceno == kNajviseUdvostrucenja) return false;
        bool udvostrucen = false;
        for (int i = 0; i < b && !udvostrucen; i++)
        {
            const int s = prvi + i;
            CVektor pravac = spojena.GetCvor(s + 1) - spojena.GetCvor(s);
            const double duzina = pravac.Duzina();
            pravac.Normalizuj(tol);
            if (!slobodan[i] || !pravac.Kolinearan(CVektor::xVektor, tol)) continue;
            // If the length cannot be set, the loop goes on to the next free segment.
            udvostrucen = spojena.PostaviDuzinuSegmenta(s, 2 * duzina, tol) != 0;
        }
        if (!udvostrucen) return false;
    }
}

// Replaces the two segments at the joint by one if they are of the same type and run on in the
// same direction. It takes over the laws in funkcije, so the caller must not use them afterwards.
// Answer 1 also covers the case where nothing is merged and the position stays as it was; 0 is a
// failure.
int MergeJunctionSegments(const SAnchorageRequest& zahtev, CArray<CFunkcijaSegmenta*>& funkcije, int spoj,
                          CVarPozicijaSipke& pozicija, CToler const& tol)
{
    struct Brisac
    {
        CArray<CFunkcijaSegmenta*>& niz;
        // Runs on every return below, so the early exits need no cleanup of their own.
        ~Brisac() { CFunkcijaSegmenta::ObrisiNiz(niz); }
    } brisac{funkcije};

    const CPoliLinija3d poli = pozicija.GetGeometrijuSipke().GetPoliLinija3d();
    const int k = spoj;
    // Both a segment after the joint and a law entry for it must exist.
    if (k < 0 || k + 1 >= poli.BrojSegmenata() || k + 1 >= funkcije.GetSize()) return 1;
    const ASegment3d::tip_seg3d tip = poli.GetTipSegmenta(k);
    if (tip != poli.GetTipSegmenta(k + 1)) return 1;
    if (!Tangenta(poli, k, 1, tol).Istosmeran(Tangenta(poli, k + 1, 0, tol), tol)) return 1;
    CDuz duz, spojenaDuz;
    CLuk luk, spojeniLuk;
    const ASegment3d& prvi = Segment(poli, k, duz, luk, tol);
    const CTacka pocetak = prvi.GetTeme1(), sredina = prvi.SrednjaTacka();
    // The merged segment ends where the second one ended: vertex k + 2, as segment k runs from
    // vertex k to k + 1.
    const CTacka kraj = poli.GetCvor(k + 2);
    if (tip == ASegment3d::SG_LUK3D)
    {
        int err = 0;
        // The arc is laid through the start and middle of the first segment and the end of the
        // second. If that fails, the two segments stay separate.
        spojeniLuk.Init(pocetak, sredina, kraj, err, tol);
        if (err) return 1;
    }
    else
        spojenaDuz = CDuz(pocetak, kraj);

    // An anchorage at the start lies before the joint, so there the bar's segment is k + 1; at the
    // end it is k.
    const int sipka = zahtev.m_bPocetak ? k + 1 : k, sidro = zahtev.m_bPocetak ? k : k + 1;
    if (CFunkcijaSegmenta* f = funkcije[sipka])
    {
        // A law of this type is not extended. Nothing in the position has changed yet, so both
        // segments simply remain.
        if (f->GetTip() == CFunkcijaSegmenta::eProcenatL) return 1;
        CDuz d;
        CLuk l;
        const double dodatak = Segment(poli, sidro, d, l, tol).Duzina();
        CFunkcijaSegmenta nova;
        // Both lengths grow by the anchorage: Dsp 2.0 and Dsk 3.0 with an anchorage of 0.5 become
        // 2.5 and 3.5.
        if (nova.Init(f->GetDsp() + dodatak, f->GetDsk() + dodatak, f->GetFna(), f->GetFnb(), f->GetL(), tol))
            *f = nova;
    }
    delete funkcije[sidro];
    // Later laws move down by one, and the bar's law lands on index k whichever end is anchored,
    // which matches the merged polyline built below.
    funkcije.RemoveAt(sidro);

    CPoliLinija3d nova;
    for (int i = 0; i < poli.BrojSegmenata(); i++)
    {
        // This segment is already contained in the merged one at k.
        if (i == k + 1) continue;
        const ASegment3d& seg =
            i == k ? (tip == ASegment3d::SG_LUK3D ? static_cast<const ASegment3d&>(spojeniLuk)
                                                  : static_cast<const ASegment3d&>(spojenaDuz))
                   : Segment(poli, i, duz, luk, tol);
        if (!nova.DodajSegment(seg, TPL_KRAJ, 0, tol)) return 0;
    }
    pozicija.SetGeometrijuSipke(GeometrijaOd(pozicija.GetGeometrijuSipke(), nova, tol));
    // The number of segments has changed, so the laws are set up anew before the kept ones are put
    // back by index.
    pozicija.InitFunSeg();
    CArray<int, int> bez;
    for (int j = 0; j < funkcije.GetSize(); j++)
    {
        if (funkcije[j])
            pozicija.SetFunSeg(j, *funkcije[j]);
        else
            bez.Add(j);
    }
    int razlog = 0;
    return bez.GetSize() == 0 || pozicija.SetFunSegNull(bez, razlog) ? 1 : 0;
}

// Moves one series to the anchored position. A null idPozicije makes that position and receives
// its id; otherwise the series joins the given one. Everything before the plan only reads the
// drawing, so those failures leave it unchanged.
int MoveSeriesToAnchoredPosition(SAnchorageRequest& zahtev, const COblastSerije& oblast,
                                 const CLinijaSerije& linija, CId& idPozicije, CToler const& tol)
{
    CBaseManager mgr(nullptr, etlLevel1);
    TOtvoreno<const CPromSerijaUosnovi> serija(mgr, zahtev.m_idSerije);
    if (!serija) return 0;
    const CId idStare = serija->GetParent();
    TOtvoreno<const CVarPozicijaSipke> stara(mgr, idStare);
    if (!stara)
    {
        serija.Zatvori();
        return 0;
    }
    const CId idOplate = stara->GetParent();
    const auto* oplata = dynamic_cast<const COplata*>(mgr.getobjR(idOplate));
    // Without a formwork the number is -1, which stops the making of a new position below.
    const int slobodan = oplata ? oplata->GetPrviNekorisceniRedniBrojPozicije() : -1;
    if (oplata) mgr.closeobj(oplata);
    auto zatvori = [&]
    {
        stara.Zatvori();
        serija.Zatvori();
    };
    // A free number is needed only for the new position: further series join it.
    if (idPozicije.IsNull() && slobodan < 0)
    {
        zatvori();
        return 0;
    }

    CVektor z = CVektor::zVektor;
    CPoliLinija3d spojena;
    int spoj = 0;
    std::unique_ptr<CVarPozicijaSipke> nova;
    if (!idPozicije.IsNull())
    {
        // The position exists already, so the shape is rebuilt only to learn whether Z turns over.
        // If that fails, z stays upright and the side flag is kept.
        if (BuildAnchoredPositionPolyline(zahtev, spojena, spoj, tol))
            z.Transformisi(KanonskiPolozaj(spojena, tol));
    }
    else
    {
        if (!BuildAnchoredPositionPolyline(zahtev, spojena, spoj, tol))
        {
            zatvori();
            return 0;
        }
        nova = std::make_unique<CVarPozicijaSipke>();
        // Taken before spojena is moved, because the same transformation must also be applied to
        // z.
        const CTransform T = KanonskiPolozaj(spojena, tol);
        spojena.Transformisi(T);
        z.Transformisi(T);
        nova->SetGeometrijuSipke(GeometrijaOd(CGeometrijaSipke(), spojena, tol));
        nova->SetOblastLinijuSerije(oblast, linija, 0, 0);
        nova->InitFunSeg();
        // Offset of the old laws in the new shape: with 2 anchorage segments at the start, old law
        // 0 goes to segment 2. At the end the offset is 0.
        const int a = zahtev.m_bPocetak ? zahtev.m_poliRazlika.BrojSegmenata() : 0;
        CArray<int, int> bez;
        for (int j = 0; j < stara->GetBrojFunSeg() && a + j < nova->GetBrojFunSeg(); j++)
        {
            if (const CFunkcijaSegmenta* f = stara->GetFunSeg(j))
                nova->SetFunSeg(a + j, *f);
            else
                bez.Add(a + j);
        }
        int razlog = 0;
        if (bez.GetSize() && !nova->SetFunSegNull(bez, razlog))
        {
            zatvori();
            return 0;
        }
        CArray<CFunkcijaSegmenta*> funkcije;
        // Works on copies, because the merge resets the position's own laws before putting them
        // back.
        KopijeFunkcija(*nova, funkcije);
        if (!MergeJunctionSegments(zahtev, funkcije, spoj, *nova, tol))
        {
            zatvori();
            return 0;
        }
        nova->SetUgao(stara->GetUgao());
        nova->SetUzengija(stara->GetUzengija());
        nova->SetTipKuke(1, stara->GetTipKuke(1));
        nova->SetTipKuke(2, stara->GetTipKuke(2));
        nova->SetStrCelik(stara->GetStrCelik());
        nova->SetStrOblArm(stara->GetStrOblArm());
        nova->SetDeltaKomada(stara->GetDeltaKomada());
        if (zahtev.m_nOpcija)
        {
            // Only the anchored end has its hook type swapped: 1 is the start of the bar, 2 its
            // end.
            const int kraj = zahtev.m_bPocetak ? 1 : 2;
            nova->SetTipKuke(kraj, ZamenjenaKuka(nova->GetTipKuke(kraj)));
        }
        nova->SetRedniBr(slobodan);
    }

    auto s = std::make_unique<CPromSerijaUosnovi>();
    // The general copy comes first, so that the new area and line set next are not overwritten by
    // the old ones.
    s->PrekopirajBitneClanove(serija.get());
    s->SetOblastSerije(oblast);
    s->SetLinijaSerije(linija);
    // Added to the drawing the series takes the current layer; the plan gives it the old one's.
    const CId lejer(serija->layerId());
    // Z pointing down means that the canonical transformation turned the shape over, and the
    // inverted flag makes up for it.
    if (z.GetZ() < 0) s->SetOkoYose(!serija->GetOkoYose());
    zatvori();

    // The new series (with its new position) in place of the old one, through one creation plan.
    CPlanKreiranja plan;
    // The old series must be closed by now, since the plan erases it.
    plan.Obrisi(zahtev.m_idSerije);
    if (nova)
        plan.DodajEntitet(plan.DodajPoziciju(idOplate, std::move(nova)), 1, std::move(s), lejer);
    else
        plan.DodajEntitet(idPozicije, 1, std::move(s), lejer);
    const CPlanKreiranja::SRezultat napravljeno = plan.Primeni(mgr);
    if (!napravljeno) return 0;
    // The list has an entry only when the plan made a position, so a series that joins an existing
    // one leaves the id as it was.
    if (!napravljeno.pozicije.empty()) idPozicije = napravljeno.pozicije[0];
    return 1;
}

// Answers 0 with the drawing unchanged when a check fails. With bSveSerije the other series of the
// old position follow, and zahtev.m_idSerije is then overwritten with their ids; the result is
// still that of the first move.
int ApplyAnchorage(SAnchorageRequest& zahtev, CId& idPozicije, int bSveSerije, CToler const& tol)
{
    COblastSerije oblast;
    CLinijaSerije linija;
    CId idStare;
    {
        // This block only reads and works on copies. Its manager ends with it, before the move
        // opens one of its own.
        CBaseManager mgr(nullptr, etlLevel1);
        TOtvoreno<const CPromSerijaUosnovi> serija(mgr, zahtev.m_idSerije);
        if (!serija) return 0;
        idStare = serija->GetParent();
        TOtvoreno<const CVarPozicijaSipke> pozicija(mgr, idStare);
        if (!pozicija)
        {
            serija.Zatvori();
            return 0;
        }
        OCArray<CPoliLinija3d> sipke;
        OCArray<CTransform> polozaji;
        pozicija->GetIzracunateGeometrijeSipki(sipke, 0, serija->GetOkoXose(), serija->GetOkoYose(),
                                               &polozaji, 0.0, 0.0, tol, 0, nullptr, nullptr, false, nullptr);
        OCArray<CDuz> reprezenti;
        pozicija->GetLinijaSerije().GetReprezenteNaOblasti(reprezenti, 0, pozicija->GetOblastSerije(), -1.0,
                                                           0, 0, CToler::gDefltTol, 0);
        CTransform rotacija;
        rotacija.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, pozicija->GetUgao());
        const CTransform povratak = Inverz(rotacija);
        oblast = pozicija->GetOblastSerije();
        linija = pozicija->GetLinijaSerije();
        bool imaProcenat = false;
        for (int j = 0; j < pozicija->GetBrojFunSeg(); j++)
            imaProcenat |=
                pozicija->GetFunSeg(j) && pozicija->GetFunSeg(j)->GetTip() == CFunkcijaSegmenta::eProcenatL;
        pozicija.Zatvori();
        serija.Zatvori();
        // The three lists are read with one index below, so they must be equally long.
        if (sipke.GetSize() == 0 || sipke.GetSize() != polozaji.GetSize() ||
            sipke.GetSize() != reprezenti.GetSize() || zahtev.m_poliRazlika.BrojSegmenata() == 0)
            return 0;

        // Each bar with the anchorage joined; its new representative line compared with the old
        // one in the area's frame tells which side of the area grows.
        const CTransform uOblast = Inverz(oblast.GetTransform());
        bool pocetakPromenjen = false, krajPromenjen = false;
        OCArray<CDuz> nove;
        for (int i = 0; i < sipke.GetSize(); i++)
        {
            CPoliLinija3d sipka = sipke[i];
            // Takes the bar back to its own frame; the new line is placed with the same
            // transformation later.
            sipka.Transformisi(Inverz(polozaji[i]));
            if (sipka.BrojSegmenata() == 0) return 0;
            const int n = sipka.BrojCvorova();
            const CPoliLinija3d sidro =
                Pomerena(zahtev.m_poliRazlika, zahtev.m_bPocetak ? sipka.GetCvor(0) : sipka.GetCvor(n - 1));
            // The direction leaving the bar. The start tangent points into the bar and is negated.
            // At the end, 4 vertices make 3 segments, so the last is n - 2 = 2.
            const CVektor izlaz =
                zahtev.m_bPocetak ? -Tangenta(sipka, 0, 0, tol) : Tangenta(sipka, n - 2, 1, tol);
            const CVektor pravac = Tangenta(sidro, 0, 0, tol);
            // The anchorage may go straight on or turn off at a right angle; one leaving at 45
            // degrees is refused.
            if (!izlaz.Istosmeran(pravac, tol) && !izlaz.Ortogonalan(pravac, tol)) return 0;
            CPoliLinija3d spojena;
            if (zahtev.m_bPocetak)
            {
                spojena = sidro;
                spojena.Obrni();
                if (!spojena.DodajNaKraj(sipka, tol)) return 0;
            }
            else
            {
                spojena = sipka;
                if (!spojena.DodajNaKraj(sidro, tol)) return 0;
            }
            CPoliLinija3d okrenuta(spojena);
            okrenuta.Transformisi(rotacija);
            CGabarit g;
            okrenuta.GetGabarit(g);
            // The line is the bar's extent along X after the rotation: a box from -0.5 to 3 gives
            // a line from (-0.5,0,0) to (3,0,0).
            CDuz nova(CTacka(g.GetMinTeme().GetX(), 0, 0), CTacka(g.GetMaxTeme().GetX(), 0, 0));
            nova.Transformisi(povratak);
            nova.Transformisi(polozaji[i]);
            const CDuz& stara = reprezenti[i];
            // Both lines must run the same way, otherwise starts would be compared with ends.
            if (!(nova.GetTeme2() - nova.GetTeme1()).Istosmeran(stara.GetTeme2() - stara.GetTeme1(), tol))
                nova.Obrni();
            nove.Add(nova);
            CDuz n2(nova), s2(stara);
            n2.Transformisi(uOblast);
            s2.Transformisi(uOblast);
            // Compares only X and Y in the area's frame, so a difference in height does not count
            // as growth.
            auto razlicite = [&](const CTacka& p, const CTacka& q)
            { return !CTacka(p.GetX(), p.GetY(), 0).IsEqual(CTacka(q.GetX(), q.GetY(), 0), tol); };
            pocetakPromenjen |= razlicite(n2.GetTeme1(), s2.GetTeme1());
            krajPromenjen |= razlicite(n2.GetTeme2(), s2.GetTeme2());
        }
        // The flags gather over all bars, so growth at one side on one bar and at the other side
        // on another is refused too.
        if (pocetakPromenjen && krajPromenjen) return 0;
        // With neither flag set, as when a right-angled anchorage adds nothing to the extent, the
        // old area and line are kept.
        if (pocetakPromenjen || krajPromenjen)
        {
            if (imaProcenat) return 0;
            if (!oblast.ProsiriOblastZaSidrenje(pocetakPromenjen ? 1 : 0, nove, tol)) return 0;
            // The line is made from the area, so the area has to be widened first.
            if (!oblast.NapraviLinijuSerije(linija, -1.0, tol, 0)) return 0;
        }
    }

    const int rezultat = MoveSeriesToAnchoredPosition(zahtev, oblast, linija, idPozicije, CToler::gDefltTol);
    if (!rezultat) return 0;

    CBaseManager mgr(nullptr, etlLevel1);
    if (bSveSerije)
    {
        // The ids are copied and the position closed before the moves, because each move erases a
        // series.
        std::vector<CId> ostale;
        if (TOtvoreno<const CVarPozicijaSipke> p(mgr, idStare); p)
        {
            std::unique_ptr<AEntityIdArray> niz(p->EntityArrayR(1));
            for (int i = 0; i < niz->BrojElemenata(); i++)
                ostale.push_back(niz->DajId(i));
            p.Zatvori();
        }
        for (const CId& id : ostale)
        {
            zahtev.m_idSerije = id;
            MoveSeriesToAnchoredPosition(zahtev, oblast, linija, idPozicije, CToler::gDefltTol);
        }
    }

    // The old position without instances leaves its formwork and passes its number on.
    TOtvoreno<const CVarPozicijaSipke> stara(mgr, idStare);
    if (!stara) return rezultat;
    // State, number and parent are read while the position is open, as they are needed after it
    // closes.
    const bool prazna = stara->PotpunoPrazna() != 0;
    const int broj = stara->GetRedniBroj();
    const CId idOplate = stara->GetParent();
    stara.Zatvori();
    if (!prazna) return rezultat;
    if (auto* o = dynamic_cast<COplata*>(mgr.getobjW(idOplate)))
    {
        // The position is erased only if the formwork has let go of its id.
        const bool izbacena = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->UkloniId(idStare, mgr);
        mgr.closeobj(o);
        if (izbacena)
        {
            mgr.removeobj(idStare);
            if (auto* nova = dynamic_cast<APozicijaSipke*>(mgr.getobjW(idPozicije)))
            {
                // The number is handed over only after the old position is removed.
                nova->SetRedniBr(broj);
                mgr.closeobj(nova);
            }
        }
    }
    return rezultat;
}
