// The records of the element wizards' input: the parametric drawing with its formworks and axes,
// the continuous beam and its default-set file, the footings' bar shapes, the column, the wall,
// the retaining wall, the pad and strip footings and the stair with their default-set files, in
// each form they are stored in.
#include "elementwizards/framework/ParametarskiWizard.h"
#include "elementwizards/beam/SkupoviKontGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "elementwizards/column/SkupoviStuba.h"
#include "elementwizards/column/WizardStub.h"
#include "elementwizards/footing/PodaciOblikSipke.h"
#include "elementwizards/footing/SkupoviTemeljneStope.h"
#include "elementwizards/footing/SkupoviTemeljneTrake.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "elementwizards/retainingwall/SkupoviPotpornogZida.h"
#include "elementwizards/retainingwall/WizardPotporniZid.h"
#include "elementwizards/stair/SkupoviStepenista.h"
#include "elementwizards/stair/WizardJednokrakoStepeniste.h"
#include "elementwizards/wall/SkupoviZida.h"
#include "elementwizards/wall/WizardArmBetZid.h"
#include "fuzz/Records.h"

namespace
{
CParametarskiWizard Parametarski()
{
    CParametarskiWizard w;
    CPrmWizPodaciOplate oplata;
    oplata.m_nBroj = 2;
    oplata.m_aIndeksiOsa1[0].m_nIndeks = 0;
    oplata.m_aIndeksiOsa2[0].m_nIndeks = 1;
    oplata.m_strNaziv = L"A";
    w.m_arrOplate.Add(oplata);
    COsa osa;
    osa.m_dKoordinata = 3.25;
    osa.m_strNaziv = L"x";
    w.m_arrOse[2].Add(osa);
    return w;
}

// Two spans, a secondary beam in the second and one in the left cantilever.
CWizardKontGreda KontGreda()
{
    CWizardKontGreda g;
    g.m_strNaziv = L"A";
    g.SetBrojPolja(2);
    g.DajPolje(1).m_arrSekundarneGrede.Add(CSekundarnaGreda());
    g.m_LevaKonzola.m_arrSekundarneGrede.Add(CSekundarnaGreda());
    return g;
}

// The list of the beam's sets as its file holds it, kept in memory only.
class CSkupoviKontGrede : public CConfigSetKontGreda
{
public:
    CSkupoviKontGrede() : CConfigSetKontGreda(false) {}
};

// A hooked U with its marks.
CPodaciOblikSipke OblikSipke()
{
    CPodaciOblikSipke o;
    o.SetTipOblika(4);
    o.m_dH1 = 0.35;
    o.m_dL1 = 0.2;
    o.m_nSegment1 = 0;
    o.m_nSegment2 = 4;
    return o;
}

CSkupoviKontGrede SkupoviKontGrede()
{
    CSkupoviKontGrede s;
    s.getW() = KontGreda();
    s.ArrayAdd(L"A");
    return s;
}

// Two column types, the second over two storeys with an L section.
CWizardStub Stub()
{
    CWizardStub w;
    w.m_strNaziv = L"A";
    w.DodajPodrazumevaniStub();
    w.DodajPodrazumevaniStub();
    w.m_stubovi[1].DodajNivo(4.0);
    w.m_stubovi[1].m_aObjekti[1].PostaviTipPreseka(5, 0.6, 0.3);
    return w;
}

class CSkupoviStuba : public CConfigSetStub
{
public:
    CSkupoviStuba() : CConfigSetStub(false) {}
};

CSkupoviStuba SkupoviStuba()
{
    CSkupoviStuba s;
    s.getW() = Stub();
    s.ArrayAdd(L"A");
    return s;
}

// Two walls, the second over three storeys with "C" bars on the top one.
CWizardArmBetZid Zid()
{
    CWizardArmBetZid w;
    w.m_strNaziv = L"A";
    w.NapuniPodrazumevano();
    w.NapuniPodrazumevano();
    w.m_zidovi[1].DodajNivo(2.0);
    w.m_zidovi[1].DodajNivo(3.0);
    w.m_zidovi[1].m_aObjekti[2].m_bOblikC = true;
    return w;
}

class CSkupoviZida : public CConfigSetArmBetZid
{
public:
    CSkupoviZida() : CConfigSetArmBetZid(false) {}
};

CSkupoviZida SkupoviZida()
{
    CSkupoviZida s;
    s.getW() = Zid();
    s.ArrayAdd(L"A");
    return s;
}
// The retaining wall with its factory defaults as they are without a drawing.
CWizardPotporniZid PotporniZid()
{
    CWizardPotporniZid w;
    w.PostaviTekst(L"A");
    w.PostaviPodrazumevano();
    return w;
}

class CSkupoviPotpornogZida : public CConfigSetPotporniZid
{
public:
    CSkupoviPotpornogZida() : CConfigSetPotporniZid(false) {}
};

CSkupoviPotpornogZida SkupoviPotpornogZida()
{
    CSkupoviPotpornogZida s;
    s.getW() = PotporniZid();
    s.ArrayAdd(L"A");
    return s;
}

// The pad footing with its factory values as they are without a drawing, a segment of the first
// direction given its own bending item.
CWizardTemeljnaStopa TemeljnaStopa()
{
    CWizardTemeljnaStopa w = GetDefaultWizardTemeljnaStopa();
    w.m_strNaziv = L"A";
    w.m_serija1.PostaviSegment(2, 0.8, L"16", 0.016, 0.1, 9, 0, true);
    return w;
}

class CSkupoviTemeljneStope : public CConfigSetTemeljnaStopa
{
public:
    CSkupoviTemeljneStope() : CConfigSetTemeljnaStopa(false) {}
};

CSkupoviTemeljneStope SkupoviTemeljneStope()
{
    CSkupoviTemeljneStope s;
    s.getW() = TemeljnaStopa();
    s.ArrayAdd(L"A");
    return s;
}

// The strip footing with its factory values as they are without a drawing, with the second
// transverse set and hooked transverse bars.
CWizardTemeljnaTraka TemeljnaTraka()
{
    CWizardTemeljnaTraka w;
    w.m_strNaziv = L"A";
    w.SetFabrickeVrednosti();
    w.m_bDrugaPoprecna = 1;
    w.m_oblikPoprecne1.SetTipOblika(2);
    return w;
}

class CSkupoviTemeljneTrake : public CConfigSetTemeljnaTraka
{
public:
    CSkupoviTemeljneTrake() : CConfigSetTemeljnaTraka(false) {}
};

CSkupoviTemeljneTrake SkupoviTemeljneTrake()
{
    CSkupoviTemeljneTrake s;
    s.getW() = TemeljnaTraka();
    s.ArrayAdd(L"A");
    return s;
}

// The stair with its factory values as they are without a drawing, its bars merged.
CWizardJednokrakoStepeniste Stepeniste()
{
    CWizardJednokrakoStepeniste s;
    s.m_strNaziv = L"A";
    s.SetFabrickeVrednosti();
    return s;
}

class CSkupoviStepenista : public CConfigSetJednokrakoStepeniste
{
public:
    CSkupoviStepenista() : CConfigSetJednokrakoStepeniste(false) {}
};

CSkupoviStepenista SkupoviStepenista()
{
    CSkupoviStepenista s;
    s.getW() = Stepeniste();
    s.ArrayAdd(L"A");
    return s;
}
} // namespace

