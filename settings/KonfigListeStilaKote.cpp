// The nine lists of dimension styles: each list's settings file and built-in style. One unit
// instantiates TConfigList for all of them.
#include "settings/KonfigListaStilaKote_MontArm.h"
#include "settings/KonfigListaStilaKote_Mreza.h"
#include "settings/KonfigListaStilaKote_PoprecniPresek.h"
#include "settings/KonfigListaStilaKote_SerijaUOsnovi.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"
#include "settings/KonfigListaStilaKote_SerijaUPoprecnomPreseku.h"
#include "settings/KonfigListaStilaKote_SimbolPreseka.h"
#include "settings/KonfigListaStilaKote_Sipka.h"
#include "settings/KonfigListaStilaKote_Specifikator.h"
#include "coresvc/Assert.h"
#include "coresvc/Path.h"

// Each list's class name without its prefix and the suffix of its settings file,
// "Stavrix7.$<suffix>" in the local folder.
#define STV_LISTE_STILA_KOTE(X)                                                                              \
    X(Sipka, L"sks")                                                                                         \
    X(SerijaUOsnovi, L"skso")                                                                                \
    X(SerijaUPoduznomPreseku, L"sksd")                                                                       \
    X(SerijaUPoprecnomPreseku, L"sksp")                                                                      \
    X(PoprecniPresek, L"skp")                                                                                \
    X(Specifikator, L"skf")                                                                                  \
    X(Mreza, L"skm")                                                                                         \
    X(SimbolPreseka, L"ssp")                                                                                 \
    X(MontArm, L"skma")

