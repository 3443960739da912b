/*
 * Carries out the steps that cutting bars and series for splicing has in common: reading and
 * erasing instances in the entity store, deriving axes, scale and frames, and dividing one bar
 * into placed parts. SPodelaSipki takes the end lengths from the position, while its overlap,
 * reduction, stock length and splice segment keep their defaults until set, so they have to be
 * filled in before PodeliSipkuSerije. The parts leave the division without shadows; PostaviSenku
 * adds them once a frame is known, such as one from SistemReda.
 */
#include "command/splicing/PomocNastavljanja.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PodaciDelaPodeljeneSipke.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <algorithm>
#include <memory>

namespace PomocNastavljanja
{
void ObrisiInstancu(CBaseManager& mgr, const CId& id, int lista, CId& idPozicije, int brojInstanci)
{
    if (auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(idPozicije)))
    {
        // The array accessor is owned by this temporary and destroyed at the end of the statement,
        // before the position is closed.
        std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(lista))->UkloniId(id, mgr);
        mgr.closeobj(poz);
    }
    mgr.removeent(id);
    // brojInstanci counts the instances before this erasure: with 2, one is left and the position
    // stays.
    if (brojInstanci != 1) return;
    // The parent is read while the position still exists, since its id is needed to take the
    // position off the parent's list before the position itself is removed.
    S4Object* o = mgr.getobjR(idPozicije);
    const CId idOplate = o ? o->GetParent() : CId();
    mgr.closeobj(o);
    if (auto* oplata = dynamic_cast<COplata*>(mgr.getobjW(idOplate)))
    {
        std::unique_ptr<AObjectIdArray>(oplata->ObjectArrayW(0))->UkloniId(idPozicije, mgr);
        mgr.closeobj(oplata);
    }
    mgr.removeobj(idPozicije);
    idPozicije = CId();
}

void InstancePozicije(const CId& idPozicije, std::vector<CId> ids[2])
{
    CBaseManager mgr(nullptr, etlLevel1);
    auto* poz = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(idPozicije));
    for (int lista = 0; poz && lista < 2; lista++)
    {
        std::unique_ptr<AEntityIdArray> a(poz->EntityArrayR(lista));
        // Ids are appended, so anything the caller's vectors already hold is kept.
        for (int i = 0; a && i < a->BrojElemenata(); i++)
            ids[lista].push_back(a->DajId(i));
    }
    mgr.closeobj(poz);
}

CTransform BezRazmere(const CTransform& T, double& razmera)
{
    razmera = T.GetScale();
    CTransform bez = T;
    // A scale of 50 is undone by scaling with 0.02. A zero or negative scale is still reported,
    // but the placement is returned unchanged, which also avoids dividing by zero.
    if (razmera > 0 && razmera != 1) bez.Skaliraj(CTacka(0, 0, 0), 1 / razmera);
    return bez;
}

CVektor KanonskaOsa(const CPoliLinija3d& p)
{
    CTransform K;
    p.GetTransformacijuUkanonskiPolozaj(K, CToler::gDefltTol, nullptr);
    // The map found leads from p's frame to the canonical one; inverted, it carries the canonical
    // x axis back into p's frame.
    K.InvertujTransformaciju();
    CVektor x(1, 0, 0);
    x.Transformisi(K);
    return x;
}

CVektor PravacSipki(const CLinijaSerije& linija, double L)
{
    OCArray<CDuz> kljucne;
    linija.GetKljucneReprezente(L, 0.5, 0.5, 0.5, kljucne, CToler::gDefltTol);
    // Without a key representative a default vector is used, so kljucne[0] is read only when it
    // exists.
    CVektor pravac =
        kljucne.GetSize() > 0 ? CVektor(kljucne[0].GetTeme1(), kljucne[0].GetTeme2()) : CVektor();
    pravac.Normalizuj(CToler::gDefltTol);
    return pravac;
}

