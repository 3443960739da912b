// The multi-segment dimension jig: the entities are found at a start point or along a fence as by
// the dimension jig, then every dimension line runs from its attachment point through the
// points the user picks ("Nazad" takes the last one back), the text stands at the last one and
// "Ugao" goes on to its angle. The command repeats until "Izlaz"; with a preset entity it makes
// one dimension of it.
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

// The jig's drawable: the candidate dimensions with the common vertices of their lines. While it
// exists the bar dimensions draw in the drag mode of a multi-segment jig.
class CViseSegKotaJigSample : public AcDbEntity
{
public:
    enum EMod
    {
        emNista = 0,
        emTacka = 1,
        emOgrada = 2,
    };

    CViseSegKotaJigSample();
    CViseSegKotaJigSample(const CViseSegKotaJigSample&) = delete;
    CViseSegKotaJigSample& operator=(const CViseSegKotaJigSample&) = delete;
    ~CViseSegKotaJigSample() override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    void Resetuj();
    // One candidate with every entity attached at A, its text there along the x axis.
    void NapraviUTacki(CBaseManager& mgr, const OCArray<CId>& ids, const CTacka& A, const CVektor& x);
    // As NapraviUTacki with the text at T and the line from A to T begun.
    void NapraviUDveTacke(CBaseManager& mgr, const OCArray<CId>& ids, const CTacka& A, const CTacka& T,
                          const CVektor& x);
    // The fence candidates from S to E, the texts stacked from E or merged; the common line
    // starts at the first group's crossing point and goes to E.
    void NapraviNaOgradi(CBaseManager& mgr, std::vector<SGrupaPreseka> grupe, const CTacka& S,
                         const CTacka& E, const CVektor& x, bool spajanje);

    // Several fence candidates share one text point while the line is drawn.
    bool ZajednickiTekst() const { return m_nMod == emOgrada && m_kandidati.GetSize() > 1; }
    // The last picked point, or the text point without one.
    CTacka Poslednja() const;

    OCArray<CKota*> m_kandidati;
    CTacka m_pocetak, m_tekst;
    OCArray<CTacka> m_tacke;
    int m_bVucenje = 0;
    CVektor m_pravac{1, 0, 0};
    std::unique_ptr<CAcadGlobalGraphObj> m_pLinije;
    int m_nMod = emNista;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    void Kandidat(CBaseManager& mgr, const OCArray<CId>& ids, const CTacka& A, const CTacka& T,
                  const CVektor& x);
    void Linija(const CTacka& a, const CTacka& b);
};

class CViseSegKotaJig : public AcEdJig
{
public:
    enum EKorak
    {
        ekPocetak = 0,
        ekLinija = 1,
        ekUgao = 2,
        ekTekstSpirale = 3,
        ekKrajOgrade = 4,
        ekPravljenje = 5,
        ekKraj = 6,
    };

    CViseSegKotaJig();
    explicit CViseSegKotaJig(const CId& zadati);
    // The service's form: the procedure used when the class has none.
    CViseSegKotaJig(const CId& zadati, int procedura);
    ~CViseSegKotaJig() override;

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;
    // The command loop: 0 for a normal end, else the drag status that ended it.
    virtual int Pokreni();

    const CViseSegKotaJigSample& Uzorak() const { return *m_pUzorak; }
    int Korak() const { return m_nKorak; }

private:
    void Prompt();
    int Procedura() const;
    bool DveTacke() const;
    // The keyword "Nazad" is offered: more than one picked point, more than two for several
    // candidates.
    bool NazadPonudjen() const;
    // The line point drag: the lines reach the text through a temporary last vertex meanwhile.
    DragStatus VuciTackuLinije();
    void DodajTacku(const CTacka& P);
    void Nazad();
    // The entities at the start point; the search's result (0 none, 1 a spiral first).
    int NadjiUTacki(CBaseManager& mgr);
    // The fence from the base point to the current point; false when it crosses nothing.
    bool NadjiNaOgradi(CBaseManager& mgr, bool& spirala);
    void PromeniStilove();
    void Napravi();

    std::unique_ptr<CViseSegKotaJigSample> m_pUzorak;
    int m_nKorak = ekPocetak;
    AcGePoint3d m_baza;
    AcGePoint3d m_tekuca;
    double m_dUgao = 0;
    // An angle was sampled in this angle step.
    bool m_bUgaoUzet = false;
    CId m_idZadati;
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
