// The mesh settings of the registry as the mesh dialogs read them from a user store of any
// content: the fraction indices always name a fraction, a second read finds what the first
// did, and what the settings write reads back.
#include "fuzz/Fuzz.h"
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "coresvc/RegUtility.h"
#include "os/Registry.h"

#include <string>

namespace
{
// A store folder other than the last run's, with no machine store, so that each store is read
// anew and nothing of a previous run is left.
std::filesystem::path NewStore()
{
    static unsigned n = 0;
    const std::filesystem::path folder = fuzz::Folder() / ("mreza" + std::to_string(n++ % 2));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    setenv("STV_REGISTRY_DIR", folder.c_str(), 1);
    return folder;
}

bool Isto(const SZadnjiUnosMreza& a, const SZadnjiUnosMreza& b)
{
    return a.m_nSvudaGlavnaKota == b.m_nSvudaGlavnaKota && a.m_nAutoB == b.m_nAutoB &&
           a.m_nAutoL == b.m_nAutoL;
}

void WriteSeeds()
{
    NewStore();
    SZadnjiUnosMreza u;
    u.m_nSvudaGlavnaKota = 1;
    u.m_nAutoB = 6;
    u.m_nAutoL = 2;
    u.UpisiURegistar();
    const std::filesystem::path store =
        std::filesystem::path(fuzz::Wide(os::RegistryFolder())) / "HKEY_CURRENT_USER.reg";
    fuzz::WriteSeed("settings.reg", fuzz::ReadFile(store));
    CRegUtility().WriteInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kRazlomakB, 9, 3, 1);
    CRegUtility().WriteInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kRazlomakL, -1, 3, 1);
    fuzz::WriteSeed("outside.reg", fuzz::ReadFile(store));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path folder = NewStore();
    fuzz::WriteFile(folder / "HKEY_CURRENT_USER.reg", std::string(reinterpret_cast<const char*>(data), size));

    SZadnjiUnosMreza prvo;
    prvo.CitajIzRegistra();
    for (int indeks : {prvo.m_nAutoB, prvo.m_nAutoL})
        fuzz::Check(indeks >= 0 && indeks < SZadnjiUnosMreza::kBrojRazlomaka,
                    "a fraction index names no fraction");
    SZadnjiUnosMreza drugo;
    drugo.CitajIzRegistra();
    fuzz::Check(Isto(prvo, drugo), "a second read finds other settings");

    // The machine's copy takes every write, so the written settings always read back.
    SZadnjiUnosMreza upisano;
    upisano.m_nSvudaGlavnaKota = 1 - prvo.m_nSvudaGlavnaKota % 2;
    upisano.m_nAutoB = (prvo.m_nAutoB + 1) % SZadnjiUnosMreza::kBrojRazlomaka;
    upisano.m_nAutoL = (prvo.m_nAutoL + 3) % SZadnjiUnosMreza::kBrojRazlomaka;
    upisano.UpisiURegistar();
    SZadnjiUnosMreza procitano;
    procitano.CitajIzRegistra();
    fuzz::Check(Isto(upisano, procitano), "the written settings read back other values");
    return 0;
}
