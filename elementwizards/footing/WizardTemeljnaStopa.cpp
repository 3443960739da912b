/*
 * Stores the pad footing's input, supplies its defaults and derives its series lines, leg heights
 * and bar marks. One field list, Polja, serves both writing and reading, so the two cannot drift
 * apart. The derived values depend on the steel and the bar designations, which is why the default
 * set checks its names against the drawing's standard before its series and leg heights are
 * computed. Functions that need the drawing open it in an inner scope, which closes it again
 * before the rest of the work.
 */
#include "elementwizards/footing/WizardTemeljnaStopa.h"

#include "elementwizards/footing/RasporedStope.h"
#include "elementwizards/framework/BajtZastavica.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Oplata.h"
#include "entitystore/Propis.h"
#include "entitystore/creation/Otvoreno.h"
#include "hostcadsvc/ZapisPolja.h"

#include <new>

namespace
{
// The source the version warning names.
constexpr const char* kIzvor = "WizardTemeljnaStopa";

// The record after its version; version 1 starts at the name.
template <class O, class Op> bool Polja(O& o, Op& op, int verzija)
{
    const auto B = [&op](auto& b) { return BajtZastavica(op, b); };
    // The order of the chain is the stored layout, and the first field that fails stops it. For
    // version 1 the left side of the || is true, so B is not called and m_bVertikalniPresek keeps
    // its value.
    return (verzija < 2 || B(o.m_bVertikalniPresek)) && op(o.m_strNaziv) && op(o.m_dA) && op(o.m_dB) &&
           op(o.m_dC) && op(o.m_dD) && op(o.m_dAs) && op(o.m_dBs) && op(o.m_dXs) && op(o.m_dYs) &&
           op(o.m_dUgaoX) && op(o.m_dUgaoY) && op(o.m_dZastitniSlojV) && op(o.m_dZastitniSlojH) &&
           op(o.m_strCelik) && op(o.m_oblik1) && op(o.m_oblik2) && op(o.m_serija1) && op(o.m_serija2) &&
           B(o.m_bPrikaziOplatu) && B(o.m_bKoteOplate) && op(o.m_strStilKoteOplate) && B(o.m_bArmatura) &&
           B(o.m_bKoteSerijeUOsnovi) && op(o.m_strStilKoteSerijeUOsnovi) && B(o.m_bReprezent) &&
           B(o.m_bPunPrikaz) && B(o.m_bHorizontalniPresek) && B(o.m_bKoteSerijeUPreseku) &&
           op(o.m_strStilKoteSerijeUPreseku) && B(o.m_bKotePoduzneSipke) && op(o.m_strStilKotePoduzneSipke);
}

// The mark index of each segment within its direction (-1: no bars left) and the number of
// marks the direction needs: one per designation among the segments with bars left.
int IndeksiPozicija(const CPodaciTriSegmentaSerije& s, int (&indeks)[3])
{
    int broj = 0;
    for (int i = 0; i < 3; ++i)
    {
        const CPodaciSegmentaSerije& g = s.m_segmenti[i];
        indeks[i] = -1;
        if (g.m_nBrojSipki - g.m_nIskljuceno <= 0) continue;
        // Only earlier segments with an index are compared, so a segment without bars cannot lend
        // its mark. Designations A, B, A with bars left give 0, 1, 0 and the count 2; with the
        // middle one empty they give 0, -1, 0 and 1.
        for (int j = 0; j < i && indeks[i] < 0; ++j)
            if (indeks[j] >= 0 && s.m_segmenti[j].m_strOznaka == g.m_strOznaka) indeks[i] = indeks[j];
        if (indeks[i] < 0) indeks[i] = broj++;
    }
    return broj;
}

// The built-in values of a direction: the current bending item on the three segments.
void PodrazumevanaSerija(CPodaciTriSegmentaSerije& s, const CString& oznaka, double precnik, bool glavna)
{
    s.m_bGlavna = glavna;
    // PostaviSegment is given segments from 1, while m_segmenti is indexed from 0. The lengths 0.6
    // + 0.8 + 0.6 add up to 2.0, the default of both m_dA and m_dB.
    s.PostaviSegment(1, 0.6, oznaka, precnik, 0.2, 4, 1, false);
    s.PostaviSegment(2, 0.8, oznaka, precnik, 0.1, 9, 0, false);
    s.PostaviSegment(3, 0.6, oznaka, precnik, 0.2, 4, 1, false);
}

void PodrazumevaniOblik(CPodaciOblikSipke& o, int kuka, double visina)
{
    o.SetTipOblika(etoPrava);
    o.m_eKukaPocetak = o.m_eKukaKraj = kuka;
    o.m_dH1 = o.m_dH2 = visina;
    o.m_dL1 = o.m_dL2 = 0.4;
}

// The factory values; the steel and its bending item are the current pair, read in the
// drawing's standard (the built-in one without a drawing).
CWizardTemeljnaStopa FabrickeVrednosti()
{
    CWizardTemeljnaStopa w;
    CString oznaka;
    CPropis::GetTekuciCelikIOblArm(w.m_strCelik, oznaka);
    double precnik = 0.0;
    int kuka = 0;
    // Takes only plain values out of the standard, since the document it may belong to is closed
    // again when the block below ends. Any hook kind other than 0 becomes 1.
    const auto izPropisa = [&](const CPropis& propis)
    {
        precnik = propis.GetOblArm(w.m_strCelik, oznaka).GetPrecnik();
        const CCelikItem* celik = propis.GetCelik(w.m_strCelik);
        kuka = celik && celik->GetKuka() != 0 ? 1 : 0;
    };
    {
        CBaseManager mgr;
        CId id;
        TOtvoreno<const CDokument> dokument;
        if (CDokument::exists(mgr, id)) dokument = TOtvoreno<const CDokument>(mgr, id);
        if (dokument)
            izPropisa(dokument->GetPropis());
        else
            izPropisa(CPropis::Ugradjeni());
    }
    w.m_dA = 2.0;
    w.m_dB = 2.0;
    w.m_dC = 0.4;
    w.m_dD = 0.15;
    w.m_dAs = 0.3;
    w.m_dBs = 0.2;
    w.m_dXs = 1.0;
    w.m_dYs = 1.0;
    w.m_dZastitniSlojV = 0.02;
    w.m_dZastitniSlojH = 0.02;
    PodrazumevanaSerija(w.m_serija1, oznaka, precnik, true);
    PodrazumevanaSerija(w.m_serija2, oznaka, precnik, false);
    // These heights hold until IzracunajVisineKraka replaces them: with c 0.4 and cover 0.02 the
    // main layer gets 0.36.
    PodrazumevaniOblik(w.m_oblik1, kuka, 0.352);
    PodrazumevaniOblik(w.m_oblik2, kuka, 0.336);
    w.m_bPrikaziOplatu = true;
    w.m_bKoteOplate = true;
    w.m_bArmatura = true;
    w.m_bKoteSerijeUOsnovi = true;
    w.m_bReprezent = true;
    w.m_bHorizontalniPresek = true;
    w.m_bVertikalniPresek = true;
    w.m_bKotePoduzneSipke = true;
    return w;
}
} // namespace

