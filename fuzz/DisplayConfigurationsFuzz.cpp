// The file of the entity display configurations: CParametriPrikazaEntiteta::Ucitaj. A file that
// loads holds only sets of a known kind with values in their ranges and, saved again, loads the
// same list; one that does not load gives an empty list and is set aside as "<path>.damaged",
// and a fresh file saves over the freed path.
#include "fuzz/Fuzz.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "os/MessageBox.h"

namespace
{
using P = CParametriPrikazaEntiteta;

P Skup(P::EVrstaParam vrsta, const wchar_t* naziv)
{
    P p = P::Podrazumevane(vrsta);
    p.PostaviVrstuPodesavanja(vrsta);
    p.PostaviNaziv(naziv);
    p.m_nImaPodatke = P::DajImaSve();
    p.m_nSopstvenaBoja = 5;
    p.m_nSopstvenaBojaRBRPoz = 1;
    p.m_nVrstaSimbola = 8;
    p.m_nSopstvenaBojaSimbola = 256;
    p.m_nSopstvenaBojaTekstaKote = 2;
    p.m_dKoefVelKote = 2.5;
    return p;
}

void WriteSeeds()
{
    const std::filesystem::path path = fuzz::Folder() / "seed.$pren";
    const CString putanja(fuzz::Wide(path).c_str());
    P::CNiz niz;
    niz.Add(Skup(P::evpSipka, L"Sipke"));
    niz.Add(Skup(P::evpSerijaUOsnovi, L"Serije"));
    niz.Add(Skup(P::evpSve, L"Sve"));
    P::Snimi(niz, putanja);
    fuzz::WriteSeed("three.$pren", fuzz::ReadFile(path));
    P::Snimi(P::CNiz(), putanja);
    fuzz::WriteSeed("empty.$pren", fuzz::ReadFile(path));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path file = fuzz::InputFile("input.$pren", data, size);
    const std::filesystem::path damaged = fuzz::Folder() / "input.$pren.damaged";
    const CString path(fuzz::Wide(file).c_str());

    P::CNiz niz;
    niz.Add(Skup(P::evpMreza, L"X"));
    const bool loaded = P::Ucitaj(niz, path);
    os::ClearMessageBoxLog();
    if (!loaded)
    {
        fuzz::Check(niz.GetSize() == 0, "a file that does not load leaves sets in the list");
        fuzz::Check(!std::filesystem::exists(file) && std::filesystem::exists(damaged),
                    "a file that does not load was not set aside");
        niz.Add(Skup(P::evpSipka, L"Nova"));
        fuzz::Check(P::Snimi(niz, path) != 0, "a fresh list does not save over a file set aside");
        std::filesystem::remove(damaged);
        return 0;
    }
    fuzz::Check(niz.GetSize() <= P::kNajviseKonfiguracija, "a loaded list is longer than any file holds");
    for (int i = 0; i < niz.GetSize(); ++i)
        fuzz::Check(niz[i].Ispravna() && niz[i].DajVrstuPodesavanja() >= P::evpSipka &&
                        niz[i].DajVrstuPodesavanja() <= P::evpSve,
                    "a loaded set has a kind or a value that no file holds");
    // Saved again, the list loads a list that saves the same bytes.
    const std::filesystem::path again = fuzz::Folder() / "again.$pren",
                                third = fuzz::Folder() / "third.$pren";
    fuzz::Check(P::Snimi(niz, CString(fuzz::Wide(again).c_str())) != 0, "a loaded list does not save");
    P::CNiz ponovo;
    fuzz::Check(P::Ucitaj(ponovo, CString(fuzz::Wide(again).c_str())) && ponovo.GetSize() == niz.GetSize(),
                "a saved list loads another");
    fuzz::Check(P::Snimi(ponovo, CString(fuzz::Wide(third).c_str())) != 0,
                "a list loaded again does not save");
    fuzz::CheckEqual(fuzz::ReadFile(third), fuzz::ReadFile(again), "a saved list loads other values");
    return 0;
}
