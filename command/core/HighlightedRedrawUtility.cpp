/*
 * Redraws bars, cross-sections and series from the drawing database into a preview, and marks a
 * bar geometry with its lengths and laws of change. Redraw takes a list of ids, while
 * HighlightedRedraw walks the positions of formworks, dims those not highlighted and can replace
 * their bending data. Both fill a CCrtezSipke for each bar through the same helper, then recolour
 * it if needed, attach a shared bending and paint it. The document stays open through the whole
 * pass because shaping data and series styles are read from it. The marking method works from the
 * geometry and the laws alone, without opening the database.
 */
#include "command/core/HighlightedRedrawUtility.h"
#include "command/core/ObilazakPozicija.h"
#include "coresvc/Format.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezPoprecnogPreseka.h"
#include "gfxcontext/CrtezSipke.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"
#include "settings/KonfigListaStilaKote_SerijaUPoprecnomPreseku.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "classlib/CException.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace
{
// The dialog colours the redraws use: everything not highlighted, and the two marking colours.
COLORREF PrigusenaBoja()
{
    return (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija;
}
COLORREF PrvaBojaObelezavanja()
{
    return (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SelektovaniTekst;
}
COLORREF DrugaBojaObelezavanja()
{
    return (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalanTekst;
}

// Besides the two numbers this carries the open document, which whoever called CitajDokument must
// close after the last use. The defaults hold when doc is null.
struct SDokument
{
    double metara = 0.01;
    double razmera = 50;
    const CDokument* doc = nullptr;
};

// The shaping item of a position: its own, else the standard's.
COblikovanjeArmatureItem Oblikovanje(const APozicijaSipke& pozicija, const CDokument* doc)
{
    COblikovanjeArmatureItem item;
    // The position's own shaping comes first, then the standard of the document, and the built-in
    // standard only when there is no document.
    if (pozicija.GetPosebnoOblikovanje(item)) return item;
    return doc ? doc->GetPropis().GetOblArm(pozicija) : CPropis::Ugradjeni().GetOblArm(pozicija);
}

void PostaviSavijanje(CCrtezSipke& crtez, const COblikovanjeArmatureItem& item, int uzengijaZaSavijanje,
                      int uzengijaZaKuku)
{
    // Two flags are taken because they can differ: the first chooses the bending radius and hook
    // angle, the second only the hook length. R2, R3 and the bar's size are halved to get radii,
    // so an R2 of 8 gives a bending radius of 4.
    crtez.m_dPoluprecnikSavijanja = (uzengijaZaSavijanje ? item.GetR3() : item.GetR2()) / 2;
    crtez.m_dUgaoKuke = uzengijaZaSavijanje ? item.GetAlfa_u() : item.GetAlfa();
    crtez.m_dDuzinaKuke = uzengijaZaKuku ? item.GetL2() : item.GetL1();
    crtez.m_dPoluprecnikSipke = item.GetPrecnik() / 2;
}

void PostaviBoju(CCrtezSipke& crtez, COLORREF boja)
{
    // Replaces the whole pen, not just its colour, so this must come after PopuniCrtezSipke, which
    // sets the pen from a colour index.
    crtez.m_olovka = pgLinija();
    crtez.m_olovka.m_crBoja = boja;
}

// A bar drawing of a bar or representative: geometry, transform, ends, colours and bending.
// The geometry lives in geometrija for as long as the drawing is used; a caller drawing many bars
// of one position gives the position's geometry (for the bars whose position it is) and shaping
// item once.
void PopuniCrtezSipke(CCrtezSipke& crtez, CGeometrijaSipke& geometrija, const ASipka& sipka,
                      const APozicijaSipke* pozicija, const SDokument& d, bool sopstvenaBoja,
                      const CGeometrijaSipke* geometrijaPozicije = nullptr,
                      const COblikovanjeArmatureItem* oblikovanje = nullptr)
{
    const CEntPrDataSet_Sipka& sett = gEntDrawSett.getR().m_Sipka;
    const auto* reprezent = dynamic_cast<const CReprezent*>(&sipka);
    const int uzengija = pozicija ? pozicija->GetUzengija() : 0;
    // A geometry passed in is pointed at, not copied, and must outlive the drawing. Otherwise the
    // bar's own geometry is copied into the caller's variable, which has the same duty.
    if (geometrijaPozicije)
        crtez.m_pGeometrija = geometrijaPozicije;
    else
    {
        geometrija = sipka.GetGeometrijuSipke();
        crtez.m_pGeometrija = &geometrija;
    }
    crtez.m_transform = sipka.GetTransform();
    // The bar's own transform comes first and the conversion to the preview's plane is added to
    // it.
    crtez.m_transform.DodajTransform(CTransform::GetConvert3dTo2d());
    for (int kraj : {1, 2})
    {
        // A representative has hooks of its own, other bars take those of the position, and
        // without a position both ends get 0. The pointer type comes from the bar itself in every
        // case.
        const int kuka = reprezent ? reprezent->GetTipKuke(kraj) : pozicija ? pozicija->GetTipKuke(kraj) : 0;
        (kraj == 1 ? crtez.m_eZavrsetakPocetka : crtez.m_eZavrsetakKraja) = kuka;
        (kraj == 1 ? crtez.m_ePokazivacPocetka : crtez.m_ePokazivacKraja) = sipka.GetTipPokazivaca(kraj, 1);
    }
    // Four settings cover representative or plain bar, each as stirrup or not. The bar's own
    // colour replaces them only if the caller allows it and the index is not negative.
    int indeks = reprezent
                     ? (uzengija ? sett.m_Boja.m_nBojaReprezentaUzengije : sett.m_Boja.m_nBojaReprezentaSipke)
                     : (uzengija ? sett.m_Boja.m_nBojaUzengije : sett.m_Boja.m_nBojaSipke);
    if (sopstvenaBoja && sipka.GetSopstvenaBoja() >= 0) indeks = sipka.GetSopstvenaBoja();
    crtez.PostaviOlovku(indeks);
    crtez.m_bojaSimbolaSloja = (int)AcedGetRGB(sett.m_SimbolSloja.m_nBoja);
    crtez.m_bSimbolSlojaUSvojojBoji = sett.m_SimbolSloja.m_bSopstvenaBoja;
    crtez.m_dRazmera = d.metara;
    crtez.m_dFaktorSimbola = d.razmera;
    // Without a position there is no shaping to read, and the bending values keep the drawing's
    // defaults.
    if (pozicija)
        PostaviSavijanje(crtez, oblikovanje ? *oblikovanje : Oblikovanje(*pozicija, d.doc), uzengija,
                         uzengija);
}

// The bendings made in one pass over the bars of one position: bars that bend alike (most of a
// position's) share one.
class CSavijanjaPozicije
{
public:
    // Looks for an earlier drawing that bends the same way and makes a new bending only when there
    // is none. The drawing must already have its final ends, radii and hook data, as both the
    // comparison and Savij work from it as it stands.
    const CCrtezSipke::SSavijena& Savijena(const CCrtezSipke& crtez)
    {
        for (const SUnos& u : m_unosi)
            if (u.crtez.IstoSavijanje(crtez)) return *u.savijena;
        // Each bending is a separate heap object, so pointers to it stay valid when the vector
        // grows and moves its entries. The stored copy of the drawing keeps its geometry pointer
        // too, so the geometry must live as long as this object.
        SUnos& u = m_unosi.emplace_back(SUnos{crtez, std::make_unique<CCrtezSipke::SSavijena>()});
        crtez.Savij(*u.savijena);
        return *u.savijena;
    }

private:
    struct SUnos
    {
        CCrtezSipke crtez;
        std::unique_ptr<CCrtezSipke::SSavijena> savijena;
    };
    std::vector<SUnos> m_unosi;
};

// The thread or coupler symbol settings of the bar's start end.
void PostaviSimbolNavojaSpojnice(CCrtezSipke& crtez)
{
    const CEntPrDataSet_Sipka& sett = gEntDrawSett.getR().m_Sipka;
    // Reads the start end's type, so PopuniCrtezSipke must have run before; type 4 asks for symbol
    // 1 and the others for symbol 0.
    const epgSimbolNavojaSpojnice& simbol =
        sett.DajSimbolNavojaSpojnice(crtez.m_eZavrsetakPocetka == 4 ? 1 : 0);
    crtez.m_bojaPokazivaca = (int)AcedGetRGB(simbol.m_nBoja);
    crtez.m_bPokazivacUSvojojBoji = simbol.m_bSopstvenaBoja;
}

// The section-marking value of the series' style in the document's list of its class, the
// first style when the name is not there.
template <class Lista> int OznacavanjePreseka(const CDokument* doc, int klasa, const CString& stil)
{
    if (!doc) return 0;
    const auto* lista = dynamic_cast<const Lista*>(doc->GetStilKoteR().ConfigListR(klasa));
    // An empty list has to be ruled out here because the fallback below always reads an entry:
    // Find gives a negative index for an unknown name, which becomes 0.
    if (!lista || lista->Count() == 0) return 0;
    const int i = std::max(0, lista->Find(stil));
    return lista->DataSetR(i).m_stilOznake.m_nSimbolSipke;
}

void JednaBoja(CPodaciZaDCCrtanjeSerije& podaci, COLORREF boja)
{
    podaci.m_crBoja = podaci.m_crBojaSimbola = podaci.m_crBojaRBRPoz = podaci.m_crBojaTekstaKote =
        podaci.m_crBojaSimbolaNavojaSpojnice = boja;
    // The flag is set along with the colours, so the record itself says that a single colour
    // applies.
    podaci.m_bJednaBoja = 1;
}

// A series into the preview with its dialog drawing data: with boja every colour is that one.
// False for an entity that is no series.
bool NacrtajSeriju(CCmndGfxContext* gc, const S4Entity& e, const CDokument* doc, const COLORREF* boja,
                   bool navojSpojnica)
{
    auto pripremi = [&](CPodaciZaDCCrtanjeSerije& podaci)
    {
        // The cast holds because these lambdas run only from the cases of the switch below, where
        // the type code has already shown the entity to be a series.
        const auto& serija = static_cast<const ASerija&>(e);
        podaci.PonistiPozicije();
        podaci.m_bPostojeciObjekat = 1;
        if (serija.GetSopstvenaBoja() >= 0) podaci.m_crBoja = AcedGetRGB(serija.GetSopstvenaBoja());
        if (navojSpojnica)
        {
            const epgSimbolNavojaSpojnice& simbol = gEntDrawSett.getR().m_Sipka.DajSimbolNavojaSpojnice(0);
            podaci.m_crBojaSimbolaNavojaSpojnice = AcedGetRGB(simbol.m_nBoja);
            podaci.m_nVrstaSimbolaNavojaSpojnice = simbol.m_bSopstvenaBoja;
        }
        // Must stay last in this lambda: it overwrites the series' own colour and the thread
        // symbol values set just above, so a dimmed series shows nothing in another colour.
        if (boja)
        {
            JednaBoja(podaci, *boja);
            podaci.m_nVrstaSimbola = 0;
            podaci.m_nVrstaSimbolaNavojaSpojnice = 0;
        }
    };
    auto presek = [&](CPodaciZaDCCrtanjeSerije& podaci, bool poduzni)
    {
        const auto& serija = static_cast<const ASerija&>(e);
        podaci.m_nOznacavanjePreseka =
            poduzni ? OznacavanjePreseka<CKonfigListaStilaKote_SerijaUPoduznomPreseku>(
                          doc, SerijaUPoduznomPreseku, serija.GetStilKotiranja())
                    : OznacavanjePreseka<CKonfigListaStilaKote_SerijaUPoprecnomPreseku>(
                          doc, SerijaUPoprecnomPreseku, serija.GetStilKotiranja());
    };
    auto varRoditelj = [&](CPodaciZaDCCrtanjeSerije& podaci)
    { podaci.m_pVarRoditelj = dynamic_cast<const CVarPozicijaSipke*>(e.GetParent().GetObjectId().object()); };
    // One kind of series with its drawing record: the section marking of a longitudinal (1) or
    // cross (2) section view, and the variable position of a variable series.
    auto crtaj = [&](const auto& serija, auto podaci, int vrstaPreseka, bool promenljiva)
    {
        // The record comes in by value, so each series starts from a newly made one. As the lambda
        // is generic, CrtajSeUdijalogu is called with the concrete series and the record type that
        // belongs to it.
        pripremi(podaci);
        if (vrstaPreseka) presek(podaci, vrstaPreseka == 1);
        if (promenljiva) varRoditelj(podaci);
        serija.CrtajSeUdijalogu(gc, podaci);
        return true;
    };
    // Types 4 to 6 are the constant series and 7 to 9 the variable ones, each in the order plan,
    // longitudinal section, cross-section. Type 8, for instance, passes 1 for the section kind and
    // true for the variable position.
    switch (e.TipEntiteta())
    {
    case 4:
        return crtaj(static_cast<const CKonstSerijaUosnovi&>(e), CPodaciZaDCCrtanjeKSO(), 0, false);
    case 5:
        return crtaj(static_cast<const CKonstSerijaUpoduznomPreseku&>(e), CPodaciZaDCCrtanjeKSPod(), 1,
                     false);
    case 6:
        return crtaj(static_cast<const CKonstSerijaUpoprecnomPreseku&>(e), CPodaciZaDCCrtanjeKSPop(), 2,
                     false);
    case 7:
        return crtaj(static_cast<const CPromSerijaUosnovi&>(e), CPodaciZaDCCrtanjePSO(), 0, true);
    case 8:
        return crtaj(static_cast<const CPromSerijaUpoduznomPreseku&>(e), CPodaciZaDCCrtanjePSPod(), 1, true);
    case 9:
        return crtaj(static_cast<const CPromSerijaUpoprecnomPreseku&>(e), CPodaciZaDCCrtanjePSPop(), 2, true);
    default:
        return false;
    }
}

CVektor Jedinicni(CVektor v)
{
    v.Normalizuj(CToler::gDefltTol);
    return v;
}

// v turned by the angle about the unit axis n (perpendicular to v).
CVektor Okreni(CVektor const& v, CVektor const& n, double ugao)
{
    // The general rotation has a third term along n, which is zero because v is perpendicular to
    // it. Here n * v is the vector product: turning (1, 0, 0) about (0, 0, 1) by a right angle
    // gives (0, 1, 0).
    return v * std::cos(ugao) + (n * v) * std::sin(ugao);
}

// The marks of a bar geometry in one preview: pens, text styles and the plane.
class CObelezivac
{
public:
    CObelezivac(CCmndGfxContext* gc, double visinaTeksta) : m_gc(gc)
    {
        m_olovka.m_crBoja = DrugaBojaObelezavanja();
        m_olovka.m_dDebljina = 1.0;
        m_tekst.m_dVisina = visinaTeksta;
        m_tekst.m_crBoja = DrugaBojaObelezavanja();
        // The style for the current segment is copied once the height is set, so the two differ
        // only in colour.
        m_tekuci = m_tekst;
        m_tekuci.m_crBoja = PrvaBojaObelezavanja();
    }

    void Linija(std::initializer_list<CTacka> tacke)
    {
        CPoliLinija3d poli;
        const CTacka* prethodna = nullptr;
        for (CTacka const& t : tacke)
        {
            // Joins each point to the one before it and appends the piece at the end, so the
            // points must come in drawing order. A single point gives no segment.
            if (prethodna) poli.DodajSegment(CDuz(*prethodna, t), TPL_KRAJ, 0, CToler::gDefltTol);
            prethodna = &t;
        }
        m_gc->SelectPen(m_olovka);
        m_gc->Polyline3d(poli, CGfxContext::Plain);
    }
    void Luk(CTacka const& a, CTacka const& m, CTacka const& b)
    {
        int greska = 0;
        const CLuk luk(a, m, b, greska);
        // When the three points give no arc the mark is simply left out; m fixes which way round
        // the arc goes from a to b.
        if (greska) return;
        CPoliLinija3d poli;
        poli.DodajSegment(luk, TPL_KRAJ, 0, CToler::gDefltTol);
        m_gc->SelectPen(m_olovka);
        m_gc->Polyline3d(poli, CGfxContext::Plain);
    }
    // The text above (or below) the line from a to b, both in the world.
    void Tekst(CString const& tekst, CTacka const& a, CTacka const& b, bool iznad, bool tekuci = false)
    {
        // The font is chosen for each text because the current segment's style alternates with the
        // ordinary one.
        m_gc->SelectFont(tekuci ? m_tekuci : m_tekst, L"Arial", 0, 1.0);
        const CTacka2d p1 = m_gc->To2d(a), p2 = m_gc->To2d(b);
        if (iznad)
            m_gc->TextAboveLine(tekst, p1, p2, 0);
        else
            m_gc->TextBelowLine(tekst, p1, p2, 0);
    }

private:
    CCmndGfxContext* m_gc;
    pgLinija m_olovka;
    pgTekst m_tekst;
    pgTekst m_tekuci;
};

// The largest size of the extents of the bar's polyline in the preview's plane.
double NajvecaVelicina(CCmndGfxContext* gc, CGeometrijaSipke const& geometrija)
{
    // Works on a copy, as a circle or spiral is turned into a polyline in place and the caller's
    // geometry must stay as it is.
    CGeometrijaSipke linearna(geometrija);
    if (linearna.GetTip() != tgsPoli) linearna.PoliLinearizuj();
    CPoliLinija3d const& poli = linearna.GetPoliLinija3d();
    // The first node starts the extents, so a polyline without nodes has to leave here. Only nodes
    // are measured: an arc bulging beyond its ends does not count.
    if (poli.BrojCvorova() == 0) return 0;
    CMapping2d3d const& ravan = gc->GetMapping2d3d();
    CTacka low = ravan.ToDrawing(poli.GetCvor(0)), high = low;
    for (int i = 1; i < poli.BrojCvorova(); ++i)
    {
        const CTacka p = ravan.ToDrawing(poli.GetCvor(i));
        low.Set(std::min(low.GetX(), p.GetX()), std::min(low.GetY(), p.GetY()),
                std::min(low.GetZ(), p.GetZ()));
        high.Set(std::max(high.GetX(), p.GetX()), std::max(high.GetY(), p.GetY()),
                 std::max(high.GetZ(), p.GetZ()));
    }
    return std::max({high.GetX() - low.GetX(), high.GetY() - low.GetY(), high.GetZ() - low.GetZ()});
}

CString PrvaVrednost(SZakonPromene const& zakon, double tacnost)
{
    // Wraps only the first value in a new law, so a single number is written even where the law
    // itself holds a range.
    return CHighlightedRedrawUtility::TekstZakona(SZakonPromene(zakon.m_dVrednosti[0][0]), tacnost);
}

SDokument CitajDokument(CBaseManager& manager)
{
    SDokument d;
    // The document is left open on purpose; the callers close it when their pass is over.
    d.doc = CDokument::getR(manager);
    if (d.doc)
    {
        d.metara = d.doc->GetKolikoJeMetaraACADUnit();
        d.razmera = d.doc->GetRazmera();
    }
    return d;
}
} // namespace

void CHighlightedRedrawUtility::Redraw(CCmndGfxContext* gc, CArray<CId> const& ids, pgLinija const* pero)
{
    if (!gc || ids.GetSize() == 0) return;
    CBaseManager manager(nullptr, etlLevel1);
    const SDokument d = CitajDokument(manager);
    const CTransform ravan = CTransform::GetConvert3dTo2d();
    const CEntityPropertyDataSet& sett = gEntDrawSett.getR();
    // A position's geometry, shaping and bendings, read once for all its selected bars.
    struct SPozicija
    {
        CGeometrijaSipke geometrija;
        COblikovanjeArmatureItem oblikovanje;
        CSavijanjaPozicije savijeno;
    };
    std::map<const APozicijaSipke*, std::unique_ptr<SPozicija>> pozicije;
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        // The static casts below depend on TipEntiteta: 1 and 2 are bars, 3 is a cross-section, 4
        // to 9 are series. Other types are closed without being drawn.
        S4Entity* e = manager.getentR(ids[i]);
        if (!e) continue;
        const int tip = e->TipEntiteta();
        if (tip == 1 || tip == 2)
        {
            const auto& sipka = static_cast<const ASipka&>(*e);
            const APozicijaSipke* pozicija = sipka.Pozicija();
            SPozicija* deljena = nullptr;
            // Representatives are kept out of the sharing because their geometry and hooks are
            // their own, not the position's.
            if (pozicija && !dynamic_cast<const CReprezent*>(&sipka))
            {
                // Indexing the map makes an empty entry on the first meeting with a position; it
                // is filled then, and later bars of that position reuse it.
                auto& unos = pozicije[pozicija];
                if (!unos)
                    unos = std::make_unique<SPozicija>(
                        SPozicija{pozicija->GetGeometrijuSipke(), Oblikovanje(*pozicija, d.doc), {}});
                deljena = unos.get();
            }
            CGeometrijaSipke geometrija;
            CCrtezSipke crtez;
            PopuniCrtezSipke(crtez, geometrija, sipka, pozicija, d, true,
                             deljena ? &deljena->geometrija : nullptr,
                             deljena ? &deljena->oblikovanje : nullptr);
            // Only the colour of pero is used. The layer symbol must give up its own colour as
            // well, or it would stand out from the bar.
            if (pero)
            {
                PostaviBoju(crtez, pero->m_crBoja);
                crtez.m_bSimbolSlojaUSvojojBoji = 0;
            }
            if (deljena) crtez.m_pSavijena = &deljena->savijeno.Savijena(crtez);
            crtez.Crtaj(gc);
        }
        else if (tip == 3)
        {
            const auto& presek = static_cast<const CPoprecniPresek&>(*e);
            CCrtezPoprecnogPreseka crtez;
            for (int k = 0; k < presek.BrojPreseka(); ++k)
            {
                // The centres and the normal both go through the same conversion to the plane, so
                // they still match in the preview.
                CTacka p = presek.GetPresek(k);
                p.Transformisi(ravan);
                crtez.m_centriSipki.Add(p);
            }
            crtez.m_vNormala = presek.GetNormala();
            crtez.m_vNormala.Transformisi(ravan);
            crtez.m_dRazmera = d.metara;
            const auto* pozicija =
                dynamic_cast<const APozicijaSipke*>(presek.GetParent().GetObjectId().object());
            // The bar's radius comes from the shaping of the parent position; if the parent is no
            // bar position, the drawing keeps its default radius.
            if (pozicija) crtez.m_dPoluprecnik = Oblikovanje(*pozicija, d.doc).GetPrecnik() / 2;
            crtez.m_boja = pero ? (int)pero->m_crBoja
                                : (int)AcedGetRGB(presek.GetSopstvenaBoja() >= 0
                                                      ? presek.GetSopstvenaBoja()
                                                      : sett.m_PoprecniPresek.m_BojaSipke.m_nBoja);
            crtez.Crtaj(gc);
        }
        else if (tip >= 4 && tip <= 9)
        {
            const COLORREF boja = pero ? pero->m_crBoja : 0;
            // A null colour pointer leaves the series its own colours; the 0 put into boja without
            // a pen is not used.
            NacrtajSeriju(gc, *e, d.doc, pero ? &boja : nullptr, false);
        }
        manager.closeent(e);
    }
    // Closed only after the loop, because shaping and series styles are read through d.doc for
    // every entity.
    manager.closeobj(d.doc);
}

void CHighlightedRedrawUtility::HighlightedRedraw(CCmndGfxContext* gc, int eTipPrikaza, CId& oplata,
                                                  CIstaknute const& istaknute, CSavijanja const& savijanja)
{
    // Here 0 means the formwork given in oplata and 1 all formworks; any other value draws
    // nothing.
    if (!gc || (eTipPrikaza != 0 && eTipPrikaza != 1)) return;
    const COLORREF prigusena = PrigusenaBoja();
    CBaseManager manager(nullptr, etlLevel1);
    const SDokument d = CitajDokument(manager);
    if (!d.doc) return;
    std::unique_ptr<AObjectIdArray> oplate(d.doc->ObjectArrayR(0));
    ObidjiPozicijeOplata(
        manager, *oplate, eTipPrikaza == 0 ? &oplata : nullptr, 0, istaknute,
        [&](const CId& idPozicije, bool istaknuta)
        {
            const auto* pozicija = dynamic_cast<const APozicijaSipke*>(manager.getobjR(idPozicije));
            if (!pozicija) return;
            SSavijanjePozInfo savijanje;
            // An entry in savijanja means that other bending data stand in for the position's
            // stored ones, for all its bars in this pass.
            const bool preuzeto = savijanja.Lookup(idPozicije.AsInt64(), savijanje);

            const CGeometrijaSipke geometrijaPozicije = pozicija->GetGeometrijuSipke();
            const COblikovanjeArmatureItem oblikovanje = Oblikovanje(*pozicija, d.doc);
            CSavijanjaPozicije savijeno;
            std::unique_ptr<AEntityIdArray> sipke(pozicija->EntityArrayR(0));
            for (int s = 0; s < sipke->BrojElemenata(); ++s)
            {
                const auto* sipka = dynamic_cast<const ASipka*>(manager.getentR(sipke->DajId(s)));
                if (!sipka) continue;
                CGeometrijaSipke geometrija;
                CCrtezSipke crtez;
                // A bar can be listed under this position while its Pozicija gives another. Such a
                // bar is drawn with its own geometry and takes no part in the shared bendings,
                // whose stored copies would outlive its local geometry.
                const bool svoja = sipka->Pozicija() == pozicija;
                // Passing istaknuta as the colour switch means that a bar's own colour shows only
                // on highlighted positions.
                PopuniCrtezSipke(crtez, geometrija, *sipka, pozicija, d, istaknuta,
                                 svoja ? &geometrijaPozicije : nullptr, &oblikovanje);
                crtez.m_nSlojSipke = sipka->DajSlojSipke();
                crtez.m_dParametarSimvolaSloja = sipka->DajParametarSimvolaSloja();
                PostaviSimbolNavojaSpojnice(crtez);
                if (preuzeto)
                {
                    crtez.m_eZavrsetakPocetka = savijanje.m_nTipKukePocetak;
                    crtez.m_eZavrsetakKraja = savijanje.m_nTipKukeKraj;
                    // The shaping is looked up in the document's standard by the steel and shaping
                    // names of the entry. The entry decides the radius and hook angle, while the
                    // hook length still follows the position's stirrup setting.
                    const COblikovanjeArmatureItem item =
                        d.doc->GetPropis().GetOblArm(savijanje.m_strCelik, savijanje.m_strOblArm);
                    PostaviSavijanje(crtez, item, savijanje.m_bUzengija, pozicija->GetUzengija());
                }
                if (!istaknuta)
                {
                    // Comes after the colours set above so that it wins. Both symbol switches are
                    // cleared too, otherwise parts of a dimmed bar would keep their own colours.
                    PostaviBoju(crtez, prigusena);
                    crtez.m_bSimbolSlojaUSvojojBoji = 0;
                    crtez.m_bPokazivacUSvojojBoji = 0;
                }
                // Has to follow the replaced hooks and radii, since the bending is matched and
                // made from the values the drawing holds now.
                if (svoja) crtez.m_pSavijena = &savijeno.Savijena(crtez);
                crtez.Crtaj(gc);
                manager.closeent(sipka);
            }

            std::unique_ptr<AEntityIdArray> serije(pozicija->EntityArrayR(1));
            for (int s = 0; s < serije->BrojElemenata(); ++s)
            {
                S4Entity* e = manager.getentR(serije->DajId(s));
                if (!e) continue;
                // A dimmed series gets the colour by address, which also clears its symbol kinds;
                // a highlighted one gets null and keeps its own.
                NacrtajSeriju(gc, *e, d.doc, istaknuta ? nullptr : &prigusena, true);
                manager.closeent(e);
            }
            manager.closeobj(pozicija);
        });
    manager.closeobj(d.doc);
}

void CHighlightedRedrawUtility::InicijalizacijaZakonaPromeneSegmenata(CId& pozicija,
                                                                      CArray<SZakonPromene>& zakoni)
{
    CVarPozicijaSipke::InicijalizacijaZakonaPromeneSegmenata(pozicija, zakoni);
}

// The number of laws ObelezavanjeGeometrijeSipke needs for a geometry: 2 for a circle, 3 for a
// spiral and one per segment for a polyline. With fewer it throws.
int CHighlightedRedrawUtility::BrojZakona(CGeometrijaSipke const& g)
{
    switch (g.GetTip())
    {
    case tgsKrug:
        return 2;
    case tgsSpirala:
        return 3;
    default:
        return g.GetPoliLinija3d().BrojSegmenata();
    }
}

CString CHighlightedRedrawUtility::TekstZakona(SZakonPromene const& zakon, double tacnost)
{
    const int n = gfnAcuEditBrojDecimala(tacnost);
    auto broj = [n](double x)
    {
        CString s;
        s.Format(L"%.*f", n, x);
        gfnDoubleFormatMinimizer(s);
        return s;
    };
    switch (zakon.m_nTip)
    {
    case SZakonPromene::etKonstanta:
        return broj(zakon.m_dVrednosti[0][0]);
    case SZakonPromene::etKorak:
    case SZakonPromene::etOdDo:
    {
        // The two values may be stored in either order and are written from smaller to larger: 250
        // and 100 give "100 - 250". Laws of other types have no such short form and show "~".
        const double a = std::min(zakon.m_dVrednosti[0][0], zakon.m_dVrednosti[0][1]);
        const double b = std::max(zakon.m_dVrednosti[0][0], zakon.m_dVrednosti[0][1]);
        CString s;
        // The casts are needed because a CString object is not a proper argument for %s in a
        // variable argument list. The temporaries live until Format returns.
        s.Format(L"%s - %s", (const wchar_t*)broj(a), (const wchar_t*)broj(b));
        return s;
    }
    default:
        return CString(L"~");
    }
}

void CHighlightedRedrawUtility::ObelezavanjeGeometrijeSipke(CCmndGfxContext* gc, double mera,
                                                            CGeometrijaSipke const& geometrija, double,
                                                            double tacnost, CArray<SZakonPromene>& zakoni,
                                                            int tekuciSegment, int vrednostIznad,
                                                            int brojeviSegmenata)
{
    if (!gc) return;
    const double velicina = NajvecaVelicina(gc, geometrija);
    // The text height is 4 percent of the bar's largest size divided by mera, which therefore must
    // not be 0: size 500 gives 20 for mera 1 and 10 for mera 2.
    CObelezivac obelezivac(gc, 0.04 * velicina / mera);
    CToler const& tol = CToler::gDefltTol;

    if (geometrija.GetTip() == tgsPoli)
    {
        CPoliLinija3d const& poli = geometrija.GetPoliLinija3d();
        if (zakoni.GetSize() < poli.BrojSegmenata()) AfxThrowInvalidArgException();
        for (int i = 0; i < poli.BrojSegmenata(); ++i)
        {
            ASegment3d* segment = nullptr;
            poli.GetSegment(i, segment);
            // GetSegment hands out a segment that is deleted here at the end of each turn.
            std::unique_ptr<ASegment3d> vlasnik(segment);
            const CTacka p = segment->SrednjaTacka();
            const CVektor t = segment->TangentaNaTacku(p, tol);
            const bool tekuci = i == tekuciSegment;
            // The text has no line of its own to sit on, so two points on the tangent at the
            // segment's middle give its place and direction.
            obelezivac.Tekst(TekstZakona(zakoni[i], tacnost), p + t, p - t, vrednostIznad != 0, tekuci);
            if (brojeviSegmenata)
            {
                CString broj;
                broj.Format(L"[#%d]", i + 1);
                // The condition is the reverse of the one for the value, so the number lies on the
                // other side of the segment and the two don't overlap. Numbers start from 1, while
                // tekuciSegment counts from 0.
                obelezivac.Tekst(broj, p + t, p - t, vrednostIznad == 0, tekuci);
            }
        }
        return;
    }

    // The distance of the marks from the bar, 7 percent of its size; the ticks at their ends are
    // 0.3 of that. Size 200 gives 14 and 4.2.
    const double B = 0.07 * velicina;
    if (geometrija.GetTip() == tgsKrug)
    {
        if (zakoni.GetSize() < 2) AfxThrowInvalidArgException();
        CTacka c, naKrugu;
        double preklop = 0;
        CVektor n;
        geometrija.GetKrug(c, naKrugu, preklop, n);
        n = Jedinicni(n);
        const double r = CTacka::OdstojanjeTacaka(c, naKrugu);
        // u points from the centre to the circle's given point, and w lies across it in the
        // circle's plane; all the marks are built from these two.
        const CVektor u = Jedinicni(CVektor(c, naKrugu)), w = Jedinicni(n * u);
        const double H = r + B;
        // The diameter line stands opposite the given point and is 2 * r long. With r = 100 and B
        // = 14 it runs 114 from the centre, and its ticks turn back towards the circle.
        const CTacka G = c - u * H - w * r, K = c - u * H + w * r;
        obelezivac.Linija({G + u * (0.3 * B), G, K, K + u * (0.3 * B)});
        obelezivac.Tekst(TekstZakona(zakoni[0], tacnost), G, K, false);

        const double lap = zakoni[1].m_dVrednosti[0][0];
        if (CToler::Veci(lap, 0, tol) && r > 0)
        {
            // Half the overlap as an angle, laid off on both sides of the given point. An overlap
            // of 50 on r = 100 gives 0.25 each way, so the mark spans 0.5 radians. The test above
            // keeps r = 0 out of the division.
            const double ugao = lap / (2 * r);
            const CVektor u1 = Okreni(u, n, ugao), u2 = Okreni(u, n, -ugao);
            // The three points lie on a larger circle of radius H, clear of the bar. M, halfway,
            // makes the arc pass over the overlap and not round the far side.
            const CTacka A = c + u1 * H, E = c + u2 * H, M = c + u * H;
            obelezivac.Luk(A, M, E);
            obelezivac.Linija({A, A - u1 * (0.3 * B)});
            obelezivac.Linija({E, E - u2 * (0.3 * B)});
            const CVektor tangenta = n * u;
            obelezivac.Tekst(PrvaVrednost(zakoni[1], tacnost), M - tangenta, M + tangenta, true);
        }
        return;
    }

    // Whatever is neither a polyline nor a circle is treated as a spiral from here on.
    if (zakoni.GetSize() < 3) AfxThrowInvalidArgException();
    CTacka s, e;
    double r = 0, h = 0;
    CVektor n;
    geometrija.GetSpirala(s, e, r, h, n);
    n = Jedinicni(n);
    const CVektor a = Jedinicni(CVektor(s, e));
    // n serves as the sideways direction. With r = 50 and B = 70 the length and pitch lines run
    // 120 from the axis, one on each side.
    const CVektor bocno = n * (r + B);
    const CVektor kvacica = n * (0.3 * B);
    // The axis length, on one side.
    const CTacka P1 = s + bocno, P2 = e + bocno;
    obelezivac.Linija({P1 - kvacica, P1, P2, P2 - kvacica});
    obelezivac.Tekst(PrvaVrednost(zakoni[0], tacnost), P1, P2, true);
    // One pitch from the start, on the other side.
    const CTacka Q1 = s - bocno, Q2 = s + a * h - bocno;
    obelezivac.Linija({Q1 + kvacica, Q1, Q2, Q2 + kvacica});
    obelezivac.Tekst(PrvaVrednost(zakoni[2], tacnost), Q1, Q2, false);
    // The diameter across the end.
    const CTacka R1 = e + a * B - n * r, R2 = e + a * B + n * r;
    const CVektor poOsi = a * (0.3 * B);
    obelezivac.Linija({R1 - poOsi, R1, R2, R2 - poOsi});
    obelezivac.Tekst(TekstZakona(SZakonPromene(2 * r), tacnost), R1, R2, true);
}
