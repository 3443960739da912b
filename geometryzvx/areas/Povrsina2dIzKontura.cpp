// The contour operations whose answer is an area: areas from assembled contours, and the union
// of two contours with its holes.
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PravljenjeKonturaOd2dSegmenata.h"
#include "geometryzvx/contours/PripadnostKonturi.h"
#include "geometryzvx/areas/Povrsina2d.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

void CPravljenjeKonturaOd2dSegmenata::NapraviPov2dOdIzlaza(OCArray<CPovrsina2d>& povrsine,
                                                           OCArray<CPoliLinija2d> const& konture,
                                                           CArray<int, int> const& spoljne, CToler const& tol)
{
    povrsine.RemoveAll();
    OCArray<CPoliLinija2d> spolja, rupe;
    for (int i = 0; i < konture.GetSize(); i++)
        (spoljne[i] ? spolja : rupe).Add(konture[i]);
    SpoljneVanDrugih(spolja, tol);
    for (int j = 0; j < spolja.GetSize(); j++)
    {
        int greska = 0;
        povrsine.Add(CPovrsina2d(spolja[j], greska));
    }
    SortirajKonturePoPovrsini(rupe);
    for (int h = 0; h < rupe.GetSize(); h++)
        for (int i = 0; i < povrsine.GetSize(); i++)
            if (povrsine[i].MozeSeDodatiRupa(rupe[h], tol))
            {
                povrsine[i].DodajRupu(rupe[h]);
                break;
            }
    for (int i = 0; i < povrsine.GetSize(); i++)
        povrsine[i].Peglanje(tol);
}

void CPravljenjeKonturaOd2dSegmenata::SpoljneVanDrugih(OCArray<CPoliLinija2d>& spolja, CToler const& tol)
{
    SortirajKonturePoPovrsini(spolja);
    std::vector<char> unutra(spolja.GetSize(), 0);
    for (int j = 1; j < spolja.GetSize(); j++)
    {
        // The largest has no earlier one to lie in, and needs no inner point.
        CTacka2d t(0, 0);
        spolja[j].TackaSaUnutrasnjosti(t, tol);
        for (int k = 0; k < j && !unutra[j]; k++)
            unutra[j] = spolja[k].TackaPripadaKonturi(t, tol) == 2;
    }
    OCArray<CPoliLinija2d> van;
    for (int j = 0; j < spolja.GetSize(); j++)
        if (!unutra[j]) van.Add(spolja[j]);
    spolja = van;
}

OdnosPoliLinija CPoliLinija2d::UnijaKontura(CPoliLinija2d const& a, CPoliLinija2d const& b,
                                            CPoliLinija2d& unija, OCArray<CPoliLinija2d>& rupe,
                                            CToler const& tol)
{
    unija.BrisiSve();
    rupe.RemoveAll();
    if (!a.IspravnaKontura(tol) || !b.IspravnaKontura(tol)) return OPL_NIJE_KONTURA;
    // The cheap test first: contours whose extents are apart need no subdivision.
    if (CGabarit2d::Disjunktni(a.GetGabarit(), b.GetGabarit(), tol)) return OPL_DISJUNKTNE;
    auto uglacana = [&tol](CPoliLinija2d const& p)
    {
        CPoliLinija2d q(p);
        q.Peglanje(tol);
        return q;
    };
    if (a.IsEqual(b, tol))
    {
        unija = uglacana(a);
        return OPL_JEDNAKE;
    }
    CPoliLinija2d A, B;
    int cv[4] = {0, 0, 0, 0};
    bool odnosCvorova = false;
    if (!PripremiKonture(a, b, A, B, cv, odnosCvorova, tol)) return OPL_NIJE_KONTURA;
    if (odnosCvorova)
    {
        const int i = cv[0], j = cv[1], k = cv[2], l = cv[3];
        if (i == A.BrojSegmenata())
        {
            unija = uglacana(b);
            return OPL_PRVA_U_DRUGOJ;
        }
        if (k == B.BrojSegmenata())
        {
            unija = uglacana(a);
            return OPL_DRUGA_U_PRVOJ;
        }
        if ((i == 0 && j == 1) || (k == 0 && l == 1)) return OPL_NEMA_REZULTATA;
        if (i + j + k + l == 0) return OPL_DISJUNKTNE;
    }
    const OdnosPoliLinija odnos = UnijaIzDelova(a, b, A, B, unija, rupe, tol);
    // A union lost on a loop narrower than the tolerance is traced once more without such loops.
    if (odnos != OPL_NEMA_REZULTATA) return odnos;
    // Both inputs lose their narrow loops, so neither call may be skipped.
    const bool izmenjenA = BezUskihPetlji(A, tol);
    const bool izmenjenB = BezUskihPetlji(B, tol);
    if (!izmenjenA && !izmenjenB) return odnos;
    return UnijaIzDelova(a, b, A, B, unija, rupe, tol);
}

