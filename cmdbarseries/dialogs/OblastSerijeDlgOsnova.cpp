/*
 * Connects the area preview and the two bar previews to the dialog's working series: the getters
 * answer them from that series, and a changed line or area goes back through PostaviLinijuSerije
 * and PostaviOblastSerije, which also receive the working position and both bar previews. Offset
 * calculations fill copies, so a refused move leaves the working series as it was and the derived
 * dialog decides whether to take the result. An edited series comes in through
 * ProcitajLinijuIOblast and PostaviNaPoziciju, and goes out through UpisiLinijuIOblast.
 */
#include "cmdbarseries/dialogs/OblastSerijeDlgOsnova.h"
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

// The two offsets are kept as references, so the variables behind them must outlive the dialog; in
// return DajOfsetStrane0 and DajOfsetStrane2 see each later change of them without being told.
COblastSerijeDlgOsnova::COblastSerijeDlgOsnova(UINT idd, CWnd* parent, int izborCrta,
                                               ABitmapBtnSTNotificationHandler* krajevi, double const& gore,
                                               double const& dole)
    : CSerijaDlgOsnova(idd, parent, izborCrta, krajevi), m_dOfsetGore(gore), m_dOfsetDole(dole)
{
    m_prikazOblasti.m_pDijalog = this;
    m_prikazGore.m_pDijalog = this;
    m_prikazDole.m_pDijalog = this;
}

double COblastSerijeDlgOsnova::DajOfsetStrane0()
{
    return CZajednickeGrupePromSerije::OfsetStrane(0, m_prikazOblasti.NultiSegmentGore(), m_dOfsetGore,
                                                   m_dOfsetDole);
}

double COblastSerijeDlgOsnova::DajOfsetStrane2()
{
    return CZajednickeGrupePromSerije::OfsetStrane(2, m_prikazOblasti.NultiSegmentGore(), m_dOfsetGore,
                                                   m_dOfsetDole);
}

CLinijaSerije const& COblastSerijeDlgOsnova::DajLinijuSerije()
{
    return RadnaSerija().GetLinijaSerije();
}

COblastSerije const* COblastSerijeDlgOsnova::DajOblastSerije()
{
    return &RadnaSerija().GetOblastSerije();
}

void COblastSerijeDlgOsnova::PostaviLinijuSerije(CLinijaSerije const& linija)
{
    CZajednickeGrupePromSerije::PostaviLinijuSerije(RadnaSerija(), RadnaPozicija(), linija, m_prikazGore,
                                                    m_prikazDole);
}

void COblastSerijeDlgOsnova::PostaviOblastSerije(COblastSerije const& oblast)
{
    CZajednickeGrupePromSerije::PostaviOblastSerije(RadnaSerija(), RadnaPozicija(), oblast, m_prikazGore,
                                                    m_prikazDole);
}

void COblastSerijeDlgOsnova::DajObrtanjeSipke(int& okoXose, int& okoYose)
{
    okoXose = RadnaSerija().GetOkoXose();
    okoYose = RadnaSerija().GetOkoYose();
}

int COblastSerijeDlgOsnova::TekuciSegment()
{
    // The preview's choice can be out of step with the line, for example still 3 after the line
    // has shrunk to two segments; such an index, or a negative one, falls back to 0, so callers
    // need to test only for -1.
    const int n = static_cast<int>(RadnaSerija().GetLinijaSerije().GetSegmenteLS().GetSize());
    const int k = m_prikazOblasti.m_nTekuciSegment;
    if (n == 0) return -1;
    return k >= 0 && k < n ? k : 0;
}

void COblastSerijeDlgOsnova::NaKatanac()
{
    const int k = TekuciSegment();
    if (k < 0) return;
    // The lock is turned over on a copy, because the line has to be handed over whole through
    // PostaviLinijuSerije for the position and the bar previews to follow it.
    CLinijaSerije kopija(RadnaSerija().GetLinijaSerije());
    kopija.PostaviOdrzavajBrojKomada(k, kopija.DajOdrzavajBrojKomada(k) ? 0 : 1);
    PostaviLinijuSerije(kopija);
    OsveziSegment(true);
    if (m_prikazOblasti.m_hWnd) m_prikazOblasti.RequestRedraw();
}

