// The stirrup series of an imported beam as constant series in longitudinal section under stirrup
// positions, planned beside the beam's bars.
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "importcmds/convert/OplataZaImport.h"
#include "importcmds/convert/PozicijaUvoza.h"
#include "importcmds/convert/SerijeUzengija.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "settings/AcadLayers.h"
#include "settings/EntityDrawSettings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace
{
// The row step of the dimension lines of series in longitudinal section at drawing scale 1,
// paper metres: twice the larger end symbol plus the largest of stop, gap and label height.
double KorakKotnihLinija()
{
    const CEntPrDataSet_SerijaBazna& serija = gEntDrawSett.getR().m_SerijaUPoduznomPreseku;
    const double simbol =
        std::max(serija.m_KotnaLinija.m_dVelicinaSimbola, serija.m_LinijaSerije.m_dVelicinaSimbola);
    const double razmak = std::max({serija.m_LinijaSerije.m_dVelicinaGranicnika,
                                    serija.m_KotnaLinija.m_dZazor, serija.m_TekstKote.VisinaKote()});
    return 2.0 * (simbol + razmak);
}

// The series line along the exported line L (drawing units) with normal n; false when refused or
// when L gives no shape (empty, or several segments without a first arc for the circle).
bool OblikLinije(CLinijaSerije& linija, CPoliLinija3d const& L, CVektor const& n, double v, CToler const& tol)
{
    if (L.BrojSegmenata() == 0) return false;
    CDuz duz;
    CLuk luk;
    const bool prvaDuz = L.GetSegment(0, duz, luk, tol) == ASegment3d::SG_DUZ3D;
    if (L.BrojSegmenata() == 1)
    {
        if (prvaDuz) return linija.SetDuz(duz, n, tol) != 0;
        if (!linija.SetLuk(luk, tol)) return false;
        if (linija.MozeImatiObaStanjaRadijalnosti(CToler::gDefltTol)) linija.SetRadijalno(1, v, tol, 0);
        return true;
    }
    if (prvaDuz) return false;
    return linija.SetKrug(luk.GetCentar(), luk.GetTeme1(), n, tol) != 0;
}
} // namespace

void PodelaSerijeUzengija(CArray<double> const& duzine, double duzinaLinije, CArray<double, double>& podela)
{
    podela.RemoveAll();
    if (duzinaLinije <= 0) return;
    double zbir = 0.0;
    // The last length ends the line: its end is no division.
    for (int i = 0; i + 1 < duzine.GetSize(); ++i)
    {
        zbir += duzine[i];
        const double t = zbir / duzinaLinije;
        if (t >= 1.0) break;
        if (t > 0.0) podela.Add(t);
    }
}

double ParametarKotneLinije(int strana, double odstojanje, double h, double s, bool prviLuk, double radijus,
                            CToler const& tol)
{
    double K = strana > 0 ? strana * h + odstojanje * s : strana * h - odstojanje * s;
    // Inside an arc a line past the centre goes halfway to it.
    if (prviLuk && strana <= 0 && 10.0 * tol.GetTackaToler() > radijus + K) K = -0.5 * radijus;
    return K;
}

