// The retaining wall's reinforcement shapes: the wall bars and mesh lines, the footing's top and
// bottom zones, the anchorage bars, their limits, the corner points and the face depths.
#include "elementwizards/retainingwall/PomocZida.h"
#include "elementwizards/retainingwall/WizardPotporniZid.h"

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "entitystore/SavijanjeSipke.h"
#include "entitystore/VrednostCelika.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Transform.h"

#include <algorithm>
#include <vector>

using namespace PomocZida;

namespace
{
// Returns the outline edge by value, so callers can shift or cut their copy without touching the
// wall. As used here edge 0 runs up the toe's end, 2 up the front face, 4 down the back face, 6
// down the heel's end and 7 from heel to toe.
CDuz2d Ivica(const CWizardPotporniZid& z, int i)
{
    CDuz2d d;
    z.GetEdge(d, i);
    return d;
}

// Takes the segment by value because PomeriDuz changes its argument in place.
CDuz2d Pomerena(CDuz2d d, double rastojanje)
{
    CWizardPotporniZid::PomeriDuz(d, rastojanje);
    return d;
}

// The cover lines below are built with this: an edge moved by its cover, and for meshes or corner
// points by a bar depth as well.
CDuz2d PomerenaIvica(const CWizardPotporniZid& z, int i, double rastojanje)
{
    return Pomerena(Ivica(z, i), rastojanje);
}

// The shapes are worked out in the z = 0 plane and become 3D only for the polylines.
CTacka U3d(const CTacka2d& t)
{
    return CTacka(t.GetX(), t.GetY(), 0);
}

// Higher by more than the tolerance; points at equal height count as not higher, so a tie keeps
// the earlier point.
bool Visa(const CTacka2d& a, const CTacka2d& b)
{
    return CToler::Veci(a.GetY(), b.GetY(), Tol());
}

// Appends a to b unless it is empty.
void Dodaj(CPoliLinija3d& p, const CTacka2d& a, const CTacka2d& b)
{
    if (a.IsEqual(b, Tol())) return;
    p.DodajSegment(CDuz(U3d(a), U3d(b)), TPL_KRAJ, 0, Tol());
}

// The vertical through t down (or up) to the line of the segment.
bool UspravnoDo(const CTacka2d& t, const CDuz2d& duz, CTacka2d& kraj)
{
    // The second point only gives the direction, its unit distance does not limit the hit. There
    // is no hit when the segment is itself vertical.
    const CDuz2d uspravna(t, CTacka2d(t.GetX(), t.GetY() + 1));
    return Presek(uspravna, duz, &kraj);
}

// Marks are only set here, so they add up until ObrisiOznake clears them. Callers that want only
// the geometry pass a null array.
void Oznaci(int* strane, int ivica)
{
    if (strane) strane[ivica] = 1;
}

// Each shape builder starts with this, which lets DajDubineStrana reuse one array for all shapes.
void ObrisiOznake(int* strane)
{
    if (strane) std::fill(strane, strane + CWizardPotporniZid::kBrojIvica, 0);
}

// End kind of the data: 0 a hook, 1 a pointer of the value given, else neither.
void Kraj(int vrsta, int vrednost, int& pokazivac, int& kuka)
{
    // Both outputs are cleared first, so a kind other than 0 or 1 leaves a plain end. Kind 1 with
    // value 2 gives pokazivac 2 and kuka 0.
    pokazivac = kuka = 0;
    if (vrsta == 0)
        kuka = vrednost;
    else if (vrsta == 1)
        pokazivac = vrednost;
}

// A mesh counts with the thicker of its two wires wherever a single diameter is needed.
double VecaZica(const CString& mreza)
{
    double a = 0, b = 0;
    GetTipskaMrezaBL(mreza, a, b);
    return std::max(a, b);
}

// The shape bent as the grade's item bends it, in the working drawing's units and back.
void Savij(CPoliLinija3d& linija, const CString& celik, const CString& oblArm, int pokazivac1, int pokazivac2,
           int kuka1, int kuka2)
{
    double metara = 0;
    COblikovanjeArmatureItem item;
    {
        // The block closes the working drawing's document before the bending starts; only the unit
        // and the bending item are carried out of it. Without a document the line stays unbent.
        CBaseManager mgr;
        CId idDokumenta;
        if (!CDokument::exists(mgr, idDokumenta)) return;
        TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
        if (!dokument) return;
        metara = dokument->GetKolikoJeMetaraACADUnit();
        GetOblArm(dokument->GetPropis(), celik, oblArm, item);
    }
    // The unit divides below, so a zero or negative one leaves the line as it was, as does an
    // empty line.
    if (!(metara > 0) || !linija.BrojSegmenata()) return;
    // The wall is in metres and the bending item works in drawing units. With 0.001 m per unit a 3
    // m leg goes in as 3000 and is scaled back to 3 afterwards.
    CTransform uJedinice, uMetre;
    uJedinice.Skaliraj(CTacka::origin, 1 / metara);
    uMetre.Skaliraj(CTacka::origin, metara);
    CPoliLinija3d ulaz(linija);
    ulaz.Transformisi(uJedinice);
    CGeometrijaSipke geometrija;
    geometrija.SetPoliLinija3d(ulaz, Tol());
    // One straight segment does not define a plane, so the normal is given for the hooks and
    // pointers to have a plane to turn in.
    if (ulaz.BrojSegmenata() == 1) geometrija.SetNormala(CVektor::zVektor, Tol());
    CPoliLinija3d savijena;
    SaviProizvoljnuSipku(geometrija, static_cast<ETipPokazivaca>(pokazivac1),
                         static_cast<ETipPokazivaca>(pokazivac2), static_cast<ETipKuke>(kuka1),
                         static_cast<ETipKuke>(kuka2), savijena, 0, item, false, nullptr);
    savijena.Transformisi(uMetre);
    linija = savijena;
}

// A wall face's leg from its upper end T down through the footing to the base's cover line,
// turning vertical where the face's line leaves the concrete through the footing's top or end.
struct SNoga
{
    CPoliLinija3d put;
    CTacka2d vrh, dno;
    bool postoji = false;
};

// zid the face (2 or 4), vrh the top (3), izlaz1 the footing top beside it (1 or 5), izlaz2 the
// footing's end (0 or 6); prednja says at which end of the face the footing's top lies.
SNoga NogaZida(const CWizardPotporniZid& z, int zid, int izlaz1, int izlaz2, bool prednja, int* strane)
{
    // The base line uses the footing's cover, while the footing's top and end take the wall's
    // cover here, since they bound the wall's bar.
    const double c = z.DajZastitniSlojZida();
    const CDuz2d osnova = PomerenaIvica(z, 7, z.DajZastitniSlojStope());
    const CDuz2d lice = PomerenaIvica(z, zid, c), gore = PomerenaIvica(z, 3, c);
    const CDuz2d vrhStope = PomerenaIvica(z, izlaz1, c), krajStope = PomerenaIvica(z, izlaz2, c);
    SNoga n;
    CTacka2d E;
    // Without a top point or a crossing with the base line there is no leg; postoji stays false
    // and put stays empty, so its length reads 0.
    if (!Presek(lice, gore, &n.vrh) || !Presek(lice, osnova, &E)) return n;
    CTacka2d F = E, P;
    bool savija = false;
    // The front face runs upward and the back face downward, so the foot is the first point of one
    // and the second of the other.
    const CTacka2d& podnozje = prednja ? lice.GetTeme1() : lice.GetTeme2();
    // A crossing at the foot itself is the ordinary joint of wall and footing and needs no bend.
    // Elsewhere on the footing's top the face's line would leave the concrete, so the leg turns
    // there.
    if (!Prazna(Ivica(z, izlaz1)) && PresekSaDuzi(lice, vrhStope, P) && !P.IsEqual(podnozje, Tol()))
    {
        F = P;
        Oznaci(strane, izlaz1);
        Oznaci(strane, izlaz2);
        savija = true;
    }
    // Going down from the top, the leg meets the higher crossing first, so the footing's end
    // replaces a bend already found only when it lies higher.
    if (PresekSaDuzi(lice, krajStope, P) && !(savija && !Visa(P, F)))
    {
        F = P;
        Oznaci(strane, izlaz2);
        savija = true;
    }
    n.dno = E;
    // After a bend the leg ends straight below F on the base line, not at E, where the slanted
    // line would have come out.
    if (savija && !UspravnoDo(F, osnova, n.dno)) return n;
    Dodaj(n.put, n.vrh, savija ? F : E);
    if (savija) Dodaj(n.put, F, n.dno);
    n.postoji = true;
    return n;
}

// Works on a copy, so the leg keeps its top to bottom order for the caller.
CPoliLinija3d Obrnuta(CPoliLinija3d p)
{
    p.Obrni();
    return p;
}

// Empty parts are skipped, so a leg of length 0 drops out of the bar. The first part with segments
// is copied, and later ones are joined at the end, so they must start where the line stops.
void Nastavi(CPoliLinija3d& linija, const CPoliLinija3d& deo)
{
    if (!deo.BrojSegmenata()) return;
    if (!linija.BrojSegmenata())
        linija = deo;
    else
        linija.Nadovezi(deo, Tol());
}
} // namespace

