// Entity property data sets: the property groups of one entity kind, and the aggregate that
// holds one complete named set of drawing properties for every entity kind. Each set stores
// its version first; newer versions put the groups they added in front of the older layout.
#pragma once

#include "settings/EntityPropertyGroups.h"
#include "hostcadsvc/AcadFilerUser.h"

// Single bars.
class SETTINGS_API CEntPrDataSet_Sipka : public CFilerUser
{
public:
    static constexpr int Verzija = 3;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    // The end symbol of a kind: 0 thread, 1 coupler, 2 coupler to a smaller bar, any other
    // value 3, coupler to a larger bar.
    const epgSimbolNavojaSpojnice& DajSimbolNavojaSpojnice(int tip) const;
    epgSimbolNavojaSpojnice& DajSimbolNavojaSpojniceP(int tip);

    epgBojaSipke m_Boja;
    epgKotnaLinija m_KotnaLinija;
    epgTekstKote m_TekstKote;
    epgSpecifikatorSipke m_Specifikator;
    epgSimbolNavojaSpojnice m_SimbolNavojaSpojnice[4];
    epgSimbolSloja m_SimbolSloja;
};

// The part that every kind of bar series has.
class SETTINGS_API CEntPrDataSet_SerijaBazna : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    epgSerijaSipkaBoja m_BojaSipke;
    epgLinijaSerije m_LinijaSerije;
    epgRibljaKost m_RibljaKost;
    epgKotnaLinija m_KotnaLinija;
    epgTekstKote m_TekstKote;
};

// Series shown in plan. A record older than its representative or frame colour gives them
// the colour of the series bars.
class SETTINGS_API CEntPrDataSet_SerijaUOsnovi : public CEntPrDataSet_SerijaBazna
{
public:
    static constexpr int Verzija = 4;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    epgVezaSipkeISerije m_VezaSipkeISerije;
    epgSerijaPunPrikaz m_PunPrikaz;
    epgSerijaSipkaBoja m_BojaReprezenta;
    epgSerijaSipkaBoja m_BojaOkvira;
};

// A series kind that adds nothing to the common part but its own version.
class SETTINGS_API CEntPrDataSet_SerijaUPreseku : public CEntPrDataSet_SerijaBazna
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;
};

// Series in cross section.
class SETTINGS_API CEntPrDataSet_SerijaUPoprecnomPreseku : public CEntPrDataSet_SerijaUPreseku
{
};

// Series in longitudinal section.
class SETTINGS_API CEntPrDataSet_SerijaUPoduznomPreseku : public CEntPrDataSet_SerijaUPreseku
{
};

// Cross sections.
class SETTINGS_API CEntPrDataSet_PoprecniPresek : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    epgPoprecniPresekSipkaBoja m_BojaSipke;
    epgPoprecniPresekKotnaLinijaBoja m_KotnaLinija;
    epgTekstKote m_TekstKote;
};

// Meshes.
class SETTINGS_API CEntPrDataSet_Mreza : public CFilerUser
{
public:
    static constexpr int Verzija = 2;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    epgBojaMreze m_Boja;
    epgKotnaLinija m_KotnaLinija;
    epgTekstKote m_TekstKote;
    epgPravacNosenjaMreze m_PravacNosenja;
};

// Section symbols.
class SETTINGS_API CEntPrDataSet_SimbolPreseka : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    epgSimbolPresekaIzvoriste m_Izvoriste;
    epgSimbolPresekaOdrediste m_Odrediste;
};

// Assembly reinforcement.
class SETTINGS_API CEntPrDataSet_MontArm : public CFilerUser
{
public:
    static constexpr int Verzija = 4;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    epgSerijaSipkaBoja m_BojaSipke;
    epgSerijaSipkaBoja m_BojaPoprecnogPreseka;
    epgLinijaSerije m_LinijaSerije;
    epgVezaSipkeISerije m_VezaSipkeISerije;
    epgKotnaLinija m_KotnaLinija;
    epgTekstKote m_TekstKote;
    epgSerijaPunPrikaz m_PunPrikaz;
    epgSerijaSipkaBoja m_BojaOkvira;
};

// Colours of the previews in dialogs, as Windows colour values (0x00BBGGRR).
class SETTINGS_API CEntPrDataSet_Dijalog : public CFilerUser
{
public:
    static constexpr int Verzija = 2;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_SelektovaniTekst = 0xFFFFFF;
    int m_NormalanTekst = 0xC8C8C8;
    int m_SelektovanaLinija = 0x0000FF;
    int m_NormalnaLinija = 0x00FFFF;
    int m_SekundarnaLinija = 0x505050;
    int m_TackastiSimbol = 0x0000FF;
    int m_PomocnaLinija = 0xC0C000;
};

// BAMTEC carpets. There is no 2005 layout: asked for it, the set writes nothing and fails.
class SETTINGS_API CEntPrDataSet_BamTec : public CFilerUser
{
public:
    static constexpr int Verzija = 3;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    epgBojaBamTeca m_Boja;
    epgSimvolBamTeca m_Simbol;
    epgBamTecVelicinaSimvola m_VelicinaSimbola;
    epgBamTecRadionickiCrtez m_RadionickiCrtez;
};

// One named set of drawing properties for every entity kind. It is stored in settings files
// and, through the drawing persistence, in drawings. The 2005 layout leaves out the BAMTEC set.
// A failed read leaves the set as it was.
class SETTINGS_API CEntityPropertyDataSet : public CFilerUser, public AAcadFilerUser
{
public:
    static constexpr int Verzija = 5;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    // A class version other than 1 answers 301 (eMakeMeProxy); a data block that does not
    // read answers eInvalidInput. Either leaves the set as it was.
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

    CString m_strNaziv;
    CEntPrDataSet_Sipka m_Sipka;
    CEntPrDataSet_SerijaUOsnovi m_SerijaUOsnovi;
    CEntPrDataSet_SerijaUPoprecnomPreseku m_SerijaUPoprecnomPreseku;
    CEntPrDataSet_SerijaUPoduznomPreseku m_SerijaUPoduznomPreseku;
    CEntPrDataSet_PoprecniPresek m_PoprecniPresek;
    CEntPrDataSet_Mreza m_Mreza;
    CEntPrDataSet_SimbolPreseka m_SimbolPreseka;
    CEntPrDataSet_MontArm m_MontArm;
    CEntPrDataSet_Dijalog m_Dijalog;
    CEntPrDataSet_BamTec m_BamTec;

private:
    static const unsigned short kCurrentVersionNumber = 1;
};
