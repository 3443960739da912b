/*
 * Builds chains of rotated dimensions around formwork outlines, lets the user place them with a
 * jig, and runs the command that places a typical bar. CKotiranjeOplate and its jig both work in
 * two steps: world outlines are first flattened into the plane of a transformation, then turned
 * into a frame whose x axis is the dimension direction, where left, right, below and above are
 * plain comparisons. Results travel the same way back. SDimensionData::NapraviKote needs no frame,
 * as it works on world points directly.
 */
#include "command/typical/KomandaTipskaSipka.h"
#include "command/core/DodavanjeUModelSpace.h"
#include "command/typical/KomandaTipskaSipkaJig.h"
#include "command/typical/TipskaMrezaUPresekuTrBuffer.h"
#include "command/typical/DlgTipska.h"
#include "entitystore/BaseManager.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "geometryzvx/bars/SavijacGeometrijeSipke.h"
#include "host/DocManager.h"
#include "os/System.h"
#include "uicontrols/StavrixMessageBox.h"
#include "coresvc/Translator.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/AcadLayers.h"
#include "host/AcDbDimension.h"
#include "host/AcDbPolyline.h"
#include "host/AcGiWorldDraw.h"

#include <algorithm>
#include <memory>
#include <numbers>

namespace
{
// A chain entry holds the coordinate along the measured axis in m_dVrednost and the coordinate
// across it in m_dPoprecna; for a horizontal chain these are x and y, for a vertical one y and x.
typedef CArray<ZaSort, ZaSort const&> CLanac;

// The outlines taken into the plane of the transform, their arcs kept.
OCArray<CPoliLinija2d> UPravni(OCArray<CPoliLinija3d> const& konture, CTransform const& transform,
                               CToler const& tol)
{
    // The given transformation leads from the plane to the world, so its inverse brings the
    // outlines in.
    CTransform uRavan(transform);
    uRavan.InvertujTransformaciju();
    OCArray<CPoliLinija2d> ravne;
    for (int i = 0; i < konture.GetSize(); ++i)
    {
        CPoliLinija3d kontura(konture[i]);
        kontura.Transformisi(uRavan);
        CPoliLinija2d ravna;
        kontura.GetProjektovanuPoli2dSaLukovima(ravna, tol);
        ravne.Add(ravna);
    }
    return ravne;
}

// The direction turned by +90 degrees.
CVektor2d Normala(CVektor2d const& pravac)
{
    return CVektor2d(-pravac.GetY(), pravac.GetX());
}

// T from the plane's axes into the dimension frame, and back.
void SistemKotiranja(CVektor2d const& pravac, CTransform2d& T, CTransform2d& Tinv)
{
    // Both systems share the origin (0, 0), so T turns the outlines without shifting them.
    const CVektor2d ose[2] = {CVektor2d(1, 0), CVektor2d(0, 1)};
    const CVektor2d kota[2] = {pravac, Normala(pravac)};
    T.SetJed();
    T.PrevediSistemUSistem(ose, CTacka2d(0, 0), kota, CTacka2d(0, 0));
    Tinv = T;
    Tinv.InvertujTransformaciju();
}

// A point of the dimension frame in the world.
CTacka USvet(CTacka2d tacka, CTransform2d const& Tinv, CTransform const& transform)
{
    // The order matters: Tinv acts within the plane, and only then can the point be lifted to 3D
    // and taken to the world.
    tacka.Transformisi(Tinv);
    CTacka u3d(tacka);
    u3d.Transformisi(transform);
    return u3d;
}

// The values 0, 1 and 2 drop both ends, the first or the last entry; any other value drops none.
// Each removal checks for an empty chain itself, because with 0 and a single entry the first one
// already empties it.
void Odseci(CLanac& lanac, int odseceniKrajevi)
{
    if ((odseceniKrajevi == 0 || odseceniKrajevi == 1) && !lanac.IsEmpty()) lanac.RemoveAt(0);
    if ((odseceniKrajevi == 0 || odseceniKrajevi == 2) && !lanac.IsEmpty())
        lanac.RemoveAt(lanac.GetUpperBound());
}

void DodajUModel(AcDbEntity* entitet, OCArray<AcDbObjectId>* ids)
{
    AcDbObjectId id;
    if (!DodajUModelSpace(entitet, id)) return;
    // The entity is still open after it joins the model space and must be closed; from then on
    // callers reach it by the collected id.
    entitet->close();
    if (ids) ids->Add(id);
}
} // namespace

