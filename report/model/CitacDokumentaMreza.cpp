// The mesh schedules of one formwork, the mesh cutting plan and the mesh recapitulation.
#include "report/model/CitacDokumenta.h"
#include "report/model/Redovi.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PlanSecenja.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/Funkcionalnost.h"
#include "settings/ReportSettings.h"
#include "coresvc/Translator.h"
#include "os/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace
{
std::unique_ptr<AObjectIdArray> Objekti(const CS4Sadrzalac& sadrzalac, int k)
{
    return std::unique_ptr<AObjectIdArray>(sadrzalac.ObjectArrayR(k));
}

std::unique_ptr<AEntityIdArray> Entiteti(const CS4Sadrzalac& sadrzalac, int k)
{
    return std::unique_ptr<AEntityIdArray>(sadrzalac.EntityArrayR(k));
}

// One of a position's up to three meshes; an absent one has no name, weight and count.
struct SSloj
{
    CString naziv;
    double tezina = 0;
    int broj = 0;
    int kljuc = SPlanSecenjaMreze::kNemaUBazi;
};

std::vector<SSloj> Slojevi(const CPozicijaMreze& p)
{
    std::vector<SSloj> slojevi;
    auto dodaj = [&slojevi](const CKarakteristikeMreze* k, int broj)
    {
        SSloj s;
        if (k)
        {
            s.naziv = k->GetNaziv();
            s.tezina = k->GetTezina();
            s.broj = broj;
            s.kljuc = gBazaTipskihMreza.NagjiNajslicniju(*k);
        }
        slojevi.push_back(s);
    };
    dodaj(&p.GetKarakteristikeMreze1(), p.GetKolicina1());
    if (p.GetKarakteristikeMreze2()) dodaj(p.GetKarakteristikeMreze2(), p.GetKolicina2());
    if (p.GetKarakteristikeMreze3()) dodaj(p.GetKarakteristikeMreze3(), p.GetKolicina3());
    return slojevi;
}

// The true sizes of a sloped mesh: the drawn size divided by cos a along the slope's side. A
// slope at about a right angle keeps the drawn size and is told once per read.
struct SNagib
{
    double fB = 1;
    double fL = 1;
};

SNagib Nagib(const CMreza& mreza, bool& upozoreno)
{
    const CReferentnaTabla& ref = mreza.GetRefTablaR();
    double f = std::cos(ref.GetUgaoNagiba());
    if (std::fabs(f) < 1e-6)
    {
        f = 1;
        if (!upozoreno)
        {
            upozoreno = true;
            const CString tekst = CString(L"$$") + gPyLang.Do(L"Mreza sa nagibom od 90 stepeni: uzeta je "
                                                              L"nacrtana velicina.");
            const CString naslov = gPyLang.Do(L"Upozorenje");
            if (CCitacDokumenta::s_pfnPoruka)
                CCitacDokumenta::s_pfnPoruka(tekst, naslov, MB_ICONEXCLAMATION | MB_OK);
            else
                ::MessageBoxW(nullptr, tekst, naslov, MB_ICONEXCLAMATION | MB_OK);
        }
    }
    SNagib n;
    (ref.GetPravacNagiba() == 0 ? n.fB : n.fL) = f;
    return n;
}

double Povrsina(const CPovrsina2d& p)
{
    return p.Povrsina(CToler::gDefltTol);
}

bool RedPre(const CRedSpecifikacijeMreze& a, const CRedSpecifikacijeMreze& b)
{
    if (a.m_nPosition != b.m_nPosition) return a.m_nPosition < b.m_nPosition;
    if (a.m_nSubNumber != b.m_nSubNumber) return a.m_nSubNumber < b.m_nSubNumber;
    return a.m_nLayer < b.m_nLayer;
}

// A recapitulation row joins the row of its mark whose sizes differ by no more than 0.0001 m.
void DodajURekapitulaciju(CNizRedova& redovi, int poOplati, const CString& oznaka, double b, double l,
                          double tezina, int broj, double cela, double neto, double pravougaona, double kljuc)
{
    for (int i = 0; i < redovi.GetSize(); ++i)
    {
        auto* r = static_cast<CRedRekapitulacijeMreze*>(redovi[i]);
        if (r->m_strMeshMark == oznaka && std::fabs(r->m_dWidth - b) <= 0.0001 &&
            std::fabs(r->m_dLength - l) <= 0.0001)
        {
            r->m_nCount += broj;
            r->m_dWholeWeight += cela;
            r->m_dNetWeight += neto;
            r->m_dRectWeight += pravougaona;
            return;
        }
    }
    CRedRekapitulacijeMreze* r = poOplati ? new CRedRekapitulacijeMrezePoOpl : new CRedRekapitulacijeMreze;
    r->m_strMeshMark = oznaka;
    r->m_dWidth = b;
    r->m_dLength = l;
    r->m_dUnitWeight = tezina;
    r->m_nCount = broj;
    r->m_dWholeWeight = cela;
    r->m_dNetWeight = neto;
    r->m_dRectWeight = pravougaona;
    r->m_dSortKey = kljuc;
    redovi.Add(r);
}

// Every layer of whole sheets b x l (metres) of net area a, broj of them per layer piece.
void DodajCele(CNizRedova& redovi, int poOplati, const std::vector<SSloj>& slojevi, double b, double l,
               double a, int broj)
{
    for (const SSloj& s : slojevi)
    {
        const int c = s.broj * broj;
        const double w = s.tezina * a * c;
        DodajURekapitulaciju(redovi, poOplati, s.naziv, b, l, s.tezina, c, w, w, w, s.kljuc);
    }
}
} // namespace

