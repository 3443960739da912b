// The working drawing's formworks for the tests of the storey wizards: replaced by a list of
// names, quantities and ordinals, read back in the document's order, and the current one.
#pragma once

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct SOplataUCrtezu
{
    std::wstring naziv;
    int kolicina = 1;
    int redniBroj = 0;
    bool operator==(const SOplataUCrtezu&) const = default;
};

inline std::vector<CId> IdoviOplata()
{
    std::vector<CId> ids;
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    EXPECT_TRUE(d);
    if (!d) return ids;
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    for (int i = 0; oplate && i < oplate->BrojElemenata(); ++i)
        ids.push_back(oplate->DajId(i));
    mgr.closeobj(d);
    return ids;
}

// The document's formworks become these, in this order, none current.
inline void PostaviOplate(const std::vector<SOplataUCrtezu>& oplate)
{
    const std::vector<CId> stare = IdoviOplata();
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    ASSERT_TRUE(d);
    for (const CId& id : stare)
        ASSERT_TRUE(d->UkloniOplatu(mgr, id));
    for (const SOplataUCrtezu& o : oplate)
    {
        auto* oplata = new COplata;
        oplata->SetNaziv(o.naziv.c_str());
        oplata->SetKolicina(o.kolicina);
        const CId id = d->DodajOplatu(mgr, oplata);
        ASSERT_FALSE(id.IsNull());
        TOtvoreno<COplata> upisana(mgr, id, true);
        ASSERT_TRUE(upisana);
        upisana->SetRedniBroj(o.redniBroj);
    }
    d->SetTekucaOplata(CId());
    mgr.closeobj(d);
}

inline std::vector<SOplataUCrtezu> OplateCrteza()
{
    std::vector<SOplataUCrtezu> oplate;
    CBaseManager mgr;
    for (const CId& id : IdoviOplata())
    {
        TOtvoreno<const COplata> o(mgr, id);
        EXPECT_TRUE(o);
        if (o) oplate.push_back({o->GetNaziv().Str(), o->GetKolicina(), o->GetRedniBroj()});
    }
    return oplate;
}

inline CId TekucaOplata()
{
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    EXPECT_TRUE(d);
    if (!d) return CId();
    const CId id = d->GetTekucaOplata();
    mgr.closeobj(d);
    return id;
}

// Test names print the formworks.
inline void PrintTo(const SOplataUCrtezu& o, std::ostream* os)
{
    *os << std::string(o.naziv.begin(), o.naziv.end()) << " x" << o.kolicina << " #" << o.redniBroj;
}