CKotiranjeOplate::CKotiranjeOplate(OCArray<CPoliLinija3d> const& konture, CTransform const& transform,
                                   CVektor2d const& pravac, CToler const& tol)
    : m_konture(UPravni(konture, transform, tol)), m_transform(transform), m_pravac(pravac),
      m_normala(Normala(pravac))
{
}

// Sorts a chain and merges near-equal values in place, so that no dimension of almost zero length
// arises. With a point tolerance of 1 the limit is 5: of the values 0, 4, 8 and 20, the 4 merges
// into 0, while 8 stays because it is compared with the kept 0 and not with 4. The kept value does
// not move; only its cross coordinate becomes the smaller or the larger of the two, as manji says.
void CKotiranjeOplate::SortirajISpoji(CLanac& lanac, int manji, CToler const& tol)
{
    ZaSort* const prvi = lanac.GetData();
    const int n = lanac.GetSize();
    std::sort(prvi, prvi + n, [](ZaSort const& a, ZaSort const& b) { return a.m_dVrednost < b.m_dVrednost; });
    // One pass: each entry is compared with the entry kept last, and kept or merged into it.
    const double blizu = 5 * tol.GetTackaToler();
    // The index of the last kept entry never passes i, so writing to the front of the array does
    // not overwrite an entry still to be read.
    int zadrzani = 0;
    for (int i = 1; i < n; ++i)
    {
        ZaSort& zadnji = prvi[zadrzani];
        if (prvi[i].m_dVrednost - zadnji.m_dVrednost <= blizu)
            zadnji.m_dPoprecna = manji ? std::min(zadnji.m_dPoprecna, prvi[i].m_dPoprecna)
                                       : std::max(zadnji.m_dPoprecna, prvi[i].m_dPoprecna);
        else
            prvi[++zadrzani] = prvi[i];
    }
    // The empty chain needs its own case, as zadrzani + 1 would give it one entry.
    lanac.SetSize(n ? zadrzani + 1 : 0);
}

// Gathers the chain values from the extents and the vertices of each outline, in the dimension
// frame. The returned extents cover all outlines and are not affected by cutting off chain ends,
// so the dimension lines keep their place.
void CKotiranjeOplate::Lanci(int sleva, int odozdo, int odsecenaStrana, int odseceniKrajevi,
                             CToler const& tol, CLanac& horizontalni, CLanac& vertikalni,
                             CGabarit2d& gabarit) const
{
    CTransform2d T, Tinv;
    SistemKotiranja(m_pravac, T, Tinv);
    horizontalni.RemoveAll();
    vertikalni.RemoveAll();
    gabarit.SetEmpty();
    for (int i = 0; i < m_konture.GetSize(); ++i)
    {
        CPoliLinija2d kontura(m_konture[i]);
        kontura.Transformisi(T);
        kontura.Peglanje(CToler::gDefltTol);
        const CGabarit2d g = kontura.GetGabarit();
        gabarit.Prosiri(g);
        const CTacka2d& mn = g.GetMinTeme();
        const CTacka2d& mx = g.GetMaxTeme();
        // The extents entries get the cross coordinate farthest from the dimension line, so that a
        // real vertex wins the merge. For dimensions below an outline with y from 0 to 300, the
        // entry (0, 300) meets the vertex (0, 0), and the smaller 0 is kept. The far value
        // survives only where no vertex lies near that extreme.
        const double yKrajeva = odozdo ? mx.GetY() : mn.GetY();
        const double xKrajeva = sleva ? mx.GetX() : mn.GetX();
        horizontalni.Add({mn.GetX(), yKrajeva});
        horizontalni.Add({mx.GetX(), yKrajeva});
        vertikalni.Add({mn.GetY(), xKrajeva});
        vertikalni.Add({mx.GetY(), xKrajeva});
        for (int k = 0; k < kontura.BrojCvorova(); ++k)
        {
            const CTacka2d c = kontura.GetCvor(k);
            horizontalni.Add({c.GetX(), c.GetY()});
            vertikalni.Add({c.GetY(), c.GetX()});
        }
    }
    SortirajISpoji(horizontalni, odozdo, tol);
    // Cutting must follow the sorting, since only then are the first and last entries the ends of
    // the chain. The sides 0 and 1 concern the horizontal chain, 2 and 3 the vertical one.
    if (odsecenaStrana == 0 || odsecenaStrana == 1) Odseci(horizontalni, odseceniKrajevi);
    SortirajISpoji(vertikalni, sleva, tol);
    if (odsecenaStrana == 2 || odsecenaStrana == 3) Odseci(vertikalni, odseceniKrajevi);
}