std::vector<fuzz::SRecordCase> fuzz::WizardRecords()
{
    // The drawing forms of the column and the wall rebuild their input through the factory of
    // their kind.
    static const CRegisterWizardFactory stub(ewiStub, &NapraviWizardStub);
    static const CRegisterWizardFactory zid(ewiArmBetZid, &NapraviWizardArmBetZid);
    static const CRegisterWizardFactory potporniZid(ewiPotporniZid, &NapraviWizardPotporniZid);
    static const CRegisterWizardFactory temeljnaStopa(ewiTemeljnaStopa, &NapraviWizardTemeljnaStopa);
    static const CRegisterWizardFactory temeljnaTraka(ewiTemeljnaTraka, &NapraviWizardTemeljnaTraka);
    static const CRegisterWizardFactory stepeniste(ewiJednokrakoStepeniste,
                                                   &NapraviWizardJednokrakoStepeniste);
    std::vector<SRecordCase> c;
    AddRecordCases<CParametarskiWizard>(c, "parametric", [] { return Parametarski(); });
    AddRecordCases<CPrmWizPodaciOplate>(c, "parametric-formwork");
    AddRecordCases<COsa>(c, "axis");
    // In the place of the empty kind that stood for it, so that the rows after it keep their bytes.
    AddRecordCases<CWizardTemeljnaTraka>(c, "strip-footing", [] { return TemeljnaTraka(); });
    AddRecordCases<CWizardKontGreda>(c, "beam", [] { return KontGreda(); });
    AddRecordCases<CSkupoviKontGrede>(c, "beam-sets", [] { return SkupoviKontGrede(); });
    AddRecordCases<CPodaciOblikSipke>(c, "bar-shape", [] { return OblikSipke(); });
    AddRecordCases<CPodaciOblikUzengije>(c, "stirrup-shape");
    AddRecordCases<CWizardStub>(c, "column", [] { return Stub(); });
    AddRecordCases<CSkupoviStuba>(c, "column-sets", [] { return SkupoviStuba(); });
    AddRecordCases<CWizardArmBetZid>(c, "wall", [] { return Zid(); });
    AddRecordCases<CSkupoviZida>(c, "wall-sets", [] { return SkupoviZida(); });
    AddRecordCases<CWizardPotporniZid>(c, "retaining-wall", [] { return PotporniZid(); });
    AddRecordCases<CSkupoviPotpornogZida>(c, "retaining-wall-sets", [] { return SkupoviPotpornogZida(); });
    AddRecordCases<CWizardTemeljnaStopa>(c, "pad-footing", [] { return TemeljnaStopa(); });
    AddRecordCases<CSkupoviTemeljneStope>(c, "pad-footing-sets", [] { return SkupoviTemeljneStope(); });
    AddRecordCases<CWizardJednokrakoStepeniste>(c, "stair", [] { return Stepeniste(); });
    AddRecordCases<CSkupoviStepenista>(c, "stair-sets", [] { return SkupoviStepenista(); });
    AddRecordCases<CSkupoviTemeljneTrake>(c, "strip-footing-sets", [] { return SkupoviTemeljneTrake(); });
    return c;
}