OdnosPoliLinija CPoliLinija2d::UnijaIzDelova(CPoliLinija2d const& a, CPoliLinija2d const& b,
                                             CPoliLinija2d const& A, CPoliLinija2d const& B,
                                             CPoliLinija2d& unija, OCArray<CPoliLinija2d>& rupe,
                                             CToler const& tol)
{
    // Where the outline chains one way only, it is traced on A' and B' directly.
    if (UnijaPoObodu(a, b, A, B, unija, rupe, tol)) return OPL_PREKLAPANJE;
    CPravljenjeKonturaOd2dSegmenata sklop(tol);
    for (CPoliLinija2d const* p : {&A, &B})
        for (int s = 0; s < p->BrojSegmenata(); s++)
        {
            CSegment2d* seg = nullptr;
            p->GetSegment(s, seg);
            sklop.DodajSegment(*seg, 0, 0);
            delete seg;
        }
    // A' and B' are already split at each other's crossings.
    std::vector<int> izvori;
    sklop.Usitnjavanje(false, &izvori);
    OCArray<CPoliLinija2d> konture;
    CArray<int, int> spoljne;
    std::vector<std::pair<int, bool>> pocetci;
    sklop.Spajanje(konture, spoljne, nullptr, 0, &pocetci);
    // Only the outer contours make the areas; the holes are chosen below, so the areas are
    // built without them.
    OCArray<CPoliLinija2d> spolja;
    for (int i = 0; i < konture.GetSize(); i++)
        if (spoljne[i]) spolja.Add(konture[i]);
    // The outline is a contour at the caller's tolerance, whatever an area would ask of it.
    CPravljenjeKonturaOd2dSegmenata::SpoljneVanDrugih(spolja, tol);
    if (spolja.GetSize() == 0) return OPL_NEMA_REZULTATA;
    if (spolja.GetSize() > 1) return OPL_DISJUNKTNE;
    unija = spolja[0];
    unija.Peglanje(tol);
    // The holes are the faces outside both contours, the larger first. The area takes none
    // that touches its outline in a node, yet such a pocket is no part of the union either.
    const CPripadnostKonturi uA(a, tol), uB(b, tol);
    const int m1 = A.BrojSegmenata();
    const bool smerA = a.GetSmer(), smerB = b.GetSmer();
    // A face on the inner side of its first segment's contour, or beside a first segment that
    // lies inside the other contour, is no pocket; only the others need an inner point.
    auto unutra = [&](int i)
    {
        const auto [j, levo] = pocetci[i];
        const int izvor = izvori[j];
        if (izvor < 0) return false;
        const bool izA = izvor < m1;
        if (levo == (izA ? smerA : smerB)) return true;
        return (izA ? uB : uA).Polozaj(sklop.m_Segmenti[j]->Linear(0.5)) == 2;
    };
    std::vector<std::pair<double, int>> dzepovi;
    for (int i = 0; i < konture.GetSize(); i++)
    {
        CTacka2d t(0, 0);
        if (spoljne[i] || unutra(i) || !konture[i].TackaSaUnutrasnjosti(t, tol)) continue;
        if (uA.Polozaj(t) == 0 && uB.Polozaj(t) == 0)
            dzepovi.emplace_back(-std::abs(konture[i].Povrsina(CToler::gDefltTol)), i);
    }
    std::stable_sort(dzepovi.begin(), dzepovi.end(),
                     [](auto const& x, auto const& y) { return x.first < y.first; });
    for (auto const& d : dzepovi)
    {
        CPoliLinija2d rupa(konture[d.second]);
        rupa.Peglanje(tol);
        rupe.Add(rupa);
    }
    return OPL_PREKLAPANJE;
}
