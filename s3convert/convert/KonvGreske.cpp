/*
 * Collects the outcomes of a conversion by legacy id, turns them into numbered report text and
 * moves a progress meter on the host status bar. Dodaj files an id under one of three groups and
 * stores its kind in a map; DajTekst later walks the groups, looks the kinds up again and
 * describes the objects through a manager of its own. Descriptions are therefore read when the
 * text is made, not when the outcome is recorded. The progress controller is independent of the
 * report and expects Start before Step.
 */
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/S3BaseManager.h"
#include "coresvc/Roman.h"
#include "coresvc/Translator.h"
#include "host/Aced.h"

namespace
{
// Separates errors from warnings; a value outside the enum counts as no error.
bool JeGreska(EKonvGreska vrsta)
{
    return vrsta == ekgNijeKonvertovan || vrsta == ekgOdbacenZbogOgranicenja;
}

// The group of a legacy id: 0 formworks, 1 positions, 2 entities, -1 anything else.
int Grupa(S3BaseManager& mgr, CId id)
{
    if (AcDbObject* objekat = mgr.getobjR(id))
    {
        // An object of another class keeps -1 and falls through to the entity lookup below.
        int grupa = -1;
        if (ClOplata::cast(objekat))
            grupa = 0;
        else if (ClPozicijaSipkeBase::cast(objekat) || ClPozicijaMrezeBase::cast(objekat))
            grupa = 1;
        // Closed before the group is tested, so that both the early return and the fall-through
        // leave nothing open.
        mgr.closeobj(objekat);
        if (grupa >= 0) return grupa;
    }
    if (AcDbEntity* entitet = mgr.getentR(id))
    {
        mgr.closeent(entitet);
        return 2;
    }
    return -1;
}

// The name of the position's formwork; empty when its parent does not open as one (a dangling
// parent id of a damaged drawing).
CString NazivOplatePozicije(S3BaseManager& mgr, const S3DbObject& pozicija)
{
    CString naziv;
    if (AcDbObject* objekat = mgr.getobjR(pozicija.GetParentId()))
    {
        // A parent of another class casts to null, which DajNazivOplate answers with an empty
        // name. The name is copied into a CString while the parent is still open.
        naziv = DajNazivOplate(ClOplata::cast(objekat));
        mgr.closeobj(objekat);
    }
    return naziv;
}

CString OpisPozicijeSipke(S3BaseManager& mgr, const ClPozicijaSipkeBase& pozicija)
{
    CString s;
    s.Format(L"<%s>[%d]", (const wchar_t*)NazivOplatePozicije(mgr, pozicija), pozicija.GetRedniBroj());
    return s;
}

// Mesh numbers in Roman numerals; a legacy number below 1 has none and stays a number.
CString OpisPozicijeMreze(S3BaseManager& mgr, const ClPozicijaMrezeBase& pozicija)
{
    const int broj = pozicija.GetRedniBroj();
    CString s;
    CString brojTekst;
    // A mesh numbered 4 in formwork A gives "<A>[IV]", one numbered 0 gives "<A>[0]".
    if (broj > 0)
        brojTekst = CRomanNumber(broj).GetRomanValue();
    else
        brojTekst.Format(L"%d", broj);
    s.Format(L"<%s>[%s]", (const wchar_t*)NazivOplatePozicije(mgr, pozicija), (const wchar_t*)brojTekst);
    return s;
}
} // namespace

void CKonvGreske::Dodaj(CId id, EKonvGreska vrsta)
{
    // A known id is settled without opening the drawing. Recording 0, then 2, then 3 leaves 2: the
    // error displaces the warning, but a later error does not displace the first.
    if (auto it = m_vrste.find(id); it != m_vrste.end())
    {
        if (JeGreska(vrsta) && !JeGreska(it->second)) it->second = vrsta;
        return;
    }
    S3BaseManager mgr;
    const int grupa = Grupa(mgr, id);
    // Leaving before both containers are touched keeps them in step: an id in a group also has its
    // kind in the map.
    if (grupa < 0) return;
    m_grupe[grupa].push_back(id);
    m_vrste.emplace(id, vrsta);
}

bool CKonvGreske::DajVrstu(CId id, EKonvGreska& vrsta) const
{
    const auto it = m_vrste.find(id);
    if (it == m_vrste.end()) return false;
    vrsta = it->second;
    return true;
}

