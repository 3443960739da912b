// The pre-draw shared by the module's previews: the zoom-all margin 1.15 and the current view
// colours (background, cursor and drag colours of the dialog draw settings).
#pragma once

#include "command/CommandApi.h"

class CCmndGfxContext;

COMMAND_API void gfnPripremaPregleda(CCmndGfxContext* gc);
