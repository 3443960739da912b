#include "report/model/ObnovaIzvestaja.h"
#include "report/model/Redovi.h"
#include "settings/PodaciSpecifikacije.h"
#include "settings/ReportSettings.h"
#include "classlib/CStringArray.h"

namespace
{
void IsprazniNaslove(CTabela& tabela)
{
    for (int i = 0; i < tabela.m_chapters.GetSize(); ++i)
        tabela.m_chapters[i].m_strTitle.Empty();
}

CNizTabela& Lista(CIzvestaj& izvestaj, ETipTabele tip)
{
    return izvestaj.m_tablesByType[(int)tip];
}

CTabela& PrvaTabela(CIzvestaj& izvestaj, ETipTabele tip)
{
    return Lista(izvestaj, tip).m_tables[0];
}

// One rebuild: the source, the inputs and the lists that the cutting-plan schedule fills for the
// recapitulations.
class CObnova
{
public:
    CObnova(CIzvestaj& izvestaj, AIzvorPodatakaIzvestaja& izvor, const SParametriObnove& p)
        : m_izvestaj(izvestaj), m_izvor(izvor), m_p(p), m_s(*p.m_pSettings)
    {
        m_nOplata = m_izvor.DajBrojOplata();
        m_nPoOplati = m_p.m_bSporedniCrtezi ? 1 : m_nOplata;
    }

    void Izvrsi()
    {
        if (m_s.m_bUlaziSpecSipke) SpecifikacijaSipki(eSpecifikacijaSipke, 0);
        if (m_s.m_bUlaziSpecSipke2) SpecifikacijaSipki(eSpecifikacijaSipke2, 1);
        if (m_s.m_bUlaziSpecPlanaSecenja) PlanSecenja();
        if (m_s.m_bUlaziRekapSipkePoOpl) RekapitulacijaPoOplatama();
        if (m_s.m_bUlaziRekapSipke) Rekapitulacija(eRekapitulacijaSipke, 0);
        if (m_s.m_bUlaziRekapNavojaISpojnica) Rekapitulacija(eRekapitulacijaSipke2, 1);
        if (m_s.m_bUlaziRekapSipkeSNIP) RekapitulacijaSnip();
        if (m_s.m_bUlaziPlanSecenjaMreze || m_s.m_bUlaziRekapMreze) PlanIRekapitulacijaMreza();
        if (m_s.m_bUlaziRekapMrezePoOpl) RekapitulacijaMrezaPoOplatama();
        if (m_s.m_bUlaziSpecMreze) SpecifikacijaMreza(eSpecifikacijaMreze, 0);
        if (m_s.m_bUlaziSpecMreze2) SpecifikacijaMreza(eSpecifikacijaMreze2, 1);
    }

private:
    void SpecifikacijaSipki(ETipTabele tip, int vrsta)
    {
        OCArray<CTabela>& tabele = Lista(m_izvestaj, tip).m_tables;
        if (m_s.m_bNovaStranaSpecSipke && m_nPoOplati > 0)
        {
            tabele.SetSize(m_nPoOplati);
            for (int j = 0; j < m_nPoOplati; ++j)
            {
                CTabela& tabela = tabele[j];
                tabela.m_chapters.SetSize(1);
                m_izvor.CitajSpecifikacijuSipki(tabela.m_chapters[0], (unsigned)j, vrsta, &m_s);
                IsprazniNaslove(tabela);
            }
            return;
        }
        OCArray<CPoglavlje>& poglavlja = tabele[0].m_chapters;
        poglavlja.SetSize(m_nOplata);
        for (int j = 0; j < m_nOplata; ++j)
            m_izvor.CitajSpecifikacijuSipki(poglavlja[j], (unsigned)j, vrsta, &m_s);
    }

