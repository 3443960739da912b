// The pieces of the mesh areas of an exchange file's slab and the start corner of their sheets:
// segment data, neighbour indices and spacings as the file gives them. Nothing crashes; of an
// area of sound values every piece has a finite surface and finite sheet vectors.
#include "entitystore/BazaTipskihMreza.h"
#include "fuzz/Fuzz.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "importcmds/convert/OblastZaMreze.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "os/MessageBox.h"
#include "testkit/LoadedFiler.h"
#include "testkit/PisacRazmene.h"

#include <cmath>

namespace
{
// Beyond these the start corner's search (each corner clipped against the piece) only slows
// the run; the pieces themselves are computed for every area.
constexpr int kNajviseCvorova = 64;
constexpr int kNajviseDelova = 8;

// Values a slab of the analysis program can hold: finite and within a kilometre (metres).
bool Zdrav(double v)
{
    return std::isfinite(v) && std::fabs(v) < 1e3;
}

bool ZdravaOblast(const CPodaciOblArm& o, const CPodaciZaImport& r)
{
    const CToler& tol = CToler::gDefltTol;
    const CGabarit2d g = o.m_povrsina.GetGabarit();
    bool zdrava = Zdrav(o.m_povrsina.Povrsina(tol)) && Zdrav(g.GetMinTeme().GetX()) &&
                  Zdrav(g.GetMinTeme().GetY()) && Zdrav(g.GetMaxTeme().GetX()) &&
                  Zdrav(g.GetMaxTeme().GetY()) && Zdrav(r.m_dZastitniSloj) && Zdrav(r.m_dNaleganjeDonjeZone);
    for (int i = 0; i < r.m_nizOblasti.GetSize(); ++i)
    {
        const CPodaciOblArm& a = r.m_nizOblasti[i];
        zdrava = zdrava && Zdrav(a.m_dUgao1) && Zdrav(a.m_dPrecnik1) && Zdrav(a.m_dPrecnik2) &&
                 Zdrav(a.m_dRazmak1) && Zdrav(a.m_dRazmak2);
    }
    for (int i = 0; i < o.m_nizPodaciSegmenata.GetSize(); ++i)
        zdrava = zdrava && Zdrav(o.m_nizPodaciSegmenata[i].m_dSirinaOslUnutra) &&
                 Zdrav(o.m_nizPodaciSegmenata[i].m_dSirinaOslSpolja);
    return zdrava;
}

void WriteSeeds()
{
    fuzz::WriteSeed("slab.bin", CPisacRazmene::PrimerPloce());
    fuzz::WriteSeed("minimal-1.bin", CPisacRazmene::MinimalniBlok(1));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    os::ClearMessageBoxLog();
    CLoadedFiler filer;
    filer.Load(std::string(reinterpret_cast<const char*>(data), size));
    if (filer.open(AFiler::omRead) != AFiler::rOk) return 0;
    CPodaciZaImport r;
    const int procitan = r.FromFiler(filer);
    filer.close();
    if (!procitan) return 0;
    const CToler& tol = CToler::gDefltTol;
    const int tipska = gBazaTipskihMreza.GetSize() > 1 ? 1 : 0;
    for (int i = 0; i < r.m_nizOblasti.GetSize(); ++i)
    {
        COblastZaMreze o(r.m_nizOblasti[i], r.m_dZastitniSloj, tipska, r.m_dNaleganjeDonjeZone);
        o.NapraviDelove(r.m_nizOblasti, tol);
        // Values no slab holds may give what they give, but never a crash.
        if (!ZdravaOblast(r.m_nizOblasti[i], r)) continue;
        for (int k = 0; k < o.m_nizDelova.GetSize(); ++k)
        {
            const CPovrsina2d& komad = o.m_nizDelova[k];
            fuzz::Check(std::isfinite(komad.Povrsina(tol)), "a piece of no finite area");
            if (k >= kNajviseDelova || komad.GetKontura()->BrojCvorova() > kNajviseCvorova) continue;
            CTacka2d ugao;
            CVektor2d L, B;
            o.NadjiPocetakTabli(ugao, komad, L, B, tol);
            fuzz::Check(std::isfinite(L.Duzina()) && std::isfinite(B.Duzina()), "sheet vectors not finite");
        }
    }
    return 0;
}