// Copies izvor from its start up to duzina along the path. A longer duzina gives the whole line
// and 0 gives an empty one. cilj is cleared before izvor is read, so the two must be different
// objects.
void CWizardPotporniZid::SkratiPoliLiniju(const CPoliLinija3d& izvor, CPoliLinija3d& cilj, double duzina)
{
    cilj.BrisiSve();
    double dosad = 0;
    for (int i = 0; i + 1 < izvor.BrojCvorova(); ++i)
    {
        // A cut exactly at a vertex stops here, before a segment of no length is made.
        if (dosad == duzina) return;
        const CTacka a = izvor.GetCvor(i), b = izvor.GetCvor(i + 1);
        const CDuz duz(a, b);
        const double d = duz.Duzina();
        if (duzina < dosad + d)
        {
            // The share of the current segment still needed: with segments of 2 and 3 m and duzina
            // 3, the first goes in whole and t = (3 - 2) / 3, a third of the second.
            const double t = (duzina - dosad) / d;
            const CDuz deo(a,
                           CTacka(a.GetX() + t * (b.GetX() - a.GetX()), a.GetY() + t * (b.GetY() - a.GetY()),
                                  a.GetZ() + t * (b.GetZ() - a.GetZ())));
            if (!deo.IsEmpty(Tol())) cilj.DodajSegment(deo, TPL_KRAJ, 0, Tol());
            return;
        }
        if (!duz.IsEmpty(Tol())) cilj.DodajSegment(duz, TPL_KRAJ, 0, Tol());
        dosad += d;
    }
}