// The crossings may come in either order along the bar, hence the minimum and maximum. L = 10 with
// 0.2, 0.5 and 0.9 gives x = 2, 5, 9, lo = 2 and hi = 9. The band is computed from x, so x must
// stay declared before lo and hi.
SPojasPreseka::SPojasPreseka(double L, double poc, double sred, double kraj)
    : x{poc * L, sred * L, kraj * L}, lo(std::min({x[0], x[1], x[2]})), hi(std::max({x[0], x[1], x[2]}))
{
}

bool SPojasPreseka::StajeU(double e) const
{
    // A band as long as the piece, within tolerance, does not fit: some margin must remain at both
    // ends.
    return !CToler::VeciJednak(hi - lo, e, CToler::gDefltTol);
}

void SPojasPreseka::Relativni(double e, double out[3]) const
{
    // h is the margin on either side of the centred band. For the band 2 to 9 and e = 10 it is
    // 1.5, and crossings 2, 5, 9 become 0.15, 0.45 and 0.85. e must not be zero.
    const double h = (e - (hi - lo)) / 2;
    for (int i = 0; i < 3; i++)
        out[i] = (x[i] - lo + h) / e;
}

int NacinVarijante(int nacin, int varijanta)
{
    typedef APozicijaSipke A;
    switch (nacin)
    {
    case A::ennNaizmenicnoPocetakKraj:
        return varijanta ? A::ennSeceneKrajCelePocetak : A::ennSecenePocetakCeleKraj;
    case A::ennNaizmenicnoSredinaKrajevi:
        return varijanta ? A::ennSeceneKrajeviCeleSredina : A::ennSeceneSredinaCeleKrajevi;
    // The two half modes stay themselves for variant 0, so Naizmenicno still holds for that
    // result; only their second variant becomes a plain mode.
    case A::ennNaizmenicnoPolaPocetak:
        return varijanta ? A::ennSeceneKrajCelePocetak : A::ennNaizmenicnoPolaPocetak;
    case A::ennNaizmenicnoPolaKraj:
        return varijanta ? A::ennSecenePocetakCeleKraj : A::ennNaizmenicnoPolaKraj;
    default:
        return nacin;
    }
}

// Lists the same modes that have a case in NacinVarijante; the two have to be changed together.
bool Naizmenicno(int nacin)
{
    return nacin == APozicijaSipke::ennNaizmenicnoPocetakKraj ||
           nacin == APozicijaSipke::ennNaizmenicnoSredinaKrajevi ||
           nacin == APozicijaSipke::ennNaizmenicnoPolaPocetak ||
           nacin == APozicijaSipke::ennNaizmenicnoPolaKraj;
}

SPodelaSipki::SPodelaSipki(const APozicijaSipke& pozicija, int tip, double jedinicaPoMetru)
    : x(jedinicaPoMetru), tip1(pozicija.GetTipKuke(1)), tip2(pozicija.GetTipKuke(2)), tipNastavka(tip)
{
    double k1 = 0;
    pozicija.DuzineKukaZaSpecifikaciju(kuka1, kuka2);
    // Only the second end length is wanted here, the one computed with the splice kind; k1 just
    // receives the other.
    pozicija.DuzineKukaZaSpecifikaciju(k1, kukaNastavka, nullptr, &tipNastavka);
    kuka1 *= x;
    kuka2 *= x;
    kukaNastavka *= x;
}

