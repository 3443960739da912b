#include "entitystore/Simbol.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Serija.h"
#include "entitystore/TekstUCrtezu.h"
#include "gfxcontext/CrtezSimbolaPreseka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/dimensions/Tekst.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_SimbolPreseka.h"
#include "settings/TumacJezikaKote_SimbolPresekaOdrediste.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

ACRX_DEFINE_MEMBERS(ASimbol)
ACRX_DEFINE_MEMBERS(ASimbolSaStilomKotiranja)
ACRX_DXF_DEFINE_MEMBERS(CSimbolPresekaIzvoriste, ASimbol, 0, L"S4SIMBOLPRESEKAIZVORISTE", L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CSimbolPresekaOdrediste, ASimbolSaStilomKotiranja, 0, L"S4SIMBOLPRESEKAODREDISTE",
                        L"Stavrix7")

namespace
{
using namespace TekstUCrtezu;

// The partner open for writing: opened here (otvoren) unless the caller holds it so.
AcDbObject* OtvoriPartnera(const CId& partner, bool& otvoren)
{
    otvoren = false;
    AcDbObject* p = partner.GetObjectId().object();
    if (!p || p->isErased()) return nullptr;
    if (p->isWriteEnabled()) return p;
    AcDbObject* o = nullptr;
    otvoren = acdbOpenObject(o, partner.GetObjectId(), AcDb::kForWrite) == Acad::eOk;
    return otvoren ? o : nullptr;
}

// Drawing units per metre on paper of the drawing (the working drawing without one); 0 when
// the drawing has no document.
double JedinicaPoMetru(AcDbDatabase* db)
{
    CBaseManager mgr(db, etlLevel1);
    const CDokument* d = mgr.database() ? CDokument::getR(mgr) : nullptr;
    if (!d) return 0;
    const double metara = d->GetKolikoJeMetaraACADUnit();
    const double k = metara > 0 ? d->GetRazmera() / metara : 0;
    mgr.closeobj(d);
    return k;
}

CVektor Jedinicni(const CVektor& v, const CVektor& zamena)
{
    return v.IsNull(CToler::gDefltTol) ? zamena : v.Normal(CToler::gDefltTol);
}

// The line type record of the settings' kind of a section line, when the drawing has it.
AcDbObjectId TipLinije(AcDbDatabase* db, int vrsta)
{
    static const wchar_t* const imena[] = {L"Continuous", L"DASHED", L"DASHDOT", L"DIVIDE", L"DOT"};
    AcDbObjectId id;
    AcDbLinetypeTable* tabela = nullptr;
    if (vrsta <= 0 || vrsta > 4 || !db || db->getLinetypeTable(tabela, AcDb::kForRead) != Acad::eOk)
        return id;
    tabela->getAt(imena[vrsta], id);
    tabela->close();
    return id;
}

} // namespace

Acad::ErrorStatus ASimbol::subErase(bool erasing)
{
    if (Acad::ErrorStatus es = S4Entity::subErase(erasing)) return es;
    if (!erasing || m_bBrise) return Acad::eOk;
    m_bBrise = true;
    bool otvoren = false;
    AcDbObject* partner = OtvoriPartnera(Partner(), otvoren);
    auto* simbol = dynamic_cast<ASimbol*>(partner);
    if (partner && !(simbol && simbol->m_bBrise)) partner->erase();
    if (otvoren) partner->close();
    m_bBrise = false;
    return Acad::eOk;
}

void ASimbol::ObavestiPartnera() const
{
    if (!database()) return;
    bool otvoren = false;
    if (auto* partner = dynamic_cast<AcDbEntity*>(OtvoriPartnera(Partner(), otvoren)))
        partner->recordGraphicsModified();
    if (otvoren) Partner().GetObjectId().object()->close();
}

void ASimbolSaStilomKotiranja::SetStilKotiranja(const CString& stil)
{
    m_strStilKotiranja = stil;
    ObavestiPartnera();
}

void CSimbolPresekaIzvoriste::SetIzvoriste(const CDuz& duz)
{
    m_tPocetak = duz.GetTeme1();
    m_tKraj = duz.GetTeme2();
}

void CSimbolPresekaIzvoriste::SetZavrsetak1(EZavrsetakIzvorista z)
{
    if (IspravanZavrsetak(z)) m_nZavrsetak[0] = z;
}

void CSimbolPresekaIzvoriste::SetZavrsetak2(EZavrsetakIzvorista z)
{
    if (IspravanZavrsetak(z)) m_nZavrsetak[1] = z;
}

