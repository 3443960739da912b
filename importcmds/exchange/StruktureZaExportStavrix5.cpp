#include "importcmds/exchange/StruktureZaExportStavrix5.h"

#include "coresvc/Filer.h"
#include "coresvc/FilerUser.h"
#include "coresvc/Translator.h"

namespace CitanjeRazmene
{
bool Int(AFiler& filer, int& v)
{
    return filer.ReadNumber(v) == AFiler::rOk;
}

bool Double(AFiler& filer, double& v)
{
    return filer.ReadNumber(v) == AFiler::rOk;
}

bool Verzija(AFiler& filer)
{
    int verzija = 0;
    if (!Int(filer, verzija)) return false;
    if (verzija == 1) return true;
    S4_OBJECT_VERSION_ERROR(verzija);
    return false;
}

bool Broj(AFiler& filer, int& n, long minBajtova)
{
    if (!Int(filer, n) || n < 0) return false;
    if (auto* tr = dynamic_cast<CTrFiler*>(&filer))
    {
        long preostalo = tr->GetEOF() - tr->GetCurrentPosition();
        if (n > preostalo / minBajtova) return false;
    }
    return true;
}
} // namespace CitanjeRazmene

using namespace CitanjeRazmene;

namespace
{
bool Tacka(AFiler& filer, CTacka& t)
{
    double x = 0, y = 0, z = 0;
    if (!Double(filer, x) || !Double(filer, y) || !Double(filer, z)) return false;
    t.Set(x, y, z);
    return true;
}

// The arc's reader also refuses three collinear points, which is no read failure here: its
// version and its bytes are checked before it reads.
bool Luk(AFiler& filer, CLuk& luk)
{
    constexpr long kBajtovaLuka = 4 + 9 * 8;
    auto* tr = dynamic_cast<CTrFiler*>(&filer);
    if (!tr) return luk.FromFiler(filer) != 0;
    int verzija = 0;
    if (!Int(filer, verzija) || filer.seek(AFiler::soCurrent, -4) != AFiler::rOk) return false;
    if (verzija != 1 || tr->GetEOF() - tr->GetCurrentPosition() < kBajtovaLuka)
    {
        luk.FromFiler(filer);
        return false;
    }
    LONG pocetak = tr->GetCurrentPosition();
    luk.FromFiler(filer);
    // A refused arc may stop early: the nine doubles are there, so read past them.
    return tr->GetCurrentPosition() == pocetak + kBajtovaLuka ||
           filer.seek(AFiler::soBegin, pocetak + kBajtovaLuka) == AFiler::rOk;
}
} // namespace

ASegment3d const& CSegment::DajSegment() const
{
    if (m_bDuz) return m_duz;
    return m_luk;
}

int CSegment::FromFiler(AFiler& filer)
{
    *this = CSegment();
    if (!Verzija(filer) || !Int(filer, m_bDuz)) return 0;
    if (m_bDuz) return m_duz.FromFiler(filer) ? 1 : 0;
    return Luk(filer, m_luk) ? 1 : 0;
}

int CPutanjaSidrenja::FromFiler(AFiler& filer)
{
    int n = 0;
    if (!Verzija(filer) || !Int(filer, m_nVrstaDuzine) || !Broj(filer, n, kMinSegment + kMinIntDouble))
        return 0;
    m_nizSegmenata.SetSize(n);
    m_nizCeoSegment.SetSize(n);
    m_nizProduzenje.SetSize(n);
    for (int i = 0; i < n; ++i)
        if (!m_nizSegmenata[i].FromFiler(filer) || !Int(filer, m_nizCeoSegment[i]) ||
            !Double(filer, m_nizProduzenje[i]))
            return 0;
    return Int(filer, m_nMinBrojSegmenata) && Int(filer, m_nGranicaAlternativnogKraja) &&
                   Int(filer, m_nSegmentAlternativnogKraja) && Double(filer, m_dDodatnaDuzina)
               ? 1
               : 0;
}

