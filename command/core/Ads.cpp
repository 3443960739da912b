#include "command/core/Ads.h"
#include "command/core/AcadCommandLine.h"
#include "command/core/Misc.h"
#include "command/core/PointJig.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "host/Aced.h"
#include "host/Arx.h"
#include "host/EdInput.h"
#include "command/core/ArcJig.h"
#include "command/core/CircleJig.h"
#include "command/core/CrtanjeLanca.h"
#include "command/core/PravougaonikJig.h"
#include "command/core/SpiralaJig.h"
#include "command/core/UcsOse.h"
#include "coresvc/Assert.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "os/MessageBox.h"

#include <cwchar>
#include <numbers>
#include <vector>

namespace
{
// ERRNO of a pick that hit nothing.
constexpr int kPromasaj = 7;

bool Promasaj()
{
    resbuf rb{};
    return acedGetVar(L"ERRNO", &rb) == RTNORM && rb.restype == RTSHORT && rb.resval.rint == kPromasaj;
}

// Picks until an entity of one of the classes is picked (its id, with the pick point) or the
// selection ends (the null id). With a command line of keywords, a keyword ends it too, its
// index in keywordIndex. A miss asks again; any other input error ends the selection as a
// cancel, so that the loop ends whatever the host answers.
CId Izaberi(const wchar_t* prompt, const CAcadCommandLine* linija, const OCArray<AcRxClass*>& klase,
            CTacka* pickPoint, int* keywordIndex)
{
    if (keywordIndex) *keywordIndex = -1;
    for (;;)
    {
        if (linija && linija->CountKeywords() > 0) acedInitGet(RSG_OTHER, linija->TextInitGet());
        ads_name ime = {0, 0};
        ads_point tacka = {0, 0, 0};
        const int rc = acedEntSel(prompt, ime, tacka);
        if (rc == RTKWORD && linija && keywordIndex)
        {
            wchar_t unos[136] = {};
            acedGetInput(unos, 136);
            for (int i = 0; i < linija->CountKeywords(); ++i)
                if (linija->Keyword(i).CompareNoCase(unos) == 0) *keywordIndex = i;
            return CId();
        }
        if (rc == RTCAN || (rc == RTERROR && !Promasaj())) return CId();
        if (rc != RTNORM) continue;

        AcDbObjectId id;
        if (acdbGetObjectId(id, ime) != Acad::eOk) continue;
        CBaseManager bm(nullptr, etlLevel1);
        const S4Entity* entitet = bm.getentR(id);
        bool prihvacen = false;
        for (int i = 0; entitet && !prihvacen && i < klase.GetSize(); ++i)
            prihvacen = entitet->isKindOf(klase[i]);
        bm.closeent(entitet);
        if (prihvacen)
        {
            if (pickPoint) pickPoint->Set(tacka[0], tacka[1], tacka[2]);
            return id;
        }
    }
}

CString Prompt(const CString& prompt)
{
    CString linija;
    linija.Format(L"\n%s:", gPyLang.Do(prompt));
    return linija;
}

// A value read by the host's input function at the prompt that shows the value as the format
// gives it; the value is replaced only by an answer given.
template <class T>
int Unesi(const CString& prompt, const wchar_t* format, T& value, int (*unos)(const wchar_t*, T*))
{
    CString linija;
    linija.Format(format, gPyLang.Do(prompt), value);
    T odgovor = value;
    const int rc = unos(linija, &odgovor);
    if (rc == RTNORM) value = odgovor;
    return rc == RTNORM || rc == RTNONE;
}

OCArray<AcRxClass*> Klasa(AcRxClass* cls)
{
    OCArray<AcRxClass*> klase;
    klase.Add(cls);
    return klase;
}
} // namespace

int CAds::GetInt(CString prompt, int& value)
{
    return Unesi(prompt, L"\n%s <%d>: ", value, acedGetInt);
}

int CAds::GetDouble(CString prompt, double& value)
{
    return Unesi(prompt, L"\n%s <%g>: ", value, acedGetReal);
}

int CAds::GetText(CString prompt, int spacesAllowed, CString& text)
{
    CString linija;
    linija.Format(L"\n%s: ", gPyLang.Do(prompt));
    wchar_t odgovor[136] = {};
    if (acedGetString(spacesAllowed, linija, odgovor, 136) != RTNORM) return 0;
    text = odgovor;
    return 1;
}

