#include "settings/PodaciFunkcionalnosti.h"
#include "coresvc/Path.h"
#include "coresvc/Translator.h"

#include <cmath>
#include <type_traits>

namespace
{
// A stored number that must lie in [min, max]; any other reads as inace.
template <class T> struct SOpseg
{
    T& vrednost;
    int min, max;
    T inace;
};

template <class T> SOpseg<T> Opseg(T& vrednost, int min, int max, std::remove_const_t<T> inace)
{
    return {vrednost, min, max, inace};
}

// A stored switch: any value but 0 reads as 1.
template <class T> struct SPrekidac
{
    T& vrednost;
};

template <class T> SPrekidac<T> Prekidac(T& vrednost)
{
    return {vrednost};
}

// Writes the values of a list into a section.
class CPisac
{
public:
    explicit CPisac(CRegFiler& filer) : m_filer(filer) {}
    void operator()(const wchar_t* ime, int v, int) { m_filer.writeInt(ime, v); }
    void operator()(const wchar_t* ime, double v, double) { m_filer.writeDouble(ime, v); }
    template <class T> void operator()(const wchar_t* ime, SOpseg<T> v, int)
    {
        m_filer.writeInt(ime, v.vrednost);
    }
    template <class T> void operator()(const wchar_t* ime, SPrekidac<T> v, int)
    {
        m_filer.writeInt(ime, v.vrednost);
    }
    void operator()(const wchar_t* ime, const ARegPersistent& grupa) { grupa.ToRegistry(m_filer, ime); }

private:
    CRegFiler& m_filer;
};

// Reads the values of a list from a section; a missing value takes its default. Lengths and
// limits divide or round by the stored numbers: a number that is not positive and finite
// reads as the default.
class CCitac
{
public:
    explicit CCitac(CRegFiler& filer) : m_filer(filer) {}
    void operator()(const wchar_t* ime, int& v, int podrazumevana)
    {
        v = m_filer.readInt(ime, podrazumevana);
    }
    void operator()(const wchar_t* ime, double& v, double podrazumevana)
    {
        double procitan = m_filer.readDouble(ime, podrazumevana);
        v = procitan > 0.0 && std::isfinite(procitan) ? procitan : podrazumevana;
    }
    template <class T> void operator()(const wchar_t* ime, SOpseg<T> v, int podrazumevana)
    {
        int procitan = m_filer.readInt(ime, podrazumevana);
        v.vrednost = procitan < v.min || procitan > v.max ? v.inace : (T)procitan;
    }
    template <class T> void operator()(const wchar_t* ime, SPrekidac<T> v, int podrazumevana)
    {
        v.vrednost = m_filer.readInt(ime, podrazumevana) != 0 ? 1 : 0;
    }
    void operator()(const wchar_t* ime, ARegPersistent& grupa) { grupa.FromRegistry(m_filer, ime); }

private:
    CRegFiler& m_filer;
};

// A dimensioning procedure outside 0 to 3 reads as by three points.
template <class T> SOpseg<T> Procedura(T& vrednost)
{
    return Opseg(vrednost, epkNema, epkDveTackeOrtogonalna, epkTriTacke);
}
} // namespace

// Each group lists its values once, in their stored order, with the defaults their reader
// takes; the list drives both the writer and the reader.

template <class G> using Tip = std::type_identity<G>;

static void Lista(Tip<CPodaciFunk_Generalno>, auto& g, auto& op)
{
    op(L"DijalogRazmera", g.m_bDijalogRazmera, 1);
    op(L"TultipEntiteta", g.m_bTultipEntiteta, 1);
    op(L"ViseSegKota", g.m_bViseSegKota, 0);
    op(L"FormatStavrix2005", g.m_bFormat2005, 0);
    op(L"ProvVelKoord", g.m_bProvVelKoord, 1);
    op(L"GranVelKoord", g.m_dGranVelKoord, 100000.0);
    op(L"OdvPoslKorUzeng", g.m_bOdvPoslKorUzeng, 1);
    op(L"DX9", g.m_bDX9, 1);
    op(L"VelikiOrbit", g.m_bVelikiOrbit, 1);
    op(L"ProvIsprCrt", g.m_bProvIsprCrt, 1);
}

