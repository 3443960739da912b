// The fixed rows that the table-format preview shows for a table type.
#include "report/model/CitacDokumenta.h"
#include "report/model/Izvestaj.h"
#include "report/model/Redovi.h"
#include "report/KarikiranaMreza.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "settings/ReportSettings.h"
#include "coresvc/Translator.h"

namespace
{
// The name of the first typical bar, read once per module lifetime for each bar schedule.
const CString& TipskoIme(bool druga)
{
    auto ucitaj = []
    {
        CBazaTipskihObjekata baza;
        baza.Load(etoSipka);
        return baza.m_niz.GetSize() ? baza.m_niz[0].GetIme() : CString();
    };
    static const CString prva = ucitaj();
    if (!druga) return prva;
    static const CString drugo = ucitaj();
    return drugo;
}

// The sample's names and weights: the drawing's example grade and its example bar, the first
// typical mesh.
struct SUzorak
{
    CString celik, precnik, mreza;
    double u = 0, w = 0, b = 0, l = 0;
};

SUzorak Uzorak(const CDokument* dokument)
{
    SUzorak z;
    const CCelikItem* celik = dokument ? dokument->GetPropis().GetCelikExample() : nullptr;
    if (celik)
    {
        z.celik = celik->GetNaziv();
        if (const COblikovanjeArmatureItem* item = celik->GetOblArmExampleZaSipke())
        {
            z.precnik = item->GetNaziv();
            z.u = item->GetMasa();
        }
    }
    if (gBazaTipskihMreza.GetSize() > 0)
    {
        const CKarakteristikeMreze& m = gBazaTipskihMreza.Get(0);
        z.mreza = m.GetNaziv();
        z.b = m.GetB();
        z.l = m.GetL();
        z.w = m.GetTezina();
    }
    return z;
}

void Naslovi(CPoglavlje& p, const CString& naslov, const CString& ime)
{
    p.m_strTitle = naslov;
    p.m_strName = ime;
}

void Oplata(CPoglavlje& p)
{
    Naslovi(p, gPySubLang.Do(L"Oplata"), gPyLang.Do(L"Oplata"));
}

CRedPlanaSecenja* RedPlana(int pocetak, const wchar_t* oplata, int pozicija, double duzina)
{
    auto* r = new CRedPlanaSecenja;
    r->m_bPatternStart = pocetak;
    r->m_nFormworkNumber = 2;
    r->m_strFormwork = CString(gPySubLang.Do(L"Oplata")) + oplata;
    r->m_strFormworkMark = L"Abcd";
    r->m_nPosition = pozicija;
    r->m_strNote = gPySubLang.Do(L"Komentar");
    r->m_nPieceIndex = 1;
    r->m_nPieces = 1;
    r->m_dLength = duzina;
    return r;
}
} // namespace

