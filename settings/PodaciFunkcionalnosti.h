// Functionality options: the user's choices of how the commands behave, one group per
// subkey of "Funkcionalnost" below the product key.
#pragma once

#include "settings/KlasaStilaKotiranja.h"
#include "settings/SettingsApi.h"
#include "coresvc/OCArray.h"
#include "coresvc/RegUtility.h"

// The dimensioning procedure after an entity is placed.
enum EProceduraKotiranja : int
{
    // The numbers are written out because a value held as an integer keeps its meaning only while
    // they stay put. A further procedure takes the next free number, 4.
    epkNema = 0,
    epkTriTacke = 1,
    epkDveTackeNajbliza = 2,
    epkDveTackeOrtogonalna = 3,
};

// A group of options kept in a subkey of its own, from the one list of its values in the .cpp.
template <class G, class Osnova = ARegPersistent> class SETTINGS_API TGrupaOpcija : public Osnova
{
public:
    // G is the class that derives from the template, so each group gets methods of its own from
    // code written once. Osnova is what the group builds on: ARegPersistent by default, or another
    // group whose members it extends.
    void ToRegistry(CRegFiler& parent, const CString& section) const override;
    void FromRegistry(CRegFiler& parent, const CString& section) override;
};

// The language setters and getters do not form pairs. SetLang(2) changes only m_nJezik, while
// GetLang goes on reporting the language the translators use, so a pending choice has to be read
// from the member.
class SETTINGS_API CPodaciFunk_Generalno : public TGrupaOpcija<CPodaciFunk_Generalno>
{
public:
    // Only the writing is replaced here. Reading still goes through FromRegistry of the template,
    // so the two must agree on the values they handle.
    void ToRegistry(CRegFiler& parent, const CString& section) const override;

    // The current languages of the translators, not the stored choice.
    int GetLang() const;
    int GetSubLang() const;
    void SetLang(int jezik) { m_nJezik = jezik; }
    void SetSubLang(int podJezik) { m_nPodJezik = podJezik; }
    bool IsModifiedLang() const;
    bool IsModifiedSubLang() const;
    // Loads the chosen sub-language from the modules' dictionary when it changed.
    void ReinitSubLang() const;

    int JeLiProveraVelikihKoord() const { return m_bProvVelKoord; }
    void PostaviProveruVelikihKoord(int b) { m_bProvVelKoord = b; }
    double DajGranicuVelikihKoordACU() const { return m_dGranVelKoord; }
    void PostaviGranicuVelikihKoordACU(double d) { m_dGranVelKoord = d; }
    int DajOdvojenPoslKoriscenUzengija() const { return m_bOdvPoslKorUzeng; }
    void PostaviOdvojenPoslKoriscenUzengija(int b) { m_bOdvPoslKorUzeng = b; }
    int GetDX9() const { return m_bDX9; }
    void SetDX9(int b) { m_bDX9 = b; }
    int GetVelikiOrbitUDijalozima() const { return m_bVelikiOrbit; }
    void SetVelikiOrbitUDijalozima(int b) { m_bVelikiOrbit = b; }
    int DajProveruIspravnostiCrteza() const { return m_bProvIsprCrt; }
    void PostaviProveruIspravnostiCrteza(int b) { m_bProvIsprCrt = b; }
    void PostaviDaLiSeSnimaUFormatStavrix2005(int b) { m_bFormat2005 = b; }
    // The legacy format is stored but not used.
    int DaLiSeSnimaUFormatStavrix2005() const { return 0; }

    int m_bDijalogRazmera = 1;
    int m_bTultipEntiteta = 1;
    int m_bViseSegKota = 0;
    int m_nJezik = -1; // -1: no change chosen
    int m_nPodJezik = -1;
    int m_bFormat2005 = 0;
    int m_bProvVelKoord = 1;
    double m_dGranVelKoord = 100000.0;
    int m_bOdvPoslKorUzeng = 0;
    int m_bDX9 = 1;
    int m_bVelikiOrbit = 1;
    int m_bProvIsprCrt = 1;
};

class SETTINGS_API CPodaciFunk_Sipka : public TGrupaOpcija<CPodaciFunk_Sipka>
{
public:
    int m_bPostojecaPozicija = 1;
    EProceduraKotiranja m_eProceduraKotiranja = epkTriTacke;
    int m_bProceduraKotiranjaSpirale = 1;
    int m_bSpajanjeKota = 1;
    double m_dDuzinaSeg = 0.01;
    int m_nPrikazSaDeb = 0;
    double m_dDebljinaMM = 0.0005;
    double m_dDebljinaACU = 0.2;
};

class SETTINGS_API CPodaciFunk_SveSerije : public TGrupaOpcija<CPodaciFunk_SveSerije>
{
public:
    double m_dRazmak = 0.025;
};

// Display with thickness, shared by the series groups and the specifier.
class SETTINGS_API CPodaciFunk_Serija : public TGrupaOpcija<CPodaciFunk_Serija>
{
public:
    // CPodaciFunk_Sipka and CPodaciFunk_PoprecniPresek hold the same three members with the same
    // defaults but do not derive from this class. A default changed here has to be changed there
    // too if they are to stay alike.
    int m_nPrikazSaDeb = 0;
    double m_dDebljinaMM = 0.0005;
    double m_dDebljinaACU = 0.2;
};

