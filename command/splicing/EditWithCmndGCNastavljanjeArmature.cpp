/*
 * Paints what a splicing would give for a single bar, a constant series or a variable series, the
 * branch being chosen in Draw from the dialog's flags. A bar's parts are read ready-made from the
 * dialog's record. For a series the splicing routines are run in memory, and the arrays they fill
 * belong to SVlasnik objects that delete the contents when their block ends. Series are drawn
 * under an identity transform that is put back on leaving. Along the way m_nacrtano collects what
 * was drawn, starting empty at each Draw, and DrawEx adds a notice when the dialog reports invalid
 * values.
 */
#include "command/splicing/EditWithCmndGCNastavljanjeArmature.h"

#include "command/core/PripremaPregleda.h"
#include "command/splicing/DlgNastavljanjeArmature.h"
#include "command/splicing/NastavljanjeArmature.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Duz.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/EntityDrawSettings.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace
{
using G = CEditWithCmndGCNastavljanjeArmature;

const CToler& Tol()
{
    return CToler::gDefltTol;
}

// Owns what a dry run hands back, deleting it on every path.
template <class T> struct SVlasnik
{
    // Handed by address to the splicing routines, which fill it; from then on the pointers belong
    // to this object and nobody else may delete them.
    OCArray<T*> niz;
    SVlasnik() = default;
    // Copying is barred because two owners of the same pointers would delete them twice.
    SVlasnik(const SVlasnik&) = delete;
    SVlasnik& operator=(const SVlasnik&) = delete;
    ~SVlasnik()
    {
        for (int i = 0; i < niz.GetSize(); i++)
            delete niz[i];
    }
    // An index out of range, -1 included, gives null instead of failing, so callers can pass an
    // unchecked class index and test only the result.
    T* operator[](int i) const { return i >= 0 && i < niz.GetSize() ? niz[i] : nullptr; }
};

// The context's mapping with an identity transform while it lives.
class CJedinicnoPreslikavanje
{
public:
    explicit CJedinicnoPreslikavanje(CCmndGfxContext* gc) : m_gc(gc), m_stari(gc->GetMapping2d3d())
    {
        // Starts from a copy of the current mapping, so only the transform is replaced and the
        // other settings stay in force.
        CMapping2d3d jedinicno = m_stari;
        CTransform J;
        J.SetJed();
        jedinicno.SetTransform(J);
        gc->SetMapping2d3d(jedinicno);
    }
    // Restoring in the destructor covers the early returns of the two series functions as well;
    // without it, later drawing would keep the identity transform.
    ~CJedinicnoPreslikavanje() { m_gc->SetMapping2d3d(m_stari); }
    CJedinicnoPreslikavanje(const CJedinicnoPreslikavanje&) = delete;
    CJedinicnoPreslikavanje& operator=(const CJedinicnoPreslikavanje&) = delete;

private:
    CCmndGfxContext* m_gc;
    CMapping2d3d m_stari;
};

// The bars along the series' line.
int BrojSipki(const ASerija& serija)
{
    OCArray<CDuz> sipke;
    serija.GetReprezente(1, 0.5, 0.5, 0.5, sipke, Tol());
    return sipke.GetSize();
}

// The bars of a series built in memory, from its built position (the series has no parent to
// take them from), in the pen the series left selected.
void CrtajSipke(CCmndGfxContext* gc, const CKonstSerijaUosnovi& serija, const APozicijaSipke* pozicija)
{
    if (!pozicija) return;
    // The count is taken once, as BrojSipki collects the series' representatives anew on every
    // call.
    for (int k = 0, n = BrojSipki(serija); k < n; k++)
        gc->Polyline3d(serija.GetGeometrijuSimbolaSipke(k, nullptr, pozicija, 0, -1, -1, 0, 0),
                       CGfxContext::Plain);
}

// The variable counterpart: the bars differ along the series, so the position computes their
// shapes in one call from the series' line, region and parameters, rather than one by index.
void CrtajSipke(CCmndGfxContext* gc, const CPromSerijaUosnovi& serija, const CVarPozicijaSipke* pozicija)
{
    if (!pozicija) return;
    OCArray<CPoliLinija3d> sipke;
    pozicija->GetIzracunateGeometrijeSipki(sipke, 1, serija.GetOkoXose(), serija.GetOkoYose(), nullptr, 0.0,
                                           serija.GetParamLS(), Tol(), 0, &serija.GetLinijaSerije(),
                                           &serija.GetOblastSerije(), false, nullptr);
    for (int k = 0; k < sipke.GetSize(); k++)
        gc->Polyline3d(sipke[k], CGfxContext::Plain);
}

// Draws each series built in memory, series j with the built position of class klase[j], and
// records it.
template <class Podaci, class Serija, class Pozicija>
void CrtajUgradjene(CCmndGfxContext* gc, const SVlasnik<Serija>& serije, const SVlasnik<Pozicija>& pozicije,
                    const CArray<int, int>& klase, std::vector<G::SSerija>& zapis)
{
    // Known at compile time, so the m_pVarRoditelj line below is compiled only for variable series
    // and the constant series' data needs no such member.
    constexpr bool promenljiva = std::is_same_v<Pozicija, CVarPozicijaSipke>;
    for (int j = 0; j < serije.niz.GetSize(); j++)
    {
        // With klase = {0, 0, 1}, series 0 and 1 share position 0 and series 2 takes position 1. A
        // series without an entry gets a null position: it is still drawn and recorded, with
        // position number 0, but without the bars from CrtajSipke.
        const Pozicija* pozicija = j < klase.GetSize() ? pozicije[klase[j]] : nullptr;
        Podaci podaci;
        podaci.m_pPozicija = pozicija;
        if constexpr (promenljiva) podaci.m_pVarRoditelj = pozicija;
        podaci.m_nRedniBrojPozicije = pozicija ? pozicija->GetRedniBroj() : 0;
        // Has to come before CrtajSipke, which selects no pen of its own and draws with the one
        // left here.
        serije[j]->CrtajSeUdijalogu(gc, podaci);
        CrtajSipke(gc, *serije[j], pozicija);
        zapis.push_back({promenljiva, podaci.m_nRedniBrojPozicije, 0, BrojSipki(*serije[j])});
    }
}

bool NavojIliSpojnica(int kuka)
{
    return kuka == etkNavoj || kuka == etkSpojnica;
}
} // namespace