// Turns both chains into dimensions in the model space, collecting their ids if ids is given. The
// offsets are measured outwards from the common extents, on the side chosen by sleva and odozdo.
// The test of the scale is written as a negation so that a NaN is turned away too.
void CKotiranjeOplate::Kotiraj(double xOfset, int sleva, double yOfset, int odozdo, int poravnaj,
                               int bezVertikalnih, AcDbObjectId const& stilKote, double razmera,
                               int odsecenaStrana, int odseceniKrajevi, OCArray<AcDbObjectId>* ids,
                               CToler const& tol, double ofsetPoravnanja, int bezHorizontalnih) const
{
    // A scale not above 0 would give the dimensions a factor no drawing should hold.
    if (!(razmera > 0)) return;
    CLanac horizontalni, vertikalni;
    CGabarit2d gabarit;
    Lanci(sleva, odozdo, odsecenaStrana, odseceniKrajevi, tol, horizontalni, vertikalni, gabarit);
    CTransform2d T, Tinv;
    SistemKotiranja(m_pravac, T, Tinv);
    const CTacka2d& mn = gabarit.GetMinTeme();
    const CTacka2d& mx = gabarit.GetMaxTeme();
    const double xLinije = sleva ? mn.GetX() - xOfset : mx.GetX() + xOfset;
    const double yLinije = odozdo ? mn.GetY() - yOfset : mx.GetY() + yOfset;
    // One corner point serves both chains: a horizontal dimension line takes its height from it, a
    // vertical one its x.
    CTacka2d tackaLinije(xLinije, yLinije);
    tackaLinije.Transformisi(Tinv);
    const AcGePoint3d linija = CTacka(tackaLinije).GetAcGePoint();
    double ugao = 0;
    m_pravac.GetAlfa(ugao, CToler::gDefltTol);
    // With poravnaj set, the measured points lie on one line at this distance from the extents
    // instead of at the vertices, so the extension lines start level.
    const double xPoravnanja = sleva ? mn.GetX() - ofsetPoravnanja : mx.GetX() + ofsetPoravnanja;
    const double yPoravnanja = odozdo ? mn.GetY() - ofsetPoravnanja : mx.GetY() + ofsetPoravnanja;

    // Each pair of neighbouring entries of a chain, as (x, y) of the frame by uzmi.
    auto kotiraj = [&](CLanac const& lanac, double rotacija, auto uzmi)
    {
        // A chain of n entries gives n - 1 dimensions, and one with fewer than two entries gives
        // none.
        for (int i = 0; i + 1 < lanac.GetSize(); ++i)
        {
            CTacka2d a = uzmi(lanac[i]), b = uzmi(lanac[i + 1]);
            a.Transformisi(Tinv);
            b.Transformisi(Tinv);
            auto* kota = new AcDbRotatedDimension(rotacija, CTacka(a).GetAcGePoint(),
                                                  CTacka(b).GetAcGePoint(), linija, L"", stilKote);
            // Points, line and rotation were all given in the plane, so a single transformation
            // takes the finished dimension to the world.
            kota->transformBy(m_transform.GetAcGeMatrix3d());
            // The factor multiplies the measured length: at a scale of 2, a drawn length of 600 is
            // written as 300.
            kota->setDimlfac(1 / razmera);
            DodajUModel(kota, ids);
        }
    };
    if (!bezHorizontalnih)
        kotiraj(horizontalni, ugao,
                [&](ZaSort const& z)
                { return CTacka2d(z.m_dVrednost, poravnaj ? yPoravnanja : z.m_dPoprecna); });
    if (!bezVertikalnih)
        kotiraj(vertikalni, ugao + std::numbers::pi / 2,
                [&](ZaSort const& z)
                { return CTacka2d(poravnaj ? xPoravnanja : z.m_dPoprecna, z.m_dVrednost); });
}

Adesk::Boolean CKotiranjeOplateSample::subWorldDraw(AcGiWorldDraw* wd)
{
    wd->subEntityTraits().setColor(0);
    for (int i = 0; i < m_poli.GetSize(); ++i)
        m_poli[i].worldDraw(wd, 0);
    // True tells the host that the drawing is complete, with nothing left to draw per viewport.
    return true;
}