    void PlanSecenja()
    {
        OCArray<CTabela>& tabele = Lista(m_izvestaj, eSpecPlanaSecenja).m_tables;
        if (!m_s.m_bNovaStranaSpecPlanaSecenja || m_p.m_bSporedniCrtezi)
        {
            tabele[0].m_chapters.RemoveAll();
            m_izvor.CitajPlanSecenja(CId(), tabele[0].m_chapters, m_sipke, m_predugacke, &m_s,
                                     m_p.m_bFull ? 1 : 0);
            return;
        }
        // Each formwork's stock bars and too long positions go after the previous ones', so the
        // recapitulations see the whole drawing's.
        tabele.SetSize(m_nOplata);
        int napravljeno = 0;
        for (int j = 0; j < m_nOplata; ++j)
        {
            OCArray<CPoglavlje>& poglavlja = tabele[napravljeno].m_chapters;
            poglavlja.RemoveAll();
            if (m_izvor.CitajPlanSecenja(m_izvor.DajIdOplate(j), poglavlja, m_sipke, m_predugacke, &m_s, 1,
                                         true))
                ++napravljeno;
        }
        tabele.SetSize(napravljeno);
    }

    // Passes split by the schedule's filter and variants split at the limit diameter, by the
    // table format of the type.
    struct SPodela
    {
        int prolaza;
        int varijanti;
    };
    SPodela Podela(ETipTabele tip, bool zavisiOdSipki) const
    {
        const CFormatRekapitulacije& r = m_s.FormatTabele(tip).m_Rekapitulacija;
        const bool filter = r.m_bRazdvojiPoFiltru && m_s.ImaLiRazlikeOdFiltera() &&
                            (!zavisiOdSipki || m_sipke.GetSize() == 0);
        return {filter ? 2 : 1, r.m_bRazdvojiPoPrecniku ? 2 : 1};
    }

    // Every grade, within it every pass and variant, into consecutive chapters from the one at
    // napravljeno, which advances with each call that answered true; after is told of each.
    template <class Posle>
    void Prolazi(ETipTabele tip, int vrsta, int oplata, OCArray<CPoglavlje>& poglavlja, int& napravljeno,
                 Posle&& posle)
    {
        const CFormatRekapitulacije& r = m_s.FormatTabele(tip).m_Rekapitulacija;
        const SPodela podela = Podela(tip, true);
        for (int g = 0; g < m_celici.GetSize(); ++g)
            for (int k = 0; k < podela.prolaza; ++k)
                for (int l = 1; l <= podela.varijanti; ++l)
                {
                    if (napravljeno >= poglavlja.GetSize()) poglavlja.SetSize(napravljeno + 1);
                    CPoglavlje& poglavlje = poglavlja[napravljeno];
                    if (m_izvor.CitajRekapitulacijuSipki(
                            vrsta, poglavlje, m_sipke, m_celici[g], r.m_bSviPrecnici != 0,
                            podela.prolaza == 2 ? k + 1 : 3, podela.varijanti == 2 ? l : 3,
                            r.m_dGranicniPrecnik, 0, oplata, 0, &m_s))
                    {
                        posle(poglavlje);
                        ++napravljeno;
                    }
                }
    }

    void Celici()
    {
        if (!m_bCelici) m_izvor.DajNaziveCelika(m_celici);
        m_bCelici = true;
    }

    void RekapitulacijaPoOplatama()
    {
        if (m_p.m_bSporedniCrtezi) return;
        OCArray<CTabela>& tabele = Lista(m_izvestaj, eRekapitulacijaSipkePoOpl).m_tables;
        if (!m_p.m_nPlanoviPoOplatama && m_sipke.GetSize() > 0)
        {
            tabele[0].m_chapters.RemoveAll();
            return;
        }
        Celici();
        auto nista = [](CPoglavlje&) {};
        if (m_s.m_bNovaStranaRekapSipkePoOpl)
        {
            tabele.SetSize(m_nPoOplati);
            for (int j = 0; j < m_nPoOplati; ++j)
            {
                OCArray<CPoglavlje>& poglavlja = tabele[j].m_chapters;
                int napravljeno = 0;
                Prolazi(eRekapitulacijaSipkePoOpl, 2, j, poglavlja, napravljeno, nista);
                poglavlja.SetSize(napravljeno);
            }
            return;
        }
        OCArray<CPoglavlje>& poglavlja = tabele[0].m_chapters;
        int napravljeno = 0;
        for (int j = 0; j < m_nPoOplati; ++j)
            Prolazi(eRekapitulacijaSipkePoOpl, 2, j, poglavlja, napravljeno, nista);
        poglavlja.SetSize(napravljeno);
    }