CEditWithCmndGCNastavljanjeArmature::CEditWithCmndGCNastavljanjeArmature()
{
    // The document is opened just to read its scale and closed at once; when none can be opened,
    // the base class keeps the scale it had.
    CBaseManager mgr(nullptr, etlLevel1);
    if (CDokument* d = CDokument::getR(mgr))
    {
        SetRazmera(d->GetRazmera());
        mgr.closeobj(d);
    }
}

void CEditWithCmndGCNastavljanjeArmature::PreDraw()
{
    gfnPripremaPregleda(GetGC());
}

// Returns the untranslated text; DrawEx passes it through the translator. A 3 in either result
// outranks the error code: (3, 0, -8) gives the text about the series, while (1, 0, -8) gives the
// one about triple overlap. Unlisted codes fall to the general text.
const wchar_t* CEditWithCmndGCNastavljanjeArmature::TekstObavestenja(int rezultat, int rezultat2, int greska)
{
    if (rezultat == 3 || rezultat2 == 3) return L"Serija se ne moze podeliti.";
    switch (greska)
    {
    case -10:
    case -5:
        return L"Predugacki pocetni ili krajnji deo sipke.";
    case -9:
        return L"Sipka se ne moze podeliti na najvecem segmentu.";
    case -8:
        return L"Za ovaj nacin podele dobija se trostruko preklapanje sipki.";
    case -6:
        return L"Prevelika je duzina preklopa za neku od sipki.";
    default:
        return L"Promenjena geometrija je neispravna";
    }
}

void CEditWithCmndGCNastavljanjeArmature::DrawEx()
{
    if (!m_pDijalog || IsSimulateDraw() || m_pDijalog->Ispravno()) return;
    const CDlgNastavljanjeArmature& d = *m_pDijalog;
    Obavestenje(CString(gPyLang.Do(TekstObavestenja(d.m_nRezultat, d.m_nRezultat2, d.m_nGreska))), 1);
}

