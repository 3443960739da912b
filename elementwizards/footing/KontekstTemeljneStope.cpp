/*
 * Creates a pad footing in the drawing from the wizard's data. The context takes units and scale
 * from the document when constructed; the materialising call then checks the data, finds or adds
 * the wizard entity, draws and dimensions the formwork and hands the reinforcement to one creation
 * plan. Outlines and dimensions are laid out in local coordinates, with the plan's lower left
 * corner at the origin, and moved into place by the context's transform just before they are
 * written. The placing outlines come from the same layout code.
 */
#include "elementwizards/footing/KontekstTemeljneStope.h"

#include "elementwizards/footing/ArmaturaTemeljneStope.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbDimension.h"
#include "host/AcDbPolyline.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"

#include <numbers>
#include <utility>

// The gap between plan and sections in drawing units, as set by the context constructed last; 0
// before the first one.
double gRazmakPogledaTemeljnaStopa = 0.0;

namespace
{
// An open polyline through the points, pieces of no length left out.
CPoliLinija3d Kroz(const std::vector<std::pair<double, double>>& tacke)
{
    // Each point is compared with the one before it in the list. Fewer than two distinct points
    // give an empty polyline, which callers recognise by its node count.
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d p;
    for (size_t i = 1; i < tacke.size(); ++i)
    {
        const CTacka a(tacke[i - 1].first, tacke[i - 1].second, 0), b(tacke[i].first, tacke[i].second, 0);
        if (a.IsEqual(b, tol)) continue;
        p.DodajSegment(CDuz(a, b), TPL_KRAJ, 0, tol);
    }
    return p;
}

// Model space of the working drawing, open for writing; null when it does not open.
AcDbBlockTableRecord* ModelZaPisanje()
{
    // The block table is needed just to reach the model space record and is closed at once. The
    // caller has to close the record that is returned.
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* blokovi = nullptr;
    if (!db || db->getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbBlockTableRecord* model = nullptr;
    if (blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite) != Acad::eOk) model = nullptr;
    blokovi->close();
    return model;
}
} // namespace

SKontekstTemeljneStope::SKontekstTemeljneStope() : m_transformacija(CTransform::GetConvert2dTo3d())
{
    double razmera = 1.0;
    {
        CBaseManager mgr;
        CId id;
        // Without a document, or when it does not open, the scale stays 1 and the units keep their
        // default.
        if (CDokument::exists(mgr, id))
            if (TOtvoreno<const CDokument> dokument(mgr, id); dokument)
            {
                m_dMetaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
                razmera = dokument->GetRazmera();
            }
    }
    const double h = gEntDrawSett.getR().m_PoprecniPresek.m_TekstKote.m_FontKote.m_dVisina;
    // The gap is 7.5 heights of the dimension text at drawing scale. With scale 50, text height
    // 0.0025 and 0.01 m per unit it is 50 * 0.0025 / 0.01 * 7.5 = 93.75 units. Units that are not
    // positive give 0 instead of a division by zero.
    m_dRazmakPogleda = m_dMetaraPoJedinici > 0 ? razmera * h / m_dMetaraPoJedinici * 7.5 : 0.0;
    gRazmakPogledaTemeljnaStopa = m_dRazmakPogleda;
}

bool SKontekstTemeljneStope::NadjiIliNapraviWizard(CBaseManager& mgr)
{
    if (!m_pWizard) return false;
    // The id is stored even when it is null, so a later call tries again.
    m_idWizard = CWizard::NadjiIliDodaj(mgr, *m_pWizard);
    return !m_idWizard.IsNull();
}

namespace
{
// The bars and outlines the reinforcement takes from the last picture of the data.
bool NacrtanaArmatura(const CWizardTemeljnaStopa& D)
{
    for (const CPodaciTriSegmentaSerije* r : {&D.m_serija1, &D.m_serija2})
        for (const CPodaciSegmentaSerije& g : r->m_segmenti)
            if (g.m_nPozicija >= 1 && g.m_sipka.BrojCvorova() < 2) return false;
    // The section along X shows the bars of series 2 lengthwise and the one along Y those of
    // series 1, the same pairing as in the calls that create the longitudinal bars.
    if (D.m_bHorizontalniPresek && D.m_serija2.m_konturaUPreseku.BrojCvorova() < 2) return false;
    if (D.m_bVertikalniPresek && D.m_serija1.m_konturaUPreseku.BrojCvorova() < 2) return false;
    return true;
}
} // namespace

