// The entries of the wizards that are not built yet write each call here, with the stored
// input they got, so that the calls can be followed; the record lives until it is taken.
#pragma once

#include "coresvc/FilerUser.h"

#include <string>
#include <vector>

struct SPozivUlaza
{
    // The entry's name with what it was given: "KomandaKontGreda(4)", "(null)" without input.
    std::string opis;
    const CFilerUser* podaci = nullptr;
};

class CZapisnikUlaza
{
public:
    // Adds the call of the entry: its name and the kind of the input (null without one).
    static void Zabelezi(const char* ulaz, const CFilerUser* podaci);
    // The calls so far; the record starts empty again.
    static std::vector<SPozivUlaza> Uzmi();

    // Runs after each call is written (a test's step, such as one that throws); null none.
    static void (*s_fnPosle)(const SPozivUlaza& poziv);
};