// Keeps the outlines' extents in the dimension frame, which is all that update() needs from them.
// The additional polylines must already be in world coordinates, because they are shown without
// any transformation.
CKotiranjeOplateJig::CKotiranjeOplateJig(OCArray<CPoliLinija3d> const& konture, CTransform const& transform,
                                         CVektor2d const& pravac, int samoHorizontalne, CToler const& tol,
                                         OCArray<CPoliLinija3d> const* dodatne)
    : m_konture(UPravni(konture, transform, tol)), m_transform(transform),
      m_nSamoHorizontalne(samoHorizontalne)
{
    SistemKotiranja(pravac, m_T, m_Tinv);
    for (int i = 0; i < m_konture.GetSize(); ++i)
    {
        CPoliLinija2d kontura(m_konture[i]);
        kontura.Transformisi(m_T);
        m_gabarit.Prosiri(kontura.GetGabarit());
    }
    if (dodatne) m_dodatne = *dodatne;
}

int CKotiranjeOplateJig::DoIt()
{
    CString prompt;
    const CString kraj = gPyLang.Do(L"Kraj");
    prompt.Format(L"\n%s [%s]<%s>:", gPyLang.Do(L"Polozaj kota"), (const wchar_t*)kraj, (const wchar_t*)kraj);
    setDispPrompt(prompt);
    // The keyword and an empty answer count as cancel too, because sampler() reports them as
    // kCancel.
    return drag() == kCancel ? 0 : 1;
}

AcEdJig::DragStatus CKotiranjeOplateJig::sampler()
{
    setKeywordList(gPyLang.Do(L"Kraj"));
    setUserInputControls(kNullResponseAccepted);
    AcGePoint3d tacka = m_kursor;
    const DragStatus status = acquirePoint(tacka);
    if (status == kKW1 || status == kNull || status == kCancel) return kCancel;
    // An unmoved cursor is reported as kNoChange, which spares the host a needless redraw; a
    // status other than kNormal is passed on unchanged.
    if (tacka.isEqualTo(m_kursor)) return status == kNormal ? kNoChange : status;
    m_kursor = tacka;
    return status;
}

// Finds the side and the offset of each dimension line from the cursor and rebuilds the preview
// lines. The half of the extents the cursor is in chooses the side, and the middle itself counts
// as right or above. For extents from 0 to 400 in x, a cursor at -50 gives the left side with
// offset 50. A cursor at 100 gives the left side with offset 100, so the line shows at -100,
// mirrored out of the outline.
Adesk::Boolean CKotiranjeOplateJig::update()
{
    m_sample.m_poli.RemoveAll();
    CTransform uRavan(m_transform);
    uRavan.InvertujTransformaciju();
    CTacka kursor(m_kursor);
    kursor.Transformisi(uRavan);
    CTacka2d u2d(kursor);
    u2d.Transformisi(m_T);
    const double x = u2d.GetX(), y = u2d.GetY();
    const CTacka2d& mn = m_gabarit.GetMinTeme();
    const CTacka2d& mx = m_gabarit.GetMaxTeme();
    m_nSleva = x < (mn.GetX() + mx.GetX()) / 2;
    m_dXofset = std::fabs(x - (m_nSleva ? mn.GetX() : mx.GetX()));
    m_nOdozdo = y < (mn.GetY() + mx.GetY()) / 2;
    m_dYofset = std::fabs(y - (m_nOdozdo ? mn.GetY() : mx.GetY()));
    const double xLinije = m_nSleva ? mn.GetX() - m_dXofset : mx.GetX() + m_dXofset;
    const double yLinije = m_nOdozdo ? mn.GetY() - m_dYofset : mx.GetY() + m_dYofset;
    auto dodaj = [&](CTacka2d const& a, CTacka2d const& b)
    {
        CPoliLinija3d linija;
        linija.DodajSegment(CDuz(USvet(a, m_Tinv, m_transform), USvet(b, m_Tinv, m_transform)), TPL_KRAJ, 0,
                            CToler::gDefltTol);
        m_sample.m_poli.Add(linija);
    };
    if (!m_nSamoHorizontalne) dodaj(CTacka2d(xLinije, mn.GetY()), CTacka2d(xLinije, mx.GetY()));
    dodaj(CTacka2d(mn.GetX(), yLinije), CTacka2d(mx.GetX(), yLinije));
    m_sample.m_poli.Append(m_dodatne);
    return true;
}