// Builds the U over the wall's top: up the front leg, across, then down the back leg. noga1 and
// noga2 return the full legs before cutting, even when no bar results, because OgraniciDuzineSipki
// uses them as limits.
void CWizardPotporniZid::NapraviSipkuGornjegKraja(int savij, CPoliLinija3d& linija, double& precnik,
                                                  double& noga1, double& noga2, int& pokazivac1,
                                                  int& pokazivac2, int& kuka1, int& kuka2, int* strane) const
{
    ObrisiOznake(strane);
    precnik = noga1 = noga2 = 0;
    pokazivac1 = pokazivac2 = kuka1 = kuka2 = 0;
    linija.BrisiSve();
    const SNoga prednja = NogaZida(*this, 2, 1, 0, true, strane);
    for (int i : {2, 3, 4})
        Oznaci(strane, i);
    const SNoga zadnja = NogaZida(*this, 4, 5, 6, false, strane);
    noga1 = prednja.put.Duzina();
    noga2 = zadnja.put.Duzina();
    // A bar that cannot be built leaves neither a line nor marks, and the diameter stays 0.
    const auto prekini = [&]
    {
        linija.BrisiSve();
        ObrisiOznake(strane);
    };
    if (!prednja.postoji || !zadnja.postoji) return prekini();
    const CTacka2d &T = prednja.vrh, &T2 = zadnja.vrh;
    // The cover lines must leave the back corner to the right of the front one; in a wall thinner
    // than its two covers they meet or swap.
    if (T.IsEqual(T2, Tol()) || !CToler::Veci(T2.GetX(), T.GetX(), Tol())) return prekini();
    CPoliLinija3d deo;
    // The leg runs from the top down, so the cut keeps the m_dZG1 nearest the top. It is then
    // reversed so that the bar starts at its free end.
    SkratiPoliLiniju(prednja.put, deo, m_dZG1);
    Nastavi(linija, Obrnuta(deo));
    CPoliLinija3d vrh;
    Dodaj(vrh, T, T2);
    Nastavi(linija, vrh);
    SkratiPoliLiniju(zadnja.put, deo, m_dZG2);
    Nastavi(linija, deo);
    Kraj(m_nKraj1SipkeGornjegKraja, 1, pokazivac1, kuka1);
    Kraj(m_nKraj2SipkeGornjegKraja, 1, pokazivac2, kuka2);
    // Bending changes only the line; lengths and marks describe the unbent shape. Callers that
    // only measure pass savij 0.
    if (savij)
        Savij(linija, m_strCelikSipkeGornjegKraja, m_strOblArmSipkeGornjegKraja, pokazivac1, pokazivac2,
              kuka1, kuka2);
    precnik = GetVrednostCelika(m_strCelikSipkeGornjegKraja, m_strOblArmSipkeGornjegKraja);
}

// The counterpart at the base: down the front leg, along the base's cover line and up the back
// leg. When it cannot be built the marks may remain, but with diameter 0 they raise no depth in
// DajDubineStrana.
void CWizardPotporniZid::NapraviSipkuDonjegKraja(int savij, CPoliLinija3d& linija, double& precnik,
                                                 double& noga1, double& noga2, int& pokazivac1,
                                                 int& pokazivac2, int& kuka1, int& kuka2, int* strane) const
{
    ObrisiOznake(strane);
    precnik = noga1 = noga2 = 0;
    pokazivac1 = pokazivac2 = kuka1 = kuka2 = 0;
    linija.BrisiSve();
    const SNoga prednja = NogaZida(*this, 2, 1, 0, true, strane);
    noga1 = prednja.put.Duzina();
    for (int i : {2, 4, 7})
        Oznaci(strane, i);
    const SNoga zadnja = NogaZida(*this, 4, 5, 6, false, strane);
    noga2 = zadnja.put.Duzina();
    if (!prednja.postoji || !zadnja.postoji) return;
    const CTacka2d &A = prednja.dno, &B = zadnja.dno;
    if (A.IsEqual(B, Tol()) || !CToler::Veci(B.GetX(), A.GetX(), Tol())) return;
    CPoliLinija3d deo;
    // Here the cut is measured from the base up, so the leg is reversed before cutting and again
    // afterwards to run down into A.
    SkratiPoliLiniju(Obrnuta(prednja.put), deo, m_dZD1);
    Nastavi(linija, Obrnuta(deo));
    CPoliLinija3d dno;
    Dodaj(dno, A, B);
    Nastavi(linija, dno);
    // The back leg rises from B, so one reversal is enough.
    SkratiPoliLiniju(Obrnuta(zadnja.put), deo, m_dZD2);
    Nastavi(linija, deo);
    Kraj(m_nKraj1SipkeDonjegKraja, 1, pokazivac1, kuka1);
    Kraj(m_nKraj2SipkeDonjegKraja, 1, pokazivac2, kuka2);
    if (savij)
        Savij(linija, m_strCelikSipkeDonjegKraja, m_strOblArmSipkeDonjegKraja, pokazivac1, pokazivac2, kuka1,
              kuka2);
    precnik = GetVrednostCelika(m_strCelikSipkeDonjegKraja, m_strOblArmSipkeDonjegKraja);
}

namespace
{
// A wall mesh's line down face zid from the top to the base's cover line, raised to the lines of
// the footing's end and top beside it when they lie higher.
void LinijaMreze(const CWizardPotporniZid& z, int zid, int kraj, int vrh, CPoliLinija3d& linija)
{
    linija.BrisiSve();
    // A mesh is not bent, so instead of turning as NogaZida does, the line stops at the highest
    // limit below. With the base at 0, covers of 0.05 and a level toe top at 0.60, the end moves
    // from 0.05 up to 0.55.
    const double c = z.DajZastitniSlojZida();
    const CDuz2d lice = PomerenaIvica(z, zid, c);
    CTacka2d T, E, P;
    if (!Presek(lice, PomerenaIvica(z, 3, c), &T) ||
        !Presek(lice, PomerenaIvica(z, 7, z.DajZastitniSlojStope()), &E))
        return;
    if (Presek(lice, PomerenaIvica(z, kraj, c), &P) && Visa(P, E)) E = P;
    if (!Prazna(Ivica(z, vrh)) && Presek(lice, PomerenaIvica(z, vrh, c), &P) && Visa(P, E)) E = P;
    // When the limits reach the top or pass it, the line stays empty, which callers read as no
    // mesh.
    if (Visa(T, E)) Dodaj(linija, T, E);
}
} // namespace

// The wire diameter is set even when the line comes out empty, so callers must check the segments
// too.
void CWizardPotporniZid::DajLinijuPrednjeMreze(CPoliLinija3d& linija, double& precnik) const
{
    precnik = VecaZica(m_strMrezaPrednjegDela);
    LinijaMreze(*this, 2, 0, 1, linija);
}