void CCitacDokumenta::FillSampleRows(const CReportSettings& settings, int tip, CPoglavlje& poglavlje) const
{
    poglavlje.m_strTitle.Empty();
    poglavlje.m_strName.Empty();
    poglavlje.m_rows.RemoveAll();
    poglavlje.m_totalRows.RemoveAll();
    // A strip of an earlier preview would stay beside the new one.
    poglavlje.m_strips.RemoveAll();

    const SUzorak z = Uzorak(m_pDokument);
    switch (tip)
    {
    case eSpecifikacijaSipke:
    case eSpecifikacijaSipke2:
    {
        Oplata(poglavlje);
        const bool druga = tip == eSpecifikacijaSipke2;
        auto* r = new CRedSpecifikacijeSipke(druga ? 1 : 0);
        r->m_nPosition = 1;
        r->m_pieces = SBrojKomada(2);
        r->m_nElementCount = 2;
        r->m_strDiameter = z.precnik;
        r->m_strSteelGrade = z.celik;
        r->m_barLength = SZakonPromene(3.0);
        r->m_dTotalLength = 12.0;
        r->m_dUnitWeight = z.u;
        r->m_strTypicalName = TipskoIme(druga);
        r->m_sketch.SetSampleShape();
        poglavlje.m_rows.Add(r);
        break;
    }
    case eRekapitulacijaSipke:
    case eRekapitulacijaSipkePoOpl:
    case eRekapitulacijaSipke2:
    {
        Naslovi(poglavlje, z.celik, z.celik);
        auto* r = new CRedRekapitulacijeSipke(tip == eRekapitulacijaSipke        ? 0
                                              : tip == eRekapitulacijaSipkePoOpl ? 2
                                                                                 : 1);
        r->m_strDiameter = z.precnik;
        r->m_dInstalledLength = 12.0;
        r->m_dUnitWeight = z.u;
        r->m_dInstalledWeight = 12.0 * z.u;
        r->m_dStockLength = 14.0;
        r->m_nWholeBars = 1;
        r->m_dWholeWeight = 14.0 * z.u;
        r->m_dWholeLength = 14.0;
        r->m_dWasteWeight = 2.0 * z.u;
        r->m_dWasteLength = 2.0;
        r->m_dWasteFraction = 1.0 / 7.0;
        r->m_nThreads = 212;
        r->m_nCouplers = 68;
        r->m_nCouplersSmaller = 16;
        r->m_nCouplersLarger = 22;
        poglavlje.m_rows.Add(r);
        break;
    }
    case eSpecifikacijaMreze:
    case eSpecifikacijaMreze2:
    {
        Oplata(poglavlje);
        auto* r = new CRedSpecifikacijeMreze(tip == eSpecifikacijaMreze2 ? 1 : 0);
        r->m_nPosition = 2;
        r->m_nSubNumber = 1;
        r->m_strMeshMark = z.mreza;
        r->m_dWidth = z.b;
        r->m_dLength = z.l;
        r->m_nCount = 2;
        r->m_nElementCount = 2;
        r->m_dUnitWeight = z.w;
        r->m_dRectWeight = z.b * z.l * z.w;
        poglavlje.m_rows.Add(r);
        break;
    }
    case eRekapitulacijaMreze:
    case eRekapitulacijaMrezePoOpl:
    {
        CRedRekapitulacijeMreze* r =
            tip == eRekapitulacijaMreze ? new CRedRekapitulacijeMreze : new CRedRekapitulacijeMrezePoOpl;
        r->m_strMeshMark = z.mreza;
        r->m_dWidth = z.b;
        r->m_dLength = z.l;
        r->m_nCount = 4;
        r->m_dUnitWeight = z.w;
        r->m_dWholeWeight = z.b * z.l * z.w;
        poglavlje.m_rows.Add(r);
        break;
    }
    case ePlanSecenjaMreze:
    {
        Oplata(poglavlje);
        const int kolona = settings.FormatTabele(ePlanSecenjaMreze).m_Kolone.GetSize();
        if (kolona <= 0) break;
        CStrip strip;
        strip.m_strName = z.mreza;
        strip.m_dWidth = 2.15;
        strip.m_dLength = 6.05;
        CKarikiranaMreza skica;
        skica.SetSample();
        for (int i = 0; i < kolona; ++i)
            strip.m_sketches.Add(skica);
        poglavlje.m_strips.Add(strip);
        break;
    }
    case eSpecPlanaSecenja:
    {
        poglavlje.m_strName = gPyLang.Do(L"Specifikacija plana secenja");
        if (settings.FormatTabele(eSpecPlanaSecenja).m_Kolone.GetSize() <= 0) break;
        CRedPlanaSecenja* prvi = RedPlana(1, L" 1", 1, 4.85);
        for (const wchar_t* linija : {L"%%c14-RA1", L"12(98%)", L"2", L"1"})
        {
            CNizOznacenihPisanij opis;
            opis.m_pieces.Add(COznaceniTekst(linija, false));
            prvi->m_descriptions.Add(opis);
        }
        poglavlje.m_rows.Add(prvi);
        poglavlje.m_rows.Add(RedPlana(0, L" 2", 5, 6.9));
        break;
    }
    case eRekapitulacijaSipkeSNIP:
    {
        Naslovi(poglavlje, z.celik, z.celik);
        auto* r = new CRedRekapitulacijeSipkeSNIP;
        r->m_strElement = gPySubLang.Do(L"Oplata");
        r->m_concrete.m_strConcrete = gPySubLang.Do(L"Beton");
        r->m_concrete.m_dVolume = 100.0;
        r->m_reinforcement.m_strSteelClass = L"RA1";
        for (const wchar_t* d : {L"%%c10", L"%%c12", L"%%c16"})
            r->m_reinforcement.m_diameters.Add(d);
        for (double m : {16.8, 22.4, 12.3})
            r->m_reinforcement.m_masses.Add(m);
        r->m_reinforcement.m_dTotal = 51.5;
        r->m_reinforcement.m_unitWeights.Add(-1.0);
        poglavlje.m_rows.Add(r);
        break;
    }
    default:
        break;
    }
}
