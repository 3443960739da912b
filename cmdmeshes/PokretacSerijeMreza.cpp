/*
 * Runs the dialog for a series of mesh sheets, either for one new record or for existing meshes,
 * and alternates it with input in the drawing. NovaSerija and Izmena fill the preview's records
 * and then hand over to the shared loop in Petlja, where the dialog's exit code picks the next
 * step. Picked lengths and the reference table go into gZadnjiUnosSerijeMreza, and from there into
 * the records. Because the constructor already reads that global for the jig, it has to be filled
 * before a runner is created.
 */
#include "cmdmeshes/PokretacSerijeMreza.h"
#include "cmdmeshes/ResursiMreza.h"
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "command/core/AcadGlobalGraphObj.h"
#include "command/core/DuzinaJig.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/Mreza.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"

#include <algorithm>

namespace
{
typedef CSerijaMrezeDlg Dlg;

// Metres per drawing unit. Picked lengths are multiplied by it and stored lengths divided by it; a
// zero or negative setting counts as 1, which also keeps the divisions in Izmena defined.
double Mpj()
{
    const double u = gZadnjiUnosSerijeMreza.m_dMetaraPoJedinici;
    return u > 0 ? u : 1.0;
}

int PodrazumevanaBoja()
{
    return gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaMreze;
}

CVektor Prostorni(const CVektor2d& v)
{
    return CVektor(v.GetX(), v.GetY(), 0);
}
} // namespace

// Both drawing inputs go through function members, so they can be replaced without touching the
// loop; the defaults run the jigs themselves.
CPokretacSerijeMreza::CPokretacSerijeMreza()
    : m_fnUnosDuzine([](CDuzinaJig& jig) { return jig.Unos(1); }),
      m_fnUnosRefTable([](CJigRefTabla& jig) { jig.Unos(); }),
      m_jig(CTransform(gZadnjiUnosSerijeMreza.m_transformacija), Mpj())
{
}

// Without a chosen mesh it returns the cancel code before any dialog is shown.
int CPokretacSerijeMreza::NovaSerija()
{
    const SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    if (!z.m_pMreza) return Dlg::eiOdustani;
    CEditMrezeData zapis(*z.m_pMreza, 0, 0);
    zapis.m_nKolicina1 = 1;
    zapis.m_strStilKotiranja = z.m_strStilKotiranja;
    if (zapis.m_strStilKotiranja.IsEmpty())
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            // The name is copied into the record while the document is still open, hence the close
            // comes after it.
            zapis.m_strStilKotiranja = d->GetStilKoteR().DajDefaultNazivStila(Mreza, 0);
            mgr.closeobj(d);
        }
    }
    const CParametriPrikazaEntiteta& p = g_parametriIzgledaMreze;
    // The own colour counts only when its flag is set and the value is not negative; otherwise the
    // colour from the drawing settings is used.
    zapis.m_nBoja = (p.m_nImaPodatke & CParametriPrikazaEntiteta::eipSopstvenaBoja) && p.m_nSopstvenaBoja >= 0
                        ? p.m_nSopstvenaBoja
                        : PodrazumevanaBoja();
    m_dlg.m_pregled.m_mreze.Add(zapis);
    m_dlg.m_pregled.ApplyValues();
    m_dlg.m_pregled.Retile();
    return Petlja();
}

