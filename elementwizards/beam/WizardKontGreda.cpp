#include "elementwizards/beam/WizardKontGreda.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Beton.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Propis.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "hostcadsvc/ZapisPolja.h"

#include <cmath>

namespace
{
constexpr int kVerzija = 1;

bool Izmedju(double d, double min, double max)
{
    return d >= min && d <= max;
}

template <class T> int Postavi(T& polje, T vrednost, T min, T max)
{
    if (!(vrednost >= min && vrednost <= max)) return 0;
    polje = vrednost;
    return 1;
}

// Writes the record of o: the version, then polja(o, writer, u2005); in the 2005 layout when
// u2005 or the 2005 switch is on (the bytes are the same).
template <class O, class F> int Upisi(AFiler& filer, const O& o, F polja, bool u2005)
{
    u2005 = u2005 || CFilerUser::GetSaveTo2005Format();
    return CZapisPolja::UFiler(
        filer, kVerzija, [&](auto& op) { return polja(o, op, u2005); }, u2005);
}

// Reads the record into a copy of o, which takes it only whole.
template <class O, class F> int Citaj(AFiler& filer, O& o, F polja, int line)
{
    return CZapisPolja::IzFilera(
        filer, o, kVerzija, [&](O& kopija, int, auto& op) { return polja(kopija, op); }, __FILE__, line,
        gPyLang.GetCurrentCodePage());
}

// The most bars of one layer the pages take; a stored count outside their range refuses the
// record.
constexpr int kNajviseSipki = 50;

template <class O, class Op> bool PoljaSekundarne(O& o, Op& op)
{
    return op(o.m_dVisina) && op(o.m_dSirina) && op(o.m_dPolozaj);
}

template <class O, class Op> bool PoljaDela(O& o, Op& op)
{
    return op(o.m_dDuzina) && op(o.m_dVisina) && op(o.m_dSirina) &&
           CZapisPolja::Niz(op, o.m_arrSekundarneGrede, [&](auto& g) { return op(g); }) &&
           op(o.m_nOblikUzengije) && op(o.m_strCelikGornja) && op(o.m_strOblArmGornja) &&
           op(UOpsegu(o.m_nBrojGornja, 0, kNajviseSipki)) && op(o.m_strCelikUzengije) &&
           op(o.m_strOblArmUzengije) && op(o.m_dRazmakUzengija) && op(o.m_bProguscenje) &&
           op(o.m_dRazmakProguscenja) && op(o.m_strCelikDonja) && op(o.m_strOblArmDonja) &&
           op(UOpsegu(o.m_nBrojDonja, 1, kNajviseSipki));
}

template <class O, class Op> bool PoljaKonzole(O& o, Op& op)
{
    return op(o.m_bPresekKodOslonca) && op(o.m_bPresek);
}

template <class O, class Op> bool PoljaPolja(O& o, Op& op)
{
    return op(o.m_dSirinaLevogOslonca) && op(o.m_dSirinaDesnogOslonca) && op(o.m_strCelikLevo) &&
           op(o.m_strOblArmLevo) && op(UOpsegu(o.m_nBrojLevo, 0, kNajviseSipki)) && op(o.m_strCelikDesno) &&
           op(o.m_strOblArmDesno) && op(UOpsegu(o.m_nBrojDesno, 0, kNajviseSipki)) && op(o.m_bPresekGornja) &&
           op(o.m_bPresekLevo) && op(o.m_bPresekDesno);
}

// The spans: 1 to kMaxPolja of them, a count outside refused before any span is read (a beam
// without spans is not written either).
template <class Op, class N> bool NizPolja(Op& op, N& niz)
{
    int n = niz.GetSize();
    if (!op(UOpsegu(n, 1, CWizardKontGreda::kMaxPolja))) return false;
    if constexpr (std::is_const_v<N>)
    {
        for (const CPoljeGrede& p : niz)
            if (!op(p)) return false;
        return true;
    }
    else
    {
        niz.RemoveAll();
        for (int i = 0; i < n; ++i)
        {
            CPoljeGrede p;
            if (!op(p)) return false;
            niz.Add(p);
        }
        return true;
    }
}

// The fields of the beam record; the text after the name is always empty and read only to be
// dropped.
template <class O, class Op> bool PoljaGrede(O& o, Op& op)
{
    CString prazno;
    if (!(op(o.m_strNaziv) && op(prazno) && op(o.m_dZastitniSloj) && op(o.m_nBrojGreda) &&
          NizPolja(op, o.m_arrPolja)))
        return false;
    return op(o.m_bLevaKonzola) && op(o.m_bDesnaKonzola) && op(o.m_LevaKonzola) && op(o.m_DesnaKonzola) &&
           op(o.m_dDuzinaOjacanja) && op(o.m_dRazmakUzengijeOdOslonca) && op(o.m_strBetonZaSidrenje) &&
           op(o.m_bBezSidrenja) && op(o.m_dZaokruzivanje) && op(o.m_bSpecifikatori) && op(o.m_bPreseci) &&
           op(o.m_dRazmeraPreseka) && op(o.m_dDebljinaPloce) && op(o.m_bCrtanjeOplate) &&
           op(o.m_bKotiranjeOplate) && op(o.m_strStilKote) && op(o.m_dOdstojanjeKote) &&
           op(o.m_nMestoZaPreseke) && op(o.m_nTipKotiranjaPreseka) && op(o.m_nNacinPovijanja) &&
           op(o.m_bVertikalniSegmentDoKraja);
}
} // namespace

