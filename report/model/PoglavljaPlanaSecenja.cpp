/*
 * Turns the cutting plan of a drawing into report chapters. CitajPlanSecenja has the plan
 * computed, decides whether it may be shown and passes its patterns to
 * NapraviPoglavljaPlanaSecenja, which builds the rows and has the pattern write its description
 * texts. Results are gathered in local arrays first, so the caller's chapters stay untouched
 * whenever the answer is false. Positions that are too long stop the chapters, but the bars and
 * the list of those positions still reach the caller.
 */
#include "report/model/PoglavljaPlanaSecenja.h"
#include "report/model/CitacDokumenta.h"
#include "report/model/Redovi.h"
#include "report/cutting/TumacJezikaKote_SpecProizvodgjackaSipka.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "settings/EntityDrawSettings.h"
#include "settings/FormatKompleksneJedinice.h"
#include "settings/FormatTekstaKote.h"
#include "settings/PodaciSpecifikacije.h"
#include "settings/ReportSettings.h"
#include "coresvc/Translator.h"
#include "os/MessageBox.h"

#include <algorithm>

CString TekstDuzineOpisa(const CFormatKolone& kolona, double metara)
{
    CFormatKompleksneJedinice f;
    f.m_jedinica = kolona.m_JedinicaMere.m_Jedinica;
    f.m_iPrikazSimbola = 0;
    f.m_iBrojDecimala = std::max(0, kolona.m_nBrojDecimala);
    f.m_bFiksniBrojDecimala = 1;
    return f.Formatiraj(metara);
}

CString TekstProcentaOpisa(int decimala, double procenat)
{
    CString s;
    s.Format(L"%.*f", std::max(0, decimala), procenat);
    // Zeros are cut only behind a decimal point: 87.50 becomes 87.5 and 100.00 becomes 100, while
    // a 100 written without decimals must not shrink to 1.
    if (s.Find(L'.') > 0)
    {
        s.TrimRight(L"0");
        s.TrimRight(L".");
    }
    return s;
}

// Adds one description per column whose content code is 0, in column order, so an entry's index
// counts those columns and not all columns of the format.
void CSpecifikacijaPlanaSecenja::NapraviOpise(const CReportSettings& settings, const APozicijaSipke& prva,
                                              const CDokument& dokument,
                                              OCArray<CNizOznacenihPisanij>& opisi) const
{
    opisi.RemoveAll();
    const CFormatTabele& tabela = settings.FormatTabele(eSpecPlanaSecenja);
    for (int k = 0; k < tabela.m_Kolone.GetSize(); ++k)
    {
        const CFormatKolone& kolona = tabela.m_Kolone[k];
        if (!kolona.m_pSadrzaj || kolona.m_pSadrzaj->Sadrzaj() != 0) continue;
        CFormatTekstaKote sablon;
        sablon.Postavi(ejskSpecProizvogjackeSipke, kolona.m_strSablonOpisa, nullptr);

        CTumacJezikaKote_SpecProizvodgjackaSipka tumac;
        tumac.m_strVrstaCelika = m_strCelik;
        tumac.m_nRedniBrojPopune = m_nBrojPopune;
        tumac.m_nBrojProizvSipki = m_nBrojSipki;
        tumac.m_strOblikovanje = prva.GetStrOblArm();
        tumac.m_strDuzinaSipke = TekstDuzineOpisa(kolona, m_dDuzina);
        tumac.m_strIskoriscenaDuzina = TekstDuzineOpisa(kolona, m_dDuzina - m_dOstatak);
        tumac.m_strDuzinaOstatka = TekstDuzineOpisa(kolona, m_dOstatak);
        // No shares of a bar without length.
        if (m_dDuzina > 0)
        {
            // With a length of 12 and a remainder of 1.5 the shares are 100 * 10.5 / 12 = 87.5 and
            // 12.5.
            tumac.m_strProcenatIskoriscenja =
                TekstProcentaOpisa(kolona.m_nBrojDecimala, 100 * (m_dDuzina - m_dOstatak) / m_dDuzina);
            tumac.m_strProcenatOstatka =
                TekstProcentaOpisa(kolona.m_nBrojDecimala, 100 * m_dOstatak / m_dDuzina);
        }

        CNizOznacenihPisanij opis;
        // The same template is read twice with the same values: mode 1 fills m_pieces, mode 0
        // m_piecesAlt. A further value has to be set before the first call to reach both.
        tumac.m_nMod = 1;
        tumac.DajNizOznacenihTekstova(sablon, opis.m_pieces, &dokument);
        tumac.m_nMod = 0;
        tumac.DajNizOznacenihTekstova(sablon, opis.m_piecesAlt, &dokument);
        opisi.Add(opis);
    }
}