// Ids that are not a mesh with a mesh position as parent add no record. The smallest B, L, dB and
// dL are found independently: sheets of 2.0 x 6.0 and 2.4 x 5.0 m give 2.0 and 5.0, a pair that no
// single sheet has.
int CPokretacSerijeMreza::Izmena(const CArray<CId, const CId&>& ids)
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    m_dlg.PostaviIzmenu(ids);
    // Starts far above real sheet sizes, so the first mesh read replaces all four.
    double B = 1e9, L = 1e9, dB = 1e9, dL = 1e9;
    {
        CBaseManager mgr;
        for (int i = 0; i < ids.GetSize(); ++i)
        {
            const S4Entity* e = mgr.getentR(ids[i]);
            const auto* m = dynamic_cast<const CMreza*>(e);
            const auto* p = m ? dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(m->GetParent())) : nullptr;
            if (p)
            {
                // Keyed by the position and not the mesh, so meshes sharing a position mark the
                // same entry.
                m_dlg.m_pregled.m_istaknute.SetAt(m->GetParent().AsInt64(), 1);
                CEditMrezeData zapis(*m, p->GetB(), p->GetL());
                zapis.m_nKolicina1 = p->GetKolicina1();
                zapis.m_nKolicina2 = p->GetKolicina2();
                zapis.m_nKolicina3 = p->GetKolicina3();
                zapis.m_nBoja = m->GetSopstvenaBoja() >= 0 ? m->GetSopstvenaBoja() : PodrazumevanaBoja();
                m_dlg.m_pregled.m_mreze.Add(zapis);
                B = std::min(B, p->GetB());
                L = std::min(L, p->GetL());
                dB = std::min(dB, m->GetPoplocavanje().GetDB());
                dL = std::min(dL, m->GetPoplocavanje().GetDL());
            }
            mgr.closeobj(p);
            mgr.closeent(e);
        }
    }
    const double u = Mpj();
    // The records are in metres but the dialog's minimums are in drawing units: at 0.01 m per
    // unit, 2.0 m becomes 200.
    m_dlg.m_dNajmanjeB = B / u;
    m_dlg.m_dNajmanjeL = L / u;
    m_dlg.m_dNajmanjeDB = dB / u;
    m_dlg.m_dNajmanjeDL = dL / u;
    // The records hold the placed meshes' sheets: nothing to tile before the first drawing.
    m_dlg.m_pregled.m_crtez.m_bDijagonalaOblasti = z.m_nDijagonala;
    m_dlg.m_pregled.SetShowSheets(true);
    // Stays off unless RefTabla accepts a new reference table.
    z.m_bPonovoPoplocati = false;
    return Petlja();
}

// Each drawing input sets the code back to kDijalog, so the dialog reopens whether or not the
// input succeeded. Only OK and the codes without a case of their own leave the loop, the latter as
// a cancel.
int CPokretacSerijeMreza::Petlja()
{
    m_dlg.m_nIzlaz = kDijalog;
    for (;;)
        switch (m_dlg.m_nIzlaz)
        {
        case kDijalog:
            // A dialog that cannot run ends the run.
            m_dlg.m_nIzlaz = Dlg::eiOdustani;
            PrikaziDijalogMreza(m_dlg);
            break;
        case Dlg::eiOK:
            return Dlg::eiOK;
        case Dlg::eiUzmiB:
        case Dlg::eiUzmiL:
        case Dlg::eiUzmiDB:
        case Dlg::eiUzmiDL:
            UzmiDuzinu(m_dlg.m_nIzlaz);
            m_dlg.m_nIzlaz = kDijalog;
            break;
        case Dlg::eiRefTabla:
            RefTabla();
            m_dlg.m_nIzlaz = kDijalog;
            break;
        default:
            return Dlg::eiOdustani;
        }
}

// Draws the region of the first record only, and nothing when the list is empty.
void CPokretacSerijeMreza::Obris(CAcadGlobalGraphObj& grafika) const
{
    if (m_dlg.m_pregled.m_mreze.GetSize() == 0) return;
    CPoliLinija3d obris;
    m_dlg.m_pregled.m_mreze[0].m_oblast.GetKaoPoli3d(-1, obris, CToler::gDefltTol);
    grafika.AddPoliLiniju3d(obris);
}

