// Watches the commands the user starts: unloads the product's menu group before the host
// quits under another profile, and runs the product's preparation before every purge.
#pragma once

#include "host/DocManager.h"

#include <cstdint>

class CUnloadCuiDocManagerReactor : public AcApDocManagerReactor
{
public:
    void documentLockModeChanged(AcApDocument* doc, AcAp::DocLockMode myPreviousMode,
                                 AcAp::DocLockMode myCurrentMode, AcAp::DocLockMode currentMode,
                                 const wchar_t* pGlobalCmdName) override;

    // The product re-issued QUIT: later ones pass. Never cleared.
    static bool gm_bQuitting;
    // 1 while the product's re-issued purge pair passes.
    static int32_t gm_nPurging;
};

// The one reactor while the product is loaded, else null.
extern CUnloadCuiDocManagerReactor* gpUnloadCuiReactor;

void gfnInstallDocReactor();
void gfnRemoveDocReactor();