static void Lista(Tip<CPodaciFunk_Sipka>, auto& g, auto& op)
{
    op(L"PostojecaPozicija", g.m_bPostojecaPozicija, 1);
    op(L"ProceduraKotiranja", Procedura(g.m_eProceduraKotiranja), 1);
    op(L"ProceduraKotiranjaSpirale", g.m_bProceduraKotiranjaSpirale, 1);
    op(L"SpajanjeKota", g.m_bSpajanjeKota, 1);
    op(L"DuzinaSeg", g.m_dDuzinaSeg, 0.01);
    op(L"DebljinaMM", g.m_dDebljinaMM, 0.0005);
    op(L"DebljinaACU", g.m_dDebljinaACU, 0.2);
    op(L"PrikazSaDeb", g.m_nPrikazSaDeb, 0);
}

static void Lista(Tip<CPodaciFunk_SveSerije>, auto& g, auto& op)
{
    op(L"Razmak", g.m_dRazmak, 0.025);
}

static void Lista(Tip<CPodaciFunk_Serija>, auto& g, auto& op)
{
    op(L"DebljinaMM", g.m_dDebljinaMM, 0.0005);
    op(L"DebljinaACU", g.m_dDebljinaACU, 0.2);
    op(L"PrikazSaDeb", g.m_nPrikazSaDeb, 0);
}

static void Lista(Tip<CPodaciFunk_SerijaUOsnovi>, auto& g, auto& op)
{
    Lista(Tip<CPodaciFunk_Serija>(), g, op);
    op(L"ProceduraKotiranja", Procedura(g.m_eProceduraKotiranja), 1);
    op(L"GripGeomPoz", Prekidac(g.m_bGripGeomPoz), 0);
}

static void Lista(Tip<CPodaciFunk_SerijaUPreseku>, auto& g, auto& op)
{
    Lista(Tip<CPodaciFunk_Serija>(), g, op);
    op(L"ProceduraKotiranja", Procedura(g.m_eProceduraKotiranja), 0);
}

static void Lista(Tip<CPodaciFunk_PP_Ceo>, auto& g, auto& op)
{
    op(L"Uzengije", g.m_bUzengije, 1);
}

static void Lista(Tip<CPodaciFunk_PP_Vadjenje>, auto& g, auto& op)
{
    op(L"Tolerancija", g.m_dTolerancija, 0.1);
    op(L"SimbolPreseka", g.m_bSimbolPreseka, 1);
}

static void Lista(Tip<CPodaciFunk_PoprecniPresek>, auto& g, auto& op)
{
    op(L"CeoPresek", g.m_CeoPresek);
    op(L"VadjenjePreseka", g.m_VadjenjePreseka);
    op(L"DebljinaMM", g.m_dDebljinaMM, 0.0005);
    op(L"DebljinaACU", g.m_dDebljinaACU, 0.2);
    op(L"PrikazSaDeb", g.m_nPrikazSaDeb, 0);
}

static void Lista(Tip<CPodaciFunk_Mreza>, auto& g, auto& op)
{
    op(L"PostojecaPozicija", g.m_bPostojecaPozicija, 1);
}

static void Lista(Tip<CPodaciFunk_MrezaUPoprecnomPreseku>, auto& g, auto& op)
{
    op(L"ProceduraKotiranja", Procedura(g.m_eProceduraKotiranja), 1);
}

static void Lista(Tip<CPodaciFunk_Podupiraci>, auto& g, auto& op)
{
    op(L"Snimanje", Opseg(g.m_nSnimanje, 0, 1, 1), 1);
}

static void Lista(Tip<CPodaciFunk_Izvestaj>, auto& g, auto& op)
{
    op(L"OznaciNeazurne", g.m_bOznaciNeazurne, 0);
}

