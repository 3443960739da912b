// A data source that hands every call on to a real one and writes down each reader call: the
// table type it reads for and its arguments.
#pragma once

#include "report/model/IzvorPodatakaIzvestaja.h"
#include "report/model/Izvestaj.h"
#include "classlib/CStringArray.h"

#include <memory>
#include <string>
#include <vector>

namespace BrojacIzvora
{
struct SPoziv
{
    // "0", "8", "5", "9", "1", "12", "6", "4+3", "11", "2", "14".
    std::string tip;
    // The formwork index, or -1 for all.
    int oplata = -1;
    // Of cutting plans and mesh plans; null for the drawing.
    CId idOplate;
    int nPart = 0;
    int nRange = 0;
    std::wstring celik;
    // Stock bars handed to a recapitulation; the warning switch of a cutting plan.
    int sipki = 0;
    int upozori = 0;
    bool dodaj = false;
    bool odgovor = false;
};

class CBrojacIzvora : public AIzvorPodatakaIzvestaja
{
public:
    // Takes the source.
    explicit CBrojacIzvora(AIzvorPodatakaIzvestaja* pravi) : m_pPravi(pravi) {}

    void DajNaziveCelika(CStringArray& nazivi) override
    {
        Filter();
        m_pPravi->DajNaziveCelika(nazivi);
    }
    int DajBrojOplata() override
    {
        Filter();
        return m_pPravi->DajBrojOplata();
    }
    CId DajIdOplate(int indeks) override
    {
        Filter();
        return m_pPravi->DajIdOplate(indeks);
    }
    void CitajSpecifikacijuSipki(CPoglavlje& poglavlje, unsigned indeksOplate, int bSecond,
                                 const CReportSettings* settings) override
    {
        Filter();
        Zabelezi(bSecond ? "8" : "0", (int)indeksOplate, settings);
        m_pPravi->CitajSpecifikacijuSipki(poglavlje, indeksOplate, bSecond, settings);
    }
    void CitajSpecifikacijuMreza(int bSecond, CPoglavlje& poglavlje, unsigned indeksOplate,
                                 const CReportSettings* settings) override
    {
        Filter();
        Zabelezi(bSecond ? "14" : "2", (int)indeksOplate, settings);
        m_pPravi->CitajSpecifikacijuMreza(bSecond, poglavlje, indeksOplate, settings);
    }
    bool CitajRekapitulacijuSipki(int nKind, CPoglavlje& poglavlje,
                                  const OCArray<CDobijeneProizvSipke>& rezultatiSecenja, const CString& celik,
                                  bool bAllDiameters, int nPart, int nRange, double dThreshold,
                                  int bSkipZeroLength, int nFormwork, int bSnip,
                                  const CReportSettings* settings) override
    {
        Filter();
        SPoziv& p = Zabelezi(bSnip ? "6" : nKind == 2 ? "9" : nKind == 1 ? "12" : "1", nFormwork, settings);
        p.nPart = nPart;
        p.nRange = nRange;
        p.celik = (const wchar_t*)celik;
        p.sipki = rezultatiSecenja.GetSize();
        const bool odgovor = m_pPravi->CitajRekapitulacijuSipki(nKind, poglavlje, rezultatiSecenja, celik,
                                                                bAllDiameters, nPart, nRange, dThreshold,
                                                                bSkipZeroLength, nFormwork, bSnip, settings);
        m_pozivi.back().odgovor = odgovor;
        return odgovor;
    }
    bool CitajPlanSecenja(const CId& oplata, OCArray<CPoglavlje>& poglavlja,
                          OCArray<CDobijeneProizvSipke>& sipke, OCArray<CId>& predugacke,
                          const CReportSettings* settings, int upozori, bool dodaj = false) override
    {
        Filter();
        SPoziv& p = Zabelezi("5", -1, settings);
        p.idOplate = oplata;
        p.upozori = upozori;
        p.dodaj = dodaj;
        const bool odgovor =
            m_pPravi->CitajPlanSecenja(oplata, poglavlja, sipke, predugacke, settings, upozori, dodaj);
        m_pozivi.back().odgovor = odgovor;
        return odgovor;
    }
    void CitajPlanSecenjaIRekapitulacijuMreza(CTabela& planSecenja, CTabela& rekapitulacija,
                                              const CId& oplata, int bPerFormwork) override
    {
        Filter();
        Zabelezi(bPerFormwork ? "11" : "4+3", -1, nullptr).idOplate = oplata;
        m_pPravi->CitajPlanSecenjaIRekapitulacijuMreza(planSecenja, rekapitulacija, oplata, bPerFormwork);
    }

    // The types read, each once in the order of its first call.
    std::string Redosled() const
    {
        std::string s;
        std::vector<std::string> vidjeni;
        for (const SPoziv& p : m_pozivi)
        {
            bool ima = false;
            for (const std::string& v : vidjeni)
                ima = ima || v == p.tip;
            if (ima) continue;
            vidjeni.push_back(p.tip);
            s += (s.empty() ? "" : " ") + p.tip;
        }
        return s;
    }
    std::vector<SPoziv> Pozivi(const std::string& tip) const
    {
        std::vector<SPoziv> v;
        for (const SPoziv& p : m_pozivi)
            if (p.tip == tip) v.push_back(p);
        return v;
    }

    std::vector<SPoziv> m_pozivi;
    // Calls that were given no settings.
    int m_nBezPodesavanja = 0;

private:
    SPoziv& Zabelezi(const char* tip, int oplata, const CReportSettings* settings)
    {
        if (!settings && std::string(tip) != "4+3" && std::string(tip) != "11") ++m_nBezPodesavanja;
        SPoziv p;
        p.tip = tip;
        p.oplata = oplata;
        m_pozivi.push_back(p);
        return m_pozivi.back();
    }
    // The rebuild gives this source its formwork filter; the real one reads by it.
    void Filter() { m_pPravi->m_pOplateZaIzvestaj = m_pOplateZaIzvestaj; }

    std::unique_ptr<AIzvorPodatakaIzvestaja> m_pPravi;
};
} // namespace BrojacIzvora
