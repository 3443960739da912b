// The row of the display parameters of the entity kinds read from a registry store of arbitrary
// text: every global set read holds values in their ranges, no value that was stored is changed
// by the read, and the sets written back read back the same.
#include "fuzz/Records.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "os/Registry.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
using P = CParametriPrikazaEntiteta;

const wchar_t kKljuc[] = L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\PrikazEntiteta";

// Every value of the sections, one line each: section, name, type and bytes.
std::set<std::wstring> Vrednosti()
{
    std::set<std::wstring> out;
    for (int vrsta = 0; vrsta < P::kBrojVrsta; ++vrsta)
    {
        HKEY key = nullptr;
        const std::wstring path = std::wstring(kKljuc) + L"\\" + std::to_wstring(vrsta);
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) continue;
        for (DWORD i = 0;; ++i)
        {
            wchar_t name[256];
            BYTE data[512];
            DWORD length = 256, type = 0, size = sizeof data;
            if (RegEnumValueW(key, i, name, &length, nullptr, &type, data, &size) != ERROR_SUCCESS) break;
            std::wstring line =
                path + L":" + std::wstring(name, length) + L"=" + std::to_wstring(type) + L":";
            for (DWORD b = 0; b < size; ++b)
                line += std::to_wstring(data[b]) + L",";
            out.insert(line);
        }
        RegCloseKey(key);
    }
    return out;
}

std::vector<int> Polja(const P& p)
{
    std::vector<int> v = {p.m_nPrikazSaDebljinom,
                          p.m_bPrikazZaobljen,
                          p.m_nImaPodatke,
                          p.m_bPunPrikaz,
                          p.m_bPravaGeometrijaReprezenta,
                          p.m_bFarbajSopstvenomBojom,
                          p.m_nSopstvenaBoja,
                          p.m_bCrtajOkvir,
                          p.m_bRetko,
                          p.m_bSopstvenaBojaRBRPoz,
                          p.m_nSopstvenaBojaRBRPoz,
                          p.m_bSopstvenaVrstaSimbola,
                          p.m_nVrstaSimbola,
                          p.m_bSopstvenaBojaSimbola,
                          p.m_nSopstvenaBojaSimbola,
                          p.m_bSopstvenaBojaTekstaKote,
                          p.m_nSopstvenaBojaTekstaKote};
    return v;
}

// A fresh store folder for each run (the machine's store starts empty), the registry's while it
// lives: the rows after it read the harness's own store.
struct SStore
{
    static std::filesystem::path Novi()
    {
        static unsigned n = 0;
        std::filesystem::path folder = fuzz::Folder() / ("store" + std::to_string(n++ % 2));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }

    const std::filesystem::path folder = Novi();
    const fuzz::CRegistryStore registry{folder};
};

std::vector<fuzz::SSeed> Seeds()
{
    const SStore store;
    g_parametriIzgledaSerije.m_nPrikazSaDebljinom = 2;
    g_parametriIzgledaSerije.m_dKoefVelKote = 1.5;
    g_parametriIzgledaMreze.m_bFarbajSopstvenomBojom = 1;
    g_parametriIzgledaMreze.m_nSopstvenaBoja = 3;
    for (int vrsta = 0; vrsta < P::kBrojVrsta; ++vrsta)
        P::SnimiUReg(vrsta);
    return {{"store.reg", fuzz::ReadFile(store.folder / "HKEY_CURRENT_USER.reg")}};
}

void Run(const std::string& bytes)
{
    const SStore store;
    fuzz::WriteFile(store.folder / "HKEY_CURRENT_USER.reg", bytes);
    const std::set<std::wstring> pre = Vrednosti();
    P::UcitajIzRegistra();
    for (int vrsta = 0; vrsta < P::kBrojVrsta; ++vrsta)
        if (const P* p = P::DajGlobalne(vrsta))
            fuzz::Check(p->Ispravna(), "a set read holds a value out of range");
    fuzz::Check(g_parametriIzgledaSerijeLucne.Ispravna(), "the arc-series set holds a value out of range");
    const std::set<std::wstring> posle = Vrednosti();
    for (const std::wstring& v : pre)
        fuzz::Check(posle.count(v) != 0, "the read changed a stored value");

    // What is written reads back the same (in a store that takes writes).
    std::vector<std::vector<int>> procitano;
    std::vector<double> koeficijenti;
    for (int vrsta = 0; vrsta < P::kBrojVrsta; ++vrsta)
        if (const P* p = P::DajGlobalne(vrsta))
        {
            if (!P::SnimiUReg(vrsta)) return;
            procitano.push_back(Polja(*p));
            koeficijenti.push_back(p->m_dKoefVelKote);
        }
    P::UcitajIzRegistra();
    size_t i = 0;
    for (int vrsta = 0; vrsta < P::kBrojVrsta; ++vrsta)
        if (const P* p = P::DajGlobalne(vrsta))
        {
            fuzz::Check(Polja(*p) == procitano[i], "a set written reads back other values");
            fuzz::Check(p->m_dKoefVelKote == koeficijenti[i], "a multiplier written reads back another");
            ++i;
        }
}
} // namespace

std::vector<fuzz::SRecordCase> fuzz::DisplayParameters()
{
    return {{"registry.reg", Run, Seeds}};
}
