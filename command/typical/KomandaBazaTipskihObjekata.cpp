/*
 * Runs the database commands as a state machine: Korak carries out one state and returns the next,
 * and KomandaBazaTipskihObjekata repeats it until esKraj. The dialog is the hub: a request for a
 * new shape leads through a pick state, a read state and DodajNoviOblik back to it. Everything the
 * states share lives in SRadBazeTipskihObjekata, whose active index points at a static of the
 * database class and so outlives the run. The database is written only in esSnimanje, which is
 * reached by OK alone.
 */
#include "command/typical/KomandaBazaTipskihObjekata.h"
#include "coresvc/FileUtil.h"

#include "command/core/Ads.h"
#include "command/core/SelectionCondition.h"
#include "command/core/SelectionSetIterator.h"
#include "command/typical/DlgBazaTipskihObjekata.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/DocManager.h"
#include "os/System.h"

#include <initializer_list>

// Ravanska also fills in the plane's transformation, but here only its verdict counts;
// DodajNoviOblik computes the transformation again when it flattens the outline.
bool UpotrebljivObris(CPoliLinija3d const& obris)
{
    CTransform T;
    return obris.BrojLukova() == 0 && obris.Ravanska(T, CToler::gDefltTol) != 0;
}

// The return value decides where the user lands: epPonovo asks for another pick when the object
// itself is of no use, epDijalog goes back to the dialog when its position is missing or its
// outline is unusable. The stirrup flag is written only once the position has been found.
EPreuzimanje PreuzmiSipku(CId const& id, CPoliLinija3d& obris, int& uzengija)
{
    CBaseManager mgr(nullptr, etlLevel1);
    S4Entity* e = mgr.getentR(id);
    CId pozicija;
    if (ASipka* sipka = ASipka::cast(e))
    {
        const CGeometrijaSipke g = sipka->GetGeometrijuSipke();
        if (g.GetTip() != tgsPoli) return epPonovo;
        obris = g.GetPoliLinija3d();
        // The bar's geometry is stored in its own coordinates; its transformation puts the outline
        // where the bar is drawn.
        obris.Transformisi(sipka->GetTransform());
        pozicija = sipka->GetParent();
    }
    else if (CSpecifikator* spec = CSpecifikator::cast(e))
    {
        // The labelled bar's position, placed as the bar is drawn.
        S4Entity* oznaceni = mgr.getentR(spec->GetEntity());
        if (!oznaceni) return epDijalog;
        pozicija = oznaceni->GetParent();
        APozicijaSipke* poz = APozicijaSipke::cast(mgr.getobjR(pozicija));
        if (!poz) return epDijalog;
        const CGeometrijaSipke& g = poz->GetGeometrijuSipke();
        if (g.GetTip() != tgsPoli) return epDijalog;
        obris = g.GetPoliLinija3d();
        // A specifier takes its geometry from the position, not from the labelled entity. If that
        // entity is not an ASipka there is no placement to apply, and the outline stays in the
        // position's coordinates.
        if (ASipka* sipka = ASipka::cast(oznaceni)) obris.Transformisi(sipka->GetTransform());
    }
    else
        return epPonovo;
    APozicijaSipke* poz = APozicijaSipke::cast(mgr.getobjR(pozicija));
    if (!poz) return epDijalog;
    uzengija = poz->GetUzengija();
    return UpotrebljivObris(obris) ? epUzeto : epDijalog;
}

EPreuzimanje PreuzmiMrezu(CId const& id, CPoliLinija3d& obris)
{
    CBaseManager mgr(nullptr, etlLevel1);
    CMrezaUPreseku* mreza = CMrezaUPreseku::cast(mgr.getentR(id));
    if (!mreza) return epPonovo;
    const CGeometrijaSipke g = mreza->GetGeometriju();
    if (g.GetTip() != tgsPoli) return epPonovo;
    obris = g.GetPoliLinija3d();
    return UpotrebljivObris(obris) ? epUzeto : epDijalog;
}