void NapraviPoglavljaPlanaSecenja(const CReportSettings& settings, CBaseManager& mgr,
                                  const CDokument& dokument, OCArray<CPoglavlje>& poglavlja,
                                  const OCArray<CSpecifikacijaPlanaSecenja>& popune)
{
    poglavlja.SetSize(popune.GetSize());
    const epgFormatPozicije& format = CEntityDrawSettings::GetTekstKote(Sipka, tiSipka).m_FormatPozicije;
    for (int i = 0; i < popune.GetSize(); ++i)
    {
        const CSpecifikacijaPlanaSecenja& popuna = popune[i];
        CPoglavlje& poglavlje = poglavlja[i];
        // The array is the caller's and may hold chapters of an earlier reading, so each field is
        // reset before rows are added.
        poglavlje.m_idSource = CId();
        poglavlje.m_rows.RemoveAll();
        poglavlje.m_totalRows.RemoveAll();
        poglavlje.m_strTitle.Empty();
        // The page break compares the names of neighbouring chapters to find where a formwork
        // ends, so this is a grouping key as well as a label.
        poglavlje.m_strName = popuna.m_aPolja.GetSize() ? popuna.m_aPolja[0].m_strNazivOplate : CString();
        for (int j = 0; j < popuna.m_aPolja.GetSize(); ++j)
        {
            const CPoljePlanaSecenja& polje = popuna.m_aPolja[j];
            auto* red = new CRedPlanaSecenja;
            red->m_bPatternStart = j == 0 ? 1 : 0;
            red->m_sketch.SetFromPosition(polje.m_idPozicije);
            // The descriptions hold for the whole pattern and use the pattern's own position, not
            // the field's. If it cannot be opened, the row stays without them.
            if (j == 0)
                if (const TOtvoreno<const APozicijaSipke> prva(mgr, popuna.m_idPozicije); prva)
                    popuna.NapraviOpise(settings, *prva, dokument, red->m_descriptions);
            {
                const TOtvoreno<const APozicijaSipke> p(mgr, polje.m_idPozicije);
                // The number comes from the field, so a position that cannot be opened is still
                // numbered, only without its additional mark.
                red->m_strPosition =
                    format.Formatiraj(polje.m_nBrojPozicije, -1, p ? p->DajStrDodatnuOznaku() : CString());
            }
            red->m_nFormworkNumber = polje.m_nBrojOplate;
            red->m_strFormwork = polje.m_strNazivOplate;
            red->m_strFormworkMark = polje.m_strOpisOplate;
            red->m_nPosition = polje.m_nBrojPozicije;
            red->m_strNote = polje.m_strNapomena;
            red->m_nPieceIndex = polje.m_nIndeksSipke;
            red->m_nPieces = polje.m_nKomada;
            red->m_dLength = polje.m_dDuzina;
            poglavlje.m_rows.Add(red);
        }
    }
}

namespace
{
// "$$", the refusal and up to three of the too long positions with their formworks.
CString PorukaPredugackih(CBaseManager& mgr, const OCArray<CId>& predugacke)
{
    CString lista = L"\r\n\r\n";
    for (int i = 0; i < predugacke.GetSize() && i < 3; ++i)
    {
        // A position that cannot be opened still gets a line, with the number 0.
        const TOtvoreno<const APozicijaSipke> p(mgr, predugacke[i]);
        const TOtvoreno<const COplata> o(mgr, p ? p->GetParent() : CId());
        CString linija;
        linija.Format(L"%s: %s   %s: %d", (const wchar_t*)gPyLang.Do(L"Oplata"),
                      o ? (const wchar_t*)o->GetNaziv() : L"", (const wchar_t*)gPyLang.Do(L"Pozicija"),
                      p ? p->GetRedniBroj() : 0);
        lista += linija + L"\r\n";
    }
    // Five positions give three lines and the dots, exactly three give no dots.
    if (predugacke.GetSize() > 3) lista += L"\r\n...";
    lista += L"\r\n\r\n";
    return CString(L"$$") + gPyLang.Do(L"Neke pozicije imaju preveliku duzinu za plan secenja.") + lista +
           gPyLang.Do(L"Plan secenja nece biti napravljen.");
}

template <class T> void Dodaj(OCArray<T>& u, const OCArray<T>& iz)
{
    for (int i = 0; i < iz.GetSize(); ++i)
        u.Add(iz[i]);
}
} // namespace

// dodaj concerns only sipke and predugacke: when it is 0, both are emptied first, even without a
// document. Chapters are replaced, not appended, whenever a plan results, so a caller gathering
// several formworks needs a separate array for each call.
bool CCitacDokumenta::CitajPlanSecenja(const CId& oplata, OCArray<CPoglavlje>& poglavlja,
                                       OCArray<CDobijeneProizvSipke>& sipke, OCArray<CId>& predugacke,
                                       const CReportSettings* settings, int upozori, bool dodaj)
{
    if (!m_pDokument)
    {
        if (!dodaj)
        {
            sipke.RemoveAll();
            predugacke.RemoveAll();
        }
        return false;
    }
    OCArray<CSpecifikacijaPlanaSecenja> popune;
    OCArray<CDobijeneProizvSipke> noveSipke;
    OCArray<CId> novePredugacke;
    IzracunajPlanSecenja(oplata, *m_pManager, *m_pDokument, popune, noveSipke, novePredugacke,
                         m_pOplateZaIzvestaj, nullptr);
    if (novePredugacke.GetSize())
    {
        if (upozori)
        {
            const CString tekst = PorukaPredugackih(*m_pManager, novePredugacke);
            if (s_pfnPoruka)
                s_pfnPoruka(tekst, L"Upozorenje", MB_ICONEXCLAMATION | MB_OK);
            else
                ::MessageBoxW(nullptr, tekst, L"Upozorenje", MB_ICONEXCLAMATION | MB_OK);
        }
        // One position that is too long drops every pattern, so no partial plan is shown and the
        // size test below answers false. noveSipke is kept and still delivered.
        popune.RemoveAll();
    }
    if (!dodaj)
    {
        sipke.RemoveAll();
        predugacke.RemoveAll();
    }
    Dodaj(sipke, noveSipke);
    Dodaj(predugacke, novePredugacke);
    if (!popune.GetSize()) return false;

    CReportSettings procitana;
    // Loaded only when there is a plan to lay out and the caller gave no settings.
    if (!settings) LoadReportSettings(procitana);
    NapraviPoglavljaPlanaSecenja(settings ? *settings : procitana, *m_pManager, *m_pDokument, poglavlja,
                                 popune);
    return true;
}
