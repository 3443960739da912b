// Entity property data sets: the property groups of one entity kind, and the aggregate that
// holds one complete named set of drawing properties for every entity kind. Each set stores
// its version first; newer versions put the groups they added in front of the older layout.
#pragma once

#include "settings/EntityPropertyGroups.h"
#include "hostcadsvc/AcadFilerUser.h"

// Single bars.
class SETTINGS_API CEntPrDataSet_Sipka : public TGrupaPolja<CEntPrDataSet_Sipka>
{
public:
    static constexpr int Verzija = 3;
    static constexpr int kVerzija2005 = 1;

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
    // Not stored (no layout holds them): whether previews draw the parts added to a bent bar
    // apart from the bar, and the colour index of those parts.
    int m_bPrikazDodatihDelova = 0;
    int m_nBojaDodatihDelova = 7;
};
extern template class TGrupaPolja<CEntPrDataSet_Sipka>;

// The part that every kind of bar series has.
class SETTINGS_API CEntPrDataSet_SerijaBazna : public TGrupaPolja<CEntPrDataSet_SerijaBazna>
{
public:
    static constexpr int Verzija = 1;

    epgSerijaSipkaBoja m_BojaSipke;
    epgLinijaSerije m_LinijaSerije;
    epgRibljaKost m_RibljaKost;
    epgKotnaLinija m_KotnaLinija;
    epgTekstKote m_TekstKote;
};
extern template class TGrupaPolja<CEntPrDataSet_SerijaBazna>;

// Series shown in plan. A record older than its representative or frame colour gives them
// the colour of the series bars.
class SETTINGS_API CEntPrDataSet_SerijaUOsnovi
    : public TGrupaPolja<CEntPrDataSet_SerijaUOsnovi, CEntPrDataSet_SerijaBazna>
{
public:
    static constexpr int Verzija = 4;
    static constexpr int kVerzija2005 = 3;
    int FromFiler(AFiler& filer) override;

    epgVezaSipkeISerije m_VezaSipkeISerije;
    epgSerijaPunPrikaz m_PunPrikaz;
    epgSerijaSipkaBoja m_BojaReprezenta;
    epgSerijaSipkaBoja m_BojaOkvira;
};
extern template class TGrupaPolja<CEntPrDataSet_SerijaUOsnovi, CEntPrDataSet_SerijaBazna>;

// A series kind that adds nothing to the common part but its own version.
class SETTINGS_API CEntPrDataSet_SerijaUPreseku
    : public TGrupaPolja<CEntPrDataSet_SerijaUPreseku, CEntPrDataSet_SerijaBazna>
{
public:
    static constexpr int Verzija = 1;
};
extern template class TGrupaPolja<CEntPrDataSet_SerijaUPreseku, CEntPrDataSet_SerijaBazna>;

// Series in cross section.
class SETTINGS_API CEntPrDataSet_SerijaUPoprecnomPreseku : public CEntPrDataSet_SerijaUPreseku
{
};

// Series in longitudinal section.
class SETTINGS_API CEntPrDataSet_SerijaUPoduznomPreseku : public CEntPrDataSet_SerijaUPreseku
{
};

// Cross sections.
class SETTINGS_API CEntPrDataSet_PoprecniPresek : public TGrupaPolja<CEntPrDataSet_PoprecniPresek>
{
public:
    static constexpr int Verzija = 1;

    epgPoprecniPresekSipkaBoja m_BojaSipke;
    epgPoprecniPresekKotnaLinijaBoja m_KotnaLinija;
    epgTekstKote m_TekstKote;
};
extern template class TGrupaPolja<CEntPrDataSet_PoprecniPresek>;

// Meshes.
class SETTINGS_API CEntPrDataSet_Mreza : public TGrupaPolja<CEntPrDataSet_Mreza>
{
public:
    static constexpr int Verzija = 2;

    epgBojaMreze m_Boja;
    epgKotnaLinija m_KotnaLinija;
    epgTekstKote m_TekstKote;
    epgPravacNosenjaMreze m_PravacNosenja;
};
extern template class TGrupaPolja<CEntPrDataSet_Mreza>;

// Section symbols.
class SETTINGS_API CEntPrDataSet_SimbolPreseka : public TGrupaPolja<CEntPrDataSet_SimbolPreseka>
{
public:
    static constexpr int Verzija = 1;

    epgSimbolPresekaIzvoriste m_Izvoriste;
    epgSimbolPresekaOdrediste m_Odrediste;
};
extern template class TGrupaPolja<CEntPrDataSet_SimbolPreseka>;

// Assembly reinforcement.
class SETTINGS_API CEntPrDataSet_MontArm : public TGrupaPolja<CEntPrDataSet_MontArm>
{
public:
    static constexpr int Verzija = 4;
    static constexpr int kVerzija2005 = 1;

    epgSerijaSipkaBoja m_BojaSipke;
    epgSerijaSipkaBoja m_BojaPoprecnogPreseka;
    epgLinijaSerije m_LinijaSerije;
    epgVezaSipkeISerije m_VezaSipkeISerije;
    epgKotnaLinija m_KotnaLinija;
    epgTekstKote m_TekstKote;
    epgSerijaPunPrikaz m_PunPrikaz;
    epgSerijaSipkaBoja m_BojaOkvira;
};
extern template class TGrupaPolja<CEntPrDataSet_MontArm>;

// Colours of the previews in dialogs, as Windows colour values (0x00BBGGRR).
class SETTINGS_API CEntPrDataSet_Dijalog : public TGrupaPolja<CEntPrDataSet_Dijalog>
{
public:
    static constexpr int Verzija = 2;
    static constexpr int kVerzija2005 = 1;

    int m_SelektovaniTekst = 0xFFFFFF;
    int m_NormalanTekst = 0xC8C8C8;
    int m_SelektovanaLinija = 0x0000FF;
    int m_NormalnaLinija = 0x00FFFF;
    int m_SekundarnaLinija = 0x505050;
    int m_TackastiSimbol = 0x0000FF;
    int m_PomocnaLinija = 0xC0C000;
};
extern template class TGrupaPolja<CEntPrDataSet_Dijalog>;

// BAMTEC carpets. There is no 2005 layout: asked for it, the set writes nothing and fails.
class SETTINGS_API CEntPrDataSet_BamTec : public TGrupaPolja<CEntPrDataSet_BamTec>
{
public:
    static constexpr int Verzija = 3;
    static constexpr int kVerzija2005 = kOdbija2005;

    epgBojaBamTeca m_Boja;
    epgSimvolBamTeca m_Simbol;
    epgBamTecVelicinaSimvola m_VelicinaSimbola;
    epgBamTecRadionickiCrtez m_RadionickiCrtez;
};
extern template class TGrupaPolja<CEntPrDataSet_BamTec>;

// One named set of drawing properties for every entity kind. It is stored in settings files
// and, through the drawing persistence, in drawings. The 2005 layout leaves out the BAMTEC set.
// A failed read leaves the set as it was.
class SETTINGS_API CEntityPropertyDataSet : public TGrupaPolja<CEntityPropertyDataSet>, public AAcadFilerUser
{
public:
    static constexpr int Verzija = 5;
    static constexpr int kVerzija2005 = 4;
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
    // Not stored (no layout holds it): the colour of formwork outlines in placement previews,
    // as a Windows colour value (0x00BBGGRR).
    int m_BojaOplate = 0xFFFFFF;

private:
    static const unsigned short kCurrentVersionNumber = 1;
};
extern template class TGrupaPolja<CEntityPropertyDataSet>;