// On false the array still holds the outlines accepted before the bad one. The command then
// returns to the dialog state, which empties it.
bool PreuzmiLinije(OCArray<CId> const& ids, OCArray<CPoliLinija3d>& obrisi)
{
    obrisi.RemoveAll();
    bool dobri = true;
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        AcDbEntity* e = nullptr;
        // An entity that cannot be opened is skipped and does not spoil the result.
        if (acdbOpenAcDbEntity(e, ids[i].GetObjectId(), AcDb::kForRead) != Acad::eOk) continue;
        if (dobri)
        {
            CPoliLinija3d p;
            if (auto* linija = AcDbLine::cast(e))
                p = CPoliLinija3d(*linija);
            else if (auto* poli = AcDbPolyline::cast(e))
                p = CPoliLinija3d(*poli);
            // An entity that is neither a line nor a polyline leaves p empty, and the same test
            // decides about it.
            dobri = UpotrebljivObris(p);
            if (dobri) obrisi.Add(p);
        }
        // Each entity opened above is closed here, also after dobri has turned false, because the
        // host would otherwise keep it open.
        e->close();
    }
    return dobri;
}

void DodajNoviOblik(SRadBazeTipskihObjekata& rad)
{
    OCArray<CPoliLinija2d> poli;
    for (int i = 0; i < rad.m_obrisi.GetSize(); ++i)
    {
        // Works on a copy, since Transformisi changes the polyline in place and m_obrisi should
        // keep the outlines as they were taken over.
        CPoliLinija3d kopija = rad.m_obrisi[i];
        CTransform T;
        kopija.Ravanska(T, CToler::gDefltTol);
        kopija.Transformisi(T);
        CPoliLinija2d p;
        kopija.GetProjektovanuPoli2dSaLukovima(p, CToler::gDefltTol);
        poli.Add(p);
    }
    CTipskiLinEnt oblik;
    oblik.Init(poli, 1, CToler::gDefltTol);
    oblik.SetUzengija(rad.m_bUzengija);
    OCArray<CTipskiLinEnt>& niz = rad.m_baza.m_niz;
    int& i = *rad.m_pAktivni;
    // With 5 entries and the active index 2, the shape goes in at 3 and the index becomes 3. With
    // the index 4, or in an empty list, Add appends and returns the new index.
    if (i >= 0 && i < niz.GetSize() - 1)
        niz.InsertAt(++i, oblik);
    else
        i = niz.Add(oblik);
}