void CWizardPotporniZid::DajLinijuZadnjeMreze(CPoliLinija3d& linija, double& precnik) const
{
    precnik = VecaZica(m_strMrezaZadnjegDela);
    LinijaMreze(*this, 4, 6, 5, linija);
}

namespace
{
// The toe's top, or, when it has no length or stands vertical, the segment from its start to
// the foot of the back face; the same for the heel's top from the foot of the front face.
CDuz2d VrhPrstaIliDo(const CWizardPotporniZid& z, bool& postoji)
{
    CDuz2d e1 = Ivica(z, 1);
    postoji = !(Prazna(e1) || Uspravna(e1));
    if (!postoji)
        e1 = CDuz2d(e1.GetTeme1(), CTacka2d(z.DajXPodnozjaZadnjeStrane(), z.DajYPodnozjaZadnjeStrane()));
    return e1;
}

CDuz2d VrhPeteIliOd(const CWizardPotporniZid& z, bool& postoji)
{
    CDuz2d e5 = Ivica(z, 5);
    postoji = !(Prazna(e5) || Uspravna(e5));
    if (!postoji)
        e5 = CDuz2d(CTacka2d(z.DajDuzinaPrednjegKraja(), z.DajVisinaPrednjegKraja2()), e5.GetTeme2());
    return e5;
}

// A zero vector gives zero instead of a division by 0, so a leg along an empty edge gets no
// length.
CVektor2d Jedinicni(const CVektor2d& v)
{
    const double d = v.Duzina();
    return d > 0 ? v / d : CVektor2d(0, 0);
}

// The segment from a to b cut to duzina measured from b.
CDuz2d SkratiOdKraja(const CTacka2d& a, const CTacka2d& b, double duzina)
{
    const CVektor2d v(b, a);
    const double d = v.Duzina();
    // A length equal to or above the segment returns it whole; this also covers a segment of no
    // length, where the division below would fail.
    if (duzina >= d) return CDuz2d(a, b);
    return CDuz2d(b + v * (duzina / d), b);
}
} // namespace

// Lays the top zone from toe to heel: up the toe's end, over the footing and down the heel's end.
// Returns 0 with an empty line when the covers leave no room; the pointer and hook outputs are
// then not written, and marks may already be set.
int CWizardPotporniZid::DajLinijuGornjeZone(int savij, int sipka, CPoliLinija3d& linija, double& precnik,
                                            int& pokazivac1, int& pokazivac2, int& kuka1, int& kuka2,
                                            int* strane) const
{
    ObrisiOznake(strane);
    linija.BrisiSve();
    precnik = 0;
    const double c = m_dZastitniSlojStope;
    bool prst = false, peta = false;
    const CDuz2d e1 = VrhPrstaIliDo(*this, prst), e5 = VrhPeteIliOd(*this, peta);
    std::vector<CDuz2d> S = {Ivica(*this, 0), e1};
    if (prst && peta) S.push_back(CDuz2d(e1.GetTeme2(), e5.GetTeme1()));
    S.push_back(e5);
    S.push_back(Ivica(*this, 6));
    const CDuz2d e7 = PomerenaIvica(*this, 7, c);
    for (CDuz2d& d : S)
        PomeriDuz(d, c);

    // Point j joins pieces j - 1 and j, and the first and last lie on the base's cover line; five
    // pieces give six points. Parallel neighbours have no crossing, so the next piece's start is
    // used.
    std::vector<CTacka2d> tacke(S.size() + 1);
    if (!Presek(S.front(), e7, &tacke.front()) || !Presek(S.back(), e7, &tacke.back())) return 0;
    for (size_t j = 1; j < S.size(); ++j)
        if (!Presek(S[j - 1], S[j], &tacke[j])) tacke[j] = S[j].GetTeme1();

    CPoliLinija2d put;
    const size_t n = S.size();
    for (size_t j = 0; j < n; ++j)
    {
        const CTacka2d &a = tacke[j], &b = tacke[j + 1];
        const CVektor2d smer(a, b);
        if (j == 0 || j + 1 == n)
        {
            const int ivica = j == 0 ? 0 : 6;
            // A cover too large for the footing turns the end piece against its edge, and the
            // whole zone is refused.
            if (!URedu(smer, Ivica(*this, ivica))) return 0;
            // H1 is kept from the upper corner down: a 0.40 m piece with H1 0.15 leaves the top
            // 0.15.
            CDuz2d deo = SkratiOdKraja(a, b, m_dH1);
            if (j != 0)
            {
                // The heel's end runs down, so it is cut with its points swapped and turned back,
                // which keeps H2 measured from the upper corner too.
                const CDuz2d obrnuta = SkratiOdKraja(b, a, m_dH2);
                deo = CDuz2d(obrnuta.GetTeme2(), obrnuta.GetTeme1());
            }
            // A zero leg adds nothing and leaves its edge unmarked, so that edge gets no bar depth
            // from this zone.
            if (Prazna(deo)) continue;
            Oznaci(strane, ivica);
            put.DodajSegment(deo, Tol(), true);
        }
        else
        {
            // The pieces between the ends must run toward the heel; an empty or backward one means
            // the cover lines have crossed.
            if (smer.IsNull(Tol()) || Skalarni(smer, CVektor2d(1, 0)) < 0) return 0;
            put.DodajSegment(CDuz2d(a, b), Tol(), true);
        }
    }
    if (prst) Oznaci(strane, 1);
    if (peta) Oznaci(strane, 5);
    put.Peglanje(Tol());
    CPoliLinija3d rezultat(put, Tol());

    pokazivac1 = pokazivac2 = kuka1 = kuka2 = 0;
    if (sipka)
    {
        // A bar left with a single segment takes value 2 for its ends, a bent one value 1. The
        // segments are counted before Savij can add to them.
        const int k = rezultat.BrojSegmenata() == 1 ? 2 : 1;
        Kraj(m_nKraj1GornjeZone, k, pokazivac1, kuka1);
        Kraj(m_nKraj2GornjeZone, k, pokazivac2, kuka2);
        if (savij)
            Savij(rezultat, m_strCelikGornjeZone, m_strOblArmGornjeZone, pokazivac1, pokazivac2, kuka1,
                  kuka2);
    }
    linija = rezultat;
    precnik = sipka ? GetVrednostCelika(m_strCelikGornjeZone, m_strOblArmGornjeZone)
                    : VecaZica(m_strMrezaGornjeZone);
    return 1;
}

