// The bar schedule of one formwork, the split of bar positions between the two schedules and the
// drawing's lists of steel grades and formworks.
#include "report/model/CitacDokumenta.h"
#include "report/model/Redovi.h"
#include "report/cutting/ProracunPlanaSecenja.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/VirtualInterface.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/Funkcionalnost.h"
#include "settings/ReportSettings.h"
#include "classlib/CStringArray.h"
#include "coresvc/Translator.h"

#include <memory>

namespace
{
std::unique_ptr<AObjectIdArray> Lista(const CS4Sadrzalac& sadrzalac, int k)
{
    return std::unique_ptr<AObjectIdArray>(sadrzalac.ObjectArrayR(k));
}

bool PravaSipka(const APozicijaSipke& p)
{
    auto bezKuke = [&](int kraj)
    {
        const int t = p.GetTipKuke(kraj);
        return t == 0 || t == 3 || t == 4;
    };
    if (!bezKuke(1) || !bezKuke(2)) return false;
    const CGeometrijaSipke g = CVirtualInterface::GetGeometrijuSipke(&p);
    return g.GetTip() == tgsPoli && g.GetPoliLinija3d().DaLiJeLinija(CToler::gDefltTol);
}

bool SaNavojem(const APozicijaSipke& p)
{
    return p.GetTipKuke(1) == 3 || p.GetTipKuke(2) == 3;
}

// The geometries the bending machine records are made of: the constant bar placed by its creator
// when that keeps the plan, or every computed bar of a variable one.
OCArray<CGeometrijaSipke> GeometrijeZaBVBS(const APozicijaSipke& p)
{
    OCArray<CGeometrijaSipke> geometrije;
    if (CVirtualInterface::Konstantna(&p))
    {
        CGeometrijaSipke g = p.GetGeometrijuSipke();
        if (g.GetTip() == tgsPoli)
        {
            CVektor z = CVektor::zVektor;
            z.Transformisi(p.GetStvoriteljskuTr());
            if (z.Kolinearan(CVektor::zVektor, CToler::gDefltTol)) g.Transformisi(p.GetStvoriteljskuTr());
        }
        geometrije.Add(g);
    }
    else if (const auto* var = dynamic_cast<const CVarPozicijaSipke*>(&p))
    {
        int ok = 1;
        var->GetIzracunateGeometrijeSipkiZaBVBS(geometrije, CToler::gDefltTol, &ok);
    }
    return geometrije;
}

CRedSpecifikacijeSipke* RedPozicije(const APozicijaSipke& p, const CDokument& dokument, int bSecond,
                                    int kolicina, int zvezdica)
{
    auto* red = new CRedSpecifikacijeSipke(bSecond);
    red->m_nPosition = p.GetRedniBroj();
    red->m_strPositionMark = p.DajStrDodatnuOznaku();
    red->m_bMarked = zvezdica;
    red->m_pieces = CVirtualInterface::SBrojKomadaZaSpecifikaciju(&p);
    red->m_nElementCount = kolicina;
    red->m_strDiameter = p.GetStrOblArm();
    red->m_strSteelGrade = p.GetStrCelik();
    red->m_barLength = CVirtualInterface::DuzinaGeometrijeZaSpecifikaciju(&p, 0);
    red->m_dTotalLength = CVirtualInterface::UkupnaDuzinaPozicijeZaSpecifikaciju(&p, 0) * kolicina;
    red->m_dUnitWeight = dokument.GetPropis().GetOblArm(p).GetMasa();
    if (const auto* k = dynamic_cast<const CPozicijaSipke*>(&p))
        red->m_strTypicalName = k->GetStrTipskiNaziv();

    CGeometrijaSipke skica;
    if (!p.DajBritanskiKodSipke(skica, red->m_nShapeCode, red->m_shapeParams, CToler::gDefltTol, 1))
    {
        red->m_nShapeCode = -1;
        red->m_shapeParams.RemoveAll();
    }
    else
    {
        // C of a spiral counts turns.
        const double metara = dokument.GetKolikoJeMetaraACADUnit();
        for (int i = 0; i < red->m_shapeParams.GetSize(); ++i)
            if (!(i == 2 && red->m_nShapeCode == 77)) red->m_shapeParams[i] *= metara;
        for (int i = 0; i < red->m_extraParams.GetSize(); ++i)
            if (!(i == 2 && red->m_nShapeCode == 77)) red->m_extraParams[i] *= metara;
    }
    red->m_dLengthCorrection = PopravkaDuzineSipke(p);
    CString napomeneCrteza;
    APozicijaSipke::RazdvojiKomentarPozicijeNaNapomeneCetezaINapomeneReda(p.GetStrKomentar(), napomeneCrteza,
                                                                          red->m_strNote);
    return red;
}
} // namespace