namespace
{
enum EStanje
{
    esUcitavanje = 1,
    esDijalog,
    esIzborSipke,
    esCitanjeSipke,
    esIzborLinija,
    esCitanjeLinija,
    esIzborMreze,
    esCitanjeMreze,
    esNoviOblik,
    esSnimanje,
    esKraj,
};

EStanje Dijalog(SRadBazeTipskihObjekata& rad)
{
    // Outlines of an earlier pick must not end up in the next shape; the read states only add to
    // this array.
    rad.m_obrisi.RemoveAll();
    int& aktivni = *rad.m_pAktivni;
    // The index outlives the run, so it can point past the list just loaded: append a sixth shape
    // at index 5, cancel, and the next run loads 5 entries again. It then falls back to 0, also
    // when the list is empty.
    if (aktivni < 0 || aktivni >= rad.m_baza.m_niz.GetSize()) aktivni = 0;
    CDlgBazaTipskihObjekata dlg(rad.m_baza.m_niz, aktivni, rad.m_eTip, nullptr);
    // Makes the dialog resources load from this module instead of the host; the pop below must
    // follow on the same path.
    acDocManager->pushResourceHandle(AfxGetInstanceHandle());
    (void)dlg.DoModal();
    acDocManager->popResourceHandle();
    if (dlg.GetRezultat() == CDlgBazaTipskihObjekata::erOdustao) return esKraj;
    // Reached by OK and by a request for a new shape alike, so edits made in the dialog survive
    // the trip to the drawing and back.
    rad.m_baza.m_niz = dlg.GetNiz();
    aktivni = dlg.GetIzabrani();
    if (dlg.GetRezultat() == CDlgBazaTipskihObjekata::erOk) return esSnimanje;
    switch (rad.m_eTip)
    {
    case etoOplata:
        return esIzborLinija;
    case etoMrezaUPreseku:
        return esIzborMreze;
    default:
        return esIzborSipke;
    }
}

CId Izaberi(const wchar_t* prompt, std::initializer_list<AcRxClass*> klase)
{
    OCArray<AcRxClass*> niz;
    for (AcRxClass* k : klase)
        niz.Add(k);
    CTacka tacka;
    return CAds::SelectEntity(prompt, niz, tacka);
}

EStanje Korak(SRadBazeTipskihObjekata& rad, EStanje stanje)
{
    switch (stanje)
    {
    case esUcitavanje:
        rad.m_baza.Load(rad.m_eTip);
        return esDijalog;
    case esDijalog:
        return Dijalog(rad);
    case esIzborSipke:
        rad.m_idSipke = Izaberi(ZA_PREVOD(L"Selektovanje sipke"),
                                {CSipka::desc(), CReprezent::desc(), CSpecifikator::desc()});
        // A null id means that nothing was picked, and it leads to the dialog rather than to
        // another prompt.
        return rad.m_idSipke.IsNull() ? esDijalog : esCitanjeSipke;
    case esCitanjeSipke:
    {
        CPoliLinija3d obris;
        switch (PreuzmiSipku(rad.m_idSipke, obris, rad.m_bUzengija))
        {
        case epUzeto:
            rad.m_obrisi.Add(obris);
            return esNoviOblik;
        case epPonovo:
            return esIzborSipke;
        default:
            return esDijalog;
        }
    }
    case esIzborLinija:
    {
        rad.m_linije.RemoveAll();
        CSelectionConditionLinePolyline uslov;
        for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
            rad.m_linije.Add(it);
        // An empty selection returns to the dialog with the run's changes kept.
        return rad.m_linije.GetSize() == 0 ? esDijalog : esCitanjeLinija;
    }
    case esCitanjeLinija:
        // The flag may still be set from a bar picked earlier in the same run, and DodajNoviOblik
        // copies it into the new shape.
        rad.m_bUzengija = 0;
        return PreuzmiLinije(rad.m_linije, rad.m_obrisi) ? esNoviOblik : esDijalog;
    case esIzborMreze:
        rad.m_idMreze = Izaberi(ZA_PREVOD(L"Selektovanje mreze u preseku"), {CMrezaUPreseku::desc()});
        return rad.m_idMreze.IsNull() ? esDijalog : esCitanjeMreze;
    case esCitanjeMreze:
    {
        CPoliLinija3d obris;
        rad.m_bUzengija = 0;
        switch (PreuzmiMrezu(rad.m_idMreze, obris))
        {
        case epUzeto:
            rad.m_obrisi.Add(obris);
            return esNoviOblik;
        case epPonovo:
            return esIzborMreze;
        default:
            return esDijalog;
        }
    }
    case esNoviOblik:
        DodajNoviOblik(rad);
        return esDijalog;
    // A failed save is only reported; the run ends either way and its working copy goes with it.
    case esSnimanje:
        if (!rad.m_baza.Save(rad.m_eTip))
            file_util::ReportNotSaved(CBazaTipskihObjekata::ImeFajla(rad.m_eTip));
        return esKraj;
    default:
        return esKraj;
    }
}
} // namespace

void KomandaBazaTipskihObjekata(SRadBazeTipskihObjekata& rad)
{
    for (EStanje s = esUcitavanje; s != esKraj;)
        s = Korak(rad, s);
}

void KomandaSBaza()
{
    SRadBazeTipskihObjekata rad(etoSipka, &CBazaTipskihObjekata::idxActiveSipka);
    KomandaBazaTipskihObjekata(rad);
}

void KomandaOBaza()
{
    SRadBazeTipskihObjekata rad(etoOplata, &CBazaTipskihObjekata::idxActiveOplata);
    KomandaBazaTipskihObjekata(rad);
}

void KomandaMPBaza()
{
    SRadBazeTipskihObjekata rad(etoMrezaUPreseku, &CBazaTipskihObjekata::gm_nActiveMrezaUPreseku);
    KomandaBazaTipskihObjekata(rad);
}
