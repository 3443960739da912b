// The databases of typical objects: parametric shapes of bars, formworks and meshes in section,
// one file per kind in the local folder, and the entry of each kind chosen last (kept while the
// process runs, not stored). The welded-mesh catalogue is CBazaTipskihMreza.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "entitystore/FajlBaze.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/TipskiLinEnt.h"

#include <cstdint>
#include <vector>

enum ETipskiObjekat : int
{
    etoSipka = 0,
    etoOplata = 1,
    etoMrezaUPreseku = 2,
};

class ENTITYSTORE_API CBazaTipskihObjekata
{
public:
    static constexpr int Verzija = 1;

    // The entry chosen last of each kind; 0 when the module loads.
    static int idxActiveSipka;
    static int idxActiveOplata;
    static int gm_nActiveMrezaUPreseku;

    // "Stavrix7.$bts", "Stavrix7.$bto" or "Stavrix7.$btmp" in the local folder; empty for
    // another kind.
    static CString ImeFajla(ETipskiObjekat tip);
    // What a missing file of the kind holds (entitystore/README.md).
    static OCArray<CTipskiLinEnt> Pocetni(ETipskiObjekat tip);

    // Reads the file of the kind (by default its own file): 1 with its shapes, or with the
    // seeds when it is missing. A file that does not read whole (short, a CRC that does not
    // match, another kind's, a count below 0 or beyond the data, a shape refused) answers 0
    // with an empty list and is set aside as "<path>.damaged"; when it cannot be set aside, Save
    // never writes over it. Another kind answers 0 with an empty list.
    int Load(ETipskiObjekat tip);
    int Load(ETipskiObjekat tip, const CString& path);
    // Replaces the file by a complete one: 1, or 0 with the old file kept. The file is locked
    // from its read to its write; when another process saved it since this base read it, the
    // shapes this base added are added to the file's, those it dropped are dropped from them, and
    // the base then holds what was written.
    int Save(ETipskiObjekat tip);
    int Save(ETipskiObjekat tip, const CString& path);

    OCArray<CTipskiLinEnt> m_niz;

private:
    CFajlBaze m_fajl;
    // The file and the record checksums of its shapes as last read or written.
    CString m_strProcitan;
    std::vector<uint32_t> m_procitani;
};