// Brings H1 and H2 within the room between the cover lines. The kind is 0 for bars, 1 for mesh and
// 2 for both, so the mesh pass has nothing to do when only bars are chosen.
void CWizardPotporniZid::OgraniciGornjuZonu(int sipka)
{
    if (!sipka && m_nVrstaArmGornjeZone == 0) return;
    // Read once, so both ends are measured with the same cover even if the first one resets the
    // field to 0.01.
    const double c = m_dZastitniSlojStope;
    const auto odustani = [&](double& h)
    {
        m_dZastitniSlojStope = 0.01;
        h = 0;
    };
    const auto ogranici = [&](double& h, const CTacka2d& P, const CTacka2d& Q)
    {
        const double d = CTacka2d::OdstojanjeTacaka(P, Q);
        if (CToler::VeciJednak(h, d, Tol())) h = d;
    };
    bool postoji = false;
    const CDuz2d e0 = PomerenaIvica(*this, 0, c), e1 = Pomerena(VrhPrstaIliDo(*this, postoji), c);
    const CDuz2d e5 = Pomerena(VrhPeteIliOd(*this, postoji), c), e6 = PomerenaIvica(*this, 6, c);
    const CDuz2d e7 = PomerenaIvica(*this, 7, c);
    CTacka2d P, Q;
    // The span from the base line up to the top line must exist and follow the toe's end upward;
    // otherwise the leg is dropped and the cover falls to its minimum.
    if (!Presek(e0, e1, &P) || !Presek(e0, e7, &Q) || P.IsEqual(Q, Tol()) ||
        Skalarni(CVektor2d(Q, P), Smer(Ivica(*this, 0))) < 0)
        odustani(m_dH1);
    else
        ogranici(m_dH1, P, Q);
    if (!Presek(e5, e6, &P) || !Presek(e6, e7, &Q) || P.IsEqual(Q, Tol()) ||
        Skalarni(CVektor2d(P, Q), Smer(Ivica(*this, 6))) < 0)
        odustani(m_dH2);
    else
        ogranici(m_dH2, P, Q);
    CPoliLinija3d linija;
    double precnik = 0;
    int p1 = 0, p2 = 0, k1 = 0, k2 = 0;
    // Each end can fit while the zone as a whole does not, so the full line is tried with the
    // values just limited.
    if (!DajLinijuGornjeZone(0, sipka, linija, precnik, p1, p2, k1, k2, nullptr))
    {
        m_dZastitniSlojStope = 0.01;
        m_dH1 = m_dH2 = 0;
    }
}

// The setters below store first and then call this, so a stored leg length may come out shorter
// than the one given.
void CWizardPotporniZid::OgraniciGornjuZonuPosleIzmene()
{
    OgraniciGornjuZonu(1);
    OgraniciGornjuZonu(0);
}

// Refuses a cover below 0.01 or above a third of any of the four end heights, changing nothing;
// with a smallest height of 0.30 the limit is 0.10. A return of 1 means accepted, though limiting
// the top zone may still lower the cover to 0.01.
int CWizardPotporniZid::PostaviZastitniSlojStope(double c)
{
    if (c < 0.01) return 0;
    for (double h :
         {m_dVisinaPrednjegKraja, m_dVisinaPrednjegKraja2, m_dVisinaZadnjegKraja, m_dVisinaZadnjegKraja2})
        if (CToler::Veci(c, h / 3, Tol())) return 0;
    m_dZastitniSlojStope = c;
    OgraniciGornjuZonuPosleIzmene();
    // Runs after the top zone, which may have changed the cover, so the bottom legs are limited by
    // the cover that remains.
    OgraniciDuzineDonjeZone(1);
    OgraniciDuzineDonjeZone(0);
    return 1;
}

void CWizardPotporniZid::PostaviVrstaArmGornjeZone(int vrsta)
{
    m_nVrstaArmGornjeZone = vrsta;
    OgraniciGornjuZonuPosleIzmene();
}

void CWizardPotporniZid::PostaviCelikGornjeZone(const CString& celik)
{
    m_strCelikGornjeZone = celik;
    OgraniciGornjuZonuPosleIzmene();
}

void CWizardPotporniZid::PostaviOblArmGornjeZone(const CString& oblArm)
{
    m_strOblArmGornjeZone = oblArm;
    OgraniciGornjuZonuPosleIzmene();
}

void CWizardPotporniZid::PostaviMrezaGornjeZone(const CString& mreza)
{
    m_strMrezaGornjeZone = mreza;
    OgraniciGornjuZonuPosleIzmene();
}

// Refuses only a negative height. One too large is accepted with 1 and cut to the room available.
int CWizardPotporniZid::PostaviH1(double h)
{
    if (h < 0) return 0;
    m_dH1 = h;
    OgraniciGornjuZonuPosleIzmene();
    return 1;
}

int CWizardPotporniZid::PostaviH2(double h)
{
    if (h < 0) return 0;
    m_dH2 = h;
    OgraniciGornjuZonuPosleIzmene();
    return 1;
}