int (*CCitacDokumenta::s_pfnPoruka)(const CString&, const CString&, UINT) = nullptr;

void CCitacDokumenta::DajNaziveCelika(CStringArray& nazivi)
{
    nazivi.RemoveAll();
    if (!m_pDokument) return;
    const CPropis& propis = m_pDokument->GetPropis();
    for (int i = 0; i < propis.m_celikItemArr.GetSize(); ++i)
        nazivi.Add(propis.m_celikItemArr[i].GetNaziv());
}

int CCitacDokumenta::DajBrojOplata()
{
    if (!m_pDokument) return 0;
    const auto lista = Lista(*m_pDokument, 0);
    return lista ? lista->BrojElemenata() : 0;
}

CId CCitacDokumenta::DajIdOplate(int indeks)
{
    if (!m_pDokument) return CId();
    const auto lista = Lista(*m_pDokument, 0);
    return lista && indeks >= 0 && indeks < lista->BrojElemenata() ? lista->DajId(indeks) : CId();
}

int CCitacDokumenta::PozicijaPripadaSpecifikaciji(const APozicijaSipke* pozicija,
                                                  const CReportSettings* settings, int bSecond,
                                                  int& bAsterisk)
{
    bAsterisk = 0;
    if (!pozicija || !settings) return 1;
    // Each property is read only when a criterion or the asterisk asks for it.
    const bool prava = PravaSipka(*pozicija);
    const bool navoj = settings->DajSpecSipakaNaOsnovuNavoja() && SaNavojem(*pozicija);
    bool kod = false;
    if (settings->DajSpecSipakaNaOsnovuBritanskogaKoda())
    {
        CGeometrijaSipke skica;
        int k = -1;
        OCArray<double> parametri;
        kod = pozicija->DajBritanskiKodSipke(skica, k, parametri, CToler::gDefltTol, 1) == 1;
    }
    return PripadaPoKriterijumima(*settings, bSecond, prava, navoj, kod, bAsterisk);
}

int CCitacDokumenta::MontaznaArmaturaPripadaSpecifikaciji(const CReportSettings* settings, int part,
                                                          int bThreaded)
{
    if (part == 3 || !settings) return 1;
    int zvezdica = 0;
    return PripadaPoKriterijumima(*settings, part == 2, true, bThreaded != 0, true, zvezdica);
}