// Secondary beam

int CSekundarnaGreda::ToFiler(AFiler& filer) const
{
    return Upisi(
        filer, *this, [](auto& o, auto& op, bool) { return PoljaSekundarne(o, op); }, false);
}

int CSekundarnaGreda::ToFiler2005(AFiler& filer) const
{
    return Upisi(
        filer, *this, [](auto& o, auto& op, bool) { return PoljaSekundarne(o, op); }, true);
}

int CSekundarnaGreda::FromFiler(AFiler& filer)
{
    return Citaj(
        filer, *this, [](auto& o, auto& op) { return PoljaSekundarne(o, op); }, __LINE__);
}

int CSekundarnaGreda::SetVisina(double d)
{
    return Postavi(m_dVisina, d, 0.01, 5.0);
}

int CSekundarnaGreda::SetSirina(double d)
{
    return Postavi(m_dSirina, d, 0.01, 5.0);
}

int CSekundarnaGreda::SetPolozaj(double d)
{
    return Postavi(m_dPolozaj, d, 0.01, 50.0);
}

int ProveriSekundarneGrede(const OCArray<CSekundarnaGreda>& grede, int indeks, double visina, double duzina,
                           double pocetak, const CToler& tol)
{
    const auto pocetakGrede = [&](int i) { return grede[i].m_dPolozaj - grede[i].m_dSirina / 2; };
    const auto krajGrede = [&](int i) { return grede[i].m_dPolozaj + grede[i].m_dSirina / 2; };
    const auto staje = [&](int i)
    {
        return !CToler::Veci(grede[i].m_dVisina, visina, tol) &&
               !CToler::Manji(pocetakGrede(i), pocetak, tol) &&
               !CToler::Veci(krajGrede(i), pocetak + duzina, tol);
    };
    if (indeks < 0)
    {
        for (int i = 0; i < grede.GetSize(); ++i)
            if (!staje(i)) return 0;
        return 1;
    }
    if (!staje(indeks)) return 0;
    const double d = pocetakGrede(indeks), e = krajGrede(indeks);
    for (int j = 0; j < grede.GetSize(); ++j)
    {
        if (j == indeks) continue;
        const double p = pocetakGrede(j), k = krajGrede(j);
        if ((CToler::VeciJednak(p, d, tol) && CToler::Manji(p, e, tol)) ||
            (CToler::Veci(k, d, tol) && CToler::ManjiJednak(k, e, tol)) ||
            (CToler::ManjiJednak(p, d, tol) && CToler::VeciJednak(k, e, tol)))
            return 0;
    }
    return 1;
}

// Part of the beam

