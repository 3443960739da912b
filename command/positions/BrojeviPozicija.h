// The state words of a formwork's position numbers 1..broj as the position-change managers keep
// them (0 a free number): the free-number search, the new numbers of a group of sources, the
// copies that the managers give such sources, the positions combo and the number at its
// selected line.
#pragma once

#include "classlib/CArray.h"
#include "command/CommandApi.h"
#include "entitystore/Id.h"

#include <functional>
#include <utility>
#include <vector>

class CComboBoxEx;

class COMMAND_API CBrojeviPozicija
{
public:
    // Whether number n is listed in the combo.
    using Prikaz = std::function<bool(int n)>;

    // The first free number after posle (0..broj), wrapping to 1; 0 with out broj + 1 when
    // none is.
    static int PrvaVecaSlobodna(const int* reci, int broj, int posle, int& out);
    // The free numbers in order, izbor the index among them of the first above the highest taken
    // one; the first (-1 when none is free) when none is taken or no free one lies above.
    static std::vector<int> Slobodni(const int* reci, int broj, int& izbor);
    // Numbers for brojIzvora sources in order: the first free number at or above prviBroj, then
    // each the first free one above the previous, wrapping to 1; a number handed out is taken
    // for the rest. False when some source gets none.
    static bool DodeliBrojeve(const int* reci, int broj, int prviBroj, int brojIzvora,
                              std::vector<int>& brojevi);

    // What the copy steps need of a manager: the position of an entity, the formwork and number
    // of a position, a copy of a position under a number that the manager marks taken at once
    // (null when the formwork has no room), and the move into the copy of the entities of the
    // list from index od on whose position is izvor, taking them out of the list.
    struct SKoraci
    {
        std::function<CId(const CId& entitet)> izvor;
        std::function<std::pair<CId, int>(const CId& pozicija)> oplataIBroj;
        std::function<CId(const CId& izvor, int broj)> kopija;
        std::function<void(CArray<CId, CId>& entiteti, int od, const CId& izvor, const CId& kopija)> premesti;
    };
    // Each source whose number is free gets a copy in the formwork under that number, and its
    // entities move into it; the entities of a source of this formwork whose number is taken
    // leave the list, the others stay. Stops at a refused copy.
    static void KopijeSaSvojimBrojem(const int* reci, int broj, const CId& oplata, CArray<CId, CId>& entiteti,
                                     const SKoraci& koraci);
    // The distinct sources of the entities, in the order met, get numbers as DodeliBrojeve gives
    // them from prviBroj and each a copy under its number, into which its entities move. Nothing
    // when some source gets no number; stops at a refused copy.
    static void KopijeSaNovimBrojevima(const int* reci, int broj, int prviBroj, CArray<CId, CId>& entiteti,
                                       const SKoraci& koraci);
    // Takes out of the list the entities whose position is numbered n in the formwork.
    static void IzbaciSaBrojem(CArray<CId, CId>& entiteti, int n, const CId& oplata, const SKoraci& koraci);

    // Refills the combo with the listed numbers in order, images 2 for the initial position
    // (bitInicijalne), 1 for a free and 0 for a taken number. With an initial position given
    // and a line listed it selects the initial position, else the first free number, else the
    // first line; otherwise nothing.
    static void NapuniKombo(CComboBoxEx& kombo, const int* reci, int broj, int bitInicijalne,
                            const Prikaz& prikazana, bool imaInicijalnu);
    // The number at the combo's selected line; -1 without a selection.
    static int BrojNaIzboru(const CComboBoxEx& kombo, int broj, const Prikaz& prikazana);
};