void CEditWithCmndGCNastavljanjeArmature::Draw()
{
    // Cleared before the checks below, so a paint that draws nothing leaves an empty record and
    // not that of the previous paint.
    m_nacrtano = SNacrtano();
    if (!m_pDijalog || !GetGC()) return;
    // The variable flag is tested first, so it decides even if m_bEntitetSerija is set too.
    if (m_pDijalog->m_bPromenljiva)
        CrtajPromenljivu();
    else if (m_pDijalog->m_bEntitetSerija)
        CrtajKonstantnuSeriju();
    else
        CrtajSipku();
}

void CEditWithCmndGCNastavljanjeArmature::NacrtajSipku(const CGeometrijaSipke& g, int kuka1, int kuka2,
                                                       int pokazivac1, int pokazivac2, double duzina)
{
    const CPodaciZaDlgNastavljanjeArm& P = m_pDijalog->m_podaci;
    const double mpu = m_pDijalog->m_dMetaraPoJedinici;
    const bool ugradjena = duzina > 0;
    // Ties the steel's sizes to the length of what is shown, so they stay in proportion to the
    // bar. Parts are passed with duzina 0 and take the length of the whole bar, which gives them
    // one common scale however short they are.
    const double k = (ugradjena ? duzina : P.m_geomSipke.Duzina()) / 300;
    const COblikovanjeArmatureItem item = m_pDijalog->m_propis.GetOblArm(P.m_strCelik, P.m_strOblArm);
    const auto& boje = gEntDrawSett.getR().m_Sipka.m_Boja;
    CCrtezSipke crtez;
    crtez.m_pGeometrija = &g;
    crtez.m_dRazmera = ugradjena ? 50 * k : 50;
    crtez.m_eZavrsetakPocetka = kuka1;
    crtez.m_eZavrsetakKraja = kuka2;
    crtez.m_ePokazivacPocetka = pokazivac1;
    crtez.m_ePokazivacKraja = pokazivac2;
    // Dividing by metres per unit turns the standard's sizes into drawing units, then k enlarges
    // them. For a 600 unit bar k is 2, so at 0.01 m per unit a diameter of 0.012 m gives a radius
    // of 0.012 / 2 / 0.01 * 2 = 1.2 units. Stirrups take their own bend, hook length and hook
    // angle from the same item.
    crtez.m_dPoluprecnikSavijanja = (P.m_bUzengija ? item.GetR3() : item.GetR2()) / 2 / mpu * k;
    crtez.m_dPoluprecnikSipke = item.GetPrecnik() / 2 / mpu * k;
    crtez.m_dDuzinaKuke = (P.m_bUzengija ? item.GetL2() : item.GetL1()) / mpu * k;
    crtez.m_dUgaoKuke = P.m_bUzengija ? item.GetAlfa_u() : item.GetAlfa();
    crtez.PostaviOlovku(P.m_bUzengija ? boje.m_nBojaUzengije : boje.m_nBojaSipke);
    crtez.m_bojaPokazivaca = (int)AcedGetRGB(boje.m_PokazivacSipke.m_nBoja);
    crtez.m_bPokazivacUSvojojBoji = boje.m_PokazivacSipke.m_bSopstvenaBoja;
    crtez.Crtaj(GetGC());
    // The geometry belongs to the caller and may be gone after the call, so the recorded drawing
    // must not keep pointing to it. A copy goes into geometrije at the same index as the drawing
    // in sipke.
    crtez.m_pGeometrija = nullptr;
    m_nacrtano.sipke.push_back(crtez);
    m_nacrtano.geometrije.push_back(g);
}

void CEditWithCmndGCNastavljanjeArmature::NacrtajMarker(const CPoliLinija3d& poli)
{
    if (poli.BrojCvorova() == 0) return;
    CCmndGfxContext* gc = GetGC();
    // Uses the mapping in force at the moment of the call, so in the series functions the marker
    // must be drawn while the identity transform is still set.
    const CTacka2d t = gc->GetMapping2d3d().ToDrawing2d(poli.GetCvor(0));
    if (CDC* dc = gc->GetSafeDC())
    {
        // Painted straight on the device context, in device coordinates; the context obtained by
        // GetSafeDC has to be given back by ReleaseSafeDC.
        ASerija::KruzniMarker(dc, gc->ToDevice(t), ASerija::m_nMarkerR, 0, kBojaMarkera);
        gc->ReleaseSafeDC();
    }
    m_nacrtano.marker = 1;
    m_nacrtano.tackaMarkera = gc->ToDisplayDevice(t);
}

