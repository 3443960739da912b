// The bar cutting plan of a drawing: its bar positions grouped by stock bar, one optimiser per
// group, and the results as records of the report being built. Lengths of the records are in
// metres.
#pragma once

#include "entitystore/Id.h"
#include "coresvc/OCArray.h"
#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "classlib/CString.h"

class APozicijaSipke;
class CBaseManager;
class CDokument;
class CNizOznacenihPisanij;
class CReportSettings;

// A set of ids (formworks, positions); the value is never read.
using CSkupIdova = CMap<CId, CId, int, int>;

// One field of a cutting pattern: a run of equal pieces on the bar.
class CPoljePlanaSecenja
{
public:
    // The same formwork number, position number and index; the length is not compared.
    bool operator==(const CPoljePlanaSecenja& other) const
    {
        return m_nBrojOplate == other.m_nBrojOplate && m_nBrojPozicije == other.m_nBrojPozicije &&
               m_nIndeksSipke == other.m_nIndeksSipke;
    }

    // The formwork's ordinal + 1.
    int m_nBrojOplate = 0;
    CString m_strNazivOplate;
    CString m_strOpisOplate;
    int m_nBrojPozicije = 0;
    // The computed bar of a variable position, -1 for a constant one.
    int m_nIndeksSipke = -1;
    CId m_idPozicije;
    CString m_strNapomena;
    int m_nKomada = 0;
    // One piece.
    double m_dDuzina = 0;
};

// One cutting pattern of a stock-bar group.
class CSpecifikacijaPlanaSecenja
{
public:
    // The described texts of the pattern's first report row: one pair per description column of
    // the cutting-plan table, in column order, from the column's label template with the pattern's
    // values (prva: the pattern's first position). Built with the report rows (report/model).
    void NapraviOpise(const CReportSettings& settings, const APozicijaSipke& prva, const CDokument& dokument,
                      OCArray<CNizOznacenihPisanij>& opisi) const;

    // The first position of the group and its steel grade.
    CId m_idPozicije;
    CString m_strCelik;
    // Stock bars cut this way.
    int m_nBrojSipki = 0;
    // The pattern's number within its group, from 1.
    int m_nBrojPopune = 0;
    // The stock length, and the rest of one bar.
    double m_dDuzina = 0;
    double m_dOstatak = 0;
    // Along the bar.
    OCArray<CPoljePlanaSecenja> m_aPolja;
};

// The stock bars of one group: its first position, the stock length, the bars and their whole
// rest.
class CDobijeneProizvSipke
{
public:
    CId m_idPozicije;
    double m_dDuzina = 0;
    int m_nBrojSipki = 0;
    double m_dOstatak = 0;
};

// The group number of each position (-1 for one that does not open): equal steel grade and
// shaping texts, and with poOplatama the same formwork; numbered in order of the first position.
void GrupisiPozicije(CBaseManager& mgr, const CArray<CId, const CId&>& pozicije, CArray<int, int>& grupe,
                     int poOplatama);

// The plan of one formwork (a null id: of every formwork) of the document's drawing, with its
// stock bars. Positions without a stock bar for their grade and shaping, and ids that do not open,
// are left out. Positions longer than their stock bar come back in predugacke, once each; their
// groups get stock bars with no bar and no pattern. The selections, when given, restrict the
// formworks and the positions read.
void IzracunajPlanSecenja(const CId& oplata, CBaseManager& mgr, const CDokument& dokument,
                          OCArray<CSpecifikacijaPlanaSecenja>& popune, OCArray<CDobijeneProizvSipke>& sipke,
                          OCArray<CId>& predugacke, const CSkupIdova* oplate = nullptr,
                          const CSkupIdova* pozicije = nullptr);
