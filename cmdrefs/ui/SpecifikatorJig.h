// The specifier commands: Spec and TSpec (an entity picked, its specifier dragged to its place;
// TSpec asks for the table first) and MSpec (a section line, then one specifier for each entity
// it crosses, placed one after another). Each repeats until "Izlaz" or a cancel.
#pragma once

#include "command/core/AcadCommandLine.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/Specifikator.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"

#include <memory>
#include <vector>

class CSpecifikatorSaTablicomDlg;

// The jigs' drawable: the creation parameters and the specifiers made and not yet in the
// drawing, each with its placement at creation. Never added to the drawing itself.
class CSpecifikatorJigSample : public AcDbEntity
{
public:
    CSpecifikatorJigSample() = default;
    CSpecifikatorJigSample(const CSpecifikatorJigSample&) = delete;
    CSpecifikatorJigSample& operator=(const CSpecifikatorJigSample&) = delete;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    // Deletes the specifiers not added.
    void Resetuj();
    // A new specifier of the entity at the point (world) with the parameters; false, nothing
    // kept, when none can be made.
    bool Napravi(const CId& entitet, const CTacka& tacka);
    // Every specifier at its creation placement moved by the vector.
    void Pomeri(const CVektor& pomak);
    // Every specifier takes the style.
    void PostaviStil(const CString& stil);
    // The values of a confirmed specifier-with-table dialog.
    void PreuzmiIzDijaloga(const CSpecifikatorSaTablicomDlg& dlg);
    // Adds the specifiers to model space in one transaction and links each with its entity; the
    // ones the drawing does not take are deleted. The ids of the added ones.
    std::vector<CId> DodajUCrtez();

    int BrojSpecifikatora() const { return (int)m_specifikatori.size(); }
    const CSpecifikator& Specifikator(int i) const { return *m_specifikatori[i]; }

    int m_bSaTablicom = 0;
    int m_bVodoravno = 0;
    double m_dUgao = 0.0;
    int m_bObrtY = 0;
    int m_nBrojRedova = 1;
    CString m_strStil;
    int m_bBezTablice = 0;
    double m_dSirina = 0.0;
    int m_bLevo = 1, m_bDesno = 1, m_bGore = 1, m_bDole = 1;
    EHorzRavnanjeUTablici m_eVodoravno = ehrLevo;
    EUspravnoRavnanjeUTablici m_eUspravno = eurSredina;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    std::vector<std::unique_ptr<CSpecifikator>> m_specifikatori;
    std::vector<CTransform> m_postavke;
};

// "Set": the specifier style of the sample's first entity (the bare specifier class without
// one), the drawing's default shown first; on OK the sample's specifiers take the new default.
void IzaberiStilSpecifikatora(CSpecifikatorJigSample& uzorak);
// The same choice for the entity (null: the bare specifier class); true on OK, stil the new
// default.
bool gfnIzaberiStilSpecifikatora(const CId& entitet, CString& stil);

// When the drawing's report settings were never set up, copies the named set-up that the
// registry's "ReportCfg" names (the default one when unknown) into the drawing, in a write
// transaction of its own, and marks them set up. A drawing that cannot be written keeps its
// state.
void gfnInicijalizujIzvestajDokumenta();

class CSpecifikatorJig : public AcEdJig
{
public:
    enum EKorak
    {
        ekIzbor = 0,
        ekPostavljanje = 1,
        ekPostavljen = 2,
    };

    CSpecifikatorJig() = default;

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;
    // The command loop: 0 after "Izlaz", -4 after a cancelled selection or dialog, else the
    // status that ended a placement.
    int Pokreni();

    // 0 Spec, 1 TSpec.
    int m_nMod = 0;
    const CSpecifikatorJigSample& Uzorak() const { return m_uzorak; }

private:
    // The picked entity is one the command takes.
    bool Prihvata(const CId& id) const;

    CSpecifikatorJigSample m_uzorak;
    int m_nKorak = ekIzbor;
    AcGePoint3d m_bazna, m_tekuca;
    CAcadCommandLine m_linija;
};

class CMultiSpecifikatorJig : public AcEdJig
{
public:
    enum EKorak
    {
        ekPrvaTacka = 0,
        ekDrugaTacka = 1,
        ekPostavljanje = 2,
        ekKraj = 3,
    };

    CMultiSpecifikatorJig() = default;

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;
    // The command loop: 0 after "Izlaz" at a point of the line, else the status that ended it.
    int Pokreni();

    const CSpecifikatorJigSample& Uzorak() const { return m_uzorak; }

private:
    // A point of the section line, or the placement: 0 for a point, else the status that ends
    // the command ("Set" is answered here).
    int Pitaj(const wchar_t* prompt, const wchar_t* kljucneReci, int podrazumevana);
    // The crossing points and entities of the line, in the order of the fence selection.
    void NadjiPreseke();

    CSpecifikatorJigSample m_uzorak;
    int m_nKorak = ekPrvaTacka;
    AcGePoint3d m_prva, m_druga;
    OCArray<CTacka> m_preseci;
    OCArray<CId> m_entiteti;
    int m_nTekuci = 0;
    AcGePoint3d m_tackaVucenja;
    CAcadCommandLine m_linija;
};