void CEditWithCmndGCNastavljanjeArmature::CrtajSipku()
{
    const CDlgNastavljanjeArmature& d = *m_pDijalog;
    const CPodaciZaDlgNastavljanjeArm& P = d.m_podaci;
    const CPoliLinija3d& poli = P.m_geomSipke.GetPoliLinija3d();
    if (poli.BrojCvorova() == 0) return;
    const int n = P.m_geomDelova.GetSize();
    // Parts are shown only for a valid division with a result other than 4 and at least one part;
    // otherwise the bar appears whole, with its own hooks and pointers.
    if (d.Ispravno() && d.m_nRezultat != 4 && n > 0)
    {
        for (int i = 0; i < n; i++)
        {
            // The hook arrays may be shorter than the list of parts; a missing entry counts as 0.
            const int k1 = i < P.m_kukePocetka.GetSize() ? P.m_kukePocetka[i] : 0;
            const int k2 = i < P.m_kukeKraja.GetSize() ? P.m_kukeKraja[i] : 0;
            // The two outer ends keep the bar's own pointers. At a joint, a free end gets the
            // splice pointer and a threaded end gets tpPrvaSpojnica, but only on the side where a
            // part ends. Of two parts joined by thread, part 0 therefore carries the coupler mark
            // at its end and part 1 nothing at its start, so the joint is not marked twice.
            const int p1 = i == 0              ? P.m_tipPokazivacaPocetka
                           : k1 == etkSlobodan ? P.m_tipPokazivacaNastavka
                                               : 0;
            const int p2 = i == n - 1          ? P.m_tipPokazivacaKraja
                           : k2 == etkSlobodan ? P.m_tipPokazivacaNastavka
                           : k2 == etkNavoj    ? tpPrvaSpojnica
                                               : 0;
            // Works on a copy because the record is read-only here. The part is first moved to its
            // place within the bar and then along with the bar; swapping the two transforms would
            // misplace it whenever they do not commute.
            CGeometrijaSipke deo = P.m_geomDelova[i];
            if (i < P.m_trDelova.GetSize()) deo.Transformisi(P.m_trDelova[i]);
            deo.Transformisi(P.m_trSipke);
            NacrtajSipku(deo, k1, k2, p1, p2, 0);
        }
    }
    else
        NacrtajSipku(P.m_geomSipke, P.m_tipKukePocetka, P.m_tipKukeKraja, P.m_tipPokazivacaPocetka,
                     P.m_tipPokazivacaKraja, 0);
    NacrtajMarker(poli);
}

