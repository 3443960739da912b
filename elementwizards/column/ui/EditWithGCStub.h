// The two previews of the column page: the elevation scheme, a fixed column over two storeys
// above a footing with the names of the heights and lengths, whose six main bars take their bends
// and hooks from the current storey; and the current storey's section type drawing its own
// sketch, or a plain square while the page shows mixed types. Both draw from a copy of the
// current column type; a current type or storey outside the data draws nothing of its own.
#pragma once

#include "elementwizards/column/WizardStub.h"
#include "geometryzvx/primitives/Tacka.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "settings/DrawPrimitives.h"

#include <optional>

class CCrtezSipke;
class CGeometrijaSipke;
class COblikovanjeArmatureItem;
class CPoliLinija3d;

// The current column type of the data, copied; none when the index is outside the types.
std::optional<CObjectsAndLevels<CEtazniStub>> KopijaTekucegStuba(const CWizardStub& wizard);
// The storey record of the working storey number (2 and below the bottom storey); null outside.
const CEtazniStub* EtazaStuba(const CObjectsAndLevels<CEtazniStub>& stub, int etaza);
CEtazniStub* EtazaStuba(CObjectsAndLevels<CEtazniStub>& stub, int etaza);

// The ends of a main bar of the scheme by its kind 0 to 5, as hooks or end marks (1 and 2 to
// opposite sides, 0 none); false and both 0 for another kind.
bool KrajeviGlavneSipke(int vrsta, int& pocetak, int& kraj);
// One main bar of the scheme (scheme units, centimetres): the storey's bar end 0 puts the ends as
// hooks, any other as end marks; the sizes from the bending item.
CCrtezSipke CrtezGlavneSipke(const CGeometrijaSipke& geometrija, const CEtazniStub& etaza,
                             const COblikovanjeArmatureItem& item, int vrsta);

class CEditWithGCStub : public CEditWithCmndGC
{
public:
    explicit CEditWithGCStub(CWizardStub* wizard);
    ~CEditWithGCStub() override = default;

    void Draw() override;
    // count straight stirrups from od to doTacke, each step higher.
    void NacrtajUzengije(CTacka od, CTacka doTacke, double step, int count);

    CWizardStub* m_pWizard;
    pgLinija m_penObris;
    pgLinija m_penVrh;
    pgLinija m_penKota;
    pgLinija m_penPomocna;
    pgTekst m_tekstKota;

    friend void NacrtajGlavnuSipku(CEditWithGCStub& kontrola, const CPoliLinija3d& poli, int vrsta);
};

// A main bar of the scheme bent by the current storey's steel and shape; nothing when the data
// has no current storey.
void NacrtajGlavnuSipku(CEditWithGCStub& kontrola, const CPoliLinija3d& poli, int vrsta);

class CEditWithGCStubPP : public CEditWithCmndGC
{
public:
    explicit CEditWithGCStubPP(CWizardStub* wizard);
    ~CEditWithGCStubPP() override = default;

    void Draw() override;

    bool m_bPrazan = false;
    // The page's own: its selection mixes the circle with other types.
    bool m_bZastavica = false;
    CWizardStub* m_pWizard;
};
