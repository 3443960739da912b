/*
 * Counts sheets of up to three mesh kinds and compares two such tallies. Adding writes straight
 * into the caller's kinds and counts, while comparing works on local slot arrays, which Poredjaj
 * sorts by one rule so that they can be matched index by index.
 */
#include "importcmds/convert/TipoviMrezeUPoziciji.h"
#include "entitystore/KarakteristikeMreze.h"
#include "geometryzvx/primitives/Toler.h"

#include <utility>

bool DodajTipMrezeUPoziciju(CKarakteristikeMreze& tip1, int& kolicina1, CKarakteristikeMreze& tip2,
                            int& kolicina2, CKarakteristikeMreze& tip3, int& kolicina3,
                            CKarakteristikeMreze const& nova)
{
    const CToler& tol = CToler::gDefltTol;
    // Kind 1 is read even when its count is 0, so it must already carry the sheet size.
    if (CToler::Razliciti(nova.GetB(), tip1.GetB(), tol) || CToler::Razliciti(nova.GetL(), tip1.GetL(), tol))
        return false;
    CKarakteristikeMreze* tipovi[3] = {&tip1, &tip2, &tip3};
    int* kolicine[3] = {&kolicina1, &kolicina2, &kolicina3};
    // A count of 0 marks a stale kind, which must not match.
    for (int i = 0; i < 3; ++i)
        if (*kolicine[i] > 0 && *tipovi[i] == nova)
        {
            ++*kolicine[i];
            return true;
        }
    // Runs only after all three slots failed to match: with counts 1, 0, 2, a sheet of kind 3
    // gives 1, 0, 3, not a duplicate in slot 2.
    for (int i = 1; i < 3; ++i)
        if (*kolicine[i] == 0)
        {
            *tipovi[i] = nova;
            *kolicine[i] = 1;
            return true;
        }
    return false;
}

namespace
{
struct SSlot
{
    // Borrowed from the caller; sorting swaps pointers, not kinds.
    CKarakteristikeMreze const* tip;
    int kolicina;
};

// The exchange pass: larger counts first; of equal counts an absent kind, then the greater name
// (a pair of zero counts is always exchanged).
void Poredjaj(SSlot (&s)[3])
{
    for (int i = 0; i < 2; ++i)
        for (int j = i + 1; j < 3; ++j)
        {
            // Null tests precede GetNaziv, as either kind may be absent.
            const bool zameni = s[j].kolicina > s[i].kolicina ||
                                (s[j].kolicina == s[i].kolicina &&
                                 ((s[j].kolicina == 0 && s[i].kolicina == 0) || !s[j].tip ||
                                  (s[i].tip && s[j].tip->GetNaziv().Compare(s[i].tip->GetNaziv()) > 0)));
            if (zameni) std::swap(s[i], s[j]);
        }
}
} // namespace

bool IsteMrezeUPoziciji(CKarakteristikeMreze const* a1, int ka1, CKarakteristikeMreze const* a2, int ka2,
                        CKarakteristikeMreze const* a3, int ka3, CKarakteristikeMreze const* b1, int kb1,
                        CKarakteristikeMreze const* b2, int kb2, CKarakteristikeMreze const* b3, int kb3)
{
    // Equal totals prove nothing yet: 2+1+0 and 1+1+1 both pass and differ in the loop.
    if (ka1 + ka2 + ka3 != kb1 + kb2 + kb3) return false;
    SSlot a[3] = {{a1, ka1}, {a2, ka2}, {a3, ka3}};
    SSlot b[3] = {{b1, kb1}, {b2, kb2}, {b3, kb3}};
    Poredjaj(a);
    Poredjaj(b);
    for (int i = 0; i < 3; ++i)
    {
        // Matching presence here lets the next line test only a's pointer.
        if (a[i].kolicina != b[i].kolicina || (a[i].tip == nullptr) != (b[i].tip == nullptr)) return false;
        if (a[i].tip && a[i].tip->GetNaziv().Compare(b[i].tip->GetNaziv()) != 0) return false;
    }
    return true;
}