int CDeoGrede::ToFiler(AFiler& filer) const
{
    return Upisi(
        filer, *this, [](auto& o, auto& op, bool) { return PoljaDela(o, op); }, false);
}

int CDeoGrede::ToFiler2005(AFiler& filer) const
{
    return Upisi(
        filer, *this, [](auto& o, auto& op, bool) { return PoljaDela(o, op); }, true);
}

int CDeoGrede::FromFiler(AFiler& filer)
{
    return Citaj(
        filer, *this, [](auto& o, auto& op) { return PoljaDela(o, op); }, __LINE__);
}

void CDeoGrede::Resetuj(bool bPrazno)
{
    m_dDuzina = 2.0;
    m_dVisina = 0.4;
    m_dSirina = 0.25;
    m_arrSekundarneGrede.RemoveAll();
    m_nOblikUzengije = 6;
    m_dRazmakUzengija = 0.2;
    m_bProguscenje = 0;
    m_dRazmakProguscenja = 0.1;
    m_nBrojGornja = 2;
    m_nBrojDonja = 2;
    m_strCelikGornja.Empty();
    m_strOblArmGornja.Empty();
    if (!bPrazno) CPropis::GetTekuciCelikIOblArm(m_strCelikGornja, m_strOblArmGornja);
    m_strCelikUzengije = m_strCelikDonja = m_strCelikGornja;
    m_strOblArmUzengije = m_strOblArmDonja = m_strOblArmGornja;
}

int CDeoGrede::SetDuzina(double d)
{
    return Postavi(m_dDuzina, d, 0.05, 50.0);
}

int CDeoGrede::SetVisina(double d)
{
    return Postavi(m_dVisina, d, 0.01, 5.0);
}

int CDeoGrede::SetSirina(double d)
{
    return Postavi(m_dSirina, d, 0.01, 5.0);
}

int CDeoGrede::SetBrojGornja(int n)
{
    return Postavi(m_nBrojGornja, n, 0, kNajviseSipki);
}

int CDeoGrede::SetBrojDonja(int n)
{
    return Postavi(m_nBrojDonja, n, 1, kNajviseSipki);
}

int CDeoGrede::SetRazmakUzengija(double d)
{
    if (!Postavi(m_dRazmakUzengija, d, 0.02, 2.0)) return 0;
    if (m_dRazmakProguscenja > 0.9 * d) m_dRazmakProguscenja = std::max(d / 2, 0.02);
    return 1;
}

int CDeoGrede::SetRazmakProguscenja(double d)
{
    if (d > 0.9 * m_dRazmakUzengija) return 0;
    return Postavi(m_dRazmakProguscenja, d, 0.02, 2.0);
}

// Cantilever

namespace
{
// The record of a part derived from CDeoGrede: the version, the part's own record, then polja.
template <class O, class F> int UpisiIzvedeni(AFiler& filer, const O& o, F polja, bool u2005)
{
    return Upisi(
        filer, o,
        [&](auto& d, auto& op, bool u)
        { return (u ? d.CDeoGrede::ToFiler2005(filer) : d.CDeoGrede::ToFiler(filer)) && polja(d, op); },
        u2005);
}

template <class O, class F> int CitajIzvedeni(AFiler& filer, O& o, F polja, int line)
{
    return Citaj(
        filer, o, [&](auto& d, auto& op) { return d.CDeoGrede::FromFiler(filer) && polja(d, op); }, line);
}

const auto kKonzola = [](auto& o, auto& op) { return PoljaKonzole(o, op); };
const auto kPolje = [](auto& o, auto& op) { return PoljaPolja(o, op); };
} // namespace

int CKonzolaGrede::ToFiler(AFiler& filer) const
{
    return UpisiIzvedeni(filer, *this, kKonzola, false);
}

int CKonzolaGrede::ToFiler2005(AFiler& filer) const
{
    return UpisiIzvedeni(filer, *this, kKonzola, true);
}

int CKonzolaGrede::FromFiler(AFiler& filer)
{
    return CitajIzvedeni(filer, *this, kKonzola, __LINE__);
}

void CKonzolaGrede::Resetuj(bool bPrazno)
{
    CDeoGrede::Resetuj(bPrazno);
    m_bPresekKodOslonca = 1;
    m_bPresek = 1;
}