    // The bar recapitulation (vrsta 0) or that of threads and couplers (1) over all formworks,
    // the last chapter closed by the grand total of the chapters' first total rows.
    void Rekapitulacija(ETipTabele tip, int vrsta)
    {
        Celici();
        OCArray<CPoglavlje>& poglavlja = PrvaTabela(m_izvestaj, tip).m_chapters;
        int napravljeno = 0;
        double ugradjeno = 0, celih = 0, otpada = 0;
        Prolazi(tip, vrsta, -1, poglavlja, napravljeno,
                [&](CPoglavlje& poglavlje)
                {
                    if (poglavlje.m_totalRows.GetSize() == 0) return;
                    if (const auto* zbir =
                            dynamic_cast<const CRedRekapitulacijeSipke*>(poglavlje.m_totalRows[0]))
                    {
                        ugradjeno += zbir->m_dInstalledWeight;
                        celih += zbir->m_dWholeWeight;
                        otpada += zbir->m_dWasteWeight;
                    }
                });
        poglavlja.SetSize(napravljeno);
        if (napravljeno == 0) return;
        auto* ukupno = new CRedRekapitulacijeSipke(vrsta);
        ukupno->m_dInstalledWeight = ugradjeno;
        ukupno->m_dWholeWeight = celih;
        ukupno->m_dWasteWeight = otpada;
        poglavlja[napravljeno - 1].m_totalRows.Add(ukupno);
    }

    // One call per formwork into the chapter; true when any answered true.
    bool SnipCelika(CPoglavlje& poglavlje, const CString& celik)
    {
        const CFormatRekapitulacije& r = m_s.FormatTabele(eRekapitulacijaSipkeSNIP).m_Rekapitulacija;
        bool ima = false;
        for (int k = 0; k < m_nPoOplati; ++k)
            ima = m_izvor.CitajRekapitulacijuSipki(2, poglavlje, m_sipke, celik, r.m_bSviPrecnici != 0, 3, 3,
                                                   r.m_dGranicniPrecnik, 0, k, 1, &m_s) ||
                  ima;
        return ima;
    }

    // A chapter per grade with elements, then the last of them once more for the concrete block
    // that the page drawing reads from the table's last chapter.
    void RekapitulacijaSnip()
    {
        Celici();
        OCArray<CPoglavlje>& poglavlja = PrvaTabela(m_izvestaj, eRekapitulacijaSipkeSNIP).m_chapters;
        int napravljeno = 0;
        int poslednji = -1;
        for (int g = 0; g < m_celici.GetSize(); ++g)
        {
            poglavlja.SetSize(napravljeno + 1);
            if (SnipCelika(poglavlja[napravljeno], m_celici[g]))
            {
                poslednji = g;
                ++napravljeno;
            }
            else
                poglavlja[napravljeno] = CPoglavlje();
        }
        if (poslednji >= 0)
        {
            poglavlja.SetSize(napravljeno + 1);
            if (SnipCelika(poglavlja[napravljeno], m_celici[poslednji])) ++napravljeno;
        }
        poglavlja.SetSize(napravljeno);
    }

    void PlanIRekapitulacijaMreza()
    {
        const CId& oplata = m_p.m_idZahtevanaOplata;
        OCArray<CTabela>& planovi = Lista(m_izvestaj, ePlanSecenjaMreze).m_tables;
        CTabela& rekapitulacija = PrvaTabela(m_izvestaj, eRekapitulacijaMreze);
        if (m_s.m_bUlaziPlanSecenjaMreze && m_s.m_bNovaStranaPlanSecenjaMreze && oplata.IsNull() &&
            !m_p.m_bSporedniCrtezi)
        {
            planovi.SetSize(m_nOplata);
            for (int j = 0; j < m_nOplata; ++j)
            {
                CTabela rekapitulacijaOplate;
                m_izvor.CitajPlanSecenjaIRekapitulacijuMreza(planovi[j], rekapitulacijaOplate,
                                                             m_izvor.DajIdOplate(j), 0);
                IsprazniNaslove(planovi[j]);
            }
            CTabela plan;
            m_izvor.CitajPlanSecenjaIRekapitulacijuMreza(plan, rekapitulacija, CId(), 0);
        }
        else
            m_izvor.CitajPlanSecenjaIRekapitulacijuMreza(planovi[0], rekapitulacija, oplata, 0);
        if (!m_s.m_bUlaziRekapMreze) rekapitulacija = CTabela();
        if (!m_s.m_bUlaziPlanSecenjaMreze) planovi[0] = CTabela();
    }

