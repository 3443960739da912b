// Division of 3D polylines into lapped pieces and planar pieces, and the best view.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/ge/AcGeMatrix3d.h"

#include <algorithm>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// The piece of seg between the fractions a and b; null for an arc piece that is no arc.
std::unique_ptr<ASegment3d> Komad(ASegment3d const& seg, double a, double b)
{
    // The stored end points are used at 0 and 1, so the outer ends of a piece match the segment
    // without rounding from Linear.
    const CTacka p = a == 0 ? seg.GetTeme1() : seg.Linear(a);
    const CTacka q = b == 1 ? seg.GetTeme2() : seg.Linear(b);
    if (seg.tip() == ASegment3d::SG_DUZ3D) return std::make_unique<CDuz>(p, q);
    int err = 1;
    // The point halfway between the fractions fixes the bulge of the arc piece; p and q alone
    // would leave it open.
    auto luk = std::make_unique<CLuk>(p, seg.Linear((a + b) / 2), q, err);
    if (err) return nullptr;
    return luk;
}

// komad into deo, brought into its canonical position; the map back in place into vratiti.
void UKanonskiPolozaj(ASegment3d const& komad, CPoliLinija3d& deo, CTransform& vratiti, CToler const& tol)
{
    deo.BrisiSve();
    deo.DodajSegment(komad, TPL_BILO_KOJI, 1, tol);
    CTransform C;
    deo.GetTransformacijuUkanonskiPolozaj(C, tol, nullptr);
    deo.Transformisi(C);
    vratiti = C;
    // vratiti is the inverse of the map just applied to deo, so transforming deo by it puts the
    // piece back where komad lies.
    vratiti.InvertujTransformaciju();
}

// The first piece, fraction h of seg, into deo and one map per piece start s in pocetci.
int NapraviDelove(ASegment3d const& seg, double h, std::vector<double> const& pocetci, CPoliLinija3d& deo,
                  CArray<CTransform, CTransform const&>& transformacije, CToler const& tol)
{
    // Equal lengths of one line or one arc are congruent, so a single shape in deo serves for all
    // pieces and only the maps differ. The first entry of pocetci must be 0, because the first map
    // gets no displacement.
    deo.BrisiSve();
    transformacije.RemoveAll();
    const std::unique_ptr<ASegment3d> prvi = Komad(seg, 0, h);
    if (!prvi) return 0;
    CTransform nazad;
    UKanonskiPolozaj(*prvi, deo, nazad, tol);
    CVektor V[3];
    CTacka O;
    if (seg.tip() == ASegment3d::SG_LUK3D)
    {
        O = static_cast<CLuk const&>(seg).GetCentar();
        V[0] = (seg.GetTeme1() - O).Normal(tol);
        // V is a frame at the arc's centre with V[0] towards the start and V[2] along the axis.
        // The sign of V[2] has no effect on the turn, since the frame W below is built with the
        // same axis.
        V[2] = (V[0] * (prvi->GetTeme2() - O).Normal(tol)).Normal(tol);
        V[1] = (V[2] * V[0]).Normal(tol);
    }
    for (size_t i = 0; i < pocetci.size(); i++)
    {
        // Every map starts with the way back to the first piece; the shift or turn to the later
        // start is added after it, so it acts on the piece in its real place and not in the
        // canonical one.
        CTransform T(nazad);
        if (i > 0)
        {
            const CTacka P = seg.Linear(pocetci[i]);
            if (seg.tip() == ASegment3d::SG_DUZ3D)
                T.Transliraj(P - seg.GetTeme1());
            else
            {
                // The turn about the arc's axis from its start to P.
                const CVektor W[3] = {(P - O).Normal(tol), (V[2] * (P - O).Normal(tol)).Normal(tol), V[2]};
                CTransform R;
                R.PrevediSistemUSistem(W, O, V, O);
                T.DodajTransform(R);
            }
        }
        transformacije.Add(T);
    }
    return 1;
}

// Segment i of p is horizontal: a line across the z axis, an arc in a plane across it.
bool Horizontalan(CPoliLinija3d const& p, int i, CToler const& tol)
{
    CDuz duz;
    CLuk luk;
    if (p.GetSegment(i, duz, luk, tol) == ASegment3d::SG_DUZ3D)
        return duz.GetVektor().Ortogonalan(CVektor::zVektor, tol);
    CRavan r;
    luk.GetRavan(r);
    return r.GetNormal().Kolinearan(CVektor::zVektor, tol);
}

// A planar piece in its own plane (T from Ravanska) with the map back.
void DodajRavanski(CPoliLinija3d const& deo, CTransform const& T, OCArray<CPoliLinija2d>& delovi,
                   OCArray<CTransform>& polozaji, CToler const& tol)
{
    // The copy keeps the caller's polyline in space. Both arrays grow by one here, which is what
    // lets callers use one index for a 2D piece and its map.
    CPoliLinija3d kopija(deo);
    kopija.Transformisi(T);
    CPoliLinija2d p2d;
    kopija.GetProjektovanuPoli2dSaLukovima(p2d, tol);
    delovi.Add(p2d);
    CTransform nazad(T);
    nazad.InvertujTransformaciju();
    polozaji.Add(nazad);
}
} // namespace