// Span

int CPoljeGrede::ToFiler(AFiler& filer) const
{
    return UpisiIzvedeni(filer, *this, kPolje, false);
}

int CPoljeGrede::ToFiler2005(AFiler& filer) const
{
    return UpisiIzvedeni(filer, *this, kPolje, true);
}

int CPoljeGrede::FromFiler(AFiler& filer)
{
    return CitajIzvedeni(filer, *this, kPolje, __LINE__);
}

void CPoljeGrede::Resetuj(bool bPrazno)
{
    CDeoGrede::Resetuj(bPrazno);
    m_nBrojLevo = 2;
    m_nBrojDesno = 2;
    m_bPresekGornja = m_bPresekLevo = m_bPresekDesno = 1;
    m_dSirinaLevogOslonca = 0.3;
    m_dSirinaDesnogOslonca = 0.3;
    m_strCelikLevo = m_strCelikDesno = m_strCelikGornja;
    m_strOblArmLevo = m_strOblArmDesno = m_strOblArmGornja;
}

int CPoljeGrede::SetSirinaLevogOslonca(double d)
{
    return Postavi(m_dSirinaLevogOslonca, d, 0.02, 3.0);
}

int CPoljeGrede::SetSirinaDesnogOslonca(double d)
{
    return Postavi(m_dSirinaDesnogOslonca, d, 0.02, 3.0);
}

int CPoljeGrede::SetBrojLevo(int n)
{
    return Postavi(m_nBrojLevo, n, 0, kNajviseSipki);
}

int CPoljeGrede::SetBrojDesno(int n)
{
    return Postavi(m_nBrojDesno, n, 0, kNajviseSipki);
}

// Beam

int CWizardKontGreda::ToFiler(AFiler& filer) const
{
    return Upisi(
        filer, *this, [](auto& o, auto& op, bool) { return PoljaGrede(o, op); }, false);
}

int CWizardKontGreda::ToFiler2005(AFiler& filer) const
{
    return Upisi(
        filer, *this, [](auto& o, auto& op, bool) { return PoljaGrede(o, op); }, true);
}

int CWizardKontGreda::FromFiler(AFiler& filer)
{
    return Citaj(
        filer, *this, [](auto& o, auto& op) { return PoljaGrede(o, op); }, __LINE__);
}

void CWizardKontGreda::SetDefaults()
{
    m_dZastitniSloj = 0.02;
    m_nBrojGreda = 1;
    m_arrPolja.RemoveAll();
    CPoljeGrede polje;
    polje.Resetuj(false);
    m_arrPolja.Add(polje);
    m_bLevaKonzola = m_bDesnaKonzola = 0;
    m_LevaKonzola.Resetuj(false);
    m_DesnaKonzola.Resetuj(false);
    m_dDuzinaOjacanja = 0.2;
    m_dRazmakUzengijeOdOslonca = 0.05;
    m_bBezSidrenja = 0;
    m_dZaokruzivanje = 0.05;
    m_nNacinPovijanja = 1;
    m_bVertikalniSegmentDoKraja = 1;
    m_bSpecifikatori = 1;
    m_bPreseci = 1;
    m_dDebljinaPloce = 0.15;
    m_bCrtanjeOplate = 1;
    m_bKotiranjeOplate = 0;
    m_nMestoZaPreseke = 0;
    m_nTipKotiranjaPreseka = 1;

    // 200 bytes: 100 characters with the terminator.
    wchar_t beton[100] = {};
    CRegUtility().ReadText(L"Init", L"Default sidrenje", beton, 100, L"", 1);
    m_strBetonZaSidrenje = beton;

    m_strStilKote = CEntityStoreUtils::GetDefaultIdStilDimenz();
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return;
    if (TOtvoreno<const CDokument> dokument(mgr, idDokumenta); dokument)
    {
        m_dRazmeraPreseka = dokument->GetRazmera();
        const double metara = dokument->GetKolikoJeMetaraACADUnit();
        if (metara > 0) m_dOdstojanjeKote = 0.5 / metara;
    }
}