bool CPodaciZaImport::MaterijalizujSerijeUzengija(CId const& oplata, CTransform const& T, CToler const& tol,
                                                  CPlanKreiranja& plan) const
{
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    if (!dok) return false;
    const double metara = dok->GetKolikoJeMetaraACADUnit() > 0 ? dok->GetKolikoJeMetaraACADUnit() : 1.0;
    const double s = T.GetScale();
    const double h = KorakKotnihLinija() * s * dok->GetRazmera();
    const CString stil = dok->GetStilKoteR().DajDefaultNazivStila(2, 0);
    const CPropis& propis = dok->GetPropis();
    mgr.closeobj(dok);

    TOtvoreno<const COplata> o{mgr, oplata};
    if (!o) return false;
    const double v = ASerija::VertGabKote(1, 1.0);
    CToler radna(CToler::gDefltTol);
    radna.SetTackaToler(0.005 / metara);
    const CId lejer(StandardniLejerId(eslGrafika));
    // The stirrup positions this call planned, for series of one shape.
    TPlaniranePozicije planirane;

    for (int u = 0; u < m_nizSerijaUzengija.GetSize(); ++u)
    {
        const CSerijaUzengijaZaExport& serija = m_nizSerijaUzengija[u];
        CString celik, oblArm;
        NadjiCelikIOblikovanje(serija.m_dPrecnik, serija.m_dCelik, celik, oblArm);
        if (celik.IsEmpty() || oblArm.IsEmpty() || !propis.GetCelik(celik)) continue;

        // The series line.
        CPoliLinija3d L(serija.m_linijaSerije, tol);
        L.Transformisi(T);
        const CVektor n = SlikaVektora(T, CVektor::zVektor).Normal(tol);
        CLinijaSerije linija;
        if (!OblikLinije(linija, L, n, v, tol)) continue;
        CDuz prvaDuz;
        CLuk prviLuk;
        const bool luk = L.GetSegment(0, prvaDuz, prviLuk, tol) != ASegment3d::SG_DUZ3D;

        const CPoliLinija3d oblik(serija.m_oblikUzengije, tol);
        const CGabarit& g = oblik.GetGabarit();
        const double sirina = oblik.BrojSegmenata() > 0 ? g.GetMaxTeme().GetX() - g.GetMinTeme().GetX() : 0.0;
        const double visina = sirina - 2 * serija.m_dPrecnik > 0.02 ? sirina - 2 * serija.m_dPrecnik : sirina;
        if (!linija.SetDuzinaVisine(visina * s, eKonstSerijaUPoduznomPreseku, tol)) continue;
        linija.SetUgao(std::numbers::pi / 2, v, tol, 1);

        // The file's segment lengths are metres along the line; the division takes parameters.
        CArray<double, double> podela;
        PodelaSerijeUzengija(serija.m_nizDuzinaSegmenata, linija.GetPoli3d().Duzina() / s, podela);
        linija.NapraviPodeluSegmenata(podela, tol);
        for (int j = 0; j < linija.GetSegmenteLS().GetSize() && j < serija.m_nizBrojKomada.GetSize(); ++j)
        {
            linija.SetBrojKomadaNaSegmentu(j, serija.m_nizBrojKomada[j]);
            linija.SetRazmakNaSegmentu(j, linija.GetSegmenteLS()[j].GetRazmak());
        }
        linija.SetParamKL2(ParametarKotneLinije(serija.m_nStrana, serija.m_dOdstojanje, h, s, luk,
                                                luk ? prviLuk.GetRadius() : 0.0, tol));
        linija.SetUodnosuNaLS(serija.m_nStrana < 0 ? 1 : 0);
        for (int j = 0; j < linija.GetSegmenteLS().GetSize(); ++j)
            linija.SetPodatkeMedjukoteSegmenta(j, 0.5, 0);

        // The stirrup shape: a hoop as a circle, else its polyline in the canonical position.
        CPoliLinija3d Sh = oblik;
        CTransform skala;
        skala.Skaliraj(CTacka::origin, s);
        Sh.Transformisi(skala);
        if (Sh.BrojSegmenata() == 0) continue;
        CTransform C;
        CGeometrijaSipke geometrija;
        if (serija.m_bKruzna)
        {
            CDuz d;
            CLuk k;
            // A hoop's radius is its first arc's.
            if (Sh.GetSegment(0, d, k, tol) == ASegment3d::SG_DUZ3D) continue;
            const double r = k.GetRadius();
            const double preklop = std::min(30 * serija.m_dPrecnik * s, 0.8 * 2 * std::numbers::pi * r);
            if (!geometrija.SetKrug(CTacka::origin, CTacka(r, 0, 0), preklop, CVektor::zVektor)) continue;
        }
        else
        {
            Sh.GetTransformacijuUkanonskiPolozaj(C, CToler::gDefltTol, nullptr);
            CPoliLinija3d Shc = Sh;
            Shc.Transformisi(C);
            geometrija.SetPoliLinija3d(Shc, CToler::gDefltTol);
        }
        CTransform Ci = C;
        if (!Ci.InvertujTransformaciju()) continue;

        auto pozicija = std::make_unique<CPozicijaSipke>();
        pozicija->SetTipKuke(1, etkKuka);
        pozicija->SetTipKuke(2, etkKuka);
        pozicija->SetGeometrijuSipke(geometrija);
        pozicija->SetRedniBr(1);
        CTransform stvoriteljska;
        stvoriteljska.Rotiraj(CTacka::origin, CVektor::zVektor, std::numbers::pi / 2);
        stvoriteljska.DodajTransform(Ci);
        pozicija->SetStvoriteljskuTr(stvoriteljska);
        pozicija->SetUzengija(1);
        pozicija->SetStrCelik(celik);
        pozicija->SetStrOblArm(oblArm);

        // An equal position of the drawing or of this call, else a new one while numbers last.
        SMestoPozicije mesto;
        if (!SmestiPoziciju(mgr, *o, oplata, radna, std::move(pozicija), planirane, plan, mesto)) continue;

        auto ks = std::make_unique<CKonstSerijaUpoduznomPreseku>();
        ks->SetLinijaSerije(linija);
        ks->SetSpecifikacija(1);
        ks->SetObostrano(0);
        ks->SetKomentar(CString());
        ks->SetStilKotiranja(stil);
        ks->SetCrtajKotnuLiniju(1);
        const CVektor x1 = SlikaVektora(Ci, CVektor::xVektor), z1 = SlikaVektora(Ci, CVektor::zVektor);
        double a = CVektor::UgaoRef(CVektor::xVektor, x1, CVektor::zVektor);
        if (a > std::numbers::pi) a -= 2 * std::numbers::pi;
        if (a < -std::numbers::pi) a += 2 * std::numbers::pi;
        if (z1.GetZ() < 0)
            ks->SetUgao(std::numbers::pi / 2 - a);
        else
        {
            ks->SetUgao(a - std::numbers::pi / 2);
            ks->SetOkoYose(1);
        }
        DodajUPoziciju(plan, mesto, 1, std::move(ks), lejer);
    }
    return true;
}
