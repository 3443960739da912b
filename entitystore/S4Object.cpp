#include "entitystore/S4Object.h"

ACRX_DEFINE_MEMBERS(S4Object)

void S4Object::deepRedraw(CBaseManager&) {}