void COblastSerijeDlgOsnova::NaDodajBrisi(bool dodaj)
{
    const int k = TekuciSegment();
    if (k < 0) return;
    CLinijaSerije kopija(RadnaSerija().GetLinijaSerije());
    int novi = 0;
    // A refused addition or deletion ends here with only the copy touched. The index novi goes to
    // PosleDodajBrisi only after the working series has taken the line, since that method reads
    // the line from there.
    if (!(dodaj ? kopija.DodajSegment(k, novi, 0.0, CToler::gDefltTol)
                : kopija.BrisiSegment(k, novi, 0.0, CToler::gDefltTol)))
        return;
    PostaviLinijuSerije(kopija);
    PosleDodajBrisi(novi);
}

COblastSerijeDlgOsnova::SOfsetSvih
COblastSerijeDlgOsnova::OfsetSvihStrana(CEditDoubleWithRange& polje, double svi, double* const (&ofseti)[4])
{
    SOfsetSvih o;
    // Without a newly typed value the outcome keeps its initial kNista, and the area and line in
    // the result stay empty.
    if (!NoviOfsetSvih(polje, svi, o.v)) return o;
    o.ishod = OfsetSvih(o.v, ofseti, o.oblast, o.linija, o.pomerene);
    return o;
}

COblastSerijeDlgOsnova::EOfsetSvih COblastSerijeDlgOsnova::OfsetSvih(double v, double* const (&ofseti)[4],
                                                                     COblastSerije& oblast,
                                                                     CLinijaSerije& linija,
                                                                     bool (&pomerene)[4])
{
    const bool gore = m_prikazOblasti.NultiSegmentGore();
    // The differences by side of the area.
    double razlike[4] = {0, 0, 0, 0};
    bool ijedna = false;
    for (int i = 0; i < 4; ++i)
    {
        // Differences are filed by side of the area while ofseti runs left, right, up, down, so
        // StranaOfseta translates the index. With v = 5 and offsets 5, 3, 5, 5 only the second
        // edit's side gets a difference, 2, and the others get 0.
        razlike[CZajednickeGrupePromSerije::StranaOfseta(i, gore)] = v - *ofseti[i];
        ijedna = ijedna || v != *ofseti[i];
    }
    if (!ijedna) return EOfsetSvih::kIsti;
    oblast = RadnaSerija().GetOblastSerije();
    linija = RadnaSerija().GetLinijaSerije();
    bool strane[4];
    // Both steps work on the caller's copies, which may be half changed when one of them refuses;
    // after kOdbijen they must not be used.
    if (!CZajednickeGrupePromSerije::OfsetujStrane(oblast, razlike, strane) ||
        !oblast.NapraviLinijuSerije(linija, -1, CToler::gDefltTol, 0))
        return EOfsetSvih::kOdbijen;
    // The answer comes back by side and is turned into the order of the edits, so that the caller
    // can update its remembered offsets with the same index.
    for (int i = 0; i < 4; ++i)
        pomerene[i] = strane[CZajednickeGrupePromSerije::StranaOfseta(i, gore)];
    return EOfsetSvih::kPomeren;
}

// The argument pomak is the difference from the present place, not the new offset itself. The line
// is remade only if the area accepted the move, and the working series is left for the caller to
// change.
bool COblastSerijeDlgOsnova::OfsetStrane(int k, double pomak, COblastSerije& oblast, CLinijaSerije& linija)
{
    oblast = RadnaSerija().GetOblastSerije();
    linija = RadnaSerija().GetLinijaSerije();
    const int strana = CZajednickeGrupePromSerije::StranaOfseta(k, m_prikazOblasti.NultiSegmentGore());
    return oblast.Ofsetuj(strana, pomak, CToler::gDefltTol) &&
           oblast.NapraviLinijuSerije(linija, -1, CToler::gDefltTol, 0);
}

void COblastSerijeDlgOsnova::AzurirajOrbite()
{
    CZajednickeGrupePromSerije::AzurirajOrbite(m_prikazGore, m_prikazDole);
}