int CAds::GetOption(CString prompt, CString keywords, int& index)
{
    CAcadCommandLine linija(prompt, keywords, index);
    acedInitGet(index == -1 ? RSG_NONULL : 0, linija.TextInitGet());
    wchar_t odgovor[256] = {};
    const int rc = acedGetKword(linija.TextCmdLine(), odgovor, 256);
    if (rc == RTNONE) return 1;
    if (rc != RTNORM) return 0;
    const int nadjen = linija.FindKeyword(odgovor);
    if (nadjen < 0) return 0;
    index = nadjen;
    return 1;
}

int CAds::GetPoint3d(CString prompt, CString keywords, int& keywordIndex, CTacka& point,
                     const CTacka* basePoint)
{
    CPointJig jig(prompt, keywords, keywordIndex, basePoint);
    switch (jig.Do())
    {
    case 0:
        point = CMisc::GMP(jig.Tacka().GetAcGePoint(), 1);
        return RTNORM;
    case 1:
        keywordIndex = jig.Opcija();
        return RTKWORD;
    case -1:
        if (keywordIndex == -1) return RTNONE;
        return RTKWORD;
    }
    return RTCAN;
}

CId CAds::SelectEntity(CString prompt, AcRxClass* cls)
{
    return Izaberi(Prompt(prompt), nullptr, Klasa(cls), nullptr, nullptr);
}

CId CAds::SelectEntity(CString prompt, AcRxClass* cls, CTacka& pickPoint)
{
    return Izaberi(Prompt(prompt), nullptr, Klasa(cls), &pickPoint, nullptr);
}

CId CAds::SelectEntity(CString prompt, const OCArray<AcRxClass*>& classes, CTacka& pickPoint)
{
    return Izaberi(Prompt(prompt), nullptr, classes, &pickPoint, nullptr);
}

CId CAds::SelectEntity(CString prompt, CString keywords, const OCArray<AcRxClass*>& classes,
                       CTacka& pickPoint, int& keywordIndex)
{
    const CAcadCommandLine linija(prompt, keywords, -1);
    return Izaberi(linija.TextCmdLine(), &linija, classes, &pickPoint, &keywordIndex);
}