// Lays the bottom zone from heel to toe, the opposite way to the top zone: the heel's top leg D2
// and end 1 come first, the toe's top leg D1 and end 2 last. Returns 0 when the covers leave no
// room.
int CWizardPotporniZid::DajLinijuDonjeZone(int savij, int sipka, CPoliLinija3d& linija, double& precnik,
                                           int& pokazivac1, int& pokazivac2, int& kuka1, int& kuka2,
                                           int* strane) const
{
    ObrisiOznake(strane);
    precnik = 0;
    double dubine[kBrojIvica] = {};
    // A mesh lies inside the bars, so its lines move in by their depth too: cover 0.05 and depth
    // 0.016 give 0.066. DajDubineStrana calls back here only with sipka 1, which skips this step
    // and ends the recursion.
    if (!sipka) DajDubineStrana(dubine, 0);
    bool postoji = false;
    const CDuz2d e0 = Ivica(*this, 0), e1 = VrhPrstaIliDo(*this, postoji), e7 = Ivica(*this, 7);
    const CDuz2d e5 = VrhPeteIliOd(*this, postoji), e6 = Ivica(*this, 6);
    const double c = m_dZastitniSlojStope;
    CPoliLinija2d unutra;
    // Only the success of the inner outline matters; its points are not used below.
    if (!DajUnutrasnjuKonturu(unutra, c)) return 0;
    const CDuz2d p0 = Pomerena(e0, c + dubine[0]), p1 = Pomerena(e1, c + dubine[1]);
    const CDuz2d p7 = Pomerena(e7, c + dubine[7]), p5 = Pomerena(e5, c + dubine[5]);
    const CDuz2d p6 = Pomerena(e6, c + dubine[6]);
    CTacka2d A, B, C, D;
    if (!Presek(p0, p1, &A) || !Presek(p0, p7, &B) || !Presek(p5, p6, &C) || !Presek(p6, p7, &D)) return 0;
    // Each side between the crossings must still run the way of its edge, otherwise the offsets
    // have passed one another.
    if (!URedu(A - B, e0) || !URedu(D - C, e6) || !URedu(B - D, e7)) return 0;

    const CVektor2d u5 = Jedinicni(Smer(e5)), u1 = Jedinicni(Smer(e1));
    CPoliLinija2d put;
    const auto dodaj = [&](const CTacka2d& a, const CTacka2d& b)
    {
        if (a.IsEqual(b, Tol())) return false;
        put.DodajSegmentBezProvereSamopresec(CDuz2d(a, b), Tol(), false);
        return true;
    };
    // The heel's top runs from the wall outward, so stepping back from C leads toward the wall.
    // The toe's top runs toward the wall, hence the plus at A. A top edge is marked only when its
    // leg has length.
    if (dodaj(C - u5 * m_dD2, C)) Oznaci(strane, 5);
    dodaj(C, D);
    dodaj(D, B);
    dodaj(B, A);
    if (dodaj(A, A + u1 * m_dD1)) Oznaci(strane, 1);
    for (int i : {0, 6, 7})
        Oznaci(strane, i);
    put.Peglanje(Tol());
    CPoliLinija3d rezultat(put, Tol());

    pokazivac1 = pokazivac2 = kuka1 = kuka2 = 0;
    if (sipka)
    {
        Kraj(m_nKraj1DonjeZone, 1, pokazivac1, kuka1);
        Kraj(m_nKraj2DonjeZone, 1, pokazivac2, kuka2);
        if (savij)
            Savij(rezultat, m_strCelikDonjeZone, m_strOblArmDonjeZone, pokazivac1, pokazivac2, kuka1, kuka2);
    }
    precnik =
        sipka ? GetVrednostCelika(m_strCelikDonjeZone, m_strOblArmDonjeZone) : VecaZica(m_strMrezaDonjeZone);
    linija = rezultat;
    return 1;
}

namespace
{
// What sets the front and the back anchorage bar apart.
struct SSidro
{
    // zid, izlaz1 and izlaz2 go to NogaZida as they are; stopa1 and stopa2 are the top and end of
    // the opposite side of the footing, where the bar's other leg goes.
    int zid, izlaz1, izlaz2, stopa1, stopa2, oznakaZida, oznakaStope;
    bool prednja;
};

// The front bar goes down the front face and turns toward the heel; the back bar mirrors it toward
// the toe.
constexpr SSidro kPrednje{2, 1, 0, 5, 6, 2, 6, true};
constexpr SSidro kZadnje{4, 5, 6, 1, 0, 4, 0, false};

// The wall leg T..K of an anchorage bar, the bend point K on the base's cover line.
void SipkaUkljestenja(const CWizardPotporniZid& z, const SSidro& s, double dz, double ds,
                      CPoliLinija3d& linija, double& duzinaZida, double& duzinaStope, int* strane)
{
    ObrisiOznake(strane);
    linija.BrisiSve();
    // These return the full legs before cutting and serve as limits for dz and ds. The footing
    // length stays 0 when only the wall leg can be built.
    duzinaZida = duzinaStope = 0;
    const double cs = z.DajZastitniSlojStope();
    const SNoga noga = NogaZida(z, s.zid, s.izlaz1, s.izlaz2, s.prednja, strane);
    if (!noga.postoji) return;
    const CPoliLinija3d& zid = noga.put;
    const CTacka2d K = noga.dno;
    const CDuz2d osnova = PomerenaIvica(z, 7, cs);
    duzinaZida = zid.Duzina();
    CPoliLinija3d deo;
    // dz is measured from the bend K upward, so the leg is reversed for the cut and then turned to
    // run down into K.
    CWizardPotporniZid::SkratiPoliLiniju(Obrnuta(zid), deo, dz);
    linija = Obrnuta(deo);
    Oznaci(strane, s.oznakaZida);

    const CDuz2d e1 = PomerenaIvica(z, s.stopa1, cs), e2 = PomerenaIvica(z, s.stopa2, cs);
    CTacka2d G, H;
    if (!Presek(e2, osnova, &G)) return;
    // Without a footing top on the far side, the leg's upper limit is the top of that footing end,
    // lowered by the cover.
    if (Prazna(Ivica(z, s.stopa1)) || !Presek(e2, e1, &H))
    {
        const CTacka2d& t = s.prednja ? e2.GetTeme1() : e2.GetTeme2();
        H = CTacka2d(t.GetX(), t.GetY() - cs);
    }
    const bool levo =
        s.prednja ? CToler::Manji(K.GetX(), G.GetX(), Tol()) : CToler::Veci(K.GetX(), G.GetX(), Tol());
    // The bend must lie short of the far end's cover line; past it there is no room for a footing
    // leg and the bar ends at K.
    if (!levo) return;
    CPoliLinija3d stopa;
    Dodaj(stopa, K, G);
    if (!G.IsEqual(H, Tol()) && CToler::Manji(G.GetY(), H.GetY(), Tol())) Dodaj(stopa, G, H);
    duzinaStope = stopa.Duzina();
    CWizardPotporniZid::SkratiPoliLiniju(stopa, deo, ds);
    // Two segments mean the cut leg turned up the footing's end. With K to G 2.0 m, ds 1.5 stays
    // on the base and ds 2.2 rises 0.2 past G, marking the end as well.
    if (deo.BrojSegmenata() > 1) Oznaci(strane, s.oznakaStope);
    Oznaci(strane, 7);
    Nastavi(linija, deo);
}
} // namespace

