// The file of named BAMTEC output data: CBamTecPodaciZaIspis::Ucitaj. A file that loads holds
// only sets of 34 texts of codes up to 255 and, saved again, loads the same list; one that does
// not load leaves the list as it was and is set aside as "<path>.damaged", and the list then
// saves over the freed path.
#include "fuzz/Fuzz.h"
#include "entitystore/BamTecPodaciZaIspis.h"
#include "os/MessageBox.h"

namespace
{
// Two sets that differ only in name. The first name holds U+010D, above 255, while the texts stay
// within the limit with U+00E9 (233); even-numbered texts are empty.
OCArray<CBamTecPodaciZaIspis> Lista()
{
    OCArray<CBamTecPodaciZaIspis> lista;
    CBamTecPodaciZaIspis p;
    p.PostaviNaziv(L"Projekat \u010d");
    for (int g = 0; g < CBamTecPodaciZaIspis::kBrojGrupa; ++g)
        for (int i = 0; i < CBamTecPodaciZaIspis::BrojStavki(g); ++i)
            p.PostaviPodatak(g, i, i % 2 ? L"caf\u00e9" : L"");
    lista.Add(p);
    p.PostaviNaziv(L"Drugi");
    lista.Add(p);
    return lista;
}

// Order counts, and the names are compared separately from Jednaki.
bool Isti(const OCArray<CBamTecPodaciZaIspis>& a, const OCArray<CBamTecPodaciZaIspis>& b)
{
    if (a.GetSize() != b.GetSize()) return false;
    for (int i = 0; i < a.GetSize(); ++i)
        if (!a[i].Jednaki(b[i]) || a[i].DajNaziv() != b[i].DajNaziv()) return false;
    return true;
}

void WriteSeeds()
{
    const std::filesystem::path path = fuzz::Folder() / "seed.btc";
    const CString put(fuzz::Wide(path).c_str());
    // Seeds come from Snimi itself, so they are in the format Ucitaj reads. Both use the same
    // path, so each is read back before the next save.
    CBamTecPodaciZaIspis::Snimi(Lista(), put);
    fuzz::WriteSeed("two-sets.btc", fuzz::ReadFile(path));
    CBamTecPodaciZaIspis::Snimi(OCArray<CBamTecPodaciZaIspis>(), put);
    fuzz::WriteSeed("empty.btc", fuzz::ReadFile(path));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path file = fuzz::InputFile("input.btc", data, size);
    const std::filesystem::path damaged = fuzz::Folder() / "input.btc.damaged";
    const CString path(fuzz::Wide(file).c_str());

    // Starts with two sets, so a failed load that empties or partly fills the list is noticed.
    OCArray<CBamTecPodaciZaIspis> lista = Lista();
    const bool loaded = CBamTecPodaciZaIspis::Ucitaj(lista, path);
    // Keeps messages from piling up over the many runs in one process.
    os::ClearMessageBoxLog();
    if (!loaded)
    {
        fuzz::Check(Isti(lista, Lista()), "a file that does not load changes the list");
        fuzz::Check(!std::filesystem::exists(file) && std::filesystem::exists(damaged),
                    "a file that does not load was not set aside");
        fuzz::Check(CBamTecPodaciZaIspis::Snimi(lista, path), "the list does not save over a file set aside");
        // A file left here would let the next run's exists check pass without anything having been
        // set aside.
        std::filesystem::remove(damaged);
        return 0;
    }
    for (int i = 0; i < lista.GetSize(); ++i)
        for (int g = 0; g < CBamTecPodaciZaIspis::kBrojGrupa; ++g)
            for (int k = 0; k < CBamTecPodaciZaIspis::BrojStavki(g); ++k)
                fuzz::Check(CBamTecPodaciZaIspis::DozvoljenTekst(lista[i].DajPodatak(g, k)),
                            "a loaded text holds a code above 255");
    // A second path keeps this round trip apart from the input file.
    const std::filesystem::path again = fuzz::Folder() / "again.btc";
    const CString pathAgain(fuzz::Wide(again).c_str());
    fuzz::Check(CBamTecPodaciZaIspis::Snimi(lista, pathAgain), "a loaded list does not save");
    OCArray<CBamTecPodaciZaIspis> ponovo;
    // Isti runs only after a successful load; an empty list has to come back as well.
    fuzz::Check(CBamTecPodaciZaIspis::Ucitaj(ponovo, pathAgain) && Isti(ponovo, lista),
                "a saved list loads another list");
    return 0;
}
