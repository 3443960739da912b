// What bending and measuring a position read from its drawing's document.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"

#include <cstdint>
#include <memory>

class APozicijaSipke;
class AcDbDatabase;

struct ENTITYSTORE_API SDokumentSavijanja
{
    double metaraPoJedinici = 0.01;
    double razmera = 50;
    std::shared_ptr<const CPropis> propis; // null: the built-in standard

    // The document of the position's own drawing; the defaults when there is none. Read once
    // for each change of the document (or of the drawing's content) and shared until then;
    // read each time while the document is open for writing.
    static SDokumentSavijanja Procitaj(const APozicijaSipke& pozicija);
    // The same for a drawing (the working one for null), with the stamp of what was read: a
    // new stamp for each new reading, 0 for one that is not kept.
    static SDokumentSavijanja Procitaj(const AcDbDatabase* db, uint64_t* pecat = nullptr);
    // Only the stamp of what Procitaj(db) gives now.
    static uint64_t Pecat(const AcDbDatabase* db);

    const CPropis& Propis() const;
    // The position's own shaping item, else its grade's and item's in the standard (grade 0 and
    // item 0 for names the standard lacks, then *ispravno = 0).
    COblikovanjeArmatureItem Oblikovanje(const APozicijaSipke& pozicija, int* ispravno = nullptr) const;
};
