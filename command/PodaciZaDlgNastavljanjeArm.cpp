/*
 * Groups the constant parts of a splice into classes of equal bars, then makes positions and
 * entities for them. Both operations number the parts through one running index over two lists, so
 * the class map from the first fits the second only while the lists stay unchanged. The making
 * step reads the template and closes it, creates any positions needed, and then adds one entity
 * per part under the position of its class.
 */
#include "command/PodaciZaDlgNastavljanjeArm.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <memory>

int (*CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja)() = nullptr;

namespace
{
// Index k runs through the first list and on into the second: with 3 records in the first, k = 3
// is record 0 of the second. The caller keeps k below the sum of both sizes.
const CPodaciZaPotrebnuKonstSeriju& Deo(CPodaciZaDlgNastavljanjeArm const& p, int k)
{
    const int n1 = p.m_potrebneKonstSerije.GetSize();
    return k < n1 ? p.m_potrebneKonstSerije[k] : p.m_potrebneKonstSerije2[k - n1];
}
} // namespace

// Compares each part with the first member of each class found so far and opens a new class when
// none fits. For parts A, B, A in the first list and B in the second, reprezenti becomes {0, 1},
// mapa {0, 1, 0, 1} and the result 2.
int CPodaciZaDlgNastavljanjeArm::OdrediBrojNovihPozKonstSerijaOdPromSerije(CArray<int, int>& reprezenti,
                                                                           CArray<int, int>& mapa) const
{
    reprezenti.RemoveAll();
    mapa.RemoveAll();
    const int n = m_potrebneKonstSerije.GetSize() + m_potrebneKonstSerije2.GetSize();
    mapa.SetSize(n);
    for (int k = 0; k < n; k++)
    {
        const CPodaciZaPotrebnuKonstSeriju& d = Deo(*this, k);
        int klasa = -1;
        for (int c = 0; c < reprezenti.GetSize() && klasa < 0; c++)
        {
            const CPodaciZaPotrebnuKonstSeriju& r = Deo(*this, reprezenti[c]);
            // Only the yes or no of the match counts here; the transform is dropped and worked out
            // again when single bars are placed.
            CTransform T;
            if (r.m_eKuka1 == d.m_eKuka1 && r.m_eKuka2 == d.m_eKuka2 &&
                CGeometrijaSipke::Podudarne(r.m_Geometrija, d.m_Geometrija, T, CToler::gDefltTol, 1))
                klasa = c;
        }
        if (klasa < 0)
        {
            klasa = reprezenti.GetSize();
            reprezenti.Add(k);
        }
        mapa[k] = klasa;
    }
    return reprezenti.GetSize();
}

