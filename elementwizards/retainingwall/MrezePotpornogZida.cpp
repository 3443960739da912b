/*
 * Turns the meshes of a retaining wall's section into a creation plan, and tiles a mesh in section
 * against its position. The unit, the current formwork and the free numbers are read first, in a
 * block that closes the database objects before any geometry is built. The mesh paths are then
 * gathered in drawing units; each distinct typical mesh gets one position, and each path with a
 * known mesh gets an entity tied to that position. Everything is built in a local plan and moved
 * to the caller's at the end, so a return of 0 leaves the caller's plan as it was.
 */
#include "elementwizards/retainingwall/WizardPotporniZid.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <algorithm>
#include <memory>
#include <vector>

int CWizardPotporniZid::MaterijalizujMrezeUPreseku(CPlanKreiranja& plan) const
{
    double m = 0;
    CId idOplate;
    CArray<int, int> brojevi;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        CId idDokumenta;
        if (!CDokument::exists(mgr, idDokumenta)) return 0;
        TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
        // Written as a negated comparison so that NaN is refused too; 1 / m below relies on a
        // positive m.
        if (!dokument || !(dokument->GetKolikoJeMetaraACADUnit() > 0)) return 0;
        m = dokument->GetKolikoJeMetaraACADUnit();
        idOplate = dokument->GetTekucaOplata();
        TOtvoreno<const COplata> oplata(mgr, idOplate);
        if (!oplata) return 0;
        // Up to four numbers, no more than the mesh position list has room for.
        int n = 4;
        if (std::unique_ptr<AObjectIdArray> lista(oplata->ObjectArrayR(1)); lista)
            n = std::min(n, lista->Kapacitet() - lista->BrojElemenata());
        // Asks for n numbers and retries with one fewer until the call succeeds. Four suffice,
        // since at most four paths are gathered below and equal meshes share a number.
        while (n > 0 && !oplata->GetPrvihNSlobodnihRednihBrojevaPozMreza(n, brojevi))
            --n;
    }
    const double s = 1 / m;
    CTransform T;
    T.Skaliraj(CTacka::origin, s);

    // The paths the data asks for, in drawing units, with their typical mesh.
    struct SPutanja
    {
        CPoliLinija3d linija;
        CString mreza;
    };
    std::vector<SPutanja> putanje;
    const auto uzmi = [&](CPoliLinija3d& linija, const CString& mreza)
    {
        // An empty path gets no mesh. The line is scaled in place, so the caller's copy changes
        // too.
        if (!linija.BrojSegmenata()) return;
        linija.Transformisi(T);
        putanje.push_back({linija, mreza});
    };
    const auto saMrezom = [](int vrsta) { return vrsta == 1 || vrsta == 2; };
    double precnik = 0;
    int p1 = 0, p2 = 0, k1 = 0, k2 = 0;
    if (CPoliLinija3d l;
        saMrezom(m_nVrstaArmDonjeZone) && DajLinijuDonjeZone(0, 0, l, precnik, p1, p2, k1, k2, nullptr))
        uzmi(l, m_strMrezaDonjeZone);
    if (CPoliLinija3d l;
        saMrezom(m_nVrstaArmGornjeZone) && DajLinijuGornjeZone(0, 0, l, precnik, p1, p2, k1, k2, nullptr))
        uzmi(l, m_strMrezaGornjeZone);
    if (m_bMrezaPrednjegDela)
    {
        CPoliLinija3d l;
        DajLinijuPrednjeMreze(l, precnik);
        uzmi(l, m_strMrezaPrednjegDela);
    }
    if (m_bMrezaZadnjegDela)
    {
        CPoliLinija3d l;
        DajLinijuZadnjeMreze(l, precnik);
        uzmi(l, m_strMrezaZadnjegDela);
    }

    CPlanKreiranja novi;
    std::vector<CString> imena;
    std::vector<int> indeksi;
    // The cover comes off both ends before scaling: a wall of 5 with cover 0.05 gives 4.9, while
    // one of 0.1 is raised to the floor of 0.05.
    const double duzina = std::max(0.05, m_dDuzinaZida - 2 * m_dZastitniSlojStope) * s;
    for (const SPutanja& p : putanje)
    {
        // A name's place in imena is also its place in indeksi and in brojevi, so the three must
        // grow together.
        auto k = std::find(imena.begin(), imena.end(), p.mreza);
        if (k == imena.end())
        {
            CKarakteristikeMreze tipska;
            // A typical mesh the base no longer holds has no sheet to place.
            if (!gBazaTipskihMreza.Get(p.mreza, tipska)) continue;
            if ((int)imena.size() == brojevi.GetSize()) return 0;
            auto pozicija = std::make_unique<CPozicijaMreze>();
            const int broj = brojevi[(int)imena.size()];
            pozicija->SetRedniBroj(broj);
            pozicija->SetKarakteristikeMreze1(tipska);
            pozicija->SetKolicina1(1);
            pozicija->SetB(tipska.GetB());
            pozicija->SetL(tipska.GetL());
            pozicija->SetDB(tipska.GetDB());
            pozicija->SetDL(tipska.GetDL());
            indeksi.push_back(novi.DodajPozicijuMreze(idOplate, std::move(pozicija), broj));
            imena.push_back(p.mreza);
            // push_back may reallocate the vector, which would leave the old iterator dangling.
            k = imena.end() - 1;
        }
        auto mreza = std::make_unique<CMrezaUPreseku>();
        mreza->SetSpecifikacija(1);
        CGeometrijaSipke geometrija;
        geometrija.SetPoliLinija3d(p.linija, CToler::gDefltTol);
        mreza->SetGeometriju(geometrija);
        mreza->SetUpravnuDuzinu(duzina);
        novi.DodajEntitet(indeksi[k - imena.begin()], 1, std::move(mreza));
    }
    plan = std::move(novi);
    return 1;
}

void PoplocajMrezuUPreseku(CMrezaUPreseku& mreza, const CPozicijaMreze& pozicija, double k)
{
    // Keeps 1 / k finite and positive; otherwise the mesh is left untouched.
    if (!(k > 0)) return;
    CMreza uzor;
    uzor.SetDijagonal(CTabla::edTDD);
    uzor.GetPoplocavanje().SetCikCakPop(1);
    uzor.GetPoplocavanje().SetCikCakStrana(1);
    mreza.SetUpravno(1);
    CMrezaUPreseku::PoplocajMrezuUPreseku(mreza, pozicija, 1 / k, 0.05, nullptr, nullptr, nullptr, 0, &uzor);
    mreza.GenerisiIndexeSecenja();
}
