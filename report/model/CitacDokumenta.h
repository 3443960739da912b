// The reader of one drawing: its read transaction and document for the reader's life, the report
// settings its reports use, the texts of the bar schedule's split rules, the column data of tables
// drawn into the drawing and the mark of a bar position in report rows.
#pragma once

#include "report/model/IzvorPodatakaIzvestaja.h"
#include "entitystore/creation/Otvoreno.h"

#include <memory>

class AcDbDatabase;
class APozicijaSipke;
class CBaseManager;
class CDokument;
class CFormatKolone;
class CPodaciIspisaStubicaTablice;
class CPoglavlje;
class CReportSettings;

class CCitacDokumenta : public AIzvorPodatakaIzvestaja
{
public:
    // Null: the working drawing. The document is taken when the drawing is the working one or
    // has one; otherwise it stays null.
    explicit CCitacDokumenta(AcDbDatabase* database);
    ~CCitacDokumenta() override;

    // The drawing's own settings once they were initialised; otherwise the named set-up that
    // "ReportCfg" of "Init" names, the built-in defaults for a name the set-ups lack. The
    // document is not changed.
    void LoadReportSettings(CReportSettings& out) const;

    // The steel grades of the drawing's standard, in its order.
    void DajNaziveCelika(CStringArray& nazivi) override;
    int DajBrojOplata() override;
    // Null outside the formworks.
    CId DajIdOplate(int indeks) override;
    // The first (bSecond 0) or second bar schedule of the formwork at that index: its bar
    // positions by number, then its assembly reinforcement, then the total row.
    void CitajSpecifikacijuSipki(CPoglavlje& poglavlje, unsigned indeksOplate, int bSecond,
                                 const CReportSettings* settings) override;
    // Too long positions refuse the whole plan: false, no chapters; upozori tells the user.
    bool CitajPlanSecenja(const CId& oplata, OCArray<CPoglavlje>& poglavlja,
                          OCArray<CDobijeneProizvSipke>& sipke, OCArray<CId>& predugacke,
                          const CReportSettings* settings, int upozori, bool dodaj = false) override;

    // Mesh readers.
    // The first (bSecond 0) or second mesh schedule of the formwork at that index: a row per
    // cutting index and mesh of each position, ordered by position, index and mesh; settings
    // are required (none: an empty chapter).
    void CitajSpecifikacijuMreza(int bSecond, CPoglavlje& poglavlje, unsigned indeksOplate,
                                 const CReportSettings* settings) override;
    // The mesh cutting plan (a chapter per plan entry) and the recapitulation of whole and cut
    // sheets in chapter 0 of the other table; per formwork: its row kind, titled by the formwork.
    void CitajPlanSecenjaIRekapitulacijuMreza(CTabela& planSecenja, CTabela& rekapitulacija,
                                              const CId& oplata, int bPerFormwork) override;

    // Whether the position belongs to the first (bSecond 0) or second bar schedule, by the split
    // rules; bAsterisk as PripadaPoKriterijumima. Without settings every position belongs, unmarked.
    static int PozicijaPripadaSpecifikaciji(const APozicijaSipke* pozicija, const CReportSettings* settings,
                                            int bSecond, int& bAsterisk);
    // Assembly reinforcement counts as straight with a shape code, threaded when bThreaded is set;
    // part 1 the first schedule, 2 the second, 3 both.
    static int MontaznaArmaturaPripadaSpecifikaciji(const CReportSettings* settings, int part, int bThreaded);
    // The warning of too long positions: "$$"-prefixed text, caption and flags; the platform's
    // message box unless the report window puts the product's in its place.
    static int (*s_pfnPoruka)(const CString& tekst, const CString& naslov, UINT flags);

    // The untranslated name of a split rule, selector 0 to 7; empty for another.
    static CString GetClassificationRuleName(int selector);
    // The bars a bar schedule holds, translated: the first schedule for which other than 2 and 3,
    // the second for 2, empty for 3 and when no split is on.
    static CString GetScheduleFilterText(const CReportSettings& settings, int which);
    // Whether a bar of these kinds belongs to the first (bSecond 0) or second schedule under the
    // split rules; bAsterisk: a bent bar is marked while the split by bending is off.
    static int PripadaPoKriterijumima(const CReportSettings& settings, int bSecond, bool prava,
                                      bool saNavojem, bool saKodom, int& bAsterisk);
    // The column's titles, its width in drawing units and its alignment when that is 0, 1 or 2;
    // letter 0 or more adds " a", " b", ... to the title. A scale not above 0 leaves the width.
    static void FillColumnHeader(CPodaciIspisaStubicaTablice& out, const CFormatKolone& column,
                                 double metresPerUnit, int letter);
    // The position's number with its additional mark, by the bar position-number format.
    static CString GetPositionMarkText(const CDokument* dokument, const APozicijaSipke& pozicija);

    // Bar recapitulation.
    // One chapter of a recapitulation (nKind 0), of threads and couplers (1) or of a formwork (2)
    // for one grade, schedule part (1, 2, 3 all) and diameter range (1 up to dThreshold, 2 above,
    // 3 all); true when a bar contributed (for threads and couplers: and a count is not 0). In
    // SNiP mode the chapter keeps its rows and gets one more, of formwork nFormwork.
    bool CitajRekapitulacijuSipki(int nKind, CPoglavlje& chapter,
                                  const OCArray<CDobijeneProizvSipke>& cuttingResults,
                                  const CString& steelName, bool bAllDiameters, int nPart, int nRange,
                                  double dThreshold, int bSkipZeroLength, int nFormwork, int bSnip,
                                  const CReportSettings* settings) override;
    // The grade compared exactly; without settings every part takes the position.
    bool PozicijaPripadaRekapitulaciji(const APozicijaSipke* position, const CString& steelName, int nPart,
                                       int nRange, double dThreshold, const CReportSettings* settings) const;
    // Off: the SNiP mode reads every formwork on every call instead of once per set of conditions.
    bool m_bKesirajSnip = true;

    // ---- Sample rows of table-format previews ----
    // Empties the chapter and fills it with the fixed sample rows of the table type, named by
    // the drawing's example steel grade and diameter and the first typical mesh (empty texts and
    // 0 weights when the drawing or the base lacks them). Specifier and BAMTEC tables get none.
    void FillSampleRows(const CReportSettings& settings, int tip, CPoglavlje& poglavlje) const;

    // Opened read-only; an object that does not open (it did not read, or the link leads
    // nowhere) comes back empty and is noted once among those that were not available.
    template <class T> TOtvoreno<const T> Otvori(const CId& id)
    {
        TOtvoreno<const T> o(*m_pManager, id);
        if (!o) NijeDostupan(id);
        return o;
    }

    CBaseManager* m_pManager;
    CDokument* m_pDokument;

private:
    struct SKesSnip;
    bool CitajRekapitulacijuSnip(CPoglavlje& chapter, const CString& steelName, int nPart, int nRange,
                                 double dThreshold, int bSkipZeroLength, int nFormwork,
                                 const CReportSettings* settings);
    std::shared_ptr<SKesSnip> m_pKesSnip;
};
