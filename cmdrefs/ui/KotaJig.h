// The dimension jig: dimensions of placed reinforcement picked at a point (the entities there)
// or along a fence (every entity it crosses, one dimension per crossing point, the texts stacked
// or merged), then their text point and angle. The command repeats until "Izlaz"; with a preset
// entity it makes one dimension of it.
#pragma once

#include "command/core/AcadCommandLine.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/bars/GeometrijaInstance.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"
#include "settings/KlasaStilaKotiranja.h"

#include <memory>
#include <vector>

class CAcadGlobalGraphObj;
class CBaseManager;
class CKota;
struct SGrupaPreseka;

// The jig's drawable: the candidate dimensions, never added to the drawing.
class CKotaJigSample : public AcDbEntity
{
public:
    enum EMod
    {
        emNista = 0,
        emTacka = 1,
        emOgrada = 2,
    };
    enum EKorak
    {
        ekPocetak = 0,
        ekTekst = 1,
        ekUgao = 2,
        ekPravljenje = 3,
        ekKraj = 4,
    };

    CKotaJigSample() = default;
    CKotaJigSample(const CKotaJigSample&) = delete;
    CKotaJigSample& operator=(const CKotaJigSample&) = delete;
    ~CKotaJigSample() override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    void Resetuj();
    // One candidate with every entity at the point, its text there along the UCS x axis.
    void NapraviUTacki(CBaseManager& mgr, const OCArray<CId>& ids, const CTacka& tacka, const CVektor& x);
    // The fence candidates for the text point T, stacked along the fence or merged.
    void NapraviNaOgradi(CBaseManager& mgr, std::vector<SGrupaPreseka> grupe, const CTacka& T,
                         const CVektor& x, bool spajanje);
    void PostaviTekst(const CTacka& tacka);
    // The direction of every candidate; in fence mode the texts stack across it.
    void PostaviPravac(CBaseManager& mgr, const CVektor& d);
    // Every candidate takes the drawing's current default style of its class again.
    void PrimeniStilove(CBaseManager& mgr);

    OCArray<CKota*> m_kandidati;
    CTacka m_pocetak, m_tekst;
    CVektor m_pravac{1, 0, 0};
    int m_nMod = emNista;
    int m_nKorak = ekPocetak;
    AcGePoint3d m_uzorakPocetka, m_uzorakTeksta;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
};

// Shared by the dimension jigs.
// The UCS x axis turned by the angle (radians) about the UCS z axis.
CVektor PravacTekstaPoUglu(double ugao);
// ORTHOMODE of the working drawing.
bool OrtoUkljucen();
// The point snapped along the UCS x or y axis through the reference point.
AcGePoint3d Ortogonalno(const AcGePoint3d& ref, const AcGePoint3d& p);
// A picked point on the preset entity: the orthogonal point along the UCS axes for procedure 3,
// else the nearest one.
AcGePoint3d TackaNaZadatom(const CGeometrijaInstance& g, int procedura, const AcGePoint3d& p);
// "Set": the style dialog in mode 1 for the class of the reference entity, in mode 0 (the
// current styles) without one; true on OK.
bool IzaberiStiloveKote(const CId& referenca);
// "isKljucivanje": the entities the user selects join the excluded list once each and are
// highlighted: bars and representative bars by their bent geometry, meshes in cross section
// too when asked.
void IskljuciEntitete(OCArray<CId>& iskljuceni, std::unique_ptr<CAcadGlobalGraphObj>& isticanje, bool mreze);

class CKotaJig : public AcEdJig
{
public:
    CKotaJig();
    explicit CKotaJig(const CId& zadati);
    // The service's form: the procedure used when the class has none.
    CKotaJig(const CId& zadati, int procedura);
    ~CKotaJig() override;

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;
    // The command loop: 0 for a normal end, else the drag status that ended it.
    virtual int Pokreni();

    const CKotaJigSample& Uzorak() const { return *m_pUzorak; }
    const OCArray<CId>& Iskljuceni() const { return m_iskljuceni; }

private:
    void Prompt();
    int Procedura() const;
    // The preset entity is the only one, attached at the sampled start point.
    bool UzorakJeZadati() const;
    // Entities at the start point into a point-mode sample, else fence mode.
    void NadjiUTacki(CBaseManager& mgr);
    void NadjiNaOgradi(CBaseManager& mgr);
    void PromeniStilove();
    void Iskljuci();
    void Napravi();

    std::unique_ptr<CKotaJigSample> m_pUzorak;
    double m_dUgao = 0;
    CId m_idZadati;
    bool m_bSpirala = false;
    AcGePoint3d m_kursor;
    OCArray<CId> m_iskljuceni;
    std::unique_ptr<CAcadGlobalGraphObj> m_pIsticanje;
    bool m_bForsirano = false;
    int m_nForsiranaProcedura = -1;
    bool m_bZadatiJeInstanca = false;
    CGeometrijaInstance m_geomZadatog;
    EKlasaStilaKotiranja m_eKlasaZadatog = Sipka;
    CAcadCommandLine m_linija;
};
