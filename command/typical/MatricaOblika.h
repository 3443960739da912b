// The paging and the keys of a shape matrix: pages of rows x columns cells over n shapes.
#pragma once

#include "command/CommandApi.h"

struct SMatricaOblika
{
    int kolona;
    int celija;

    // The page start and the selected cell after the key, from page start p and cell s over n
    // shapes; false for a key the matrix does not handle (Insert and Delete are handled, and do
    // nothing).
    COMMAND_API bool Kljuc(unsigned long long key, int n, int p, int s, int& strana, int& izabrana) const;
};