void CEditWithCmndGCNastavljanjeArmature::CrtajKonstantnuSeriju()
{
    const CPodaciZaDlgNastavljanjeArm& P = m_pDijalog->m_podaci;
    CCmndGfxContext* gc = GetGC();
    const CJedinicnoPreslikavanje jedinicno(gc);
    CPoliLinija3d simbol;
    {
        // The series is open only within this block; it must be closed before the splicing
        // routines below get the same entity id.
        CBaseManager mgr(nullptr, etlLevel1);
        auto* serija = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(P.m_idEntiteta));
        if (!serija)
        {
            mgr.closeent(serija);
            return;
        }
        auto* pozicija = dynamic_cast<APozicijaSipke*>(mgr.getobjR(serija->GetParent()));
        // Kept by value for the marker, which is drawn after the series has been closed.
        simbol = serija->GetGeometrijuSimbolaSipke(0, nullptr, pozicija, 0, -1, -1, 0, 0);
        // With no parts in either list there is nothing to build, so the existing series is drawn
        // and recorded with postojeci 1.
        if (P.m_geomDelova.GetSize() == 0 && P.m_geomDelova2.GetSize() == 0)
        {
            CPodaciZaDCCrtanjeKSO podaci;
            podaci.m_pPozicija = pozicija;
            podaci.m_idPozicije = serija->GetParent();
            podaci.m_nRedniBrojPozicije = pozicija ? pozicija->GetRedniBroj() : 0;
            podaci.m_bPostojeciObjekat = 1;
            serija->CrtajSeUdijalogu(gc, podaci);
            m_nacrtano.serije.push_back({0, podaci.m_nRedniBrojPozicije, 1, BrojSipki(*serija)});
            mgr.closeobj(pozicija);
            mgr.closeent(serija);
            NacrtajMarker(simbol);
            return;
        }
        mgr.closeobj(pozicija);
        mgr.closeent(serija);
    }

    CArray<int, int> reprezenti, mapa;
    // mapa serves twice: the splicing routine groups the parts into positions by it, and the
    // drawing later uses it to find the position of a built series.
    P.OdrediBrojNovihPozicija(P.m_geomDelova2.GetSize() > 0, reprezenti, mapa);
    OCArray<CId> noveSerije, novePozicije;
    SVlasnik<CPozicijaSipke> pozicije;
    SVlasnik<CKonstSerijaUosnovi> serije;
    CId idPozicije = P.m_idPozicije;
    int greska = 0;
    const int nacin = P.m_eNacinNastavljanja;
    // Methods 2, 5, 6 and 7 go to the zigzag routine, the others to the plain one. Both fill the
    // same two arrays, but their arguments come in a different order.
    const bool cikCak = nacin == 2 || nacin == 5 || nacin == 6 || nacin == 7;
    const int r = cikCak ? CNastavljanjeArmature::SeckanjeSerijeZaNastavljanjeCikCak(
                               P.m_idEntiteta, P, noveSerije, novePozicije, idPozicije, reprezenti, mapa,
                               greska, &pozicije.niz, &serije.niz, 1)
                         : CNastavljanjeArmature::SeckanjeSerijeZaNastavljanje(
                               P.m_idEntiteta, P, greska, idPozicije, noveSerije, novePozicije, reprezenti,
                               mapa, &pozicije.niz, &serije.niz, 1);
    // If the routine fails, just the marker is painted, and whatever it left in the arrays is
    // still deleted on return.
    if (r)
    {
        // The series come in the order of the parts, each of its part's position.
        CrtajUgradjene<CPodaciZaDCCrtanjeKSO>(gc, serije, pozicije, mapa, m_nacrtano.serije);
    }
    NacrtajMarker(simbol);
}

