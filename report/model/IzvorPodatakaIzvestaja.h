// The source a report is filled from: one operation per kind of table. The reader of one drawing
// and the reader over several drawings implement them; here each fills nothing and answers false.
#pragma once

#include "report/cutting/SpecifikacijaPlanaSecenja.h"
#include "entitystore/Id.h"
#include "coresvc/OCArray.h"
#include "classlib/CString.h"

#include <vector>

class CPoglavlje;
class CReportSettings;
class CStringArray;
class CTabela;

class AcDbDatabase;

class AIzvorPodatakaIzvestaja
{
public:
    AIzvorPodatakaIzvestaja();
    AIzvorPodatakaIzvestaja(const AIzvorPodatakaIzvestaja&) = delete;
    AIzvorPodatakaIzvestaja& operator=(const AIzvorPodatakaIzvestaja&) = delete;
    virtual ~AIzvorPodatakaIzvestaja();

    // The names of the drawing's steel grades.
    virtual void DajNaziveCelika(CStringArray& nazivi);
    virtual int DajBrojOplata();
    virtual CId DajIdOplate(int indeks);
    // The first (bSecond 0) or second bar schedule of one formwork.
    virtual void CitajSpecifikacijuSipki(CPoglavlje& poglavlje, unsigned indeksOplate, int bSecond,
                                         const CReportSettings* settings);
    virtual void CitajSpecifikacijuMreza(int bSecond, CPoglavlje& poglavlje, unsigned indeksOplate,
                                         const CReportSettings* settings);
    virtual bool CitajRekapitulacijuSipki(int nKind, CPoglavlje& poglavlje,
                                          const OCArray<CDobijeneProizvSipke>& rezultatiSecenja,
                                          const CString& celik, bool bAllDiameters, int nPart, int nRange,
                                          double dThreshold, int bSkipZeroLength, int nFormwork, int bSnip,
                                          const CReportSettings* settings);
    // The cutting-plan schedule of one formwork (null: the drawing). dodaj: the stock bars and the
    // too-long positions go after those the lists hold, else the lists are emptied first.
    virtual bool CitajPlanSecenja(const CId& oplata, OCArray<CPoglavlje>& poglavlja,
                                  OCArray<CDobijeneProizvSipke>& sipke, OCArray<CId>& predugacke,
                                  const CReportSettings* settings, int upozori, bool dodaj = false);
    virtual void CitajPlanSecenjaIRekapitulacijuMreza(CTabela& planSecenja, CTabela& rekapitulacija,
                                                      const CId& oplata, int bPerFormwork);

    // What did not open while the source was read: a line per object (its class and handle,
    // with the file of a drawing other than the working one), each once, in the order met.
    virtual void DajNedostupne(std::vector<CString>& opisi) const;
    void NijeDostupan(const CId& id);
    void NijeDostupan(const CString& opis);

    // The formworks read; null: every one. Not owned.
    CSkupIdova* m_pOplateZaIzvestaj;

private:
    std::vector<CString> m_nedostupni;
};

// A new source owned by the caller: without databases the reader of the working drawing.
AIzvorPodatakaIzvestaja* NapraviIzvorPodatakaIzvestaja(const OCArray<AcDbDatabase*>& baze);
