// The typical-object database files: CBazaTipskihObjekata::Load of each kind. A file that loads,
// saved again, loads equal shapes and saves the same bytes; one that does not load leaves an
// empty list and is set aside as "<path>.damaged", and a save over the freed path reads back.
#include "fuzz/Fuzz.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "os/MessageBox.h"

namespace
{
const char* const kNames[] = {"input.bts", "input.bto", "input.btmp"};

void WriteSeeds()
{
    for (int tip = etoSipka; tip <= etoMrezaUPreseku; ++tip)
    {
        const std::filesystem::path path = fuzz::Folder() / kNames[tip];
        CBazaTipskihObjekata baza;
        baza.m_niz = CBazaTipskihObjekata::Pocetni(tip == etoMrezaUPreseku ? etoOplata : (ETipskiObjekat)tip);
        baza.Save((ETipskiObjekat)tip, fuzz::Wide(path).c_str());
        fuzz::WriteSeed(std::string("seeds-") + kNames[tip],
                        std::string(1, (char)tip) + fuzz::ReadFile(path));
    }
    const std::filesystem::path path = fuzz::Folder() / "empty.bto";
    CBazaTipskihObjekata().Save(etoOplata, fuzz::Wide(path).c_str());
    fuzz::WriteSeed("empty-input.bto", std::string(1, (char)etoOplata) + fuzz::ReadFile(path));
}

bool Equal(const OCArray<CTipskiLinEnt>& a, const OCArray<CTipskiLinEnt>& b)
{
    if (a.GetSize() != b.GetSize()) return false;
    for (int i = 0; i < a.GetSize(); ++i)
        if (!a[i].generic_is_equal(b[i])) return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte chooses the kind, the rest is the file.
    if (size == 0) return 0;
    const ETipskiObjekat tip = (ETipskiObjekat)(data[0] % 3);
    const std::filesystem::path file = fuzz::InputFile(kNames[tip], data + 1, size - 1);
    const std::filesystem::path damaged = fuzz::Folder() / (std::string(kNames[tip]) + ".damaged");
    const CString path(fuzz::Wide(file).c_str());

    CBazaTipskihObjekata baza;
    baza.m_niz = CBazaTipskihObjekata::Pocetni(etoSipka);
    const int loaded = baza.Load(tip, path);
    os::ClearMessageBoxLog();
    if (!loaded)
    {
        fuzz::Check(baza.m_niz.GetSize() == 0, "a file that does not load leaves shapes");
        fuzz::Check(!std::filesystem::exists(file) && std::filesystem::exists(damaged),
                    "a file that does not load was not set aside");
        fuzz::Check(baza.Save(tip, path) == 1, "no save over a file set aside");
        CBazaTipskihObjekata fresh;
        fuzz::Check(fresh.Load(tip, path) == 1 && fresh.m_niz.GetSize() == 0, "a fresh file does not load");
        std::filesystem::remove(damaged);
        return 0;
    }
    const std::filesystem::path again = fuzz::Folder() / "again";
    const CString pathAgain(fuzz::Wide(again).c_str());
    fuzz::Check(baza.Save(tip, pathAgain) == 1, "a loaded database does not save");
    const std::string bytes = fuzz::ReadFile(again);
    CBazaTipskihObjekata ponovo;
    fuzz::Check(ponovo.Load(tip, pathAgain) == 1 && Equal(ponovo.m_niz, baza.m_niz),
                "a saved database loads other shapes");
    fuzz::Check(ponovo.Save(tip, pathAgain) == 1, "a database read back does not save");
    fuzz::CheckEqual(fuzz::ReadFile(again), bytes, "a second save writes other bytes");
    return 0;
}
