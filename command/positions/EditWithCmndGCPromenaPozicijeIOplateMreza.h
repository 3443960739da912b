// The preview of the mesh position change dialog: the selected meshes in the mesh colours.
#pragma once

#include "classlib/CArray.h"
#include "command/CommandApi.h"
#include "entitystore/Id.h"
#include "gfxcontext/EditWithCmndGC.h"

class COMMAND_API CEditWithCmndGCPromenaPozicijeIOplateMreza : public CEditWithCmndGC
{
public:
    // Not owned; outlives the preview.
    void PostaviPodatke(const CArray<CId>* selektovani) { m_pSelektovani = selektovani; }

    void Draw() override;

private:
    const CArray<CId>* m_pSelektovani = nullptr;
};