void CCitacDokumenta::CitajSpecifikacijuSipki(CPoglavlje& poglavlje, unsigned indeksOplate, int bSecond,
                                              const CReportSettings* settings)
{
    poglavlje.m_strTitle.Empty();
    poglavlje.m_strName.Empty();
    poglavlje.m_rows.RemoveAll();
    poglavlje.m_totalRows.RemoveAll();
    if (!m_pDokument) return;

    const CId idOplate = DajIdOplate((int)indeksOplate);
    if (CFunkcionalnost::getR().m_Izvestaj.m_bOplataNaNovojStranici ||
        (settings && settings->m_bNovaStranaSpecSipke))
    {
        poglavlje.m_bQuantityReport = COplata::gm_bUTokuIzvestajKolicine1;
        poglavlje.m_idSource = idOplate;
    }
    else
        poglavlje.m_idSource = CId();
    int vrednost = 0;
    if (m_pOplateZaIzvestaj && !m_pOplateZaIzvestaj->Lookup(idOplate, vrednost)) return;

    const TOtvoreno<const COplata> oplata = Otvori<COplata>(idOplate);
    if (!oplata) return;
    if (COplata::gm_bUTokuIzvestajKolicine1)
        poglavlje.m_strTitle = oplata->GetNaziv();
    else
        poglavlje.m_strTitle.Format(L"%s (%d %s)", (const wchar_t*)oplata->GetNaziv(), oplata->GetKolicina(),
                                    (const wchar_t*)gPySubLang.Do(L"kom"));
    poglavlje.m_strName = oplata->GetNaziv();
    const int q = oplata->GetKolicina();
    if (q <= 0) return;

    const auto pozicije = Lista(*oplata, 0);
    for (int i = 0; pozicije && i < pozicije->BrojElemenata(); ++i)
    {
        const CId id = pozicije->DajId(i);
        CRedSpecifikacijeSipke* red = nullptr;
        {
            const TOtvoreno<const APozicijaSipke> p = Otvori<APozicijaSipke>(id);
            if (!p) continue;
            int zvezdica = 0;
            if (CVirtualInterface::BrojKomadaZaSpecifikaciju(p.get()) == 0 ||
                !PozicijaPripadaSpecifikaciji(p.get(), settings, bSecond, zvezdica))
                continue;
            red = RedPozicije(*p, *m_pDokument, bSecond, q, zvezdica);
            CString zapis;
            p->DajIzlazZaBVBS(GeometrijeZaBVBS(*p), q, oplata->GetNaziv(), zapis, CToler::gDefltTol);
            if (!zapis.IsEmpty()) poglavlje.m_bvbsRecords.Add(zapis);
        }
        red->m_sketch.SetFromPosition(id);
        int mesto = 0;
        const int redova = poglavlje.m_rows.GetSize();
        while (mesto < redova &&
               static_cast<CRedSpecifikacijeSipke*>(poglavlje.m_rows[mesto])->m_nPosition <= red->m_nPosition)
            ++mesto;
        poglavlje.m_rows.InsertAt(mesto, red);
    }

    if (MontaznaArmaturaPripadaSpecifikaciji(settings, bSecond ? 2 : 1, 0))
    {
        CStringArray celici, precnici;
        CArray<double, double> duzine;
        oplata->GetPodatkeMontazneArmZaIzvestaj(*m_pManager, celici, precnici, duzine);
        const double metara = m_pDokument->GetKolikoJeMetaraACADUnit();
        for (int i = 0; i < celici.GetSize() && i < precnici.GetSize() && i < duzine.GetSize(); ++i)
        {
            auto* red = new CRedSpecifikacijeSipke(bSecond);
            red->m_nPosition = 0;
            red->m_pieces = SBrojKomada(-1);
            red->m_nElementCount = q;
            red->m_strDiameter = precnici[i];
            red->m_strSteelGrade = celici[i];
            red->m_barLength = SZakonPromene(-1.0);
            red->m_dTotalLength = duzine[i] * metara * q;
            red->m_dUnitWeight = m_pDokument->GetPropis().GetOblArm(celici[i], precnici[i]).GetMasa();
            red->m_dLengthCorrection = 0;
            poglavlje.m_rows.Add(red);
        }
    }

    double w = 0, wc = 0;
    for (int i = 0; i < poglavlje.m_rows.GetSize(); ++i)
    {
        const auto* r = static_cast<const CRedSpecifikacijeSipke*>(poglavlje.m_rows[i]);
        w += r->m_dUnitWeight * r->m_dTotalLength;
        wc += (r->m_pieces.Ukupno() * r->m_nElementCount * r->m_dLengthCorrection + r->m_dTotalLength) *
              r->m_dUnitWeight;
    }
    auto* ukupno = new CRedSpecifikacijeSipke(bSecond);
    ukupno->m_dUnitWeight = 1.0;
    ukupno->m_dTotalLength = w;
    ukupno->m_nElementCount = 1;
    ukupno->m_pieces = SBrojKomada();
    ukupno->m_pieces += 1;
    ukupno->m_dLengthCorrection = wc - w;
    poglavlje.m_totalRows.Add(ukupno);
}