namespace
{
// A failed parse of a built-in template is an internal error.
void ProveriUgradjeni(bool bUspeo)
{
    S4_ASSERT(bUspeo);
}

// Both templates in the language; the second empty unless given.
void Par(CDvaFormataTekstaKote& par, EJezikStilaKote jezik, const wchar_t* prvi, const wchar_t* drugi = L"")
{
    ProveriUgradjeni(par.m_prviFormat.Postavi(jezik, prvi));
    ProveriUgradjeni(par.m_drugiFormat.Postavi(jezik, drugi));
}

// The templates every built-in series style starts from.
void KoteSerije(CPodaciStilaKote_Serija& s)
{
    Par(s.m_kotaBezMedjukote, ejskSerija, L"%p%+%n%%c%f/%e");
    Par(s.m_kotaSaMedjukotom, ejskSerija, L"%p%+%f");
    Par(s.m_medjukota, ejskSerija, L"a=%e", L"%n");
}

// The built-in series style in a section (longitudinal and cross alike).
void SerijaUPreseku(CPodaciStilaKote_SerijaUPreseku& s)
{
    KoteSerije(s);
    s.m_stilOznake.m_nSimbolSipke = 2;
    s.m_stilOznake.m_bPovezanaKota = 1;
    s.m_stilOznake.m_nMedjukota = 1;
    s.m_stilOznake.m_bPovezanaMedjukota = 0;
    s.m_stilOznake.m_bAutomatskaMedjukota = 0;
    s.m_stilOznake.m_nRibljaKost = 1;
    s.m_stilOznake.m_bJednostranaRibljaKost = 1;
    s.m_stilOznake.m_bKotnaLinija = 1;
}

// The built-in style of each class, set on a default-constructed one.
void Podesi(CPodaciStilaKote_Sipka& s)
{
    Par(s.m_kota, ejskSipka, L"%p%+%u%%c%f");
    Par(s.m_kotaSpirale, ejskSipka, L"%p%a%u%%c%f(t=%e)%c");
    s.m_bSpajanjeKota = 1;
    s.m_bRavnanjePoSredini = 0;
    s.m_bNx1UN = 1;
}

void Podesi(CPodaciStilaKote_SerijaUOsnovi& s)
{
    KoteSerije(s);
    s.m_stilOznake.m_bSimbolUnutarSerije = 1;
    s.m_stilOznake.m_bSimbolNaKrajevima = 0;
    s.m_stilOznake.m_bSimbolNaGranicamaSegmenta = 0;
    s.m_stilOznake.m_bRibljaKostUPunomPrikazu = 1;
    s.m_stilOznake.m_bPovezanaKota = 1;
    s.m_stilOznake.m_nMedjukota = 1;
    s.m_stilOznake.m_bPovezanaMedjukota = 0;
    s.m_stilOznake.m_bAutomatskaMedjukota = 0;
    s.m_stilOznake.m_nRibljaKost = 1;
    s.m_stilOznake.m_nRetko = 1;
}

void Podesi(CPodaciStilaKote_SerijaUPoduznomPreseku& s)
{
    SerijaUPreseku(s);
}

void Podesi(CPodaciStilaKote_SerijaUPoprecnomPreseku& s)
{
    SerijaUPreseku(s);
}

void Podesi(CPodaciStilaKote_PoprecniPresek& s)
{
    Par(s.m_kota, ejskPoprecniPresek, L"%p%%c%f");
}

void Podesi(CPodaciStilaKote_Specifikator& s)
{
    Par(s.m_kotaSipke, ejskSpecifikatorSipka, L"%p%+%n%a%u%%c%f L=%L (%zn)");
    Par(s.m_kotaSpirale, ejskSpecifikatorSipka, L"%p%a%u%%c%f(t=%e) L=%L (%zn)");
    Par(s.m_kotaSerije, ejskSpecifikatorSerija, L"%p%+%n%a%u%%c%f/%e L=%L (%zn)");
    Par(s.m_kotaMrezeUPreseku, ejskSpecMrezeUPoprecnomPreseku, L"%p%f");
    s.m_bDuzineSegmenata = 1;
}

void Podesi(CPodaciStilaKote_Mreza& s)
{
    Par(s.m_zajednickaKota, ejskMreza, L"%p%+%f", L"%Lx%B");
    Par(s.m_posebnaKota, ejskMreza, L"%p");
    Par(s.m_kotaUPreseku, ejskMrezaUPoprecnomPreseku, L"%p%f");
    s.PostaviJeLiPojedinacna(1);
    s.PostaviJeLiZajednicka(1);
}

void Podesi(CPodaciStilaKote_SimbolPreseka& s)
{
    ProveriUgradjeni(s.m_oznakaIzvorista.Postavi(ejskSimbolPresekaIzvoriste, L"%p"));
    s.m_iPolozaj = 1;
    Par(s.m_oznakaOdredista, ejskSimbolPresekaOdrediste, L"%p-%p", L"R=1:%f");
    s.m_bPrikazSeparatora = 1;
}

void Podesi(CPodaciStilaKote_MontArm& s)
{
    s.m_kota.m_prviFormat.Postavi(ejskMontArm, L"%+%n%a%%c%f/%e");
    s.m_kota.m_drugiFormat.Postavi(ejskMontArm, L"");
}

// Set once, on the first call; a template that fails to parse is not tried again.
template <class T> const T& Ugradjeni()
{
    static T s;
    static bool bPodesi = true;
    if (bPodesi)
    {
        bPodesi = false;
        Podesi(s);
    }
    return s;
}
} // namespace

// A list's settings file, built-in style, constructor and destructor.
#define STV_LISTA_STILA_KOTE(Klasa, sufiks)                                                                  \
    template <>                                                                                              \
    CString TConfigList<CPodaciStilaKote_##Klasa>::DefaultFileName(const CPodaciStilaKote_##Klasa*)          \
    {                                                                                                        \
        return GetLocalPath() + L"Stavrix7.$" + sufiks;                                                      \
    }                                                                                                        \
    template <> const CPodaciStilaKote_##Klasa& TConfigList<CPodaciStilaKote_##Klasa>::DefaultDataSet()      \
    {                                                                                                        \
        return Ugradjeni<CPodaciStilaKote_##Klasa>();                                                        \
    }                                                                                                        \
    CKonfigListaStilaKote_##Klasa::CKonfigListaStilaKote_##Klasa(EConfigListPersistence persistence)         \
        : TConfigList<CPodaciStilaKote_##Klasa>(persistence)                                                 \
    {                                                                                                        \
    }                                                                                                        \
    CKonfigListaStilaKote_##Klasa::~CKonfigListaStilaKote_##Klasa() = default;

STV_LISTE_STILA_KOTE(STV_LISTA_STILA_KOTE)

#undef STV_LISTA_STILA_KOTE
#undef STV_LISTE_STILA_KOTE
