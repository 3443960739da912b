// The bars of the second beam-type content as representative bars only, planned for the import
// formwork: with or without quantities, equal ones merged.
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Toler.h"
#include "importcmds/convert/OplataZaImport.h"
#include "importcmds/convert/PozicijaUvoza.h"
#include "importcmds/convert/SidrenjeSipke.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "settings/AcadLayers.h"

#include <map>
#include <memory>

namespace
{
// A planned representative bar and its polyline, of a planned position.
struct SReprezent
{
    CPoliLinija3d poli;
    // Not owned: the object goes to the plan, and the pointer stays here so that a later equal bar
    // can raise its quantity.
    CReprezent* reprezent;
};
} // namespace

// Each bar goes through three stages: its path in the drawing, a position in canonical place, and
// a representative drawn back where the bar is. A bar that fails a stage is skipped and the rest
// go on; the result is false only when the document or the formwork cannot be read.
bool CPodaciZaImport::MaterijalizujReprezenteSipki(CId const& oplata, CTransform const& T, CToler const& tol,
                                                   CPlanKreiranja& plan) const
{
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    if (!dok) return false;
    // A factor of zero or less counts as 1, since the tolerance below divides by it. With
    // millimetre units 0.005 / 0.001 gives 5 units.
    const double metara = dok->GetKolikoJeMetaraACADUnit() > 0 ? dok->GetKolikoJeMetaraACADUnit() : 1.0;
    const CPropis& propis = dok->GetPropis();
    TOtvoreno<const COplata> o{mgr, oplata};
    if (!o)
    {
        mgr.closeobj(dok);
        return false;
    }
    CToler radna(CToler::gDefltTol);
    radna.SetTackaToler(0.005 / metara);
    const CId lejer(StandardniLejerId(eslGrafika));
    TPlaniranePozicije planirane;
    // By planned position, then by the x of the first node.
    std::map<int, std::multimap<double, SReprezent>> reprezenti;

    for (int i = 0; i < m_nizSipki.GetSize(); ++i)
    {
        const CExportovanaSipka& b = m_nizSipki[i];
        CString celik, oblArm;
        NadjiCelikIOblikovanje(b.m_dPrecnik, b.m_dCelik, celik, oblArm);
        const CCelikItem* gradja = propis.GetCelik(celik);
        if (celik.IsEmpty() || oblArm.IsEmpty() || !gradja) continue;
        SPutanjeSipke p;
        if (!DajPutanjeSipke(*this, b, celik, oblArm, tol, p)) continue;
        CPoliLinija3d& P = p.P;
        // DajPutanjeSipke also succeeds for a bar with neither anchorage nor axis, while the nodes
        // read below need at least one segment.
        if (P.BrojSegmenata() == 0) continue;
        P.Peglanje(tol);
        P.Transformisi(T);

        CTransform C;
        P.GetTransformacijuUkanonskiPolozaj(C, CToler::gDefltTol, nullptr);
        CTransform Ci = C;
        // The drawn shape is the canonical one taken back by Ci, so a bar without an inverse has
        // no place to be drawn.
        if (!Ci.InvertujTransformaciju()) continue;
        CPoliLinija3d Pc = P;
        Pc.Transformisi(C);
        const int h0 = gradja->GetKuka() ? etkKuka : etkSlobodan;
        CGeometrijaSipke geometrija;
        geometrija.SetPoliLinija3d(Pc, tol);
        // A straight line fixes no plane, so the normal is the drawing's Z carried by C. It is set
        // only when perpendicular to the bar, which leaves a bar along Z without one.
        if (Pc.DaLiJeLinija(tol))
        {
            const CVektor N = SlikaVektora(C, CVektor::zVektor);
            if (N.Ortogonalan(CVektor(Pc.GetCvor(0), Pc.GetCvor(1)), tol)) geometrija.SetNormala(N, tol);
        }
        auto pozicija = std::make_unique<CPozicijaSipke>();
        pozicija->SetGeometrijuSipke(geometrija);
        pozicija->SetRedniBr(1);
        pozicija->SetUzengija(b.m_bUzengija);
        pozicija->SetStrCelik(celik);
        pozicija->SetStrOblArm(oblArm);
        pozicija->SetTipKuke(1, h0);
        pozicija->SetTipKuke(2, h0);

        // Drawn where the bar is: the position's geometry taken back.
        CGeometrijaSipke gr;
        CPoliLinija3d R = Pc;
        R.Transformisi(Ci);
        gr.SetPoliLinija3d(R, tol);
        if (R.DaLiJeLinija(tol) && CVektor::zVektor.Ortogonalan(CVektor(R.GetCvor(0), R.GetCvor(1)), tol))
            gr.SetNormala(CVektor::zVektor, tol);
        // With quantities off each representative carries 0, and a merge then adds 0 as well.
        const int kolicina = m_bKolicineUSpecifikaciji ? b.m_nKolicina : 0;

        // An equal position of the drawing or of this call, else a new one while numbers last; the
        // first equal representative bar of a planned position takes the quantity.
        SMestoPozicije mesto;
        // Ownership of the position passes on here; the code below works from gr, R and h0
        // instead.
        if (!SmestiPoziciju(mgr, *o, oplata, radna, std::move(pozicija), planirane, plan, mesto)) continue;
        SReprezent* jednak = nullptr;
        // Null for a position of the drawing: bars placed there are not merged, and each adds its
        // own representative.
        std::multimap<double, SReprezent>* njeni =
            mesto.planirana >= 0 ? &reprezenti[mesto.planirana] : nullptr;
        const double x = R.GetCvor(0).GetX(), d = 2 * CToler::gDefltTol.GetTackaToler();
        // Only bars whose first node has an x within d are compared in full, and the first equal
        // one ends the search.
        if (njeni)
            for (auto it = njeni->lower_bound(x - d); !jednak && it != njeni->end() && it->first <= x + d;
                 ++it)
                if (it->second.poli == R) jednak = &it->second;
        if (jednak)
        {
            // Equal bars of 4 and 6 pieces leave one representative of 10.
            jednak->reprezent->SetKolicina(jednak->reprezent->GetKolicina() + kolicina);
            continue;
        }

        auto r = std::make_unique<CReprezent>();
        r->SetPodatkeReprezenta(gr, h0, h0);
        r->SetKomentar(CString());
        r->SetKolicina(kolicina);
        r->SetSpecifikacija(m_bKolicineUSpecifikaciji ? 1 : 0);
        // Taken before the move into the plan, which leaves r empty.
        CReprezent* pr = r.get();
        DodajUPoziciju(plan, mesto, 0, std::move(r), lejer);
        if (njeni) njeni->emplace(x, SReprezent{R, pr});
    }
    o.Zatvori();
    mgr.closeobj(dok);
    return true;
}