bool CSimbolPresekaIzvoriste::SetParamRupe(double pocetak, double duzina)
{
    if (!(pocetak >= 0 && duzina > 0 && pocetak + duzina <= 1)) return false;
    m_dPocetakRupe = pocetak;
    m_dDuzinaRupe = duzina;
    return true;
}

void CSimbolPresekaIzvoriste::SetParamRupe()
{
    m_dPocetakRupe = -1;
    m_dDuzinaRupe = 0;
}

Acad::ErrorStatus CSimbolPresekaIzvoriste::transformBy(const AcGeMatrix3d& xform)
{
    const CTransform t(xform);
    m_tPocetak.Transformisi(t);
    m_tKraj.Transformisi(t);
    m_normala.Transformisi(t);
    m_normala = Jedinicni(m_normala, CVektor::zVektor);
    return Acad::eOk;
}

Adesk::Boolean CSimbolPresekaIzvoriste::Nacrtaj(AcGiWorldDraw* wd)
{
    const double k = JedinicaPoMetru(database());
    if (k <= 0) return true;
    const epgSimbolPresekaIzvoriste& podesavanja = gEntDrawSett.getR().m_SimbolPreseka.m_Izvoriste;

    // The label and style of the target: the linked one of the drawing, else the temporary one.
    // Read in place: the target may be open for writing while this one is drawn.
    const CSimbolPresekaOdrediste* odrediste = m_pPrivremenoOdrediste;
    if (auto* o = dynamic_cast<const CSimbolPresekaOdrediste*>(m_idOdrediste.GetObjectId().object());
        o && !o->isErased())
        odrediste = o;
    CCrtezSimbolPresekaZavrsetakIzvorista kraj;
    kraj.m_pPodesavanja = &podesavanja;
    kraj.m_dRazmera = 1 / k;
    kraj.m_bTekstDuzStrelice = m_bUpravanTekst != 0;
    CString tekst;
    if (odrediste)
    {
        tekst = odrediste->TekstIzvorista(database());
        CBaseManager citac(database(), etlLevel1);
        if (const CDokument* d = CDokument::getR(citac))
        {
            auto* lista = dynamic_cast<const CKonfigListaStilaKote_SimbolPreseka*>(
                d->GetStilKoteR().ConfigListR(EKlasaStilaKotiranja::SimbolPreseka));
            if (lista && lista->Count() > 0)
                kraj.m_ePolozajLabele =
                    lista->DataSetR(std::max(lista->Find(odrediste->GetStilKotiranja()), 0)).m_iPolozaj;
            citac.closeobj(d);
        }
    }

    AcGiSubEntityTraits& osobine = wd->subEntityTraits();
    osobine.setColor((Adesk::UInt16)podesavanja.m_Linija.m_nBoja);
    const AcDbObjectId tipLinije = osobine.lineTypeId();
    osobine.setLineType(TipLinije(database(), podesavanja.m_Linija.m_nTipLinije));
    const CVektor linija = m_tKraj - m_tPocetak;
    auto linijaDo = [&](double a, double b)
    {
        const AcGePoint3d t[2] = {(m_tPocetak + linija * a).GetAcGePoint(),
                                  (m_tPocetak + linija * b).GetAcGePoint()};
        wd->geometry().polyline(2, t);
    };
    const CToler& tol = CToler::gDefltTol;
    if (CToler::Veci(m_dPocetakRupe, 0, tol) && CToler::Manji(m_dPocetakRupe + m_dDuzinaRupe, 1, tol) &&
        CToler::Veci(m_dDuzinaRupe, 0, tol))
    {
        linijaDo(0, m_dPocetakRupe);
        linijaDo(m_dPocetakRupe + m_dDuzinaRupe, 1);
    }
    else
        linijaDo(0, 1);
    osobine.setLineType(tipLinije);

    const CVektor normala = Jedinicni(m_normala, CVektor::zVektor);
    const CVektor smer = Jedinicni(linija, CVektor::xVektor);
    const double visina = podesavanja.m_Font.m_dVisina * k;
    for (int i = 0; i < 2; ++i)
    {
        kraj.m_nSimbol = m_nZavrsetak[i];
        if (kraj.m_nSimbol == ezBez) continue;
        kraj.m_tTacka = i == 0 ? m_tPocetak : m_tKraj;
        kraj.m_vNormala = i == 0 ? normala : normala * -1;
        kraj.m_vLinija = i == 0 ? smer : smer * -1;
        OCArray<CPoliLinija3d> linije, ispune;
        kraj.DajGeometrijuSimbola(linije, ispune);
        osobine.setColor((Adesk::UInt16)podesavanja.m_Zavrsetak.m_nBoja);
        for (int j = 0; j < linije.GetSize(); ++j)
        {
            std::vector<AcGePoint3d> t;
            for (int c = 0; c < linije[j].BrojCvorova(); ++c)
                t.push_back(linije[j].GetCvor(c).GetAcGePoint());
            wd->geometry().polyline((Adesk::UInt32)t.size(), t.data());
        }
        const AcGiFillType ispuna = osobine.fillType();
        osobine.setFillType(kAcGiFillAlways);
        for (int j = 0; j < ispune.GetSize(); ++j)
        {
            std::vector<AcGePoint3d> t;
            for (int c = 0; c + 1 < ispune[j].BrojCvorova(); ++c)
                t.push_back(ispune[j].GetCvor(c).GetAcGePoint());
            wd->geometry().polygon((Adesk::UInt32)t.size(), t.data());
        }
        osobine.setFillType(ispuna);
        if (tekst.IsEmpty()) continue;
        CTacka tacka;
        CVektor pravac;
        CNizOznacenihTekstova::ERavnanje ravnanje = CNizOznacenihTekstova::eIznad;
        kraj.DajCrtackePodatkeZaLabelu(tacka, pravac, ravnanje);
        pravac = Jedinicni(pravac, CVektor::xVektor);
        const CVektor gore = CVektor::CrossProductNorm(normala, pravac);
        if (ravnanje != CNizOznacenihTekstova::eIznad) tacka = tacka - gore * visina;
        // In the plan: a label whose readable side faces the line moves one text height to the
        // outer side.
        const CVektor a = kraj.m_vLinija.Normal(tol);
        CVektor n = CVektor::CrossProductNorm(kraj.m_vNormala, a);
        if (kraj.m_nSimbol == ezObrnutSimbol) n = n * -1;
        const CVektor w = kraj.m_bTekstDuzStrelice ? a * -1 : n;
        CVektor2d d(pravac.GetX(), pravac.GetY());
        d = d.IsNull(tol) ? CVektor2d(1, 0) : d * (1 / d.Duzina());
        const CVektor2d citljiv = Tekst::CitljiviPravac(d);
        if (CVektor2d::SkalarniProizvod(CVektor2d(-citljiv.GetY(), citljiv.GetX()),
                                        CVektor2d(w.GetX(), w.GetY())) < 0)
            tacka = tacka + w * (ravnanje == CNizOznacenihTekstova::eIznad ? visina : -visina);
        // Centred on the point where the ending's label stands in its middle.
        const int polozaj = kraj.m_ePolozajLabele;
        const double sirina = SirinaTeksta(tekst, visina, podesavanja.m_Font.m_dFaktorSirine);
        if (kraj.m_bTekstDuzStrelice ? polozaj == 1 || polozaj == 3 : polozaj == 0 || polozaj == 2)
            tacka = tacka - pravac * (sirina / 2);
        // A label that would read upside down reads the other way over the same stretch, on the
        // side the move above gave it.
        if (std::fabs(normala.GetZ()) > 1 - tol.GetVektorToler() && citljiv != d)
        {
            tacka = tacka + pravac * sirina;
            pravac = pravac * -1;
        }
        // Written facing the viewer, in the same box.
        const CVektor prema = Tekst::VidljivaNormala(normala);
        if (prema != normala) tacka = tacka + CVektor::CrossProductNorm(normala, pravac) * visina;
        osobine.setColor((Adesk::UInt16)podesavanja.m_Font.m_nBoja);
        NapisiTekst(wd, tacka, prema, pravac, visina, tekst);
    }
    return true;
}