    void RekapitulacijaMrezaPoOplatama()
    {
        if (m_p.m_bSporedniCrtezi || !m_p.m_idZahtevanaOplata.IsNull() || m_p.m_nJedinstvenPlanMreza) return;
        OCArray<CTabela>& tabele = Lista(m_izvestaj, eRekapitulacijaMrezePoOpl).m_tables;
        if (m_s.m_bNovaStranaRekapMrezePoOpl)
        {
            tabele.SetSize(m_nOplata);
            for (int j = 0; j < m_nOplata; ++j)
            {
                CTabela plan;
                m_izvor.CitajPlanSecenjaIRekapitulacijuMreza(plan, tabele[j], m_izvor.DajIdOplate(j), 1);
                IsprazniNaslove(tabele[j]);
            }
            return;
        }
        OCArray<CPoglavlje>& poglavlja = tabele[0].m_chapters;
        poglavlja.SetSize(m_nOplata);
        for (int j = 0; j < m_nOplata; ++j)
        {
            CTabela plan, rekapitulacija;
            m_izvor.CitajPlanSecenjaIRekapitulacijuMreza(plan, rekapitulacija, m_izvor.DajIdOplate(j), 1);
            if (rekapitulacija.m_chapters.GetSize() > 0) poglavlja[j] = rekapitulacija.m_chapters[0];
        }
    }

    void SpecifikacijaMreza(ETipTabele tip, int vrsta)
    {
        OCArray<CTabela>& tabele = Lista(m_izvestaj, tip).m_tables;
        if (m_s.m_bNovaStranaSpecMreze && m_nPoOplati > 0)
        {
            tabele.SetSize(m_nPoOplati);
            for (int j = 0; j < m_nPoOplati; ++j)
            {
                CTabela& tabela = tabele[j];
                tabela.m_chapters.SetSize(1);
                m_izvor.CitajSpecifikacijuMreza(vrsta, tabela.m_chapters[0], (unsigned)j, &m_s);
                IsprazniNaslove(tabela);
            }
            return;
        }
        OCArray<CPoglavlje>& poglavlja = tabele[0].m_chapters;
        poglavlja.SetSize(m_nOplata);
        for (int j = 0; j < m_nOplata; ++j)
            m_izvor.CitajSpecifikacijuMreza(vrsta, poglavlja[j], (unsigned)j, &m_s);
    }

    CIzvestaj& m_izvestaj;
    AIzvorPodatakaIzvestaja& m_izvor;
    const SParametriObnove& m_p;
    const CReportSettings& m_s;
    int m_nOplata = 0;
    int m_nPoOplati = 0;
    CStringArray m_celici;
    bool m_bCelici = false;
    OCArray<CDobijeneProizvSipke> m_sipke;
    OCArray<CId> m_predugacke;
};
} // namespace

void PripremiListeTabela(CIzvestaj& izvestaj, bool sve)
{
    izvestaj.m_tablesByType.SetSize(kBrojTipovaTabela);
    for (int tip = 0; tip < kBrojTipovaTabela; ++tip)
    {
        OCArray<CTabela>& tabele = izvestaj.m_tablesByType[tip].m_tables;
        if (sve || tabele.GetSize() == 0)
        {
            tabele.RemoveAll();
            tabele.SetSize(1);
        }
    }
}

void ObnoviIzvestaj(CIzvestaj& izvestaj, AIzvorPodatakaIzvestaja& izvor, const SParametriObnove& parametri)
{
    PripremiListeTabela(izvestaj, true);
    if (!parametri.m_pSettings) return;
    CObnova(izvestaj, izvor, parametri).Izvrsi();
}