bool SKontekstTemeljneStope::MaterijalizujTemeljnuStopu(CBaseManager& mgr, const CTacka& tacka)
{
    if (!m_pWizard) return false;
    const CWizardTemeljnaStopa& D = *m_pWizard;
    // The check tells; it does not stop the creation.
    CProveraVelikihKoordinata::Provera(tacka);
    // Tested before the wizard entity is looked up and before anything is drawn, so a missing bar
    // picture leaves no half-made footing.
    if (D.m_bArmatura && !NacrtanaArmatura(D)) return false;
    // Looked up only when no id is held yet, so repeated calls stay with the same wizard entity.
    if (m_idWizard.IsNull() && !NadjiIliNapraviWizard(mgr)) return false;
    if (D.m_bPrikaziOplatu)
    {
        NacrtajOplatuTemeljneStope();
        if (D.m_bKoteOplate) KotirajOplatuTemeljneStope();
    }
    if (!D.m_bArmatura) return true;
    CArmaturaTemeljneStope armatura(*this);
    // The series in plan come first because they make the positions that are not there yet, which
    // the section bars and series then refer to by mark.
    armatura.NapraviSerijeUOsnovi(0);
    armatura.NapraviSerijeUOsnovi(1);
    if (D.m_bHorizontalniPresek) armatura.NapraviPoduzneSipke(D.m_serija2, D.m_oblik2, 1);
    if (D.m_bVertikalniPresek) armatura.NapraviPoduzneSipke(D.m_serija1, D.m_oblik1, 0);
    if (D.m_bHorizontalniPresek) armatura.NapraviSerijeUPreseku(D.m_serija1, 1);
    if (D.m_bVertikalniPresek) armatura.NapraviSerijeUPreseku(D.m_serija2, 0);
    // Up to here the reinforcement exists only in the plan; this call writes it.
    return armatura.Primeni(mgr);
}

namespace
{
// The footing's sizes in drawing units.
struct SMere
{
    // The unit size must be positive, which both callers check. A side of 2 m at 0.01 m per unit
    // becomes 200; a column of 0.4 m centred at 1 m gives x1 = 80 and x2 = 120.
    SMere(const CWizardTemeljnaStopa& D, double u)
        : a(D.m_dA / u), b(D.m_dB / u), c(D.m_dC / u), d(D.m_dD / u), as(D.m_dAs / u), bs(D.m_dBs / u),
          xs(D.m_dXs / u), ys(D.m_dYs / u), x1(xs - as / 2), x2(xs + as / 2), y1(ys - bs / 2), y2(ys + bs / 2)
    {
    }
    // Members are initialised in this order, so the axes and column sizes must stay ahead of the x
    // and y limits computed from them.
    double a, b, c, d, as, bs, xs, ys, x1, x2, y1, y2;
};

// The outline of the plan, and those of the sections that are on.
void KontureObrisa(const CWizardTemeljnaStopa& D, const SMere& m, double G,
                   std::vector<CPoliLinija3d>& konture, bool saStubom)
{
    const double a = m.a, b = m.b, c = m.c, d = m.d, bs = m.bs, ys = m.ys;
    const double x1 = m.x1, x2 = m.x2, y1 = m.y1, y2 = m.y2;
    // Repeating the first corner closes the rectangle.
    konture.push_back(Kroz({{0, 0}, {a, 0}, {a, b}, {0, b}, {0, 0}}));
    if (saStubom)
    {
        konture.push_back(Kroz({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}));
        // With a sloped top, four edges join the corners of the pad to those of the column; a flat
        // top has none.
        if (!CToler::Jednaki(d, 0.0, CToler::gDefltTol))
        {
            const std::pair<double, double> ivice[4][2] = {
                {{0, 0}, {x1, y1}}, {{a, 0}, {x2, y1}}, {{a, b}, {x2, y2}}, {{0, b}, {x1, y2}}};
            for (const auto& ivica : ivice)
            {
                CPoliLinija3d p = Kroz({ivica[0], ivica[1]});
                // An edge is empty where the column corner falls on the pad corner, and an empty
                // polyline must not reach the drawing.
                if (p.BrojCvorova() > 1) konture.push_back(std::move(p));
            }
        }
    }
    if (D.m_bHorizontalniPresek)
    {
        // The section along X stands above the plan, one gap away, and shares its X coordinates.
        // With b = 200, a gap of 90, c = 40 and d = 20, the base is at 290, the edge at 330 and
        // the foot of the column at 350. The stub goes up by bs and is left open at the top.
        const double W = b + G;
        konture.push_back(Kroz({{x2, W + c + d + bs},
                                {x2, W + c + d},
                                {a, W + c},
                                {a, W},
                                {0, W},
                                {0, W + c},
                                {x1, W + c + d},
                                {x1, W + c + d + bs}}));
    }
    if (D.m_bVertikalniPresek)
    {
        // The section along Y is first drawn upright with its base starting at x = -G, then turned
        // a quarter about that start. The base then runs up beside the plan at matching Y values
        // and the height points left: a point 30 along the base and 40 high ends at x = -G - 40, y
        // = 30.
        const double x0 = -G;
        CPoliLinija3d p = Kroz({{x0 + ys + bs / 2, c + d + bs},
                                {x0 + ys + bs / 2, c + d},
                                {x0 + b, c},
                                {x0 + b, 0},
                                {x0, 0},
                                {x0, c},
                                {x0 + ys - bs / 2, c + d},
                                {x0 + ys - bs / 2, c + d + bs}});
        CTransform okret;
        okret.Rotiraj(CTacka(x0, 0, 0), CVektor::zVektor, std::numbers::pi / 2);
        p.Transformisi(okret);
        konture.push_back(std::move(p));
    }
}
} // namespace