void CSimbolPresekaOdrediste::SetLabela(const CString& labela)
{
    m_strLabela = labela;
    ObavestiPartnera();
}

bool DajStilSimbolaPreseka(AcDbDatabase* db, const CString& ime, CPodaciStilaKote_SimbolPreseka& stil,
                           double& razmera)
{
    CBaseManager mgr(db, etlLevel1);
    const CDokument* d = mgr.database() ? CDokument::getR(mgr) : nullptr;
    if (!d) return false;
    razmera = d->GetRazmera();
    auto* lista = dynamic_cast<const CKonfigListaStilaKote_SimbolPreseka*>(
        d->GetStilKoteR().ConfigListR(EKlasaStilaKotiranja::SimbolPreseka));
    const bool ima = lista && lista->Count() > 0;
    if (ima) stil = lista->DataSetR(std::max(lista->Find(ime), 0));
    mgr.closeobj(d);
    return ima;
}

CString CSimbolPresekaOdrediste::TekstIzvorista(AcDbDatabase* crtez) const
{
    CPodaciStilaKote_SimbolPreseka stil;
    double razmera = 1;
    if (!DajStilSimbolaPreseka(database() ? database() : crtez, GetStilKotiranja(), stil, razmera))
        return CString();
    CTumacJezikaKote_SimbolPresekaIzvoriste tumac;
    tumac.m_sLabela = m_strLabela;
    return tumac.DajRed(stil.m_oznakaIzvorista, nullptr);
}

