// The placement of a section symbol for a cutting line: the pair set up from the settings,
// its label proposed after the last one, the target's position and direction dragged by the
// user; the pair goes into model space only at the end.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "command/core/AcadCommandLine.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"
#include "host/DbObject.h"

class CSimbolPresekaIzvoriste;
class CSimbolPresekaOdrediste;

// The pair being placed, never in a drawing: it draws the source, then the target.
class CMDSECTIONS_API CSimbolPresekaSample : public AcDbEntity
{
public:
    // A new source and target, the target the source's temporary target.
    CSimbolPresekaSample();
    CSimbolPresekaSample(const CSimbolPresekaSample&) = delete;
    CSimbolPresekaSample& operator=(const CSimbolPresekaSample&) = delete;
    // Deletes the symbols it still owns.
    ~CSimbolPresekaSample() override;

    CSimbolPresekaIzvoriste* Izvoriste() const { return m_pIzvoriste; }
    CSimbolPresekaOdrediste* Odrediste() const { return m_pOdrediste; }

    // Adds the target and then the source to model space and links them; false adds nothing.
    // The drawing owns them afterwards.
    bool Materijalizuj();

    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    CSimbolPresekaIzvoriste* m_pIzvoriste;
    CSimbolPresekaOdrediste* m_pOdrediste;
};

class CMDSECTIONS_API CSimbolPresekaJig : public AcEdJig
{
public:
    // Fixed ends give both ends a mark (turned with obrnuto) whatever the settings say; the ids
    // are those of the drawn section (none: the position is free); razmera the section's N of 1:N.
    CSimbolPresekaJig(int fiksniKrajevi, int obrnuto, const CDuz& linija, const OCArray<AcDbObjectId>& ids,
                      double razmera);

    // Places the pair, with the given label when zadataLabela is set (an empty one: the
    // proposal). 0 placed; 2 left with Izlaz or Enter; -4 cancelled, refused or not added; or
    // the status that ended a drag.
    int Pokreni(int zadataLabela, const CString& labela);

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

    const CSimbolPresekaSample& Sample() const { return m_sample; }
    double Razmera() const { return m_dRazmera; }

private:
    // The keywords of the position prompt: with Razmera when there are no extents.
    CString KljucneReci() const;
    // Asks the label; the remembered label follows its kind, or returns to the saved one.
    void UnosLabele(const CString& sacuvana);

    int m_bFiksniKrajevi;
    int m_bObrnuto;
    CDuz m_linija;
    OCArray<AcDbObjectId> m_ids;
    double m_dRazmera;
    CSimbolPresekaSample m_sample;
    CAcadCommandLine m_linijaKomande;
    int m_nFaza = 0;
    CGabarit2d m_gabarit;
    CString m_strStil;
    CString m_strLabela;
    double m_tacka[3] = {0, 0, 0};
    double m_dUgao = 0;
    // The UCS of the placement.
    CTacka m_ucsPocetak;
    CVektor m_ucsX, m_ucsZ;
};

// Places a symbol for the line unless ids are given and the functionality option
// "SimbolPreseka" is off; the jig's answer is not used.
CMDSECTIONS_API void RunSimbolPresekaJig(int fiksniKrajevi, int obrnuto, const CDuz& linija,
                                         const OCArray<AcDbObjectId>& ids, double razmera, int zadataLabela,
                                         const CString& labela);