AcArray<AcDbObjectId> CAds::SelectEntities(const wchar_t* selectPrompt, const wchar_t* removePrompt)
{
    wchar_t izbor[256] = {}, uklanjanje[256] = {};
    std::wcsncpy(izbor, selectPrompt ? selectPrompt : L"", 255);
    std::wcsncpy(uklanjanje, removePrompt ? removePrompt : L"", 255);
    const wchar_t* prompts[2] = {izbor, uklanjanje};
    AcArray<AcDbObjectId> ids;
    ads_name skup = {0, 0};
    if (acedSSGet(L"_:$", prompts, nullptr, nullptr, skup) != RTNORM) return ids;
    int32_t broj = 0;
    acedSSLength(skup, &broj);
    for (int32_t i = 0; i < broj; ++i)
    {
        ads_name ime = {0, 0};
        AcDbObjectId id;
        if (acedSSName(skup, i, ime) == RTNORM && acdbGetObjectId(id, ime) == Acad::eOk) ids.append(id);
    }
    acedSSFree(skup);
    return ids;
}
namespace adssipka
{
enum EVrsta
{
    kNijedna,
    kPoliLinija,
    kKrug,
    kSpirala
};

// The keywords of the first prompt by the allowed kinds.
const wchar_t* KljucneReci(unsigned vrste)
{
    switch (vrste)
    {
    case 1:
        return ZA_PREVOD(L"Polilinija/Krug");
    case 2:
        return ZA_PREVOD(L"Pravougaonik/Krug");
    case 3:
        return ZA_PREVOD(L"Polilinija/Krug/Spirala/postojecA");
    default:
        return ZA_PREVOD(L"Polilinija/Krug/Spirala");
    }
}

// The arc dragged from the current point and added: 1; 0 when the jig was cancelled, -1 (not
// added) when the check of large coordinates warned. A refused arc runs the jig again.
int VuciLuk(CCrtanjeLanca& crtanje, bool proveraKoordinata)
{
    for (;;)
    {
        CArcJig jig(crtanje.m_tekuca.GetAcGePoint());
        if (jig.Do() != 0) return 0;
        const AcGeCircArc3d luk = jig.GetArc();
        if (proveraKoordinata)
        {
            int greska = 0;
            CGabarit gabarit;
            CLuk(luk, greska).GetGabarit(gabarit);
            if (!CProveraVelikihKoordinata::Provera(gabarit)) return -1;
        }
        if (crtanje.DodajLuk(luk)) return 1;
    }
}

bool Zatvoren(const CPoliLinija3d& lanac)
{
    return lanac.BrojSegmenata() > 0 &&
           lanac.GetCvor(0).IsEqual(lanac.GetCvor(lanac.BrojCvorova() - 1), CToler::gDefltTol);
}

// One picked entity of the chain and the end of the chain its segment went to.
struct SIzabrani
{
    AcDbObjectId id;
    bool naPocetku;
};

void Osvetli(AcDbObjectId id, bool da)
{
    AcDbEntity* entitet = nullptr;
    if (acdbOpenAcDbEntity(entitet, id, AcDb::kForRead) != Acad::eOk) return;
    if (da)
        entitet->highlight();
    else
        entitet->unhighlight();
    entitet->close();
}

// The segment added at either end; naPocetku tells where it went.
bool DodajIzabrani(CPoliLinija3d& lanac, const ASegment3d& segment, bool& naPocetku)
{
    const bool prazan = lanac.BrojSegmenata() == 0;
    const CTacka prvi = prazan ? CTacka() : lanac.GetCvor(0);
    if (!lanac.DodajSegment(segment, TPL_BILO_KOJI, 0, CToler::gDefltTol)) return false;
    naPocetku = !prazan && !lanac.GetCvor(0).IsEqual(prvi, CToler::gDefltTol);
    return true;
}
} // namespace adssipka

int CAds::SelectPolyline(CPoliLinija3d& chain)
{
    using namespace adssipka;
    chain.BrisiSve();
    std::vector<SIzabrani> izabrani;
    AcDbObjectId poslednji;
    int podrazumevana = -1;
    int rezultat = RTCAN;
    for (bool dalje = true; dalje;)
    {
        const wchar_t* reci = chain.BrojSegmenata() > 0 ? ZA_PREVOD(L"Izlaz/Nazad") : ZA_PREVOD(L"Izlaz");
        // The default keyword goes with the list that offered it.
        if (podrazumevana >= (chain.BrojSegmenata() > 0 ? 2 : 1)) podrazumevana = -1;
        const CAcadCommandLine linija(L"Selektujte poliliniju", reci, podrazumevana);
        acedInitGet(0, linija.TextInitGet());
        ads_name ime = {0, 0};
        ads_point tacka = {0, 0, 0};
        const int rc = acedEntSel(linija.TextCmdLine(), ime, tacka);
        if (rc == RTERROR) continue;
        if (rc == RTNORM)
        {
            AcDbObjectId id;
            if (acdbGetObjectId(id, ime) != Acad::eOk || id == poslednji) continue;
            poslednji = id;
            AcDbEntity* entitet = nullptr;
            if (acdbOpenAcDbEntity(entitet, id, AcDb::kForRead) != Acad::eOk) continue;
            bool naPocetku = false;
            bool dodat = false;
            if (const AcDbPolyline* poli = AcDbPolyline::cast(entitet))
            {
                dodat = chain.Nadovezi(CPoliLinija3d(*poli), CToler::gDefltTol) != 0;
                rezultat = RTNORM;
                dalje = false;
            }
            else if (const AcDbLine* linija3d = AcDbLine::cast(entitet))
                dodat = DodajIzabrani(
                    chain, CDuz(CTacka(linija3d->startPoint()), CTacka(linija3d->endPoint())), naPocetku);
            else if (const AcDbArc* luk = AcDbArc::cast(entitet))
            {
                int greska = 0;
                const CLuk segment(CMisc::DbArcToGeArc(luk), greska);
                dodat = !greska && DodajIzabrani(chain, segment, naPocetku);
            }
            else
                MessageBeep(static_cast<UINT>(-1));
            if (dodat)
            {
                entitet->highlight();
                izabrani.push_back({id, naPocetku});
            }
            entitet->close();
        }
        else if (rc == RTKWORD)
        {
            wchar_t unos[136] = {};
            acedGetInput(unos, 136);
            podrazumevana = linija.FindKeyword(unos);
            if (podrazumevana == 0)
            {
                rezultat = chain.BrojSegmenata() > 0 ? static_cast<int>(RTNORM) : static_cast<int>(RTNONE);
                dalje = false;
            }
            else if (podrazumevana == 1 && !izabrani.empty())
            {
                // The segment of the entity picked last, at the end it went to.
                const SIzabrani zadnji = izabrani.back();
                izabrani.pop_back();
                chain.IzbaciSegment(zadnji.naPocetku ? 0 : chain.BrojSegmenata() - 1);
                Osvetli(zadnji.id, false);
                poslednji = AcDbObjectId();
            }
        }
        else
        {
            rezultat = rc;
            dalje = false;
        }
    }
    for (const SIzabrani& i : izabrani)
        Osvetli(i.id, false);
    return chain.BrojSegmenata() == 0 ? RTCAN : rezultat;
}