void CWizardKontGreda::ValidateSteelGrades()
{
    CBaseManager mgr;
    CId idDokumenta;
    if (CDokument::exists(mgr, idDokumenta))
        if (TOtvoreno<const CDokument> dokument(mgr, idDokumenta); dokument)
        {
            const CPropis& propis = dokument->GetPropis();
            const auto grupeDela = [&](CDeoGrede& d)
            {
                propis.ValidCelikIOblArm(d.m_strCelikGornja, d.m_strOblArmGornja);
                propis.ValidCelikIOblArm(d.m_strCelikUzengije, d.m_strOblArmUzengije);
                propis.ValidCelikIOblArm(d.m_strCelikDonja, d.m_strOblArmDonja);
            };
            for (CPoljeGrede& p : m_arrPolja)
            {
                grupeDela(p);
                propis.ValidCelikIOblArm(p.m_strCelikLevo, p.m_strOblArmLevo);
                propis.ValidCelikIOblArm(p.m_strCelikDesno, p.m_strOblArmDesno);
            }
            grupeDela(m_LevaKonzola);
            grupeDela(m_DesnaKonzola);
            if (!propis.DaLiPostojiBeton(m_strBetonZaSidrenje))
                if (const CBeton* primer = propis.GetBetonExample())
                    m_strBetonZaSidrenje = primer->GetNaziv();
        }
    if (CEntityStoreUtils::GetIdStilDimenz(m_strStilKote).isNull())
        m_strStilKote = CEntityStoreUtils::GetDefaultIdStilDimenz();
}

int CWizardKontGreda::SetZastitniSloj(double d)
{
    return Postavi(m_dZastitniSloj, d, 0.001, 0.1);
}

int CWizardKontGreda::SetBrojGreda(int n)
{
    return Postavi(m_nBrojGreda, n, 1, 1000);
}

int CWizardKontGreda::SetDuzinaOjacanja(double d)
{
    return Postavi(m_dDuzinaOjacanja, d, 0.01, 0.4);
}

int CWizardKontGreda::SetRazmakUzengijeOdOslonca(double d)
{
    return Postavi(m_dRazmakUzengijeOdOslonca, d, 0.0, 0.4);
}

int CWizardKontGreda::SetZaokruzivanje(double d)
{
    return Postavi(m_dZaokruzivanje, d, 0.0, 0.5);
}

int CWizardKontGreda::SetOdstojanjeKote(double d)
{
    return Postavi(m_dOdstojanjeKote, d, 0.01, 10000.0);
}

int CWizardKontGreda::SetBrojPolja(int n)
{
    if (n <= 0 || n > kMaxPolja) return 0;
    if (n < m_arrPolja.GetSize())
        m_arrPolja.RemoveAt(n, m_arrPolja.GetSize() - n);
    else if (n > m_arrPolja.GetSize())
    {
        CPoljeGrede novo;
        novo.Resetuj(false);
        while (m_arrPolja.GetSize() < n)
            m_arrPolja.Add(novo);
    }
    UskladiOslonce();
    return 1;
}

void CWizardKontGreda::UskladiOslonce()
{
    for (int j = 1; j < m_arrPolja.GetSize(); ++j)
        m_arrPolja[j].SetSirinaLevogOslonca(m_arrPolja[j - 1].m_dSirinaDesnogOslonca);
}

void CWizardKontGreda::PostaviLevuKonzolu(int b)
{
    m_bLevaKonzola = b;
    if (!b) m_LevaKonzola.Resetuj(false);
}

void CWizardKontGreda::PostaviDesnuKonzolu(int b)
{
    m_bDesnaKonzola = b;
    if (!b) m_DesnaKonzola.Resetuj(false);
}

CDeoGrede& CWizardKontGreda::DajDeo(int deo)
{
    return deo == -1   ? static_cast<CDeoGrede&>(m_LevaKonzola)
           : deo == -2 ? static_cast<CDeoGrede&>(m_DesnaKonzola)
                       : static_cast<CDeoGrede&>(m_arrPolja[deo]);
}