int PodeliSipkuSerije(const SPodelaSipki& s, const CPoliLinija3d& B, int nacin,
                      OCArray<CPodaciDelaPodeljeneSipke>& delovi, int& bez)
{
    delovi.RemoveAll();
    CArray<double, double> segmenti, preklopi;
    double ukupno = s.kuka1 + s.kuka2;
    for (int i = 0; i < B.BrojSegmenata(); i++)
    {
        ASegment3d* seg = nullptr;
        B.GetSegment(i, seg);
        const double d = std::unique_ptr<ASegment3d>(seg)->Duzina();
        // Segment lengths are passed in metres but the total in drawing units, including both bar
        // ends. With 1000 units per metre, segments of 3000 and 500 and ends of 100 each give 3
        // and 0.5, and a total of 3700.
        segmenti.Add(d / s.x);
        ukupno += d;
    }
    OCArray<CGeometrijaSipke> geometrije;
    OCArray<CTransform> polozaji;
    CArray<int, int> kuke1, kuke2, prvi, razlomci;
    const int r = APozicijaSipke::PodeliSipkuNaDeloveZaNastavljanje2(
        s.preklop, s.smanjenje, static_cast<APozicijaSipke::eNacinNastavljanja>(nacin), s.nabavna,
        s.tipNastavka, CGeometrijaSipke(B), ukupno, segmenti, 0, 2, razlomci, s.kuka1, s.kuka2,
        s.kukaNastavka, s.tip1, s.tip2, geometrije, polozaji, kuke1, kuke2, prvi, preklopi, s.p1, 0,
        CToler::gDefltTol);
    const int n = geometrije.GetSize();
    for (int k = 0; k < n; k++)
    {
        CPodaciDelaPodeljeneSipke deo;
        deo.m_Geometrija = geometrije[k];
        deo.m_trPolozaj = polozaji[k];
        deo.m_eKukaPocetak = static_cast<ETipKuke>(kuke1[k]);
        deo.m_eKukaKraj = static_cast<ETipKuke>(kuke2[k]);
        deo.m_nPrviSegment = prvi[k];
        deo.m_nDeo = k;
        deo.m_nBrojDelova = n;
        const int A = geometrije[k].GetPoliLinija3d().BrojSegmenata();
        // The series' segment index is turned into one local to the part: with f = 3, a part that
        // begins on segment 2 and has two segments is joined at its segment 1.
        if (prvi[k] <= s.f && s.f < prvi[k] + A)
            deo.m_nSegmentZaNastavljanje = s.f - prvi[k];
        else
            deo.m_nSegmentZaNastavljanje = geometrije[k].PogodnaZaNastavljanje2();
        // bez is never cleared here, so it can collect the outcome over several bars and must be 0
        // beforehand.
        if (deo.m_nSegmentZaNastavljanje == -1) bez = 1;
        delovi.Add(deo);
    }
    return r;
}

bool SistemReda(const CVektor& pravac, const CVektor& normala, const CTacka& o, CTransform& T)
{
    const CToler& tol = CToler::gDefltTol;
    CVektor ose[3] = {pravac, CVektor(), normala};
    ose[0].Normalizuj(tol);
    ose[2].Normalizuj(tol);
    // z × x gives a right-handed frame: x (1, 0, 0) and z (0, 0, 1) yield y (0, 1, 0). pravac and
    // normala are normalised but not made perpendicular to each other, and parallel ones leave no
    // y axis.
    ose[1] = ose[2] * ose[0];
    ose[1].Normalizuj(tol);
    const CVektor svet[3] = {CVektor(1, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, 1)};
    T.SetJed();
    return T.PrevediSistemUSistem(svet, CTacka(0, 0, 0), ose, o);
}

void PostaviSenku(CPodaciDelaPodeljeneSipke& deo, const CTransform& T, double y)
{
    CPoliLinija3d poli = deo.m_Geometrija.GetPoliLinija3d();
    // Works on a copy, so the stored geometry is unchanged. The part's own placement comes first,
    // because T applies to the already placed part.
    poli.Transformisi(deo.m_trPolozaj);
    poli.Transformisi(T);
    const CGabarit& g = poli.GetGabarit();
    deo.m_Senka = CDuz2d(CTacka2d(g.GetMinTeme().GetX(), y), CTacka2d(g.GetMaxTeme().GetX(), y));
}
} // namespace PomocNastavljanja