int CAds::GetGeometrijaSipke(CGeometrijaSipke& bar, unsigned allowedKinds, int* existing)
{
    using namespace adssipka;
    if (existing) *existing = 0;
    const SUcsOse ose = UcsOse();
    CCrtanjeLanca crtanje;
    CPoliLinija3d& lanac = crtanje.m_lanac;
    CGeometrijaSipke privremena;
    CTacka centar;
    int stanje = 1;
    int vrsta = kNijedna;
    int rezultat = 1;
    bool kraj = false;
    while (!kraj)
    {
        int opcija = -1;
        CTacka tacka;
        switch (stanje)
        {
        case 1:
        {
            const int rc = GetPoint3d(L"Prva tacka", KljucneReci(allowedKinds), opcija, tacka, nullptr);
            if (rc == RTNORM)
            {
                crtanje.m_tekuca = tacka;
                stanje = 2;
            }
            else if (rc == RTKWORD)
            {
                if (opcija == 0 && allowedKinds == 2)
                    stanje = 9;
                else if (opcija == 0)
                {
                    const int izbor = SelectPolyline(lanac);
                    if (izbor == RTCAN)
                    {
                        rezultat = 0;
                        kraj = true;
                    }
                    else if (izbor == RTNORM)
                    {
                        vrsta = kPoliLinija;
                        kraj = true;
                    }
                }
                else if (opcija == 1)
                    stanje = 6;
                else if (opcija == 2)
                    stanje = 8;
                else if (opcija == 3)
                {
                    if (existing) *existing = 1;
                    return 1;
                }
            }
            else if (rc != RTNONE)
            {
                rezultat = 0;
                kraj = true;
            }
            break;
        }
        case 2:
        {
            const int rc = GetPoint3d(L"Sledeca tacka", L"Luk/Nazad", opcija, tacka, &crtanje.m_tekuca);
            if (rc == RTNORM)
            {
                if (!tacka.IsEqual(crtanje.m_tekuca, CToler::gDefltTol) && crtanje.DodajDuz(tacka))
                    stanje = 3;
            }
            else if (rc == RTKWORD && opcija == 0)
                stanje = 4;
            else if (rc == RTKWORD && opcija == 1)
            {
                if (!crtanje.Nazad()) stanje = 1;
            }
            else if (rc == RTCAN)
            {
                rezultat = 0;
                kraj = true;
            }
            break;
        }
        case 3:
        {
            if (lanac.BrojCvorova() < 2)
            {
                stanje = 2;
                break;
            }
            vrsta = kPoliLinija;
            const bool pravougaonik = allowedKinds == 2;
            const bool zatvori = pravougaonik && lanac.BrojCvorova() >= 3;
            opcija = pravougaonik && !zatvori ? -1 : 2;
            const wchar_t* reci = !pravougaonik ? ZA_PREVOD(L"Luk/Nazad/Kraj")
                                  : zatvori     ? ZA_PREVOD(L"Luk/Nazad/Zatvori")
                                                : ZA_PREVOD(L"Luk/Nazad");
            const int rc = GetPoint3d(L"Sledeca tacka", reci, opcija, tacka, &crtanje.m_tekuca);
            if (rc == RTNORM)
            {
                if (!tacka.IsEqual(crtanje.m_tekuca, CToler::gDefltTol) && crtanje.DodajDuz(tacka) &&
                    pravougaonik && Zatvoren(lanac))
                    kraj = true;
            }
            else if (rc == RTKWORD && opcija == 0)
                stanje = 4;
            else if (rc == RTKWORD && opcija == 1)
            {
                if (!crtanje.Nazad()) stanje = 2;
            }
            else if (rc == RTKWORD && opcija == 2 && zatvori)
            {
                // A chain closed by an arc is complete as it stands.
                if (!Zatvoren(lanac))
                {
                    const bool bOK = crtanje.DodajDuz(lanac.GetCvor(0));
                    S4_ASSERT(bOK);
                }
                kraj = true;
            }
            else if (rc == RTKWORD || rc == RTNONE)
                kraj = true;
            else
            {
                rezultat = 0;
                kraj = true;
            }
            break;
        }
        case 4:
            VuciLuk(crtanje, false);
            stanje = 3;
            // An arc that closes the outline of a rectangle-kind bar ends it, as a line does.
            if (allowedKinds == 2 && lanac.BrojCvorova() >= 3 && Zatvoren(lanac))
            {
                vrsta = kPoliLinija;
                kraj = true;
            }
            break;
        case 6:
        {
            const int rc = GetPoint3d(L"Centar", L"", opcija, tacka, nullptr);
            if (rc == RTNORM)
            {
                centar = tacka;
                stanje = 7;
            }
            else if (rc != RTNONE)
            {
                rezultat = 0;
                kraj = true;
            }
            break;
        }
        case 7:
        {
            CCircleJig jig(centar.GetAcGePoint());
            if (jig.Do(1, nullptr) == 0)
            {
                const CTacka p(jig.Get_tr());
                const CVektor d = centar - p;
                const CVektor z(ose.z);
                const CVektor n = ((d * z).Normal(CToler::gDefltTol) * d).Normal(CToler::gDefltTol);
                rezultat = privremena.SetKrug(centar, p, 0, n) ? 1 : 0;
            }
            else
                rezultat = 0;
            vrsta = kKrug;
            kraj = true;
            break;
        }
        case 8:
        {
            CSpiralaJig jig;
            if (jig.Do() == 0)
                privremena = jig.GetSpiralnuSipku();
            else
                rezultat = 0;
            vrsta = kSpirala;
            kraj = true;
            break;
        }
        case 9:
        {
            CPravougaonikJig jig;
            if (jig.Do() == 0)
                lanac = jig.GetPravougaonik();
            else
                rezultat = 0;
            vrsta = kPoliLinija;
            kraj = true;
            break;
        }
        default:
            rezultat = 0;
            kraj = true;
            break;
        }
    }
    crtanje.m_graf.RemoveAll();
    if (rezultat != 1) return rezultat;
    if (vrsta == kPoliLinija)
    {
        bar.SetPoliLinija3d(lanac, CToler::gDefltTol);
        if (lanac.DaLiJeLinija(CToler::gDefltTol))
        {
            CVektor z(0, 0, 1);
            z.Transformisi(CTransform::GetConvert2dTo3d());
            z.Normalizuj(CToler::gDefltTol);
            const CVektor pravac = CVektor(lanac.GetCvor(0), lanac.GetCvor(1)).Normal(CToler::gDefltTol);
            if (z.Ortogonalan(pravac, CToler::gDefltTol)) bar.SetNormala(z, CToler::gDefltTol);
        }
    }
    else if (vrsta == kKrug || vrsta == kSpirala)
        bar = privremena;
    return rezultat;
}