const CDeoGrede& CWizardKontGreda::DajDeo(int deo) const
{
    return const_cast<CWizardKontGreda*>(this)->DajDeo(deo);
}

void CWizardKontGreda::DajOkvirSekundarnih(int deo, double& duzina, double& visina, double& pocetak) const
{
    const CDeoGrede& d = DajDeo(deo);
    duzina = d.m_dDuzina;
    visina = d.m_dVisina;
    if (deo == -1)
        pocetak = 0;
    else if (deo == -2)
        pocetak = m_arrPolja.GetSize() ? m_arrPolja[m_arrPolja.GetSize() - 1].m_dSirinaDesnogOslonca / 2 : 0;
    else
        pocetak = m_arrPolja[deo].m_dSirinaLevogOslonca / 2;
}

void CWizardKontGreda::PostaviSekundarneGrede(int deo, const OCArray<CSekundarnaGreda>& grede)
{
    DajDeo(deo).m_arrSekundarneGrede = grede;
}

int CWizardKontGreda::PostaviSekundarneGredeProvereno(int deo, const OCArray<CSekundarnaGreda>& grede,
                                                      std::vector<int>& odbijene, const CToler& tol)
{
    double duzina = 0, visina = 0, pocetak = 0;
    DajOkvirSekundarnih(deo, duzina, visina, pocetak);
    odbijene.clear();
    OCArray<CSekundarnaGreda> prihvacene;
    for (int i = 0; i < grede.GetSize(); ++i)
    {
        const int k = prihvacene.Add(grede[i]);
        if (!ProveriSekundarneGrede(prihvacene, k, visina, duzina, pocetak, tol))
        {
            prihvacene.RemoveAt(k);
            odbijene.push_back(i);
        }
    }
    if (!odbijene.empty()) return 0;
    DajDeo(deo).m_arrSekundarneGrede = grede;
    return 1;
}

template <class F>
int CWizardKontGreda::PostaviProvereno(int deo, F postavi, int& bNeStaju, const CToler& tol)
{
    bNeStaju = 0;
    CWizardKontGreda kopija(*this);
    if (!postavi(kopija.DajDeo(deo))) return 0;
    double duzina = 0, visina = 0, pocetak = 0;
    kopija.DajOkvirSekundarnih(deo, duzina, visina, pocetak);
    if (!ProveriSekundarneGrede(kopija.DajDeo(deo).m_arrSekundarneGrede, -1, visina, duzina, pocetak, tol))
    {
        bNeStaju = 1;
        return 0;
    }
    *this = kopija;
    return 1;
}

int CWizardKontGreda::PostaviDuzinuKonzole(int leva, double d, int& bNeStaju, const CToler& tol)
{
    return PostaviProvereno(
        leva ? -1 : -2, [d](CDeoGrede& k) { return k.SetDuzina(d); }, bNeStaju, tol);
}

int CWizardKontGreda::PostaviVisinuKonzole(int leva, double d, int& bNeStaju, const CToler& tol)
{
    return PostaviProvereno(
        leva ? -1 : -2, [d](CDeoGrede& k) { return k.SetVisina(d); }, bNeStaju, tol);
}

int CWizardKontGreda::PostaviDuzinuPolja(int i, double d, int& bNeStaju, const CToler& tol)
{
    return PostaviProvereno(
        i, [d](CDeoGrede& p) { return p.SetDuzina(d); }, bNeStaju, tol);
}

int CWizardKontGreda::PostaviVisinuPolja(int i, double d, int& bNeStaju, const CToler& tol)
{
    return PostaviProvereno(
        i, [d](CDeoGrede& p) { return p.SetVisina(d); }, bNeStaju, tol);
}

int CWizardKontGreda::PostaviLeviOslonac(int i, double d, int& bNeStaju, const CToler& tol)
{
    bNeStaju = 0;
    if (!Izmedju(d, 0.02, 3.0)) return 0;
    if (!PostaviProvereno(
            i, [d](CDeoGrede& p) { return static_cast<CPoljeGrede&>(p).SetSirinaLevogOslonca(d); }, bNeStaju,
            tol))
        return 0;
    if (i > 0) m_arrPolja[i - 1].SetSirinaDesnogOslonca(d);
    return 1;
}

