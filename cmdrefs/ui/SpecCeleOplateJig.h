// OSpec: a specifier for every bar position of one formwork, laid out as a block (one under
// another, side by side or as a matrix) that follows the cursor and goes into the drawing at the
// point given, in one transaction.
#pragma once

#include "command/core/AcadCommandLine.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/Specifikator.h"
#include "geometryzvx/bars/GeometrijaInstance.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"

#include <memory>
#include <vector>

// One representative entity per bar position of the formwork, in ascending position number: a
// series (the first one in the schedule, else the last), else a bar of its own in the schedule
// (else the last bar), else a cross section (as a series). uSpecifikaciji leaves out positions
// with no pieces in the schedule, bezSpecifikatora positions of which some entity has a
// specifier in model space. bezEntiteta counts the positions in the schedule with no entity.
void gfnDajEntiteteZaSpecifikatoreOplate(const CId& oplata, int bezSpecifikatora, int uSpecifikaciji,
                                         OCArray<CId>& entiteti, int& bezEntiteta);

// The offsets from the block's top-left point of the specifiers with the extents: nacin 0 one
// under another, 1 side by side, 2 rows filled up to the width sirina (ravnomerno stretches every
// row of several to that width); rows go down by their height plus razmakRedova, columns right by
// the width plus razmakStubaca. Another nacin is taken as 0.
void gfnRasporediSpecifikatore(const OCArray<CGabarit>& gabariti, int nacin, double razmakRedova,
                               double razmakStubaca, double sirina, int ravnomerno, OCArray<CVektor>& pomaci);

// The jig's drawable: the creation parameters, the arrangement and the specifiers made, each with
// its placement and extents at creation. Never added to the drawing itself.
class CSpecCeleOplateJigSample : public AcDbEntity
{
public:
    CSpecCeleOplateJigSample() = default;
    CSpecCeleOplateJigSample(const CSpecCeleOplateJigSample&) = delete;
    CSpecCeleOplateJigSample& operator=(const CSpecCeleOplateJigSample&) = delete;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    Adesk::Boolean isPlanar() const override { return false; }

    // Deletes the specifiers not added.
    void Resetuj();
    // A specifier of the entity at the origin, kept with its extents; false, nothing kept, when
    // either cannot be made.
    bool Napravi(const CId& entitet);
    // Every specifier placed so that its top-left corner stands at the point plus its offset, its
    // leader from the entity.
    void Rasporedi(const CTacka& bazna);
    // Adds the specifiers to model space in one transaction and links each with its entity; the
    // ones the drawing does not take are deleted. The ids of the added ones.
    std::vector<CId> DodajUCrtez();

    int BrojSpecifikatora() const { return (int)m_specifikatori.size(); }
    const CSpecifikator& Specifikator(int i) const { return *m_specifikatori[i]; }
    const CGabarit& Gabarit(int i) const { return m_gabariti[i]; }
    // The preview's drawing flag: 1 (the whole specifier) under 10 specifiers, 0 (its outline).
    int ZastavicaCrtanja() const { return BrojSpecifikatora() < 10 ? 1 : 0; }

    int m_bSaOkvirom = 0;
    int m_bVodoravno = 1;
    double m_dUgao = 0.0;
    int m_bObrtY = 0;
    CString m_strStil;
    EHorzRavnanjeUTablici m_eVodoravno = ehrLevo;
    EUspravnoRavnanjeUTablici m_eUspravno = eurSredina;
    int m_nNacin = 0;
    double m_dRazmakRedova = 0.0, m_dRazmakStubaca = 0.0, m_dSirina = 0.0;
    int m_bRavnomerno = 0;
    double m_dSirinaSlike = 200.0;
    int m_nBrojRedova = 5;
    int m_bLevo = 1, m_bDesno = 1, m_bGore = 1, m_bDole = 1;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    std::vector<std::unique_ptr<CSpecifikator>> m_specifikatori;
    std::vector<CTransform> m_postavke;
    OCArray<CGabarit> m_gabariti;
    // The entities' geometry, for the start of each leader.
    std::vector<CGeometrijaInstance> m_geometrije;
};

class CSpecCeleOplateJig : public AcEdJig
{
public:
    enum EKorak
    {
        ekPostavljanje = 0,
        ekKrajnjaTacka = 1,
        ekPostavljen = 2,
    };

    CSpecCeleOplateJig() = default;

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;
    // Makes the specifiers of m_entiteti and places them: 0 when placed, else the status that
    // discarded the block (nothing added).
    int Pokreni();

    int m_nNacin = 0;
    CSpecCeleOplateJigSample m_uzorak;
    OCArray<CId> m_entiteti;
    int Korak() const { return m_nKorak; }

private:
    // The answer of the prompt; "Set" chooses the style and asks again.
    DragStatus Pitaj(const wchar_t* prompt);
    // "Set": the specifiers made again in the chosen style.
    void IzaberiStil();
    void Napravi();

    int m_nKorak = ekPostavljanje;
    AcGePoint3d m_prva, m_krajnja;
    CAcadCommandLine m_linija;
};

// The command: dialog 1006, then the jig over the chosen formwork's entities.
void gfnSpecifikatoriCeleOplate();