void CSimbolPresekaOdrediste::DajRedove(CString& gore, CString& dole) const
{
    gore.Empty();
    dole.Empty();
    CPodaciStilaKote_SimbolPreseka stil;
    double razmera = 1;
    if (!DajStilSimbolaPreseka(database(), GetStilKotiranja(), stil, razmera)) return;
    CTumacJezikaKote_SimbolPresekaOdrediste tumac;
    tumac.m_sLabela = m_strLabela;
    tumac.m_dRazmera = m_dScaleFactor > 0 ? razmera / m_dScaleFactor : razmera;
    gore = tumac.DajRed(stil.m_oznakaOdredista.m_prviFormat, nullptr);
    dole = tumac.DajRed(stil.m_oznakaOdredista.m_drugiFormat, nullptr);
}

CSimbolPresekaOdrediste::SMere CSimbolPresekaOdrediste::Mere(const CString& gore, const CString& dole) const
{
    const double k = JedinicaPoMetru(database()) * m_dScaleFactor;
    const epgFont& font = gEntDrawSett.getR().m_SimbolPreseka.m_Odrediste.m_Font;
    const double visina = font.m_dVisina * k;
    // The rows stand off the line as a bar label's do, with the mark size of the symbol label.
    TekstUCrtezu::SStilReda stil;
    stil.visina = stil.visinaOznacenog = visina;
    stil.faktorSirine = font.m_dFaktorSirine;
    stil.velicinaSimbola = 1.2;
    return {visina, TekstUCrtezu::OdmakReda({}, stil), SirinaTeksta(gore, visina, font.m_dFaktorSirine),
            SirinaTeksta(dole, visina, font.m_dFaktorSirine)};
}

void CSimbolPresekaOdrediste::GetGabaritOdredista(double& a, double& b) const
{
    CString gore, dole;
    DajRedove(gore, dole);
    const SMere m = Mere(gore, dole);
    a = 2 * (m.visina + m.zazor);
    b = std::max(m.sirinaGore, m.sirinaDole);
}

Acad::ErrorStatus CSimbolPresekaOdrediste::transformBy(const AcGeMatrix3d& xform)
{
    const CTransform t(xform);
    m_tPozicija.Transformisi(t);
    m_pravac.Transformisi(t);
    m_pravac = Jedinicni(m_pravac, CVektor::xVektor);
    m_normala.Transformisi(t);
    m_normala = Jedinicni(m_normala, CVektor::zVektor);
    double skala = 1;
    if (ASerija::GetTransformSkal(xform, skala)) m_dScaleFactor *= skala;
    ObavestiPartnera();
    return Acad::eOk;
}

Adesk::Boolean CSimbolPresekaOdrediste::Nacrtaj(AcGiWorldDraw* wd)
{
    CString gore, dole;
    DajRedove(gore, dole);
    const SMere m = Mere(gore, dole);
    if (m.visina <= 0) return true;
    const epgSimbolPresekaOdrediste& podesavanja = gEntDrawSett.getR().m_SimbolPreseka.m_Odrediste;
    const CVektor normala = Jedinicni(m_normala, CVektor::zVektor);
    const CVektor pravac = Jedinicni(m_pravac, CVektor::xVektor);
    const CVektor navise = CVektor::CrossProductNorm(normala, pravac);
    AcGiSubEntityTraits& osobine = wd->subEntityTraits();
    osobine.setColor((Adesk::UInt16)podesavanja.m_nBojaLinije);
    const AcGePoint3d linija[2] = {
        m_tPozicija.GetAcGePoint(),
        (m_tPozicija + pravac * std::max(m.sirinaGore, m.sirinaDole)).GetAcGePoint()};
    wd->geometry().polyline(2, linija);
    osobine.setColor((Adesk::UInt16)podesavanja.m_Font.m_nBoja);
    NapisiTekst(wd, m_tPozicija + navise * m.zazor, normala, pravac, m.visina, gore);
    NapisiTekst(wd, m_tPozicija - navise * (m.zazor + m.visina), normala, pravac, m.visina, dole);
    return true;
}
