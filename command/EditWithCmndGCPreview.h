// The preview control of the dialogs of Command that can show the host drawing behind their own
// drawing.
#pragma once

#include "command/CommandApi.h"
#include "gfxcontext/EditWithCmndGC.h"

class COMMAND_API CEditWithCmndGCPreview : public CEditWithCmndGCAndContextMenu
{
public:
    CEditWithCmndGCPreview();
    ~CEditWithCmndGCPreview() override;
};