// A return of 0 sets greska only when room is lacking; the other early exits leave it as the
// caller had it. A return of 1 does not promise an entity for every part, since parts that cannot
// be placed are skipped. New ids are appended to nove, which is not emptied first.
int CPodaciZaDlgNastavljanjeArm::NapraviKonstSerijeOdPromenljivih(
    const CId& idSablona, int& greska, OCArray<CId>& pozicije, CArray<int, int> const& reprezenti,
    CArray<int, int> const& mapa, CTransform const& T, OCArray<CId>& nove, int /*globalniPrikaz*/,
    int tekucaOplata) const
{
    const CToler& tol = CToler::gDefltTol;
    CBaseManager mgr(nullptr, etlLevel1);
    auto* sablon = dynamic_cast<ASerija*>(mgr.getentR(idSablona));
    if (!sablon)
    {
        mgr.closeent(sablon);
        return 0;
    }
    const CId idPozicije = sablon->GetParent();
    const AcDbObjectId sloj = sablon->layerId();
    const CString stil = sablon->GetStilKotiranja();
    // The template's comment and own display, carried over a bar of any kind.
    CSipka prikaz;
    // Copying these settings into a local bar lets the template be closed before anything is
    // written.
    prikaz.PrebaciSopstvenePodatkePrikaza(*sablon);
    prikaz.SetKomentar(sablon->GetKomentar());
    mgr.closeent(sablon);
    auto prebaciPrikaz = [&prikaz](AInstanca& u)
    {
        u.PrebaciSopstvenePodatkePrikaza(prikaz);
        u.SetKomentar(prikaz.GetKomentar());
    };

    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(idPozicije));
    if (!poz)
    {
        mgr.closeobj(poz);
        return 0;
    }
    const CString celik = poz->GetStrCelik(), oblArm = poz->GetStrOblArm();
    const int uzengija = poz->GetUzengija();
    CId idOplate = poz->GetParent();
    mgr.closeobj(poz);
    // A non-zero tekucaOplata puts new positions in the document's current formwork instead of the
    // one that owns the template's position.
    if (tekucaOplata)
    {
        CDokument* d = CDokument::getR(mgr);
        if (d) idOplate = d->GetTekucaOplata();
        mgr.closeobj(d);
    }

    const int n = m_potrebneKonstSerije.GetSize() + m_potrebneKonstSerije2.GetSize();
    // The map must cover exactly the present parts, as it is indexed by the same running k below.
    if (mapa.GetSize() != n) return 0;
    // Positions passed in by the caller are reused, so a list filled by one call can serve the
    // next.
    if (pozicije.GetSize() == 0 && reprezenti.GetSize() > 0)
    {
        auto* oplata = dynamic_cast<COplata*>(mgr.getobjW(idOplate));
        CArray<int, int> brojevi;
        std::unique_ptr<AObjectIdArray> lista(oplata ? oplata->ObjectArrayR(0) : nullptr);
        // All room checks come before the first position is created. The order matters: a non-null
        // lista implies a non-null oplata, which the later terms dereference. With 9998 numbers
        // used, one more class fits, but two would make 10000 and are refused.
        const bool imaMesta = lista && lista->BrojElemenata() + reprezenti.GetSize() <= lista->Kapacitet() &&
                              oplata->GetBrojIskoriscenihPozSipki() + reprezenti.GetSize() <= 9999 &&
                              oplata->GetPrvihNSlobodnihRednihBrojevaPozicije(reprezenti.GetSize(), brojevi);
        // The read access to the array ends before the formwork is closed or its array is opened
        // for writing.
        lista.reset();
        if (!imaMesta)
        {
            mgr.closeobj(oplata);
            greska = kNemaMestaZaPozicije;
            return 0;
        }
        for (int c = 0; c < reprezenti.GetSize(); c++)
        {
            const CPodaciZaPotrebnuKonstSeriju& r = Deo(*this, reprezenti[c]);
            auto* nova = new CPozicijaSipke;
            nova->SetRedniBr(brojevi[c]);
            nova->SetStrCelik(celik);
            nova->SetStrOblArm(oblArm);
            nova->SetUzengija(uzengija);
            nova->SetTipKuke(1, r.m_eKuka1);
            nova->SetTipKuke(2, r.m_eKuka2);
            // The record is const and is used again for placing, so T is applied to a copy.
            CGeometrijaSipke g = r.m_Geometrija;
            g.Transformisi(T);
            nova->SetGeometrijuSipke(g);
            const CId id = std::unique_ptr<AObjectIdArray>(oplata->ObjectArrayW(0))->DodajNovi(nova, mgr);
            if (id.IsNull())
            {
                // Refused after all: nothing stays.
                mgr.closeobj(oplata);
                for (int i = 0; i < pozicije.GetSize(); i++)
                    mgr.removeobj(pozicije[i]);
                pozicije.RemoveAll();
                greska = kNemaMestaZaPozicije;
                return 0;
            }
            pozicije.Add(id);
        }
        mgr.closeobj(oplata);
    }
    // Also catches a supplied list whose length differs from the number of classes, since class c
    // is looked up as pozicije[c].
    if (pozicije.GetSize() != reprezenti.GetSize()) return 0;

    for (int k = 0; k < n; k++)
    {
        const CPodaciZaPotrebnuKonstSeriju& d = Deo(*this, k);
        const int c = mapa[k];
        if (c < 0 || c >= pozicije.GetSize()) continue;
        auto* cilj = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicije[c]));
        if (!cilj)
        {
            mgr.closeobj(cilj);
            continue;
        }
        CId id;
        if (k < m_potrebneKonstSerije.GetSize())
        {
            auto* s = new CKonstSerijaUosnovi;
            prebaciPrikaz(*s);
            CLinijaSerije linija = d.m_Linija;
            linija.Transformisi(T);
            s->SetLinijaSerije(linija);
            s->SetStilKotiranja(stil);
            s->SetParamPresekRepSred(d.m_dParamRep[0]);
            s->SetParamPresekRepPoc(d.m_dParamRep[1]);
            s->SetParamPresekRepKraj(d.m_dParamRep[2]);
            id = std::unique_ptr<AEntityIdArray>(cilj->EntityArrayW(1))->DodajNovi(s, mgr);
        }
        else
        {
            // The bar of the position carried onto the part.
            CGeometrijaSipke g = d.m_Geometrija;
            g.Transformisi(T);
            CTransform M;
            // Parts of one class may lie differently, so M is found from the position's own
            // geometry to this part's placed geometry. Without a match, M is reset to the
            // identity.
            if (!CGeometrijaSipke::Podudarne(cilj->GetGeometrijuSipke(), g, M, tol, 1)) M.SetJed();
            auto* s = new CSipka;
            prebaciPrikaz(*s);
            s->SetTransform(M);
            s->SetKolicina(1);
            id = std::unique_ptr<AEntityIdArray>(cilj->EntityArrayW(0))->DodajNovi(s, mgr);
        }
        mgr.closeobj(cilj);
        if (id.IsNull()) continue;
        // The layer is set through the id, once the entity has been stored and its position
        // closed.
        if (S4Entity* e = mgr.getentW(id))
        {
            e->setLayer(sloj);
            mgr.closeent(e);
        }
        nove.Add(id);
    }
    return 1;
}