int CWizardTemeljnaStopa::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int CWizardTemeljnaStopa::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(
        filer, kVerzija, [&](auto& op) { return Polja(*this, op, kVerzija); }, true);
}

int CWizardTemeljnaStopa::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(
        filer, *this, kVerzija,
        [](CWizardTemeljnaStopa& kopija, int verzija, auto& op) { return Polja(kopija, op, verzija); },
        kIzvor, __LINE__);
}

bool CWizardTemeljnaStopa::IzracunajSerije(bool fiksniBroj)
{
    double u = 1.0;
    COblikovanjeArmatureItem item1, item2;
    {
        CBaseManager mgr;
        CId id;
        if (!CDokument::exists(mgr, id)) return false;
        TOtvoreno<const CDokument> dokument{mgr, id};
        if (!dokument) return false;
        u = dokument->GetKolikoJeMetaraACADUnit();
        item1 = dokument->GetPropis().GetOblArm(m_strCelik, m_serija1.DajOznakuReprezenta());
        item2 = dokument->GetPropis().GetOblArm(m_strCelik, m_serija2.DajOznakuReprezenta());
    }
    if (u <= 0) return false;
    const double d1 = item1.GetPrecnik() / u, d2 = item2.GetPrecnik() / u;
    const double av = m_dZastitniSlojV / u;

    // Each direction's offsets use its own diameter but the other direction's shape and item,
    // hence the crossed arguments. The bar extent across the series is the side less both covers
    // and one diameter: 2.0 - 0.04 - 0.012 = 1.948 for a 12 mm bar and u 1.
    const SOfsetiSerije o1 = OfsetiSerije(m_dZastitniSlojV, d1, d2, m_oblik2, item2, u);
    if (!m_serija1.IzracunajLinijuSerije(o1.m_dPocetak, 0.27 * m_dB / u, o1.m_dPocetak, o1.m_dKraj,
                                         m_dB / u - 2 * av - d1, 0, fiksniBroj, u))
        return false;
    const SOfsetiSerije o2 = OfsetiSerije(m_dZastitniSlojV, d2, d1, m_oblik1, item1, u);
    return m_serija2.IzracunajLinijuSerije(0.65 * m_dA / u, o2.m_dPocetak, o2.m_dPocetak, o2.m_dKraj,
                                           m_dA / u - 2 * av - d2, 1, fiksniBroj, u);
}

