// The preview of a dimension style: the labels of a sample entity of one style class, laid out
// in the preview's extents. Whoever hosts it fills the interpreter with sample values and the
// text rows of the drawings, then asks for a redraw.
#pragma once

#include "command/CommandApi.h"
#include "entitystoretypes/TipInstance.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "gfxcontext/CrtezMedjukoteSerije.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "settings/EntityPropertyGroups.h"
#include "settings/KlasaStilaKotiranja.h"

class ATumacJezikaKote;
class CParametriPrikazaEntiteta;
class CTumacJezikaKote_Sipka;
class CTumacJezikaKote_Serija;
class CTumacJezikaKote_PoprecniPresek;
class CTumacJezikaKote_SpecifikatorSipka;
class CTumacJezikaKote_SpecifikatorSerija;
class CTumacJezikaKote_Mreza;
class CTumacJezikaKote_MrezaUPoprecnomPreseku;
class CTumacJezikaKote_SimbolPresekaOdrediste;
class CTumacJezikaKote_MontArm;

class COMMAND_API CEditWithCmndGCPreviewKota : public CEditWithCmndGC
{
public:
    CEditWithCmndGCPreviewKota(EKlasaStilaKotiranja klasa, ETipInstance tipInstance,
                               ETipGeometrijeSipke tipGeometrije);
    ~CEditWithCmndGCPreviewKota() override;

    // The interpreter of the class given at construction; the host calls the one that matches.
    CTumacJezikaKote_Sipka& PodaciSipka();
    CTumacJezikaKote_Serija& PodaciSerija();
    CTumacJezikaKote_PoprecniPresek& PodaciPoprecniPresek();
    CTumacJezikaKote_SpecifikatorSipka& PodaciSpecSipka();
    CTumacJezikaKote_SpecifikatorSerija& PodaciSpecSerija();
    CTumacJezikaKote_Mreza& PodaciMreza();
    CTumacJezikaKote_MrezaUPoprecnomPreseku& PodaciMrezaUPoprecnomPreseku();
    CTumacJezikaKote_SimbolPresekaOdrediste& PodaciSimbolPreseka();
    CTumacJezikaKote_MontArm& PodaciMontArm();
    ATumacJezikaKote* Podaci() { return m_pPodaci; }

    EKlasaStilaKotiranja GetKlasaKotiranja() const { return m_eKlasa; }
    ETipGeometrijeSipke GetTipGeometrije() const { return m_eTipGeometrije; }
    void SetTipGeometrijeSipke(ETipGeometrijeSipke tip) { m_eTipGeometrije = tip; }
    CGabarit2d GetZoomAllGabarit() const { return m_zoomAllGabarit; }
    void SetZoomAllGabarit(CGabarit2d const& gabarit) { m_zoomAllGabarit = gabarit; }

    // The user's own colours and symbol of the entity kind; a value not set keeps the style's.
    void PopuniKorisnickiZadatePodatkeCrtanja(CParametriPrikazaEntiteta const& parametri);

    void Draw() override;

    CCrtezKoteSipkeStd m_kota;
    CCrtezMedjukoteSerije m_medjukotaSerije;
    CCrtezKoteSipkeStd m_kotaSerije1;
    CCrtezKoteSipkeStd m_kotaSerije2;
    CCrtezKoteSipkeStd m_kotaMreze1;
    CCrtezKoteSipkeStd m_kotaMreze2;
    bool m_bKoteMrezeUOsnovi = true;
    CCrtezKoteSipkeStd m_kotaMrezeUPreseku;
    bool m_bKotaMrezeUPreseku = true;

protected:
    void PreSubclassWindowHook() override;

private:
    // Both fonts in their proportion, the larger T high; gives the larger height before.
    double Skaliraj(double T);
    void CrtajSeriju(CCmndGfxContext* gc, CTacka const& c, double visina);
    void CrtajMrezu(CCmndGfxContext* gc, CTacka const& c, double visina);
    void CrtajJednu(CCmndGfxContext* gc, CTacka const& c, double visina, int tip);
    void OsveziKotnuLiniju();

    EKlasaStilaKotiranja m_eKlasa;
    ETipInstance m_eTipInstance;
    ETipGeometrijeSipke m_eTipGeometrije;
    ATumacJezikaKote* m_pPodaci = nullptr;
    ATumacJezikaKote* m_pPodaciUPreseku = nullptr;
    epgKotnaLinija m_kotnaLinija;
    // The texts of the last drawing, with the overrides and the preview's heights.
    epgTekstKote m_tekstCrtanja;
    CGabarit2d m_zoomAllGabarit;
    int m_nBojaRBRPoz = -1;
    int m_nBojaTeksta = -1;
    int m_nBojaSimbola = -1;
    int m_nTipSimbola = -1;
};