// Draws one chain of dimensions along each side of the corner, with world points throughout.
// Nothing is drawn while all three points still equal a default one.
void SDimensionData::NapraviKote(double odstojanje)
{
    const CTacka nula;
    if (m_tIshodiste == nula && m_tPravacX == nula && m_tPravacY == nula) return;
    // With z as the reference vector, angleTo gives the full counterclockwise angle. A side
    // running along +x gives the reversed vector and so an angle of pi, which measures the same
    // length as 0.
    const AcGeVector3d x(1, 0, 0), z(0, 0, 1);
    // The angles are those of the vectors from the far ends to the origin.
    const double rotacijaX = x.angleTo((m_tIshodiste - m_tPravacX).GetAcGeVector(), z);
    const double rotacijaY = x.angleTo((m_tIshodiste - m_tPravacY).GetAcGeVector(), z);
    CVektor uX(m_tIshodiste, m_tPravacX), uY(m_tIshodiste, m_tPravacY);
    uX.Normalizuj(CToler::gDefltTol);
    uY.Normalizuj(CToler::gDefltTol);
    // Steps back along both sides: for a corner at (0, 0) with sides along +x and +y and a
    // distance of 50 the point is (-50, -50), which places both chains outside the corner.
    const AcGePoint3d linija = (m_tIshodiste - uX * odstojanje - uY * odstojanje).GetAcGePoint();
    auto lanac = [&](CArray<double, double> const& duzine, CVektor const& u, double rotacija)
    {
        // The lengths are laid end to end from the corner: 200 and 300 give dimensions from 0 to
        // 200 and from 200 to 500. An empty array gives none.
        double s = 0;
        for (int i = 0; i < duzine.GetSize(); ++i)
        {
            const CTacka p1 = m_tIshodiste + u * s;
            const CTacka p2 = p1 + u * duzine[i];
            DodajUModel(new AcDbRotatedDimension(rotacija, p1.GetAcGePoint(), p2.GetAcGePoint(), linija, L"",
                                                 m_idStilKote),
                        nullptr);
            s += duzine[i];
        }
    };
    lanac(m_nizX, uX, rotacijaX);
    lanac(m_nizY, uY, rotacijaY);
}

namespace
{
// Whether the current formwork takes one more position; a missing one takes none.
bool TekucaOplataImaMesta()
{
    bool ima = false;
    CBaseManager mgr;
    if (CDokument* dok = CDokument::getR(mgr))
    {
        // The formwork's holder lives only within this statement, so it is gone before the
        // document it was found through is closed.
        if (TOtvoreno<COplata> o(mgr, dok->GetTekucaOplata()); o) ima = o->ImaMestaZaPozicije(1);
        mgr.closeobj(dok);
    }
    return ima;
}
} // namespace

void KomandaTipskaSipka()
{
    {
        CBazaTipskihObjekata baza;
        baza.Load(etoSipka);
        if (baza.m_niz.GetSize() == 0)
        {
            CStavrixMessageBox::MessageBoxW(L"Baza tipskih sipki je prazna.", L"Upozorenje",
                                            MB_OK | MB_ICONWARNING);
            return;
        }
    }
    // Without a current formwork there is nowhere to put the position either.
    if (!TekucaOplataImaMesta())
    {
        CString poruka;
        poruka.Format(L"$$%s", (const wchar_t*)gPyLang.Do(L"U tekucoj oplati nema mesta za novu poziciju."));
        CStavrixMessageBox::MessageBoxW(poruka, L"Greska", MB_OK | MB_ICONERROR);
        return;
    }
    // The dialog and the jig work on the same buffer, so it is declared before both and outlives
    // them.
    STipskaTrBuffer buf;
    CDlgTipska dlg(buf, nullptr);
    acDocManager->pushResourceHandle(AfxGetInstanceHandle());
    const INT_PTR odgovor = dlg.DoModal();
    acDocManager->popResourceHandle();
    if (odgovor != IDOK) return;
    CSavijacGeometrijeSipke savijac;
    // The bender takes its settings from the closed dialog and must have them before the jig
    // receives it.
    dlg.PopuniSavijac(savijac, 0);
    STipskaMrezaUPresekuTrBuffer mreza;
    CKomandaTipskaSipkaJig jig(dlg.GetTipskiLinEnt(), buf, mreza, CKomandaTipskaSipkaJig::evSipka, savijac);
    // The null argument means that no dimension data is collected, unlike in KomandaTOplata.
    jig.DoIt(nullptr);
}