std::vector<CPoliLinija3d> SKontekstTemeljneStope::KontureOplate() const
{
    std::vector<CPoliLinija3d> konture;
    // Zero or negative units would make every size meaningless, so the result is empty.
    if (!m_pWizard || m_dMetaraPoJedinici <= 0) return konture;
    KontureObrisa(*m_pWizard, SMere(*m_pWizard, m_dMetaraPoJedinici), m_dRazmakPogleda, konture, true);
    return konture;
}

// Takes units and gap from the caller, so it needs no context. The column and the slope edges are
// left out of the plan, while sections that are switched on still show the stub.
std::vector<CPoliLinija3d> KontureZaPostavljanje(const CWizardTemeljnaStopa& w, double u, double G)
{
    std::vector<CPoliLinija3d> konture;
    if (u > 0) KontureObrisa(w, SMere(w, u), G, konture, false);
    return konture;
}

bool SKontekstTemeljneStope::NacrtajOplatuTemeljneStope() const
{
    std::vector<CPoliLinija3d> konture = KontureOplate();
    // The outlines come in local coordinates; moving them here, on the local copy, leaves the
    // layout code free of the footing's position.
    for (CPoliLinija3d& k : konture)
        k.Transformisi(m_transformacija);
    return DodajPoliLinijeUModel(konture);
}

bool SKontekstTemeljneStope::DodajPoliLinijeUModel(const std::vector<CPoliLinija3d>& konture)
{
    AcDbBlockTableRecord* model = ModelZaPisanje();
    if (!model) return false;
    bool sve = true;
    for (const CPoliLinija3d& k : konture)
    {
        auto* poli = new AcDbPolyline;
        AcDbObjectId id;
        // An outline that does not convert is never appended. Until the append succeeds the
        // polyline belongs to this function and has to be deleted; afterwards the database owns it
        // and it is only closed.
        if (!k.MakeAcDbPolyline(*poli, -1, CToler::gDefltTol) ||
            model->appendAcDbEntity(id, poli) != Acad::eOk)
        {
            delete poli;
            sve = false;
            // Leaves the loop rather than the function, so that the model space record is still
            // closed. Polylines added before the failure stay in the drawing.
            break;
        }
        poli->setColorIndex(256);
        poli->close();
    }
    model->close();
    return sve;
}

void SKontekstTemeljneStope::KotirajOplatuTemeljneStope() const
{
    if (!m_pWizard || m_dMetaraPoJedinici <= 0) return;
    const CWizardTemeljnaStopa& D = *m_pWizard;
    const double u = m_dMetaraPoJedinici, G = m_dRazmakPogleda;
    const double a = D.m_dA / u, b = D.m_dB / u, c = D.m_dC / u, d = D.m_dD / u;
    // Dimension lines stand 0.3 m off the outline, which is 30 units at 0.01 m per unit.
    const double k = 0.3 / u;
    const AcDbObjectId stil = CEntityStoreUtils::GetIdStilDimenz(D.m_strStilKoteOplate);
    // The angle is the direction measured, p1 and p2 are the points measured between, and linija
    // is a point the dimension line passes through.
    struct SKota
    {
        double ugao;
        CTacka p1, p2, linija;
    };
    // The plan gets its length along X below it and its length along Y to its right.
    std::vector<SKota> kote = {
        {0.0, CTacka(0, 0, 0), CTacka(a, 0, 0), CTacka(a / 2, -k, 0)},
        {std::numbers::pi / 2, CTacka(a, 0, 0), CTacka(a, b, 0), CTacka(a + k, b / 2, 0)},
    };
    if (D.m_bHorizontalniPresek)
    {
        const double W = b + G;
        kote.push_back(
            {std::numbers::pi / 2, CTacka(a, W, 0), CTacka(a, W + c, 0), CTacka(a + k, W + c / 2, 0)});
        // A flat top has no slope height, and a dimension between two equal points would say
        // nothing. Otherwise it continues the line of the edge height above.
        if (CToler::Veci(d, 0.0, CToler::gDefltTol))
            kote.push_back({std::numbers::pi / 2, CTacka(a, W + c, 0), CTacka(a, W + c + d, 0),
                            CTacka(a + k, W + c + d / 2, 0)});
    }
    AcDbBlockTableRecord* model = ModelZaPisanje();
    if (!model) return;
    const AcGeMatrix3d T = m_transformacija.GetAcGeMatrix3d();
    for (const SKota& s : kote)
    {
        auto* kota = new AcDbRotatedDimension(s.ugao, s.p1.GetAcGePoint(), s.p2.GetAcGePoint(),
                                              s.linija.GetAcGePoint(), nullptr, stil);
        // The same transform as for the outlines, so the dimensions stay on the edges they
        // measure.
        kota->transformBy(T);
        AcDbObjectId id;
        // As with the polylines, a dimension that was not appended is deleted here, and the loop
        // ends so that the record gets closed.
        if (model->appendAcDbEntity(id, kota) != Acad::eOk)
        {
            delete kota;
            break;
        }
        kota->close();
    }
    model->close();
}
