// The rebuild of a report document from one data source: which table types it holds, one table
// or one per formwork, the chapters of each and the order in which the readers run, and the
// grand total of the bar recapitulations.
#pragma once

#include "report/model/Izvestaj.h"
#include "report/model/IzvorPodatakaIzvestaja.h"

// What the rebuild reads besides the source: the report window's members.
struct SParametriObnove
{
    // Never null while rebuilding.
    const CReportSettings* m_pSettings = nullptr;
    // A report over side drawings (a summary).
    bool m_bSporedniCrtezi = false;
    // The formwork the report covers alone; null for none.
    CId m_idZahtevanaOplata;
    // The drawing's bar cutting plans are made per formwork.
    int m_nPlanoviPoOplatama = 0;
    // The drawing's meshes are cut in one plan over all formworks.
    int m_nJedinstvenPlanMreza = 0;
    // A full rebuild: the cutting plan of the whole drawing warns of too long positions.
    bool m_bFull = false;
};

// Gives the report one table list per type; a list that is empty, or every list with sve, then
// holds exactly one new empty table. Types 7, 10 and 13 are never filled beyond that.
void PripremiListeTabela(CIzvestaj& izvestaj, bool sve);

// Every list reset to one empty table, then each included type filled from the source in the
// order 0, 8, 5, 9, 1, 12, 6, 4 and 3, 11, 2, 14. A reader that answers false leaves its chapter
// out; nothing is reported.
void ObnoviIzvestaj(CIzvestaj& izvestaj, AIzvorPodatakaIzvestaja& izvor, const SParametriObnove& parametri);
