// The preview of the position change dialog: the selected entities in their own colours, the
// ones set aside dimmed.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "command/CommandApi.h"
#include "entitystore/Id.h"
#include "gfxcontext/EditWithCmndGC.h"

class COMMAND_API CEditWithCmndGCPromenaPozicijeIOplate : public CEditWithCmndGC
{
public:
    // The ids set aside, keyed by AsInt64().
    using CIzuzeti = CMap<long long, long long, int, int>;

    // Neither is owned; both outlive the preview.
    void PostaviPodatke(const CArray<CId>* selektovani, const CIzuzeti* izuzeti);

    void PreDraw() override {}
    void Draw() override;
    void DrawEx() override {}

private:
    const CArray<CId>* m_pSelektovani = nullptr;
    const CIzuzeti* m_pIzuzeti = nullptr;
};
