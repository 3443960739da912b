// The reader over several drawings: one reader per drawing that has product data, each filtered
// by its drawing's current formwork group, their recapitulations merged into one.
#pragma once

#include "report/model/IzvorPodatakaIzvestaja.h"

class CCitacDokumenta;
class CPoglavlje;

class CCitacViseDokumenata : public AIzvorPodatakaIzvestaja
{
public:
    // Drawings without product data take no part. The databases are not owned.
    explicit CCitacViseDokumenata(const OCArray<AcDbDatabase*>& baze);
    ~CCitacViseDokumenata() override;

    // The union of the drawings' grades, in the order they first appear.
    void DajNaziveCelika(CStringArray& nazivi) override;
    // What did not open in each drawing, after the drawing's file name.
    void DajNedostupne(std::vector<CString>& opisi) const override;
    int DajBrojOplata() override { return 0; }
    CId DajIdOplate(int) override { return CId(); }
    // The drawings' recapitulations merged by diameter; true when a drawing gave one.
    bool CitajRekapitulacijuSipki(int nKind, CPoglavlje& poglavlje,
                                  const OCArray<CDobijeneProizvSipke>& rezultatiSecenja, const CString& celik,
                                  bool bAllDiameters, int nPart, int nRange, double dThreshold,
                                  int bSkipZeroLength, int nFormwork, int bSnip,
                                  const CReportSettings* settings) override;
    bool CitajPlanSecenja(const CId&, OCArray<CPoglavlje>&, OCArray<CDobijeneProizvSipke>&, OCArray<CId>&,
                          const CReportSettings*, int, bool = false) override
    {
        return false;
    }
    // No cutting plan; the mesh recapitulations merged into one chapter.
    void CitajPlanSecenjaIRekapitulacijuMreza(CTabela& planSecenja, CTabela& rekapitulacija,
                                              const CId& oplata, int bPerFormwork) override;

    OCArray<CCitacDokumenta*> m_Citaci;
    OCArray<AcDbDatabase*> m_Baze;
};

// One drawing's bar recapitulation into the merged one: rows by diameter (sums, or a new row
// placed by unit weight), the title, and the total row.
void SpojiRekapitulacijuSipki(CPoglavlje& ukupno, const CPoglavlje& crteza);
// One drawing's mesh recapitulation into the merged one: rows by mark and sheet size, the title,
// and the total row.
void SpojiRekapitulacijuMreza(CPoglavlje& ukupno, const CPoglavlje& crteza);