// Pieces start at a spacing of k and overlap by preklop. For L = 100, three pieces and an overlap
// of 10, k is 30, the length is 40 and the starts are 0, 0.3 and 0.6, so the last piece runs from
// 60 to 100.
int CPoliLinija3d::PodeliNaDelove(int brojDelova, double preklop, CPoliLinija3d& deo,
                                  CArray<CTransform, CTransform const&>& transformacije, CToler const& tol,
                                  double duzinaDela, int* bezPodele) const
{
    if (bezPodele) *bezPodele = 0;
    // Meant for a bar of one line or one arc; positions are fractions of that segment.
    if (BrojSegmenata() != 1 || brojDelova < 1) return 0;
    const double L = Duzina();
    const double k = (L - preklop) / brojDelova;
    if (k <= 2 * tol.GetTackaToler()) return 0;
    // A nonzero duzinaDela replaces the piece length only; the starts keep the spacing k.
    const double duzina = duzinaDela == 0 ? k + preklop : duzinaDela;
    if (CToler::VeciJednak(duzina, L, tol))
    {
        // The flag tells this 0 apart from the failures: one piece would cover the whole bar. One
        // part with duzinaDela 0 ends here, because k + preklop is then L.
        if (bezPodele) *bezPodele = 1;
        return 0;
    }
    std::vector<double> pocetci;
    for (int i = 0; i < brojDelova; i++)
        pocetci.push_back(i * k / L);
    ASegment3d* seg = nullptr;
    GetSegment(0, seg);
    const std::unique_ptr<ASegment3d> segment(seg); // held apart: deo may be this polyline
    return NapraviDelove(*segment, duzina / L, pocetci, deo, transformacije, tol);
}

// Lays as many pieces of maxDuzina as fit and describes the rest as a separate last piece. For L =
// 100, maxDuzina = 30 and an overlap of 5, n is 2 and m is 3; these cover 80, r is 20, and the
// last piece starts at 0.75, overlapping the third from 75 to 80.
int CPoliLinija3d::PodeliNaDelove2(double maxDuzina, double preklop, CPoliLinija3d& deo,
                                   CArray<CTransform, CTransform const&>& transformacije,
                                   CPoliLinija3d& poslednjiDeo,
                                   CArray<CTransform, CTransform const&>& transformacijePoslednjeg,
                                   CToler const& tol) const
{
    if (BrojSegmenata() != 1) return 0;
    const double tP = tol.GetTackaToler();
    const double L = Duzina();
    // The middle test keeps the divisor below positive. The bar may be shorter than maxDuzina by
    // up to ten tolerances; n then truncates to 0 and one piece is made.
    if (maxDuzina <= 2 * tP || maxDuzina - preklop <= 10 * tP || maxDuzina - L > 10 * tP) return 0;
    // Adding tP guards the truncation: for L = 80 with the numbers above the quotient is exactly
    // 2, and a small rounding loss would otherwise give 1.
    const int n = (int)((tP + L - maxDuzina) / (maxDuzina - preklop));
    const int m = n + 1;
    double r = L - (m * maxDuzina - n * preklop);
    double duzina = maxDuzina;
    // A remainder this small gets no piece of its own. Above one tolerance it is shared out, so
    // the pieces may become slightly longer than maxDuzina; the starts must therefore be computed
    // after this.
    if (r < 10 * tP)
    {
        if (r > tP) duzina += r / m;
        r = 0;
    }
    std::vector<double> pocetci;
    for (int i = 0; i < m; i++)
        pocetci.push_back(i * (duzina - preklop) / L);
    ASegment3d* seg = nullptr;
    GetSegment(0, seg);
    const std::unique_ptr<ASegment3d> segment(seg);
    if (!NapraviDelove(*segment, duzina / L, pocetci, deo, transformacije, tol)) return 0;
    poslednjiDeo.BrisiSve();
    transformacijePoslednjeg.RemoveAll();
    // Success with an empty last piece and no map for it means that the equal pieces cover the
    // bar.
    if (r == 0) return 1;
    const std::unique_ptr<ASegment3d> poslednji = Komad(*segment, 1 - (r + preklop) / L, 1);
    if (!poslednji) return 0;
    CTransform nazad;
    UKanonskiPolozaj(*poslednji, poslednjiDeo, nazad, tol);
    transformacijePoslednjeg.Add(nazad);
    return 1;
}