bool CKonvGreske::ImaGresaka() const
{
    for (const auto& [id, vrsta] : m_vrste)
        if (JeGreska(vrsta)) return true;
    return false;
}

CString CKonvGreske::DajTekst() const
{
    S3BaseManager mgr;
    CString tekst;
    // The numbering runs on across the groups: two formworks and one position are numbered 1, 2
    // and 3.
    int n = 0;
    for (const auto& grupa : m_grupe)
        for (const CId& id : grupa)
        {
            EKonvGreska vrsta;
            if (!DajVrstu(id, vrsta)) continue;
            CString red;
            red.Format(L"%d.%s: %s\n", ++n, (const wchar_t*)TekstVrste(vrsta),
                       (const wchar_t*)OpisObjekta(mgr, id));
            tekst += red;
        }
    return tekst;
}

CString TekstVrste(EKonvGreska vrsta)
{
    const wchar_t* prva = nullptr;
    const wchar_t* druga = nullptr;
    switch (vrsta)
    {
    case ekgPriblizno:
        prva = L"Upozorenje", druga = L"konvertovao priblizno";
        break;
    case ekgNepotpuno:
        prva = L"Upozorenje", druga = L"konvertovao nepotpuno";
        break;
    case ekgNijeKonvertovan:
        prva = L"Greska", druga = L"nije konvertovao";
        break;
    case ekgOdbacenZbogOgranicenja:
        prva = L"Greska", druga = L"odbacio zbog ogranicenja";
        break;
    default:
        return L"???";
    }
    // The two halves are translated separately and joined by a hyphen, so the translator needs the
    // single phrases, not the joined text.
    CString s = gPyLang.Do(prva);
    s += L"-";
    s += gPyLang.Do(druga);
    return s;
}

CString DajNazivOplate(const ClOplata* oplata)
{
    if (!oplata) return CString();
    // Zeroed, so that the result is an empty string if GetNaziv writes nothing.
    wchar_t naziv[64] = {};
    oplata->GetNaziv(naziv);
    return naziv;
}

CString OpisObjekta(S3BaseManager& mgr, CId id)
{
    CString opis;
    if (AcDbObject* objekat = mgr.getobjR(id))
    {
        // A position's description opens its parent formwork while the position itself is still
        // open; the finished text is held in opis before the object is closed.
        if (const ClOplata* oplata = ClOplata::cast(objekat))
            opis.Format(L"%s, <%s>", gPyLang.Do(L"Oplata"), (const wchar_t*)DajNazivOplate(oplata));
        else if (const ClPozicijaSipkeBase* sipke = ClPozicijaSipkeBase::cast(objekat))
            opis.Format(L"%s, %s", gPyLang.Do(L"Pozicija"), (const wchar_t*)OpisPozicijeSipke(mgr, *sipke));
        else if (const ClPozicijaMrezeBase* mreze = ClPozicijaMrezeBase::cast(objekat))
            opis.Format(L"%s, %s", gPyLang.Do(L"Pozicija"), (const wchar_t*)OpisPozicijeMreze(mgr, *mreze));
        mgr.closeobj(objekat);
    }
    // The legacy entities are described by their classes as those come; until then by the id.
    if (opis.IsEmpty()) opis = id.GetDesc();
    return opis;
}

CStatusBarProgressController::~CStatusBarProgressController()
{
    // Without a Start, or after one with no steps, no meter was set and the status bar is left
    // alone.
    if (m_nUkupno > 0) acedRestoreStatusBar();
}

void CStatusBarProgressController::Start(int brojKoraka)
{
    m_nUkupno = brojKoraka;
    m_nUradjeno = 0;
    // The interval is at least 1, which Step needs as a divisor. 100 steps give 5, so the meter
    // moves at 5, 10, 15 and so on; 39 steps give 39 / 20 = 1 and it moves at each step.
    m_nKorakPrikaza = brojKoraka / 20 > 1 ? brojKoraka / 20 : 1;
    if (brojKoraka > 0)
        acedSetStatusBarProgressMeter(gPyLang.Do(L"Konverzija iz Stavrix 2000 formata"), 0, brojKoraka);
}

void CStatusBarProgressController::Step()
{
    if (m_nUkupno <= 0) return;
    ++m_nUradjeno;
    if (m_nUradjeno % m_nKorakPrikaza == 0) acedSetStatusBarProgressMeterPos(m_nUradjeno);
}