void CCitacDokumenta::CitajSpecifikacijuMreza(int bSecond, CPoglavlje& poglavlje, unsigned indeksOplate,
                                              const CReportSettings* settings)
{
    poglavlje.m_strTitle.Empty();
    poglavlje.m_strName.Empty();
    poglavlje.m_rows.RemoveAll();
    poglavlje.m_totalRows.RemoveAll();
    if (!m_pDokument || !settings) return;

    const CId idOplate = DajIdOplate((int)indeksOplate);
    if (CFunkcionalnost::getR().m_Izvestaj.m_bOplataNaNovojStranici || settings->m_bNovaStranaSpecMreze)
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
    if (q < 1) return;

    const double u = m_pDokument->GetKolikoJeMetaraACADUnit();
    const int prave =
        bSecond ? settings->DajPraveMrezeUDrugomIzvestaju() : settings->DajPraveMrezeUPrvomIzvestaju();
    const int savijene =
        bSecond ? settings->DajSavijeneMrezeUDrugomIzvestaju() : settings->DajSavijeneMrezeUPrvomIzvestaju();
    const int polarno = settings->DajPolarnoObelezKosihSegSavijenihMrezaUPreseku();
    bool upozoreno = false;
    double sumaPravougaona = 0, sumaNeto = 0;

    const auto pozicije = Objekti(*oplata, 1);
    for (int ip = 0; pozicije && ip < pozicije->BrojElemenata(); ++ip)
    {
        const TOtvoreno<const CPozicijaMreze> p = Otvori<CPozicijaMreze>(pozicije->DajId(ip));
        if (!p || !p->IdeUSpecifikaciju()) continue;
        const std::vector<SSloj> slojevi = Slojevi(*p);

        struct SPodaciIdxSec
        {
            int m_nCount = 0;
            double m_dWidth = 0;
            double m_dLength = 0;
            double m_dRectArea = 0;
            double m_dNetArea = 0;
            int m_nSectionShape = -1;
        };
        std::map<int, SPodaciIdxSec> indeksi;
        std::vector<CGeometrijaSipke> profili;
        int maxIndex = 0;

        if (const auto uOsnovi = Entiteti(*p, 0))
            for (int im = 0; im < uOsnovi->BrojElemenata(); ++im)
            {
                const TOtvoreno<const CMreza> m = Otvori<CMreza>(uOsnovi->DajId(im));
                if (!m || !m->GetSpecifikacija()) continue;
                const SNagib f = Nagib(*m, upozoreno);
                const int strana = m->GetObostrano() ? 2 : 1;
                for (int it = 0; it < m->GetArrTabli().GetSize(); ++it)
                {
                    const CTabla& t = m->GetArrTabli()[it];
                    const int k = t.GetIndexSecenja();
                    maxIndex = std::max(maxIndex, k);
                    const double a = Povrsina(t.GetGeometrija(m->GetRefTablaR())) * u * u / (f.fB * f.fL);
                    auto [mesto, nov] = indeksi.try_emplace(k);
                    SPodaciIdxSec& z = mesto->second;
                    if (nov)
                    {
                        // The sheet is kept at its true size; only its drawing is foreshortened.
                        z.m_dWidth = t.GetB() * u;
                        z.m_dLength = t.GetL() * u;
                        z.m_dRectArea = z.m_dWidth * z.m_dLength;
                        z.m_dNetArea = a;
                    }
                    else if (k > 0)
                        z.m_dNetArea = (z.m_nCount * z.m_dNetArea + strana * a) / (z.m_nCount + strana);
                    z.m_nCount += strana;
                }
            }

        if (const auto uPreseku = Entiteti(*p, 1))
            for (int im = 0; im < uPreseku->BrojElemenata(); ++im)
            {
                const TOtvoreno<const CMrezaUPreseku> m = Otvori<CMrezaUPreseku>(uPreseku->DajId(im));
                if (!m) continue;
                for (int it = 0; it < m->GetArrayTabli().GetSize(); ++it)
                {
                    const CTabla& t = m->GetArrayTabli()[it];
                    const int k = t.GetIndexSecenja();
                    maxIndex = std::max(maxIndex, k);
                    auto [mesto, nov] = indeksi.try_emplace(k);
                    SPodaciIdxSec& z = mesto->second;
                    if (nov)
                    {
                        z.m_dWidth = t.GetB() * u;
                        z.m_dLength = t.GetL() * u;
                        z.m_dRectArea = z.m_dNetArea = z.m_dWidth * z.m_dLength;
                        // A bent sheet draws its own profile; one of an older record, without
                        // it, the section's whole line.
                        if (t.ImaLiPoliMrezeUPreseku())
                        {
                            z.m_nSectionShape = (int)profili.size();
                            CGeometrijaSipke profil;
                            profil.SetPoliLinija3d(CPoliLinija3d(t.DajPoliMrezeUPreseku(), CToler::gDefltTol),
                                                   CToler::gDefltTol);
                            profili.push_back(profil);
                        }
                        else if (t.DajNizDuzijSavijanja2d().GetSize() > 0)
                        {
                            z.m_nSectionShape = (int)profili.size();
                            profili.push_back(m->GetGeometriju());
                        }
                    }
                    z.m_nCount += 1;
                }
            }

        CString napomeneCrteza, napomenaReda;
        APozicijaSipke::RazdvojiKomentarPozicijeNaNapomeneCetezaINapomeneReda(p->GetStrKomentar(),
                                                                              napomeneCrteza, napomenaReda);
        bool prviRed = true;
        for (int i = 0; i <= maxIndex; ++i)
        {
            const int kljuc = i == 0 ? -1 : i;
            const auto nadjen = indeksi.find(kljuc);
            if (nadjen == indeksi.end() || nadjen->second.m_nCount == 0) continue;
            const SPodaciIdxSec& z = nadjen->second;
            const bool savijena = z.m_nSectionShape >= 0;
            if (!(savijena ? savijene : prave)) continue;
            const int dodato = kljuc == -1 ? p->GetDodataKolicina() : 0;
            for (int sloj = 0; sloj < (int)slojevi.size(); ++sloj)
            {
                auto* red = new CRedSpecifikacijeMreze(bSecond);
                red->m_nPosition = p->GetRedniBroj();
                red->m_nSubNumber = kljuc;
                red->m_strPositionMark = p->DajStrDodatnuOznaku();
                red->m_strMeshMark = slojevi[sloj].naziv;
                red->m_dWidth = z.m_dWidth;
                red->m_dLength = z.m_dLength;
                red->m_nCount = (dodato + z.m_nCount) * slojevi[sloj].broj;
                red->m_nElementCount = q;
                red->m_dUnitWeight = slojevi[sloj].tezina;
                red->m_dRectWeight = red->m_dUnitWeight * z.m_dRectArea * red->m_nCount * q;
                red->m_dNetWeight = red->m_dUnitWeight * z.m_dNetArea * red->m_nCount * q;
                red->m_nLayer = sloj;
                if (prviRed) red->m_strNote = napomenaReda;
                prviRed = false;
                red->m_sketch.SetGeometry(savijena ? profili[z.m_nSectionShape] : CGeometrijaSipke(),
                                          polarno);

                // After every row not coming after it: the rows are in order, so halve.
                int mesto = 0, kraj = poglavlje.m_rows.GetSize();
                while (mesto < kraj)
                {
                    const int sredina = (mesto + kraj) / 2;
                    if (RedPre(*red, *static_cast<const CRedSpecifikacijeMreze*>(poglavlje.m_rows[sredina])))
                        kraj = sredina;
                    else
                        mesto = sredina + 1;
                }
                poglavlje.m_rows.InsertAt(mesto, red);
                sumaPravougaona += red->m_dRectWeight;
                sumaNeto += red->m_dNetWeight;
            }
        }
    }

    if (sumaPravougaona > 0 || sumaNeto > 0)
    {
        auto* ukupno = new CRedSpecifikacijeMreze(bSecond);
        ukupno->m_dRectWeight = sumaPravougaona;
        ukupno->m_dNetWeight = sumaNeto;
        poglavlje.m_totalRows.Add(ukupno);
    }
}