int CWizardKontGreda::PostaviDesniOslonac(int i, double d, int& bNeStaju, const CToler& tol)
{
    bNeStaju = 0;
    if (!Izmedju(d, 0.02, 3.0)) return 0;
    if (i == m_arrPolja.GetSize() - 1) return m_arrPolja[i].SetSirinaDesnogOslonca(d);
    if (!PostaviProvereno(
            i + 1, [d](CDeoGrede& p) { return static_cast<CPoljeGrede&>(p).SetSirinaLevogOslonca(d); },
            bNeStaju, tol))
        return 0;
    return m_arrPolja[i].SetSirinaDesnogOslonca(d);
}

// The beam's frame

std::vector<int> CWizardKontGreda::DajRedDelova() const
{
    std::vector<int> red;
    if (m_bLevaKonzola) red.push_back(-1);
    for (int i = 0; i < GetBrojPolja(); ++i)
        red.push_back(i);
    if (m_bDesnaKonzola) red.push_back(GetBrojPolja());
    return red;
}

const CDeoGrede& CWizardKontGreda::DajDeoPoRedu(int deo) const
{
    return deo == GetBrojPolja() ? m_DesnaKonzola : DajDeo(deo);
}

bool CWizardKontGreda::GraniceDela(int deo, double& pocetak, double& kraj) const
{
    const int n = GetBrojPolja();
    if (deo < -1)
    {
        pocetak = kraj = 0;
        return false;
    }
    if (deo == -1)
    {
        pocetak = 0;
        kraj = m_bLevaKonzola ? m_LevaKonzola.m_dDuzina : 0;
        return true;
    }
    double x = m_bLevaKonzola ? m_LevaKonzola.m_dDuzina : 0;
    for (int j = 0; j < deo && j < n; ++j)
        x += m_arrPolja[j].m_dSirinaLevogOslonca + m_arrPolja[j].m_dDuzina;
    if (deo < n)
    {
        pocetak = x + m_arrPolja[deo].m_dSirinaLevogOslonca;
        kraj = pocetak + m_arrPolja[deo].m_dDuzina;
        return true;
    }
    pocetak = x + (n ? m_arrPolja[n - 1].m_dSirinaDesnogOslonca : 0);
    kraj = pocetak + m_DesnaKonzola.m_dDuzina;
    return true;
}

double CWizardKontGreda::DajSirinuOslonca(int i) const
{
    const int n = GetBrojPolja();
    return i < n ? m_arrPolja[i].m_dSirinaLevogOslonca : m_arrPolja[n - 1].m_dSirinaDesnogOslonca;
}

double CWizardKontGreda::DajOsuOslonca(int i) const
{
    double pocetak = 0, kraj = 0;
    if (i < GetBrojPolja())
    {
        GraniceDela(i, pocetak, kraj);
        return pocetak - DajSirinuOslonca(i) / 2;
    }
    GraniceDela(i - 1, pocetak, kraj);
    return kraj + DajSirinuOslonca(i) / 2;
}

void CWizardKontGreda::DajGrupuOslonca(int i, CString& celik, CString& oblArm, int& broj) const
{
    const int n = GetBrojPolja();
    if (i < n)
    {
        celik = m_arrPolja[i].m_strCelikLevo;
        oblArm = m_arrPolja[i].m_strOblArmLevo;
        broj = m_arrPolja[i].m_nBrojLevo;
        return;
    }
    celik = m_arrPolja[n - 1].m_strCelikDesno;
    oblArm = m_arrPolja[n - 1].m_strOblArmDesno;
    broj = m_arrPolja[n - 1].m_nBrojDesno;
}

double CWizardKontGreda::DajPocetakSekundarnih(int deo) const
{
    return deo == -1 ? 0 : DajOsuOslonca(deo);
}

// Lengths, anchorage and the orientation of bars

bool CWizardKontGreda::DobroPrianjanje(double visina, double odVrha)
{
    const CToler& tol = CToler::gDefltTol;
    return CToler::ManjiJednak(visina, 0.25, tol) || CToler::ManjiJednak(visina - odVrha, 0.25, tol) ||
           (CToler::Veci(visina, 0.6, tol) && CToler::VeciJednak(odVrha, 0.3, tol));
}

