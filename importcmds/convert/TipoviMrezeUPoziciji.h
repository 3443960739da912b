// The tally of mesh kinds of a mesh position: three slots of a kind and its count, the first
// slot fixing the sheet size.
#pragma once

class CKarakteristikeMreze;

// Adds one sheet of `nova` to the tally: the count of an equal kind in use grows, else the kind
// takes the first free slot of 2 and 3. False, the tally unchanged, when B or L differs from
// those of kind 1 or no slot is free. Slot 1 is never filled here.
bool DodajTipMrezeUPoziciju(CKarakteristikeMreze& tip1, int& kolicina1, CKarakteristikeMreze& tip2,
                            int& kolicina2, CKarakteristikeMreze& tip3, int& kolicina3,
                            CKarakteristikeMreze const& nova);

// Whether tallies A and B hold the same kinds (by name) with the same counts, in any order. A
// null kind is absent; an absent kind and a present one differ also where both counts are 0,
// so a caller passes null for a slot whose count is 0.
bool IsteMrezeUPoziciji(CKarakteristikeMreze const* a1, int ka1, CKarakteristikeMreze const* a2, int ka2,
                        CKarakteristikeMreze const* a3, int ka3, CKarakteristikeMreze const* b1, int kb1,
                        CKarakteristikeMreze const* b2, int kb2, CKarakteristikeMreze const* b3, int kb3);