static void Lista(Tip<CPodaciFunkcionalnosti>, auto& g, auto& op)
{
    op(L"Generalno", g.m_Generalno);
    op(L"Sipka", g.m_Sipka);
    op(L"SveSerije", g.m_SveSerije);
    op(L"SerijaUOsnovi", g.m_SerijaUOsnovi);
    op(L"Specifikator", g.m_Specifikator);
    op(L"SerijaUPoduznomPreseku", g.m_SerijaUPoduznomPreseku);
    op(L"SerijaUPoprecnomPreseku", g.m_SerijaUPoprecnomPreseku);
    op(L"PoprecniPresek", g.m_PoprecniPresek);
    op(L"Mreza", g.m_Mreza);
    op(L"MrezaUPoprecnomPreseku", g.m_MrezaUPoprecnomPreseku);
    op(L"Podupiraci", g.m_Podupiraci);
    op(L"Izvestaj", g.m_Izvestaj);
    op(L"BamTec", g.m_BamTec);
}

template <class G, class Osnova>
void TGrupaOpcija<G, Osnova>::ToRegistry(CRegFiler& parent, const CString& section) const
{
    CRegFiler filer(section, &parent);
    CPisac pisac(filer);
    Lista(Tip<G>(), static_cast<const G&>(*this), pisac);
}

template <class G, class Osnova>
void TGrupaOpcija<G, Osnova>::FromRegistry(CRegFiler& parent, const CString& section)
{
    CRegFiler filer(section, &parent);
    CCitac citac(filer);
    Lista(Tip<G>(), static_cast<G&>(*this), citac);
}

template class TGrupaOpcija<CPodaciFunk_Generalno>;
template class TGrupaOpcija<CPodaciFunk_Sipka>;
template class TGrupaOpcija<CPodaciFunk_SveSerije>;
template class TGrupaOpcija<CPodaciFunk_Serija>;
template class TGrupaOpcija<CPodaciFunk_SerijaUOsnovi, CPodaciFunk_Serija>;
template class TGrupaOpcija<CPodaciFunk_SerijaUPreseku, CPodaciFunk_Serija>;
template class TGrupaOpcija<CPodaciFunk_PP_Ceo>;
template class TGrupaOpcija<CPodaciFunk_PP_Vadjenje>;
template class TGrupaOpcija<CPodaciFunk_PoprecniPresek>;
template class TGrupaOpcija<CPodaciFunk_Mreza>;
template class TGrupaOpcija<CPodaciFunk_MrezaUPoprecnomPreseku>;
template class TGrupaOpcija<CPodaciFunk_Podupiraci>;
template class TGrupaOpcija<CPodaciFunk_Izvestaj>;
template class TGrupaOpcija<CPodaciFunkcionalnosti>;

int CPodaciFunk_Generalno::GetLang() const
{
    return gPyLang.GetCurrentLanguage();
}

int CPodaciFunk_Generalno::GetSubLang() const
{
    return gPySubLang.GetCurrentLanguage();
}

bool CPodaciFunk_Generalno::IsModifiedLang() const
{
    if (m_nJezik == -1) return false;
    if (m_nJezik != GetLang()) return true;
    CRegFiler init(L"Init", nullptr);
    return init.readInt(L"Language", m_nJezik) != GetLang();
}

bool CPodaciFunk_Generalno::IsModifiedSubLang() const
{
    return m_nPodJezik != -1 && m_nPodJezik != GetSubLang();
}

void CPodaciFunk_Generalno::ReinitSubLang() const
{
    if (!IsModifiedSubLang()) return;
    CString put = GetExePath() + L"Stavrix7.uln";
    gPySubLang.Init(m_nPodJezik, put);
}

// The chosen languages go to the product's "Init" section, beside the group's own values.
void CPodaciFunk_Generalno::ToRegistry(CRegFiler& parent, const CString& section) const
{
    TGrupaOpcija::ToRegistry(parent, section);
    if (IsModifiedLang() || IsModifiedSubLang())
    {
        CRegFiler init(L"Init", nullptr);
        if (IsModifiedLang()) init.writeInt(L"Language", m_nJezik);
        if (IsModifiedSubLang()) init.writeInt(L"SubLanguage", m_nPodJezik);
    }
}

CPodaciFunk_BamTec::CPodaciFunk_BamTec()
{
    for (int i = 0; i < 13; ++i)
    {
        m_nizPrecnika.Add(0.008 + 0.002 * i);
        m_nizBoja.Add(5);
    }
}