int CAds::DodajSegmenteSipki(CGeometrijaSipke& bar, bool atStart)
{
    using namespace adssipka;
    const CPoliLinija3d& postojeca = bar.GetPoliLinija3d();
    if (postojeca.BrojCvorova() == 0) return 0;
    CCrtanjeLanca crtanje;
    crtanje.m_tekuca = postojeca.GetCvor(atStart ? 0 : postojeca.BrojCvorova() - 1);
    bool drugi = false;
    for (;;)
    {
        if (drugi && crtanje.m_lanac.BrojCvorova() < 2) drugi = false;
        int opcija = drugi ? 2 : -1;
        CTacka tacka;
        const int rc = GetPoint3d(L"Sledeca tacka", drugi ? L"Luk/Nazad/Kraj" : L"Luk", opcija, tacka,
                                  &crtanje.m_tekuca);
        if (rc == RTNORM)
        {
            if (!CProveraVelikihKoordinata::Provera(tacka)) return 0;
            if (!tacka.IsEqual(crtanje.m_tekuca, CToler::gDefltTol) && crtanje.DodajDuz(tacka)) drugi = true;
        }
        else if (rc == RTKWORD && opcija == 0)
        {
            if (VuciLuk(crtanje, true) < 0) return 0;
            drugi = true;
        }
        else if (drugi && rc == RTKWORD && opcija == 1)
            crtanje.Nazad();
        else if (drugi && (rc == RTKWORD || rc == RTNONE))
            break;
        else if (rc == RTCAN || drugi)
            return 0;
    }
    crtanje.m_graf.RemoveAll();
    CPoliLinija3d poli(postojeca);
    if (atStart)
        poli.DodajNaPocetak(crtanje.m_lanac, CToler::gDefltTol);
    else
        poli.DodajNaKraj(crtanje.m_lanac, CToler::gDefltTol);
    bar.SetPoliLinija3d(poli, CToler::gDefltTol);
    return 1;
}