// The diameter is set even when no line could be built, unlike in the bars of the wall's ends.
void CWizardPotporniZid::NapraviPrednjuSipkuUkljestenja(int savij, CPoliLinija3d& linija, double& precnik,
                                                        double& duzinaZida, double& duzinaStope,
                                                        int& pokazivac1, int& pokazivac2, int& kuka1,
                                                        int& kuka2, int* strane) const
{
    SipkaUkljestenja(*this, kPrednje, m_dDZ1, m_dDS1, linija, duzinaZida, duzinaStope, strane);
    Kraj(m_nKraj1PrednjeSipkeUkljestenja, 1, pokazivac1, kuka1);
    Kraj(m_nKraj2PrednjeSipkeUkljestenja, 1, pokazivac2, kuka2);
    if (savij)
        Savij(linija, m_strCelikPrednjeSipkeUkljestenja, m_strOblArmPrednjeSipkeUkljestenja, pokazivac1,
              pokazivac2, kuka1, kuka2);
    precnik = GetVrednostCelika(m_strCelikPrednjeSipkeUkljestenja, m_strOblArmPrednjeSipkeUkljestenja);
}

void CWizardPotporniZid::NapraviZadnjuSipkuUkljestenja(int savij, CPoliLinija3d& linija, double& precnik,
                                                       double& duzinaZida, double& duzinaStope,
                                                       int& pokazivac1, int& pokazivac2, int& kuka1,
                                                       int& kuka2, int* strane) const
{
    SipkaUkljestenja(*this, kZadnje, m_dDZ2, m_dDS2, linija, duzinaZida, duzinaStope, strane);
    // Counted before bending: a bar with only one leg left takes value 2 for its ends, a bent one
    // value 1.
    const int k = linija.BrojSegmenata() == 1 ? 2 : 1;
    Kraj(m_nKraj1ZadnjeSipkeUkljestenja, k, pokazivac1, kuka1);
    Kraj(m_nKraj2ZadnjeSipkeUkljestenja, k, pokazivac2, kuka2);
    if (savij)
        Savij(linija, m_strCelikZadnjeSipkeUkljestenja, m_strOblArmZadnjeSipkeUkljestenja, pokazivac1,
              pokazivac2, kuka1, kuka2);
    precnik = GetVrednostCelika(m_strCelikZadnjeSipkeUkljestenja, m_strOblArmZadnjeSipkeUkljestenja);
}

void CWizardPotporniZid::OgraniciDuzineSipki()
{
    CPoliLinija3d linija;
    double precnik = 0, a = 0, b = 0;
    int p1 = 0, p2 = 0, k1 = 0, k2 = 0;
    const auto spusti = [](double& polje, double duzina)
    {
        if (polje > duzina) polje = duzina;
    };
    NapraviPrednjuSipkuUkljestenja(0, linija, precnik, a, b, p1, p2, k1, k2, nullptr);
    spusti(m_dDZ1, a);
    spusti(m_dDS1, b);
    NapraviZadnjuSipkuUkljestenja(0, linija, precnik, a, b, p1, p2, k1, k2, nullptr);
    spusti(m_dDZ2, a);
    spusti(m_dDS2, b);
    NapraviSipkuGornjegKraja(0, linija, precnik, a, b, p1, p2, k1, k2, nullptr);
    spusti(m_dZG1, a);
    spusti(m_dZG2, b);
    NapraviSipkuDonjegKraja(0, linija, precnik, a, b, p1, p2, k1, k2, nullptr);
    spusti(m_dZD1, a);
    spusti(m_dZD2, b);
}