// Passing CPodaciFunk_Serija as Osnova brings in its three thickness members, and the template's
// registry methods for this class override those inherited from it.
class SETTINGS_API CPodaciFunk_SerijaUOsnovi
    : public TGrupaOpcija<CPodaciFunk_SerijaUOsnovi, CPodaciFunk_Serija>
{
public:
    EProceduraKotiranja m_eProceduraKotiranja = epkTriTacke;
    int m_bGripGeomPoz = 0;
};

class SETTINGS_API CPodaciFunk_SerijaUPreseku
    : public TGrupaOpcija<CPodaciFunk_SerijaUPreseku, CPodaciFunk_Serija>
{
public:
    // A series in section starts without a dimensioning procedure, while a series in plan starts
    // with epkTriTacke.
    EProceduraKotiranja m_eProceduraKotiranja = epkNema;
};

// Adds no values and no template layer, so it is written and read by the methods of
// CPodaciFunk_Serija. A value added to that group appears here as well.
class SETTINGS_API CPodaciFunk_Specifikator : public CPodaciFunk_Serija
{
};

class SETTINGS_API CPodaciFunk_PP_Ceo : public TGrupaOpcija<CPodaciFunk_PP_Ceo>
{
public:
    int m_bUzengije = 1;
};

class SETTINGS_API CPodaciFunk_PP_Vadjenje : public TGrupaOpcija<CPodaciFunk_PP_Vadjenje>
{
public:
    // With the default, a height of 0.50 gives a tolerance of 0.05.
    double m_dTolerancija = 0.1; // fraction of the height
    int m_bSimbolPreseka = 1;
};

class SETTINGS_API CPodaciFunk_PoprecniPresek : public TGrupaOpcija<CPodaciFunk_PoprecniPresek>
{
public:
    // These two are groups with registry methods of their own, held by value, so they live and are
    // copied together with this object.
    CPodaciFunk_PP_Ceo m_CeoPresek;
    CPodaciFunk_PP_Vadjenje m_VadjenjePreseka;
    int m_nPrikazSaDeb = 0;
    double m_dDebljinaMM = 0.0005;
    double m_dDebljinaACU = 0.2;
};

class SETTINGS_API CPodaciFunk_Mreza : public TGrupaOpcija<CPodaciFunk_Mreza>
{
public:
    int m_bPostojecaPozicija = 1;
};

class SETTINGS_API CPodaciFunk_MrezaUPoprecnomPreseku
    : public TGrupaOpcija<CPodaciFunk_MrezaUPoprecnomPreseku>
{
public:
    EProceduraKotiranja m_eProceduraKotiranja = epkTriTacke;
};

class SETTINGS_API CPodaciFunk_Podupiraci : public TGrupaOpcija<CPodaciFunk_Podupiraci>
{
public:
    int m_nSnimanje = 1; // 0 the whole table, 1 only its header
};

class SETTINGS_API CPodaciFunk_Izvestaj : public TGrupaOpcija<CPodaciFunk_Izvestaj>
{
public:
    // A new object starts with 0, whatever was chosen in an earlier session.
    int m_bOplataNaNovojStranici = 0; // not stored
    int m_bOznaciNeazurne = 0;
};

// BAMTEC options live in memory only.
class SETTINGS_API CPodaciFunk_BamTec : public ARegPersistent
{
public:
    CPodaciFunk_BamTec();
    // The empty bodies satisfy the interface of ARegPersistent. Reading leaves the present values
    // untouched, so a choice lasts as long as the object does.
    void ToRegistry(CRegFiler&, const CString&) const override {}
    void FromRegistry(CRegFiler&, const CString&) override {}

    double m_dNajvecaSirina = 15.0;
    double m_dNajvecaTezina = 1500.0;
    double m_dNajvecaTezinaPoMetru = 100.0;
    OCArray<double> m_nizPrecnika;
    OCArray<int> m_nizBoja;
    CString m_strPunPrikaz;
    CString m_strRolloutPlan;
    CString m_strRadionickiCrtezi;
};

class SETTINGS_API CPodaciFunkcionalnosti : public TGrupaOpcija<CPodaciFunkcionalnosti>
{
public:
    CPodaciFunk_Generalno m_Generalno;
    CPodaciFunk_Sipka m_Sipka;
    CPodaciFunk_SveSerije m_SveSerije;
    CPodaciFunk_SerijaUOsnovi m_SerijaUOsnovi;
    // This member and the next have the same class, so their values have the same names. They need
    // different sections, or one would overwrite the other.
    CPodaciFunk_SerijaUPreseku m_SerijaUPoduznomPreseku;
    CPodaciFunk_SerijaUPreseku m_SerijaUPoprecnomPreseku;
    CPodaciFunk_PoprecniPresek m_PoprecniPresek;
    CPodaciFunk_Mreza m_Mreza;
    CPodaciFunk_MrezaUPoprecnomPreseku m_MrezaUPoprecnomPreseku;
    CPodaciFunk_Izvestaj m_Izvestaj;
    CPodaciFunk_BamTec m_BamTec;
    CPodaciFunk_Specifikator m_Specifikator;
    CPodaciFunk_Podupiraci m_Podupiraci;
};