namespace adspovrsina
{
// The chain in its canonical plane and the transform from that plane to the drawing.
void URavniLanca(const CPoliLinija3d& lanac, CPoliLinija2d& kontura, CTransform& uCrtez)
{
    CPoliLinija3d kopija(lanac);
    CTransform T;
    kopija.GetTransformacijuUkanonskiPolozaj(T, CToler::gDefltTol, nullptr);
    kopija.Transformisi(T);
    kopija.GetProjektovanuPoli2dSaLukovima(kontura, CToler::gDefltTol);
    T.InvertujTransformaciju();
    uCrtez = T;
}

// The outline input shared by the planar area operations, as a machine of numbered states.
class CUnosPovrsine
{
public:
    enum EStanje
    {
        kPocetak = 0,
        kZatvorena = 1,
        kOtvorena = 2,
        kOtkazano = 3,
        kNeispravna = 4,
        kPrvaTacka = 5,
        kDrugaTacka = 6,
        kSledecaTacka = 7,
        kLuk = 8,
        kPravougaonik = 9,
        kCentar = 10,
        kPoluprecnik = 11,
        kBezSegmenta = 12,
        kOpcija = 13
    };

    // reciPrveTacke, when given, are the keywords of the first point: "Pravougaonik/Krug" and one
    // more (state kOpcija).
    CUnosPovrsine(const CString& prefiks, bool otvorenKraj, const wchar_t* reciPrveTacke = nullptr)
        : m_prefiks(prefiks), m_otvorenKraj(otvorenKraj), m_reciPrveTacke(reciPrveTacke)
    {
    }

    // The state the input ended in: 1 closed, 2 open, else failed.
    int Unos()
    {
        int stanje = kPocetak;
        while (stanje != kZatvorena && stanje != kOtvorena && stanje != kOtkazano && stanje != kNeispravna &&
               stanje != kBezSegmenta && stanje != kOpcija)
        {
            stanje = Korak(stanje);
            if (stanje < kPocetak || stanje > kOpcija) stanje = kOtkazano;
        }
        return stanje == kZatvorena ? Zavrsi() : stanje;
    }

    // The outline in its plane and the transform from that plane to the drawing.
    void URavni(CPoliLinija2d& kontura, CTransform& uCrtez) const
    {
        URavniLanca(m_crtanje.m_lanac, kontura, uCrtez);
    }
    const CPoliLinija3d& Lanac() const { return m_crtanje.m_lanac; }

private:
    CString Prompt(const wchar_t* prompt) const
    {
        if (m_prefiks.IsEmpty()) return prompt;
        CString tekst;
        tekst.Format(L"$$%s - %s", static_cast<const wchar_t*>(gPyLang.Do(m_prefiks)),
                     static_cast<const wchar_t*>(gPyLang.Do(prompt)));
        return tekst;
    }