// A polyline that is planar as a whole stays one piece, whatever the horizontality of its
// segments. Otherwise runs are grown greedily, in order, until the next segment leaves the plane
// or changes horizontality.
void CPoliLinija3d::PodeliNaRavanske(OCArray<CPoliLinija2d>& delovi, OCArray<CTransform>& polozaji,
                                     CToler const& tol) const
{
    delovi.RemoveAll();
    polozaji.RemoveAll();
    const int S = BrojSegmenata();
    if (S == 0) return;
    CTransform T;
    if (Ravanska(T, tol))
    {
        DodajRavanski(*this, T, delovi, polozaji, tol);
        return;
    }
    std::vector<bool> horizontalan;
    for (int i = 0; i < S; i++)
        horizontalan.push_back(Horizontalan(*this, i, tol));
    // Runs of planar segments of one horizontality.
    CPoliLinija3d niz;
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < S;)
    {
        niz.DodajSegment(Segment(i, duz, luk, tol), TPL_KRAJ, 1, tol);
        const bool ravan = niz.Ravanska(T, tol) != 0;
        if (niz.BrojSegmenata() > 1 && (!ravan || horizontalan[i] != horizontalan[i - 1]))
        {
            niz.IzbaciSegment(niz.BrojSegmenata() - 1);
            // The test with the extra segment wrote to T, so the plane is found again for the
            // shortened run before T is used.
            niz.Ravanska(T, tol);
            DodajRavanski(niz, T, delovi, polozaji, tol);
            niz.BrisiSve();
            // The run is empty now, so the same segment is added alone on the next pass and cannot
            // be rejected again; this guarantees progress.
            continue; // segment i starts the next run
        }
        if (i == S - 1) DodajRavanski(niz, T, delovi, polozaji, tol);
        i++;
    }
}

void CPoliLinija3d::GetNizTacakaKonture(CArray<AcGePoint3d, AcGePoint3d const&>& tackeKonture,
                                        CToler const& tol) const
{
    tackeKonture.RemoveAll();
    if (!Zatvorena(tol)) return;
    const CPoliLinija3d kopija(*this);
    CPoliLinija3d const* bezLukova = nullptr;
    kopija.GetPoliLinijuBezLukova(bezLukova);
    // The loop stops before the last vertex, which in a closed contour repeats the first. An open
    // polyline leaves tackeKonture empty.
    for (int k = 0; k + 1 < bezLukova->BrojCvorova(); k++)
        tackeKonture.Add(bezLukova->GetCvor(k).GetAcGePoint());
}

// Tries a grid of rotations about y and x and keeps the one whose most shortened segment keeps the
// largest share of its box diagonal on the XY plane. A polyline with no extent along some axis
// gets the identity.
void CPoliLinija3d::NapraviNajbolji3dPogled(CTransform& pogled, CToler const& tol) const
{
    pogled.SetJed();
    CGabarit const& g = GetGabarit();
    if (!CToler::Razliciti(g.GetDeltaX(), 0, tol) || !CToler::Razliciti(g.GetDeltaY(), 0, tol) ||
        !CToler::Razliciti(g.GetDeltaZ(), 0, tol))
        return;
    const int S = BrojSegmenata();
    CDuz duz;
    CLuk luk;
    std::vector<double> dijagonala;
    for (int i = 0; i < S; i++)
    {
        CGabarit gs;
        Segment(i, duz, luk, tol).GetGabarit(gs);
        dijagonala.push_back(CTacka::OdstojanjeTacaka(gs.GetMinTeme(), gs.GetMaxTeme()));
    }
    // The angles move outwards from 20 and 30 degrees. As a later view must score strictly higher,
    // ties go to the view tried first, so the order expresses a preference.
    const double uX[] = {20, 23, 17, 26, 14, 29, 11}, uY[] = {30, 33, 27, 36, 24, 39, 21};
    const double stepen = std::numbers::pi / 180;
    double najbolja = 0;
    for (double a : uX)
        for (double b : uY)
        {
            const AcGeMatrix3d M = AcGeMatrix3d::rotation(a * stepen, AcGeVector3d(1, 0, 0)) *
                                   AcGeMatrix3d::rotation(b * stepen, AcGeVector3d(0, 1, 0));
            CPoliLinija3d kopija(*this);
            kopija.Transformisi(CTransform(M));
            double ocena = 1;
            for (int i = 0; i < S; i++)
            {
                if (!(dijagonala[i] > 0)) continue;
                CGabarit gs;
                kopija.Segment(i, duz, luk, tol).GetGabarit(gs);
                CTacka p = gs.GetMinTeme(), q = gs.GetMaxTeme();
                p.SetZ(0);
                q.SetZ(0);
                // A line of length 10 along z, turned by 20 and 30 degrees, projects to about 5.8
                // and scores 0.58. The start value of 1 caps the score, and the minimum lets the
                // worst segment decide.
                ocena = std::min(ocena, CTacka::OdstojanjeTacaka(p, q) / dijagonala[i]);
            }
            if (ocena > najbolja)
            {
                najbolja = ocena;
                pogled = CTransform(M);
            }
        }
}
