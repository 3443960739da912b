/*
 * Keeps the display settings of drawn entities: one global set for each kind DajGlobalne knows,
 * plus a list of named sets in a configuration file. The table kCeliBrojevi drives resetting,
 * range checks, registry access and the file layout, while kGrupe ties mask bits to fields for
 * comparison. The globals start from Podrazumevane; UcitajIzRegistra replaces them with what the
 * registry holds and SnimiUReg writes one back. Ucitaj and Snimi share PoljaKonfiguracija, and a
 * path that Ucitaj bars is refused by Snimi. In the fields −1 stands for a value not set or
 * differing between instances.
 */
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/Instanca.h"
#include "coresvc/DiskFiler.h"
#include "coresvc/FileUtil.h"
#include "coresvc/Path.h"
#include "classlib/CStringArray.h"
#include "coresvc/RegUtility.h"
#include "coresvc/RegistryNames.h"
#include "hostcadsvc/ZapisPolja.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/Arx.h"
#include "os/Registry.h"

#include <cmath>
#include <string>
#include <type_traits>

namespace
{
using P = CParametriPrikazaEntiteta;

// The stored int values: name, member, smallest and largest value besides −1.
struct SCeoBroj
{
    const wchar_t* ime;
    int P::*polje;
    // Both limits are inclusive; −1 is accepted apart from them in Ispravna.
    int najmanje, najvise;
};
// The configuration file stores these values without names, in this order, so adding, removing or
// moving a row changes the file layout and goes with a new kVerzijaKonfiguracija. The registry
// finds them by name, so there a renamed row loses its stored value.
constexpr SCeoBroj kCeliBrojevi[] = {
    {L"PrikazSaDebljinom", &P::m_nPrikazSaDebljinom, 0, 3},
    {L"PrikazZaobljen", &P::m_bPrikazZaobljen, 0, 1},
    {L"ImaPodatke", &P::m_nImaPodatke, 0, 0x7FF},
    {L"PunPrikaz", &P::m_bPunPrikaz, 0, 1},
    {L"PravaGeometrijaReprezenta", &P::m_bPravaGeometrijaReprezenta, 0, 1},
    {L"FarbajSopstvenomBojom", &P::m_bFarbajSopstvenomBojom, 0, 1},
    {L"SopstvenaBoja", &P::m_nSopstvenaBoja, 0, 256},
    {L"CrtajOkvir", &P::m_bCrtajOkvir, 0, 1},
    {L"Retko", &P::m_bRetko, 0, 1},
    {L"SopstvenaBojaRBRPozDa", &P::m_bSopstvenaBojaRBRPoz, 0, 1},
    {L"SopstvenaBojaRBRPoz", &P::m_nSopstvenaBojaRBRPoz, 0, 256},
    {L"SopstvenaVrstaSimbolaDa", &P::m_bSopstvenaVrstaSimbola, 0, 1},
    {L"VrstaSimbola", &P::m_nVrstaSimbola, 0, 8},
    {L"SopstvenaBojaSimbolaDa", &P::m_bSopstvenaBojaSimbola, 0, 1},
    {L"SopstvenaBojaSimbola", &P::m_nSopstvenaBojaSimbola, 0, 256},
    {L"SopstvenaBojaTekstaKoteDa", &P::m_bSopstvenaBojaTekstaKote, 0, 1},
    {L"SopstvenaBojaTekstaKote", &P::m_nSopstvenaBojaTekstaKote, 0, 256},
};
const wchar_t* const kKoefVelKote = L"KoefVelKote";
// Inclusive limits of the dimension size multiplier; the unset −1.0 lies outside them and is let
// through by Ispravna.
const double kNajmanjiKoef = 0.001, kNajveciKoef = 1000;

// The groups of values behind each bit of the mask.
struct SGrupa
{
    int bit;
    // The second entry is null for a group of one field, and a loop over the group has to skip it.
    int P::*polja[2];
};
// Holds groups of int fields only; the multiplier behind eipKoefVelKote is a double and
// JednakaPodesavanja compares it on its own.
constexpr SGrupa kGrupe[] = {
    {P::eipDebljinaIZaobljenost, {&P::m_nPrikazSaDebljinom, &P::m_bPrikazZaobljen}},
    {P::eipPunPrikaz, {&P::m_bPunPrikaz, nullptr}},
    {P::eipSopstvenaBoja, {&P::m_bFarbajSopstvenomBojom, &P::m_nSopstvenaBoja}},
    {P::eipSavijanjeURavni, {&P::m_bPravaGeometrijaReprezenta, nullptr}},
    {P::eipOkvir, {&P::m_bCrtajOkvir, nullptr}},
    {P::eipRetko, {&P::m_bRetko, nullptr}},
    {P::eipBojaRBRPoz, {&P::m_bSopstvenaBojaRBRPoz, &P::m_nSopstvenaBojaRBRPoz}},
    {P::eipVrstaSimbola, {&P::m_bSopstvenaVrstaSimbola, &P::m_nVrstaSimbola}},
    {P::eipBojaSimbola, {&P::m_bSopstvenaBojaSimbola, &P::m_nSopstvenaBojaSimbola}},
    {P::eipBojaTekstaKote, {&P::m_bSopstvenaBojaTekstaKote, &P::m_nSopstvenaBojaTekstaKote}},
};

// The file of the configurations: its version, the count, then each set's kind, name, the
// integers of kCeliBrojevi in order and the multiplier.
constexpr int kVerzijaKonfiguracija = 1;

// The damaged files that could not be set aside: never written over.
CStringArray& Neprepisivi()
{
    // Lives in memory until the program ends, so a barred path stays barred for the session and is
    // not remembered afterwards.
    static CStringArray putanje;
    return putanje;
}

bool Neprepisiv(const CString& path)
{
    for (int i = 0; i < Neprepisivi().GetSize(); ++i)
        if (Neprepisivi()[i] == path) return true;
    return false;
}

// One routine serves both directions: a const array is written, a non-const one is read. Sharing
// the order and the checks keeps the written file readable by the same code.
template <class Op, class N> bool PoljaKonfiguracija(N& niz, Op& op)
{
    int broj = (int)niz.GetSize();
    // The count is checked before it drives a loop, so a damaged file cannot ask for more than
    // kNajviseKonfiguracija sets.
    if (!op(broj) || !op.Uslov(broj >= 0 && broj <= P::kNajviseKonfiguracija)) return false;
    auto skup = [&op](auto& p)
    {
        // Kind and name pass through locals because they are reached by getters and setters; when
        // reading, the starting values are overwritten by op. The kind stays an int until its
        // range is checked, and only then is cast to the enum.
        int vrsta = p.DajVrstuPodesavanja();
        CString naziv = p.DajNaziv();
        if (!op(vrsta) || !op.Uslov(vrsta >= 0 && vrsta <= P::evpSve) || !op(naziv)) return false;
        for (const SCeoBroj& b : kCeliBrojevi)
            if (!op(p.*b.polje)) return false;
        // Ranges are checked once all numbers of the set are in place; one value out of range
        // fails the whole file, not just this set.
        if (!op(p.m_dKoefVelKote) || !op.Uslov(p.Ispravna())) return false;
        // Has to be if constexpr: when writing, p is const and the setter calls would not compile.
        if constexpr (!std::is_const_v<std::remove_reference_t<decltype(p)>>)
        {
            p.PostaviVrstuPodesavanja(P::EVrstaParam(vrsta));
            p.PostaviNaziv(naziv);
        }
        return true;
    };
    if constexpr (std::is_const_v<N>)
    {
        for (int i = 0; i < broj; ++i)
            if (!skup(niz[i])) return false;
    }
    else
    {
        niz.RemoveAll();
        for (int i = 0; i < broj; ++i)
        {
            // A fresh set for each round, added only once fully read. After a failure the array
            // still holds the sets before the bad one, which is why Ucitaj reads into an array of
            // its own.
            P p;
            if (!skup(p)) return false;
            niz.Add(p);
        }
    }
    return true;
}

// The key of all kinds; each kind has its subkey.
const wchar_t* const kPrikazEntiteta = L"PrikazEntiteta";

// The section relative to the product key: kind 2 gives PrikazEntiteta\2.
CString Sekcija(int vrsta)
{
    return CString((kPrikazEntiteta + (L"\\" + std::to_wstring(vrsta))).c_str());
}

// Whether the section's key opens in the current user's hive or the machine's: without either a
// read of its values takes the defaults and writes nothing.
bool SekcijaPostoji(const CString& sekcija)
{
    const CString put = gstrProductKey + L"\\" + sekcija;
    for (HKEY koren : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
    {
        HKEY kljuc;
        // A key that exists but cannot be opened for reading counts as absent, and the other hive
        // is tried.
        if (RegOpenKeyExW(koren, put, 0, KEY_READ, &kljuc) != ERROR_SUCCESS) continue;
        RegCloseKey(kljuc);
        return true;
    }
    return false;
}
} // namespace

CParametriPrikazaEntiteta::CParametriPrikazaEntiteta()
{
    PostaviPocetneVrednosti();
}

void CParametriPrikazaEntiteta::PostaviPocetneVrednosti()
{
    for (const SCeoBroj& b : kCeliBrojevi)
        this->*b.polje = -1;
    // Must follow the loop, which also sets the mask to −1. With all bits set, that would claim
    // every group as offered; 0 claims none.
    m_nImaPodatke = 0;
    m_dKoefVelKote = -1.0;
}

// Compares only the groups the mask offers, after the masks themselves prove equal; kind and name
// are left out. Two sets offering only eipSopstvenaBoja are equal even if m_bRetko is 0 in one and
// 1 in the other.
bool CParametriPrikazaEntiteta::JednakaPodesavanja(const CParametriPrikazaEntiteta& other) const
{
    if (m_nImaPodatke != other.m_nImaPodatke) return false;
    for (const SGrupa& g : kGrupe)
        if (m_nImaPodatke & g.bit)
            for (int P::*polje : g.polja)
                if (polje && this->*polje != other.*polje) return false;
    return !(m_nImaPodatke & eipKoefVelKote) ||
           CToler::Jednaki(m_dKoefVelKote, other.m_dKoefVelKote, CToler::gDefltTol);
}

// For SopstvenaBoja, −1, 0 and 256 pass while −2 and 257 fail. A multiplier that is not a number
// fails every comparison and so is rejected too.
bool CParametriPrikazaEntiteta::Ispravna() const
{
    for (const SCeoBroj& b : kCeliBrojevi)
    {
        int v = this->*b.polje;
        if (v != -1 && (v < b.najmanje || v > b.najvise)) return false;
    }
    return m_dKoefVelKote == -1.0 || (m_dKoefVelKote >= kNajmanjiKoef && m_dKoefVelKote <= kNajveciKoef);
}

// Gives the global itself, not a copy, so changes through the pointer take effect at once; null
// for a kind without a global. No kind leads to g_parametriIzgledaSerijeLucne, which
// UcitajIzRegistra fills separately.
CParametriPrikazaEntiteta* CParametriPrikazaEntiteta::DajGlobalne(int vrsta)
{
    switch (vrsta)
    {
    case evpSipka:
        return &g_parametriIzgledaSipke;
    case evpPoprecniPresek:
        return &g_parametriIzgledaSipkePopPresek;
    case evpMreza:
        return &g_parametriIzgledaMreze;
    case evpMrezaUPoprecnomPreseku:
        return &g_parametriIzgledaMrezePopPresek;
    case evpSerijaUOsnovi:
        return &g_parametriIzgledaSerije;
    case evpSerijaUPoprecnomPreseku:
        return &g_parametriIzgledaSerijePopPresek;
    case evpSerijaUPoduznomPreseku:
        return &g_parametriIzgledaSerijePoduzPresek;
    case evpKonstruktivnaArmatura:
        return &g_parametriIzgledaKonstruktArm;
    default:
        return nullptr;
    }
}

// Thin lines with sharp bends in the entity's layer colour, dimensions at their size; the mask
// offers the groups that an entity of the kind has.
CParametriPrikazaEntiteta CParametriPrikazaEntiteta::Podrazumevane(EVrstaParam vrsta)
{
    // Starts with everything unset, so the colour numbers and the symbol kind stay −1 behind their
    // switches, which are set to 0 below.
    CParametriPrikazaEntiteta p;
    p.m_eVrsta = vrsta;
    p.m_nImaPodatke = eipDebljinaIZaobljenost | eipSopstvenaBoja | eipKoefVelKote;
    if (vrsta == evpSerijaUOsnovi) p.m_nImaPodatke |= eipPunPrikaz | eipSavijanjeURavni | eipOkvir | eipRetko;
    if (vrsta == evpKonstruktivnaArmatura) p.m_nImaPodatke |= eipPunPrikaz | eipOkvir;
    p.m_nPrikazSaDebljinom = 0;
    p.m_bPrikazZaobljen = 0;
    p.m_bPunPrikaz = vrsta == evpSerijaUOsnovi ? 1 : 0;
    p.m_bPravaGeometrijaReprezenta = 0;
    p.m_bFarbajSopstvenomBojom = 0;
    p.m_dKoefVelKote = 1.0;
    p.m_bCrtajOkvir = 0;
    p.m_bRetko = 0;
    // These four groups get a switch value but no bit in the mask, so JednakaPodesavanja passes
    // over them in a default set.
    p.m_bSopstvenaBojaRBRPoz = 0;
    p.m_bSopstvenaVrstaSimbola = 0;
    p.m_bSopstvenaBojaSimbola = 0;
    p.m_bSopstvenaBojaTekstaKote = 0;
    return p;
}

void CParametriPrikazaEntiteta::UcitajIzRegistra()
{
    CRegUtility reg;
    // Without the key of all kinds in either hive, no kind has a key of its own.
    const bool imaKljuc = SekcijaPostoji(kPrikazEntiteta);
    for (int vrsta = 0; vrsta < kBrojVrsta; ++vrsta)
    {
        CParametriPrikazaEntiteta* globalne = DajGlobalne(vrsta);
        if (!globalne) continue;
        const CParametriPrikazaEntiteta podrazumevane = Podrazumevane(EVrstaParam(vrsta));
        // Starting from the defaults keeps the kind, and leaves a complete set when the registry
        // has no section for it.
        CParametriPrikazaEntiteta procitane = podrazumevane;
        if (imaKljuc)
        {
            const CString sekcija = Sekcija(vrsta);
            if (SekcijaPostoji(sekcija))
            {
                // The mask is one of these values, so a stored ImaPodatke replaces the groups
                // offered by default.
                for (const SCeoBroj& b : kCeliBrojevi)
                    reg.ReadInt(sekcija, b.ime, procitane.*b.polje, podrazumevane.*b.polje, 1);
                reg.ReadDouble(sekcija, kKoefVelKote, procitane.m_dKoefVelKote, podrazumevane.m_dKoefVelKote,
                               1);
            }
        }
        // One bad value drops the whole set of this kind: a stored VrstaSimbola of 9, above the
        // limit of 8, also discards a good colour beside it. Other kinds are not affected, and the
        // global is assigned only after this check.
        if (!procitane.Ispravna())
        {
            acutPrintf(
                L"\nPodesavanja izgleda entiteta u registru (%s) nisu ispravna; uzete su podrazumevane "
                L"vrednosti.\n",
                (const wchar_t*)Sekcija(vrsta));
            procitane = podrazumevane;
        }
        *globalne = procitane;
        // The arc series has no section of its own and follows the plan series on each load; a
        // change made to its global alone is not stored by SnimiUReg.
        if (vrsta == evpSerijaUOsnovi) g_parametriIzgledaSerijeLucne = procitane;
    }
}

int CParametriPrikazaEntiteta::SnimiUReg(int vrsta)
{
    const CParametriPrikazaEntiteta* globalne = DajGlobalne(vrsta);
    if (!globalne) return 0;
    CRegUtility reg;
    const CString sekcija = Sekcija(vrsta);
    int uspeh = 1;
    // The bitwise &= does not short-circuit, so the remaining values are still written after a
    // failure. It also counts on the write calls returning 1 for success.
    for (const SCeoBroj& b : kCeliBrojevi)
        uspeh &= reg.WriteInt(sekcija, b.ime, globalne->*b.polje, 3, 1);
    uspeh &= reg.WriteDouble(sekcija, kKoefVelKote, globalne->m_dKoefVelKote, 3, 1);
    return uspeh;
}

// The globals hold usable defaults before UcitajIzRegistra runs. Podrazumevane can be called this
// early because kCeliBrojevi, which the constructor loops over, is constexpr and needs no run-time
// initialisation.
CParametriPrikazaEntiteta g_parametriIzgledaSipke =
    CParametriPrikazaEntiteta::Podrazumevane(CParametriPrikazaEntiteta::evpSipka);
CParametriPrikazaEntiteta g_parametriIzgledaSipkePopPresek =
    CParametriPrikazaEntiteta::Podrazumevane(CParametriPrikazaEntiteta::evpPoprecniPresek);
CParametriPrikazaEntiteta g_parametriIzgledaMreze =
    CParametriPrikazaEntiteta::Podrazumevane(CParametriPrikazaEntiteta::evpMreza);
CParametriPrikazaEntiteta g_parametriIzgledaMrezePopPresek =
    CParametriPrikazaEntiteta::Podrazumevane(CParametriPrikazaEntiteta::evpMrezaUPoprecnomPreseku);
CParametriPrikazaEntiteta g_parametriIzgledaSerije =
    CParametriPrikazaEntiteta::Podrazumevane(CParametriPrikazaEntiteta::evpSerijaUOsnovi);
CParametriPrikazaEntiteta g_parametriIzgledaSerijeLucne =
    CParametriPrikazaEntiteta::Podrazumevane(CParametriPrikazaEntiteta::evpSerijaUOsnovi);
CParametriPrikazaEntiteta g_parametriIzgledaSerijePopPresek =
    CParametriPrikazaEntiteta::Podrazumevane(CParametriPrikazaEntiteta::evpSerijaUPoprecnomPreseku);
CParametriPrikazaEntiteta g_parametriIzgledaSerijePoduzPresek =
    CParametriPrikazaEntiteta::Podrazumevane(CParametriPrikazaEntiteta::evpSerijaUPoduznomPreseku);
CParametriPrikazaEntiteta g_parametriIzgledaKonstruktArm =
    CParametriPrikazaEntiteta::Podrazumevane(CParametriPrikazaEntiteta::evpKonstruktivnaArmatura);

CString CParametriPrikazaEntiteta::ImeFajlaKonfiguracija()
{
    // The name is appended directly, so GetLocalPath has to end with a separator.
    return GetLocalPath() + L"Stavrix7.$pren";
}

// False with an empty niz means either no file or one that could not be read; only the second case
// touches the file or bars the path.
bool CParametriPrikazaEntiteta::Ucitaj(CNiz& niz, const CString& path)
{
    niz.RemoveAll();
    if (!file_util::Exist(path)) return false;
    CNiz procitan;
    bool procitano = false;
    {
        // The inner block ends the filer's life before SetAsideDamaged works on the same path.
        CDiskFiler filer(path, CFiler::SSaveInfo::s_lpszDefaultComment);
        if (filer.open(AFiler::omRead) == AFiler::rOk)
        {
            procitano = CZapisPolja::IzFileraUMestu(
                            filer, procitan, kVerzijaKonfiguracija,
                            [](CNiz& n, int, auto& citac) { return PoljaKonfiguracija(n, citac); }, __FILE__,
                            __LINE__) != 0;
            filer.close();
        }
    }
    if (procitano)
    {
        niz.Copy(procitan);
        return true;
    }
    // A file that exists but does not open is treated like one with bad contents. If it cannot be
    // set aside, its path is barred from Snimi; the Neprepisiv test keeps the path from being
    // listed twice.
    if (!file_util::SetAsideDamaged(path) && !Neprepisiv(path)) Neprepisivi().Add(path);
    return false;
}

int CParametriPrikazaEntiteta::Snimi(const CNiz& niz, const CString& path)
{
    if (Neprepisiv(path) || niz.GetSize() > kNajviseKonfiguracija) return 0;
    // These checks come before the file is opened for writing, so a refused list leaves the
    // existing file as it was.
    for (int i = 0; i < niz.GetSize(); ++i)
        if (!niz[i].Ispravna() || niz[i].DajVrstuPodesavanja() < evpSipka ||
            niz[i].DajVrstuPodesavanja() > evpSve)
            return 0;
    CDiskFiler filer(path, CFiler::SSaveInfo::s_lpszDefaultComment);
    if (filer.open(AFiler::omWrite) != AFiler::rOk) return 0;
    const int upisano = CZapisPolja::UFiler(filer, kVerzijaKonfiguracija,
                                            [&niz](auto& pisac) { return PoljaKonfiguracija(niz, pisac); });
    if (!upisano) return 0; // the filer discards the new file
    filer.close();
    // The result is taken after closing, since a failure may show only when the file is finished.
    return filer.GetCloseResult() == AFiler::rOk ? 1 : 0;
}

// A negative instance colour means it has none of its own. Then only the switch goes to 0 and the
// colour number already held here stays.
void CParametriPrikazaEntiteta::PrebaciSopstvenePodatkePrikaza(const AInstanca& instanca)
{
    const int boja = instanca.GetSopstvenaBoja();
    m_bFarbajSopstvenomBojom = boja >= 0 ? 1 : 0;
    if (boja >= 0) m_nSopstvenaBoja = boja;
}

// Meant for each further instance after PrebaciSopstvenePodatkePrikaza took the first. Colours 1
// and 3 leave the switch at 1 and the number at −1; colour 3 and none leave both at −1. A field
// once at −1 stays so through further calls.
void CParametriPrikazaEntiteta::ObrisiRazlicitePodatkePrikaza(const AInstanca& instanca)
{
    const int boja = instanca.GetSopstvenaBoja();
    if (m_bFarbajSopstvenomBojom != (boja >= 0 ? 1 : 0)) m_bFarbajSopstvenomBojom = -1;
    if (m_nSopstvenaBoja != boja) m_nSopstvenaBoja = -1;
}

void CParametriPrikazaEntiteta::PrebaciUInstSopstvenePodatkePrikaza(AInstanca& instanca) const
{
    // A colour is handed over only when the switch is exactly 1 and the number is known. A switch
    // of 0, or a −1 left by differing instances, gives the instance −1 and so removes its own
    // colour.
    instanca.SetSopstvenaBoja(m_bFarbajSopstvenomBojom == 1 && m_nSopstvenaBoja >= 0 ? m_nSopstvenaBoja : -1);
}