    // Planar and free of self-intersections; otherwise the reason is printed.
    bool Ispravna() const
    {
        CTransform T;
        const wchar_t* greska = nullptr;
        if (!m_crtanje.m_lanac.Ravanska(T, CToler::gDefltTol))
            greska = ZA_PREVOD(L"Greska. Polilinija nije ravanska !");
        else if (m_crtanje.m_lanac.ImaSamopresecanja(CToler::gDefltTol) == 1)
            greska = ZA_PREVOD(L"Greska. Polilinija ima samopresecanja !");
        if (!greska) return true;
        acutPrintf(L"\n%s\n", static_cast<const wchar_t*>(gPyLang.Do(greska)));
        return false;
    }

    int NazadKorak()
    {
        if (!m_crtanje.Nazad()) return kBezSegmenta;
        return m_crtanje.m_lanac.BrojSegmenata() > 0 ? kSledecaTacka : kDrugaTacka;
    }

    // After a segment was added in the further states: back when the outline became invalid,
    // finished when it closed.
    int PosleSegmenta()
    {
        if (!Ispravna()) return NazadKorak();
        const CPoliLinija3d& lanac = m_crtanje.m_lanac;
        if (lanac.GetCvor(0).IsEqual(lanac.GetCvor(lanac.BrojCvorova() - 1), CToler::gDefltTol))
            return kZatvorena;
        return kSledecaTacka;
    }

    int Korak(int stanje)
    {
        CPoliLinija3d& lanac = m_crtanje.m_lanac;
        CTacka tacka;
        int opcija = -1;
        switch (stanje)
        {
        case kPocetak:
            return kPrvaTacka;
        case kPrvaTacka:
        {
            const wchar_t* reci = m_reciPrveTacke ? m_reciPrveTacke : ZA_PREVOD(L"Pravougaonik/Krug");
            switch (CAds::GetPoint3d(Prompt(L"Prva tacka"), reci, opcija, tacka, nullptr))
            {
            case RTNORM:
                m_crtanje.m_tekuca = tacka;
                return kDrugaTacka;
            case RTKWORD:
                return opcija == 0   ? kPravougaonik
                       : opcija == 1 ? kCentar
                       : opcija == 2 ? kOpcija
                                     : kOtkazano;
            default:
                return kOtkazano;
            }
        }
        case kDrugaTacka:
            switch (
                CAds::GetPoint3d(Prompt(L"Sledeca tacka"), L"Luk/Nazad", opcija, tacka, &m_crtanje.m_tekuca))
            {
            case RTNORM:
                if (tacka.IsEqual(m_crtanje.m_tekuca, CToler::gDefltTol) || !m_crtanje.DodajDuz(tacka))
                    return kDrugaTacka;
                return kSledecaTacka;
            case RTKWORD:
                return opcija == 0 ? kLuk : opcija == 1 ? kPrvaTacka : kOtkazano;
            default:
                return kOtkazano;
            }
        case kSledecaTacka:
        {
            if (lanac.BrojSegmenata() == 0) return kBezSegmenta;
            opcija = m_otvorenKraj ? 3 : 2;
            const wchar_t* reci =
                m_otvorenKraj ? ZA_PREVOD(L"Luk/Nazad/Zatvori/Kraj") : ZA_PREVOD(L"Luk/Nazad/Zatvori");
            switch (CAds::GetPoint3d(Prompt(L"Sledeca tacka"), reci, opcija, tacka, &m_crtanje.m_tekuca))
            {
            case RTNORM:
                if (tacka.IsEqual(m_crtanje.m_tekuca, CToler::gDefltTol) || !m_crtanje.DodajDuz(tacka))
                    return kSledecaTacka;
                return PosleSegmenta();
            case RTKWORD:
                switch (opcija)
                {
                case 0:
                    return kLuk;
                case 1:
                    return NazadKorak();
                case 2:
                    return kZatvorena;
                case 3:
                    return kOtvorena;
                }
                return kOtkazano;
            default:
                return kOtkazano;
            }
        }
        case kLuk:
        {
            CArcJig jig(m_crtanje.m_tekuca.GetAcGePoint());
            if (jig.Do() == 0 && m_crtanje.DodajLuk(jig.GetArc())) return PosleSegmenta();
            return kSledecaTacka;
        }
        case kPravougaonik:
        {
            CPravougaonikJig jig;
            if (jig.Do() != 0) return kOtkazano;
            lanac = jig.GetPravougaonik();
            m_crtanje.m_graf.AddPolilinija3d_komplet(lanac, 0.0);
            return kZatvorena;
        }
        case kCentar:
            if (CAds::GetPoint3d(L"Centar", L"", opcija, tacka, nullptr) != RTNORM) return kOtkazano;
            m_centar = tacka;
            return kPoluprecnik;
        case kPoluprecnik:
        {
            CCircleJig jig(m_centar.GetAcGePoint());
            if (jig.Do(1, nullptr) != 0) return kOtkazano;
            const CTacka p(jig.Get_tr());
            if (p.IsEqual(m_centar, CToler::gDefltTol)) return kOtkazano;
            const AcGeVector3d v = (p - m_centar).GetAcGeVector();
            const AcGeVector3d z = UcsOse().z;
            for (const AcGeVector3d& ref : {v, -v})
            {
                int greska = 0;
                const CLuk polovina(
                    AcGeCircArc3d(m_centar.GetAcGePoint(), z, ref, v.length(), 0, std::numbers::pi), greska);
                if (greska || !lanac.DodajSegment(polovina, TPL_BILO_KOJI, 1, CToler::gDefltTol))
                {
                    lanac.BrisiSve();
                    return kNeispravna;
                }
            }
            m_crtanje.m_graf.AddPolilinija3d_komplet(lanac, 0.0);
            return kZatvorena;
        }
        }
        return kOtkazano;
    }