// At 0.01 m per unit a picked length of 250 is stored as 2.5 m, and its apply flag is raised
// before ApplyValues runs. A failed input leaves the old value and flag as they were.
void CPokretacSerijeMreza::UzmiDuzinu(int izlaz)
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    const bool strana = izlaz == Dlg::eiUzmiB || izlaz == Dlg::eiUzmiL;
    CAcadGlobalGraphObj grafika;
    // Editing several meshes shows an outline for the sides only.
    if (!m_dlg.m_bIzmena || strana || m_dlg.m_pregled.m_mreze.GetSize() == 1) Obris(grafika);
    CDuzinaJig jig;
    if (m_fnUnosDuzine(jig))
    {
        const double d = jig.GetDuzina() * Mpj();
        switch (izlaz)
        {
        case Dlg::eiUzmiB:
            z.m_dB = d;
            z.m_bPrimeniB = true;
            break;
        case Dlg::eiUzmiL:
            z.m_dL = d;
            z.m_bPrimeniL = true;
            break;
        case Dlg::eiUzmiDB:
            z.m_dDB = d;
            z.m_bPrimeniDB = true;
            break;
        // This is dL, since Petlja passes only the four length codes.
        default:
            z.m_dDL = d;
            z.m_bPrimeniDL = true;
            break;
        }
        m_dlg.m_pregled.ApplyValues();
    }
    // Reached after a failed input too, so the temporary outline does not outlast the pick.
    grafika.RemoveAll();
}

void CPokretacSerijeMreza::RefTabla()
{
    SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    CAcadGlobalGraphObj grafika;
    Obris(grafika);
    CRefTablaSample& s = m_jig.m_sample;
    s.m_dUgaoNagiba = z.m_dUgaoNagiba;
    s.m_nPravacNagiba = z.m_nPravacNagiba;
    s.m_dB = z.m_dB;
    s.m_dL = z.m_dL;
    // Jig and sample both begin from the starting directions. The accepted result goes into other
    // fields, so this function never moves the starting directions themselves.
    m_jig.m_vOrijentacijaPolazna = s.m_vOrijentacija = z.m_vOrijentacijaPolazna;
    m_jig.m_vUpravanPolazni = s.m_vUpravan = z.m_vUpravanPolazni;
    // The jig gets the inverse of the region's transform and the sample the forward one; swapping
    // them would mix up the two coordinate systems.
    m_jig.m_transformacija = z.m_oblast.GetInvTransform();
    s.m_transformacija = z.m_oblast.GetTransform();
    m_fnUnosRefTable(m_jig);
    // The input function returns nothing, so the step the jig reached tells whether the table was
    // placed. At any other step the stored input and the records stay unchanged.
    if (m_jig.m_nKorakUnosa == CJigRefTabla::ekPostavljen)
    {
        z.m_dB = s.m_dB;
        z.m_dL = s.m_dL;
        z.m_refTacka = s.m_refTacka;
        z.m_vOrijentacija = s.m_vOrijentacija;
        z.m_vUpravan = s.m_vUpravan;
        z.m_dUgaoNagiba = s.m_dUgaoNagiba;
        z.m_nPravacNagiba = s.m_nPravacNagiba;
        // Every record gets the same table, with the plane directions extended by z = 0.
        for (int i = 0; i < m_dlg.m_pregled.m_mreze.GetSize(); ++i)
        {
            CReferentnaTabla& r = m_dlg.m_pregled.m_mreze[i].m_refTabla;
            r.SetRefTacka(z.m_refTacka);
            r.SetOrijentacija(Prostorni(z.m_vOrijentacija));
            r.SetUpravan(Prostorni(z.m_vUpravan));
            r.SetUgaoNagiba(z.m_dUgaoNagiba);
            r.SetPravacNagiba(z.m_nPravacNagiba);
        }
        // Tiled again before it draws.
        m_dlg.m_pregled.SetShowSheets(false);
        z.m_bPonovoPoplocati = true;
    }
    grafika.RemoveAll();
}

// The runner lives for this one call; what remains is the returned code and the values in the
// global input.
int PokreniNovuSeriju()
{
    CPokretacSerijeMreza pokretac;
    return pokretac.NovaSerija();
}

int PokreniEditovanjeSerije(const CArray<CId, const CId&>& ids)
{
    CPokretacSerijeMreza pokretac;
    return pokretac.Izmena(ids);
}
