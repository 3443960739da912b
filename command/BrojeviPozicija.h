// The state words of a formwork's position numbers 1..broj as the position-change managers keep
// them (0 a free number): the free-number search, the new numbers of a group of sources, the
// positions combo and the number at its selected line.
#pragma once

#include <functional>
#include <vector>

class CComboBoxEx;

class CBrojeviPozicija
{
public:
    // Whether number n is listed in the combo.
    using Prikaz = std::function<bool(int n)>;

    // The first free number after posle (0..broj), wrapping to 1; 0 with out broj + 1 when
    // none is.
    static int PrvaVecaSlobodna(const int* reci, int broj, int posle, int& out);
    // Numbers for brojIzvora sources in order: the first free number at or above prviBroj, then
    // each the first free one above the previous, wrapping to 1; a number handed out is taken
    // for the rest. False when some source gets none.
    static bool DodeliBrojeve(const int* reci, int broj, int prviBroj, int brojIzvora,
                              std::vector<int>& brojevi);
    // Refills the combo with the listed numbers in order, images 2 for the initial position
    // (bitInicijalne), 1 for a free and 0 for a taken number. With an initial position given
    // and a line listed it selects the initial position, else the first free number, else the
    // first line; otherwise nothing.
    static void NapuniKombo(CComboBoxEx& kombo, const int* reci, int broj, int bitInicijalne,
                            const Prikaz& prikazana, bool imaInicijalnu);
    // The number at the combo's selected line; -1 without a selection.
    static int BrojNaIzboru(const CComboBoxEx& kombo, int broj, const Prikaz& prikazana);
};