void CCitacDokumenta::CitajPlanSecenjaIRekapitulacijuMreza(CTabela& planSecenja, CTabela& rekapitulacija,
                                                           const CId& idOplate, int bPerFormwork)
{
    planSecenja.m_chapters.RemoveAll();
    rekapitulacija.m_chapters.RemoveAll();
    if (!m_pDokument) return;

    const CId oplataPlana = idOplate;
    const int savijanje = m_pDokument->DajSavijanjeMrezUPreseku();
    const CPlanSecenja plan(CId(), m_pDokument->DajBoljiAliSporAlgZaPlanSec() ? 1 : 0, 0, 0, oplataPlana,
                            CId(), m_pManager->database());
    const int jedinstven = m_pDokument->GetJedinstvenPlanSecenjaMreza();
    const double u = m_pDokument->GetKolikoJeMetaraACADUnit();
    const std::vector<CPlanSecenjaOplate>& unosi = plan.GetArrOplata();
    int vrednost = 0;
    auto uFilteru = [&](const CId& id)
    { return !m_pOplateZaIzvestaj || m_pOplateZaIzvestaj->Lookup(id, vrednost); };
    // The entries whose cut sheets are laid out and counted.
    std::vector<bool> uzet(unosi.size(), true);
    for (size_t i = 0; i < unosi.size(); ++i)
    {
        const CId& id = unosi[i].GetId();
        if (id.IsNull()) continue;
        if (!uFilteru(id))
            uzet[i] = false;
        else
        {
            const TOtvoreno<const COplata> oplata = Otvori<COplata>(id);
            uzet[i] = oplata && oplata->GetKolicina() != 0;
        }
    }

    for (size_t i = 0; i < unosi.size(); ++i)
    {
        CPoglavlje& poglavlje = planSecenja.m_chapters[planSecenja.m_chapters.Add(CPoglavlje())];
        if (!uzet[i]) continue;
        poglavlje.m_strTitle = poglavlje.m_strName = unosi[i].GetNaziv();
        poglavlje.m_idSource = CId();
        for (const SPlanSecenjaMreze& vrsta : unosi[i].GetArrMreza())
        {
            CStrip& traka = poglavlje.m_strips[poglavlje.m_strips.Add(CStrip())];
            traka.m_strName = vrsta.strNaziv;
            traka.m_dWidth = vrsta.dB;
            traka.m_dLength = vrsta.dL;
            for (const CTablaIsecenaNaParcad& tabla : vrsta.aTable)
                traka.m_sketches[traka.m_sketches.Add(CKarikiranaMreza())].SetFromCutSheet(vrsta, tabla);
        }
    }

    CPoglavlje& rekap = rekapitulacija.m_chapters[rekapitulacija.m_chapters.Add(CPoglavlje())];
    CNizRedova& redovi = rekap.m_rows;
    bool upozoreno = false;
    for (size_t i = 0; i < unosi.size(); ++i)
    {
        std::vector<CId> oplate;
        if (jedinstven)
        {
            for (int j = 0; j < DajBrojOplata(); ++j)
                oplate.push_back(DajIdOplate(j));
        }
        else if (!unosi[i].GetId().IsNull())
            oplate.push_back(unosi[i].GetId());
        for (const CId& id : oplate)
        {
            if (!uFilteru(id)) continue;
            const TOtvoreno<const COplata> oplata = Otvori<COplata>(id);
            if (!oplata) continue;
            const int q = oplata->GetKolicina();
            if (bPerFormwork) rekap.m_strTitle = rekap.m_strName = oplata->GetNaziv();
            if (q <= 0) continue;
            const auto pozicije = Objekti(*oplata, 1);
            for (int ip = 0; pozicije && ip < pozicije->BrojElemenata(); ++ip)
            {
                const TOtvoreno<const CPozicijaMreze> p = Otvori<CPozicijaMreze>(pozicije->DajId(ip));
                if (!p) continue;
                const std::vector<SSloj> slojevi = Slojevi(*p);
                const double B = p->GetB(), L = p->GetL();
                auto cela = [&](const CTabla& t)
                { return t.IsCelaTabla() || t.IsKonturaCela(B / u, L / u, savijanje); };

                if (const auto uOsnovi = Entiteti(*p, 0))
                    for (int im = 0; im < uOsnovi->BrojElemenata(); ++im)
                    {
                        const TOtvoreno<const CMreza> m = Otvori<CMreza>(uOsnovi->DajId(im));
                        if (!m || !m->GetSpecifikacija()) continue;
                        const SNagib f = Nagib(*m, upozoreno);
                        const int strana = m->GetObostrano() ? 2 : 1;
                        for (int it = 0; it < m->GetArrTabli().GetSize(); ++it)
                        {
                            const CTabla& t = m->GetArrTabli()[it];
                            if (!cela(t)) continue;
                            const double a =
                                Povrsina(t.GetGeometrija(m->GetRefTablaR())) * u * u / (f.fB * f.fL);
                            DodajCele(redovi, bPerFormwork, slojevi, t.GetB() * u, t.GetL() * u, a,
                                      strana * q);
                        }
                    }
                if (const auto uPreseku = Entiteti(*p, 1))
                    for (int im = 0; im < uPreseku->BrojElemenata(); ++im)
                    {
                        const TOtvoreno<const CMrezaUPreseku> m = Otvori<CMrezaUPreseku>(uPreseku->DajId(im));
                        if (!m) continue;
                        for (int it = 0; it < m->GetArrayTabli().GetSize(); ++it)
                        {
                            const CTabla& t = m->GetArrayTabli()[it];
                            if (!cela(t)) continue;
                            const double b = t.GetB() * u, l = t.GetL() * u;
                            DodajCele(redovi, bPerFormwork, slojevi, b, l, b * l, q);
                        }
                    }
                DodajCele(redovi, bPerFormwork, slojevi, B, L, B * L, p->GetDodataKolicina() * q);
            }
        }
    }

    for (size_t i = 0; i < unosi.size(); ++i)
    {
        if (!uzet[i]) continue;
        for (const SPlanSecenjaMreze& vrsta : unosi[i].GetArrMreza())
        {
            int d = 0;
            double neto = 0, pravougaona = 0;
            for (const CTablaIsecenaNaParcad& tabla : vrsta.aTable)
            {
                d += tabla.GetBrojTabli();
                const OCArray<CPovrsina2dSDuzimaSavijanja>& parcad = tabla.DajNizIsecenihParcadi();
                for (int k = 0; k < parcad.GetSize(); ++k)
                {
                    const CPovrsina2d& oblik = parcad[k].DajPovrsinu2d();
                    const CGabarit2d g = oblik.GetGabarit();
                    const double puta = tabla.GetBrojTabli() * u * u * vrsta.dTezina;
                    neto += Povrsina(oblik) * puta;
                    pravougaona += (g.GetMaxTeme().GetX() - g.GetMinTeme().GetX()) *
                                   (g.GetMaxTeme().GetY() - g.GetMinTeme().GetY()) * puta;
                }
            }
            DodajURekapitulaciju(redovi, bPerFormwork, vrsta.strNaziv, vrsta.dB, vrsta.dL, vrsta.dTezina, d,
                                 vrsta.dL * vrsta.dB * vrsta.dTezina * d, neto, pravougaona, vrsta.nKljuc);
        }
    }

    for (int i = redovi.GetSize() - 1; i >= 0; --i)
        if (static_cast<const CRedRekapitulacijeMreze*>(redovi[i])->m_nCount == 0) redovi.RemoveAt(i);

    // Exchange sort by key, each exchange by copies.
    auto kljuc = [&redovi](int i)
    { return static_cast<const CRedRekapitulacijeMreze*>(redovi[i])->m_dSortKey; };
    for (int i = 0; i < redovi.GetSize(); ++i)
        for (int j = i + 1; j < redovi.GetSize(); ++j)
            if (kljuc(j) < kljuc(i))
            {
                ARed* naI = redovi[j]->Clone();
                ARed* naJ = redovi[i]->Clone();
                redovi.RemoveAt(i);
                redovi.InsertAt(i, naI);
                redovi.RemoveAt(j);
                redovi.InsertAt(j, naJ);
            }

    if (redovi.GetSize())
    {
        CRedRekapitulacijeMreze* ukupno =
            bPerFormwork ? new CRedRekapitulacijeMrezePoOpl : new CRedRekapitulacijeMreze;
        for (int i = 0; i < redovi.GetSize(); ++i)
        {
            const auto* r = static_cast<const CRedRekapitulacijeMreze*>(redovi[i]);
            ukupno->m_dWholeWeight += r->m_dWholeWeight;
            ukupno->m_dNetWeight += r->m_dNetWeight;
            ukupno->m_dRectWeight += r->m_dRectWeight;
        }
        rekap.m_totalRows.Add(ukupno);
    }
}