// Places the centre of a bar of the given diameter in a corner, inside both covers and the depths
// already taken. Types 0 to 7 go round the outline from the toe's lower corner; 8 and 9 are where
// the front and back faces meet the base.
void CWizardPotporniZid::DajTackuUgla(int tip, double precnik, CTacka2d& tacka,
                                      const double dubine[kBrojIvica]) const
{
    const double r = precnik / 2;
    const auto zastitni = [&](int ivica)
    { return ivica >= 2 && ivica <= 4 ? m_dZastitniSlojZida : m_dZastitniSlojStope; };
    // Edge i offset as edge kao (the one it stands in for).
    const auto pomerena = [&](int i, int kao)
    { return PomerenaIvica(*this, i, r + zastitni(kao) + dubine[kao]); };
    const auto ugao = [&](int a, int kaoA, int b, int kaoB)
    {
        CTacka2d t;
        // Parallel lines leave tacka as it was, so the caller's starting value remains.
        if (Presek(pomerena(a, kaoA), pomerena(b, kaoB), &t)) tacka = t;
    };
    switch (tip)
    {
    case 0:
        return ugao(0, 0, 7, 7);
    case 1:
        // With no toe top the front face comes down to the toe's end; it gives the line, but the
        // cover and depth are those of edge 1.
        return Prazna(Ivica(*this, 1)) ? ugao(0, 0, 2, 1) : ugao(0, 0, 1, 1);
    case 2:
    {
        const int n = DajNastavakPrednjeStrane();
        // Any value other than 2 is itself a corner type, and the point is taken from that corner.
        return n == 2 ? ugao(1, 1, 2, 2) : DajTackuUgla(n, precnik, tacka, dubine);
    }
    case 3:
        return ugao(2, 2, 3, 3);
    case 4:
        return ugao(3, 3, 4, 4);
    case 5:
    {
        const int n = DajNastavakZadnjeStrane();
        return n == 5 ? ugao(4, 4, 5, 5) : DajTackuUgla(n, precnik, tacka, dubine);
    }
    case 6:
        return Prazna(Ivica(*this, 5)) ? ugao(4, 5, 6, 6) : ugao(5, 5, 6, 6);
    case 7:
        return ugao(6, 6, 7, 7);
    case 8:
    case 9:
    {
        // This value stays when the face has no meeting point with the base, so callers can tell
        // it from a real point.
        tacka = CTacka2d(-1001, 0);
        const bool prednja = tip == 8;
        const int lice = prednja ? 2 : 4;
        if ((prednja ? DajNastavakPrednjeStrane() : DajNastavakZadnjeStrane()) != (prednja ? 2 : 5)) return;
        const CDuz2d osnova = Ivica(*this, 7);
        CTacka2d P;
        if (!PresekSaDuzi(Ivica(*this, lice), osnova, P)) return;
        // A face that meets the base at its outer end would only repeat corner 0 or 7, so no
        // separate point is given.
        if (P.IsEqual(prednja ? osnova.GetTeme2() : osnova.GetTeme1(), Tol())) return;
        return ugao(lice, lice, 7, 7);
    }
    default:
        return;
    }
}

// Gives each edge the largest bar diameter of the shapes touching it; with saMrezama 1 the meshes
// are worked in as well. All shapes are built unbent, since only their marks and diameters count.
void CWizardPotporniZid::DajDubineStrana(double dubine[kBrojIvica], int saMrezama) const
{
    std::fill(dubine, dubine + kBrojIvica, 0.0);
    CPoliLinija3d linija;
    double precnik = 0, a = 0, b = 0;
    int p1 = 0, p2 = 0, k1 = 0, k2 = 0;
    int strane[kBrojIvica] = {};
    const auto podigni = [&](double* niz, double vrednost)
    {
        // Layers on one edge share the depth and do not add up: 0.016 and 0.020 give 0.020.
        for (int i = 0; i < kBrojIvica; ++i)
            if (strane[i]) niz[i] = std::max(niz[i], vrednost);
    };
    if (m_bPrednjaSipkaUkljestenja)
    {
        NapraviPrednjuSipkuUkljestenja(0, linija, precnik, a, b, p1, p2, k1, k2, strane);
        podigni(dubine, precnik);
    }
    if (m_bZadnjaSipkaUkljestenja)
    {
        NapraviZadnjuSipkuUkljestenja(0, linija, precnik, a, b, p1, p2, k1, k2, strane);
        podigni(dubine, precnik);
    }
    const auto saSipkama = [](int vrsta) { return vrsta == 0 || vrsta == 2; };
    const auto saMrezom = [](int vrsta) { return vrsta == 1 || vrsta == 2; };
    if (saSipkama(m_nVrstaArmGornjeZone) &&
        DajLinijuGornjeZone(0, 1, linija, precnik, p1, p2, k1, k2, strane))
        podigni(dubine, precnik);
    // Asked for as bars, so the bottom zone does not ask for the depths in turn.
    if (saSipkama(m_nVrstaArmDonjeZone) && DajLinijuDonjeZone(0, 1, linija, precnik, p1, p2, k1, k2, strane))
        podigni(dubine, precnik);
    if (m_bSipkaGornjegKraja)
    {
        NapraviSipkuGornjegKraja(0, linija, precnik, a, b, p1, p2, k1, k2, strane);
        podigni(dubine, precnik);
    }
    if (m_bSipkaDonjegKraja)
    {
        NapraviSipkuDonjegKraja(0, linija, precnik, a, b, p1, p2, k1, k2, strane);
        podigni(dubine, precnik);
    }
    if (saMrezama != 1) return;

    double t[kBrojIvica] = {};
    for (int i = 0; i < kBrojIvica; ++i)
        dubine[i] /= 2;
    if (m_bMrezaPrednjegDela)
    {
        DajLinijuPrednjeMreze(linija, precnik);
        // The wall mesh lines mark no edges, so their faces 2 and 4 are set directly.
        if (linija.BrojSegmenata() && precnik > 0) t[2] = precnik;
    }
    if (m_bMrezaZadnjegDela)
    {
        DajLinijuZadnjeMreze(linija, precnik);
        if (linija.BrojSegmenata() && precnik > 0) t[4] = precnik;
    }
    // The bar form of the zone is used just to find the edges it touches; the diameter it returns
    // is the bar's, so the mesh wire is looked up separately.
    if (saMrezom(m_nVrstaArmGornjeZone) && DajLinijuGornjeZone(0, 1, linija, precnik, p1, p2, k1, k2, strane))
        podigni(t, VecaZica(m_strMrezaGornjeZone));
    if (saMrezom(m_nVrstaArmDonjeZone) && DajLinijuDonjeZone(0, 1, linija, precnik, p1, p2, k1, k2, strane))
        podigni(t, VecaZica(m_strMrezaDonjeZone));
    // An edge with bars gets half the bar plus the whole wire, one with only mesh half the wire:
    // bar 0.016 and wire 0.008 give 0.016, the wire alone 0.004.
    for (int i = 0; i < kBrojIvica; ++i)
        dubine[i] = dubine[i] != 0 ? dubine[i] + t[i] : t[i] / 2;
}