int CExportovanaSipka::FromFiler(AFiler& filer)
{
    return Verzija(filer) && Double(filer, m_dPrecnik) && Double(filer, m_dCelik) &&
                   Int(filer, m_nKolicina) && Niz(filer, m_nizOsa, kMinSegment) &&
                   Niz(filer, m_nizOsa2, kMinSegment) && m_sidrenjePocetak.FromFiler(filer) &&
                   m_sidrenjeKraj.FromFiler(filer) && Tacka(filer, m_tackaKuke) &&
                   Tacka(filer, m_tackaKuke2) && m_sidrenjePocetak2.FromFiler(filer) &&
                   m_sidrenjeKraj2.FromFiler(filer) && Int(filer, m_bUzengija)
               ? 1
               : 0;
}

int CSerijaUzengijaZaExport::FromFiler(AFiler& filer)
{
    int n = 0;
    if (!Verzija(filer) || !Double(filer, m_dPrecnik) || !Double(filer, m_dCelik) ||
        !m_oblikUzengije.FromFiler(filer) || !Int(filer, m_bKruzna) || !m_linijaSerije.FromFiler(filer) ||
        !Broj(filer, n, kMinIntDouble))
        return 0;
    m_nizDuzinaSegmenata.SetSize(n);
    m_nizBrojKomada.SetSize(n);
    for (int i = 0; i < n; ++i)
        if (!Double(filer, m_nizDuzinaSegmenata[i]) || !Int(filer, m_nizBrojKomada[i])) return 0;
    return Int(filer, m_nStrana) && Double(filer, m_dOdstojanje) ? 1 : 0;
}

CPodaciSegmentaOblArmImp& CPodaciSegmentaOblArmImp::operator=(CPodaciSegmentaOblArmImp const& o)
{
    if (this == &o) return *this;
    m_nKontura = o.m_nKontura;
    m_nSegment = o.m_nSegment;
    m_nizSusednihOblasti.Copy(o.m_nizSusednihOblasti);
    m_bOslonac = o.m_bOslonac;
    m_nRezerva1 = o.m_nRezerva1;
    m_nRezerva2 = o.m_nRezerva2;
    m_dSirinaOslUnutra = o.m_dSirinaOslUnutra;
    m_dSirinaOslSpolja = o.m_dSirinaOslSpolja;
    m_bIvicaPloce = o.m_bIvicaPloce;
    m_nDodatak = o.m_nDodatak;
    m_bUnutarPloce = o.m_bUnutarPloce;
    m_bSmanjenaDebljina = o.m_bSmanjenaDebljina;
    return *this;
}

int CPodaciSegmentaOblArmImp::FromFiler(AFiler& filer)
{
    int n = 0;
    if (!Verzija(filer) || !Int(filer, m_nKontura) || !Int(filer, m_nSegment) || !Int(filer, m_bOslonac) ||
        !Int(filer, m_nRezerva1) || !Int(filer, m_nRezerva2) || !Double(filer, m_dSirinaOslUnutra) ||
        !Double(filer, m_dSirinaOslSpolja) || !Int(filer, m_bIvicaPloce) || !Int(filer, m_bUnutarPloce) ||
        !Int(filer, m_bSmanjenaDebljina) || !Broj(filer, n, kMinInt))
        return 0;
    m_nizSusednihOblasti.SetSize(n);
    for (int i = 0; i < n; ++i)
        if (!Int(filer, m_nizSusednihOblasti[i])) return 0;
    return Int(filer, m_nDodatak) ? 1 : 0;
}

int CPodaciOblArm::FromFiler(AFiler& filer)
{
    return Verzija(filer) && Int(filer, m_nZona) && m_povrsina.FromFiler(filer) &&
                   Niz(filer, m_nizPodaciSegmenata, kMinPodaciSegmenta) && Int(filer, m_bTemeljnaPloca) &&
                   ClTranslator::FromFiler(m_strMreza, filer, gPyLang.GetCurrentCodePage()) == AFiler::rOk &&
                   Double(filer, m_dUgao1) && Double(filer, m_dUgao2) && Double(filer, m_dPrecnik1) &&
                   Double(filer, m_dPrecnik2) && Double(filer, m_dRazmak1) && Double(filer, m_dRazmak2) &&
                   Double(filer, m_dDebljinaPloce) && Double(filer, m_dCelik) &&
                   Int(filer, m_bDopuniPodeonu) && Int(filer, m_bSamoPodeona)
               ? 1
               : 0;
}
