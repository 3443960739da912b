// What bending and measuring a position read from its drawing's document.
#pragma once

#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"

#include <memory>

class APozicijaSipke;

struct SDokumentSavijanja
{
    double metaraPoJedinici = 0.01;
    double razmera = 50;
    std::unique_ptr<CPropis> propis; // null: the built-in standard

    // The document of the position's own drawing; the defaults when there is none.
    static SDokumentSavijanja Procitaj(const APozicijaSipke& pozicija);

    const CPropis& Propis() const;
    // The position's own shaping item, else its grade's and item's in the standard (grade 0 and
    // item 0 for names the standard lacks, then *ispravno = 0).
    COblikovanjeArmatureItem Oblikovanje(const APozicijaSipke& pozicija, int* ispravno = nullptr) const;
};