void COblastSerijeDlgOsnova::ProcitajLinijuIOblast(CBaseManager& mgr, APromSerija const& s,
                                                   CLinijaSerije& linija, COblastSerije& oblast,
                                                   bool kopirajPoziciju)
{
    linija = s.GetLinijaSerije();
    oblast = s.GetOblastSerije();
    // A series that doesn't define its position carries its own line and area, so the values read
    // above are final. For a defining one they are replaced below, unless the position can't be
    // opened as a variable one.
    if (!s.GetOriginalna()) return;
    if (auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(s.GetParent())))
    {
        linija = p->GetLinijaSerije();
        oblast = p->GetOblastSerije();
        if (kopirajPoziciju) RadnaPozicija().PrekopirajBitneClanove(p);
        mgr.closeobj(p);
    }
}

bool COblastSerijeDlgOsnova::DefinisanjeNaPoziciji(CBaseManager& mgr, APozicijaSipke const& p,
                                                   CId const& pozicija, int& specifikacija)
{
    APromSerija& radna = RadnaSerija();
    if (p.Konstantna())
    {
        radna.SetOriginalna(1);
        specifikacija = 1;
        return true;
    }
    // This covers a new series on a variable position. The working series' schedule flag isn't set
    // here, and the false result tells PromenaPozicije not to pass the flag on to it.
    if (!m_bEdit || m_aIdSerija.GetSize() == 0)
    {
        radna.SetOriginalna(0);
        specifikacija = 0;
        return false;
    }
    auto* s = dynamic_cast<APromSerija*>(mgr.getentR(m_aIdSerija[0]));
    if (!s) return false;
    // Moving the series to another variable position costs it the defining flag and the schedule,
    // because that position already has its own definition.
    const bool svoja = s->GetParent() == pozicija;
    radna.SetOriginalna(svoja && s->GetOriginalna());
    specifikacija = svoja && s->GetSpecifikacija() ? 1 : 0;
    radna.SetOkoXose(s->GetOkoXose());
    radna.SetOkoYose(s->GetOkoYose());
    mgr.closeent(s);
    return true;
}

void COblastSerijeDlgOsnova::UpisiLinijuIOblast(APromSerija& s, int specifikacija, int obostrano)
{
    APromSerija& radna = RadnaSerija();
    s.SetLinijaSerije(radna.GetLinijaSerije());
    s.SetOblastSerije(radna.GetOblastSerije());
    s.SetUgao(radna.GetUgao());
    s.SetSpecifikacija(specifikacija);
    s.SetObostrano(obostrano);
}

bool COblastSerijeDlgOsnova::PrimeniUgao(CButton& okoY, bool sledeci)
{
    const int n = m_nizUglova.GetSize();
    // The step wraps: with three angles the index goes 0, 1, 2, 0. With an empty list it stays put
    // and the range test below returns false.
    if (sledeci && n > 0) m_nUgao = m_nUgao + 1 >= n ? 0 : m_nUgao + 1;
    if (m_nUgao < 0 || m_nUgao >= n) return false;
    const CUgaoSimY& ugao = m_nizUglova[m_nUgao];
    RadnaPozicija().SetUgao(ugao.m_dUgao);
    RadnaSerija().SetUgao(ugao.m_dUgao);
    // The laws start anew only when the user steps to another angle; when the list has just been
    // filled, the laws already on the position must survive.
    if (sledeci) RadnaPozicija().InitFunSeg();
    RadnaSerija().SetOkoYose(ugao.m_bOkrenut);
    if (okoY.m_hWnd) okoY.SetCheck(RadnaSerija().GetOkoYose() ? BST_CHECKED : BST_UNCHECKED);
    return true;
}

void COblastSerijeDlgOsnova::PostaviNaPoziciju(CId const& pozicija, CLinijaSerije const& linija,
                                               COblastSerije const& oblast)
{
    m_idPozicija = pozicija;
    RadnaSerija().SetParent(pozicija);
    PostaviLinijuSerije(linija);
    PostaviOblastSerije(oblast);
    // The cache is filled last, from the same line and area that were handed over above, so the
    // preview draws what the series now holds.
    m_prikazOblasti.NapuniKesh(linija, oblast);
}

void COblastSerijeDlgOsnova::DoDataExchange(CDataExchange* dx)
{
    CSerijaDlgOsnova::DoDataExchange(dx);
    DDX_Control(dx, kPrikazOblasti, m_prikazOblasti);
    DDX_Control(dx, kPrikazGore, m_prikazGore);
    DDX_Control(dx, kPrikazDole, m_prikazDole);
}