double CWizardKontGreda::DajDuzinuSidrenja(int vrsta, const CString& celik, const CString& oblArm,
                                           bool dobroPrianjanje) const
{
    if (m_bBezSidrenja) return 0;
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return 0;
    TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
    if (!dokument) return 0;
    const CPropis& propis = dokument->GetPropis();
    const CBeton* beton = propis.GetBeton(m_strBetonZaSidrenje);
    if (!beton) return 0;
    // The standard's pair: anchorage lengths without the lap switch, lap lengths with it.
    double duzina = 0, druga = 0;
    beton->GetDuzineSidrenja(celik, oblArm, duzina, druga, vrsta == 1 ? 0 : 1, dobroPrianjanje ? 1 : 0,
                             &propis);
    return duzina;
}

void CWizardKontGreda::ZaokruziDuzinu(double& duzina, double minimum) const
{
    const CToler& tol = CToler::gDefltTol;
    if (CToler::Jednaki(m_dZaokruzivanje, 0, tol)) return;
    if (minimum > duzina) duzina = minimum;
    const double q = std::floor(duzina / m_dZaokruzivanje);
    if (CToler::Veci(duzina, q * m_dZaokruzivanje, tol)) duzina = (q + 1) * m_dZaokruzivanje;
}

namespace
{
// The leg from the polyline's end by v; false when it has no length.
bool DodajKrak(CPoliLinija3d& poli, CTacka& kraj, const CVektor& v, const CToler& tol)
{
    const CDuz krak(kraj, kraj + v);
    if (krak.IsEmpty(tol) || !poli.DodajSegment(krak, TPL_BILO_KOJI, 1, tol)) return false;
    kraj = kraj + v;
    return true;
}
} // namespace

void CWizardKontGreda::NapraviSidrenjeKraja(int obrni, CPoliLinija3d& poli, double r, double a, double h,
                                            double s, double d, double k, double L, const CToler& tol) const
{
    poli.BrisiSve();
    const double c = m_dZastitniSloj;
    const double t = a - c;
    if (CToler::ManjiJednak(t, 0, tol)) return;
    CTacka kraj = CTacka::origin;
    if (!DodajKrak(poli, kraj, CVektor(t * k, 0, 0), tol)) return;
    if (CToler::Veci(L, t, tol))
    {
        const double vmax = h - 2 * (s + c);
        double v = vmax;
        if (!m_bVertikalniSegmentDoKraja)
        {
            v = L - t;
            ZaokruziDuzinu(v, 12 * d);
            if (CToler::Veci(v, vmax, tol)) v = vmax;
        }
        if (CToler::Veci(v, 0, tol) && DodajKrak(poli, kraj, CVektor(0, v * k, 0), tol) &&
            CToler::Veci(L, v + t, tol))
        {
            double w = L - t - v;
            ZaokruziDuzinu(w, 12 * d);
            if (w > r + a - 2 * c) w = r + a - 2 * c;
            if (CToler::Veci(w, 0, tol)) DodajKrak(poli, kraj, CVektor(-w * k, 0, 0), tol);
        }
    }
    if (obrni)
    {
        CTransform simetrija;
        simetrija.Simetrija(CRavan::ravanyz);
        poli.Transformisi(simetrija);
        poli.Obrni();
    }
}

void OrijentisiPoliliniju(CPoliLinija3d& poli, const CToler& tol)
{
    if (poli.DaLiJeLinija(tol)) return;
    const int n = poli.BrojSegmenata();
    const auto duzina = [&](int i) { return CTacka::OdstojanjeTacaka(poli.GetCvor(i), poli.GetCvor(i + 1)); };
    for (int i = 0; i < n / 2; ++i)
    {
        const double prvi = duzina(i), drugi = duzina(n - 1 - i);
        if (CToler::Jednaki(prvi, drugi, tol)) continue;
        if (prvi < drugi) poli.Obrni();
        return;
    }
}