bool CWizardTemeljnaStopa::IzracunajVisineKraka()
{
    const bool glavna1 = m_serija1.m_bGlavna;
    const double H = m_dC - 2 * m_dZastitniSlojH;
    // The upper layer fits inside the main one, which takes one bar diameter at the bottom and one
    // at the top: c 0.4, cover 0.02 and bar 0.012 give H 0.36 and 0.336 for the other layer. Only
    // m_serija1.m_bGlavna decides which is which.
    const double gornja = H - 2 * (glavna1 ? m_serija1 : m_serija2).DajNajveciPrecnik();
    if (H <= 0 || gornja <= 0) return false;
    CPodaciOblikSipke& donji = glavna1 ? m_oblik1 : m_oblik2;
    CPodaciOblikSipke& gornji = glavna1 ? m_oblik2 : m_oblik1;
    donji.m_dH1 = donji.m_dH2 = H;
    gornji.m_dH1 = gornji.m_dH2 = gornja;
    return true;
}

void CWizardTemeljnaStopa::ProveriNazive()
{
    {
        CBaseManager mgr;
        CId id;
        if (CDokument::exists(mgr, id))
            if (TOtvoreno<const CDokument> dokument(mgr, id); dokument)
            {
                const CPropis& propis = dokument->GetPropis();
                for (CPodaciTriSegmentaSerije* s : {&m_serija1, &m_serija2})
                    for (CPodaciSegmentaSerije& g : s->m_segmenti)
                        propis.ValidCelikIOblArm(m_strCelik, g.m_strOznaka);
            }
    }
    for (CString* stil : {&m_strStilKoteOplate, &m_strStilKoteSerijeUOsnovi, &m_strStilKoteSerijeUPreseku,
                          &m_strStilKotePoduzneSipke})
        if (CEntityStoreUtils::GetIdStilDimenz(*stil).isNull())
            *stil = CEntityStoreUtils::GetDefaultIdStilDimenz();
}

bool CWizardTemeljnaStopa::DodeliPozicije()
{
    int indeksi2[3], indeksi1[3];
    const int broj2 = IndeksiPozicija(m_serija2, indeksi2);
    const int broj1 = IndeksiPozicija(m_serija1, indeksi1);
    CArray<int, int> brojevi;
    {
        CBaseManager mgr;
        CId id;
        if (!CDokument::exists(mgr, id)) return false;
        TOtvoreno<const CDokument> dokument(mgr, id);
        if (!dokument) return false;
        TOtvoreno<const COplata> oplata(mgr, dokument->GetTekucaOplata());
        // Both directions' numbers are asked for in one call, and each failure leaves before the
        // first mark is written.
        if (!oplata || !oplata->GetPrvihNSlobodnihRednihBrojevaPozicije(broj2 + broj1, brojevi)) return false;
    }
    const auto dodeli = [&](CPodaciTriSegmentaSerije& s, const int(&indeksi)[3], int prvi)
    {
        for (int i = 0; i < 3; ++i)
            s.m_segmenti[i].m_nPozicija = indeksi[i] < 0 ? -1 : brojevi[prvi + indeksi[i]];
    };
    // Direction 2 takes the front of the list and direction 1 the rest: with 2 and 1 marks needed
    // and 5, 8, 9 free, direction 2 gets 5 and 8, direction 1 gets 9.
    dodeli(m_serija2, indeksi2, 0);
    dodeli(m_serija1, indeksi1, broj2);
    return true;
}

AWizardData* NapraviWizardTemeljnaStopa()
{
    return new (std::nothrow) CWizardTemeljnaStopa;
}

const CWizardTemeljnaStopa& GetDefaultWizardTemeljnaStopa()
{
    static CWizardTemeljnaStopa skup = FabrickeVrednosti();
    // The names come first because IzracunajSerije looks up the bars by steel and designation.
    // Without a drawing that call returns false, and the leg heights are still set, as they need
    // only c, the covers and the diameters.
    skup.ProveriNazive();
    skup.IzracunajSerije(false);
    skup.IzracunajVisineKraka();
    return skup;
}