void CEditWithCmndGCNastavljanjeArmature::CrtajPromenljivu()
{
    const CPodaciZaDlgNastavljanjeArm& P = m_pDijalog->m_podaci;
    CCmndGfxContext* gc = GetGC();
    const CJedinicnoPreslikavanje jedinicno(gc);
    CPoliLinija3d reprezent;
    CTransform T;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        auto* serija = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(P.m_idEntiteta));
        auto* pozicija =
            serija ? dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(serija->GetParent())) : nullptr;
        // Here a position is required too, unlike for a constant series, which is drawn even when
        // its position is null.
        if (!serija || !pozicija)
        {
            mgr.closeobj(pozicija);
            mgr.closeent(serija);
            return;
        }
        double osnovni = 0;
        serija->GetReprezentaNaParam(reprezent, osnovni, Tol());
        // Read while the series is open, since both builds below need it after the series is
        // closed.
        T = serija->GetTransformSkal();
        const bool bezDelova = P.m_potrebneKonstSerije.GetSize() == 0 &&
                               P.m_potrebnePromSerije.GetSize() == 0 &&
                               P.m_potrebneKonstSerije2.GetSize() == 0;
        if (bezDelova)
        {
            CPodaciZaDCCrtanjePSO podaci;
            podaci.m_pPozicija = pozicija;
            podaci.m_pVarRoditelj = pozicija;
            podaci.m_idPozicije = serija->GetParent();
            podaci.m_nRedniBrojPozicije = pozicija->GetRedniBroj();
            podaci.m_bPostojeciObjekat = 1;
            serija->CrtajSeUdijalogu(gc, podaci);
            m_nacrtano.serije.push_back({1, podaci.m_nRedniBrojPozicije, 1, BrojSipki(*serija)});
        }
        mgr.closeobj(pozicija);
        mgr.closeent(serija);
        // Returns only after both objects are closed; the flag carries the decision past the
        // closing calls.
        if (bezDelova)
        {
            NacrtajMarker(reprezent);
            return;
        }
    }

    // Variable and constant results are built separately, so a regrouping that yields both kinds
    // draws both, and a failure of one build does not stop the other.
    if (P.m_potrebnePromSerije.GetSize() > 0)
    {
        CArray<int, int> reprezenti, mapa, indeksi;
        CArray<CTransform, const CTransform&> transformacije;
        P.OdrediBrojNovihPromenljivihPozicij(reprezenti, mapa, transformacije, Tol());
        SVlasnik<CVarPozicijaSipke> pozicije;
        SVlasnik<CPromSerijaUosnovi> serije;
        OCArray<CId> nove, idPozicija;
        int greska = 0;
        if (P.NapraviPromSerije(P.m_idEntiteta, 0, greska, nove, idPozicija, reprezenti, mapa, transformacije,
                                T, &pozicije.niz, &serije.niz, &indeksi, 0, 1))
        {
            CrtajUgradjene<CPodaciZaDCCrtanjePSO>(gc, serije, pozicije, indeksi, m_nacrtano.serije);
        }
    }

    CArray<int, int> reprezentiK, mapaK;
    const bool imaKonst = P.m_potrebneKonstSerije.GetSize() > 0 || P.m_potrebneKonstSerije2.GetSize() > 0;
    // The grouping is worked out only when some constant series is needed, and must yield at least
    // one position before anything is built.
    if (imaKonst && P.OdrediBrojNovihPozKonstSerijaOdPromSerije(reprezentiK, mapaK) > 0)
    {
        SVlasnik<CPozicijaSipke> pozicije;
        SVlasnik<CKonstSerijaUosnovi> serije;
        SVlasnik<CSipka> sipke;
        CArray<int, int> indeksi;
        OCArray<CId> nove, idPozicija;
        int greska = 0;
        if (P.NapraviKonstSerijeOdPromenljivih(P.m_idEntiteta, greska, idPozicija, reprezentiK, mapaK, T,
                                               nove, &pozicije.niz, &serije.niz, &indeksi, &sipke.niz, 0, 1))
        {
            // The class indexes: the series' first, then the single bars'.
            const int brojSerija = serije.niz.GetSize();
            CrtajUgradjene<CPodaciZaDCCrtanjeKSO>(gc, serije, pozicije, indeksi, m_nacrtano.serije);
            const int kuka = P.m_tipKukeNastavka, pokazivac = P.m_tipPokazivacaNastavka;
            for (int k = 0; k < sipke.niz.GetSize(); k++)
            {
                // With 2 series and 3 single bars, indeksi holds 5 entries and bar 1 reads entry
                // 3. A missing entry becomes -1, for which pozicije returns null, and the bar is
                // skipped.
                const int c = brojSerija + k < indeksi.GetSize() ? indeksi[brojSerija + k] : -1;
                const CPozicijaSipke* pozicija = pozicije[c];
                if (!pozicija) continue;
                // Bar k is matched with entry k of m_potrebneKonstSerije2; bars past the end of
                // that list get 0 for both end flags.
                const bool naKraju = k < P.m_potrebneKonstSerije2.GetSize();
                const int kraj1 = naKraju ? P.m_potrebneKonstSerije2[k].m_nKraj1 : 0;
                const int kraj2 = naKraju ? P.m_potrebneKonstSerije2[k].m_nKraj2 : 0;
                // A start with no end flag stays bare under a thread or coupler hook. At the other
                // end the flag is tested first, then the hook type: with etkNavoj, kraj1 = 1 and
                // kraj2 = 0, the start gets the splice pointer and the end tpPrvaSpojnica.
                const int p1 = !kraj1 && NavojIliSpojnica(kuka) ? 0 : pokazivac;
                const int p2 = kraj2                 ? pokazivac
                               : kuka == etkNavoj    ? tpPrvaSpojnica
                               : kuka == etkSpojnica ? 0
                                                     : pokazivac;
                CGeometrijaSipke g = pozicija->GetGeometrijuSipke();
                g.Transformisi(sipke[k]->GetTransform());
                // The position's shape is shared by the bars of its class, so a copy is moved by
                // this bar's own transform. Passing the copy's length makes NacrtajSipku scale by
                // this bar and not by the record's.
                NacrtajSipku(g, pozicija->GetTipKuke(1), pozicija->GetTipKuke(2), p1, p2, g.Duzina());
            }
        }
    }
    NacrtajMarker(reprezent);
}
