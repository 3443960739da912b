// The labels that the module's previews write over the finished picture: Arial 8.5 points in
// the user interface's character set, transparent, in the dialogs' normal text colour, aligned
// bottom and centre.
#pragma once

#include "command/CommandApi.h"

#include <functional>

class CCmndGfxContext;
class CDC;

// pisi writes on the display DC set up so; nothing without one.
COMMAND_API void gfnNapisiOznakePregleda(CCmndGfxContext* gc, std::function<void(CDC*)> const& pisi);
