// The typical-mesh base file: CBazaTipskihMreza::Load. A file that loads holds only sound mesh
// types and, saved again, loads the same base; one that does not load is set aside as
// "<path>.damaged" and leaves the built-in catalogue, which saves over the freed path.
#include "fuzz/Fuzz.h"
#include "entitystore/BazaTipskihMreza.h"
#include "os/MessageBox.h"

namespace
{
void WriteSeeds()
{
    const std::filesystem::path path = fuzz::Folder() / "seed.btm";
    CBazaTipskihMreza baza = CBazaTipskihMreza::Ugradjena();
    baza.SetZadnjiIzabraniStr(L"Q188");
    baza.SetZadnjiIzabraniStr2(L"R131");
    baza.Save(fuzz::Wide(path).c_str());
    fuzz::WriteSeed("catalogue.btm", fuzz::ReadFile(path));
    CBazaTipskihMreza prazna;
    prazna.Save(fuzz::Wide(path).c_str());
    fuzz::WriteSeed("empty.btm", fuzz::ReadFile(path));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path file = fuzz::InputFile("input.btm", data, size);
    const std::filesystem::path damaged = fuzz::Folder() / "input.btm.damaged";
    const CString path(fuzz::Wide(file).c_str());

    CBazaTipskihMreza baza;
    baza.DodajNaKraj(CKarakteristikeMreze(L"X", 1, 1, 0, 0));
    const bool loaded = baza.Load(path);
    os::ClearMessageBoxLog();
    if (!loaded)
    {
        fuzz::Check(baza.generic_is_equal(CBazaTipskihMreza::Ugradjena()),
                    "a file that does not load leaves other than the catalogue");
        fuzz::Check(!std::filesystem::exists(file) && std::filesystem::exists(damaged),
                    "a file that does not load was not set aside");
        fuzz::Check(baza.Save(path), "the catalogue does not save over a file set aside");
        std::filesystem::remove(damaged);
        return 0;
    }
    for (int i = 0; i < baza.GetSize(); ++i)
    {
        const CKarakteristikeMreze& m = baza.Get(i);
        fuzz::Check(m.GetB() >= 0.1 && m.GetL() >= 0.1 && m.GetDB() >= 0 && m.GetDB() < m.GetB() &&
                        m.GetDL() >= 0 && m.GetDL() < m.GetL(),
                    "a loaded mesh type has a size or lap that no base holds");
    }
    const std::filesystem::path again = fuzz::Folder() / "again.btm";
    const CString pathAgain(fuzz::Wide(again).c_str());
    fuzz::Check(baza.Save(pathAgain), "a loaded base does not save");
    CBazaTipskihMreza ponovo;
    fuzz::Check(ponovo.Load(pathAgain) && ponovo.generic_is_equal(baza), "a saved base loads another base");
    return 0;
}
