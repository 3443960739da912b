// The commands SBaza, OBaza and MPBaza: a typical objects database in its dialog, new entries
// taken over from a drawn bar or specifier, from host lines and polylines, or from a mesh in
// section; OK stores the database, Cancel drops the run.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/OCArray.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"

// The working state of one run.
struct COMMAND_API SRadBazeTipskihObjekata
{
    SRadBazeTipskihObjekata(ETipskiObjekat tip, int* aktivni) : m_eTip(tip), m_pAktivni(aktivni) {}

    ETipskiObjekat m_eTip;
    CBazaTipskihObjekata m_baza;
    int* m_pAktivni;
    CId m_idSipke;
    int m_bUzengija = 0;
    OCArray<CId> m_linije;
    CId m_idMreze;
    OCArray<CPoliLinija3d> m_obrisi;
};

// What a picked object gives: its outline, another pick, or the dialog again.
enum EPreuzimanje
{
    epUzeto = 0,
    epPonovo = 1,
    epDijalog = 2,
};

// The outline and the stirrup flag of a picked bar or specifier.
COMMAND_API EPreuzimanje PreuzmiSipku(CId const& id, CPoliLinija3d& obris, int& uzengija);
// The outline of a picked mesh in section.
COMMAND_API EPreuzimanje PreuzmiMrezu(CId const& id, CPoliLinija3d& obris);
// The outlines of host lines and polylines; false at the first one with an arc or not in a
// plane (the rest are still opened and closed).
COMMAND_API bool PreuzmiLinije(OCArray<CId> const& ids, OCArray<CPoliLinija3d>& obrisi);
// A shape without arcs in one plane may become an entry.
COMMAND_API bool UpotrebljivObris(CPoliLinija3d const& obris);
// The new shape of the outlines, inserted after the active entry (appended when the active
// index rests on the last entry or past it); the active index then names it.
COMMAND_API void DodajNoviOblik(SRadBazeTipskihObjekata& rad);

COMMAND_API void KomandaBazaTipskihObjekata(SRadBazeTipskihObjekata& rad);
COMMAND_API void KomandaSBaza();
COMMAND_API void KomandaOBaza();
COMMAND_API void KomandaMPBaza();