    // Closes the outline with a line back to its first node when its ends differ.
    int Zavrsi()
    {
        const CPoliLinija3d& lanac = m_crtanje.m_lanac;
        const CTacka prva = lanac.GetCvor(0);
        m_crtanje.m_tekuca = lanac.GetCvor(lanac.BrojCvorova() - 1);
        if (!prva.IsEqual(m_crtanje.m_tekuca, CToler::gDefltTol))
            if (!m_crtanje.DodajDuz(prva) || !Ispravna()) return kNeispravna;
        m_crtanje.m_graf.RemoveAll();
        return kZatvorena;
    }

    CCrtanjeLanca m_crtanje;
    CString m_prefiks;
    bool m_otvorenKraj;
    const wchar_t* m_reciPrveTacke;
    CTacka m_centar;
};
} // namespace adspovrsina

bool CAds::UPovrsinu(const CPoliLinija3d& outline, CPovrsina3d& area)
{
    CPoliLinija2d kontura;
    CTransform uCrtez;
    adspovrsina::URavniLanca(outline, kontura, uCrtez);
    int greska = 0;
    const CPovrsina2d povrsina(kontura, greska);
    if (greska) return false;
    area.SetPovrsina2d(povrsina);
    area.SetTransform(uCrtez);
    return true;
}

bool CAds::GetPovrsina3d(CPovrsina3d& area, const CString& prefix)
{
    adspovrsina::CUnosPovrsine unos(prefix, false);
    return unos.Unos() == adspovrsina::CUnosPovrsine::kZatvorena && UPovrsinu(unos.Lanac(), area);
}

int CAds::GetPovrsina3d_ili_Opcija(CPovrsina3d& area, const wchar_t* keywords)
{
    adspovrsina::CUnosPovrsine unos(L"", false, keywords);
    const int stanje = unos.Unos();
    if (stanje == adspovrsina::CUnosPovrsine::kOpcija) return 2;
    return stanje == adspovrsina::CUnosPovrsine::kZatvorena && UPovrsinu(unos.Lanac(), area) ? 1 : 0;
}

bool CAds::GetPovrsina3d_ili_Poli3d(CPoliLinija2d& outline, CTransform& toPlane)
{
    adspovrsina::CUnosPovrsine unos(L"", true);
    const int stanje = unos.Unos();
    if (stanje != adspovrsina::CUnosPovrsine::kZatvorena && stanje != adspovrsina::CUnosPovrsine::kOtvorena)
        return false;
    unos.URavni(outline, toPlane);
    return true;
}
